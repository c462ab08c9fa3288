// A scripted run of the program (its session, with the registered game and an input
// script), redrawn by parts: every frame of the stage's kept frame shows what the same frame
// drawn whole shows. Feed the game's own play the same way: register it, give the session a
// level and a script, and play its frames through the check.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/GameApp.h"
#include "app/RunBoltworks.h"
#include "app/Session.h"
#include "parser/utils/ImporterTrace.h"
#include "platform/display/support/RedrawCheck.h"

namespace app::testing {
namespace {

TEST(RedrawnRun, TheElevatorLevelPlaysAsItDoesDrawnWhole) {
    ScratchFolder folder;
    Options options;
    options.headless = true;
    options.level = 22;
    options.saveDir = folder / "saves";
    options.script = folder.write("input.txt", "5 press 320 200\n6 move 300 210\n8 release 300 210\n30 key 82\n");
    const auto previousTrace = parser::utils::setImportTraceSink([](std::string_view) {});
    registerGame(gameApp());
    {
        Session session(options);
        session.startGame();
        redraw_check::RedrawCheck check(session.stage(), {.name = "run22"});
        EXPECT_TRUE(check.play(60, [&](int frame) { session.runFrame(frame); }));
    }
    registerGame({});
    parser::utils::setImportTraceSink(previousTrace);
}

}  // namespace
}  // namespace app::testing
