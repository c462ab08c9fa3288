// The game in its window with no display to open one on: one line that says so and a non-zero
// exit, rather than a game that runs unseen on SDL's offscreen driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/ChildProcess.h"

namespace app::testing {
namespace {

TEST(NoDisplayTest, TheWindowSaysSoInOneLineAndFails) {
    // Long enough for any start; a game that runs on unseen ends here instead.
    constexpr double kPatienceSeconds = 30;
    const Ran ran = runToEnd("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "WAYLAND_SOCKET", "-u",
                                     "SDL_VIDEODRIVER", BW_EXECUTABLE, "--level", "1"},
                             {}, kPatienceSeconds);
    EXPECT_EQ(ran.status, 1) << ran.output;
    EXPECT_EQ(std::count(ran.output.begin(), ran.output.end(), '\n'), 1) << ran.output;
    EXPECT_TRUE(ran.output.starts_with("boltworks: no display to open the window on")) << ran.output;
    EXPECT_NE(ran.output.find("--headless"), std::string::npos) << ran.output;
}

}  // namespace
}  // namespace app::testing
