// Joints of every kind, in document order, and the joints that can't be made.
#include <algorithm>
#include <cmath>
#include <vector>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "parser/display/LayerManager.h"
#include "parser/joints/TorsionSpring.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/JointLink.h"
#include "parser/objects/JointObject.h"
#include "parser/support/ImportFixture.h"
#include "parser/utils/PhysicWorld.h"

namespace parser::utils {
namespace {

using testing::BodyXml;
using testing::JointXml;
using testing::layer;
using testing::world;

// Two dynamic squares side by side, b1 at (100, 100) and b2 at (160, 100), and a joint.
class ImporterJoints : public testing::ImportFixture {
protected:
    // Builds a level from the two squares and the given joint, starts it and hands back the one
    // joint object filed. The count is only an EXPECT, which records a failure and carries on, so
    // the empty list has to be caught before front() is called. The tests go on to read through
    // the result without checking it for null.
    std::shared_ptr<objects::JointObject> join(const JointXml& joint, const std::string& mode = "Sprites") {
        BodyXml left;
        BodyXml right;
        right.alias = "b2";
        right.x = 160;
        start(world(layer("Active_Items", left.str() + right.str(), joint.str())), "", mode);
        const auto joints = simulator->layers->getAllJoints();
        EXPECT_EQ(joints.size(), 1u);
        return joints.empty() ? nullptr : joints.front();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) simulator->world->worldStep();
    }

