// The monster's side of the contact rules: which touches kill it, told by the sound each death
// makes (the monster's own death is its gear's; a bolt's end is the bolt's).
#include <gtest/gtest.h>

#include "parser/display/Layer.h"
#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/PhysicWorld.h"
#include "script/constants/ID.h"
#include "script/gameplay/support/LevelText.h"
#include "script/gameplay/support/PlayField.h"
#include "script/gear/Laser.h"
#include "script/gear/Monster.h"

namespace script::gameplay::testing {
namespace {

using constants::ID;

// A waiting monster standing at (300, 300) on a ground floor whose top is at y 335, the
// cannon at the left, and `items` besides.
class MonsterRule : public ::testing::Test {
protected:
    void play(const std::string& walls, const std::string& items) {
        field = std::make_unique<PlayField>(
            levelXml(bodyXml(block("floor", ID::GROUND, 320, 345, 600, 20)) + walls,
                     placementXml("Laser", "cannon", 40, 100) +
                         placementXml("Monster", "monster", 300, 300, 0, {{"wait", "true"}}) + items));
        // The monster's body belongs to its monster (its gear links it so; said again here).
        auto placement = field->game().layers->getInstancesByType("Monster").front();
        monsterBody = placement->content->getObjectsByName("Body").front()->body;
        field->world().linkOf(monsterBody).object = field->game().monsters.front();
        field->sounds();
    }
    // Frames played, and how often the sound came in them.
    int heard(const std::string& sound, int frames) {
        int n = 0;
        for (int i = 0; i < frames; ++i) {
            field->frames(1);
            n += field->played(sound);
        }
        return n;
    }

    std::unique_ptr<PlayField> field;
    b2Body* monsterBody = nullptr;
};

TEST_F(MonsterRule, ABrickFallingOntoItCrushesIt) {
    play("", placementXml("Brick_2", "brick", 300, 150));
    EXPECT_EQ(heard("SndPress", 40), 1);
}

TEST_F(MonsterRule, ABrickThatLiesOnItDoesNot) {
    play("", placementXml("Brick_2", "brick", 300, 249.5));
    EXPECT_EQ(heard("SndPress", 30), 0);
}

TEST_F(MonsterRule, ABrickSlidingSidewaysFastDoesNot) {
    play("", placementXml("Brick_2", "brick", 200, 311));
    field->body("brick")->SetLinearVelocity(b2Vec2(6, 0));
    EXPECT_EQ(heard("SndPress", 30), 0);
    EXPECT_GT(field->body("brick")->GetPosition().x * 30, 250) << "it reached the monster";
}

TEST_F(MonsterRule, ASpokeBallRollingIntoItAtHalfAUnitASecondCrushesIt) {
    play("", placementXml("Spoke", "spoke", 200, 309));
    field->body("spoke")->SetLinearVelocity(b2Vec2(3, 0));
    EXPECT_EQ(heard("SndPress", 40), 1);
}

TEST_F(MonsterRule, ASlowerSpokeBallDoesNot) {
    play("", placementXml("Spoke", "spoke", 245, 309));
    field->body("spoke")->SetLinearVelocity(b2Vec2(0.3f, 0));
    field->body("spoke")->SetAngularVelocity(0.3f / (25.5f / 30));
    EXPECT_EQ(heard("SndPress", 40), 0);
    const double gap = (monsterBody->GetPosition().x - field->body("spoke")->GetPosition().x) * 30 - 26 - 25.5;
    EXPECT_LT(gap, 0.5) << "it reached the monster";
}

TEST_F(MonsterRule, LavaBurnsItWithTheLavaSound) {
    Piece lava = block("lava", ID::LAVA, 300, 325, 120, 20);
    lava.sensor = true;
    play(bodyXml(lava), "");
    EXPECT_EQ(heard("SndLava", 30), 1);
}

TEST_F(MonsterRule, ABoltKillsItAndEnds) {
    play("", "");
    auto bolt = field->launch({200, 299}, {1, 0});
    EXPECT_EQ(heard("SndLaserDead", 10), 1);
    EXPECT_TRUE(bolt->ended());
}

TEST_F(MonsterRule, TwoBoltsHittingItInOneStepBothEnd) {
    play("", "");
    auto upper = field->launch({200, 290}, {1, 0});
    auto lower = field->launch({200, 308}, {1, 0});
    int frames = 0;
    while (!upper->ended() && frames++ < 10) field->frames(1);
    EXPECT_TRUE(upper->ended());
    EXPECT_TRUE(lower->ended());
}

}  // namespace
}  // namespace script::gameplay::testing
