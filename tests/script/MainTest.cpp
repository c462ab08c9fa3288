// The application root: start-up, the screens one at a time, the level start and its music,
// the help pop-up, the restart key, next level, the leaderboard score and the banner.
#include "script/Main.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "bridge/MyInterface.h"
#include "myview/HelpView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "script/MainFixture.h"
#include "script/gameplay/Game.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/media/Music.h"
#include "script/menu/Interface.h"
#include "script/menu/LevelsMenu.h"
#include "script/menu/MainMenu.h"
#include "TestNames.h"

namespace script::testing {
namespace {

using platform::display::Bitmap;

class MainTest : public MainFixture {
protected:
    // The level runs, back on the display after its fade-in.
    void startAndShow(int level) {
        main->startLevel(level);
        // The fade-in takes frames 1 to 5 and the level itself is back in frame 6; before that its
        // parent is not main.
        frames(6);
        ASSERT_EQ(main->game->parent(), main);
    }
    void pressR() { stage->keyDown(Main::KEY_R); }
    int helpViewsShown() const {
        int count = 0;
        // Each comparison adds 0 or 1. Counting the children, rather than looking at
        // main->helpView, also finds an old pop-up left behind.
        for (const auto& child : main->children()) count += std::dynamic_pointer_cast<myview::HelpView>(child) != nullptr;
        return count;
    }
};

TEST_F(MainTest, StartUpShowsTheMainMenuFadingInWithTrackOneAndACursorThatTakesNoInput) {
    startUp();
    EXPECT_FALSE(main->enableAd);
    EXPECT_EQ(main->adSetArray.size(), 25u);
    EXPECT_EQ(main->screen(), Main::Screen::MAIN_MENU);
    EXPECT_EQ(main->music->playingTrack(), 1);
    ASSERT_NE(main->cursor, nullptr);
    EXPECT_FALSE(main->cursor->mouseEnabled());
    EXPECT_FALSE(main->cursor->mouseChildren());
    EXPECT_EQ(main->getChildIndex(main->cursor), 1) << "the screen below, the cursor above it";
    // While a screen fades in, a Bitmap stands in its place at index 0; the screen itself is there
    // once the 11 frames below have passed.
    EXPECT_NE(std::dynamic_pointer_cast<Bitmap>(main->getChildAt(0)), nullptr) << "the menu fades in";
    frames(11);
    EXPECT_EQ(main->getChildAt(0), main->mainMenu);
    EXPECT_TRUE(main->levelsMenu()) << "both menus are built at start-up";
    EXPECT_TRUE(wrote("false")) << "the start-up's debug line gives enableAd";
}

TEST_F(MainTest, TheCursorFollowsThePointerAndAClickOnItReachesWhatLiesBelow) {
    startUp();
    frames(11);
    stage->pointerMove(320, 250);
    frames(1);
    EXPECT_DOUBLE_EQ(main->cursor->x(), 320);
    EXPECT_DOUBLE_EQ(main->cursor->y(), 250);
    // This works because the cursor, which now lies right over the button, has mouseEnabled and
    // mouseChildren off; otherwise it would take the click itself.
    click(320, 250);  // the play button, under the cursor
    frames(11);
    EXPECT_EQ(main->screen(), Main::Screen::LEVELS_MENU);
}

TEST_F(MainTest, AFirstLevelStartsAtOnceWithoutTheMainMenu) {
    startUp(7);
    EXPECT_EQ(main->screen(), Main::Screen::LEVEL);
    ASSERT_NE(main->game, nullptr);
    EXPECT_EQ(main->levelNumber, 7);
    EXPECT_FALSE(main->can_rate) << "as a tile of the level menu starts it";
    EXPECT_EQ(main->mainMenu->parent(), nullptr);
    EXPECT_NE(main->levelsMenu(), nullptr);
    frames(5);
    EXPECT_FALSE(main->game->isProgressing()) << "frames 1 to 5: the fade-in";
    frames(1);
    EXPECT_EQ(main->game->parent(), main) << "back on the display in frame 6";
    EXPECT_TRUE(main->game->isProgressing());
}

// Track 2 for levels 1-3, 7-9, 13-15, 19-21 and 25; track 1 for the others.
class MusicByLevel : public MainTest, public ::testing::WithParamInterface<int> {};

TEST_P(MusicByLevel, StartLevelChoosesTheTrackOfTheLevelsBlockOfThree) {
    const int level = GetParam();
    // Integer division numbers the blocks of three from 0, and even blocks get track 2. Level 3
    // gives 2 / 3 = 0, track 2; level 4 gives 3 / 3 = 1, track 1; level 25 gives 24 / 3 = 8, track
    // 2.
    const int expected = ((level - 1) / 3) % 2 == 0 ? 2 : 1;
    startUp();
    main->startLevel(level);
    EXPECT_EQ(main->music->currentTrack, expected);
}

// Range leaves out its end, so this runs levels 1 to 25.
INSTANTIATE_TEST_SUITE_P(Levels, MusicByLevel, ::testing::Range(1, 26), testnames::levelParam);

TEST_F(MainTest, RestartAndNextLevelKeepTheTrackThatPlays) {
    startUp();
    main->startLevel(3);
    EXPECT_EQ(main->music->currentTrack, 2);
    main->nextLevel();
    EXPECT_EQ(main->levelNumber, 4);
    EXPECT_EQ(main->music->currentTrack, 2) << "level 4 reached by next level keeps track 2";
    main->restartLevel();
    EXPECT_EQ(main->music->currentTrack, 2);
    // Level 4 belongs to a track 1 block, but the track is chosen in startLevel(); nextLevel() and
    // restartLevel() leave it alone.
    main->startLevel(4);
    EXPECT_EQ(main->music->currentTrack, 1);
}

TEST_F(MainTest, TheHelpPopUpBelongsToItsLevelAndANewOneReplacesTheOneShown) {
    startUp();
    main->startLevel(1);
    ASSERT_NE(main->helpView, nullptr);
    // Holding the first pop-up keeps it alive after it is replaced, so its parent can still be
    // checked and its address cannot be reused by the new one.
    const auto first = main->helpView;
    EXPECT_EQ(main->getChildIndex(first), main->numChildren() - 1) << "on top of everything";
    EXPECT_EQ(first->atlevel, 1);
    frames(myview::MyView::SLIDE_IN);
    EXPECT_DOUBLE_EQ(first->y(), Main::STAGE_HEIGHT / 2.0);

    main->restartLevel();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(helpViewsShown(), 1);
    EXPECT_NE(main->helpView, first);

    main->destroyGame();  // the level is left
    EXPECT_EQ(helpViewsShown(), 0);
    EXPECT_EQ(main->helpView, nullptr);
}

TEST_F(MainTest, OnceALevelIsSolvedNoHelpPopUpOpens) {
    startUp();
    // One solved level anywhere in the record is enough: level 2, started next, is itself unsolved
    // and still opens no pop-up.
    solve(1);
    main->startLevel(2);
    EXPECT_EQ(main->helpView, nullptr);
    EXPECT_EQ(helpViewsShown(), 0);
}

TEST_F(MainTest, TheRatingPromptAtLevelFifteenComesOnceAndInterstitialsSetCanRate) {
    startUp();
    solve(14);
    // Set to true first, so that the false found after the restart must come from the restart.
    main->can_rate = true;
    main->levelNumber = 15;
    main->restartLevel();
    EXPECT_TRUE(wrote("3关显示评星"));
    EXPECT_FALSE(main->can_rate);
    // Without this, wrote() would find the line of the first restart again.
    debugLines.clear();
    main->restartLevel();
    EXPECT_FALSE(wrote("3关显示评星")) << "restarting level 15 then prompts no more";
    EXPECT_FALSE(main->can_rate);
    // Goes on to level 16, which sets the flag again.
    main->nextLevel();
    EXPECT_TRUE(main->can_rate) << "any other level sets it";
}

TEST_F(MainTest, NextLevelSavesAndAfterTheLastLevelShowsTheLevelMenu) {
    startUp();
    // Two shots in each of 25 levels make the total of 50 read from the saved file below.
    solve(25, 2);
    main->startLevel(25);
    // The number still goes up to 26, one past the last level, but no game is made for it.
    main->nextLevel();
    EXPECT_EQ(main->levelNumber, 26);
    EXPECT_EQ(main->game, nullptr);
    EXPECT_EQ(main->screen(), Main::Screen::LEVELS_MENU);
    EXPECT_TRUE(wrote("显示  关卡页面"));
    std::ifstream saved(folder / "saveGame.json");
    ASSERT_TRUE(saved.good()) << "next level saves";
    EXPECT_EQ(nlohmann::json::parse(saved)["total"], 50);
}

TEST_F(MainTest, KeyRRestartsAShownLevelAfterItsFadeOutAndOnlyThen) {
    startUp();
    // The level is started without waiting for it to show, so the first R falls into the fade-in.
    main->startLevel(2);
    const auto first = main->game;
    pressR();
    frames(6);
    EXPECT_EQ(main->game, first) << "R during the fade-in does nothing";

    first->finished = true;  // R works on a won level too
    // The level leaves the display at once, yet main->game stays the same object for five more
    // frames; the new one takes its place in the sixth.
    pressR();
    EXPECT_EQ(first->parent(), nullptr) << "the level fades out";
    pressR();  // a second R during the fade-out
    frames(5);
    EXPECT_EQ(main->game, first) << "the level goes on behind its fade-out";
    frames(1);
    ASSERT_NE(main->game, nullptr);
    EXPECT_NE(main->game, first) << "restarted on the 6th frame";
    EXPECT_EQ(main->levelNumber, 2);
    const auto second = main->game;
    // Twelve frames are enough for the second R, had it been kept, to fade the new level out and
    // restart it.
    frames(12);
    EXPECT_EQ(main->game, second) << "the second R did nothing";
}

TEST_F(MainTest, OtherKeysDoNothing) {
    startUp();
    startAndShow(2);
    const auto level = main->game;
    stage->keyDown(81);
    // Six frames is the time an R would need to replace the level.
    frames(6);
    EXPECT_EQ(main->game, level);
    EXPECT_EQ(level->parent(), main);
}

// The won level's panel leaves with its level too: LevelFlowTest follows it through a real win.
TEST_F(MainTest, DestroyGameTakesTheLevelOff) {
    startUp();
    startAndShow(3);
    // A weak pointer does not keep the game alive, so expired() shows that no listener, tween or
    // pending call still owns it after destroyGame().
    std::weak_ptr<script::gameplay::Game> level = main->game;
    main->destroyGame();
    EXPECT_EQ(main->game, nullptr);
    EXPECT_TRUE(level.expired());
    main->destroyGame();  // nothing runs: nothing happens
}

TEST_F(MainTest, AMenuAskedForTwiceIsPutUpOnce) {
    startUp();
    frames(11);
    // Takes the main menu off the display so that the one snapshot counted below belongs to the
    // level menu's fade-in.
    main->mainMenu->removeFromParent();
    main->showLevelsMenu();
    main->showLevelsMenu();
    int snapshots = 0;
    // Each fade-in puts up one Bitmap, so a count of 2 would mean that the second request started
    // another.
    for (const auto& child : main->children()) snapshots += std::dynamic_pointer_cast<Bitmap>(child) != nullptr;
    EXPECT_EQ(snapshots, 1);
    frames(11);
    EXPECT_EQ(main->getChildAt(0), main->levelsMenu());
    EXPECT_EQ(main->getChildIndex(main->cursor), 1);
}

TEST_F(MainTest, SendScoreIsFiniteForEveryTotal) {
    startUp();
    // Two solved levels give the fixed part of 20000. To it comes 10 x floor(1000 / total): a
    // total of 7 gives 142, so 1420 more and 21420 in all.
    solve(2);
    struct Case {
        double total;
        const char* score;
    };
    // NAN needs its own case because every ordered comparison with it is false, so a plain test
    // for a total below one would let it through. INFINITY makes the shot part 0.
    const Case cases[] = {
        {7, "21420"},     // 10000 x 2 + 10 x floor(1000 / 7)
        {1, "30000"},     // the best shot part
        {0, "30000"},     // no shot at all: counts as one shot, no division by zero
        {-3, "30000"},    // a total below one: the same
        {NAN, "30000"},
        {INFINITY, "20000"},
    };
    for (const Case& c : cases) {
        debugLines.clear();
        main->sendScore(c.total);
        // Each call writes two debug lines, and the score is the second; the clear above keeps the
        // index right for every case.
        ASSERT_EQ(debugLines.size(), 2u);
        EXPECT_EQ(debugLines[1], c.score) << "total " << c.total;
    }
}

// The banner for a level, on a 1280 x 720 screen with the recorded 320 x 50 banner.
class AdPlaceTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        startUp();
        bridge::MyInterface::Instance().setPlatformSize(1280, 720);
        // Drops the calls made during start-up, so that placed() and calledFunctions() see just
        // what the test itself causes.
        module->takeCalls();
    }
    // The (x, y) of the last position set, or (-1, -1) when none was.
    std::pair<int, int> placed() {
        // A later position overwrites an earlier one. Reading also empties the record, so each
        // placed() covers the calls since the one before.
        std::pair<int, int> at{-1, -1};
        for (const auto& call : module->takeCalls()) {
            if (call.function == "admob_setPosition") {
                at = {std::get<int>(call.arguments[0]), std::get<int>(call.arguments[1])};
            }
        }
        return at;
    }
};