    // The anchor (130, 100) is the midpoint of the two centres, (100 + 160) / 2. The type is left
    // as JointXml has it, which gives a revolute joint in the tests that don't set another.
    JointXml between() const {
        JointXml j;
        j.body1 = "b1";
        j.body2 = "b2";
        j.x = 130;
        j.y = 100;
        return j;
    }
};

TEST_F(ImporterJoints, LockedPinHoldsTheRelativeAngle) {
    JointXml pin = between();
    // Equal bounds leave no play, so the pin acts as a weld for as long as the limit is on.
    pin.limits = R"(enabled="true" lower="0" upper="0")";
    const auto object = join(pin);
    auto* revolute = dynamic_cast<b2RevoluteJoint*>(object->joint);
    ASSERT_NE(revolute, nullptr);
    EXPECT_TRUE(revolute->IsLimitEnabled());
    // Only b1 is spun. The limit has to pass the turn on to b2, otherwise the relative angle would
    // grow with each step.
    body("b1")->SetAngularVelocity(3);
    steps(20);
    EXPECT_NEAR(revolute->GetJointAngle(), 0, 0.02);
    EXPECT_GT(std::fabs(body("b1")->GetAngle()), 0.03);  // the pair turned as one piece
}

TEST_F(ImporterJoints, PinLimitsAreDegrees) {
    JointXml pin = between();
    pin.limits = R"(enabled="true" lower="-45" upper="30")";
    // The shared pointer from join is a temporary and is gone after this statement. The raw joint
    // stays usable because the Box2D world owns it, not the object that points to it.
    auto* revolute = dynamic_cast<b2RevoluteJoint*>(join(pin)->joint);
    ASSERT_NE(revolute, nullptr);
    // Degrees become radians with sign and order kept: -45 * pi / 180 is -pi / 4, and 30 * pi /
    // 180 is pi / 6.
    EXPECT_FLOAT_EQ(revolute->GetLowerLimit(), -b2_pi / 4);
    EXPECT_FLOAT_EQ(revolute->GetUpperLimit(), b2_pi / 6);
}

TEST_F(ImporterJoints, PinToGroundTurnsABodyAboutAFixedPoint) {
    // The bodies are left at their preset names, which join b1 to the ground, as the check on body
    // B confirms.
    JointXml pin;
    pin.x = 100;
    pin.y = 70;  // 30 pixels above the square's centre
    const auto object = join(pin);
    ASSERT_NE(object->joint, nullptr);
    EXPECT_EQ(object->joint->GetBodyB(), simulator->world->groundBody());
    // A small sideways push sets the square swinging about the pin, so the checks below test a
    // moving body and not one at rest.
    body("b1")->ApplyLinearImpulseToCenter(b2Vec2(0.01f, 0), true);
    steps(40);
    // Box2D works this point out from body A's current position and angle. It would wander off
    // (100, 70) if the pin did not hold the body. The factor 30 turns metres back into pixels.
    const b2Vec2 anchor = object->joint->GetAnchorA();
    EXPECT_NEAR(anchor.x * 30, 100, 0.5);
    EXPECT_NEAR(anchor.y * 30, 70, 0.5);
    EXPECT_NEAR(b2Distance(body("b1")->GetPosition(), anchor) * 30, 30, 0.5);
}

TEST_F(ImporterJoints, MotorTurnsAgainstTheWrittenSpeed) {
    JointXml motor = between();
    motor.type = "Motor";
    motor.special = R"(speed="2" torque="50")";
    auto* revolute = dynamic_cast<b2RevoluteJoint*>(join(motor)->joint);
    ASSERT_NE(revolute, nullptr);
    EXPECT_TRUE(revolute->IsMotorEnabled());
    // The importer turns the sign of the speed, so a written 2 is stored as -2. The torque on the
    // next line passes through unchanged.
    EXPECT_FLOAT_EQ(revolute->GetMotorSpeed(), -2);
    EXPECT_FLOAT_EQ(revolute->GetMaxMotorTorque(), 50);
    EXPECT_FALSE(revolute->IsLimitEnabled());
}

TEST_F(ImporterJoints, TorsionSpringTakesTheWholePartOfItsStiffness) {
    JointXml spring = between();
    spring.type = "TSpring";
    spring.special = R"(stiffness="12.7" damping="0.4")";
    const auto object = join(spring);
    ASSERT_NE(object->joint, nullptr);
    EXPECT_EQ(object->joint->GetType(), e_revoluteJoint);
    // The link record is looked up from the raw Box2D joint, and the spring hangs on that record,
    // not on the joint object.
    const objects::JointLink* l = objects::JointLink::of(object->joint);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->spring);
    // The fraction is cut off, not rounded: 12.7 gives 12, where rounding would give 13. The
    // damping keeps its fraction.
    EXPECT_EQ(l->spring->springConstant, 12);
    EXPECT_DOUBLE_EQ(l->spring->springDamping, 0.4);
    // Turning one body against the other winds the spring up, so that it has a twist to oppose. It
    // acts through the motor of the revolute joint, which is why the motor torque is what gets
    // checked.
    body("b2")->SetAngularVelocity(4);
    steps(2);
    EXPECT_GT(static_cast<b2RevoluteJoint*>(object->joint)->GetMaxMotorTorque(), 0);  // re-set after the step
}

TEST_F(ImporterJoints, RailTravelsAlongItsAxisWithinLimitsInPixels) {
    JointXml rail = between();
    rail.type = "Rail";
    rail.body2 = "ground";
    rail.special = R"(axisX="1" axisY="0")";
    rail.limits = R"(enabled="true" lower="-30" upper="60")";
    auto* prismatic = dynamic_cast<b2PrismaticJoint*>(join(rail)->joint);
    ASSERT_NE(prismatic, nullptr);
    // Rail limits are lengths, so they are divided by 30 pixels to the metre and not turned into
    // radians: -30 becomes -1 and 60 becomes 2.
    EXPECT_FLOAT_EQ(prismatic->GetLowerLimit(), -1);
    EXPECT_FLOAT_EQ(prismatic->GetUpperLimit(), 2);
    // The speed along the axis would carry the body 9 metres in the 30 steps, far past the stop
    // one metre away. The part across the axis, -5, is what the rail has to cancel.
    body("b1")->SetLinearVelocity(b2Vec2(9, -5));
    steps(30);
    EXPECT_NEAR(body("b1")->GetPosition().y, 100.0f / 30, 0.01f);  // held on its line
    // The ground moves back along body 1's axis as body 1 moves right: the lower stop holds.
    EXPECT_NEAR(prismatic->GetJointTranslation(), -1, 0.05f);
    // The start at 100 pixels plus the 30 pixels allowed by the stop.
    EXPECT_NEAR(body("b1")->GetPosition().x, 130.0f / 30, 0.05f);
}

