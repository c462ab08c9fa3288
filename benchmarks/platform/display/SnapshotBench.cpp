// Photographing a screen that was never drawn before (as a screen change does with the screen
// that comes in): a 700 x 525 opaque snapshot of a menu-like 640 x 480 screen, and a second
// snapshot of the same, still screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace {

using namespace platform::display;

// A backdrop, a 5 x 5 grid of outlined tiles with rounded corners, each with a pale circle.
std::shared_ptr<Sprite> menuScreen() {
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

void snapshot(const DisplayObject& screen) {
    BitmapData photo(700, 525, false, 0xFF000000);
    photo.draw(screen);
    benchmark::DoNotOptimize(photo.surface());
}

void BM_SnapshotOfANewScreen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = menuScreen();
        state.ResumeTiming();
        snapshot(*screen);
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SnapshotOfANewScreen)->Unit(benchmark::kMillisecond);

void BM_SnapshotOfAStillScreen(benchmark::State& state) {
    auto screen = menuScreen();
    snapshot(*screen);
    for (auto _ : state) snapshot(*screen);
}
BENCHMARK(BM_SnapshotOfAStillScreen)->Unit(benchmark::kMillisecond);

}  // namespace
