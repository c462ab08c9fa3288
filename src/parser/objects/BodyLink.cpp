/*
 * Reads a body's link from its user data; a null body or empty slot gives null.
 */
#include "parser/objects/BodyLink.h"

#include <box2d/b2_body.h>

namespace parser::objects {

BodyLink* BodyLink::of(const b2Body* body) {
    if (!body) return nullptr;
    return reinterpret_cast<BodyLink*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

}  // namespace parser::objects
