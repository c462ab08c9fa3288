// Every level waits for the first shot: imported and stepped for 600 frames (with the
// elevator's rope hung where the level has a pair, as play hangs it), every body keeps a
// finite place inside the world box and in the simulation, no body drifts, turns or is still
// moving, and no joint's anchors pull apart. A body that needs more than the common allowance
// has its own below, with its reason.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "levels/UntouchedLevel.h"
#include "parser/objects/BodyLink.h"
#include "script/constants/ID.h"
#include "TestNames.h"

namespace {

constexpr int kFrames = 600;
constexpr double kDegrees = 180 / std::numbers::pi;
// Bodies start on what they rest on, up to 3 px above it or up to 3.5 px into it (level 1's
// upper monster into its shelf); the first steps settle them.
constexpr double kSettlePx = 3.5;
// A resting body does not turn: its contacts' slop tilts it by hundredths of a degree.
constexpr double kTurnDegrees = 0.5;
// Still at the end: less than this many pixels per frame (1 physics unit a second is 1 px a frame).
constexpr double kRestingPxPerFrame = 0.05;
// A chain's links turn freely on their pins as the chain takes its load (up to 4.4 degrees,
// level 19), and some never quite come to rest: they jitter in place at up to 0.08 px a frame.
constexpr double kChainLinkTurnDegrees = 5;
constexpr double kChainJitterPxPerFrame = 0.1;
// How far the two anchors of a joint may drift apart (at rest a rail does not slide either).
constexpr double kJointGapPx = 0.5;

// What one body may do in 600 frames. The alias names a document body or body group, or a
// placement, whose bodies all share its allowance.
struct Allowance {
    int level = 0;
    const char* alias = "";
    double settlePx = kSettlePx;
    double turnDegrees = kTurnDegrees;
    double pxPerFrame = kRestingPxPerFrame;
    const char* reason = "";
};

constexpr const char* kBridgePlank = "the bridge's planks turn by about 4.5 degrees as it takes its load";
// Level 15's stone box hangs on two chains that stretch a little under its load.
constexpr const char* kHangingBox = "the stone box, its lid and monsters and the chains' bottom links still bob";
constexpr double kBobbingPxPerFrame = 0.2;

const Allowance kAllowances[] = {
    {.level = 6, .alias = "i3", .turnDegrees = 2,
     .reason = "the right spoke ball hangs on the free pin of its chain's bottom link and turns on it"},
    {.level = 8, .alias = "i1", .settlePx = 6.5, .reason = "the monster starts almost 6 px above the slope's foot"},
    {.level = 8, .alias = "i4", .settlePx = 5, .reason = "the monster starts 4 px above its ledge"},
    {.level = 9, .alias = "b21", .turnDegrees = 6, .reason = kBridgePlank},
    {.level = 9, .alias = "b22", .turnDegrees = 6, .reason = kBridgePlank},
    {.level = 9, .alias = "b23", .turnDegrees = 6, .reason = kBridgePlank},
    {.level = 9, .alias = "b25", .turnDegrees = 6, .reason = kBridgePlank},
    {.level = 10, .alias = "i5", .settlePx = 7.5, .reason = "the barrel starts 6.5 px above the lower floor"},
    {.level = 10, .alias = "i2", .settlePx = 5.5, .reason = "the monster starts 4.5 px above its floor"},
    {.level = 10, .alias = "i3", .settlePx = 5.5, .reason = "the monster starts 4.5 px above its floor"},
    {.level = 15, .alias = "g1", .pxPerFrame = kBobbingPxPerFrame, .reason = kHangingBox},
    {.level = 15, .alias = "b25", .pxPerFrame = kBobbingPxPerFrame, .reason = kHangingBox},
    {.level = 15, .alias = "i2", .pxPerFrame = kBobbingPxPerFrame, .reason = kHangingBox},
    {.level = 15, .alias = "i3", .pxPerFrame = kBobbingPxPerFrame, .reason = kHangingBox},
    {.level = 15, .alias = "i15", .turnDegrees = kChainLinkTurnDegrees, .pxPerFrame = kBobbingPxPerFrame,
     .reason = kHangingBox},
    {.level = 15, .alias = "i26", .turnDegrees = kChainLinkTurnDegrees, .pxPerFrame = kBobbingPxPerFrame,
     .reason = kHangingBox},
    {.level = 19, .alias = "i3", .pxPerFrame = kChainJitterPxPerFrame,
     .reason = "the brick hangs from a chain and jitters with its links"},
    {.level = 20, .alias = "b6", .turnDegrees = 2,
     .reason = "the lower bar rests on one block and starts 1 px above the other: it tips onto both"},
    {.level = 23, .alias = "i2", .settlePx = 6.5, .reason = "the monster starts 5.5 px above the chamber's floor"},
};

struct BodyStart {
    const b2Body* body;
    b2Vec2 position;
    float angle;
    Allowance allowed;
};

class LevelAtRest : public testing::TestWithParam<int> {
protected:
    LevelAtRest() : level_(GetParam()) {}
    void SetUp() override { ASSERT_TRUE(level_.ready()); }

