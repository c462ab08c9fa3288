#pragma once
// The game's art: the picture library, drawn from the level registry's documents, with the
// frame scripts of the game's clips (barrels, hit effects) attached to every clip it makes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/SymbolLookup.h"

namespace clips {

// Creates from `art`, then attaches the clip scripts of the symbol's name.
class ScriptedArt : public platform::display::SymbolLookup {
public:
    explicit ScriptedArt(const platform::display::SymbolLookup& art) : art_(art) {}

    std::shared_ptr<platform::display::DisplayObject> create(std::string_view name) const override;
    bool has(std::string_view name) const override { return art_.has(name); }
    std::vector<std::string> names() const override { return art_.names(); }

private:
    const platform::display::SymbolLookup& art_;
};

// Installs the picture library with the registry's level documents, then the game's art over
// it as the program's symbol lookup.
void installArt();

}  // namespace clips
