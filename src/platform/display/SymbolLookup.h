#pragma once
// Creating art by symbol name: the game's own picture library answers these lookups,
// and the level runtime asks it for every picture a level document names.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {

class DisplayObject;

class SymbolLookup {
public:
    virtual ~SymbolLookup() = default;
    // A new instance of the symbol, or null when the symbol is unknown.
    virtual std::shared_ptr<DisplayObject> create(std::string_view name) const = 0;
    virtual bool has(std::string_view name) const = 0;
    // Every symbol name this lookup knows, sorted.
    virtual std::vector<std::string> names() const = 0;
};

// The program's own picture library, as the current runtime has it installed. Null until the
// library installs itself.
const SymbolLookup* programLibrary();
void setProgramLibrary(const SymbolLookup* lookup);

}  // namespace platform::display
