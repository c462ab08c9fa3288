#pragma once
// One laser bolt in flight: a small ball that flies at a constant 15 px a frame, bends its
// path at ricochets and ends at its fifth, at the bounds, or on what it hits. It trails a tail
// point through its bend points; the tail gives the cut line, the hit effects' rotation and
// the moment its picture goes. The tail itself is never drawn.
//
// Ending a bolt freezes it: it stops, and its shape turns into a sensor. A bolt that ends on
// what it hits inside a world step freezes right after that step, so the step's solve gives
// the body it hit its push; a bolt that cuts wood freezes at once and pushes nothing. The
// change to a static body and the removal of the body wait for the world (right after the
// running step, or a frame later).
#include <cstdint>
#include <memory>
#include <vector>

#include "parser/math/Line.h"
#include "parser/objects/BodyObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/MovieClip.h"

class b2Body;

namespace parser::utils {
class PhysicWorld;
}
namespace script::gameplay {
class Game;
}

namespace script::gear {

class Laser : public parser::objects::BodyObject {
public:
    using Point = platform::display::Point;

    // The tail's first distance behind the muzzle, pixels.
    static constexpr int LENGTH = 70;
    // Speed in physics units a second; also the tail's advance in pixels a frame.
    static constexpr int SPEED = 15;
    // How near the tail must come to a bend point or the end, pixels.
    static constexpr int MIN_LEN = 8;
    // Ricochets a bolt takes; the last of them ends it.
    static constexpr int RICOCHETS = 5;

    // A bolt of the level at `at` (pixels, the level's coordinates), its body linked to it, or
    // null when the level's world refuses the body. Its frame-delayed removal belongs to the
    // level.
    static std::shared_ptr<Laser> create(Point at, gameplay::Game& game);

    // A bolt at `at` in `world`, its body not yet linked to it (create() does that); `body`
    // stays null when the world refuses it.
    Laser(Point at, parser::utils::PhysicWorld& world);
    ~Laser() override;

    // Aims the new bolt along `direction` (pixels; a zero or non-finite one gives no speed)
    // from `muzzle`, with its tail LENGTH behind; called once, right after construction.
    void initImpulse(Point direction, Point muzzle);
    // The upkeep of a frame, after the world step: the speed back at SPEED, small velocity
    // changes undone, the tail moved on, the picture placed.
    void updateSpeed();
    // Places the picture on the body (on the end point once ended).
    void redraw();
    // A metal or spoke hit at `point` (pixels): a bend point; the fifth ends the bolt.
    void ricochet(Point point);
    // Ends the bolt once. later: its body leaves the world by a frame-delayed call of 1 frame;
    // otherwise right after the running step (at once outside a step), and from now on its
    // contacts run no rule.
    void endLaser(bool later = true);

    // The current straight segment of the bolt, head (p1) to its newest bend point or its
    // tail (p2), in `other`'s local frame, physics units.
    parser::math::Line getLine(const b2Body* other) const;
    // Degrees: the display rotation of the direction from the head back to the tail.
    double getAngle() const;
    // The head, pixels (after the end: where it ended).
    Point getPosition() const;

    // Whether a contact that begins now with `other` is a hit of its own. An ended bolt is hit
    // once by each body: its change to a static body makes the engine build its contacts
    // anew, and a partner it already met must not count again.
    bool claimHit(b2Body* other);

    // False once an ended bolt's picture has gone; the level then unlinks it.
    bool active = true;
    bool ended() const { return endFlag_; }
    // Its body is due to leave right after the running step: no rule runs for it any more.
    bool gone() const { return gone_; }
    int ricochetsLeft() const { return limit_; }
    // Bend points the tail has not passed yet, oldest first, pixels.
    const std::vector<Point>& midPoints() const { return midPoints_; }
    // The tail point, pixels.
    Point tail() const { return endPoint_; }
    // The velocity remembered at the last upkeep, physics units a second.
    Point velocity() const { return oldSpeed_; }

    // `body` is the bolt's body while it flies; null once it has ended (the body waits for its
    // removal on its own).
    // The bolt clip, one of its four frames; also `sprite`.
    std::shared_ptr<platform::display::MovieClip> clip;

private:
    struct BodyRef {
        const b2Body* body;
        std::uint64_t serial;
        bool operator==(const BodyRef&) const = default;
    };

    // The body while the bolt flies and its world stands, else null.
    const b2Body* flyingBody() const;
    Point bodyPixels() const;
    void freeze(b2Body* own);
    // Every body the bolt touches now counts as met.
    void claimTouching(b2Body* own);
    void removeLaser();
    void moveTail(Point target);

    std::weak_ptr<parser::utils::PhysicWorld> world_;
    std::weak_ptr<gameplay::Game> game_;
    std::uint64_t serial_ = 0;
    bool endFlag_ = false;
    bool gone_ = false;
    Point endPos_;
    int limit_ = RICOCHETS;
    std::vector<Point> midPoints_;
    Point oldSpeed_;
    Point endPoint_;
    // The bodies an ended bolt has met (see claimHit).
    std::vector<BodyRef> met_;
};

}  // namespace script::gear
