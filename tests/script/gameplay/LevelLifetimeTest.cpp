// The level owns its gear for as long as it lives: a barrel found by the level's own set-up,
// set off by a bolt in play, clears its blast circle on time although the blast took its body;
// the level's frame-delayed calls act while it lives and do nothing once it is destroyed, also
// while something still holds it.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <vector>

#include "parser/objects/BodyLink.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/tween/Engine.h"
#include "script/constants/ID.h"
#include "script/gameplay/support/LevelText.h"
#include "script/gameplay/support/PlayField.h"
#include "script/gear/Monster.h"

namespace script::gameplay::testing {
namespace {

using constants::ID;

constexpr double kBarrelX = 300;

int bodiesOf(parser::utils::PhysicWorld& world, std::uint32_t id) {
    int n = 0;
    for (b2Body* b = world.world->GetBodyList(); b; b = b->GetNext())
        if (const auto* link = parser::objects::BodyLink::of(b); link && link->id == id) ++n;
    return n;
}

// A floor from x 20 to 620, an upright barrel standing on it at x 300, and a monster at x 120
// walking right toward it.
std::string barrelField() {
    return levelXml(bodyXml(block("floor", ID::GROUND, 320, 420, 600, 40)),
                    placementXml("Barrel", "barrel", kBarrelX, 369.5) +
                        placementXml("Monster", "walker", 120, 374, 0, {{"type", "1"}}));
}

TEST(LevelLifetime, ABarrelOfTheLevelsOwnSetUpClearsItsBlastAndAMonsterWalksThroughThePlaceAlive) {
    PlayField field(barrelField());
    Game& game = field.game();
    ASSERT_EQ(game.monsters.size(), 1u);
    const gear::Monster& walker = *game.monsters.front();
    ASSERT_FALSE(walker.wait);

    // A bolt from the left along the barrel's middle, above the monster.
    ASSERT_NE(field.launch({200, 350}, {1, 0}), nullptr);
    int appeared = 0;
    for (int frame = 1; frame <= 30 && appeared == 0; ++frame) {
        field.frames(1);
        if (bodiesOf(field.world(), ID::EXPLODE) > 0) appeared = frame;
    }
    ASSERT_GT(appeared, 0) << "the bolt set the barrel off";
    EXPECT_EQ(bodiesOf(field.world(), ID::BARREL), 0) << "the blast took the barrel's body";
    EXPECT_GT(kBarrelX - walker.position().x, 94) << "the monster stayed out of the blast's reach";

    // Its removal is a call of 12 frames made in the frame the circle appeared: it runs in the
    // 13th frame after that one.
    field.frames(12);
    EXPECT_EQ(bodiesOf(field.world(), ID::EXPLODE), 1) << "still standing 12 frames after it appeared";
    field.frames(1);
    EXPECT_EQ(bodiesOf(field.world(), ID::EXPLODE), 0) << "gone 13 frames after it appeared";

    // The monster walks on right, through where the blast stood, and lives.
    double farthest = 0;
    for (int frame = 0; frame < 160; ++frame) {
        field.frames(1);
        farthest = std::max(farthest, walker.position().x);
        ASSERT_FALSE(walker.isDead) << "frame " << frame << " at x " << walker.position().x;
    }
    EXPECT_GT(farthest, kBarrelX + 60) << "it turned back before the blast's place";
    EXPECT_EQ(game.kills, 0);
}

TEST(LevelLifetime, TheLevelsCallsActWhileItLivesAndDoNothingOnceDestroyedWhileStillHeld) {
    auto& engine = platform::tween::Engine::main();
    int whileAlive = 0;
    int afterDestroy = 0;
    std::shared_ptr<Game> held;
    {
        PlayField field(barrelField());
        held = field.shared();
        engine.addTimeout(held->timeouts(), 2, [&whileAlive] { ++whileAlive; });
        field.frames(3);
        EXPECT_EQ(whileAlive, 1);
        engine.addTimeout(held->timeouts(), 2, [&afterDestroy] { ++afterDestroy; });
        field.destroy();
        field.frames(5);
    }
    engine.step();
    EXPECT_EQ(afterDestroy, 0);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->barrels.empty()) << "the destroyed level lets its gear go";
    EXPECT_TRUE(held->monsters.empty());
}

}  // namespace
}  // namespace script::gameplay::testing
