/*
 * Turns JSON text into a table of checked symbols, then draws a new shape from that table on each
 * request. parse rejects the whole text only when its outer structure is wrong; a bad symbol is
 * traced and left out while the others are kept. Since create draws from stored values, everything
 * is validated in parse.
 */
#include "parser/loaders/JsonSymbolFile.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "parser/utils/ImporterTrace.h"
#include "platform/display/Shape.h"

namespace parser::loaders {

namespace {

constexpr double kLargestSize = 4096;

// A missing key, a non-number and a size out of range all give nullopt, so the caller can't tell
// them apart: 4096 passes, 0 and 4097 don't.
std::optional<double> size(const nlohmann::json& symbol, const char* key) {
    const auto found = symbol.find(key);
    if (found == symbol.end() || !found->is_number()) return std::nullopt;
    const double value = found->get<double>();
    if (!std::isfinite(value) || value <= 0 || value > kLargestSize) return std::nullopt;
    return value;
}

std::optional<std::uint32_t> color(const nlohmann::json& symbol) {
    const auto found = symbol.find("color");
    // A missing colour means black, but one that is present and malformed gives nullopt and costs
    // the symbol its place.
    if (found == symbol.end()) return 0u;
    if (!found->is_string()) return std::nullopt;
    const std::string text = found->get<std::string>();
    // Exactly six hex digits may reach stoul, which would throw on text without digits and quietly
    // stop at a stray character; "ff0000" gives 16711680.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    return static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
}

}  // namespace

std::shared_ptr<JsonSymbolFile> JsonSymbolFile::parse(const std::string& text) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    // The order matters: operator[] on a const document needs an existing key, so contains must
    // come first.
    if (document.is_discarded() || !document.is_object() || !document.contains("symbols") ||
        !document["symbols"].is_object()) {
        utils::importTrace("library file is not a symbol file");
        return nullptr;
    }
    auto file = std::make_shared<JsonSymbolFile>();
    for (const auto& [name, description] : document["symbols"].items()) {
        if (!description.is_object()) {
            utils::importTrace("library symbol \"" + name + "\" is not described; left out");
            continue;
        }
        Symbol symbol;
        const auto fill = color(description);
        const auto radius = size(description, "radius");
        const auto width = size(description, "width");
        const auto height = size(description, "height");
        // A usable radius is enough by itself; otherwise both width and height are needed.
        if (!fill || (!radius && !(width && height))) {
            utils::importTrace("library symbol \"" + name + "\" has no usable size or colour; left out");
            continue;
        }
        symbol.color = *fill;
        symbol.radius = radius;
        symbol.width = width.value_or(0);
        symbol.height = height.value_or(0);
        file->symbols_[name] = symbol;
    }
    return file;
}

std::shared_ptr<platform::display::DisplayObject> JsonSymbolFile::create(std::string_view name) const {
    const auto found = symbols_.find(name);
    if (found == symbols_.end()) return nullptr;
    const Symbol& symbol = found->second;
    auto shape = std::make_shared<platform::display::Shape>();
    shape->graphics().beginFill(symbol.color);
    // The radius wins when a symbol also has a width and height.
    if (symbol.radius) {
        shape->graphics().drawCircle(0, 0, *symbol.radius);
    } else {
        shape->graphics().drawRect(0, 0, symbol.width, symbol.height);
    }
    shape->graphics().endFill();
    return shape;
}

bool JsonSymbolFile::has(std::string_view name) const { return symbols_.find(name) != symbols_.end(); }

// Names come out in the map's sorted order, not the order in the file.
std::vector<std::string> JsonSymbolFile::names() const {
    std::vector<std::string> all;
    for (const auto& entry : symbols_) all.push_back(entry.first);
    return all;
}

}  // namespace parser::loaders
