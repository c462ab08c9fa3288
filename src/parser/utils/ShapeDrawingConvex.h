#pragma once
// Convex outlines as the physics engine takes them. b2PolygonShape::Set re-hulls and
// reorders the vertices and aborts the program on a bad outline; these helpers check an
// outline first and fill the shape in our own vertex order.
#include <optional>
#include <vector>

#include <box2d/b2_polygon_shape.h>

namespace parser::utils {

// A convex outline of more than 8 vertices cut into fans of at most 8, sharing vertex 0.
// Outlines of at most 8 vertices come back unchanged as the only piece.
std::vector<std::vector<b2Vec2>> fanPieces(const std::vector<b2Vec2>& outline);

// The polygon shape of a convex outline (either winding, physics units), or none when
// the outline has fewer than 3 distinct corners, more than 8, is not convex or has no area.
// Corners that coincide or lie on a straight edge are dropped first; the others keep
// their order (reversed when the outline winds the other way).
std::optional<b2PolygonShape> convexPolygon(const std::vector<b2Vec2>& outline);

}  // namespace parser::utils
