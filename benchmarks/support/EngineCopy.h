#pragma once
// A bare engine world built from a running level's: the same bodies (type, place, speed,
// sleep), shapes and joints, with no listener, no links and no display. Stepping it costs
// what the physics engine itself costs for that level.
#include <box2d/box2d.h>

#include <memory>

namespace bench {

std::unique_ptr<b2World> copyEngineWorld(const b2World& source);

}  // namespace bench
