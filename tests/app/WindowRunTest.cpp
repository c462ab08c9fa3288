// The real game in its window, on a virtual X server with the dummy sound driver: synthetic
// pointer events (xdotool) click through the main menu, the level grid and the help pop-up to
// level 1; the runner's screenshot of the last frame and the X server's own picture of the
// window then both show level 1 as a headless run draws it.
//
// With BW_WINDOW_PICTURES=DIR the three pictures stay in DIR: window.png (the X server's),
// screenshot.png (the runner's) and headless.png.
//
// It needs Xvfb, xdotool and xwd (Debian: xvfb, xdotool, x11-apps; tools/install-deps installs
// them). Without them the test is skipped, unless BW_REQUIRE_WINDOW_TEST=1 (CI sets it), which
// makes their absence a failure.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/ChildProcess.h"
#include "app/GameRun.h"
#include "app/PngPicture.h"
#include "app/RunBoltworks.h"
#include "app/XwdPicture.h"

namespace app::testing {
namespace {

constexpr int kFrames = 400;
// Every wait for the game ends by then.
constexpr double kPatienceSeconds = 90;
// Two pictures of level 1 at rest differ where monsters walked and where the cursor stands.
constexpr double kSameShare = 0.9;

bool windowTestRequired() {
    const char* required = std::getenv("BW_REQUIRE_WINDOW_TEST");
    return required && std::string(required) == "1";
}

// The share of pixels that two pictures of one size have alike.
double sameShare(const PngPicture& a, const PngPicture& b) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return 0;
    const int differ = a.differencesNear(b, a.width / 2.0, a.height / 2.0, std::max(a.width, a.height));
    return 1 - static_cast<double>(differ) / (static_cast<double>(a.width) * a.height);
}

int colours(const PngPicture& picture) {
    std::vector<std::uint32_t> seen(picture.pixels);
    std::sort(seen.begin(), seen.end());
    return static_cast<int>(std::unique(seen.begin(), seen.end()) - seen.begin());
}

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string missing;
        for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
            if (!onPath(tool)) missing += std::string(missing.empty() ? "" : ", ") + tool;
        }
        if (!missing.empty()) {
            const std::string why = "the window test needs " + missing + " (apt-get install xvfb xdotool x11-apps)";
            if (windowTestRequired()) FAIL() << why << ", and BW_REQUIRE_WINDOW_TEST=1 asks for it";
            GTEST_SKIP() << why;
        }
        std::string why;
        display_ = VirtualDisplay::start(&why);
        ASSERT_TRUE(display_) << why;
        x_ = {{"DISPLAY", display_->name()}};
    }

    // The last whole line of the game's trace, or null before the first.
    nlohmann::json lastFrame() const {
        const std::string text = readFile(folder_ / "trace.jsonl");
        const auto end = text.rfind('\n');
        if (end == std::string::npos) return nullptr;
        const auto begin = text.rfind('\n', end - 1);
        return nlohmann::json::parse(text.substr(begin == std::string::npos ? 0 : begin + 1, end - begin - 1));
    }

    // Waits until the game's last frame fits; that frame, or null when the game ended first or
    // took too long.
    template <class Fits>
    nlohmann::json waitFor(Fits fits) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatienceSeconds);
        while (std::chrono::steady_clock::now() < deadline && game_->running()) {
            nlohmann::json frame = lastFrame();
            if (!frame.is_null() && fits(frame)) return frame;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return nullptr;
    }

    // The game's window on the X server.
    std::string findWindow() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatienceSeconds);
        while (std::chrono::steady_clock::now() < deadline && game_->running()) {
            const Ran found = runToEnd("xdotool", {"search", "--name", "^Boltworks$"}, x_, 10);
            std::istringstream ids(found.output);
            std::string id;
            if (found.status == 0 && ids >> id) return id;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "";
    }

    void click(const std::string& window, const std::string& at) {
        std::istringstream xy(at);
        std::string x, y;
        xy >> x >> y;
        const Ran clicked = runToEnd("xdotool", {"mousemove", "--window", window, x, y, "click", "1"}, x_, 10);
        EXPECT_EQ(clicked.status, 0) << "xdotool: " << clicked.output;
    }

    ScratchFolder folder_;
    std::unique_ptr<VirtualDisplay> display_;
    std::map<std::string, std::string> x_;
    std::unique_ptr<ChildProcess> game_;
};

