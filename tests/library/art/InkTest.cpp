// Painting art only near its ink changes no pixel: for every scale, turn, fraction of a pixel
// and opacity, and for both ways art is sampled, the clipped painting over a busy background
// equals, to the last bit, the painting of the whole image. The ink's boxes hold every pixel
// that is not transparent; an empty image paints nothing.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <ostream>
#include <vector>

#include "library/art/Ink.h"

namespace {

using library::art::clipToInk;
using library::art::Ink;
using library::art::inkOf;
using library::art::Sampling;
using platform::display::Rect;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The returned pointer owns the surface and destroys it with cairo's own call. A new ARGB32
// surface starts with every pixel zero, so whatever is not drawn later stays fully transparent.
Surface image(int w, int h) { return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy}; }

// Sparse art, 2 image pixels per unit over the box (-60, -50, 120, 100): a few strokes with
// hard edges and a soft glow far apart, transparent between them, one touching the image's
// edge.
const Rect AREA{-60, -50, 120, 100};
Surface sparseArt() {
    Surface art = image(240, 200);
    cairo_t* cr = cairo_create(art.get());
    // Scaling comes before translating, so the shift is in units, not pixels: (-60, -50) lands on
    // pixel (0, 0) and (60, 50) on (240, 200). This is the mapping that painted() undoes when it
    // fits the image back into AREA.
    cairo_scale(cr, 2, 2);
    cairo_translate(cr, 60, 50);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 1, 0.6, 0.1, 0.9);
    cairo_move_to(cr, -55, -45);
    cairo_line_to(cr, -30, -38);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.1, 0.2, 0.9);
    cairo_rectangle(cr, 40, 35, 20, 15);  // reaches the bottom right corner
    cairo_fill(cr);
    // In image pixels the glow is centred at (130, 90) with a radius of 28. Past the last stop a
    // gradient keeps that stop's colour, here with alpha 0, so painting it over the whole surface
    // leaves the strokes elsewhere as they are.
    cairo_pattern_t* glow = cairo_pattern_create_radial(5, -5, 0, 5, -5, 14);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.8, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_destroy(cr);
    cairo_surface_flush(art.get());
    return art;
}

