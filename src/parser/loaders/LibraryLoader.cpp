/*
 * Counts requested and finished files and announces the end when the two counts meet. loadFromURL
 * asks the source to read and wraps its answer in a completion, which a frame hook later passes to
 * complete. complete files the symbols and dispatches the events.
 */
#include "parser/loaders/LibraryLoader.h"

#include <functional>
#include <vector>

#include "parser/loaders/LibraryEvent.h"
#include "parser/utils/ImporterTrace.h"
#include "platform/display/Stage.h"
#include "platform/display/SymbolLookup.h"
#include "platform/runtime/Runtime.h"

namespace parser::loaders {

namespace {

// Completions wait in the runtime for its next frame tick, so that no load ever finishes
// inside the call that requested it (the requester subscribes after requesting all its files).
struct Waiting {
    std::vector<std::function<void()>> completions;
    bool hooked = false;
};

void deliverNextFrame(std::function<void()> completion) {
    Waiting& waiting = platform::runtime::Runtime::current().part<Waiting>();
    // One hook per Waiting record serves all loaders; a second would only find the list already
    // emptied.
    if (!waiting.hooked) {
        waiting.hooked = true;
        platform::display::Stage::addFrameHook([&waiting] {
            std::vector<std::function<void()>> now;
            // The list is swapped out before running because a completion may request another
            // file, which would otherwise grow the vector during the loop. The new completion
            // waits for a later run of the hook.
            now.swap(waiting.completions);
            for (auto& run : now) run();
        });
    }
    waiting.completions.push_back(std::move(completion));
}

}  // namespace

LibraryLoader::LibraryLoader(std::shared_ptr<LibraryFileSource> source) : source_(std::move(source)) {}

LibraryLoader::~LibraryLoader() { *alive_ = false; }

void LibraryLoader::loadFromURL(const std::string& address, const std::string& fileName) {
    ++fileCounter;
    std::weak_ptr<bool> alive = alive_;
    // The source must call this exactly once per read: without a call filesLoaded stays behind
    // fileCounter and the end is never announced.
    auto finish = [this, alive, fileName](std::shared_ptr<const platform::display::SymbolLookup> domain) {
        deliverNextFrame([this, alive, fileName, domain] {
            const auto living = alive.lock();
            // The flag is tested before anything touches this, which may be gone by now.
            if (living && *living) complete(fileName, domain);
        });
    };
    if (!source_) {
        utils::importTrace("library file \"" + address + "\" can't be read: no library folder is set");
        finish(nullptr);
        return;
    }
    source_->read(address, finish);
}

void LibraryLoader::complete(const std::string& fileName,
                             std::shared_ptr<const platform::display::SymbolLookup> domain) {
    if (domain) {
        // A repeated file name replaces the earlier lookup.
        domains[fileName] = domain;
        LibraryEvent loaded(LibraryEvent::FILE_IS_LOADED);
        loaded.domain = domain;
        loaded.fileName = fileName;
        dispatchEvent(loaded);
    } else {
        utils::importTrace("library file \"" + fileName + "\" did not load; its symbols are missing");
    }
    // Failed files count too: with two requested and one unreadable, the second completion still
    // makes 2 == 2.
    ++filesLoaded;
    if (filesLoaded == fileCounter) {
        LibraryEvent done(LibraryEvent::LIBRARY_IS_LOADED);
        dispatchEvent(done);
    }
}

}  // namespace parser::loaders
