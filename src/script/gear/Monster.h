#pragma once
// One walking monster, made from a "Monster" placement. It walks along platforms, turns at
// walls and ledges, runs and stands on random timers, falls when it loses the ground, and dies
// in four ways, each shown by its own frame label. Its four feeler bodies set its flags
// through the contact rules; a death counts one kill and leaves a corpse under its clip.
//
// Calls: create() at the level's set-up; moving() from the frame loop after the world step;
// the deaths from the contact rules, inside the step (the corpse is a pending world change,
// made right after it); the run and stand switches from frame-delayed calls of the level.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "parser/objects/BodyObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/MovieClip.h"
#include "script/gear/SensorOwner.h"

class b2Body;
struct b2Transform;

namespace parser::objects {
class InstanceObject;
}
namespace parser::utils {
class PhysicWorld;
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

    // The walk, physics units a frame (1.5 px).
    static constexpr double SPEED = 0.05;

    // The monster of a placement, linked to its bodies. `game` is the level the placement
    // belongs to; its frame-delayed calls own the monster's timers.
    static std::shared_ptr<Monster> create(const std::shared_ptr<parser::objects::InstanceObject>& placement,
                                           gameplay::Game& game);

    // For create() only (make_shared needs it public); create() links the monster.
    Monster(const std::shared_ptr<parser::objects::InstanceObject>& placement, gameplay::Game& game);
    ~Monster() override;

    bool leftFloor = true;
    bool rightFloor = true;
    bool leftWall = false;
    bool rightWall = false;
    bool isDead = false;

    // Facing and walking left (the clip mirrored); false: right.
    bool orient = false;
    // Standing; false: running.
    bool wait = false;
    // Both floor flags were false at the last walk.
    bool fall = false;
    // The label shown while not falling: "Stand" or "Run".
    std::string status{STAND};
    // The four feeler bodies, in the order leftWall, rightWall, leftFloor, rightFloor.
    std::vector<b2Body*> sensors;

    bool setSensorFlag(std::string_view name, bool on) override;

    // One frame of walking; the level calls it after the bolt upkeep while the monster lives.
    void moving();
    void laserDead();
    void brickDead();
    void barrelDead();
    void lavaDead();

    // The monster clip (MonsterSprite_1 to _4), which follows the body, then the corpse. Null
    // when the placement's type is not 1 to 4: the template's picture stays then.
    std::shared_ptr<platform::display::MovieClip> clip;

    // Where the monster is drawn (its clip, else the template's picture), pixels in its layer.
    platform::display::Point position() const;
    // The label its clip shows; empty without a clip.
    std::string label() const;

private:
    static constexpr std::string_view STAND = "Stand";
    static constexpr std::string_view RUN = "Run";
    static constexpr std::string_view FALL = "Fall";
    static constexpr std::string_view PRESS = "Press";
    static constexpr std::string_view LAVA = "Lava";
    static constexpr std::string_view LASER = "Laser";
    static constexpr std::string_view BARREL = "Barrel";

    void setUp(const parser::objects::InstanceObject& placement, const std::shared_ptr<Monster>& self);
    void replacePicture(const parser::objects::InstanceObject& placement);
    void setRunStatus();
    void setWaitStatus();
    // Runs `switchTo` on this monster after a whole number of frames drawn from [min, max).
    void schedule(void (Monster::*switchTo)(), double min, double max);
    void die(std::string_view label);
    void destroyBody();
    void makeCorpse(parser::utils::PhysicWorld& world, platform::display::Point at);
    void show(std::string_view label);
    void face(bool left);
    // Sets the body where the walk takes it, its feelers with it.
    void carry(parser::utils::PhysicWorld& world, b2Body& walker, const b2Transform& to);

    std::weak_ptr<gameplay::Game> game_;
    std::weak_ptr<parser::utils::PhysicWorld> world_;
    std::weak_ptr<Monster> self_;
    // Tell the body and the feelers apart from later ones at the same addresses.
    std::uint64_t bodySerial_ = 0;
    std::vector<std::uint64_t> sensorSerials_;
};

}  // namespace script::gear
