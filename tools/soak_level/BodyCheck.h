#pragma once
// What the soak checks after every frame: every body of the running level's world has a finite
// position, angle and velocity, and the gun's aim is a finite angle. The first fault found is
// described in words that name the body, so that a report says where to look.
#include <optional>
#include <string>

class b2World;

namespace script::gameplay {
class Game;
}

namespace soak {

// The first body of the world (newest first) with a non-finite value, or none.
std::optional<std::string> nonFiniteBody(const b2World& world);

// The first fault of a running level: a body as above, or the gun's rotation or the aiming
// state not finite.
std::optional<std::string> levelFault(const script::gameplay::Game& game);

}  // namespace soak
