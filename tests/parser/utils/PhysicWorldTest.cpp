/*
 * Builds physics worlds from game options, fills them with bodies, fixtures and joints through the
 * world's own create calls, steps them, and reads back the engine's lists, motors and sprites.
 * Links are the shared state: a test puts a sprite, a spring or an owner into the link of a body
 * or joint, and the next step acts on what it finds there. The box, circle and pin helpers take
 * pixels while the engine holds pixels divided by 30, so positions are multiplied by 30 before
 * they are compared with a sprite.
 */
#include "parser/utils/PhysicWorld.h"

#include <cmath>
#include <limits>

#include "parser/joints/TorsionSpring.h"
#include "parser/joints/TorsionSpringDef.h"
#include "parser/objects/JointLink.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "parser/utils/WorldFixture.h"

namespace parser::utils {
namespace {

using objects::BodyLink;
using objects::JointLink;
using testing::WorldTest;
using testing::gameOptions;

// The box limits are pixel limits over 30: -380 becomes about -12.667, and 34 is 1020 / 30. The
// tolerance is there because quotients such as -380 / 30 have no exact binary form.
TEST(PhysicWorldOptionsTest, GameOptionsGiveBoxGravityAndFixedStep) {
    auto w = std::make_shared<PhysicWorld>(gameOptions());
    EXPECT_NEAR(w->worldBox().lowerBound.x, -380.0 / 30, 1e-5);
    EXPECT_NEAR(w->worldBox().lowerBound.y, -272.0 / 30, 1e-5);
    EXPECT_NEAR(w->worldBox().upperBound.x, 34, 1e-5);
    EXPECT_NEAR(w->worldBox().upperBound.y, 752.0 / 30, 1e-5);
    EXPECT_FLOAT_EQ(w->world->GetGravity().y, 9.8f);
    EXPECT_FLOAT_EQ(w->world->GetGravity().x, 0);
    EXPECT_DOUBLE_EQ(w->timeStep, 1.0 / 30);
    EXPECT_EQ(w->iterations, 10);
    EXPECT_TRUE(w->world->GetAllowSleeping());
    // NaN compares unequal even to itself, so this needs isnan and could not be written as an
    // equality.
    EXPECT_TRUE(std::isnan(w->xPhys()));
    EXPECT_TRUE(std::isnan(w->yPhys()));
}

TEST(PhysicWorldOptionsTest, IterationsAreCutToWholeNumber) {
    auto o = gameOptions();
    o.iterations = 7.9;
    // Cutting gives 7 where rounding would give 8, so 7.9 tells the two apart.
    EXPECT_EQ(std::make_shared<PhysicWorld>(o)->iterations, 7);
}

// Values the engine can't take become safe ones, with a trace line, never an abort.
TEST(PhysicWorldOptionsTest, UnusableOptionsFallBackWithTrace) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so NaN and infinity are
        // handed in as arguments instead of being captured.
        void (*apply)(PhysicWorldOptions&, double, double);
    };
    // The text is both the trace label and the word the trace must contain. 1e300 and 1e-300 are
    // finite doubles: they go wrong only when the gravity, or the step of 1 / 1e-300, is narrowed
    // to float, so a finiteness check on the double alone would let them through.
    const Case cases[] = {
        {"gravity", [](PhysicWorldOptions& o, double n, double) { o.gravity = n; }},
        {"gravity", [](PhysicWorldOptions& o, double, double) { o.gravity = 1e300; }},  // beyond float
        {"iterations", [](PhysicWorldOptions& o, double n, double) { o.iterations = n; }},
        {"iterations", [](PhysicWorldOptions& o, double, double) { o.iterations = 0; }},
        {"iterations", [](PhysicWorldOptions& o, double, double i) { o.iterations = i; }},
        {"timestep", [](PhysicWorldOptions& o, double, double) { o.timestep = 0; }},
        {"timestep", [](PhysicWorldOptions& o, double n, double) { o.timestep = n; }},
        {"timestep", [](PhysicWorldOptions& o, double, double) { o.timestep = 1e-300; }},  // step beyond float
        {"world box", [](PhysicWorldOptions& o, double, double i) { o.upperBound.x = i; }},
        {"world box", [](PhysicWorldOptions& o, double, double) { o.upperBound = o.lowerBound; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Capture has to start before the world is constructed, because the constructor is what
        // reports the bad option.
        testing::TraceCapture trace;
        // Fresh options for each case keep one spoiled value from hiding the effect of the next.
        auto o = gameOptions();
        c.apply(o, nan, inf);
        auto w = std::make_shared<PhysicWorld>(o);
        EXPECT_TRUE(trace.contains(c.what));
        EXPECT_TRUE(std::isfinite(w->world->GetGravity().y));
        EXPECT_GE(w->iterations, 1);
        EXPECT_GT(w->timeStep, 0);
        EXPECT_TRUE(std::isfinite(static_cast<float>(w->timeStep)));
        // The getters show only the stored values; a step shows that the engine can also run with
        // them.
        w->worldStep();
    }
}

class PhysicWorldStepTest : public WorldTest {};

TEST_F(PhysicWorldStepTest, GroundBodyIsStaticWithoutFixturesAndHasDefaultLink) {
    b2Body* ground = physics->groundBody();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->GetType(), b2_staticBody);
    EXPECT_EQ(ground->GetFixtureList(), nullptr);
    // New bodies go to the head of the list, so the ground being the head means that nothing was
    // created after it.
    EXPECT_EQ(physics->world->GetBodyList(), ground);
    const BodyLink* link = BodyLink::of(ground);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->id, 0u);
    EXPECT_EQ(link->object, nullptr);
    EXPECT_EQ(link->sprite, nullptr);
    EXPECT_FALSE(link->isDynamic);
    EXPECT_FALSE(link->fixedSprite);
}

