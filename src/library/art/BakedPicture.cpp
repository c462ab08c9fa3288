#include "library/art/BakedPicture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "library/art/Ink.h"
#include "library/art/MovingPaintings.h"
#include "library/art/SharedPainting.h"
#include "platform/display/Compositing.h"
#include "platform/display/Redraw.h"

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

// The step of the smallest image of at least `scale` pixels per unit, give or take `slack`
// steps, and no more than `detail`'s.
int stepFor(double scale, double detail, double slack = 1e-9) {
    const int most = static_cast<int>(std::ceil(STEPS * std::log2(detail) - 1e-9));
    const int step = static_cast<int>(std::ceil(STEPS * std::log2(scale) - slack));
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
// a quarter of a pixel from where it was last shown is not shown: the art stays there and its
// picture on the device serves on. Slow real motion is shown in quarters of a pixel, which
// no player tells from a smooth glide, and a swaying piece is painted again half as often.
bool unseenChange(const Matrix& from, const Matrix& to, const Rect& area) {
    constexpr double PIXEL = 1.0 / 4;
    for (const Point corner : {Point{area.left(), area.top()}, Point{area.right(), area.top()},
                               Point{area.left(), area.bottom()}, Point{area.right(), area.bottom()}}) {
        const Point a = from.transformPoint(corner), b = to.transformPoint(corner);
        if (!(std::abs(b.x - a.x) <= PIXEL && std::abs(b.y - a.y) <= PIXEL)) return false;
    }
    return true;
}

// Whether a corner of the art moved by more than a pixel from `from` to `to`.
bool fastChange(const Matrix& from, const Matrix& to, const Rect& area) {
    constexpr double PIXEL = 1;
    for (const Point corner : {Point{area.left(), area.top()}, Point{area.right(), area.top()},
                               Point{area.left(), area.bottom()}, Point{area.right(), area.bottom()}}) {
        const Point a = from.transformPoint(corner), b = to.transformPoint(corner);
        if (!(std::hypot(b.x - a.x, b.y - a.y) <= PIXEL)) return true;
    }
    return false;
}

double fraction(double v) { return v - std::floor(v); }

// Moving art is shown through its transform snapped to a grid, so that the rasters it comes
// back to are the same to the last bit (see MovingPaintings.h): the place to eighths of a
// pixel, the scale and turn to steps that move no corner of `area` by more than 1/32 pixel.
// No player sees either; a snap that would leave nothing to show leaves the scale and turn.
constexpr double PLACE = 1.0 / 8;

// The step of the scale and turn's grid for art over `area`.
double turnStep(const Rect& area) {
    const double reach = std::max(std::abs(area.left()), std::abs(area.right())) +
                         std::max(std::abs(area.top()), std::abs(area.bottom()));
    return reach > 0 && reach < 1e6 ? std::exp2(-std::ceil(std::log2(16 * reach))) : 0;
}

// The steps of detail by which a snapped transform may stretch art over `area`: a scale of
// 1 snapped a little above stays 1.
double snapSlack(const Rect& area) { return STEPS * std::log2(1 + 2 * turnStep(area)) + 1e-9; }

Matrix snapped(const Matrix& m, const Rect& area) {
    auto snap = [](double v, double step) { return std::round(v / step) * step; };
    Matrix s = m;
    if (std::abs(m.tx) < 1e9 && std::abs(m.ty) < 1e9) {
        s.tx = snap(m.tx, PLACE);
        s.ty = snap(m.ty, PLACE);
    }
    if (const double step = turnStep(area); step > 0) {
        const Matrix turned{snap(m.a, step), snap(m.b, step), snap(m.c, step), snap(m.d, step), s.tx, s.ty};
        if (turned.a * turned.d - turned.b * turned.c != 0) s = turned;
    }
    return s;
}

// Whether `to` is `from` moved by whole pixels, which the still painting on the device serves.
bool wholePixelMove(const Matrix& from, const Matrix& to) {
    return from.a == to.a && from.b == to.b && from.c == to.c && from.d == to.d &&
           fraction(from.tx) == fraction(to.tx) && fraction(from.ty) == fraction(to.ty);
}

bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Whether the context's user space with no transform is the device's whole pixels.
bool onWholePixels(cairo_t* cr) {
    double ox = 0, oy = 0, sx = 1, sy = 1;
    cairo_surface_t* target = cairo_get_group_target(cr);
    cairo_surface_get_device_offset(target, &ox, &oy);
    cairo_surface_get_device_scale(target, &sx, &sy);
    return ox == std::floor(ox) && oy == std::floor(oy) && sx == 1 && sy == 1;
}

bool drawable(const Matrix& m) {
    const double det = m.a * m.d - m.b * m.c;
    return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

std::uint64_t movingBaked = 0;

void paintWithAlpha(cairo_t* cr, double alpha) {
    if (alpha >= 1) {
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, alpha);
    }
}

}  // namespace

