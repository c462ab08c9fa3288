// The rack and pinion of levels 17 and 23 as the import builds them: every shape where the
// level puts it (offsets cut to whole pixels, polygon points turned by their shape's angle),
// the gaps that keep the rack clear of its neighbours and the pinion at the start, and the two
// joints to ground leaving the rack free to slide and the pinion free to turn. Both levels
// place the same gear; what differs is where, and what stands around it.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "levels/RackPinionFixture.h"
#include "TestNames.h"

namespace {

using namespace rack_pinion;

constexpr double kDegrees = 180 / std::numbers::pi;

struct Gap {
    const char* what;
    const char* alias;  // the neighbour's alias; empty for the pinion
    double px;
};

struct RackLevel {
    int level;
    b2Vec2 rackAt;                              // the rack body's position, pixels
    b2Vec2 pinionAt;                            // the pinion body's position, pixels
    float barLeft, barRight, barTop, barBottom;  // the bar on screen
    float toothPoints;                          // how far down the rack's tooth points reach
    float topToothLeft, topToothRight, topToothTip;
    std::vector<Gap> gaps;                      // nothing touches the rack at the start
};

void PrintTo(const RackLevel& rack, std::ostream* out) { *out << "level " << rack.level; }

// Level 17: 1.8 px right of the top-left ledge, 1 px below the pillar and the middle ledge,
// face to face as written; the written teeth of rack and pinion come within 2.1 px corner to
// corner, the skin rounds those corners and keeps them 2.37 px apart.
// Level 23: its faces as far from the ledge and the post as written; the pinion 2.3 px corner
// to corner as written, 2.33 px once the skin rounds the corners.
const RackLevel kLevels[] = {
    {17, {271, 148}, {346.95f, 205}, 128.5f, 413.5f, 126.5f, 145.5f, 169.6f, 335.75f, 357.75f, 155.5f,
     {{"top-left ledge", "b2", 1.8}, {"pillar", "b4", 1}, {"middle ledge", "b5", 1}, {"pinion", "", 2.37}}},
    {23, {254, 146}, {361.95f, 203}, 111.5f, 396.5f, 124.5f, 143.5f, 167.6f, 350.75f, 372.75f, 153.5f,
     {{"top-left ledge", "b2", 0.8}, {"post from the top wall", "b3", 2}, {"pinion", "", 2.33}}},
};

class RackPinionLevel : public RackPinionFixture, public testing::WithParamInterface<RackLevel> {
protected:
    RackPinionLevel() : RackPinionFixture(GetParam().level) {}
};

TEST_P(RackPinionLevel, RackShapesStandWhereTheirOffsetsCutToWholePixelsPutThem) {
    const RackLevel& at = GetParam();
    EXPECT_EQ(rack_->GetType(), b2_dynamicBody);
    EXPECT_NEAR(LevelWorld::pixels(rack_).x, at.rackAt.x, kPx);
    EXPECT_NEAR(LevelWorld::pixels(rack_).y, at.rackAt.y, kPx);
    const auto fixtures = shapesInDocumentOrder(rack_);
    const auto expected = rackShapes();
    ASSERT_EQ(fixtures.size(), expected.size());  // each three-point tooth stays one shape
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("rack shape " + std::to_string(k + 1));
        ASSERT_EQ(fixtures[k]->GetType(), b2Shape::e_polygon);
        expectSkinOnOutline(polygonPixels(fixtures[k]), expected[k]);
        EXPECT_FLOAT_EQ(fixtures[k]->GetDensity(), 0.002f);
        EXPECT_FALSE(fixtures[k]->IsSensor());
    }
    // The bar on screen, and the tooth points, rounded by the skin.
    const b2AABB bar = skinBox(fixtures.back());
    EXPECT_NEAR(bar.lowerBound.x, at.barLeft, kPx);
    EXPECT_NEAR(bar.upperBound.x, at.barRight, kPx);
    EXPECT_NEAR(bar.lowerBound.y, at.barTop, kPx);
    EXPECT_NEAR(bar.upperBound.y, at.barBottom, kPx);
    float lowestPoint = 0;
    for (size_t k = 0; k + 1 < fixtures.size(); ++k) lowestPoint = std::max(lowestPoint, skinBox(fixtures[k]).upperBound.y);
    EXPECT_LT(lowestPoint, at.toothPoints);
    EXPECT_GT(lowestPoint, at.toothPoints - kRoundedCornerPx);
}

