// The pop-up views: sliding in and out, and the banner placement their closing asks for.
#include "myview/HelpView.h"

#include <gtest/gtest.h>

#include "bridge/MyInterface.h"
#include "script/MainFixture.h"
#include "script/gameplay/Game.h"
#include "script/menu/Interface.h"

namespace script::testing {
namespace {

class MyViewTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        startUp();
        bridge::MyInterface::Instance().setPlatformSize(640, 480);
    }
    // The positions the module was asked to set since the last look.
    std::vector<std::pair<int, int>> positions() {
        std::vector<std::pair<int, int>> out;
        // Taking the calls also drops those to other functions, so a bare positions() call clears
        // the record before the step a test wants to look at.
        for (const auto& call : module->takeCalls()) {
            if (call.function == "admob_setPosition") {
                out.emplace_back(std::get<int>(call.arguments[0]), std::get<int>(call.arguments[1]));
            }
        }
        return out;
    }
};

TEST_F(MyViewTest, AHelpViewClosedAtLevelTwoSlidesBackAndPlacesLevelTwosBanner) {
    main->startLevel(2);
    const auto view = main->helpView;
    ASSERT_NE(view, nullptr);
    EXPECT_DOUBLE_EQ(view->x(), 320);
    EXPECT_DOUBLE_EQ(view->y(), -600);
    frames(myview::MyView::SLIDE_IN);
    EXPECT_DOUBLE_EQ(view->y(), 240);
    // Discards placements made while the level started, leaving just those of the close for the
    // check below.
    positions();
    clickOn(*view->closeBtn);
    EXPECT_FALSE(view->isOpen());
    EXPECT_EQ(positions(), (std::vector<std::pair<int, int>>{{160, 0}})) << "level 2: top middle";
    // One frame short of the full slide the view must still be on its way, and the next frame must
    // land it exactly at -600; together they pin the length of the slide.
    frames(myview::MyView::SLIDE_OUT - 1);
    EXPECT_GT(view->y(), -600);
    frames(1);
    EXPECT_DOUBLE_EQ(view->y(), -600);
    EXPECT_EQ(view->parent(), main) << "closed, the view stays out of sight";
}

TEST_F(MyViewTest, AClosePressedTwiceSlidesAndPlacesTwiceAndEndsAboveTheStage) {
    main->startLevel(1);
    const auto view = main->helpView;
    frames(myview::MyView::SLIDE_IN);
    positions();
    clickOn(*view->closeBtn);
    frames(3);
    clickOn(*view->closeBtn);
    EXPECT_EQ(positions().size(), 2u);
    // The full length is counted from the second click, so a slide begun by that click has time to
    // finish.
    frames(myview::MyView::SLIDE_OUT);
    EXPECT_DOUBLE_EQ(view->y(), -600);
}

TEST_F(MyViewTest, ACloseDuringTheSlideInTakesOverAtOnce) {
    main->startLevel(1);
    const auto view = main->helpView;
    frames(5);
    // This is wherever the view has got to after five frames, not the exact midpoint. The slide in
    // raises y from -600 towards 240, so a smaller y one frame after the click shows that the
    // direction has turned.
    const double halfway = view->y();
    clickOn(*view->closeBtn);
    frames(1);
    EXPECT_LT(view->y(), halfway);
    frames(myview::MyView::SLIDE_OUT);
    EXPECT_DOUBLE_EQ(view->y(), -600);
}

TEST_F(MyViewTest, AViewThatStaysDoesNotMoveButStillPlacesTheBanner) {
    main->startLevel(1);
    const auto view = main->helpView;
    frames(myview::MyView::SLIDE_IN);
    // With movey at STAY the close leaves y at 240, yet x still ends at movex, 100.
    view->movey = myview::MyView::STAY;
    view->movex = 100;
    positions();
    clickOn(*view->closeBtn);
    frames(myview::MyView::SLIDE_OUT);
    EXPECT_DOUBLE_EQ(view->y(), 240);
    EXPECT_DOUBLE_EQ(view->x(), 100);
    EXPECT_EQ(positions().size(), 1u);
}

TEST_F(MyViewTest, LeavingTheLevelTakesItsHelpViewOffAndDetachesItsClose) {
    main->startLevel(1);
    const auto view = main->helpView;
    frames(6);
    // The bounds are taken in stage coordinates, so their centre can be passed to click as it is.
    const auto box = main->game->gameInterface->btnSelectLevel->getBounds(stage.get());
    click(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_EQ(view->parent(), nullptr);
    // Clears what leaving the level recorded; otherwise the check after the next click could not
    // tell whether the detached button caused a placement.
    positions();
    clickOn(*view->closeBtn);  // a click that could only come from outside now
    EXPECT_TRUE(positions().empty());
    frames(11);
    EXPECT_EQ(main->screen(), Main::Screen::LEVELS_MENU);
}

}  // namespace
}  // namespace script::testing
