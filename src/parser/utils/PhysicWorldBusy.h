#pragma once
// Private to the PhysicWorld sources: marks a stretch in which the engine may call back into
// the game (a step, a destruction, a change of type or state). Changes asked for then wait.
#include "parser/utils/PhysicWorld.h"

namespace parser::utils {

class PhysicWorld::Busy {
public:
    explicit Busy(PhysicWorld& w) : w_(w) { ++w_.busy_; }
    ~Busy() { --w_.busy_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    PhysicWorld& w_;
};

}  // namespace parser::utils
