#pragma once
// Cuts a wood body that a bolt hit into wedges fanning out from a point on the bolt's line.
// The whole cut is worked out at the hit and entered as one pending world change, carried out
// right after the step (at once when the world is not stepping). A body is cut once: a second
// cut asked before the first is carried out comes to nothing. A circle, or an outline that
// gives no sound piece, stays whole. See SlicerGeometry (where the wood breaks) and
// SlicerPieces (the bodies, pins and pictures of the pieces).
class b2Body;

namespace parser::math {
class Line;
}
namespace parser::utils {
class PhysicWorld;
}
namespace script::gear {
class Laser;
}

namespace script::gameplay {

class Slicer {
public:
    // A piece whose box has width + height below this many physics units is small.
    static constexpr double MIN_SIZE = 1.5;

    // Cuts `body` along the bolt's current segment.
    static void slice(const gear::Laser& bolt, b2Body* body, parser::utils::PhysicWorld& world);
    // Cuts `body` along `line`, given in the body's local frame in physics units.
    static void sliceAlong(const parser::math::Line& line, b2Body* body, parser::utils::PhysicWorld& world);
};

}  // namespace script::gameplay
