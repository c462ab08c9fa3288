// Checks of Box2D itself, not of our code: the engine behaviour that the joint import builds
// on, with joints made by hand and stepped as the game steps its world. A revolute joint
// whose limits are both 0 holds its bodies at their relative angle (the import's locked
// pin); a distance joint given b2LinearStiffness swings at the frequency asked for, but only
// when its length limits leave it room, and Initialize leaves both at the rest length (so
// the import opens them for a spring). Should an engine update fail one of these, the
// import must be changed to keep what the game's joints do.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "parser/joints/JointWorld.h"

namespace {

using joints_test::JointWorld;

// A lever hanging off a pin at its left end: gravity turns it unless the pin is locked.
float leverTurn(bool locked, float startAngle) {
    JointWorld world(9.8F);
    b2Body* beam = world.box(5, 5, 1, 0.2F);
    b2Body* lever = world.box(6, 5, 1, 0.1F, startAngle);
    beam->SetType(b2_staticBody);
    b2RevoluteJointDef pin;
    pin.Initialize(beam, lever, b2Vec2(5, 5));
    pin.enableLimit = locked;
    pin.lowerAngle = 0;
    pin.upperAngle = 0;
    auto* joint = static_cast<b2RevoluteJoint*>(world.world().CreateJoint(&pin));
    float worst = 0;
    for (int i = 0; i < 150; ++i) {
        world.step();
        worst = std::max(worst, std::abs(joint->GetJointAngle()));
    }
    EXPECT_NEAR(joint->GetReferenceAngle(), startAngle, 1e-6);
    return worst;
}

TEST(Box2DRevoluteJoint, WithBothLimitsAtZeroKeepsTheBodiesAtTheirRelativeAngle) {
    for (const float start : {0.0F, 0.7F, -1.2F}) {
        EXPECT_LT(leverTurn(true, start), 0.02F) << start;
        EXPECT_GT(leverTurn(false, start), 0.3F) << start;  // the same lever on a free pin swings
    }
}

// The period of a body hung on a soft distance joint from a fixed point, pulled out along
// the joint and let go without gravity; 0 when it never swings.
double springPeriod(bool openLimits) {
    JointWorld world;
    b2Body* weight = world.box(2, 0, 0.2F, 0.2F);
    b2DistanceJointDef def;
    def.Initialize(world.ground(), weight, b2Vec2(0, 0), weight->GetPosition());  // 60 px: 2 units
    b2LinearStiffness(def.stiffness, def.damping, 0.7F, 0.05F, world.ground(), weight);
    if (openLimits) {
        def.minLength = 0;
        def.maxLength = 2 * def.length;
    }
    auto* joint = static_cast<b2DistanceJoint*>(world.world().CreateJoint(&def));
    EXPECT_FLOAT_EQ(joint->GetLength(), 2);
    weight->SetTransform(b2Vec2(2.5F, 0), 0);

    std::vector<double> upCrossings;
    double previous = joint->GetCurrentLength() - 2;
    for (int i = 1; i <= 30 * 8; ++i) {
        world.step();
        const double stretch = joint->GetCurrentLength() - 2;
        if (previous < 0 && stretch >= 0) {
            upCrossings.push_back(i * JointWorld::STEP - JointWorld::STEP * stretch / (stretch - previous));
        }
        previous = stretch;
    }
    if (upCrossings.size() < 2) {
        return 0;
    }
    return (upCrossings.back() - upCrossings.front()) / static_cast<double>(upCrossings.size() - 1);
}

TEST(Box2DDistanceJoint, WithLinearStiffnessSwingsAtTheFrequencyAskedFor) {
    const double period = springPeriod(true);
    ASSERT_GT(period, 0);
    EXPECT_NEAR(1 / period, 0.7, 0.035);
}

TEST(Box2DDistanceJoint, IsRigidWhenItsLengthLimitsStayAtTheRestLength) {
    // Initialize sets both limits to the rest length, which leaves the spring no room.
    EXPECT_EQ(springPeriod(false), 0);
}

}  // namespace
