/*
 * Holds two bodies on one rope by adding and removing an engine pulley joint. The constructor
 * checks the definition, fixes the rope length and the clamped side maximums, then makes two limit
 * joints and the first pulley. After that afterStep() drives the state, and pulley_ decides which
 * half of it runs: with a pulley it reads the step's impulse and may drop the joint, without one
 * it compares the measured sides with the rope length. The joints are built on raw body pointers,
 * so the bodies must outlive the calls that measure them.
 */
#include "parser/utils/RopePulley.h"

#include <algorithm>
#include <cmath>

#include "parser/utils/ImporterTrace.h"

namespace parser::utils {

namespace {

bool finite(float value) { return std::isfinite(value); }

bool finiteDef(const RopePulleyDef& def) {
    return def.groundAnchorA.IsValid() && def.groundAnchorB.IsValid() && def.localAnchorA.IsValid() &&
           def.localAnchorB.IsValid() && finite(def.lengthA) && finite(def.lengthB) &&
           finite(def.maxLengthA) && finite(def.maxLengthB);
}

float side(const b2Body* body, b2Vec2 localAnchor, b2Vec2 groundAnchor) {
    return b2Distance(body->GetWorldPoint(localAnchor), groundAnchor);
}

}  // namespace

RopePulley::RopePulley(b2World& world, const RopePulleyDef& def) : world_(world), def_(def) {
    // The ground must be static because makeLimit() converts the roller to a ground-local point
    // once; on a moving ground the limits and the pulley's world anchors would drift apart.
    const bool bodies = def.ground != nullptr && def.ground->GetType() == b2_staticBody &&
                        def.bodyA != nullptr && def.bodyB != nullptr && def.bodyA != def.bodyB &&
                        def.bodyA != def.ground && def.bodyB != def.ground;
    if (!bodies || !finiteDef(def)) {
        importTrace("pulley: needs a static ground, two other bodies and finite values; no rope");
        return;
    }
    valid_ = true;
    ropeLength_ = std::max(def.lengthA, 0.0f) + std::max(def.lengthB, 0.0f);
    // Sides of 5 and 7 give a rope of 12, so a maximum of 50 becomes 10. A rope shorter than
    // kMinSide gives a negative value here, which makeLimit() raises to b2_linearSlop.
    maxLengthA_ = std::min(def.maxLengthA, ropeLength_ - kMinSide);
    maxLengthB_ = std::min(def.maxLengthB, ropeLength_ - kMinSide);
    makeLimit(def.bodyA, def.groundAnchorA, def.localAnchorA, maxLengthA_);
    makeLimit(def.bodyB, def.groundAnchorB, def.localAnchorB, maxLengthB_);
    makePulley(std::max(def.lengthA, 0.0f));
}

float RopePulley::lengthA() const { return side(def_.bodyA, def_.localAnchorA, def_.groundAnchorA); }

float RopePulley::lengthB() const { return side(def_.bodyB, def_.localAnchorB, def_.groundAnchorB); }

void RopePulley::makeLimit(b2Body* body, b2Vec2 groundAnchor, b2Vec2 localAnchor, float max) {
    b2DistanceJointDef limit;
    limit.bodyA = def_.ground;
    limit.bodyB = body;
    limit.localAnchorA = def_.ground->GetLocalPoint(groundAnchor);
    limit.localAnchorB = localAnchor;
    limit.length = std::max(side(body, localAnchor, groundAnchor), b2_linearSlop);
    limit.minLength = 0;
    limit.maxLength = std::max(max, b2_linearSlop);
    limit.stiffness = 0;
    limit.damping = 0;
    // Without this the engine would stop the body from colliding with shapes on the ground body.
    limit.collideConnected = true;
    world_.CreateJoint(&limit);
}

void RopePulley::makePulley(float startLengthA) {
    b2PulleyJointDef pulley;
    pulley.bodyA = def_.bodyA;
    pulley.bodyB = def_.bodyB;
    pulley.groundAnchorA = def_.groundAnchorA;
    pulley.groundAnchorB = def_.groundAnchorB;
    pulley.localAnchorA = def_.localAnchorA;
    pulley.localAnchorB = def_.localAnchorB;
    pulley.lengthA = startLengthA;
    // Side B takes the rest, so the pulley's constant is the rope length even when the sides
    // overshot it. With a rope of 12 and sides measured at 5 and 7.1, the pulley gets 5 and 7 and
    // pulls the extra 0.1 back.
    pulley.lengthB = ropeLength_ - startLengthA;
    pulley.ratio = 1.0f;
    pulley.collideConnected = def_.collideConnected;
    pulley_ = static_cast<b2PulleyJoint*>(world_.CreateJoint(&pulley));
}

// Positive when the rope pulled, negative when it pushed. Passing 1 as the inverse time step makes
// the reaction force come out as the step's impulse. A body sitting on its roller gives no
// direction and counts as 0, which keeps the pulley.
float RopePulley::impulse() const {
    // The pulley's reaction lies along side B's rope, pointing from the roller to the body
    // while the rope pulls.
    b2Vec2 outward = def_.bodyB->GetWorldPoint(def_.localAnchorB) - def_.groundAnchorB;
    if (outward.Normalize() < b2_epsilon) return 0;
    return b2Dot(pulley_->GetReactionForce(1.0f), outward);
}

void RopePulley::takeBack(b2Body* body, b2Vec2 localAnchor, b2Vec2 groundAnchor, float pushed) {
    // The pulley can't move a static or kinematic body, so there is nothing to undo.
    if (body->GetType() != b2_dynamicBody) return;
    const b2Vec2 anchor = body->GetWorldPoint(localAnchor);
    b2Vec2 outward = anchor - groundAnchor;
    if (outward.Normalize() < b2_epsilon) return;
    // The push the pulley gave during the step, along the rope away from the roller.
    const b2Vec2 push = pushed * outward;
    const b2Vec2 arm = anchor - body->GetWorldCenter();
    const float mass = body->GetMass();
    // GetInertia() is about the body's origin; the parallel axis term is removed to get it about
    // the centre of mass, where arm is measured.
    const float inertia = body->GetInertia() - mass * b2Dot(body->GetLocalCenter(), body->GetLocalCenter());
    const b2Vec2 dv = mass > 0 ? (1.0f / mass) * push : b2Vec2(0, 0);
    const float dw = inertia > 0 ? b2Cross(arm, push) / inertia : 0;
    body->SetLinearVelocity(body->GetLinearVelocity() - dv);
    body->SetAngularVelocity(body->GetAngularVelocity() - dw);
    // The step already moved the body with the pushed velocity, so the position goes back too. A
    // push of 6 on mass 2 is a dv of 3, and a step of 0.1 moves the centre back 0.3.
    const b2Vec2 centre = body->GetWorldCenter() - timeStep_ * dv;
    const float angle = body->GetAngle() - timeStep_ * dw;
    // SetTransform places the origin; keep the centre of mass where the corrected step puts it.
    const b2Rot turned(angle);
    body->SetTransform(centre - b2Mul(turned, body->GetLocalCenter()), angle);
}

void RopePulley::afterStep(float timeStep) {
    if (!valid_ || world_.IsLocked()) return;
    timeStep_ = timeStep;
    if (pulley_ != nullptr) {
        // Read before the joint is destroyed, since impulse() needs it.
        const float pulled = impulse();
        if (pulled < 0) {
            // A rope cannot push: it went slack during the step. Take the push back.
            world_.DestroyJoint(pulley_);
            pulley_ = nullptr;
            takeBack(def_.bodyA, def_.localAnchorA, def_.groundAnchorA, -pulled);
            takeBack(def_.bodyB, def_.localAnchorB, def_.groundAnchorB, -pulled);
        }
        // A rope that has just gone slack is not tested for tautness until the next step.
        return;
    }
    const float a = lengthA();
    if (a + lengthB() >= ropeLength_) makePulley(a);
}

}  // namespace parser::utils
