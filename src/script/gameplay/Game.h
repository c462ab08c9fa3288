#pragma once
// One level being played: the runtime's level world with the game's rules on top. The
// application root makes a new one for every start, restart and next level and never reuses
// one. The set-up hook gives the five layers their roles and finds the gear; the frame hook
// steps the world itself (see progress()).
//
// The level owns every piece of its gear (monsters, barrels, elevator, cannon, bolts) for as
// long as it lives, so that each frame-delayed call of the gear still acts while the level
// runs: nothing of it is kept alive only by a body that its own call destroys. Frame-delayed
// calls of the level and of its gear belong to timeouts(): once the level is destroyed they do
// nothing, whoever still holds the level.
//
// The level works without an application root too (Main::main null, as in tests): it then
// shows no win panel on any screen and touches no cursor, record or screen flow.
#include <memory>
#include <string_view>
#include <vector>

#include "parser/Simulator.h"
#include "platform/display/Geometry.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Owner.h"

namespace parser::display {
class Layer;
}
namespace platform::display {
class Stage;
}
namespace script::render {
class CachedBitmap;
}
namespace script::menu {
class Interface;
}
namespace script::gear {
class Barrel;
class Cannon;
class Elevator;
class Laser;
class Monster;
}  // namespace script::gear

namespace script {
class Root;
}

namespace script::gameplay {

class WinPanel;

class Game : public parser::Simulator {
public:
    using Point = platform::display::Point;

    // Bounds of a bolt's head, pixels.
    static constexpr double MIN_X = -50;
    static constexpr double MAX_X = 700;
    static constexpr double MIN_Y = -50;
    static constexpr double MAX_Y = 530;
    // How far the gun turns either way from its rest direction, degrees.
    static constexpr double MAX_ANGLE = 90;
    // Below this y (level pixels) lies the HUD strip, where the gun neither turns nor shoots.
    static constexpr double HUD_Y = 420;
    // The pivot of aiming in the cannon's picture container, and the muzzle in the gun clip.
    static constexpr Point PIVOT{50, -0.5};
    static constexpr Point MUZZLE{50, -0.5};
    // Solver iterations of every level, whatever its document asks.
    static constexpr int ITERATIONS = 10;
    // The most bolts in flight, as many as the bodies a level document may make: the gun's
    // shot animation spaces the shots of a player's hand far below it, but any number of
    // releases can come in one frame (queued events after a stall, a script). A shot past it
    // is refused.
    static constexpr int MAX_BOLTS = 256;

    explicit Game(int levelNumber);
    ~Game() override;

    int levelNumber = 0;
    int shoots = 0;
    int kills = 0;
    bool finished = false;
    // Every monster of the level in set-up order; their number is the kill target.
    std::vector<std::shared_ptr<gear::Monster>> monsters;
    // Every barrel of the level in set-up order, also once it has gone off: its blast circle
    // and the circle's removal are its own.
    std::vector<std::shared_ptr<gear::Barrel>> barrels;
    std::vector<std::unique_ptr<gear::Elevator>> elevators;
    std::shared_ptr<gear::Cannon> cannon;
    // Head of the bolt list, newest first (linked through prev / next).
    std::shared_ptr<gear::Laser> laserList;
    // The HUD, a child of the level above its layers.
    std::shared_ptr<menu::Interface> gameInterface;

    // The cannon's centre in the level's pixel coordinates, fixed at set-up.
    Point cannonPos() const { return cannonPos_; }
    // Holds the bolts' pictures and the effect clips, on top of layer 4.
    const std::shared_ptr<platform::display::Sprite>& laserSprite() const { return laserSprite_; }
    // The five layers by their roles, from the bottom (null once the level is destroyed), and
    // the snapshots of the two static ones that stand in their places.
    const std::shared_ptr<parser::display::Layer>& staticBack() const { return staticBack_; }
    const std::shared_ptr<parser::display::Layer>& dynamicBack() const { return dynamicBack_; }
    const std::shared_ptr<parser::display::Layer>& staticWalls() const { return staticWalls_; }
    const std::shared_ptr<parser::display::Layer>& physicWalls() const { return physicWalls_; }
    const std::shared_ptr<parser::display::Layer>& activeItems() const { return activeItems_; }
    const std::shared_ptr<render::CachedBitmap>& backBitmap() const { return backBitmap_; }
    const std::shared_ptr<render::CachedBitmap>& wallsBitmap() const { return wallsBitmap_; }
    // The win panel's layout, once the level is won.
    const std::shared_ptr<platform::display::Sprite>& winPanel() const { return winPanel_; }

