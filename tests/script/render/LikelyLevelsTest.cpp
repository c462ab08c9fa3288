// The levels that the menus bake ahead, most likely first: the first open level not solved,
// then the other open levels nearest to it.
#include <gtest/gtest.h>

#include <vector>

#include "script/gameplay/ScoreSystem.h"
#include "script/render/LevelArtAhead.h"

namespace script::render {
namespace {

struct Case {
    const char* what;
    std::vector<int> solved;
    std::vector<int> likely;
};

TEST(LikelyLevels, FirstUnsolvedOpenLevelThenTheNearestOpenOnes) {
    std::vector<int> all;
    for (int i = 1; i <= 25; ++i) all.push_back(i);
    std::vector<int> allButTen;
    for (int i : all) {
        if (i != 10) allButTen.push_back(i);
    }
    const Case cases[] = {
        {"a fresh record: three levels open", {}, {1, 2, 3}},
        {"1 and 2 solved", {1, 2}, {3, 4, 2, 5, 1}},
        {"a gap: 2 is left unsolved", {1, 3}, {2, 3, 1, 4, 5}},
        {"all solved: from level 1", all, all},
        {"all but 10", allButTen, {10, 11, 9, 12, 8, 13, 7, 14, 6, 15, 5, 16, 4, 17, 3, 18, 2, 19, 1, 20, 21, 22, 23, 24, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameplay::ScoreSystem record;
        for (int level : c.solved) record.solveLevel(level, 3);
        EXPECT_EQ(likelyLevels(record), c.likely);
    }
}

}  // namespace
}  // namespace script::render
