/*
 * Tells by name alone whether a symbol is a level's walls or hall.
 */
#include "library/stage/LevelArt.h"

#include <cctype>

namespace library::stage {

namespace {

// "PREFIX_NN": two digits after the prefix.
bool numbered(std::string_view symbol, std::string_view prefix) {
    // The exact length is checked first, so both digit reads below stay in range.
    if (symbol.size() != prefix.size() + 2 || symbol.substr(0, prefix.size()) != prefix) return false;
    // The casts matter: isdigit is undefined for negative char values.
    return std::isdigit(static_cast<unsigned char>(symbol[prefix.size()])) &&
           std::isdigit(static_cast<unsigned char>(symbol[prefix.size() + 1]));
}

}  // namespace

bool paintsOnAnyThread(std::string_view symbol) { return numbered(symbol, "Walls_") || numbered(symbol, "Back_"); }

}  // namespace library::stage
