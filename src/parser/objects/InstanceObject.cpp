/*
 * Defines the template table shared by all instance objects, and tags each new object as INSTANCE.
 */
#include "parser/objects/InstanceObject.h"

#include "parser/display/Layer.h"
#include "platform/runtime/Runtime.h"

namespace parser::objects {

std::map<std::string, InstanceTemplate> InstanceObject::contentList;

namespace {
// Defined after contentList, so the table is constructed before this call uses it.
const bool keptPerRuntime = platform::runtime::keepPerRuntime(InstanceObject::contentList, {});
}  // namespace

InstanceObject::InstanceObject() { type = std::string(INSTANCE); }

}  // namespace parser::objects
