#pragma once
// The file of one store on the device: read with limits, replaced whole.
//
// Reading: a file larger than MAX_FILE_BYTES, nested deeper than MAX_DEPTH, not JSON, or not a
// JSON object is moved aside as "<file>.corrupt-<n>" and reported with one line on standard
// error; the store then starts empty. A store holds a few hundred bytes two levels deep, so
// no sound file comes near either limit, and nothing past them reaches code that recurses.
//
// Writing: the text goes to a temporary file of this write's own, a unique name beside the
// file, created exclusively and never through a link; it is synced, given the old file's
// permissions, renamed over the file, and the folder is synced. Several processes writing the
// same file at once each leave it whole (the last rename wins), and none fails because of
// another.
//
// A file that is a symbolic link is neither read nor replaced: that is an error.
#include <cstddef>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::storage {

inline constexpr std::size_t MAX_FILE_BYTES = 1 << 20;
inline constexpr int MAX_DEPTH = 64;

struct StoreContents {
    nlohmann::json values = nlohmann::json::object();
    // The size of the file that was read; 0 when there was none or it was moved aside.
    std::size_t bytes = 0;
};

// The values of the file, an empty object when there is none. Throws StorageError for a link,
// something that is not a plain file, or a file that cannot be read or moved aside.
StoreContents readStoreFile(const std::filesystem::path& file);

// Replaces the file with text. Throws StorageError when it cannot; the old file is then as
// it was and no temporary file is left.
void replaceStoreFile(const std::filesystem::path& file, std::string_view text);

// How deep lists and objects nest in a JSON text: 0 for a lone number, 1 for [1, 2], 2 for
// {"a": [1]}. Brackets inside strings do not count.
int nestingDepth(std::string_view text);

}  // namespace platform::storage
