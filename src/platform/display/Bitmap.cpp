#include "platform/display/Bitmap.h"

namespace platform::display {

void Bitmap::drawContent(const DrawContext& ctx, const Matrix&) const {
    if (!data_ || data_->disposed()) return;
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

bool Bitmap::hitTestContent(Point local) const {
    return data_ && !data_->disposed() && data_->rect().contains(local);
}

}  // namespace platform::display
