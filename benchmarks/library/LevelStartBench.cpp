// Starting a level as level play does: the import (Simulator::start) in the game's "Sprites"
// mode, the snapshots of its two static layers (script::render::Render::renderDisplay) and
// its first drawn frame; the teardown is not timed.
//
//   LevelStartFirstOfRun: the baked art is forgotten before each start, as it is when the
//                         first level of a run starts (the level registry is read before).
//   LevelStartRestart:    the art is baked already, as on a restart.
//
// LevelStartFirstOfProcess runs once: the very first start of a process, when run alone
// (--benchmark_filter=LevelStartFirstOfProcess).
#include <benchmark/benchmark.h>

#include <memory>

#include "levels/Levels.h"
#include "library/art/Baked.h"
#include "platform/display/BitmapData.h"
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

}  // namespace
