// The level inside the application root: the win recorded and its panel on top of the root,
// the panel's buttons and its ownership, and levels torn down in the middle of play.
#include <gtest/gtest.h>

#include "platform/display/Event.h"
#include "platform/tween/DisplayTween.h"
#include "script/Main.h"
#include "script/gameplay/Game.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/gameplay/WinPanel.h"
#include "script/gameplay/support/TestStage.h"
#include "script/gear/Cannon.h"
#include "script/gear/Laser.h"
#include "script/menu/Interface.h"

namespace script::gameplay::testing {
namespace {

using platform::display::EventType;

// Each test gets a new fixture, and with it a new root with level 1 already playing. The stage is
// declared before the root, so it is destroyed after it.
class LevelFlow : public ::testing::Test {
protected:
    LevelFlow() {
        stage.stage().addChild(root);
        root->startLevel(1);
        stage.frames(7);  // faded in, playing
    }
    ~LevelFlow() override {
        // Some tests end with no level left, so destroyGame is also called when root->game is
        // already null.
        root->destroyGame();
        root->removeFromParent();
    }

    // The level is looked up anew at each call, so after a restart this gives the new one. A
    // reference kept across a restart would dangle, and a null root->game must not be asked for.
    Game& game() { return *root->game; }
    void win() {
        // The target is read once before the first kill. No bolt is fired, so the shot count stays
        // what the test set.
        for (int i = 0, n = game().target(); i < n; ++i) game().kill();
    }
    // The event goes straight to the named button without hit testing, so a test can click a panel
    // that is sliding or whose level is gone.
    static void click(const std::shared_ptr<platform::display::Sprite>& panel, const char* button) {
        platform::display::MouseEvent e(EventType::CLICK, 0, 0, true);
        panel->getChildByName(button)->dispatchEvent(e);
    }
    void fire(double degrees) {
        game().cannon->gun->setRotation(degrees);
        game().release();
    }

    TestStage stage;
    std::shared_ptr<Main> root = std::make_shared<Main>();
};

TEST_F(LevelFlow, TheLevelPlaysOnTheStageWithItsNumberOnTheHud) {
    ASSERT_NE(root->game, nullptr);
    EXPECT_EQ(game().parent(), root.get());
    EXPECT_TRUE(game().isProgressing());
    ASSERT_NE(game().gameInterface->fldLevel, nullptr);
    EXPECT_EQ(game().gameInterface->fldLevel->text(), "1");
    fire(10);
    EXPECT_EQ(game().gameInterface->fldShoots->text(), "1");
}

TEST_F(LevelFlow, AWinIsRecordedAndItsPanelSlidesInOnTopOfTheRoot) {
    // The count is set before the win because the win records it: level 1 is entry 0, and three
    // shots earn two stars.
    game().shoots = 3;
    win();
    EXPECT_TRUE(game().finished);
    EXPECT_TRUE(root->score->solved[0]);
    EXPECT_EQ(root->score->bestScore[0], 3);
    ASSERT_NE(game().winPanel(), nullptr);
    EXPECT_EQ(game().winPanel()->parent(), root.get());
    EXPECT_EQ(root->getChildIndex(game().winPanel()), root->numChildren() - 1) << "above the level and the cursor";
    EXPECT_EQ(game().winStars(), 2);
    EXPECT_TRUE(platform::tween::isTweening(*root->cursor, "alpha")) << "the cursor fades out";
}

TEST_F(LevelFlow, NextLevelStartsTheFollowingLevelSixFramesLaterAndTheOldPanelGoes) {
    win();
    auto panel = game().winPanel();
    // A weak pointer, since a shared one would keep the won level alive and the expiry check below
    // could not hold.
    std::weak_ptr<Game> won = root->game;
    stage.frames(25);
    click(panel, "nextlevelbtn");
    click(panel, "selectlevelbtn");  // in the same slide: nothing more happens
    click(panel, "nextlevelbtn");
    // The first click set the change for the sixth frame: after five the old level is still there,
    // and one more frame brings level 2.
    stage.frames(5);
    EXPECT_EQ(root->levelNumber, 1);
    EXPECT_EQ(root->game, won.lock());
    stage.frames(1);
    EXPECT_EQ(root->levelNumber, 2);
    ASSERT_NE(root->game, nullptr);
    EXPECT_EQ(game().levelNumber, 2);
    EXPECT_TRUE(won.expired()) << "the level that was won is gone";
    EXPECT_EQ(panel->parent(), root.get()) << "the panel finishes its slide";
    stage.frames(10);
    EXPECT_DOUBLE_EQ(panel->x(), WinPanel::GONE_X);
    EXPECT_EQ(panel->parent(), nullptr);
}

TEST_F(LevelFlow, SelectLevelLeavesTheLevelAtOnce) {
    win();
    auto panel = game().winPanel();
    stage.frames(25);
    click(panel, "selectlevelbtn");
    EXPECT_EQ(root->game, nullptr);
    // The panel has already been used, so this click must not start a level. The 15 frames outlast
    // the six that a next-level call would take.
    click(panel, "nextlevelbtn");
    stage.frames(15);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(root->game, nullptr);
    EXPECT_EQ(root->levelNumber, 1);
}

TEST_F(LevelFlow, ALevelThatGoesTakesItsOpenPanelWithIt) {
    win();
    auto panel = game().winPanel();
    stage.frames(20);
    // The panel is a child of the root, not of the level, so removing the level does not remove it
    // by itself. The level has to take it off and drop its button listeners.
    root->restartLevel();
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_FALSE(panel->getChildByName("nextlevelbtn")->hasEventListener(EventType::CLICK));
    ASSERT_NE(root->game, nullptr);
    EXPECT_FALSE(game().finished);
    EXPECT_FALSE(game().winPanelOpen());
}

TEST_F(LevelFlow, TheNextLevelCallOfALevelThatWentDoesNothing) {
    win();
    auto panel = game().winPanel();
    stage.frames(25);
    click(panel, "nextlevelbtn");
    stage.frames(2);
    root->restartLevel();  // the level goes before its call comes
    // The call was due six frames after the click. Two had passed at the restart, so these ten go
    // well beyond it, and a call still acting would have made the level number 2.
    stage.frames(10);
    EXPECT_EQ(root->levelNumber, 1);
}

TEST_F(LevelFlow, ALevelRestartedWhileBoltsFlyAndEndLeavesNothingBehind) {
    // Level 1: the cannon fires down onto the ground block, right onto the wall, up at the
    // hammer's chain; the first bolts end there while others still fly.
    for (int round = 0; round < 3; ++round) {
        fire(40);
        stage.frames(10);
        fire(-5);
        stage.frames(10);
        fire(-30);
        stage.frames(3);
        ASSERT_NE(game().laserList, nullptr);
        std::weak_ptr<gear::Laser> bolt = game().laserList;
        root->restartLevel();
        // The bolt must be gone as soon as the restart returns, before another frame is played.
        // Anything still holding it would keep the weak pointer alive.
        EXPECT_TRUE(bolt.expired()) << "round " << round;
        stage.frames(7);
    }
    fire(40);
    stage.frames(30);
    // Nine shots were fired in the earlier rounds, yet the new level counts only its own.
    EXPECT_EQ(game().shoots, 1);
}

}  // namespace
}  // namespace script::gameplay::testing
