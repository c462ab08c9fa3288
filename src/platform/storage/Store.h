#pragma once
// Local key-value storage: a store is opened by name and holds JSON values under keys.
// Each store is one file, "<name>.json", in the storage folder; flush() writes it whole and
// compact to a temporary file of its own and renames that over the old one, so a crash never
// leaves half a file. A file that cannot be understood (not JSON, not a JSON object, larger or
// deeper than a store can be) is moved aside as "<name>.json.corrupt-<n>" and reported with
// one line on standard error; the store then starts empty. It is never overwritten in
// silence. How the file is read and replaced: StoreFile.h.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::storage {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Store {
public:
    Store(std::string name, std::filesystem::path file, nlohmann::json values, std::size_t bytesRead = 0);

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

    bool has(std::string_view key) const;
    // The value under key, or null when there is none.
    nlohmann::json get(std::string_view key) const;
    void set(std::string_view key, nlohmann::json value);
    void erase(std::string_view key);
    // Every key, in order.
    std::vector<std::string> keys() const;
    // The size of the file when the store was opened; 0 when there was none.
    std::size_t bytesRead() const { return bytesRead_; }

    // Writes the store to the device at once. Throws StorageError when it cannot.
    void flush();

private:
    std::string name_;
    std::filesystem::path file_;
    nlohmann::json values_;
    std::size_t bytesRead_ = 0;
};

// Store names become file names: only letters, digits, '_' and '-' are accepted.
bool isSafeName(std::string_view name);

// $XDG_DATA_HOME/boltworks, else ~/.local/share/boltworks. Empty when neither can be found.
std::filesystem::path defaultDirectory();
// The folder stores live in; defaultDirectory() until set.
std::filesystem::path directory();
void setDirectory(std::filesystem::path folder);

// Opens the store of that name in directory(), reading its file if there is one. While a
// store is held, opening the same name again gives the same store. Throws StorageError for an
// unsafe name, no storage folder, or a file that exists but cannot be read or moved aside.
std::shared_ptr<Store> open(std::string_view name);

// Told after every successful flush (the headless runner records saves).
void setFlushObserver(std::function<void(const Store&)> observer);

}  // namespace platform::storage
