// A level's walls and hall, which the menus paint on a worker thread: painting them draws
// nothing from the game's random generator (a replay of the game would change), and only
// they are named as safe to paint on any thread.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "levels/Levels.h"
#include "library/Library.h"
#include "library/art/Baked.h"
#include "library/art/BakedPicture.h"
#include "library/stage/LevelArt.h"
#include "platform/random/Random.h"

namespace {

TEST(LevelArt, PaintingTheWallsAndHallsDrawsNothingFromTheGamesGenerator) {
    library::install(&levels::Levels::level);
    auto& game = platform::random::generator();
    game.seed(2024);
    // Level 1 has steel walls and lava that lights them; 5 the most pieces of stone; 3 and 25
    // others again.
    for (int level : {1, 3, 5, 25}) {
        for (const char* prefix : {"Walls", "Back"}) {
            char name[16];
            std::snprintf(name, sizeof name, "%s_%02d", prefix, level);
            SCOPED_TRACE(name);
            const auto picture = library::pictures().create(name);
            const auto* baked = dynamic_cast<const library::art::BakedPicture*>(picture.get());
            ASSERT_NE(baked, nullptr);
            const auto order = baked->imageOrder();
            EXPECT_NE(library::art::paintImage(order.painted, order.paint, order.detail, order.detail), nullptr);
        }
    }
    platform::random::Random untouched(2024);
    EXPECT_EQ(game.nextBits(), untouched.nextBits());
}

TEST(LevelArt, OnlyALevelsWallsAndHallPaintOnAnyThread) {
    struct Case {
        const char* symbol;
        bool alone;
    };
    for (const Case& c : {Case{"Walls_01", true}, Case{"Walls_25", true}, Case{"Back_07", true}, Case{"Walls_1", false},
                          Case{"Walls_012", false}, Case{"Back_xy", false}, Case{"LavaSprite", false},
                          Case{"MonsterSprite_1", false}, Case{"", false}}) {
        EXPECT_EQ(library::stage::paintsOnAnyThread(c.symbol), c.alone) << c.symbol;
    }
}

}  // namespace
