#pragma once
// Checks of the values handed to the physics engine, which aborts the program on values it
// can't take (NaN, infinities, shapes without area, a joint of a body with itself). Each
// check gives an empty text when the values are usable, else why not.
#include <box2d/box2d.h>

#include <string>

namespace parser::utils {

std::string checkBodyDef(const b2BodyDef& def);
std::string checkShape(const b2Shape* shape);
std::string checkFixtureDef(const b2FixtureDef& def);
// Body membership is the caller's; this checks the joint's own values.
std::string checkJointDef(const b2JointDef& def);

}  // namespace parser::utils
