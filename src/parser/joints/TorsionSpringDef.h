#pragma once
// The definition of a torsion spring: a revolute joint definition with its motor on and
// the spring's stiffness and damping beside it. Box2D builds it as a revolute joint
// (b2World::CreateJoint takes it as it is); initialise it like any revolute joint
// definition (Initialize with the two bodies and the pin point in world coordinates).
#include <box2d/box2d.h>

namespace parser::joints {

struct TorsionSpringDef : b2RevoluteJointDef {
    // The torque per radian of angle error (the document's stiffness, cut to a whole number).
    int springConstant = 0;
    // The torque per radian per second of relative turning speed.
    double springDamping = 0;

    TorsionSpringDef();
};

}  // namespace parser::joints
