#pragma once
// Where library files come from. Reading is the host's affair; the loader only needs, per
// file, a lookup of its symbols by name, delivered later than the request.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform::display {
class SymbolLookup;
}

namespace parser::loaders {

class LibraryFileSource {
public:
    using Done = std::function<void(std::shared_ptr<const platform::display::SymbolLookup>)>;
    virtual ~LibraryFileSource() = default;
    // Reads the file at `address` and calls done with its symbols, or with null when it
    // can't be read; at once or later (the loader delivers completions on a later frame).
    virtual void read(const std::string& address, Done done) = 0;
};

// Library files as local data files under one fixed folder: a JSON symbol file (see
// JsonSymbolFile.h). An address is a path relative to the folder, with '/' or '\' between
// its parts; an absolute address, or one that leads out of the folder, is refused.
class FolderLibrarySource : public LibraryFileSource {
public:
    explicit FolderLibrarySource(std::filesystem::path folder);
    void read(const std::string& address, Done done) override;

    // The file an address names inside the folder, or empty when it is refused.
    std::filesystem::path resolve(const std::string& address) const;

private:
    std::filesystem::path folder_;
};

}  // namespace parser::loaders
