#pragma once
// A real level on a 640 x 480 stage, as the benchmarks need it: imported in the game's
// "Sprites" mode with the game's picture library, its world stepping every frame tick, and
// its two static layers frozen into snapshots as level play does at its start.
#include <box2d/box2d.h>

#include <memory>

#include "parser/Simulator.h"
#include "parser/utils/ImporterTrace.h"
#include "platform/display/Stage.h"

namespace bench {

class LevelScene {
public:
    // An unknown level leaves the scene without a level (started() is false).
    explicit LevelScene(int level);
    ~LevelScene();
    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    bool started() const { return simulator_ != nullptr; }
    platform::display::Stage& stage() { return stage_; }
    // One frame tick: clips, tweens and the world's step.
    void step() { stage_.enterFrame(); }
    b2World* world() const;
    // As level play sets itself up: layer 2 into a transparent snapshot, then layer 0 into
    // an opaque one, each taking its layer's place.
    void freezeStaticLayers();

private:
    platform::display::Stage stage_{640, 480};
    std::shared_ptr<parser::Simulator> simulator_;
    parser::utils::TraceSink previousTrace_;
};

}  // namespace bench
