#include "library/art/Ink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/display/Bounds.h"

namespace library::art {

namespace {

using platform::display::Matrix;
using platform::display::Rect;

constexpr int TILE = 8;
// The boxes cover "most" of the image from this share of its area on.
constexpr double MOST = 0.8;

cairo_user_data_key_t INK_KEY;

bool tileInked(const unsigned char* data, int stride, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = x0; x < x1; ++x) {
            if (row[x] != 0) return true;
        }
    }
    return false;
}

std::unique_ptr<Ink> findInk(cairo_surface_t* image) {
    auto ink = std::make_unique<Ink>();
    const bool readable = cairo_surface_get_type(image) == CAIRO_SURFACE_TYPE_IMAGE &&
                          cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32 &&
                          cairo_image_surface_get_data(image) != nullptr;
    const int w = readable ? cairo_image_surface_get_width(image) : 0;
    const int h = readable ? cairo_image_surface_get_height(image) : 0;
    if (!readable) {
        ink->boxes.push_back({0, 0, 1, 1});
        ink->most = true;
        return ink;
    }
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // The inked tiles of each row of tiles as runs, a run joined to the box above it when
    // that box spans the same tiles.
    std::vector<InkBox> open, closed;
    for (int y0 = 0; y0 < h; y0 += TILE) {
        const int y1 = std::min(y0 + TILE, h);
        std::vector<InkBox> runs;
        for (int x0 = 0; x0 < w; x0 += TILE) {
            const int x1 = std::min(x0 + TILE, w);
            if (!tileInked(data, stride, x0, y0, x1, y1)) continue;
            if (!runs.empty() && runs.back().right == x0) {
                runs.back().right = x1;
            } else {
                runs.push_back({x0, y0, x1, y1});
            }
        }
        std::vector<InkBox> next;
        for (InkBox run : runs) {
            auto above = std::find_if(open.begin(), open.end(),
                                      [&](const InkBox& b) { return b.left == run.left && b.right == run.right; });
            if (above != open.end()) {
                run.top = above->top;
                open.erase(above);
            }
            next.push_back(run);
        }
        closed.insert(closed.end(), open.begin(), open.end());
        open = std::move(next);
    }
    closed.insert(closed.end(), open.begin(), open.end());
    double area = 0;
    for (const InkBox& b : closed) area += static_cast<double>(b.right - b.left) * (b.bottom - b.top);
    ink->boxes = std::move(closed);
    ink->most = area >= MOST * static_cast<double>(w) * h;
    return ink;
}

bool whole(double v) { return v == std::floor(v); }

// How far from a device pixel's centre its sample reaches, in image pixels of `unitX` x
// `unitY` units: a bilinear sample takes the pixels around its point; the good filter's
// kernel is as wide as the image pixels a device pixel covers, plus the pixels around its
// ends.
double reachOf(const Matrix& m, double unitX, double unitY, Sampling sampling) {
    if (sampling == Sampling::Bilinear) return 2;
    const double perPixelX = 1 / (unitX * std::hypot(m.a, m.b));
    const double perPixelY = 1 / (unitY * std::hypot(m.c, m.d));
    return 2 * std::max({perPixelX, perPixelY, 1.0}) + 2;
}

}  // namespace

const Ink& inkOf(cairo_surface_t* image) {
    if (auto* kept = static_cast<const Ink*>(cairo_surface_get_user_data(image, &INK_KEY))) return *kept;
    std::unique_ptr<Ink> ink = findInk(image);
    const Ink* found = ink.get();
    if (cairo_surface_set_user_data(image, &INK_KEY, ink.get(), [](void* p) { delete static_cast<Ink*>(p); }) ==
        CAIRO_STATUS_SUCCESS) {
        ink.release();
        return *found;
    }
    // Not kept (out of memory): an answer that clips nothing.
    static const Ink everywhere{{{0, 0, 1, 1}}, true};
    return everywhere;
}

