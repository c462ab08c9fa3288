// Levels 17 to 20 wait for the first shot: imported and stepped for 600 frames, every body
// keeps a finite position and stays in the simulation inside the world box, no dynamic body
// drifts or turns from where its level puts it (but for the few that may), and every pin
// holds its two anchors together.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "levels/LevelWorld.h"
#include "parser/objects/BodyLink.h"

namespace {

constexpr int kFrames = 600;
constexpr double kDegrees = 180 / std::numbers::pi;
// The documents start monsters and barrels up to a pixel above their floors and leave
// overlaps of a pixel or so to the first steps; hanging chains stretch a little under load.
constexpr double kSettlePx = 8;
constexpr double kTurnDegrees = 5;
// How far the two anchors of a pin may drift apart.
constexpr double kPinGapPx = 0.5;

struct AtRestCaseD {
    int level;
    // Document aliases of bodies that may move or turn in place; they stay in the field.
    std::vector<std::string> movers;
};

void PrintTo(const AtRestCaseD& atRest, std::ostream* out) { *out << "level " << atRest.level; }

// Level 18's spoke ball sits on the loose beam, whose left end lies on a ledge and whose
// right part lies on an upright plank standing on a block. The engine keeps a skin of 0.3 px
// around every polygon, so the beam's right part rests on two skins and its left end on one:
// the beam leans 0.1 degrees to the left, and the ball rolls slowly off its left end onto the
// ledge, where it stays.
const AtRestCaseD kCases[] = {{17, {}}, {18, {"i1"}}, {19, {}}, {20, {}}};

struct BodyStart {
    const b2Body* body;
    b2Vec2 position;
    float angle;
    bool mayMove;
};

std::string describe(const b2Body* body, b2Vec2 from) {
    const auto* link = parser::objects::BodyLink::of(body);
    char where[64];
    std::snprintf(where, sizeof where, " from (%.2f, %.2f)", from.x * LevelWorld::kScale, from.y * LevelWorld::kScale);
    return (link ? link->alias + " " + link->bodyName : std::string("unlinked body")) + where;
}

class LevelAtRestD : public testing::TestWithParam<AtRestCaseD> {
protected:
    LevelAtRestD() : level_(GetParam().level) {}
    void SetUp() override { ASSERT_TRUE(level_.built()); }

    std::vector<BodyStart> starts() {
        std::vector<const b2Body*> movers;
        for (const std::string& alias : GetParam().movers) {
            const b2Body* body = level_.body(alias);
            if (body == nullptr) ADD_FAILURE() << "no body " << alias;
            movers.push_back(body);
        }
        std::vector<BodyStart> found;
        for (const b2Body* body = level_.engine().GetBodyList(); body; body = body->GetNext()) {
            if (body == level_.physics().groundBody()) continue;
            const bool mayMove = std::find(movers.begin(), movers.end(), body) != movers.end();
            found.push_back({body, body->GetPosition(), body->GetAngle(), mayMove});
        }
        return found;
    }

    LevelWorld level_;
};

TEST_P(LevelAtRestD, SixHundredFramesMoveNothingOutOfPlace) {
    const std::vector<BodyStart> before = starts();
    ASSERT_FALSE(before.empty());
    level_.step(kFrames);

    const b2AABB box = level_.physics().worldBox();
    for (const BodyStart& start : before) {
        SCOPED_TRACE(describe(start.body, start.position));
        const b2Vec2 now = start.body->GetPosition();
        ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(start.body->GetAngle()));
        EXPECT_TRUE(start.body->IsEnabled()) << "taken out of the simulation";
        EXPECT_TRUE(now.x > box.lowerBound.x && now.x < box.upperBound.x && now.y > box.lowerBound.y &&
                    now.y < box.upperBound.y)
            << "outside the world box";
        const double x = now.x * LevelWorld::kScale, y = now.y * LevelWorld::kScale;
        if (start.mayMove) {
            EXPECT_TRUE(x > 0 && x < 640 && y > 0 && y < 480) << "moved out of the field to " << x << ", " << y;
            continue;
        }
        const double moved = (now - start.position).Length() * LevelWorld::kScale;
        EXPECT_LT(moved, kSettlePx) << "moved " << moved << " px to " << x << ", " << y;
        const double turned = std::abs(start.body->GetAngle() - start.angle) * kDegrees;
        EXPECT_LT(turned, kTurnDegrees) << "turned by " << turned << " degrees";
    }
    for (b2Joint* joint = level_.engine().GetJointList(); joint; joint = joint->GetNext()) {
        if (joint->GetType() != e_revoluteJoint) continue;  // a rail's anchors part as it slides
        SCOPED_TRACE(describe(joint->GetBodyA(), joint->GetBodyA()->GetPosition()));
        const double gap = (joint->GetAnchorA() - joint->GetAnchorB()).Length() * LevelWorld::kScale;
        EXPECT_LT(gap, kPinGapPx) << "a pin pulled " << gap << " px apart";
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsD, LevelAtRestD, testing::ValuesIn(kCases),
                         [](const auto& info) { return "level_" + std::to_string(info.param.level); });

}  // namespace
