/*
 * Reads a joint's link from its user data slot, which must hold a JointLink address or zero; zero
 * gives null.
 */
#include "parser/objects/JointLink.h"

#include <box2d/b2_joint.h>

#include "parser/joints/TorsionSpring.h"
#include "platform/display/Sprite.h"

namespace parser::objects {

JointLink* JointLink::of(const b2Joint* joint) {
    if (!joint) return nullptr;
    return reinterpret_cast<JointLink*>(const_cast<b2Joint*>(joint)->GetUserData().pointer);
}

}  // namespace parser::objects
