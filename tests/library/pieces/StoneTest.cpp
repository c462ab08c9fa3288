// Stone painted under a clip that hides most of it (the level's walls): the pebbles and
// cracks wholly hidden are left out, and the pixels stay the same to the last bit.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <memory>

#include "library/pieces/Materials.h"

namespace {

using platform::display::Rect;

struct Picture {
    Picture() : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 200), cairo_surface_destroy) {}
    bool operator==(const Picture& o) const {
        cairo_surface_flush(surface.get());
        cairo_surface_flush(o.surface.get());
        const int bytes = cairo_image_surface_get_stride(surface.get()) * 200;
        return std::memcmp(cairo_image_surface_get_data(surface.get()), cairo_image_surface_get_data(o.surface.get()),
                           static_cast<std::size_t>(bytes)) == 0;
    }
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface;
};

// Stone over a 150 x 100 box at two pixels a unit, under the clip of a slanted ledge and a
// small block, told (or not) what shows.
Picture paintUnderClip(bool told, int* asked) {
    Picture p;
    cairo_t* cr = cairo_create(p.surface.get());
    cairo_scale(cr, 2, 2);
    cairo_move_to(cr, 10.3, 60.2);
    cairo_line_to(cr, 140.7, 48.9);
    cairo_line_to(cr, 141.2, 70.4);
    cairo_line_to(cr, 9.8, 80.6);
    cairo_close_path(cr);
    cairo_rectangle(cr, 20.5, 10.25, 12, 9);
    cairo_clip(cr);
    // The box around the ledge and around the block.
    const Rect ledge{9.8, 48.9, 131.4, 31.7}, block{20.5, 10.25, 12, 9};
    auto meets = [](const Rect& a, const Rect& b) {
        return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
    };
    library::pieces::Shows shows = [&](const Rect& r) {
        ++*asked;
        return meets(r, ledge) || meets(r, block);
    };
    library::pieces::paintStone(cr, 0, 0, 150, 100, 7, 0x857766, told ? shows : library::pieces::Shows{});
    cairo_destroy(cr);
    return p;
}

TEST(StoneUnderAClip, LeavesOutWhatIsHiddenWithTheSamePixels) {
    int asked = 0;
    const Picture all = paintUnderClip(false, &asked);
    EXPECT_EQ(asked, 0);
    const Picture spared = paintUnderClip(true, &asked);
    EXPECT_GT(asked, 50);
    EXPECT_TRUE(spared == all);
}

}  // namespace
