#pragma once
// Two placements hung on one rope over two rollers: when one side goes down, the other goes
// up. Made from the placements named "Elevator_L" and "Elevator_R".
#include <memory>

namespace parser::objects {
class InstanceObject;
}
namespace script::gameplay {
class Game;
}

namespace script::gear {

class Elevator {
public:
    Elevator(const std::shared_ptr<parser::objects::InstanceObject>& left,
             const std::shared_ptr<parser::objects::InstanceObject>& right, gameplay::Game& game);
    ~Elevator();
    Elevator(const Elevator&) = delete;
    Elevator& operator=(const Elevator&) = delete;

    // Redraws the rope from the sides' positions; the level calls it first in every frame.
    void drawRope();
    // The rope's upkeep; the level calls it right after every world step.
    void afterStep();
};

}  // namespace script::gear
