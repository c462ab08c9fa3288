#pragma once
// The drawing constants of the level runtime's drawn view.
#include <cstdint>

namespace parser {

struct Styles {
    // Fill opacity of the shape drawings.
    static constexpr double bodyAlpha = 0.3;
    // Size of the centre cross: arms of half this each way.
    static constexpr int centerSize = 8;
    // Colour of the joint lines, 2 pixels wide.
    static constexpr std::uint32_t jointColor = 0xFFFFC4;
};

}  // namespace parser