TEST_F(AdPlaceTest, MenusTakeTheBottomMiddleWithoutALevel) {
    main->setAdPlace(0);
    // The y is the screen height less the banner's: 720 - 50 = 670.
    EXPECT_EQ(placed(), std::make_pair(580, 670));
}

TEST_F(AdPlaceTest, ALevelsCodeRaisesBottomBannersAboveTheHud) {
    startAndShow(1);  // "b_l": the HUD's height less 5, in screen pixels
    const double hud = main->game->gameInterface->height();
    main->setAdPlace(1);
    // The factor 1.5 turns the HUD's height from stage units into screen pixels, and the cast
    // drops the fraction. A HUD 40 high would give 670 - 35 x 1.5 = 617.5, so 617.
    EXPECT_EQ(placed(), std::make_pair(0, static_cast<int>(670 - (hud - 5) * 1.5)));
    main->setAdPlace(4);  // "b_m"
    EXPECT_EQ(placed(), std::make_pair(580, static_cast<int>(670 - hud * 1.5)));
    main->setAdPlace(2);  // "t_m"
    // A top banner ignores the HUD: y is 0, and x centres it at (1280 - 320) / 2 = 480.
    EXPECT_EQ(placed(), std::make_pair(480, 0));
}

TEST_F(AdPlaceTest, NumbersOutsideTheTableAndUnknownCodesPlaceNothing) {
    startAndShow(1);
    // Just past the last level, below zero and far outside: each must be refused before the table
    // is read.
    for (int level : {26, -1, 1000}) {
        debugLines.clear();
        main->setAdPlace(level);
        EXPECT_TRUE(calledFunctions().empty()) << level;
        EXPECT_TRUE(wrote("没有这个广告位置")) << level;
    }
    // Entry 0 belongs to level 1, so the number is valid here and the code alone is unknown.
    main->adSetArray[0] = "x_y";
    main->setAdPlace(1);
    EXPECT_TRUE(calledFunctions().empty());
}

TEST_F(AdPlaceTest, ALevelsPlacementWithoutARunningLevelPlacesNothing) {
    // SetUp starts the application but no level, so there is no HUD to measure. Number 0, the
    // menus' placement, works in the same state.
    main->setAdPlace(3);
    EXPECT_TRUE(calledFunctions().empty());
}

}  // namespace
}  // namespace script::testing
