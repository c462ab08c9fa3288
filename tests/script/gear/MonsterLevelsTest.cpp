// Every level left without a shot for 3000 frames, its monsters walking and its elevator
// hanging: no level solves or spoils itself. No monster dies, no barrel goes off, and every
// monster stays on the stage.
#include <gtest/gtest.h>

#include <string>

#include "parser/objects/BodyLink.h"
#include "script/gear/GearTest.h"
#include "TestNames.h"

namespace {

constexpr int kFrames = 3000;

class MonsterLevels : public GearTest, public testing::WithParamInterface<int> {};

TEST_P(MonsterLevels, NoLevelSolvesOrSpoilsItselfInThreeThousandFrames) {
    const int n = GetParam();
    level = GearLevel::startLevel(n);
    ASSERT_TRUE(level->world);
    level->makeGear();
    contacts = std::make_shared<GearContacts>();
    level->world->setContactListener(contacts);
    ASSERT_FALSE(level->monsters.empty());

    std::size_t seen = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        level->frame();
        for (; seen < contacts->deaths.size(); ++seen) {
            const auto& death = contacts->deaths[seen];
            ADD_FAILURE() << "frame " << frame << ": a monster died (" << death.label << ") by " << death.by
                          << " at " << death.monster->position().x << ", " << death.monster->position().y;
        }
    }
    EXPECT_LT(level->kills, level->target());
    for (const auto& barrel : level->barrels) {
        ASSERT_NE(barrel->body, nullptr);
        EXPECT_EQ(parser::objects::BodyLink::of(barrel->body)->id, script::constants::ID::BARREL);
    }
    for (const auto& monster : level->monsters) {
        if (monster->isDead) continue;
        const auto at = monster->position();
        EXPECT_TRUE(at.x > 0 && at.x < 640 && at.y > 0 && at.y < 480) << "a monster left the stage: " << at.x << ", "
                                                                      << at.y;
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, MonsterLevels, testing::Range(1, 26),
                         testnames::levelParam);

}  // namespace
