/*
 * Tags each new body object as BODY; its body pointer starts null.
 */
#include "parser/objects/BodyObject.h"

namespace parser::objects {

BodyObject::BodyObject() { type = std::string(BODY); }

}  // namespace parser::objects
