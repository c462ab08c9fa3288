// The title screen: play, the switches, the caret, the leaderboard and the promotion view.
#include "script/menu/MainMenu.h"

#include <gtest/gtest.h>

#include "myview/PromoView.h"
#include "platform/display/Event.h"
#include "script/MainFixture.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/media/Music.h"
#include "script/media/Sounds.h"

namespace script::testing {
namespace {

class MainMenuTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        startUp();
        frames(11);
        // Borrowed from main, which keeps the same menu object when the title screen is removed
        // and shown again; later tests read it across such a change.
        menu = main->mainMenu.get();
    }
    // Dispatches the event directly, with no pointer moved over the stage, so the caret's target
    // depends on nothing but the button given.
    static void hover(platform::display::DisplayObject& target) {
        platform::display::MouseEvent e(platform::display::EventType::MOUSE_OVER, 0, 0);
        target.dispatchEvent(e);
    }
    menu::MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, PlayLeadsToTheLevelSelectionAfterTenFrames) {
    clickOn(*menu->btnPlayGame);
    EXPECT_EQ(menu->parent(), nullptr);
    // The title screen is detached at once but the grid arrives on frame 11, so for ten frames
    // neither has a parent.
    frames(10);
    EXPECT_EQ(main->levelsMenu()->parent(), nullptr);
    frames(1);
    EXPECT_EQ(main->screen(), Main::Screen::LEVELS_MENU);
}

TEST_F(MainMenuTest, TheSwitchesFlipTheirStateAndShowItAtTheNextShowing) {
    clickOn(*menu->btnSound);
    EXPECT_FALSE(media::Sounds::enabled);
    EXPECT_EQ(menu->btnSound->currentFrame(), 2);
    clickOn(*menu->btnMusic);
    EXPECT_FALSE(main->music->enabled);
    EXPECT_EQ(menu->btnMusic->currentFrame(), 2);
    frames(20);
    EXPECT_EQ(main->music->playingTrack(), 0) << "the music fades out and stops";

    // Switched on elsewhere (in a level's HUD) meanwhile: the next showing says so.
    media::Sounds::enabled = true;
    main->music->switchMusic(true);
    // The buttons still stand on frame 2, because both states were changed without them. Showing
    // the screen again makes them read the states afresh and return to frame 1.
    main->mainMenu->removeFromParent();
    main->showMainMenu();
    EXPECT_EQ(menu->btnSound->currentFrame(), 1);
    EXPECT_EQ(menu->btnMusic->currentFrame(), 1);
}

TEST_F(MainMenuTest, TheCaretSlidesToTheHoveredEntryInSevenTenthsOfASecond) {
    const double start = menu->caret->y();
    hover(*menu->btnPopChart);
    // Half of the slide: 0.7 s at 40 frames a second is 28 frames. The caret is checked to lie
    // between start and target, which leaves the easing curve free.
    frames(14);
    EXPECT_GT(menu->caret->y(), start);
    EXPECT_LT(menu->caret->y(), menu->btnPopChart->y());
    frames(14);  // 28 frames at 40 a second
    EXPECT_DOUBLE_EQ(menu->caret->y(), menu->btnPopChart->y());
    hover(*menu->btnMusic);
    hover(*menu->btnSound);
    hover(*menu->btnMoreGame);
    // Longer than a whole slide, so a caret sent off by one of these three buttons would have
    // arrived elsewhere by now.
    frames(30);
    EXPECT_DOUBLE_EQ(menu->caret->y(), menu->btnPopChart->y()) << "other buttons leave it";
}

TEST_F(MainMenuTest, TheLeaderboardSendsTheTotalAsAScore) {
    main->score->solveLevel(1, 4);
    // Drops the lines written so far, so that the indices below count from the click. The size is
    // asserted first because they would otherwise read past the end.
    debugLines.clear();
    clickOn(*menu->btnPopChart);
    ASSERT_GE(debugLines.size(), 4u);
    EXPECT_EQ(debugLines[0], "点击显示排行榜");
    EXPECT_EQ(debugLines[1], "4");
    EXPECT_EQ(debugLines[2], "4这里提交分数");
    EXPECT_EQ(debugLines[3], "12500");  // 10000 x 1 + 10 x floor(1000 / 4)
}

TEST_F(MainMenuTest, ThePromotionViewSlidesInAndNeverOutlivesTheTitleScreen) {
    EXPECT_FALSE(menu->btnPromo->visible());
    // The button is hidden, yet clickOn still acts on it, which lets the test open the view
    // without making the button visible.
    clickOn(*menu->btnPromo);
    ASSERT_NE(menu->promoView, nullptr);
    EXPECT_EQ(menu->promoView->parent(), menu);
    EXPECT_DOUBLE_EQ(menu->promoView->scaleX(), 0.95);
    frames(myview::MyView::SLIDE_IN);
    EXPECT_DOUBLE_EQ(menu->promoView->y(), 235);
    EXPECT_TRUE(menu->promoView->isOpen());

    // Discards the calls recorded up to here, so the last one found below comes from closing the
    // view.
    module->takeCalls();
    clickOn(*menu->promoView->closeBtn);
    const auto calls = module->takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().function, "admob_showAD");
    frames(myview::MyView::SLIDE_OUT);
    EXPECT_DOUBLE_EQ(menu->promoView->y(), -600);

    clickOn(*menu->btnPromo);  // the same view again
    // Kept for comparison after the title screen has been left and shown again: an equal pointer
    // means the view was reused, and its null parent means it did not come back by itself.
    const auto view = menu->promoView;
    clickOn(*menu->btnPlayGame);
    EXPECT_EQ(view->parent(), nullptr) << "the title screen is left: the view goes";
    frames(11);
    main->levelsMenu()->removeFromParent();
    main->showMainMenu();
    frames(11);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(menu->promoView, view) << "made once";
}

}  // namespace
}  // namespace script::testing
