#pragma once
// Box2D keeps a skin of b2_polygonRadius around every polygon; the import moves every written
// outline in by it. This checks a polygon the engine holds against the outline it was written
// as: as many corners, two of them on every written edge moved in by the skin, and none nearer
// than the skin to any written edge. The skin's outer faces then lie on the written ones.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace skin {

// Box2D's skin, in the units of the outlines compared (1 for physics units, 30 for pixels).
constexpr double skinDepth(double unitsPerPhysicsUnit) { return b2_polygonRadius * unitsPerPhysicsUnit; }

// corners and written in the same units and frame, either winding; tolerance in those units.
inline void expectSkinOnOutline(const std::vector<b2Vec2>& corners, const std::vector<b2Vec2>& written,
                                double depth, double tolerance) {
    ASSERT_EQ(corners.size(), written.size());
    double twiceArea = 0;  // the written outline's winding tells which side is inside
    for (std::size_t k = 0; k < written.size(); ++k) {
        const b2Vec2 a = written[k], b = written[(k + 1) % written.size()];
        twiceArea += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    const double side = twiceArea > 0 ? 1 : -1;
    for (std::size_t k = 0; k < written.size(); ++k) {
        const b2Vec2 a = written[k], b = written[(k + 1) % written.size()];
        const double length = std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
        const double nx = -side * (b.y - a.y) / length, ny = side * (b.x - a.x) / length;  // inward
        int onFace = 0;
        for (const b2Vec2 c : corners) {
            const double inside = nx * (c.x - a.x) + ny * (c.y - a.y);
            EXPECT_GT(inside, depth - tolerance) << "corner (" << c.x << ", " << c.y << ") too near edge " << k;
            if (std::abs(inside - depth) < tolerance) ++onFace;
        }
        EXPECT_EQ(onFace, 2) << "written edge " << k << " from (" << a.x << ", " << a.y << ")";
    }
}

// The corners of a polygon shape, scaled.
inline std::vector<b2Vec2> corners(const b2PolygonShape& polygon, float scale = 1) {
    std::vector<b2Vec2> points;
    for (int k = 0; k < polygon.m_count; ++k) points.push_back(scale * polygon.m_vertices[k]);
    return points;
}

}  // namespace skin
