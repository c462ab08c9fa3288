#pragma once
// The physics world of one running level: the engine world, its fixed step, and the display
// upkeep after every step (sprites onto their bodies, torsion springs, joint lines). It is a
// display container itself, empty unless the engine's debug drawing is on.
//
// Bodies and joints are made and destroyed through this wrapper, which attaches a BodyLink /
// JointLink to each and deletes it with its body or joint. While the world steps (and while
// the wrapper itself is destroying or disabling bodies) the engine is locked: changes asked for
// then wait in the list of pending world changes and are carried out right after, in order.
//
// Bodies at rest fall asleep as the engine lets them. The engine wakes a body that something
// awake touches, whose contact or joint goes away or that gets a velocity or an impulse with
// its wake flag, and what a new solid shape touches; the wrapper also wakes a body that it
// moves, enables or gives a shape, every sleeping body in the box of a new sensor shape, and
// before every step any sleeping body that was moved since the last step behind its back
// (b2Body::SetTransform).
#include <box2d/box2d.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include "parser/math/Angles.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/JointLink.h"
#include "parser/utils/ContactEvents.h"
#include "parser/utils/WorldChange.h"
#include "platform/display/Sprite.h"

namespace parser::utils {

using Point = platform::display::Point;

// The option record the level's root fills from the document.
struct PhysicWorldOptions {
    double gravity = 9.8;      // physics units / s², y down
    double timestep = 30;      // steps per second of simulated time
    double iterations = 10;    // solver iterations per step
    Point lowerBound;          // world box corners, pixels
    Point upperBound;
    Point cameraSize;          // kept with the record, not used here
    bool debugDraw = false;
    bool debugMouse = false;
    bool doSleep = true;
};

class ContactBridge;
class DebugDraw;

class PhysicWorld : public platform::display::Sprite {
public:
    static constexpr double physScale = 30;
    // Degrees per radian (math::toDegrees).
    static constexpr double PI = math::DEGREES_PER_RADIAN;

    explicit PhysicWorld(const PhysicWorldOptions& options);
    ~PhysicWorld() override;

    // The engine world; null after destroy.
    std::unique_ptr<b2World> world;
    int iterations = 10;
    double timeStep = 1.0 / 30;

    const PhysicWorldOptions& options() const { return options_; }
    // The joint of the debug drag in progress.
    b2MouseJoint* mouseJoint() const { return mouseJoint_; }
    // The pointer in physics units, kept by the debug drag; NaN until its first frame.
    double xPhys() const { return xPhys_; }
    double yPhys() const { return yPhys_; }
    // What the engine's debug drawing draws into, once it is on.
    const std::shared_ptr<platform::display::Sprite>& debugSprite() const { return debugSprite_; }

    // One step, then the display upkeep, then the pending world changes.
    void worldStep();
    // Destroys every body and joint and drops the world.
    void destroy();

    void debugDrawing();
    void debugMouse();
    // The body under the pointer (xPhys, yPhys), or null.
    b2Body* getBodyAtMouse(bool includeStatic = false) const;
    void mousePress();
    void mouseRelease();
    // The pointer in the wrapper's coordinates, pixels.
    void updatePhysXY(double localX, double localY);
    void setPosition(int x, int y);

    // --- bodies and joints -----------------------------------------------------------
    // The static body without fixtures made before all others.
    b2Body* groundBody() const { return ground_; }
    // A new body with a fresh link, or null (a trace line says why) when the definition
    // holds values the engine can't take or the world is locked.
    b2Body* createBody(const b2BodyDef& def);
    // A new fixture, or null when the shape or its values are unusable or the world is locked.
    b2Fixture* createFixture(b2Body* body, const b2FixtureDef& def);
    // A new joint with a link (the given one, or a fresh one), or null.
    b2Joint* createJoint(const b2JointDef& def, std::unique_ptr<objects::JointLink> link = nullptr);
    // Destroys at once, or after the step when the world is locked. A body or joint that is
    // gone or already due to go is left alone.
    void destroyBody(b2Body* body);
    void destroyJoint(b2Joint* joint);
    // Body changes the engine refuses inside a step: carried out at once or after the step.
    void setTransform(b2Body* body, const b2Vec2& position, float angle);
    void setEnabled(b2Body* body, bool enabled);
    void setType(b2Body* body, b2BodyType type);

    // The body's link; a body made behind the wrapper's back gets one here.
    objects::BodyLink& linkOf(b2Body* body);

    // Whether the body / joint is still in this world (the very one, not a later one at the
    // same address).
    bool contains(const b2Body* body) const;
    bool contains(const b2Joint* joint) const;

    // --- pending world changes -------------------------------------------------------
    // Carries the change out at once, or queues it while the world is locked. False when it
    // is dropped (see WorldChange).
    bool change(WorldChange change);
    bool isLocked() const { return busy_ > 0 || (world && world->IsLocked()); }
    std::size_t pendingChanges() const { return pending_.size(); }

    // --- contacts --------------------------------------------------------------------
    void setContactListener(std::shared_ptr<ContactEvents> listener);
    const std::shared_ptr<ContactEvents>& contactListener() const { return listener_; }
    // The bodies that have a contact with this one now: their shapes' boxes overlap and the
    // pair may collide. Also right after a body has been placed, before any step. In body
    // list order.
    std::vector<b2Body*> bodiesTouching(const b2Body* body) const;

    // The world box in physics units.
    b2AABB worldBox() const { return box_; }

private:
    struct BodyRef {
        b2Body* body;
        std::uint64_t serial;
    };
    struct JointRef {
        b2Joint* joint;
        std::uint64_t serial;
    };
    struct Pending {
        std::vector<BodyRef> bodies;
        std::vector<JointRef> joints;
        std::vector<BodyRef> needs;
        std::function<void(PhysicWorld&)> then;
    };
    class Busy;

    BodyRef refOf(b2Body* body) const;
    JointRef refOf(b2Joint* joint) const;
    bool alive(const BodyRef& ref) const;
    bool alive(const JointRef& ref) const;
    bool claimed(const BodyRef& ref) const;
    bool claimed(const JointRef& ref) const;
    bool run(Pending& entry);
    void drain();
    void destroyBodyNow(b2Body* body);
    void destroyJointNow(b2Joint* joint);
    void disableBodiesOutsideBox();
    void followBodies();
    void updateJoints();
    // Sleeping bodies (PhysicWorldSleep.cpp).
    void wakeMovedSleepers();
    void noteSleepers();
    void wakeTouching(b2Fixture* fixture);

    PhysicWorldOptions options_;
    b2MouseJoint* mouseJoint_ = nullptr;
    double xPhys_ = std::numeric_limits<double>::quiet_NaN();
    double yPhys_ = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<platform::display::Sprite> debugSprite_;
    b2AABB box_{};
    b2Body* ground_ = nullptr;
    std::unique_ptr<ContactBridge> bridge_;
    std::unique_ptr<b2DestructionListener> goodbye_;
    std::unique_ptr<DebugDraw> draw_;
    std::shared_ptr<ContactEvents> listener_;
    std::deque<Pending> pending_;
    int busy_ = 0;
    bool draining_ = false;
    bool addedToStage_ = false;
    platform::display::DisplayObjectContainer* simulator_ = nullptr;
    std::vector<platform::display::ListenerId> dragListeners_;
};

}  // namespace parser::utils
