#include <memory>
#include <string>
#include <vector>

#include "parser/objects/JointLink.h"
#include "parser/utils/ContactEvents.h"
#include "parser/utils/WorldFixture.h"
#include "platform/display/Sprite.h"

namespace parser::utils {
namespace {

using objects::BodyLink;

// Runs the given action on every contact added inside a step.
class OnAdded : public ContactEvents {
public:
    explicit OnAdded(std::function<void(const ContactPoint&)> fn) : fn_(std::move(fn)) {}
    void added(const ContactPoint& p) override { fn_(p); }

private:
    std::function<void(const ContactPoint&)> fn_;
};

class WorldChangesTest : public testing::WorldTest {
protected:
    // A crate that lands on the floor in the first step.
    WorldChangesTest() {
        floor = box(320, 400, 300, 10, b2_staticBody, "floor");
        crate = box(320, 385, 10, 10, b2_dynamicBody, "crate");
    }
    b2Body* other(const ContactPoint& p) const {
        b2Body* a = p.shape1->GetBody();
        return a == floor ? p.shape2->GetBody() : a;
    }
    b2Body* floor;
    b2Body* crate;
};

TEST_F(WorldChangesTest, DestructionAskedInsideStepWaitsForItsEnd) {
    int bodiesSeenInStep = -1;
    physics->setContactListener(std::make_shared<OnAdded>([&](const ContactPoint& p) {
        EXPECT_TRUE(physics->isLocked());
        physics->destroyBody(other(p));
        bodiesSeenInStep = physics->world->GetBodyCount();
        EXPECT_EQ(physics->pendingChanges(), 1u);
    }));
    const int before = bodyCount();
    steps(1);
    EXPECT_EQ(bodiesSeenInStep, before);
    EXPECT_EQ(bodyCount(), before - 1);
    EXPECT_FALSE(physics->contains(crate));
    EXPECT_EQ(physics->pendingChanges(), 0u);
    EXPECT_FALSE(physics->isLocked());
}

TEST_F(WorldChangesTest, CreationInsideStepIsRefusedWithTrace) {
    b2Body* made = crate;
    physics->setContactListener(std::make_shared<OnAdded>([&](const ContactPoint&) {
        made = physics->createBody(b2BodyDef{});
        b2CircleShape shape;
        shape.m_radius = 1;
        b2FixtureDef fd;
        fd.shape = &shape;
        EXPECT_EQ(physics->createFixture(crate, fd), nullptr);
        b2RevoluteJointDef jd;
        jd.Initialize(floor, crate, crate->GetPosition());
        EXPECT_EQ(physics->createJoint(jd), nullptr);
    }));
    steps(1);
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(trace.contains("locked"));
}

// Entries run right after the step in the order asked; what they build may use the world.
TEST_F(WorldChangesTest, ChangesRunInOrderAskedAndMayBuild) {
    std::vector<std::string> order;
    b2Body* corpse = nullptr;
    physics->setContactListener(std::make_shared<OnAdded>([&](const ContactPoint& p) {
        b2Body* hit = other(p);
        physics->change({.then = [&](PhysicWorld&) { order.push_back("first"); }});
        physics->change({.bodies = {hit}, .then = [&](PhysicWorld& w) {
                             order.push_back("replace");
                             b2BodyDef def;
                             def.type = b2_dynamicBody;
                             corpse = w.createBody(def);
                         }});
        physics->setTransform(floor, b2Vec2(1, 2), 0.5f);
        physics->change({.then = [&](PhysicWorld&) { order.push_back("last"); }});
    }));
    steps(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "replace", "last"}));
    EXPECT_TRUE(physics->contains(corpse));
    // The crate is gone (the corpse may have taken its memory): no body carries its alias.
    for (b2Body* b = physics->world->GetBodyList(); b; b = b->GetNext()) EXPECT_NE(BodyLink::of(b)->alias, "crate");
    EXPECT_FLOAT_EQ(floor->GetPosition().x, 1);
    EXPECT_FLOAT_EQ(floor->GetAngle(), 0.5f);
}

// After a step the pictures follow their bodies and the joint lines are drawn first, then the
// changes asked inside the step are carried out: what a change moves shows from the next step.
TEST_F(WorldChangesTest, PicturesAndJointLinesShowTheStepBeforeItsChangesAreCarriedOut) {
    auto picture = std::make_shared<platform::display::Sprite>();
    BodyLink::of(crate)->isDynamic = true;
    BodyLink::of(crate)->sprite = picture;
    b2DistanceJointDef rope;
    rope.Initialize(physics->groundBody(), crate, b2Vec2(320.f / 30, 200.f / 30), crate->GetPosition());
    auto ropeLink = std::make_unique<objects::JointLink>();
    auto line = std::make_shared<platform::display::Sprite>();
    ropeLink->sprite = line;
    ASSERT_NE(physics->createJoint(rope, std::move(ropeLink)), nullptr);
    bool asked = false;
    physics->setContactListener(std::make_shared<OnAdded>([&](const ContactPoint&) {
        if (asked) return;
        asked = true;
        physics->setTransform(crate, b2Vec2(500.f / 30, 385.f / 30), 0);
    }));

    steps(1);
    ASSERT_TRUE(asked) << "the crate landed in the first step";
    EXPECT_NEAR(crate->GetPosition().x * 30, 500, 1e-3) << "the change was carried out after the step";
    EXPECT_NEAR(picture->x(), 320, 1) << "the picture shows where the step left the crate";
    EXPECT_NEAR(line->getRect(line.get()).right(), 320, 1);

    steps(1);
    EXPECT_NEAR(picture->x(), crate->GetPosition().x * 30, 1e-3);
    EXPECT_NEAR(line->getRect(line.get()).right(), crate->GetPosition().x * 30, 1);
    EXPECT_GT(picture->x(), 400);
}

