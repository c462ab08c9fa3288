// The HUD: restart and level select, refused on a won level, and the two switches.
#include "script/menu/Interface.h"

#include <gtest/gtest.h>

#include "platform/display/Event.h"
#include "script/MainFixture.h"
#include "script/gameplay/Game.h"
#include "script/media/Music.h"
#include "script/media/Sounds.h"

namespace script::testing {
namespace {

class InterfaceTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        startUp();
        main->startLevel(4);
        // Six frames take the level past its fade-in, during which the HUD ignores clicks.
        frames(6);
        // The shared pointer keeps the level readable after main drops it, which the restart test
        // needs to look at its world and parent. The HUD pointer is borrowed from that level and
        // lasts as long as the level keeps its interface.
        level = main->game;
        hud = level->gameInterface.get();
    }
    // Sends the press straight to the target, without a hit test on the stage and without a
    // release, so a reaction proves that the press alone is enough.
    static void pressOn(platform::display::DisplayObject& target) {
        platform::display::MouseEvent e(platform::display::EventType::MOUSE_DOWN, 0, 0);
        target.dispatchEvent(e);
    }
    // A click on a HUD button through the stage.
    void clickButton(const platform::display::DisplayObject& button) {
        const auto box = button.getBounds(stage.get());
        click(box.x + box.width / 2, box.y + box.height / 2);
    }

    std::shared_ptr<gameplay::Game> level;
    menu::Interface* hud = nullptr;
};

TEST_F(InterfaceTest, RestartDestroysTheLevelAtOnceAndBuildsTheNextAttemptOnTheSixthFrame) {
    clickButton(*hud->btnRestart);
    EXPECT_EQ(main->game, nullptr) << "destroyed at once";
    EXPECT_EQ(level->world, nullptr);
    EXPECT_EQ(level->parent(), nullptr) << "its picture fades out in its place";
    frames(5);
    EXPECT_EQ(main->game, nullptr);
    frames(1);
    ASSERT_NE(main->game, nullptr);
    EXPECT_EQ(main->game->levelNumber, 4);
    EXPECT_EQ(main->game->shoots, 0);
    EXPECT_EQ(main->screen(), Main::Screen::LEVEL);
}

TEST_F(InterfaceTest, LevelSelectShowsTheGridOnTheEleventhFrameWithoutHidingTheCursor) {
    // Set to visible first, so that the check ten frames later would notice if leaving the level
    // had hidden the cursor.
    main->cursor->setAlpha(1);
    clickButton(*hud->btnSelectLevel);
    EXPECT_EQ(main->game, nullptr);
    frames(10);
    EXPECT_EQ(main->levelsMenu()->parent(), nullptr);
    EXPECT_DOUBLE_EQ(main->cursor->alpha(), 1);
    frames(1);
    EXPECT_EQ(main->screen(), Main::Screen::LEVELS_MENU);
}

TEST_F(InterfaceTest, RestartAndLevelSelectDoNothingOnAWonLevel) {
    // Set by hand in place of winning. The 12 frames below outlast both the 6-frame restart and
    // the 11-frame way to the grid, so a delayed reaction would show too.
    level->finished = true;
    clickButton(*hud->btnRestart);
    clickButton(*hud->btnSelectLevel);
    frames(12);
    EXPECT_EQ(main->game, level);
    EXPECT_EQ(level->parent(), main);
}

TEST_F(InterfaceTest, TheSwitchesActOnThePressAndTheNextHudShowsThem) {
    pressOn(*hud->btnSound);
    EXPECT_FALSE(media::Sounds::enabled);
    EXPECT_EQ(hud->btnSound->currentFrame(), 2);
    stage->pointerDown(5, 5);  // a press elsewhere changes nothing
    EXPECT_FALSE(media::Sounds::enabled);
    pressOn(*hud->btnMusic);
    EXPECT_EQ(hud->btnMusic->currentFrame(), 2);
    EXPECT_TRUE(main->music->fading());
    // The restart replaces main->game, while hud still belongs to the old level; the checks after
    // it therefore go through main->game. Frame 2 on the new buttons shows that they read the
    // switched-off state when built.
    main->restartLevel();
    frames(6);
    EXPECT_EQ(main->game->gameInterface->btnSound->currentFrame(), 2);
    EXPECT_EQ(main->game->gameInterface->btnMusic->currentFrame(), 2);
    pressOn(*main->game->gameInterface->btnSound);
    EXPECT_TRUE(media::Sounds::enabled);
}

TEST_F(InterfaceTest, AfterRemoveListenersTheButtonsDoNothing) {
    hud->removeListeners();
    clickButton(*hud->btnRestart);
    // This press bypasses the stage, so it shows that the button's own listener is gone, not
    // merely that clicks no longer reach it.
    pressOn(*hud->btnSound);
    frames(7);
    EXPECT_EQ(main->game, level);
    EXPECT_TRUE(media::Sounds::enabled);
}

TEST_F(InterfaceTest, TheHudTakesNoInputDuringTheLevelsFadeIn) {
    main->restartLevel();
    // No frame runs between the restart and the click, so the fade-in has just begun. An accepted
    // restart would clear main->game at once, and the same pointer afterwards rules that out.
    const auto fresh = main->game;
    clickButton(*fresh->gameInterface->btnRestart);
    EXPECT_EQ(main->game, fresh);
}

}  // namespace
}  // namespace script::testing