// Every pixel different from its neighbours, some opaque, some translucent.
Surface busyBackground(int size) {
    Surface back = image(size, size);
    // Pixels are written behind cairo's back below, so pending drawing is flushed first and the
    // surface is marked dirty afterwards; cairo may otherwise use stale contents.
    cairo_surface_flush(back.get());
    unsigned char* data = cairo_image_surface_get_data(back.get());
    const int stride = cairo_image_surface_get_stride(back.get());
    // The fixed seed gives the same background on each call, which lets two separate paintings be
    // compared byte for byte. The unsigned arithmetic below simply wraps.
    std::uint32_t seed = 12345;
    for (int y = 0; y < size; ++y) {
        // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < size; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Where x + y is a multiple of 3 the alpha comes from the seed's top byte; the other
            // pixels are opaque.
            const std::uint32_t a = (x + y) % 3 ? 0xFF : (seed >> 24);
            // ARGB32 holds premultiplied colour, so no channel may exceed its alpha: a channel of
            // 200 under alpha 128 is stored as 200 * 128 / 255 = 100.
            const std::uint32_t r = ((seed >> 16) & 0xFF) * a / 255, g = ((seed >> 8) & 0xFF) * a / 255;
            const std::uint32_t b = (seed & 0xFF) * a / 255;
            row[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    cairo_surface_mark_dirty(back.get());
    return back;
}

// One way of putting the art on the target: x and y are target pixels where the art's origin
// lands, rotation is in degrees, and scale is target pixels per unit.
struct Placement {
    // Also becomes the suffix of the test's name, so it must be unique among the placements and
    // hold only letters, digits and underscores.
    const char* name;
    double x, y, rotation, scale, alpha;
    Sampling sampling;
    // A box of whole pixels that alone is drawn again (as a redraw of part of the screen
    // draws), or none.
    bool inBox = false;
};

// GoogleTest finds this by argument-dependent lookup and shows the name instead of the raw bytes
// of the struct.
void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

constexpr int SIZE = 300;

// The art painted over the background as a picture paints it, clipped to its ink or not.
std::vector<unsigned char> painted(cairo_surface_t* art, const Placement& p, bool nearInk, bool* paints = nullptr) {
    Surface target = busyBackground(SIZE);
    cairo_t* cr = cairo_create(target.get());
    // Set before any transform, so the box stays on whole target pixels, x from 131 to 189 and y
    // from 97 to 180, even when the art is turned.
    if (p.inBox) {
        cairo_rectangle(cr, 131, 97, 58, 83);
        cairo_clip(cr);
    }
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, p.rotation * std::numbers::pi / 180);
    cairo_scale(cr, p.scale, p.scale);
    const bool good = p.sampling == Sampling::Good;
    // Padding, set below for this sampling, repeats the image's edge pixels without end, so the
    // painting must be bounded by AREA. Both the whole and the clipped painting get this clip,
    // leaving clipToInk as their only difference.
    if (good) {
        cairo_rectangle(cr, AREA.x, AREA.y, AREA.width, AREA.height);
        cairo_clip(cr);
    }
    // Called while the context is still in the art's units, because AREA is given in them; the
    // scale to image pixels follows. The whole painting skips the call and always paints.
    const bool any = !nearInk || clipToInk(cr, art, AREA, p.sampling);
    if (paints) *paints = any;
    if (any) {
        cairo_translate(cr, AREA.x, AREA.y);
        // Maps image pixels onto AREA: for the sparse art 120 / 240 makes each pixel half a unit
        // wide, so scale 1 shows the image at half size and scale 2 at full size.
        cairo_scale(cr, AREA.width / cairo_image_surface_get_width(art), AREA.height / cairo_image_surface_get_height(art));
        cairo_set_source_surface(cr, art, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), good ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
        if (good) cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        if (p.alpha < 1) {
            cairo_paint_with_alpha(cr, p.alpha);
        } else {
            cairo_paint(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(target.get());
    const unsigned char* data = cairo_image_surface_get_data(target.get());
    // Copies the bytes out before the target is destroyed on return: 1200 bytes a row if the rows
    // are unpadded, times 300 rows.
    return {data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(target.get())) * SIZE};
}

class PaintedNearInk : public ::testing::TestWithParam<Placement> {};

TEST_P(PaintedNearInk, ChangesNoPixel) {
    const Surface art = sparseArt();
    const auto whole = painted(art.get(), GetParam(), false);
    bool paints = false;
    const auto nearInk = painted(art.get(), GetParam(), true, &paints);
    EXPECT_TRUE(paints);
    // Compared as a plain bool, so a failure says that the paintings differ but not at which byte.
    EXPECT_TRUE(nearInk == whole);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, PaintedNearInk,
    ::testing::Values(Placement{"halfSizeAtWholePixels", 150, 150, 0, 1, 1, Sampling::Good},
                      Placement{"halfSizeAtFractions", 150.37, 149.81, 0, 1, 1, Sampling::Good},
                      Placement{"quarterSize", 150.5, 150.25, 0, 0.5, 1, Sampling::Good},
                      Placement{"tinyFarBelowItsImage", 150.1, 150.6, 0, 0.08, 1, Sampling::Good},
                      Placement{"fullSize", 150.2, 150.7, 0, 2, 1, Sampling::Good},
                      Placement{"turnedAndSmaller", 151.3, 148.6, 33, 0.9, 1, Sampling::Good},
                      Placement{"turnedTranslucent", 149.6, 150.4, -117, 1.1, 0.45, Sampling::Good},
                      Placement{"bilinearAtFractions", 150.37, 149.81, 0, 1.6, 1, Sampling::Bilinear},
                      Placement{"bilinearTurned", 150.9, 151.2, 71, 1.2, 1, Sampling::Bilinear},
                      Placement{"bilinearTurnedTranslucent", 148.4, 150.1, 200, 0.7, 0.6, Sampling::Bilinear},
                      Placement{"bilinearEnlarged", 150.45, 150.55, -12, 2.4, 1, Sampling::Bilinear},
                      Placement{"partlyOffTheTarget", 10.3, 290.8, 15, 1.3, 1, Sampling::Good},
                      Placement{"inABox", 150.37, 149.81, 0, 1, 1, Sampling::Good, true},
                      Placement{"turnedInABox", 151.3, 148.6, 33, 0.9, 1, Sampling::Good, true},
                      Placement{"bilinearTurnedInABox", 150.9, 151.2, 71, 1.2, 0.8, Sampling::Bilinear, true}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

TEST(InkOfAnImage, HoldsEveryPixelThatIsNotTransparent) {
    const Surface art = sparseArt();
    // Held as a reference because its address is compared with that of a second request at the
    // end; the image must stay alive and unchanged until then.
    const Ink& ink = inkOf(art.get());
    EXPECT_FALSE(ink.most);
    const int w = cairo_image_surface_get_width(art.get()), h = cairo_image_surface_get_height(art.get());
    const unsigned char* data = cairo_image_surface_get_data(art.get());
    const int stride = cairo_image_surface_get_stride(art.get());
    int inked = 0, outside = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // With premultiplied colour a fully transparent pixel is zero in all four channels, so
            // one comparison of the whole word is enough.
            if (row[x] == 0) continue;
            ++inked;
            bool held = false;
            // Boxes are half-open: left and top belong to a box, right and bottom do not. With
            // right at 240, the last column held is 239.
            for (const auto& b : ink.boxes) held = held || (x >= b.left && x < b.right && y >= b.top && y < b.bottom);
            outside += held ? 0 : 1;
        }
    }
    // Without this, art that came out blank would satisfy the next check with nothing tested.
    EXPECT_GT(inked, 0);
    EXPECT_EQ(outside, 0);
    // Kept with the image: asked again, the same answer.
    EXPECT_EQ(&inkOf(art.get()), &ink);
}

TEST(InkOfAnImage, EmptyImagePaintsNothingAndFullImageIsNotClipped) {
    const Surface empty = image(64, 48);
    EXPECT_TRUE(inkOf(empty.get()).boxes.empty());
    const Surface target = image(100, 100);
    cairo_t* cr = cairo_create(target.get());
    // The same context is used again for the full image, so the extents measured at the end also
    // show that this call left the clip unnarrowed.
    EXPECT_FALSE(clipToInk(cr, empty.get(), Rect{0, 0, 32, 24}, Sampling::Good));

    Surface full = image(64, 48);
    cairo_t* fc = cairo_create(full.get());
    cairo_set_source_rgb(fc, 0.5, 0.2, 0.1);
    cairo_paint(fc);
    cairo_destroy(fc);
    EXPECT_TRUE(inkOf(full.get()).most);
    EXPECT_TRUE(clipToInk(cr, full.get(), Rect{0, 0, 32, 24}, Sampling::Bilinear));
    double x1, y1, x2, y2;
    // No clip was set, so the extents are the whole 100 by 100 target. Had the full image been
    // clipped to its 32 by 24 area, they would be far smaller.
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    EXPECT_EQ(x2 - x1, 100);
    EXPECT_EQ(y2 - y1, 100);
    cairo_destroy(cr);
}

}  // namespace
