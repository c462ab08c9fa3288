#pragma once
// A level of the registry as a player who gives no input sees it: built by the real import,
// with the elevator's rope hung where the level has a pair (as play hangs it), and stepped
// frame by frame. Shared by the tests that leave a level alone.
#include <box2d/box2d.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "levels/LevelWorld.h"
#include "levels/level22_24_Rope.h"
#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/RopePulley.h"

class UntouchedLevel {
public:
    explicit UntouchedLevel(int level) : world_(level) {
        if (!world_.built()) return;
        for (b2Joint* joint = engine().GetJointList(); joint; joint = joint->GetNext()) joints_.push_back(joint);
        const ElevatorSideE left = elevatorSideE(world_, "Elevator_L");
        const ElevatorSideE right = elevatorSideE(world_, "Elevator_R");
        if (left.body != nullptr && right.body != nullptr) rope_ = hangElevatorE(world_, left, right);
    }

    // Built, with its rope where it has one.
    bool ready() const { return world_.built() && (!rope_ || rope_->valid()); }

    void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            world_.physics().worldStep();
            if (rope_) rope_->afterStep(static_cast<float>(world_.physics().timeStep));
        }
    }

    LevelWorld& world() { return world_; }
    b2World& engine() { return world_.engine(); }
    // The level's own joints, without the rope's.
    const std::vector<b2Joint*>& joints() const { return joints_; }

    // Every body but the ground, in body list order.
    std::vector<const b2Body*> bodies() {
        std::vector<const b2Body*> all;
        for (const b2Body* body = engine().GetBodyList(); body; body = body->GetNext())
            if (body != world_.physics().groundBody()) all.push_back(body);
        return all;
    }

    // The bodies that a document alias names: the body or body group itself, or every body of
    // the placement when the alias names a placement. Empty when nothing has that alias.
    std::vector<const b2Body*> bodiesOf(const std::string& alias) {
        const b2Body* named = world_.body(alias);
        if (named == nullptr) return {};
        const auto* link = parser::objects::BodyLink::of(named);
        const auto placement = link ? link->instance.lock() : nullptr;
        if (!placement) return {named};
        return bodiesOf(*placement);
    }

    // The bodies of the placements of one template ("Monster"), one list per placement.
    std::vector<std::vector<const b2Body*>> placementsOf(const std::string& templateName) {
        std::vector<std::vector<const b2Body*>> found;
        for (const auto& placement : world_.simulator().layers->getInstancesByType(templateName))
            found.push_back(bodiesOf(*placement));
        return found;
    }

    // How a failure names a body: its alias and name, and where it was.
    static std::string describe(const b2Body* body, b2Vec2 from) {
        const auto* link = parser::objects::BodyLink::of(body);
        char where[64];
        std::snprintf(where, sizeof where, " from (%.2f, %.2f)", from.x * LevelWorld::kScale,
                      from.y * LevelWorld::kScale);
        return (link ? link->alias + " " + link->bodyName : std::string("unlinked body")) + where;
    }

private:
    std::vector<const b2Body*> bodiesOf(const parser::objects::InstanceObject& placement) {
        std::vector<const b2Body*> found;
        for (const b2Body* body : bodies()) {
            const auto* link = parser::objects::BodyLink::of(body);
            if (link && link->instance.lock().get() == &placement) found.push_back(body);
        }
        return found;
    }

    LevelWorld world_;
    std::vector<b2Joint*> joints_;
    std::unique_ptr<parser::utils::RopePulley> rope_;
};
