#pragma once
// An explosive barrel, made from a "Barrel" or "Barrel_2" placement. A bolt or a nearby blast
// sets it off; five frames later it turns into a blast circle that kills the monsters it
// touches and sets off the barrels around it, and twelve frames after that the circle goes.
#include <memory>

#include "parser/objects/BodyObject.h"

namespace parser::objects {
class InstanceObject;
}
namespace script::gameplay {
class Game;
}

namespace script::gear {

class Barrel : public parser::objects::BodyObject {
public:
    // The barrel of a placement, linked to its body. Its frame-delayed calls belong to `game`.
    static std::shared_ptr<Barrel> create(const std::shared_ptr<parser::objects::InstanceObject>& placement,
                                          gameplay::Game& game);

    // For create() only (make_shared needs it public).
    Barrel(const std::shared_ptr<parser::objects::InstanceObject>& placement, gameplay::Game& game);
    ~Barrel() override;

    // Sets the barrel off; a barrel goes off once.
    void boom();
};

}  // namespace script::gear
