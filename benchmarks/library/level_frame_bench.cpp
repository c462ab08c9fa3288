// Drawing real level frames: a level imported in the game's "Sprites" mode with the game's
// picture library, on a 640 x 480 stage, drawn into a 640 x 480 bitmap once a frame.
//
//   LevelFrameAllLive:      every layer is drawn from its art each frame.
//   LevelFrameFrozen:       the game's case: layers 2 and 0 are frozen into snapshots as
//                           level play does, the other layers are drawn live.
//   LevelFrameFrozenMoving: the same while the world steps between frames and every dynamic
//                           body is kept turning, so that no piece is still on the screen.
//
// Only the drawing is timed. For instruction counts over a fixed number of frames, set
// BW_BENCH_FRAMES (every benchmark then runs exactly that many frames) and run under
// callgrind with --toggle-collect='platform::display::Stage::renderTo*': the warm-up frames
// are drawn outside renderTo.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include <cairo.h>

#include <cstdlib>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "support/LevelScene.h"

namespace {

using platform::display::BitmapData;
using platform::display::Stage;

enum class Case { ALL_LIVE, FROZEN, FROZEN_MOVING };

// Frames stepped after the start, before anything is drawn, and frames drawn before timing
// (the art is baked and the still pictures are made on the first of them).
constexpr int SETTLE_FRAMES = 3;
constexpr int WARM_UP_FRAMES = 3;

void drawOutsideTiming(const Stage& stage, BitmapData& target) {
    cairo_t* cr = cairo_create(target.surface());
    stage.render(cr);
    cairo_destroy(cr);
}

// Keeps every dynamic body turning, awake, so that its picture moves every frame.
void spinDynamicBodies(b2World& world) {
    int i = 0;
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext(), ++i) {
        if (body->GetType() != b2_dynamicBody) continue;
        body->SetAngularVelocity(i % 2 == 0 ? 1.5f : -1.5f);
        body->SetAwake(true);
    }
}

void drawLevelFrames(benchmark::State& state, Case which) {
    bench::LevelScene level(static_cast<int>(state.range(0)));
    if (!level.started()) {
        state.SkipWithError("no document for this level");
        return;
    }
    for (int i = 0; i < SETTLE_FRAMES; ++i) level.step();
    if (which != Case::ALL_LIVE) level.freezeStaticLayers();
    BitmapData target(640, 480, false, 0xFF000000);
    const bool moving = which == Case::FROZEN_MOVING;
    auto advance = [&] {
        if (!moving) return;
        if (b2World* world = level.world()) spinDynamicBodies(*world);
        level.step();
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        advance();
        drawOutsideTiming(level.stage(), target);
    }
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();
            advance();
            state.ResumeTiming();
        }
        level.stage().renderTo(target);
    }
    benchmark::DoNotOptimize(target.getPixel32(320, 240));
}

void LevelFrameAllLive(benchmark::State& state) { drawLevelFrames(state, Case::ALL_LIVE); }
void LevelFrameFrozen(benchmark::State& state) { drawLevelFrames(state, Case::FROZEN); }
void LevelFrameFrozenMoving(benchmark::State& state) { drawLevelFrames(state, Case::FROZEN_MOVING); }

void levels(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(9)->Arg(25)->Unit(benchmark::kMillisecond);
    if (const char* frames = std::getenv("BW_BENCH_FRAMES")) {
        const int n = std::atoi(frames);
        if (n > 0) b->Iterations(n);
    }
}

BENCHMARK(LevelFrameAllLive)->Apply(levels);
BENCHMARK(LevelFrameFrozen)->Apply(levels);
BENCHMARK(LevelFrameFrozenMoving)->Apply(levels);

}  // namespace
