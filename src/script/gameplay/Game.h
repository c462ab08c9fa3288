#pragma once
// One level being played: the runtime's level world with the game's rules on top. The
// application root makes a new one for every start, restart and next level and never reuses
// one. The set-up hook gives the five layers their roles and finds the gear; the frame hook
// steps the world itself (see progress()).
//
// Frame-delayed calls of the level and of its gear belong to timeouts(): once the level is
// destroyed they do nothing.
#include <memory>
#include <vector>

#include "parser/Simulator.h"
#include "platform/display/Geometry.h"
#include "platform/tween/Owner.h"

namespace parser::display {
class Layer;
}
namespace script::render {
class CachedBitmap;
}
namespace script::menu {
class Interface;
}
namespace script::gear {
class Cannon;
class Elevator;
class Laser;
class Monster;
}  // namespace script::gear

namespace script {
class Main;
}

namespace script::gameplay {

class Game : public parser::Simulator {
public:
    // Bounds of a bolt's head, pixels.
    static constexpr double MIN_X = -50;
    static constexpr double MAX_X = 700;
    static constexpr double MIN_Y = -50;
    static constexpr double MAX_Y = 530;
    // How far the gun turns either way from its rest direction, degrees.
    static constexpr double MAX_ANGLE = 90;

    explicit Game(int levelNumber);
    ~Game() override;

    int levelNumber = 0;
    int shoots = 0;
    int kills = 0;
    bool finished = false;
    // Every monster of the level in set-up order; their number is the kill target.
    std::vector<std::shared_ptr<gear::Monster>> monsters;
    std::vector<std::unique_ptr<gear::Elevator>> elevators;
    std::shared_ptr<gear::Cannon> cannon;
    // The cannon's centre in the level's pixel coordinates, fixed at set-up.
    platform::display::Point cannonPos;
    // Head of the bolt list, newest first (linked through prev / next).
    std::shared_ptr<gear::Laser> laserList;
    // Holds the bolts' pictures and the effect clips, on top of layer 4.
    std::shared_ptr<platform::display::Sprite> laserSprite;
    std::shared_ptr<parser::display::Layer> staticBack, dynamicBack, staticWalls, physicWalls, activeItems;
    std::shared_ptr<render::CachedBitmap> backBitmap, wallsBitmap;
    // The HUD, a child of the level above its layers.
    std::shared_ptr<menu::Interface> gameInterface;
    // The win panel, once the level is won (it stays, slid out, until the level goes).
    std::shared_ptr<platform::display::Sprite> winPanel;
    // The application root when the level was made (may be null in tests).
    Main* main = nullptr;

    // The kill target: the number of monster placements.
    int target() const { return static_cast<int>(monsters.size()); }

    void prepareUntilStart() override;
    void progress() override;
    void untilDestroy() override;

    // A monster died: counts it, and wins the level when all are dead.
    void kill();

    // The owner of the level's frame-delayed calls.
    const platform::tween::Owner& timeouts() const { return timeouts_; }

private:
    platform::tween::Owner timeouts_;
};

}  // namespace script::gameplay
