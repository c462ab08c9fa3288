#pragma once
// A PNG file read back into its pixels, to see what a screenshot shows.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace app::testing {

struct PngPicture {
    int width = 0;   // 0 when the file could not be read as a PNG
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row by row, one cairo pixel word each

    static PngPicture read(const std::filesystem::path& file);
    // Writes the picture as a PNG file; false when it cannot.
    bool write(const std::filesystem::path& file) const;

    // How many pixels of the square of half size `reach` around (x, y), clipped to the
    // pictures, differ between this picture and another of the same size by more than
    // `tolerance` levels in some channel. A still picture drawn again from the display's
    // cache may differ by a level on antialiased edges; something that moved differs by far more.
    int differencesNear(const PngPicture& other, double x, double y, int reach, int tolerance = 16) const;
};

}  // namespace app::testing
