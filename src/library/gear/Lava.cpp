// The lava pool: a glowing, slowly heaving surface with bubbles that rise and pop; a loop.
#include <cmath>
#include <numbers>

#include "library/Library.h"
#include "library/Register.h"
#include "library/art/Paint.h"
#include "library/art/Picture.h"

namespace library::gear {

using namespace library::art;

namespace {

constexpr double W = 260, H = 50;
constexpr int FRAMES = 20;

// Both waves go through whole turns as t goes from 0 to 1, one turn and two, so the surface closes
// its loop without a jump. They run in opposite directions, and the height stays within 3.5 of
// -18.
double surface(double x, double t) {
    return -H / 2 + 7 + 2.2 * std::sin(x / 23 + t * TAU) + 1.3 * std::sin(x / 9.5 - t * TAU * 2);
}

void paintLava(cairo_t* cr, int frame) {
    // t stops at 0.95 on the last frame; t = 1 would show the surface of frame 1 twice in a row.
    const double t = (frame - 1.0) / FRAMES;
    const double x0 = -W / 2, x1 = W / 2;
    // Heat haze over the surface.
    linearSource(cr, 0, -H / 2, 0, -H / 2 + 10, {{0, 0xff7a1a, 0}, {1, 0xff7a1a, 0.35}});
    cairo_rectangle(cr, x0, -H / 2, W, 10);
    cairo_fill(cr);
    // The molten body.
    cairo_move_to(cr, x0, H / 2);
    // The width is 65 steps of 4, and the extra 0.1 makes sure that the last step, at the right
    // edge, is taken.
    for (double x = x0; x <= x1 + 0.1; x += 4) cairo_line_to(cr, x, surface(x, t));
    cairo_line_to(cr, x1, H / 2);
    cairo_close_path(cr);
    linearSource(cr, 0, -H / 2 + 4, 0, H / 2, {{0, 0xffe45a}, {0.18, 0xff9a1e}, {0.5, 0xe0401a}, {1, 0x8a1408}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip takes the body's path, kept by the fill, and holds crust and veins below the moving
    // surface.
    cairo_clip(cr);
    // Darker crust drifting across, and bright veins.
    Rng rng(5);
    for (int i = 0; i < 14; ++i) {
        // Adding W keeps the value given to fmod from going negative for patches drifting left: 10
        // - 52 + 260 = 218 from the left edge.
        const double cx = x0 + std::fmod(rng.range(0, W) + t * W * 0.25 * (i % 2 ? 1 : -1) + W, W);
        const double cy = rng.range(-H / 2 + 14, H / 2);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rng.range(2.0, 3.5), 1);
        cairo_arc(cr, 0, 0, rng.range(3, 6), 0, TAU);
        cairo_restore(cr);
        setColor(cr, 0x6a0e06, 0.35);
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) {
        const double vy = -H / 2 + 14 + i * 6;
        cairo_move_to(cr, x0, vy);
        for (double x = x0; x <= x1; x += 6) cairo_line_to(cr, x, vy + 2 * std::sin(x / 17 + i + t * TAU));
        setColor(cr, 0xffd23a, 0.25);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The bright skin of the surface.
    cairo_move_to(cr, x0, surface(x0, t));
    for (double x = x0; x <= x1 + 0.1; x += 4) cairo_line_to(cr, x, surface(x, t));
    setColor(cr, 0xfff3a0, 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Bubbles: each swells at its place and pops, at its own time.
    Rng bubbles(11);
    for (int i = 0; i < 7; ++i) {
        const double bx = x0 + 15 + bubbles.range(0, W - 30);
        // Each bubble's offset shifts its cycle, and the wrap at 1 lets it carry on over the end
        // of the loop.
        const double phase = std::fmod(t + bubbles.next(), 1.0);
        const double by = surface(bx, t) + 2;
        // For three quarters of its cycle a bubble swells from radius 1.5 to 6 as a half dome; in
        // the last quarter s runs from 0 to 1 for the pop.
        if (phase < 0.75) {
            const double r = 1.5 + phase * 6;
            cairo_arc(cr, bx, by - r * 0.4, r, std::numbers::pi, TAU);
            cairo_close_path(cr);
            radialSource(cr, bx - r * 0.3, by - r, 0, r * 1.4, {{0, 0xfff6c0}, {1, 0xff7a1a}});
            cairo_fill_preserve(cr);
            setColor(cr, 0xb8300e, 0.8);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        } else {
            const double s = (phase - 0.75) * 4;
            for (int d = 0; d < 5; ++d) {
                const double a = std::numbers::pi * (1.1 + d * 0.2);
                // Five drops fan out upwards, 9 s along their angle, while 10 s * s pulls them
                // down and they shrink from 1.6 to 0.3.
                cairo_arc(cr, bx + 9 * s * std::cos(a), by + 9 * s * std::sin(a) + 10 * s * s, 1.3 * (1 - s) + 0.3, 0, TAU);
                setColor(cr, 0xffd23a, 1 - s);
                cairo_fill(cr);
            }
        }
    }
}

}  // namespace

void registerLava(PictureLibrary& library) {
    library.add("LavaSprite", [] { return bakedClip("LavaSprite", centred(W, H), FRAMES, paintLava); });
}

}  // namespace library::gear
