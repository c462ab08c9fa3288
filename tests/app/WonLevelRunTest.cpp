// What needs a won level, through the real executable: the win panel and where it leads, and
// the record of the win across runs; and the sound switch heard on a shot. These wait for the
// level play (aiming, shooting, the win and its panel); they are disabled until it lands. To run them: remove  and adapt
// kWinLevelOne if one shot along the cannon's rest direction does not win level 1.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/GameRun.h"

namespace app::testing {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// With a fresh record: close the help pop-up, then one click on the play field (no drag: the
// gun stays at its rest direction). The bolt breaks a chain link, the hammer falls on the
// waiting monster and the bolt sets off the barrel beside the other.
const std::vector<std::string> kWinLevelOne = {"12 click " + std::string(at::HELP_CLOSE), "30 click 300 300"};
// The win panel's buttons once it has slid in (it stands at 320, 230).
constexpr const char* NEXT_LEVEL = "400 308";
constexpr const char* SELECT_LEVEL = "240 310";

std::vector<std::string> with(std::vector<std::string> script, const std::vector<std::string>& more) {
    script.insert(script.end(), more.begin(), more.end());
    return script;
}

std::string event(int frame, const std::string& what) { return std::to_string(frame) + " " + what; }

// The frame of the win of level 1 in a fresh run.
int winFrame() {
    ScratchFolder folder;
    const GameRun run = runGame(folder, 400, kWinLevelOne, {"--level", "1"});
    return run.firstFrame("panel", "win");
}

json savedRecord(const ScratchFolder& folder) { return json::parse(readFile(folder / "saves" / "saveGame.json")); }

// The second run: the grid opens level 4 (one level solved) and no help pop-up comes.
void expectOneLevelSolvedInTheNextRun(const ScratchFolder& folder) {
    const GameRun next = runGame(folder, 70, {"12 click " + std::string(at::PLAY),
                                              "40 click " + at::tile(4)});
    ASSERT_EQ(next.outcome.status, 0) << next.outcome.errors;
    EXPECT_EQ(next[50]["screen"], "level");
    EXPECT_EQ(next[50]["level"], 4);
    EXPECT_EQ(next[50]["panel"], nullptr);
}

class WonLevelRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        win = winFrame();
        ASSERT_NE(win, 0) << "kWinLevelOne does not win level 1";
    }
    int win = 0;
};

