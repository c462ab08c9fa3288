#pragma once
// A level with the rack and pinion gear, imported and ready to drive: the rack is body "g1",
// the pinion "g2".
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "levels/LevelWorld.h"
#include "levels/RackPinionShapes.h"

namespace rack_pinion {

class RackPinionFixture : public testing::Test {
protected:
    explicit RackPinionFixture(int level) : level_(level) {}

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

    LevelWorld level_;
    b2Body* rack_ = nullptr;
    b2Body* pinion_ = nullptr;
};

}  // namespace rack_pinion
