// Every level stays as built until it is shot: left alone for 4800 frames (two minutes of
// play), nothing that a player studies before the first shot goes anywhere by itself. Measured
// from frame 40, when what the documents drop has landed: no barrel or spoke ball has moved
// more than 3 px, no beam has turned by half a degree, and every monster still stands.
// And a resting body that a bolt hits still moves at once.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "levels/UntouchedLevel.h"
#include "parser/objects/BodyLink.h"
#include "script/constants/ID.h"
#include "TestNames.h"

namespace {

using script::constants::ID;

constexpr int kSettledFrame = 40;
constexpr int kFrames = 4800;
constexpr double kDegrees = 180 / std::numbers::pi;
constexpr double kRoundBodyPx = 3;
constexpr double kBeamDegrees = 0.5;
constexpr double kMonsterPx = 3;

struct Where {
    const b2Body* body;
    b2Vec2 position;
    float angle;
};

std::vector<Where> where(const std::vector<const b2Body*>& bodies) {
    std::vector<Where> places;
    for (const b2Body* body : bodies) places.push_back({body, body->GetPosition(), body->GetAngle()});
    return places;
}

double movedPx(const Where& from) { return (from.body->GetPosition() - from.position).Length() * LevelWorld::kScale; }
double turnedDegrees(const Where& from) { return std::abs(from.body->GetAngle() - from.angle) * kDegrees; }

std::uint32_t material(const b2Body* body) { return parser::objects::BodyLink::of(body)->id; }

bool round(const b2Body* body) {
    const b2Fixture* shape = body->GetFixtureList();
    return shape != nullptr && shape->GetNext() == nullptr && shape->GetType() == b2Shape::e_circle;
}

// A loose metal bar or plate, whatever it lies on or hangs from.
bool beam(const b2Body* body) {
    return body->GetType() == b2_dynamicBody && material(body) == ID::METAL && !round(body);
}

// A beam's own allowance, with its reason.
struct BeamAllowance {
    int level;
    const char* alias;
    double degrees;
    const char* reason;
};

const BeamAllowance kBeamAllowances[] = {
    {1, "b18", 1, "the hammer head hangs on a chain of 11 links that is still settling at frame 40 (0.6 degrees)"},
};

double beamDegrees(int level, UntouchedLevel& untouched, const b2Body* body) {
    for (const BeamAllowance& allowance : kBeamAllowances) {
        if (allowance.level != level) continue;
        for (const b2Body* named : untouched.bodiesOf(allowance.alias))
            if (named == body) return allowance.degrees;
    }
    return kBeamDegrees;
}

// The level's monsters. The game's monsters do not run in the runtime alone: for now each
// monster placement's bodies must stand where they stood. Once they do, ask each monster here
// whether it is still alive as well.
class MonsterWatch {
public:
    explicit MonsterWatch(UntouchedLevel& level) {
        for (const auto& placement : level.placementsOf("Monster")) monsters_.push_back(where(placement));
    }
    bool empty() const { return monsters_.empty(); }
    void expectAllStanding() const {
        for (const auto& monster : monsters_) {
            for (const Where& from : monster) {
                SCOPED_TRACE("monster body " + UntouchedLevel::describe(from.body, from.position));
                EXPECT_LT(movedPx(from), kMonsterPx) << "the monster moved by itself";
            }
        }
    }

private:
    std::vector<std::vector<Where>> monsters_;
};

class LevelLeftAloneForTwoMinutes : public testing::TestWithParam<int> {};

TEST_P(LevelLeftAloneForTwoMinutes, NothingMovesByItself) {
    const int level = GetParam();
    UntouchedLevel untouched(level);
    ASSERT_TRUE(untouched.ready());
    untouched.step(kSettledFrame);
    const std::vector<Where> settled = where(untouched.bodies());
    const MonsterWatch monsters(untouched);
    EXPECT_FALSE(monsters.empty()) << "every level has monsters";
    untouched.step(kFrames - kSettledFrame);

    const b2AABB box = untouched.world().physics().worldBox();
    for (const Where& from : settled) {
        const b2Body* body = from.body;
        SCOPED_TRACE(UntouchedLevel::describe(body, from.position));
        const b2Vec2 now = body->GetPosition();
        EXPECT_TRUE(body->IsEnabled() && now.x > box.lowerBound.x && now.x < box.upperBound.x &&
                    now.y > box.lowerBound.y && now.y < box.upperBound.y)
            << "left the world";
        if (material(body) == ID::BARREL || material(body) == ID::SPOKE) {
            EXPECT_LT(movedPx(from), kRoundBodyPx) << "rolled to " << now.x * LevelWorld::kScale << ", "
                                                   << now.y * LevelWorld::kScale;
        }
        if (beam(body)) {
            EXPECT_LT(turnedDegrees(from), beamDegrees(level, untouched, body)) << "the beam turned";
        }
    }
    monsters.expectAllStanding();
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelLeftAloneForTwoMinutes, testing::Range(1, 26),
                         testnames::levelParam);

// A body that has come to rest and a bolt fired straight at it from 60 px to its left.
struct Target {
    int level;
    const char* alias;
    const char* what;
};

void PrintTo(const Target& target, std::ostream* out) { *out << "level " << target.level << " " << target.what; }

class RestingBodyHitByABolt : public testing::TestWithParam<Target> {};

TEST_P(RestingBodyHitByABolt, MovesAtOnce) {
    const Target& target = GetParam();
    UntouchedLevel untouched(target.level);
    ASSERT_TRUE(untouched.ready());
    untouched.step(200);
    const std::vector<const b2Body*> named = untouched.bodiesOf(target.alias);
    ASSERT_EQ(named.size(), 1u);
    const b2Body* body = named.front();
    ASSERT_FALSE(body->IsAwake()) << "at rest, it sleeps";

    // The bolt as the game makes it: a circle of 5 px, density 0.07, friction 2, restitution 1,
    // flying at 15 physics units a second.
    parser::utils::PhysicWorld& physics = untouched.world().physics();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = body->GetPosition() - b2Vec2(60 / LevelWorld::kScale, 0);
    def.linearVelocity.Set(15, 0);
    b2Body* bolt = physics.createBody(def);
    ASSERT_NE(bolt, nullptr);
    b2CircleShape circle;
    circle.m_radius = static_cast<float>(5 / LevelWorld::kScale);
    b2FixtureDef shape;
    shape.shape = &circle;
    shape.density = 0.07f;
    shape.friction = 2;
    shape.restitution = 1;
    ASSERT_NE(physics.createFixture(bolt, shape), nullptr);

    const b2Vec2 before = body->GetPosition();
    untouched.step(10);
    EXPECT_GT((body->GetPosition() - before).Length() * LevelWorld::kScale, 1) << "the hit did not move it";
}

INSTANTIATE_TEST_SUITE_P(RestingBodies, RestingBodyHitByABolt,
                         testing::Values(Target{15, "i4", "barrel on the beam"},
                                         Target{18, "i1", "spoke ball on the beam"},
                                         Target{25, "i3", "barrel on the top shelf's beam"}),
                         [](const auto& info) { return testnames::level(info.param.level); });

}  // namespace
