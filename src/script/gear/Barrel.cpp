/*
 * Takes a barrel through its stages by frame-delayed calls: boom() marks it, boomDelay() swaps its
 * body for a sensor circle, and removeExplode() takes the circle away. Bodies are kept as a raw
 * pointer paired with a serial, and live() checks the pair before a stage uses one, since the body
 * or its world may have gone in the frames between. A blast reaches other barrels through their
 * body links.
 */
#include "script/gear/Barrel.h"

#include <box2d/box2d.h>

#include "parser/display/Layer.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Engine.h"
#include "script/constants/ID.h"
#include "script/gameplay/Game.h"
#include "script/gear/LiveBody.h"
#include "script/media/Sounds.h"

namespace script::gear {

using parser::objects::BodyLink;
using parser::utils::PhysicWorld;

// A placement without a linked body still gives a barrel, but its boomDelay() finds no body and
// makes no blast. self_ is set here because schedule() needs it.
std::shared_ptr<Barrel> Barrel::create(const std::shared_ptr<parser::objects::InstanceObject>& placement,
                                       gameplay::Game& game) {
    auto barrel = std::make_shared<Barrel>(placement, game);
    barrel->self_ = barrel;
    // The template's last-listed body, the head of the content's newest-first list.
    const auto last = placement && placement->content
                          ? std::dynamic_pointer_cast<parser::objects::BodyObject>(placement->content->bodyList)
                          : nullptr;
    if (BodyLink* link = last && last->body ? BodyLink::of(last->body) : nullptr) {
        barrel->body = last->body;
        barrel->bodySerial_ = link->serial;
        link->object = barrel;
        const auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(link->sprite.get());
        if (container && container->numChildren() > 0) barrel->sprite = container->getChildAt(0);
    }
    return barrel;
}

Barrel::Barrel(const std::shared_ptr<parser::objects::InstanceObject>&, gameplay::Game& game)
    : game_(std::static_pointer_cast<gameplay::Game>(game.weak_from_this().lock())), world_(game.world) {}

Barrel::~Barrel() = default;

// Box2D can give a destroyed body's address to a new one, so the pointer alone proves nothing; the
// serial tells them apart.
b2Body* Barrel::live(b2Body* candidate, std::uint64_t serial) const {
    const auto world = world_.lock();
    return world ? liveBody(*world, candidate, serial) : nullptr;
}

b2Body* Barrel::explosion() const { return live(explosion_, explosionSerial_); }

// The queued call holds the barrel weakly: it keeps nothing alive and does nothing once the barrel
// is gone.
void Barrel::schedule(void (Barrel::*step)(), int frames) {
    const auto game = game_.lock();
    if (!game) return;
    platform::tween::Engine::main().addTimeout(game->timeouts(), frames, [weak = self_, step] {
        if (const auto barrel = weak.lock()) ((*barrel).*step)();
    });
}

void Barrel::boom() {
    if (setOff_) return;
    setOff_ = true;
    // The scan in boomDelay() picks bodies by the id BARREL, so this one drops out of it while it
    // waits for its own blast.
    if (b2Body* barrel = live(body, bodySerial_)) BodyLink::of(barrel)->id = constants::ID::INERT;
    schedule(&Barrel::boomDelay, BOOM_DELAY);
    if (const auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(sprite)) clip->gotoAndPlay(1);
    media::Sounds::play(media::Sounds::sndBarrel());
}

void Barrel::boomDelay() {
    b2Body* barrel = live(body, bodySerial_);
    body = nullptr;
    const auto world = world_.lock();
    if (!barrel || !world) return;
    const b2Vec2 at = barrel->GetPosition();
    // Its picture stays in the layer and plays out; only the body goes.
    world->destroyBody(barrel);

    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = at;
    def.angle = 0;
    b2Body* blast = world->createBody(def);
    if (!blast) return;
    b2CircleShape circle;
    circle.m_radius = static_cast<float>(EXPLODE_RADIUS / PhysicWorld::physScale);
    b2FixtureDef shape;
    shape.shape = &circle;
    // A sensor reports contacts but pushes nothing, so the circle does not throw bodies out of
    // itself.
    shape.isSensor = true;
    shape.filter.categoryBits = 0x0001;
    shape.filter.maskBits = 0xFFFF;
    shape.filter.groupIndex = 0;
    if (!world->createFixture(blast, shape)) {
        world->destroyBody(blast);
        return;
    }
    BodyLink& link = world->linkOf(blast);
    link.id = constants::ID::EXPLODE;
    explosion_ = blast;
    explosionSerial_ = link.serial;

    // What the blast covers the moment it is placed: every body whose box overlaps its box.
    // They all wake, so that the step to come reports their contacts with it; barrels among
    // them go off in turn.
    for (b2Body* other : world->bodiesTouching(blast)) {
        other->SetAwake(true);
        const BodyLink* touched = BodyLink::of(other);
        if (!touched || touched->id != constants::ID::BARREL) continue;
        // boom() only marks and schedules, so no body is made or destroyed during this loop. Three
        // barrels in a row, each in reach only of its neighbours, blast at frames 5, 10 and 15
        // when the first is set off at frame 0.
        if (const auto next = std::dynamic_pointer_cast<Barrel>(touched->object)) next->boom();
    }
    schedule(&Barrel::removeExplode, EXPLODE_TIME);
}

// The pointer is cleared even when the circle went with its world, so explosion() gives null from
// here on.
void Barrel::removeExplode() {
    b2Body* blast = explosion();
    explosion_ = nullptr;
    if (!blast) return;
    if (const auto world = world_.lock()) world->destroyBody(blast);
}

}  // namespace script::gear
