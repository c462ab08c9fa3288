// Levels 2, 5, 6, 7, 8 and 9 wait for the first shot: imported and stepped for 600 frames,
// every body keeps a finite place inside the world box and in the simulation, no dynamic
// body drifts, turns over or is still moving, and no pin is pulled apart.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "levels/Levels.h"
#include "parser/Simulator.h"
#include "parser/objects/BodyLink.h"
#include "parser/utils/PhysicWorld.h"

namespace {

constexpr int kFrames = 600;
constexpr double kScale = parser::utils::PhysicWorld::physScale;
constexpr double kDegrees = 180 / std::numbers::pi;
// Monsters start up to 5.5 px above their floors (level 8) and a few bodies a pixel inside
// the planks they stand on; the first steps settle them.
constexpr double kSettlePx = 8;
// Level 9's bridge planks, hanging between their chains and pins, turn by about 6 degrees
// as the bridge takes its load; nothing else turns more than 3.5.
constexpr double kTurnDegrees = 8;
// Still at the end: less than this many pixels per frame.
constexpr double kRestingPxPerFrame = 0.05;
// How far the two anchors of a pin may drift apart.
constexpr double kPinGapPx = 0.5;

struct StillLevel {
    int level;
};

void PrintTo(const StillLevel& still, std::ostream* out) { *out << "level " << still.level; }

struct Start {
    const b2Body* body;
    b2Vec2 position;
    float angle;
};

std::string nameOf(const b2Body* body) {
    const auto* link = parser::objects::BodyLink::of(body);
    if (link == nullptr) return "unlinked body";
    char where[64];
    std::snprintf(where, sizeof where, " at (%.2f, %.2f)", body->GetPosition().x * kScale,
                  body->GetPosition().y * kScale);
    return link->alias + " " + link->bodyName + where;
}

class StillLevelB : public testing::TestWithParam<StillLevel> {
protected:
    void SetUp() override {
        const pugi::xml_document* document = levels::Levels::level(GetParam().level);
        ASSERT_NE(document, nullptr);
        simulator_ = std::make_shared<parser::Simulator>();
        simulator_->start(*document, levels::Levels::instances());
        ASSERT_TRUE(simulator_->world);
    }
    void TearDown() override {
        if (simulator_) simulator_->destroy();
    }

    parser::utils::PhysicWorld& world() { return *simulator_->world; }

    std::vector<Start> starts() {
        std::vector<Start> found;
        for (const b2Body* body = world().world->GetBodyList(); body; body = body->GetNext())
            if (body != world().groundBody()) found.push_back({body, body->GetPosition(), body->GetAngle()});
        return found;
    }

private:
    std::shared_ptr<parser::Simulator> simulator_;
};

TEST_P(StillLevelB, SixHundredFramesMoveNothingOutOfPlace) {
    const std::vector<Start> before = starts();
    ASSERT_FALSE(before.empty());
    for (int frame = 0; frame < kFrames; ++frame) world().worldStep();

    const b2AABB box = world().worldBox();
    for (const Start& start : before) {
        const b2Body* body = start.body;
        SCOPED_TRACE(nameOf(body));
        const b2Vec2 now = body->GetPosition();
        ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(body->GetAngle()));
        EXPECT_TRUE(body->IsEnabled()) << "taken out of the simulation";
        EXPECT_TRUE(now.x > box.lowerBound.x && now.x < box.upperBound.x && now.y > box.lowerBound.y &&
                    now.y < box.upperBound.y)
            << "outside the world box";
        EXPECT_LT((now - start.position).Length() * kScale, kSettlePx) << "drifted";
        EXPECT_LT(std::abs(body->GetAngle() - start.angle) * kDegrees, kTurnDegrees) << "turned";
        // A speed of 1 physics unit per second moves a body 1 px per frame.
        EXPECT_LT(body->GetLinearVelocity().Length(), kRestingPxPerFrame) << "still moving";
    }
    for (b2Joint* joint = world().world->GetJointList(); joint; joint = joint->GetNext()) {
        SCOPED_TRACE("pin of " + nameOf(joint->GetBodyA()) + " to " + nameOf(joint->GetBodyB()));
        EXPECT_LT((joint->GetAnchorA() - joint->GetAnchorB()).Length() * kScale, kPinGapPx);
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsB, StillLevelB, testing::Values(StillLevel{2}, StillLevel{5}, StillLevel{6},
                                                               StillLevel{7}, StillLevel{8}, StillLevel{9}),
                         [](const auto& info) { return "level_" + std::to_string(info.param.level); });

}  // namespace
