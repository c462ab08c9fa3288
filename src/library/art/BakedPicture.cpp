#include "library/art/BakedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "library/art/Ink.h"
#include "library/art/SharedPainting.h"

namespace library::art {

namespace {

using platform::display::BoundsBuilder;
using platform::display::DrawContext;
using platform::display::Matrix;
using platform::display::Point;
using platform::display::Rect;

// Moving art's images go in steps of 2^(1/STEPS) pixels per unit: between two steps cairo's
// good filter would itself sample bilinearly, so the next larger image shown bilinearly
// looks the same.
constexpr double STEPS = 4;
// The smallest such image is a sixteenth of the art's size.
constexpr int MIN_STEP = -16;

// The step of the smallest image of at least `scale` pixels per unit, and no more than
// `detail`'s.
int stepFor(double scale, double detail) {
    const int most = static_cast<int>(std::ceil(STEPS * std::log2(detail) - 1e-9));
    const int step = static_cast<int>(std::ceil(STEPS * std::log2(scale) - 1e-9));
    return std::clamp(step, MIN_STEP, std::max(most, MIN_STEP));
}

double detailAt(int step, double detail) { return std::min(std::exp2(step / STEPS), detail); }

// Shows `image` stretched over `area` through the context's matrix.
void setImageSource(cairo_t* cr, const Surface& image, const Rect& area) {
    cairo_translate(cr, area.x, area.y);
    cairo_scale(cr, area.width / cairo_image_surface_get_width(image.get()),
                area.height / cairo_image_surface_get_height(image.get()));
    cairo_set_source_surface(cr, image.get(), 0, 0);
}

// A resting body's solver noise moves and turns it by far less than a pixel from frame to
// frame: a hanging chain's links shake by a few hundredths of a pixel and of a degree and
// never fall asleep. A change of its transform that moves no corner of the art by more than
// 1/8 pixel from where it was last shown is not shown: the art stays there and its picture on
// the device serves on. Slow real motion is shown in eighths of a pixel.
bool unseenChange(const Matrix& from, const Matrix& to, const Rect& area) {
    constexpr double PIXEL = 1.0 / 8;
    for (const Point corner : {Point{area.left(), area.top()}, Point{area.right(), area.top()},
                               Point{area.left(), area.bottom()}, Point{area.right(), area.bottom()}}) {
        const Point a = from.transformPoint(corner), b = to.transformPoint(corner);
        if (!(std::abs(b.x - a.x) <= PIXEL && std::abs(b.y - a.y) <= PIXEL)) return false;
    }
    return true;
}

double fraction(double v) { return v - std::floor(v); }

// Whether `to` is `from` moved by whole pixels, which the still painting on the device serves.
bool wholePixelMove(const Matrix& from, const Matrix& to) {
    return from.a == to.a && from.b == to.b && from.c == to.c && from.d == to.d &&
           fraction(from.tx) == fraction(to.tx) && fraction(from.ty) == fraction(to.ty);
}

bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

bool drawable(const Matrix& m) {
    const double det = m.a * m.d - m.b * m.c;
    return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

void paintWithAlpha(cairo_t* cr, double alpha) {
    if (alpha >= 1) {
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, alpha);
    }
}

}  // namespace

BakedPicture::BakedPicture(std::string key, Rect box, Rect painted, Painter paint, double detail)
    : key_(std::move(key)),
      box_(box),
      painted_(painted),
      paint_(std::move(paint)),
      detail_(std::isfinite(detail) && detail > 0 ? detail : DETAIL) {}

void BakedPicture::bakeImage() const {
    if (!full_) full_ = bake(key_, painted_, paint_, detail_, detail_);
}

Surface BakedPicture::movingImageAt(int stepX, int stepY) const {
    const double dx = detailAt(stepX, detail_), dy = detailAt(stepY, detail_);
    if (dx == detail_ && dy == detail_) {
        bakeImage();
        return full_;
    }
    return bake(key_ + "@" + std::to_string(stepX) + "," + std::to_string(stepY), painted_, paint_, dx, dy);
}

void BakedPicture::bakeMovingImage() const {
    const int step = stepFor(1, detail_);
    movingImageAt(step, step);
}

void paintStillImage(cairo_t* cr, const Surface& image, const Rect& painted, double alpha) {
    cairo_save(cr);
    cairo_rectangle(cr, painted.x, painted.y, painted.width, painted.height);
    cairo_clip(cr);
    if (!clipToInk(cr, image.get(), painted, Sampling::Good)) {
        cairo_restore(cr);
        return;
    }
    setImageSource(cr, image, painted);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    paintWithAlpha(cr, alpha);
    cairo_restore(cr);
}

void BakedPicture::paintStill(const DrawContext& ctx) const {
    bakeImage();
    paintStillImage(ctx.cr, full_, painted_, ctx.alpha);
}

void BakedPicture::paintMoving(const DrawContext& ctx, const Matrix& transform) const {
    // Pixels on the device per unit along the art's x and y axes.
    const int stepX = stepFor(std::hypot(transform.a, transform.b), detail_);
    const int stepY = stepFor(std::hypot(transform.c, transform.d), detail_);
    if (!moving_ || stepX != stepX_ || stepY != stepY_) {
        moving_ = movingImageAt(stepX, stepY);
        stepX_ = stepX;
        stepY_ = stepY;
    }
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    if (!clipToInk(cr, moving_.get(), painted_, Sampling::Bilinear)) {
        cairo_restore(cr);
        return;
    }
    setImageSource(cr, moving_, painted_);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    paintWithAlpha(cr, ctx.alpha);
    cairo_restore(cr);
}

Matrix BakedPicture::place(const Matrix& transform) const {
    if (!placedBefore_) {
        placedBefore_ = true;
        shown_ = transform;
    } else if (!unseenChange(shown_, transform, painted_)) {
        if (!wholePixelMove(shown_, transform) && !hasMoved_) {
            hasMoved_ = true;
            onDevice_.drop();
        }
        shown_ = transform;
    }
    return shown_;
}

Matrix BakedPicture::showThrough(const Matrix& toDevice) { return place(toDevice); }

bool BakedPicture::paintSharedStill(const DrawContext& ctx, const Matrix& shown) const {
    if (ctx.alpha < 1) return false;
    BoundsBuilder ink;
    ink.add(paintedBounds(), shown);
    if (!graphics().empty()) Shape::addInkBounds(shown, ink);
    char name[160];
    std::snprintf(name, sizeof name, "|%a|%a|%a|%a|%a", detail_, painted_.x, painted_.y, painted_.width,
                  painted_.height);
    auto paint = [this](cairo_t* cr) {
        DrawContext onPicture;
        onPicture.cr = cr;
        paintStill(onPicture);
    };
    return paintShared(ctx.cr, key_ + name, shown, platform::display::PixelBox::around(ink, 2), paint);
}

void BakedPicture::drawContent(const DrawContext& ctx, const Matrix& transform) const {
    // A snapshot (a texture, a photograph of the screen) is no move of the art on the screen.
    const Matrix shown = ctx.snapshot ? transform : place(transform);
    if (!painted_.isEmpty() && finite(painted_) && drawable(shown)) {
        cairo_t* cr = ctx.cr;
        cairo_save(cr);
        const cairo_matrix_t cm{shown.a, shown.b, shown.c, shown.d, shown.tx, shown.ty};
        cairo_set_matrix(cr, &cm);
        if (hasMoved_) {
            paintMoving(ctx, shown);
        } else if (!(ctx.snapshot && paintSharedStill(ctx, shown))) {
            const platform::display::ContentKey key{};
            auto box = [this](const Matrix& m, BoundsBuilder& out) { out.add(painted_, m); };
            auto still = [this](const DrawContext& c, const Matrix&) { paintStill(c); };
            if (!onDevice_.paint(ctx, shown, key, box, still)) paintStill(ctx);
        }
        cairo_restore(cr);
    }
    // Anything drawn on the shape's graphics lies above the art.
    if (!graphics().empty()) Shape::drawContent(ctx, transform);
}

void BakedPicture::addContentBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const {
    out.add(box_, toTarget);
    if (!graphics().empty()) Shape::addContentBounds(toTarget, withLines, out);
}

Rect BakedPicture::paintedBounds() const {
    // A bilinear image pixel may reach one image pixel past the painted area.
    const double reach = 1 / detail_;
    return {painted_.x - reach, painted_.y - reach, painted_.width + 2 * reach, painted_.height + 2 * reach};
}

void BakedPicture::addInkBounds(const Matrix& toTarget, BoundsBuilder& out) const {
    // Where the image that the art is painted from through this transform is baked, only
    // near its ink (see Ink.h).
    const Surface* image = nullptr;
    if (hasMoved_) {
        const bool sameSteps = stepFor(std::hypot(toTarget.a, toTarget.b), detail_) == stepX_ &&
                               stepFor(std::hypot(toTarget.c, toTarget.d), detail_) == stepY_;
        if (moving_ && sameSteps) image = &moving_;
    } else if (full_) {
        image = &full_;
    }
    if (image && finite(painted_) && !painted_.isEmpty()) {
        const Rect ink =
            inkArea(image->get(), painted_, toTarget, hasMoved_ ? Sampling::Bilinear : Sampling::Good);
        const Rect all = paintedBounds();
        if (!ink.isEmpty()) {
            const double l = std::max(ink.left(), all.left()), t = std::max(ink.top(), all.top());
            const double r = std::min(ink.right(), all.right()), b = std::min(ink.bottom(), all.bottom());
            if (l < r && t < b) out.add(Rect{l, t, r - l, b - t}, toTarget);
        }
    } else {
        out.add(paintedBounds(), toTarget);
    }
    if (!graphics().empty()) Shape::addInkBounds(toTarget, out);
}

bool BakedPicture::hitTestContent(Point local) const {
    const bool inBox = local.x >= box_.left() && local.x <= box_.right() && local.y >= box_.top() &&
                       local.y <= box_.bottom();
    return inBox || (!graphics().empty() && Shape::hitTestContent(local));
}

bool BakedPicture::paintsAlphaDirectly() const { return graphics().empty(); }

std::shared_ptr<platform::display::Shape> bakedShape(const std::string& key, Rect box, const Painter& paint,
                                                     double detail) {
    return std::make_shared<BakedPicture>(key, box, box, paint, detail);
}

std::shared_ptr<platform::display::Shape> bleedingShape(const std::string& key, Rect box, double bleed,
                                                        const Painter& paint, double detail) {
    const Rect painted{box.x - bleed, box.y - bleed, box.width + 2 * bleed, box.height + 2 * bleed};
    return std::make_shared<BakedPicture>(key, box, painted, paint, detail);
}

}  // namespace library::art
