// The pointer cursor (frame 1: an arrow over the HUD strip, frame 2: the aiming sight) and the
// aiming arrows that run out along the gun.
#include <algorithm>
#include <cmath>
#include <string>

#include "library/Library.h"
#include "library/Register.h"
#include "library/SymbolNames.h"
#include "library/art/Paint.h"
#include "library/art/Picture.h"

namespace library::screens {

using namespace library::art;

namespace {

// Serves both as the clip's length and as the divisor in paintArrows, which must agree for the
// loop to join.
constexpr int ARROW_FRAMES = 12;

void paintArrowCursor(cairo_t* cr) {
    // The tip is at 0, 0, so the clip's position is the spot the arrow points at.
    polygonPath(cr, {{0, 0}, {0, 19}, {4.5, 14.5}, {8, 22}, {11, 20.5}, {7.5, 13.5}, {13.5, 13.5}});
    setColor(cr, 0xffffff);
    cairo_fill_preserve(cr);
    outline(cr, 1.6);
}

void paintSight(cairo_t* cr) {
    // A 4 wide dark pass under a 2 wide light one leaves a rim of 1. The path is built anew in
    // each pass because cairo_stroke clears it. Ticks end at 14 and the round cap adds 2, which is
    // exactly half the 32 wide box.
    for (std::uint32_t pass : {0u, 1u}) {
        const std::uint32_t rgb = pass == 0 ? INK : 0x9ff8ff;
        const double width = pass == 0 ? 4 : 2;
        cairo_arc(cr, 0, 0, 9, 0, TAU);
        for (double a = 0; a < TAU; a += TAU / 4) {
            cairo_move_to(cr, 5 * std::cos(a), 5 * std::sin(a));
            cairo_line_to(cr, 14 * std::cos(a), 14 * std::sin(a));
        }
        setColor(cr, rgb);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 0, 0, 1.6, 0, TAU);
    setColor(cr, 0xffffff);
    cairo_fill(cr);
}

// Chevrons that run outward from the gun and fade, frame by frame.
void paintArrows(cairo_t* cr, int frame) {
    // The shift grows from 0 to about 20.2 at frame 12. The next step would be 22, the spacing, so
    // the restart puts chevrons where their neighbours were heading.
    const double shift = (frame - 1.0) / ARROW_FRAMES * 22;
    for (int i = 0; i < 5; ++i) {
        const double x = 14 + i * 22 + shift;
        // Fades in near the gun and out with distance: at frame 1 the first chevron, x 14, has 6 /
        // 14 = 0.43, and at frame 12 the last, x 122.2, has about 0.06.
        const double fade = std::clamp(1 - (x - 14) / 115, 0.0, 1.0) * std::min(1.0, (x - 8) / 14);
        if (fade <= 0) continue;
        const double s = 7 - i * 0.6;
        cairo_move_to(cr, x - s, -s);
        cairo_line_to(cr, x, 0);
        cairo_line_to(cr, x - s, s);
        setColor(cr, INK, 0.6 * fade);
        cairo_set_line_width(cr, 5.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        setColor(cr, 0x9ff8ff, fade);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

}  // namespace

void registerPointer(PictureLibrary& library) {
    library.add(std::string(symbols::CURSOR), [] {
        auto cursor = std::make_shared<platform::display::MovieClip>();
        cursor->addFrame({bakedShape("CursorSprite#1", {-2, -2, 18, 26}, paintArrowCursor)});
        cursor->addFrame({bakedShape("CursorSprite#2", centred(32, 32), paintSight)});
        cursor->stop();
        // The cursor lies under the mouse itself, so neither it nor its children may become the
        // target of mouse events.
        cursor->setMouseEnabled(false);
        cursor->setMouseChildren(false);
        return cursor;
    });
    library.add(std::string(symbols::ARROWS), [] {
        return bakedClip("ArrowsShow", {0, -10, 140, 20}, ARROW_FRAMES, paintArrows);
    });
}

}  // namespace library::screens
