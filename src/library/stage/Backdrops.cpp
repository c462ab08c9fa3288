// "Back_01" to "Back_25": the halls behind the levels. Five halls of five levels each share a
// palette; every level gets its own arrangement of wall panels, pipes, girders, gears and lamps.
// A hall's painter shares nothing: the menus paint it on a worker thread (see LevelArt.h).
#include <cmath>
#include <cstdio>
#include <string>

#include "library/Library.h"
#include "library/Register.h"
#include "library/art/Baked.h"
#include "library/art/Paint.h"
#include "library/stage/LevelShapes.h"

namespace library::stage {

using namespace library::art;

namespace {

// The hall runs on past the picture's edges, so that it fills the view wherever the level puts it.
constexpr double BLEED = 60;

struct Hall {
    std::uint32_t top, bottom;  // the air, top to bottom
    std::uint32_t panel;        // the back wall's panels
    std::uint32_t silhouette;   // machinery far back
    std::uint32_t lamp;
};

constexpr Hall HALLS[] = {
    {0x4a6a8c, 0x1e2c3c, 0x3a5470, 0x22344a, 0xfff0b0},  // blue workshop
    {0x7a5a3e, 0x2e2018, 0x5e4430, 0x3a2a1e, 0xffd080},  // warm mine
    {0x4e3e6e, 0x1c1630, 0x3c3058, 0x241c3a, 0xc8b0ff},  // night plant
    {0x8a3e2a, 0x2a1210, 0x6a3022, 0x3c1a14, 0xffb060},  // foundry
    {0x2e6a6a, 0x0e2428, 0x2a5454, 0x173436, 0xb0fff0},  // deep lab
};

void paintPipe(cairo_t* cr, double x0, double y0, double x1, double y1, double r, std::uint32_t tone) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setColor(cr, shade(tone, -0.35));
    cairo_set_line_width(cr, 2 * r + 2);
    cairo_stroke_preserve(cr);
    setColor(cr, tone);
    cairo_set_line_width(cr, 2 * r);
    cairo_stroke_preserve(cr);
    setColor(cr, shade(tone, 0.18));
    cairo_set_line_width(cr, r * 0.5);
    cairo_stroke(cr);
}

void paintGearSilhouette(cairo_t* cr, double cx, double cy, double r, double turn, std::uint32_t tone) {
    const int teeth = static_cast<int>(r / 5) + 6;
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 2; ++i) {
        const double a = turn + i * TAU / (teeth * 2);
        const double rr = (i % 2) ? r : r * 0.84;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        cairo_line_to(cr, cx + rr * std::cos(a + TAU / (teeth * 2) * 0.9), cy + rr * std::sin(a + TAU / (teeth * 2) * 0.9));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.35, TAU, 0);
    setColor(cr, tone);
    cairo_fill(cr);
}

