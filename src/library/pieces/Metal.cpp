// Steel pieces: girders, the door, the cross wheel, the rack and its pinion, the hammer head
// and the two elevator cages.
#include <cmath>
#include <numbers>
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

// Sets the source only, so it goes between building a path and filling it. The range is absolute,
// not relative to the shape: a part given its own edges gets the full run from light to dark.
void steelSource(cairo_t* cr, double y0, double y1) {
    linearSource(cr, 0, y0, 0, y1, {{0, 0xd5dde6}, {0.35, 0x98a6b5}, {0.65, 0x7b8998}, {1, 0x4f5b68}});
}

// A side view of a steel girder: two flanges and a web with lightening holes.
void paintGirder(cairo_t* cr, double w, double h) {
    const double x = -w / 2, y = -h / 2;
    // The flange height drives the rest. At h = 19 it is 4.56, which leaves a web of 9.88 and
    // holes of radius 3.16.
    const double flange = std::max(3.5, h * 0.24);
    const double inset = 0.8;
    // The web, with round holes cut out.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // The web reaches 0.5 px under either flange, and the flanges are painted later, so no gap can
    // open between them.
    cairo_rectangle(cr, x + inset, y + flange - 0.5, w - 2 * inset, h - 2 * flange + 1);
    const double holeR = (h - 2 * flange) * 0.32;
    // Holes are spread evenly over the length less 8 px at either end. For 296 by 19 that is 280 /
    // 20.9, so 13 holes about 21.5 px apart; a short girder still gets one.
    const int holes = std::max(1, static_cast<int>((w - 16) / (h * 1.1)));
    const double step = (w - 16) / holes;
    for (int i = 0; i < holes; ++i) {
        // Without a new sub-path cairo_arc would draw a line from the last point to the circle.
        // Under the even-odd rule a circle inside the rectangle becomes an opening.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + 8 + step * (i + 0.5), 0, holeR, 0, TAU);
    }
    linearSource(cr, 0, y, 0, y + h, {{0, 0x6f7c8a}, {1, 0x44505c}});
    fillOutlined(cr, 0.9);
    // Back to cairo's default, since the fill rule would otherwise stay in force for the shapes
    // that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Flanges.
    for (double fy : {y + inset, y + h - inset - flange}) {
        roundedRect(cr, x + inset, fy, w - 2 * inset, flange, 1.2);
        steelSource(cr, fy, fy + flange);
        fillOutlined(cr, 1.1);
        setColor(cr, 0xffffff, 0.45);
        cairo_rectangle(cr, x + 2, fy + 0.9, w - 4, 0.9);
        cairo_fill(cr);
    }
    // End plates and rivets along the flanges.
    for (double ex : {x + inset, x + w - inset - 4}) {
        cairo_rectangle(cr, ex, y + inset, 4, h - 2 * inset);
        steelSource(cr, y, y + h);
        fillOutlined(cr, 1);
    }
    const int rivets = std::max(2, static_cast<int>(w / 24));
    for (int i = 0; i <= rivets; ++i) {
        // The loop includes both ends, so there is one rivet more than the count: 296 px gives 12
        // gaps of 23.3 px and 13 rivets a flange. They may fall on the end plates, which is why
        // they come last.
        const double rx = x + 8 + (w - 16) * i / rivets;
        rivet(cr, rx, y + inset + flange / 2, std::min(1.5, flange * 0.3));
        rivet(cr, rx, y + h - inset - flange / 2, std::min(1.5, flange * 0.3));
    }
}

