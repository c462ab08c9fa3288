#include "levels/LevelTable.h"

namespace levels {

namespace {

// Parses text into document; false, with the document left empty, when it is not XML.
bool load(pugi::xml_document& document, std::string_view text) {
    if (document.load_buffer(text.data(), text.size()) && document.document_element()) return true;
    document.reset();
    return false;
}

}  // namespace

std::unique_ptr<pugi::xml_document> parseDocument(std::string_view text) {
    auto document = std::make_unique<pugi::xml_document>();
    return load(*document, text) ? std::move(document) : nullptr;
}

LevelTable::LevelTable(std::string_view catalogueText, const LevelText& text) {
    load(instances_, catalogueText);
    for (int n = 1; n <= COUNT; ++n) {
        if (auto levelText = text(n)) levels_[n - 1] = parseDocument(*levelText);
    }
}

const pugi::xml_document* LevelTable::level(int n) const {
    if (n < 1 || n > COUNT) return nullptr;
    return levels_[n - 1].get();
}

}  // namespace levels
