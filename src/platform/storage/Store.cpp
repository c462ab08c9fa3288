/*
 * Opens named stores, keeps their values in memory and writes them back on request. open() checks
 * the name, turns it into a path in the current folder and either returns the live store for that
 * path or loads the file through readStoreFile(). Edits touch memory alone until flush() hands the
 * whole text to replaceStoreFile(). The folder, the table of open stores and the flush observer
 * belong to the current runtime.
 */
#include "platform/storage/Store.h"

#include <cstdlib>
#include <map>
#include <system_error>

#include "platform/storage/StoreFile.h"

#include "platform/runtime/Runtime.h"

namespace platform::storage {
namespace fs = std::filesystem;
namespace {

struct Registry {
    // Weak pointers let a store die with its last holder; its expired entry stays until that path
    // is opened again or the folder changes.
    fs::path folder = defaultDirectory();
    std::map<std::string, std::weak_ptr<Store>, std::less<>> open;
    std::function<void(const Store&)> flushObserver;
};

// The current runtime's folder, open stores and observer.
Registry& registry() { return runtime::Runtime::current().part<Registry>(); }

std::string describe(const fs::path& path) { return path.string(); }

}  // namespace

Store::Store(std::string name, fs::path file, nlohmann::json values, std::size_t bytesRead)
    : name_(std::move(name)), file_(std::move(file)), values_(std::move(values)), bytesRead_(bytesRead) {}

bool Store::has(std::string_view key) const { return values_.contains(key); }

nlohmann::json Store::get(std::string_view key) const {
    auto it = values_.find(key);
    // A stored null and a missing key give the same result here; has() tells them apart.
    return it == values_.end() ? nlohmann::json() : *it;
}

void Store::set(std::string_view key, nlohmann::json value) { values_[std::string(key)] = std::move(value); }

void Store::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> all;
    for (auto it = values_.begin(); it != values_.end(); ++it) all.push_back(it.key());
    return all;
}

void Store::flush() {
    std::error_code error;
    // The folder is made on saving, not on opening. One that already exists is no error.
    fs::create_directories(file_.parent_path(), error);
    if (error) throw StorageError("cannot create " + describe(file_.parent_path()) + ": " + error.message());
    // A string that is not UTF-8 (set by the game, never read: reading checks) is written
    // with replacement characters rather than failing the save.
    replaceStoreFile(file_, values_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    // Reached only once the file has been replaced, since a failed write throws first.
    if (registry().flushObserver) registry().flushObserver(*this);
}

bool isSafeName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        // Dots and slashes fail, so "../a" is refused at its first character and a name cannot
        // lead out of the folder.
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '_' || c == '-';
        if (!safe) return false;
    }
    return true;
}

fs::path defaultDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME such as "data" is ignored and HOME is tried instead.
    if (dataHome != nullptr && dataHome[0] == '/') return fs::path(dataHome) / "boltworks";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return fs::path(home) / ".local" / "share" / "boltworks";
    return {};
}

fs::path directory() { return registry().folder; }

void setDirectory(fs::path folder) {
    registry().folder = std::move(folder);
    // Stores still held keep their old path and go on flushing there.
    registry().open.clear();
}

std::shared_ptr<Store> open(std::string_view name) {
    if (!isSafeName(name)) throw StorageError("unsafe store name \"" + std::string(name) + "\"");
    Registry& reg = registry();
    if (reg.folder.empty()) throw StorageError("no storage folder (neither XDG_DATA_HOME nor HOME is set)");
    const fs::path file = reg.folder / (std::string(name) + ".json");
    auto known = reg.open.find(file.string());
    if (known != reg.open.end()) {
        if (auto store = known->second.lock()) return store;
    }
    StoreContents contents = readStoreFile(file);
    auto store = std::make_shared<Store>(std::string(name), file, std::move(contents.values), contents.bytes);
    // Assignment, unlike emplace, overwrites an expired entry left under this path.
    reg.open[file.string()] = store;
    return store;
}

void setFlushObserver(std::function<void(const Store&)> observer) {
    registry().flushObserver = std::move(observer);
}

}  // namespace platform::storage
