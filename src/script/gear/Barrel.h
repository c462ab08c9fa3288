#pragma once
// An explosive barrel, made from a "Barrel" or "Barrel_2" placement. A bolt or a nearby blast
// sets it off; five frames later it turns into a blast circle that kills the monsters it
// touches and sets off the barrels around it, and twelve frames after that the circle goes.
//
// boom() comes from the contact rules inside the world step, where it changes no body; the
// blast and its removal run from frame-delayed calls of the level, outside any step, and are
// carried out at once. The level keeps every barrel it made: the blast destroys the barrel's
// body, and the body's link, which also holds the barrel, goes with it.
#include <cstdint>
#include <memory>

#include "parser/objects/BodyObject.h"

class b2Body;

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

class Barrel : public parser::objects::BodyObject {
public:
    // Frames from boom() to the blast, and the blast's life.
    static constexpr int BOOM_DELAY = 5;
    static constexpr int EXPLODE_TIME = 12;
    // The blast circle's radius, pixels.
    static constexpr double EXPLODE_RADIUS = 68;

    // The barrel of a placement, linked to its body. Its frame-delayed calls belong to `game`.
    static std::shared_ptr<Barrel> create(const std::shared_ptr<parser::objects::InstanceObject>& placement,
                                          gameplay::Game& game);

    // For create() only (make_shared needs it public); create() links the barrel.
    Barrel(const std::shared_ptr<parser::objects::InstanceObject>& placement, gameplay::Game& game);
    ~Barrel() override;

    // Sets the barrel off; a barrel goes off once.
    void boom();

    // The blast circle while it is in the world, else null.
    b2Body* explosion() const;

private:
    void boomDelay();
    void removeExplode();
    // Runs `step` on this barrel after `frames` frames, if the level still runs.
    void schedule(void (Barrel::*step)(), int frames);
    // The body while it is still the very one of the level's running world, else null.
    b2Body* live(b2Body* candidate, std::uint64_t serial) const;

    std::weak_ptr<gameplay::Game> game_;
    std::weak_ptr<parser::utils::PhysicWorld> world_;
    std::weak_ptr<Barrel> self_;
    bool setOff_ = false;
    std::uint64_t bodySerial_ = 0;
    b2Body* explosion_ = nullptr;
    std::uint64_t explosionSerial_ = 0;
};

}  // namespace script::gear
