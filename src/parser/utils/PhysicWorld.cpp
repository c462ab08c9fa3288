/*
 * Runs the engine world of a level in step with its sprites. The constructor replaces unusable
 * options with defaults and wires the listeners; worldStep then advances the engine, disables
 * bodies that left the box, and copies the results to sprites and joint lines. All of that happens
 * under a Busy mark, so changes requested by callbacks queue up and are drained once the mark is
 * gone. Engine lengths are pixels divided by physScale, and every crossing between the two
 * converts. destroy ends the world, after which a step does nothing.
 */
#include "parser/utils/PhysicWorld.h"

#include <cmath>
#include <limits>
#include <string>

#include "parser/Styles.h"
#include "parser/joints/TorsionSpring.h"
#include "parser/math/Angles.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/JointLink.h"
#include "parser/utils/ContactBridge.h"
#include "parser/utils/DebugDraw.h"
#include "parser/utils/PhysicWorldBusy.h"
#include "parser/utils/WorldTrace.h"

namespace parser::utils {

using objects::BodyLink;
using objects::JointLink;

namespace {

constexpr double kJointLineThickness = 2;

// Deletes the links of joints that the engine destroys with their bodies.
class JointGoodbye : public b2DestructionListener {
public:
    // Holds a reference to the world's own pointer, so clearing it here clears it there.
    explicit JointGoodbye(b2MouseJoint*& mouseJoint) : mouseJoint_(mouseJoint) {}
    // The engine calls this only for joints that fall with a body, not for an explicit
    // DestroyJoint; destroyJointNow frees the link in that case, so each link is deleted once.
    void SayGoodbye(b2Joint* joint) override {
        if (joint == mouseJoint_) mouseJoint_ = nullptr;
        delete JointLink::of(joint);
        joint->GetUserData().pointer = 0;
    }
    void SayGoodbye(b2Fixture*) override {}

private:
    b2MouseJoint*& mouseJoint_;
};

// The engine computes in floats: a value must also be finite as one.
bool finite(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max(); }

}  // namespace

PhysicWorld::PhysicWorld(const PhysicWorldOptions& opts) : options_(opts) {
    // Pixels become engine units: 600 px / 30 = 20.
    box_.lowerBound.Set(float(opts.lowerBound.x / physScale), float(opts.lowerBound.y / physScale));
    box_.upperBound.Set(float(opts.upperBound.x / physScale), float(opts.upperBound.y / physScale));
    // The strict comparison also refuses a box without width or height, such as one whose corners
    // were left equal.
    if (!box_.IsValid() || !(box_.lowerBound.x < box_.upperBound.x && box_.lowerBound.y < box_.upperBound.y)) {
        worldTrace("PhysicWorld: unusable world box; bodies are not held to one");
        const float far = 1e30f;
        box_.lowerBound.Set(-far, -far);
        box_.upperBound.Set(far, far);
    }

    double gravity = opts.gravity;
    if (!finite(gravity)) {
        worldTrace("PhysicWorld: gravity is not a number the engine can take; using 0");
        gravity = 0;
    }
    double its = opts.iterations;
    if (!finite(its) || its < 1 || its > 1000) {
        worldTrace("PhysicWorld: iterations out of 1..1000; using 10");
        its = 10;
    }
    // The cast drops a fraction: 10.9 iterations become 10.
    iterations = static_cast<int>(its);
    // The option counts steps per second and timeStep is its inverse: 30 gives 1/30 s. Testing the
    // inverse refuses tiny rates such as 1e-300, whose step would not fit a float.
    if (std::isfinite(opts.timestep) && opts.timestep > 0 && finite(1 / opts.timestep)) {
        timeStep = 1 / opts.timestep;
    } else {
        worldTrace("PhysicWorld: timestep must be a positive number; using 30 steps a second");
        timeStep = 1.0 / 30;
    }

    world = std::make_unique<b2World>(b2Vec2(0, float(gravity)));
    world->SetAllowSleeping(opts.doSleep);
    bridge_ = std::make_unique<ContactBridge>();
    world->SetContactListener(bridge_.get());
    // The engine keeps plain pointers to both listeners, so they must outlive the world.
    goodbye_ = std::make_unique<JointGoodbye>(mouseJoint_);
    world->SetDestructionListener(goodbye_.get());

    b2BodyDef groundDef;
    groundDef.type = b2_staticBody;
    ground_ = createBody(groundDef);

    addEventListener(platform::display::EventType::ADDED_TO_STAGE, [this](platform::display::Event&) {
        // Being added again must not repeat the debug setup.
        if (addedToStage_) return;
        addedToStage_ = true;
        simulator_ = parent();
        if (options_.debugDraw) debugDrawing();
        if (options_.debugMouse) debugMouse();
    });
}

PhysicWorld::~PhysicWorld() {
    // The game that owns the listener may be half gone by now: no more reports.
    if (bridge_) bridge_->setListener(nullptr);
    listener_.reset();
    destroy();
}

// The order matters: moved sleepers are woken before the engine steps, and sprites and joint lines
// are updated from the positions it produced. drain must stay outside the Busy block, because it
// returns at once while the world is locked.
void PhysicWorld::worldStep() {
    if (!world) return;
    if (isLocked()) {
        worldTrace("PhysicWorld: a step asked for inside a world callback is refused");
        return;
    }
    {
        Busy busy(*this);
        wakeMovedSleepers();
        bridge_->beginStep();
        world->Step(float(timeStep), iterations, iterations);
        bridge_->reportPersisting(*world);
        bridge_->endStep();
        if (draw_) draw_->redraw(*world);
        // Disabling a body ends its contacts and can call back into the game, so this too runs
        // under the Busy mark.
        disableBodiesOutsideBox();
        followBodies();
        updateJoints();
        noteSleepers();
    }
    drain();
}

// One shape child wholly outside the box is enough to disable the body, even if its others are
// still inside. With the right edge at 20 units, a child whose box starts at 20.5 does it. A body
// without fixtures is judged by its position. Static bodies are exempt.
void PhysicWorld::disableBodiesOutsideBox() {
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        bool outside = false;
        if (!b->GetFixtureList()) {
            const b2Vec2& p = b->GetPosition();
            outside = p.x < box_.lowerBound.x || p.x > box_.upperBound.x || p.y < box_.lowerBound.y ||
                      p.y > box_.upperBound.y;
        }
        for (b2Fixture* f = b->GetFixtureList(); f && !outside; f = f->GetNext()) {
            for (int child = 0; child < f->GetShape()->GetChildCount() && !outside; ++child) {
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, b->GetTransform(), child);
                outside = !b2TestOverlap(box, box_);
            }
        }
        if (!outside) continue;
        const BodyLink* link = BodyLink::of(b);
        worldTrace("PhysicWorld: body \"" + (link ? link->alias : std::string()) +
                   "\" left the world box and is no longer simulated");
        b->SetEnabled(false);
    }
}

