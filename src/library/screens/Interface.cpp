// "InterfaceSprite": the HUD strip along the bottom of a level (y 420 to 480), with its
// buttons and the shot and level counters.
#include <string>

#include "library/Library.h"
#include "library/Register.h"
#include "library/SymbolNames.h"
#include "library/art/Paint.h"
#include "library/pieces/Materials.h"
#include "library/screens/Widgets.h"

namespace library::screens {

using namespace library::art;
using platform::display::Sprite;

namespace {

// The strip is drawn in level coordinates rather than around its own origin: 420 + 60 = 480 is the
// bottom of the screen, and the y values below count from TOP.
constexpr double TOP = 420, HEIGHT = 60;

void paintStrip(cairo_t* cr) {
    pieces::paintSteelPlate(cr, 0, TOP, 640, HEIGHT, false);
    setColor(cr, 0x1b232c, 0.55);
    cairo_rectangle(cr, 0, TOP, 640, HEIGHT);
    cairo_fill(cr);
    // Hazard edge along the top.
    cairo_save(cr);
    // The bars overshoot both ends, from x -10 to past 640, and this clip trims them to the 5 px
    // band.
    cairo_rectangle(cr, 0, TOP, 640, 5);
    cairo_clip(cr);
    setColor(cr, 0xf2c12e);
    cairo_paint(cr);
    // Each bar is 7 wide, starts 14 after the last and leans 5 to the right; they gather in one
    // path for the single fill below.
    for (double s = -10; s < 650; s += 14) polygonPath(cr, {{s, TOP + 5}, {s + 7, TOP + 5}, {s + 12, TOP}, {s + 5, TOP}});
    setColor(cr, 0x2b2b2b);
    cairo_fill(cr);
    cairo_restore(cr);
    // This line waits for the restore: it is centred on y 425.5, and the clip ends at 425.
    cairo_move_to(cr, 0, TOP + 5.5);
    cairo_line_to(cr, 640, TOP + 5.5);
    setColor(cr, INK);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Counter windows.
    for (double x : {212.0, 338.0}) {
        roundedRect(cr, x, TOP + 12, 100, 40, 8);
        setColor(cr, 0x0c1218);
        fillOutlined(cr, 2, 0x7d8b99);
    }
    // The labels share the windows' centres: 212 + 50 = 262 and 338 + 50 = 388.
    paintText(cr, "LEVEL", 262, TOP + 20, 10, 0x9fb0c0, 0);
    paintText(cr, "SHOTS", 388, TOP + 20, 10, 0x9fb0c0, 0);
    for (double x : {6.0, 634.0}) {
        rivet(cr, x, TOP + 16, 2.2);
        rivet(cr, x, TOP + 50, 2.2);
    }
}

std::shared_ptr<Sprite> hud() {
    auto strip = std::make_shared<Sprite>();
    strip->addChild(art::bakedShape("InterfaceSprite.strip", {0, TOP, 640, HEIGHT}, paintStrip));
    const double mid = TOP + 33;
    // Centres 52 apart leave 8 between buttons of size 44, and the outermost, at 34 and 606, lie
    // equally far from the two edges.
    place(*strip, iconButton("btnRestart", Icon::RESTART, 44, BUTTON), 34, mid);
    place(*strip, iconButton("btnSelectLevel", Icon::LEVELS, 44, BUTTON_BLUE), 86, mid);
    strip->addChild(field("fldLevel", 214, TOP + 24, 96, 28, 18, 0xffd23a, "1"));
    strip->addChild(field("fldShoots", 340, TOP + 24, 96, 28, 18, 0x9ff8ff, "0"));
    place(*strip, iconSwitch("btnSound", Icon::SOUND, 44, BUTTON), 502, mid);
    place(*strip, iconSwitch("btnMusic", Icon::MUSIC, 44, BUTTON), 554, mid);
    place(*strip, iconButton("btnMoreGame", Icon::MORE, 44, BUTTON_GREEN), 606, mid);
    return strip;
}

}  // namespace

void registerInterface(PictureLibrary& library) { library.add(std::string(symbols::INTERFACE), hud); }

}  // namespace library::screens
