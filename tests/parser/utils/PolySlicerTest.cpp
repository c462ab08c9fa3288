/*
 * Splits pixel polygons into convex clockwise parts with getPolyParts, and turns them into inset
 * outlines in physics units with getEngineParts. Every corner carries a number, at first its
 * index, so a split can be compared as lists of numbers and its points traced back to the polygon.
 * Real level shapes pin the exact cuts and their order. Convex shapes must come back whole, and
 * broken input must end in convex parts or none. Convexity is judged by Geom::vectorMul over three
 * corners in a row, which is never negative for a clockwise convex part.
 */
#include "parser/utils/PolySlicer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "parser/math/Geom.h"
#include "parser/math/Vertex.h"
#include "parser/support/PolygonArea.h"
#include "parser/support/SkinOutline.h"
#include "TestNames.h"

namespace {

using parser::math::Geom;
using parser::math::Vertex;
using parser::utils::PolySlicer;
using Polygon = PolySlicer::Polygon;

Polygon numbered(const std::vector<std::pair<double, double>>& points) {
    Polygon polygon;
    for (const auto& [x, y] : points) {
        // The size is read before the corner is added, so the first corner gets number 0 and
        // numbers equal indices.
        polygon.emplace_back(x, y, static_cast<int>(polygon.size()));
    }
    return polygon;
}

// Drops the coordinates and keeps the order of the parts and of the corners within them, so a
// comparison also pins where each part starts.
std::vector<std::vector<int>> numbersOf(const std::vector<Polygon>& parts) {
    std::vector<std::vector<int>> numbers;
    for (const Polygon& part : parts) {
        std::vector<int>& list = numbers.emplace_back();
        for (const Vertex& v : part) {
            list.push_back(v.number);
        }
    }
    return numbers;
}

// Each part lists the very points of the polygon whose numbers it carries.
void expectPointsOf(const Polygon& polygon, const std::vector<Polygon>& parts) {
    for (const Polygon& part : parts) {
        for (const Vertex& v : part) {
            // The number is used as an index below, so it is checked first. A failed ASSERT leaves
            // only this helper; the calling test goes on.
            ASSERT_GE(v.number, 0);
            ASSERT_LT(v.number, static_cast<int>(polygon.size()));
            EXPECT_EQ(v.x, polygon[static_cast<std::size_t>(v.number)].x);
            EXPECT_EQ(v.y, polygon[static_cast<std::size_t>(v.number)].y);
        }
    }
}

// Corners 2 and 3 are the reflex ones. At corner 2 the edges (87.3, 83) and (87.2, 43) have a
// cross product of about -3484, where a clockwise convex corner gives a positive one.
const Polygon LEVEL8_GROUND = numbered({{-307.2, -116.5},
                                        {-27, -116.5},
                                        {60.3, -33.5},
                                        {147.5, 9.5},
                                        {332.8, 15.5},
                                        {332.8, 116.5},
                                        {-306.2, 116.5}});

// Corners 3, 6 and 8 are reflex; the other nine turn clockwise.
const Polygon LEVEL8_CART = numbered({{47.3, 34.5},
                                      {-82.5, 34.5},
                                      {-82.5, -20},
                                      {-47.4, -20},
                                      {-47.4, -42.2},
                                      {-9.6, -42.2},
                                      {10, -20.4},
                                      {47.4, -13.6},
                                      {58.4, 0.1},
                                      {71.3, -3.2},
                                      {82.5, -2.5},
                                      {82.1, 19}});

TEST(PolySlicerLevel8, GroundIsWoundClockwiseAndSplitsIntoThreeParts) {
    EXPECT_TRUE(PolySlicer::getOrient(LEVEL8_GROUND));
    const std::vector<Polygon> parts = PolySlicer::getPolyParts(LEVEL8_GROUND);
    // Two cuts, 2-6 and 3-6, give three parts, and each cut removes one reflex corner. Both ends
    // of a cut appear in the two parts beside it.
    EXPECT_EQ(numbersOf(parts), (std::vector<std::vector<int>>{{0, 1, 2, 6}, {2, 3, 6}, {3, 4, 5, 6}}));
    expectPointsOf(LEVEL8_GROUND, parts);
}

TEST(PolySlicerLevel8, CartIsWoundClockwiseAndSplitsIntoSixParts) {
    EXPECT_TRUE(PolySlicer::getOrient(LEVEL8_CART));
    const std::vector<Polygon> parts = PolySlicer::getPolyParts(LEVEL8_CART);
    // Five cuts make the six parts: 3-11, 6-11, 8-11, 6-8 and 4-6. Each has a reflex corner at one
    // end at least, and the part 6, 8, 11 is bounded by cuts alone.
    EXPECT_EQ(numbersOf(parts), (std::vector<std::vector<int>>{
                                    {0, 1, 2, 3, 11}, {3, 4, 6, 11}, {6, 8, 11}, {6, 7, 8}, {8, 9, 10, 11}, {4, 5, 6}}));
    expectPointsOf(LEVEL8_CART, parts);
}

// Each engine part is its split part in physics units moved in by Box2D's skin, corner k
// still the corner of the part's corner k.
TEST(PolySlicerLevel8, EnginePartsKeepTheSplitsOrderInPhysicsUnits) {
    const std::vector<PolySlicer::Outline> outlines = PolySlicer::getEngineParts(LEVEL8_CART, 1.0 / 30);
    const std::vector<Polygon> parts = PolySlicer::getPolyParts(LEVEL8_CART);
    // The outlines are matched to the parts by index, so no part may be dropped or fanned into
    // several.
    ASSERT_EQ(outlines.size(), parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE("part " + std::to_string(i));
        PolySlicer::Outline written;
        // Builds the part as it was before the inset, in physics units: x = 47.3 becomes about
        // 1.577.
        for (const Vertex& v : parts[i]) written.emplace_back(static_cast<float>(v.x / 30), static_cast<float>(v.y / 30));
        skin::expectSkinOnOutline(outlines[i], written, skin::skinDepth(1), 1e-5);
        // The size check in the condition skips the search when the counts differ, as corner k
        // would then have no partner.
        for (std::size_t k = 0; k < written.size() && outlines[i].size() == written.size(); ++k) {
            // The inset moves a corner only slightly, so the outline corner nearest to written
            // corner k should stand at index k. An outline that started at another corner would
            // have the same shape but fail here.
            const auto nearest = std::min_element(outlines[i].begin(), outlines[i].end(), [&](b2Vec2 a, b2Vec2 b) {
                return (a - written[k]).LengthSquared() < (b - written[k]).LengthSquared();
            });
            EXPECT_EQ(nearest - outlines[i].begin(), static_cast<std::ptrdiff_t>(k));
        }
    }
}

struct ConvexCase {
    const char* name;
    // Corners in clockwise order; the tests derive the other winding from them.
    std::vector<std::pair<double, double>> points;
};

void PrintTo(const ConvexCase& c, std::ostream* out) { *out << c.name; }

class PolySlicerConvex : public testing::TestWithParam<ConvexCase> {};

// Without a reflex corner nothing is cut, so the single part is the input itself, with the same
// start, order and numbers.
TEST_P(PolySlicerConvex, ComesBackWholeClockwiseWhateverTheNumbers) {
    Polygon clockwise = numbered(GetParam().points);
    for (Vertex& v : clockwise) {
        // Gives 40, 39, 38 and so on: descending and not starting at 0, so a split that renumbered
        // or sorted the corners would be noticed.
        v.number = 40 - v.number;  // numbers matter only where a cut is made
    }
    const std::vector<Polygon> parts = PolySlicer::getPolyParts(clockwise);
    ASSERT_EQ(parts.size(), 1U);
    ASSERT_EQ(parts[0].size(), clockwise.size());
    for (std::size_t i = 0; i < clockwise.size(); ++i) {
        EXPECT_EQ(parts[0][i].x, clockwise[i].x);
        EXPECT_EQ(parts[0][i].y, clockwise[i].y);
        EXPECT_EQ(parts[0][i].number, clockwise[i].number);
    }
}

TEST_P(PolySlicerConvex, CounterClockwiseComesBackReversedAndRenumbered) {
    const Polygon clockwise = numbered(GetParam().points);
    // Reading the list backwards swaps the winding. The triangle (0, 0), (40, 10), (5, 30) becomes
    // (5, 30), (40, 10), (0, 0).
    const Polygon counter(clockwise.rbegin(), clockwise.rend());
    EXPECT_FALSE(PolySlicer::getOrient(counter));
    const std::vector<Polygon> parts = PolySlicer::getPolyParts(counter);
    ASSERT_EQ(parts.size(), 1U);
    ASSERT_EQ(parts[0].size(), counter.size());
    for (std::size_t i = 0; i < counter.size(); ++i) {
        // The part must run through the input from its end, which makes it clockwise again, with
        // numbers counting up from 0.
        const Vertex& original = counter[counter.size() - 1 - i];
        EXPECT_EQ(parts[0][i].x, original.x);
        EXPECT_EQ(parts[0][i].y, original.y);
        EXPECT_EQ(parts[0][i].number, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < parts[0].size(); ++i) {
        // Zero is allowed because the shape with a straight corner has three points on one line.
        // Adding size - 1 before the modulo finds the previous corner without letting the unsigned
        // index wrap below 0.
        EXPECT_GE(Geom::vectorMul(parts[0][(i + parts[0].size() - 1) % parts[0].size()], parts[0][i],
                                  parts[0][(i + 1) % parts[0].size()]),
                  0);
    }
}

// Clockwise on the screen (y down).
INSTANTIATE_TEST_SUITE_P(Shapes, PolySlicerConvex,
                         testing::Values(ConvexCase{"triangle", {{0, 0}, {40, 10}, {5, 30}}},
                                         ConvexCase{"rectangle", {{-50, -8.5}, {50, -8.5}, {50, 8.5}, {-50, 8.5}}},
                                         ConvexCase{"octagon",
                                                    {{10, 0}, {20, 0}, {30, 10}, {30, 20}, {20, 30}, {10, 30},
                                                     {0, 20}, {0, 10}}},
                                         ConvexCase{"with a straight corner", {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {0, 10}}}),
                         testnames::ByName());

TEST(PolySlicerOrient, IsJudgedAtTheLowestThenRightmostCorner) {
    // The lowest edge is level: its right end (index 2) decides, and there the turn is clockwise.
    EXPECT_TRUE(PolySlicer::getOrient(numbered({{0, 0}, {30, 0}, {30, 20}, {15, 5}, {0, 20}})));
    // The same corners in reverse. The deciding corner is again (30, 20), but its neighbours have
    // changed places, so the cross product goes from 300 to -300.
    EXPECT_FALSE(PolySlicer::getOrient(numbered({{0, 20}, {15, 5}, {30, 20}, {30, 0}, {0, 0}})));
}

struct BadCase {
    const char* name;
    Polygon points;
    // In square pixels. At 0 the case promises no area, and the coverage checks are skipped.
    double area = 0;  // what the parts must cover, for the inputs that have an area to split
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

class PolySlicerBadInput : public testing::TestWithParam<BadCase> {};

// Whatever comes back, every part is convex and the engine outlines all fit Box2D. An input
// that has an area is split into parts that cover it, and gives the engine outlines.
TEST_P(PolySlicerBadInput, EndsWithConvexPartsOrNone) {
    // Runs the input through both the plain split and the engine path, since each has to cope with
    // it by itself.
    const Polygon& points = GetParam().points;
    const double whole = GetParam().area;
    const std::vector<Polygon> parts = PolySlicer::getPolyParts(points);
    double covered = 0;
    for (const Polygon& part : parts) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            EXPECT_GE(Geom::vectorMul(part[(i + part.size() - 1) % part.size()], part[i], part[(i + 1) % part.size()]),
                      0);
        }
        covered += polygon_test::area(part);
    }
    const std::vector<PolySlicer::Outline> outlines = PolySlicer::getEngineParts(points, 1.0 / 30);
    double engineArea = 0;
    for (const PolySlicer::Outline& outline : outlines) {
        ASSERT_TRUE(PolySlicer::fitsEngine(outline));
        b2PolygonShape shape;
        // Goes through Box2D's own Set as well, which asserts on a polygon it can't build.
        shape.Set(outline.data(), static_cast<int32>(outline.size()));
        engineArea += polygon_test::area(outline);
    }
    if (whole > 0) {
        // The tolerance grows with the area, as rounding does. Overlapping parts would give too
        // much and a missing one too little.
        EXPECT_NEAR(covered, whole, whole * 1e-9);
        EXPECT_FALSE(outlines.empty());
        EXPECT_GT(engineArea, 0);
        // Areas shrink by the square of the scale: 800 square pixels are about 0.889 in physics
        // units, and the inset must leave less than that.
        EXPECT_LT(engineArea, whole / (30 * 30));  // moved in by the skin
    }
}

const double NaN = std::numeric_limits<double>::quiet_NaN();

// The repeated corner case covers 40 * 30 less a notch of 40 * 20 / 2, which is 800. The hairline
// spike covers 5000, plus 0.125 for a spike 0.001 wide and 250 high, plus 0.025 for the slightly
// raised edge beside it. The bow tie and the star cross their own edges, so they state no area and
// only the form of their parts is checked.
INSTANTIATE_TEST_SUITE_P(
    Degenerate, PolySlicerBadInput,
    testing::Values(BadCase{"empty", {}}, BadCase{"two points", numbered({{0, 0}, {10, 0}})},
                    BadCase{"on one line", numbered({{0, 0}, {10, 0}, {20, 0}, {30, 0}})},
                    BadCase{"one point four times", numbered({{5, 5}, {5, 5}, {5, 5}, {5, 5}})},
                    BadCase{"bow tie", numbered({{0, 0}, {30, 30}, {30, 0}, {0, 30}})},
                    BadCase{"crossing star", numbered({{0, -50}, {29, 40}, {-48, -15}, {48, -15}, {-29, 40}})},
                    BadCase{"repeated corner", numbered({{0, 0}, {40, 0}, {40, 0}, {40, 30}, {20, 10}, {0, 30}}), 800},
                    BadCase{"hairline spike",
                            numbered({{0, 0}, {100, 0}, {100, 50}, {50, 50.001}, {50, 300}, {49.999, 50}, {0, 50}}),
                            5000.15},
                    BadCase{"not a number", numbered({{0, 0}, {NaN, 0}, {10, 10}})},
                    BadCase{"infinite", numbered({{0, 0}, {std::numeric_limits<double>::infinity(), 0}, {10, 10}})},
                    BadCase{"far beyond the world", numbered({{0, 0}, {1e12, 0}, {1e12, 1e12}})}),
    testnames::ByName());

// Covers too few corners, a coordinate that is not a number, and a polygon without area.
TEST(PolySlicerBadInput, PolygonsThatCannotBeSplitGiveNoParts) {
    EXPECT_TRUE(PolySlicer::getPolyParts(numbered({{0, 0}, {10, 0}})).empty());
    EXPECT_TRUE(PolySlicer::getPolyParts(numbered({{0, 0}, {NaN, 0}, {10, 10}})).empty());
    EXPECT_TRUE(PolySlicer::getEngineParts(numbered({{0, 0}, {10, 0}, {20, 0}, {30, 0}}), 1.0 / 30).empty());
    // This polygon splits well at a proper scale, so an empty result here can only come from the
    // scale of 0, or NaN on the next line.
    EXPECT_TRUE(PolySlicer::getEngineParts(LEVEL8_GROUND, 0).empty());
    EXPECT_TRUE(PolySlicer::getEngineParts(LEVEL8_GROUND, NaN).empty());
}

}  // namespace

namespace {

TEST(PolySlicerSmall, OutlineBelowTheEarTestsToleranceStillSplits) {
    // Every corner lies within the ear test's area tolerance of every triangle here, so
    // the split falls back to the exact test instead of finding no ear.
    const Polygon arrow = numbered({{0, 0}, {1, 0.5}, {2, 0}, {1, 1.5}});
    // Corner 1 at (1, 0.5) is the only reflex one, so the single cut runs from there to corner 3
    // at (1, 1.5).
    const std::vector<Polygon> parts = PolySlicer::getPolyParts(arrow);
    ASSERT_EQ(parts.size(), 2U);
    double sum = 0;
    for (const Polygon& part : parts) {
        ASSERT_EQ(part.size(), 3U);
        sum += Geom::solveArea(part[0], part[1], part[2]);
    }
    // The cut is 1 long and the outer corners lie 1 to either side, so each triangle has an area
    // of 0.5.
    EXPECT_NEAR(sum, 1, 1e-9);
}

}  // namespace
