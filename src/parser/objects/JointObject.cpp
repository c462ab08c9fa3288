/*
 * Tags each new joint object as JOINT; its joint pointer starts null.
 */
#include "parser/objects/JointObject.h"

namespace parser::objects {

JointObject::JointObject() { type = std::string(JOINT); }

}  // namespace parser::objects
