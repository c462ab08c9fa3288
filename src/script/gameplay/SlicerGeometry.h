#pragma once
// Where a wood body breaks when a bolt cuts it: the outline of its shape is cut along the
// bolt's line and along two random lines through one centre, and falls apart into wedges
// that fan out from that centre. Everything here is in the cut body's local frame, in physics
// units, with y pointing down; nothing touches the world.
//
// Every wedge comes back as outlines that Box2D takes exactly as they stand (PolySlicer's
// fitEngine: welded points and straight corners dropped, more than 8 points fanned out, what
// has no area left out). The outline is cut as the engine stores it, already moved in by the
// polygon skin, and the wedges are not moved in again, so a piece cut again does not shrink.
#include <vector>

#include <box2d/box2d.h>

#include "parser/math/Line.h"
#include "parser/math/Vertex.h"
#include "parser/utils/PolySlicer.h"

namespace script::gameplay {

// One piece of a cut: the outline of its one polygon, wound clockwise on the screen.
struct WoodPiece {
    parser::utils::PolySlicer::Outline outline;
    // Its box has width + height below Slicer::MIN_SIZE: a sensor that falls away.
    bool small = false;
};

class SlicerGeometry {
public:
    using Ring = std::vector<parser::math::Vertex>;

    // The polygon's vertices in the order the engine stores them.
    static Ring getVertices(const b2PolygonShape& shape);

    // The pieces of `ring` (a convex outline wound clockwise on the screen) cut along `line`,
    // in the order of the walk round the ring. Draws the two random lines from the game's
    // generator. Empty when the cut gives no sound pieces: no line crosses the ring, a wedge
    // would not be the convex piece of wood it stands for, or all that is left is one piece
    // (the whole). Then the wood stays whole.
    static std::vector<WoodPiece> cut(Ring ring, const parser::math::Line& line);

    // The signed area of an outline: positive when it is wound clockwise on the screen.
    template <typename Points>
    static double area(const Points& points) {
        double twice = 0;
        const std::size_t n = std::size(points);
        for (std::size_t i = 0; i < n; ++i) {
            const auto& a = points[i];
            const auto& b = points[(i + 1) % n];
            twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        return twice / 2;
    }
};

}  // namespace script::gameplay
