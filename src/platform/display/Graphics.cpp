/*
 * Records drawing calls as a list of items, each a fill with the strokes made while it was open or
 * a custom cairo callback, and replays them in order on render. Recording calls move a pen and
 * append segments to the current item; each also bumps a version and notifies the owner. Drawing
 * compares that version, together with the sum of the bitmap versions, with what its caches were
 * made from. It then picks between direct cairo calls, a picture of the art as last seen on the
 * device, and a raster in the art's own space for turned bitmap fills. Bounds and hit tests walk
 * the same items, so they need no render first.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/ContentCache.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/PathGeometry.h"

namespace platform::display {

namespace {

// Control-point distance of a cubic quarter circle of radius 1.
constexpr double KAPPA = 0.5522847498307936;

struct Rgba {
    double r, g, b, a;
};

// Splits 0xRRGGBB into channels of 0..1 and clamps alpha to the same range: 0xFF8000 gives r = 1,
// g = 128/255 = 0.502, b = 0.
Rgba rgba(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
            std::clamp(alpha, 0.0, 1.0)};
}

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Cairo's pattern matrix maps user space to pattern space, the reverse of `placement`, hence the
// inverse. A placement that doubles and shifts by 10 sends bitmap pixel 10 to x = 30, and the
// stored matrix sends 30 back to 10. The placement must be invertible.
void setPatternMatrix(cairo_pattern_t* pattern, const Matrix& placement) {
    Matrix inv = placement.inverted();
    cairo_matrix_t cm{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
    cairo_pattern_set_matrix(pattern, &cm);
}

// Owns one reference to `pattern`, released in the destructor. Copying is deleted because two
// copies would release the same reference; moving hands it over and leaves the source with null.
struct Fill {
    enum class Kind { None, Solid, Bitmap } kind = Kind::None;
    Rgba color{};
    std::shared_ptr<BitmapData> bitmap;
    bool smooth = false;
    // Bitmap and gradient fills: made once, when the fill is recorded.
    cairo_pattern_t* pattern = nullptr;

    Fill() = default;
    Fill(const Fill&) = delete;
    Fill& operator=(const Fill&) = delete;
    Fill& operator=(Fill&& o) noexcept {
        if (this == &o) return *this;
        // The target may already hold a pattern of its own, which would leak if it were
        // overwritten.
        if (pattern) cairo_pattern_destroy(pattern);
        kind = o.kind;
        color = o.color;
        bitmap = std::move(o.bitmap);
        smooth = o.smooth;
        pattern = o.pattern;
        o.pattern = nullptr;
        return *this;
    }
    Fill(Fill&& o) noexcept
        : kind(o.kind), color(o.color), bitmap(std::move(o.bitmap)), smooth(o.smooth), pattern(o.pattern) {
        o.pattern = nullptr;
    }
    ~Fill() {
        if (pattern) cairo_pattern_destroy(pattern);
    }
};

struct LineStyle {
    double thickness = 0;
    Rgba color{};
    LineScaleMode scaleMode = LineScaleMode::NORMAL;
};

struct Stroke {
    LineStyle style;
    Path path;
};

// A fill with the lines drawn while it was open, or a drawing made directly with cairo.
struct Item {
    Fill fill;
    Path fillPath;
    std::vector<Stroke> strokes;
    bool custom = false;
    Rect customBounds;
    std::function<void(cairo_t*)> draw;
};

// Strokes one recorded path with round caps and joins. `alpha` multiplies the colour's own alpha,
// so overlapping strokes of a faded shape show through each other.
void strokePath(cairo_t* cr, const Stroke& s, double alpha) {
    cairo_new_path(cr);
    appendToCairo(cr, s.path);
    cairo_set_source_rgba(cr, s.style.color.r, s.style.color.g, s.style.color.b, s.style.color.a * alpha);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool deviceWidth = s.style.thickness <= 0 || s.style.scaleMode == LineScaleMode::NONE;
    if (deviceWidth) {
        // Hairlines and unscaled lines are measured in device pixels.
        cairo_save(cr);
        // The path was already converted to device space when it was appended, so resetting the
        // matrix here changes only the pen: the width is then in device pixels and the position
        // stays put.
        cairo_identity_matrix(cr);
        cairo_set_line_width(cr, s.style.thickness <= 0 ? 1 : s.style.thickness);
        cairo_stroke(cr);
        cairo_restore(cr);
    } else {
        cairo_set_line_width(cr, s.style.thickness);
        cairo_stroke(cr);
    }
}

// The finest axis scale of a transform, rounded up to a power of two in 1..8.
double rasterLevel(const Matrix& m) {
    double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    double level = 1;
    while (level < scale && level < 8) level *= 2;
    return level;
}

// Rasters larger than this many pixels a side are not made: such art is drawn directly.
constexpr int MAX_RASTER = 1024;

}  // namespace

struct Graphics::Impl {
    std::vector<Item> items;
    // Counts the recording calls, so that a raster made of older art is known as stale.
    std::uint64_t version = 0;
    // The cached picture used for turned art. `level`, `version`, `bitmaps` and `smoothing` record
    // what it was made from; a difference in one of them makes it stale. `box` is the art's bounds
    // in its own space, needed to place the picture again.
    struct Raster {
        cairo_surface_t* surface = nullptr;
        double level = 0;
        std::uint64_t version = 0;
        std::uint64_t bitmaps = 0;
        bool smoothing = false;
        Rect box;
    } raster;
    // The content as last drawn on the device, for still art.
    ContentCache onDevice;
    // Whether the content is made of plain colour boxes (cheap to fill directly), and whether
    // of boxes filled with bitmaps at their own size (copied directly where they land on whole
    // device pixels unscaled: a frozen layer), as of boxesVersion.
    bool boxes = false;
    bool copies = false;
    // Starts at a value that `version` does not have at first, so the first draw classifies the
    // items.
    std::uint64_t boxesVersion = ~std::uint64_t{0};

    // The shape that shows this art, told of every change.
    DisplayObject* owner = nullptr;

    ~Impl() { dropRaster(); }
    // Called by the recording methods even when the call ends up adding nothing; the cost is only
    // a needless redraw.
    void changed() {
        version++;
        if (owner) owner->invalidate();
    }
    void dropRaster() {
        if (raster.surface) cairo_surface_destroy(raster.surface);
        raster.surface = nullptr;
    }
    // Index of the item that takes new segments, or -1.
    long current = -1;
    bool fillOpen = false;
    bool lineOn = false;
    LineStyle line;
    // The stroke of `current` that takes new line segments, or -1.
    long stroke = -1;
    Point pen{};

    // Returns the item for new strokes. Without an open fill, the first line segment creates an
    // item whose fill kind is None, and later ones share it until a fill or a custom drawing
    // intervenes.
    Item& currentItem() {
        if (current < 0 || items[current].custom) {
            items.emplace_back();
            current = static_cast<long>(items.size()) - 1;
            stroke = -1;
        }
        return items[current];
    }

    // Each fill gets a new item, so it lies above everything recorded before it. `endFill` must
    // run first, since it resets `current`, which is then pointed at the new item.
    void startFill(Fill fill) {
        endFill();
        items.emplace_back();
        items.back().fill = std::move(fill);
        current = static_cast<long>(items.size()) - 1;
        stroke = -1;
        fillOpen = true;
    }

    void endFill() {
        if (!fillOpen) return;
        fillOpen = false;
        // Lines drawn from now on belong to a new item above the closed fill.
        current = -1;
        stroke = -1;
    }

    // A segment from the pen: opens the fill's and the line's subpaths at the pen if needed.
    template <class Add>
    void segment(Add add) {
        // While a fill is open, `current` is a valid index: `startFill` sets it, and whatever
        // resets it also clears `fillOpen`.
        if (fillOpen) {
            Path& p = items[current].fillPath;
            if (!p.open) p.moveTo(pen);
            add(p);
        }
        if (lineOn) {
            Item& item = currentItem();
            // The stroke is created by the first segment rather than by the style call, so a style
            // that is set and never drawn with leaves nothing behind.
            if (stroke < 0) {
                item.strokes.push_back({line, {}});
                stroke = static_cast<long>(item.strokes.size()) - 1;
            }
            Path& p = item.strokes[stroke].path;
            if (!p.open) p.moveTo(pen);
            add(p);
        }
    }

    // Only marks the subpaths as no longer open; the next segment starts a new one at the pen. A
    // series of moves without segments therefore records no points.
    void moveTo(Point p) {
        pen = p;
        if (fillOpen) items[current].fillPath.open = false;
        if (lineOn && current >= 0 && stroke >= 0) items[current].strokes[stroke].path.open = false;
    }

    // Closing joins the ends of the line, so that a rectangle's first corner gets a join instead
    // of two caps. The pen goes to `start`, where the next segment begins.
    void closeSubpath(Point start) {
        if (fillOpen) {
            Path& p = items[current].fillPath;
            if (p.open) p.close();
        }
        if (lineOn && current >= 0 && stroke >= 0) {
            Path& p = items[current].strokes[stroke].path;
            if (p.open) p.close();
        }
        pen = start;
    }
};

Graphics::Graphics() : impl_(std::make_unique<Impl>()) {}
Graphics::~Graphics() = default;

void Graphics::clear() {
    // The version goes on counting instead of restarting at 0, so a cache made from the old art
    // cannot match new art by chance.
    impl_->changed();
    Impl& g = *impl_;
    g.items.clear();
    g.dropRaster();
    g.onDevice.drop();
    g.current = -1;
    g.fillOpen = false;
    g.lineOn = false;
    g.stroke = -1;
    g.pen = {};
}

bool Graphics::empty() const { return impl_->items.empty(); }

void Graphics::setOwner(DisplayObject* owner) { impl_->owner = owner; }

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha, LineScaleMode scaleMode) {
    impl_->changed();
    if (!std::isfinite(thickness)) {
        lineStyle();
        return;
    }
    impl_->lineOn = true;
    impl_->line = {std::clamp(thickness, 0.0, 255.0), rgba(rgb, alpha), scaleMode};
    // Later segments go to a new stroke with the new style, but within the same item if a fill is
    // open, so both strokes are still drawn above that fill.
    impl_->stroke = -1;
}

void Graphics::lineStyle() {
    impl_->changed();
    impl_->lineOn = false;
    impl_->stroke = -1;
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    impl_->changed();
    Fill f;
    f.kind = Fill::Kind::Solid;
    f.color = rgba(rgb, alpha);
    impl_->startFill(std::move(f));
}

// The pattern is made from the bitmap's surface, not from a snapshot, so later changes to the
// bitmap are tracked through its version. A null or disposed bitmap or a matrix without an inverse
// still opens a fill, of kind None: its path is recorded and counts for bounds, but paints
// nothing.
void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& m, bool repeat, bool smooth) {
    impl_->changed();
    Fill f;
    if (bitmap && !bitmap->disposed() && m.isInvertible()) {
        f.kind = Fill::Kind::Bitmap;
        f.bitmap = std::move(bitmap);
        f.smooth = smooth;
        f.pattern = cairo_pattern_create_for_surface(f.bitmap->surface());
        cairo_pattern_set_extend(f.pattern, repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
        setPatternMatrix(f.pattern, m);
    }
    impl_->startFill(std::move(f));
}

void Graphics::endFill() {
    impl_->changed();
    impl_->endFill();
}

void Graphics::moveTo(double x, double y) {
    impl_->changed();
    // A non-finite point is dropped and the pen stays where it was; the segment methods below do
    // likewise.
    if (finite(x, y)) impl_->moveTo({x, y});
}

void Graphics::lineTo(double x, double y) {
    impl_->changed();
    if (!finite(x, y)) return;
    Point p{x, y};
    // The same segment goes to the fill and to the line, both starting at the old pen, so the pen
    // may move only afterwards.
    impl_->segment([&](Path& path) { path.lineTo(p); });
    impl_->pen = p;
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
    impl_->changed();
    if (!finite(c1x, c1y) || !finite(c2x, c2y) || !finite(ax, ay)) return;
    impl_->segment([&](Path& path) { path.cubicTo({c1x, c1y}, {c2x, c2y}, {ax, ay}); });
    impl_->pen = {ax, ay};
}

void Graphics::drawRect(double x, double y, double w, double h) {
    if (!finite(x, y) || !finite(w, h)) return;
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    lineTo(x, y);
    impl_->closeSubpath({x, y});
}

// Builds four sides and four quarter-ellipse corners, clockwise from the top left for positive
// sizes. Radii are half the ellipse size, at most half the side: a width of 100 with an ellipse of
// 20 gives rx = 10, and an ellipse of 300 gives 50.
void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight) {
    if (ellipseHeight < 0) ellipseHeight = ellipseWidth;
    if (!finite(x, y) || !finite(w, h) || !finite(ellipseWidth, ellipseHeight)) return;
    double rx = std::min(std::abs(ellipseWidth) / 2, std::abs(w) / 2);
    double ry = std::min(std::abs(ellipseHeight) / 2, std::abs(h) / 2);
    // A corner that is flat in one direction is no curve, so a plain rectangle is drawn.
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, w, h);
        return;
    }
    // A negative size runs the box backwards from x or y. The radii take its sign so the corners
    // still turn inwards: with x = 0, w = -100 and a radius of 10, the top side runs from -10 to
    // -90.
    double sx = w < 0 ? -1 : 1, sy = h < 0 ? -1 : 1;
    rx *= sx;
    ry *= sy;
    double kx = rx * KAPPA, ky = ry * KAPPA;
    double r = x + w, b = y + h;
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    cubicCurveTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
    lineTo(r, b - ry);
    cubicCurveTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
    lineTo(x + rx, b);
    cubicCurveTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
    impl_->closeSubpath({x + rx, y});
}

void Graphics::drawCircle(double x, double y, double radius) { drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius); }

// Four cubic quarters starting and ending at the middle of the right side. For the box (0, 0, 10,
// 10) the radius is 5 and the control points lie about 2.76 from the ends of each quarter.
void Graphics::drawEllipse(double x, double y, double w, double h) {
    if (!finite(x, y) || !finite(w, h)) return;
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    double kx = rx * KAPPA, ky = ry * KAPPA;
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    impl_->closeSubpath({cx + rx, cy});
}

void Graphics::drawCustom(Rect bounds, std::function<void(cairo_t*)> draw) {
    impl_->changed();
    if (!draw) return;
    // An open fill ends here, so segments recorded after the custom drawing go to a new item above
    // it. A fill has to be begun again to continue.
    impl_->endFill();
    Item item;
    item.custom = true;
    item.customBounds = bounds;
    item.draw = std::move(draw);
    impl_->items.push_back(std::move(item));
    impl_->current = -1;
    impl_->stroke = -1;
}

namespace {

// Replays the items from bottom to top under the matrix already set on `ctx.cr`. Non-const because
// the pattern's filter is adjusted on the way.
void drawItems(std::vector<Item>& items, const DrawContext& ctx) {
    cairo_t* cr = ctx.cr;
    for (Item& item : items) {
        if (item.custom) {
            cairo_save(cr);
            // The current path is not part of what cairo saves and restores, so leftovers are
            // cleared here and after the loop.
            cairo_new_path(cr);
            item.draw(cr);
            cairo_restore(cr);
            continue;
        }
        Fill& f = item.fill;
        if (f.kind != Fill::Kind::None && !item.fillPath.empty()) {
            cairo_new_path(cr);
            appendToCairo(cr, item.fillPath);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (f.kind == Fill::Kind::Solid) {
                cairo_set_source_rgba(cr, f.color.r, f.color.g, f.color.b, f.color.a * ctx.alpha);
                cairo_fill(cr);
            } else {
                if (f.kind == Fill::Kind::Bitmap) {
                    // Set at each draw, since `ctx.smoothing` can differ between calls while the
                    // pattern is shared by all of them.
                    cairo_pattern_set_filter(f.pattern, f.smooth || ctx.smoothing ? CAIRO_FILTER_BILINEAR
                                                                                  : CAIRO_FILTER_NEAREST);
                }
                cairo_set_source(cr, f.pattern);
                // A pattern source has no alpha setting of its own. For a faded shape the path
                // becomes a clip and the pattern is painted through it; the restore removes the
                // clip again.
                if (ctx.alpha >= 1) {
                    cairo_fill(cr);
                } else {
                    cairo_save(cr);
                    cairo_clip(cr);
                    cairo_paint_with_alpha(cr, ctx.alpha);
                    cairo_restore(cr);
                }
            }
        }
        for (const Stroke& s : item.strokes) {
            if (!s.path.empty()) strokePath(cr, s, ctx.alpha);
        }
    }
    cairo_new_path(cr);
}

}  // namespace

// Const for the callers, but it changes the items behind `impl_`. The version goes up so that
// pictures still showing the bitmap become stale; the path stays and keeps its bounds.
void Graphics::releaseDisposedBitmaps() const {
    for (Item& item : impl_->items) {
        Fill& f = item.fill;
        if (f.kind == Fill::Kind::Bitmap && f.bitmap->disposed()) {
            // The pattern still holds the freed bitmap's pixels: let them go.
            cairo_pattern_destroy(f.pattern);
            f.pattern = nullptr;
            f.bitmap.reset();
            f.kind = Fill::Kind::None;
            impl_->version++;
        }
    }
}

namespace {

bool hasCustom(const std::vector<Item>& items) {
    return std::any_of(items.begin(), items.end(), [](const Item& item) { return item.custom; });
}

// Plain colour fills of horizontal and vertical edges, without lines: cairo fills these as
// boxes, faster than it would paint a picture of them.
// Whether the content is only upright boxes, without lines, each filled as `fillOk` allows.
template <class FillOk>
bool boxesFilled(const std::vector<Item>& items, FillOk fillOk) {
    for (const Item& item : items) {
        if (item.custom || !fillOk(item.fill)) return false;
        for (const Stroke& s : item.strokes) {
            if (!s.path.empty()) return false;
        }
        if (!axisAligned(item.fillPath)) return false;
    }
    return true;
}

// A fill of kind None passes too, as it paints nothing.
bool solidBoxes(const std::vector<Item>& items) {
    return boxesFilled(items, [](const Fill& fill) { return fill.kind != Fill::Kind::Bitmap; });
}

// Boxes filled with bitmaps at their own size, nothing else: drawn unscaled on whole pixels,
// each is a plain copy of its bitmap's pixels, which a picture of it would only repeat.
bool bitmapBoxes(const std::vector<Item>& items) {
    return boxesFilled(items, [](const Fill& fill) {
        if (fill.kind != Fill::Kind::Bitmap || !fill.pattern) return false;
        cairo_matrix_t m;
        cairo_pattern_get_matrix(fill.pattern, &m);
        // Accepts only a shift by whole pixels: a bitmap placed at x = 5 has x0 = -5 and passes,
        // one placed at 5.5 or scaled by 2 does not.
        return m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) && m.y0 == std::floor(m.y0);
    });
}

// A bitmap used by two fills counts twice. The sum only serves to be compared with an earlier sum
// for the same items, which is why it is always paired with `version`.
std::uint64_t bitmapVersions(const std::vector<Item>& items) {
    std::uint64_t sum = 0;
    for (const Item& item : items) {
        if (item.fill.kind == Fill::Kind::Bitmap) sum += item.fill.bitmap->version();
    }
    return sum;
}

}  // namespace

void Graphics::draw(const DrawContext& ctx, const Matrix& transform) const {
    // Must come first: it can raise the version and change fill kinds, on which the choices below
    // depend.
    releaseDisposedBitmaps();
    Impl& g = *impl_;
    // Custom drawings may show something new on every call: they are always drawn anew.
    if (g.items.empty() || hasCustom(g.items)) {
        drawDirectly(ctx, transform);
        return;
    }
    // Walking all the paths is only needed after a change of the art, so still art reuses the two
    // answers.
    if (g.boxesVersion != g.version) {
        g.boxes = solidBoxes(g.items);
        g.copies = bitmapBoxes(g.items);
        g.boxesVersion = g.version;
    }
    const bool upright = transform.b == 0 && transform.c == 0;
    // One bitmap pixel must land on exactly one device pixel: a shift of (12, 7) qualifies, while
    // 12.5 or a scale of 1.01 does not.
    const bool copied = g.copies && upright && transform.a == 1 && transform.d == 1 &&
                        transform.tx == std::floor(transform.tx) && transform.ty == std::floor(transform.ty);
    if (copied) g.onDevice.drop();
    // Art that is cheap to draw skips the cached picture. For the rest, `paint` gets a key of both
    // versions and callbacks to measure and draw the art; when it returns false, the art is drawn
    // directly below.
    if (!(upright && g.boxes) && !copied) {
        const ContentKey key{g.version, bitmapVersions(g.items)};
        auto box = [this](const Matrix& m, BoundsBuilder& out) { addBounds(m, true, out); };
        auto drawOn = [this](const DrawContext& c, const Matrix& m) { drawDirectly(c, m); };
        if (g.onDevice.paint(ctx, transform, key, box, drawOn)) return;
    }
    drawDirectly(ctx, transform);
}

// `transform` only decides the route here. It is not applied to the context, whose own matrix must
// already place the art.
void Graphics::drawDirectly(const DrawContext& ctx, const Matrix& transform) const {
    const bool turned = std::abs(transform.b) > 1e-9 || std::abs(transform.c) > 1e-9;
    if (turned && drawThroughRaster(ctx, transform)) return;
    drawItems(impl_->items, ctx);
}

// Returns true when the art needs no further drawing and false when the caller must draw it as
// vectors.
bool Graphics::drawThroughRaster(const DrawContext& ctx, const Matrix& transform) const {
    // Turned art with a bitmap fill is drawn through a picture of it in its own space: cairo
    // paints a turned image several times faster than it fills a turned path with a turned
    // bitmap (solid art, whose cost grows with its area when painted as an image, is not).
    // Lines measured in device pixels and custom drawings keep such art vector.
    Impl& g = *impl_;
    bool bitmapFill = false;
    for (const Item& item : g.items) {
        if (item.custom) return false;
        if (item.fill.kind == Fill::Kind::Bitmap && !item.fillPath.empty()) bitmapFill = true;
        for (const Stroke& s : item.strokes) {
            if (s.style.thickness <= 0 || s.style.scaleMode == LineScaleMode::NONE) return false;
        }
    }
    if (!bitmapFill) return false;

    const std::uint64_t bitmaps = bitmapVersions(g.items);
    Impl::Raster& r = g.raster;
    const double level = rasterLevel(transform);
    if (!r.surface || r.level != level || r.version != g.version || r.bitmaps != bitmaps ||
        r.smoothing != ctx.smoothing) {
        g.dropRaster();
        BoundsBuilder b;
        addBounds(Matrix::identity(), true, b);
        // Nothing has an extent, so there is nothing to paint and the draw counts as done.
        if (b.empty()) return true;
        Rect box = b.rect();
        // One clear pixel on each side lets the bilinear filter fade the edges. A box 100.3 wide
        // at level 2 needs 201 pixels, plus 2, so 203.
        double w = std::ceil(box.width * level) + 2, h = std::ceil(box.height * level) + 2;
        // Written as a negated test so that NaN sizes are refused too, before the casts to int.
        if (!(w <= MAX_RASTER && h <= MAX_RASTER)) return false;
        r.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
        cairo_t* rc = cairo_create(r.surface);
        cairo_translate(rc, 1, 1);
        cairo_scale(rc, level, level);
        cairo_translate(rc, -box.x, -box.y);
        // `ctx.alpha` is left out of the raster and applied when it is painted, so a fading shape
        // keeps the same picture.
        DrawContext inner;
        inner.cr = rc;
        inner.smoothing = ctx.smoothing;
        drawItems(g.items, inner);
        cairo_destroy(rc);
        r.level = level;
        r.version = g.version;
        r.bitmaps = bitmaps;
        r.smoothing = ctx.smoothing;
        r.box = box;
    }
    cairo_t* cr = ctx.cr;
    cairo_set_source_surface(cr, r.surface, 0, 0);
    cairo_pattern_t* source = cairo_get_source(cr);
    // Maps the art's space to raster pixels and must match the translate, scale and translate used
    // to make it: at level 2 with box.x = 10, the point x = 10 lands on pixel 1, just inside the
    // margin.
    cairo_matrix_t toRaster{r.level, 0, 0, r.level, 1 - r.box.x * r.level, 1 - r.box.y * r.level};
    cairo_pattern_set_matrix(source, &toRaster);
    cairo_pattern_set_filter(source, CAIRO_FILTER_BILINEAR);
    if (ctx.alpha >= 1) {
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, ctx.alpha);
    }
    return true;
}

// Measures paths after mapping them through `toTarget`, which gives a tighter box for turned art
// than mapping a finished box would.
void Graphics::addBounds(const Matrix& toTarget, bool withLines, BoundsBuilder& out) const {
    for (const Item& item : impl_->items) {
        if (item.custom) {
            out.add(item.customBounds, toTarget);
            continue;
        }
        addPathBounds(item.fillPath, toTarget, out);
        for (const Stroke& s : item.strokes) {
            BoundsBuilder b;
            addPathBounds(s.path, toTarget, b);
            if (withLines && s.style.thickness > 0) {
                double half = s.style.thickness / 2;
                if (s.style.scaleMode == LineScaleMode::NONE) {
                    b.grow(half, half);
                } else {
                    // A round pen of radius `half` becomes an ellipse under the matrix, reaching
                    // half * hypot(a, c) sideways and half * hypot(b, d) up and down. With a = 2,
                    // c = 0 and a thickness of 4, the box grows by 4 on the left and right.
                    b.grow(half * std::hypot(toTarget.a, toTarget.c), half * std::hypot(toTarget.b, toTarget.d));
                }
            }
            if (!b.empty()) out.add(b.rect());
        }
    }
}

// Any item that contains the point is enough, so order does not matter. The colour's alpha is not
// looked at: a fully transparent fill still takes hits.
bool Graphics::hitTest(Point local) const {
    for (const Item& item : impl_->items) {
        if (item.custom) {
            const Rect& r = item.customBounds;
            if (local.x >= r.left() && local.x <= r.right() && local.y >= r.top() && local.y <= r.bottom()) return true;
            continue;
        }
        if (item.fill.kind != Fill::Kind::None && insideEvenOdd(item.fillPath, local)) return true;
        for (const Stroke& s : item.strokes) {
            // Thin lines get a reach of at least 0.5 to each side, so a hairline of thickness 0
            // can be hit.
            if (nearSegments(s.path, local, std::max(s.style.thickness / 2, 0.5))) return true;
        }
    }
    return false;
}

std::uint64_t Graphics::bitmapsVersion() const { return bitmapVersions(impl_->items); }

bool Graphics::drawsAnewEachTime() const { return hasCustom(impl_->items); }

// Each non-empty fill or stroke counts as a layer, whether or not they overlap: a filled rectangle
// with an outline has two and gives false.
bool Graphics::paintsOneLayer() const {
    int layers = 0;
    for (const Item& item : impl_->items) {
        if (item.custom) return false;
        if (item.fill.kind != Fill::Kind::None && !item.fillPath.empty()) layers++;
        for (const Stroke& s : item.strokes) {
            if (!s.path.empty()) layers++;
        }
    }
    return layers <= 1;
}

}  // namespace platform::display
