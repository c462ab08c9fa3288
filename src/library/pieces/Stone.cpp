// Stone pieces: the three bricks and the stone box.
#include <string>

#include "library/Library.h"
#include "library/Register.h"
#include "library/art/Paint.h"
#include "library/art/Picture.h"
#include "library/pieces/Materials.h"

namespace library::pieces {

using namespace library::art;

namespace {

// A cut stone block with bevelled edges, filling the box but for rounded corners.
void paintBlock(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed) {
    const double r = std::min({4.0, w / 5, h / 5});
    roundedRect(cr, x + 0.8, y + 0.8, w - 1.6, h - 1.6, r);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paintStone(cr, x, y, w, h, seed, 0x9c9488);
    // Bevel.
    const double b = std::min(3.5, std::min(w, h) * 0.15);
    setColor(cr, 0xffffff, 0.28);
    cairo_rectangle(cr, x, y, w, b);
    cairo_rectangle(cr, x, y + b, b, h - b);
    cairo_fill(cr);
    setColor(cr, 0x000000, 0.25);
    cairo_rectangle(cr, x, y + h - b, w, b);
    cairo_rectangle(cr, x + w - b, y, b, h - b);
    cairo_fill(cr);
    cairo_restore(cr);
    outline(cr, 1.6);
    cairo_new_path(cr);
}

void paintStoneBox(cairo_t* cr, double w, double h) {
    const double x = -w / 2, y = -h / 2;
    // The two side walls and the floor, as the body's shapes lie.
    paintBlock(cr, x + 1.5, y + 1, 17, h - 2, 15);
    paintBlock(cr, -x - 18.5, y + 1, 17, h - 2, 16);
    paintBlock(cr, x + 17, 30, w - 34, 18.5, 17);
    // Mortar shadow inside the box.
    linearSource(cr, 0, 22, 0, 30, {{0, 0x000000, 0}, {1, 0x000000, 0.25}});
    cairo_rectangle(cr, x + 18.5, 22, w - 37, 8);
    cairo_fill(cr);
}

}  // namespace

void registerStone(PictureLibrary& library) {
    struct Brick {
        const char* name;
        double w, h;
        std::uint64_t seed;
    };
    for (const Brick& b : {Brick{"Brick_1", 92.5, 42, 1}, Brick{"Brick_2", 48.7, 48.8, 2}, Brick{"Brick_3", 24, 110, 3}}) {
        library.add(b.name, [b] {
            return bakedShape(b.name, centred(b.w, b.h), [b](cairo_t* cr) {
                paintBlock(cr, -b.w / 2, -b.h / 2, b.w, b.h, b.seed);
                // Two chiselled cracks on a long face.
                setColor(cr, 0x3b342c, 0.55);
                cairo_set_line_width(cr, 0.9);
                cairo_move_to(cr, -b.w * 0.3, -b.h / 2 + 1.5);
                cairo_line_to(cr, -b.w * 0.26, -b.h * 0.2);
                cairo_line_to(cr, -b.w * 0.32, 0);
                cairo_stroke(cr);
            });
        });
    }
    library.add("StoneBox", [] {
        return bakedShape("StoneBox", centred(173.65, 99.15), [](cairo_t* cr) { paintStoneBox(cr, 173.65, 99.15); });
    });
}

}  // namespace library::pieces
