// Starting a level as level play does: the import (Simulator::start) in the game's "Sprites"
// mode, the snapshots of its two static layers (script::render::Render::renderDisplay) and
// its first drawn frame; the teardown is not timed.
//
//   LevelStartFirstOfRun: the baked art is forgotten before each start, as it is when the
//                         first level of a run starts (the level registry is read before).
//   LevelStartRestart:    the art is baked already, as on a restart.
//
// LevelStartFirstOfProcess and GameLevelStartFirstOfProcess run once: the very first start of
// a process, when run alone (--benchmark_filter=LevelStartFirstOfProcess).
//
// The Game... cases start the level through the game itself (see startThroughGame).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/Game.h"
#include "app/GameApp.h"
#include "app/Session.h"
#include "clips/GameArt.h"
#include "levels/Levels.h"
#include "library/Library.h"
#include "library/SharedArt.h"
#include "library/art/Baked.h"
#include "platform/debug/DebugLine.h"
#include "platform/display/BitmapData.h"
#include "script/Main.h"
#include "script/gameplay/Game.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/gameplay/WinPanel.h"
#include "script/render/LevelArtAhead.h"
#include "support/LevelScene.h"

namespace {

// The timed work, never inlined, so that callgrind can count it alone
// (--toggle-collect='*timedLevelStart*').
[[gnu::noinline]] std::unique_ptr<bench::LevelScene> timedLevelStart(int level) {
    auto scene = std::make_unique<bench::LevelScene>(level);
    scene->freezeStaticLayers();
    benchmark::DoNotOptimize(scene->stage().redraw().surface());
    return scene;
}

void startLevels(benchmark::State& state, bool forgetArt) {
    const int level = static_cast<int>(state.range(0));
    if (levels::Levels::level(level) == nullptr) {
        state.SkipWithError("no document for this level");
        return;
    }
    if (!forgetArt) {
        // A first start bakes the art, untimed.
        bench::LevelScene warm(level);
        warm.freezeStaticLayers();
        warm.stage().redraw();
    }
    for (auto _ : state) {
        if (forgetArt) {
            state.PauseTiming();
            library::art::clearBakedArt();
            state.ResumeTiming();
        }
        auto scene = timedLevelStart(level);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

void LevelStartFirstOfRun(benchmark::State& state) { startLevels(state, true); }
void LevelStartRestart(benchmark::State& state) { startLevels(state, false); }

BENCHMARK(LevelStartFirstOfRun)->Arg(1)->Arg(9)->Arg(25)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelStartFirstOfRun)->Name("LevelStartFirstOfProcess")->Arg(9)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelStartRestart)->Arg(1)->Arg(9)->Arg(25)->Unit(benchmark::kMillisecond);


// Through the game itself: the application root starts the level as the level menu does (in
// a frame, from a frame-delayed call), with its HUD, gear, monsters, wood and the static
// layers' snapshots, and the stage is drawn after every frame as the window draws it. Timed:
// the frame that starts the level, the frames of its fade-in and the frame in which the level
// itself is back on the display and its world steps for the first time (levelFrame_ms: the
// starting frame alone). The main menu is up before, untimed, for as many frames as a player
// spends in the menus at the least (the menus bake the art that levels share meanwhile, and
// then that of the level most likely next). The saved record has the levels before the one
// started solved, so that it is the first open level not solved yet, the one the menus bake
// ahead: level 1 starts on an empty record, and its help pop-up opens with it, as in a
// player's first run.
//
//   GameLevelStartFirstOfRun:    the baked art is forgotten before the run's main menu, as in
//                                a new run of the program.
//   GameLevelStartFewMenuFrames: the same after only the menu frames of the second argument.
//   GameLevelRestart:            the level is started again, as R or the HUD's restart do.
//   GameLevelStartNext:          the next level, chosen on the win panel (see there).
//
// menuFramesNeeded: the menu frames after which the menus have baked all they bake ahead for
// that level. The menu frames take 25 ms each, as a player's do; the timed frames run back to
// back.
class GameRun {
public:
    // The fewest frames of menus before a level that a player reaches through them: the main
    // menu's fade-in and fade-out, the level grid's fade-in and fade-out, 10 frames each.
    static constexpr int MENU_FRAMES = 4 * script::Main::SLOW_FADE;

