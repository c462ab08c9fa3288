#pragma once
// Replacing a cut wood body by its pieces, once the world may change (right after the step
// in which the bolt hit, or at once outside a step).
//
// Each piece is a new dynamic body at the cut body's position and angle, at rest, with one
// polygon of category 16 and the cut shape's friction, density and restitution; a small piece
// is a sensor and gets a small random push. It is drawn as its outline filled with the wood's
// texture, which every piece shares, at the bottom of the cut body's display parent. Revolute
// joints (torsion springs too) whose first body is the cut body move onto the solid piece that
// holds their anchor. The cut body then goes, with every joint that did not move, and what was
// pinned to it or lay on it is woken so that it moves at once.
#include <cstdint>
#include <vector>

#include "script/gameplay/SlicerGeometry.h"

class b2Body;

namespace parser::utils {
class PhysicWorld;
}

namespace script::gameplay {

class SlicerPieces {
public:
    // Collision category of every piece; monsters leave it out of their masks.
    static constexpr std::uint16_t CATEGORY = 0x0010;
    // The outline drawn round every piece, one pixel wide.
    static constexpr std::uint32_t OUTLINE_COLOR = 0x423609;
    // Each component of a small piece's push is drawn from [PUSH_MIN, PUSH_MAX).
    static constexpr double PUSH_MIN = -0.01;
    static constexpr double PUSH_MAX = 0.007;

    // What the pieces take over from the cut shape.
    struct Material {
        float friction = 0;
        float density = 0;
        float restitution = 0;
    };

    // Makes the pieces of `body` (alive, the world not locked), in order, and destroys the body.
    // Returns the pieces' bodies; when the world takes none of them, nothing changes and the
    // wood stays whole.
    static std::vector<b2Body*> replace(b2Body* body, const std::vector<WoodPiece>& pieces, const Material& material,
                                        parser::utils::PhysicWorld& world);
};

}  // namespace script::gameplay
