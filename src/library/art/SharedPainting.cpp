/*
 * Shows art by copying paintings of it, kept per raster, in whole pixels. paintShared narrows the
 * box to the clip, requires an empty destination there and looks for a kept painting that covers
 * it; failing that, it hands the work to the planner when one is set, or else makes, copies and
 * keeps a painting itself. A false result means nothing was painted and the art is still to be
 * drawn.
 */
#include "library/art/SharedPainting.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

namespace library::art {

namespace {

using platform::display::Matrix;
using platform::display::PixelBox;

// Counted from the floor, to match the floors taken in copy and covers: -2.25 is pixel -3 plus
// 0.75.
double fraction(double v) { return v - std::floor(v); }

PaintingPlanner& planner() {
    static PaintingPlanner instance;
    return instance;
}

// The clip's box in device pixels.
PixelBox clipBox(cairo_t* cr) {
    double x1, y1, x2, y2;
    cairo_save(cr);
    // Under the identity matrix cairo reports the extents in device units, not the caller's.
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    platform::display::BoundsBuilder b;
    b.add(platform::display::Point{x1, y1});
    b.add(platform::display::Point{x2, y2});
    return PixelBox::around(b, 0);
}

// Whether every pixel of the destination in the box is transparent or opaque black.
bool emptyThere(cairo_t* cr, const PixelBox& box) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
    double ox, oy;
    cairo_surface_get_device_offset(target, &ox, &oy);
    if (ox != std::floor(ox) || oy != std::floor(oy)) return false;
    const PixelBox surface{0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)};
    // The device offset turns device pixels into the surface's own: with an offset of 10, column
    // -10 is column 0. What falls outside the surface is not checked.
    const PixelBox there =
        PixelBox{box.left + static_cast<int>(ox), box.top + static_cast<int>(oy), box.right + static_cast<int>(ox),
                 box.bottom + static_cast<int>(oy)}
            .intersected(surface);
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(target);
    const unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    // On an opaque surface the alpha byte means nothing.
    const std::uint32_t meaning = format == CAIRO_FORMAT_RGB24 ? 0x00FFFFFF : 0xFFFFFFFF;
    for (int y = there.top; y < there.bottom; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = there.left; x < there.right; ++x) {
            const std::uint32_t p = row[x] & meaning;
            if (p != 0 && p != (0xFF000000 & meaning)) return false;
        }
    }
    return true;
}

void copy(cairo_t* cr, const Painting& painting, const Matrix& shown) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, painting.picture.get(), std::floor(shown.tx) + painting.offsetX,
                             std::floor(shown.ty) + painting.offsetY);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A name fixes the raster but not the extent, as a painting may have been made under a narrower
// clip. With tx 10.5, offsetX -4 and width 20 it holds columns 6 to 25, enough for a box of 8 to
// 24 but not of 8 to 28.
bool covers(const Painting& painting, const Matrix& shown, const PixelBox& box) {
    const int left = static_cast<int>(std::floor(shown.tx)) + painting.offsetX;
    const int top = static_cast<int>(std::floor(shown.ty)) + painting.offsetY;
    const PixelBox held{left, top, left + cairo_image_surface_get_width(painting.picture.get()),
                        top + cairo_image_surface_get_height(painting.picture.get())};
    return held.intersected(box) == box;
}

}  // namespace

// The raster of a transform: its scale and turn, and the fraction of a pixel it lands on.
std::string paintingName(const std::string& key, const Matrix& m) {
    char raster[160];
    // %a writes a double exactly, so only equal rasters share a name; whole-pixel moves drop out,
    // and tx 3.25 and 7.25 give the same one.
    std::snprintf(raster, sizeof raster, "|%a|%a|%a|%a|%a|%a", m.a, m.b, m.c, m.d, fraction(m.tx), fraction(m.ty));
    return key + raster;
}

void setPaintingPlanner(PaintingPlanner p) { planner() = std::move(p); }

std::optional<Painting> makePainting(const Matrix& shown, const PixelBox& needed, const Painter& paint) {
    cairo_surface_t* raw = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, needed.width(), needed.height());
    if (cairo_surface_status(raw) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(raw);
        return std::nullopt;
    }
    Surface picture(raw, cairo_surface_destroy);
    cairo_t* pc = cairo_create(raw);
    // Shifting by whole pixels keeps the fraction, so the samples fall as they would in place.
    const cairo_matrix_t onPicture{shown.a, shown.b, shown.c, shown.d, shown.tx - needed.left, shown.ty - needed.top};
    cairo_set_matrix(pc, &onPicture);
    paint(pc);
    cairo_destroy(pc);
    cairo_surface_flush(raw);
    // Offsets count from the floored translation: left 12 at tx 10.5 gives 2, and at tx 40.5 the
    // same painting lands at 42.
    return Painting{picture, needed.left - static_cast<int>(std::floor(shown.tx)),
                    needed.top - static_cast<int>(std::floor(shown.ty))};
}

bool paintShared(cairo_t* cr, const std::string& key, const Matrix& shown, const PixelBox& box,
                 const Painter& paint) {
    const PixelBox needed = box.intersected(clipBox(cr));
    if (needed.empty()) return true;
    // Written so that NaN fails too; the bound keeps the later casts to int in range.
    if (!(std::abs(shown.tx) < 1e9 && std::abs(shown.ty) < 1e9)) return false;
    if (!emptyThere(cr, needed)) return false;
    const std::string name = paintingName(key, shown);
    if (auto painting = findPainting(name); painting && covers(*painting, shown, needed)) {
        copy(cr, *painting, shown);
        return true;
    }
    if (planner()) {
        planner()(name, shown, needed);
        return true;
    }
    auto painting = makePainting(shown, needed, paint);
    if (!painting) return false;
    // The copy comes first, since keeping moves the painting away.
    copy(cr, *painting, shown);
    keepPainting(name, std::move(*painting));
    return true;
}

}  // namespace library::art
