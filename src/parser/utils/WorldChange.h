#pragma once
// A change of the physics world's bodies and joints that the game asks for. Asked for while
// the world steps (or while it is busy destroying), it waits and is carried out right after,
// in the order asked.
#include <functional>
#include <vector>

class b2Body;
class b2Joint;

namespace parser::utils {

class PhysicWorld;

struct WorldChange {
    // Bodies and joints the change takes out of the world (destroyed, cut or replaced).
    // A change naming one that an earlier waiting change takes already is dropped when asked;
    // one naming a body or joint that is gone when its turn comes is dropped then.
    std::vector<b2Body*> bodies = {};
    std::vector<b2Joint*> joints = {};
    // Bodies that must still exist when the change runs; they stay in the world.
    std::vector<b2Body*> needs = {};
    // Runs after the destructions: makes the pieces, the corpse, or picks the joint to break.
    std::function<void(PhysicWorld&)> then = {};
};

}  // namespace parser::utils
