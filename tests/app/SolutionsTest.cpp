// Every level won by its solution through the real executable: the script of
// tests/solutions/level_NN.script, from a --level run with an empty progress record, kills
// every monster with the shots and the stars of the table, and the win panel's next-level
// button then saves the record with the level solved.
#include <gtest/gtest.h>

#include <ostream>

#include "TestNames.h"
#include "app/GameRun.h"
#include "app/Solutions.h"

namespace app::testing {
namespace {

using nlohmann::json;

}  // namespace

void PrintTo(const Solved& s, std::ostream* out) { *out << testnames::level(s.level); }

namespace {

// Frames a run goes on after the solution's last event, for the last bolt and what it sets off.
constexpr int kAfterLastEvent = 600;
// Frames from the win to the next-level click: the panel has slid in by then.
constexpr int kClickAfterWin = 40;

class LevelSolution : public ::testing::TestWithParam<Solved> {};

TEST_P(LevelSolution, WinsWithItsShotsAndTheNextLevelSavesTheRecord) {
    const Solved s = GetParam();
    const std::string name = testnames::level(s.level) + ".script";
    const auto script = scriptLines(solutionFile(name));
    ASSERT_FALSE(script.empty()) << name;
    const std::vector<std::string> arguments = {"--level", std::to_string(s.level)};

    ScratchFolder alone;
    const GameRun run = runGame(alone, lastFrame(script) + kAfterLastEvent, script, arguments);
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    const int win = run.firstFrame("panel", "win");
    const json& end = run.frames.rbegin()->second;
    ASSERT_NE(win, 0) << "not won: " << end["kills"] << " of " << end["target"] << " killed with " << end["shoots"]
                      << " shots";
    EXPECT_EQ(run[win]["level"], s.level);
    EXPECT_EQ(run[win]["kills"], run[win]["target"]);
    EXPECT_EQ(run[win]["shoots"], s.shots);
    EXPECT_EQ(run[win]["stars"], s.stars);

    // The same run, left by the next-level button.
    ScratchFolder folder;
    auto withClick = script;
    const int click = win + kClickAfterWin;
    withClick.push_back(std::to_string(click) + " click " + NEXT_LEVEL);
    const GameRun next = runGame(folder, click + 12, withClick, arguments);
    ASSERT_EQ(next.outcome.status, 0) << next.outcome.errors;
    ASSERT_EQ(next.firstFrame("panel", "win"), win) << "the run replays";
    const int saved = next.firstFrame("saves", json::array({"saveGame"}), click);
    EXPECT_GT(saved, click) << "saved after the next-level click";
    EXPECT_EQ(next[click + 12]["panel"], nullptr);
    EXPECT_EQ(next[click + 12]["level"], s.level < 25 ? json(s.level + 1) : json()) << "the next level, or the grid";
    const json record = json::parse(readFile(folder / "saves" / "saveGame.json"));
    EXPECT_EQ(record["solved"][s.level - 1], true);
    EXPECT_EQ(record["bestScore"][s.level - 1], s.shots);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelSolution, ::testing::ValuesIn(solvedLevels()),
                         [](const ::testing::TestParamInfo<Solved>& info) { return testnames::level(info.param.level); });

}  // namespace
}  // namespace app::testing