// The contact rules and the wood cutter rely on the engine's newest-first lists.
TEST_F(PhysicWorldStepTest, BodyFixtureAndJointListsRunNewestFirst) {
    b2Body* a = box(100, 100, 10, 10);
    b2Body* b = box(200, 100, 10, 10);
    b2Body* c = box(300, 100, 10, 10);
    std::vector<b2Body*> bodies;
    for (b2Body* x = physics->world->GetBodyList(); x; x = x->GetNext()) bodies.push_back(x);
    // The ground body was made first, so it ends the list: c, b, a, ground.
    EXPECT_EQ(bodies, (std::vector<b2Body*>{c, b, a, physics->groundBody()}));

    b2CircleShape second;
    second.m_radius = 0.2f;
    b2FixtureDef fd;
    fd.shape = &second;
    b2Fixture* first = a->GetFixtureList();
    b2Fixture* newer = physics->createFixture(a, fd);
    EXPECT_EQ(a->GetFixtureList(), newer);
    EXPECT_EQ(newer->GetNext(), first);

    // Both joints hang on body a, so its own edge list holds two entries and can show an order.
    // That list is separate from the world's joint list, which is why both are checked.
    b2Joint* j1 = pin(a, b, 150, 100);
    b2Joint* j2 = pin(a, c, 200, 100);
    EXPECT_EQ(physics->world->GetJointList(), j2);
    EXPECT_EQ(j2->GetNext(), j1);
    EXPECT_EQ(a->GetJointList()->joint, j2);
    EXPECT_EQ(a->GetJointList()->next->joint, j1);
}

TEST_F(PhysicWorldStepTest, SpritesFollowDynamicBodiesAfterStep) {
    b2Body* moving = box(100, 100, 10, 10);
    b2Body* notFollowed = box(200, 100, 10, 10);
    b2Body* fixed = box(300, 100, 10, 10);
    b2Body* bare = box(400, 100, 10, 10);
    // Without a spin both bodies would stay at angle 0, and a sprite that turns could not be told
    // from one that doesn't.
    moving->SetAngularVelocity(3);
    fixed->SetAngularVelocity(3);
    auto s1 = std::make_shared<platform::display::Sprite>();
    auto s2 = std::make_shared<platform::display::Sprite>();
    auto s3 = std::make_shared<platform::display::Sprite>();
    // The -7 and the 12 below are marks that no body here would produce, so finding them again
    // proves the step left those properties alone.
    s2->setX(-7);
    s3->setRotation(12);
    BodyLink::of(moving)->isDynamic = true;
    BodyLink::of(moving)->sprite = s1;
    BodyLink::of(notFollowed)->sprite = s2;
    BodyLink::of(fixed)->isDynamic = true;
    BodyLink::of(fixed)->fixedSprite = true;
    BodyLink::of(fixed)->sprite = s3;
    // Dynamic but without a sprite: the step has to pass over the null pointer.
    BodyLink::of(bare)->isDynamic = true;

    steps(3);

    EXPECT_NEAR(s1->x(), moving->GetPosition().x * 30, 1e-4);
    EXPECT_NEAR(s1->y(), moving->GetPosition().y * 30, 1e-4);
    EXPECT_GT(s1->y(), 100);
    // The engine's angle is in radians and the sprite's in degrees; the next check rules out that
    // both agree only by being 0.
    EXPECT_NEAR(s1->rotation(), moving->GetAngle() * 180 / M_PI, 1e-3);
    EXPECT_NE(s1->rotation(), 0);
    EXPECT_EQ(s2->x(), -7);  // isDynamic false: the engine moved the body, not its display
    // A fixed sprite still follows the position; only its rotation is left as it was.
    EXPECT_NEAR(s3->y(), fixed->GetPosition().y * 30, 1e-4);
    EXPECT_EQ(s3->rotation(), 12);
}

