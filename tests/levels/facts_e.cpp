// Rows of the all-levels test for levels 21 to 25.
#include "levels/LevelFacts.h"

std::vector<LevelFacts> levelFactsE() {
    return {
        // The lava box: two waiting monsters on loose beams; no joints of its own.
        {.level = 21, .monsters = 2, .bodies = 28, .joints = 8, .cannon = {320.8, 211.8, -90}},
        // The spiked elevator over the pit: the stage in layer 4, the sides' pulley added by play.
        {.level = 22, .monsters = 2, .bodies = 21, .joints = 9, .cannon = {18.8, 154.8, 0},
         .elevators = {{"Elevator_Spoke", "Elevator"}}},
        // The rack on its rail and the pinion on its pin, both to ground.
        {.level = 23, .monsters = 3, .bodies = 31, .joints = 14, .cannon = {19.4, 283.75, 0},
         .layer3 = "Dynamic_Walls", .pins = 1, .rails = 1},
        // The door and the spoke ball on one rope; two wooden boxes on the upper shelf.
        {.level = 24, .monsters = 3, .bodies = 32, .joints = 12, .cannon = {18.8, 264.8, 0},
         .elevators = {{"Spoke_2", "Metal_Door"}}, .woodBodies = 2},
        // The beam on two chains of nine links, each hit parting the chain below the struck link.
        {.level = 25, .monsters = 3, .bodies = 55, .joints = 32, .cannon = {18.8, 212.8, 0}, .woodBodies = 1,
         .pins = 20, .chains = {{chainLinks(10, 9)}, {chainLinks(19, 9)}}},
    };
}
