// Level 14 as designed: each step of its intended solution works on the level's geometry.
// The gear logic (cutting, blasts, monsters walking) is not running here; the steps are
// played on the physics alone, by taking out what a bolt would take out.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "levels/LevelWorld.h"
#include "parser/display/Layer.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"

namespace {

using parser::objects::BodyLink;

constexpr double kMonsterRadius = 26;
constexpr double kBlastRadius = 68;
const b2Vec2 kCannon{19.8f, 261.8f};

// The closest solid fixture along a ray, the cannon's own body left out (and with
// staticOnly, every body that may move out of the way).
class FirstSolidHit : public b2RayCastCallback {
public:
    explicit FirstSolidHit(const b2Body* ignore, bool staticOnly = false) : ignore_(ignore), staticOnly_(staticOnly) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
        if (fixture->IsSensor() || fixture->GetBody() == ignore_) return -1;
        if (staticOnly_ && fixture->GetBody()->GetType() != b2_staticBody) return -1;
        body = fixture->GetBody();
        return fraction;
    }
    const b2Body* body = nullptr;

private:
    const b2Body* ignore_;
    bool staticOnly_;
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
    std::string firstHitTowards(b2Vec2 target, bool staticOnly = false) {
        FirstSolidHit hit(level_.body("i1"), staticOnly);
        const float scale = static_cast<float>(LevelWorld::kScale);
        level_.engine().RayCast(&hit, (1 / scale) * kCannon, (1 / scale) * target);
        return aliasOf(hit.body);
    }
    static bool overlap(const b2Body* a, const b2Body* b) {
        for (const b2Fixture* fa = a->GetFixtureList(); fa; fa = fa->GetNext())
            for (const b2Fixture* fb = b->GetFixtureList(); fb; fb = fb->GetNext())
                if (b2TestOverlap(fa->GetAABB(0), fb->GetAABB(0))) return true;
        return false;
    }
    void breakNewestPin(const std::string& link) {
        b2Body* body = level_.body(link);
        ASSERT_TRUE(body && body->GetJointList());
        level_.physics().destroyJoint(body->GetJointList()->joint);
    }

    LevelWorld level_{14};
};

TEST_F(Level14, WithoutItsPlankTheLeftMonsterFallsIntoTheLava) {
    b2Body* monster = monsterBody("i2");
    b2Body* lava = level_.body("b6");
    ASSERT_TRUE(monster && lava);
    ASSERT_EQ(BodyLink::of(lava)->id, 6u);
    level_.physics().destroyBody(level_.body("b8"));
    bool touched = false;
    for (int frame = 0; frame < 90 && !touched; ++frame) {
        level_.step(1);
        touched = overlap(monster, lava);
    }
    EXPECT_TRUE(touched);
}

TEST_F(Level14, TheBarrelsBlastReachesTheWaitingMonsterBesideIt) {
    const b2Body* barrel = level_.body("i3");
    const b2Body* monster = monsterBody("i4");
    ASSERT_TRUE(barrel && monster);
    level_.step(40);
    const double distance = (LevelWorld::pixels(barrel) - LevelWorld::pixels(monster)).Length();
    EXPECT_LT(distance, kBlastRadius + kMonsterRadius);
}

// The yard monster stands under the brick here, as when the player times the last shot.
TEST_F(Level14, WithBothChainsBrokenTheBrickFallsOnTheYardMonsterFastEnoughToCrushIt) {
    b2Body* brick = level_.body("i6");
    const b2Body* monster = monsterBody("i5");
    ASSERT_TRUE(brick && monster);
    breakNewestPin("i10");
    level_.step(20);
    breakNewestPin("i18");
    float speedAtTouch = -1;
    for (int frame = 0; frame < 150 && speedAtTouch < 0; ++frame) {
        const float before = brick->GetLinearVelocity().y;
        level_.step(1);
        for (const b2ContactEdge* edge = brick->GetContactList(); edge; edge = edge->next)
            if (edge->other == monster && edge->contact->IsTouching()) speedAtTouch = before;
    }
    EXPECT_GE(speedAtTouch, 1.0f) << "physics units per second along y";
}

// Whatever else stands in the way (the left monster, the plank), the wall is there.
TEST_F(Level14, TheLowWallShieldsTheYardMonsterFromEveryStraightShot) {
    for (double x = 440; x <= 610; x += 10) {
        for (double dy : {-kMonsterRadius, 0.0, kMonsterRadius}) {
            SCOPED_TRACE("monster at x " + std::to_string(x) + ", aim " + std::to_string(dy));
            EXPECT_EQ(firstHitTowards(b2Vec2(static_cast<float>(x), static_cast<float>(346 + dy)), true), "b7");
        }
    }
}

TEST_F(Level14, TheIntendedTargetsAreInTheCannonsLineOfFire) {
    EXPECT_EQ(firstHitTowards({180, 305}), "b8") << "the plank";
    EXPECT_EQ(firstHitTowards({470, 80}), aliasOf(level_.body("i3"))) << "the barrel's upper half";
    // A straight shot through a link of each chain goes on without a solid body before it.
    for (const char* link : {"i10", "i18"}) {
        const b2Vec2 at = LevelWorld::pixels(level_.body(link));
        FirstSolidHit hit(level_.body("i1"));
        const float scale = static_cast<float>(LevelWorld::kScale);
        level_.engine().RayCast(&hit, (1 / scale) * kCannon, (1 / scale) * at);
        EXPECT_EQ(aliasOf(hit.body), "nothing") << link;
    }
}

}  // namespace
