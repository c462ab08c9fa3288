// PhysicWorld: making and destroying bodies, fixtures and joints, and the pending world
// changes that wait while the world is locked.
#include <cmath>
#include <string>

#include "parser/objects/BodyLink.h"
#include "parser/objects/JointLink.h"
#include "parser/utils/PhysicWorld.h"
#include "parser/utils/PhysicWorldBusy.h"
#include "parser/utils/WorldTrace.h"
#include "parser/utils/WorldValidation.h"

namespace parser::utils {

using objects::BodyLink;
using objects::JointLink;

namespace {

// Counts from 1, across all worlds, so 0 is left to mean "no link" in refOf and alive.
std::uint64_t nextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

// Returns false for use in conditions; callers that return pointers discard it with the comma
// operator and return null.
bool refuse(const char* what, const std::string& why) {
    worldTrace(std::string("PhysicWorld: ") + what + " refused: " + why);
    return false;
}

}  // namespace

// A locked world refuses instead of queueing, since the caller expects the body at once. Code
// inside a callback can pass the creation to change as its "then" step.
b2Body* PhysicWorld::createBody(const b2BodyDef& def) {
    if (!world) return nullptr;
    if (isLocked()) return refuse("body", "the world is locked"), nullptr;
    if (std::string why = checkBodyDef(def); !why.empty()) return refuse("body", why), nullptr;
    b2Body* body = world->CreateBody(&def);
    auto link = std::make_unique<BodyLink>();
    link->serial = nextSerial();
    // The body's user data now owns the link, replacing any pointer the definition carried;
    // destroyBodyNow frees it.
    body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(link.release());
    return body;
}

b2Fixture* PhysicWorld::createFixture(b2Body* body, const b2FixtureDef& def) {
    // Membership comes first because checkMassWith reads the body, which must not be a stale
    // pointer.
    if (!world || !contains(body)) return refuse("fixture", "the body is not in this world"), nullptr;
    if (isLocked()) return refuse("fixture", "the world is locked"), nullptr;
    if (std::string why = checkFixtureDef(def); !why.empty()) return refuse("fixture", why), nullptr;
    if (std::string why = checkMassWith(*body, def); !why.empty()) return refuse("fixture", why), nullptr;
    b2Fixture* fixture = body->CreateFixture(&def);
    wakeTouching(fixture);
    return fixture;
}

// The link is taken by value, so a refused joint also deletes the link passed in. A given link
// gets a new serial here, whatever it held before.
b2Joint* PhysicWorld::createJoint(const b2JointDef& def, std::unique_ptr<JointLink> link) {
    if (!world) return nullptr;
    if (isLocked()) return refuse("joint", "the world is locked"), nullptr;
    if (std::string why = checkJointDef(def); !why.empty()) return refuse("joint", why), nullptr;
    if (!contains(def.bodyA) || !contains(def.bodyB)) return refuse("joint", "a body is not in this world"), nullptr;
    // A gear joint refers to two other joints as well as its bodies, so those must also still
    // exist.
    if (def.type == e_gearJoint) {
        auto& gear = static_cast<const b2GearJointDef&>(def);
        if (!contains(gear.joint1) || !contains(gear.joint2))
            return refuse("joint", "a geared joint is not in this world"), nullptr;
    }
    b2Joint* joint = world->CreateJoint(&def);
    if (!link) link = std::make_unique<JointLink>();
    link->serial = nextSerial();
    joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(link.release());
    return joint;
}

BodyLink& PhysicWorld::linkOf(b2Body* body) {
    if (BodyLink* link = BodyLink::of(body)) return *link;
    auto link = std::make_unique<BodyLink>();
    link->serial = nextSerial();
    body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(link.get());
    return *link.release();
}

// Compares addresses without reading through the pointer, so a pointer to a destroyed body may be
// passed. It can't tell a later body at the same address apart; alive can. The cost is a walk of
// the body list.
bool PhysicWorld::contains(const b2Body* body) const {
    if (!world || !body) return false;
    for (const b2Body* b = world->GetBodyList(); b; b = b->GetNext())
        if (b == body) return true;
    return false;
}

bool PhysicWorld::contains(const b2Joint* joint) const {
    if (!world || !joint) return false;
    for (const b2Joint* j = world->GetJointList(); j; j = j->GetNext())
        if (j == joint) return true;
    return false;
}

// Reads the link through the body, so the body must exist; change checks contains first.
PhysicWorld::BodyRef PhysicWorld::refOf(b2Body* body) const {
    const BodyLink* link = BodyLink::of(body);
    return {body, link ? link->serial : 0};
}

PhysicWorld::JointRef PhysicWorld::refOf(b2Joint* joint) const {
    const JointLink* link = JointLink::of(joint);
    return {joint, link ? link->serial : 0};
}

// The serial catches reused addresses. If body 7 is destroyed and a new body with serial 12 lands
// at its address, contains says yes but 12 differs from 7, so the old reference is dead.
bool PhysicWorld::alive(const BodyRef& ref) const {
    if (!contains(ref.body)) return false;
    const BodyLink* link = BodyLink::of(ref.body);
    return (link ? link->serial : 0) == ref.serial;
}

bool PhysicWorld::alive(const JointRef& ref) const {
    if (!contains(ref.joint)) return false;
    const JointLink* link = JointLink::of(ref.joint);
    return (link ? link->serial : 0) == ref.serial;
}

// Looks only at bodies due to be destroyed; a body listed under "needs" is not claimed.
bool PhysicWorld::claimed(const BodyRef& ref) const {
    for (const Pending& p : pending_)
        for (const BodyRef& r : p.bodies)
            if (r.body == ref.body && r.serial == ref.serial) return true;
    return false;
}

// Reads the joint's bodies, so the joint must still exist.
bool PhysicWorld::claimed(const JointRef& ref) const {
    for (const Pending& p : pending_) {
        for (const JointRef& r : p.joints)
            if (r.joint == ref.joint && r.serial == ref.serial) return true;
        // A joint goes with either of its bodies.
        for (const BodyRef& r : p.bodies)
            if (r.body == ref.joint->GetBodyA() || r.body == ref.joint->GetBodyB()) return true;
    }
    return false;
}

// All or nothing: one null or missing body or joint drops the whole request. While locked, a
// request to destroy something already due to go is dropped too, along with its "then" step. True
// from a locked world means queued, not done; the entry can still be dropped when its turn comes.
bool PhysicWorld::change(WorldChange request) {
    if (!world) return false;
    Pending entry;
    for (b2Body* b : request.bodies) {
        if (!contains(b)) return false;
        entry.bodies.push_back(refOf(b));
    }
    for (b2Joint* j : request.joints) {
        if (!contains(j)) return false;
        entry.joints.push_back(refOf(j));
    }
    for (b2Body* b : request.needs) {
        if (!contains(b)) return false;
        entry.needs.push_back(refOf(b));
    }
    entry.then = std::move(request.then);
    if (isLocked()) {
        for (const BodyRef& r : entry.bodies)
            if (claimed(r)) return false;
        for (const JointRef& r : entry.joints)
            if (claimed(r)) return false;
        pending_.push_back(std::move(entry));
        return true;
    }
    bool done = run(entry);
    // Callbacks during the destruction may have queued changes; they run now. The result speaks
    // only for the caller's own request.
    drain();
    return done;
}

// Checks every reference before destroying anything, because entries ahead in the queue may have
// removed some of them.
bool PhysicWorld::run(Pending& entry) {
    for (const BodyRef& r : entry.needs)
        if (!alive(r)) return false;
    for (const BodyRef& r : entry.bodies)
        if (!alive(r)) return false;
    for (const JointRef& r : entry.joints)
        if (!alive(r)) return false;
    {
        Busy busy(*this);
        // Checked again for each item, since the same one may be listed twice: the second time it
        // is already gone. Joints precede bodies, as a body would take its joints with it.
        for (const JointRef& r : entry.joints)
            if (alive(r)) destroyJointNow(r.joint);
        for (const BodyRef& r : entry.bodies)
            if (alive(r)) destroyBodyNow(r.body);
    }
    // Runs after the Busy mark is gone, so the step may create bodies and joints directly.
    if (entry.then && world) entry.then(*this);
    return true;
}

// A change made from within a "then" step runs at once, but its own drain returns here, leaving
// the queue to the outer loop. That keeps queued entries in order and avoids recursion.
void PhysicWorld::drain() {
    if (draining_ || isLocked()) return;
    draining_ = true;
    while (!pending_.empty() && world) {
        // Taken off the queue before it runs, because running it may append entries or, through
        // destroy, clear the list and drop the world.
        Pending entry = std::move(pending_.front());
        pending_.pop_front();
        run(entry);
    }
    draining_ = false;
}

void PhysicWorld::destroyBody(b2Body* body) { change({.bodies = {body}}); }

void PhysicWorld::destroyJoint(b2Joint* joint) { change({.joints = {joint}}); }

void PhysicWorld::destroyBodyNow(b2Body* body) {
    std::unique_ptr<BodyLink> link(BodyLink::of(body));
    if (body == ground_) ground_ = nullptr;
    // The link outlives the engine's call: its EndContact reports still read it.
    world->DestroyBody(body);
}

// The engine does not report an explicitly destroyed joint to JointGoodbye, so the link and
// mouseJoint_ are dealt with here.
void PhysicWorld::destroyJointNow(b2Joint* joint) {
    std::unique_ptr<JointLink> link(JointLink::of(joint));
    if (joint == mouseJoint_) mouseJoint_ = nullptr;
    world->DestroyJoint(joint);
}

void PhysicWorld::setTransform(b2Body* body, const b2Vec2& position, float angle) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle)) {
        refuse("transform", "position or angle is not finite");
        return;
    }
    // Listing the body under "needs" makes the captured pointer usable: run checks that it is
    // alive just before this step, and drops the move otherwise.
    change({.needs = {body}, .then = [body, position, angle](PhysicWorld&) {
                body->SetTransform(position, angle);
                body->SetAwake(true);
            }});
}

void PhysicWorld::setEnabled(b2Body* body, bool enabled) {
    change({.needs = {body}, .then = [body, enabled](PhysicWorld& w) {
                // run has already released its own mark, and disabling ends contacts, which calls
                // the listener. Changes requested there must wait for drain.
                Busy busy(w);
                body->SetEnabled(enabled);
                if (enabled) body->SetAwake(true);
            }});
}

void PhysicWorld::setType(b2Body* body, b2BodyType type) {
    change({.needs = {body}, .then = [body, type](PhysicWorld& w) {
                // A change of type also ends the body's contacts, so callbacks are held off in the
                // same way.
                Busy busy(w);
                body->SetType(type);
            }});
}

}  // namespace parser::utils
