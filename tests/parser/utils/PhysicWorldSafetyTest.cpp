/*
 * Feeds the world definitions that the engine would not survive and checks that they are refused:
 * creation returns null, transforms leave the body where it was, and nothing is added to the
 * world. Several tests also count trace lines, one per refusal. Some end with a few steps to show
 * that the world still runs afterwards.
 */
#include <limits>

#include "parser/utils/WorldFixture.h"

namespace parser::utils {
namespace {

// NaN compares false with everything, so a test such as "less than zero" lets it pass. That is why
// it appears beside the negative values below.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class WorldSafetyTest : public testing::WorldTest {};

// Each of these would make the engine abort or poison the world; they are refused instead.
TEST_F(WorldSafetyTest, BadBodyDefinitionsAreRefused) {
    // Each entry spoils a single field of an otherwise good definition, so a refusal can be traced
    // to that field.
    const std::function<void(b2BodyDef&)> spoil[] = {
        [](b2BodyDef& d) { d.position.x = kNaN; },
        [](b2BodyDef& d) { d.position.y = kInf; },
        [](b2BodyDef& d) { d.angle = kNaN; },
        [](b2BodyDef& d) { d.linearVelocity.x = kInf; },
        [](b2BodyDef& d) { d.angularVelocity = kNaN; },
        [](b2BodyDef& d) { d.linearDamping = -1; },
        [](b2BodyDef& d) { d.angularDamping = kNaN; },
    };
    const int before = bodyCount();
    for (const auto& s : spoil) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        s(def);
        EXPECT_EQ(physics->createBody(def), nullptr);
    }
    EXPECT_EQ(bodyCount(), before);
    EXPECT_EQ(trace.lines.size(), std::size(spoil));
}

TEST_F(WorldSafetyTest, BadShapesAndFixtureValuesAreRefused) {
    b2Body* body = box(100, 100, 10, 10);
    b2CircleShape zeroCircle;
    zeroCircle.m_radius = 0;
    b2CircleShape nanCircle;
    nanCircle.m_radius = kNaN;
    b2PolygonShape flat;  // three points on one line, as Set would never make them
    // The fields are written directly because Set would rebuild the hull and hide the fault under
    // test.
    flat.m_count = 3;
    flat.m_vertices[0].Set(0, 0);
    flat.m_vertices[1].Set(1, 0);
    flat.m_vertices[2].Set(2, 0);
    b2PolygonShape tooFew;
    tooFew.m_count = 2;
    b2PolygonShape inverted;  // clockwise in the engine's frame
    inverted.m_count = 3;
    // The edges (0, 1) and (1, -1) have the cross product 0 * -1 - 1 * 1 = -1; a negative turn
    // means clockwise, while the engine expects counter-clockwise.
    inverted.m_vertices[0].Set(0, 0);
    inverted.m_vertices[1].Set(0, 1);
    inverted.m_vertices[2].Set(1, 0);
    b2PolygonShape good;
    good.SetAsBox(1, 1);

    struct Case {
        const char* name;
        const b2Shape* shape;
        float density, friction, restitution;
    };
    const Case cases[] = {
        {"no shape", nullptr, 1, 0.2f, 0},
        {"zero radius", &zeroCircle, 1, 0.2f, 0},
        {"NaN radius", &nanCircle, 1, 0.2f, 0},
        {"flat polygon", &flat, 1, 0.2f, 0},
        {"two vertices", &tooFew, 1, 0.2f, 0},
        {"inverted polygon", &inverted, 1, 0.2f, 0},
        {"negative density", &good, -1, 0.2f, 0},
        {"NaN density", &good, kNaN, 0.2f, 0},
        {"infinite friction", &good, 1, kInf, 0},
        {"NaN restitution", &good, 1, 0.2f, kNaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b2FixtureDef fd;
        fd.shape = c.shape;
        fd.density = c.density;
        fd.friction = c.friction;
        fd.restitution = c.restitution;
        EXPECT_EQ(physics->createFixture(body, fd), nullptr);
    }
    // The fixture that came with the box is still the only one.
    EXPECT_EQ(body->GetFixtureList()->GetNext(), nullptr);
    steps(2);
}

// The engine sums a body's mass over its fixtures in floats and aborts when the rotational
// inertia about the centre of mass comes out as no positive number.
TEST_F(WorldSafetyTest, FixturesThatLeaveTheBodyNoUsableMassAreRefused) {
    struct Case {
        const char* name;
        float radius, x, density;
        bool fixedRotation;
        bool made;
    };
    // For the small circle, the mass is about 3.1e-6 and the inertia about the origin about 314.
    // Moving it to the centre of mass subtracts the same 314, and the circle's own share, half the
    // squared radius (5e-7) beside 1e8, is lost in float precision. The third row's mass, about
    // 3.1e42, exceeds the float maximum of about 3.4e38.
    const Case cases[] = {
        {"a small circle far off the origin cancels out", 0.001f, 1e4f, 1, false, false},
        {"the same circle with fixed rotation has no inertia to cancel", 0.001f, 1e4f, 1, true, true},
        {"a mass past the float range", 1e6f, 0, 1e30f, false, false},
        {"an ordinary circle", 0.5f, 0, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // With fixed rotation the engine computes no inertia, so the cancelling sum never arises.
        def.fixedRotation = c.fixedRotation;
        b2Body* body = physics->createBody(def);
        b2CircleShape shape;
        shape.m_radius = c.radius;
        shape.m_p.Set(c.x, 0);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = c.density;
        EXPECT_EQ(physics->createFixture(body, fd) != nullptr, c.made);
    }
    steps(2);
}

// The sum is the body's: a fixture that would cancel out alone is taken beside one that
// carries the inertia.
TEST_F(WorldSafetyTest, TheMassCheckCountsTheBodysOtherFixtures) {
    // 15 px is a radius of 0.5 m. This much heavier circle keeps the centre of mass near the
    // origin, so little is subtracted from the inertia that the far circle adds.
    b2Body* body = circle(0, 0, 15);
    b2CircleShape farAndSmall;
    farAndSmall.m_radius = 0.001f;
    farAndSmall.m_p.Set(1e4f, 0);
    b2FixtureDef fd;
    fd.shape = &farAndSmall;
    fd.density = 1;
    EXPECT_NE(physics->createFixture(body, fd), nullptr);
    EXPECT_GT(body->GetInertia(), 0);
    steps(2);
}

TEST_F(WorldSafetyTest, BadJointDefinitionsAreRefused) {
    b2Body* a = box(100, 100, 10, 10);
    b2Body* b = box(150, 100, 10, 10);
    // Its body is a live pointer, so checking for null would not catch it; the world must know its
    // own bodies.
    b2World elsewhere(b2Vec2(0, 0));
    b2BodyDef def;
    b2Body* foreign = elsewhere.CreateBody(&def);

    b2RevoluteJointDef self;
    self.Initialize(a, a, a->GetPosition());
    // Left at its defaults, so both bodies are null.
    b2RevoluteJointDef none;
    b2RevoluteJointDef nanAnchor;
    nanAnchor.Initialize(a, b, b2Vec2(kNaN, 0));
    b2RevoluteJointDef foreignBody;
    foreignBody.Initialize(a, foreign, a->GetPosition());
    b2PrismaticJointDef noAxis;
    // A zero vector has no direction to slide along.
    noAxis.Initialize(a, b, a->GetPosition(), b2Vec2(0, 0));
    b2PulleyJointDef noRatio;
    noRatio.Initialize(a, b, b2Vec2(3, 0), b2Vec2(5, 0), a->GetPosition(), b->GetPosition(), 1);
    // Initialize asserts a positive ratio, so a good one is passed first and spoiled afterwards.
    noRatio.ratio = 0;
    b2MouseJointDef negativeForce;
    negativeForce.bodyA = physics->groundBody();
    negativeForce.bodyB = a;
    negativeForce.target = a->GetPosition();
    negativeForce.maxForce = -1;
    // Both bodies are valid, but the two joints that a gear couples are left null.
    b2GearJointDef noJoints;
    noJoints.bodyA = a;
    noJoints.bodyB = b;

    const b2JointDef* cases[] = {&self, &none, &nanAnchor, &foreignBody, &noAxis, &noRatio, &negativeForce, &noJoints};
    for (const b2JointDef* d : cases) EXPECT_EQ(physics->createJoint(*d), nullptr);
    EXPECT_EQ(physics->world->GetJointCount(), 0);
    EXPECT_EQ(trace.lines.size(), std::size(cases));
}

TEST_F(WorldSafetyTest, NonFiniteTransformIsRefused) {
    b2Body* a = box(100, 100, 10, 10);
    physics->setTransform(a, b2Vec2(kNaN, 1), 0);
    // The position is good and just the angle is not; the call must be refused whole, so x stays
    // at 100 / 30 instead of becoming 1.
    physics->setTransform(a, b2Vec2(1, 1), kInf);
    EXPECT_FLOAT_EQ(a->GetPosition().x, 100.0f / 30);
    EXPECT_EQ(trace.lines.size(), 2u);
}

}  // namespace
}  // namespace parser::utils
