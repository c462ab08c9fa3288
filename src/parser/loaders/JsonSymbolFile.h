#pragma once
// A picture-library file of plain data: simple symbols described in JSON, never code.
//   {"symbols": {"Crate": {"width": 40, "height": 30, "color": "aa7744"},
//                "Ball":  {"radius": 10, "color": "ff0000"}}}
// A symbol with a radius is a filled circle about its origin; one with a width and height
// a filled rectangle with its top-left corner at its origin. Sizes run above 0 up to 4096.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/SymbolLookup.h"

namespace parser::loaders {

class JsonSymbolFile : public platform::display::SymbolLookup {
public:
    // The symbols of the text, or null (with a trace line) when it is not such a file.
    static std::shared_ptr<JsonSymbolFile> parse(const std::string& text);

    std::shared_ptr<platform::display::DisplayObject> create(std::string_view name) const override;
    bool has(std::string_view name) const override;
    std::vector<std::string> names() const override;

private:
    struct Symbol {
        double width = 0;
        double height = 0;
        std::optional<double> radius;
        std::uint32_t color = 0;
    };
    std::map<std::string, Symbol, std::less<>> symbols_;
};

}  // namespace parser::loaders