TEST_F(WindowRun, ClicksThroughTheMenusToLevelOneAndShowsIt) {
    const auto shot = folder_ / "last.png";
    auto environment = x_;
    environment["SDL_AUDIODRIVER"] = "dummy";
    environment["SDL_VIDEODRIVER"] = "x11";
    // Software drawing, also of the window's frame buffer: the virtual server need not offer
    // OpenGL.
    environment["SDL_RENDER_DRIVER"] = "software";
    environment["SDL_FRAMEBUFFER_ACCELERATION"] = "0";
    game_ = ChildProcess::start(BW_EXECUTABLE,
                                {"--frames", std::to_string(kFrames), "--seed", "1", "--save-dir",
                                 (folder_ / "saves").string(), "--trace", (folder_ / "trace.jsonl").string(),
                                 "--screenshot", std::to_string(kFrames) + ":" + shot.string()},
                                environment, folder_ / "game.txt");
    ASSERT_TRUE(game_) << "cannot start " << BW_EXECUTABLE;
    const std::string window = findWindow();
    ASSERT_FALSE(window.empty()) << "no window: " << readFile(folder_ / "game.txt");

    // The main menu, once its fade-in is over.
    auto menu = waitFor([](const auto& f) { return f["screen"] == "main" && f["frame"].template get<int>() >= 15; });
    ASSERT_FALSE(menu.is_null()) << readFile(folder_ / "game.txt");
    click(window, at::PLAY);
    const auto grid = waitFor([](const auto& f) { return f["screen"] == "levels"; });
    ASSERT_FALSE(grid.is_null()) << "the play button took no click";
    const int gridFrame = grid["frame"].get<int>();
    ASSERT_FALSE(waitFor([&](const auto& f) { return f["frame"].template get<int>() >= gridFrame + 15; }).is_null());
    click(window, at::tile(1));
    // Nothing is solved: the help pop-up slides over the level; its close button takes clicks
    // once it is in.
    const auto level = waitFor([](const auto& f) { return f["screen"] == "level"; });
    ASSERT_FALSE(level.is_null()) << "the tile of level 1 took no click";
    const int levelFrame = level["frame"].get<int>();
    EXPECT_EQ(level["level"], 1);
    const auto help = waitFor([&](const auto& f) {
        return f["panel"] == "help" && f["frame"].template get<int>() >= levelFrame + 15;
    });
    ASSERT_FALSE(help.is_null()) << "no help pop-up over level 1";
    click(window, at::HELP_CLOSE);
    const auto closed = waitFor([](const auto& f) { return f["panel"].is_null(); });
    ASSERT_FALSE(closed.is_null()) << "the help pop-up's close button took no click";
    const int closedFrame = closed["frame"].get<int>();
    ASSERT_LT(closedFrame + 40, kFrames) << "the clicks took too many frames";
    // The pop-up's slide out is over; the X server's picture of the window.
    ASSERT_FALSE(waitFor([&](const auto& f) { return f["frame"].template get<int>() >= closedFrame + 30; }).is_null());
    const Ran dumped = runToEnd("xwd", {"-silent", "-id", window, "-out", (folder_ / "window.xwd").string()}, x_, 20);
    EXPECT_EQ(dumped.status, 0) << dumped.output;

    const auto status = game_->waitFor(kPatienceSeconds);
    ASSERT_TRUE(status.has_value()) << "the game did not stop after its frames";
    EXPECT_EQ(*status, 0) << readFile(folder_ / "game.txt");
    const auto last = lastFrame();
    EXPECT_EQ(last["frame"], kFrames);
    EXPECT_EQ(last["screen"], "level");
    EXPECT_EQ(last["level"], 1);
    EXPECT_TRUE(last["panel"].is_null());

    // Level 1 as the headless runner draws it, as long after its start (with level 1 solved, no
    // help pop-up covers it).
    ScratchFolder headless;
    writeProgress(headless, {1});
    const int age = kFrames - levelFrame + 1;
    const auto reference = headless / "level1.png";
    const Outcome drawn = runBoltworks({"--headless", "--frames", std::to_string(age), "--level", "1", "--seed", "1",
                                        "--save-dir", (headless / "saves").string(), "--screenshot",
                                        std::to_string(age) + ":" + reference.string()});
    ASSERT_EQ(drawn.status, 0) << drawn.errors;
    const PngPicture expected = PngPicture::read(reference);
    const PngPicture screenshot = PngPicture::read(shot);
    ASSERT_EQ(screenshot.width, 640);
    ASSERT_EQ(screenshot.height, 480);
    EXPECT_GT(colours(screenshot), 200) << "the screenshot is not empty";
    EXPECT_GT(sameShare(screenshot, expected), kSameShare) << "the screenshot shows level 1";
    const PngPicture shown = readXwd(folder_ / "window.xwd");
    ASSERT_EQ(shown.width, 640) << "the window is the stage's size";
    ASSERT_EQ(shown.height, 480);
    EXPECT_GT(colours(shown), 200) << "the window is not empty";
    EXPECT_GT(sameShare(shown, expected), kSameShare) << "the window shows level 1";
    if (const char* keep = std::getenv("BW_WINDOW_PICTURES")) {
        const std::filesystem::path folder = keep;
        shown.write(folder / "window.png");
        screenshot.write(folder / "screenshot.png");
        expected.write(folder / "headless.png");
    }
}

}  // namespace
}  // namespace app::testing
