/*
 * Checks how outlines become Box2D polygons without the engine's own hull building.
 * convexPolygon() yields a shape or nothing, and the tests compare its vertices, normals and mass
 * with known values or with b2PolygonShape::Set. fanPieces() cuts an outline that is too large
 * into pieces that convexPolygon() accepts. The last test puts such shapes into a running world.
 */
#include "parser/utils/ShapeDrawingConvex.h"

#include <cmath>
#include <limits>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

namespace parser::utils {
namespace {

using Outline = std::vector<b2Vec2>;

// Clockwise on the screen (y down) is counter-clockwise in the engine's axes.
const Outline kScreenClockwiseSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(ShapeDrawingConvex, KeepsOurVertexOrderInTheEngineWinding) {
    const auto shape = convexPolygon(kScreenClockwiseSquare);
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->m_count, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shape->m_vertices[i], kScreenClockwiseSquare[i]) << i;
    EXPECT_NEAR(shape->m_centroid.x, 0.5f, 1e-6f);
    EXPECT_NEAR(shape->m_centroid.y, 0.5f, 1e-6f);
    // The edge from (0,0) to (1,0) has the outward normal (0,-1), and negative y is up on the
    // screen.
    EXPECT_NEAR(shape->m_normals[0].y, -1, 1e-6f);  // the top edge faces up the screen

    // The opposite winding is read backwards, so the last corner given, (0,0), becomes vertex 0.
    const auto reversed = convexPolygon({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    ASSERT_TRUE(reversed);
    EXPECT_EQ(reversed->m_vertices[0], b2Vec2(0, 0));
    EXPECT_EQ(reversed->m_vertices[1], b2Vec2(1, 0));
}

TEST(ShapeDrawingConvex, MassMatchesTheEnginesOwnPolygon) {
    const Outline hexagon = {{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}, {-1, 1}};
    b2PolygonShape engine;
    engine.Set(hexagon.data(), static_cast<int32>(hexagon.size()));
    const auto ours = convexPolygon(hexagon);
    ASSERT_TRUE(ours);
    b2MassData a, b;
    // Both masses are the area, 6: a 2 by 2 square plus two triangles of area 1. Inertia is taken
    // about the shape's origin and grows with squared distance, hence its looser tolerance.
    engine.ComputeMass(&a, 1);
    ours->ComputeMass(&b, 1);
    EXPECT_NEAR(a.mass, b.mass, 1e-5f);
    EXPECT_NEAR(a.I, b.I, 1e-4f);
    EXPECT_NEAR(a.center.x, b.center.x, 1e-5f);
    EXPECT_NEAR(a.center.y, b.center.y, 1e-5f);
}

TEST(ShapeDrawingConvex, RefusesOutlinesTheEngineWouldAbortOn) {
    const std::vector<Outline> bad = {
        {},
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 0}, {2, 0}},                          // no area
        {{0, 0}, {1, 0}, {1, 0.0001f}},                    // corners welded together
        {{0, 0}, {2, 0}, {1, 0.2f}, {2, 2}, {0, 2}},       // concave
        {{0, 0}, {1, 1}, {1, 0}, {0, 1}},                  // crossing itself
        {{0, 0}, {1, 0}, {b2Vec2(1, 1).x, std::numeric_limits<float>::quiet_NaN()}},
        {{0, 0}, {1, 0}, {1.5f, 0.5f}, {1.5f, 1}, {1, 1.5f}, {0.5f, 1.5f}, {0, 1.2f}, {-0.5f, 1}, {-0.5f, 0.5f}},
    };
    // The index in the message tells which outline was wrongly accepted, and EXPECT lets the
    // remaining ones run.
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(convexPolygon(bad[i])) << "outline " << i;
}

TEST(ShapeDrawingConvex, DropsRepeatedAndStraightCorners) {
    // Seven points shrink to four: the midpoint (0.5,0), the second (1,0) and the closing (0,0)
    // add no corner.
    const auto shape = convexPolygon({{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->m_count, 4);
}

TEST(ShapeDrawingConvex, FansOfAtMostEightCoverALargeOutline) {
    Outline circle;
    for (int i = 0; i < 20; ++i) {
        const float a = static_cast<float>(i) * b2_pi / 10;
        circle.emplace_back(std::cos(a), std::sin(a));
    }
    const auto pieces = fanPieces(circle);
    // All pieces share the first corner. A piece of eight corners covers 6 triangles, and a 20-gon
    // has 18, which makes 3 pieces.
    ASSERT_EQ(pieces.size(), 3u);
    float area = 0;
    for (const Outline& piece : pieces) {
        EXPECT_LE(piece.size(), 8u);
        EXPECT_EQ(piece.front(), circle.front());
        const auto shape = convexPolygon(piece);
        ASSERT_TRUE(shape);
        b2MassData mass;
        shape->ComputeMass(&mass, 1);
        // With density 1 the mass equals the area, so a gap or an overlap between pieces would
        // change the sum.
        area += mass.mass;
    }
    EXPECT_NEAR(area, 10 * std::sin(b2_pi / 10), 1e-4f);  // the 20-gon's area
    EXPECT_EQ(fanPieces(kScreenClockwiseSquare).size(), 1u);
}

TEST(ShapeDrawingConvex, EngineCollidesOurPolygon) {
    b2World world(b2Vec2(0, 10));
    b2BodyDef floorDef;
    b2Body* floor = world.CreateBody(&floorDef);
    const auto slab = convexPolygon({{-5, 1}, {5, 1}, {5, 2}, {-5, 2}});
    floor->CreateFixture(&*slab, 0);
    b2BodyDef boxDef;
    boxDef.type = b2_dynamicBody;
    b2Body* box = world.CreateBody(&boxDef);
    const auto square = convexPolygon(kScreenClockwiseSquare);
    box->CreateFixture(&*square, 1);
    // The square starts in contact with the slab. Without a collision, 90 frames (3 s) of free
    // fall would take it about 45 units down.
    for (int i = 0; i < 90; ++i) world.Step(1.0f / 30, 10, 10);
    EXPECT_NEAR(box->GetPosition().y, 0, 0.05f);  // resting on the slab's top at y 1
}

}  // namespace
}  // namespace parser::utils