    GameRun(const std::filesystem::path& saves, int level, int menuFrames = MENU_FRAMES) {
        writeRecord(saves, level);
        app::registerGame(app::gameApp());
        app::Options options;
        options.headless = true;
        options.saveDir = saves;
        session_ = std::make_unique<app::Session>(options);
        platform::debug::setSink([](const std::string&) {});  // the session's own sink
        session_->startGame();
        // Menu frames take a player's time, 25 ms each: the worker that paints art meanwhile has
        // the rest of each frame, as it has in the game.
        for (int i = 0; i < menuFrames; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            frame();
            std::this_thread::sleep_until(begin + std::chrono::milliseconds(25));
            if (!needed_ && script::Main::main->artAhead() && script::Main::main->artAhead()->done(level)) needed_ = i + 1;
        }
    }
    // The menu frames it took to bake ahead all the menus bake for the level; 0: not done.
    int menuFramesNeeded() const { return needed_; }
    ~GameRun() { session_.reset(); }

    void frame() {
        session_->runFrame(frame_++);
        session_->stage().renderTo(screen_);
        benchmark::DoNotOptimize(screen_.surface());
    }
    // Runs call in the next frame and the frames after it until the level is back on the
    // display; the time of the first of them goes to startFrame.
    [[gnu::noinline]] bool timedLevelStartInGame(std::function<void()> call, double& startFrame) {
        script::Main::main->later(0, std::move(call));
        const auto begin = std::chrono::steady_clock::now();
        frame();
        startFrame += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        auto* root = script::Main::main;
        for (int left = script::Main::FAST_FADE + 1; left > 0; --left) frame();
        return root->screen() == script::Main::Screen::LEVEL && root->game && root->game->parent() == root;
    }

private:
    // Levels 1 to level - 1 solved, each at its par.
    static void writeRecord(const std::filesystem::path& saves, int level) {
        std::filesystem::create_directories(saves);
        std::string best, solved;
        int total = 0;
        for (int i = 1; i <= script::gameplay::ScoreSystem::LEVELS; ++i) {
            const int par = i < level ? script::gameplay::ScoreSystem::bestResults[static_cast<std::size_t>(i - 1)] : 0;
            total += par;
            best += (i > 1 ? "," : "") + std::to_string(par);
            solved += std::string(i > 1 ? "," : "") + (i < level ? "true" : "false");
        }
        std::ofstream(saves / "saveGame.json")
            << "{\"bestScore\":[" << best << "],\"solved\":[" << solved << "],\"total\":" << total << "}";
    }

    std::unique_ptr<app::Session> session_;
    int needed_ = 0;
    platform::display::BitmapData screen_{640, 480, false};
    int frame_ = 1;
};

std::filesystem::path saveFolder() {
    return std::filesystem::temp_directory_path() / ("bw-levelstart-" + std::to_string(::getpid()));
}

void startThroughGame(benchmark::State& state, bool restart, int menuFrames = GameRun::MENU_FRAMES) {
    const int level = static_cast<int>(state.range(0));
    if (levels::Levels::level(level) == nullptr) {
        state.SkipWithError("no document for this level");
        return;
    }
    const auto saves = saveFolder();
    std::filesystem::remove_all(saves);
    platform::debug::setSink([](const std::string&) {});
    double startFrame = 0;
    int needed = 0;
    std::unique_ptr<GameRun> run;
    if (restart) {
        run = std::make_unique<GameRun>(saves, level, menuFrames);
        if (!run->timedLevelStartInGame([level] { script::Main::main->startLevel(level); }, startFrame)) {
            state.SkipWithError("the level did not start");
            run.reset();
            platform::debug::setSink({});
            return;
        }
        startFrame = 0;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!restart) {
            run.reset();
            library::art::clearBakedArt();
            run = std::make_unique<GameRun>(saves, level, menuFrames);
            needed = std::max(needed, run->menuFramesNeeded());
        }
        state.ResumeTiming();
        auto start = [level, restart] {
            if (restart) {
                script::Main::main->restartLevel();
            } else {
                script::Main::main->startLevel(level);
            }
        };
        const bool started = run->timedLevelStartInGame(start, startFrame);
        if (!started) {
            state.SkipWithError("the level did not start");
            break;
        }
    }
    run.reset();
    const auto iterations = std::max<benchmark::IterationCount>(state.iterations(), 1);
    state.counters["levelFrame_ms"] = benchmark::Counter(startFrame / static_cast<double>(iterations));
    if (!restart) state.counters["menuFramesNeeded"] = benchmark::Counter(needed);
    platform::debug::setSink({});
    std::filesystem::remove_all(saves);
}

