// How fast the game comes up: from nothing to the first drawn frame of the main menu, and from
// a click on a level tile to the first drawn frame of its level.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/GameApp.h"
#include "app/Session.h"
#include "platform/debug/DebugLine.h"
#include "platform/display/BitmapData.h"
#include "script/Main.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

fs::path scratch(const char* name) {
    const fs::path folder = fs::temp_directory_path() / ("bw-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A frame as the window runs it: the frame, then the stage drawn.
void drawnFrame(app::Session& session, int frame, platform::display::BitmapData& screen) {
    session.runFrame(frame);
    session.stage().renderTo(screen);
}

// A fresh process each time: the program starts, builds the main menu and draws frame 1 into
// a screenshot.
void ColdStartProcess(benchmark::State& state) {
    const fs::path folder = scratch("cold");
    const std::string shot = "1:" + (folder / "menu.png").string();
    const std::string saves = (folder / "saves").string();
    std::vector<std::string> words = {BW_EXECUTABLE, "--headless", "--frames", "1", "--save-dir", saves,
                                      "--screenshot", shot};
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, BW_EXECUTABLE, &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start boltworks");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("boltworks failed");
    }
    posix_spawn_file_actions_destroy(&quiet);
    fs::remove_all(folder);
}
BENCHMARK(ColdStartProcess)->Unit(benchmark::kMillisecond)->Iterations(20);

// In this process, with the art of earlier runs already baked: the game's start-up and its
// first drawn frame of the main menu.
void StartUpToFirstMenuFrame(benchmark::State& state) {
    const fs::path folder = scratch("start");
    platform::debug::setSink([](const std::string&) {});
    app::registerGame(app::gameApp());
    app::Options options;
    options.saveDir = folder;
    platform::display::BitmapData screen(640, 480, false);
    for (auto _ : state) {
        auto session = std::make_unique<app::Session>(options);
        platform::debug::setSink([](const std::string&) {});  // the session's own sink
        session->startGame();
        drawnFrame(*session, 1, screen);
        state.PauseTiming();
        session.reset();  // the end of the run is not part of the start
        state.ResumeTiming();
    }
    platform::debug::setSink({});
    fs::remove_all(folder);
}

// From the click on tile 1 of the level grid to the first drawn frame of level 1: the grid
// fades out for 10 frames and the level is built and drawn in the 11th (levelFrame_ms: that
// frame alone).
void TileClickToFirstLevelFrame(benchmark::State& state) {
    const fs::path folder = scratch("tile");
    platform::debug::setSink([](const std::string&) {});
    app::registerGame(app::gameApp());
    app::Options options;
    options.saveDir = folder;
    platform::display::BitmapData screen(640, 480, false);
    double levelFrame = 0;  // ms spent in the frame that builds and draws the level
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<app::Session>(options);
        platform::debug::setSink([](const std::string&) {});  // the session's own sink
        session->startGame();
        int frame = 1;
        for (; frame <= 11; ++frame) session->runFrame(frame);
        session->stage().pointerDown(320, 250);  // play
        session->stage().pointerUp(320, 250);
        for (; frame <= 33; ++frame) session->runFrame(frame);
        state.ResumeTiming();
        session->stage().pointerDown(54, 108);  // tile 1
        session->stage().pointerUp(54, 108);
        auto last = std::chrono::steady_clock::now();
        while (script::Main::main->screen() != script::Main::Screen::LEVEL) {
            last = std::chrono::steady_clock::now();
            drawnFrame(*session, frame++, screen);
        }
        levelFrame += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - last).count();
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["levelFrame_ms"] = benchmark::Counter(levelFrame / static_cast<double>(state.iterations()));
    platform::debug::setSink({});
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK(StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(TileClickToFirstLevelFrame)->Unit(benchmark::kMillisecond);
