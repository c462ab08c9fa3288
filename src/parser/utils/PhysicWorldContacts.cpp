// PhysicWorld: the game's contact listener and the question which bodies touch one now.
#include <unordered_set>
#include <vector>

#include "parser/utils/ContactBridge.h"
#include "parser/utils/PhysicWorld.h"

namespace parser::utils {

namespace {

// The collision filter: the same non-zero group collides when positive and never when
// negative; otherwise each one's mask must hold a bit of the other's category.
bool filterAllows(const b2Filter& a, const b2Filter& b) {
    if (a.groupIndex == b.groupIndex && a.groupIndex != 0) return a.groupIndex > 0;
    return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}

// The engine's body rule: one of the two must be dynamic, and a joint between them that
// does not let its bodies collide keeps them apart.
bool bodiesMayCollide(const b2Body* a, const b2Body* b) {
    if (a == b) return false;
    if (a->GetType() != b2_dynamicBody && b->GetType() != b2_dynamicBody) return false;
    for (const b2JointEdge* e = a->GetJointList(); e; e = e->next)
        if (e->other == b && !e->joint->GetCollideConnected()) return false;
    return true;
}

b2AABB shapeBox(const b2Fixture* f, int child) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
    return box;
}

class OverlapQuery : public b2QueryCallback {
public:
    OverlapQuery(const b2Fixture* probe, const b2AABB& probeBox, std::unordered_set<const b2Body*>& found)
        : probe_(probe), probeBox_(probeBox), found_(found) {}

    bool ReportFixture(b2Fixture* other) override {
        const b2Body* body = other->GetBody();
        if (found_.contains(body)) return true;
        if (!bodiesMayCollide(probe_->GetBody(), body)) return true;
        if (!filterAllows(probe_->GetFilterData(), other->GetFilterData())) return true;
        for (int child = 0; child < other->GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(probeBox_, shapeBox(other, child))) {
                found_.insert(body);
                break;
            }
        }
        return true;
    }

private:
    const b2Fixture* probe_;
    b2AABB probeBox_;
    std::unordered_set<const b2Body*>& found_;
};

}  // namespace

void PhysicWorld::setContactListener(std::shared_ptr<ContactEvents> listener) {
    listener_ = std::move(listener);
    if (bridge_) bridge_->setListener(listener_);
}

std::vector<b2Body*> PhysicWorld::bodiesTouching(const b2Body* body) const {
    std::vector<b2Body*> result;
    if (!contains(body) || !body->IsEnabled()) return result;
    // Membership only; the answer follows the world's body list.
    std::unordered_set<const b2Body*> found;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB box = shapeBox(f, child);
            OverlapQuery query(f, box, found);
            world->QueryAABB(&query, box);
        }
    }
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext())
        if (found.contains(b)) result.push_back(b);
    return result;
}

}  // namespace parser::utils