void GameLevelStartFirstOfRun(benchmark::State& state) { startThroughGame(state, false); }
void GameLevelRestart(benchmark::State& state) { startThroughGame(state, true); }
void GameLevelStartFewMenuFrames(benchmark::State& state) {
    startThroughGame(state, false, static_cast<int>(state.range(1)));
}

BENCHMARK(GameLevelStartFirstOfRun)->Arg(1)->Arg(9)->Arg(25)->Iterations(12)->Unit(benchmark::kMillisecond);
BENCHMARK(GameLevelStartFirstOfRun)->Name("GameLevelStartFirstOfProcess")->Arg(9)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GameLevelRestart)->Arg(1)->Arg(9)->Arg(25)->Unit(benchmark::kMillisecond);
BENCHMARK(GameLevelStartFewMenuFrames)->Args({1, 12})->Args({1, 20})->Args({25, 20})->Iterations(12)->Unit(benchmark::kMillisecond);

// The level after the one the run started through the menus, chosen on the win panel: the
// level before plays a second, the player chooses the next level, and the panel's slide-out
// frames go by (paced as the game's) before the level starts. Timed as GameLevelStartFirstOfRun.
// bakedByMenus: the share of runs in which the menus had baked that level already, or were
// baking a level's art when the level before started.
constexpr int MENU_FRAMES_BEFORE = 20;

