// Level 17's rack and pinion as the import builds them: every shape where the level puts it
// (offsets cut to whole pixels, polygon points turned by their shape's angle), the gaps that
// keep the rack clear of the ledges, the pillar and the pinion at the start, and the two
// joints to ground leaving the rack free to slide and the pinion free to turn.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "levels/LevelWorld.h"
#include "levels/RackPinionShapes.h"

namespace {

using namespace rack_pinion;

constexpr double kDegrees = 180 / std::numbers::pi;

class Level17 : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(level_.built());
        rack_ = level_.body("g1");
        pinion_ = level_.body("g2");
        ASSERT_NE(rack_, nullptr);
        ASSERT_NE(pinion_, nullptr);
    }
    // Pushes the rack along x at pxPerFrame for the given frames.
    void drive(float pxPerFrame, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            rack_->SetLinearVelocity({pxPerFrame * 30 / static_cast<float>(LevelWorld::kScale), 0});
            level_.step(1);
        }
    }

    LevelWorld level_{17};
    b2Body* rack_ = nullptr;
    b2Body* pinion_ = nullptr;
};

TEST_F(Level17, RackShapesStandWhereTheirOffsetsCutToWholePixelsPutThem) {
    EXPECT_EQ(rack_->GetType(), b2_dynamicBody);
    EXPECT_NEAR(LevelWorld::pixels(rack_).x, 271, kPx);
    EXPECT_NEAR(LevelWorld::pixels(rack_).y, 148, kPx);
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
    // On screen the bar covers x 128.5 to 413.5 and y 126.5 to 145.5; the tooth points reach
    // y 169.6, rounded by the skin.
    const b2AABB bar = skinBox(fixtures.back());
    EXPECT_NEAR(bar.lowerBound.x, 128.5, kPx);
    EXPECT_NEAR(bar.upperBound.x, 413.5, kPx);
    EXPECT_NEAR(bar.lowerBound.y, 126.5, kPx);
    EXPECT_NEAR(bar.upperBound.y, 145.5, kPx);
    float lowestPoint = 0;
    for (size_t k = 0; k + 1 < fixtures.size(); ++k) lowestPoint = std::max(lowestPoint, skinBox(fixtures[k]).upperBound.y);
    EXPECT_LT(lowestPoint, 169.6);
    EXPECT_GT(lowestPoint, 169.6 - kRoundedCornerPx);
}

TEST_F(Level17, PinionHubSitsOnItsCentreAndEveryToothPointsAwayFromIt) {
    EXPECT_EQ(pinion_->GetType(), b2_dynamicBody);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).x, 346.95, kPx);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).y, 205, kPx);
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
    // The top tooth: base x 335.75 to 357.75 on screen (its base corners rounded by the skin),
    // its flat tip at y 155.5.
    const b2AABB top = skinBox(fixtures.back());
    EXPECT_NEAR(top.lowerBound.x, 335.75, kRoundedCornerPx);
    EXPECT_NEAR(top.upperBound.x, 357.75, kRoundedCornerPx);
    EXPECT_NEAR(top.lowerBound.y, 155.5, kPx);
}

// Nothing touches the rack at the start: 1.8 px right of the top-left ledge, 1 px below the
// pillar and the middle ledge, face to face as written. The written teeth of rack and pinion
// come within 2.1 px corner to corner; the skin rounds those corners and keeps them 2.37 px
// apart.
TEST_F(Level17, RackStartsClearOfTheLedgesThePillarAndThePinion) {
    struct Gap {
        const char* what;
        const b2Body* other;
        double px;
    };
    const Gap gaps[] = {{"top-left ledge", level_.body("b2"), 1.8},
                        {"pillar", level_.body("b4"), 1},
                        {"middle ledge", level_.body("b5"), 1},
                        {"pinion", pinion_, 2.37}};
    for (const Gap& gap : gaps) {
        SCOPED_TRACE(gap.what);
        ASSERT_NE(gap.other, nullptr);
        EXPECT_NEAR(nearestGapPx(rack_, gap.other), gap.px, 0.05);
    }
}

// The pinion's top tooth stands between the rack's sixth and seventh teeth (their top edges
// x 325 to 347 and 358 to 380). As written, the narrowest gap (2.1 px) lies between the
// pinion's tooth at -45 degrees and the rack's sixth tooth; the skin rounds the sharp corners
// there more than those of the top tooth and the seventh, which are now the nearest.
TEST_F(Level17, PinionTopToothStandsBetweenTheRacksSixthAndSeventhTeeth) {
    const auto rack = shapesInDocumentOrder(rack_);
    const auto pinion = shapesInDocumentOrder(pinion_);
    const b2AABB sixth = skinBox(rack[5]), seventh = skinBox(rack[6]), top = skinBox(pinion.back());
    EXPECT_NEAR(sixth.lowerBound.x, 325, kRoundedCornerPx);
    EXPECT_NEAR(sixth.upperBound.x, 347, kRoundedCornerPx);
    EXPECT_NEAR(seventh.lowerBound.x, 358, kRoundedCornerPx);
    EXPECT_NEAR(seventh.upperBound.x, 380, kRoundedCornerPx);
    EXPECT_GT(top.lowerBound.x, sixth.lowerBound.x);
    EXPECT_LT(top.upperBound.x, seventh.upperBound.x);
    EXPECT_LT(top.lowerBound.y, sixth.upperBound.y) << "the tip reaches up between the teeth";

    double nearest = std::numeric_limits<double>::infinity();
    const b2Fixture* nearestRack = nullptr;
    const b2Fixture* nearestPinion = nullptr;
    for (const b2Fixture* r : rack)
        for (const b2Fixture* p : pinion)
            if (const double gap = gapPx(r, p); gap < nearest) {
                nearest = gap;
                nearestRack = r;
                nearestPinion = p;
            }
    EXPECT_NEAR(nearest, 2.37, 0.05);
    EXPECT_EQ(nearestRack, rack[6]);
    EXPECT_EQ(nearestPinion, pinion.back());
    EXPECT_NEAR(gapPx(rack[5], pinion[1]), 2.62, 0.05);  // the first tooth, at -45 degrees
}

// The rail's and the pin's limits are off (their zeros are not applied): driven to the right,
// the rack slides on its line without turning, and its teeth turn the pinion clockwise about
// its pin.
TEST_F(Level17, RackDrivenRightSlidesAlongItsRailAndTurnsThePinion) {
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

// To the left the rack has only its 1.8 px to the top-left ledge: it stops there, on its line,
// its skin sunk into the ledge's by no more than the engine lets resting bodies sink.
TEST_F(Level17, RackDrivenLeftStopsAgainstTheTopLeftLedge) {
    const b2Vec2 rackStart = LevelWorld::pixels(rack_);
    drive(-1.5f, 20);
    const b2Vec2 rackNow = LevelWorld::pixels(rack_);
    EXPECT_LT(rackStart.x - rackNow.x, 1.8 + kLinearSlopPx + 0.01);
    EXPECT_GT(rackStart.x - rackNow.x, 1.8 - 0.01);
    EXPECT_NEAR(rackNow.y, rackStart.y, 0.05);
    EXPECT_NEAR(rack_->GetAngle(), 0, 1e-4);
}

}  // namespace
