// The elevator pairs of levels 22 and 24, as the game's elevator hangs them from the two
// placements named Elevator_L and Elevator_R: which bodies it pulls, where its rollers and its
// drawn rope ends stand, the rope's lengths and maxima in effect, and where the rope then holds
// the two sides. The templates' own vars never take part.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "parser/objects/BodyLink.h"
#include "platform/display/BitmapData.h"
#include "script/constants/ID.h"
#include "script/gear/Elevator.h"
#include "script/gear/GearLevel.h"
#include "TestNames.h"

namespace {

using script::constants::ID;
using script::gear::Elevator;

constexpr double kScale = parser::utils::PhysicWorld::physScale;

struct SideNumbers {
    unsigned material;
    b2Vec2 centre;   // the pulled body at the start, pixels
    b2Vec2 roller;   // the pulley's ground anchor
    b2Vec2 roll;     // the Roll clip
    b2Vec2 ropeEnd;  // the drawn rope's end at the start
    int length, difference;
    double lowestY, highestY;  // the range of the body's centre while the rope is taut
};

struct ElevatorCaseE {
    int level;
    SideNumbers left, right;
    double rope;             // px
    double leftMaxInEffect;  // px, after the cap of the rope less 60 px
    double rightMaxInEffect;
};

void PrintTo(const ElevatorCaseE& pair, std::ostream* out) { *out << "level " << pair.level; }

// Level 22: the spiked platform over the pit, and the plain platform with the monster,
// which starts at its longest rope. Level 24: the spoke ball above the bricks, its maximum
// of 500 px capped to 360, and the door, which starts at its longest rope.
const ElevatorCaseE kPairs[] = {
    {22,
     {ID::METAL, {355.5f, 247}, {355.5f, 87}, {359.5f, 91}, {355.5f, 147}, 160, 100, 387, 247},
     {ID::METAL, {563, 387}, {563, 87}, {559, 91}, {563, 287}, 300, 100, 387, 247},
     460, 300, 300},
    {24,
     {ID::SPOKE, {219, 244}, {219, 34}, {223, 38}, {219, 234}, 210, 10, 394, 244},
     {ID::METAL, {362, 243}, {362, 33}, {358, 37}, {362, 193}, 210, 50, 243, 93},
     420, 360, 210},
};

constexpr double kPx = 1e-3;

class ElevatorPairE : public testing::TestWithParam<ElevatorCaseE> {
protected:
    void SetUp() override {
        platform::tween::Engine::main().clear();
        level_ = GearLevel::startLevel(GetParam().level);
        ASSERT_TRUE(level_->world);
        // As the level's set-up builds it: the placements by name, Elevator_L first.
        const auto left = level_->layers->getInstancesByName("Elevator_L");
        const auto right = level_->layers->getInstancesByName("Elevator_R");
        ASSERT_EQ(left.size(), 1u);
        ASSERT_EQ(right.size(), 1u);
        level_->elevators.push_back(std::make_unique<Elevator>(left[0], right[0], *level_));
    }
    void TearDown() override {
        level_->destroy();
        platform::tween::Engine::main().clear();
    }

    Elevator& elevator() const { return *level_->elevators.front(); }
    static b2Vec2 pixels(const b2Body* body) { return static_cast<float>(kScale) * body->GetPosition(); }

    static void expectSide(const b2Body* body, platform::display::Point roller,
                           const std::shared_ptr<platform::display::DisplayObject>& roll, int difference,
                           const SideNumbers& numbers) {
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(parser::objects::BodyLink::of(body)->id, numbers.material);
        EXPECT_NEAR(pixels(body).x, numbers.centre.x, kPx);
        EXPECT_NEAR(pixels(body).y, numbers.centre.y, kPx);
        EXPECT_NEAR(roller.x, numbers.roller.x, kPx);
        EXPECT_NEAR(roller.y, numbers.roller.y, kPx);
        ASSERT_NE(roll, nullptr);
        EXPECT_NEAR(roll->x(), numbers.roll.x, kPx);
        EXPECT_NEAR(roll->y(), numbers.roll.y, kPx);
        EXPECT_EQ(difference, numbers.difference);
    }

    std::shared_ptr<GearLevel> level_;
};

TEST_P(ElevatorPairE, PlacementsGiveTheRopeItsNumbers) {
    const Elevator& e = elevator();
    {
        SCOPED_TRACE("Elevator_L");
        expectSide(e.elevator_L, e.g1, e.roll_L, e.diff_L, GetParam().left);
    }
    {
        SCOPED_TRACE("Elevator_R");
        expectSide(e.elevator_R, e.g2, e.roll_R, e.diff_R, GetParam().right);
    }
    const auto* rope = e.rope();
    ASSERT_NE(rope, nullptr);
    EXPECT_TRUE(rope->taut());
    EXPECT_NEAR(rope->ropeLength() * kScale, GetParam().rope, kPx);
    EXPECT_NEAR(rope->maxLengthA() * kScale, GetParam().leftMaxInEffect, kPx);
    EXPECT_NEAR(rope->maxLengthB() * kScale, GetParam().rightMaxInEffect, kPx);
    EXPECT_NEAR(rope->lengthA() * kScale, GetParam().left.length, 1e-2);
    EXPECT_NEAR(rope->lengthB() * kScale, GetParam().right.length, 1e-2);
}

// The drawn rope reaches down to each side's own end point and no further.
TEST_P(ElevatorPairE, TheRopeIsDrawnToEachSidesOwnEnd) {
    platform::display::BitmapData canvas(640, 480, true, 0);
    canvas.draw(*elevator().jointSprite);
    for (const SideNumbers* side : {&GetParam().left, &GetParam().right}) {
        const int x = static_cast<int>(side->ropeEnd.x), y = static_cast<int>(side->ropeEnd.y);
        EXPECT_EQ(canvas.getPixel32(x, y - 3), 0xFF000000u | Elevator::CORE_COLOR) << x << ", " << y;
        EXPECT_EQ(canvas.getPixel32(x, y + 4) >> 24, 0u) << x << ", " << y;
    }
}

// Over 600 frames at rest the rope keeps both sides within their ranges, and the side that
// starts at its longest rope never sinks below its start.
TEST_P(ElevatorPairE, RopeHoldsBothSidesInRangeForSixHundredFrames) {
    const Elevator& e = elevator();
    double lowestRight = 0;
    for (int frame = 0; frame < 600; ++frame) {
        level_->frame();
        const double leftY = pixels(e.elevator_L).y, rightY = pixels(e.elevator_R).y;
        ASSERT_GE(leftY, GetParam().left.highestY - 0.5) << "frame " << frame;
        ASSERT_LE(leftY, GetParam().left.lowestY + 0.5) << "frame " << frame;
        ASSERT_GE(rightY, GetParam().right.highestY - 0.5) << "frame " << frame;
        ASSERT_LE(rightY, GetParam().right.lowestY + 0.5) << "frame " << frame;
        lowestRight = std::max(lowestRight, rightY);
    }
    EXPECT_LT(lowestRight, GetParam().right.centre.y + 0.5);
    EXPECT_LE((e.rope()->lengthA() + e.rope()->lengthB()) * kScale, GetParam().rope + 0.5);
}

INSTANTIATE_TEST_SUITE_P(Levels22And24, ElevatorPairE, testing::ValuesIn(kPairs),
                         [](const auto& info) { return testnames::level(info.param.level); });

}  // namespace