void paintHall(cairo_t* cr, double w, double h, int level) {
    const Hall& hall = HALLS[((level - 1) / 5) % 5];
    Rng rng(static_cast<std::uint64_t>(level) * 104729);
    linearSource(cr, 0, 0, 0, h, {{0, hall.top}, {1, hall.bottom}});
    cairo_paint(cr);
    // Back wall panels with seams and a few rivets.
    const double pw = rng.range(70, 110), ph = rng.range(55, 80);
    for (double py = -rng.range(0, ph); py < h; py += ph) {
        const double shift = rng.range(0, pw);
        for (double px = -shift; px < w; px += pw) {
            const double tone = rng.range(-0.08, 0.08);
            cairo_rectangle(cr, px + 2, py + 2, pw - 4, ph - 4);
            setColor(cr, shade(hall.panel, tone), 0.55);
            cairo_fill(cr);
            cairo_rectangle(cr, px + 2, py + 2, pw - 4, ph - 4);
            setColor(cr, shade(hall.panel, -0.45), 0.5);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            setColor(cr, shade(hall.panel, 0.35), 0.18);
            cairo_rectangle(cr, px + 3, py + 3, pw - 6, 1.5);
            cairo_fill(cr);
            for (double rx : {px + 8, px + pw - 8}) {
                for (double ry : {py + 8, py + ph - 8}) {
                    cairo_arc(cr, rx, ry, 1.8, 0, TAU);
                    setColor(cr, shade(hall.panel, 0.2), 0.45);
                    cairo_fill(cr);
                }
            }
        }
    }
    // Far machinery: big gears and girder towers in silhouette.
    for (int i = 0; i < 3; ++i) {
        paintGearSilhouette(cr, rng.range(0, w), rng.range(h * 0.15, h * 0.8), rng.range(40, 90), rng.range(0, TAU),
                            shade(hall.silhouette, rng.range(-0.1, 0.1)));
    }
    for (int i = 0; i < 2; ++i) {
        const double tx = rng.range(0, w), tw = rng.range(26, 40);
        cairo_rectangle(cr, tx, 0, 4, h);
        cairo_rectangle(cr, tx + tw, 0, 4, h);
        for (double ty = 0; ty < h; ty += tw) {
            cairo_move_to(cr, tx + 2, ty);
            cairo_line_to(cr, tx + tw + 2, ty + tw);
            cairo_move_to(cr, tx + tw + 2, ty);
            cairo_line_to(cr, tx + 2, ty + tw);
        }
        setColor(cr, hall.silhouette, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_rectangle(cr, tx, 0, 4, h);
        cairo_rectangle(cr, tx + tw, 0, 4, h);
        cairo_fill(cr);
    }
    // Pipes along the wall.
    const std::uint32_t pipe = mix(hall.panel, 0x9aa6b2, 0.35);
    for (int i = 0; i < 3; ++i) {
        const double py = rng.range(h * 0.1, h * 0.9);
        const double r = rng.range(4, 8);
        paintPipe(cr, -10, py, w + 10, py, r, pipe);
        for (double jx = rng.range(20, 80); jx < w; jx += rng.range(90, 160)) {
            cairo_rectangle(cr, jx - 3, py - r - 2, 6, 2 * r + 4);
            setColor(cr, shade(pipe, -0.25));
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 2; ++i) {
        const double px = rng.range(w * 0.1, w * 0.9);
        paintPipe(cr, px, -10, px, h + 10, rng.range(3, 6), pipe);
    }
    // Lamps with their light cones.
    for (int i = 0; i < 3; ++i) {
        const double lx = rng.range(w * 0.1, w * 0.9), ly = rng.range(10, h * 0.3);
        polygonPath(cr, {{lx - 6, ly + 4}, {lx + 6, ly + 4}, {lx + 70, ly + 260}, {lx - 70, ly + 260}});
        linearSource(cr, 0, ly, 0, ly + 260, {{0, hall.lamp, 0.16}, {1, hall.lamp, 0}});
        cairo_fill(cr);
        glow(cr, lx, ly + 3, 26, hall.lamp, 0.45);
        roundedRect(cr, lx - 8, ly - 3, 16, 7, 3);
        setColor(cr, shade(hall.silhouette, -0.3));
        cairo_fill(cr);
        cairo_arc(cr, lx, ly + 4, 3.5, 0, TAU);
        setColor(cr, hall.lamp);
        cairo_fill(cr);
    }
    // Haze toward the floor and a soft vignette.
    linearSource(cr, 0, h * 0.6, 0, h, {{0, hall.bottom, 0}, {1, hall.bottom, 0.55}});
    cairo_paint(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w * 0.75, h * 0.75);
    radialSource(cr, 0, 0, 0.55, 1, {{0, 0x000000, 0}, {1, 0x000000, 0.45}});
    cairo_paint(cr);
    cairo_restore(cr);
}

std::string levelName(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "Back_%02d", level);
    return name;
}

std::shared_ptr<platform::display::DisplayObject> backdrop(const PictureLibrary& library, int level) {
    const std::string name = levelName(level);
    // The hall is painted at the size its level shows it, or a little larger than the view.
    double w = 700, h = 525;
    if (const pugi::xml_document* document = library.levelDocument(level)) {
        if (auto placement = findPicture(document->child("world"), name)) {
            if (placement->width >= 1 && placement->height >= 1 && placement->width < 4000 && placement->height < 4000) {
                w = placement->width;
                h = placement->height;
            }
        }
    }
    return bleedingShape(name, {0, 0, w, h}, BLEED, [w, h, level](cairo_t* cr) {
        cairo_translate(cr, -BLEED, -BLEED);
        paintHall(cr, w + 2 * BLEED, h + 2 * BLEED, level);
    }, 1);
}

}  // namespace

void registerBackdrops(PictureLibrary& library) {
    for (int level = 1; level <= 25; ++level) {
        library.add(levelName(level), [&library, level] { return backdrop(library, level); });
    }
}

}  // namespace library::stage
