#pragma once
// One laser bolt in flight: a small ball that flies at a constant 15 px a frame, bends its
// path at ricochets and ends at its fifth, at the bounds, or on what it hits. It trails a tail
// point through its bend points; the tail gives the cut line, the hit effects' rotation and
// the moment its picture goes.
#include <memory>
#include <vector>

#include "parser/math/Line.h"
#include "parser/objects/BodyObject.h"
#include "platform/display/Geometry.h"

class b2Body;

namespace parser::utils {
class PhysicWorld;
}

namespace script::gear {

class Laser : public parser::objects::BodyObject {
public:
    // The tail's first distance behind the muzzle, pixels.
    static constexpr int LENGTH = 70;
    // Speed in physics units a second; also the tail's advance in pixels a frame.
    static constexpr int SPEED = 15;
    // How near the tail must come to a bend point or the end, pixels.
    static constexpr int MIN_LEN = 8;

    // A bolt at `at` (pixels, the level's coordinates) in the level's physics world.
    Laser(platform::display::Point at, parser::utils::PhysicWorld& world);
    ~Laser() override;

    // The current straight segment of the bolt, head (p1) to its newest bend point or its
    // tail (p2), in `other`'s local frame, physics units.
    parser::math::Line getLine(const b2Body* other) const;
    // Degrees: the display rotation of the direction from the head back to the tail.
    double getAngle() const;
    // The head, pixels (after the end: where it ended).
    platform::display::Point getPosition() const;

    bool active = true;
};

}  // namespace script::gear
