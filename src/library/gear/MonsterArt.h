#pragma once
// Painting the four monsters in any pose. They face right, centred on their body circle
// (radius 26), feet on the ground 27 px below the centre.
#include <cairo.h>

#include <cstdint>

namespace library::gear {

enum class Eyes { OPEN, ANGRY, WIDE, CLOSED, CROSSED, DAZED };

struct MonsterPose {
    double squashX = 1;      // body scale about the feet
    double squashY = 1;
    double lift = 0;         // body raised above the feet, px
    double stride = 0;       // -1..1: front foot forward (+) or back (-)
    double armsUp = 0;       // 0 down, 1 flung up
    Eyes eyes = Eyes::ANGRY;
    bool mouthOpen = false;
    double char_ = 0;        // 0 fresh colour, 1 burnt black
    double zap = 0;          // electric glow 0..1
    double sink = 0;         // px sunk into lava (the part below the surface glows)
};

// Monster kind 1 to 4.
void paintMonster(cairo_t* cr, int kind, const MonsterPose& pose);

// Smoke puffs rising from above the head, t in 0..1 along their rise.
void paintSmoke(cairo_t* cr, double t, std::uint64_t seed);

}  // namespace library::gear
