// Outlines for Box2D: which ones b2PolygonShape::Set takes as they stand, and how the rest
// are made to fit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "parser/utils/PolySlicer.h"
#include "TestNames.h"

namespace {

using parser::utils::PolySlicer;
using Outline = PolySlicer::Outline;

// Clockwise on the screen (y down).
const Outline SQUARE{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Corner 0 lies at (radius, 0) and the angle grows from there. With y down this runs clockwise:
// four corners of radius 1 give right, bottom, left, top, apart from rounding.
Outline regular(int corners, double radius) {
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        outline.emplace_back(static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle)));
    }
    return outline;
}

// A case's name as a test name: spaces and dashes become underscores.
struct FitCase {
    const char* name;
    Outline outline;
    // Expected answer of both fitsEngine and setShape, which must agree.
    bool fits;
};

// GoogleTest finds this by its name and argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class PolySlicerFits : public testing::TestWithParam<FitCase> {};

// An accepted outline must arrive in the shape corner for corner, and a refused one must leave the
// shape as it was.
TEST_P(PolySlicerFits, TellsWhatBox2DTakesAsItStands) {
    const FitCase& c = GetParam();
    EXPECT_EQ(PolySlicer::fitsEngine(c.outline), c.fits);
    b2PolygonShape shape;
    // A known 6 by 6 box goes in first, so that a refused outline can be seen to have changed
    // nothing.
    shape.SetAsBox(3, 3);
    EXPECT_EQ(PolySlicer::setShape(shape, c.outline), c.fits);
    if (c.fits) {
        ASSERT_EQ(shape.m_count, static_cast<int32>(c.outline.size()));
        for (std::size_t i = 0; i < c.outline.size(); ++i) {
            // Exact equality at the same index. Box2D's Set starts its hull at the rightmost
            // corner, for the plain square at (1, 0), which is index 1 of the outline; setShape
            // has to give the corners back in the caller's order.
            EXPECT_EQ(shape.m_vertices[i].x, c.outline[i].x) << i;
            EXPECT_EQ(shape.m_vertices[i].y, c.outline[i].y) << i;
            // Each normal still belongs to the edge that starts at its vertex.
            const b2Vec2 edge = c.outline[(i + 1) % c.outline.size()] - c.outline[i];
            // Guards against turning the vertices back without their normals: the square's first
            // edge is (1, 0), and the normal of the next edge, also (1, 0), would give a product
            // of 1 instead of 0.
            EXPECT_NEAR(b2Dot(shape.m_normals[i], edge), 0, 1e-5) << i;
        }
    } else {
        EXPECT_EQ(shape.m_count, 4);  // untouched
        // SetAsBox(3, 3) puts its first vertex at (-3, -3).
        EXPECT_EQ(shape.m_vertices[0].x, -3);
    }
}

const float NaN = std::numeric_limits<float>::quiet_NaN();

