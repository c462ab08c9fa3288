// The calls to the native service module, as --native record lists them in the trace.
#include <gtest/gtest.h>

#include "app/GameRun.h"

namespace app::testing {
namespace {

using nlohmann::json;

json call(const char* function, json arguments = json::array()) { return {{"call", function}, {"args", arguments}}; }

TEST(NativeRecordRunTest, StartUpDeactivationAndActivationInTheirOrder) {
    ScratchFolder folder;
    const GameRun run = runGame(folder, 7, {"5 deactivate", "6 activate"}, {"--native", "record"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    const json startUp = json::array({
        call("Umeng_onResume"),
        call("admob_setPosition", {0, 0, 1}),
        call("admob_showAD"),
        call("admob_hideAD"),
        call("admob_getADRect"),
        call("admob_setPosition", {320, 430, 1}),  // the bottom right of the 640 x 480 screen
        call("admob_showAD"),
    });
    EXPECT_EQ(run[1]["bridge"], startUp);
    EXPECT_EQ(run[2]["bridge"], json::array()) << "the menus place no banner";
    EXPECT_EQ(run[5]["bridge"], json::array({call("Umeng_onPause"), call("admob_removeAD")}));
    EXPECT_EQ(run[6]["bridge"], json::array({call("Umeng_onResume"), call("admob_restartAD")}));
    EXPECT_EQ(run[7]["bridge"], json::array());
}

TEST(NativeRecordRunTest, WithoutTheRecorderTheModuleIsAbsentAndHearsNothing) {
    ScratchFolder folder;
    const GameRun run = runGame(folder, 6, {"3 deactivate", "4 activate"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
    for (const auto& [frame, record] : run.frames) EXPECT_EQ(record["bridge"], json::array()) << frame;
}

// Closing the help pop-up places the banner of its level; a bottom position is raised above
// the HUD, and the bottom middle lies 100 pixels right of the centre.
TEST(NativeRecordRunTest, ClosingTheHelpPopUpPlacesTheBannerForItsLevel) {
    struct Case {
        int level;
        json position;
    };
    for (const Case& c : {Case{1, {0, 375, 1}}, Case{2, {160, 0, 1}}, Case{4, {260, 370, 1}}}) {
        SCOPED_TRACE(c.level);
        ScratchFolder folder;
        const GameRun run = runGame(folder, 12, {"12 click " + std::string(at::HELP_CLOSE)},
                                    {"--native", "record", "--level", std::to_string(c.level)});
        ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
        EXPECT_EQ(run[12]["bridge"],
                  json::array({call("admob_getADRect"), call("admob_setPosition", c.position), call("admob_showAD")}));
    }
}

TEST(NativeRecordRunTest, AnotherModuleIsRefused) {
    const Outcome outcome = runBoltworks({"--headless", "--frames", "1", "--native", "real"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.errors.find("--native takes \"record\""), std::string::npos) << outcome.errors;
}

}  // namespace
}  // namespace app::testing
