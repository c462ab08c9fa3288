#include "script/gear/Monster.h"

#include "parser/objects/InstanceObject.h"
#include "script/gameplay/Game.h"

namespace script::gear {

std::shared_ptr<Monster> Monster::create(const std::shared_ptr<parser::objects::InstanceObject>& placement,
                                         gameplay::Game& game) {
    return std::make_shared<Monster>(placement, game);
}

Monster::Monster(const std::shared_ptr<parser::objects::InstanceObject>&, gameplay::Game&) {}

Monster::~Monster() = default;

bool Monster::setSensorFlag(std::string_view, bool) { return false; }

void Monster::moving() {}
void Monster::laserDead() {}
void Monster::brickDead() {}
void Monster::barrelDead() {}
void Monster::lavaDead() {}

}  // namespace script::gear
