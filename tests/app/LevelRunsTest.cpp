// Every level, left alone for 600 frames in the real program: its world stays sound.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "app/RunBoltworks.h"

namespace app::testing {
namespace {

// The world box of every level, in pixels.
constexpr double kLeft = -380, kTop = -272, kRight = 1020, kBottom = 752;

class LevelLeftAlone : public ::testing::TestWithParam<int> {};

TEST_P(LevelLeftAlone, KeepsEveryBodyFiniteEnabledAndInsideTheWorldBox) {
    const int level = GetParam();
    ScratchFolder folder;
    const auto start = folder / "start.json";
    const auto end = folder / "end.json";
    const Outcome outcome = runBoltworks({"--headless", "--save-dir", (folder / "saves").string(), "--level",
                                          std::to_string(level), "--frames", "600", "--dump-world",
                                          "1:" + start.string(), "--dump-world", "600:" + end.string()});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    const auto first = nlohmann::json::parse(readFile(start));
    const auto last = nlohmann::json::parse(readFile(end));
    ASSERT_FALSE(last["bodies"].empty());
    EXPECT_EQ(last["bodies"].size(), first["bodies"].size());
    EXPECT_EQ(last["joints"].size(), first["joints"].size());
    for (const auto& body : last["bodies"]) {
        SCOPED_TRACE(body.dump());
        // A body that left the world would have been taken out of the simulation.
        EXPECT_TRUE(body["enabled"].get<bool>());
        ASSERT_TRUE(body["x"].is_number() && body["y"].is_number() && body["angle"].is_number());
        const double x = body["x"], y = body["y"], angle = body["angle"];
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(angle));
        EXPECT_GT(x, kLeft);
        EXPECT_LT(x, kRight);
        EXPECT_GT(y, kTop);
        EXPECT_LT(y, kBottom);
    }
}

TEST(LevelRun, SameOptionsAndSeedGiveTheSameRun) {
    ScratchFolder folder;
    auto run = [&](const std::string& name) {
        const auto dump = folder / (name + ".json");
        const auto trace = folder / (name + ".jsonl");
        const Outcome outcome = runBoltworks({"--headless", "--save-dir", (folder / "saves").string(), "--level", "9",
                                              "--seed", "5", "--frames", "200", "--dump-world", "200:" + dump.string(),
                                              "--trace", trace.string()});
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        return readFile(dump) + readFile(trace);
    };
    const std::string first = run("first");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run("second"), first);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelLeftAlone, ::testing::Range(1, 26),
                         [](const ::testing::TestParamInfo<int>& info) { return "level_" + std::to_string(info.param); });

}  // namespace
}  // namespace app::testing
