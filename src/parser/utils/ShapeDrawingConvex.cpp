/*
 * Checks a convex outline and fills an engine polygon from it directly. convexPolygon() works as a
 * chain in which each step relies on the one before: merge close corners, make the winding
 * counter-clockwise, drop straight corners, then test count, area and turns before any field is
 * written. fanPieces() stands apart and cuts an outline that has too many vertices for one shape;
 * it does no checks of its own.
 */
#include "parser/utils/ShapeDrawingConvex.h"

#include <algorithm>
#include <cmath>

namespace parser::utils {

namespace {

// Box2D welds corners closer than half its linear slop; we keep well clear of that.
constexpr float kWeldDistance = b2_linearSlop;
// Smallest area accepted, in square physics units.
constexpr float kMinArea = 1e-5f;
constexpr float kStraightTurn = 1e-7f;

// Shoelace sum, positive for counter-clockwise winding. The corners (0,0), (2,0), (2,1), (0,1) add
// up to 4 and give an area of 2.
double signedArea(const std::vector<b2Vec2>& points) {
    double area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % points.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return area / 2;
}

std::vector<b2Vec2> withoutWeldedCorners(const std::vector<b2Vec2>& outline) {
    std::vector<b2Vec2> kept;
    for (const b2Vec2& point : outline) {
        // One invalid point voids the whole outline; convexPolygon() then sees fewer than 3
        // corners and returns none.
        if (!point.IsValid()) return {};
        // Measured from the last kept corner, not the last point, so a run of tiny steps still
        // yields a corner once it has gone far enough.
        if (kept.empty() || b2Distance(point, kept.back()) >= kWeldDistance) kept.push_back(point);
    }
    while (kept.size() > 1 && b2Distance(kept.front(), kept.back()) < kWeldDistance) kept.pop_back();
    return kept;
}

// Positive for a left turn at b, zero when the three points are in line, negative for a right
// turn.
float turn(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) { return b2Cross(b - a, c - b); }

// Drops corners on a straight edge, for a polygon wound counter-clockwise in engine axes.
std::vector<b2Vec2> withoutStraightCorners(std::vector<b2Vec2> points) {
    bool dropped = true;
    while (dropped && points.size() >= 3) {
        dropped = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const b2Vec2& before = points[(i + points.size() - 1) % points.size()];
            const b2Vec2& after = points[(i + 1) % points.size()];
            const float scale = b2Distance(before, points[i]) * b2Distance(points[i], after);
            // The cross product grows with both edge lengths, so the tolerance does too: edges of
            // 10 and 5 allow 50 * 1e-7 = 5e-6. Below a product of 1 it stays at 1e-7.
            if (std::fabs(turn(before, points[i], after)) <= kStraightTurn * std::max(scale, 1.0f)) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
                // The erase changes the neighbours of nearby corners and ends the use of before
                // and after, so the scan starts over.
                break;
            }
        }
    }
    return points;
}

// Divides by the area, so it needs at least three corners and an area above zero; convexPolygon()
// has tested both by then.
b2Vec2 centroid(const std::vector<b2Vec2>& points) {
    // Triangle fan from the first corner, as the engine computes it.
    b2Vec2 sum(0, 0);
    float area = 0;
    const b2Vec2 origin = points[0];
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const b2Vec2 e1 = points[i] - origin;
        const b2Vec2 e2 = points[i + 1] - origin;
        const float triangle = 0.5f * b2Cross(e1, e2);
        area += triangle;
        sum += (triangle / 3.0f) * (e1 + e2);
    }
    return origin + (1.0f / area) * sum;
}

}  // namespace

std::vector<std::vector<b2Vec2>> fanPieces(const std::vector<b2Vec2>& outline) {
    if (outline.size() <= static_cast<std::size_t>(b2_maxPolygonVertices)) return {outline};
    std::vector<std::vector<b2Vec2>> pieces;
    const std::size_t last = outline.size() - 1;
    const std::size_t span = b2_maxPolygonVertices - 2;
    // Ten vertices give the pieces 0,1..7 and 0,7,8,9. Each piece starts on the vertex where the
    // last one ended, so they share an edge and leave no gap. Stopping before the last vertex
    // leaves at least a triangle.
    for (std::size_t start = 1; start < last; start += span) {
        const std::size_t end = std::min(start + span, last);
        std::vector<b2Vec2> piece{outline[0]};
        piece.insert(piece.end(), outline.begin() + static_cast<std::ptrdiff_t>(start),
                     outline.begin() + static_cast<std::ptrdiff_t>(end) + 1);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::optional<b2PolygonShape> convexPolygon(const std::vector<b2Vec2>& outline) {
    std::vector<b2Vec2> points = withoutWeldedCorners(outline);
    if (points.size() < 3) return std::nullopt;
    if (signedArea(points) < 0) std::reverse(points.begin(), points.end());
    points = withoutStraightCorners(std::move(points));
    // Counted after the clean-up, so nine corners with one on a straight edge still fit.
    if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
        return std::nullopt;
    }
    if (signedArea(points) < kMinArea) return std::nullopt;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const b2Vec2& before = points[(i + points.size() - 1) % points.size()];
        const b2Vec2& after = points[(i + 1) % points.size()];
        if (turn(before, points[i], after) <= 0) return std::nullopt;
    }

    b2PolygonShape shape;
    shape.m_count = static_cast<int32>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        shape.m_vertices[i] = points[i];
        // Crossing an edge with 1 turns it clockwise, which is outward for this winding: the
        // bottom edge (2,0) gives (0,-2), normalised to (0,-1).
        b2Vec2 normal = b2Cross(points[(i + 1) % points.size()] - points[i], 1.0f);
        normal.Normalize();
        shape.m_normals[i] = normal;
    }
    shape.m_centroid = centroid(points);
    return shape;
}

}  // namespace parser::utils