void GameLevelStartNext(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    if (level < 2 || levels::Levels::level(level) == nullptr) {
        state.SkipWithError("no document for this level, or no level before it");
        return;
    }
    const auto saves = saveFolder();
    std::filesystem::remove_all(saves);
    platform::debug::setSink([](const std::string&) {});
    double startFrame = 0, before = 0;
    int bakedByMenus = 0;
    for (auto _ : state) {
        state.PauseTiming();
        library::art::clearBakedArt();
        // Menu frames enough for the level before, not for the rest of the shared art and then
        // this level: as for a level after the first of a run.
        auto run = std::make_unique<GameRun>(saves, level - 1, MENU_FRAMES_BEFORE);
        auto* root = script::Main::main;
        if (!run->timedLevelStartInGame([level] { script::Main::main->startLevel(level - 1); }, before)) {
            state.SkipWithError("the level before did not start");
            break;
        }
        bakedByMenus += root->artAhead()->done(level) || root->artAhead()->painting();
        for (int i = 0; i < 40; ++i) run->frame();
        root->nextLevelChosen();
        for (int i = 0; i < script::gameplay::WinPanel::NEXT_LEVEL_DELAY; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            run->frame();
            std::this_thread::sleep_until(begin + std::chrono::milliseconds(25));
        }
        state.ResumeTiming();
        if (!run->timedLevelStartInGame([] { script::Main::main->nextLevel(); }, startFrame)) {
            state.SkipWithError("the level did not start");
            break;
        }
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    const auto iterations = std::max<benchmark::IterationCount>(state.iterations(), 1);
    state.counters["levelFrame_ms"] = benchmark::Counter(startFrame / static_cast<double>(iterations));
    state.counters["bakedByMenus"] = benchmark::Counter(bakedByMenus / static_cast<double>(iterations));
    platform::debug::setSink({});
    std::filesystem::remove_all(saves);
    library::art::clearBakedArt();
}
BENCHMARK(GameLevelStartNext)->Arg(2)->Arg(10)->Arg(25)->Iterations(8)->Unit(benchmark::kMillisecond);

// The art that levels share, baked ahead a piece a frame while a menu is up: all of it, and
// the longest piece (longestStep_ms), which is what it adds to one menu frame at most.
void SharedArtBakedAhead(benchmark::State& state) {
    clips::installArt();
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        library::art::clearBakedArt();
        state.ResumeTiming();
        bool more = true;
        while (more) {
            const auto begin = std::chrono::steady_clock::now();
            more = library::bakeSharedArtStep();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
    }
    state.counters["longestStep_ms"] = benchmark::Counter(longest);
    state.counters["baked_MB"] = benchmark::Counter(static_cast<double>(library::art::bakedBytes()) / (1 << 20));
    library::art::clearBakedArt();
}
BENCHMARK(SharedArtBakedAhead)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The static art of one level baked ahead, as the menus bake it once the shared art is baked:
// a step a menu frame while the worker paints the level's images. Timed: from the first step
// until all is baked. longestStep_ms is the most a menu frame spends on it (the worker's
// painting is not in any frame); steps: the menu frames it took, at the game's 40 frames a
// second (a frame waits out its 25 ms).
void LevelArtBakedAhead(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    clips::installArt();
    double longest = 0, mainThread = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        library::art::clearBakedArt();
        while (library::bakeSharedArtStep()) {
        }
        auto ahead = std::make_unique<script::render::LevelArtAhead>();
        frames = 0;
        state.ResumeTiming();
        while (!ahead->done(level) && frames < 10000) {
            const auto begin = std::chrono::steady_clock::now();
            ahead->menuFrame({level}, true);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            longest = std::max(longest, ms);
            mainThread += ms;
            ++frames;
            std::this_thread::sleep_until(begin + std::chrono::milliseconds(25));
        }
        state.PauseTiming();
        ahead.reset();
        state.ResumeTiming();
    }
    const auto iterations = std::max<benchmark::IterationCount>(state.iterations(), 1);
    state.counters["longestStep_ms"] = benchmark::Counter(longest);
    state.counters["mainThread_ms"] = benchmark::Counter(mainThread / static_cast<double>(iterations));
    state.counters["steps"] = benchmark::Counter(frames);
    state.counters["baked_MB"] = benchmark::Counter(static_cast<double>(library::art::bakedBytes()) / (1 << 20));
    library::art::clearBakedArt();
}
BENCHMARK(LevelArtBakedAhead)->Arg(1)->Arg(9)->Arg(25)->Unit(benchmark::kMillisecond);

// All that the menus bake ahead for a player whose likely level is the argument, from nothing
// baked, a step a menu frame: the shared art, the level's static layers, its effect sounds and
// music track (synthesized once a process: in the first case run only) and its cast's moving
// art.
// longestStep_ms is the most a menu frame spends on it; castLongestStep_ms the most that a
// step of the cast's art takes; steps: the menu frames it took.
void MenusBakeAhead(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    clips::installArt();
    double longest = 0, castLongest = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        library::art::clearBakedArt();
        auto ahead = std::make_unique<script::render::LevelArtAhead>();
        frames = 0;
        state.ResumeTiming();
        while (!(ahead->sharedDone() && ahead->done(level) && ahead->castDone(level)) && frames < 10000) {
            const bool cast = ahead->sharedDone() && ahead->done(level);
            const auto begin = std::chrono::steady_clock::now();
            ahead->menuFrame({level}, true);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            longest = std::max(longest, ms);
            if (cast) castLongest = std::max(castLongest, ms);
            ++frames;
            if (ahead->painting() || ahead->synthesizing()) {
                std::this_thread::sleep_until(begin + std::chrono::milliseconds(25));
            }
        }
        state.PauseTiming();
        ahead.reset();
        state.ResumeTiming();
    }
    state.counters["longestStep_ms"] = benchmark::Counter(longest);
    state.counters["castLongestStep_ms"] = benchmark::Counter(castLongest);
    state.counters["steps"] = benchmark::Counter(frames);
    state.counters["baked_MB"] = benchmark::Counter(static_cast<double>(library::art::bakedBytes()) / (1 << 20));
    library::art::clearBakedArt();
}
BENCHMARK(MenusBakeAhead)->Arg(9)->Arg(25)->Arg(16)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
