// Level play through the real program: scripted drags and releases on the registry's levels,
// checked from the trace and the world dumps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunBoltworks.h"

namespace app::testing {
namespace {

struct Pivot {
    double x;
    double y;
};
// The pivot of aiming: 50 px right of and 0.5 px above the cannon of a level placed at angle 0.
constexpr Pivot kLevel1{19.8 + 50, 91.8 - 0.5};
constexpr Pivot kLevel3{19.8 + 50, 261.8 - 0.5};
constexpr Pivot kLevel5{19.8 + 50, 241.8 - 0.5};
constexpr Pivot kLevel4{19.8 + 50, 91.8 - 0.5};
constexpr Pivot kLevel6{19.8 + 50, 281.8 - 0.5};
constexpr Pivot kLevel9{19.8 + 50, 103.8 - 0.5};
constexpr Pivot kLevel22{18.8 + 50, 154.8 - 0.5};
constexpr Pivot kLevel24{18.8 + 50, 264.8 - 0.5};

std::string at(Pivot pivot, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    std::ostringstream out;
    out.precision(10);
    out << pivot.x + radius * std::cos(a) << ' ' << pivot.y + radius * std::sin(a);
    return out.str();
}

// A press `radius` px from the pivot on the rest line at `frame`, then one move a frame
// through `degrees`, the pointer held at the last of them.
std::string drag(Pivot pivot, int frame, double radius, std::initializer_list<double> degrees) {
    std::string script = std::to_string(frame) + " move " + at(pivot, radius, 0) + "\n" + std::to_string(frame + 1) +
                         " press " + at(pivot, radius, 0) + "\n";
    int f = frame + 2;
    for (double d : degrees) script += std::to_string(f++) + " move " + at(pivot, radius, d) + "\n";
    return script;
}

// The gun turned to `degrees` by a drag from frame 10, released at frame 13: one shot.
std::string shootAt(Pivot pivot, double degrees) {
    return drag(pivot, 10, 100, {degrees}) + "13 release " + at(pivot, 100, degrees) + "\n";
}

struct Played {
    std::vector<nlohmann::json> frames;  // index = frame - 1
    std::vector<nlohmann::json> dumps;
    const nlohmann::json& frame(int n) const { return frames.at(static_cast<std::size_t>(n - 1)); }
};

Played play(int level, int frames, const std::string& script, const std::vector<int>& dumpFrames = {}) {
    ScratchFolder folder;
    writeProgress(folder, {25});  // so that no help pop-up opens over the level
    const auto trace = folder / "trace.jsonl";
    std::vector<std::string> arguments{"--headless",   "--save-dir", (folder / "saves").string(),
                                       "--level",      std::to_string(level),
                                       "--frames",     std::to_string(frames),
                                       "--script",     folder.write("input.txt", script).string(),
                                       "--trace",      trace.string()};
    for (int f : dumpFrames) {
        arguments.push_back("--dump-world");
        arguments.push_back(std::to_string(f) + ":" + (folder / ("dump" + std::to_string(f) + ".json")).string());
    }
    const Outcome outcome = runBoltworks(arguments);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    Played run;
    std::istringstream in(readFile(trace));
    for (std::string line; std::getline(in, line);) run.frames.push_back(nlohmann::json::parse(line));
    for (int f : dumpFrames)
        run.dumps.push_back(nlohmann::json::parse(readFile(folder / ("dump" + std::to_string(f) + ".json"))));
    return run;
}

int count(const nlohmann::json& frame, const std::string& sound) {
    int n = 0;
    for (const auto& s : frame["sounds"]) n += s == sound;
    return n;
}

TEST(LevelPlay, TheGunTurnsByTheSweptAngleScaledByThePressDistanceAndHoldsAtItsLimits) {
    const std::string script =
        // 100 px from the pivot, a sweep of 30 degrees: the gun turns 30.
        drag(kLevel5, 10, 100, {15, 30}) + "14 release " + at(kLevel5, 100, 30) + "\n" +
        // 200 px away, a sweep of 15 degrees turns it twice as far: 30 more.
        drag(kLevel5, 30, 200, {15}) + "33 release " + at(kLevel5, 200, 15) + "\n" +
        // Up to the limit and past it; back 10 degrees turns it back at once.
        drag(kLevel5, 50, 100, {20, 40, 60, 50}) + "57 release " + at(kLevel5, 100, 50) + "\n" +
        // Down past the other limit.
        drag(kLevel5, 70, 200, {-60, -90, -100}) + "76 release " + at(kLevel5, 200, -100) + "\n";
    const Played run = play(5, 80, script);
    EXPECT_EQ(run.frame(11)["gun"], 0.0);
    EXPECT_EQ(run.frame(12)["gun"], 15.0);
    EXPECT_EQ(run.frame(13)["gun"], 30.0);
    EXPECT_EQ(run.frame(32)["gun"], 60.0);
    EXPECT_EQ(run.frame(52)["gun"], 80.0);
    EXPECT_EQ(run.frame(53)["gun"], 90.0);
    EXPECT_EQ(run.frame(54)["gun"], 90.0) << "held at +90";
    EXPECT_EQ(run.frame(55)["gun"], 80.0) << "the drag beyond the limit is dropped";
    EXPECT_EQ(run.frame(72)["gun"], -40.0);
    EXPECT_EQ(run.frame(73)["gun"], -90.0);
    EXPECT_EQ(run.frame(74)["gun"], -90.0) << "held at -90";
    EXPECT_EQ(run.frame(80)["gun"], -90.0);
    EXPECT_EQ(run.frame(80)["shoots"], 4);
}

TEST(LevelPlay, OneBoltPerReleaseAndNoneWhileTheGunAnimatesOrFromTheHudStrip) {
    const std::string script = shootAt(kLevel5, 0) +
                               "15 release 200 200\n"  // the gun still plays its shot
                               "40 move 300 450\n"
                               "42 press 300 450\n"
                               "43 release 300 450\n"  // over the HUD strip
                               "50 move 300 200\n"
                               "52 release 300 200\n";
    const Played run = play(5, 60, script);
    EXPECT_EQ(run.frame(12)["shoots"], 0);
    EXPECT_EQ(run.frame(13)["shoots"], 1);
    EXPECT_EQ(count(run.frame(13), "SndLaser"), 1);
    ASSERT_EQ(run.frame(13)["bolts"].size(), 1u);
    EXPECT_EQ(run.frame(15)["shoots"], 1);
    EXPECT_EQ(count(run.frame(15), "SndLaser"), 0);
    EXPECT_EQ(run.frame(43)["shoots"], 1);
    EXPECT_EQ(count(run.frame(43), "SndLaser"), 0);
    EXPECT_EQ(run.frame(52)["shoots"], 2);
    EXPECT_EQ(count(run.frame(52), "SndLaser"), 1);
}

TEST(LevelPlay, ABoltFliesFifteenPixelsAFrameAndEndsOnceBeyondTheBounds) {
    // Level 1, aimed up to the right: the bolt leaves through the top of the play field.
    const Played run = play(1, 60, shootAt(kLevel1, -20));
    int endedAt = 0;
    for (int f = 14; f <= 60 && !endedAt; ++f) {
        const auto& bolts = run.frame(f)["bolts"];
        ASSERT_EQ(bolts.size(), 1u) << f;
        const auto& now = bolts[0];
        const auto& before = run.frame(f - 1)["bolts"][0];
        if (now["ended"]) {
            endedAt = f;
            EXPECT_GE(before["y"].get<double>(), -50);
            EXPECT_LT(now["y"].get<double>(), -50);
            break;
        }
        const double step = std::hypot(now["x"].get<double>() - before["x"].get<double>(),
                                       now["y"].get<double>() - before["y"].get<double>());
        EXPECT_NEAR(step, 15, 0.02) << "frame " << f;
    }
    ASSERT_GT(endedAt, 0);
    const auto end = run.frame(endedAt)["bolts"][0];
    for (int f = endedAt; f <= 60; ++f) {
        const auto& bolts = run.frame(f)["bolts"];
        if (bolts.empty()) break;
        EXPECT_TRUE(bolts[0]["ended"].get<bool>());
        EXPECT_EQ(bolts[0]["x"], end["x"]) << "an ended bolt stays where it ended";
    }
    EXPECT_TRUE(run.frame(60)["bolts"].empty()) << "its picture gone, the bolt left the list";
    for (int f = 13; f <= 60; ++f) EXPECT_EQ(count(run.frame(f), "SndGroundRicochet"), 0);
}

TEST(LevelPlay, TheFifthRicochetEndsTheBolt) {
    // Level 3, aimed down: the bolt bounces between the left wall and the pedestal under the
    // middle shelf, all metal.
    const Played run = play(3, 90, shootAt(kLevel3, 27.5));
    int ricochets = 0, endedAt = 0;
    for (int f = 13; f <= 90; ++f) {
        const int metal = count(run.frame(f), "SndMetalRicochet");
        ricochets += metal;
        const auto& bolts = run.frame(f)["bolts"];
        if (!endedAt && !bolts.empty() && bolts[0]["ended"]) {
            endedAt = f;
            EXPECT_EQ(metal, 1) << "it ends on the frame of its fifth ricochet";
            EXPECT_EQ(ricochets, 5);
            EXPECT_GT(bolts[0]["y"].get<double>(), -50);
            EXPECT_LT(bolts[0]["y"].get<double>(), 530);
        }
    }
    EXPECT_GT(endedAt, 0);
    EXPECT_EQ(ricochets, 5);
}

TEST(LevelPlay, ABoltBreaksOnePinOfAChainLinkAndFliesOn) {
    // Level 1, aimed a little up: through the hammer's chain and out at the right.
    const Played run = play(1, 60, shootAt(kLevel1, -9), {12, 60});
    EXPECT_EQ(run.dumps[1]["joints"].size() + 1, run.dumps[0]["joints"].size());
    int sparks = 0;
    bool flewOn = false;
    for (int f = 13; f <= 60; ++f) {
        sparks += count(run.frame(f), "SndMetalRicochet");
        const auto& bolts = run.frame(f)["bolts"];
        if (sparks == 1 && !bolts.empty() && !bolts[0]["ended"] && bolts[0]["x"].get<double>() > 400) flewOn = true;
    }
    EXPECT_EQ(sparks, 1);
    EXPECT_TRUE(flewOn);
}

// One shot, and a monster dies its own death: each kind with its label and its sound, the
// kill counted once.
struct Death {
    const char* name;
    int level;
    Pivot pivot;
    double degrees;
    const char* label;
    const char* sound;  // heard on the frame of the death; empty: none of its own
};

void PrintTo(const Death& death, std::ostream* out) { *out << death.name; }

class LevelPlayDeath : public ::testing::TestWithParam<Death> {};

TEST_P(LevelPlayDeath, OneShotKillsAMonsterWithTheLabelOfItsDeath) {
    const Death& c = GetParam();
    const Played run = play(c.level, 160, shootAt(c.pivot, c.degrees));
    int diedAt = 0;
    for (int f = 14; f <= 160 && !diedAt; ++f)
        if (run.frame(f)["kills"] == 1) diedAt = f;
    ASSERT_GT(diedAt, 0) << "no monster died";
    int dead = 0;
    for (const auto& monster : run.frame(diedAt)["monsters"]) {
        if (!monster["dead"]) continue;
        ++dead;
        EXPECT_EQ(monster["label"], c.label);
    }
    EXPECT_EQ(dead, 1);
    if (*c.sound) {
        EXPECT_EQ(count(run.frame(diedAt), c.sound), 1);
    }
    for (const auto& monster : run.frame(160)["monsters"]) {
        if (monster["dead"]) {
            EXPECT_NE(monster["label"], "Run") << "a dead monster keeps its death's label";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, LevelPlayDeath,
                         ::testing::Values(Death{"ByABolt", 4, kLevel4, 27, "Laser", "SndLaserDead"},
                                         Death{"ByABarrelBlast", 3, kLevel3, -20, "Barrel", ""},
                                         Death{"InLava", 1, kLevel1, -8, "Lava", "SndLava"},
                                         Death{"UnderAFallingBrick", 9, kLevel9, 0, "Press", "SndPress"}),
                         [](const ::testing::TestParamInfo<Death>& info) { return std::string(info.param.name); });

TEST(LevelPlay, ABoltCutsAWoodPlankIntoPiecesThatFall) {
    // Level 6, aimed a little down: the right-hand plank under the monsters.
    const Played run = play(6, 60, shootAt(kLevel6, 6), {12, 40, 60});
    auto wood = [](const nlohmann::json& dump) {
        std::vector<nlohmann::json> found;
        for (const auto& body : dump["bodies"])
            if (body["id"] == 1 && body["alias"] == "") found.push_back(body);  // pieces have no alias
        return found;
    };
    EXPECT_TRUE(wood(run.dumps[0]).empty());
    const auto cut = wood(run.dumps[1]);
    const auto later = wood(run.dumps[2]);
    ASSERT_GE(cut.size(), 4u) << "the plank is in pieces";
    ASSERT_EQ(later.size(), cut.size());
    int fell = 0;
    for (std::size_t i = 0; i < cut.size(); ++i) fell += later[i]["y"].get<double>() > cut[i]["y"].get<double>() + 5;
    EXPECT_GE(fell, 1) << "pieces fall";
}

TEST(LevelPlay, AnElevatorMovesWhenItsLoadChanges) {
    // Level 24, aimed a little up: the bolt pushes the spoke ball off its bricks onto the
    // elevator's right side, which sinks, and the door on the left side rises.
    const Played run = play(24, 200, shootAt(kLevel24, -5), {12, 200});
    auto door = [](const nlohmann::json& dump) {
        for (const auto& body : dump["bodies"])
            if (body["alias"] == "ib17") return body["y"].get<double>();
        return 0.0;
    };
    EXPECT_LT(door(run.dumps[1]), door(run.dumps[0]) - 100) << "the door rose";
}

TEST(LevelPlay, ABoltThatEndsOnABrickPushesItAndNothingElse) {
    // Level 22, straight ahead: the bolt ends on the top brick of the stack, which takes the
    // bolt's push, slides off and lands on the elevator's left platform; the two bricks under
    // it stay where they stand.
    const Played run = play(22, 120, shootAt(kLevel22, 0), {12, 120});
    auto bricks = [](const nlohmann::json& dump) {
        std::vector<nlohmann::json> found;
        for (const auto& body : dump["bodies"])
            if (body["id"] == 9) found.push_back(body);
        return found;
    };
    const auto before = bricks(run.dumps[0]);
    const auto after = bricks(run.dumps[1]);
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(run.frame(120)["shoots"], 1);
    EXPECT_GT(after[0]["x"].get<double>(), 290 + 23.5) << "the top brick lies on the platform";
    EXPECT_NEAR(after[0]["y"].get<double>(), 238 - 23.5, 2);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_NEAR(after[i]["x"].get<double>(), before[i]["x"].get<double>(), 0.5) << "brick " << i;
        EXPECT_NEAR(after[i]["y"].get<double>(), before[i]["y"].get<double>(), 0.5) << "brick " << i;
    }
}

TEST(LevelPlay, TheLevelFieldsAreNullWhileNoLevelRuns) {
    ScratchFolder folder;
    const auto trace = folder / "trace.jsonl";
    const Outcome outcome = runBoltworks({"--headless", "--save-dir", (folder / "saves").string(), "--frames", "2",
                                          "--trace", trace.string()});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const auto line = nlohmann::json::parse(readFile(trace).substr(0, readFile(trace).find('\n')));
    for (const char* field : {"level", "shoots", "kills", "target", "gun", "monsters", "bolts", "stars"})
        EXPECT_TRUE(line[field].is_null()) << field;
}

TEST(LevelPlay, TheLevelFieldsOfARunningLevel) {
    const Played run = play(3, 8, "");
    const auto& last = run.frame(8);
    EXPECT_EQ(last["level"], 3);
    EXPECT_EQ(last["shoots"], 0);
    EXPECT_EQ(last["kills"], 0);
    EXPECT_EQ(last["target"], 3);
    EXPECT_EQ(last["gun"], 0.0);
    EXPECT_EQ(last["monsters"].size(), 3u);
    EXPECT_TRUE(last["bolts"].is_array());
    EXPECT_TRUE(last["stars"].is_null());
}

}  // namespace
}  // namespace app::testing
