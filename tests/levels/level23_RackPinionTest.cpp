// Level 23's rack and pinion as the import builds them: every shape where the level puts it
// (offsets cut to whole pixels, polygon points turned by their shape's angle), the gaps
// between the rack, its neighbours and the pinion at the start, and the two joints to
// ground leaving the rack free to slide and the pinion free to turn.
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

class Level23E : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(level_.built());
        rack_ = level_.body("g1");
        pinion_ = level_.body("g2");
        ASSERT_NE(rack_, nullptr);
        ASSERT_NE(pinion_, nullptr);
    }
    LevelWorld level_{23};
    b2Body* rack_ = nullptr;
    b2Body* pinion_ = nullptr;
};

TEST_F(Level23E, RackShapesStandWhereTheirOffsetsCutToWholePixelsPutThem) {
    EXPECT_NEAR(LevelWorld::pixels(rack_).x, 254, kPx);
    EXPECT_NEAR(LevelWorld::pixels(rack_).y, 146, kPx);
    const auto fixtures = shapesInDocumentOrder(rack_);
    const auto expected = rackShapes();
    ASSERT_EQ(fixtures.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("rack shape " + std::to_string(k + 1));
        ASSERT_EQ(fixtures[k]->GetType(), b2Shape::e_polygon);
        expectSkinOnOutline(polygonPixels(fixtures[k]), expected[k]);
        EXPECT_FLOAT_EQ(fixtures[k]->GetDensity(), 0.002f);
    }
    // On screen: the bar covers x 111.5 to 396.5, y 124.5 to 143.5; the tooth points reach
    // y 167.6, rounded by the skin.
    const b2AABB bar = skinBox(fixtures.back());
    EXPECT_NEAR(bar.lowerBound.x, 111.5, kPx);
    EXPECT_NEAR(bar.upperBound.x, 396.5, kPx);
    EXPECT_NEAR(bar.lowerBound.y, 124.5, kPx);
    EXPECT_NEAR(bar.upperBound.y, 143.5, kPx);
    float lowestPoint = 0;
    for (size_t k = 0; k + 1 < fixtures.size(); ++k) lowestPoint = std::max(lowestPoint, skinBox(fixtures[k]).upperBound.y);
    EXPECT_LT(lowestPoint, 167.6);
    EXPECT_GT(lowestPoint, 167.6 - kRoundedCornerPx);
}

TEST_F(Level23E, PinionHubSitsOnItsCentreAndEveryToothPointsAwayFromIt) {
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
        ASSERT_EQ(fixtures[k + 1]->GetType(), b2Shape::e_polygon);
        expectSkinOnOutline(polygonPixels(fixtures[k + 1]), teeth[k]);
        // The two tip corners lie farther out than the two base corners.
        const Outline& tooth = teeth[k];
        EXPECT_GT(std::min(tooth[1].Length(), tooth[2].Length()), std::max(tooth[0].Length(), tooth[3].Length()));
    }
    // The top tooth: x 350.8 to 372.8 on screen (its base corners rounded by the skin), its
    // flat tip at y 153.5.
    const b2AABB top = skinBox(fixtures.back());
    EXPECT_NEAR(top.lowerBound.x, 350.75, kRoundedCornerPx);
    EXPECT_NEAR(top.upperBound.x, 372.75, kRoundedCornerPx);
    EXPECT_NEAR(top.lowerBound.y, 153.5, kPx);
}

// Nothing touches the rack at the start, its faces as far from the ledge and the post as
// written; the pinion's top tooth stands between the rack's seventh and eighth teeth, nearest
// the seventh (2.3 px corner to corner as written, 2.33 px once the skin rounds the corners).
TEST_F(Level23E, RackStartsClearOfTheLedgeThePostAndThePinion) {
    struct Gap {
        const char* what;
        const b2Body* other;
        double px;
    };
    const Gap gaps[] = {{"top-left ledge", level_.body("b2"), 0.8},
                        {"post from the top wall", level_.body("b3"), 2},
                        {"pinion", pinion_, 2.33}};
    for (const Gap& gap : gaps) {
        SCOPED_TRACE(gap.what);
        ASSERT_NE(gap.other, nullptr);
        EXPECT_NEAR(nearestGapPx(rack_, gap.other), gap.px, 0.05);
    }
    const auto rack = shapesInDocumentOrder(rack_);
    const b2Fixture* topTooth = shapesInDocumentOrder(pinion_).back();
    EXPECT_NEAR(gapPx(rack[6], topTooth), 2.33, 0.05);
    EXPECT_GT(gapPx(rack[7], topTooth), 2.33);
    const b2AABB seventh = skinBox(rack[6]), eighth = skinBox(rack[7]), tooth = skinBox(topTooth);
    EXPECT_GT(tooth.lowerBound.x, seventh.lowerBound.x);
    EXPECT_LT(tooth.upperBound.x, eighth.upperBound.x);
}

// The rail's and the pin's limits are off: driven to the right, the rack slides on without
// turning or rising, and its teeth turn the pinion clockwise about its pin.
TEST_F(Level23E, DrivenRackSlidesAlongItsRailAndTurnsThePinion) {
    const b2Vec2 rackStart = LevelWorld::pixels(rack_);
    const b2Vec2 pinionStart = LevelWorld::pixels(pinion_);
    const float pinionAngle = pinion_->GetAngle();
    for (int frame = 0; frame < 20; ++frame) {
        rack_->SetLinearVelocity({1.5f, 0});  // 1.5 px a frame
        level_.step(1);
    }
    const b2Vec2 rackNow = LevelWorld::pixels(rack_);
    EXPECT_GT(rackNow.x - rackStart.x, 20);
    EXPECT_NEAR(rackNow.y, rackStart.y, 0.05);
    EXPECT_NEAR(rack_->GetAngle(), 0, 1e-4);
    EXPECT_GT((pinion_->GetAngle() - pinionAngle) * kDegrees, 10);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).x, pinionStart.x, 0.6);
    EXPECT_NEAR(LevelWorld::pixels(pinion_).y, pinionStart.y, 0.6);
}

}  // namespace
