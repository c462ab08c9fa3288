// The photograph a fade takes of a full screen: a 700 x 525 opaque snapshot of 640 x 480 of art.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/tween/DisplayTween.h"
#include "script/render/Fade.h"
#include "support/MenuScreen.h"

namespace {

using platform::display::Sprite;

void BM_FadeSnapshotOfAFullScreen(benchmark::State& state) {
    platform::tween::registerColorProperties();
    auto& engine = platform::tween::Engine::main();
    auto parent = std::make_shared<Sprite>();
    auto screen = bench::menuScreen();
    parent->addChild(screen);
    for (auto _ : state) {
        auto shown = script::render::Fade::fadeIn(screen, 10);
        benchmark::DoNotOptimize(shown.get());
        state.PauseTiming();
        parent->removeChild(shown);
        parent->addChildAt(screen, 0);
        engine.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FadeSnapshotOfAFullScreen)->Unit(benchmark::kMillisecond);

}  // namespace
