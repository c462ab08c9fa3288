// The bolt on its own, in a physics world without a level: its flight, its velocity upkeep,
// its tail, its ricochets and its two ways of ending.
#include "script/gear/Laser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "clips/GameArt.h"
#include "parser/math/Geom.h"
#include "parser/objects/BodyLink.h"
#include "parser/utils/WorldFixture.h"
#include "platform/tween/Engine.h"
#include "script/constants/ID.h"

namespace script::gear {
namespace {

using parser::math::Geom;
using Point = Laser::Point;

// Positions come back from float body positions at 30 px a unit, so they are compared to a
// thousandth of a pixel, not exactly.
constexpr double kTolerance = 1e-3;

// Calls a function for every contact that begins, inside the step.
class OnAdded : public parser::utils::ContactEvents {
public:
    explicit OnAdded(std::function<void(const parser::utils::ContactPoint&)> fn) : fn_(std::move(fn)) {}
    // Runs in the middle of the world step, so a function given here sees a world that is still
    // locked.
    void added(const parser::utils::ContactPoint& point) override { fn_(point); }

private:
    std::function<void(const parser::utils::ContactPoint&)> fn_;
};

class LaserTest : public parser::utils::testing::WorldTest {
protected:
    // The art goes in before any bolt is made, because the tests expect each bolt to have a clip.
    // Gravity is switched on so that the straight flight is a real check: a bolt that fell would
    // miss its steady steps.
    LaserTest() {
        clips::installArt();
        physics->world->SetGravity(b2Vec2(0, 9.8f));
    }
    // The tween engine is shared by all tests, and an ended bolt can leave a frame-delayed call in
    // it. This body runs before the base class releases its physics world, so no such call
    // outlives the world it works on.
    ~LaserTest() override { platform::tween::Engine::main().clear(); }

    // A bolt at `at` sent along `direction`.
    std::shared_ptr<Laser> shoot(Point at, Point direction) {
        auto bolt = std::make_shared<Laser>(at, *physics);
        // The link is filled in here because no shared pointer to the bolt exists while its
        // constructor is still running. This needs a body, so a bolt that may be refused one
        // cannot be made with this helper.
        parser::objects::BodyLink::of(bolt->body)->object = bolt;
        bolt->initImpulse(direction, at);
        return bolt;
    }
    // One frame of the bolt: a world step, then its upkeep.
    void frame(Laser& bolt) {
        // The order matters: a contact in the step may change the velocity, and the upkeep then
        // corrects it before the next step moves the bolt.
        physics->worldStep();
        bolt.updateSpeed();
    }
    // The engine may report the pair in either order. If `own` is not part of the contact, the
    // result is the first shape's body.
    static b2Body* partnerOf(const parser::utils::ContactPoint& point, const b2Body* own) {
        b2Body* a = point.shape1->GetBody();
        return a == own ? point.shape2->GetBody() : a;
    }
};

TEST_F(LaserTest, IsASmallBouncyBallOfItsOwnGroup) {
    auto bolt = std::make_shared<Laser>(Point{90, 60}, *physics);
    ASSERT_NE(bolt->body, nullptr);
    const b2Fixture* f = bolt->body->GetFixtureList();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetNext(), nullptr);
    // Box2D keeps the radius in world units, so it is turned back at 30 px a unit: 5 px is a sixth
    // of a unit.
    EXPECT_NEAR(f->GetShape()->m_radius * 30, 5, 1e-4);
    EXPECT_FLOAT_EQ(f->GetDensity(), 0.07f);
    EXPECT_FLOAT_EQ(f->GetFriction(), 2);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 1);
    EXPECT_FALSE(f->IsSensor());
    // In Box2D two fixtures with the same negative group never collide, whatever their category
    // and mask bits say, so bolts pass through one another.
    EXPECT_EQ(f->GetFilterData().groupIndex, -2);
    EXPECT_EQ(f->GetFilterData().categoryBits, 0x0001);
    EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF);
    EXPECT_EQ(bolt->body->GetType(), b2_dynamicBody);
    EXPECT_FALSE(bolt->body->IsBullet());
    EXPECT_GT(bolt->body->GetMass(), 0);
    EXPECT_NEAR(bolt->body->GetPosition().x * 30, 90, 1e-4);
    const auto* link = parser::objects::BodyLink::of(bolt->body);
    EXPECT_EQ(link->id, constants::ID::LASER);
    EXPECT_EQ(link->userData, bolt->clip);
    EXPECT_EQ(bolt->sprite, bolt->clip);
    ASSERT_NE(bolt->clip, nullptr);
    EXPECT_FALSE(bolt->clip->isPlaying()) << "each bolt stays on one of the clip's four still frames";
    EXPECT_EQ(bolt->clip->totalFrames(), 4);
    EXPECT_GE(bolt->clip->currentFrame(), 1);
}

