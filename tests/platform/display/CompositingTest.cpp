// Our own painting loops paint what cairo paints through the same transform, under the same
// clip, within a level or two of rounding; where they cannot paint (a target or clip they do
// not handle) they paint nothing and say so.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>

#include "platform/display/Compositing.h"

namespace {

using platform::display::Matrix;
using platform::display::PixelBox;
using platform::display::Rect;

constexpr int SIZE = 120;
const Rect AREA{-20, -15, 40, 30};

struct Surface {
    cairo_surface_t* s;
    explicit Surface(cairo_surface_t* surface) : s(surface) {}
    ~Surface() {
        if (s) cairo_surface_destroy(s);
    }
    Surface(Surface&& other) noexcept : s(std::exchange(other.s, nullptr)) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    std::uint32_t at(int x, int y) const {
        cairo_surface_flush(s);
        const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
};

// An image with hard edges, a soft gradient and half-transparent ink, and transparent corners.
Surface image(int w, int h) {
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_t* cr = cairo_create(out.s);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 0.6, 0.1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.3, 0.9, 0.6);
    cairo_set_source(cr, g);
    cairo_arc(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_rectangle(cr, w * 0.2, h * 0.4, w * 0.5, 2);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out.s);
    return out;
}

// A target with a background that shows through where the ink is half transparent.
Surface target() {
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIZE, SIZE));
    cairo_t* cr = cairo_create(out.s);
    cairo_set_source_rgba(cr, 0.2, 0.7, 0.3, 0.8);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

void setMatrix(cairo_t* cr, const Matrix& m) {
    const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

// What cairo paints: the image stretched over AREA through `m`, with `filter`, at `alpha`.
void paintByCairo(cairo_t* cr, cairo_surface_t* img, const Matrix& m, double alpha,
                  cairo_filter_t filter = CAIRO_FILTER_BILINEAR) {
    cairo_save(cr);
    setMatrix(cr, m);
    cairo_translate(cr, AREA.x, AREA.y);
    cairo_scale(cr, AREA.width / cairo_image_surface_get_width(img), AREA.height / cairo_image_surface_get_height(img));
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

int worstChannel(const Surface& a, const Surface& b) {
    int worst = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const std::uint32_t pa = a.at(x, y), pb = b.at(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                worst = std::max(worst, std::abs(static_cast<int>((pa >> shift) & 0xff) - static_cast<int>((pb >> shift) & 0xff)));
            }
        }
    }
    return worst;
}

const PixelBox EVERYWHERE{-1000, -1000, 1000, 1000};

struct Turn {
    const char* name;
    double degrees, scaleX, scaleY, x, y, alpha;
    int imageWidth, imageHeight;
};

void PrintTo(const Turn& t, std::ostream* os) { *os << t.name; }

Matrix transformOf(const Turn& t) {
    return Matrix::identity().scale(t.scaleX, t.scaleY).rotate(t.degrees * std::numbers::pi / 180).translate(t.x, t.y);
}

using ImagePainter = bool (*)(cairo_t*, cairo_surface_t*, const Rect&, const Matrix&, const PixelBox&, double);

// The turn painted by one of our loops and by cairo with the filter that loop stands for.
struct PaintedBoth {
    Surface ours, theirs;
};

PaintedBoth paintBoth(const Turn& t, ImagePainter loop, cairo_filter_t filter) {
    const Surface img = image(t.imageWidth, t.imageHeight);
    PaintedBoth out{target(), target()};
    cairo_t* cr = cairo_create(out.ours.s);
    EXPECT_TRUE(loop(cr, img.s, AREA, transformOf(t), EVERYWHERE, t.alpha));
    cairo_destroy(cr);
    cr = cairo_create(out.theirs.s);
    paintByCairo(cr, img.s, transformOf(t), t.alpha, filter);
    cairo_destroy(cr);
    return out;
}