TEST_F(WonLevelRunTest, TakingTheNextLevelSavesTheWinAndTheNextRunShowsIt) {
    ScratchFolder folder;
    const GameRun run = runGame(folder, win + 40, with(kWinLevelOne, {event(win + 30, "click " + std::string(NEXT_LEVEL))}),
                                {"--level", "1"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    EXPECT_EQ(run[win]["saves"], json::array({"saveGame"})) << "saved at the win";
    EXPECT_EQ(run[win + 35]["level"], 2) << "next level on the 6th frame of the click";
    EXPECT_EQ(run[win + 35]["saves"], json::array({"saveGame"})) << "and saved again at the next level";
    const json record = savedRecord(folder);
    EXPECT_EQ(record["solved"][0], true);
    EXPECT_EQ(record["bestScore"][0], run[win]["shoots"]);
    EXPECT_EQ(record["total"], record["bestScore"][0]);
    expectOneLevelSolvedInTheNextRun(folder);
}

TEST_F(WonLevelRunTest, LeavingTheWonLevelByTheGridKeepsTheWin) {
    ScratchFolder folder;
    const GameRun run = runGame(folder, win + 45,
                                with(kWinLevelOne, {event(win + 30, "click " + std::string(SELECT_LEVEL))}),
                                {"--level", "1"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    EXPECT_EQ(run[win + 30]["level"], nullptr) << "the level goes at once";
    EXPECT_EQ(run[win + 30]["panel"], nullptr) << "and its panel with it";
    EXPECT_EQ(run[win + 40]["screen"], "levels");
    expectOneLevelSolvedInTheNextRun(folder);
}

TEST_F(WonLevelRunTest, AWinIsKeptWhenTheWindowClosesRightAfterIt) {
    ScratchFolder folder;
    const GameRun run = runGame(folder, win, kWinLevelOne, {"--level", "1"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    EXPECT_EQ(savedRecord(folder)["solved"][0], true);
    expectOneLevelSolvedInTheNextRun(folder);
}

TEST_F(WonLevelRunTest, TheWinPanelNeverOutlivesItsLevel) {
    {
        SCOPED_TRACE("key R with the panel open");
        ScratchFolder folder;
        const GameRun run = runGame(folder, win + 40, with(kWinLevelOne, {event(win + 30, "key 82")}), {"--level", "1"});
        ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
        EXPECT_EQ(run[win + 35]["level"], 1);
        EXPECT_EQ(run[win + 35]["panel"], nullptr);
    }
    for (const auto& [first, second] : {std::pair{NEXT_LEVEL, SELECT_LEVEL}, std::pair{SELECT_LEVEL, NEXT_LEVEL}}) {
        SCOPED_TRACE(std::string("both panel buttons in one slide, first ") + first);
        ScratchFolder folder;
        const GameRun run = runGame(
            folder, win + 60,
            with(kWinLevelOne, {event(win + 30, std::string("click ") + first), event(win + 31, std::string("click ") + second)}),
            {"--level", "1"});
        ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
        // One screen change: the next level, or the grid, and nothing after it.
        const bool toNextLevel = std::string(first) == NEXT_LEVEL;
        const json last = run[win + 60];
        EXPECT_EQ(last["screen"], toNextLevel ? "level" : "levels");
        EXPECT_EQ(last["level"], toNextLevel ? json(2) : json());
        // Once the first button's screen is up, the second button's never comes.
        const int changed = toNextLevel ? run.firstFrame("level", 2, win + 31) : run.firstFrame("screen", "levels", win + 31);
        ASSERT_GT(changed, 0);
        EXPECT_EQ(run.firstFrame("screen", toNextLevel ? "levels" : "level", changed), 0);
    }
}

// A folder so deep that the record's path is as long as a path may be: the record reads, but
// no longer name beside it, a save's temporary file, can be made. (Taking the folder's rights
// away would not stop a test run as root.)
fs::path folderWithNoRoomBeside(const fs::path& base, const std::string& record) {
    std::size_t room = PATH_MAX - 1 - (base.string().size() + 1 + record.size());
    fs::path folder = base;
    for (; room > 402; room -= 201) folder /= std::string(200, 'd');
    const std::size_t first = (room - 2) / 2;
    folder /= std::string(first, 'd');
    folder /= std::string(room - 2 - first, 'd');
    fs::create_directories(folder);
    return folder;
}

TEST_F(WonLevelRunTest, ASaveIntoAFolderThatCannotBeWrittenKeepsTheGameRunningAndTheOldFileWhole) {
    ScratchFolder folder;
    const fs::path saves = folderWithNoRoomBeside(folder.path(), "saveGame.json");
    ASSERT_EQ((saves / "saveGame.json").string().size(), static_cast<std::size_t>(PATH_MAX - 1));
    const std::string old = "{\"bestScore\": [0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0], \"total\": 2}";
    std::ofstream(saves / "saveGame.json") << old;
    const auto script = writeScript(folder, "input.txt", with(kWinLevelOne, {event(win + 30, "click " + std::string(NEXT_LEVEL))}));
    const Outcome outcome = runBoltworks({"--headless", "--frames", std::to_string(win + 40), "--level", "1", "--save-dir",
                                          saves.string(), "--script", script.string(), "--trace",
                                          (folder / "trace.jsonl").string()});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const auto frames = readTrace(folder / "trace.jsonl");
    EXPECT_EQ(frames.size(), static_cast<std::size_t>(win + 40));
    EXPECT_EQ(readFile(saves / "saveGame.json"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(saves), fs::directory_iterator()), 1) << "no temporary file left";
    EXPECT_NE(outcome.errors.find("progress not saved"), std::string::npos) << outcome.errors;
    EXPECT_EQ(frames.at(win + 35)["level"], 2);
}

TEST_F(WonLevelRunTest, ARecordThatIsALinkIsNeverReplacedNorWrittenThrough) {
    ScratchFolder folder;
    fs::create_directories(folder / "saves");
    const std::string elsewhere = "{\"bestScore\": [0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0], \"total\": 2}";
    const fs::path target = folder.write("elsewhere.json", elsewhere);
    fs::create_symlink(target, folder / "saves" / "saveGame.json");
    const GameRun run = runGame(folder, win + 40, with(kWinLevelOne, {event(win + 30, "click " + std::string(NEXT_LEVEL))}),
                                {"--level", "1"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    EXPECT_EQ(run[win + 35]["level"], 2) << "the game goes on";
    EXPECT_NE(run.outcome.errors.find("symbolic link"), std::string::npos) << run.outcome.errors;
    EXPECT_TRUE(fs::is_symlink(folder / "saves" / "saveGame.json"));
    EXPECT_EQ(readFile(target), elsewhere);
}

TEST_F(WonLevelRunTest, WinPanelScreenshot) {
    ScratchFolder folder;
    const fs::path shot = fs::temp_directory_path() / "boltworks-win-panel.png";
    const GameRun run = runGame(folder, win + 30, kWinLevelOne,
                                {"--level", "1", "--screenshot", std::to_string(win + 30) + ":" + shot.string()});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    EXPECT_EQ(run[win + 30]["panel"], "win");
    EXPECT_TRUE(fs::exists(shot)) << "look at " << shot;
}

// The HUD's sound switch, heard through a shot's sound.
TEST(ShotSoundRunTest, TheSoundSwitchSilencesTheShots) {
    ScratchFolder folder;
    const GameRun run = runGame(folder, 80,
                                // The pointer comes to the switch a frame before it presses it, as a
                                // player's does, so the level knows it is over the HUD strip.
                                {"12 click " + std::string(at::HELP_CLOSE), "19 move 502 453", "20 press 502 453",
                                 "20 release 502 453", "29 move 300 300", "30 click 300 300", "49 move 502 453",
                                 "50 press 502 453", "50 release 502 453", "69 move 300 300", "70 click 300 300"},
                                {"--level", "1"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    EXPECT_EQ(run[30]["shoots"], 1);
    EXPECT_EQ(run[30]["sounds"], json::array()) << "sound off: the shot is silent";
    EXPECT_EQ(run[70]["sounds"], json::array({"SndLaser"}));
}

}  // namespace
}  // namespace app::testing
