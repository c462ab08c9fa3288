#pragma once
// The gear keeps raw body pointers across frames. A body it holds may have been destroyed since
// (with its level, or by another rule), and the engine may hand its memory to a later body:
// each pointer is kept with its link's serial, and used only while that very body is still in
// the running world.
#include <cstdint>

#include "parser/objects/BodyLink.h"
#include "parser/utils/PhysicWorld.h"

namespace script::gear {

inline std::uint64_t serialOf(const b2Body* body) {
    const parser::objects::BodyLink* link = body ? parser::objects::BodyLink::of(body) : nullptr;
    return link ? link->serial : 0;
}

// The body while it is still the one of that serial in the world's running engine, else null.
inline b2Body* liveBody(const parser::utils::PhysicWorld& world, b2Body* body, std::uint64_t serial) {
    if (!world.world || !world.contains(body) || serialOf(body) != serial) return nullptr;
    return body;
}

}  // namespace script::gear
