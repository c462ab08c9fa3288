#pragma once
// The parsed level documents and the instance catalogue, each parsed once.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <pugixml.hpp>

namespace levels {

class LevelTable {
public:
    static constexpr int COUNT = 25;

    // text(n): the text of level n's document, if it has one.
    using LevelText = std::function<std::optional<std::string_view>(int)>;

    // Parses the catalogue first, then levels 1 to COUNT. A text that is not an XML
    // document (malformed, or without a root element) leaves that entry empty.
    LevelTable(std::string_view catalogueText, const LevelText& text);

    // The catalogue; an empty document when its text was not XML.
    const pugi::xml_document& instances() const { return instances_; }

    // Level n's document, or nullptr for a number outside 1..COUNT or an empty entry.
    const pugi::xml_document* level(int n) const;

private:
    pugi::xml_document instances_;
    std::array<std::unique_ptr<pugi::xml_document>, COUNT> levels_;
};

// The document in text, or nullptr when text is not an XML document.
std::unique_ptr<pugi::xml_document> parseDocument(std::string_view text);

}  // namespace levels
