// The whole game in one run of the real executable: from the main menu with an empty record,
// the levels in order through the win panel's next-level button, each won by its solution
// (tests/solutions/whole_game.script, which tools/solve composes). The record holds every win
// with its shots, the leaderboard hears a score once when the 25th level is solved and never
// before, and a new run's grid shows what the record holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/ChildProcess.h"
#include "app/GameRun.h"
#include "app/PngPicture.h"
#include "app/Solutions.h"

namespace app::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Frames the run goes on after the script's last event, for the last level's win.
constexpr int kAfterLastEvent = 600;
// The debug line of the leaderboard's score: the total shots and these words.
constexpr const char* kScoreLine = "这里提交分数";

// A new run with the folder's record: the main menu, then the grid, shown at frame 40.
PngPicture gridOf(const ScratchFolder& folder) {
    const auto picture = folder / "grid.png";
    const auto input = folder.write("grid.script", "12 click " + std::string(at::PLAY) + "\n");
    const Outcome outcome = runBoltworks({"--headless", "--frames", "40", "--save-dir", (folder / "saves").string(),
                                          "--script", input.string(), "--screenshot", "40:" + picture.string()});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    return PngPicture::read(picture);
}

// The levels the whole-game script plays, from level 1 on: its head line "# Level N from
// frame F" opens each.
int playedLevels() {
    int played = 0;
    std::istringstream text(readFile(solutionFile("whole_game.script")));
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("# Level " + std::to_string(played + 1) + " from frame")) ++played;
    }
    return played;
}

TEST(WholeGameRunTest, TheLevelsInOrderInOneRunAndTheNextRunShowsThemSolved) {
    const int played = playedLevels();
    ASSERT_EQ(played, 25) << "the script plays every level";
    const auto script = scriptLines(solutionFile("whole_game.script"));
    ASSERT_FALSE(script.empty());
    ScratchFolder folder;
    const auto input = writeScript(folder, "input.script", script);
    const auto traceFile = folder / "trace.jsonl";
    const Ran ran = runToEnd(BW_EXECUTABLE,
                             {"--headless", "--frames", std::to_string(lastFrame(script) + kAfterLastEvent), "--save-dir",
                              (folder / "saves").string(), "--script", input.string(), "--trace", traceFile.string(),
                              "--native", "record"},
                             {}, 1800);
    ASSERT_EQ(ran.status, 0) << ran.output.substr(0, 2000);
    const auto trace = readTrace(traceFile);

    // Each level's win, in order. Where the run's state asked for other shots than the level's
    // own solution, the level's count may differ from its solution's.
    auto at = trace.begin();
    std::vector<int> shots;
    for (int level = 1; level <= played; ++level) {
        at = std::find_if(at, trace.end(), [&](const auto& frame) {
            return frame.second["panel"] == "win" && frame.second["level"] == level;
        });
        ASSERT_NE(at, trace.end()) << "level " << level << " is not won";
        const json& won = at->second;
        EXPECT_EQ(won["kills"], won["target"]) << "level " << level;
        EXPECT_EQ(won["saves"], json::array({"saveGame"})) << "level " << level << ": saved at the win";
        shots.push_back(won["shoots"].get<int>());
    }
    int totalShots = 0;
    for (int n : shots) totalShots += n;

    const json record = json::parse(readFile(folder / "saves" / "saveGame.json"));
    for (int level = 1; level <= 25; ++level) {
        const bool won = level <= played;
        EXPECT_EQ(record["solved"][level - 1], won) << "level " << level;
        EXPECT_EQ(record["bestScore"][level - 1], won ? shots[level - 1] : 0) << "level " << level;
    }
    EXPECT_EQ(record["total"], totalShots);

    // The leaderboard's score, once: the debug lines give the total and the score it makes.
    std::vector<std::string> lines;
    std::istringstream output(ran.output);
    for (std::string line; std::getline(output, line);) lines.push_back(line);
    int sent = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].find(kScoreLine) == std::string::npos) continue;
        ++sent;
        EXPECT_EQ(std::stod(lines[i]), totalShots);
        const double score = std::stod(lines[i + 1]);
        EXPECT_TRUE(std::isfinite(score));
        EXPECT_EQ(score, std::floor(25 * 1000 + (100.0 / totalShots) * 10) * 10);
    }
    EXPECT_EQ(sent, 1) << "one leaderboard score, once all 25 are solved";
    for (const auto& [number, frame] : trace) {
        for (const auto& call : frame["bridge"]) {
            const std::string name = call["call"];
            EXPECT_TRUE(name.starts_with("admob_") || name.starts_with("Umeng_")) << name << " in frame " << number;
        }
    }

    // A new run's grid looks as that of a record written with the same wins.
    const PngPicture grid = gridOf(folder);
    ScratchFolder expected;
    std::vector<int> best = shots;
    best.resize(25, 0);
    writeRecord(expected, best);
    const PngPicture wanted = gridOf(expected);
    ASSERT_GT(grid.width, 0);
    ASSERT_EQ(grid.width, wanted.width);
    EXPECT_EQ(grid.differencesNear(wanted, 320, 240, 320, 0), 0) << "the grid shows the record of the run";
    // Not the grid of a fresh record: the stars differ on every tile played.
    ScratchFolder fresh;
    const PngPicture unsolved = gridOf(fresh);
    for (int level = 1; level <= played; ++level) {
        const int row = (level - 1) / 5, column = (level - 1) % 5;
        EXPECT_GT(grid.differencesNear(unsolved, 23 + 73 * column + 31, 79 + 68 * row + 29, 30), 0) << "tile " << level;
    }
}

}  // namespace
}  // namespace app::testing