// The octagon and the nine corners stand on either side of Box2D's limit of 8 vertices. The second
// square starts at (1, 1) to show that the starting corner is free. The welded pair is (1, 0) and
// (1.001, 0.001), about 0.0014 apart.
INSTANTIATE_TEST_SUITE_P(
    Outlines, PolySlicerFits,
    testing::Values(FitCase{"square", SQUARE, true},
                    FitCase{"square from another corner", {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, true},
                    FitCase{"octagon", regular(8, 1), true},
                    FitCase{"nine corners", regular(9, 1), false},
                    FitCase{"two points", {{0, 0}, {1, 0}}, false},
                    FitCase{"counter-clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false},
                    FitCase{"reflex corner", {{0, 0}, {2, 0}, {1, 0.5F}, {2, 2}, {0, 2}}, false},
                    FitCase{"corner on an edge", {{0, 0}, {0.5F, 0}, {1, 0}, {1, 1}, {0, 1}}, false},
                    FitCase{"points Box2D welds", {{0, 0}, {1, 0}, {1.001F, 0.001F}, {1, 1}, {0, 1}}, false},
                    FitCase{"all on one line", {{0, 0}, {1, 0}, {2, 0}}, false},
                    FitCase{"no room inside", {{0, 0}, {0.004F, 0}, {0.004F, 0.004F}}, false},
                    FitCase{"not a number", {{0, 0}, {NaN, 0}, {1, 1}}, false},
                    FitCase{"far out", {{0, 0}, {1e6F, 0}, {1e6F, 1e6F}}, false}),
    testnames::ByName());

// A piece holds at most 8 corners. The first takes 8 new ones; each later piece repeats corner 0
// and the last corner of the piece before, which leaves room for 6 new ones: 8 + 6 + 6 = 20. The
// repeated pair is the cut that neighbouring pieces share.
TEST(PolySlicerFitEngine, FansALargeOutlineFromItsFirstPoint) {
    const Outline twenty = regular(20, 2);
    const std::vector<Outline> pieces = PolySlicer::fitEngine(twenty);
    // Corners 0-7, then 0 and 7-13, then 0 and 13-19.
    ASSERT_EQ(pieces.size(), 3U);
    const std::vector<std::vector<int>> expected{{0, 1, 2, 3, 4, 5, 6, 7}, {0, 7, 8, 9, 10, 11, 12, 13},
                                                 {0, 13, 14, 15, 16, 17, 18, 19}};
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        ASSERT_EQ(pieces[p].size(), expected[p].size());
        for (std::size_t k = 0; k < expected[p].size(); ++k) {
            // Compared exactly, since fanning only picks corners and must not compute new ones;
            // neighbours then meet without a gap.
            EXPECT_EQ(pieces[p][k].x, twenty[static_cast<std::size_t>(expected[p][k])].x);
            EXPECT_EQ(pieces[p][k].y, twenty[static_cast<std::size_t>(expected[p][k])].y);
        }
        EXPECT_TRUE(PolySlicer::fitsEngine(pieces[p]));
    }
}

// (0.5, 1) lies on the straight edge from (1, 1) to (0, 1) and goes. (0, 0) is only 0.001 from (0,
// 0.001) and goes too: the earlier corner of a close pair stays. The four that remain still start
// at (1, 1).
TEST(PolySlicerFitEngine, DropsWeldedAndStraightCornersAndKeepsTheOrder) {
    const Outline messy{{1, 1}, {0.5F, 1}, {0, 1}, {0, 0.001F}, {0, 0}, {1, 0}};
    const std::vector<Outline> pieces = PolySlicer::fitEngine(messy);
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_EQ(pieces[0], (Outline{{1, 1}, {0, 1}, {0, 0.001F}, {1, 0}}));
    EXPECT_TRUE(PolySlicer::fitsEngine(pieces[0]));
}

TEST(PolySlicerFitEngine, GivesNothingForWhatHasNoArea) {
    EXPECT_TRUE(PolySlicer::fitEngine({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).empty());
    // The sides are about 0.001 long, so the corners lie too close together for a triangle to
    // remain.
    EXPECT_TRUE(PolySlicer::fitEngine({{0, 0}, {0.001F, 0}, {0, 0.001F}}).empty());
    EXPECT_TRUE(PolySlicer::fitEngine({{0, 0}, {NaN, 1}, {1, 1}}).empty());
    EXPECT_TRUE(PolySlicer::fitEngine({}).empty());
}

struct InsetCase {
    const char* name;
    Outline outline;
    // In the same unit as the outline; negative or NaN depths must give an empty result.
    double depth;
    Outline inset;  // empty: nothing left
};

void PrintTo(const InsetCase& c, std::ostream* out) { *out << c.name; }

class PolySlicerInset : public testing::TestWithParam<InsetCase> {};

TEST_P(PolySlicerInset, MovesEveryEdgeInAndKeepsTheCornersOrder) {
    const InsetCase& c = GetParam();
    const Outline inset = PolySlicer::insetOutline(c.outline, c.depth);
    // Has to stop the test on a mismatch, because the loop indexes both lists. For cases that
    // expect nothing this is the whole check.
    ASSERT_EQ(inset.size(), c.inset.size());
    for (std::size_t i = 0; i < inset.size(); ++i) {
        EXPECT_NEAR(inset[i].x, c.inset[i].x, 1e-6) << i;
        EXPECT_NEAR(inset[i].y, c.inset[i].y, 1e-6) << i;
    }
}

// A corner of a right angle moves in by the depth on both axes; one of 45 degrees by
// depth / tan(22.5 degrees) = depth (1 + sqrt 2) along its edges.
const float DIAGONAL = static_cast<float>(0.1 * (1 + std::numbers::sqrt2));

// DIAGONAL is about 0.2414, so the triangle's corner (1, 0) moves to (0.7586, 0.1). Its inner
// circle has a radius of (2 - sqrt 2) / 2, about 0.293, so a depth of 0.3 leaves nothing. Each end
// of a chamfer loses depth * (sqrt 2 - 1): the small one is 0.0707 long and is used up at 0.0707 /
// 0.828 = 0.085, while the large one only shifts its corners from 0.5 to about 0.459.
INSTANTIATE_TEST_SUITE_P(
    Outlines, PolySlicerInset,
    testing::Values(
        InsetCase{"square", SQUARE, 0.1, {{0.1F, 0.1F}, {0.9F, 0.1F}, {0.9F, 0.9F}, {0.1F, 0.9F}}},
        InsetCase{"square from another corner", {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, 0.1,
                  {{0.9F, 0.9F}, {0.1F, 0.9F}, {0.1F, 0.1F}, {0.9F, 0.1F}}},
        InsetCase{"right triangle", {{0, 0}, {1, 0}, {0, 1}}, 0.1,
                  {{0.1F, 0.1F}, {1 - DIAGONAL, 0.1F}, {0.1F, 1 - DIAGONAL}}},
        InsetCase{"no depth", SQUARE, 0, SQUARE},
        InsetCase{"straight corner left out", {{0, 0}, {0.5F, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.1,
                  {{0.1F, 0.1F}, {0.9F, 0.1F}, {0.9F, 0.9F}, {0.1F, 0.9F}}},
        // The chamfer shrinks to nothing at a depth of 0.085; the square's sides then meet.
        InsetCase{"chamfer that vanishes", {{0, 0}, {1, 0}, {1, 0.95F}, {0.95F, 1}, {0, 1}}, 0.1,
                  {{0.1F, 0.1F}, {0.9F, 0.1F}, {0.9F, 0.9F}, {0.1F, 0.9F}}},
        InsetCase{"chamfer that stays", {{0, 0}, {1, 0}, {1, 0.5F}, {0.5F, 1}, {0, 1}}, 0.1,
                  {{0.1F, 0.1F}, {0.9F, 0.1F}, {0.9F, 0.5F - 0.1F * static_cast<float>(std::numbers::sqrt2 - 1)},
                   {0.5F - 0.1F * static_cast<float>(std::numbers::sqrt2 - 1), 0.9F}, {0.1F, 0.9F}}},
        InsetCase{"strip narrower than twice the depth", {{0, 0}, {10, 0}, {10, 0.15F}, {0, 0.15F}}, 0.1, {}},
        InsetCase{"triangle deeper than its inner circle", {{0, 0}, {1, 0}, {0, 1}}, 0.3, {}},
        InsetCase{"counter-clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0.1, {}},
        InsetCase{"reflex corner", {{0, 0}, {2, 0}, {1, 0.5F}, {2, 2}, {0, 2}}, 0.1, {}},
        InsetCase{"turns back on itself", {{0, 0}, {1, 0}, {0.5F, 0}, {0.5F, 1}}, 0.1, {}},
        InsetCase{"two points", {{0, 0}, {1, 0}}, 0.1, {}},
        InsetCase{"not a number", {{0, 0}, {NaN, 0}, {1, 1}}, 0.1, {}},
        InsetCase{"negative depth", SQUARE, -0.1, {}},
        InsetCase{"depth not a number", SQUARE, std::numeric_limits<double>::quiet_NaN(), {}}),
    testnames::ByName());

TEST(PolySlicerEngineOutlines, AWrittenOutlineGoesInBySkinAndFitsBox2D) {
    const Outline plank{{0, 0}, {2, 0}, {2, 0.5F}, {0, 0.5F}};
    const std::vector<Outline> outlines = PolySlicer::engineOutlines(plank);
    ASSERT_EQ(outlines.size(), 1U);
    // Read from Box2D, so the expected corners follow the engine's skin. At 0.01 the corner (0, 0)
    // goes to (0.01, 0.01) and (2, 0.5) to (1.99, 0.49).
    const float r = b2_polygonRadius;
    const Outline expected{{r, r}, {2 - r, r}, {2 - r, 0.5F - r}, {r, 0.5F - r}};
    ASSERT_EQ(outlines[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(outlines[0][i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(outlines[0][i].y, expected[i].y, 1e-6) << i;
    }
    b2PolygonShape shape;
    ASSERT_TRUE(PolySlicer::setShape(shape, outlines[0]));
    EXPECT_FLOAT_EQ(shape.m_radius, r);  // the skin brings the plank back to its written size
}

// The two thin strips end at different stages: 0.5 pixels is less than the 0.6 the inset takes, so
// no outline is left, while 0.65 leaves a sliver that is then refused as too thin.
TEST(PolySlicerEngineOutlines, WhatTheSkinAloneWouldFillGivesNothing) {
    // Half a pixel thick: less than the two skins of 0.3 pixels each.
    EXPECT_TRUE(PolySlicer::engineOutlines({{0, 0}, {2, 0}, {2, 0.5F / 30}, {0, 0.5F / 30}}).empty());
    // A twentieth of a pixel left inside: below what Box2D takes.
    EXPECT_TRUE(PolySlicer::engineOutlines({{0, 0}, {2, 0}, {2, 0.65F / 30}, {0, 0.65F / 30}}).empty());
    EXPECT_TRUE(PolySlicer::engineOutlines({{0, 0}, {NaN, 0}, {1, 1}}).empty());
}

// Order matters: moving the whole outline in first keeps the cuts shared, whereas moving each
// piece in would pull both sides back from every cut and open gaps inside the body.
TEST(PolySlicerEngineOutlines, ALargeOutlineIsFannedAfterTheInset) {
    const Outline twenty = regular(20, 2);
    const std::vector<Outline> pieces = PolySlicer::engineOutlines(twenty);
    ASSERT_EQ(pieces.size(), 3U);
    // The sides of the outline lie 2 * cos(9 degrees), about 1.975, from the centre, and the skin
    // brings them to about 1.965. The moved corners are a little farther out, near 1.990, so they
    // fall between this bound and the old radius of 2.
    const float inner = static_cast<float>(2 * std::cos(std::numbers::pi / 20) - b2_polygonRadius);  // to each side
    for (const Outline& piece : pieces) {
        EXPECT_TRUE(PolySlicer::fitsEngine(piece));
        for (const b2Vec2& p : piece) {
            EXPECT_LT(p.Length(), 2);
            EXPECT_GT(p.Length(), inner);
        }
    }
}

}  // namespace
