/*
 * Maps a library address to a file under one folder, reads it whole and hands the parsed symbols
 * to a callback. resolve does the path checks and signals refusal with an empty path; read turns
 * that, and each later failure, into done(nullptr). Every path through read calls done once,
 * before read returns.
 */
#include "parser/loaders/LibraryFileSource.h"

#include <fstream>
#include <sstream>

#include "parser/loaders/JsonSymbolFile.h"
#include "parser/utils/ImporterTrace.h"

namespace parser::loaders {

namespace fs = std::filesystem;

namespace {

// Symbol files are small; anything larger is not one.
constexpr std::uintmax_t kLargestFile = 4 * 1024 * 1024;

// The relative path starts with ".." when file lies elsewhere: against /lib, /lib/a.json gives
// "a.json" but /other/a.json gives "../other/a.json". It is empty when no relative path exists.
bool inside(const fs::path& file, const fs::path& folder) {
    const fs::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
}

}  // namespace

FolderLibrarySource::FolderLibrarySource(fs::path folder) : folder_(std::move(folder)) {}

fs::path FolderLibrarySource::resolve(const std::string& address) const {
    std::string path = address;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    // The address is read inside the folder whatever its leading separators say.
    const std::size_t start = path.find_first_not_of('/');
    fs::path relative = start == std::string::npos ? fs::path() : fs::path(path.substr(start));
    // A drive name can remain after the slashes are cut, as in "C:/x" on Windows; joining it could
    // replace the folder.
    if (relative.empty() || relative.has_root_name() || relative.has_root_directory()) return {};

    std::error_code error;
    // The folder's own links are resolved first, so that it can be compared with the real file
    // below.
    const fs::path folder = fs::weakly_canonical(folder_, error);
    if (error) return {};
    const fs::path file = (folder / relative).lexically_normal();
    if (!inside(file, folder)) return {};
    // Follow links too: the real file must also lie in the real folder.
    const fs::path real = fs::weakly_canonical(file, error);
    if (error || !inside(real, folder)) return {};
    return real;
}

void FolderLibrarySource::read(const std::string& address, Done done) {
    const fs::path file = resolve(address);
    if (file.empty()) {
        utils::importTrace("library address \"" + address + "\" leads out of the library folder; not read");
        done(nullptr);
        return;
    }
    std::error_code error;
    // file_size reports failure as the largest uintmax_t value, so a failed size query is refused
    // too.
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > kLargestFile || error) {
        utils::importTrace("library file \"" + file.string() + "\" is missing or too large");
        done(nullptr);
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // This catches a file that could not be opened.
    if (!in && !in.eof()) {
        done(nullptr);
        return;
    }
    done(JsonSymbolFile::parse(text.str()));
}

}  // namespace parser::loaders
