#include "platform/storage/Store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <iterator>
#include <system_error>
#include <unistd.h>

#include "platform/runtime/Runtime.h"

namespace platform::storage {
namespace fs = std::filesystem;
namespace {

struct Registry {
    fs::path folder = defaultDirectory();
    std::map<std::string, std::weak_ptr<Store>, std::less<>> open;
    std::function<void(const Store&)> flushObserver;
};

// The current runtime's folder, open stores and observer.
Registry& registry() { return runtime::Runtime::current().part<Registry>(); }

std::string describe(const fs::path& path) { return path.string(); }

// The first "<file>.corrupt-<n>" that is free.
fs::path asideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
    }
}

nlohmann::json moveAside(const fs::path& file, const std::string& reason) {
    const fs::path aside = asideName(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        throw StorageError("cannot move unreadable " + describe(file) + " aside: " + error.message());
    }
    std::fprintf(stderr, "storage: %s could not be read (%s); kept as %s, starting empty\n",
                 describe(file).c_str(), reason.c_str(), describe(aside).c_str());
    return nlohmann::json::object();
}

nlohmann::json readValues(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) return nlohmann::json::object();
    if (!fs::is_regular_file(status)) throw StorageError(describe(file) + " is not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw StorageError("cannot read " + describe(file) + ": " + std::strerror(errno));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw StorageError("cannot read " + describe(file));
    nlohmann::json values = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (values.is_discarded()) return moveAside(file, "not JSON");
    if (!values.is_object()) return moveAside(file, "not a JSON object");
    return values;
}

void writeWhole(const fs::path& file, const std::string& text) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) throw StorageError("cannot write " + describe(file) + ": " + std::strerror(errno));
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                         std::fflush(out) == 0 && ::fsync(fileno(out)) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        std::error_code ignored;
        fs::remove(file, ignored);
        throw StorageError("cannot write " + describe(file) + ": " + std::strerror(writeErrno));
    }
}

}  // namespace

Store::Store(std::string name, fs::path file, nlohmann::json values)
    : name_(std::move(name)), file_(std::move(file)), values_(std::move(values)) {}

bool Store::has(std::string_view key) const { return values_.contains(key); }

nlohmann::json Store::get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nlohmann::json() : *it;
}

void Store::set(std::string_view key, nlohmann::json value) { values_[std::string(key)] = std::move(value); }

void Store::flush() {
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    if (error) throw StorageError("cannot create " + describe(file_.parent_path()) + ": " + error.message());
    fs::path temporary = file_;
    temporary += ".tmp";
    writeWhole(temporary, values_.dump(2) + "\n");
    fs::rename(temporary, file_, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw StorageError("cannot replace " + describe(file_) + ": " + error.message());
    }
    if (registry().flushObserver) registry().flushObserver(*this);
}

bool isSafeName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '_' || c == '-';
        if (!safe) return false;
    }
    return true;
}

fs::path defaultDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return fs::path(dataHome) / "boltworks";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return fs::path(home) / ".local" / "share" / "boltworks";
    return {};
}

fs::path directory() { return registry().folder; }

void setDirectory(fs::path folder) {
    registry().folder = std::move(folder);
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
    auto store = std::make_shared<Store>(std::string(name), file, readValues(file));
    reg.open[file.string()] = store;
    return store;
}

void setFlushObserver(std::function<void(const Store&)> observer) {
    registry().flushObserver = std::move(observer);
}

}  // namespace platform::storage
