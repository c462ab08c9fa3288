#pragma once
// What the library loader announces: each loaded file, and the end of the whole load.
#include <memory>
#include <string>

#include "platform/display/Event.h"

namespace platform::display {
class SymbolLookup;
}

namespace parser::loaders {

class LibraryEvent : public platform::display::Event {
public:
    static constexpr const char* LIBRARY_IS_LOADED = "libraryIsLoaded";
    static constexpr const char* FILE_IS_LOADED = "fileIsLoaded";
    static constexpr const char* PRESETS_IS_LOADED = "presetsIsLoaded";
    static constexpr const char* INSTANCES_IS_LOADED = "instancesIsLoaded";
    static constexpr const char* ID_SETTINGS_IS_LOADED = "idSettingsIsLoaded";

    explicit LibraryEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles), cancelable(cancelable) {}

    bool cancelable = false;
    // The symbols of the file that loaded (FILE_IS_LOADED only).
    std::shared_ptr<const platform::display::SymbolLookup> domain;
    std::string fileName;
};

}  // namespace parser::loaders
