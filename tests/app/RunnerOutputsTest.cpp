// What a headless run writes: trace lines, screenshots, world dumps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/PngPicture.h"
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

// The dynamic body of a level that is drawn (no monster's feeler) and moved furthest between
// two world dumps: its position in each, and how far it moved, in pixels.
struct Moved {
    std::string alias;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double distance = 0;
};

Moved furthestMoved(const nlohmann::json& before, const nlohmann::json& after) {
    constexpr int SENSOR = 8;
    Moved furthest;
    const auto& a = before["bodies"];
    const auto& b = after["bodies"];
    EXPECT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        EXPECT_EQ(a[i]["alias"], b[i]["alias"]) << "the bodies are listed in one order";
        if (a[i]["type"] != "dynamic" || a[i]["id"] == SENSOR) continue;
        const Moved m{a[i]["alias"], a[i]["x"], a[i]["y"], b[i]["x"], b[i]["y"], 0};
        const double distance = std::hypot(m.x2 - m.x1, m.y2 - m.y1);
        if (distance > furthest.distance) {
            furthest = m;
            furthest.distance = distance;
        }
    }
    return furthest;
}

// Each screenshot is the stage as drawn at the end of its own frame: the frame-10 picture of a
// long run (the level has faded in by then) is the picture a run that stops after frame 10
// ends on, and the two pictures of level 1 differ where a body moved in between (its chain
// sags under the hammer it holds), while most of the level looks the same in both.
TEST(RunnerOutputsTest, ScreenshotsAreStagePicturesOfTheirFrames) {
    ScratchFolder folder;
    writeProgress(folder, {1});  // so that no help pop-up slides over the level
    const Outcome outcome = runHeadless(
        folder, {"--frames", "40", "--level", "1", "--screenshot", "40:" + (folder / "last.png").string(),
                 "--screenshot", "10:" + (folder / "first.png").string(), "--dump-world",
                 "10:" + (folder / "first.json").string(), "--dump-world", "40:" + (folder / "last.json").string()});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const Outcome once =
        runHeadless(folder, {"--frames", "10", "--level", "1", "--screenshot", "10:" + (folder / "only.png").string()});
    ASSERT_EQ(once.status, 0) << once.errors;
    for (const char* name : {"first.png", "last.png", "only.png"}) {
        const auto size = pngSize(readFile(folder / name));
        EXPECT_EQ(size.first, 640u) << name;
        EXPECT_EQ(size.second, 480u) << name;
    }

    const PngPicture first = PngPicture::read(folder / "first.png");
    const PngPicture last = PngPicture::read(folder / "last.png");
    const PngPicture only = PngPicture::read(folder / "only.png");
    ASSERT_EQ(first.width, 640);
    ASSERT_EQ(last.width, 640);
    EXPECT_TRUE(first.pixels == only.pixels) << "frame 10 looks the same whether the run goes on or not";

    const Moved moved = furthestMoved(nlohmann::json::parse(readFile(folder / "first.json")),
                                      nlohmann::json::parse(readFile(folder / "last.json")));
    ASSERT_GT(moved.distance, 0.5) << "level 1 no longer moves from frame 10 to frame 40: pick frames that differ";
    SCOPED_TRACE("body " + moved.alias);
    EXPECT_GT(first.differencesNear(last, moved.x1, moved.y1, 10), 0) << "where the body was at frame 10";
    EXPECT_GT(first.differencesNear(last, moved.x2, moved.y2, 10), 0) << "where the body is at frame 40";
    // Elsewhere the level stands still: both show the same level, nearly all of it alike.
    EXPECT_LT(first.differencesNear(last, 320, 240, 320), 640 * 480 / 20);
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

// Each kind of scripted event reaches the game on its frame, comments and blank lines aside:
// a drag turns the gun and its release shoots, the key R restarts the level, and the
// program's going to the background and back reaches the native module.
TEST(RunnerOutputsTest, WellFormedScriptRunsToTheEndAndEachEventActs) {
    ScratchFolder folder;
    writeProgress(folder, {25});  // so that no help pop-up opens over the level
    const auto script = folder.write("input.txt",
                                     "# aim and shoot, 100 px from level 5's pivot\n"
                                     "8 move 169.8 241.3\n"
                                     "9 press 169.8 241.3\n"
                                     "\n"
                                     "10 move 163.7704 275.5020   # drag through 20 degrees\n"
                                     "11 release 163.7704 275.5020\n"
                                     "15 key 82\n"
                                     "25 deactivate\n"
                                     "26 activate\n"
                                     "99 click 1 1  # after the run: never delivered\n");
    const auto trace = folder / "trace.jsonl";
    const Outcome outcome = runHeadless(folder, {"--frames", "30", "--level", "5", "--native", "record", "--script",
                                                 script.string(), "--trace", trace.string()});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const auto lines = jsonLines(readFile(trace));
    ASSERT_EQ(lines.size(), 30u);
    auto frame = [&](int n) { return lines[static_cast<std::size_t>(n - 1)]; };
    auto calls = [](const nlohmann::json& record) {
        std::vector<std::string> names;
        for (const auto& call : record["bridge"]) names.push_back(call["call"]);
        return names;
    };
    EXPECT_DOUBLE_EQ(frame(9)["gun"], 0.0);
    EXPECT_NEAR(frame(10)["gun"].get<double>(), 20, 0.01) << "the drag turns the gun";
    EXPECT_EQ(frame(10)["shoots"], 0);
    EXPECT_EQ(frame(11)["shoots"], 1) << "the release shoots";
    EXPECT_EQ(frame(11)["sounds"], nlohmann::json::array({"SndLaser"}));
    EXPECT_EQ(frame(19)["shoots"], 1);
    EXPECT_EQ(frame(20)["shoots"], 0) << "R restarts the level after its fade-out";
    EXPECT_DOUBLE_EQ(frame(20)["gun"], 0.0);
    EXPECT_EQ(calls(frame(25)), (std::vector<std::string>{"Umeng_onPause", "admob_removeAD"}));
    EXPECT_EQ(calls(frame(26)), (std::vector<std::string>{"Umeng_onResume", "admob_restartAD"}));
    for (int n = 27; n <= 30; ++n) EXPECT_EQ(calls(frame(n)), std::vector<std::string>{}) << n;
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
