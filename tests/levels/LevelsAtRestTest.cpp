// Every level waits for the first shot: imported and stepped for 600 frames (with the
// elevator's rope hung where the level has a pair, as play hangs it), every body keeps a
// finite place inside the world box and in the simulation, no body drifts, turns or is still
// moving, and no joint's anchors pull apart. The few allowances below are each a level's own,
// with the reason it needs one.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "levels/UntouchedLevel.h"
#include "parser/objects/BodyLink.h"
#include "script/constants/ID.h"

namespace {

constexpr int kFrames = 600;
constexpr double kDegrees = 180 / std::numbers::pi;
// Monsters start up to 5.5 px above their floors (level 8), the barrel of level 10 6.5 px,
// and a few bodies a pixel inside the planks they stand on; the first steps settle them.
constexpr double kSettlePx = 8;
constexpr double kTurnDegrees = 5;
// Still at the end: less than this many pixels per frame (1 physics unit a second is 1 px a frame).
constexpr double kRestingPxPerFrame = 0.05;
// How far the two anchors of a joint may drift apart (at rest a rail does not slide either).
constexpr double kJointGapPx = 0.5;

struct AtRest {
    int level;
    double turnDegrees = kTurnDegrees;
    double restingPxPerFrame = kRestingPxPerFrame;
};

void PrintTo(const AtRest& atRest, std::ostream* out) { *out << "level " << atRest.level; }

// Level 9's bridge planks, hanging between their chains and pins, turn by about 4.5 degrees
// as the bridge takes its load.
constexpr double kBridgeTurnDegrees = 8;
// The links of a hanging chain never quite come to rest: some still jitter in place at up to
// 0.08 px a frame after 600 frames, and so does level 19's brick, which hangs from a chain.
constexpr double kChainJitterPxPerFrame = 0.1;
// Level 15's stone box hangs on two chains that stretch a little under its load: box, lid and
// monsters still bob up and down by a pixel or two, at up to 0.75 px a frame.
constexpr double kBobbingBoxPxPerFrame = 1;

const AtRest kLevels[] = {
    {1},
    {2},
    {3},
    {4},
    {5},
    {6},
    {7},
    {8},
    {9, kBridgeTurnDegrees},
    {10},
    {11},
    {12},
    {13},
    {14},
    {15, kTurnDegrees, kBobbingBoxPxPerFrame},
    {16},
    {17},
    {18},
    {19, kTurnDegrees, kChainJitterPxPerFrame},
    {20},
    {21},
    {22},
    {23},
    {24},
    {25},
};

struct BodyStart {
    const b2Body* body;
    b2Vec2 position;
    float angle;
};

class LevelAtRest : public testing::TestWithParam<AtRest> {
protected:
    LevelAtRest() : level_(GetParam().level) {}
    void SetUp() override { ASSERT_TRUE(level_.ready()); }

    std::vector<BodyStart> starts() {
        std::vector<BodyStart> found;
        for (const b2Body* body : level_.bodies()) found.push_back({body, body->GetPosition(), body->GetAngle()});
        return found;
    }

    UntouchedLevel level_;
};

TEST_P(LevelAtRest, SixHundredFramesMoveNothingOutOfPlace) {
    const AtRest& allowed = GetParam();
    const std::vector<BodyStart> before = starts();
    ASSERT_FALSE(before.empty());
    level_.step(kFrames);

    const b2AABB box = level_.world().physics().worldBox();
    for (const BodyStart& start : before) {
        const b2Body* body = start.body;
        SCOPED_TRACE(UntouchedLevel::describe(body, start.position));
        const b2Vec2 now = body->GetPosition();
        ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(body->GetAngle()));
        EXPECT_TRUE(body->IsEnabled()) << "taken out of the simulation";
        EXPECT_TRUE(now.x > box.lowerBound.x && now.x < box.upperBound.x && now.y > box.lowerBound.y &&
                    now.y < box.upperBound.y)
            << "outside the world box";
        const double x = now.x * LevelWorld::kScale, y = now.y * LevelWorld::kScale;
        const double moved = (now - start.position).Length() * LevelWorld::kScale;
        EXPECT_LT(moved, kSettlePx) << "moved " << moved << " px to " << x << ", " << y;
        const double turned = std::abs(body->GetAngle() - start.angle) * kDegrees;
        EXPECT_LT(turned, allowed.turnDegrees) << "turned by " << turned << " degrees";
        const double speed = body->GetLinearVelocity().Length();
        const auto* link = parser::objects::BodyLink::of(body);
        const bool chainLink = link != nullptr && link->id == script::constants::ID::CHAIN;
        EXPECT_LT(speed, std::max(allowed.restingPxPerFrame, chainLink ? kChainJitterPxPerFrame : 0))
            << "still moving at " << speed << " px a frame";
    }
    for (b2Joint* joint : level_.joints()) {
        SCOPED_TRACE("joint of " + UntouchedLevel::describe(joint->GetBodyA(), joint->GetBodyA()->GetPosition()) +
                     " and " + UntouchedLevel::describe(joint->GetBodyB(), joint->GetBodyB()->GetPosition()));
        const double gap = (joint->GetAnchorA() - joint->GetAnchorB()).Length() * LevelWorld::kScale;
        EXPECT_LT(gap, kJointGapPx) << "anchors pulled " << gap << " px apart";
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelAtRest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "level_" + std::to_string(info.param.level); });

}  // namespace
