// The elevator pairs of levels 22 and 24: the numbers their placements give the rope, and
// where the rope then holds the two sides. Play hangs the rope from these placements; the
// templates' own vars never take part.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "levels/LevelWorld.h"
#include "levels/level22_24_Rope.h"
#include "parser/objects/BodyLink.h"
#include "script/constants/ID.h"

namespace {

using script::constants::ID;

struct SideNumbers {
    unsigned material;
    b2Vec2 centre;  // the pulled body at the start, pixels
    b2Vec2 roller;
    int length, maxLength, difference;
    double lowestY, highestY;  // the range of the body's centre while the rope is taut
};

struct ElevatorCaseE {
    int level;
    SideNumbers left, right;
    double rope;                      // px
    double leftMaxInEffect;           // px, after the cap of the rope less 60 px
    double rightMaxInEffect;
};

void PrintTo(const ElevatorCaseE& pair, std::ostream* out) { *out << "level " << pair.level; }

// Level 22: the spiked platform over the pit, and the plain platform with the monster,
// which starts at its longest rope. Level 24: the spoke ball above the bricks, its maximum
// of 500 px capped to 360, and the door, which starts at its longest rope.
const ElevatorCaseE kPairs[] = {
    {22,
     {ID::METAL, {355.5f, 247}, {355.5f, 87}, 160, 300, 100, 387, 247},
     {ID::METAL, {563, 387}, {563, 87}, 300, 300, 100, 387, 247},
     460, 300, 300},
    {24,
     {ID::SPOKE, {219, 244}, {219, 34}, 210, 500, 10, 394, 244},
     {ID::METAL, {362, 243}, {362, 33}, 210, 210, 50, 243, 93},
     420, 360, 210},
};

constexpr double kPx = 1e-3;

class ElevatorPairE : public testing::TestWithParam<ElevatorCaseE> {
protected:
    ElevatorPairE() : level_(GetParam().level) {}
    void SetUp() override {
        ASSERT_TRUE(level_.built());
        left_ = elevatorSideE(level_, "Elevator_L");
        right_ = elevatorSideE(level_, "Elevator_R");
        ASSERT_NE(left_.body, nullptr);
        ASSERT_NE(right_.body, nullptr);
    }

    static void expectSide(const ElevatorSideE& side, const SideNumbers& numbers) {
        EXPECT_EQ(parser::objects::BodyLink::of(side.body)->id, numbers.material);
        EXPECT_NEAR(LevelWorld::pixels(side.body).x, numbers.centre.x, kPx);
        EXPECT_NEAR(LevelWorld::pixels(side.body).y, numbers.centre.y, kPx);
        EXPECT_EQ(side.length, numbers.length);
        EXPECT_EQ(side.maxLength, numbers.maxLength);
        EXPECT_EQ(side.difference, numbers.difference);
        EXPECT_NEAR(side.roller.x, numbers.roller.x, kPx);
        EXPECT_NEAR(side.roller.y, numbers.roller.y, kPx);
    }

    LevelWorld level_;
    ElevatorSideE left_, right_;
};

TEST_P(ElevatorPairE, PlacementsGiveTheRopeItsNumbers) {
    {
        SCOPED_TRACE("Elevator_L");
        expectSide(left_, GetParam().left);
    }
    {
        SCOPED_TRACE("Elevator_R");
        expectSide(right_, GetParam().right);
    }
    const auto rope = hangElevatorE(level_, left_, right_);
    ASSERT_TRUE(rope->valid());
    EXPECT_TRUE(rope->taut());
    EXPECT_NEAR(rope->ropeLength() * LevelWorld::kScale, GetParam().rope, kPx);
    EXPECT_NEAR(rope->maxLengthA() * LevelWorld::kScale, GetParam().leftMaxInEffect, kPx);
    EXPECT_NEAR(rope->maxLengthB() * LevelWorld::kScale, GetParam().rightMaxInEffect, kPx);
    EXPECT_NEAR(rope->lengthA() * LevelWorld::kScale, GetParam().left.length, 1e-2);
    EXPECT_NEAR(rope->lengthB() * LevelWorld::kScale, GetParam().right.length, 1e-2);
}

// Over 600 frames at rest the rope keeps both sides within their ranges, and the side that
// starts at its longest rope never sinks below its start.
TEST_P(ElevatorPairE, RopeHoldsBothSidesInRangeForSixHundredFrames) {
    const auto rope = hangElevatorE(level_, left_, right_);
    ASSERT_TRUE(rope->valid());
    double lowestRight = 0;
    for (int frame = 0; frame < 600; ++frame) {
        level_.physics().worldStep();
        rope->afterStep(static_cast<float>(level_.physics().timeStep));
        const double leftY = LevelWorld::pixels(left_.body).y, rightY = LevelWorld::pixels(right_.body).y;
        ASSERT_GE(leftY, GetParam().left.highestY - 0.5) << "frame " << frame;
        ASSERT_LE(leftY, GetParam().left.lowestY + 0.5) << "frame " << frame;
        ASSERT_GE(rightY, GetParam().right.highestY - 0.5) << "frame " << frame;
        ASSERT_LE(rightY, GetParam().right.lowestY + 0.5) << "frame " << frame;
        lowestRight = std::max(lowestRight, rightY);
    }
    EXPECT_LT(lowestRight, GetParam().right.centre.y + 0.5);
    EXPECT_LE((rope->lengthA() + rope->lengthB()) * LevelWorld::kScale, GetParam().rope + 0.5);
}

INSTANTIATE_TEST_SUITE_P(Levels22And24, ElevatorPairE, testing::ValuesIn(kPairs),
                         [](const auto& info) { return "level_" + std::to_string(info.param.level); });

}  // namespace
