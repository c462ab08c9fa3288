// How far a frame of the program is from the physics engine's own cost.
//
// Each case runs a level through the runner's session (app::Session, as `boltworks
// --headless --level N --script FILE` does) and times, frame by frame and side by side in the
// same run:
//   frame:  one whole frame as the program makes it: the frame's input and frame tick
//           (Session::runFrame: clips, tweens, the level's step and upkeep), the stage's
//           redraw, and the copy of what the redraw changed into a 640 x 480 picture that
//           stands in for the window's texture (Window::present uploads the same);
//   engine: one step of a bare engine world that holds a copy of the level's bodies, shapes
//           and joints (taken again whenever the level's world gains or loses one), and one
//           copy of a whole 640 x 480 frame.
// Counters: the median and the 99th percentile of each in microseconds, and their ratios
// (frame / engine); the mean number of pixels that a frame redrew. The Time column is the
// mean frame.
//
// The game that runs is the one registered with app::registerGame, as in main(). The art that
// the menus bake ahead for the level (script::render::LevelArtAhead, the shared art, the effect
// sounds, the level's static layers and its cast's moving art) is baked first, as for a player
// who came through them, once the art is installed as the game's start installs it.
// A case's input script drives it; the first `skip` frames of a run are played untimed, then
// `timed` frames are timed; a case plays `runs` such runs, each in a fresh session (the level
// started anew), so that a short scripted moment gives enough frames for a 99th percentile.
//   Level9AtRest:          level 9 with a fresh record: the help pop-up stays open over the
//                          level; monsters walk and blink, chains sway.
//   Level9AtRestHelpClosed: the same with the help pop-up closed, as a player at rest sees it.
//   Level9ThreeShots:      the pop-up closed, three shots: the first ricochets through the
//                          four chains and the planks fall, the next two bring the last
//                          pieces down on the monsters; bolts ricochet, sparks fly, the
//                          monsters are crushed and the win panel slides in (frame 86).
//   Level25Barrels:        a shot that ricochets off the metal into the bomb barrel at the
//                          top; the frames from the bolt's flight through the blast and its
//                          end.
//   Level25ShelfBarrels:   the level's heaviest moment: its replayed solution (the
//                          default seed), whose last shot sets off the four barrels under
//                          the stone shelf one after another (frames 842-860), the last
//                          monster dies and the win panel slides in.
// BW_REDRAW=whole draws every frame whole, for comparison. BW_BENCH_FRAMES sets the number
// of timed frames; for instruction counts run under callgrind with
// --toggle-collect='*gameFrame*' (or '*engineFrame*').
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include <cairo.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/GameApp.h"
#include "app/Session.h"
#include "clips/GameArt.h"
#include "parser/Simulator.h"
#include "parser/utils/ImporterTrace.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/Stage.h"
#include "script/render/LevelArtAhead.h"
#include "support/EngineCopy.h"
#include "support/FrameTimes.h"

namespace {

namespace fs = std::filesystem;
using platform::display::Stage;
using Clock = bench::FrameTimes::Clock;

struct PlayCase {
    const char* name;
    int level;
    // Input in the runner's script form ("FRAME press X Y" ...); empty for none. A name
    // ending in ".script" is instead a file of benchmarks/app/data/.
    const char* script;
    int skip;
    int timed;
    int runs;
};

// The help pop-up's close button, once it has slid in.
#define CLOSE_HELP "12 click 514 114\n"

const PlayCase CASES[] = {
    {"Level9AtRest", 9, "", 120, 2000, 1},
    {"Level9AtRestHelpClosed", 9, CLOSE_HELP, 120, 2000, 1},
    {"Level9ThreeShots", 9,
     CLOSE_HELP "30 click 300 300\n"
                "55 press 300 100\n56 move 300 125\n58 release 300 125\n"
                "80 press 300 100\n81 move 300 120\n83 release 300 120\n",
     25, 180, 10},
    {"Level25Barrels", 25, CLOSE_HELP "30 press 300 212\n31 move 300 142\n33 release 300 142\n", 35, 60, 30},
    {"Level25ShelfBarrels", 25, "level_25_shelf_barrels.script", 830, 60, 5},
};

// The level world that the stage shows: the first simulator in the display tree.
const parser::Simulator* findSimulator(const platform::display::DisplayObject& object) {
    if (const auto* simulator = dynamic_cast<const parser::Simulator*>(&object)) return simulator;
    if (const auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            if (const parser::Simulator* found = findSimulator(*child)) return found;
        }
    }
    return nullptr;
}

