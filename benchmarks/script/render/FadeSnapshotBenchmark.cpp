// The photograph a fade takes of a full screen: a 700 x 525 opaque snapshot of 640 x 480 of art.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/tween/DisplayTween.h"
#include "script/render/Fade.h"

namespace {

using platform::display::Shape;
using platform::display::Sprite;

// A menu-like screen: a backdrop, a 5 x 5 grid of tiles with rounded corners and a few circles.
std::shared_ptr<Sprite> fullScreen() {
    auto screen = std::make_shared<Sprite>();
    screen->graphics().beginFill(0x335577);
    screen->graphics().drawRect(0, 0, 640, 480);
    screen->graphics().endFill();
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            auto tile = std::make_shared<Shape>();
            tile->graphics().lineStyle(2, 0x222222);
            tile->graphics().beginFill(0xDDAA33);
            tile->graphics().drawRoundRect(0, 0, 90, 70, 16);
            tile->graphics().endFill();
            tile->graphics().beginFill(0xFFFFFF, 0.6);
            tile->graphics().drawCircle(45, 35, 20);
            tile->graphics().endFill();
            tile->setX(40 + column * 115);
            tile->setY(40 + row * 85);
            screen->addChild(tile);
        }
    }
    return screen;
}

void BM_FadeSnapshotOfAFullScreen(benchmark::State& state) {
    platform::tween::registerColorProperties();
    auto& engine = platform::tween::Engine::main();
    auto parent = std::make_shared<Sprite>();
    auto screen = fullScreen();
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
