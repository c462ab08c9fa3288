// Levels 10, 11, 12, 13, 15 and 16 wait for the first shot: imported and stepped for 600
// frames, every body keeps a finite position, stays in the simulation inside the world box,
// and no dynamic body drifts from where its level puts it, but for the few that may roll.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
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
// Pixels a resting body may settle by: the documents start bodies up to 6.5 px above their
// floors (the barrel of level 10) and leave overlaps of a pixel or so to the first steps.
constexpr double kSettlePx = 8;

struct LevelAtRestCase {
    int level;
    // Document aliases of bodies that may roll away from their start; they stay in the field.
    std::vector<std::string> rollers;
};

// Level 15's round barrel lies on a loose beam carried by a dynamic post and a static block;
// the engine's contact skin lifts the post's end a third of a pixel, and the barrel rolls
// slowly down the beam onto the block.
const LevelAtRestCase kCases[] = {{10, {}}, {11, {}}, {12, {}}, {13, {}}, {15, {"i4"}}, {16, {}}};

void PrintTo(const LevelAtRestCase& atRest, std::ostream* out) { *out << "level " << atRest.level; }

struct BodyStart {
    const b2Body* body;
    b2Vec2 position;
    bool mayRoll;
};

std::string describe(const BodyStart& start) {
    const auto* link = parser::objects::BodyLink::of(start.body);
    char where[64];
    std::snprintf(where, sizeof where, " from (%.2f, %.2f)", start.position.x * kScale, start.position.y * kScale);
    return (link ? link->alias + " " + link->bodyName : std::string("unlinked body")) + where;
}

class LevelAtRest : public testing::TestWithParam<LevelAtRestCase> {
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

    std::vector<BodyStart> starts() {
        std::vector<const b2Body*> rollers;
        for (const std::string& alias : GetParam().rollers) {
            const auto found = simulator_->getBodies().find(alias);
            if (found == simulator_->getBodies().end()) {
                ADD_FAILURE() << "no body " << alias;
                continue;
            }
            rollers.push_back(found->second);
        }
        std::vector<BodyStart> found;
        for (const b2Body* body = world().world->GetBodyList(); body; body = body->GetNext()) {
            if (body == world().groundBody()) continue;
            const bool mayRoll = std::find(rollers.begin(), rollers.end(), body) != rollers.end();
            found.push_back({body, body->GetPosition(), mayRoll});
        }
        return found;
    }

private:
    std::shared_ptr<parser::Simulator> simulator_;
};

TEST_P(LevelAtRest, SixHundredFramesMoveNothingOutOfPlace) {
    const std::vector<BodyStart> before = starts();
    ASSERT_FALSE(before.empty());
    for (int frame = 0; frame < kFrames; ++frame) world().worldStep();

    const b2AABB box = world().worldBox();
    for (const BodyStart& start : before) {
        SCOPED_TRACE(describe(start));
        const b2Vec2 now = start.body->GetPosition();
        ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(start.body->GetAngle()));
        EXPECT_TRUE(start.body->IsEnabled()) << "taken out of the simulation";
        EXPECT_TRUE(now.x > box.lowerBound.x && now.x < box.upperBound.x && now.y > box.lowerBound.y &&
                    now.y < box.upperBound.y)
            << "outside the world box";
        const double x = now.x * kScale, y = now.y * kScale;
        if (start.mayRoll) {
            EXPECT_TRUE(x > 0 && x < 640 && y > 0 && y < 480) << "rolled out of the field to " << x << ", " << y;
        } else {
            const double moved = (now - start.position).Length() * kScale;
            EXPECT_LT(moved, kSettlePx) << "moved " << moved << " px to " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsC, LevelAtRest, testing::ValuesIn(kCases),
                         [](const auto& info) { return "level_" + std::to_string(info.param.level); });

}  // namespace
