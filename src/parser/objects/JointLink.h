#pragma once
// The record every physics joint made through the physics world carries in its user data
// slot: the joint's line display and, for a torsion spring, the spring itself.
#include <cstdint>
#include <memory>

class b2Joint;

namespace platform::display {
class Sprite;
}
namespace parser::joints {
class TorsionSpring;
}

namespace parser::objects {

struct JointLink {
    // The joint line, redrawn after every step; set only in the "Standard" render mode.
    std::shared_ptr<platform::display::Sprite> sprite;
    // Set when the joint is a torsion spring: the world re-sets it after every step.
    std::shared_ptr<joints::TorsionSpring> spring;

    // The link of a joint; null for a joint made behind the physics world's back.
    static JointLink* of(const b2Joint* joint);

    std::uint64_t serial = 0;
};

}  // namespace parser::objects
