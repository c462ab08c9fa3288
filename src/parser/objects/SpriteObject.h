#pragma once
#include "parser/objects/BasicObject.h"

namespace parser::objects {

// A level object made from a "sprite" or "spriteGroup" element: a picture.
class SpriteObject : public BasicObject {
public:
    SpriteObject();
};

}  // namespace parser::objects
