// Level 19's see-saw under the hung brick, as the import builds it: a hit on each chain's
// bottom link frees the brick, which falls on the left platform and tips the beam about its
// pin, throwing up the monster that waits on the right platform; the platforms keep their
// angle the whole time and never touch the beam they are pinned to.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "levels/LevelWorld.h"

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

// Whether the engine holds a touching contact between the two bodies.
bool touching(const b2Body* a, const b2Body* b) {
    for (const b2ContactEdge* edge = a->GetContactList(); edge; edge = edge->next)
        if (edge->other == b && edge->contact->IsTouching()) return true;
    return false;
}

class Level19 : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(level_.built());
        for (const char* alias : {"b13", "b14", "b15", "i3", "i13", "i15", "i26"}) ASSERT_NE(level_.body(alias), nullptr) << alias;
        beam_ = level_.body("b13");
        brick_ = level_.body("i3");
    }

    // What a bolt does to a chain link: it breaks the link's newest joint.
    void hitLink(const char* alias) {
        b2Body* link = level_.body(alias);
        ASSERT_NE(link->GetJointList(), nullptr);
        level_.physics().destroyJoint(link->GetJointList()->joint);
    }

    LevelWorld level_{19};
    b2Body* beam_ = nullptr;
    b2Body* brick_ = nullptr;
};

TEST_F(Level19, BottomLinkHitsDropTheBrickWhichTipsTheSeeSawAndThrowsTheWaitingMonster) {
    // The waiting monster's placement alias names its template's last body, a wall sensor
    // locked to the monster's body: it rises and falls with it.
    b2Body* monster = level_.body("i13");
    const b2Body* platforms[] = {level_.body("b14"), level_.body("b15")};
    level_.step(30);  // the start's small overlaps settle
    const double beamStart = beam_->GetAngle() * kDegrees;
    const double monsterStartY = LevelWorld::pixels(monster).y;
    const double brickStartY = LevelWorld::pixels(brick_).y;
    EXPECT_NEAR(beamStart, 21.67, 1) << "the beam rests tilted, right end down";

    hitLink("i15");
    hitLink("i26");
    EXPECT_EQ(brick_->GetJointList(), nullptr) << "both pins to the brick broken";

    double lowestBeam = beamStart, highestMonster = monsterStartY;
    bool platformTouchedBeam = false;
    double platformTurn = 0;
    for (int frame = 0; frame < 60; ++frame) {
        level_.step(1);
        lowestBeam = std::min(lowestBeam, beam_->GetAngle() * kDegrees);
        highestMonster = std::min(highestMonster, static_cast<double>(LevelWorld::pixels(monster).y));
        for (const b2Body* platform : platforms) {
            platformTurn = std::max(platformTurn, std::abs(platform->GetAngle()) * kDegrees);
            platformTouchedBeam = platformTouchedBeam || touching(platform, beam_);
        }
    }
    EXPECT_GT(LevelWorld::pixels(brick_).y - brickStartY, 150) << "the brick fell onto the left platform";
    EXPECT_LT(lowestBeam, beamStart - 30) << "the beam tipped, its left end down";
    EXPECT_LT(highestMonster, monsterStartY - 50) << "the monster was thrown up";
    EXPECT_LT(platformTurn, 1e-3) << "fixed rotation keeps the platforms level";
    EXPECT_FALSE(platformTouchedBeam) << "pinned without collide, platform and beam never touch";
}

}  // namespace
