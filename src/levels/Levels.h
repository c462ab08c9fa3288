#pragma once
// The level registry: the document of every level 1 to 25 and the instance catalogue,
// parsed once, at first use, and never changed afterwards.
#include <string_view>

#include <pugixml.hpp>

namespace levels {

class Levels {
public:
    Levels() = delete;

    // The instance catalogue (root "settings").
    static const pugi::xml_document& instances();

    // Level n's document (root "world"), or nullptr: no such level, or no document for it.
    static const pugi::xml_document* level(int n);

    // The lookup by composed name: "level_" followed by the number in decimal without
    // leading zeros ("level_7"). Any other name answers nullptr.
    static const pugi::xml_document* find(std::string_view name);
};

}  // namespace levels
