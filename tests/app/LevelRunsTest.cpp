// Every level, left alone for 4800 frames (two minutes) in the real program: its world stays
// sound, and what stood still at frame 40 still stands there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>

#include "app/RunBoltworks.h"
#include "TestNames.h"

namespace app::testing {
namespace {

// The world box of every level, in pixels.
constexpr double kLeft = -380, kTop = -272, kRight = 1020, kBottom = 752;
// Material ids of the round bodies that a level sets on its beams and shelves.
constexpr int kBarrel = 5, kSpoke = 11;
// A body moving less than this between frames 39 and 40 stands still there (px).
constexpr double kStillPx = 0.05;
// How far such a barrel or spoke body may be from there at frame 4800 (px).
constexpr double kStaysPx = 3;

double distance(const nlohmann::json& a, const nlohmann::json& b) {
    return std::hypot(b["x"].get<double>() - a["x"].get<double>(), b["y"].get<double>() - a["y"].get<double>());
}

// The last line of a trace file.
nlohmann::json lastRecord(const std::string& trace) {
    std::istringstream lines(trace);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    return nlohmann::json::parse(last);
}

class LevelLeftAlone : public ::testing::TestWithParam<int> {};

TEST_P(LevelLeftAlone, KeepsEveryBodyFiniteEnabledAndInsideTheWorldBoxAndStill) {
    const int level = GetParam();
    ScratchFolder folder;
    const auto start = folder / "start.json";
    const auto before = folder / "39.json";
    const auto settled = folder / "40.json";
    const auto end = folder / "end.json";
    const auto trace = folder / "trace.jsonl";
    const Outcome outcome = runBoltworks(
        {"--headless", "--save-dir", (folder / "saves").string(), "--level", std::to_string(level), "--frames", "4800",
         "--dump-world", "1:" + start.string(), "--dump-world", "39:" + before.string(), "--dump-world",
         "40:" + settled.string(), "--dump-world", "4800:" + end.string(), "--trace", trace.string()});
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

    // Bodies are dumped in the world's body list order, which nothing changed while no one played.
    const auto was = nlohmann::json::parse(readFile(before))["bodies"];
    const auto stood = nlohmann::json::parse(readFile(settled))["bodies"];
    const auto& stands = last["bodies"];
    ASSERT_EQ(stood.size(), stands.size());
    ASSERT_EQ(was.size(), stands.size());
    for (std::size_t k = 0; k < stands.size(); ++k) {
        const int id = stood[k]["id"];
        if ((id != kBarrel && id != kSpoke) || distance(was[k], stood[k]) >= kStillPx) continue;
        SCOPED_TRACE(stood[k].dump());
        EXPECT_LT(distance(stood[k], stands[k]), kStaysPx) << "went by itself to " << stands[k].dump();
    }

    // Once the game reports its monsters, none of them has died by itself.
    const auto record = lastRecord(readFile(trace));
    if (record.contains("monsters")) {
        for (const auto& monster : record["monsters"]) EXPECT_FALSE(monster.value("dead", false)) << monster.dump();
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
                         testnames::levelParam);

}  // namespace
}  // namespace app::testing
