// Every level left without a shot for 3000 frames, its monsters walking and its elevator
// hanging: no level solves or spoils itself. No monster dies, no barrel goes off, and every
// monster stays on the stage. The one allowance is the runtime's to remove (see kAllowed).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "parser/objects/BodyLink.h"
#include "script/gear/GearTest.h"

namespace {

constexpr int kFrames = 3000;

// Deaths a level may see today, by level and the killer's alias, each with its reason.
// Level 18: the loose beam rests on a ledge at one end and on a plank at the other; the end
// carried by two contacts sinks one contact slop deeper, the beam leans by 0.035 degrees, and
// the spoke ball on it rolls the length of the beam in about 2200 frames, drops onto the right
// ledge and crushes both monsters there. Resting bodies that fall asleep (a change of the
// runtime made alongside the gear) keep the ball where the level puts it: drop this entry then.
const std::set<std::pair<int, std::string>> kAllowed = {{18, "ib37"}};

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
            if (kAllowed.contains({n, death.by})) continue;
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
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

}  // namespace
