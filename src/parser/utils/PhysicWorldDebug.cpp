// PhysicWorld: the engine's debug drawing and the debug drag of bodies with the pointer.
#include <cmath>

#include "parser/objects/JointLink.h"
#include "parser/utils/DebugDraw.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/Stage.h"

namespace parser::utils {

namespace {
constexpr double kFillAlpha = 0.5;
constexpr double kLineThickness = 0;
// In physics units: the pick box is 0.002 on a side and only gathers candidates, since TestPoint
// makes the exact decision.
constexpr float kPickHalfSize = 0.001f;
constexpr int kPickMaxShapes = 10;
constexpr double kDragForcePerMass = 300;
// The drag's spring: the classic mouse joint's frequency and damping ratio.
constexpr float kDragFrequencyHz = 5;
constexpr float kDragDampingRatio = 0.7f;

class PointQuery : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // Returning false ends the query, so the tenth fixture is still kept but is the last one.
        return static_cast<int>(found.size()) < kPickMaxShapes;
    }
    std::vector<b2Fixture*> found;
};
}  // namespace

void PhysicWorld::debugDrawing() {
    if (draw_ || !world) return;
    debugSprite_ = std::make_shared<platform::display::Sprite>();
    draw_ = std::make_unique<DebugDraw>(debugSprite_, physScale, kFillAlpha, kLineThickness);
    addChild(debugSprite_);
}

void PhysicWorld::debugMouse() {
    // A filled list means the listeners are in place; adding them again would run each handler
    // twice per event.
    if (!dragListeners_.empty()) return;
    if (!simulator_) simulator_ = parent();
    if (!simulator_) return;
    namespace d = platform::display;
    dragListeners_.push_back(simulator_->addEventListener(d::EventType::MOUSE_DOWN, [this](d::Event&) { mousePress(); }));
    dragListeners_.push_back(simulator_->addEventListener(d::EventType::MOUSE_UP, [this](d::Event&) { mouseRelease(); }));
    // The pointer is sampled here once a frame, and mousePress picks at the last sampled position
    // instead of reading the pointer itself.
    dragListeners_.push_back(simulator_->addEventListener(d::EventType::ENTER_FRAME, [this](d::Event&) {
        const d::Stage* shown = stage();
        if (!shown) return;
        d::Point local = globalToLocal({shown->mouseX(), shown->mouseY()});
        updatePhysXY(local.x, local.y);
    }));
}

void PhysicWorld::updatePhysXY(double localX, double localY) {
    // Display units to physics units: with a physScale of 30, a local x of 60 becomes 2.
    xPhys_ = localX / physScale;
    yPhys_ = localY / physScale;
    if (mouseJoint_ && std::isfinite(xPhys_) && std::isfinite(yPhys_))
        mouseJoint_->SetTarget(b2Vec2(float(xPhys_), float(yPhys_)));
}

b2Body* PhysicWorld::getBodyAtMouse(bool includeStatic) const {
    if (!world || !std::isfinite(xPhys_) || !std::isfinite(yPhys_)) return nullptr;
    const b2Vec2 p{float(xPhys_), float(yPhys_)};
    b2AABB box;
    box.lowerBound = p - b2Vec2(kPickHalfSize, kPickHalfSize);
    box.upperBound = p + b2Vec2(kPickHalfSize, kPickHalfSize);
    PointQuery query;
    world->QueryAABB(&query, box);
    // The query goes by bounding boxes, so a fixture may be listed without covering the point. The
    // first one reported that does cover it wins.
    for (b2Fixture* f : query.found) {
        b2Body* body = f->GetBody();
        if (!includeStatic && body->GetType() == b2_staticBody) continue;
        if (f->TestPoint(p)) return body;
    }
    return nullptr;
}

void PhysicWorld::mousePress() {
    // One drag at a time, and none begins while the world is locked, when Box2D does not allow
    // joints to be created.
    if (mouseJoint_ || !world || isLocked()) return;
    b2Body* body = getBodyAtMouse();
    if (!body || !ground_) return;
    b2MouseJointDef def;
    def.bodyA = ground_;
    def.bodyB = body;
    def.target.Set(float(xPhys_), float(yPhys_));
    // The limit grows with mass, so heavy and light bodies follow alike: a mass of 2 gives 600, an
    // acceleration of at most 300.
    def.maxForce = float(kDragForcePerMass * body->GetMass());
    b2LinearStiffness(def.stiffness, def.damping, kDragFrequencyHz, kDragDampingRatio, ground_, body);
    mouseJoint_ = static_cast<b2MouseJoint*>(createJoint(def));
    if (mouseJoint_) body->SetAwake(true);
}

void PhysicWorld::mouseRelease() {
    if (!mouseJoint_) return;
    b2MouseJoint* joint = mouseJoint_;
    // Cleared before the joint is destroyed, so anything reached from destroyJoint already finds
    // no drag in progress.
    mouseJoint_ = nullptr;
    destroyJoint(joint);
}

}  // namespace parser::utils
