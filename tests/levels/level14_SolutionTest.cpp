// Level 14 as designed: what the cannon's straight shots reach, and each step of the
// level's way on its geometry. The gear logic (cutting, blasts, monsters walking) is not
// running here; the steps are played on the physics alone, by taking out what a bolt would
// take out.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "levels/LevelWorld.h"
#include "parser/display/Layer.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"

namespace {

using parser::objects::BodyLink;

constexpr double kMonsterRadius = 26;
constexpr double kBlastRadius = 68;
constexpr double kBoltRadius = 5;
const b2Vec2 kCannon{19.8f, 261.8f};

// The closest solid fixture along a ray, the cannon's own body left out.
class FirstSolidHit : public b2RayCastCallback {
public:
    explicit FirstSolidHit(const b2Body* ignore) : ignore_(ignore) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
        if (fixture->IsSensor() || fixture->GetBody() == ignore_) return -1;
        body = fixture->GetBody();
        return fraction;
    }
    const b2Body* body = nullptr;

private:
    const b2Body* ignore_;
};

std::string aliasOf(const b2Body* body) {
    const BodyLink* link = body ? BodyLink::of(body) : nullptr;
    return link ? link->alias : std::string("nothing");
}

class Level14 : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(level_.built()); }

    // The "Body" of the monster placed under the alias.
    b2Body* monsterBody(const std::string& alias) {
        b2Body* any = level_.body(alias);
        if (any == nullptr) return nullptr;
        const auto instance = BodyLink::of(any)->instance.lock();
        if (!instance) return nullptr;
        const auto found = instance->content->getObjectsByName("Body");
        return found.empty() ? nullptr : found.front()->body;
    }
    // The first solid body on the straight line from `from` through `through`, 900 px long.
    const b2Body* firstHit(b2Vec2 from, b2Vec2 through) {
        b2Vec2 d = through - from;
        d.Normalize();
        FirstSolidHit hit(level_.body("i1"));
        const float scale = static_cast<float>(LevelWorld::kScale);
        level_.engine().RayCast(&hit, (1 / scale) * from, (1 / scale) * (from + 900 * d));
        return hit.body;
    }
    // Whether a straight shot of the cannon, at some aim from straight up to straight down,
    // meets the body first. The bolt's width is taken by lines along both of its sides too.
    bool anyShotReaches(const b2Body* target) {
        for (double degrees = -90; degrees <= 90; degrees += 0.1) {
            const double r = degrees * std::numbers::pi / 180;
            const b2Vec2 d{static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))};
            const b2Vec2 side{-d.y, d.x};
            for (double offset : {-kBoltRadius, 0.0, kBoltRadius}) {
                const b2Vec2 from = kCannon + static_cast<float>(offset) * side;
                if (firstHit(from, from + d) == target) return true;
            }
        }
        return false;
    }
    void breakNewestPin(const std::string& link) {
        b2Body* body = level_.body(link);
        ASSERT_TRUE(body && body->GetJointList());
        level_.physics().destroyJoint(body->GetJointList()->joint);
    }
    // Whether two bodies' shapes touch at this step.
    static bool touching(b2Body* a, const b2Body* b) {
        for (const b2ContactEdge* edge = a->GetContactList(); edge; edge = edge->next)
            if (edge->other == b && edge->contact->IsTouching()) return true;
        return false;
    }

    LevelWorld level_{14};
};

// Only the monster on the plank stands open to a straight shot: the barrel covers the one
// beside it, the low wall the one in the yard, the hanging plank the one in the cell.
TEST_F(Level14, StraightShotsReachOnlyTheMonsterOnThePlank) {
    const struct {
        const char* monster;
        bool reached;
    } cases[] = {{"i2", true}, {"i4", false}, {"i5", false}, {"i6", false}};
    for (const auto& c : cases) {
        const b2Body* body = monsterBody(c.monster);
        ASSERT_NE(body, nullptr) << c.monster;
        EXPECT_EQ(anyShotReaches(body), c.reached) << c.monster;
    }
}

TEST_F(Level14, WithoutItsHangingPlankTheCellMonsterIsInTheLineOfFire) {
    const b2Body* monster = monsterBody("i6");
    ASSERT_NE(monster, nullptr);
    level_.physics().destroyBody(level_.body("b12"));
    EXPECT_TRUE(anyShotReaches(monster));
}

