#include "platform/display/Bitmap.h"

#include <cmath>

namespace platform::display {

namespace {

// Whether the bitmap lands on the device pixel for pixel, which cairo paints as a plain copy.
bool wholePixels(const Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
}

}  // namespace

void Bitmap::drawContent(const DrawContext& ctx, const Matrix& transform) const {
    if (!data_ || data_->disposed()) {
        onDevice_.drop();
        return;
    }
    if (!wholePixels(transform)) {
        const ContentKey key{version_, data_->version()};
        auto box = [this](const Matrix& m, BoundsBuilder& out) { out.add(data_->rect(), m); };
        auto drawOn = [this](const DrawContext& c, const Matrix&) { paintData(c); };
        if (onDevice_.paint(ctx, transform, key, box, drawOn)) return;
    }
    paintData(ctx);
}

void Bitmap::paintData(const DrawContext& ctx) const {
    cairo_t* cr = ctx.cr;
    // A paint of the unextended surface covers exactly the bitmap, and takes cairo's fast
    // path for transformed images (a filled rectangle would go through a mask).
    cairo_set_source_surface(cr, data_->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             smoothing_ || ctx.smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    if (ctx.alpha >= 1) {
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, ctx.alpha);
    }
}

void Bitmap::addContentBounds(const Matrix& toTarget, bool, BoundsBuilder& out) const {
    if (data_ && !data_->disposed()) out.add(data_->rect(), toTarget);
}

void Bitmap::addInkBounds(const Matrix& toTarget, BoundsBuilder& out) const {
    if (!data_ || data_->disposed()) return;
    const Rect r = data_->rect();
    out.add(Rect{r.x - 1, r.y - 1, r.width + 2, r.height + 2}, toTarget);
}

bool Bitmap::hitTestContent(Point local) const {
    return data_ && !data_->disposed() && data_->rect().contains(local);
}

}  // namespace platform::display
