// Levels 21 to 25 wait for the first shot: imported and stepped for 600 frames (with the
// elevator's rope hung where the level has a pair, as play hangs it), every body keeps a
// finite position, stays in the simulation inside the world box, and no dynamic body drifts
// from where its level puts it, but for the few that may roll or turn in place.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "levels/LevelWorld.h"
#include "levels/level22_24_Rope.h"
#include "parser/objects/BodyLink.h"
#include "parser/utils/RopePulley.h"

namespace {

constexpr int kFrames = 600;
// Pixels a resting body may settle by: the documents start bodies a few pixels above their
// floors and leave overlaps of a pixel or so to the first steps.
constexpr double kSettlePx = 8;

struct AtRestCaseE {
    int level;
    bool elevator;  // hang the rope between Elevator_L and Elevator_R
    // Document aliases of bodies that may move from their start; they stay in the field.
    std::vector<std::string> rollers;
};

void PrintTo(const AtRestCaseE& atRest, std::ostream* out) { *out << "level " << atRest.level; }

// Level 25's round barrel lies on a loose beam carried by a dynamic wooden block and a static
// ground block; the engine's contact skin lifts the block, and with it the beam's left end, by
// half a pixel, and the barrel rolls slowly down the beam onto the ground block.
const AtRestCaseE kCases[] = {{21, false, {}}, {22, true, {}}, {23, false, {}}, {24, true, {}}, {25, false, {"i3"}}};

struct BodyStart {
    const b2Body* body;
    b2Vec2 position;
    bool mayRoll;
};

std::string describe(const BodyStart& start) {
    const auto* link = parser::objects::BodyLink::of(start.body);
    char where[64];
    std::snprintf(where, sizeof where, " from (%.2f, %.2f)", start.position.x * LevelWorld::kScale,
                  start.position.y * LevelWorld::kScale);
    return (link ? link->alias + " " + link->bodyName : std::string("unlinked body")) + where;
}

class LevelAtRestE : public testing::TestWithParam<AtRestCaseE> {
protected:
    LevelAtRestE() : level_(GetParam().level) {}
    void SetUp() override {
        ASSERT_TRUE(level_.built());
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
            found.push_back({body, body->GetPosition(), mayRoll});
        }
        return found;
    }

    void step() {
        level_.physics().worldStep();
        if (rope_) rope_->afterStep(static_cast<float>(level_.physics().timeStep));
    }

    LevelWorld level_;
    std::unique_ptr<parser::utils::RopePulley> rope_;
};

TEST_P(LevelAtRestE, SixHundredFramesMoveNothingOutOfPlace) {
    const std::vector<BodyStart> before = starts();
    ASSERT_FALSE(before.empty());
    for (int frame = 0; frame < kFrames; ++frame) step();

    const b2AABB box = level_.physics().worldBox();
    for (const BodyStart& start : before) {
        SCOPED_TRACE(describe(start));
        const b2Vec2 now = start.body->GetPosition();
        ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(start.body->GetAngle()));
        EXPECT_TRUE(start.body->IsEnabled()) << "taken out of the simulation";
        EXPECT_TRUE(now.x > box.lowerBound.x && now.x < box.upperBound.x && now.y > box.lowerBound.y &&
                    now.y < box.upperBound.y)
            << "outside the world box";
        const double x = now.x * LevelWorld::kScale, y = now.y * LevelWorld::kScale;
        if (start.mayRoll) {
            EXPECT_TRUE(x > 0 && x < 640 && y > 0 && y < 480) << "rolled out of the field to " << x << ", " << y;
        } else {
            const double moved = (now - start.position).Length() * LevelWorld::kScale;
            EXPECT_LT(moved, kSettlePx) << "moved " << moved << " px to " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsE, LevelAtRestE, testing::ValuesIn(kCases),
                         [](const auto& info) { return "level_" + std::to_string(info.param.level); });

}  // namespace