// Two hits on one body in a step: the first change takes it; the second is dropped.
TEST_F(WorldChangesTest, BodyDueToGoIsNotTakenTwice) {
    b2Body* crate2 = box(340, 385, 10, 10, b2_dynamicBody, "crate2");
    b2Joint* joint = pin(crate, crate2, 330, 385);
    int cuts = 0;
    std::vector<bool> accepted;
    physics->setContactListener(std::make_shared<OnAdded>([&](const ContactPoint& p) {
        if (other(p) != crate) return;
        for (int hit = 0; hit < 2; ++hit)
            accepted.push_back(physics->change({.bodies = {crate}, .then = [&](PhysicWorld&) { ++cuts; }}));
        accepted.push_back(physics->change({.joints = {joint}}));  // goes with the crate
    }));
    steps(1);
    EXPECT_EQ(accepted, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(cuts, 1);
    EXPECT_FALSE(physics->contains(crate));
    EXPECT_TRUE(physics->contains(crate2));
    EXPECT_EQ(physics->world->GetJointCount(), 0);
}

// A change whose body went by another way before its turn is dropped whole.
TEST_F(WorldChangesTest, ChangeOfVanishedBodyIsDropped) {
    b2Body* link = box(100, 100, 5, 5, b2_dynamicBody, "link");
    b2Body* pinTop = box(100, 80, 5, 5, b2_staticBody, "top");
    pin(link, pinTop, 100, 90);
    bool broke = false;
    bool asked = false;
    physics->setContactListener(std::make_shared<OnAdded>([&](const ContactPoint&) {
        if (asked) return;
        asked = true;
        physics->destroyBody(link);
        physics->change({.needs = {link}, .then = [&](PhysicWorld& w) {
                             broke = true;
                             w.destroyJoint(link->GetJointList()->joint);
                         }});
    }));
    steps(1);
    EXPECT_FALSE(broke);
    EXPECT_FALSE(physics->contains(link));
}

// A later body at the address of a destroyed one is not the one that a change named.
TEST_F(WorldChangesTest, NewBodyAtOldAddressIsNotMistakenForIt) {
    bool ran = false;
    physics->setContactListener(std::make_shared<OnAdded>([&](const ContactPoint&) {
        physics->destroyBody(crate);
        physics->change({.then = [&](PhysicWorld& w) {
                             // Destroyed by the first entry; the allocator hands its memory out again.
                             b2BodyDef def;
                             def.type = b2_dynamicBody;
                             w.createBody(def);
                         }});
        physics->change({.needs = {crate}, .then = [&](PhysicWorld&) { ran = true; }});
    }));
    steps(1);
    EXPECT_FALSE(ran);
}

// Outside a step a change happens at once; one asked from a callback of a destruction waits
// for the destruction to end.
TEST_F(WorldChangesTest, OutsideStepChangesRunAtOnce) {
    steps(2);
    bool ran = false;
    EXPECT_TRUE(physics->change({.then = [&](PhysicWorld&) { ran = true; }}));
    EXPECT_TRUE(ran);

    std::vector<std::string> order;
    struct OnRemoved : ContactEvents {
        std::function<void()> fn;
        void removed(const ContactPoint&) override { fn(); }
    };
    auto listener = std::make_shared<OnRemoved>();
    listener->fn = [&] {
        EXPECT_TRUE(physics->isLocked());
        physics->change({.then = [&](PhysicWorld&) { order.push_back("after removal"); }});
        order.push_back("removed");
    };
    physics->setContactListener(listener);
    physics->destroyBody(crate);
    EXPECT_EQ(order, (std::vector<std::string>{"removed", "after removal"}));
}

TEST_F(WorldChangesTest, ChangeNamingForeignOrDeadBodyIsRefused) {
    b2World elsewhere(b2Vec2(0, 0));
    b2BodyDef def;
    b2Body* foreign = elsewhere.CreateBody(&def);
    EXPECT_FALSE(physics->change({.bodies = {foreign}}));
    physics->destroyBody(crate);
    physics->destroyBody(crate);  // second time: nothing left to do
    EXPECT_FALSE(physics->change({.needs = {crate}}));
    EXPECT_FALSE(physics->change({.bodies = {nullptr}}));
}

}  // namespace
}  // namespace parser::utils