bool clipToInk(cairo_t* cr, cairo_surface_t* image, const Rect& area, Sampling sampling) {
    const Ink& ink = inkOf(image);
    if (ink.boxes.empty()) return false;
    if (ink.most) return true;
    // Whole device pixels only: the target's offset must be whole.
    double ox = 0, oy = 0, sx = 1, sy = 1;
    cairo_surface_t* target = cairo_get_group_target(cr);
    cairo_surface_get_device_offset(target, &ox, &oy);
    cairo_surface_get_device_scale(target, &sx, &sy);
    if (!whole(ox) || !whole(oy) || sx != 1 || sy != 1) return true;

    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    const Matrix m{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
    const double unitX = area.width / cairo_image_surface_get_width(image);
    const double unitY = area.height / cairo_image_surface_get_height(image);
    const double reach = reachOf(m, unitX, unitY, sampling);
    if (!(reach < 1e3)) return true;
    cairo_region_t* region = cairo_region_create();
    bool ok = true;
    for (const InkBox& b : ink.boxes) {
        const Rect user{area.x + (b.left - reach) * unitX, area.y + (b.top - reach) * unitY,
                        (b.right - b.left + 2 * reach) * unitX, (b.bottom - b.top + 2 * reach) * unitY};
        platform::display::BoundsBuilder onDevice;
        onDevice.add(user, m);
        const Rect box = onDevice.rect();
        // A pixel a sample falls in, and one more for the rounding of the sample's place.
        const double l = std::floor(box.left()) - 1, t = std::floor(box.top()) - 1;
        const double r = std::ceil(box.right()) + 1, btm = std::ceil(box.bottom()) + 1;
        if (onDevice.empty() || !(l > -1e7 && t > -1e7 && r < 1e7 && btm < 1e7)) {
            ok = false;
            break;
        }
        const cairo_rectangle_int_t px{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l),
                                       static_cast<int>(btm - t)};
        cairo_region_union_rectangle(region, &px);
    }
    if (ok) {
        cairo_identity_matrix(cr);
        // cairo places the image through a transform rounded about the centre of the area
        // that is drawn: the corners of the area drawn without this clip keep that area, and
        // with it every sample where it was. Painted alone they paint what they would.
        double x1, y1, x2, y2;
        cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
        if (x1 < x2 && y1 < y2 && x1 > -1e7 && y1 > -1e7 && x2 < 1e7 && y2 < 1e7) {
            const cairo_rectangle_int_t first{static_cast<int>(std::floor(x1)), static_cast<int>(std::floor(y1)), 1, 1};
            const cairo_rectangle_int_t last{static_cast<int>(std::ceil(x2)) - 1, static_cast<int>(std::ceil(y2)) - 1,
                                             1, 1};
            cairo_region_union_rectangle(region, &first);
            cairo_region_union_rectangle(region, &last);
        }
        cairo_new_path(cr);
        for (int i = 0, n = cairo_region_num_rectangles(region); i < n; ++i) {
            cairo_rectangle_int_t px;
            cairo_region_get_rectangle(region, i, &px);
            cairo_rectangle(cr, px.x, px.y, px.width, px.height);
        }
        cairo_set_matrix(cr, &cm);
        cairo_clip(cr);
    }
    cairo_region_destroy(region);
    return true;
}

Rect inkArea(cairo_surface_t* image, const Rect& area, const Matrix& toTarget, Sampling sampling) {
    const Ink& ink = inkOf(image);
    if (ink.boxes.empty()) return {};
    const double unitX = area.width / cairo_image_surface_get_width(image);
    const double unitY = area.height / cairo_image_surface_get_height(image);
    const double reach = reachOf(toTarget, unitX, unitY, sampling);
    if (!(reach < 1e3)) return area;
    InkBox all = ink.boxes.front();
    if (ink.most) all = {0, 0, cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)};
    for (const InkBox& b : ink.boxes) {
        all.left = std::min(all.left, b.left);
        all.top = std::min(all.top, b.top);
        all.right = std::max(all.right, b.right);
        all.bottom = std::max(all.bottom, b.bottom);
    }
    return {area.x + (all.left - reach) * unitX, area.y + (all.top - reach) * unitY,
            (all.right - all.left + 2 * reach) * unitX, (all.bottom - all.top + 2 * reach) * unitY};
}

}  // namespace library::art
