// Whole soak runs of the real soak program: the input it writes replays the run in the runner,
// frame for frame; a check that fails and a process that dies are each reported with the
// level, seed and frame, and leave the input that led there.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/RunBoltworks.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using app::testing::Outcome;
using app::testing::readFile;
using app::testing::runBoltworks;
using app::testing::runProgram;
using app::testing::ScratchFolder;

std::string stem(int level, int seed) {
    char text[64];
    // Pads the level to two digits, as in level_04_seed_1. This has to match the names of the
    // files the soak writes, since the tests find them by it.
    std::snprintf(text, sizeof text, "level_%02d_seed_%d", level, seed);
    return text;
}

// The soak's files go into the subfolder "soak", where the tests look for them. Options in more
// are added after the common ones.
Outcome soakLevel(const ScratchFolder& folder, int level, int seed, int frames, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments{"--level",  std::to_string(level),  "--seed", std::to_string(seed),
                                       "--frames", std::to_string(frames), "--out",  (folder / "soak").string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return runProgram(BW_SOAK_LEVEL, arguments);
}

// The frames of a script's event lines.
std::vector<int> eventFrames(const std::string& script) {
    std::vector<int> frames;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        // std::stoi reads the number at the start and stops at the first other character, so an
        // event line must begin with its frame. A line that doesn't makes it throw, which fails
        // the test.
        if (!line.empty() && line[0] != '#') frames.push_back(std::stoi(line));
    }
    return frames;
}

struct Run {
    int level;
    int seed;
};

// Names the run in failure messages in place of its raw bytes.
void PrintTo(const Run& run, std::ostream* out) { *out << stem(run.level, run.seed); }

class SoakReplay : public testing::TestWithParam<Run> {};

// An odd seed starts from an empty record (help pop-ups), an even one with the other levels
// solved; both replay.
TEST_P(SoakReplay, ItsInputReplaysInTheRunnerToTheSameTrace) {
    const auto [level, seed] = GetParam();
    constexpr int kFrames = 800;
    ScratchFolder folder;
    // The failing runs further down leave their script without --keep; this run passes, so it has
    // to ask for it.
    const Outcome soaked = soakLevel(folder, level, seed, kFrames, {"--keep", "--trace", (folder / "soak.jsonl").string()});
    ASSERT_EQ(soaked.status, 0) << soaked.errors;
    const fs::path script = folder / "soak" / (stem(level, seed) + ".script");
    const auto frames = eventFrames(readFile(script));
    ASSERT_GT(frames.size(), 100u) << "the soak plays";

    fs::create_directories(folder / "replay");
    const fs::path record = folder / "soak" / (stem(level, seed) + ".record.json");
    // Seed 1 has no record file and seed 2 has one.
    EXPECT_EQ(fs::exists(record), seed % 2 == 0);
    // The runner must start from the same record as the soak, or the two would part from the first
    // frame that depends on it. For an odd seed the folder stays empty.
    if (fs::exists(record)) fs::copy_file(record, folder / "replay" / "saveGame.json");
    const Outcome replayed = runBoltworks({"--headless", "--level", std::to_string(level), "--seed",
                                           std::to_string(seed), "--frames", std::to_string(kFrames), "--save-dir",
                                           (folder / "replay").string(), "--script", script.string(), "--trace",
                                           (folder / "replay.jsonl").string()});
    ASSERT_EQ(replayed.status, 0) << replayed.errors;
    const std::string soakTrace = readFile(folder / "soak.jsonl");
    // The trace holds one line for each frame, so a run that stopped early shows here.
    EXPECT_EQ(std::count(soakTrace.begin(), soakTrace.end(), '\n'), kFrames);
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both long traces on a mismatch.
    EXPECT_TRUE(soakTrace == readFile(folder / "replay.jsonl")) << "the replay's trace differs from the soak's";
}

// Test names may hold only letters, digits and underscores, which the stem keeps to.
INSTANTIATE_TEST_SUITE_P(Runs, SoakReplay, testing::Values(Run{1, 1}, Run{9, 2}),
                         [](const testing::TestParamInfo<Run>& info) { return stem(info.param.level, info.param.seed); });

TEST(SoakReport, ANonFiniteBodyIsReportedInItsFrameWithTheReplay) {
    ScratchFolder folder;
    const Outcome soaked = soakLevel(folder, 4, 1, 300, {"--poison-at", "3"});
    EXPECT_EQ(soaked.status, 3);
    const std::string head = "soak: level 4 seed 1: frame ";
    const auto at = soaked.errors.find(head);
    ASSERT_NE(at, std::string::npos) << soaked.errors;
    // The frame is read from the report itself, since the bad value may be noticed later than
    // frame 3. The checks below then ask that the replay command and the script name the same
    // frame.
    const int frame = std::stoi(soaked.errors.substr(at + head.size()));
    EXPECT_GE(frame, 3);
    EXPECT_LT(frame, 300);
    EXPECT_NE(soaked.errors.find(head + std::to_string(frame) + ": non-finite body"), std::string::npos)
        << soaked.errors;
    EXPECT_NE(soaked.errors.find("velocity (nan, 0)"), std::string::npos) << soaked.errors;
    // The space after the number keeps a frame such as 12 from matching 120.
    EXPECT_NE(soaked.errors.find("--level 4 --seed 1 --frames " + std::to_string(frame) + " "), std::string::npos)
        << soaked.errors;
    const std::string script = readFile(folder / "soak" / (stem(4, 1) + ".script"));
    EXPECT_NE(script.find("# Failed in frame " + std::to_string(frame) + ": non-finite body"), std::string::npos);
    // Input of the failing frame itself is allowed, but none from later frames.
    for (int f : eventFrames(script)) EXPECT_LE(f, frame);
}

TEST(SoakReport, ADeathIsReportedWithItsFrameAndLeavesItsInput) {
    ScratchFolder folder;
    const Outcome soaked = soakLevel(folder, 4, 2, 300, {"--abort-at", "40"});
    EXPECT_EQ(soaked.signal, SIGABRT) << soaked.errors;
    const fs::path script = folder / "soak" / (stem(4, 2) + ".script");
    EXPECT_NE(soaked.errors.find("soak: level 4 seed 2: died in frame 40 (aborted); its input: " + script.string()),
              std::string::npos)
        << soaked.errors;
    const auto frames = eventFrames(readFile(script));
    // Must stop the test here, as back() on an empty vector is undefined.
    ASSERT_FALSE(frames.empty()) << "the input up to the death is on the disk";
    // The input was written before the abort in frame 40, so its last event can't be later.
    EXPECT_LE(frames.back(), 40);
}

}  // namespace
}  // namespace soak
