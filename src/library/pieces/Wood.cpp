// Wooden planks and the wooden crate. Every wood picture is opaque to its edges: cut pieces
// take their texture from it.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "library/Library.h"
#include "library/Register.h"
#include "library/art/Paint.h"
#include "library/art/Picture.h"
#include "library/pieces/Materials.h"

namespace library::pieces {

using namespace library::art;

namespace {

struct Plank {
    int length;
    double width;
    double height;
};

// Plank lengths that the levels use, at the sizes the level documents give them.
constexpr Plank PLANKS[] = {{50, 51, 19}, {100, 101, 19}, {140, 141, 19},
                            {150, 151, 19}, {200, 201, 19.1}, {300, 301, 19.1}};

void paintPlank(cairo_t* cr, double w, double h, std::uint64_t seed) {
    paintWood(cr, -w / 2, -h / 2, w, h, seed);
    // The dark outline lies inside the box, so the plank stays opaque to its edges.
    cairo_rectangle(cr, -w / 2 + 0.6, -h / 2 + 0.6, w - 1.2, h - 1.2);
    outline(cr, 1.2);
    cairo_new_path(cr);
    // A nail head near each end.
    for (double side : {-1.0, 1.0}) {
        const double nx = side * (w / 2 - std::min(7.0, w * 0.12));
        cairo_arc(cr, nx, 0, 1.4, 0, TAU);
        setColor(cr, 0x3b2a20);
        cairo_fill(cr);
        cairo_arc(cr, nx - 0.4, -0.4, 0.6, 0, TAU);
        setColor(cr, 0xd8d0c8, 0.8);
        cairo_fill(cr);
    }
}

void paintCrate(cairo_t* cr, double w, double h) {
    const double x = -w / 2, y = -h / 2;
    setColor(cr, 0x5a3018);
    cairo_paint(cr);
    // Three boards behind the frame.
    for (int i = 0; i < 3; ++i) paintWood(cr, x, y + i * h / 3, w, h / 3, 40 + i);
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, x, y + i * h / 3);
        cairo_line_to(cr, x + w, y + i * h / 3);
    }
    setColor(cr, 0x3a1c0c, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The frame and the diagonal brace.
    const double f = 8;
    const std::vector<std::pair<double, double>> brace = {
        {x + f, y + h - f - 3}, {x + f + 3, y + h - f}, {x + w - f, y + f + 3}, {x + w - f - 3, y + f}};
    cairo_save(cr);
    polygonPath(cr, brace);
    cairo_clip(cr);
    paintWood(cr, x, y, w, h, 47, true);
    cairo_restore(cr);
    polygonPath(cr, brace);
    outline(cr, 1);
    cairo_new_path(cr);
    paintWood(cr, x, y, w, f, 41);
    paintWood(cr, x, y + h - f, w, f, 42);
    paintWood(cr, x, y + f, f, h - 2 * f, 43, true);
    paintWood(cr, x + w - f, y + f, f, h - 2 * f, 44, true);
    cairo_rectangle(cr, x + f, y + f, w - 2 * f, h - 2 * f);
    outline(cr, 1);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 0.7, y + 0.7, w - 1.4, h - 1.4);
    outline(cr, 1.4);
    cairo_new_path(cr);
    for (double cx : {x + f / 2, x + w - f / 2}) {
        for (double cy : {y + f / 2, y + h - f / 2}) {
            cairo_arc(cr, cx, cy, 1.5, 0, TAU);
            setColor(cr, 0x2f2520);
            cairo_fill(cr);
        }
    }
}

}  // namespace

void registerWood(PictureLibrary& library) {
    for (const Plank& plank : PLANKS) {
        const std::string name = "Wood_" + std::to_string(plank.length);
        library.add(name, [name, plank] {
            return bakedShape(name, centred(plank.width, plank.height), [plank](cairo_t* cr) {
                paintPlank(cr, plank.width, plank.height, static_cast<std::uint64_t>(plank.length));
            });
        });
    }
    library.add("Wood_Box", [] {
        return bakedShape("Wood_Box", centred(63, 63.8), [](cairo_t* cr) { paintCrate(cr, 63, 63.8); });
    });
}

}  // namespace library::pieces
