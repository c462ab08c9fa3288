// The monster's side of the contact rules: which touches kill it, told by the sound each death
// makes (the monster's own death is its gear's; a bolt's end is the bolt's).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "parser/display/Layer.h"
#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/PhysicWorld.h"
#include "script/constants/ID.h"
#include "script/gameplay/ContactListener.h"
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

// The crushing speeds, as the touch begins: a brick's speed along y (either way) of at least 1
// unit a second, a spoke ball's whole speed of at least 0.5. The rule is told of the touch
// directly, so that the speed it reads is the one set.
struct CrushCase {
    const char* name;
    const char* templateName;
    float vx, vy;  // physics units a second
    bool crushes;
};

void PrintTo(const CrushCase& c, std::ostream* out) { *out << c.name; }

const CrushCase kCrushes[] = {
    {"BrickDownAtOne", "Brick_2", 0, 1.0f, true},
    {"BrickDownJustBelowOne", "Brick_2", 0, 0.99f, false},
    {"BrickUpAtOne", "Brick_2", 0, -1.0f, true},
    {"BrickFastSidewaysJustBelowOneDown", "Brick_2", 6, 0.99f, false},
    {"SpokeSidewaysAtHalf", "Spoke", 0.5f, 0, true},
    {"SpokeSidewaysJustBelowHalf", "Spoke", 0.49f, 0, false},
    {"SpokeDownAtHalf", "Spoke", 0, 0.5f, true},
    {"SpokeDownJustBelowHalf", "Spoke", 0, 0.49f, false},
};

class CrushingSpeed : public MonsterRule, public ::testing::WithParamInterface<CrushCase> {};

TEST_P(CrushingSpeed, KillsAtTheThresholdAndNotJustBelowIt) {
    const CrushCase& c = GetParam();
    // Off to the right, touching nothing but the floor.
    play("", placementXml(c.templateName, "crusher", 500, 250));
    b2Body* crusher = field->body("crusher");
    ASSERT_NE(crusher, nullptr);
    crusher->SetLinearVelocity(b2Vec2(c.vx, c.vy));
    ContactListener rules(field->shared());
    rules.added({monsterBody->GetFixtureList(), crusher->GetFixtureList(), nullptr});
    EXPECT_EQ(field->game().monsters.front()->isDead, c.crushes);
    EXPECT_EQ(field->played("SndPress"), c.crushes ? 1 : 0);
    EXPECT_EQ(field->game().kills, c.crushes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, CrushingSpeed, ::testing::ValuesIn(kCrushes),
                         [](const auto& info) { return std::string(info.param.name); });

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
