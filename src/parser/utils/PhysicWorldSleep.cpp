// PhysicWorld: bodies at rest sleep, and what the engine would not wake them for.
#include "parser/objects/BodyLink.h"
#include "parser/utils/PhysicWorld.h"

namespace parser::utils {

using objects::BodyLink;

void PhysicWorld::wakeMovedSleepers() {
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
        BodyLink* link = BodyLink::of(b);
        if (!link || !link->asleepAt) continue;
        const BodyLink::Rest rest = *link->asleepAt;
        link->asleepAt.reset();
        if (b->IsAwake() || b->GetType() != b2_dynamicBody) continue;
        // The engine leaves a sleeping body asleep when it is placed somewhere else: it would
        // hang where it was put, and the bodies joined to it would stay behind.
        const b2Vec2& p = b->GetPosition();
        if (p.x != rest.x || p.y != rest.y || b->GetAngle() != rest.angle) b->SetAwake(true);
    }
}

void PhysicWorld::noteSleepers() {
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
        BodyLink* link = BodyLink::of(b);
        if (!link) continue;
        if (b->IsAwake() || !b->IsEnabled() || b->GetType() != b2_dynamicBody) {
            link->asleepAt.reset();
            continue;
        }
        link->asleepAt = BodyLink::Rest{b->GetPosition().x, b->GetPosition().y, b->GetAngle()};
    }
}

void PhysicWorld::wakeTouching(b2Fixture* fixture) {
    b2Body* body = fixture->GetBody();
    body->SetAwake(true);
    // A new solid shape makes the engine wake what it touches; a sensor does not, and its
    // contact with a sleeping body would never begin while that body and its own stay still
    // (a static blast circle over a resting monster). Waking a body too many costs nothing.
    if (!fixture->IsSensor()) return;
    class Waker : public b2QueryCallback {
    public:
        explicit Waker(const b2Body* self) : self_(self) {}
        bool ReportFixture(b2Fixture* other) override {
            b2Body* touched = other->GetBody();
            if (touched != self_ && !touched->IsAwake()) touched->SetAwake(true);
            return true;
        }

    private:
        const b2Body* self_;
    } waker(body);
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
        world->QueryAABB(&waker, box);
    }
}

}  // namespace parser::utils
