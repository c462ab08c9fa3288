// Stepping a level-sized world: 100 bodies hanging in ten chains of ten, 100 pins, every body
// with a sprite that follows it, 1000 frames per iteration.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

#include "parser/objects/BodyLink.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/Sprite.h"

namespace {

using parser::utils::PhysicWorld;

std::shared_ptr<PhysicWorld> buildWorld(platform::display::Sprite& layer) {
    parser::utils::PhysicWorldOptions o;
    o.lowerBound = {-380, -272};
    o.upperBound = {1020, 752};
    auto physics = std::make_shared<PhysicWorld>(o);
    b2PolygonShape floorShape;
    floorShape.SetAsBox(12, 0.5f, b2Vec2(10.7f, 15.5f), 0);
    b2FixtureDef floorFixture;
    floorFixture.shape = &floorShape;
    physics->createFixture(physics->groundBody(), floorFixture);

    b2PolygonShape link;
    // SetAsBox takes half sizes, so a link is 0.6 by 0.2; the 18 by 6 sprite below matches it at
    // 30 pixels to the unit.
    link.SetAsBox(0.3f, 0.1f);
    b2FixtureDef fd;
    fd.shape = &link;
    fd.density = 1;
    fd.friction = 0.4f;
    for (int chain = 0; chain < 10; ++chain) {
        b2Body* previous = physics->groundBody();
        const float x0 = 1.5f + chain * 2.0f;
        for (int i = 0; i < 10; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            // The solver skips sleeping bodies, so links that came to rest would make the later
            // frames cheaper.
            def.allowSleep = false;  // as in the game's documents
            def.position.Set(x0 + 0.6f * i + 0.3f, 2.0f);
            b2Body* body = physics->createBody(def);
            physics->createFixture(body, fd);
            b2RevoluteJointDef pin;
            // Initialize derives the local anchors from where the bodies stand now, so the body
            // must be placed first. For chain = 2 and i = 3 the pin is at 5.5 + 1.8 = 7.3, the
            // right end of the link centred on 7.0 and the left end of the one centred on 7.6.
            pin.Initialize(previous, body, b2Vec2(x0 + 0.6f * i, 2.0f));
            physics->createJoint(pin);
            auto sprite = std::make_shared<platform::display::Sprite>();
            sprite->graphics().beginFill(0x8B5A2B);
            sprite->graphics().drawRect(-9, -3, 18, 6);
            layer.addChild(sprite);
            auto& l = physics->linkOf(body);
            l.sprite = sprite;
            l.isDynamic = true;
            previous = body;
        }
    }
    return physics;
}

void BM_WorldStep100Bodies100Joints1000Frames(benchmark::State& state) {
    for (auto _ : state) {
        // Stepping changes the world, so each iteration builds a fresh one, with the clock
        // stopped, and times the same 1000 frames from the same start.
        state.PauseTiming();
        auto layer = std::make_shared<platform::display::Sprite>();
        auto physics = buildWorld(*layer);
        state.ResumeTiming();
        for (int frame = 0; frame < 1000; ++frame) physics->worldStep();
        benchmark::DoNotOptimize(layer->getChildAt(0)->x());
        state.PauseTiming();
        // Released here so that the teardown falls in the paused stretch and not at the end of the
        // loop body.
        physics.reset();
        layer.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorldStep100Bodies100Joints1000Frames)->Unit(benchmark::kMillisecond);

}  // namespace