TEST_F(PhysicWorldStepTest, TorsionSpringIsResetAfterEveryStepWithOrWithoutLine) {
    for (const bool withLine : {false, true}) {
        SCOPED_TRACE(withLine ? "with a line" : "without a line");
        // The two wheels have a radius of 20 and centres 100 apart, so the one from the first pass
        // can't touch the second.
        b2Body* wheel = circle(withLine ? 200 : 100, 100, 20);
        joints::TorsionSpringDef def;
        def.Initialize(physics->groundBody(), wheel, wheel->GetPosition());
        // Must be set before the spring is built from the definition two lines below.
        def.springConstant = 50;
        auto link = std::make_unique<JointLink>();
        link->spring = std::make_shared<joints::TorsionSpring>(def);
        const auto line = withLine ? std::make_shared<platform::display::Sprite>() : nullptr;
        link->sprite = line;
        auto* joint = static_cast<b2RevoluteJoint*>(physics->createJoint(def, std::move(link)));
        ASSERT_NE(joint, nullptr);
        wheel->SetAngularVelocity(3);

        steps(1);

        // Turned away from its reference angle: the motor now pulls back.
        EXPECT_GT(joint->GetJointAngle(), 0);
        // At an angle of 0.1 the speed must be -10. The angle read here is the one after the step,
        // so a motor set only before the step, at angle 0, would fail this.
        EXPECT_NEAR(joint->GetMotorSpeed(), -100 * joint->GetJointAngle(), 1e-3);
        EXPECT_GT(joint->GetMaxMotorTorque(), 0);
        if (line) {
            EXPECT_FALSE(line->graphics().empty());  // and the line is drawn as well
        }
    }
}

TEST_F(PhysicWorldStepTest, JointLineRedrawnOnlyForJointsWithSprite) {
    b2Body* a = box(100, 100, 10, 10);
    b2Body* b = box(160, 100, 10, 10);
    b2DistanceJointDef def;
    def.Initialize(a, b, a->GetPosition(), b->GetPosition());
    auto link = std::make_unique<JointLink>();
    auto line = std::make_shared<platform::display::Sprite>();
    // The test keeps its own pointer to the line because the link is moved into the world on the
    // next line.
    link->sprite = line;
    b2Joint* withLine = physics->createJoint(def, std::move(link));
    b2Joint* plain = pin(a, b, 130, 100);
    ASSERT_NE(withLine, nullptr);
    ASSERT_NE(plain, nullptr);
    // Creating the joint draws nothing; the first line comes with the step.
    EXPECT_TRUE(line->graphics().empty());

    steps(1);

    EXPECT_FALSE(line->graphics().empty());
    // Measured in the line's own coordinates. Body a stands left of b, so the line's left end
    // belongs to a and its right end to b.
    platform::display::Rect r = line->getRect(line.get());
    EXPECT_NEAR(r.left(), a->GetPosition().x * 30, 0.5);
    EXPECT_NEAR(r.right(), b->GetPosition().x * 30, 0.5);
    EXPECT_EQ(JointLink::of(plain)->sprite, nullptr);
}

TEST_F(PhysicWorldStepTest, DestroyedWrapperIsNotSteppedAndLeavesNothing) {
    b2Body* a = box(100, 100, 10, 10);
    b2Body* b = box(160, 100, 10, 10);
    pin(a, b, 130, 100);
    auto owner = std::make_shared<objects::BasicObject>();
    std::weak_ptr<objects::BasicObject> watch = owner;
    // Moving hands over the only strong reference, so the weak pointer expires exactly when the
    // link lets go.
    BodyLink::of(a)->object = std::move(owner);

    physics->destroy();

    EXPECT_EQ(physics->world, nullptr);
    EXPECT_EQ(physics->groundBody(), nullptr);
    EXPECT_TRUE(watch.expired());  // the link let go of its owner with the body
    // The world pointer is null from here on: stepping, creating a body and destroying again must
    // all return without reaching the engine.
    physics->worldStep();
    EXPECT_EQ(physics->createBody(b2BodyDef{}), nullptr);
    physics->destroy();
}

}  // namespace
}  // namespace parser::utils
