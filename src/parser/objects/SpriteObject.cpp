/*
 * Tags each new sprite object as SPRITE and adds no other state.
 */
#include "parser/objects/SpriteObject.h"

namespace parser::objects {

SpriteObject::SpriteObject() { type = std::string(SPRITE); }

}  // namespace parser::objects
