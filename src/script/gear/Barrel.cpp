#include "script/gear/Barrel.h"

#include "parser/objects/InstanceObject.h"
#include "script/gameplay/Game.h"

namespace script::gear {

std::shared_ptr<Barrel> Barrel::create(const std::shared_ptr<parser::objects::InstanceObject>& placement,
                                       gameplay::Game& game) {
    return std::make_shared<Barrel>(placement, game);
}

Barrel::Barrel(const std::shared_ptr<parser::objects::InstanceObject>&, gameplay::Game&) {}

Barrel::~Barrel() = default;

void Barrel::boom() {}

}  // namespace script::gear
