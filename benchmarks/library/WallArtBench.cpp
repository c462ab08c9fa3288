// A level's walls picture drawn for the first time in a run: its art baked and painted into a
// snapshot of the stage's size, as the walls' static layer is photographed at a level's start.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "clips/GameArt.h"
#include "library/Library.h"
#include "library/art/Baked.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace {

void WallsFirstDrawn(benchmark::State& state) {
    char name[16];
    std::snprintf(name, sizeof name, "Walls_%02d", static_cast<int>(state.range(0)));
    clips::installArt();  // the library draws the walls from the level documents the game hands it
    for (auto _ : state) {
        state.PauseTiming();
        library::art::clearBakedArt();
        auto walls = library::pictures().create(name);
        platform::display::BitmapData snapshot(640, 480, true, 0);
        state.ResumeTiming();
        snapshot.draw(*walls);
        benchmark::DoNotOptimize(snapshot.surface());
    }
    library::art::clearBakedArt();
}

}  // namespace

BENCHMARK(WallsFirstDrawn)->Arg(1)->Arg(9)->Arg(25)->Unit(benchmark::kMillisecond);
