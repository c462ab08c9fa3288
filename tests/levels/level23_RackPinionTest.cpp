// Level 23's rack and pinion, beyond what it shares with level 17 (RackPinionLevelsTest):
// where the pinion's top tooth meets the rack.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "levels/RackPinionFixture.h"

namespace {

using namespace rack_pinion;

class Level23E : public RackPinionFixture {
protected:
    Level23E() : RackPinionFixture(23) {}
};

// The pinion's top tooth stands between the rack's seventh and eighth teeth, nearest the
// seventh (2.3 px corner to corner as written, 2.33 px once the skin rounds the corners).
TEST_F(Level23E, PinionTopToothStandsBetweenTheRacksSeventhAndEighthTeeth) {
    const auto rack = shapesInDocumentOrder(rack_);
    const b2Fixture* topTooth = shapesInDocumentOrder(pinion_).back();
    EXPECT_NEAR(gapPx(rack[6], topTooth), 2.33, 0.05);
    EXPECT_GT(gapPx(rack[7], topTooth), 2.33);
    const b2AABB seventh = skinBox(rack[6]), eighth = skinBox(rack[7]), tooth = skinBox(topTooth);
    EXPECT_GT(tooth.lowerBound.x, seventh.lowerBound.x);
    EXPECT_LT(tooth.upperBound.x, eighth.upperBound.x);
}

}  // namespace
