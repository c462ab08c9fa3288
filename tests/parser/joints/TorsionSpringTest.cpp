#include "parser/joints/TorsionSpring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "parser/joints/JointWorld.h"
#include "parser/joints/TorsionSpringDef.h"

namespace {

using joints_test::JointWorld;
using parser::joints::TorsionSpring;
using parser::joints::TorsionSpringDef;

// A bar pinned to the ground at its centre, with a torsion spring made at angle 0.
class TorsionSpringFixture : public testing::Test {
protected:
    b2RevoluteJoint* makeSpring(int stiffness, double damping, float barAngle = 0) {
        bar = world.box(2, 3, 1, 0.1F, barAngle);
        TorsionSpringDef def;
        def.Initialize(world.ground(), bar, bar->GetPosition());
        def.springConstant = stiffness;
        def.springDamping = damping;
        spring = TorsionSpring(def);
        return static_cast<b2RevoluteJoint*>(world.world().CreateJoint(&def));
    }

    JointWorld world;
    b2Body* bar = nullptr;
    TorsionSpring spring;
};

TEST_F(TorsionSpringFixture, IsARevoluteJointWithItsMotorOnAndNoTorqueYet) {
    const TorsionSpringDef def;
    EXPECT_EQ(def.type, e_revoluteJoint);
    EXPECT_EQ(def.springConstant, 0);
    EXPECT_EQ(def.springDamping, 0);

    b2RevoluteJoint* joint = makeSpring(12, 0.5, 0.4F);
    ASSERT_EQ(joint->GetType(), e_revoluteJoint);
    EXPECT_TRUE(joint->IsMotorEnabled());
    EXPECT_FALSE(joint->IsLimitEnabled());
    EXPECT_EQ(joint->GetMaxMotorTorque(), 0);
    EXPECT_EQ(joint->GetMotorSpeed(), 0);
    EXPECT_FLOAT_EQ(joint->GetReferenceAngle(), 0.4F);  // the bar's angle less the ground's
    EXPECT_NEAR(joint->GetJointAngle(), 0, 1e-6);
    EXPECT_EQ(spring.springConstant, 12);
    EXPECT_EQ(spring.springDamping, 0.5);
}

TEST_F(TorsionSpringFixture, UpdateSpringSetsTheMotorFromAngleAndSpeed) {
    struct Case {
        int stiffness;
        double damping;
        float angle;     // radians from the reference angle
        float turning;   // radians per second
        float torque;
        float speed;
    };
    const std::vector<Case> cases{
        {50, 0, 0, 0, 0, 0},            // at its reference angle and at rest
        {50, 0, 0.1F, 0, 5, -10},       // turned by +0.1 and at rest
        {50, 0, -0.1F, 0, 5, 10},       // the torque is a magnitude, the speed drives back
        {50, 2, 0.1F, -3, 11, -10},     // damping adds |speed · damping|
        {0, 2, 0, 1.5F, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stiffness << " " << c.damping << " " << c.angle << " " << c.turning);
        b2RevoluteJoint* joint = makeSpring(c.stiffness, c.damping);
        bar->SetTransform(bar->GetPosition(), c.angle);
        bar->SetAngularVelocity(c.turning);
        spring.updateSpring(*joint);
        EXPECT_NEAR(joint->GetMaxMotorTorque(), c.torque, 1e-5);
        EXPECT_NEAR(joint->GetMotorSpeed(), c.speed, 1e-5);
        world.world().DestroyJoint(joint);
        world.world().DestroyBody(bar);
    }
}

std::pair<float, float> xy(b2Vec2 v) { return {v.x, v.y}; }

// A box hung from the ground on a soft rope with length limits, turning as it swings.
b2DistanceJoint* hangOnRope(JointWorld& world) {
    b2Body* box = world.box(5, 3, 0.5F, 0.5F, 0.3F);
    b2DistanceJointDef def;
    def.Initialize(world.ground(), box, b2Vec2(5, 0), box->GetPosition());
    def.minLength = 1.5F;
    def.maxLength = 4.5F;
    b2LinearStiffness(def.stiffness, def.damping, 0.7F, 0.05F, world.ground(), box);
    box->SetAngularVelocity(2);
    box->SetLinearVelocity(b2Vec2(1, -1));
    return static_cast<b2DistanceJoint*>(world.world().CreateJoint(&def));
}

// A spring handed a joint of another kind changes none of its values, not even the impulse
// the engine carries from one step to the next: the rope swings as its twin without the
// spring does.
TEST_F(TorsionSpringFixture, LeavesOtherJointsAlone) {
    JointWorld twinWorld;
    b2DistanceJoint* rope = hangOnRope(world);
    b2DistanceJoint* twin = hangOnRope(twinWorld);
    const float length = rope->GetLength();
    const float stiffness = rope->GetStiffness();
    const float damping = rope->GetDamping();
    ASSERT_GT(stiffness, 0);
    ASSERT_GT(damping, 0);

    TorsionSpringDef def;
    def.springConstant = 40;
    def.springDamping = 3;
    const TorsionSpring spring(def);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        world.step();
        twinWorld.step();
        const auto pull = xy(rope->GetReactionForce(1 / JointWorld::STEP));
        spring.updateSpring(*rope);
        EXPECT_EQ(rope->GetType(), e_distanceJoint);
        EXPECT_EQ(rope->GetLength(), length);
        EXPECT_EQ(rope->GetMinLength(), 1.5F);
        EXPECT_EQ(rope->GetMaxLength(), 4.5F);
        EXPECT_EQ(rope->GetStiffness(), stiffness);
        EXPECT_EQ(rope->GetDamping(), damping);
        EXPECT_EQ(xy(rope->GetReactionForce(1 / JointWorld::STEP)), pull);
        EXPECT_EQ(xy(rope->GetBodyB()->GetPosition()), xy(twin->GetBodyB()->GetPosition()));
        EXPECT_EQ(rope->GetBodyB()->GetAngle(), twin->GetBodyB()->GetAngle());
    }
}

// Turned away from its rest angle and let go, the bar swings back through it and keeps
// swinging about it, never further out than where it started.
TEST_F(TorsionSpringFixture, DrivesTheBodiesBackTowardTheirStartingAngle) {
    b2RevoluteJoint* joint = makeSpring(40, 0);
    bar->SetTransform(bar->GetPosition(), 0.5F);
    std::vector<float> angles;
    for (int i = 0; i < 120; ++i) {
        world.step();
        spring.updateSpring(*joint);
        angles.push_back(joint->GetJointAngle());
    }
    // The first step runs with the definition's motor: no torque, no turn.
    EXPECT_NEAR(angles.front(), 0.5F, 1e-6);
    int signChanges = 0;
    for (std::size_t i = 1; i < angles.size(); ++i) {
        EXPECT_LE(std::abs(angles[i]), 0.5F + 1e-3F) << i;
        if ((angles[i] < 0) != (angles[i - 1] < 0)) {
            ++signChanges;
        }
    }
    EXPECT_GE(signChanges, 2);
}

TEST_F(TorsionSpringFixture, DampingSettlesTheSwing) {
    b2RevoluteJoint* joint = makeSpring(40, 3);
    bar->SetTransform(bar->GetPosition(), 0.5F);
    for (int i = 0; i < 300; ++i) {
        world.step();
        spring.updateSpring(*joint);
    }
    EXPECT_LT(std::abs(joint->GetJointAngle()), 0.05F);
}

}  // namespace
