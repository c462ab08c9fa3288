/*
 * Builds the expected figures for levels 1, 3, 4 and 14, one row per level, as data without
 * checks. Fields that a row leaves out keep their defaults from LevelFacts. Consecutive chains
 * continue the numbering: chainLinks(3, 8) ends at link 10, so the next starts at 11.
 */
#include "levels/LevelFacts.h"

std::vector<LevelFacts> levelFactsA() {
    return {
        {.level = 1, .monsters = 2, .bodies = 30, .joints = 22, .cannon = {19.8, 91.8, 0},
         .woodBodies = 1, .pins = 14,
         .chains = {{chainLinks(5, 11)}}},
        {.level = 3, .monsters = 3, .bodies = 65, .joints = 52, .cannon = {19.8, 261.8, 0},
         .woodBodies = 0, .pins = 40,
         .chains = {{chainLinks(3, 8)}, {chainLinks(11, 8)}, {chainLinks(19, 10)}, {chainLinks(29, 10)}}},
        {.level = 4, .monsters = 3, .bodies = 51, .joints = 40, .cannon = {19.8, 91.8, 0},
         .woodBodies = 0, .pins = 28,
         .chains = {{chainLinks(1, 13), true}, {chainLinks(14, 13), true}}},
        {.level = 14, .monsters = 4, .bodies = 49, .joints = 34, .cannon = {19.8, 261.8, 0},
         .woodBodies = 2, .pins = 18,
         .chains = {{chainLinks(14, 7)}, {chainLinks(21, 7)}}},
    };
}
