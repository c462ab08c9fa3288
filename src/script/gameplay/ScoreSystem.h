#pragma once
// The player's progress: per level whether it is solved and its best (lowest) shot count,
// their total, and the par of every level. Kept in the local store "saveGame" under the keys
// "bestScore" (25 whole numbers), "solved" (25 Booleans) and "total" (their sum).
//
// A stored record is taken only as far as it is sound: "bestScore" must be a list of 25 and
// "solved" a list of 25, or that key is left fresh; within them, an entry that is not a whole
// number from 0 (bestScore) or not a Boolean (solved) is left fresh. The stored "total" is never
// used: total is always the sum of bestScore. What was left fresh is reported on standard
// error.
//
// Keys of the store that the record does not use are written back as they were read while
// they are small and shallow: nested at most MAX_KEPT_DEPTH deep, and together at most
// MAX_KEPT_BYTES written (and never more than the file that was read). The others are dropped
// at load, with one line on standard error.
//
// A save that fails keeps the record in memory and the old file on disk, and is reported on
// standard error. When the store could not be opened at load, no save is tried, so a stored
// record that could not be read is never overwritten.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace platform::storage {
class Store;
}

namespace script::gameplay {

class ScoreSystem {
public:
    static constexpr int LEVELS = 25;
    // The name of the local store.
    static constexpr const char* STORE = "saveGame";
    // The largest best count taken from a store: 25 of them still sum to an int.
    static constexpr int MAX_STORED_SHOTS = 85'899'345;
    // The most that keys the record does not use keep of the store.
    static constexpr int MAX_KEPT_DEPTH = 8;
    static constexpr std::size_t MAX_KEPT_BYTES = 4096;
    // The par shot count of each level, index level - 1.
    static const std::array<int, LEVELS> bestResults;

    // Stars for a shot count against a par: 3 at most par, 2 at most par + 3, 1 at most
    // par + 6, else 0.
    static int stars(int shots, int par);

    // A fresh record: nothing solved, every best 0.
    ScoreSystem();
    ~ScoreSystem();

    std::vector<bool> solved;
    // 0 = no best yet.
    std::vector<int> bestScore;
    // The sum of bestScore.
    int total = 0;
    // The local store, once loaded (or first saved).
    std::shared_ptr<platform::storage::Store> data;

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
    void takeStored();
    void dropLargeUnusedKeys();

    bool storeUnavailable_ = false;
};

}  // namespace script::gameplay