int countBodies(const b2World& w) { return w.GetBodyCount() * 65536 + w.GetJointCount(); }

// The stand-in for the window's texture.
class Texture {
public:
    Texture() : pixels_(static_cast<std::size_t>(STRIDE) * HEIGHT) {}

    void copyChanged(const Stage& stage, const platform::display::BitmapData& frame) {
        const auto* from = cairo_image_surface_get_data(frame.surface());
        const int stride = cairo_image_surface_get_stride(frame.surface());
        for (const platform::display::PixelBox& r : stage.redrawnBoxes()) {
            for (int y = r.top; y < r.bottom; ++y) {
                std::memcpy(&pixels_[static_cast<std::size_t>(y) * STRIDE + static_cast<std::size_t>(r.left) * 4],
                            from + static_cast<std::ptrdiff_t>(y) * stride + r.left * 4,
                            static_cast<std::size_t>(r.right - r.left) * 4);
            }
        }
    }
    void copyWhole(const platform::display::BitmapData& frame) {
        cairo_surface_flush(frame.surface());
        std::memcpy(pixels_.data(), cairo_image_surface_get_data(frame.surface()), pixels_.size());
    }
    const unsigned char* data() const { return pixels_.data(); }

private:
    static constexpr int STRIDE = 640 * 4;
    static constexpr int HEIGHT = 480;
    std::vector<unsigned char> pixels_;
};

// The two timed parts; apart, and never inlined, so that callgrind can count each alone
// (--toggle-collect='*gameFrame*' or '*engineFrame*').
[[gnu::noinline]] const platform::display::BitmapData& gameFrame(app::Session& session, int frame, Texture& texture) {
    session.runFrame(frame);
    const platform::display::BitmapData& picture = session.stage().redraw();
    texture.copyChanged(session.stage(), picture);
    return picture;
}

[[gnu::noinline]] void engineFrame(b2World& engine, float timeStep, int iterations,
                                   const platform::display::BitmapData& picture, Texture& texture) {
    engine.Step(timeStep, iterations, iterations);
    texture.copyWhole(picture);
}

// One run of a case: a fresh session of the game, played `skip` frames untimed, then frame by
// frame beside the engine's copy of its world.
class Run {
public:
    Run(const PlayCase& play, const fs::path& folder) : session_(options(play, folder)) {
        parser::utils::setImportTraceSink([](std::string_view) {});  // the session's own sink
        session_.startGame();
        while (frame_ < play.skip) session_.runFrame(++frame_);
        session_.stage().redraw();
        simulator_ = findSimulator(session_.stage());
        level_ = simulator_ && simulator_->world ? simulator_->world->world.get() : nullptr;
        if (!level_) return;
        engine_ = bench::copyEngineWorld(*level_);
        copied_ = countBodies(*level_);
    }
    bool ready() const { return level_ != nullptr; }

    void timeFrame(bench::FrameTimes& frames, bench::FrameTimes& steps, std::vector<double>& redrawn,
                   benchmark::State& state) {
        const Clock::time_point start = Clock::now();
        const platform::display::BitmapData& picture = gameFrame(session_, ++frame_, texture_);
        const Clock::time_point drawn = Clock::now();
        frames.add(drawn - start);
        redrawn.push_back(static_cast<double>(session_.stage().redrawnPixels()));

        if (countBodies(*level_) != copied_) {
            engine_ = bench::copyEngineWorld(*level_);
            copied_ = countBodies(*level_);
        }
        const auto timeStep = static_cast<float>(simulator_->world->timeStep);
        const Clock::time_point engineStart = Clock::now();
        engineFrame(*engine_, timeStep, simulator_->world->iterations, picture, engineTexture_);
        const Clock::time_point engineEnd = Clock::now();
        steps.add(engineEnd - engineStart);
        state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
        benchmark::DoNotOptimize(texture_.data());
        benchmark::DoNotOptimize(engineTexture_.data());
    }

private:
    static app::Options options(const PlayCase& play, const fs::path& folder) {
        app::Options options;
        options.headless = true;
        options.level = play.level;
        // A fresh record every run: the help pop-up comes as it does on a first play.
        std::error_code error;
        fs::remove_all(folder / "save", error);
        options.saveDir = folder / "save";
        const std::string_view script = play.script;
        if (script.ends_with(".script")) {
            options.script = fs::path(BW_SOURCE_DIR) / "benchmarks" / "app" / "data" / script;
        } else if (!script.empty()) {
            options.script = folder / "input.txt";
            std::ofstream(*options.script) << script;
        }
        return options;
    }

