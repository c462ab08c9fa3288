#pragma once
// A picture of pixels on a cairo image surface (ARGB32 when transparent, RGB24 when opaque).
// Colours in and out are unpremultiplied 0xAARRGGBB.
#include <cairo.h>

#include <cstdint>
#include <string>

#include "platform/display/ColorTransform.h"
#include "platform/display/Geometry.h"

namespace platform::display {

class DisplayObject;

class BitmapData {
public:
    static constexpr int MAX_SIZE = 8192;
    // Whether BitmapData(width, height) would accept these sizes (1..MAX_SIZE, not NaN).
    static bool isValidSize(double width, double height);

    // Sizes outside 1..MAX_SIZE throw std::invalid_argument. An opaque bitmap ignores the
    // fill's alpha.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillARGB = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    // 0 once disposed.
    int width() const { return surface_ ? width_ : 0; }
    int height() const { return surface_ ? height_ : 0; }
    bool transparent() const { return transparent_; }
    Rect rect() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }

    // Draws `source` in its own coordinates (its own transform, alpha, colour transform and
    // visibility ignored), through `m` into this bitmap, recoloured by `ct`, inside `clip`
    // (bitmap pixels).
    void draw(const DisplayObject& source, const Matrix* m = nullptr, const ColorTransform* ct = nullptr,
              const Rect* clip = nullptr, bool smoothing = false);
    // Replaces the pixels of the rectangle (clipped to the bitmap) by the colour.
    void fillRect(const Rect& r, std::uint32_t argb);
    // 0 outside the bitmap; alpha 0xFF on an opaque bitmap.
    std::uint32_t getPixel32(int x, int y) const;
    // Ignored outside the bitmap.
    void setPixel32(int x, int y, std::uint32_t argb);

    // Frees the pixels; afterwards the bitmap is 0 x 0, draws nothing and ignores writes.
    void dispose();
    bool disposed() const { return surface_ == nullptr; }
    // Null once disposed. Whoever draws on the surface directly calls notifyChanged() after.
    cairo_surface_t* surface() const { return surface_; }
    void notifyChanged() {
        ++version_;
        ++changesAnywhere_;
    }
    // Counts the changes of the pixels (for caches of drawings made from them), disposal
    // included.
    std::uint64_t version() const { return version_; }
    // Counts the changes of all bitmaps' pixels.
    static std::uint64_t changesAnywhere() { return changesAnywhere_; }
    bool savePng(const std::string& path) const;

private:
    int width_;
    int height_;
    bool transparent_;
    cairo_surface_t* surface_ = nullptr;
    std::uint64_t version_ = 0;
    static inline std::uint64_t changesAnywhere_ = 0;
};

}  // namespace platform::display
