// Winning a level without an application root: the kills, the win panel with its stars and
// its slide, and its buttons.
#include <gtest/gtest.h>

#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "script/gameplay/support/PlayField.h"
#include "script/gameplay/WinPanel.h"

namespace script::gameplay::testing {
namespace {

using platform::display::EventType;

// Sends the CLICK straight to the named child, so neither pointer position nor hit testing plays a
// part. A failed ASSERT_NE leaves this helper only; the calling test goes on.
void click(const std::shared_ptr<platform::display::Sprite>& panel, const char* button) {
    auto target = panel->getChildByName(button);
    ASSERT_NE(target, nullptr) << button;
    platform::display::MouseEvent e(EventType::CLICK, 0, 0, true);
    target->dispatchEvent(e);
}

// A child that is missing, or is not a TextField, reads as "(none)", so the comparison fails with
// a readable value instead of a null dereference.
std::string text(const std::shared_ptr<platform::display::Sprite>& panel, const char* field) {
    auto box = std::dynamic_pointer_cast<platform::display::TextField>(panel->getChildByName(field));
    return box ? box->text() : "(none)";
}

void win(Game& game) {
    for (int i = 0; i < game.target(); ++i) game.kill();
}

TEST(Win, TheLastKillWinsOnceAndNoEarlierOne) {
    PlayField field(1);  // two monsters
    Game& game = field.game();
    game.kill();
    EXPECT_FALSE(game.finished);
    EXPECT_FALSE(game.winPanelOpen());
    // -1 stands for no open panel and so stays distinct from a win with 0 stars.
    EXPECT_EQ(game.winStars(), -1);
    game.kill();
    EXPECT_TRUE(game.finished);
    EXPECT_TRUE(game.winPanelOpen());
    ASSERT_NE(game.winPanel(), nullptr);
    EXPECT_EQ(game.kills, 2);
}

struct Stars {
    int shots;
    int stars;
};

// GoogleTest finds this through the argument's namespace and uses it to describe the parameter
// when a case fails.
void PrintTo(const Stars& c, std::ostream* out) { *out << c.shots << " shots give " << c.stars << " stars"; }

class WinStars : public ::testing::TestWithParam<Stars> {};

TEST_P(WinStars, FollowTheShotsAgainstThePar) {
    PlayField field(1);  // par 1
    Game& game = field.game();
    // Set before the kills, because the panel keeps the shot count it was opened with.
    game.shoots = GetParam().shots;
    win(game);
    EXPECT_EQ(game.winStars(), GetParam().stars);
    auto row = std::dynamic_pointer_cast<platform::display::MovieClip>(game.winPanel()->getChildByName("stars"));
    ASSERT_NE(row, nullptr);
    // Frames count from 1: 0 stars is frame 1 and 3 stars is frame 4.
    EXPECT_EQ(row->currentFrame(), GetParam().stars + 1);
    EXPECT_EQ(text(game.winPanel(), "fldShoots"), std::to_string(GetParam().shots));
    EXPECT_EQ(text(game.winPanel(), "fldlevel"), "1");
}

// The rows sit on both sides of each drop: 1 to 2 shots loses the third star, 4 to 5 the second, 7
// to 8 the last. Case names are built from the shots, so each row needs a different count.
INSTANTIATE_TEST_SUITE_P(ParOne, WinStars,
                         ::testing::Values(Stars{0, 3}, Stars{1, 3}, Stars{2, 2}, Stars{4, 2}, Stars{5, 1}, Stars{7, 1},
                                           Stars{8, 0}, Stars{30, 0}),
                         [](const auto& info) { return "shots_" + std::to_string(info.param.shots); });

TEST(Win, ThePanelSlidesInAfterTenFramesAndTakesFifteen) {
    PlayField field(1);
    win(field.game());
    auto panel = field.game().winPanel();
    EXPECT_DOUBLE_EQ(panel->x(), WinPanel::START_X);
    EXPECT_DOUBLE_EQ(panel->y(), WinPanel::Y);
    field.frames(10);
    EXPECT_DOUBLE_EQ(panel->x(), WinPanel::START_X);
    // Tick 11 is the first that moves the panel; the 14 after it complete the 15 of the slide, 25
    // in all.
    field.frames(1);
    EXPECT_GT(panel->x(), WinPanel::START_X);
    field.frames(14);
    EXPECT_DOUBLE_EQ(panel->x(), WinPanel::SHOWN_X);
}

TEST(Win, ShotsAfterTheWinCountOnTheHudOnly) {
    PlayField field(1);
    field.game().shoots = 1;
    win(field.game());
    field.frames(2);
    field.fire(20);
    EXPECT_EQ(field.game().shoots, 2);
    EXPECT_EQ(text(field.game().winPanel(), "fldShoots"), "1");
    // Two shots at par 1 would give 2 stars, so 3 here shows that the late shot was not counted.
    EXPECT_EQ(field.game().winStars(), 3);
}

TEST(Win, AButtonThatActedTakesBothButtonsOffAndSlidesThePanelOut) {
    for (const char* first : {"nextlevelbtn", "selectlevelbtn"}) {
        SCOPED_TRACE(first);
        PlayField field(1);
        win(field.game());
        auto panel = field.game().winPanel();
        // Ten ticks of waiting and fifteen of sliding, so the click meets a panel at rest.
        field.frames(25);
        click(panel, first);
        if (std::string(first) == "selectlevelbtn") {
            // Without an application root there is no level menu to go to.
            EXPECT_TRUE(field.game().winPanelOpen());
            continue;
        }
        EXPECT_FALSE(field.game().winPanelOpen());
        EXPECT_EQ(field.game().winStars(), -1);
        EXPECT_FALSE(panel->getChildByName("nextlevelbtn")->hasEventListener(EventType::CLICK));
        EXPECT_FALSE(panel->getChildByName("selectlevelbtn")->hasEventListener(EventType::CLICK));
        field.frames(15);
        EXPECT_DOUBLE_EQ(panel->x(), WinPanel::GONE_X);
    }
}

TEST(Win, ALevelWithoutMonstersIsNeverWon) {
    // A non-empty text selects the document constructor, so this world is parsed instead of being
    // fetched from the registry.
    PlayField field(R"(<world><options gravity="9.8" iterations="10" timestep="30"/>
        <bounds worldWh="1400" worldHt="1024" cameraWh="640" cameraHt="480"/><layers/></world>)");
    EXPECT_EQ(field.game().target(), 0);
    field.frames(3);
    EXPECT_FALSE(field.game().finished);
    EXPECT_EQ(field.game().cannon, nullptr);
    // A release with no cannon in the level must leave the shot count at 0.
    field.game().release();
    EXPECT_EQ(field.game().shoots, 0);
}

}  // namespace
}  // namespace script::gameplay::testing
