#pragma once
// A small Box2D world for joint tests, stepped as the game steps: 1/30 s, 10 iterations.
#include <box2d/box2d.h>

namespace joints_test {

class JointWorld {
public:
    static constexpr float STEP = 1.0F / 30;
    static constexpr int ITERATIONS = 10;

    explicit JointWorld(float gravity = 0) : world_(b2Vec2(0, gravity)) {
        b2BodyDef def;
        ground_ = world_.CreateBody(&def);
    }

    b2World& world() { return world_; }
    b2Body* ground() { return ground_; }

    // A dynamic box of half size (hx, hy) with its origin at (x, y), turned by angle radians.
    b2Body* box(float x, float y, float hx, float hy, float angle = 0) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(x, y);
        def.angle = angle;
        def.allowSleep = false;
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(hx, hy);
        body->CreateFixture(&shape, 1.0F);
        return body;
    }

    void step() { world_.Step(STEP, ITERATIONS, ITERATIONS); }

private:
    b2World world_;
    b2Body* ground_ = nullptr;
};

}  // namespace joints_test
