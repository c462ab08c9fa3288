/*
 * Recolours one colour by unpacking its four bytes, scaling, shifting and clamping each on its
 * own, and packing them again.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {
std::uint32_t channel(std::uint32_t value, double multiplier, double offset) {
    double v = value * multiplier + offset;
    // The negated test also sends NaN to 0, before the cast. In range, 200 * 1.5 - 50 gives 250.
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<std::uint32_t>(std::lround(v));
}
}  // namespace

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
    std::uint32_t a = channel(argb >> 24, alphaMultiplier, alphaOffset);
    std::uint32_t r = channel((argb >> 16) & 0xFF, redMultiplier, redOffset);
    std::uint32_t g = channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
    std::uint32_t b = channel(argb & 0xFF, blueMultiplier, blueOffset);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace platform::display