TEST_F(Level14, TheBarrelsBlastReachesTheMonsterBesideItAndNoOther) {
    const b2Body* barrel = level_.body("i3");
    ASSERT_NE(barrel, nullptr);
    level_.step(40);
    for (const auto& [monster, reached] : {std::pair{"i2", false}, {"i4", true}, {"i5", false}, {"i6", false}}) {
        const b2Body* body = monsterBody(monster);
        ASSERT_NE(body, nullptr) << monster;
        const double distance = (LevelWorld::pixels(barrel) - LevelWorld::pixels(body)).Length();
        EXPECT_EQ(distance < kBlastRadius + kMonsterRadius, reached) << monster << " at " << distance << " px";
    }
}

// Every straight shot through both chains ends behind them, on the ground or on the brick
// itself, and does not come back into the level: the one shot that drops the brick kills
// nothing else.
TEST_F(Level14, ShotsThroughBothChainsEndBehindThem) {
    const b2Vec2 top = LevelWorld::pixels(level_.body("i14"));
    const b2Vec2 bottom = LevelWorld::pixels(level_.body("i20"));
    const float rightX = LevelWorld::pixels(level_.body("i21")).x;
    const float linkRadius = 4;
    int through = 0;
    for (double degrees = -30; degrees <= 0; degrees += 0.1) {
        const double r = degrees * std::numbers::pi / 180;
        const b2Vec2 d{static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))};
        auto yAt = [&](float x) { return kCannon.y + d.y * (x - kCannon.x) / d.x; };
        auto crosses = [&](float x) { return yAt(x) > top.y - linkRadius && yAt(x) < bottom.y + linkRadius; };
        if (!crosses(top.x) || !crosses(rightX)) continue;
        ++through;
        SCOPED_TRACE("aim " + std::to_string(degrees));
        b2Vec2 end = kCannon + d;
        const b2Body* hit = firstHit(kCannon, end);
        ASSERT_NE(hit, nullptr);
        const bool ground = BodyLink::of(hit)->id == 2u && hit->GetType() == b2_staticBody;
        EXPECT_TRUE(ground || hit == level_.body("i7")) << aliasOf(hit) << " is neither ground nor the brick";
    }
    EXPECT_GT(through, 10) << "aims through both chains";
}

// Hanging from either chain alone, the brick swings high above the yard monster's head:
// one chain broken kills nothing.
struct OneChain {
    const char* name;
    const char* link;  // the link whose newest pin breaks: the chain lets the brick go there
};

void PrintTo(const OneChain& chain, std::ostream* out) { *out << chain.name << " chain, link " << chain.link; }

class Level14OneChain : public Level14, public testing::WithParamInterface<OneChain> {};

TEST_P(Level14OneChain, TheBrickSwingsClearOfTheYardMonster) {
    b2Body* brick = level_.body("i7");
    const b2Body* monster = monsterBody("i5");
    ASSERT_TRUE(brick && monster);
    const double head = LevelWorld::pixels(monster).y - kMonsterRadius;
    const double hung = LevelWorld::pixels(brick).y;
    breakNewestPin(GetParam().link);
    double lowest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        level_.step(1);
        for (const b2Fixture* f = brick->GetFixtureList(); f; f = f->GetNext())
            lowest = std::max(lowest, LevelWorld::kScale * f->GetAABB(0).upperBound.y);
    }
    EXPECT_LT(lowest, head - 10) << "the brick's lowest point, px";
    EXPECT_GT(lowest, hung + 40) << "the brick swung down from its chain";
}

INSTANTIATE_TEST_SUITE_P(EitherChain, Level14OneChain, testing::Values(OneChain{"Left", "i17"}, OneChain{"Right", "i24"}),
                         [](const testing::TestParamInfo<OneChain>& info) { return std::string(info.param.name); });

// The yard monster stands under the brick here, as when the player times the last shot.
TEST_F(Level14, WithBothChainsBrokenTheBrickFallsOnTheYardMonsterFastEnoughToCrushIt) {
    b2Body* brick = level_.body("i7");
    b2Body* monster = monsterBody("i5");
    ASSERT_TRUE(brick && monster);
    monster->SetTransform({brick->GetPosition().x, monster->GetPosition().y}, 0);
    breakNewestPin("i17");
    breakNewestPin("i24");
    float speedAtTouch = -1;
    for (int frame = 0; frame < 150 && speedAtTouch < 0; ++frame) {
        const float before = brick->GetLinearVelocity().y;
        level_.step(1);
        if (touching(brick, monster)) speedAtTouch = before;
    }
    EXPECT_GE(speedAtTouch, 1.0f) << "physics units per second along y";
}

}  // namespace
