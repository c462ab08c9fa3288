#pragma once
// What the all-levels test checks of each level document, one row per level.
//
// Five row files each return the rows of their levels:
//   facts_a.cpp  levelFactsA()  levels 1, 3, 4, 14
//   facts_b.cpp  levelFactsB()  levels 2, 5, 6, 7, 8, 9
//   facts_c.cpp  levelFactsC()  levels 10, 11, 12, 13, 15, 16
//   facts_d.cpp  levelFactsD()  levels 17 to 20
//   facts_e.cpp  levelFactsE()  levels 21 to 25
// A row:
//
//   #include "levels/LevelFacts.h"
//   std::vector<LevelFacts> levelFactsB() {
//       return {
//           {.level = 2, .monsters = 3, .bodies = 40, .joints = 20,
//            .cannon = {19.8, 91.8, 0}, .woodBodies = 2, .pins = 8,
//            .chains = {{chainLinks(5, 11)}}},
//       };
//   }
//
// Counts are of what the import builds: template bodies and joints of placements
// included (a Monster placement is 5 bodies and 4 pins), the world's ground body not.
#include <ostream>
#include <string>
#include <vector>

// Rows name only the fields that matter for their level and leave the rest at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

struct CannonFacts {
    double x = 0;
    double y = 0;
    double angle = 0;  // degrees, as the placement's position gives it
};

struct ChainFacts {
    std::vector<std::string> links;  // placement aliases of the links, top down
    // The top link's pin to ground is its newest joint, so a first hit on the top link
    // drops the whole chain. Otherwise every link's newest joint is its pin to the link
    // (or held object) below it.
    bool topPinLast = false;
};

struct ElevatorFacts {
    std::string left;   // template of the placement named "Elevator_L"
    std::string right;  // template of the placement named "Elevator_R"
};

struct LevelFacts {
    int level = 0;
    int monsters = 0;    // "Monster" placements: the kill target
    int bodies = 0;      // physics bodies the import makes
    int joints = 0;      // physics joints the import makes
    CannonFacts cannon;  // the one "Laser" placement
    std::string layer3 = "Physic_Walls";  // name of layer 3 ("Dynamic_Walls" in some levels)
    std::vector<ElevatorFacts> elevators;  // empty, or the one pair
    int woodBodies = 0;  // bodies of material WOOD
    int pins = 0;        // "Pin" joints of the document itself
    int rails = 0;       // "Rail" joints of the document itself
    std::vector<ChainFacts> chains;
};

// How a row shows in test output.
void PrintTo(const LevelFacts& facts, std::ostream* out);

// "i<first>" ... "i<first + count - 1>": the aliases of a chain's links.
std::vector<std::string> chainLinks(int first, int count);

std::vector<LevelFacts> levelFactsA();
std::vector<LevelFacts> levelFactsB();
std::vector<LevelFacts> levelFactsC();
std::vector<LevelFacts> levelFactsD();
std::vector<LevelFacts> levelFactsE();

// Every row of every row file, in level order.
std::vector<LevelFacts> allLevelFacts();
