// Moving machinery: the cart and its wheels, the spoke ball and the swing.
#include <cmath>
#include <string>

#include "library/Library.h"
#include "library/Register.h"
#include "library/art/Paint.h"
#include "library/art/Picture.h"
#include "library/pieces/Materials.h"

namespace library::pieces {

using namespace library::art;

namespace {

// The cart, drawn on its body's outline.
void paintCart(cairo_t* cr) {
    // Points are relative to the picture's centre. The hull reaches 82.5 to either side in a
    // picture 167 wide, which leaves 1 px for the outer half of the outline. It is kept in a
    // variable because the path is needed twice.
    const std::vector<std::pair<double, double>> hull = {
        {47.3, 34.5}, {-82.5, 34.5}, {-82.5, -20}, {-47.4, -20}, {-47.4, -42.2}, {-9.6, -42.2},
        {10, -20.4},  {47.4, -13.6}, {58.4, 0.1},  {71.3, -3.2}, {82.5, -2.5},   {82.1, 19}};
    polygonPath(cr, hull);
    linearSource(cr, 0, -43, 0, 35, {{0, 0xf0683c}, {0.5, 0xc8401e}, {1, 0x7c2210}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip uses up the preserved path and confines the details to the hull, so the band and
    // stripes may overrun it. The save before it is what lets the clip be lifted again.
    cairo_clip(cr);
    // Cabin window, panel seams, a hazard band along the skirt.
    roundedRect(cr, -43, -38, 28, 16, 3);
    linearSource(cr, -43, -38, -15, -22, {{0, 0xcff4ff}, {0.5, 0x6cc0e0}, {1, 0x2f6f8a}});
    fillOutlined(cr, 1.4);
    setColor(cr, 0xffffff, 0.7);
    cairo_move_to(cr, -39, -25);
    cairo_line_to(cr, -31, -35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, -84, 22, 170, 7);
    setColor(cr, 0xf2c12e);
    cairo_fill(cr);
    // Each stripe is 5 px wide and leans 7 px over the band's height of 7, so it slants at 45
    // degrees. They run from -90 to 92, past both ends of the hull, so that no gap shows at the
    // edges.
    for (double s = -90; s < 90; s += 10) {
        polygonPath(cr, {{s, 29}, {s + 5, 29}, {s + 12, 22}, {s + 7, 22}});
    }
    setColor(cr, 0x2b2b2b);
    cairo_fill(cr);
    setColor(cr, INK, 0.6);
    cairo_set_line_width(cr, 1);
    // The seams drop from the two places where the hull's top edge changes: the cabin's rear foot
    // at -47.4 and the start of the hood at 10.
    for (double sx : {-47.4, 10.0}) {
        cairo_move_to(cr, sx, -20);
        cairo_line_to(cr, sx, 22);
    }
    cairo_stroke(cr);
    setColor(cr, 0xffffff, 0.35);
    cairo_rectangle(cr, -82, -19, 34, 2);
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline waits until the clip is lifted; under it the outer half of the 2 px stroke would
    // be cut away.
    polygonPath(cr, hull);
    outline(cr, 2);
    cairo_new_path(cr);
    for (double rx = -76; rx <= 40; rx += 14) rivet(cr, rx, 16, 1.6);
    // Exhaust pipe on the hood.
    roundedRect(cr, 22, -30, 6, 14, 1.5);
    setColor(cr, 0x4a4f55);
    fillOutlined(cr, 1.2);
}

void paintTyre(cairo_t* cr, double r) {
    cairo_arc(cr, 0, 0, r - 0.8, 0, TAU);
    radialSource(cr, -r * 0.3, -r * 0.3, 0, r * 1.2, {{0, 0x4a4a4e}, {1, 0x16161a}});
    fillOutlined(cr, 1.6);
    // Tread.
    for (int i = 0; i < 16; ++i) {
        // Sixteen grooves, 22.5 degrees apart, each slanting 0.1 radian on its way inwards. Their
        // depth is fixed at 3.5 px, while the rim, its holes and the hub scale with r.
        const double a = i * TAU / 16;
        cairo_move_to(cr, (r - 1.5) * std::cos(a), (r - 1.5) * std::sin(a));
        cairo_line_to(cr, (r - 5) * std::cos(a + 0.1), (r - 5) * std::sin(a + 0.1));
    }
    setColor(cr, 0x000000, 0.6);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, r * 0.55, 0, TAU);
    radialSource(cr, -r * 0.2, -r * 0.25, 0, r * 0.6, {{0, 0xf0f3f6}, {0.6, 0xa0abb8}, {1, 0x5d6875}});
    fillOutlined(cr, 1.2);
    // Spokes of the rim, so a turn shows.
    for (int i = 0; i < 5; ++i) {
        const double a = i * TAU / 5;
        // Each circle is filled before the next begins; gathered in one path, cairo_arc would join
        // them with straight lines.
        cairo_arc(cr, r * 0.33 * std::cos(a), r * 0.33 * std::sin(a), r * 0.07, 0, TAU);
        setColor(cr, 0x39424c);
        cairo_fill(cr);
    }
    rivet(cr, 0, 0, r * 0.12);
}

void paintSpokeBall(cairo_t* cr, double size) {
    // For the size of 64.9 the tips lie at 31.65. The ball's radius is fixed at 25.5, so the
    // spikes stand out about 6 px, and a change of size alters the spikes alone.
    const double outer = size / 2 - 0.8;
    const double ball = 25.5;
    for (int i = 0; i < 10; ++i) {
        const double a = i * TAU / 10;
        const double s = 0.2;
        cairo_move_to(cr, (ball - 2) * std::cos(a - s), (ball - 2) * std::sin(a - s));
        cairo_line_to(cr, outer * std::cos(a), outer * std::sin(a));
        cairo_line_to(cr, (ball - 2) * std::cos(a + s), (ball - 2) * std::sin(a + s));
        cairo_close_path(cr);
        linearSource(cr, -outer, -outer, outer, outer, {{0, 0xf4f6f8}, {1, 0x59636e}});
        fillOutlined(cr, 1.2);
    }
    // Painted after the spikes, whose bases start at radius 23.5, so that the ball hides where
    // they begin.
    cairo_arc(cr, 0, 0, ball, 0, TAU);
    radialSource(cr, -8, -9, 0, 32, {{0, 0xa0a8b0}, {0.5, 0x4b525a}, {1, 0x1d2126}});
    fillOutlined(cr, 1.8);
    glow(cr, -9, -10, 9, 0xffffff, 0.5);
    for (int i = 0; i < 5; ++i) {
        // The offset of 0.3 radian, about 17 degrees, puts the first stud nearly halfway between
        // two spikes, which are 36 degrees apart.
        const double a = i * TAU / 5 + 0.3;
        rivet(cr, 15 * std::cos(a), 15 * std::sin(a), 2);
    }
}

void paintSwingStand(cairo_t* cr, double w, double h) {
    // The pivot sits 8 px below the picture's top edge, enough for the hub's radius of 6.5 and its
    // outline of 0.75 beyond that.
    const double top = -h / 2 + 8;
    polygonPath(cr, {{0, top}, {w / 2 - 2, h / 2 - 1}, {-w / 2 + 2, h / 2 - 1}});
    linearSource(cr, -w / 2, 0, w / 2, 0, {{0, 0x5b6672}, {0.4, 0xb7c2cc}, {1, 0x4a545f}});
    fillOutlined(cr, 1.8);
    // The opening of the frame is dark paint laid over the steel, not a hole, so the background
    // does not show through it.
    polygonPath(cr, {{0, top + 12}, {w / 4, h / 2 - 7}, {-w / 4, h / 2 - 7}});
    setColor(cr, 0x2e353d, 0.8);
    cairo_fill(cr);
    cairo_arc(cr, 0, top, 6.5, 0, TAU);
    radialSource(cr, -2, -2 + top, 0, 8, {{0, 0xeef2f6}, {1, 0x5d6875}});
    fillOutlined(cr, 1.5);
    rivet(cr, 0, top, 2.2);
}

void paintSwingBeam(cairo_t* cr, double w, double h) {
    roundedRect(cr, -w / 2 + 1, -h / 2 + 1, w - 2, h - 2, 4);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paintWood(cr, -w / 2, -h / 2, w, h, 19);
    cairo_restore(cr);
    outline(cr, 1.6);
    cairo_new_path(cr);
    // The straps are centred 14 px in from the ends, at 72.05 to either side for a beam 172.1
    // wide, and cover the wood from 9 to 19 px in.
    for (double bx : {-w / 2 + 14, w / 2 - 14}) {
        cairo_rectangle(cr, bx - 5, -h / 2 + 1, 10, h - 2);
        linearSource(cr, 0, -h / 2, 0, h / 2, {{0, 0xc9d2dc}, {1, 0x56616d}});
        fillOutlined(cr, 1.1);
        rivet(cr, bx, 0, 1.6);
    }
    cairo_arc(cr, 0, 0, 5, 0, TAU);
    setColor(cr, 0x2b2f34);
    cairo_fill(cr);
    rivet(cr, 0, 0, 2);
}

void paintSwingPlatform(cairo_t* cr, double w, double h) {
    // The offset of 0.8 makes room for the plate's 1.5 px outline inside the picture. The bracket
    // starts 12 px below this line, so the 13 px plate painted later overlaps it by 1 px and hides
    // the joint.
    const double plateTop = -h / 2 + 0.8;
    // A bracket under the plate.
    polygonPath(cr, {{-w / 2 + 6, plateTop + 12}, {w / 2 - 6, plateTop + 12}, {4, h / 2 - 1.5}, {-4, h / 2 - 1.5}});
    linearSource(cr, -w / 2, 0, w / 2, 0, {{0, 0x55606c}, {0.5, 0xa9b4bf}, {1, 0x46505a}});
    fillOutlined(cr, 1.5);
    cairo_arc(cr, 0, h / 2 - 8, 3, 0, TAU);
    setColor(cr, 0x2b2f34);
    cairo_fill(cr);
    // At 13 px high the plate is too low for two rows of rivets, so paintSteelPlate sets one row
    // of three along its middle.
    paintSteelPlate(cr, -w / 2 + 0.8, plateTop, w - 1.6, 13, true);
    // The plate painter uses up its own path, so the rectangle is laid again for the outline.
    cairo_rectangle(cr, -w / 2 + 0.8, plateTop, w - 1.6, 13);
    outline(cr, 1.5);
}

}  // namespace

void registerMachines(PictureLibrary& library) {
    // The wheels below are pictures of their own, so the cart's box holds just the body. Both
    // wheels share paintTyre, which takes a radius: hence w / 2, 25 for the big one and 21.5 for
    // the little one.
    library.add("Machine", [] { return bakedShape("Machine", centred(167, 86), paintCart); });
    library.add("BigWheel", stillPicture("BigWheel", 50, 50, [](cairo_t* cr, double w, double) { paintTyre(cr, w / 2); }));
    library.add("LittleWheel", stillPicture("LittleWheel", 43, 43, [](cairo_t* cr, double w, double) { paintTyre(cr, w / 2); }));
    library.add("Spoke", stillPicture("Spoke", 64.9, 64.9, [](cairo_t* cr, double w, double) { paintSpokeBall(cr, w); }));
    library.add("Swing_Body", stillPicture("Swing_Body", 52.25, 45.7, paintSwingStand));
    library.add("Swing_Balk", stillPicture("Swing_Balk", 172.1, 23.9, paintSwingBeam));
    library.add("Swing_Place", stillPicture("Swing_Place", 60.75, 34.95, paintSwingPlatform));
}

}  // namespace library::pieces
