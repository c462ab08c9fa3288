#include "parser/objects/InstanceObject.h"

#include "parser/display/Layer.h"

namespace parser::objects {

std::map<std::string, InstanceTemplate> InstanceObject::contentList;

InstanceObject::InstanceObject() { type = std::string(INSTANCE); }

}  // namespace parser::objects
