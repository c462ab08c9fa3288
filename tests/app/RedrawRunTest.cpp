// A scripted run of the program (its session, with the registered game and an input
// script), redrawn by parts: every frame of the stage's kept frame shows what the same frame
// drawn whole shows. Feed the game's own play the same way: register it, give the session a
// level and a script, and play its frames through the check.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "TestNames.h"
#include "app/Game.h"
#include "app/GameApp.h"
#include "app/GameRun.h"
#include "app/RunBoltworks.h"
#include "app/Session.h"
#include "parser/utils/ImporterTrace.h"
#include "platform/display/support/RedrawCheck.h"

namespace app::testing {
namespace {

// Plays `frames` frames of a session through the redraw check; no level: from the main menu.
::testing::AssertionResult playsAsDrawnWhole(const std::string& name, std::optional<int> level,
                                             const std::string& script, int frames, int tolerance) {
    ScratchFolder folder;
    Options options;
    options.headless = true;
    options.level = level;
    options.saveDir = folder / "saves";  // a fresh record: the help pop-up opens over a level
    options.script = folder.write("input.txt", script);
    registerGame(gameApp());
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    {
        Session session(options);
        parser::utils::setImportTraceSink([](std::string_view) {});
        session.startGame();
        redraw_check::RedrawCheck check(session.stage(), {.tolerance = tolerance, .name = name});
        result = check.play(frames, [&](int frame) { session.runFrame(frame); });
    }
    registerGame({});
    return result;
}

TEST(RedrawnRun, TheElevatorLevelPlaysAsItDoesDrawnWhole) {
    EXPECT_TRUE(playsAsDrawnWhole("run22", 22, "5 press 320 200\n6 move 300 210\n8 release 300 210\n30 key 82\n", 60,
                                  2));
}

struct ScriptedRun {
    const char* name;
    std::optional<int> level;
    std::string script;
    int frames;
};

void PrintTo(const ScriptedRun& run, std::ostream* out) { *out << run.name; }

const std::string CLOSE_HELP = std::string("12 click ") + at::HELP_CLOSE + "\n";

class RedrawnScriptedRun : public ::testing::TestWithParam<ScriptedRun> {};

TEST_P(RedrawnScriptedRun, EveryFrameEqualsTheFrameDrawnWhole) {
    const ScriptedRun& run = GetParam();
    // Effect clips lay many translucent strokes over each other; drawn onto the frame
    // directly or first into their kept picture on the device, they round differently by up
    // to 3 levels on a few edge pixels. Anything left stale differs by far more.
    EXPECT_TRUE(playsAsDrawnWhole(testnames::words(run.name), run.level, run.script, run.frames, 3));
}

// Each run opens with the help pop-up sliding in over the level (a fresh record) and, where
// it is closed, sliding out.
INSTANTIATE_TEST_SUITE_P(
    Play, RedrawnScriptedRun,
    ::testing::Values(
        // The first bolt breaks four chains and ricochets off the metal; the planks fall and
        // crush the monsters under the next two shots; the win panel slides in at frame 86.
        ScriptedRun{"bolts chains falling planks and the win panel", 9,
                    CLOSE_HELP + "30 click 300 300\n55 press 300 100\n56 move 300 125\n58 release 300 125\n"
                                 "80 press 300 100\n81 move 300 120\n83 release 300 120\n",
                    130},
        // Aimed 6 degrees down: the bolt cuts the right-hand plank into pieces that fall.
        ScriptedRun{"wood cut into pieces", 6,
                    CLOSE_HELP + "29 move 169.8 281.3\n30 press 169.8 281.3\n31 move 169.252 291.753\n"
                                 "33 release 169.252 291.753\n",
                    80},
        // The bolt ricochets into the bomb barrel: sparks, then its blast clip.
        ScriptedRun{"ricochets and a barrel blast", 25,
                    CLOSE_HELP + "30 press 300 212\n31 move 300 142\n33 release 300 142\n", 95},
        // One shot wins the level: a chain breaks, the hammer falls, a barrel blasts; the win
        // panel slides in at about frame 99 and its stars pop up.
        ScriptedRun{"a won level and its win panel", 1, CLOSE_HELP + "30 click 300 300\n", 135},
        // Main menu, fade to the level grid, fade to level 1, its help pop-up in and out.
        ScriptedRun{"fades from the main menu to a level", std::nullopt,
                    std::string("12 click ") + at::PLAY + "\n40 click " + at::tile(1) + "\n90 click " + at::HELP_CLOSE +
                        "\n",
                    110}),
    testnames::ByName{});

}  // namespace
}  // namespace app::testing
