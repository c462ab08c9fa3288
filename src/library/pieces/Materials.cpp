/*
 * Paints rectangles of wood, steel and stone onto a cairo context supplied by the caller. Each
 * painter saves the context, clips to its rectangle, lays a base gradient, adds texture and
 * shading over it and restores the context, so neither its clip nor its colours reach the caller.
 * The irregular detail comes from a generator seeded by the caller or, for steel, by the plate's
 * size, which makes a repeated call draw the same surface. The order and number of random draws
 * are therefore part of the look: an extra draw changes whatever is drawn after it.
 */
#include "library/pieces/Materials.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "library/art/Paint.h"

namespace library::pieces {

using namespace library::art;

void paintWood(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed, bool vertical) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if (vertical) {
        // Draw as a horizontal plank turned a quarter.
        cairo_translate(cr, x + w, y);
        // The clip is already set in the caller's coordinates. From here x runs down the plank and
        // y runs from its right edge to the left, so the lit "top" edge ends up on the right. The
        // translation needs the old width and must come before the swap.
        cairo_rotate(cr, std::numbers::pi / 2);
        std::swap(w, h);
        x = 0;
        y = 0;
    }
    Rng rng(seed);
    linearSource(cr, 0, y, 0, y + h, {{0, 0xe8a860}, {0.45, 0xc98642}, {1, 0x93552a}});
    cairo_paint(cr);

    // Grain: long wavy lines, a little darker than the wood.
    const int lines = std::max(3, static_cast<int>(h / 3.2));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < lines; ++i) {
        // A line strays at most 0.3 of a row from its row's middle, so the centre lines of
        // neighbours stay at least 0.4 of a row apart.
        const double gy = y + (i + 0.5 + rng.range(-0.3, 0.3)) * h / lines;
        const double phase = rng.range(0, TAU);
        const double wave = rng.range(0.3, 1.1);
        const double period = rng.range(25, 60);
        cairo_move_to(cr, x - 2, gy);
        // The line starts 2 px before the plank and runs on past its far end, so the clip cuts it
        // and the round caps do not show.
        for (double gx = x; gx <= x + w + 4; gx += 4) {
            cairo_line_to(cr, gx, gy + wave * std::sin(phase + gx / period * TAU));
        }
        setColor(cr, 0x6e3a18, rng.range(0.18, 0.4));
        cairo_set_line_width(cr, rng.range(0.5, 1.1));
        cairo_stroke(cr);
    }
    // Knots.
    const int knots = static_cast<int>(w / 70.0 + rng.range(0, 1.2));
    // Widths decide the count: a plank of 172.1 has 2.46 plus up to 1.2, so two or three knots,
    // while one narrower than 56 has none.
    for (int k = 0; k < knots; ++k) {
        const double kx = x + rng.range(0.12, 0.88) * w;
        const double ky = y + rng.range(0.3, 0.7) * h;
        const double kr = std::min(h * 0.22, rng.range(2.0, 3.5));
        // Counts down so that the dark core, ring 1, is painted last. The stretch is undone before
        // stroking, which keeps the rings' lines equally thin all round.
        for (int ring = 3; ring >= 1; --ring) {
            cairo_save(cr);
            cairo_translate(cr, kx, ky);
            cairo_scale(cr, 2.2, 1);
            cairo_arc(cr, 0, 0, kr * ring / 3.0 + 0.4, 0, TAU);
            cairo_restore(cr);
            setColor(cr, ring == 1 ? 0x5a2c10 : 0x7a4320, ring == 1 ? 0.8 : 0.35);
            if (ring == 1) {
                cairo_fill(cr);
            } else {
                cairo_set_line_width(cr, 0.7);
                cairo_stroke(cr);
            }
        }
    }
    // Light on the top edge, shadow on the bottom edge, dark ends.
    setColor(cr, 0xffe0b0, 0.55);
    cairo_rectangle(cr, x, y, w, std::max(1.0, h * 0.12));
    cairo_fill(cr);
    setColor(cr, 0x4a2410, 0.35);
    cairo_rectangle(cr, x, y + h * 0.84, w, h * 0.16);
    cairo_fill(cr);
    // The ends darken over 5 px. At w = 100 the inner stops lie at 0.05 and 0.95; below 10 px both
    // are held at 0.5, so they cannot cross and the stops stay in order.
    linearSource(cr, x, 0, x + w, 0, {{0, 0x4a2410, 0.35}, {std::min(0.5, 5 / w), 0x4a2410, 0},
                                      {std::max(0.5, 1 - 5 / w), 0x4a2410, 0}, {1, 0x4a2410, 0.35}});
    cairo_paint(cr);
    cairo_restore(cr);
}

