// Rows of the all-levels test for levels 2, 5, 6, 7, 8 and 9.
#include "levels/LevelFacts.h"

namespace {

std::vector<std::string> joined(std::vector<std::string> links, const std::vector<std::string>& more) {
    links.insert(links.end(), more.begin(), more.end());
    return links;
}

}  // namespace

std::vector<LevelFacts> levelFactsB() {
    return {
        // The walkway: two planks on free pins over two lava pools, the cannon pointing up.
        {.level = 2, .monsters = 3, .bodies = 24, .joints = 16,
         .cannon = {319.8, 396.8, -90}, .woodBodies = 2, .pins = 4},
        // The room: static walls only, two barrels, no joint of its own.
        {.level = 5, .monsters = 3, .bodies = 36, .joints = 12,
         .cannon = {19.8, 241.8, 0}, .layer3 = "Dynamic_Walls", .woodBodies = 0, .pins = 0},
        // Two spoke balls on chains of nine links over two loose planks.
        {.level = 6, .monsters = 3, .bodies = 49, .joints = 32,
         .cannon = {19.8, 281.8, 0}, .woodBodies = 2, .pins = 20,
         .chains = {{chainLinks(7, 9)}, {chainLinks(16, 9)}}},
        // The bridge: two light beams on ground pins, locked together by a wooden piece.
        {.level = 7, .monsters = 4, .bodies = 31, .joints = 20,
         .cannon = {319.8, 396.8, -90}, .woodBodies = 1, .pins = 4},
        // The cart: a spoke body on two free wheels, everything in the top layer.
        {.level = 8, .monsters = 3, .bodies = 24, .joints = 14,
         .cannon = {18.8, 182.8, 0}, .woodBodies = 0, .pins = 2},
        // The hanging bridge: four planks pinned end to end, each on a chain of eleven
        // links; chains 2 and 4 interleave in the document.
        {.level = 9, .monsters = 3, .bodies = 68, .joints = 63,
         .cannon = {19.8, 103.8, 0}, .woodBodies = 0, .pins = 51,
         .chains = {{chainLinks(5, 11)},
                    {joined({"i26"}, chainLinks(28, 10))},
                    {chainLinks(38, 11)},
                    {joined(chainLinks(16, 10), {"i27"})}}},
    };
}
