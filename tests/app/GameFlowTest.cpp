// The game as a player knows it, through the real executable and its trace: the screens, the
// help pop-up, restarts, the music and its switch.
#include <gtest/gtest.h>

#include "app/GameRun.h"

namespace app::testing {
namespace {

using nlohmann::json;

// Joins a frame number and an action into one script line: event(12, "key 82") gives "12 key 82".
std::string event(int frame, const std::string& what) { return std::to_string(frame) + " " + what; }

// A call made by a click runs on the 11th frame counting the click's own frame: a click on
// frame 12 shows the next screen on frame 22. A screen that fades in takes clicks from the
// frame after its fade-in ends.
TEST(GameFlowTest, MainMenuToTheGridToALevelAndBackByTheHud) {
    // Nothing is solved in the new folder, which is why tile 4 is still locked when frame 30
    // clicks it, while tile 1 opens.
    ScratchFolder folder;
    // The clicks on 12, 45, 80 and 105 that change the screen show their effect ten frame numbers
    // later, on 22, 55, 90 and 115. Each next click has to leave room for that change and for the
    // fade-in after it, or it would be lost.
    const GameRun run = runGame(folder, 120,
                                {
                                    event(12, "click " + std::string(at::PLAY)),
                                    event(30, "click " + at::tile(4)),  // locked
                                    event(45, "click " + at::tile(1)),
                                    event(70, "click " + std::string(at::HELP_CLOSE)),
                                    event(80, "click " + std::string(at::HUD_SELECT)),
                                    event(105, "click " + std::string(at::GRID_MAIN_MENU)),
                                });
    // Stop here when the run failed: run[n] looks its frame up with at(), which throws for a frame
    // that the trace lacks.
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    ASSERT_EQ(run.frames.size(), 120u);
    EXPECT_EQ(run[1]["screen"], "main");
    EXPECT_EQ(run[21]["screen"], "main") << "the menu fades out over 10 frames";
    EXPECT_EQ(run[22]["screen"], "levels");
    EXPECT_EQ(run[44]["screen"], "levels") << "a locked tile takes no click";
    EXPECT_EQ(run[54]["screen"], "levels");
    EXPECT_EQ(run[55]["screen"], "level") << "the level starts on the 11th frame of the click";
    EXPECT_EQ(run[55]["level"], 1);
    EXPECT_EQ(run[55]["panel"], "help") << "nothing solved: the help pop-up comes with the level";
    EXPECT_EQ(run[69]["panel"], "help");
    EXPECT_EQ(run[70]["panel"], nullptr) << "closed by its button";
    // The record's level and screen fields part here: the level is gone on frame 80, while the
    // screen is still "level" until the grid takes over on frame 90.
    EXPECT_EQ(run[80]["level"], nullptr) << "the HUD's level select destroys the level at once";
    EXPECT_EQ(run[89]["screen"], "level");
    EXPECT_EQ(run[90]["screen"], "levels");
    EXPECT_EQ(run[114]["screen"], "levels");
    EXPECT_EQ(run[115]["screen"], "main");
    // No level is won in this run, so the list has to stay empty in every record; the streamed
    // number tells which frame broke that.
    for (const auto& [frame, record] : run.frames) EXPECT_EQ(record["saves"], json::array()) << frame;
}

// Both ways restart on the 6th frame counting the input's own, 20 to 25 and 50 to 55. They differ
// in between: the HUD removes the level at once, while R keeps it in the trace until the new
// attempt replaces it.
TEST(GameFlowTest, RestartByTheHudAndByTheKeyR) {
    ScratchFolder folder;
    const GameRun run = runGame(folder, 70,
                                {
                                    event(12, "click " + std::string(at::HELP_CLOSE)),
                                    event(20, "click " + std::string(at::HUD_RESTART)),
                                    event(40, "click " + std::string(at::HELP_CLOSE)),
                                    event(50, "key 82"),
                                    event(52, "key 82"),  // during the fade-out: nothing
                                },
                                {"--level", "2"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    EXPECT_EQ(run[12]["panel"], nullptr);
    EXPECT_EQ(run[20]["level"], nullptr) << "the HUD's restart destroys the level at once";
    EXPECT_EQ(run[24]["level"], nullptr);
    EXPECT_EQ(run[25]["level"], 2) << "the new attempt on the 6th frame";
    EXPECT_EQ(run[25]["shoots"], 0);
    EXPECT_EQ(run[25]["panel"], "help") << "a new help pop-up with the new attempt";
    EXPECT_EQ(run[40]["panel"], nullptr);
    EXPECT_EQ(run[54]["level"], 2) << "R: the level goes on behind its fade-out";
    EXPECT_EQ(run[54]["panel"], nullptr);
    EXPECT_EQ(run[55]["panel"], "help") << "restarted on the 6th frame";
    // The new attempt's pop-up is never closed, so its panel has to stay up from frame 56 to the
    // end. The 0 means that no such frame has a null panel; a second restart from the key on frame
    // 52 must not show up as a gap.
    EXPECT_EQ(run.firstFrame("panel", nullptr, 56), 0) << "the second R did nothing";
}

TEST(GameFlowTest, TheMusicFollowsTheLevelsBlocksOfThreeAndItsSwitch) {
    ScratchFolder folder;
    // The music button gets a press and a release far away from it, at 300 200, instead of a
    // click. The fade-out that follows therefore has to come from the press alone.
    const GameRun run = runGame(folder, 130,
                                {
                                    event(12, "click " + std::string(at::HELP_CLOSE)),
                                    event(30, "click " + std::string(at::HUD_SELECT)),
                                    event(55, "click " + at::tile(3)),
                                    event(80, "click " + std::string(at::HELP_CLOSE)),
                                    event(95, "press " + std::string(at::HUD_MUSIC)),
                                    event(95, "release 300 200"),
                                },
                                {"--level", "4"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    EXPECT_EQ(run[1]["music"], 1) << "level 4 plays track 1, which start-up began";
    EXPECT_EQ(run[1]["sounds"], json::array({"Track_1"}));
    const int start = run.firstFrame("level", 3);
    // Click on 55, level on 65. The assertion also guards the sums below: firstFrame gives 0 when
    // level 3 never starts, and start + 18 would then read an unrelated frame.
    ASSERT_EQ(start, 65);
    // Counting the level's first frame, 65, as the first of the 20, frame 83 is the 19th and still
    // has track 1; frame 84 is the 20th and has track 2.
    EXPECT_EQ(run[start + 18]["music"], 1) << "track 1 fades out over 20 frames";
    EXPECT_EQ(run[start + 19]["music"], 2) << "then track 2 starts";
    EXPECT_EQ(run[start + 19]["sounds"], json::array({"Track_2"}));
    // The same count from the press on 95: frame 113 is the 19th, frame 114 the 20th.
    EXPECT_EQ(run[113]["music"], 2) << "switched off on the press: the track fades out";
    EXPECT_EQ(run[114]["music"], nullptr);
    EXPECT_EQ(run[130]["music"], nullptr);
}

TEST(GameFlowTest, TheMainMenusMusicSwitchStopsAndRestartsTheTrack) {
    ScratchFolder folder;
    // The switch acts in the click's own frame, without the delay of a click that changes the
    // screen: the fade-out counts from 15 and ends on 34, and the click on 50 has the track back
    // on 50.
    const GameRun run = runGame(folder, 60,
                                {event(15, "click " + std::string(at::MAIN_MUSIC)),
                                 event(50, "click " + std::string(at::MAIN_MUSIC))});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    EXPECT_EQ(run[33]["music"], 1);
    EXPECT_EQ(run[34]["music"], nullptr) << "20 frames of fade-out from the click's own";
    EXPECT_EQ(run[50]["music"], 1);
    EXPECT_EQ(run[50]["sounds"], json::array({"Track_1"})) << "from its beginning";
}

// --level N builds its level before frame 1; its world waits through the fade-in and steps
// first in frame 6, the frame in which the level comes back on the display.
TEST(GameFlowTest, ALevelOfTheCommandLineStepsFromFrameSix) {
    ScratchFolder folder;
    std::vector<std::string> arguments = {"--level", "1"};
    // Each argument pairs a frame with a file, as in "5:<folder>/w5.json". Frames 1 and 5 are the
    // two ends of the wait, and frame 6 is the first one after it.
    for (int frame : {1, 5, 6}) {
        arguments.push_back("--dump-world");
        arguments.push_back(std::to_string(frame) + ":" + (folder / ("w" + std::to_string(frame) + ".json")).string());
    }
    const GameRun run = runGame(folder, 6, {}, arguments);
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    EXPECT_EQ(run[1]["screen"], "level");
    const auto world = [&](int frame) { return json::parse(readFile(folder / ("w" + std::to_string(frame) + ".json"))); };
    // Without this check the comparison of frames 1 and 5 would also pass for two worlds with no
    // bodies.
    EXPECT_FALSE(world(1)["bodies"].empty()) << "built before frame 1";
    EXPECT_EQ(world(5), world(1)) << "frames 1 to 5: the world waits";
    EXPECT_NE(world(6), world(5)) << "frame 6: its first step";
}

TEST(GameFlowTest, TheHudOfALevelOfTheCommandLineTakesClicksFromFrameSeven) {
    ScratchFolder folder;
    // The same click comes twice, so only its frame can make the difference. Had the one on frame
    // 6 counted, the level would already be null there, since the HUD's restart removes it at
    // once.
    const GameRun run = runGame(folder, 8,
                                {event(6, "click " + std::string(at::HUD_RESTART)),
                                 event(7, "click " + std::string(at::HUD_RESTART))},
                                {"--level", "3"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    EXPECT_EQ(run[6]["level"], 3) << "frame 6's input comes before the level is back";
    EXPECT_EQ(run[7]["level"], nullptr);
}

}  // namespace
}  // namespace app::testing
