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
// The mass of the body with this (checked) fixture added, as the engine will compute it: it
// aborts when a dynamic body's rotational inertia about its centre of mass comes out as no
// positive number (a small shape far from the body's origin cancels out in floats), and a
// mass or centre that is not finite poisons the world.
std::string checkMassWith(const b2Body& body, const b2FixtureDef& def);
// Body membership is the caller's; this checks the joint's own values.
std::string checkJointDef(const b2JointDef& def);

}  // namespace parser::utils
