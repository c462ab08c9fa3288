#include "parser/joints/TorsionSpring.h"

#include <cmath>

namespace parser::joints {

namespace {

// How fast the motor aims to close the angle error: radians per second per radian.
constexpr double SPEED_PER_RADIAN = 100;

bool inWorld(const b2World& world, const b2Body* body) {
    return body != nullptr && body->GetWorld() == &world;
}

float finiteOrZero(double value) {
    const auto single = static_cast<float>(value);
    return std::isfinite(single) ? single : 0.0F;
}

}  // namespace

TorsionSpring::TorsionSpring(const TorsionSpringDef& def)
    : springConstant(def.springConstant), springDamping(def.springDamping) {}

b2RevoluteJoint* TorsionSpring::create(b2World& world, const TorsionSpringDef& def) {
    if (world.IsLocked() || !inWorld(world, def.bodyA) || !inWorld(world, def.bodyB) || def.bodyA == def.bodyB) {
        return nullptr;
    }
    return static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
}

void TorsionSpring::updateSpring(b2RevoluteJoint& joint) const {
    const double angle = joint.GetJointAngle();
    const double speed = joint.GetJointSpeed();
    const double torque = std::abs(angle * springConstant) + std::abs(speed * springDamping);
    joint.SetMaxMotorTorque(finiteOrZero(torque));
    joint.SetMotorSpeed(finiteOrZero(-angle * SPEED_PER_RADIAN));
}

}  // namespace parser::joints
