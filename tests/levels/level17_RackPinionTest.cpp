// Level 17's rack and pinion, beyond what it shares with level 23 (RackPinionLevelsTest):
// where the pinion's top tooth meets the rack, and the rack stopping against its ledge.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <limits>

#include "levels/RackPinionFixture.h"

namespace {

using namespace rack_pinion;

class Level17 : public RackPinionFixture {
protected:
    Level17() : RackPinionFixture(17) {}
};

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
