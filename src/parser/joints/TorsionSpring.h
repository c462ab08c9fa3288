#pragma once
// An angular spring between two bodies that turn about a common pin: a Box2D revolute
// joint whose motor is re-set after every world step, so that it drives the bodies back
// toward the relative angle they had when the joint was made.
//
// Box2D knows the joint as a plain revolute joint (a torsion spring counts as one
// wherever the game asks for one). The spring's own values live in this record, which the
// runtime keeps with the joint, in the record that the joint's user data points to.
// After each world step the world wrapper calls updateSpring for every joint whose
// record holds a spring; the new motor values act in the next step.
#include <box2d/box2d.h>

#include "parser/joints/TorsionSpringDef.h"

namespace parser::joints {

class TorsionSpring {
public:
    int springConstant = 0;
    double springDamping = 0;

    TorsionSpring() = default;
    // The spring values of def.
    explicit TorsionSpring(const TorsionSpringDef& def);

    // Creates def's revolute joint, motor on, in world. Keep TorsionSpring(def) in the
    // joint's user data record so that updateSpring is called after every step.
    // None when def names no two distinct bodies of the world, or the world is stepping.
    static b2RevoluteJoint* create(b2World& world, const TorsionSpringDef& def);

    // Re-sets joint's motor from its angle θ and speed ω: maximum torque
    // |θ · springConstant| + |ω · springDamping|, motor speed −100 · θ.
    void updateSpring(b2RevoluteJoint& joint) const;
};

}  // namespace parser::joints
