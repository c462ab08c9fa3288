#include "script/gameplay/SlicerGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "parser/math/Geom.h"
#include "platform/random/Random.h"
#include "script/gameplay/Slicer.h"

namespace script::gameplay {
namespace {

using parser::math::Geom;
using parser::math::Line;
using parser::math::Vertex;
using parser::utils::PolySlicer;
using Ring = SlicerGeometry::Ring;

// A box of half sizes (hw, hh) round the origin, in the order the engine stores it: from the
// top left corner clockwise on the screen.
Ring box(double hw, double hh) { return {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}; }

double totalArea(const std::vector<WoodPiece>& pieces) {
    double total = 0;
    for (const WoodPiece& p : pieces) total += SlicerGeometry::area(p.outline);
    return total;
}

bool near(const b2Vec2& p, double x, double y, double eps = 1e-5) {
    return std::abs(p.x - x) <= eps && std::abs(p.y - y) <= eps;
}

// The point that every piece has among its corners.
std::vector<b2Vec2> sharedCorners(const std::vector<WoodPiece>& pieces) {
    std::vector<b2Vec2> shared;
    for (const b2Vec2& candidate : pieces.front().outline) {
        bool everywhere = true;
        for (const WoodPiece& p : pieces) {
            bool has = false;
            for (const b2Vec2& v : p.outline) has = has || near(v, candidate.x, candidate.y);
            everywhere = everywhere && has;
        }
        if (everywhere) shared.push_back(candidate);
    }
    return shared;
}

// Corners of the pieces that lie on one side of the box (x = at, or y = at) and are none of
// the given points, each once.
std::vector<double> cornersOnSide(const std::vector<WoodPiece>& pieces, bool vertical, double at,
                                  const std::vector<double>& besides) {
    std::vector<double> found;
    for (const WoodPiece& p : pieces) {
        for (const b2Vec2& v : p.outline) {
            const double across = vertical ? v.x : v.y;
            const double along = vertical ? v.y : v.x;
            if (std::abs(across - at) > 1e-5) continue;
            bool known = false;
            for (double b : besides) known = known || std::abs(along - b) <= 1e-5;
            for (double f : found) known = known || std::abs(along - f) <= 1e-5;
            if (!known) found.push_back(along);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

void expectSound(const std::vector<WoodPiece>& pieces, const Ring& ring) {
    for (const WoodPiece& p : pieces) EXPECT_TRUE(PolySlicer::fitsEngine(p.outline));
    EXPECT_NEAR(totalArea(pieces), SlicerGeometry::area(ring), 1e-6);
}

class SlicerGeometryTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { platform::random::generator().seed(static_cast<std::uint64_t>(GetParam())); }
};

// A bolt crossing a wide plank: six wedges round the midpoint of its entry and exit; the two
// random lines start on the plank's top edge, one at 12 % to 37 % of its width from the left
// end, one at 62 % to 87 %.
TEST_P(SlicerGeometryTest, BoltThroughAWidePlankGivesSixWedgesRoundTheMidpointOfEntryAndExit) {
    struct Case {
        Vertex p1, p2;           // the bolt's line
        Vertex entry, exit;      // where it crosses the plank
    };
    const double hw = 2.5, hh = 0.3;
    const Case cases[] = {
        {{0.4, -3}, {0.4, 3}, {0.4, -hh}, {0.4, hh}},        // straight down
        {{-4, 0.1}, {4, -0.1}, {-hw, 0.0625}, {hw, -0.0625}}, // along the plank
        {{1, 1}, {0, -1}, {0.35, -hh}, {0.65, hh}},           // slanting, y = 2x - 1
    };
    const Ring ring = box(hw, hh);
    for (const Case& c : cases) {
        const std::vector<WoodPiece> pieces = SlicerGeometry::cut(ring, Geom::getLine(c.p1, c.p2));
        ASSERT_EQ(pieces.size(), 6u);
        expectSound(pieces, ring);
        const std::vector<b2Vec2> centre = sharedCorners(pieces);
        ASSERT_EQ(centre.size(), 1u);
        EXPECT_TRUE(near(centre[0], (c.entry.x + c.exit.x) / 2, (c.entry.y + c.exit.y) / 2));

        std::vector<double> besides{-hw, hw};
        for (const Vertex& v : {c.entry, c.exit})
            if (std::abs(v.y + hh) < 1e-9) besides.push_back(v.x);
        const std::vector<double> starts = cornersOnSide(pieces, false, -hh, besides);
        ASSERT_EQ(starts.size(), 2u);
        EXPECT_GE(starts[0], -hw + 0.12 * 2 * hw);
        EXPECT_LT(starts[0], -hw + 0.37 * 2 * hw);
        EXPECT_GE(starts[1], -hw + 0.62 * 2 * hw);
        EXPECT_LT(starts[1], -hw + 0.87 * 2 * hw);
    }
}

// Taller than wide: the random lines start on the left edge, measured from the top; a square
// counts as wide.
TEST_P(SlicerGeometryTest, RandomLinesOfATallBoxStartOnItsLeftEdgeAndOfASquareOnItsTop) {
    const Line bolt = Geom::getLine(Vertex(-2, 0.2), Vertex(2, 0.2));
    {
        const Ring ring = box(0.3, 2);
        const std::vector<WoodPiece> pieces = SlicerGeometry::cut(ring, bolt);
        ASSERT_EQ(pieces.size(), 6u);
        expectSound(pieces, ring);
        const std::vector<double> starts = cornersOnSide(pieces, true, -0.3, {-2, 2, 0.2});
        ASSERT_EQ(starts.size(), 2u);
        EXPECT_GE(starts[0], -2 + 0.12 * 4);
        EXPECT_LT(starts[0], -2 + 0.37 * 4);
        EXPECT_GE(starts[1], -2 + 0.62 * 4);
        EXPECT_LT(starts[1], -2 + 0.87 * 4);
    }
    {
        const Ring ring = box(1, 1);
        const std::vector<WoodPiece> pieces = SlicerGeometry::cut(ring, bolt);
        ASSERT_EQ(pieces.size(), 6u);
        const std::vector<double> starts = cornersOnSide(pieces, false, -1, {-1, 1});
        ASSERT_EQ(starts.size(), 2u);
        EXPECT_GE(starts[0], -1 + 0.12 * 2);
        EXPECT_LT(starts[1], -1 + 0.87 * 2);
    }
}

// A grazing bolt, whose line misses the wood, and a line that is no line at all: four wedges
// round the centre of the box.
TEST_P(SlicerGeometryTest, LineThatMissesGivesFourWedgesRoundTheBoxCentre) {
    const Ring ring = {{-1.5, -0.5}, {2.5, -0.5}, {2.5, 0.3}, {-1.5, 0.3}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Line& line : {Geom::getLine(Vertex(-3, -0.6), Vertex(3, -0.7)), Line(), Line(nan, 1, 0)}) {
        const std::vector<WoodPiece> pieces = SlicerGeometry::cut(ring, line);
        ASSERT_EQ(pieces.size(), 4u);
        expectSound(pieces, ring);
        const std::vector<b2Vec2> centre = sharedCorners(pieces);
        ASSERT_EQ(centre.size(), 1u);
        EXPECT_TRUE(near(centre[0], 0.5, -0.1));
    }
}

// A line through corners of the outline finds each of them on both of its edges: the points
// are repeated and one wedge has no area. What reaches the engine has neither.
TEST_P(SlicerGeometryTest, LineThroughCornersLeavesNoRepeatedPointAndNoEmptyWedge) {
    const Ring ring = box(2, 0.5);
    const Line lines[] = {
        Geom::getLine(Vertex(-2, -0.5), Vertex(2, 0.5)),  // the diagonal
        Geom::getLine(Vertex(-2, -0.5), Vertex(0, 0.5)),  // a corner and the middle of the far edge
    };
    for (const Line& line : lines) {
        const std::vector<WoodPiece> pieces = SlicerGeometry::cut(ring, line);
        ASSERT_FALSE(pieces.empty());
        expectSound(pieces, ring);
        for (const WoodPiece& p : pieces) EXPECT_GT(SlicerGeometry::area(p.outline), 1e-4);
    }
}

// A wedge of more than 8 corners (the dome of this outline lies between the two random lines)
// reaches the engine in two parts.
TEST_P(SlicerGeometryTest, WedgeOfMoreThanEightCornersIsSplitForTheEngine) {
    const Ring dome = {{0.42, 0.06}, {0.45, 0.02}, {0.48, 0}, {0.52, 0}, {0.55, 0.02}, {0.58, 0.06}, {1, 1}, {0, 1}};
    const std::vector<WoodPiece> pieces = SlicerGeometry::cut(dome, Geom::getLine(Vertex(-1, 2), Vertex(2, 2)));
    ASSERT_EQ(pieces.size(), 5u);
    expectSound(pieces, dome);
    for (const WoodPiece& p : pieces) EXPECT_LE(p.outline.size(), 8u);
}

// With a grazing line the wedges left and right of the centre span half the width and the
// whole height: at 1.4 units they are small, at 1.5 they are not.
TEST_P(SlicerGeometryTest, PieceIsSmallBelowOneAndAHalfUnitsOfWidthPlusHeight) {
    const Line graze = Geom::getLine(Vertex(-5, 1), Vertex(5, 1));
    for (const double halfWidth : {1.0, 1.1}) {
        const std::vector<WoodPiece> pieces = SlicerGeometry::cut(box(halfWidth, 0.2), graze);
        ASSERT_EQ(pieces.size(), 4u);
        const bool small = halfWidth + 0.4 < Slicer::MIN_SIZE;
        EXPECT_EQ(pieces[1].small, small) << halfWidth;
        EXPECT_EQ(pieces[3].small, small) << halfWidth;
    }
}

// Cutting the solid pieces again and again, as bolts would, until every piece is too small
// to be cut (a sensor) or gives no sound piece: all of the wood is kept. No skin is taken off
// twice, and crossings that fall within the engine's weld distance of a corner become that
// corner instead of leaving a sliver to be welded away.
TEST_P(SlicerGeometryTest, CuttingPiecesAgainAndAgainKeepsAllTheWood) {
    const Ring plank = box(2.5, 0.3);
    std::vector<WoodPiece> all{{{{-2.5f, -0.3f}, {2.5f, -0.3f}, {2.5f, 0.3f}, {-2.5f, 0.3f}}, false}};
    platform::random::Random bolts(static_cast<std::uint64_t>(GetParam()) + 100);
    bool cutAny = true;
    int rounds = 0;
    for (; cutAny && rounds < 30; ++rounds) {
        cutAny = false;
        std::vector<WoodPiece> next;
        for (WoodPiece& p : all) {
            std::vector<WoodPiece> pieces;
            if (!p.small) {
                const parser::math::Rect b = Geom::getPolyRect(p.outline);
                const Vertex through(b.x + bolts.next() * b.width, b.y + bolts.next() * b.height);
                const double turn = bolts.next() * 3.14159;
                Ring ring;
                for (const b2Vec2& v : p.outline) ring.emplace_back(v.x, v.y);
                const Vertex ahead(through.x + std::cos(turn), through.y + std::sin(turn));
                pieces = SlicerGeometry::cut(ring, Geom::getLine(through, ahead));
            }
            if (pieces.empty()) {
                next.push_back(std::move(p));
                continue;
            }
            cutAny = true;
            EXPECT_NEAR(totalArea(pieces), SlicerGeometry::area(p.outline), 1e-5);
            for (WoodPiece& q : pieces) {
                EXPECT_TRUE(PolySlicer::fitsEngine(q.outline));
                next.push_back(std::move(q));
            }
        }
        all = std::move(next);
    }
    EXPECT_FALSE(cutAny) << "still cutting after " << rounds << " rounds";
    EXPECT_GT(all.size(), 30u);
    EXPECT_NEAR(totalArea(all), SlicerGeometry::area(plank), 1e-4);
}

// Cuts that give no sound pieces leave the wood whole: a bolt along an edge (its random lines
// run along that edge too, and the one piece is the whole), wood too small for its wedges to
// keep their corners apart, outlines with no area or too few corners.
TEST_P(SlicerGeometryTest, CutWithoutSoundPiecesLeavesTheWoodWhole) {
    EXPECT_TRUE(SlicerGeometry::cut(box(2, 0.5), Geom::getLine(Vertex(-3, -0.5), Vertex(3, -0.5))).empty());
    const Line bolt = Geom::getLine(Vertex(0, -1), Vertex(0.001, 1));
    EXPECT_TRUE(SlicerGeometry::cut(box(0.004, 0.004), bolt).empty());
    EXPECT_TRUE(SlicerGeometry::cut({{0, 0}, {1, 0}, {2, 0}}, bolt).empty());
    EXPECT_TRUE(SlicerGeometry::cut({{0, 0}, {1, 0}}, bolt).empty());
    EXPECT_TRUE(SlicerGeometry::cut({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, bolt).empty()) << "wound the wrong way";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SlicerGeometryTest, ::testing::Values(1, 2, 3, 17, 4242),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

}  // namespace
}  // namespace script::gameplay
