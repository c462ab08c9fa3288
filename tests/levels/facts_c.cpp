// Rows of the all-levels test for levels 10, 11, 12, 13, 15 and 16.
#include "levels/LevelFacts.h"

std::vector<LevelFacts> levelFactsC() {
    return {
        // Wooden upright and shelf piece, each locked at both ends; one barrel.
        {.level = 10, .monsters = 3, .bodies = 25, .joints = 16,
         .cannon = {18.4, 244.75, 0}, .layer3 = "Dynamic_Walls", .woodBodies = 2, .pins = 4},
        // Two bricks on four chains of seven links, a third brick locked on a pole.
        {.level = 11, .monsters = 3, .bodies = 53, .joints = 46,
         .cannon = {19.8, 283.8, 0}, .woodBodies = 0, .pins = 34,
         .chains = {{chainLinks(7, 7)}, {chainLinks(14, 7)}, {chainLinks(22, 7)}, {chainLinks(29, 7)}}},
        // Metal T-frame on two upright planks; its lock is the only joint.
        {.level = 12, .monsters = 2, .bodies = 26, .joints = 9,
         .cannon = {15.4, 307.75, 0}, .layer3 = "Dynamic_Walls", .woodBodies = 2, .pins = 1},
        // The swing: its chains' pins to ground come last, so a hit on a top link drops the chain.
        {.level = 13, .monsters = 3, .bodies = 54, .joints = 40,
         .cannon = {19.4, 207.75, 0}, .layer3 = "Dynamic_Walls", .woodBodies = 1, .pins = 28,
         .chains = {{chainLinks(4, 12), true}, {chainLinks(16, 12), true}}},
        // The stone box on two chains of eleven links, its lid locked to it.
        {.level = 15, .monsters = 2, .bodies = 45, .joints = 34,
         .cannon = {619.4, 252.75, -180}, .layer3 = "Dynamic_Walls", .woodBodies = 2, .pins = 26,
         .chains = {{chainLinks(5, 11)}, {chainLinks(16, 11)}}},
        // The shaft: two planks locked to both posts, lava on both sides of the cannon.
        {.level = 16, .monsters = 2, .bodies = 23, .joints = 12,
         .cannon = {319.8, 416.8, -90}, .woodBodies = 2, .pins = 4},
    };
}
