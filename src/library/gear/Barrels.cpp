// The explosive barrels: an upright one and a round one. Frame 1 is the intact barrel;
// frames 2 to 17 glow, burst and smoke away; frame 18 is empty.
#include <cmath>
#include <string>

#include "library/Library.h"
#include "library/Register.h"
#include "library/art/Paint.h"
#include "library/art/Picture.h"

namespace library::gear {

using namespace library::art;
using platform::display::Rect;

namespace {

// The clip's length is fixed, so a larger value here lengthens the heating and shortens the blast
// by as many frames.
constexpr int GLOW_FRAMES = 5;  // frames 2 to 6: the barrel heats up before it bursts

// A triangle with its point up, r above the centre and 0.7 r below it, with an ink dot set
// slightly under the centre.
void hazardMark(cairo_t* cr, double cx, double cy, double r) {
    polygonPath(cr, {{cx, cy - r}, {cx + r * 0.95, cy + r * 0.7}, {cx - r * 0.95, cy + r * 0.7}});
    setColor(cr, 0xffd23a);
    fillOutlined(cr, 1.2);
    cairo_arc(cr, cx, cy + r * 0.12, r * 0.28, 0, TAU);
    setColor(cr, INK);
    cairo_fill(cr);
}

// The body is inset by 1 on each side to leave room for its outline. Heat 0 is the cold barrel and
// 1 the hottest; it shifts the colours and adds the glow at the end.
void paintUpright(cairo_t* cr, double w, double h, double heat) {
    const double x = -w / 2 + 1, y = -h / 2 + 1, bw = w - 2, bh = h - 2;
    const std::uint32_t red = mix(0xd8321e, 0xffe27a, heat);
    const std::uint32_t dark = mix(0x7a140c, 0xff7a1a, heat);
    cairo_move_to(cr, x + 3, y);
    cairo_line_to(cr, x + bw - 3, y);
    // The control points lie 1 outside the body's edge, but the curve only reaches the edge
    // itself: halfway down it is at 0.25 * -3 + 0.75 * 1 = 0 from x + bw.
    cairo_curve_to(cr, x + bw + 1, y + bh * 0.3, x + bw + 1, y + bh * 0.7, x + bw - 3, y + bh);
    cairo_line_to(cr, x + 3, y + bh);
    cairo_curve_to(cr, x - 1, y + bh * 0.7, x - 1, y + bh * 0.3, x + 3, y);
    cairo_close_path(cr);
    linearSource(cr, x, 0, x + bw, 0, {{0, dark}, {0.3, shade(red, 0.35)}, {0.55, red}, {1, dark}});
    fillOutlined(cr, 1.8);
    // Steel hoops.
    for (double hy : {y + 7, y + bh - 10}) {
        roundedRect(cr, x, hy, bw, 4, 1.5);
        linearSource(cr, x, 0, x + bw, 0, {{0, 0x3d4650}, {0.35, 0xd6dde4}, {1, 0x3d4650}});
        fillOutlined(cr, 1);
    }
    hazardMark(cr, 0, 0.5, 8.5);
    // Lid rim.
    cairo_save(cr);
    // The rim is a unit circle stretched into a flat ellipse. Cairo keeps the path through the
    // restore, so the fill afterwards still finds it.
    cairo_translate(cr, 0, y + 1.5);
    cairo_scale(cr, bw / 2 - 2, 2.2);
    cairo_arc(cr, 0, 0, 1, 0, TAU);
    cairo_restore(cr);
    setColor(cr, shade(red, -0.4));
    cairo_fill(cr);
    if (heat > 0) glow(cr, 0, 0, h * 0.6, 0xffe27a, 0.5 * heat);
}

// The height is taken only to match BarrelPainter; the radius comes from the width alone.
void paintRound(cairo_t* cr, double w, double, double heat) {
    const double r = w / 2 - 1;
    const std::uint32_t red = mix(0xd8321e, 0xffe27a, heat);
    cairo_arc(cr, 0, 0, r, 0, TAU);
    radialSource(cr, -r * 0.35, -r * 0.35, 0, r * 1.35, {{0, shade(red, 0.45)}, {0.45, red}, {1, mix(0x5a0e08, 0xff7a1a, heat)}});
    fillOutlined(cr, 1.8);
    // A steel band around it, and the fuse cap.
    cairo_save(cr);
    cairo_arc(cr, 0, 0, r, 0, TAU);
    // The band is a plain rectangle as wide as the barrel, and this clip cuts its ends to the
    // round edge. The restore lifts the clip again, but it does not clear a path, hence the new
    // path after it.
    cairo_clip(cr);
    cairo_rectangle(cr, -r, -3, 2 * r, 6);
    linearSource(cr, 0, -3, 0, 3, {{0, 0xd6dde4}, {1, 0x3d4650}});
    cairo_fill_preserve(cr);
    outline(cr, 1);
    cairo_restore(cr);
    cairo_new_path(cr);
    hazardMark(cr, 0, -r * 0.45, 6.5);
    rivet(cr, -r * 0.75, 0, 1.5);
    rivet(cr, r * 0.75, 0, 1.5);
    glow(cr, -r * 0.4, -r * 0.45, r * 0.35, 0xffffff, 0.45);
    if (heat > 0) glow(cr, 0, 0, r * 1.3, 0xffe27a, 0.5 * heat);
}

// The burst, t from 0 (first flash) to 1 (smoke gone).
void paintBlast(cairo_t* cr, double t, std::uint64_t seed) {
    // With a fixed seed, and the smoke drawing its numbers first, each puff keeps its angle and
    // its share of the radius from frame to frame while t spreads, lifts and fades it.
    Rng rng(seed);
    // Growth ends at t = 0.35, and the square root puts most of it at the start: at t = 0.1 the
    // radius is already about 48, on its way from 22 to 70.
    const double grow = std::min(1.0, t / 0.35);
    // Full strength until growth ends, then a straight fade to 0 at t = 1; at t = 0.675 it is 0.5.
    const double fade = t < 0.35 ? 1.0 : std::max(0.0, 1 - (t - 0.35) / 0.65);
    const double radius = 22 + 48 * std::sqrt(grow);
    // Smoke puffs that drift up and fade.
    for (int i = 0; i < 9; ++i) {
        const double a = rng.range(0, TAU);
        const double d = radius * rng.range(0.35, 0.85);
        const double pr = radius * rng.range(0.3, 0.5) * (0.6 + 0.6 * t);
        const double px = d * std::cos(a), py = d * std::sin(a) - 22 * t;
        cairo_arc(cr, px, py, pr, 0, TAU);
        radialSource(cr, px - pr * 0.3, py - pr * 0.3, 0, pr, {{0, 0x6b625c, 0.85 * fade}, {1, 0x2e2724, 0.7 * fade}});
        cairo_fill(cr);
    }
    // Fireball.
    const double fire = std::max(0.0, 1 - t / 0.6);
    // The fire is out from t = 0.6, which is frame 13 of the clip; from there on only smoke and
    // shards are painted.
    if (fire > 0) {
        glow(cr, 0, 0, radius * 1.25, 0xffb02e, 0.55 * fire);
        for (int i = 0; i < 12; ++i) {
            // Twelve fire puffs stand evenly around the centre, 30 degrees apart, each pushed off
            // its place by up to 0.2 radians.
            const double a = i * TAU / 12 + rng.range(-0.2, 0.2);
            const double d = radius * rng.range(0.25, 0.6);
            const double pr = radius * rng.range(0.3, 0.45) * fire;
            const double px = d * std::cos(a), py = d * std::sin(a);
            cairo_arc(cr, px, py, pr, 0, TAU);
            radialSource(cr, px, py, 0, pr, {{0, 0xfff4b0, fire}, {0.5, 0xffa02a, fire}, {1, 0xd8321e, 0.6 * fire}});
            cairo_fill(cr);
        }
        // The added 4 keeps a small white core while the fire shrinks towards nothing.
        glow(cr, 0, 0, radius * 0.55 * fire + 4, 0xffffff, fire);
    }
    // Flying shards.
    for (int i = 0; i < 10; ++i) {
        const double a = rng.range(0, TAU);
        const double d = radius * (0.5 + 0.9 * t) * rng.range(0.8, 1.2);
        const double px = d * std::cos(a), py = d * std::sin(a) + 30 * t * t;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        // A shard starts turned to its direction of flight and spins 8 radians over the blast.
        cairo_rotate(cr, a + t * 8);
        cairo_rectangle(cr, -3, -1.5, 6, 3);
        cairo_restore(cr);
        setColor(cr, i % 2 ? 0x9c2416 : 0x4a535e, fade);
        cairo_fill(cr);
    }
}

using BarrelPainter = void (*)(cairo_t*, double, double, double);

// Builds the 18 frames in order: the cold barrel, five heated ones, eleven of the blast and an
// empty one. The painters capture copies of the values, so they do not depend on this call's
// locals.
std::shared_ptr<platform::display::MovieClip> barrelClip(const std::string& name, double w, double h,
                                                         BarrelPainter paint) {
    auto clip = std::make_shared<platform::display::MovieClip>();
    clip->addFrame({bakedShape(name, centred(w, h), [=](cairo_t* cr) { paint(cr, w, h, 0); })});
    for (int f = 2; f <= 17; ++f) {
        if (f < 2 + GLOW_FRAMES) {
            // Heating up: the barrel swells a little and glows brighter.
            const double heat = (f - 1.0) / GLOW_FRAMES;
            // Odd frames take the full swell and even frames half, so the barrel throbs as it
            // grows: 1.02, 1.08, 1.06, 1.16, 1.10 on frames 2 to 6.
            const double grow = 1 + 0.04 * (f - 1) * ((f % 2) ? 1 : 0.5);
            // The box is larger than the barrel to hold the swell, which is 1.16 at most.
            const Rect box = centred(w * 1.6, h * 1.6);
            clip->addFrame({animatedShape(name + "#" + std::to_string(f), box, [=](cairo_t* cr) {
                cairo_scale(cr, grow, grow);
                paint(cr, w, h, heat);
            })});
        } else {
            // Frame 7 gives 0 and frame 17 gives 1, in steps of 0.1.
            const double t = (f - 2.0 - GLOW_FRAMES) / (17 - 2 - GLOW_FRAMES);
            // The name leaves out the barrel's own, because the blast depends on t and the fixed
            // seed alone and is the same for both barrels. If it came to depend on the barrel, the
            // name would have to say so.
            clip->addFrame({animatedShape("Blast#" + std::to_string(f), centred(180, 190), [t](cairo_t* cr) {
                paintBlast(cr, t, 7);
            })});
        }
    }
    clip->addFrame({});
    return clip;
}

}  // namespace

void registerBarrels(PictureLibrary& library) {
    library.add("BarrelSprite", [] { return barrelClip("BarrelSprite", 43.1, 59.85, paintUpright); });
    library.add("BarrelSprite_2", [] { return barrelClip("BarrelSprite_2", 45.1, 45.15, paintRound); });
}

}  // namespace library::gear