BakedPicture::BakedPicture(std::string key, Rect box, Rect painted, Painter paint, double detail, bool animated)
    : key_(std::move(key)),
      box_(box),
      painted_(painted),
      paint_(std::move(paint)),
      detail_(std::isfinite(detail) && detail > 0 ? detail : DETAIL),
      animated_(animated) {}

void BakedPicture::bakeImage() const {
    if (!full_) full_ = bake(key_, painted_, paint_, detail_, detail_);
}

std::string BakedPicture::rasterName(int stepX, int stepY, const Matrix& shown) const {
    // The grid's steps of the snapped transform name its raster: its scale and turn, and its
    // eighth of a pixel.
    const double step = turnStep(painted_);
    const double unit = step > 0 ? step : 1;
    const double values[] = {shown.a / unit, shown.b / unit, shown.c / unit, shown.d / unit,
                             (shown.tx - std::floor(shown.tx)) / PLACE, (shown.ty - std::floor(shown.ty)) / PLACE};
    std::string name = key_;
    char text[24];
    bool onGrid = step > 0;
    for (const double v : {static_cast<double>(stepX), static_cast<double>(stepY), values[0], values[1], values[2],
                           values[3], values[4], values[5]}) {
        const auto n = std::abs(v) < 1e15 ? static_cast<long long>(std::llround(v)) : 0LL;
        onGrid = onGrid && static_cast<double>(n) == v;
        const auto end = std::to_chars(text, text + sizeof text, n).ptr;
        name += '|';
        name.append(text, end);
    }
    // A transform off the grid (one that no snap could keep drawable, or far off the device)
    // is named in full.
    if (!onGrid) name += paintingName("", shown);
    return name;
}

Surface BakedPicture::movingImageAt(int stepX, int stepY) const {
    const double dx = detailAt(stepX, detail_), dy = detailAt(stepY, detail_);
    if (dx == detail_ && dy == detail_) {
        bakeImage();
        return full_;
    }
    const std::string key = key_ + "@" + std::to_string(stepX) + "," + std::to_string(stepY);
    if (!hasImage(key)) ++movingBaked;
    return bake(key, painted_, paint_, dx, dy);
}

void BakedPicture::bakeMovingImage() const {
    const int step = stepFor(1, detail_);
    movingImageAt(step, step);
}

std::uint64_t movingImagesBaked() { return movingBaked; }