const Turn TURNS[] = {Turn{"Turned", 30, 1, 1, 60.3, 58.6, 1, 40, 30},
                      Turn{"TurnedBackAtAFraction", -100, 1, 1, 61.7, 59.2, 1, 40, 30},
                      Turn{"MirroredAndTurned", 12, -1, 1, 60.5, 60.5, 1, 40, 30},
                      Turn{"FromASmallerImage", 45, 1.1, 1.1, 59.4, 60.9, 1, 29, 22},
                      Turn{"FromALargerImage", 170, 0.8, 0.8, 60.1, 60.1, 1, 60, 45},
                      Turn{"StretchedUnevenly", 75, 1.6, 0.7, 60.2, 60.7, 1, 40, 30},
                      Turn{"FromAnImageOfManyPixels", 60, 1, 1, 60.2, 59.9, 1, 200, 150},
                      Turn{"HalfFaded", 20, 1, 1, 60.6, 59.3, 0.5, 40, 30}};

class BilinearPainting : public testing::TestWithParam<Turn> {};

// Half a pixel off, a turn the wrong way or a wrong weight would show on the hard edges.
TEST_P(BilinearPainting, PaintsWhatCairosBilinearFilterPaints) {
    const PaintedBoth painted = paintBoth(GetParam(), platform::display::paintImageBilinear, CAIRO_FILTER_BILINEAR);
    EXPECT_LE(worstChannel(painted.ours, painted.theirs), 3);
}

INSTANTIATE_TEST_SUITE_P(Turns, BilinearPainting, testing::ValuesIn(TURNS),
                         [](const auto& info) { return std::string(info.param.name); });

class NearestPainting : public testing::TestWithParam<Turn> {};

// Each device pixel takes the image pixel its centre falls in, as cairo's nearest filter
// takes it: a pixel off or a turn the wrong way would move whole edges. Only a centre that
// lies within rounding of an image pixel's edge may take its neighbour.
TEST_P(NearestPainting, PaintsWhatCairosNearestFilterPaints) {
    const PaintedBoth painted = paintBoth(GetParam(), platform::display::paintImageNearest, CAIRO_FILTER_NEAREST);
    int differing = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) differing += painted.ours.at(x, y) != painted.theirs.at(x, y);
    }
    EXPECT_LE(differing, 3);
}

INSTANTIATE_TEST_SUITE_P(Turns, NearestPainting, testing::ValuesIn(TURNS),
                         [](const auto& info) { return std::string(info.param.name); });


// The context's clip and the given pixels both bound what either loop paints.
TEST(ImagePaintingBounds, PaintsOnlyInsideTheClipAndTheGivenPixels) {
    const Surface img = image(40, 30);
    const Turn t{"", 30, 1, 1, 60.3, 58.6, 1, 40, 30};
    for (const ImagePainter paint : {&platform::display::paintImageBilinear, &platform::display::paintImageNearest}) {
        SCOPED_TRACE(paint == &platform::display::paintImageBilinear ? "bilinear" : "nearest");
        const Surface before = target(), ours = target(), everything = target();
        cairo_t* cr = cairo_create(everything.s);
        ASSERT_TRUE(paint(cr, img.s, AREA, transformOf(t), EVERYWHERE, 1));
        cairo_destroy(cr);
        cr = cairo_create(ours.s);
        cairo_rectangle(cr, 40, 40, 20, 50);
        cairo_rectangle(cr, 70, 50, 10, 10);
        cairo_clip(cr);
        const PixelBox within{0, 0, SIZE, 55};
        ASSERT_TRUE(paint(cr, img.s, AREA, transformOf(t), within, 1));
        cairo_destroy(cr);
        EXPECT_GT(worstChannel(everything, before), 0);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                const bool clipped = ((x >= 40 && x < 60 && y >= 40 && y < 90) || (x >= 70 && x < 80 && y >= 50 && y < 60));
                const bool inside = clipped && y < 55;
                ASSERT_EQ(ours.at(x, y), inside ? everything.at(x, y) : before.at(x, y)) << x << "," << y;
            }
        }
    }
}

