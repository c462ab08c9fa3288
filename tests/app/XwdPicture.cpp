/*
 * Decodes a window dump in one pass: the whole file is read into memory, its first 25 header words
 * are turned into numbers, and the pixels are rebuilt as opaque words with red, green and blue in
 * that order from the top. Every check on the header comes before the picture's size is set, so a
 * file that can't be opened, is cut short or has another format gives back the untouched
 * PngPicture.
 */
#include "app/XwdPicture.h"

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace app::testing {
namespace {

// Where the fields stand in the file's header, each a big-endian 32-bit number.
namespace field {
constexpr int headerSize = 0, fileVersion = 1, pixmapFormat = 2, pixmapWidth = 4, pixmapHeight = 5, byteOrder = 7,
              bitsPerPixel = 11, bytesPerLine = 12, redMask = 14, greenMask = 15, blueMask = 16, colours = 19,
              count = 25;
}  // namespace field
constexpr int kZPixmap = 2;
constexpr std::size_t kColorSize = 12;

std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The 8 bits of a colour under its mask.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
    // An empty mask has no lowest set bit, and countr_zero(0) is 32, a shift too wide for a 32-bit
    // number. Otherwise mask 0x00FF00 turns pixel 0x123456 into 0x34.
    if (mask == 0) return 0;
    return ((pixel & mask) >> std::countr_zero(mask)) & 0xFF;
}

}  // namespace

PngPicture readXwd(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    PngPicture picture;
    if (bytes.size() < field::count * 4) return picture;
    std::array<std::uint32_t, field::count> h{};
    for (int i = 0; i < field::count; ++i) h[i] = bigEndian(&bytes[static_cast<std::size_t>(i) * 4]);
    if (h[field::fileVersion] != 7 || h[field::pixmapFormat] != kZPixmap || h[field::bitsPerPixel] != 32) return picture;
    const std::size_t width = h[field::pixmapWidth], height = h[field::pixmapHeight], line = h[field::bytesPerLine];
    // Pixels follow the header, at its own stated length, and the 12-byte colour entries: 107 +
    // 256 * 12 = 3179.
    const std::size_t start = h[field::headerSize] + h[field::colours] * kColorSize;
    if (width == 0 || height == 0 || width > 10000 || height > 10000 || line < width * 4 ||
        start + line * height > bytes.size()) {
        return picture;
    }
    const bool mostFirst = h[field::byteOrder] != 0;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.resize(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            // Rows are stepped by their stored length, which may include padding: with 3 pixels in
            // a 16-byte line, row 1 begins at 16, not 12.
            const unsigned char* p = &bytes[start + y * line + x * 4];
            const std::uint32_t word = mostFirst ? bigEndian(p)
                                                 : std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 |
                                                       std::uint32_t{p[1]} << 8 | p[0];
            picture.pixels[y * width + x] = 0xFF000000u | channel(word, h[field::redMask]) << 16 |
                                            channel(word, h[field::greenMask]) << 8 | channel(word, h[field::blueMask]);
        }
    }
    return picture;
}

}  // namespace app::testing
