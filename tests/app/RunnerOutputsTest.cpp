// What a headless run writes: trace lines, screenshots, world dumps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunBoltworks.h"

namespace app::testing {
namespace {

// Width and height from a PNG's header, or {0, 0} when the file is no PNG.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
    auto big = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {big(16), big(20)};
}

// A headless run that keeps its saved progress in the test's own folder.
Outcome runHeadless(const ScratchFolder& folder, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--headless", "--save-dir", (folder / "saves").string()});
    return runBoltworks(arguments);
}

std::vector<nlohmann::json> jsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(RunnerOutputsTest, TraceHasOneObjectPerFrameWithTheFrameFirst) {
    ScratchFolder folder;
    const auto trace = folder / "trace.jsonl";
    const Outcome outcome = runHeadless(folder, {"--frames", "3", "--seed", "9", "--trace", trace.string()});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "");
    const auto text = readFile(trace);
    const auto lines = jsonLines(text);
    ASSERT_EQ(lines.size(), 3u) << text;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]["frame"], i + 1);
        EXPECT_TRUE(lines[i]["screen"].is_string());
        EXPECT_EQ(lines[i]["saves"], nlohmann::json::array());
    }
    EXPECT_TRUE(text.starts_with("{\"frame\":1,")) << text;
}

TEST(RunnerOutputsTest, ScreenshotsAreStagePicturesOfTheirFrames) {
    ScratchFolder folder;
    const Outcome outcome = runHeadless(folder, {"--frames", "40", "--screenshot", "40:" + (folder / "last.png").string(),
                                          "--screenshot", "1:" + (folder / "first.png").string()});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    for (const char* name : {"first.png", "last.png"}) {
        const auto size = pngSize(readFile(folder / name));
        EXPECT_EQ(size.first, 640u) << name;
        EXPECT_EQ(size.second, 480u) << name;
    }
}

TEST(RunnerOutputsTest, WorldDumpWithoutALevelIsAnEmptyWorld) {
    ScratchFolder folder;
    const auto dump = folder / "world.json";
    const Outcome outcome = runHeadless(folder, {"--frames", "2", "--dump-world", "2:" + dump.string()});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(nlohmann::json::parse(readFile(dump)),
              nlohmann::json::parse(R"({"bodies": [], "joints": [], "layers": []})"));
}

TEST(RunnerOutputsTest, LevelRunShowsTheLevelAndDumpsItsWorld) {
    ScratchFolder folder;
    const auto dump = folder / "world.json";
    const auto trace = folder / "trace.jsonl";
    const Outcome outcome = runHeadless(
        folder, {"--frames", "3", "--level", "2", "--dump-world", "3:" + dump.string(), "--trace", trace.string()});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const auto world = nlohmann::json::parse(readFile(dump));
    EXPECT_GT(world["bodies"].size(), 8u);
    EXPECT_GE(world["joints"].size(), 4u);
    ASSERT_EQ(world["layers"].size(), 5u);
    EXPECT_EQ(world["layers"][0]["name"], "Static_Back");
    const auto lines = jsonLines(readFile(trace));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back()["screen"], "level");
    EXPECT_EQ(lines.back()["level"], 2);
}

TEST(RunnerOutputsTest, WellFormedScriptRunsToTheEnd) {
    ScratchFolder folder;
    const auto script = folder.write("input.txt",
                                     "# aim and shoot\n"
                                     "1 press 100 200\n"
                                     "\n"
                                     "2 move 120.5 210   # drag\n"
                                     "3 release 130 220\n"
                                     "3 click 10 470\n"
                                     "4 key 82\n"
                                     "5 deactivate\n"
                                     "6 activate\n"
                                     "99 click 1 1  # after the run: never delivered\n");
    const Outcome outcome = runHeadless(folder, {"--frames", "6", "--script", script.string()});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "");
}

TEST(RunnerOutputsTest, ZeroFramesRunNothingAndSucceed) {
    ScratchFolder folder;
    const auto trace = folder / "trace.jsonl";
    const Outcome outcome = runHeadless(folder, {"--frames", "0", "--trace", trace.string()});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(readFile(trace), "");
}

}  // namespace
}  // namespace app::testing