    app::Session session_;
    int frame_ = 0;
    const parser::Simulator* simulator_ = nullptr;
    const b2World* level_ = nullptr;
    std::unique_ptr<b2World> engine_;
    int copied_ = 0;
    Texture texture_, engineTexture_;
};

// BW_BENCH_FRAMES sets the number of timed frames of every case (for callgrind runs).
int timedFrames(const PlayCase& play) {
    const char* frames = std::getenv("BW_BENCH_FRAMES");
    const int n = frames ? std::atoi(frames) : 0;
    return n > 0 ? n : play.timed * play.runs;
}

// What the menus bake ahead for a player whose most likely level is `level`, step by step as
// they do: the shared art, the effect sounds, the level's static layers and its cast's art.
void bakeAheadAsMenus(int level) {
    // The menus run in a started game, whose start first installs the art and hands it the
    // level documents that a level's walls and hall are drawn from (app::gameApp). Without
    // them the level's hall would be painted at the view's size, not the level's, its panels
    // and lamps laid out otherwise, and kept under the name that the level then finds: the
    // level would show that hall, not its own.
    clips::installArt();
    script::render::LevelArtAhead ahead;
    for (int frame = 0; frame < 10000; ++frame) {
        if (ahead.sharedDone() && ahead.done(level) && ahead.castDone(level)) break;
        ahead.menuFrame({level}, true, true);  // a fresh record: the help pop-up opens
        // The workers paint the level's images and synthesize its track meanwhile, as in a
        // menu's frames.
        if (ahead.painting() || ahead.synthesizing()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void FrameBesideEngine(benchmark::State& state, const PlayCase& play) {
    const fs::path folder = fs::temp_directory_path() / "boltworks-frame-bench";
    fs::create_directories(folder);
    app::registerGame(app::gameApp());
    bakeAheadAsMenus(play.level);
    {
        bench::FrameTimes frames, steps;
        std::vector<double> redrawn;
        std::unique_ptr<Run> run;
        int left = 0;
        for (auto _ : state) {
            if (left == 0) {
                // The next run starts untimed: the manual time counts the timed frames only.
                run.reset();
                run = std::make_unique<Run>(play, folder);
                left = play.timed;
                if (!run->ready()) {
                    state.SkipWithError("the level has no world");
                    break;
                }
            }
            run->timeFrame(frames, steps, redrawn, state);
            --left;
        }
        run.reset();
        state.counters["frame_med_us"] = frames.median();
        state.counters["frame_p99_us"] = frames.p99();
        state.counters["engine_med_us"] = steps.median();
        state.counters["engine_p99_us"] = steps.p99();
        state.counters["ratio_med"] = steps.median() > 0 ? frames.median() / steps.median() : 0;
        state.counters["ratio_p99"] = steps.p99() > 0 ? frames.p99() / steps.p99() : 0;
        // The pixels redrawn in a frame, on average (a whole frame: 307200).
        double sum = 0;
        for (double n : redrawn) sum += n;
        state.counters["redrawn_px"] = redrawn.empty() ? 0 : sum / static_cast<double>(redrawn.size());
    }
    app::registerGame({});
}

[[maybe_unused]] const bool registered = [] {
    for (const PlayCase& play : CASES) {
        benchmark::RegisterBenchmark((std::string("FrameBesideEngine/") + play.name).c_str(), FrameBesideEngine, play)
            ->Iterations(timedFrames(play))
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