void BakedPicture::bakeMovingImageFor(const Matrix& toDevice) const {
    // As paintMoving picks the image.
    const double slack = snapSlack(painted_);
    movingImageAt(stepFor(std::hypot(toDevice.a, toDevice.b), detail_, slack),
                  stepFor(std::hypot(toDevice.c, toDevice.d), detail_, slack));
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

void BakedPicture::paintMovingImage(cairo_t* cr, double alpha, bool clip) const {
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    const Matrix m{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
    BoundsBuilder ink;
    if (const Rect area = inkArea(moving_.get(), painted_, m, Sampling::Bilinear); !area.isEmpty()) ink.add(area, m);
    // Art that is not turned goes through pixman's own fast paths for scaled images.
    const bool turned = m.b != 0 || m.c != 0;
    const platform::display::PixelBox within = platform::display::PixelBox::around(ink, 1);
    if (turned && (fast_ ? platform::display::paintImageNearest(cr, moving_.get(), painted_, m, within, alpha)
                         : platform::display::paintImageBilinear(cr, moving_.get(), painted_, m, within, alpha)))
        return;
    cairo_save(cr);
    if (clip && !clipToInk(cr, moving_.get(), painted_, Sampling::Bilinear)) {
        cairo_restore(cr);
        return;
    }
    setImageSource(cr, moving_, painted_);
    cairo_pattern_set_filter(cairo_get_source(cr), fast_ ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    paintWithAlpha(cr, alpha);
    cairo_restore(cr);
}

void BakedPicture::paintMoving(const DrawContext& ctx, const Matrix& transform) const {
    // Pixels on the device per unit along the art's x and y axes.
    const double slack = snapSlack(painted_);
    const int stepX = stepFor(std::hypot(transform.a, transform.b), detail_, slack);
    const int stepY = stepFor(std::hypot(transform.c, transform.d), detail_, slack);
    if (!moving_ || stepX != stepX_ || stepY != stepY_) {
        moving_ = movingImageAt(stepX, stepY);
        stepX_ = stepX;
        stepY_ = stepY;
    }
    // On the screen, a raster the art comes back to is copied from its painting (turned art
    // moving fast seldom comes back to one).
    if (!ctx.snapshot && !fast_ && onWholePixels(ctx.cr)) {
        const Rect ink = inkArea(moving_.get(), painted_, transform, Sampling::Bilinear);
        BoundsBuilder onDevice;
        if (!ink.isEmpty()) onDevice.add(ink, transform);
        auto paint = [this](cairo_t* cr) { paintMovingImage(cr, 1, false); };
        const platform::display::PixelBox needed = platform::display::PixelBox::around(onDevice, 1);
        if (!keepsMovingPainting(needed)) {
            // Large art come to rest (a panel that slid in) keeps one painting of its own
            // while it stays where it is.
            const platform::display::ContentKey key{reinterpret_cast<std::uintptr_t>(moving_.get()), 0};
            auto box = [&needed](const Matrix&, BoundsBuilder& out) {
                out.add(Rect{static_cast<double>(needed.left), static_cast<double>(needed.top),
                             static_cast<double>(needed.width()), static_cast<double>(needed.height())},
                        Matrix::identity());
            };
            auto draw = [&paint](const DrawContext& c, const Matrix&) { paint(c.cr); };
            if (onDevice_.paint(ctx, transform, key, box, draw)) return;
        } else if (auto painting = movingPainting(rasterName(stepX, stepY, transform), ctx.redrawSerial, transform,
                                                  needed, paint)) {
            showPainting(ctx.cr, *painting, transform, ctx.alpha);
            return;
        }
    }
    paintMovingImage(ctx.cr, ctx.alpha, true);
}

Matrix BakedPicture::place(const Matrix& transform) const {
    const std::uint64_t redraw = platform::display::Redraw::redrawUnderWay();
    if (!placedBefore_) {
        placedBefore_ = true;
        hasMoved_ = animated_;
        shown_ = hasMoved_ ? snapped(transform, painted_) : transform;
    } else if (!unseenChange(shown_, transform, painted_)) {
        if (!wholePixelMove(shown_, transform) && !hasMoved_) {
            hasMoved_ = true;
            onDevice_.drop();
        }
        const Matrix before = shown_;
        shown_ = hasMoved_ ? snapped(transform, painted_) : transform;
        // Placed again in the same redraw, it is painted as it was first placed in it.
        if (redraw != fastIn_) {
            fast_ = hasMoved_ && (shown_.b != 0 || shown_.c != 0) && fastChange(before, shown_, painted_) &&
                    !heldSmoothInMotion();
            fastIn_ = redraw;
        }
    } else if (redraw != fastIn_) {
        fast_ = false;
    }
    return shown_;
}

bool BakedPicture::drawsAnewEachTime() const { return fast_ || Shape::drawsAnewEachTime(); }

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
        const double slack = snapSlack(painted_);
        const bool sameSteps = stepFor(std::hypot(toTarget.a, toTarget.b), detail_, slack) == stepX_ &&
                               stepFor(std::hypot(toTarget.c, toTarget.d), detail_, slack) == stepY_;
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

std::shared_ptr<platform::display::Shape> animatedShape(const std::string& key, Rect box, const Painter& paint,
                                                        double detail) {
    return std::make_shared<BakedPicture>(key, box, box, paint, detail, true);
}

std::shared_ptr<platform::display::Shape> bleedingShape(const std::string& key, Rect box, double bleed,
                                                        const Painter& paint, double detail) {
    const Rect painted{box.x - bleed, box.y - bleed, box.width + 2 * bleed, box.height + 2 * bleed};
    return std::make_shared<BakedPicture>(key, box, painted, paint, detail);
}

}  // namespace library::art
