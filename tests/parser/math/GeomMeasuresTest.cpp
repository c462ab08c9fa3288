// Measures, angles, turns and the polygon and number helpers of the geometry helpers.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "parser/math/Geom.h"
#include "platform/random/Random.h"

namespace {

using parser::math::Geom;
using parser::math::Rect;
using parser::math::Vertex;

// The sign is that of the cross product: (1, 0) × (1, 1) = 1 · 1 - 0 · 1 = 1. With y growing
// downward, a positive result means clockwise.
TEST(GeomTurns, VectorMulIsPositiveForAClockwiseTurnOnTheScreen) {
    const Vertex o(0, 0);
    const Vertex right(1, 0);
    EXPECT_DOUBLE_EQ(Geom::vectorMul(o, right, Vertex(1, 1)), 1);  // right, then down the screen
    EXPECT_DOUBLE_EQ(Geom::vectorMul(o, right, Vertex(1, -1)), -1);
    EXPECT_DOUBLE_EQ(Geom::vectorMul(o, right, Vertex(2, 0)), 0);
    // The last argument scales the result, and a negative one flips its sign: 1 · -3 = -3.
    EXPECT_DOUBLE_EQ(Geom::vectorMul(o, right, Vertex(1, 1), -3), -3);
    // The middle point is the corner, and both legs start from it: 3 · 2 + 0 · 5 = 6.
    EXPECT_DOUBLE_EQ(Geom::scalMul(Vertex(3, 0), o, Vertex(2, 5)), 6);
}

TEST(GeomMeasures, LengthsAndAreas) {
    EXPECT_DOUBLE_EQ(Geom::sideLength(Vertex(1, 1), b2Vec2(4, 5)), 5);
    EXPECT_NEAR(Geom::solveArea(Vertex(0, 0), Vertex(4, 0), Vertex(0, 3)), 6, 1e-12);
    // From the first point the sides are (12, -6) and (5, 5), so the area is (12 · 5 + 6 · 5) / 2
    // = 45.
    EXPECT_NEAR(Geom::solveArea(Vertex(-2, 7), Vertex(10, 1), Vertex(3, 12)), 45, 1e-9);
    // The true area is 1e-9, but rounding on so thin a triangle may give NaN. A caller that
    // compares the result must allow for that, as every ordering test with NaN is false.
    const double flat = Geom::solveArea(Vertex(0, 0), Vertex(1, 1e-9), Vertex(2, 0));
    EXPECT_TRUE(std::isnan(flat) || flat < 1e-6);
}

// The middle argument is the corner, and the result is in degrees without a sign. A leg of no
// length has no direction, hence NaN.
TEST(GeomAngles, GetAngleMeasuresTheCornerAndIsNaNWithoutALeg) {
    const Vertex b(1, 1);
    EXPECT_NEAR(Geom::getAngle(Vertex(5, 1), b, Vertex(1, 9)), 90, 1e-12);
    EXPECT_NEAR(Geom::getAngle(Vertex(5, 1), b, Vertex(-3, 1)), 180, 1e-12);
    EXPECT_NEAR(Geom::getAngle(Vertex(5, 1), b, Vertex(9, 1)), 0, 1e-6);
    EXPECT_NEAR(Geom::getAngle(Vertex(2, 1), b, Vertex(2, 2)), 45, 1e-12);
    EXPECT_TRUE(std::isnan(Geom::getAngle(b, b, Vertex(3, 3))));
    EXPECT_TRUE(std::isnan(Geom::getAngle(Vertex(3, 3), b, b)));
}

TEST(GeomAngles, GetTwoPointsAngleRunsClockwiseFromPlusX) {
    struct Case {
        double x, y, degrees;
    };
    // Straight left gives -180, not 180, while (-1, 1) gives 135, so code that compares angles has
    // to expect the jump there.
    const std::vector<Case> cases{{1, 0, 0},     {0, 1, 90},     {-1, 1, 135},  {-1, 0, -180},
                                  {-1, -1, -135}, {0, -1, -90},   {1, -1, -45},  {3, 3 * std::sqrt(3.0), 60}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Geom::getTwoPointsAngle(Vertex(10, 20), Vertex(10 + c.x, 20 + c.y)), c.degrees, 1e-9)
            << c.x << ", " << c.y;
    }
    // Equal points give NaN, not the 0 that std::atan2 returns for (0, 0).
    EXPECT_TRUE(std::isnan(Geom::getTwoPointsAngle(Vertex(2, 2), b2Vec2(2, 2))));
}

