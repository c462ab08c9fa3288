/*
 * Keeps the pixels in a cairo image surface and converts between the callers' unpremultiplied
 * colours and the premultiplied pixels stored there. A null surface_ is the disposed state, which
 * the pixel methods test before anything else. Direct access flushes the surface first, and direct
 * writes then mark it dirty, so that cairo and the raw memory agree. Changes end in
 * notifyChanged(), which lets caches compare versions instead of pixels.
 */
#include "platform/display/BitmapData.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/display/DisplayObject.h"

namespace platform::display {

namespace {

// Unpremultiplied ARGB to the surface's premultiplied pixel.
std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    // Adding 127 rounds to nearest: 0x80FF0000 has a = 128, and (255 * 128 + 127) / 255 = 128
    // gives 0x80800000.
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

// The way back is lossy at low alpha: 0x01640000 is stored with red (100 * 1 + 127) / 255 = 0 and
// reads back as 0x01000000.
std::uint32_t unpremultiply(std::uint32_t pixel) {
    std::uint32_t a = pixel >> 24;
    if (a == 255) return pixel;
    // Alpha 0 holds no colour to recover and would divide by zero below.
    if (a == 0) return 0;
    // The cap keeps a channel larger than its alpha from spilling into the neighbouring byte.
    auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>((c * 255 + a / 2) / a, 255); };
    return (a << 24) | (div((pixel >> 16) & 0xFF) << 16) | (div((pixel >> 8) & 0xFF) << 8) | div(pixel & 0xFF);
}

}  // namespace

bool BitmapData::isValidSize(double width, double height) {
    // NaN fails every comparison, so it is refused without a test of its own.
    return width >= 1 && width <= MAX_SIZE && height >= 1 && height <= MAX_SIZE;
}

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillARGB)
    : width_(width), height_(height), transparent_(transparent) {
    if (!isValidSize(width, height)) {
        throw std::invalid_argument("bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
                                    " outside 1.." + std::to_string(MAX_SIZE));
    }
    surface_ = cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        // A constructor that throws runs no destructor, so the surface is released here.
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        throw std::invalid_argument("no memory for a bitmap of " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
    // A new surface starts zeroed: transparent on ARGB32, black on RGB24 (which ignores the
    // alpha byte). Only other colours need a fill.
    const bool zeroed = transparent ? (fillARGB >> 24) == 0 : (fillARGB & 0xFFFFFF) == 0;
    if (zeroed) {
        // Both branches count a change, so a new bitmap starts at version 1, apart from the 0 that
        // Bitmap reports for no data.
        notifyChanged();
    } else {
        fillRect(rect(), fillARGB);
    }
}

BitmapData::~BitmapData() {
    // Nothing shows a bitmap that is gone: no change to tell of.
    if (surface_) cairo_surface_destroy(surface_);
}

void BitmapData::dispose() {
    // A second call does nothing and counts no change.
    if (!surface_) return;
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    notifyChanged();
}

void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
    if (!surface_) return;
    // Edges are rounded rather than sizes: two rectangles that meet at 2.5 both put the edge at 3,
    // leaving no gap or overlap.
    double l = std::max(0.0, std::round(r.left())), t = std::max(0.0, std::round(r.top()));
    double rt = std::min<double>(width_, std::round(r.right())), b = std::min<double>(height_, std::round(r.bottom()));
    if (!(rt > l && b > t)) return;
    // Full alpha makes premultiply() keep the colour as it is; with alpha 0 it would turn black.
    if (!transparent_) argb |= 0xFF000000;
    std::uint32_t pixel = premultiply(argb);
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = static_cast<int>(t); y < static_cast<int>(b); ++y) {
        // The stride counts bytes, so the row is found before the cast to pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::fill(row + static_cast<int>(l), row + static_cast<int>(rt), pixel);
    }
    cairo_surface_mark_dirty(surface_);
    notifyChanged();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
    // RGB24 leaves the top byte undefined, so it is overwritten, not used as an alpha.
    if (!transparent_) return pixel | 0xFF000000;
    return unpremultiply(pixel);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000;
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x] = premultiply(argb);
    cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
    notifyChanged();
}

void BitmapData::draw(const DisplayObject& source, const Matrix* m, const ColorTransform* ct, const Rect* clip,
                      bool smoothing) {
    if (!surface_) return;
    cairo_t* cr = cairo_create(surface_);
    if (clip) {
        // Set while the context still has its identity matrix, which keeps the clip in bitmap
        // pixels whatever `m` is.
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    source.drawSnapshot(cr, m ? *m : Matrix::identity(), ct, smoothing);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    notifyChanged();
}

bool BitmapData::savePng(const std::string& path) const {
    if (!surface_) return false;
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform::display
