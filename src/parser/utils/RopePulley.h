#pragma once
// A rope over two fixed rollers between two bodies, as the elevator hangs its two sides.
//
// The engine's own pulley keeps lengthA + lengthB exactly constant and knows no maximum
// lengths. This rope keeps lengthA + lengthB at most the rope's length, may go slack, and
// holds each side to its maximum length, each maximum first clamped to the rope's length
// less 2 units (the engine's minimum pulley side):
//  - each maximum is a distance joint from the ground body at the roller to the body,
//    with limits only (no spring);
//  - the sum is the engine's pulley joint while the rope is taut. After a step in which
//    the pulley had to push, it is taken away and its push on the two bodies is taken
//    back (the rope went slack); once the two sides add up to the rope's length again, a
//    new pulley takes over.
// afterStep() must run after every world step, outside it (the world is locked inside),
// with the step's time.
#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_pulley_joint.h>
#include <box2d/b2_world.h>

namespace parser::utils {

struct RopePulleyDef {
    b2Body* ground = nullptr;    // the world's fixed ground body, holder of the rollers
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
    b2Vec2 groundAnchorA{0, 0};  // world points, physics units
    b2Vec2 groundAnchorB{0, 0};
    b2Vec2 localAnchorA{0, 0};   // in each body's frame
    b2Vec2 localAnchorB{0, 0};
    float lengthA = 0;           // starting side lengths; their sum is the rope's length
    float lengthB = 0;
    float maxLengthA = 0;
    float maxLengthB = 0;
    bool collideConnected = true;
};

class RopePulley {
public:
    // The engine's minimum pulley side, in physics units.
    static constexpr float kMinSide = 2.0f;

    // Builds the rope taut. With a def the engine would refuse (a missing body, the same
    // body twice, a ground body that is not static, a value that is not finite) nothing is
    // built and valid() is false.
    RopePulley(b2World& world, const RopePulleyDef& def);

    // The joints leave with their bodies or the world; the rope never destroys them itself.
    ~RopePulley() = default;
    RopePulley(const RopePulley&) = delete;
    RopePulley& operator=(const RopePulley&) = delete;

    void afterStep(float timeStep);

    bool valid() const { return valid_; }
    bool taut() const { return pulley_ != nullptr; }
    float ropeLength() const { return ropeLength_; }
    float maxLengthA() const { return maxLengthA_; }
    float maxLengthB() const { return maxLengthB_; }
    float lengthA() const;
    float lengthB() const;
    b2Vec2 groundAnchorA() const { return def_.groundAnchorA; }
    b2Vec2 groundAnchorB() const { return def_.groundAnchorB; }
    b2PulleyJoint* pulley() const { return pulley_; }

private:
    void makeLimit(b2Body* body, b2Vec2 groundAnchor, b2Vec2 localAnchor, float max);
    void makePulley(float lengthA);
    float impulse() const;
    void takeBack(b2Body* body, b2Vec2 localAnchor, b2Vec2 groundAnchor, float pushed);

    b2World& world_;
    RopePulleyDef def_;
    bool valid_ = false;
    float ropeLength_ = 0;
    float maxLengthA_ = 0;
    float maxLengthB_ = 0;
    b2PulleyJoint* pulley_ = nullptr;
    float timeStep_ = 0;
};

}  // namespace parser::utils
