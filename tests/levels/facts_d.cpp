// Rows of the all-levels test for levels 17 to 20.
#include "levels/LevelFacts.h"

namespace {

// Level 19's left chain: nine links, then the waiting monster's placement i13, then two more.
std::vector<std::string> level19LeftChain() {
    std::vector<std::string> links = chainLinks(4, 9);
    links.insert(links.end(), {"i14", "i15"});
    return links;
}

}  // namespace

std::vector<LevelFacts> levelFactsD() {
    return {
        // The rack on its rail and the pinion on its pin; the plank locked at both ends.
        {.level = 17, .monsters = 2, .bodies = 21, .joints = 12, .cannon = {258.4, 426.75, -90},
         .layer3 = "Dynamic_Walls", .woodBodies = 1, .pins = 3, .rails = 1},
        // The beam on the upright plank, the spoke ball and the barrel: nothing joined.
        {.level = 18, .monsters = 3, .bodies = 28, .joints = 12, .cannon = {18.4, 269.75, 0},
         .layer3 = "Dynamic_Walls", .woodBodies = 1},
        // The see-saw and the brick on two chains of eleven links; a hit frees what hangs below.
        {.level = 19, .monsters = 2, .bodies = 43, .joints = 35, .cannon = {19.8, 183.8, 0}, .pins = 27,
         .chains = {{level19LeftChain()}, {chainLinks(16, 11)}}},
        // The pole and the two bars over the lava: nothing joined.
        {.level = 20, .monsters = 3, .bodies = 30, .joints = 12, .cannon = {20, 141, 0}},
    };
}
