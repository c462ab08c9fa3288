// A whole frame of level play on level 9: the stage's tick (clips, tweens and frame-delayed
// calls, the level's frame hook: ropes, cursor, the world step with its contact rules and
// pending world changes, bolt upkeep, monsters) and the drawing of the stage into a
// 640 x 480 bitmap.
//
//   LevelPlayFrame/AtRest:     nobody shoots.
//   LevelPlayFrame/ThreeBolts: three bolts fly at every frame; one that ends is replaced by a
//                              new one, outside the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "clips/GameArt.h"
#include "levels/Levels.h"
#include "parser/utils/ImporterTrace.h"
#include "parser/utils/WorldTrace.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/random/Random.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Engine.h"
#include "script/gameplay/Game.h"
#include "script/gear/Laser.h"

namespace {

using platform::display::Point;

constexpr int LEVEL = 9;
// Frames played before timing: the clips settle and the art is baked.
constexpr int WARM_UP_FRAMES = 10;

// Where the bolts start, in the open air over the bridge, and where they fly.
constexpr Point STARTS[] = {{120, 60}, {200, 40}, {280, 70}};
constexpr Point DIRECTIONS[] = {{1, 0.35}, {1, 0.6}, {1, 0.2}};

class PlayedLevel {
public:
    PlayedLevel() {
        clips::installArt();
        platform::tween::registerColorProperties();
        platform::tween::Engine::main().clear();
        platform::random::generator().seed(1);
        previousImport_ = parser::utils::setImportTraceSink([](std::string_view) {});
        previousWorld_ = parser::utils::setWorldTraceSink([](std::string_view) {});
        hook_ = platform::tween::stepOnFrames(stage_);
        game_ = std::make_shared<script::gameplay::Game>(LEVEL);
        game_->start(*levels::Levels::level(LEVEL), levels::Levels::instances());
        stage_.addChild(game_);
        game_->startProgress();
        for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
    }
    ~PlayedLevel() {
        game_->destroy();
        game_->removeFromParent();
        platform::display::Stage::removeFrameHook(hook_);
        platform::tween::Engine::main().clear();
        parser::utils::setImportTraceSink(previousImport_);
        parser::utils::setWorldTraceSink(previousWorld_);
    }

    void frame() {
        stage_.enterFrame();
        stage_.renderTo(picture_);
    }

    // Tops the flying bolts up to three.
    void keepThreeBolts() {
        int flying = 0;
        for (auto bolt = game_->laserList; bolt; bolt = std::static_pointer_cast<script::gear::Laser>(bolt->next))
            flying += bolt->ended() ? 0 : 1;
        for (int i = 0; flying < 3; ++i, ++flying) {
            const int k = (next_++) % 3;
            auto bolt = script::gear::Laser::create(STARTS[k], *game_);
            if (!bolt) continue;
            bolt->initImpulse(DIRECTIONS[k], STARTS[k]);
            game_->addLaser(bolt);
        }
    }

private:
    platform::display::Stage stage_{640, 480, 40};
    platform::display::BitmapData picture_{640, 480, false};
    platform::display::ListenerId hook_ = 0;
    std::shared_ptr<script::gameplay::Game> game_;
    std::function<void(std::string_view)> previousImport_;
    std::function<void(std::string_view)> previousWorld_;
    int next_ = 0;
};

void LevelPlayFrameAtRest(benchmark::State& state) {
    PlayedLevel level;
    for (auto _ : state) level.frame();
}

void LevelPlayFrameThreeBolts(benchmark::State& state) {
    PlayedLevel level;
    level.keepThreeBolts();
    for (auto _ : state) {
        level.frame();
        state.PauseTiming();
        level.keepThreeBolts();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(LevelPlayFrameAtRest)->Name("LevelPlayFrame/AtRest")->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelPlayFrameThreeBolts)->Name("LevelPlayFrame/ThreeBolts")->Unit(benchmark::kMicrosecond);
