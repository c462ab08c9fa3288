// Small gear: chain links, the bolt heads on fixed pins, the laser bolt, the elevator's
// roller and the joint markers of the drawn view.
#include <cmath>
#include <string>

#include "library/Library.h"
#include "library/Register.h"
#include "library/SymbolNames.h"
#include "library/art/Paint.h"
#include "library/art/Picture.h"

namespace library::gear {

using namespace library::art;

namespace {

// A link seen face on: an oval ring.
void paintRingLink(cairo_t* cr, double w, double h) {
    // The scale serves the path alone. It is undone before painting, while the path stays, so the
    // outline keeps an even width instead of being stretched with the oval. At 10 by 15 the outer
    // radii are 4.4 and 6.9.
    cairo_save(cr);
    cairo_scale(cr, (w - 1.2) / 2, (h - 1.2) / 2);
    cairo_arc(cr, 0, 0, 1, 0, TAU);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_scale(cr, w * 0.2, h * 0.3);
    // The inner oval runs the opposite way round, so under the winding rule the two cancel and the
    // fill leaves the middle open.
    cairo_arc_negative(cr, 0, 0, 1, TAU, 0);
    cairo_restore(cr);
    linearSource(cr, -w / 2, -h / 2, w / 2, h / 2, {{0, 0xdfe5ea}, {0.5, 0x7b8692}, {1, 0x39414a}});
    cairo_fill_preserve(cr);
    outline(cr, 1);
}

// A link seen edge on: a narrow bar with rounded ends.
void paintBarLink(cairo_t* cr, double w, double h) {
    // The corner radius is half the bar's width: at w = 4 the bar is 3.2 wide and the radius 1.6,
    // which makes the ends full half circles.
    roundedRect(cr, -w / 2 + 0.4, -h / 2 + 0.4, w - 0.8, h - 0.8, w / 2 - 0.4);
    linearSource(cr, -w / 2, 0, w / 2, 0, {{0, 0x4a535e}, {0.45, 0xd8dee4}, {1, 0x3a424b}});
    cairo_fill_preserve(cr);
    outline(cr, 0.8);
}

void paintBoltHead(cairo_t* cr, double w, double) {
    // Half a pixel is kept back for the outer half of the 1 px outline: a width of 11 gives r = 5,
    // and the stroke ends at 5.5.
    const double r = w / 2 - 0.5;
    std::vector<std::pair<double, double>> hex;
    for (int i = 0; i < 6; ++i) hex.emplace_back(r * std::cos(i * TAU / 6), r * std::sin(i * TAU / 6));
    polygonPath(cr, hex);
    radialSource(cr, -r * 0.3, -r * 0.3, 0, r * 1.4, {{0, 0xf0f3f6}, {0.5, 0x98a3ae}, {1, 0x48515b}});
    fillOutlined(cr, 1);
    cairo_move_to(cr, -r * 0.55, r * 0.2);
    cairo_line_to(cr, r * 0.55, -r * 0.2);
    setColor(cr, INK);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

// The bolt: a white-hot core in a cyan glow; the four frames differ in their sparkle.
void paintLaserBolt(cairo_t* cr, int frame) {
    glow(cr, 0, 0, 12, 0x23d8ff, 0.55);
    glow(cr, 0, 0, 7.5, 0x8ff6ff, 0.9);
    cairo_arc(cr, 0, 0, 4.6, 0, TAU);
    radialSource(cr, -1, -1, 0, 5, {{0, 0xffffff}, {0.6, 0xe8feff}, {1, 0x6fe8ff}});
    cairo_fill(cr);
    // The cross turns 22.5 degrees a frame. Its long arms (even i) lie at 22.5 and 202.5 degrees
    // in frame 1 and at 90 and 270 in frame 4, with the short arms at right angles to them.
    const double turn = frame * TAU / 16;
    for (int i = 0; i < 4; ++i) {
        const double a = turn + i * TAU / 4;
        const double len = (i % 2 == 0) ? 11 : 7.5;
        cairo_move_to(cr, 3 * std::cos(a), 3 * std::sin(a));
        cairo_line_to(cr, len * std::cos(a), len * std::sin(a));
    }
    setColor(cr, 0xffffff, 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The roller: a grooved wheel on a bracket, centred 4 px from the rope's bend.
void paintRoller(cairo_t* cr) {
    // The bracket comes before the wheel because it reaches down to the axle at y = 0, where the
    // wheel's disc of radius 7.5 has to cover it.
    polygonPath(cr, {{-4, -14}, {4, -14}, {2.5, 0}, {-2.5, 0}});
    linearSource(cr, -4, 0, 4, 0, {{0, 0x4b5560}, {0.5, 0xbac4ce}, {1, 0x3b444d}});
    fillOutlined(cr, 1.2);
    roundedRect(cr, -9, -17, 18, 4, 1.5);
    setColor(cr, 0x5d6875);
    fillOutlined(cr, 1.2);
    cairo_arc(cr, 0, 0, 7.5, 0, TAU);
    radialSource(cr, -2, -2, 0, 9, {{0, 0xe6ebf0}, {0.6, 0x8994a1}, {1, 0x39424c}});
    fillOutlined(cr, 1.5);
    cairo_arc(cr, 0, 0, 5.2, 0, TAU);
    setColor(cr, 0x2c333b, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    rivet(cr, 0, 0, 2);
}

// A see-through disc with a solid rim in the same colour. Callers add their own shapes straight
// afterwards, so the circle must be used up here and not left as the current path.
void markerRing(cairo_t* cr, double r, std::uint32_t rgb) {
    cairo_arc(cr, 0, 0, r, 0, TAU);
    setColor(cr, rgb, 0.35);
    fillOutlined(cr, 1.4, rgb);
}

}  // namespace

void registerChains(PictureLibrary& library) {
    library.add("Chain_1", stillPicture("Chain_1", 10, 15, paintRingLink));
    library.add("Chain_2", stillPicture("Chain_2", 4, 14, paintBarLink));
    library.add("Bolt", stillPicture("Bolt", 11, 11, paintBoltHead));
}

void registerBolt(PictureLibrary& library) {
    library.add(std::string(symbols::LASER_BOLT), [] {
        auto clip = bakedClip("LaserBolt", centred(26, 26), 4, paintLaserBolt);
        // Handed out stopped, so the four sparkle frames do not run by themselves.
        clip->stop();
        return clip;
    });
}

void registerRoll(PictureLibrary& library) {
    library.add(std::string(symbols::ROLL), [] {
        // The box reaches from -18 to 10 because the drawing is not centred: the axle is the
        // origin and the bracket stands above it, up to -17.6 with its outline.
        return bakedClip("Roll", {-10, -18, 20, 28}, 1, [](cairo_t* cr, int) { paintRoller(cr); });
    });
}

void registerMarkers(PictureLibrary& library) {
    library.add("PinSprite", stillPicture("PinSprite", 12, 12, [](cairo_t* cr, double, double) {
                    markerRing(cr, 5, 0xffe45c);
                    cairo_arc(cr, 0, 0, 1.6, 0, TAU);
                    setColor(cr, 0xffe45c);
                    cairo_fill(cr);
                }));
    library.add("MotorSprite", stillPicture("MotorSprite", 16, 16, [](cairo_t* cr, double, double) {
                    markerRing(cr, 6.5, 0xff8a3c);
                    // The arc sweeps 4 radians, about 229 degrees, and ends near (-0.1, 4). The
                    // triangle filled after it reuses the colour set for this stroke.
                    cairo_arc(cr, 0, 0, 4, -2.4, 1.6);
                    setColor(cr, 0xff8a3c);
                    cairo_set_line_width(cr, 1.5);
                    cairo_stroke(cr);
                    polygonPath(cr, {{-0.8, 5.6}, {-0.5, 2.1}, {2.4, 3.9}});
                    cairo_fill(cr);
                }));
    library.add("TSpringSprite", stillPicture("TSpringSprite", 16, 16, [](cairo_t* cr, double, double) {
                    markerRing(cr, 6.5, 0x7fe57f);
                    cairo_move_to(cr, 0, 0);
                    // A spiral of two and a half turns whose radius grows with the angle. It ends
                    // at about 15.7 * 0.36 = 5.65, just inside the marker ring's inner edge at
                    // 5.8, so a larger factor or more turns would run into the ring.
                    for (double a = 0; a < 2.5 * TAU; a += 0.2) cairo_line_to(cr, a * 0.36 * std::cos(a), a * 0.36 * std::sin(a));
                    setColor(cr, 0x7fe57f);
                    cairo_set_line_width(cr, 1.1);
                    cairo_stroke(cr);
                }));
    library.add("RailSprite", stillPicture("RailSprite", 20, 10, [](cairo_t* cr, double, double) {
                    // One closed outline makes both arrowheads and the shaft between them. The
                    // heads are 9 px high against the shaft's 3, and the shape mirrors about both
                    // axes.
                    polygonPath(cr, {{-9.5, 0}, {-5, -4.5}, {-5, -1.5}, {5, -1.5}, {5, -4.5}, {9.5, 0},
                                     {5, 4.5}, {5, 1.5}, {-5, 1.5}, {-5, 4.5}});
                    setColor(cr, 0x6fd8ff, 0.8);
                    cairo_fill_preserve(cr);
                    outline(cr, 0.8, 0x1d5a70);
                }));
    library.add("CirclePoint", stillPicture("CirclePoint", 7, 7, [](cairo_t* cr, double, double) {
                    markerRing(cr, 3, 0xff6ad5);
                }));
}

}  // namespace library::gear
