#pragma once
// One walking monster, made from a "Monster" placement. It walks along platforms, turns at
// walls and ledges, runs and stands on random timers, falls when it loses the ground, and dies
// in four ways, each shown by its own frame label. Its four feeler bodies set its flags
// through the contact rules; a death counts one kill and leaves a corpse under its clip.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "parser/objects/BodyObject.h"
#include "platform/display/MovieClip.h"
#include "script/gear/SensorOwner.h"

class b2Body;

namespace parser::objects {
class InstanceObject;
}
namespace script::gameplay {
class Game;
}

namespace script::gear {

class Monster : public parser::objects::BodyObject, public SensorOwner {
public:
    static constexpr std::string_view LEFT_WALL = "leftWall";
    static constexpr std::string_view RIGHT_WALL = "rightWall";
    static constexpr std::string_view LEFT_FLOOR = "leftFloor";
    static constexpr std::string_view RIGHT_FLOOR = "rightFloor";

    // The monster of a placement, linked to its bodies. `game` is the level the placement
    // belongs to; its frame-delayed calls own the monster's timers.
    static std::shared_ptr<Monster> create(const std::shared_ptr<parser::objects::InstanceObject>& placement,
                                           gameplay::Game& game);

    // For create() only (make_shared needs it public).
    Monster(const std::shared_ptr<parser::objects::InstanceObject>& placement, gameplay::Game& game);
    ~Monster() override;

    bool leftFloor = true;
    bool rightFloor = true;
    bool leftWall = false;
    bool rightWall = false;
    bool isDead = false;

    bool setSensorFlag(std::string_view name, bool on) override;

    // One frame of walking; the level calls it after the bolt upkeep while the monster lives.
    void moving();
    void laserDead();
    void brickDead();
    void barrelDead();
    void lavaDead();

    // The monster clip (MonsterSprite_1 to _4), which follows the body, then the corpse.
    std::shared_ptr<platform::display::MovieClip> clip;
};

}  // namespace script::gear
