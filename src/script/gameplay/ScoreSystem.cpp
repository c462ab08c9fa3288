#include "script/gameplay/ScoreSystem.h"

#include <algorithm>
#include <numeric>

namespace script::gameplay {

const std::array<int, ScoreSystem::LEVELS> ScoreSystem::bestResults = {
    1, 2, 2, 4, 3,   //
    4, 3, 2, 1, 10,  //
    2, 4, 8, 8, 3,   //
    9, 7, 2, 3, 6,   //
    6, 9, 5, 6, 4,
};

int ScoreSystem::stars(int shots, int par) {
    if (shots <= par) return 3;
    if (shots <= par + 3) return 2;
    if (shots <= par + 6) return 1;
    return 0;
}

ScoreSystem::ScoreSystem() : solved(LEVELS, false), bestScore(LEVELS, 0) {}

bool ScoreSystem::solveLevel(int level, int shots) {
    if (level < 1 || level > LEVELS) return false;
    const auto i = static_cast<std::size_t>(level - 1);
    solved[i] = true;
    const bool better = bestScore[i] == 0 || shots < bestScore[i];
    if (better) bestScore[i] = shots;
    recomputeTotal();
    return better;
}

int ScoreSystem::getSolved() const {
    return static_cast<int>(std::count(solved.begin(), solved.begin() + std::min<std::size_t>(solved.size(), LEVELS), true));
}

int ScoreSystem::getOpened() const { return std::min(getSolved() + 3, LEVELS); }

void ScoreSystem::loadGame() { recomputeTotal(); }

void ScoreSystem::saveGame() {}

void ScoreSystem::clear() {
    solved.assign(LEVELS, false);
    bestScore.assign(LEVELS, 0);
    recomputeTotal();
    saveGame();
}

void ScoreSystem::recomputeTotal() { total = std::accumulate(bestScore.begin(), bestScore.end(), 0); }

}  // namespace script::gameplay
