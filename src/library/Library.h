#pragma once
// The game's picture library: every art symbol by name (pictures, clips, screen layouts).
// install() makes it the program's symbol lookup, through which the level runtime and the
// game create their art.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/SymbolLookup.h"

namespace library {

using Factory = std::function<std::shared_ptr<platform::display::DisplayObject>()>;

class PictureLibrary : public platform::display::SymbolLookup {
public:
    PictureLibrary();

    std::shared_ptr<platform::display::DisplayObject> create(std::string_view name) const override;
    bool has(std::string_view name) const override;
    std::vector<std::string> names() const override;

    // Registers (or replaces) a symbol.
    void add(std::string name, Factory make);

private:
    std::map<std::string, Factory, std::less<>> symbols_;
};

// The one library of the program, built at first use.
const PictureLibrary& pictures();

// Installs pictures() as the program's symbol lookup.
void install();

}  // namespace library
