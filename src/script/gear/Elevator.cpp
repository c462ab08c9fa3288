#include "script/gear/Elevator.h"

#include "parser/objects/InstanceObject.h"
#include "script/gameplay/Game.h"

namespace script::gear {

Elevator::Elevator(const std::shared_ptr<parser::objects::InstanceObject>&,
                   const std::shared_ptr<parser::objects::InstanceObject>&, gameplay::Game&) {}

Elevator::~Elevator() = default;

void Elevator::drawRope() {}

void Elevator::afterStep() {}

}  // namespace script::gear
