// A bolt's cut through a wood plank of 150 x 19 pixels, the size of the game's planks.
//
//   WoodCutGeometry: where the plank breaks: the crossings, the two random lines, the wedges
//                    and their fitting for the engine.
//   WoodCut:         the whole cut as it runs right after a step: the geometry, then six new
//                    bodies with their shapes, pictures and the plank's two pins, and the plank
//                    destroyed.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "parser/math/Geom.h"
#include "parser/objects/BodyLink.h"
#include "parser/utils/PhysicWorld.h"
#include "parser/utils/PolySlicer.h"
#include "platform/display/Sprite.h"
#include "platform/random/Random.h"
#include "script/constants/ID.h"
#include "script/gameplay/Slicer.h"
#include "script/gameplay/SlicerGeometry.h"
#include "script/render/Render.h"

namespace {

using parser::math::Geom;
using parser::math::Vertex;
using parser::utils::PhysicWorld;
using parser::utils::PolySlicer;
using platform::display::Sprite;

constexpr double W = 150, H = 19;

// The plank's outline as the import stores it, moved in by the polygon skin.
PolySlicer::Outline plankOutline() {
    const PolySlicer::Polygon corners{{-W / 2, -H / 2, 0}, {W / 2, -H / 2, 1}, {W / 2, H / 2, 2}, {-W / 2, H / 2, 3}};
    return PolySlicer::getEngineParts(corners, 1.0 / 30).front();
}

// A bolt slanting through the plank a little right of its middle, in the plank's frame.
parser::math::Line bolt() { return Geom::getLine(Vertex(0.5, -1), Vertex(0.2, 1)); }

void BM_WoodCutGeometry(benchmark::State& state) {
    platform::random::generator().seed(1);
    b2PolygonShape shape;
    PolySlicer::setShape(shape, plankOutline());
    const script::gameplay::SlicerGeometry::Ring ring = script::gameplay::SlicerGeometry::getVertices(shape);
    const parser::math::Line line = bolt();
    for (auto _ : state) {
        auto pieces = script::gameplay::SlicerGeometry::cut(ring, line);
        benchmark::DoNotOptimize(pieces.data());
    }
}
BENCHMARK(BM_WoodCutGeometry)->Unit(benchmark::kMicrosecond);

// A world with ground, two posts and a layer; a textured plank on two pins between the posts.
class PlankWorld {
public:
    PlankWorld() {
        PhysicWorldOptions options;
        options.lowerBound = {-380, -272};
        options.upperBound = {1020, 752};
        world = std::make_shared<PhysicWorld>(options);
        leftPost = post(240);
        rightPost = post(400);
        auto picture = std::make_shared<Sprite>();
        picture->graphics().beginFill(0xB07030);
        picture->graphics().drawRect(-W / 2, -H / 2, W, H);
        picture->graphics().endFill();
        texture = script::render::Render::renderBody(*picture);
    }

    b2Body* plank() {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(320 / 30.f, 200 / 30.f);
        b2Body* body = world->createBody(def);
        b2PolygonShape shape;
        PolySlicer::setShape(shape, outline);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 0.015f;
        fixture.friction = 0.3f;
        world->createFixture(body, fixture);
        auto display = std::make_shared<Sprite>();
        layer->addChild(display);
        auto& link = world->linkOf(body);
        link.id = script::constants::ID::WOOD;
        link.isDynamic = true;
        link.sprite = display;
        link.bitmap = texture;
        for (auto [other, x] : {std::pair{leftPost, 250.f}, std::pair{rightPost, 390.f}}) {
            b2RevoluteJointDef pin;
            pin.Initialize(body, other, b2Vec2(x / 30, 200 / 30.f));
            pin.enableLimit = true;
            world->createJoint(pin);
        }
        return body;
    }

    // Takes the pieces out again, so that every cut finds the same world.
    void clear() {
        std::vector<b2Body*> wood;
        for (b2Body* b = world->world->GetBodyList(); b; b = b->GetNext())
            if (parser::objects::BodyLink::of(b)->id == script::constants::ID::WOOD) wood.push_back(b);
        for (b2Body* b : wood) world->destroyBody(b);
        layer->removeChildren();
    }

    std::shared_ptr<PhysicWorld> world;
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();

private:
    using PhysicWorldOptions = parser::utils::PhysicWorldOptions;

    b2Body* post(float x) {
        b2BodyDef def;
        def.position.Set(x / 30, 200 / 30.f);
        b2Body* body = world->createBody(def);
        b2PolygonShape shape;
        shape.SetAsBox(0.3f, 0.3f);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        world->createFixture(body, fixture);
        return body;
    }

    PolySlicer::Outline outline = plankOutline();
    std::shared_ptr<platform::display::BitmapData> texture;
    b2Body* leftPost = nullptr;
    b2Body* rightPost = nullptr;
};

void BM_WoodCut(benchmark::State& state) {
    platform::random::generator().seed(1);
    PlankWorld scene;
    const parser::math::Line line = bolt();
    for (auto _ : state) {
        state.PauseTiming();
        b2Body* plank = scene.plank();
        state.ResumeTiming();
        script::gameplay::Slicer::sliceAlong(line, plank, *scene.world);
        state.PauseTiming();
        scene.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WoodCut)->Unit(benchmark::kMicrosecond);

}  // namespace
