/*
 * Exercises the two ways the world tells which bodies meet. ContactReportTest installs a Recorder
 * as contact listener, steps the world and compares the text lines gathered since the last take().
 * TouchingTest uses no listener: it places bodies and asks bodiesTouching directly, without
 * stepping. Positions and half extents are given in pixels, 30 to the metre, so calls made
 * straight on a b2Body divide by 30.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "parser/utils/ContactEvents.h"
#include "parser/utils/WorldFixture.h"

namespace parser::utils {
namespace {

using objects::BodyLink;

// Writes one line per report: "<event> <alias>/<alias>", the pair sorted.
class Recorder : public ContactEvents {
public:
    void added(const ContactPoint& p) override { note("added", p); }
    void persists(const ContactPoint& p) override { note("persists", p); }
    void removed(const ContactPoint& p) override { note("removed", p); }

    std::vector<std::string> events;
    // Called after every report; the tests use it to act inside the callbacks.
    std::function<void(const std::string& event, const ContactPoint&)> onEvent;

private:
    void note(const std::string& event, const ContactPoint& p) {
        // The alias is read from the body's link during the callback, so the link must still exist
        // when a removal is reported.
        std::string a = BodyLink::of(p.shape1->GetBody())->alias;
        std::string b = BodyLink::of(p.shape2->GetBody())->alias;
        // The tests should not depend on which shape the engine puts first: floor then crate is
        // swapped and still gives "added crate/floor".
        if (b < a) std::swap(a, b);
        events.push_back(event + " " + a + "/" + b);
        // Runs after the line is stored, so an action that causes further reports finds this one
        // already in the list.
        if (onEvent) onEvent(event, p);
    }
};

class ContactReportTest : public testing::WorldTest {
protected:
    // The recorder is declared below but already exists here, because default member initializers
    // run before the constructor body.
    ContactReportTest() { physics->setContactListener(recorder); }

    // Empties the list while returning it, so each comparison sees just what happened since the
    // previous call.
    std::vector<std::string> take() { return std::exchange(recorder->events, {}); }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

// A box dropped onto the floor: added in the step it lands, persists from the next step on,
// removed when it is lifted off.
TEST_F(ContactReportTest, AddedThenPersistsFromSecondStepThenRemoved) {
    box(320, 400, 300, 10, b2_staticBody, "floor");
    // The crate reaches down to 385 + 10 = 395 and the floor's top is at 400 - 10 = 390, so they
    // overlap from the start and the first step makes the contact.
    b2Body* crate = box(320, 385, 10, 10, b2_dynamicBody, "crate");
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"added crate/floor"}));
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"persists crate/floor"}));
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"persists crate/floor"}));

    // Moving the body does not itself end the contact; the next step finds the shapes apart and
    // reports the removal.
    crate->SetTransform(b2Vec2(320.0f / 30, 100.0f / 30), 0);
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"removed crate/floor"}));
}

// The engine solves no sensor contact; the reports must still come.
TEST_F(ContactReportTest, SensorContactsAreReportedToo) {
    box(320, 300, 40, 40, b2_staticBody, "sensor", true);
    b2Body* ball = circle(320, 300, 5, b2_dynamicBody, "ball");
    // Without gravity the ball stays inside the sensor, which would not hold it up.
    ball->SetGravityScale(0);
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"added ball/sensor"}));
    steps(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"persists ball/sensor", "persists ball/sensor"}));
    ball->SetTransform(b2Vec2(320.0f / 30, 100.0f / 30), 0);
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"removed ball/sensor"}));
}

// Destroying a body ends its contacts with a report, outside any step; the owners that the
// listener reads are still alive then.
TEST_F(ContactReportTest, DestroyingBodyReportsRemovedWhileLinkAndOwnerLive) {
    box(320, 300, 40, 40, b2_staticBody, "sensor", true);
    b2Body* ball = circle(320, 300, 5, b2_dynamicBody, "ball");
    ball->SetGravityScale(0);
    auto owner = std::make_shared<objects::BasicObject>();
    owner->objectName = "monster";
    BodyLink::of(ball)->object = owner;
    // The body's link now holds the last reference to the owner, so the name can be read below
    // only if the link outlives the report.
    owner.reset();
    steps(2);
    // Drops the added and persists lines of the two steps.
    take();
    std::string ownerSeen;
    recorder->onEvent = [&](const std::string& event, const ContactPoint& p) {
        if (event != "removed") return;
        for (b2Fixture* f : {p.shape1, p.shape2})
            if (auto& o = BodyLink::of(f->GetBody())->object) ownerSeen = *o->objectName;
    };
    physics->destroyBody(ball);
    EXPECT_EQ(take(), (std::vector<std::string>{"removed ball/sensor"}));
    EXPECT_EQ(ownerSeen, "monster");
}

TEST_F(ContactReportTest, DisablingAndTearingDownReportRemoved) {
    box(320, 300, 40, 40, b2_staticBody, "sensor", true);
    b2Body* ball = circle(320, 300, 5, b2_dynamicBody, "ball");
    b2Body* other = circle(320, 295, 5, b2_dynamicBody, "other");
    // As a sensor it overlaps the ball (centres 5 px apart, radii 5 + 5) without pushing it away,
    // so three pairs exist: ball/other, ball/sensor and other/sensor.
    other->GetFixtureList()->SetSensor(true);
    for (b2Body* b : {ball, other}) b->SetGravityScale(0);
    steps(2);
    take();
    // No step follows: the ball's two contacts must be reported before this call returns.
    physics->setEnabled(ball, false);
    std::vector<std::string> removed = take();
    // The order of the two removals is left open.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{"removed ball/other", "removed ball/sensor"}));
    // With the ball disabled, one pair is left for the teardown to report.
    physics->destroy();
    EXPECT_EQ(take(), (std::vector<std::string>{"removed other/sensor"}));
}

// Two static bodies, or a pair the filter keeps apart, make no contact at all.
TEST_F(ContactReportTest, PairsThatMayNotCollideReportNothing) {
    box(100, 100, 20, 20, b2_staticBody, "wallA");
    box(110, 100, 20, 20, b2_staticBody, "wallB");
    b2Body* b1 = circle(300, 300, 10, b2_dynamicBody, "bolt1");
    b2Body* b2 = circle(305, 300, 10, b2_dynamicBody, "bolt2");
    for (b2Body* b : {b1, b2}) {
        b2Filter f;
        // Fixtures sharing a negative group never collide, whatever their masks. It is set before
        // the first step, so no contact is made under the default filter.
        f.groupIndex = -2;
        b->GetFixtureList()->SetFilterData(f);
        b->SetGravityScale(0);
    }
    steps(3);
    EXPECT_TRUE(take().empty());
}

class TouchingTest : public testing::WorldTest {};

// Right after placement, before any step, the boxes' overlap already counts as a contact.
TEST_F(TouchingTest, OverlappingBoxesTouchBeforeAnyStepInBodyListOrder) {
    b2Body* near1 = box(100, 100, 10, 10, b2_dynamicBody, "near1");
    b2Body* far = box(200, 100, 10, 10, b2_dynamicBody, "far");
    b2Body* wall = box(110, 115, 20, 10, b2_staticBody, "wall");
    b2Body* near2 = box(125, 100, 10, 10, b2_dynamicBody, "near2");
    // The blast spans x 105 to 125 and y 90 to 110. It overlaps near1 (x up to 110), wall (y from
    // 105) and near2 (x from 115), while far starts at 190.
    b2Body* blast = circle(115, 100, 10, b2_dynamicBody, "blast");
    blast->GetFixtureList()->SetSensor(true);
    // The engine puts new bodies at the head of its list, so the latest one comes first.
    EXPECT_EQ(physics->bodiesTouching(blast), (std::vector<b2Body*>{near2, wall, near1}));
    EXPECT_TRUE(physics->bodiesTouching(far).empty());
}

// Box test on the shapes' own boxes: the engine's enlarged boxes would reach farther.
TEST_F(TouchingTest, BoxesJustApartDoNotTouch) {
    b2Body* a = box(100, 100, 10, 10);
    // The left edge is at 121 - 10 = 111, one pixel past a's right edge at 110.
    box(121, 100, 10, 10);
    EXPECT_TRUE(physics->bodiesTouching(a).empty());
}

TEST_F(TouchingTest, FilterGroupsMasksStaticPairsAndJointsDecide) {
    struct Case {
        const char* name;
        int16 groupA, groupB;
        uint16 maskA, categoryB;
        b2BodyType typeB;
        bool jointed;
        bool touch;
    };
    // An equal non-zero group decides by its sign; otherwise masks and categories do. In the row
    // where the mask misses, 0x0002 & 0x0001 is 0, so the pair is kept apart.
    const Case cases[] = {
        {"defaults", 0, 0, 0xFFFF, 0x0001, b2_dynamicBody, false, true},
        {"same negative group", -2, -2, 0xFFFF, 0x0001, b2_dynamicBody, false, false},
        {"same positive group beats masks", 3, 3, 0x0000, 0x0001, b2_dynamicBody, false, true},
        {"different groups use masks", -1, -2, 0xFFFF, 0x0001, b2_dynamicBody, false, true},
        {"mask misses category", 0, 0, 0x0002, 0x0001, b2_dynamicBody, false, false},
        {"two static bodies", 0, 0, 0xFFFF, 0x0001, b2_staticBody, false, false},
        {"joint without collide", 0, 0, 0xFFFF, 0x0001, b2_dynamicBody, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = std::make_shared<PhysicWorld>(testing::gameOptions());
        // A new world per row keeps bodies of earlier rows, placed at the same spot, out of the
        // counts.
        physics = world;
        b2Body* a = box(100, 100, 10, 10, c.typeB == b2_staticBody ? b2_staticBody : b2_dynamicBody);
        b2Body* b = box(105, 100, 10, 10, c.typeB);
        b2Filter fa, fb;
        fa.groupIndex = c.groupA;
        fa.maskBits = c.maskA;
        fb.groupIndex = c.groupB;
        fb.categoryBits = c.categoryB;
        a->GetFixtureList()->SetFilterData(fa);
        b->GetFixtureList()->SetFilterData(fb);
        // This row's filter values equal those of the defaults row, so the joint alone makes the
        // difference.
        if (c.jointed) pin(a, b, 102, 100);
        // Asked from both sides, since the answer must not depend on which body carries the
        // restricting mask.
        EXPECT_EQ(physics->bodiesTouching(a).size(), c.touch ? 1u : 0u);
        EXPECT_EQ(physics->bodiesTouching(b).size(), c.touch ? 1u : 0u);
    }
}

TEST_F(TouchingTest, DisabledOrForeignBodyTouchesNothing) {
    b2Body* a = box(100, 100, 10, 10);
    box(105, 100, 10, 10);
    physics->setEnabled(a, false);
    EXPECT_TRUE(physics->bodiesTouching(a).empty());
    // A body of another world is a valid pointer that this world does not own; the answer is an
    // empty list.
    b2World other(b2Vec2(0, 0));
    b2BodyDef def;
    EXPECT_TRUE(physics->bodiesTouching(other.CreateBody(&def)).empty());
}

}  // namespace
}  // namespace parser::utils
