/*
 * Rebuilds a Box2D world inside a second one, reading the source only through its getters. Each
 * body is made from a definition filled from its original and given its fixtures at once; the
 * joints follow, since a joint needs both of its bodies, which are found through a map from source
 * body to copy. Box2D puts new bodies, fixtures and joints at the head of its lists, so each list
 * is gathered first and walked backwards to keep the source's order.
 */
#include "support/EngineCopy.h"

#include <map>
#include <vector>

namespace bench {
namespace {

// Mass is not read here: the engine works it out from the fixtures' densities when copyFixtures
// adds them. User data keeps its default, so a copy does not point back at the game's objects.
b2BodyDef bodyDefOf(const b2Body& b) {
    b2BodyDef def;
    def.type = b.GetType();
    def.position = b.GetPosition();
    def.angle = b.GetAngle();
    def.linearVelocity = b.GetLinearVelocity();
    def.angularVelocity = b.GetAngularVelocity();
    def.linearDamping = b.GetLinearDamping();
    def.angularDamping = b.GetAngularDamping();
    def.allowSleep = b.IsSleepingAllowed();
    def.awake = b.IsAwake();
    def.fixedRotation = b.IsFixedRotation();
    def.bullet = b.IsBullet();
    def.enabled = b.IsEnabled();
    def.gravityScale = b.GetGravityScale();
    return def;
}

void copyFixtures(const b2Body& from, b2Body& to) {
    // Newest first in the engine's list: made oldest first, so that the order stays.
    std::vector<const b2Fixture*> fixtures;
    for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) {
        const b2Fixture& f = **it;
        b2FixtureDef def;
        // The shape is only borrowed from the source: CreateFixture clones it, so the two worlds
        // share no geometry.
        def.shape = f.GetShape();
        def.friction = f.GetFriction();
        def.restitution = f.GetRestitution();
        def.restitutionThreshold = f.GetRestitutionThreshold();
        def.density = f.GetDensity();
        def.isSensor = f.IsSensor();
        def.filter = f.GetFilterData();
        to.CreateFixture(&def);
    }
}

// `a` and `b` are the copies, not the bodies `j` itself holds. Accumulated impulses have no place
// in a definition, so a copied joint starts from zero impulse even with warm starting on.
void copyJoint(b2World& world, b2Joint& j, b2Body* a, b2Body* b) {
    // Runs last in each case, because CreateJoint reads the whole definition at once. It can take
    // the base type, as each definition's constructor has already set the type the engine goes by.
    auto common = [&](b2JointDef& def) {
        def.bodyA = a;
        def.bodyB = b;
        def.collideConnected = j.GetCollideConnected();
        world.CreateJoint(&def);
    };
    switch (j.GetType()) {
        case e_revoluteJoint: {
            auto& r = static_cast<b2RevoluteJoint&>(j);
            b2RevoluteJointDef def;
            def.localAnchorA = r.GetLocalAnchorA();
            def.localAnchorB = r.GetLocalAnchorB();
            // Limits are measured from this angle, so it is copied and not taken anew with
            // Initialize. A joint limited to -0.5..0.5 that has turned by 0.3 would otherwise
            // count 0.3 as zero and allow -0.2..0.8.
            def.referenceAngle = r.GetReferenceAngle();
            def.enableLimit = r.IsLimitEnabled();
            def.lowerAngle = r.GetLowerLimit();
            def.upperAngle = r.GetUpperLimit();
            def.enableMotor = r.IsMotorEnabled();
            def.motorSpeed = r.GetMotorSpeed();
            def.maxMotorTorque = r.GetMaxMotorTorque();
            common(def);
            break;
        }
        case e_prismaticJoint: {
            auto& p = static_cast<b2PrismaticJoint&>(j);
            b2PrismaticJointDef def;
            def.localAnchorA = p.GetLocalAnchorA();
            def.localAnchorB = p.GetLocalAnchorB();
            def.localAxisA = p.GetLocalAxisA();
            def.referenceAngle = p.GetReferenceAngle();
            def.enableLimit = p.IsLimitEnabled();
            def.lowerTranslation = p.GetLowerLimit();
            def.upperTranslation = p.GetUpperLimit();
            def.enableMotor = p.IsMotorEnabled();
            def.motorSpeed = p.GetMotorSpeed();
            def.maxMotorForce = p.GetMaxMotorForce();
            common(def);
            break;
        }
        case e_distanceJoint: {
            auto& d = static_cast<b2DistanceJoint&>(j);
            b2DistanceJointDef def;
            def.localAnchorA = d.GetLocalAnchorA();
            def.localAnchorB = d.GetLocalAnchorB();
            // The joint's own rest length, not the present distance between the anchors, which a
            // soft joint may have stretched.
            def.length = d.GetLength();
            def.minLength = d.GetMinLength();
            def.maxLength = d.GetMaxLength();
            def.stiffness = d.GetStiffness();
            def.damping = d.GetDamping();
            common(def);
            break;
        }
        case e_pulleyJoint: {
            auto& p = static_cast<b2PulleyJoint&>(j);
            b2PulleyJointDef def;
            def.groundAnchorA = p.GetGroundAnchorA();
            def.groundAnchorB = p.GetGroundAnchorB();
            // The pulley gives its body anchors in world coordinates only. The copies stand
            // exactly where their originals do, so they can turn these back into local points;
            // after a step of either world that would no longer hold.
            def.localAnchorA = a->GetLocalPoint(p.GetAnchorA());
            def.localAnchorB = b->GetLocalPoint(p.GetAnchorB());
            // These are the reference lengths, not the current ones. The joint keeps lengthA +
            // ratio * lengthB constant: 3 and 4 with a ratio of 2 give 11.
            def.lengthA = p.GetLengthA();
            def.lengthB = p.GetLengthB();
            def.ratio = p.GetRatio();
            common(def);
            break;
        }
        case e_weldJoint: {
            auto& w = static_cast<b2WeldJoint&>(j);
            b2WeldJointDef def;
            def.localAnchorA = w.GetLocalAnchorA();
            def.localAnchorB = w.GetLocalAnchorB();
            def.referenceAngle = w.GetReferenceAngle();
            def.stiffness = w.GetStiffness();
            def.damping = w.GetDamping();
            common(def);
            break;
        }
        default:
            // Mouse joints (a debug drag) and kinds no level uses are left out.
            break;
    }
}

}  // namespace

