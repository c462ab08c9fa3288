// The level selection: the grid's locks and stars from the record, and its buttons.
#include "script/menu/LevelsMenu.h"

#include <gtest/gtest.h>

#include "platform/display/Event.h"
#include "script/MainFixture.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/menu/LevelButton.h"

namespace script::testing {
namespace {

using menu::LevelButton;

class LevelsMenuTest : public MainFixture {
protected:
    // The level selection shown, as the main menu's play button leads to it.
    void showGrid() {
        // The first wait lets the title screen finish coming in, the second lets the grid do so. A
        // tile clicked before that would not be a fair test of its lock.
        frames(11);
        main->mainMenu->removeFromParent();
        main->showLevelsMenu();
        frames(11);
        ASSERT_EQ(main->getChildAt(0), main->levelsMenu());
    }
    // Levels count from 1 and buttons from 0, so tile(7) is buttons[6]. A level outside 1 to 25
    // makes at() throw; for 0 the cast turns -1 into a huge index.
    LevelButton& tile(int level) { return *main->levelsMenu()->buttons.at(static_cast<std::size_t>(level - 1)); }
    // The centre of a tile on the stage.
    platform::display::Point centreOf(int level) {
        const auto box = tile(level).getBounds(stage.get());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void clickTile(int level) {
        const auto at = centreOf(level);
        click(at.x, at.y);
    }
};

TEST_F(LevelsMenuTest, FreshProgressOpensTilesOneToThreeAndLocksTheRest) {
    startUp();
    showGrid();
    ASSERT_EQ(main->levelsMenu()->buttons.size(), 25u);
    for (int level = 1; level <= 25; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(tile(level).number, level);
        // With n levels solved, the tiles up to n + 3 are open: none solved opens 1 to 3, three
        // solved open 6, and 22 solved open all 25.
        EXPECT_EQ(tile(level).frame(), level <= 3 ? LevelButton::OPEN : LevelButton::LOCKED);
        EXPECT_EQ(tile(level).mouseEnabled(), level <= 3);
        EXPECT_EQ(tile(level).mouseChildren(), level <= 3);
    }
    EXPECT_EQ(tile(2).num->text(), "2");
    EXPECT_FALSE(tile(2).num->mouseEnabled());
}

TEST_F(LevelsMenuTest, TilesStandOnTheGrid) {
    startUp();
    // The two samples fit rows of five: tile 7 is in column 1, row 1 and tile 25 in column 4, row
    // 4, counted from 0. That makes the steps (315 - 96) / 3 = 73 px across and (351 - 147) / 3 =
    // 68 px down.
    EXPECT_DOUBLE_EQ(tile(7).x(), 96);
    EXPECT_DOUBLE_EQ(tile(7).y(), 147);
    EXPECT_DOUBLE_EQ(tile(25).x(), 315);
    EXPECT_DOUBLE_EQ(tile(25).y(), 351);
    EXPECT_DOUBLE_EQ(tile(25).scaleX(), 0.95);
}

TEST_F(LevelsMenuTest, SolvedTilesShowTheirStarsFromTheBestCount) {
    startUp();
    main->score->solveLevel(1, 3);   // par 1: two stars
    main->score->solveLevel(2, 9);   // par 2: par + 7, none
    main->score->solveLevel(4, 4);   // par 4: three, though level 3 is open only
    showGrid();
    EXPECT_EQ(tile(1).frame(), LevelButton::SOLVED);
    // The stars clip stands on frame stars + 1: two stars give frame 3, none frame 1 and three
    // frame 4.
    EXPECT_EQ(tile(1).stars->currentFrame(), 3);
    EXPECT_EQ(tile(2).stars->currentFrame(), 1);
    EXPECT_EQ(tile(3).frame(), LevelButton::OPEN);
    EXPECT_EQ(tile(4).stars->currentFrame(), 4);
    // What counts is how many levels are solved, not which: 1, 2 and 4 make three, so 6 opens
    // although 3 is unsolved, and 7 stays locked.
    EXPECT_EQ(tile(6).frame(), LevelButton::OPEN) << "3 solved open 6";
    EXPECT_EQ(tile(7).frame(), LevelButton::LOCKED);
}

TEST_F(LevelsMenuTest, TheGridIsRefreshedAtEveryShowing) {
    startUp();
    showGrid();
    main->score->solveLevel(1, 1);
    main->levelsMenu()->removeFromParent();
    main->showLevelsMenu();
    EXPECT_EQ(tile(1).frame(), LevelButton::SOLVED) << "refreshed as it is inserted";
    EXPECT_EQ(tile(4).frame(), LevelButton::OPEN);
    // Solved after the grid was inserted, so the refresh at insertion can't have seen it. Tile 5
    // (2 + 3) can open here through the later refresh alone.
    main->score->solveLevel(2, 1);
    frames(11);
    EXPECT_EQ(tile(5).frame(), LevelButton::OPEN) << "and again when its fade-in ends";
}

TEST_F(LevelsMenuTest, TwentyTwoSolvedOpenEveryTile) {
    startUp();
    solve(22, 1);
    showGrid();
    for (int level = 1; level <= 25; ++level) EXPECT_NE(tile(level).frame(), LevelButton::LOCKED) << level;
}

TEST_F(LevelsMenuTest, AnOpenTileStartsItsLevelOnTheEleventhFrame) {
    startUp();
    showGrid();
    // Raised by hand, so that finding it false right after the click is the tile's doing. The
    // level itself doesn't exist until ten more frames have passed.
    main->can_rate = true;
    clickTile(3);
    EXPECT_FALSE(main->can_rate) << "cleared before the level starts";
    EXPECT_EQ(main->levelsMenu()->parent(), nullptr) << "the grid fades out";
    frames(10);
    EXPECT_EQ(main->game, nullptr);
    frames(1);
    ASSERT_NE(main->game, nullptr);
    EXPECT_EQ(main->levelNumber, 3);
    EXPECT_EQ(main->screen(), Main::Screen::LEVEL);
}

TEST_F(LevelsMenuTest, ALockedTileTakesNoClick) {
    startUp();
    showGrid();
    // Tile 4 is the first locked one on fresh progress. Twelve frames are one more than an open
    // tile needs to start its level, so a late start would be caught.
    clickTile(4);
    frames(12);
    EXPECT_EQ(main->game, nullptr);
    EXPECT_EQ(main->levelsMenu()->parent(), main);
}

TEST_F(LevelsMenuTest, TheMainMenuButtonLeadsBackAfterTenFrames) {
    startUp();
    showGrid();
    clickOn(*main->levelsMenu()->btnMainMenu);
    EXPECT_EQ(main->screen(), Main::Screen::LEVELS_MENU) << "still the screen while it fades out";
    frames(10);
    EXPECT_EQ(main->mainMenu->parent(), nullptr);
    frames(1);
    EXPECT_EQ(main->screen(), Main::Screen::MAIN_MENU);
}

TEST_F(LevelsMenuTest, RatingAndMoreGamesOnlyWriteTheirLines) {
    startUp();
    showGrid();
    clickOn(*main->levelsMenu()->btnRateMe);
    clickOn(*main->levelsMenu()->btnMoreGame);
    EXPECT_TRUE(wrote("点击评星"));
    EXPECT_TRUE(wrote("show GameList"));
    // Eleven frames are enough for a change of screen to complete, so still being on the grid
    // shows that neither button began one.
    frames(11);
    EXPECT_EQ(main->screen(), Main::Screen::LEVELS_MENU);
}

}  // namespace
}  // namespace script::testing
