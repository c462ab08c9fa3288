/*
 * Paints a monster in a given pose, and the smoke that rises over one, straight into a cairo
 * context. The kind number picks colours, eye count and head decoration, and the pose bends,
 * sinks, chars or electrifies that same figure. Painting goes from back to front: feet in the
 * caller's space, then arms, decorations, body and face in a space squashed about the foot line,
 * with the electric bolts over everything. Nothing is kept between calls, so equal arguments give
 * the same picture.
 */
#include "library/gear/MonsterArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "library/art/Paint.h"

namespace library::gear {

using namespace library::art;

namespace {

// The ground line's distance below the figure's origin; the feet, the pivot of the squash and the
// lava glow are all measured from it.
constexpr double FEET = 27;

struct Kind {
    std::uint32_t body;
    std::uint32_t belly;
    int eyes;  // 1, 2 or 3
};

// Numbers other than 2, 3 and 4 get the green, one-eyed look. The head decoration is chosen
// separately in paintMonster, so a new kind needs a choice in both places.
Kind kindOf(int kind) {
    switch (kind) {
        case 2: return {0x9a5fd0, 0xd7b8f0, 2};
        case 3: return {0xf0862a, 0xffd29a, 2};
        case 4: return {0x35a6d8, 0xb5e6f8, 3};
        default: return {0x6cc04a, 0xc8f0a0, 1};
    }
}

// Even at an amount of 1 a tenth of the monster's own colour remains, so charred kinds can still
// be told apart.
std::uint32_t burnt(std::uint32_t rgb, double amount) { return mix(rgb, 0x231a16, amount * 0.9); }

// A closed eye is a single line and returns before the white is painted; the other looks draw
// their mark on the white. ANGRY has no branch here: it gets the ordinary pupil, and paintMonster
// adds the brow.
void paintEye(cairo_t* cr, double x, double y, double r, Eyes eyes) {
    if (eyes == Eyes::CLOSED) {
        cairo_move_to(cr, x - r, y);
        cairo_curve_to(cr, x - r * 0.4, y + r * 0.6, x + r * 0.4, y + r * 0.6, x + r, y);
        setColor(cr, INK);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        return;
    }
    cairo_arc(cr, x, y, r, 0, TAU);
    setColor(cr, 0xfffdf4);
    fillOutlined(cr, 1.4);
    if (eyes == Eyes::CROSSED) {
        // The cross reaches 0.55 * 1.41, about 0.78 of the radius, along the diagonals, so it
        // stays inside the white.
        const double k = r * 0.55;
        cairo_move_to(cr, x - k, y - k);
        cairo_line_to(cr, x + k, y + k);
        cairo_move_to(cr, x + k, y - k);
        cairo_line_to(cr, x - k, y + k);
        setColor(cr, INK);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    }
    if (eyes == Eyes::DAZED) {
        cairo_move_to(cr, x, y);
        // A spiral of three turns whose radius grows with the angle from 0 to 0.8 r.
        for (double a = 0; a < 3 * TAU; a += 0.3) cairo_line_to(cr, x + a / (3 * TAU) * r * 0.8 * std::cos(a), y + a / (3 * TAU) * r * 0.8 * std::sin(a));
        setColor(cr, INK);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        return;
    }
    // A smaller pupil makes the eye look wide open: about 3 instead of 4.25 for the single eye of
    // radius 8.5. It sits right of the middle, since the monster faces right.
    const double pupil = eyes == Eyes::WIDE ? r * 0.35 : r * 0.5;
    cairo_arc(cr, x + r * 0.3, y + r * 0.05, pupil, 0, TAU);
    setColor(cr, 0x1a1010);
    cairo_fill(cr);
    cairo_arc(cr, x + r * 0.15, y - r * 0.2, pupil * 0.35, 0, TAU);
    setColor(cr, 0xffffff);
    cairo_fill(cr);
}

// The brow slopes down towards the front, from 1.35 r above the eye's centre to 0.75 r.
void paintBrow(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x - r * 1.1, y - r * 1.35);
    cairo_line_to(cr, x + r * 1.1, y - r * 0.75);
    setColor(cr, INK);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace

void paintMonster(cairo_t* cr, int kind, const MonsterPose& pose) {
    const Kind k = kindOf(kind);
    const std::uint32_t body = burnt(k.body, pose.char_);
    const std::uint32_t belly = burnt(k.belly, pose.char_);
    cairo_save(cr);
    // Feet stay on the ground; the body sits on them.
    const double footY = FEET - 3.5 + pose.sink;
    for (int side = 0; side < 2; ++side) {
        const double fx = (side == 0 ? -11 : 11) + (side == 0 ? -1 : 1) * pose.stride * 6 * (side == 0 ? -1 : 1);
        // Only one foot leaves the ground at a time: the left for a negative stride, the right for
        // a positive one. A stride of 0.5 raises the right foot by 2.
        const double fy = footY - (side == 0 ? std::max(0.0, -pose.stride) : std::max(0.0, pose.stride)) * 4;
        cairo_save(cr);
        cairo_translate(cr, fx * pose.squashX, fy);
        cairo_scale(cr, 1.4 * pose.squashX, 0.75);
        cairo_arc(cr, 0, 0, 5.5, 0, TAU);
        cairo_restore(cr);
        setColor(cr, shade(body, -0.35));
        fillOutlined(cr, 1.5);
    }
    // The three transforms together squash the body about y = 23, near the feet, and then move it
    // by sink and lift. With squashY 0.8 that line stays put while the top of the body goes from
    // -25 to 23 - 48 * 0.8 = -15.4. The feet are already painted, so lift does not raise them.
    cairo_translate(cr, 0, FEET - 4 + pose.sink - pose.lift);
    cairo_scale(cr, pose.squashX, pose.squashY);
    cairo_translate(cr, 0, -(FEET - 4));
    // Arms behind the body.
    for (double side : {-1.0, 1.0}) {
        // The hands go from y = 4 with the arms down to -14 at armsUp 1.
        const double ax = side * 22, ay = 4 - pose.armsUp * 18;
        cairo_move_to(cr, side * 16, 2);
        cairo_curve_to(cr, side * 22, 4, ax, ay + 6, ax + side * 3, ay);
        setColor(cr, INK);
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The wide ink stroke stays visible as a rim of 1.5 on both sides of the narrower coloured
        // one.
        cairo_stroke_preserve(cr);
        setColor(cr, shade(body, -0.15));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Head decorations behind the body outline.
    if (kind == 1 || kind == 2) {
        for (double side : {-1.0, 1.0}) {
            const double base = side * 11;
            if (kind == 1) {
                polygonPath(cr, {{base - 5, -20}, {base + side * 5, -33}, {base + 5, -20}});
                linearSource(cr, 0, -33, 0, -20, {{0, 0xfff6d8}, {1, 0xc8b48a}});
            } else {
                polygonPath(cr, {{base - side * 2, -19}, {side * 27, -30}, {side * 20, -12}});
                setColor(cr, shade(body, -0.2));
            }
            fillOutlined(cr, 1.5);
        }
    } else if (kind == 3) {
        for (int i = 0; i < 5; ++i) {
            // The five spikes fan over the top of the head from 1.15 to 1.83 pi, y pointing down.
            // Each base lies across its own direction, 4 to either side, so the spikes all point
            // outwards.
            const double a = std::numbers::pi * (1.15 + i * 0.17);
            const double bx = 21 * std::cos(a), by = -2 + 21 * std::sin(a);
            polygonPath(cr, {{bx - 4 * std::sin(a), by + 4 * std::cos(a)}, {bx * 1.45, by * 1.45 - 1},
                             {bx + 4 * std::sin(a), by - 4 * std::cos(a)}});
            setColor(cr, burnt(0xffe07a, pose.char_));
            fillOutlined(cr, 1.3);
        }
    } else {
        cairo_move_to(cr, 2, -23);
        cairo_curve_to(cr, 3, -30, 8, -33, 11, -33);
        setColor(cr, INK);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_arc(cr, 11, -33, 3.2, 0, TAU);
        // The bulb does not darken gradually like the skin: it goes out at once when charring
        // passes one half.
        setColor(cr, pose.char_ > 0.5 ? 0x554a44 : 0xff4a3a);
        fillOutlined(cr, 1.2);
    }
    // The body: a round blob, a little wider at the bottom.
    cairo_move_to(cr, 0, -25);
    cairo_curve_to(cr, 17, -25, 26, -12, 26, 4);
    cairo_curve_to(cr, 26, 17, 16, 24, 0, 24);
    cairo_curve_to(cr, -16, 24, -26, 17, -26, 4);
    cairo_curve_to(cr, -26, -12, -17, -25, 0, -25);
    cairo_close_path(cr);
    radialSource(cr, -8, -12, 2, 36, {{0, shade(body, 0.35)}, {0.55, body}, {1, shade(body, -0.35)}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Belly.
    cairo_save(cr);
    cairo_translate(cr, 4, 12);
    cairo_scale(cr, 1.25, 1);
    cairo_arc(cr, 0, 0, 12, 0, TAU);
    cairo_restore(cr);
    setColor(cr, belly, 0.85);
    cairo_fill(cr);
    // Spots.
    for (auto [sx, sy, sr] : {std::tuple{-17.0, -6.0, 3.0}, {-12.0, -16.0, 2.2}, {-20.0, 6.0, 2.0}}) {
        cairo_arc(cr, sx, sy, sr, 0, TAU);
        setColor(cr, shade(body, -0.25), 0.7);
        cairo_fill(cr);
    }
    if (pose.sink > 0) {
        // The part in the lava glows.
        linearSource(cr, 0, FEET - pose.sink - 8, 0, FEET, {{0, 0xff5a1a, 0}, {0.6, 0xff7a1a, 0.8}, {1, 0xffd23a, 1}});
        // Paint covers all that the clip allows, which is the body. The gradient is fully
        // transparent at its upper end, so the skin above the glow is unchanged.
        cairo_paint(cr);
    }
    cairo_restore(cr);
    outline(cr, 2);
    cairo_new_path(cr);
    // The shine weakens with charring and is gone at 1.
    glow(cr, -10, -14, 7, 0xffffff, 0.35 * (1 - pose.char_));
    // Face, toward the front (right).
    const double eyeR = k.eyes == 1 ? 8.5 : 6;
    if (k.eyes == 1) {
        paintEye(cr, 7, -8, eyeR, pose.eyes);
        if (pose.eyes == Eyes::ANGRY) paintBrow(cr, 7, -8, eyeR);
    } else {
        // The first two places are the pair of eyes; the third, above and between them, is used
        // only by the three-eyed kind, is smaller and gets no brow.
        const double xs[3] = {1, 13, 7};
        const double ys[3] = {-8, -9, -18};
        for (int i = 0; i < k.eyes; ++i) {
            const double r = i == 2 ? 4.2 : eyeR;
            paintEye(cr, xs[i], ys[i], r, pose.eyes);
            if (pose.eyes == Eyes::ANGRY && i < 2) paintBrow(cr, xs[i], ys[i], r);
        }
    }
    // Mouth with teeth.
    const double my = 7;
    cairo_move_to(cr, -1, my);
    if (pose.mouthOpen) {
        cairo_curve_to(cr, 5, my + 13, 18, my + 11, 22, my - 1);
    } else {
        cairo_curve_to(cr, 6, my + 6, 16, my + 5, 22, my - 1);
    }
    // Closing the path draws the straight upper lip from which the teeth hang; an open mouth only
    // pulls the lower curve further down.
    cairo_close_path(cr);
    setColor(cr, 0x4a0f12);
    fillOutlined(cr, 1.5);
    for (double tx : {3.0, 9.0, 15.0}) {
        polygonPath(cr, {{tx - 2.4, my + (tx - 1) * 0.05}, {tx, my + 4}, {tx + 2.4, my + (tx + 1) * 0.02}});
        setColor(cr, 0xfffdf4);
        cairo_fill_preserve(cr);
        setColor(cr, INK, 0.6);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    if (pose.zap > 0) {
        glow(cr, 0, 0, 40, 0x9ff8ff, 0.55 * pose.zap);
        // The bolts depend on the zap value itself: equal values repeat the same bolts, and a
        // change of a thousandth or more reseeds them. The check above keeps negative values out
        // of the conversion to unsigned.
        Rng rng(static_cast<std::uint64_t>(pose.zap * 1000));
        for (int bolt = 0; bolt < 4; ++bolt) {
            double a = rng.range(0, TAU);
            double x = 14 * std::cos(a), y = 14 * std::sin(a);
            cairo_move_to(cr, x, y);
            for (int s = 0; s < 4; ++s) {
                // Each of the four steps goes 7 outwards in the bolt's first direction, and the
                // random part, up to 5 either way, makes the zigzag.
                x += 7 * std::cos(a) + rng.range(-5, 5);
                y += 7 * std::sin(a) + rng.range(-5, 5);
                cairo_line_to(cr, x, y);
            }
            setColor(cr, 0x2ad8ff, pose.zap);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke_preserve(cr);
            setColor(cr, 0xffffff, pose.zap);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

// Smoke loops in t with period 1, for t from 0 up. The four puffs are a quarter of a cycle apart;
// each climbs from y = -20 to -46, grows from 3 to 9 and has faded out when it wraps back to the
// start. The seed fixes their sideways places, so a caller should keep it the same through an
// animation.
void paintSmoke(cairo_t* cr, double t, std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 4; ++i) {
        const double phase = std::fmod(t + i * 0.25, 1.0);
        const double x = rng.range(-12, 12) + std::sin(phase * TAU + i) * 4;
        const double y = -20 - phase * 26;
        const double r = 3 + phase * 6;
        cairo_arc(cr, x, y, r, 0, TAU);
        setColor(cr, 0x5d5550, 0.55 * (1 - phase));
        cairo_fill(cr);
    }
}

}  // namespace library::gear
