/*
 * Moves pictures between PNG files and a flat row-by-row array of 32-bit pixels by way of a cairo
 * image surface, and counts the pixels in which two pictures differ around a point. Reading and
 * writing mirror each other, copying row by row because cairo may pad its rows while the array has
 * no gaps. Comparing works on the arrays alone and needs both pictures to be the same size.
 */
#include "app/PngPicture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace app::testing {

PngPicture PngPicture::read(const std::filesystem::path& file) {
    PngPicture picture;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    // A file that can't be read still yields a surface, in an error state, so the picture stays as
    // constructed and the destroy below applies to both outcomes.
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        picture.width = cairo_image_surface_get_width(surface);
        picture.height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
        for (int y = 0; y < picture.height; ++y) {
            std::memcpy(&picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width)],
                        data + static_cast<std::ptrdiff_t>(y) * stride,
                        static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t));
        }
    }
    cairo_surface_destroy(surface);
    return picture;
}

bool PngPicture::write(const std::filesystem::path& file) const {
    if (width <= 0 || height <= 0) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y) {
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                    &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)],
                    static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    }
    // Cairo must be told that the pixels were changed behind its back before it uses the surface
    // again.
    cairo_surface_mark_dirty(surface);
    const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

namespace {

// The tolerance is inclusive and applies to each byte alone: 0xFF102030 and 0xFF102834 are 8 apart
// at most, so they differ at tolerance 7 but not at 8.
bool differ(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > tolerance) return true;
    }
    return false;
}

}  // namespace

// Zero also comes back for unequal sizes or a non-finite point, so it doesn't prove a match.
int PngPicture::differencesNear(const PngPicture& other, double x, double y, int reach, int tolerance) const {
    if (width != other.width || height != other.height || !std::isfinite(x) || !std::isfinite(y)) return 0;
    // Clamped first so that the rounded value fits an int.
    const int cx = static_cast<int>(std::lround(std::clamp(x, -1e6, 1e6)));
    const int cy = static_cast<int>(std::lround(std::clamp(y, -1e6, 1e6)));
    int count = 0;
    // The square is cut at the picture's edges: around (1, 1) with reach 2, a 10 x 10 picture has
    // rows and columns 0 to 3 compared, 16 pixels.
    for (int py = std::max(0, cy - reach); py <= std::min(height - 1, cy + reach); ++py) {
        for (int px = std::max(0, cx - reach); px <= std::min(width - 1, cx + reach); ++px) {
            const std::size_t at = static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px);
            count += differ(pixels[at], other.pixels[at], tolerance);
        }
    }
    return count;
}

}  // namespace app::testing
