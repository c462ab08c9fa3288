// The cannon: a round armoured mount on the cannon's body and the laser gun ("gun") that
// turns on it. The gun rests on frame 1; a shot plays its recoil and muzzle flash and
// brings it back to rest on frame 1.
#include <cmath>
#include <numbers>
#include <string>

#include "library/Library.h"
#include "library/Register.h"
#include "library/art/Paint.h"
#include "library/art/Picture.h"
#include "platform/display/Sprite.h"

namespace library::gear {

using namespace library::art;
using platform::display::Rect;

namespace {

constexpr int GUN_FRAMES = 10;
// The picture's box around the mount's centre (the cannon body's centre).
constexpr Rect CANNON_BOX{-33, -46.85, 146, 93.7};
constexpr Rect GUN_BOX{-30, -20, 100, 40};

void paintMount(cairo_t* cr) {
    // Mount plate: an octagon of riveted steel.
    std::vector<std::pair<double, double>> octagon;
    for (int i = 0; i < 8; ++i) {
        const double a = (i + 0.5) * TAU / 8;
        octagon.emplace_back(32 * std::cos(a), 32 * std::sin(a));
    }
    polygonPath(cr, octagon);
    linearSource(cr, -32, -32, 32, 32, {{0, 0x9aa7b5}, {0.5, 0x5c6875}, {1, 0x2f3841}});
    fillOutlined(cr, 2);
    for (int i = 0; i < 8; ++i) {
        const double a = (i + 0.5) * TAU / 8;
        rivet(cr, 26 * std::cos(a), 26 * std::sin(a), 1.8);
    }
    // Dome.
    cairo_arc(cr, 0, 0, 21, 0, TAU);
    radialSource(cr, -7, -8, 0, 26, {{0, 0xe3e9ef}, {0.45, 0x8995a3}, {1, 0x3a434d}});
    fillOutlined(cr, 1.8);
    // Energy ring.
    cairo_arc(cr, 0, 0, 15, 0, TAU);
    setColor(cr, 0x1b6f8a);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 15, 0, TAU);
    setColor(cr, 0x7ff3ff, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The gun pointing right from its pivot; recoil pulls it back, flash in 0..1.
void paintGun(cairo_t* cr, double recoil, double flash) {
    cairo_translate(cr, -recoil, 0);
    // Barrel.
    cairo_move_to(cr, -6, -11);
    cairo_line_to(cr, 46, -8);
    cairo_line_to(cr, 46, 8);
    cairo_line_to(cr, -6, 11);
    cairo_close_path(cr);
    linearSource(cr, 0, -11, 0, 11, {{0, 0x4b5560}, {0.25, 0xdfe6ed}, {0.55, 0x7f8c9a}, {1, 0x2c343c}});
    fillOutlined(cr, 1.8);
    // Energy coils along the barrel.
    for (double cx : {12.0, 22.0, 32.0}) {
        roundedRect(cr, cx - 2.5, -10.5, 5, 21, 2);
        linearSource(cr, 0, -10, 0, 10, {{0, 0x9ff8ff}, {0.5, 0x27b9dc}, {1, 0x0f5a72}});
        fillOutlined(cr, 1);
    }
    // Muzzle.
    roundedRect(cr, 44, -10, 12, 20, 3);
    linearSource(cr, 0, -10, 0, 10, {{0, 0x39424c}, {0.3, 0xc9d2dc}, {1, 0x232a31}});
    fillOutlined(cr, 1.6);
    cairo_rectangle(cr, 53, -4, 3, 8);
    setColor(cr, 0x7ff3ff);
    cairo_fill(cr);
    // Pivot hub.
    cairo_arc(cr, 0, 0, 10, 0, TAU);
    radialSource(cr, -3, -3, 0, 12, {{0, 0xf0f4f8}, {0.6, 0x8793a0}, {1, 0x3a434d}});
    fillOutlined(cr, 1.6);
    glow(cr, 0, 0, 5, 0x7ff3ff, 0.9);
    if (flash > 0) {
        glow(cr, 58, 0, 14 * flash + 4, 0x9ff8ff, flash);
        glow(cr, 58, 0, 6 * flash + 2, 0xffffff, flash);
    }
}

std::shared_ptr<platform::display::MovieClip> gunClip() {
    auto gun = bakedClip("LaserSprite.gun", GUN_BOX, GUN_FRAMES, [](cairo_t* cr, int f) {
        if (f == 1) {
            paintGun(cr, 0, 0);
            return;
        }
        const double t = (f - 2.0) / (GUN_FRAMES - 2);  // 0 at the shot, 1 back at rest
        paintGun(cr, 6 * std::sin(std::numbers::pi * std::sqrt(1 - t)) * (1 - t), std::max(0.0, 1 - 3 * t));
    });
    gun->setName("gun");
    platform::display::MovieClip* self = gun.get();
    gun->addFrameScript(1, [self] { self->stop(); });
    gun->addFrameScript(GUN_FRAMES, [self] { self->gotoAndStop(1); });
    return gun;
}

}  // namespace

void registerCannon(PictureLibrary& library) {
    library.add("LaserSprite", [] {
        auto cannon = std::make_shared<platform::display::Sprite>();
        // The mount's art is the picture's whole box, so the cannon keeps its size at rest.
        auto mount = bakedShape("LaserSprite.mount", CANNON_BOX, paintMount);
        cannon->addChild(mount);
        cannon->addChild(gunClip());
        return cannon;
    });
}

}  // namespace library::gear