// The returned world owns its bodies, fixtures and joints and can outlive the source. Contacts are
// not copied; the engine finds them again when the copy steps.
std::unique_ptr<b2World> copyEngineWorld(const b2World& source) {
    auto world = std::make_unique<b2World>(source.GetGravity());
    world->SetAllowSleeping(source.GetAllowSleeping());
    world->SetWarmStarting(source.GetWarmStarting());
    world->SetContinuousPhysics(source.GetContinuousPhysics());
    world->SetSubStepping(source.GetSubStepping());

    std::vector<const b2Body*> bodies;
    for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
    std::map<const b2Body*, b2Body*> copies;
    // Bodies made as 1, 2, 3 are listed as 3, 2, 1; creating from the back makes 1 first, and the
    // new list reads 3, 2, 1 again.
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
        const b2BodyDef def = bodyDefOf(**it);
        b2Body* copy = world->CreateBody(&def);
        copyFixtures(**it, *copy);
        copies[*it] = copy;
    }
    std::vector<b2Joint*> joints;
    // The cast is needed because b2Joint's GetBodyA and GetBodyB are not const; nothing is changed
    // through these pointers.
    for (b2Joint* j = const_cast<b2World&>(source).GetJointList(); j; j = j->GetNext()) joints.push_back(j);
    for (auto it = joints.rbegin(); it != joints.rend(); ++it) {
        b2Joint& j = **it;
        copyJoint(*world, j, copies.at(j.GetBodyA()), copies.at(j.GetBodyB()));
    }
    return world;
}

}  // namespace bench
