#include "parser/utils/WorldFixture.h"

namespace parser::utils {
namespace {

class WorldBoxTest : public testing::WorldTest {};

// The game's box runs to y 752 px; a body falling past it is taken out of the simulation.
TEST_F(WorldBoxTest, BodyThatLeavesTheBoxStopsBeingSimulated) {
    b2Body* falling = box(320, 700, 10, 10, b2_dynamicBody, "rock");
    falling->SetLinearVelocity(b2Vec2(0, 30));
    int step = 0;
    while (falling->IsEnabled() && step < 60) {
        physics->worldStep();
        ++step;
    }
    ASSERT_FALSE(falling->IsEnabled());
    // Its whole box lies beyond the lower edge now, and it moves no more.
    EXPECT_GT(falling->GetPosition().y * 30 - 10, 752);
    b2Vec2 frozen = falling->GetPosition();
    steps(5);
    EXPECT_EQ(falling->GetPosition(), frozen);
    EXPECT_TRUE(trace.contains("rock"));
}

TEST_F(WorldBoxTest, BodyStraddlingTheEdgeOrStaticOutsideIsLeftAlone) {
    b2Body* straddling = box(1020, 300, 20, 20, b2_dynamicBody);
    straddling->SetGravityScale(0);
    b2Body* wall = box(2000, 300, 20, 20, b2_staticBody);
    steps(3);
    EXPECT_TRUE(straddling->IsEnabled());
    EXPECT_TRUE(wall->IsEnabled());
}

TEST_F(WorldBoxTest, EachSideOfTheBoxCounts) {
    struct Case {
        double x, y, vx, vy;
    };
    const Case cases[] = {{-370, 300, -60, 0}, {1010, 300, 60, 0}, {320, -262, 0, -60}, {320, 742, 0, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        b2Body* b = circle(c.x, c.y, 5);
        b->SetGravityScale(0);
        b->SetLinearVelocity(b2Vec2(float(c.vx), float(c.vy)));
        steps(2);
        EXPECT_FALSE(b->IsEnabled());
    }
}

}  // namespace
}  // namespace parser::utils