TEST_F(ImporterJoints, LinkKeepsTheDistanceOfItsAnchors) {
    JointXml rod = between();
    rod.type = "Link";
    // The first anchor moves onto b1's centre and the second lies on b2's, so the rod's length
    // equals the distance between the bodies: 60 pixels, or 2 metres. The last check relies on
    // this.
    rod.x = 100;
    rod.anchor2 = R"(body2_x="160" body2_y="100")";
    const auto object = join(rod);
    auto* distance = dynamic_cast<b2DistanceJoint*>(object->joint);
    ASSERT_NE(distance, nullptr);
    EXPECT_FLOAT_EQ(distance->GetLength(), 2);
    // Pulls b2 straight away from b1, the direction in which a rod that gave way would stretch.
    body("b2")->SetLinearVelocity(b2Vec2(6, 0));
    steps(20);
    EXPECT_NEAR(b2Distance(body("b1")->GetPosition(), body("b2")->GetPosition()), 2, 0.02f);
}

TEST_F(ImporterJoints, SpringRestsAtItsAnchorsDistanceAndOscillatesSoftly) {
    JointXml spring = between();
    spring.type = "Spring";
    spring.body2 = "ground";
    spring.x = 100;
    // The second anchor is fixed 60 pixels above the body's centre, which makes the rest length 2
    // metres.
    spring.anchor2 = R"(body2_x="100" body2_y="40")";
    const auto object = join(spring);
    auto* distance = dynamic_cast<b2DistanceJoint*>(object->joint);
    ASSERT_NE(distance, nullptr);
    EXPECT_FLOAT_EQ(distance->GetLength(), 2);
    float stiffness = 0;
    float damping = 0;
    // Works out the expected values from a frequency of 0.7 hertz and a damping ratio of 0.05. The
    // ground has no mass, so b1's mass alone counts.
    b2LinearStiffness(stiffness, damping, 0.7f, 0.05f, body("b1"), simulator->world->groundBody());
    EXPECT_FLOAT_EQ(distance->GetStiffness(), stiffness);
    EXPECT_FLOAT_EQ(distance->GetDamping(), damping);
    // With equal minimum and maximum lengths Box2D would hold the joint rigid, whatever its
    // stiffness. The lower bound is compared with 0.01 and not with 0 because Box2D keeps it at a
    // small positive slop.
    EXPECT_LT(distance->GetMinLength(), 0.01f);
    EXPECT_GT(distance->GetMaxLength(), 1000);
    // Under gravity the body sags and stretches the spring beyond its rest length.
    std::vector<float> lengths;
    // Eight seconds at 30 steps a second, with one length taken after each step.
    for (int i = 0; i < 30 * 8; ++i) {
        steps(1);
        lengths.push_back(distance->GetCurrentLength());
    }
    // Half a bob at 0.7 hertz takes about 0.71 seconds, so the first and deepest stretch falls
    // within these 30 samples.
    EXPECT_GT(*std::max_element(lengths.begin(), lengths.begin() + 30), 2.2f);
    // It bobs about its sagging rest at the spring's seven tenths of a hertz, and the swing
    // dies down softly: each of the first stretches shorter than the one before, but by less
    // than two thirds (a stiffly damped spring loses nine tenths of its swing in one bob).
    std::vector<std::size_t> longestAt;
    for (std::size_t i = 1; i + 1 < lengths.size(); ++i) {
        // Strict on the left and not on the right, so a flat top of two equal samples counts once,
        // at the first of them.
        if (lengths[i - 1] < lengths[i] && lengths[i] >= lengths[i + 1]) longestAt.push_back(i);
    }
    // Fatal on purpose: the loop below reads peaks 0 to 3, and the period is divided by the number
    // of peaks less one.
    ASSERT_GE(longestAt.size(), 4u);
    // Averages over the whole run of peaks, which spreads the error of sampling once a step. At
    // 0.7 hertz the peaks lie about 43 steps apart, or 1.43 seconds.
    const double period = static_cast<double>(longestAt.back() - longestAt.front()) / (longestAt.size() - 1) / 30;
    EXPECT_NEAR(1 / period, 0.7, 0.035);
    const float rest = lengths.back();  // by then the swing has died down
    // A damping ratio of 0.05 alone leaves a swing about 73 percent of its size after one bob,
    // well inside the band from one third to one.
    for (std::size_t k = 1; k <= 3; ++k) {
        const float before = lengths[longestAt[k - 1]] - rest;
        const float now = lengths[longestAt[k]] - rest;
        EXPECT_LT(now, before) << k;
        EXPECT_GT(now, before / 3) << k;
    }
}

