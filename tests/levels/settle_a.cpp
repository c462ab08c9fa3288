// Levels 1, 3, 4 and 14 wait for the first shot: stepped for 600 frames without any gear
// logic, no body leaves the simulation and none drifts more than a few pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "levels/LevelWorld.h"
#include "parser/objects/BodyLink.h"

namespace {

class LevelAtRestA : public testing::TestWithParam<int> {};

TEST_P(LevelAtRestA, SixHundredFramesMoveNothingOutOfPlace) {
    LevelWorld level(GetParam());
    ASSERT_TRUE(level.built());
    std::vector<std::pair<const b2Body*, b2Vec2>> starts;
    for (const b2Body* b = level.engine().GetBodyList(); b; b = b->GetNext())
        if (b != level.physics().groundBody()) starts.emplace_back(b, LevelWorld::pixels(b));
    level.step(600);
    for (const auto& [body, start] : starts) {
        const auto* link = parser::objects::BodyLink::of(body);
        SCOPED_TRACE(link ? link->alias + " " + link->bodyName : std::string("unlinked body"));
        const b2Vec2 now = LevelWorld::pixels(body);
        ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y));
        EXPECT_TRUE(body->IsEnabled());
        EXPECT_LT((now - start).Length(), 8.0) << "now at " << now.x << ", " << now.y;
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsA, LevelAtRestA, testing::Values(1, 3, 4, 14),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

}  // namespace