TEST(GeomAngles, BisectrixPointsAwayFromTheLegs) {
    // Legs along +x and +y from (0, 0): the bisector point lies on the line y = x, behind the corner.
    const Vertex v = Geom::getBisectrix(Vertex(50, 0), Vertex(0, 0), Vertex(0, 300));
    // The leg lengths, 50 and 300, do not matter. Points 100 along each leg are (100, 0) and (0,
    // 100), their middle is (50, 50), and its mirror image through the corner is (-50, -50).
    EXPECT_NEAR(v.x, -50, 1e-9);
    EXPECT_NEAR(v.y, -50, 1e-9);
    // The result lies 100 from the second point toward the first.
    const Vertex near = Geom::getMinPoint(Vertex(0, 300), Vertex(0, 0));
    EXPECT_NEAR(near.x, 0, 1e-12);
    EXPECT_NEAR(near.y, 100, 1e-12);
    const Vertex none = Geom::getMinPoint(Vertex(3, 3), Vertex(3, 3));
    EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y));
}

TEST(GeomAngles, RotateVertexTurnsClockwiseOnTheScreen) {
    struct Case {
        double x, y, angle, rx, ry;
    };
    const std::vector<Case> cases{{1, 0, 90, 0, 1}, {10, 0, 90, 0, 10}, {0, 1, 90, -1, 0},
                                  {2, 3, 180, -2, -3}, {1, 0, -90, 0, -1}, {1, 1, 45, 0, std::sqrt(2.0)}};
    for (const Case& c : cases) {
        // The angle is in degrees, and the turn is about the origin: (0, 1) by 90 gives (-1, 0).
        // The vertex number 9 is not carried over, so the result has number 0.
        const Vertex turned = Geom::rotateVertex(Vertex(c.x, c.y, 9), c.angle);
        EXPECT_NEAR(turned.x, c.rx, 1e-12);
        EXPECT_NEAR(turned.y, c.ry, 1e-12);
        EXPECT_EQ(turned.number, 0);
    }
}

TEST(GeomPolygons, CenterOfSegmentAndPolyRect) {
    const Vertex m = Geom::centerOfSegment(Vertex(-2, 4), b2Vec2(6, 0));
    EXPECT_DOUBLE_EQ(m.x, 2);
    EXPECT_DOUBLE_EQ(m.y, 2);

    const Rect box = Geom::getPolyRect(std::vector<Vertex>{{1, -2}, {-3, 5}, {4, 0}});
    EXPECT_DOUBLE_EQ(box.left(), -3);
    EXPECT_DOUBLE_EQ(box.top(), -2);
    EXPECT_DOUBLE_EQ(box.right(), 4);
    EXPECT_DOUBLE_EQ(box.bottom(), 5);

    // The minimum starts at 999 and the maximum at -999, so with no points the width is -999 - 999
    // = -1998. Callers have to rule out an empty list themselves.
    const Rect empty = Geom::getPolyRect(std::vector<Vertex>{});
    EXPECT_DOUBLE_EQ(empty.x, 999);
    EXPECT_DOUBLE_EQ(empty.y, 999);
    EXPECT_DOUBLE_EQ(empty.width, -1998);
    EXPECT_DOUBLE_EQ(empty.height, -1998);

    // Beyond 999 the starting extreme stays on that side.
    const Rect wide = Geom::getPolyRect(std::vector<b2Vec2>{{1200, 0}, {1500, 10}});
    // No x is below 999, so the left edge stays there and the width is 501, though the points span
    // only 300.
    EXPECT_DOUBLE_EQ(wide.x, 999);
    EXPECT_DOUBLE_EQ(wide.width, 1500 - 999);
    EXPECT_DOUBLE_EQ(wide.y, 0);
    EXPECT_DOUBLE_EQ(wide.height, 10);
}

// The shared generator and its twin start from the same seed and must advance together, one draw
// for each range. The range {5, 5} uses up a draw as well, though its result is fixed.
TEST(GeomNumbers, RandomDrawsFromTheGamesGenerator) {
    platform::random::generator().seed(42);
    platform::random::Random same(42);
    for (const auto& [low, high] : std::vector<std::pair<double, double>>{{-0.01, 0.007}, {10, 20}, {5, 5}}) {
        const double r = Geom::random(low, high);
        EXPECT_DOUBLE_EQ(r, low + same.next() * (high - low));
        EXPECT_GE(r, low);
        // The upper bound is left out, except where the range is a single value.
        EXPECT_TRUE(r < high || low == high);
    }
}

}  // namespace
