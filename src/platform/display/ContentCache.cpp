/*
 * Rasterizes an object's content into an image once, then copies that image to the device at
 * whole-pixel offsets. The header's paint template drives it: begin opens a context on a new
 * surface, the caller's draw fills it, finish records what it was made from, and blit puts it on
 * the target. A null from begin sends the caller back to direct drawing. Surface and pattern are
 * released together, and picture_ is valid only once finish has run.
 */
#include "platform/display/ContentCache.h"

#include <cmath>

#include "platform/display/Compositing.h"

namespace platform::display {

namespace {

// Margin around the content's box, in device pixels, for antialiased edges and hairlines.
constexpr int MARGIN = 2;

double fraction(double v) { return v - std::floor(v); }

}  // namespace

ContentCache::~ContentCache() { drop(); }

void ContentCache::drop() {
    if (pattern_) cairo_pattern_destroy(pattern_);
    if (surface_) cairo_surface_destroy(surface_);
    pattern_ = nullptr;
    surface_ = nullptr;
    picture_.valid = false;
}

// Only the fractions of tx and ty have to match: a picture made at tx 10.25 still serves at 13.25,
// but not at 10.5, where antialiased edges would fall differently.
bool ContentCache::sameRaster(const Seen& seen, const Matrix& transform, const ContentKey& key, bool smoothing) {
    const Matrix& m = seen.transform;
    return seen.valid && seen.key == key && seen.smoothing == smoothing && m.a == transform.a && m.b == transform.b &&
           m.c == transform.c && m.d == transform.d && fraction(m.tx) == fraction(transform.tx) &&
           fraction(m.ty) == fraction(transform.ty);
}

// Subtracting a whole number keeps the fraction of a pixel. With a box from 10.3 to 20.6, left is
// 8 and w is 15, and a tx of 10.3 becomes 2.3 on the picture.
cairo_t* ContentCache::begin(const BoundsBuilder& box, const Matrix& transform, Matrix& onPicture) {
    drop();
    if (box.empty()) return nullptr;
    const Rect r = box.rect();
    const double left = std::floor(r.left()) - MARGIN, top = std::floor(r.top()) - MARGIN;
    const double w = std::ceil(r.right()) + MARGIN - left, h = std::ceil(r.bottom()) + MARGIN - top;
    // The negated test refuses NaN sizes as well. 2048 by 512 is exactly MAX_AREA and still
    // passes.
    if (!(w <= MAX_SIDE && h <= MAX_SIDE && w * h <= static_cast<double>(MAX_AREA))) return nullptr;
    // Bounds far off the device do not fit an int; such art is drawn directly.
    if (!(std::abs(left) < 1e9 && std::abs(top) < 1e9)) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    surface_ = surface;
    originX_ = static_cast<int>(left);
    originY_ = static_cast<int>(top);
    onPicture = transform;
    onPicture.tx -= left;
    onPicture.ty -= top;
    cairo_t* rc = cairo_create(surface_);
    cairo_matrix_t cm{onPicture.a, onPicture.b, onPicture.c, onPicture.d, onPicture.tx, onPicture.ty};
    cairo_set_matrix(rc, &cm);
    return rc;
}

void ContentCache::finish(cairo_t* rc, const Matrix& transform, const ContentKey& key, bool smoothing) {
    cairo_destroy(rc);
    cairo_surface_flush(surface_);
    pattern_ = cairo_pattern_create_for_surface(surface_);
    // Painted at whole pixels only: no resampling.
    cairo_pattern_set_filter(pattern_, CAIRO_FILTER_NEAREST);
    picture_ = {transform, key, smoothing, true};
}

// Needs a transform that sameRaster accepted, so the move is whole. Made at tx 10.25 with originX_
// 8 and drawn at 13.25, the picture lands at 11.
void ContentCache::blit(const DrawContext& ctx, const Matrix& transform) const {
    // Whole-pixel move of the object since the picture was made.
    const double dx = std::floor(transform.tx) - std::floor(picture_.transform.tx);
    const double dy = std::floor(transform.ty) - std::floor(picture_.transform.ty);
    const double left = originX_ + dx, top = originY_ + dy;
    cairo_t* cr = ctx.cr;
    // Copied by our own loop where it can, without setting up a composite through cairo.
    if (std::abs(left) < 1e9 && std::abs(top) < 1e9 &&
        paintPictureAt(cr, surface_, static_cast<int>(left), static_cast<int>(top), ctx.alpha))
        return;
    cairo_matrix_t toPicture;
    cairo_matrix_init_translate(&toPicture, -left, -top);
    cairo_pattern_set_matrix(pattern_, &toPicture);
    cairo_identity_matrix(cr);
    cairo_set_source(cr, pattern_);
    if (ctx.alpha >= 1) {
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, ctx.alpha);
    }
    // The paint above ran under the identity matrix; the object's own goes back for whatever is
    // drawn next.
    cairo_matrix_t cm{transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
    cairo_set_matrix(cr, &cm);
}

}  // namespace platform::display
