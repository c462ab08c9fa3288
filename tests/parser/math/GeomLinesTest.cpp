// Lines, crossings and the point tests of the geometry helpers.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <vector>

#include "parser/math/Geom.h"

namespace {

using parser::math::Geom;
using parser::math::Line;
using parser::math::Vertex;

TEST(GeomLine, GetLineGivesTheCoefficientsAndKeepsItsPoints) {
    const Vertex p1(1, 2, 7);
    const b2Vec2 p2(4, 6);
    const Line line = Geom::getLine(p1, p2);
    EXPECT_DOUBLE_EQ(line.a, 4);
    EXPECT_DOUBLE_EQ(line.b, -3);
    EXPECT_DOUBLE_EQ(line.c, -4 * 1 + 3 * 2);
    ASSERT_TRUE(line.p1 && line.p2);
    EXPECT_EQ(line.p1->number, 7);
    EXPECT_EQ(line.p2->x, 4);
    EXPECT_EQ(line.p2->y, 6);
    // Both points lie on it.
    EXPECT_DOUBLE_EQ(line.a * p2.x + line.b * p2.y + line.c, 0);
    EXPECT_FALSE(Line(1, 2, 3).p1.has_value());
}

TEST(GeomLine, CrossLinesFindsTheCrossingOfAnyTwoLinesThatMeet) {
    struct Case {
        Line l, m;
        double x, y;
    };
    const std::vector<Case> cases{
        {Geom::getLine(Vertex(0, 0), Vertex(10, 10)), Geom::getLine(Vertex(0, 10), Vertex(10, 0)), 5, 5},
        // A vertical line (b = 0) first: y comes from the other line.
        {Geom::getLine(Vertex(3, 0), Vertex(3, 1)), Geom::getLine(Vertex(0, 1), Vertex(6, 4)), 3, 2.5},
        {Geom::getLine(Vertex(0, 1), Vertex(6, 4)), Geom::getLine(Vertex(3, 0), Vertex(3, 1)), 3, 2.5},
        {Line(0, 1, -7), Line(1, 0, 2), -2, 7},
    };
    for (const Case& c : cases) {
        const auto cross = Geom::crossLines(c.l, c.m);
        ASSERT_TRUE(cross.has_value());
        EXPECT_NEAR(cross->x, c.x, 1e-12);
        EXPECT_NEAR(cross->y, c.y, 1e-12);
    }
}

TEST(GeomLine, ParallelAndEqualLinesDoNotCross) {
    const Line l = Geom::getLine(Vertex(0, 0), Vertex(4, 2));
    const Line shifted = Geom::getLine(Vertex(0, 1), Vertex(4, 3));
    const Line again = Geom::getLine(Vertex(8, 4), Vertex(-4, -2));
    EXPECT_TRUE(Geom::isParallelLines(l, shifted));
    EXPECT_FALSE(Geom::isEqualLines(l, shifted));
    EXPECT_TRUE(Geom::isEqualLines(l, again));
    EXPECT_FALSE(Geom::crossLines(l, shifted).has_value());
    EXPECT_FALSE(Geom::crossLines(l, l).has_value());
    EXPECT_FALSE(Geom::crossLines(l, again).has_value());
}

TEST(GeomTests, PointInRectTakesEitherCornerOrderAndItsEdges) {
    const Vertex a(4, 8);
    const Vertex b(0, 2);
    EXPECT_TRUE(Geom::pointInRect(Vertex(2, 5), a, b));
    EXPECT_TRUE(Geom::pointInRect(Vertex(0, 8), b, a));
    EXPECT_TRUE(Geom::pointInRect(Vertex(4 + 1e-11, 2 - 1e-11), a, b));
    EXPECT_FALSE(Geom::pointInRect(Vertex(4 + 1e-9, 5), a, b));
    EXPECT_FALSE(Geom::pointInRect(Vertex(2, 1.99), a, b));
}

TEST(GeomTests, PointInSegmentHoldsItsEndsButNotItsLineBeyond) {
    const Vertex a(1, 1);
    const Vertex b(5, 3);
    EXPECT_TRUE(Geom::pointInSegment(a, b, a));
    EXPECT_TRUE(Geom::pointInSegment(a, b, b));
    EXPECT_TRUE(Geom::pointInSegment(a, b, Vertex(3, 2)));
    EXPECT_FALSE(Geom::pointInSegment(a, b, Vertex(7, 4)));     // on the line, beyond b
    EXPECT_FALSE(Geom::pointInSegment(a, b, Vertex(3, 2.001)));  // beside it
}

TEST(GeomTests, PointInPolyCountsCrossingsAbove) {
    // A convex quadrilateral, clockwise on the screen, with a vertical edge on the left.
    const std::vector<Vertex> quad{{0, 0}, {10, -4}, {12, 8}, {0, 10}};
    struct Case {
        Vertex p;
        bool inside;
    };
    const std::vector<Case> cases{
        {{5, 3}, true}, {{1, 9}, true}, {{10.5, 0}, true},
        {{5, -5}, false},  // above the shape: nothing above it
        {{5, 12}, false},  // below: two edges above it
        {{13, 4}, false},  // beside it
        {{10, 5}, false},  // inside, but straight below the top corner, which counts for both its edges
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Geom::pointInPoly(c.p, quad), c.inside) << c.p.x << ", " << c.p.y;
    }
    const std::vector<b2Vec2> physics{{0, 0}, {1, -0.4F}, {1.2F, 0.8F}, {0, 1}};
    EXPECT_TRUE(Geom::pointInPoly(b2Vec2(0.5F, 0.3F), physics));
}

TEST(GeomTests, PtsInTriangleSkipsItsOwnCornersAndAllowsAnAreaOfFive) {
    std::vector<Vertex> pts{{0, 0}, {100, 0}, {0, 100}, {20, 20}, {200, 200}};
    const Vertex& a = pts[0];
    const Vertex& b = pts[1];
    const Vertex& c = pts[2];
    std::vector<const Vertex*> corners{&a, &b, &c};
    EXPECT_FALSE(Geom::ptsInTriangle(a, b, c, corners));
    // Copies of the corners are other vertices: they lie on the triangle.
    EXPECT_TRUE(Geom::ptsInTriangle(a, b, c, std::vector<Vertex>{Vertex(0, 0)}));
    EXPECT_TRUE(Geom::ptsInTriangle(a, b, c, pts));  // (20, 20) lies inside
    pts[3] = Vertex(50.02, 50.02);                     // 0.03 outside the long edge: within the tolerance
    EXPECT_TRUE(Geom::ptsInTriangle(pts[0], pts[1], pts[2], pts));
    pts[3] = Vertex(52, 52);
    EXPECT_FALSE(Geom::ptsInTriangle(pts[0], pts[1], pts[2], pts));
}

}  // namespace
