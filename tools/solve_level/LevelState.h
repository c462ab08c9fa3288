#pragma once
// What the solver reads from the running level after a frame: whether it may shoot again
// (every bolt ended, the gun at rest, the loose bodies still) and how far a state has got
// towards the win. Reading changes nothing in the game.
#include <vector>

namespace script::gameplay {
class Game;
}

namespace solve {

struct LevelCounts {
    int bodies = 0;
    int joints = 0;
};

LevelCounts countsOf(const script::gameplay::Game& game);

// Every bolt ended and the gun back on its rest frame.
bool boltsDone(const script::gameplay::Game& game);
// No dynamic body but the monsters moves faster than a slow drift.
bool bodiesStill(const script::gameplay::Game& game);
// How far each monster is from the nearest danger (a barrel, a brick, a spoke, lava), in
// physics units; by monster, in set-up order (0 for a dead one).
std::vector<double> dangerDistances(const script::gameplay::Game& game);

// Where a dynamic body stood, to see later how far things were pushed.
struct BodyStart {
    const void* body = nullptr;
    double x = 0;
    double y = 0;
};
std::vector<BodyStart> dynamicBodies(const script::gameplay::Game& game);
// How far (physics units, each body's share at most 3) the dynamic bodies that still exist
// stand from where they stood.
double pushedDistance(const script::gameplay::Game& game, const std::vector<BodyStart>& start);

// Kills first; then joints broken, bodies made or lost (cuts, blasts), and how far the live
// monsters have moved from where they stood at the level's start and come nearer to danger.
double progressScore(const script::gameplay::Game& game, const LevelCounts& start,
                     const double* startX, const double* startY, const std::vector<double>& startDanger);

}  // namespace solve
