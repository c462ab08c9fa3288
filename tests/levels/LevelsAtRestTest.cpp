// Every level waits for the first shot: imported and stepped for 600 frames (with the
// elevator's rope hung where the level has a pair, as play hangs it), every body keeps a
// finite place inside the world box and in the simulation, no body drifts, turns or is still
// moving, and no joint's anchors pull apart. The few allowances below are each a level's own,
// with the reason it needs one.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "levels/LevelWorld.h"
#include "levels/level22_24_Rope.h"
#include "parser/objects/BodyLink.h"
#include "parser/utils/RopePulley.h"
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
    bool elevator = false;  // hang the rope between Elevator_L and Elevator_R
    // Document aliases of bodies that may roll or turn in place; they stay in the field.
    std::vector<std::string> rollers = {};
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

// Levels 15, 18 and 25 each have a round body on a loose beam that rests on a static block at
// one end and on a dynamic body standing on a block at the other. Box2D lets every resting
// contact sink by b2_linearSlop (0.15 px), so the end carried by two contacts sits 0.15 px
// lower than the end carried by one; the beam leans by about 0.06 degrees and the round body
// rolls slowly towards the lower end (level 15's barrel 38 px, level 18's spoke ball 24 px and
// level 25's barrel 7.5 px in 600 frames).
const AtRest kLevels[] = {
    {1},
    {2},
    {3},
    {4},
    {5},
    {6},
    {7},
    {8},
    {9, false, {}, kBridgeTurnDegrees},
    {10},
    {11},
    {12},
    {13},
    {14},
    {15, false, {"i4"}, kTurnDegrees, kBobbingBoxPxPerFrame},
    {16},
    {17},
    {18, false, {"i1"}},
    {19, false, {}, kTurnDegrees, kChainJitterPxPerFrame},
    {20},
    {21},
    {22, true},
    {23},
    {24, true},
    {25, false, {"i3"}},
};

struct BodyStart {
    const b2Body* body;
    b2Vec2 position;
    float angle;
    bool mayRoll;
};

std::string describe(const b2Body* body, b2Vec2 from) {
    const auto* link = parser::objects::BodyLink::of(body);
    char where[64];
    std::snprintf(where, sizeof where, " from (%.2f, %.2f)", from.x * LevelWorld::kScale, from.y * LevelWorld::kScale);
    return (link ? link->alias + " " + link->bodyName : std::string("unlinked body")) + where;
}

class LevelAtRest : public testing::TestWithParam<AtRest> {
protected:
    LevelAtRest() : level_(GetParam().level) {}
    void SetUp() override {
        ASSERT_TRUE(level_.built());
        for (b2Joint* joint = level_.engine().GetJointList(); joint; joint = joint->GetNext()) joints_.push_back(joint);
        if (GetParam().elevator) {
            rope_ = hangElevatorE(level_, elevatorSideE(level_, "Elevator_L"), elevatorSideE(level_, "Elevator_R"));
            ASSERT_TRUE(rope_->valid());
        }
    }

    std::vector<BodyStart> starts() {
        std::vector<const b2Body*> rollers;
        for (const std::string& alias : GetParam().rollers) {
            const b2Body* body = level_.body(alias);
            if (body == nullptr) ADD_FAILURE() << "no body " << alias;
            rollers.push_back(body);
        }
        std::vector<BodyStart> found;
        for (const b2Body* body = level_.engine().GetBodyList(); body; body = body->GetNext()) {
            if (body == level_.physics().groundBody()) continue;
            const bool mayRoll = std::find(rollers.begin(), rollers.end(), body) != rollers.end();
            found.push_back({body, body->GetPosition(), body->GetAngle(), mayRoll});
        }
        return found;
    }

    void step() {
        level_.physics().worldStep();
        if (rope_) rope_->afterStep(static_cast<float>(level_.physics().timeStep));
    }

    LevelWorld level_;
    std::vector<b2Joint*> joints_;  // the level's own, without the rope's
    std::unique_ptr<parser::utils::RopePulley> rope_;
};

TEST_P(LevelAtRest, SixHundredFramesMoveNothingOutOfPlace) {
    const AtRest& allowed = GetParam();
    const std::vector<BodyStart> before = starts();
    ASSERT_FALSE(before.empty());
    for (int frame = 0; frame < kFrames; ++frame) step();

    const b2AABB box = level_.physics().worldBox();
    for (const BodyStart& start : before) {
        const b2Body* body = start.body;
        SCOPED_TRACE(describe(body, start.position));
        const b2Vec2 now = body->GetPosition();
        ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(body->GetAngle()));
        EXPECT_TRUE(body->IsEnabled()) << "taken out of the simulation";
        EXPECT_TRUE(now.x > box.lowerBound.x && now.x < box.upperBound.x && now.y > box.lowerBound.y &&
                    now.y < box.upperBound.y)
            << "outside the world box";
        const double x = now.x * LevelWorld::kScale, y = now.y * LevelWorld::kScale;
        if (start.mayRoll) {
            EXPECT_TRUE(x > 0 && x < 640 && y > 0 && y < 480) << "rolled out of the field to " << x << ", " << y;
            continue;
        }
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
    for (b2Joint* joint : joints_) {
        SCOPED_TRACE("joint of " + describe(joint->GetBodyA(), joint->GetBodyA()->GetPosition()) + " and " +
                     describe(joint->GetBodyB(), joint->GetBodyB()->GetPosition()));
        const double gap = (joint->GetAnchorA() - joint->GetAnchorB()).Length() * LevelWorld::kScale;
        EXPECT_LT(gap, kJointGapPx) << "anchors pulled " << gap << " px apart";
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelAtRest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "level_" + std::to_string(info.param.level); });

}  // namespace
