#pragma once
// Loads the picture-library files a level document lists, for a level-editor host that
// starts the runtime without ready symbol lookups. Each file gives a lookup of its symbols
// by name, kept under the file's name; FILE_IS_LOADED is announced per file and
// "libraryIsLoaded" once, after the last requested file has finished.
//
// A file that cannot be read still finishes (with a trace line and no lookup), so the
// announcement of the whole load always comes.
#include <map>
#include <memory>
#include <string>

#include "parser/loaders/LibraryFileSource.h"
#include "platform/display/EventDispatcher.h"

namespace platform::display {
class SymbolLookup;
}

namespace parser::loaders {

class LibraryLoader : public platform::display::EventDispatcher {
public:
    using Domains = std::map<std::string, std::shared_ptr<const platform::display::SymbolLookup>>;

    // Reads through `source`; without one, nothing can be read and every file fails.
    explicit LibraryLoader(std::shared_ptr<LibraryFileSource> source = nullptr);
    ~LibraryLoader() override;

    int fileCounter = 0;
    int filesLoaded = 0;
    Domains domains;

    // Requests one file; its completion arrives on a later frame tick, never inside this call.
    void loadFromURL(const std::string& address, const std::string& fileName);
    // One finished load: `domain` is null when the file could not be read.
    void complete(const std::string& fileName, std::shared_ptr<const platform::display::SymbolLookup> domain);

    void setSource(std::shared_ptr<LibraryFileSource> source) { source_ = std::move(source); }

private:
    std::shared_ptr<LibraryFileSource> source_;
    // Completions of a discarded loader are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace parser::loaders