void paintSteelPlate(cairo_t* cr, double x, double y, double w, double h, bool rivets) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    linearSource(cr, x, y, x + w * 0.3, y + h, {{0, 0xc9d2dc}, {0.45, 0x8d9aa8}, {0.55, 0x7f8c9a}, {1, 0x56616d}});
    cairo_paint(cr);
    // Brushed streaks.
    Rng rng(static_cast<std::uint64_t>(w * 31 + h * 17));
    // The generator is seeded from the plate's size, so two plates of the same size carry the same
    // streaks.
    for (double sy = y + 1.5; sy < y + h; sy += 2.5) {
        cairo_move_to(cr, x, sy);
        cairo_line_to(cr, x + w, sy + rng.range(-0.6, 0.6));
        setColor(cr, rng.next() < 0.5 ? 0xffffff : 0x1c2630, rng.range(0.03, 0.09));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // Bevel: light top-left edges, dark bottom-right edges.
    const double b = std::clamp(std::min(w, h) * 0.14, 1.0, 3.0);
    // The light and the dark half are six-cornered strips that meet along the diagonals at the
    // bottom left and top right corners. Their width b is 14 % of the shorter side, held between 1
    // and 3 px.
    setColor(cr, 0xf2f6fa, 0.6);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w - b, y + b);
    cairo_line_to(cr, x + b, y + b);
    cairo_line_to(cr, x + b, y + h - b);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, 0x27303a, 0.55);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_line_to(cr, x + b, y + h - b);
    cairo_line_to(cr, x + w - b, y + h - b);
    cairo_line_to(cr, x + w - b, y + b);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (rivets && std::min(w, h) >= 9) {
        const double r = std::clamp(std::min(w, h) * 0.12, 1.2, 2.4);
        // Puts a rivet's rim 1.5 px inside the bevel. On a large plate that is 3 + 2.4 + 1.5 =
        // 6.9.
        const double inset = std::min(std::min(w, h) / 2, b + r + 1.5);
        auto row = [&](double x0, double y0, double x1, double y1) {
            const double len = std::hypot(x1 - x0, y1 - y0);
            // Dividing by at least 1 puts a rivet at both ends of the row. Truncation makes the
            // gaps 22 px or wider on rows at least that long: 50 px gives n = 2, three rivets 25
            // px apart.
            const int n = std::max(1, static_cast<int>(len / 22));
            for (int i = 0; i <= n; ++i) {
                const double t = n == 0 ? 0.5 : static_cast<double>(i) / n;
                rivet(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r);
            }
        };
        // Two rows need a shorter side of at least 4 * 6.9 = 27.6 px. A plate 24.3 wide and 142.95
        // high gets a single column down its middle instead.
        if (std::min(w, h) < 4 * inset) {
            if (w >= h) row(x + inset, y + h / 2, x + w - inset, y + h / 2);
            else row(x + w / 2, y + inset, x + w / 2, y + h - inset);
        } else {
            row(x + inset, y + inset, x + w - inset, y + inset);
            row(x + inset, y + h - inset, x + w - inset, y + h - inset);
            if (h > 8 * inset) {
                const int n = std::max(1, static_cast<int>((h - 2 * inset) / 22));
                // Starts at 1 and stops before n because the two rows above have already filled
                // the corners. A height of 100 gives n = 3, so two more rivets on either side.
                for (int i = 1; i < n; ++i) {
                    const double ry = y + inset + (h - 2 * inset) * i / n;
                    rivet(cr, x + inset, ry, r);
                    rivet(cr, x + w - inset, ry, r);
                }
            }
        }
    }
    cairo_restore(cr);
}

namespace {

// The box around a point reaching `r` each way and two device pixels more, which
// antialiasing may touch.
platform::display::Rect reach(cairo_t* cr, double cx, double cy, double r) {
    double ux = 2, uy = 2;
    // Turns two device pixels into user units, so the margin follows the current scale: at a scale
    // of 2 it adds 1 unit.
    cairo_device_to_user_distance(cr, &ux, &uy);
    const double e = r + std::max(std::abs(ux), std::abs(uy));
    return {cx - e, cy - e, 2 * e, 2 * e};
}

}  // namespace

void paintStone(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed, std::uint32_t base,
                const Shows& shows) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    Rng rng(seed);
    linearSource(cr, 0, y, 0, y + h, {{0, shade(base, 0.12)}, {1, shade(base, -0.25)}});
    cairo_paint(cr);
    // Pebbles of varied tone, then their shading.
    const int count = static_cast<int>(w * h / 260) + 3;
    for (int i = 0; i < count; ++i) {
        // Centres may lie up to 4 px outside the rectangle, so that some pebbles are cut by its
        // edge instead of all stopping short of it.
        const double px = x + rng.range(-4, w + 4);
        const double py = y + rng.range(-4, h + 4);
        const double pr = rng.range(2.5, 7.5);
        const std::uint32_t tone = shade(base, rng.range(-0.22, 0.18));
        const double turn = rng.range(0, std::numbers::pi);
        // The last of the pebble's six draws. A new draw belongs above the skip that follows, or
        // the stones would differ with what `shows` answers.
        const double stretch = rng.range(1.0, 1.7);
        // Stretched by at most 1.7, outlined 0.7 wide.
        if (shows && !shows(reach(cr, px, py, pr * 1.7 + 0.35))) continue;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, turn);
        cairo_scale(cr, stretch, 1);
        cairo_arc(cr, 0, 0, pr, 0, TAU);
        cairo_restore(cr);
        // Set after the turn and stretch are undone, so the highlight sits at the upper left of
        // the pebble whichever way it is turned.
        radialSource(cr, px - pr * 0.3, py - pr * 0.4, 0, pr * 1.6, {{0, shade(tone, 0.25)}, {1, shade(tone, -0.2)}});
        cairo_fill_preserve(cr);
        setColor(cr, shade(base, -0.55), 0.45);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    // A few cracks.
    const int cracks = static_cast<int>(w * h / 5000) + 1;
    for (int i = 0; i < cracks; ++i) {
        double cx = x + rng.range(0, w), cy = y + rng.range(0, h);
        // Four steps of at most 9 and 6 each way, stroked 0.8 wide with mitred joins (a miter
        // reaches at most ten half widths out).
        const bool hidden = shows && !shows(reach(cr, cx, cy, 36 + 4));
        cairo_move_to(cr, cx, cy);
        for (int s = 0; s < 4; ++s) {
            cx += rng.range(-9, 9);
            cy += rng.range(-6, 6);
            cairo_line_to(cr, cx, cy);
        }
        if (hidden) {
            // The crack's path was built to make its draws; dropped here, it cannot be stroked
            // together with the next visible one.
            cairo_new_path(cr);
            continue;
        }
        setColor(cr, shade(base, -0.6), 0.5);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace library::pieces