    std::vector<BodyStart> starts() {
        std::vector<BodyStart> found;
        for (const b2Body* body : level_.bodies()) {
            Allowance allowed;
            if (parser::objects::BodyLink::of(body)->id == script::constants::ID::CHAIN) {
                allowed.turnDegrees = kChainLinkTurnDegrees;
                allowed.pxPerFrame = kChainJitterPxPerFrame;
            }
            found.push_back({body, body->GetPosition(), body->GetAngle(), allowed});
        }
        for (const Allowance& allowance : kAllowances) {
            if (allowance.level != GetParam()) continue;
            const std::vector<const b2Body*> named = level_.bodiesOf(allowance.alias);
            EXPECT_FALSE(named.empty()) << "no body " << allowance.alias;
            for (BodyStart& start : found)
                if (std::find(named.begin(), named.end(), start.body) != named.end()) start.allowed = allowance;
        }
        return found;
    }

    UntouchedLevel level_;
};

TEST_P(LevelAtRest, SixHundredFramesMoveNothingOutOfPlace) {
    const std::vector<BodyStart> before = starts();
    ASSERT_FALSE(before.empty());
    level_.step(kFrames);

    const b2AABB box = level_.world().physics().worldBox();
    for (const BodyStart& start : before) {
        const b2Body* body = start.body;
        SCOPED_TRACE(UntouchedLevel::describe(body, start.position) + " " + start.allowed.reason);
        const b2Vec2 now = body->GetPosition();
        ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(body->GetAngle()));
        EXPECT_TRUE(body->IsEnabled()) << "taken out of the simulation";
        EXPECT_TRUE(now.x > box.lowerBound.x && now.x < box.upperBound.x && now.y > box.lowerBound.y &&
                    now.y < box.upperBound.y)
            << "outside the world box";
        const double x = now.x * LevelWorld::kScale, y = now.y * LevelWorld::kScale;
        const double moved = (now - start.position).Length() * LevelWorld::kScale;
        EXPECT_LT(moved, start.allowed.settlePx) << "moved " << moved << " px to " << x << ", " << y;
        const double turned = std::abs(body->GetAngle() - start.angle) * kDegrees;
        EXPECT_LT(turned, start.allowed.turnDegrees) << "turned by " << turned << " degrees";
        const double speed = body->GetLinearVelocity().Length();
        EXPECT_LT(speed, start.allowed.pxPerFrame) << "still moving at " << speed << " px a frame";
    }
    for (b2Joint* joint : level_.joints()) {
        SCOPED_TRACE("joint of " + UntouchedLevel::describe(joint->GetBodyA(), joint->GetBodyA()->GetPosition()) +
                     " and " + UntouchedLevel::describe(joint->GetBodyB(), joint->GetBodyB()->GetPosition()));
        const double gap = (joint->GetAnchorA() - joint->GetAnchorB()).Length() * LevelWorld::kScale;
        EXPECT_LT(gap, kJointGapPx) << "anchors pulled " << gap << " px apart";
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelAtRest, testing::Range(1, 26),
                         testnames::levelParam);

}  // namespace
