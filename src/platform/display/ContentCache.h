#pragma once
// A picture of a display object's own content as it was last drawn on the device, kept while
// neither the content nor its transform to the device changes (moves by whole pixels keep it
// too). Still art then costs one blit a frame instead of being rasterized and resampled again.
//
// The picture is made the second time in a row that the same content is drawn through the same
// transform: art that moves or turns every frame is drawn directly, as if there were no cache.
// Art that rests and moves by turns (a swaying chain) would make a picture at every rest and
// lose it at the next move: each time a picture gives way to one at another place, the next
// one waits for twice as many draws in a row, up to 64.
// A picture is made in device pixels at the same fraction of a pixel as the direct drawing, so
// it shows the same pixels (up to rounding of one level on antialiased edges). Art painted into
// the stage's still bottom (DrawContext::intoBottom) is drawn directly and lets its picture go.
#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "platform/display/Bounds.h"
#include "platform/display/DrawContext.h"
#include "platform/display/Geometry.h"

namespace platform::display {

// What the content is made of: any change of the drawn content changes one of the counts.
struct ContentKey {
    std::uint64_t version = 0;
    std::uint64_t pixels = 0;
    bool operator==(const ContentKey&) const = default;
};

class ContentCache {
public:
    // Pictures larger than this many pixels a side, or than MAX_AREA in all, are not made.
    static constexpr int MAX_SIDE = 2048;
    static constexpr long MAX_AREA = 1L << 20;
    static constexpr int MOST_DOUBLINGS = 5;
    static constexpr int MOST_REPEATS = 1 << 20;

    ContentCache() = default;
    ~ContentCache();
    ContentCache(const ContentCache&) = delete;
    ContentCache& operator=(const ContentCache&) = delete;

    // Paints the content from its picture, making the picture first when this is the second
    // draw in a row of `key` through `transform`. `box()` gives the content's box through a
    // transform (with line widths); `draw(ctx, transform)` draws the content as the object
    // does. False: nothing was painted, the caller draws the content directly.
    template <class Box, class Draw>
    bool paint(const DrawContext& ctx, const Matrix& transform, const ContentKey& key, Box box, Draw draw);

    // Frees the picture (the content changed for good, or went away).
    void drop();
    bool holdsPicture() const { return surface_ != nullptr; }

private:
    struct Seen {
        Matrix transform;
        ContentKey key;
        bool smoothing = false;
        bool valid = false;
    };
    static bool sameRaster(const Seen& seen, const Matrix& transform, const ContentKey& key, bool smoothing);
    // Starts a picture of the content whose box on the device is `box`: a context whose
    // matrix is `transform` moved onto the picture, or null when the picture would be too big.
    cairo_t* begin(const BoundsBuilder& box, const Matrix& transform, Matrix& onPicture);
    void finish(cairo_t* rc, const Matrix& transform, const ContentKey& key, bool smoothing);
    void blit(const DrawContext& ctx, const Matrix& transform) const;

    cairo_surface_t* surface_ = nullptr;
    cairo_pattern_t* pattern_ = nullptr;
    // The picture's top-left corner on the device when drawn through picture_.transform.
    int originX_ = 0, originY_ = 0;
    Seen picture_;
    Seen last_;
    // Draws in a row through last_'s raster, and pictures that gave way to one elsewhere.
    int repeats_ = 0;
    int moves_ = 0;
};

template <class Box, class Draw>
bool ContentCache::paint(const DrawContext& ctx, const Matrix& transform, const ContentKey& key, Box box, Draw draw) {
    // Into the stage's still bottom, which keeps these pixels itself: a picture would be a
    // second copy of them.
    if (ctx.intoBottom) {
        drop();
        last_.valid = false;
        return false;
    }
    if (surface_ && !(picture_.key == key)) drop();
    if (surface_ && sameRaster(picture_, transform, key, ctx.smoothing)) {
        blit(ctx, transform);
        return true;
    }
    const bool again = last_.valid && sameRaster(last_, transform, key, ctx.smoothing);
    repeats_ = again ? std::min(repeats_ + 1, MOST_REPEATS) : 1;
    last_ = {transform, key, ctx.smoothing, true};
    if (repeats_ < (2 << moves_)) return false;
    if (surface_) moves_ = std::min(moves_ + 1, MOST_DOUBLINGS);
    BoundsBuilder b;
    box(transform, b);
    Matrix onPicture;
    cairo_t* rc = begin(b, transform, onPicture);
    if (!rc) return false;
    DrawContext inner;
    inner.cr = rc;
    inner.smoothing = ctx.smoothing;
    draw(inner, onPicture);
    finish(rc, transform, key, ctx.smoothing);
    blit(ctx, transform);
    return true;
}

}  // namespace platform::display
