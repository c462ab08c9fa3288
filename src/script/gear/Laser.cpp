#include "script/gear/Laser.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "library/SymbolNames.h"
#include "parser/math/Angles.h"
#include "parser/math/Geom.h"
#include "parser/objects/BodyLink.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/SymbolLookup.h"
#include "platform/random/Random.h"
#include "platform/tween/Engine.h"
#include "script/constants/ID.h"
#include "script/gameplay/Game.h"

namespace script::gear {

using parser::math::Geom;
using parser::objects::BodyLink;
using parser::utils::PhysicWorld;

namespace {

constexpr double kScale = PhysicWorld::physScale;
constexpr double kRadius = 5;
constexpr float kDensity = 0.07f;
constexpr float kFriction = 2;
constexpr float kRestitution = 1;
// Bolts share a negative group: they never meet one another, nor the monsters' corpses.
constexpr int kGroup = -2;
// A velocity change smaller than this, per component, is undone at the upkeep.
constexpr double kNudge = 1;

bool finite(Laser::Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

std::shared_ptr<platform::display::MovieClip> boltClip() {
    const auto* library = platform::display::programLibrary();
    auto clip = library ? std::dynamic_pointer_cast<platform::display::MovieClip>(library->create(library::symbols::LASER_BOLT))
                        : nullptr;
    if (!clip) clip = std::make_shared<platform::display::MovieClip>();  // a library without the bolt
    // Each bolt shows one of the clip's still frames, drawn at random.
    const int frame = static_cast<int>(std::floor(platform::random::generator().next() * 4)) + 1;
    clip->gotoAndStop(std::min(frame, clip->totalFrames()));
    return clip;
}

}  // namespace

std::shared_ptr<Laser> Laser::create(Point at, gameplay::Game& game) {
    if (!game.world) return nullptr;
    auto bolt = std::make_shared<Laser>(at, *game.world);
    if (!bolt->body) return nullptr;
    BodyLink& link = game.world->linkOf(bolt->body);
    link.object = bolt;
    if (auto self = game.weak_from_this().lock()) bolt->game_ = std::static_pointer_cast<gameplay::Game>(self);
    return bolt;
}

Laser::Laser(Point at, PhysicWorld& world) {
    if (auto self = world.weak_from_this().lock()) world_ = std::static_pointer_cast<PhysicWorld>(self);
    clip = boltClip();
    sprite = clip;
    endPos_ = at;
    endPoint_ = at;
    if (!finite(at)) return;

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(float(at.x / kScale), float(at.y / kScale));
    def.angle = 0;
    def.bullet = false;
    def.allowSleep = true;
    def.linearDamping = 0;
    def.angularDamping = 0;
    def.fixedRotation = false;
    // The engine adds gravity to a step's motion before the upkeep can take it back, which
    // would sink the bolt 0.33 px a frame: it flies without gravity, straight at 15 px a frame.
    def.gravityScale = 0;
    b2Body* made = world.createBody(def);
    if (!made) return;

    b2CircleShape shape;
    shape.m_radius = float(kRadius / kScale);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = kDensity;
    fixture.friction = kFriction;
    fixture.restitution = kRestitution;
    fixture.filter.categoryBits = 0x0001;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = kGroup;
    if (!world.createFixture(made, fixture)) {
        world.destroyBody(made);
        return;
    }
    body = made;
    BodyLink& link = world.linkOf(body);
    link.id = constants::ID::LASER;
    link.userData = clip;
    serial_ = link.serial;
}

Laser::~Laser() = default;

namespace {

// Whether `body` is still the very body of that serial in the world.
bool stillThere(const std::shared_ptr<PhysicWorld>& world, const b2Body* body, std::uint64_t serial) {
    if (!world || !body || !world->contains(body)) return false;
    const BodyLink* link = BodyLink::of(body);
    return link && link->serial == serial;
}

void removeBody(const std::weak_ptr<PhysicWorld>& weak, b2Body* body, std::uint64_t serial) {
    auto world = weak.lock();
    if (stillThere(world, body, serial)) world->destroyBody(body);
}

}  // namespace

const b2Body* Laser::flyingBody() const {
    // A level torn down takes its bodies with its world.
    auto world = world_.lock();
    return world && world->world ? body : nullptr;
}

Laser::Point Laser::bodyPixels() const {
    const b2Body* flying = flyingBody();
    if (!flying) return endPos_;
    const b2Vec2& p = flying->GetPosition();
    return {p.x * kScale, p.y * kScale};
}

void Laser::initImpulse(Point direction, Point muzzle) {
    const double length = std::hypot(direction.x, direction.y);
    Point unit;
    if (std::isfinite(length) && length > 0) unit = {direction.x / length, direction.y / length};
    endPoint_ = {muzzle.x - unit.x * LENGTH, muzzle.y - unit.y * LENGTH};
    oldSpeed_ = {unit.x * SPEED, unit.y * SPEED};
    if (body) body->SetLinearVelocity(b2Vec2(float(oldSpeed_.x), float(oldSpeed_.y)));
    updateSpeed();
}

void Laser::updateSpeed() {
    if (!endFlag_ && flyingBody()) {
        const b2Vec2 now = body->GetLinearVelocity();
        Point v{now.x, now.y};
        if (std::abs(v.x - oldSpeed_.x) < kNudge) v.x = oldSpeed_.x;
        if (std::abs(v.y - oldSpeed_.y) < kNudge) v.y = oldSpeed_.y;
        oldSpeed_ = v;
        const double length = std::hypot(v.x, v.y);
        if (std::isfinite(length) && length > 0) {
            v = {v.x / length * SPEED, v.y / length * SPEED};
        } else {
            v = {};
        }
        body->SetLinearVelocity(b2Vec2(float(v.x), float(v.y)));
    }

    const Point head = endFlag_ ? endPos_ : bodyPixels();
    if (midPoints_.empty()) {
        moveTail(head);
        if (endFlag_ && Geom::sideLength(head, endPoint_) < MIN_LEN) removeLaser();
    } else {
        const Point bend = midPoints_.front();
        moveTail(bend);
        if (Geom::sideLength(endPoint_, bend) < MIN_LEN) {
            endPoint_ = bend;
            midPoints_.erase(midPoints_.begin());
        }
    }
    redraw();
}

void Laser::moveTail(Point target) {
    const double dx = target.x - endPoint_.x;
    const double dy = target.y - endPoint_.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0) || !std::isfinite(length)) return;
    endPoint_.x += dx / length * SPEED;
    endPoint_.y += dy / length * SPEED;
}

