#pragma once
// The game's picture library: every art symbol by name (pictures, clips, screen layouts).
// install() makes it the program's symbol lookup, through which the level runtime and the
// game create their art. The library draws each level's walls and hall from that level's
// document, which the game hands it as it installs it.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/display/SymbolLookup.h"

namespace library {

// Level n's document (root "world"), or nullptr when it has none.
using LevelDocuments = const pugi::xml_document* (*)(int level);

using Factory = std::function<std::shared_ptr<platform::display::DisplayObject>()>;

class PictureLibrary : public platform::display::SymbolLookup {
public:
    PictureLibrary();

    std::shared_ptr<platform::display::DisplayObject> create(std::string_view name) const override;
    bool has(std::string_view name) const override;
    std::vector<std::string> names() const override;

    // Registers (or replaces) a symbol.
    void add(std::string name, Factory make);

    // The documents the level pictures are drawn from. Until they are handed over, every level
    // has none: its walls picture is empty and its hall has the size of the view.
    void handLevelDocuments(LevelDocuments documents) { documents_ = documents; }
    const pugi::xml_document* levelDocument(int level) const;

private:
    std::map<std::string, Factory, std::less<>> symbols_;
    // Read by the worker that paints level art ahead.
    std::atomic<LevelDocuments> documents_ = nullptr;
};

// The one library of the program, built at first use.
const PictureLibrary& pictures();

// Hands pictures() the level documents it draws the level pictures from.
void handLevelDocuments(LevelDocuments documents);

// Hands pictures() the level documents and installs it as the program's symbol lookup.
void install(LevelDocuments documents);

}  // namespace library
