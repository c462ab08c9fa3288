/*
 * Starts a definition with its motor on but at zero torque, so the motor exerts nothing yet.
 */
#include "parser/joints/TorsionSpringDef.h"

namespace parser::joints {

TorsionSpringDef::TorsionSpringDef() {
    localAnchorA.SetZero();
    localAnchorB.SetZero();
    lowerAngle = 0;
    upperAngle = 0;
    enableLimit = false;
    enableMotor = true;
    maxMotorTorque = 0;
    motorSpeed = 0;
    referenceAngle = 0;
}

}  // namespace parser::joints