void paintDoor(cairo_t* cr, double w, double h) {
    const double x = -w / 2, y = -h / 2;
    paintSteelPlate(cr, x, y, w, h, true);
    // Hazard stripes at the foot, and the eye the rope is tied to.
    cairo_save(cr);
    cairo_rectangle(cr, x + 2, y + h - 22, w - 4, 18);
    // Preserving the path lets the same rectangle serve as the clip and as the yellow ground.
    cairo_clip_preserve(cr);
    setColor(cr, 0xf2c12e);
    cairo_fill(cr);
    // A stripe leans 18 px over the band's 18 px of height. The first ones start well left of the
    // door so that their slanted tops still cover its upper left corner; the clip cuts off the
    // rest.
    for (double s = -30; s < 30; s += 8) {
        cairo_move_to(cr, x + s, y + h - 4);
        cairo_line_to(cr, x + s + 4, y + h - 4);
        cairo_line_to(cr, x + s + 22, y + h - 22);
        cairo_line_to(cr, x + s + 18, y + h - 22);
        cairo_close_path(cr);
    }
    setColor(cr, 0x2b2b2b);
    cairo_fill(cr);
    cairo_restore(cr);
    // The fill has used up the band's path, so it is laid again. Its border is drawn with the clip
    // lifted, which would cut the outer half of the line.
    cairo_rectangle(cr, x + 2, y + h - 22, w - 4, 18);
    outline(cr, 1);
    // Without this the circle below would be joined to the band's rectangle by a line.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -50, 4, 0, TAU);  // the rope's end
    // A wide dark stroke and a narrower light one on the same circle make a ring with dark edges.
    // This needs outline to leave the path in place, and the cairo_new_path that follows to drop
    // it.
    outline(cr, 3, 0x39424c);
    outline(cr, 1.5, 0xa9b4c0);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 0.6, y + 0.6, w - 1.2, h - 1.2);
    outline(cr, 1.2);
}

// Two crossed bars on a hub (the bars are 16 wide and 135 long).
void paintCrossWheel(cairo_t* cr, double size) {
    // A size of 136 gives 67.2, so the bars stop 0.8 px short of the picture's edge and their 1.4
    // px outline fits.
    const double half = size / 2 - 0.8;
    for (int bar = 0; bar < 2; ++bar) {
        cairo_save(cr);
        cairo_rotate(cr, bar * std::numbers::pi / 2);
        roundedRect(cr, -half, -8, 2 * half, 16, 3);
        // The turn is undone before the gradient is set, so both bars are lit along the same
        // diagonal of the picture. It is applied again below for the rivets and the highlight,
        // which belong to the bar.
        cairo_restore(cr);
        linearSource(cr, -half, -half, half, half, {{0, 0xd0d8e2}, {0.5, 0x8593a2}, {1, 0x4c5764}});
        fillOutlined(cr, 1.4);
        cairo_save(cr);
        cairo_rotate(cr, bar * std::numbers::pi / 2);
        for (double rx : {-half + 8, half - 8, -half + 26, half - 26}) rivet(cr, rx, 0, 2);
        setColor(cr, 0xffffff, 0.4);
        cairo_rectangle(cr, -half + 3, -6, 2 * half - 6, 1.2);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The hub comes last because the second bar is painted straight across the first; the disc of
    // radius 15 covers the crossing.
    cairo_arc(cr, 0, 0, 15, 0, TAU);
    radialSource(cr, -5, -5, 0, 20, {{0, 0xe6ecf2}, {0.6, 0x7f8c9a}, {1, 0x3f4955}});
    fillOutlined(cr, 1.6);
    cairo_arc(cr, 0, 0, 5, 0, TAU);
    setColor(cr, 0x2c333b);
    cairo_fill(cr);
    rivet(cr, 0, 0, 2.5);
}

// The rack of the rack and pinion: a bar with eight saw teeth hanging from it.
void paintRack(cairo_t* cr) {
    // The spacing varies between 31 and 33 px, so the teeth are listed; a constant step would miss
    // these places.
    const double toothX[] = {-99, -66, -34, -1, 30, 63, 96, 129};
    for (double tx : toothX) {
        // The roots lie at about -3.4 and -3.9, above the bar's lower edge at -2.5, so the bar
        // painted next hides them. The tips hang down to 21.6, inside the picture's lower edge at
        // 22.55.
        polygonPath(cr, {{tx - 8.5, 5 + 16.6}, {tx + 13, 5 - 8.4}, {tx - 9, 5 - 8.9}});
        linearSource(cr, tx - 9, 0, tx + 13, 20, {{0, 0xc4ced8}, {1, 0x586470}});
        fillOutlined(cr, 1.2);
    }
    roundedRect(cr, -142, -21.5, 284, 19, 2.5);
    steelSource(cr, -22, -3);
    fillOutlined(cr, 1.4);
    // Eleven rivets, from -130 to 130; the limit of 131 leaves a margin so that the last one is
    // included.
    for (double rx = -130; rx <= 131; rx += 26) rivet(cr, rx, -12.5, 2);
    setColor(cr, 0xffffff, 0.45);
    cairo_rectangle(cr, -139, -19.5, 278, 1.2);
    cairo_fill(cr);
}

// The pinion: a hub and eight trapezoid teeth on a ring of radius 40.
void paintPinion(cairo_t* cr) {
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * TAU / 8);
        // Moves the tooth out along its turned axis, so it spans radii from about 30.5 to 49.5.
        // The disc of radius 33 painted afterwards covers the roots. As with the cross wheel, the
        // gradient is set outside the turn and the light does not rotate from tooth to tooth.
        cairo_translate(cr, 0, -40);
        polygonPath(cr, {{-11.2, 9.5}, {-5.33, -9.5}, {4.94, -9.5}, {10.8, 9.5}});
        cairo_restore(cr);
        linearSource(cr, -50, -50, 50, 50, {{0, 0xd4dce5}, {1, 0x55616e}});
        fillOutlined(cr, 1.2);
    }
    cairo_arc(cr, 0, 0, 33, 0, TAU);
    radialSource(cr, -10, -12, 0, 45, {{0, 0xe2e8ee}, {0.55, 0x8c99a7}, {1, 0x46515d}});
    fillOutlined(cr, 1.6);
    // The four small circles lie between radii 9 and 19, wholly inside the disc of 24, so the
    // even-odd rule leaves them out of the tint and they keep the brighter steel beneath.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, 0, 0, 24, 0, TAU);
    for (int i = 0; i < 4; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 14 * std::cos(i * TAU / 4 + 0.78), 14 * std::sin(i * TAU / 4 + 0.78), 5, 0, TAU);
    }
    setColor(cr, 0x5d6976, 0.6);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, 0, 0, 7, 0, TAU);
    setColor(cr, 0x2c333b);
    cairo_fill(cr);
    rivet(cr, 0, 0, 3);
}