TEST_F(LaserTest, ARefusedBodyLeavesTheBoltWithoutOne) {
    const double nan = std::nan("");
    // A position that is not a number is refused by the world, which is the way this test gets a
    // bolt with a null body.
    auto bolt = std::make_shared<Laser>(Point{nan, 10}, *physics);
    EXPECT_EQ(bolt->body, nullptr);
    // Sending, upkeep and ending must each cope with the null body, and the end still has to be
    // recorded.
    bolt->initImpulse({1, 0}, {nan, 10});
    bolt->updateSpeed();
    bolt->endLaser();
    EXPECT_TRUE(bolt->ended());
}

TEST_F(LaserTest, FliesStraightAtFifteenPixelsAFrameWithItsTailFiftyFiveBehind) {
    // The direction (3, 4) has length 5 and only its heading counts: scaled to 15 it gives 9 px
    // across and 12 px down in each frame.
    auto bolt = shoot({100, 100}, {3, 4});
    // The tail is already set back before the first frame, so the bolt has its full length from
    // the start.
    EXPECT_NEAR(Geom::sideLength(bolt->tail(), Point{100, 100}), 55, kTolerance);
    EXPECT_NEAR(bolt->clip->x(), 100, kTolerance);
    Point last = bolt->getPosition();
    for (int i = 0; i < 20; ++i) {
        frame(*bolt);
        const Point now = bolt->getPosition();
        EXPECT_NEAR(now.x - last.x, 9, kTolerance) << "frame " << i;
        EXPECT_NEAR(now.y - last.y, 12, kTolerance) << "frame " << i;
        last = now;
        const b2Vec2 v = bolt->body->GetLinearVelocity();
        EXPECT_NEAR(v.Length(), Laser::SPEED, 1e-4);
    }
    EXPECT_NEAR(bolt->clip->x(), last.x, kTolerance);
    EXPECT_NEAR(bolt->clip->y(), last.y, kTolerance);
    // The tail keeps up along the path, 55 to 70 px behind.
    const double behind = Geom::sideLength(bolt->tail(), last);
    EXPECT_GE(behind, 55 - kTolerance);
    // The upper bound is the starting 55 px plus the 15 px the head gains in one frame.
    EXPECT_LE(behind, 70 + kTolerance);
}

struct Nudge {
    const char* name;
    b2Vec2 velocity;   // what a contact left, units a second; the bolt flew (15, 0)
    Point remembered;  // the velocity the upkeep keeps
};

void PrintTo(const Nudge& c, std::ostream* out) { *out << c.name; }

class VelocityUpkeep : public LaserTest, public ::testing::WithParamInterface<Nudge> {};