// A group's pixels begin where its box does: painted there, the art lands where it would
// on the target.
TEST(BilinearPaintingBounds, PaintsIntoAGroupWhereItWouldOnTheTarget) {
    const Surface img = image(40, 30);
    const Turn t{"", 30, 1, 1, 60.3, 58.6, 1, 40, 30};
    const Surface direct = target(), grouped = target();
    cairo_t* cr = cairo_create(direct.s);
    ASSERT_TRUE(platform::display::paintImageBilinear(cr, img.s, AREA, transformOf(t), EVERYWHERE, 1));
    cairo_destroy(cr);
    cr = cairo_create(grouped.s);
    cairo_rectangle(cr, 31, 27, 60, 64);
    cairo_clip(cr);
    cairo_push_group(cr);
    cairo_set_source_surface(cr, grouped.s, 0, 0);
    cairo_paint(cr);
    ASSERT_TRUE(platform::display::paintImageBilinear(cr, img.s, AREA, transformOf(t), EVERYWHERE, 1));
    cairo_pop_group_to_source(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    EXPECT_LE(worstChannel(direct, grouped), 1);
}

// An antialiased clip or a target that is no ARGB image: nothing painted, false.
TEST(BilinearPaintingBounds, LeavesToCairoWhatItCannotPaint) {
    const Surface img = image(40, 30);
    const Matrix m = Matrix::identity().rotate(0.5).translate(60, 60);
    {
        const Surface pixels = target(), untouched = target();
        cairo_t* cr = cairo_create(pixels.s);
        cairo_rectangle(cr, 10.5, 10, 80, 80);
        cairo_clip(cr);
        EXPECT_FALSE(platform::display::paintImageBilinear(cr, img.s, AREA, m, EVERYWHERE, 1));
        EXPECT_FALSE(platform::display::paintImageNearest(cr, img.s, AREA, m, EVERYWHERE, 1));
        EXPECT_FALSE(platform::display::paintPictureAt(cr, img.s, 10, 10, 1));
        cairo_destroy(cr);
        EXPECT_EQ(worstChannel(pixels, untouched), 0);
    }
    {
        Surface opaque(cairo_image_surface_create(CAIRO_FORMAT_RGB24, SIZE, SIZE));
        cairo_t* cr = cairo_create(opaque.s);
        EXPECT_FALSE(platform::display::paintImageBilinear(cr, img.s, AREA, m, EVERYWHERE, 1));
        cairo_destroy(cr);
    }
    {
        // A transform that shows nothing.
        const Surface pixels = target();
        cairo_t* cr = cairo_create(pixels.s);
        EXPECT_FALSE(platform::display::paintImageBilinear(cr, img.s, AREA, Matrix{0, 0, 0, 0, 5, 5}, EVERYWHERE, 1));
        cairo_destroy(cr);
    }
}

// A picture copied by whole pixels: exactly what cairo's OVER paints, clipped, at an opacity.
TEST(PictureAtWholePixels, PaintsWhatCairoPaintsOverTheTarget) {
    const Surface picture = image(37, 23);
    for (const double alpha : {1.0, 0.4}) {
        SCOPED_TRACE(alpha);
        const Surface ours = target(), theirs = target();
        cairo_t* cr = cairo_create(ours.s);
        cairo_rectangle(cr, 0, 0, 50, SIZE);
        cairo_clip(cr);
        ASSERT_TRUE(platform::display::paintPictureAt(cr, picture.s, 31, -5, alpha));
        cairo_destroy(cr);
        cr = cairo_create(theirs.s);
        cairo_rectangle(cr, 0, 0, 50, SIZE);
        cairo_clip(cr);
        cairo_set_source_surface(cr, picture.s, 31, -5);
        cairo_paint_with_alpha(cr, alpha);
        cairo_destroy(cr);
        EXPECT_LE(worstChannel(ours, theirs), 1);
    }
}

}  // namespace