void paintHammerHead(cairo_t* cr, double w, double h) {
    const double x = -w / 2, y = -h / 2;
    roundedRect(cr, x + 1, y + 1, w - 2, h - 2, 5);
    linearSource(cr, x, 0, x + w, 0, {{0, 0x4c5662}, {0.3, 0xb8c3ce}, {0.55, 0x8895a3}, {1, 0x3d4650}});
    fillOutlined(cr, 1.8);
    // Striking faces, top and bottom.
    for (double fy : {y + 1, y + h - 10}) {
        roundedRect(cr, x + 1, fy, w - 2, 9, 3);
        linearSource(cr, x, 0, x + w, 0, {{0, 0x3a424c}, {0.35, 0xdfe6ec}, {1, 0x39414a}});
        fillOutlined(cr, 1.4);
    }
    // The dark square in the middle, with its two rivets 14 px above and below, is symmetric about
    // the origin, like the faces.
    cairo_rectangle(cr, -4, -8, 8, 16);
    setColor(cr, 0x2b2218);
    cairo_fill(cr);
    rivet(cr, 0, -14, 2.2);
    rivet(cr, 0, 14, 2.2);
}

// A hanging platform: the plate the body is, rods up to a ring where the rope is tied.
void paintCage(cairo_t* cr, double w, double top, double plateTop, bool thorns) {
    // The order is back to front: rods, ring, spiked bar, plate. The rods run 2 px into the plate
    // and rely on it to hide their lower ends.
    const double half = w / 2 - 1;
    // Rods to the ring.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * (half - 8), plateTop + 2);
        cairo_line_to(cr, side * 3, top + 10);
    }
    setColor(cr, INK);
    cairo_set_line_width(cr, 5);
    // Stroking the same path twice, 5 px dark and then 2.6 px light, leaves a dark rim of 1.2 px
    // along the rods. The inner pair below is made the same way with a rim of 1 px.
    cairo_stroke_preserve(cr);
    setColor(cr, 0x9aa6b3);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_move_to(cr, -(half - 22), plateTop + 2);
    cairo_line_to(cr, 0, top + 30);
    cairo_line_to(cr, half - 22, plateTop + 2);
    setColor(cr, INK);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke_preserve(cr);
    setColor(cr, 0x7d8896);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Ring.
    cairo_arc(cr, 0, top + 5, 4.5, 0, TAU);
    outline(cr, 4, INK);
    outline(cr, 2, 0xb9c3ce);
    cairo_new_path(cr);
    if (thorns) {
        // The spoke bar under the plate, with its spikes.
        const double barTop = plateTop + 17;
        // With the width of 132.85 the spikes start at -59.4 and there are eleven. Their bases lie
        // 10 px below the bar's top and the bar is 12 px high, so painting it afterwards covers
        // them.
        for (double sx = -half + 6; sx <= half - 6; sx += 11.5) {
            polygonPath(cr, {{sx - 5, barTop + 10}, {sx, barTop + 22}, {sx + 5, barTop + 10}});
            linearSource(cr, sx - 5, 0, sx + 5, 0, {{0, 0xf0f3f6}, {1, 0x5d6875}});
            fillOutlined(cr, 1);
        }
        roundedRect(cr, -58.5, barTop, 115, 12, 3);
        linearSource(cr, 0, barTop, 0, barTop + 12, {{0, 0x9a3b2e}, {1, 0x5a1e18}});
        fillOutlined(cr, 1.4);
        // A short block from 15 to 19 px below the plate's top bridges the plate, 18 px thick, and
        // the bar that begins at 17.
        cairo_rectangle(cr, -6, plateTop + 15, 12, 4);
        setColor(cr, 0x4d5661);
        cairo_fill(cr);
    }
    // The plate.
    paintSteelPlate(cr, -half, plateTop, 2 * half, 18, true);
    cairo_rectangle(cr, -half, plateTop, 2 * half, 18);
    outline(cr, 1.6);
    cairo_new_path(cr);
    // Hazard edge on the plate's top.
    cairo_save(cr);
    // The clip is 3.5 px high while the stripes run from 1 to 6 px below the plate's top, so their
    // slanted ends are cut flush with the yellow strip.
    cairo_rectangle(cr, -half + 2, plateTop + 2, 2 * half - 4, 3.5);
    cairo_clip(cr);
    setColor(cr, 0xf2c12e);
    cairo_paint(cr);
    for (double s = -half; s < half; s += 9) {
        polygonPath(cr, {{s, plateTop + 6}, {s + 4, plateTop + 6}, {s + 8, plateTop + 1}, {s + 4, plateTop + 1}});
    }
    setColor(cr, 0x2b2b2b);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void registerMetal(PictureLibrary& library) {
    struct Girder {
        const char* name;
        double w, h;
    };
    for (const Girder& g : {Girder{"MetalBalk_1", 296, 19}, Girder{"MetalBalk_2", 187.25, 19},
                            Girder{"MetalBalk_4", 136, 19}, Girder{"MetalBalk_6", 121.4, 19},
                            Girder{"MetalBalk_8", 70.25, 19}, Girder{"MetalBalk_9", 270.6, 21.45}}) {
        // The loop's entries are temporary, but the names point at string literals, which last as
        // long as the program.
        library.add(g.name, stillPicture(g.name, g.w, g.h, paintGirder));
    }
    library.add("Metal_Door", stillPicture("Metal_Door", 24.3, 142.95, paintDoor));
    library.add("HammerHead", stillPicture("HammerHead", 47.35, 69.8, paintHammerHead));
    library.add("MetallWheel", stillPicture("MetallWheel", 136, 136, [](cairo_t* cr, double w, double) {
                    paintCrossWheel(cr, w);
                }));
    library.add("Metal_Gear", [] {
        // The box is not centred vertically, because the rack's origin lies between bar and teeth:
        // it runs from -22 to 22.55.
        return bakedShape("Metal_Gear", {-143, -22, 286, 44.55}, paintRack);
    });
    library.add("Gear_Sprite", [] { return bakedShape("Gear_Sprite", centred(101, 101), paintPinion); });
    // The cages: the picture's centre lies 47 (36 with thorns) px above the plate's centre.
    library.add("Elevator_Simple", [] {
        const platform::display::Rect box = centred(132.55, 113.95);
        return bakedShape("Elevator_Simple", box, [box](cairo_t* cr) {
            // The plate is 18 px thick, so its top lies 9 px above its centre: 47 - 9 = 38, and it
            // ends at 56, just inside the box's lower edge at about 57. The box is captured by
            // copy because it is local to the function that makes the picture.
            paintCage(cr, box.width, box.y + 0.5, 47 - 9, false);
        });
    });
    library.add("Elevator_Thorns", [] {
        const platform::display::Rect box = centred(132.85, 136.45);
        return bakedShape("Elevator_Thorns", box, [box](cairo_t* cr) {
            // Here the plate sits higher, from 27 to 45, to leave room for the spikes, whose tips
            // reach 27 + 17 + 22 = 66 in a box ending at about 68.
            paintCage(cr, box.width, box.y + 0.5, 36 - 9, true);
        });
    });
}

}  // namespace library::pieces
