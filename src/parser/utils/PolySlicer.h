#pragma once
// Splitting a simple polygon into convex parts, and making those parts fit for Box2D.
//
// getPolyParts is the split itself: ear clipping finds the diagonals of a triangulation,
// then the polygon is cut along some of them, at each reflex corner along the diagonal
// closest in direction to the corner's inward bisector. Parts come out depth first, each
// wound clockwise on the screen (the winding Box2D takes, with y pointing down).
//
// getEngineParts is what the shape import calls: the same parts in physics units, each
// moved in by Box2D's polygon skin (b2_polygonRadius) so that the skin's outer face lies on
// the outline as written, and each an outline that b2PolygonShape::Set takes without
// welding, re-hulling or aborting.
#include <span>
#include <vector>

#include <box2d/box2d.h>

#include "parser/math/Vertex.h"

namespace parser::utils {

class PolySlicer {
public:
    using Polygon = std::vector<math::Vertex>;
    using Outline = std::vector<b2Vec2>;

    // The convex parts of a simple polygon of at least 3 corners, each a list of copies of
    // the input's vertices in the polygon's order (a corner where the polygon was cut is
    // in both parts). A convex polygon comes back whole. A polygon wound counter-clockwise
    // is reversed first, and its vertices are numbered by their new index. Vertex numbers
    // are otherwise kept as given; the split itself goes by position in the list.
    // A polygon that cannot be split (it crosses itself) gives no parts.
    static std::vector<Polygon> getPolyParts(const Polygon& points);

    // True when the polygon is wound clockwise on the screen, judged at its lowest corner
    // (greatest y, then greatest x, then first in the list).
    static bool getOrient(const Polygon& points);

    // The polygon in reverse order, each vertex numbered by its new index.
    static Polygon reversePolygon(const Polygon& points);

    // getPolyParts with every point scaled by scale (1/30 turns pixels into physics
    // units), each part passed through engineOutlines. Parts that have no room left in
    // them are dropped; a polygon that cannot be split gives no parts.
    static std::vector<Outline> getEngineParts(const Polygon& points, double scale);

    // The Box2D outlines of a convex outline as written, in physics units and wound
    // clockwise on the screen: thinned as fitEngine thins, moved in by b2_polygonRadius
    // (insetOutline) and passed through fitEngine. Box2D's skin around them reaches out to
    // the written edges, so bodies rest face to face where their outlines touch. Nothing
    // when the skin alone would fill the outline.
    static std::vector<Outline> engineOutlines(const Outline& written);

    // A convex outline wound clockwise on the screen, every edge moved inward by depth:
    // corner k lies where the moved lines of the edges before and after corner k meet, so
    // the order of the corners is kept. Corners that go straight on are left out, and so
    // are the edges that the move shrinks to nothing (their neighbours meet directly).
    // Empty when nothing is left inside, for a depth that is negative or not finite, and
    // for an outline that is not convex, is wound the other way or is not finite.
    static Outline insetOutline(const Outline& outline, double depth);

    // A convex outline, wound clockwise on the screen, made fit for Box2D: points the
    // engine would weld or that lie on a straight edge are dropped, an outline of more
    // than 8 points is fanned from its first point into pieces of at most 8, and what
    // has no area left is dropped. The order of the points is kept.
    static std::vector<Outline> fitEngine(const Outline& outline);

    // True when b2PolygonShape::Set takes the outline exactly as it stands: 3 to 8 finite
    // points, strictly convex and wound clockwise on the screen, no two points within
    // the weld distance, and an area Box2D can work with.
    static bool fitsEngine(std::span<const b2Vec2> outline);

    // Sets shape to the outline with its vertices in the outline's own order (Box2D's
    // Set starts them elsewhere). False, and shape untouched, when it does not fit.
    static bool setShape(b2PolygonShape& shape, std::span<const b2Vec2> outline);
};

}  // namespace parser::utils
