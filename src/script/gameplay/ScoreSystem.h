#pragma once
// The player's progress: per level whether it is solved and its best (lowest) shot count,
// their total, and the par of every level. Kept in the local store "saveGame".
#include <array>
#include <vector>

namespace script::gameplay {

class ScoreSystem {
public:
    static constexpr int LEVELS = 25;
    // The par shot count of each level, index level - 1.
    static const std::array<int, LEVELS> bestResults;

    // Stars for a shot count against a par: 3 at most par, 2 at most par + 3, 1 at most
    // par + 6, else 0.
    static int stars(int shots, int par);

    // A fresh record: nothing solved, every best 0.
    ScoreSystem();

    std::vector<bool> solved;
    // 0 = no best yet.
    std::vector<int> bestScore;
    // The sum of bestScore.
    int total = 0;

    // Records a win of level (from 1); true when its best count changed.
    bool solveLevel(int level, int shots);
    int getSolved() const;
    // Solved levels plus three, at most LEVELS.
    int getOpened() const;

    void loadGame();
    void saveGame();
    void clear();

private:
    void recomputeTotal();
};

}  // namespace script::gameplay
