/*
 * Turns the engine's contact reports into game events by reading the material id that each body's
 * BodyLink carries. added() drops the repeated hits of a bolt, then offers the pair to collide()
 * in both orders, which passes it on to shotTo() or collideMonster(). persists() and removed()
 * share setSensorFlags(), which needs no level. The listener keeps no state of its own besides the
 * weak pointer to the level.
 */
#include "script/gameplay/ContactListener.h"

#include <box2d/box2d.h>

#include <cmath>

#include "parser/objects/BodyLink.h"
#include "parser/utils/PhysicWorld.h"
#include "script/constants/ID.h"
#include "script/gameplay/Game.h"
#include "script/gameplay/Slicer.h"
#include "script/gear/Barrel.h"
#include "script/gear/Laser.h"
#include "script/gear/Monster.h"
#include "script/gear/SensorOwner.h"
#include "script/media/Sounds.h"

namespace script::gameplay {

using constants::ID;
using media::Sounds;
using parser::objects::BodyLink;

namespace {

// A body without a link counts as metal, so a bolt ricochets off it instead of passing through.
std::uint32_t idOf(const b2Body* body) {
    const BodyLink* link = BodyLink::of(body);
    return link ? link->id : ID::METAL;
}

// The owner of a body, if it is of kind T.
template <class T>
T* ownerOf(const b2Body* body) {
    // Null comes back both for a body without a link and for an owner of another type, so callers
    // must test the result. The pointer does not own the object.
    const BodyLink* link = BodyLink::of(body);
    return link ? dynamic_cast<T*>(link->object.get()) : nullptr;
}

b2Body* bodyOf(b2Fixture* fixture) { return fixture ? fixture->GetBody() : nullptr; }

}  // namespace

// The level hands this listener to its own world, so the level is held weakly here; once it is
// gone, added() does nothing.
ContactListener::ContactListener(std::weak_ptr<Game> game) : game_(std::move(game)) {}

void ContactListener::added(const parser::utils::ContactPoint& point) {
    auto game = game_.lock();
    b2Body* a = bodyOf(point.shape1);
    b2Body* b = bodyOf(point.shape2);
    if (!game || !a || !b) return;
    // A bolt that has ended meets each body once: the engine builds an ended bolt's contacts
    // anew when it turns static, and that is no new hit.
    for (auto [own, other] : {std::pair{a, b}, std::pair{b, a}}) {
        if (idOf(own) != ID::LASER) continue;
        // A refused claim ends the whole report, so neither order of the pair is handled.
        if (auto* bolt = ownerOf<gear::Laser>(own); bolt && !bolt->claimHit(other)) return;
    }
    // The engine gives the two shapes in no useful order: with wood as a and the bolt as b, the
    // second call is the one that acts.
    collide(a, b, *game);
    collide(b, a, *game);
}

void ContactListener::collide(b2Body* own, b2Body* other, Game& game) {
    const std::uint32_t id = idOf(own);
    if (id == ID::LASER) {
        if (auto* bolt = ownerOf<gear::Laser>(own); bolt && !bolt->gone()) shotTo(*bolt, other, game);
    } else if (id == ID::MONSTER) {
        if (auto* monster = ownerOf<gear::Monster>(own)) collideMonster(*monster, other);
    }
}

void ContactListener::shotTo(gear::Laser& bolt, b2Body* other, Game& game) {
    // Position and angle are read before any rule ends or turns the bolt, so the effect appears
    // where and as it struck.
    const gear::Laser::Point p = bolt.getPosition();
    const double angle = bolt.getAngle();
    switch (idOf(other)) {
        case ID::WOOD: {
            const b2Fixture* first = other->GetFixtureList();
            if (!first || first->IsSensor()) return;  // a small cut piece: the bolt flies through
            if (game.world) Slicer::slice(bolt, other, *game.world);
            bolt.endLaser(false);
            game.showWoods(p, angle);
            Sounds::play(Sounds::sndGround());
            return;
        }
        case ID::BRICK:
        case ID::GROUND:
            bolt.endLaser();
            game.showStones(p, angle);
            Sounds::play(Sounds::sndGround());
            return;
        case ID::SPOKE:
        case ID::METAL:
            // The bounce itself is the engine's: the bolt's restitution is 1.
            bolt.ricochet(p);
            game.showSparks(p, angle);
            Sounds::play(Sounds::sndMetal());
            return;
        // The bolt is neither ended nor told to ricochet here; just the chain changes.
        case ID::CHAIN:
            breakChainLink(other, game);
            game.showSparks(p, angle);
            Sounds::play(Sounds::sndMetal());
            return;
        case ID::BARREL:
            if (auto* barrel = ownerOf<gear::Barrel>(other)) {
                bolt.endLaser();
                barrel->boom();
            }
            return;
        case ID::MONSTER:
            if (auto* monster = ownerOf<gear::Monster>(other)) {
                monster->laserDead();
                bolt.endLaser();
                Sounds::play(Sounds::sndLaserDead());
            }
            return;
        case ID::LAVA:
            bolt.endLaser();
            return;
        default:
            return;
    }
}

void ContactListener::breakChainLink(b2Body* link, Game& game) {
    if (!game.world) return;
    // The pin that goes is the link's newest one when the change is carried out.
    game.world->change({.needs = {link}, .then = [link](parser::utils::PhysicWorld& world) {
                            if (b2JointEdge* edge = link->GetJointList()) world.destroyJoint(edge->joint);
                        }});
}

void ContactListener::collideMonster(gear::Monster& monster, b2Body* other) {
    if (monster.isDead) return;
    // This is the other body's own velocity, not the closing speed: a monster falling onto a
    // resting brick meets 0 and lives.
    const b2Vec2 v = other->GetLinearVelocity();
    switch (idOf(other)) {
        case ID::BRICK:
            // Just the y part counts, in either direction: a brick moving at (5, 0.5) does
            // nothing, one at (0, -1) kills.
            if (std::abs(v.y) >= MIN_FORCE) {
                monster.brickDead();
                Sounds::play(Sounds::sndPress());
            }
            return;
        case ID::SPOKE:
            // Sideways motion counts too, so a spoke at (0.6, 0) kills where a brick would not.
            if (v.Length() >= MIN_FORCE / 2) {
                monster.brickDead();
                Sounds::play(Sounds::sndPress());
            }
            return;
        case ID::EXPLODE:
            monster.barrelDead();
            return;
        case ID::LAVA:
            monster.lavaDead();
            Sounds::play(Sounds::sndLava());
            return;
        default:
            return;
    }
}

void ContactListener::persists(const parser::utils::ContactPoint& point) { setSensorFlags(point, true); }

void ContactListener::removed(const parser::utils::ContactPoint& point) { setSensorFlags(point, false); }

// Flags are set on or off, with no count of touches kept here. If a feeler touches two bodies and
// one leaves, it is told false, and the next persists() for the other tells it true again.
void ContactListener::setSensorFlags(const parser::utils::ContactPoint& point, bool on) {
    for (b2Fixture* shape : {point.shape1, point.shape2}) {
        const b2Body* body = bodyOf(shape);
        if (!body || idOf(body) != ID::SENSOR) continue;
        const BodyLink* link = BodyLink::of(body);
        if (auto* owner = link ? dynamic_cast<gear::SensorOwner*>(link->object.get()) : nullptr)
            owner->setSensorFlag(link->bodyName, on);
    }
}

}  // namespace script::gameplay
