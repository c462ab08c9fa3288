#include "levels/LevelTable.h"

namespace levels {

std::unique_ptr<pugi::xml_document> parseDocument(std::string_view text) {
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    if (!result || !document->document_element()) return nullptr;
    return document;
}

LevelTable::LevelTable(std::string_view catalogueText, const LevelText& text) {
    if (auto catalogue = parseDocument(catalogueText)) instances_.reset(*catalogue);
    for (int n = 1; n <= COUNT; ++n) {
        if (auto levelText = text(n)) levels_[n - 1] = parseDocument(*levelText);
    }
}

const pugi::xml_document* LevelTable::level(int n) const {
    if (n < 1 || n > COUNT) return nullptr;
    return levels_[n - 1].get();
}

}  // namespace levels