TEST_F(ImporterJoints, CollideLetsTheJoinedBodiesTouch) {
    // Both values are tried, since a flag that was ignored would still match one of them.
    for (const char* collide : {"true", "false"}) {
        JointXml pin = between();
        pin.flags = std::string(R"(collide=")") + collide + R"(")";
        const auto object = join(pin);
        EXPECT_EQ(object->joint->GetCollideConnected(), std::string(collide) == "true");
    }
}

TEST_F(ImporterJoints, KindsWithoutAJointStillGiveAnObject) {
    for (const char* kind : {"Gear", "Beam", "Gap", "Pulley", "Weld", ""}) {
        JointXml gear = between();
        gear.type = kind;
        gear.children = testing::extensions({{"note", "x"}});
        const auto object = join(gear);
        ASSERT_TRUE(object) << kind;
        EXPECT_EQ(object->joint, nullptr) << kind;
        EXPECT_EQ(object->sprite, nullptr) << kind;
        EXPECT_EQ(object->getVar("note"), objects::VarValue(std::string("x"))) << kind;
        EXPECT_FALSE(object->objectName.has_value());
        // Counts the joints in the world as well, to catch one that was created but not handed to
        // its object.
        EXPECT_EQ(simulator->world->world->GetJointCount(), 0) << kind;
        EXPECT_EQ(body("b1")->GetJointList(), nullptr) << kind;
    }
}

TEST_F(ImporterJoints, JointsTheEngineWouldAbortOnAreRefused) {
    struct Case {
        std::string body1;
        std::string body2;
        std::string type;
        std::string special;
        // A piece of the message expected in the trace, which tells why the joint was refused.
        std::string trace;
    };
    // Box2D asserts that a joint's two bodies differ, which rules out b1 with b1 and the ground
    // with itself. The alias b9 belongs to no body, and a rail along (0, 0) has no direction to
    // travel in.
    for (const Case& c : {Case{"b1", "b1", "Pin", "", "itself"}, Case{"ground", "ground", "Pin", "", "itself"},
                          Case{"b1", "b9", "Pin", "", "\"b9\""}, Case{"", "b2", "Link", "", "\"\""},
                          Case{"b1", "b2", "Rail", R"(axisX="0" axisY="0")", "direction"}}) {
        JointXml bad = between();
        bad.body1 = c.body1;
        bad.body2 = c.body2;
        bad.type = c.type;
        bad.special = c.special;
        // Emptied for each case, because "itself" is expected twice and an earlier message would
        // satisfy the later check.
        traces.clear();
        const auto object = join(bad);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->joint, nullptr) << c.trace;
        EXPECT_TRUE(traced(c.trace)) << c.trace;
        // The world must still be able to step after a refusal.
        steps(2);
    }
}

TEST_F(ImporterJoints, ReversedLimitsAreTakenTheOtherWayRound) {
    JointXml pin = between();
    pin.limits = R"(enabled="true" lower="20" upper="-20")";
    auto* revolute = dynamic_cast<b2RevoluteJoint*>(join(pin)->joint);
    ASSERT_NE(revolute, nullptr);
    // Box2D expects the lower limit not to exceed the upper one. The bounds are exchanged, neither
    // dropped nor clamped, so 20 and -20 give the range from -20 to 20 degrees.
    EXPECT_LT(revolute->GetLowerLimit(), revolute->GetUpperLimit());
    EXPECT_TRUE(revolute->IsLimitEnabled());
    EXPECT_FLOAT_EQ(revolute->GetLowerLimit(), -b2_pi / 9);  // -20 degrees
    EXPECT_FLOAT_EQ(revolute->GetUpperLimit(), b2_pi / 9);
    steps(2);
}