// The upkeep compares each axis with the remembered velocity by itself. After (15, 0), a contact
// leaving (-15, 0.5) changes x by 30, which is kept, and y by 0.5, which is undone, giving (-15,
// 0).
TEST_P(VelocityUpkeep, UndoesSmallChangesAndKeepsTheSpeed) {
    auto bolt = shoot({200, 200}, {1, 0});
    // Setting the velocity by hand stands for a contact, so no step is needed and the numbers stay
    // exact.
    bolt->body->SetLinearVelocity(GetParam().velocity);
    bolt->updateSpeed();
    EXPECT_NEAR(bolt->velocity().x, GetParam().remembered.x, 1e-5);
    EXPECT_NEAR(bolt->velocity().y, GetParam().remembered.y, 1e-5);
    const b2Vec2 v = bolt->body->GetLinearVelocity();
    EXPECT_NEAR(v.Length(), Laser::SPEED, 1e-4);
    // The remembered velocity is not scaled; only the body's is. For (7, 7) the length is about
    // 9.9, so the body gets about 10.61 on each axis while (7, 7) stays remembered.
    const double length = std::hypot(GetParam().remembered.x, GetParam().remembered.y);
    EXPECT_NEAR(v.x, GetParam().remembered.x / length * 15, 1e-4);
    EXPECT_NEAR(v.y, GetParam().remembered.y / length * 15, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Laser, VelocityUpkeep,
    ::testing::Values(Nudge{"nudges_below_one_are_undone", {14.3f, 0.9f}, {15, 0}},
                      Nudge{"a_bounce_keeps_its_new_sign", {-15, 0.5f}, {-15, 0}},
                      Nudge{"a_change_of_one_or_more_stays", {15, -1}, {15, -1}},
                      Nudge{"a_slowed_bolt_is_sped_up_again", {7, 7}, {7, 7}}),
    [](const ::testing::TestParamInfo<Nudge>& info) { return std::string(info.param.name); });

TEST_F(LaserTest, FourRicochetsLeaveItFlyingAndTheFifthEndsIt) {
    auto bolt = shoot({300, 200}, {1, 0});
    // The bends get x 301 to 304, so the front of the list shows that the oldest bend comes first.
    for (int i = 1; i <= 4; ++i) bolt->ricochet({300.0 + i, 200});
    EXPECT_FALSE(bolt->ended());
    EXPECT_EQ(bolt->ricochetsLeft(), 1);
    ASSERT_EQ(bolt->midPoints().size(), 4u);
    EXPECT_DOUBLE_EQ(bolt->midPoints().front().x, 301);

    // The fifth bend is recorded before the bolt ends, which is why the list grows to 5 here and
    // not on the call after it.
    bolt->ricochet({310, 200});
    EXPECT_TRUE(bolt->ended());
    EXPECT_EQ(bolt->midPoints().size(), 5u);
    EXPECT_EQ(bolt->body, nullptr) << "an ended bolt reads only its end point";

    bolt->ricochet({320, 200});
    EXPECT_EQ(bolt->midPoints().size(), 5u) << "a ricochet of an ended bolt adds nothing";
    EXPECT_EQ(bolt->ricochetsLeft(), 0);
}

TEST_F(LaserTest, TheDefaultEndFreezesItAsAStaticSensorAndRemovesItAFrameLater) {
    auto bolt = shoot({300, 200}, {1, 0});
    // The pointer is kept aside because ending the bolt clears its own body pointer, while the
    // body stays in the world for a while.
    b2Body* body = bolt->body;
    frame(*bolt);
    const Point at = bolt->getPosition();
    bolt->endLaser();
    EXPECT_TRUE(bolt->ended());
    EXPECT_EQ(body->GetType(), b2_staticBody) << "outside a step the type changes at once";
    EXPECT_TRUE(body->GetFixtureList()->IsSensor());
    EXPECT_EQ(body->GetLinearVelocity().Length(), 0);
    EXPECT_EQ(parser::objects::BodyLink::of(body)->id, constants::ID::LASER);

    bolt->endLaser(false);  // a second end changes nothing
    EXPECT_TRUE(physics->contains(body));
    auto& engine = platform::tween::Engine::main();
    engine.step();
    EXPECT_TRUE(physics->contains(body)) << "a frame-delayed call of 1 frame runs on the 2nd frame";
    engine.step();
    EXPECT_FALSE(physics->contains(body));
    // The body is gone by now, so the position must come from the end point the bolt stored.
    EXPECT_NEAR(bolt->getPosition().x, at.x, kTolerance);
}

TEST_F(LaserTest, AWoodEndInsideAStepStopsItAtOnceAndRemovesItRightAfterTheStep) {
    b2Body* wall = box(330, 200, 5, 40, b2_staticBody);
    auto bolt = shoot({300, 200}, {1, 0});
    b2Body* body = bolt->body;
    bool sensorAtOnce = false, stoppedAtOnce = false, goneInStep = false;
    int hits = 0;
    physics->setContactListener(std::make_shared<OnAdded>([&](const parser::utils::ContactPoint& point) {
        // Contacts with other bodies are ignored, so the count below is of the wall alone.
        if (partnerOf(point, body) != wall) return;
        ++hits;
        bolt->endLaser(false);
        // The sensor flag and the velocity change during the callback, so the rest of this step
        // cannot bounce the bolt. Taking the body out has to wait, as Box2D does not allow it
        // while the world is stepping.
        sensorAtOnce = body->GetFixtureList()->IsSensor();
        stoppedAtOnce = body->GetLinearVelocity().Length() == 0;
        goneInStep = bolt->gone();
        EXPECT_TRUE(physics->contains(body)) << "no body leaves inside the step";
    }));
    // The wall's centre is 30 px away and the bolt covers 15 px a frame, so four frames are ample;
    // the loop stops at the first hit.
    for (int i = 0; i < 4 && hits == 0; ++i) frame(*bolt);
    ASSERT_EQ(hits, 1);
    EXPECT_TRUE(sensorAtOnce);
    EXPECT_TRUE(stoppedAtOnce);
    EXPECT_TRUE(goneInStep);
    EXPECT_FALSE(physics->contains(body)) << "removed right after the step";
    EXPECT_LT(bolt->getPosition().x, 330 - 5);
}

TEST_F(LaserTest, AnEndedBoltMeetsEachBodyOnceThoughTheEngineRemakesItsContacts) {
    // A dynamic sensor box the bolt ends inside: turning the bolt static makes the engine
    // destroy that contact and begin it again some steps later.
    b2Body* target = box(330, 200, 20, 20, b2_dynamicBody, "target", true);
    // Without gravity the box stays around the bolt for the whole test. It has to be dynamic,
    // because Box2D makes no contact between two static bodies and the bolt becomes static.
    target->SetGravityScale(0);
    auto bolt = shoot({300, 200}, {1, 0});
    b2Body* body = bolt->body;
    int begun = 0, counted = 0;
    physics->setContactListener(std::make_shared<OnAdded>([&](const parser::utils::ContactPoint& point) {
        if (partnerOf(point, body) != target) return;
        ++begun;
        // A body can be claimed once per bolt: the first claim returns true and a repeated one
        // false, so a contact begun again is not counted twice.
        if (bolt->claimHit(target)) ++counted;
        bolt->endLaser();
    }));
    // These frames do not step the tween engine, so the delayed removal never runs and the frozen
    // body stays long enough to be met again.
    for (int i = 0; i < 8; ++i) frame(*bolt);
    EXPECT_EQ(body->GetType(), b2_staticBody);
    EXPECT_GE(begun, 2) << "the engine began the contact again after the type change";
    EXPECT_EQ(counted, 1);
}

TEST_F(LaserTest, GetLineRunsFromTheHeadToTheNewestBendInTheOtherBodysFrame) {
    auto bolt = shoot({300, 210}, {1, 0});
    b2Body* other = box(360, 240, 10, 10, b2_staticBody);
    // The body is moved to (12, 8) units, which is its old place of (360, 240) px, and given a
    // quarter turn, so a line left in world axes would fail.
    physics->setTransform(other, b2Vec2(12, 8), float(std::numbers::pi / 2));

    auto expectLine = [&](Point head, Point tail) {
        const parser::math::Line line = bolt->getLine(other);
        ASSERT_TRUE(line.p1 && line.p2);
        // A point (x, y) units relative to (12, 8) turned back by 90 degrees.
        auto local = [](Point p) { return Point{p.y / 30 - 8, -(p.x / 30 - 12)}; };
        // For the head at (300, 210) px, or (10, 7) units, the offset from (12, 8) is (-2, -1),
        // and turned back it becomes (-1, 2).
        EXPECT_NEAR(line.p1->x, local(head).x, 1e-5);
        EXPECT_NEAR(line.p1->y, local(head).y, 1e-5);
        EXPECT_NEAR(line.p2->x, local(tail).x, 1e-5);
        EXPECT_NEAR(line.p2->y, local(tail).y, 1e-5);
    };
    expectLine(bolt->getPosition(), bolt->tail());
    bolt->ricochet({310, 215});
    bolt->ricochet({320, 190});
    // With bends present the line ends at the last one added, not at the first bend or the tail.
    expectLine(bolt->getPosition(), {320, 190});
}

TEST_F(LaserTest, TheAngleOfEffectsPointsFromTheHeadBackToTheTail) {
    auto downRight = shoot({300, 200}, {1, 1});
    // With y pointing down, a bolt flying along (1, 1) looks back along (-1, -1), which is -135
    // degrees; one flying straight down looks back along (0, -1), which is -90.
    EXPECT_NEAR(downRight->getAngle(), -135, kTolerance);
    auto down = shoot({300, 300}, {0, 1});
    EXPECT_NEAR(down->getAngle(), -90, kTolerance);
}

TEST_F(LaserTest, AnEndedBoltsPictureGoesOnceTheTailHasPassedEveryBendAndReachedTheEnd) {
    auto holder = std::make_shared<platform::display::Sprite>();
    auto bolt = shoot({100, 200}, {1, 0});
    holder->addChild(bolt->clip);
    for (int i = 0; i < 6; ++i) frame(*bolt);  // the tail 55..70 px behind at x 190
    // The bends are only recorded points: the body stays at x 190, so the tail has to travel round
    // through them and then back to the head.
    bolt->ricochet({200, 200});
    bolt->ricochet({200, 260});
    bolt->ricochet({260, 260});
    bolt->endLaser();
    // Ended and active are separate states: the bolt stays active, with its picture shown, until
    // the tail arrives.
    EXPECT_TRUE(bolt->active);

    std::vector<Point> passed;
    int frames = 0;
    // The limit of 50 turns a tail that never arrives into a failed test instead of an endless
    // loop.
    while (bolt->active && frames < 50) {
        const std::size_t before = bolt->midPoints().size();
        // The world is not stepped here; for an ended bolt the upkeep alone moves the tail. A
        // shorter bend list means the tail has just landed on the oldest bend and used it up.
        bolt->updateSpeed();
        ++frames;
        if (bolt->midPoints().size() < before) passed.push_back(bolt->tail());
        if (bolt->active) {
            EXPECT_EQ(bolt->clip->parent(), holder.get());
        }
    }
    ASSERT_FALSE(bolt->active);
    EXPECT_EQ(bolt->clip->parent(), nullptr);
    ASSERT_EQ(passed.size(), 3u) << "the tail jumps onto each bend point in order";
    EXPECT_DOUBLE_EQ(passed[0].x, 200);
    EXPECT_DOUBLE_EQ(passed[1].y, 260);
    EXPECT_DOUBLE_EQ(passed[2].x, 260);
    // From the last bend (260, 260) the tail has about 92 px left to the end at (190, 200), and
    // the picture goes once less than MIN_LEN remains.
    EXPECT_LT(Geom::sideLength(bolt->tail(), bolt->getPosition()), Laser::MIN_LEN);
}

}  // namespace
}  // namespace script::gear
