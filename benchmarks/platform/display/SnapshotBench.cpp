// Photographing a screen that was never drawn before (as a screen change does with the screen
// that comes in): a 700 x 525 opaque snapshot of a menu-like 640 x 480 screen, and a second
// snapshot of the same, still screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/BitmapData.h"
#include "support/MenuScreen.h"

namespace {

using namespace platform::display;

void snapshot(const DisplayObject& screen) {
    BitmapData photo(700, 525, false, 0xFF000000);
    photo.draw(screen);
    benchmark::DoNotOptimize(photo.surface());
}

void BM_SnapshotOfANewScreen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = bench::menuScreen();
        state.ResumeTiming();
        snapshot(*screen);
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SnapshotOfANewScreen)->Unit(benchmark::kMillisecond);

void BM_SnapshotOfAStillScreen(benchmark::State& state) {
    auto screen = bench::menuScreen();
    snapshot(*screen);
    for (auto _ : state) snapshot(*screen);
}
BENCHMARK(BM_SnapshotOfAStillScreen)->Unit(benchmark::kMillisecond);

}  // namespace