TEST_F(ImporterJoints, JointsAreMadeInDocumentOrderAndListedNewestFirst) {
    // A chain link with its ground pin written first and its pin to the link below second.
    BodyXml link1;
    link1.alias = "b1";
    BodyXml link2;
    link2.alias = "b2";
    link2.y = 109;
    JointXml top;
    // Both joints have b1 as a body, so both show up in its joint list and their order can be
    // compared.
    top.body1 = "b1";
    top.body2 = "ground";
    top.limits = R"(enabled="true" lower="0" upper="0")";
    JointXml below;
    below.body1 = "b1";
    below.body2 = "b2";
    below.y = 104;
    start(world(layer("Active_Items", link1.str() + link2.str(), top.str() + below.str())));
    // Box2D puts a new joint at the head of its bodies' edge lists, so the first edge belongs to
    // the joint made last.
    const b2JointEdge* newest = body("b1")->GetJointList();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->other, body("b2"));  // a hit on the link breaks its pin to the link below
    ASSERT_NE(newest->next, nullptr);
    EXPECT_EQ(newest->next->other, simulator->world->groundBody());
    const auto objects = simulator->layers->getAllJoints();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->joint, newest->joint);  // the layer's list is newest first too
}

TEST_F(ImporterJoints, StandardModeMarksTheJointOnItsBodiesAndDrawsItsLine) {
    JointXml rod = between();
    rod.type = "Link";
    rod.x = 110;
    rod.y = 95;
    rod.anchor2 = R"(body2_x="150" body2_y="105")";
    const auto object = join(rod, "Standard");
    ASSERT_NE(object->joint, nullptr);
    ASSERT_TRUE(object->sprite);
    EXPECT_EQ(objects::JointLink::of(object->joint)->sprite, object->sprite);
    const auto layer4 = simulator->layers->getLayerByIndex(0);
    EXPECT_GE(layer4->getChildIndex(object->sprite.get()), 0);
    // One marker for each anchor, both taken from the symbol library.
    EXPECT_EQ(library.created, (std::vector<std::string>{"CirclePoint", "CirclePoint"}));

    const auto container1 = std::dynamic_pointer_cast<platform::display::Sprite>(link("b1").sprite);
    // The marker is the last child, so it is drawn above the body's own picture.
    const auto marker1 = container1->getChildAt(container1->numChildren() - 1);
    EXPECT_EQ(marker1->name(), "CirclePoint");
    EXPECT_NEAR(marker1->x(), 10, 1e-9);  // (110, 95) in the frame of the body at (100, 100)
    EXPECT_NEAR(marker1->y(), -5, 1e-9);
    const auto container2 = std::dynamic_pointer_cast<platform::display::Sprite>(link("b2").sprite);
    const auto marker2 = container2->getChildAt(container2->numChildren() - 1);
    // (150, 105) in the frame of the body at (160, 100).
    EXPECT_NEAR(marker2->x(), -10, 1e-9);
    EXPECT_NEAR(marker2->y(), 5, 1e-9);

    // A step has to run first, because the line is measured as it stands after one. The anchors
    // are 40 pixels apart across, so the width clears 30 with room to spare.
    steps(1);
    const platform::display::Rect line = object->sprite->getRect(object->sprite.get());
    EXPECT_GT(line.width, 30);  // redrawn from anchor to anchor after the step
}

TEST_F(ImporterJoints, SpritesModeHasNoMarkersAndNoLine) {
    const auto object = join(between());
    ASSERT_NE(object->joint, nullptr);
    EXPECT_EQ(object->sprite, nullptr);
    EXPECT_TRUE(library.created.empty());
}

}  // namespace
}  // namespace parser::utils