void PhysicWorld::followBodies() {
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
        const BodyLink* link = BodyLink::of(b);
        if (!link || !link->isDynamic || !link->sprite) continue;
        const b2Vec2& p = b->GetPosition();
        // A body at 2.5 units puts its sprite at 75 px.
        link->sprite->setX(p.x * physScale);
        link->sprite->setY(p.y * physScale);
        if (!link->fixedSprite) link->sprite->setRotation(math::toDegrees(b->GetAngle()));
    }
}

void PhysicWorld::updateJoints() {
    for (b2Joint* j = world->GetJointList(); j; j = j->GetNext()) {
        JointLink* link = JointLink::of(j);
        if (!link) continue;
        // The type test is what makes the cast below valid.
        if (link->spring && j->GetType() == e_revoluteJoint)
            link->spring->updateSpring(*static_cast<b2RevoluteJoint*>(j));
        if (link->sprite) {
            b2Vec2 a1 = j->GetAnchorA();
            b2Vec2 a2 = j->GetAnchorB();
            auto& g = link->sprite->graphics();
            g.clear();
            g.lineStyle(kJointLineThickness, Styles::jointColor);
            g.moveTo(a1.x * physScale, a1.y * physScale);
            g.lineTo(a2.x * physScale, a2.y * physScale);
        }
    }
}

// Bodies go first and take their joints along through JointGoodbye; the second loop takes any
// joint left. Changes that callbacks request meanwhile are queued and then discarded with the
// list, not carried out. A second call returns at once.
void PhysicWorld::destroy() {
    if (!world) return;
    {
        Busy busy(*this);
        while (b2Body* b = world->GetBodyList()) destroyBodyNow(b);
        while (b2Joint* j = world->GetJointList()) destroyJointNow(j);
    }
    for (auto id : dragListeners_)
        if (simulator_) simulator_->removeEventListener(id);
    dragListeners_.clear();
    pending_.clear();
    mouseJoint_ = nullptr;
    ground_ = nullptr;
    world.reset();
    draw_.reset();
}

void PhysicWorld::setPosition(int x, int y) {
    setX(x);
    setY(y);
}

}  // namespace parser::utils
