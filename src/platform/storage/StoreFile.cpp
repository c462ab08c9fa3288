#include "platform/storage/StoreFile.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/storage/Store.h"

namespace platform::storage {
namespace fs = std::filesystem;
namespace {

std::string describe(const fs::path& path) { return path.string(); }

std::string failure(const std::string& what, const fs::path& path, int error) {
    return what + " " + describe(path) + ": " + std::strerror(error);
}

// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes it now; false (errno set) when closing reported an error.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The first "<file>.corrupt-<n>" that is free.
fs::path asideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
    }
}

StoreContents moveAside(const fs::path& file, const std::string& reason) {
    const fs::path aside = asideName(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        throw StorageError("cannot move unreadable " + describe(file) + " aside: " + error.message());
    }
    std::fprintf(stderr, "storage: %s could not be read (%s); kept as %s, starting empty\n",
                 describe(file).c_str(), reason.c_str(), describe(aside).c_str());
    return {};
}

std::string linkRefused(const fs::path& file) {
    return describe(file) + " is a symbolic link; it is neither read nor replaced";
}

// At most MAX_FILE_BYTES + 1 bytes of the file: one more than a store may hold tells it is
// too large without reading it all.
std::string readBounded(const fs::path& file) {
    // No link is followed, and a special file that slipped in after the check cannot block.
    Descriptor in(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0) {
        if (errno == ELOOP) throw StorageError(linkRefused(file));
        throw StorageError(failure("cannot read", file, errno));
    }
    struct stat status {};
    if (::fstat(in.get(), &status) != 0) throw StorageError(failure("cannot read", file, errno));
    if (!S_ISREG(status.st_mode)) throw StorageError(describe(file) + " is not a file");
    std::string text;
    char buffer[64 * 1024];
    while (text.size() <= MAX_FILE_BYTES) {
        const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw StorageError(failure("cannot read", file, errno));
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// A name beside the file that no other write uses: the process, a count, and random bits
// (two machines sharing the folder may have the same process numbers).
fs::path temporaryName(const fs::path& file) {
    static std::mt19937_64 bits{std::random_device{}() ^
                                static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    static unsigned long count = 0;
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%ld-%lu-%08llx.tmp", static_cast<long>(::getpid()), ++count,
                  static_cast<unsigned long long>(bits() & 0xffffffffULL));
    fs::path name = file;
    name += suffix;
    return name;
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// Makes the folder's new entry durable. A folder that cannot be synced (some file systems
// refuse) still holds the whole new file, so that is no failure of the write.
void syncFolder(const fs::path& folder) {
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

int nestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

StoreContents readStoreFile(const fs::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) {
        // No file yet, or no folder: a fresh store (a save will say if the folder is wrong).
        if (errno == ENOENT || errno == ENOTDIR) return {};
        throw StorageError(failure("cannot read", file, errno));
    }
    if (S_ISLNK(status.st_mode)) throw StorageError(linkRefused(file));
    if (!S_ISREG(status.st_mode)) throw StorageError(describe(file) + " is not a file");
    const std::string text = readBounded(file);
    if (text.size() > MAX_FILE_BYTES) {
        return moveAside(file, "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
    }
    if (nestingDepth(text) > MAX_DEPTH) {
        return moveAside(file, "nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    }
    nlohmann::json values = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (values.is_discarded()) return moveAside(file, "not JSON");
    if (!values.is_object()) return moveAside(file, "not a JSON object");
    return {std::move(values), text.size()};
}

void replaceStoreFile(const fs::path& file, std::string_view text) {
    // The old file's permissions carry over; a new file gets what the process's mask allows.
    struct stat old {};
    const bool replacing = ::lstat(file.c_str(), &old) == 0;
    if (replacing && S_ISLNK(old.st_mode)) throw StorageError(linkRefused(file));
    const mode_t mode = replacing ? (old.st_mode & 0777) : 0666;

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(file);
        // Created with no more rights than the old file has, so that its text is never open to
        // more readers than the old one's.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw StorageError(failure("cannot write", temporary, errno));
    Descriptor out(fd);
    const auto fail = [&](const std::string& what, const fs::path& path) {
        const int error = errno;
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw StorageError(failure(what, path, error));
    };
    if (replacing && ::fchmod(out.get(), mode) != 0) fail("cannot write", temporary);
    if (!writeAll(out.get(), text) || ::fsync(out.get()) != 0) fail("cannot write", temporary);
    if (!out.close()) fail("cannot write", temporary);
    // A link planted at the file since the check above is replaced, not written through.
    if (::rename(temporary.c_str(), file.c_str()) != 0) fail("cannot replace", file);
    syncFolder(file.parent_path());
}

}  // namespace platform::storage
