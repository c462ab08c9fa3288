/*
 * Simulates a rope over two rollers in a real Box2D world and checks its lengths and limits. The
 * fixture hangs two equal boxes; a test may make the left one heavier or change the maxima, then
 * builds a RopePulley from def(). step() advances the world first and then hands the same interval
 * to afterStep(), keeping the longest lengths seen, so a brief overshoot in the middle of a run
 * still fails a test. Each rope is local to its test body and so is destroyed before the fixture's
 * world.
 */
#include "parser/utils/RopePulley.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include "parser/utils/ImporterTrace.h"

namespace parser::utils {
namespace {

constexpr float kStep = 1.0f / 30.0f;
constexpr float kTolerance = 0.05f;

// Two boxes hanging 3 units under two rollers 4 units apart.
class RopePulleyWorld : public ::testing::Test {
protected:
    // Positive y points down, so gravity is +9.8 and a rising body has a negative velocity.
    RopePulleyWorld() : world(b2Vec2(0, 9.8f)) {
        b2BodyDef groundDef;
        ground = world.CreateBody(&groundDef);
        left = box(0, 3, 1);
        right = box(4, 3, 1);
    }

    b2Body* box(float x, float y, float density) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(x, y);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(0.25f, 0.25f);
        body->CreateFixture(&shape, density);
        return body;
    }

    // SetDensity alone leaves the body's mass as it was; ResetMassData applies it. The 0.5 by 0.5
    // box goes from mass 0.25 to 0.75.
    static void makeHeavy(b2Body* body) {
        body->GetFixtureList()->SetDensity(3);
        body->ResetMassData();
    }

    // The anchors lie straight above the boxes, so lengths of 3 and 3 match the starting positions
    // and the rope totals 6.
    RopePulleyDef def(float maxA = 5, float maxB = 5) const {
        RopePulleyDef d;
        d.ground = ground;
        d.bodyA = left;
        d.bodyB = right;
        d.groundAnchorA.Set(0, 0);
        d.groundAnchorB.Set(4, 0);
        d.lengthA = 3;
        d.lengthB = 3;
        d.maxLengthA = maxA;
        d.maxLengthB = maxB;
        return d;
    }

    void step(RopePulley& rope, int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kStep, 10, 10);
            rope.afterStep(kStep);
            longestA = std::max(longestA, rope.lengthA());
            longestSum = std::max(longestSum, rope.lengthA() + rope.lengthB());
        }
    }

    b2World world;
    b2Body* ground = nullptr;
    b2Body* left = nullptr;
    b2Body* right = nullptr;
    float longestA = 0;
    float longestSum = 0;
};

TEST_F(RopePulleyWorld, HeavierSideSinksAndTheOtherRisesByAsMuch) {
    makeHeavy(left);
    RopePulley rope(world, def());
    ASSERT_TRUE(rope.valid());
    // Masses 0.75 and 0.25 accelerate at 9.8 * 0.5 / 1 = 4.9, so 12 frames (0.4 s) lower the left
    // box by about 0.4, past the 3.3 checked below.
    step(rope, 12);
    EXPECT_TRUE(rope.taut());
    EXPECT_GT(rope.lengthA(), 3.3f);
    EXPECT_NEAR(rope.lengthA() + rope.lengthB(), 6, kTolerance);
    EXPECT_LT(longestSum, 6 + kTolerance);
}

TEST_F(RopePulleyWorld, SideAtItsMaximumNeverSinksBelowItsStart) {
    makeHeavy(left);
    RopePulley rope(world, def(3, 5));
    step(rope, 60);
    EXPECT_LT(longestA, 3 + kTolerance);
    EXPECT_NEAR(rope.lengthB(), 3, kTolerance);
}

TEST_F(RopePulleyWorld, MaximaAreClampedToTheRopeLessTwoUnits) {
    makeHeavy(left);
    RopePulley rope(world, def(50, 50));
    EXPECT_FLOAT_EQ(rope.ropeLength(), 6);
    EXPECT_FLOAT_EQ(rope.maxLengthA(), 4);
    EXPECT_FLOAT_EQ(rope.maxLengthB(), 4);
    step(rope, 120);
    EXPECT_LT(longestA, 4 + kTolerance);
    EXPECT_NEAR(rope.lengthA(), 4, kTolerance);
}

TEST_F(RopePulleyWorld, RopeGoesSlackWhenOneSideIsThrownUpAndTightensAgain) {
    RopePulley rope(world, def(4, 5));
    right->SetLinearVelocity(b2Vec2(0, -6));
    // In 0.1 s the right box rises about 0.53 while the left falls about 0.07, so the lengths add
    // up to roughly 5.53.
    step(rope, 3);
    EXPECT_FALSE(rope.taut());
    EXPECT_LT(rope.lengthA() + rope.lengthB(), 6 - kTolerance);
    EXPECT_LT(left->GetLinearVelocity().y, 1.5f);  // falling freely, never pushed down
    bool tightened = false;
    for (int i = 0; i < 120 && !tightened; ++i) {
        step(rope, 1);
        tightened = rope.taut();
    }
    EXPECT_TRUE(tightened);
    step(rope, 30);
    EXPECT_LT(longestSum, 6 + 2 * kTolerance);
    EXPECT_LT(longestA, 4 + kTolerance);
}

TEST_F(RopePulleyWorld, RefusesWhatTheEngineWouldAbortOn) {
    std::vector<std::string> lines;
    auto previous = setImportTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    RopePulleyDef sameBody = def();
    sameBody.bodyB = left;
    RopePulleyDef noGround = def();
    noGround.ground = nullptr;
    RopePulleyDef notFinite = def();
    notFinite.lengthA = std::numeric_limits<float>::quiet_NaN();
    for (const RopePulleyDef& bad : {sameBody, noGround, notFinite}) {
        RopePulley rope(world, bad);
        EXPECT_FALSE(rope.valid());
        // A refused rope must still accept afterStep() and stay silent: three ropes leave exactly
        // three lines.
        rope.afterStep(kStep);
    }
    setImportTraceSink(previous);
    EXPECT_EQ(world.GetJointCount(), 0);
    EXPECT_EQ(lines.size(), 3u);
}

}  // namespace
}  // namespace parser::utils
