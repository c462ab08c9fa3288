/*
 * Paints the shared scenery of the menu screens and pop-up panels straight onto the caller's cairo
 * context, keeping no state between calls. The backdrop covers the whole surface, so it has to
 * come before the logo, boards and monsters that stand on it. The other pieces take their place
 * and size from the caller, and the logo reuses the beam. Apart from the logo, which saves and
 * restores the context, they leave their colour and line settings behind.
 */
#include <cmath>

#include "library/art/Paint.h"
#include "library/gear/MonsterArt.h"
#include "library/pieces/Materials.h"
#include "library/screens/Screens.h"
#include "library/screens/Widgets.h"

namespace library::screens {

using namespace library::art;

void paintMenuBackdrop(cairo_t* cr) {
    linearSource(cr, 0, 0, 0, 480, {{0, 0x3d6a94}, {0.7, 0x1c3048}, {1, 0x121e2c}});
    cairo_paint(cr);
    // Light rays from above.
    for (int i = 0; i < 6; ++i) {
        const double x = 40 + i * 115;
        polygonPath(cr, {{x, -10}, {x + 40, -10}, {x + 160, 490}, {x + 60, 490}});
        setColor(cr, 0xcfe6ff, 0.05);
        cairo_fill(cr);
    }
    // Far gears.
    Rng rng(77);
    for (int i = 0; i < 5; ++i) {
        // The fixed seed gives the same gears every time. The three draws follow in this order, so
        // adding or moving one changes the gears after it.
        const double cx = rng.range(0, 640), cy = rng.range(60, 420), r = rng.range(40, 95);
        const int teeth = static_cast<int>(r / 6) + 6;
        for (int k = 0; k < teeth * 2; ++k) {
            const double a = k * TAU / (teeth * 2);
            const double rr = (k % 2) ? r : r * 0.85;
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
            // Odd steps lie on the full radius and even ones at 0.85 of it. Dividing by 2.2
            // instead of 2 ends each flat a little early, which slants the tooth sides: with 16
            // teeth a flat takes 10.2 of its 11.25 degrees.
            cairo_line_to(cr, cx + rr * std::cos(a + TAU / teeth / 2.2), cy + rr * std::sin(a + TAU / teeth / 2.2));
        }
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        // Running against the outline's direction makes the circle a hole under cairo's default
        // winding rule; the new sub-path keeps a line from joining the two.
        cairo_arc_negative(cr, cx, cy, r * 0.35, TAU, 0);
        setColor(cr, 0x152434, 0.6);
        cairo_fill(cr);
    }
    // The floor: a steel deck with rivets, and a row of stone under it.
    pieces::paintStone(cr, 0, 452, 640, 28, 3, 0x6e6254);
    // The deck ends at 454, 2 below the top of the stone, so no backdrop shows in the seam.
    pieces::paintSteelPlate(cr, 0, 440, 640, 14, true);
    cairo_rectangle(cr, 0, 440, 640, 14);
    outline(cr, 1.5);
    cairo_new_path(cr);
    linearSource(cr, 0, 0, 0, 480, {{0, 0x000000, 0.15}, {0.5, 0x000000, 0}, {1, 0x000000, 0.25}});
    cairo_paint(cr);
}

void paintLogo(cairo_t* cr, double x, double y, double w) {
    const double h = w * 0.3;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Rotating after the translate tilts the logo about its own centre, not the screen's corner.
    cairo_rotate(cr, -0.04);
    paintPlate(cr, -w / 2, -h / 2, w, h, 0x5a6a7a, h * 0.25);
    for (double rx : {-w / 2 + 12, w / 2 - 12}) {
        rivet(cr, rx, -h / 2 + 12, 3);
        rivet(cr, rx, h / 2 - 14, 3);
    }
    paintText(cr, "BOLTWORKS", 0, -2, h * 0.52, 0xffd23a, 7);
    // A laser bolt streaking under the name.
    paintBeam(cr, -w * 0.36, w * 0.3, h * 0.3, 0.7, 0.9);
    cairo_restore(cr);
}

// The bolt's head is at x1, where the glow sits. The alpha thins only the blue stroke; the white
// core stays opaque.
void paintBeam(cairo_t* cr, double x0, double x1, double y, double alpha, double glowAlpha) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    setColor(cr, 0x23d8ff, alpha);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, 0xffffff);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    glow(cr, x1, y, 12, 0x9ff8ff, glowAlpha);
}

void paintPanel(cairo_t* cr, double x, double y, double w, double h, const char* title) {
    roundedRect(cr, x + 3, y + 5, w - 4, h - 4, 16);
    setColor(cr, 0x000000, 0.4);
    cairo_fill(cr);
    roundedRect(cr, x + 1, y + 1, w - 4, h - 4, 16);
    linearSource(cr, 0, y, 0, y + h, {{0, 0x6a7a8c}, {1, 0x333e4a}});
    fillOutlined(cr, 3);
    roundedRect(cr, x + 12, y + 46, w - 28, h - 62, 10);
    linearSource(cr, 0, y + 46, 0, y + h, {{0, 0x1d2630}, {1, 0x2a3542}});
    fillOutlined(cr, 2);
    for (double rx : {x + 14, x + w - 18}) {
        rivet(cr, rx, y + 14, 3);
        rivet(cr, rx, y + h - 16, 3);
    }
    // A null title leaves the band above the inner window bare. The text centre, w / 2 - 1, is the
    // middle of the face, which runs from x + 1 to x + w - 3.
    if (title) paintText(cr, title, x + w / 2 - 1, y + 25, 24, 0xffd23a, 5);
}

}  // namespace library::screens
