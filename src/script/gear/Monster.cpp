/*
 * Walks a monster across platforms by setting its body's position each frame, and swaps it for a
 * corpse when something kills it. setUp() ties the placement's named bodies to the monster; from
 * then on contacts set the wall and floor flags, moving() reads them after the step, and
 * setRunStatus() and setWaitStatus() hand over to each other by frame-delayed calls. A death sets
 * isDead, which stops the walk and the switches, then replaces the bodies through a world change.
 * Body pointers kept between frames go through liveBody() with their serial before use.
 */
#include "script/gear/Monster.h"

#include <box2d/box2d.h>

#include <array>
#include <cmath>

#include "parser/display/Layer.h"
#include "parser/math/Geom.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/PhysicWorld.h"
#include "parser/utils/PolySlicer.h"
#include "platform/display/SymbolLookup.h"
#include "platform/tween/Engine.h"
#include "script/constants/ID.h"
#include "script/constants/Vars.h"
#include "script/gameplay/Game.h"
#include "script/gear/LiveBody.h"

namespace script::gear {

using parser::objects::BodyLink;
using parser::utils::PhysicWorld;
using platform::display::Point;

namespace {

constexpr double kScale = PhysicWorld::physScale;

// Frames a monster runs before it stands, and stands before it runs: [min, max).
constexpr double kRunMin = 250, kRunMax = 500;
constexpr double kStandMin = 150, kStandMax = 400;

// The corpse: a flat wedge under the clip's centre, pixels relative to the body, in this order.
constexpr std::array<std::array<double, 2>, 3> kCorpse = {{{0, 10}, {30, 25}, {-30, 25}}};
constexpr float kCorpseFriction = 3;
// The wedge is 60 px wide and 15 px high: 450 square px, or 0.5 square units at 30 px a unit, so
// the corpse weighs 0.0075.
constexpr float kCorpseDensity = 0.015f;
// The monster's body and its corpse ignore cut wood pieces (category 0x0010).
constexpr std::uint16_t kMonsterMask = 0xFF0F;
// Corpses and bolts share this group: they never collide with one another.
constexpr std::int16_t kCorpseGroup = -2;

b2Body* bodyNamed(const parser::display::Layer& content, std::string_view name) {
    const auto found = content.getObjectsByName(std::string(name));
    return found.empty() || !found.front() ? nullptr : found.front()->body;
}

// Drops the fraction toward zero, 12.7 to 12 and -3.7 to -3; a NaN or infinite value becomes 0.
double whole(double v) { return std::isfinite(v) ? std::trunc(v) : 0; }

}  // namespace

std::shared_ptr<Monster> Monster::create(const std::shared_ptr<parser::objects::InstanceObject>& placement,
                                         gameplay::Game& game) {
    auto monster = std::make_shared<Monster>(placement, game);
    // Set-up waits until the monster is built because it needs the owning pointer: the links and
    // the timers refer to the monster through it. A null placement gives a monster with no body,
    // clip or timer.
    if (placement) monster->setUp(*placement, monster);
    return monster;
}

Monster::Monster(const std::shared_ptr<parser::objects::InstanceObject>&, gameplay::Game& game)
    : game_(std::static_pointer_cast<gameplay::Game>(game.weak_from_this().lock())), world_(game.world) {}

Monster::~Monster() = default;

void Monster::setUp(const parser::objects::InstanceObject& placement, const std::shared_ptr<Monster>& self) {
    self_ = self;
    if (placement.content) {
        for (std::string_view name : {LEFT_WALL, RIGHT_WALL, LEFT_FLOOR, RIGHT_FLOOR}) {
            b2Body* sensor = bodyNamed(*placement.content, name);
            if (!sensor) continue;
            if (BodyLink* link = BodyLink::of(sensor)) {
                link->bodyName = name;
                link->object = self;
            }
            // Both vectors grow together, so an index means the same feeler in each; a feeler the
            // placement lacks is skipped in both.
            sensors.push_back(sensor);
            sensorSerials_.push_back(serialOf(sensor));
        }
        body = bodyNamed(*placement.content, "Body");
    }
    if (BodyLink* link = body ? BodyLink::of(body) : nullptr) {
        bodySerial_ = link->serial;
        if (b2Fixture* first = body->GetFixtureList()) {
            b2Filter filter = first->GetFilterData();
            filter.maskBits = kMonsterMask;
            first->SetFilterData(filter);
        }
        sprite = link->sprite;
        // Swaps the picture, so it must come after sprite is read from the link and before face(),
        // which mirrors whatever sprite then holds.
        replacePicture(placement);
        link->object = self;
    }
    wait = parser::objects::varToBool(placement.getVar(std::string(constants::Vars::WAIT)));
    if (!wait) setRunStatus();
    orient = parser::objects::varToBool(placement.getVar(std::string(constants::Vars::ORIENT)));
    if (orient) face(true);
}

void Monster::replacePicture(const parser::objects::InstanceObject& placement) {
    const int type = parser::objects::varToInt(placement.getVar(std::string(constants::Vars::TYPE)));
    const auto* library = platform::display::programLibrary();
    if (type < 1 || type > 4 || !library || !sprite) return;
    auto made = std::dynamic_pointer_cast<platform::display::MovieClip>(
        library->create("MonsterSprite_" + std::to_string(type)));
    if (!made) return;
    auto template_ = sprite;
    platform::display::DisplayObjectContainer* layer = template_->parent();
    made->setX(whole(template_->x()));
    made->setY(whole(template_->y()));
    if (layer) {
        layer->removeChild(template_.get());
        layer->addChild(made);
    }
    // setUp() calls this only for a body that has a link, hence no null check. The link must name
    // the new clip for it to follow the body.
    BodyLink::of(body)->sprite = made;
    clip = made;
    sprite = made;
}

bool Monster::setSensorFlag(std::string_view name, bool on) {
    if (name == LEFT_WALL) leftWall = on;
    else if (name == RIGHT_WALL) rightWall = on;
    else if (name == LEFT_FLOOR) leftFloor = on;
    else if (name == RIGHT_FLOOR) rightFloor = on;
    else return false;
    return true;
}

Point Monster::position() const { return sprite ? Point{sprite->x(), sprite->y()} : Point{}; }

std::string Monster::label() const { return clip ? clip->currentLabel() : std::string(); }

void Monster::show(std::string_view label) {
    if (clip) clip->gotoAndStop(std::string(label));
}

void Monster::face(bool left) {
    orient = left;
    if (sprite) sprite->setScaleX(left ? -1 : 1);
}

void Monster::schedule(void (Monster::*switchTo)(), double min, double max) {
    const auto game = game_.lock();
    if (!game) return;
    // The cast drops the fraction, giving 250 to 499 frames for a run and 150 to 399 for a stand.
    // The delayed call below holds the monster weakly and does nothing once it is gone.
    const int frames = static_cast<int>(parser::math::Geom::random(min, max));
    platform::tween::Engine::main().addTimeout(game->timeouts(), frames, [weak = self_, switchTo] {
        if (const auto monster = weak.lock()) ((*monster).*switchTo)();
    });
}

void Monster::setRunStatus() {
    // A timer started before the death may still fire; without this check it would put the Run
    // frame over the death frame.
    if (isDead) return;
    status = RUN;
    show(RUN);
    wait = false;
    schedule(&Monster::setWaitStatus, kRunMin, kRunMax);
}

void Monster::setWaitStatus() {
    // moving() calls here every frame while both wall flags are set; the wait check keeps that
    // from starting a new timer each time.
    if (wait || isDead) return;
    status = STAND;
    show(STAND);
    wait = true;
    schedule(&Monster::setRunStatus, kStandMin, kStandMax);
}

void Monster::moving() {
    if (isDead) return;
    const auto world = world_.lock();
    b2Body* walker = world ? liveBody(*world, body, bodySerial_) : nullptr;
    if (walker && !wait && !fall) {
        b2Vec2 p = walker->GetPosition();
        // The step uses the facing from before the checks below, so a turn shows at once but moves
        // the body only from the next frame.
        p.x += static_cast<float>(orient ? -SPEED : SPEED);
        if (rightWall || !rightFloor) face(true);
        // Checked second: when both sides call for a turn, facing right wins.
        if (leftWall || !leftFloor) face(false);
        carry(*world, *walker, b2Transform(p, b2Rot(0)));
    }
    if (leftWall && rightWall) setWaitStatus();
    // Walking stops one frame after the ground is lost, since the test above still saw the
    // previous frame's fall.
    if (!leftFloor && !rightFloor) {
        show(FALL);
        fall = true;
    } else {
        if (clip && clip->currentLabel() != status) show(status);
        fall = false;
    }
}

void Monster::carry(PhysicWorld& world, b2Body& walker, const b2Transform& to) {
    // The feelers hang on the body by locked pins. Were the body moved alone, the pins would
    // pull it back toward them by their share of the mass in the next step, and the walk would
    // fall short of its 1.5 px: they go along as one rigid piece.
    const b2Transform from = walker.GetTransform();
    // moving() asks for angle 0, so the turn takes out whatever tilt the body has picked up.
    const float turn = to.q.GetAngle() - from.q.GetAngle();
    for (std::size_t i = 0; i < sensors.size(); ++i) {
        b2Body* sensor = liveBody(world, sensors[i], sensorSerials_[i]);
        if (!sensor) continue;
        // b2MulT gives the feeler's place in the body's old frame and b2Mul puts it into the new
        // one. With no rotation, a body going from x 2.00 to 2.05 takes a feeler at 2.50 to 2.55.
        world.setTransform(sensor, b2Mul(to, b2MulT(from, sensor->GetPosition())), sensor->GetAngle() + turn);
        sensor->SetAwake(true);
    }
    world.setTransform(&walker, to.p, to.q.GetAngle());
    // Moved by hand: the engine must not leave it asleep where it was.
    walker.SetAwake(true);
}

void Monster::laserDead() { die(LASER); }
void Monster::brickDead() { die(PRESS); }
void Monster::barrelDead() { die(BARREL); }
void Monster::lavaDead() { die(LAVA); }

// The first death wins: a second hit in the same step finds isDead set and changes neither the
// kill count nor the label.
void Monster::die(std::string_view label) {
    if (isDead) return;
    destroyBody();
    show(label);
}

void Monster::destroyBody() {
    // Dead first, so that nothing the win sets off can kill this monster a second time.
    isDead = true;
    if (const auto game = game_.lock()) game->kill();
    const auto world = world_.lock();
    b2Body* dying = world ? liveBody(*world, body, bodySerial_) : nullptr;
    // With the body already gone the kill still counts and the label still shows, but no corpse is
    // made.
    if (!dying) return;
    std::vector<b2Body*> gone{dying};
    for (std::size_t i = 0; i < sensors.size(); ++i)
        if (b2Body* sensor = liveBody(*world, sensors[i], sensorSerials_[i])) gone.push_back(sensor);
    // The clip stands where the last step left it; the corpse goes there once the step is over.
    const Point at = sprite ? position() : Point{dying->GetPosition().x * kScale, dying->GetPosition().y * kScale};
    // The removal and the corpse go in as one change, because deaths come from contact rules
    // inside the step, where Box2D is locked and cannot create or destroy bodies.
    world->change({.bodies = gone, .then = [weak = self_, at](PhysicWorld& w) {
                       if (const auto monster = weak.lock()) monster->makeCorpse(w, at);
                   }});
}

void Monster::makeCorpse(PhysicWorld& world, Point at) {
    // The old bodies have been removed by now. Clearing first also means that a refused corpse
    // leaves the monster with a null body, not a stale pointer.
    body = nullptr;
    sensors.clear();
    sensorSerials_.clear();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(at.x / kScale), static_cast<float>(at.y / kScale));
    def.angle = 0;
    def.fixedRotation = true;
    def.allowSleep = true;
    b2Body* corpse = world.createBody(def);
    if (!corpse) return;
    std::array<b2Vec2, kCorpse.size()> outline;
    for (std::size_t i = 0; i < kCorpse.size(); ++i)
        outline[i].Set(static_cast<float>(kCorpse[i][0] / kScale), static_cast<float>(kCorpse[i][1] / kScale));
    b2PolygonShape wedge;
    b2FixtureDef shape;
    shape.shape = &wedge;
    shape.friction = kCorpseFriction;
    shape.restitution = 0;
    shape.density = kCorpseDensity;
    shape.filter.categoryBits = 0x0001;
    shape.filter.maskBits = kMonsterMask;
    shape.filter.groupIndex = kCorpseGroup;
    // The fixture definition already points at wedge, which gets its vertices only here, so
    // setShape() must run first. If either call fails, the body is taken away again.
    if (!parser::utils::PolySlicer::setShape(wedge, outline) || !world.createFixture(corpse, shape)) {
        world.destroyBody(corpse);
        return;
    }
    BodyLink& link = world.linkOf(corpse);
    link.id = constants::ID::INERT;
    link.isDynamic = true;
    link.sprite = sprite;
    link.object = self_.lock();
    body = corpse;
    bodySerial_ = link.serial;
    // A new body among resting ones: whatever it lies against must feel it at once.
    for (b2Body* other : world.bodiesTouching(corpse)) other->SetAwake(true);
}

}  // namespace script::gear
