/*
 * Gives tests a ready PhysicWorld, helpers that take pixels and divide by 30 for the engine, and a
 * capture of trace lines. Bodies, fixtures, joints and steps go through PhysicWorld rather than
 * straight to b2World, so its own handling takes part in the tests.
 */
#pragma once
// A physics world with the game's options and small helpers to put bodies into it.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "parser/objects/BasicObject.h"
#include "parser/objects/BodyLink.h"
#include "parser/utils/PhysicWorld.h"
#include "parser/utils/WorldTrace.h"

namespace parser::utils::testing {

inline PhysicWorldOptions gameOptions() {
    PhysicWorldOptions o;
    o.gravity = 9.8;
    o.timestep = 30;
    o.iterations = 10;
    // The bounds leave a margin of 380 at each side and 272 above and below a 640 by 480 view
    // placed at the origin: 1020 - 640 = 380 and 752 - 480 = 272.
    o.lowerBound = {-380, -272};
    o.upperBound = {1020, 752};
    o.cameraSize = {640, 480};
    o.doSleep = true;
    return o;
}

// Collects the trace lines written while it lives.
class TraceCapture {
public:
    TraceCapture() {
        // The sink holds this object's address, so a capture must not be copied or moved. Each
        // line is copied because a string_view does not own its text.
        previous_ = setWorldTraceSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    // Puts back the sink found at construction, so nested captures must end in reverse order.
    ~TraceCapture() { setWorldTraceSink(std::move(previous_)); }
    bool contains(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    std::function<void(std::string_view)> previous_;
};

class WorldTest : public ::testing::Test {
protected:
    explicit WorldTest(PhysicWorldOptions options = gameOptions())
        : physics(std::make_shared<PhysicWorld>(options)) {}

    // A box of half size (hw, hh) pixels at (x, y) pixels.
    b2Body* box(double x, double y, double hw, double hh, b2BodyType type = b2_dynamicBody,
                const std::string& alias = "", bool sensor = false) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(float(x / 30), float(y / 30));
        b2Body* body = physics->createBody(def);
        b2PolygonShape shape;
        shape.SetAsBox(float(hw / 30), float(hh / 30));
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = type == b2_dynamicBody ? 1.0f : 0.0f;
        fd.isSensor = sensor;
        physics->createFixture(body, fd);
        // The link is used unchecked, so the body must already carry one by now.
        objects::BodyLink::of(body)->alias = alias;
        return body;
    }

    b2Body* circle(double x, double y, double r, b2BodyType type = b2_dynamicBody, const std::string& alias = "") {
        b2BodyDef def;
        def.type = type;
        def.position.Set(float(x / 30), float(y / 30));
        b2Body* body = physics->createBody(def);
        b2CircleShape shape;
        shape.m_radius = float(r / 30);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1;
        physics->createFixture(body, fd);
        objects::BodyLink::of(body)->alias = alias;
        return body;
    }

    b2Joint* pin(b2Body* a, b2Body* b, double x, double y) {
        b2RevoluteJointDef def;
        // Initialize() derives the local anchors from where the bodies are now, so place them
        // before pinning.
        def.Initialize(a, b, b2Vec2(float(x / 30), float(y / 30)));
        return physics->createJoint(def);
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) physics->worldStep();
    }

    // The count includes the world's own ground body, and is 0 once the world is gone.
    int bodyCount() const { return physics->world ? physics->world->GetBodyCount() : 0; }

    // Declared before physics, so it is listening while the world is built and still while it is
    // destroyed.
    TraceCapture trace;
    std::shared_ptr<PhysicWorld> physics;
};

}  // namespace parser::utils::testing