    // Aiming, as it stands: the gun's rotation at the last release, the press point in the
    // cannon's container, the correction that holds the drag within the limits, whether a
    // press is held, and the aiming arrows (made at the first aiming).
    double rotationtemp() const { return rotationtemp_; }
    Point tempPoint() const { return tempPoint_; }
    double tempangle() const { return tempangle_; }
    bool canmove() const { return canmove_; }
    const std::shared_ptr<platform::display::MovieClip>& arrowsshow() const { return arrowsshow_; }

    // The kill target: the number of monster placements.
    int target() const { return static_cast<int>(monsters.size()); }

    void prepareUntilStart() override;
    void progress() override;
    void untilDestroy() override;

    // A monster died: counts it, and wins the level when all are dead.
    void kill();
    // Whether the win panel is up: from the win until one of its buttons acted or the level
    // went.
    bool winPanelOpen() const;
    // The stars the open win panel shows, 0 to 3; -1 while none is open.
    int winStars() const;

    // The pointer handlers (pointer press and release on the level), in stage pixels.
    void press(Point stagePoint);
    void release();
    // One frame of aiming while a press is held.
    void gunrotation();
    // One shot, when the gun is at rest, the pointer was not over the HUD strip and fewer
    // than MAX_BOLTS bolts are in flight.
    void shot();
    // The bolts in the bolt list, counted up to MAX_BOLTS.
    int boltsInFlight() const;
    // Puts a new bolt at the head of the bolt list and its picture into the bolt container.
    void addLaser(const std::shared_ptr<gear::Laser>& bolt);
    // Whether the pointer was over the HUD strip at the last frame (the cursor's frame 1).
    bool overHudStrip() const;

    // The hit effects, at a point of the level (pixels) turned by an angle (degrees).
    void showSparks(Point at, double angle);
    void showStones(Point at, double angle);
    void showWoods(Point at, double angle);

    // The owner of the level's frame-delayed calls.
    const platform::tween::Owner& timeouts() const { return timeouts_; }

private:
    void onFirstStage();
    void findGear();
    void makeWoodTextures();
    void upkeepBolts();
    void removeLaser(gear::Laser& bolt);
    void unlinkAllBolts();
    void showMessage();
    void showEffect(std::string_view symbol, Point at, double angle);
    // The pointer in the level's coordinates (the last point the stage saw).
    Point pointer() const;
    Point levelToCannon(Point level) const;
    Point stageToLevel(Point stage) const;

    Point cannonPos_;
    std::shared_ptr<platform::display::Sprite> laserSprite_;
    std::shared_ptr<parser::display::Layer> staticBack_, dynamicBack_, staticWalls_, physicWalls_, activeItems_;
    std::shared_ptr<render::CachedBitmap> backBitmap_, wallsBitmap_;
    std::shared_ptr<platform::display::Sprite> winPanel_;
    // The application root when the level was made (may be null in tests).
    Root* main_ = nullptr;
    double rotationtemp_ = 0;
    Point tempPoint_;
    double tempangle_ = 0;
    bool canmove_ = false;
    std::shared_ptr<platform::display::MovieClip> arrowsshow_;
    platform::tween::Owner timeouts_;
    std::weak_ptr<platform::display::Stage> stage_;
    std::vector<platform::display::ListenerId> pointerListeners_;
    bool overHud_ = false;
    std::unique_ptr<WinPanel> winView_;
};

}  // namespace script::gameplay