TEST_P(RackPinionLevel, PinionHubSitsOnItsCentreAndEveryToothPointsAwayFromIt) {
    const RackLevel& at = GetParam();
    EXPECT_EQ(pinion_->GetType(), b2_dynamicBody);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).x, at.pinionAt.x, kPx);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).y, at.pinionAt.y, kPx);
    const auto fixtures = shapesInDocumentOrder(pinion_);
    ASSERT_EQ(fixtures.size(), 9u);
    ASSERT_EQ(fixtures[0]->GetType(), b2Shape::e_circle);
    const auto& hub = static_cast<const b2CircleShape&>(*fixtures[0]->GetShape());
    EXPECT_NEAR(hub.m_p.x * LevelWorld::kScale, 0, kPx);  // its offset x 0.1 cut to 0, its angle unused
    EXPECT_NEAR(hub.m_p.y * LevelWorld::kScale, 0, kPx);
    EXPECT_NEAR(hub.m_radius * LevelWorld::kScale, 32, kPx);

    const auto teeth = pinionTeeth();
    for (size_t k = 0; k < teeth.size(); ++k) {
        SCOPED_TRACE("pinion tooth " + std::to_string(k + 1));
        const b2Fixture* tooth = fixtures[k + 1];
        ASSERT_EQ(tooth->GetType(), b2Shape::e_polygon);
        expectSkinOnOutline(polygonPixels(tooth), teeth[k]);
        EXPECT_FLOAT_EQ(tooth->GetDensity(), 0.015f);
        // The tip corners lie farther from the hub than the base corners: 49.5 against 30.5 on the axes.
        const Outline& expected = teeth[k];
        EXPECT_GT(std::min(expected[1].Length(), expected[2].Length()), std::max(expected[0].Length(), expected[3].Length()));
    }
    // The top tooth on screen (its base corners rounded by the skin), and its flat tip.
    const b2AABB top = skinBox(fixtures.back());
    EXPECT_NEAR(top.lowerBound.x, at.topToothLeft, kRoundedCornerPx);
    EXPECT_NEAR(top.upperBound.x, at.topToothRight, kRoundedCornerPx);
    EXPECT_NEAR(top.lowerBound.y, at.topToothTip, kPx);
}

TEST_P(RackPinionLevel, RackStartsClearOfItsNeighboursAndThePinion) {
    for (const Gap& gap : GetParam().gaps) {
        SCOPED_TRACE(gap.what);
        const b2Body* other = *gap.alias ? level_.body(gap.alias) : pinion_;
        ASSERT_NE(other, nullptr);
        EXPECT_NEAR(nearestGapPx(rack_, other), gap.px, 0.05);
    }
}

// The rail's and the pin's limits are off (their zeros are not applied): driven to the right,
// the rack slides on its line without turning or rising, and its teeth turn the pinion
// clockwise about its pin.
TEST_P(RackPinionLevel, RackDrivenRightSlidesAlongItsRailAndTurnsThePinion) {
    const b2Vec2 rackStart = LevelWorld::pixels(rack_);
    const b2Vec2 pinionStart = LevelWorld::pixels(pinion_);
    const float pinionAngle = pinion_->GetAngle();
    drive(1.5f, 20);
    const b2Vec2 rackNow = LevelWorld::pixels(rack_);
    EXPECT_GT(rackNow.x - rackStart.x, 20);
    EXPECT_NEAR(rackNow.y, rackStart.y, 0.05);
    EXPECT_NEAR(rack_->GetAngle(), 0, 1e-4);
    EXPECT_GT((pinion_->GetAngle() - pinionAngle) * kDegrees, 10);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).x, pinionStart.x, 0.6);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).y, pinionStart.y, 0.6);
}

INSTANTIATE_TEST_SUITE_P(Levels, RackPinionLevel, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<RackLevel>& info) {
                             return testnames::level(info.param.level);
                         });

}  // namespace
