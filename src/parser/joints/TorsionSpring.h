#pragma once
// An angular spring between two bodies that turn about a common pin: a Box2D revolute
// joint whose motor is re-set after every world step, so that it drives the bodies back
// toward the relative angle they had when the joint was made.
//
// Box2D knows the joint as a plain revolute joint (a torsion spring counts as one
// wherever the game asks for one), made from a TorsionSpringDef. The spring's own values
// live in this record, which the joint's link holds (JointLink::spring, in the joint's
// user data). After each world step the world calls updateSpring for every joint whose
// link holds a spring; the new motor values act in the next step, so the first step
// after the joint is made runs with the definition's motor values (no torque).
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

    // Re-sets joint's motor from its angle θ and speed ω: maximum torque
    // |θ · springConstant| + |ω · springDamping|, motor speed −100 · θ. A joint that is
    // not a revolute joint is left alone.
    void updateSpring(b2Joint& joint) const;
};

}  // namespace parser::joints
