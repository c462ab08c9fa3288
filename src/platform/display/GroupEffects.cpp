/*
 * Recolours pixels that are already drawn, in place. The pattern overload finds the surface behind
 * a cairo group, maps it to an image if it is not one, and passes it to the image overload. That
 * one turns the transform into four lookup tables, so the floating-point work is done 256 times
 * per channel instead of once per pixel.
 */
#include "platform/display/GroupEffects.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform::display {

namespace {

using Table = std::array<std::uint8_t, 256>;

// Rounds to the nearest value and saturates at 0 and 255. With a multiplier of 0.5 and an offset
// of 10, the entry for 101 is 60.5, stored as 61.
Table channelTable(double multiplier, double offset) {
    Table t{};
    for (int v = 0; v < 256; ++v) {
        double r = v * multiplier + offset;
        t[v] = r <= 0 ? 0 : r >= 255 ? 255 : static_cast<std::uint8_t>(r + 0.5);
    }
    return t;
}

}  // namespace

void applyColorTransform(cairo_surface_t* image, const ColorTransform& ct) {
    if (cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) return;
    // Finishes cairo's pending drawing before the memory is touched; the mark at the end tells
    // cairo that the pixels changed behind its back.
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    if (!data) return;
    const int w = cairo_image_surface_get_width(image);
    const int h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const Table red = channelTable(ct.redMultiplier, ct.redOffset);
    const Table green = channelTable(ct.greenMultiplier, ct.greenOffset);
    const Table blue = channelTable(ct.blueMultiplier, ct.blueOffset);
    const Table alpha = channelTable(ct.alphaMultiplier, ct.alphaOffset);
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may exceed w * 4, so rows are found from the byte pointer.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            if (a == 0) continue;
            if (a == 255 && alpha[255] == 255) {
                // Opaque stays opaque: no premultiplication to undo or redo.
                row[x] = 0xFF000000u | (static_cast<std::uint32_t>(red[(p >> 16) & 0xFF]) << 16) |
                         (static_cast<std::uint32_t>(green[(p >> 8) & 0xFF]) << 8) | blue[p & 0xFF];
                continue;
            }
            // Unpremultiply, transform, premultiply again.
            std::uint32_t r = (((p >> 16) & 0xFF) * 255 + a / 2) / a;
            // Adding a / 2 rounds the division. At alpha 128 a stored 64 becomes (64 * 255 + 64) /
            // 128 = 128, the full-strength value that the tables expect.
            std::uint32_t g = (((p >> 8) & 0xFF) * 255 + a / 2) / a;
            std::uint32_t b = ((p & 0xFF) * 255 + a / 2) / a;
            std::uint32_t na = alpha[a];
            // The cap keeps the index inside the table if a stored channel exceeds its alpha.
            // Scaling by the new alpha keeps each result at or below `na`, as premultiplied pixels
            // require.
            r = (red[std::min<std::uint32_t>(r, 255)] * na + 127) / 255;
            g = (green[std::min<std::uint32_t>(g, 255)] * na + 127) / 255;
            b = (blue[std::min<std::uint32_t>(b, 255)] * na + 127) / 255;
            row[x] = (na << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(image);
}

void applyColorTransform(cairo_pattern_t* group, const ColorTransform& ct) {
    cairo_surface_t* surface = nullptr;
    // The surface is borrowed from the pattern, so it is not destroyed here.
    if (cairo_pattern_get_surface(group, &surface) != CAIRO_STATUS_SUCCESS || !surface) return;
    if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
        applyColorTransform(surface, ct);
        return;
    }
    cairo_surface_t* image = cairo_surface_map_to_image(surface, nullptr);
    applyColorTransform(image, ct);
    // Writes the changed pixels back and frees the mapped image, which must not be used
    // afterwards.
    cairo_surface_unmap_image(surface, image);
}

}  // namespace platform::display
