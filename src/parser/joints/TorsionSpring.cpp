#include "parser/joints/TorsionSpring.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace parser::joints {

namespace {

// How fast the motor aims to close the angle error: radians per second per radian.
constexpr double SPEED_PER_RADIAN = 100;

// Box2D takes floats: NaN and infinity become 0, anything beyond float range its bound.
float toFloat(double value) {
    if (!std::isfinite(value)) {
        return 0.0F;
    }
    constexpr double LIMIT = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -LIMIT, LIMIT));
}

}  // namespace

TorsionSpring::TorsionSpring(const TorsionSpringDef& def)
    : springConstant(def.springConstant), springDamping(def.springDamping) {}

void TorsionSpring::updateSpring(b2Joint& base) const {
    if (base.GetType() != e_revoluteJoint) {
        return;
    }
    auto& joint = static_cast<b2RevoluteJoint&>(base);
    const double angle = joint.GetJointAngle();
    const double speed = joint.GetJointSpeed();
    const double torque = std::abs(angle * springConstant) + std::abs(speed * springDamping);
    joint.SetMaxMotorTorque(toFloat(torque));
    joint.SetMotorSpeed(toFloat(-angle * SPEED_PER_RADIAN));
}

}  // namespace parser::joints
