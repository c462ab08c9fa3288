#pragma once
// A colour transform: each channel of each pixel becomes channel * multiplier + offset,
// clamped to 0..255. Offsets range over -255..255.
#include <cstdint>

namespace platform::display {

struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    // This transform followed by `then`.
    ColorTransform& concat(const ColorTransform& then) {
        redOffset = redOffset * then.redMultiplier + then.redOffset;
        greenOffset = greenOffset * then.greenMultiplier + then.greenOffset;
        blueOffset = blueOffset * then.blueMultiplier + then.blueOffset;
        alphaOffset = alphaOffset * then.alphaMultiplier + then.alphaOffset;
        redMultiplier *= then.redMultiplier;
        greenMultiplier *= then.greenMultiplier;
        blueMultiplier *= then.blueMultiplier;
        alphaMultiplier *= then.alphaMultiplier;
        return *this;
    }
    bool isIdentity() const { return isAlphaOnly() && alphaMultiplier == 1; }
    // Only the alpha multiplier differs from the identity.
    bool isAlphaOnly() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
               greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // Transforms one unpremultiplied ARGB colour.
    std::uint32_t apply(std::uint32_t argb) const;
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform::display