void Laser::redraw() {
    if (!clip) return;
    const Point at = endFlag_ ? endPos_ : bodyPixels();
    clip->setX(at.x);
    clip->setY(at.y);
    if (const b2Body* flying = flyingBody()) clip->setRotation(parser::math::toDegrees(flying->GetAngle()));
}

void Laser::ricochet(Point point) {
    if (endFlag_) return;
    midPoints_.push_back(point);
    --limit_;
    if (limit_ <= 0) endLaser();
}

void Laser::endLaser(bool later) {
    if (endFlag_) return;
    endFlag_ = true;
    endPos_ = bodyPixels();
    // From here on the bolt reads only its end point; its body waits for its removal.
    b2Body* own = body;
    body = nullptr;
    auto world = world_.lock();
    if (!stillThere(world, own, serial_)) return;
    if (later && world->isLocked()) {
        // The engine has already counted this touch: the step that is running solves it with
        // the bolt as it flies, so what it hits takes its push (a brick slides, a barrel
        // rocks). The bolt freezes right after that step.
        claimTouching(own);
        // The body's link keeps the bolt alive as long as the body stands.
        world->change({.needs = {own}, .then = [this, own](PhysicWorld&) { freeze(own); }});
    } else {
        freeze(own);
    }
    if (!later) {
        // Right after the running step; inside it the bolt counts as gone already.
        gone_ = world->isLocked();
        world->destroyBody(own);
        return;
    }
    world->setType(own, b2_staticBody);
    auto removal = [weak = world_, own, serial = serial_] { removeBody(weak, own, serial); };
    auto& engine = platform::tween::Engine::main();
    if (auto game = game_.lock()) {
        engine.addTimeout(game->timeouts(), 1, removal);
    } else {
        engine.addTimeout(1, removal);
    }
}

void Laser::freeze(b2Body* own) {
    // It stops where it is and pushes nothing from now on; it stays a sensor that is told
    // of every touch. The engine may not change its type inside a step: that follows.
    own->SetLinearVelocity(b2Vec2(0, 0));
    own->SetAngularVelocity(0);
    for (b2Fixture* f = own->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(true);
    claimTouching(own);
}

void Laser::claimTouching(b2Body* own) {
    for (b2ContactEdge* e = own->GetContactList(); e; e = e->next) {
        if (e->contact->IsTouching()) claimHit(e->other);
    }
}

void Laser::removeLaser() {
    active = false;
    if (clip) clip->removeFromParent();
}

bool Laser::claimHit(b2Body* other) {
    if (!endFlag_) return true;
    const BodyLink* link = BodyLink::of(other);
    const BodyRef ref{other, link ? link->serial : 0};
    if (std::find(met_.begin(), met_.end(), ref) != met_.end()) return false;
    met_.push_back(ref);
    return true;
}

parser::math::Line Laser::getLine(const b2Body* other) const {
    const Point headPixels = getPosition();
    const Point tailPixels = midPoints_.empty() ? endPoint_ : midPoints_.back();
    b2Vec2 head(float(headPixels.x / kScale), float(headPixels.y / kScale));
    b2Vec2 tail(float(tailPixels.x / kScale), float(tailPixels.y / kScale));
    if (other) {
        head = other->GetLocalPoint(head);
        tail = other->GetLocalPoint(tail);
    }
    return Geom::getLine(head, tail);
}

double Laser::getAngle() const {
    const double angle = Geom::getTwoPointsAngle(getPosition(), endPoint_);
    return std::isfinite(angle) ? angle : 0;
}

Laser::Point Laser::getPosition() const { return endFlag_ ? endPos_ : bodyPixels(); }

}  // namespace script::gear
