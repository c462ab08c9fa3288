// Bodies at rest fall asleep, and whatever play does to a sleeping body moves it at once.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "parser/utils/ContactEvents.h"
#include "parser/utils/WorldFixture.h"
#include "TestNames.h"

namespace parser::utils {
namespace {

using objects::BodyLink;

// A crate resting on a shelf and a lamp hanging from a pin, both left to fall asleep.
class SleepingWorld : public testing::WorldTest {
protected:
    SleepingWorld() {
        shelf = box(150, 200, 40, 5, b2_staticBody, "shelf");
        crate = box(150, 185, 10, 10, b2_dynamicBody, "crate");
        lamp = box(450, 230, 10, 20, b2_dynamicBody, "lamp");
        pin(physics->groundBody(), lamp, 450, 210);
        steps(60);
    }

    static b2Vec2 pixels(const b2Body* body) { return 30 * body->GetPosition(); }

    b2Body* shelf;
    b2Body* crate;
    b2Body* lamp;
};

struct Disturbance {
    std::string what;
    std::string moves;  // "crate" or "lamp"
    std::function<void(PhysicWorld&, b2Body* crate, b2Body* lamp)> act;
};

void PrintTo(const Disturbance& d, std::ostream* out) { *out << d.what; }

class Disturbed : public SleepingWorld, public ::testing::WithParamInterface<Disturbance> {};

TEST_P(Disturbed, SleepingBodyMovesAtOnce) {
    const Disturbance& d = GetParam();
    ASSERT_FALSE(crate->IsAwake());
    ASSERT_FALSE(lamp->IsAwake());
    d.act(*physics, crate, lamp);
    b2Body* mover = d.moves == "crate" ? crate : lamp;
    const b2Vec2 from = pixels(mover);
    steps(10);
    EXPECT_GT((pixels(mover) - from).Length(), 1) << d.what;
}

const Disturbance kDisturbances[] = {
    {"a bolt hits it", "crate",
     [](PhysicWorld& w, b2Body*, b2Body*) {
         b2BodyDef def;
         def.type = b2_dynamicBody;
         def.bullet = true;
         def.position.Set(100.0f / 30, 185.0f / 30);
         def.linearVelocity.Set(15, 0);
         b2Body* bolt = w.createBody(def);
         b2CircleShape shape;
         shape.m_radius = 5.0f / 30;
         b2FixtureDef fd;
         fd.shape = &shape;
         fd.density = 1;
         fd.restitution = 1;
         w.createFixture(bolt, fd);
     }},
    {"the shelf under it is taken away", "crate",
     [](PhysicWorld& w, b2Body* crate, b2Body*) {
         for (b2ContactEdge* e = crate->GetContactList(); e; e = e->next) {
             if (e->contact->IsTouching()) {
                 w.destroyBody(e->other);
                 return;
             }
         }
         FAIL() << "the crate touches nothing";
     }},
    {"the pin it hangs on breaks", "lamp",
     [](PhysicWorld& w, b2Body*, b2Body* lamp) { w.destroyJoint(lamp->GetJointList()->joint); }},
    {"game code puts it higher up", "crate",
     [](PhysicWorld&, b2Body* crate, b2Body*) {
         crate->SetTransform(crate->GetPosition() - b2Vec2(0, 1), 0);
     }},
    {"the world puts it higher up", "crate",
     [](PhysicWorld& w, b2Body* crate, b2Body*) {
         w.setTransform(crate, crate->GetPosition() - b2Vec2(0, 1), 0);
         EXPECT_TRUE(crate->IsAwake());
     }},
    {"game code turns it on its pin", "lamp",
     [](PhysicWorld&, b2Body*, b2Body* lamp) {
         lamp->SetTransform(lamp->GetPosition() + b2Vec2(0.5f, 0), 0.5f);
     }},
};

INSTANTIATE_TEST_SUITE_P(Play, Disturbed, ::testing::ValuesIn(kDisturbances),
                         [](const auto& info) { return testnames::words(info.param.what); });

// Counts the contacts that begin.
class Begun : public ContactEvents {
public:
    void added(const ContactPoint& p) override {
        begun.push_back(BodyLink::of(p.shape1->GetBody())->alias + "/" + BodyLink::of(p.shape2->GetBody())->alias);
    }
    std::vector<std::string> begun;
};

// A static sensor (a barrel's blast) placed over a sleeping body: the engine would never look
// at that pair while both stand still, and the blast would miss what it covers.
TEST_F(SleepingWorld, SensorPlacedOverSleepingBodyReportsItsContact) {
    ASSERT_FALSE(crate->IsAwake());
    auto listener = std::make_shared<Begun>();
    physics->setContactListener(listener);
    box(150, 185, 60, 60, b2_staticBody, "blast", true);
    steps(1);
    const bool reported = std::find_if(listener->begun.begin(), listener->begun.end(), [](const std::string& pair) {
                              return pair == "blast/crate" || pair == "crate/blast";
                          }) != listener->begun.end();
    EXPECT_TRUE(reported);
}

// Asleep, a body stays exactly where it came to rest, frame after frame.
TEST_F(SleepingWorld, RestingBodiesSleepAndStayPut) {
    EXPECT_FALSE(crate->IsAwake());
    EXPECT_FALSE(lamp->IsAwake());
    const b2Vec2 crateAt = crate->GetPosition();
    const b2Vec2 lampAt = lamp->GetPosition();
    steps(300);
    EXPECT_EQ(crate->GetPosition(), crateAt);
    EXPECT_EQ(lamp->GetPosition(), lampAt);
}

}  // namespace
}  // namespace parser::utils
