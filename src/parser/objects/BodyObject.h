#pragma once
#include "parser/objects/BasicObject.h"

class b2Body;

namespace parser::objects {

// A level object made from a "body" or "bodyGroup" element; the game's gear extends it.
class BodyObject : public BasicObject {
public:
    BodyObject();
    // The physics body (not owned: the physics world owns its bodies).
    b2Body* body = nullptr;
};

}  // namespace parser::objects
