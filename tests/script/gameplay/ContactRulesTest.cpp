// The contact rules: what a bolt does to each material, with its effect and its sound; chain
// links; owners of the wrong kind; the feeler flags.
#include <gtest/gtest.h>

#include <functional>

#include "parser/display/Layer.h"
#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/PhysicWorld.h"
#include "script/constants/ID.h"
#include "script/gameplay/support/LevelText.h"
#include "script/gameplay/support/PlayField.h"
#include "script/gear/Laser.h"
#include "script/gear/SensorOwner.h"

namespace script::gameplay::testing {
namespace {

using constants::ID;

// An id the table expects to have no rule: a bolt that meets a solid body of this id neither ends
// nor gives an effect or a sound.
constexpr std::uint32_t kInert = 65535;

// The cannon at the left, aiming right along y 239.5, and one body in the way at x 300.
std::string fieldWith(const std::string& items, const std::string& joints = "") {
    return levelXml("", placementXml("Laser", "cannon", 60, 240) + items, joints);
}

// Fires straight right and plays frames until the bolt has met something (it ended, a sound or
// an effect came, it bounced back) or has flown past x 340. Returns the frames played.
int fireAndWatch(PlayField& field, std::vector<std::string>& heard) {
    // Emptied twice, before and after the shot, so that `heard` holds only what the flight brings.
    field.sounds();
    field.fire(0);
    field.sounds();  // the shot's own sound
    int frames = 0;
    // The bound keeps a bolt that meets nothing from looping for ever. The muzzle is at x 110 and
    // the bolt flies 15 px a frame, so x 340 takes about 16 frames, well under 40.
    while (frames < 40) {
        field.frames(1);
        ++frames;
        // Overwritten each frame without loss: the first frame that brings a sound also ends the
        // loop.
        heard = field.sounds();
        const auto bolt = field.bolt();
        const bool effect = field.effects("Sparks") + field.effects("Stones") + field.effects("Woods") > 0;
        // Past the body, or sent back by it.
        const bool metIt = bolt->getPosition().x > 340 || bolt->velocity().x < 0;
        if (bolt->ended() || !heard.empty() || effect || metIt) break;
    }
    return frames;
}

// One row of the rule table: the body in the way and what a single hit on it must leave behind.
struct Material {
    const char* name;
    // A function, so the table holds only the recipe and the piece is built inside the running
    // test.
    std::function<Piece()> target;
    bool ends;
    const char* effect;  // "" for none
    const char* sound;   // "" for none
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a case fails,
// in place of the struct's raw bytes.
void PrintTo(const Material& c, std::ostream* out) { *out << c.name; }

// Centred at (300, 240), 20 px wide and 100 high: its left face is at x 290 and it spans y 190 to
// 290, so a shot along y 239.5 meets it squarely.
Piece solid(std::uint32_t id) { return block("target", id, 300, 240, 20, 100); }
// The same shape and place as solid(), but the physics reports the touch without pushing back, so
// only a rule can stop the bolt here.
Piece sensor(std::uint32_t id) {
    Piece p = solid(id);
    p.sensor = true;
    return p;
}

class BoltRule : public ::testing::TestWithParam<Material> {};

TEST_P(BoltRule, ActsOnTheMaterialItHits) {
    const Material& m = GetParam();
    PlayField field(fieldWith(bodyXml(m.target())));
    std::vector<std::string> heard;
    fireAndWatch(field, heard);
    const auto bolt = field.bolt();
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->ended(), m.ends);
    // Held as a std::string so that `==` below compares text; two const char pointers would
    // compare addresses.
    const std::string effect = m.effect;
    // All three symbols are checked, so a wrong effect fails as well as a missing one: a "Stones"
    // row wants 0 Sparks, 1 Stones and 0 Woods.
    for (const char* symbol : {"Sparks", "Stones", "Woods"})
        EXPECT_EQ(field.effects(symbol), effect == symbol ? 1 : 0) << symbol;
    const std::string sound = m.sound;
    if (sound.empty()) {
        EXPECT_TRUE(heard.empty());
    } else {
        // Compares the whole list, so a doubled sound or an extra one fails too.
        EXPECT_EQ(heard, std::vector<std::string>{sound});
    }
    // Whatever happened, it happened once: the next frames add nothing for this hit.
    field.frames(3);
    // At most, not exactly: the effect may have played out during these frames, and only a second
    // one would be wrong.
    for (const char* symbol : {"Sparks", "Stones", "Woods"})
        EXPECT_LE(field.effects(symbol), effect == symbol ? 1 : 0) << symbol;
    // fireAndWatch already took the hit's sound, so any count here is a repeat. A silent row has
    // no name to ask for and asks for the metal sound.
    EXPECT_EQ(field.played(m.sound[0] ? m.sound : "SndMetalRicochet"), 0);
}

// Wood appears as a solid and as a sensor because the sensor flag changes its outcome, while lava
// acts although it is a sensor. The barrel and monster rows are bare bodies with no owner object
// behind them. Row names become test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, BoltRule,
    ::testing::Values(Material{"metal_ricochets", [] { return solid(ID::METAL); }, false, "Sparks", "SndMetalRicochet"},
                      Material{"spoke_ricochets", [] { return solid(ID::SPOKE); }, false, "Sparks", "SndMetalRicochet"},
                      Material{"ground_ends_it", [] { return solid(ID::GROUND); }, true, "Stones", "SndGroundRicochet"},
                      Material{"brick_ends_it", [] { return solid(ID::BRICK); }, true, "Stones", "SndGroundRicochet"},
                      Material{"wood_ends_it", [] { return solid(ID::WOOD); }, true, "Woods", "SndGroundRicochet"},
                      Material{"lava_ends_it_silently", [] { return sensor(ID::LAVA); }, true, "", ""},
                      Material{"a_sensor_piece_of_wood_lets_it_through", [] { return sensor(ID::WOOD); }, false, "", ""},
                      Material{"a_blast_circle_lets_it_through", [] { return sensor(ID::EXPLODE); }, false, "", ""},
                      Material{"a_feeler_lets_it_through", [] { return sensor(ID::SENSOR); }, false, "", ""},
                      Material{"the_inert_id_has_no_rule", [] { return solid(kInert); }, false, "", ""},
                      Material{"a_barrel_body_without_its_barrel_is_ignored", [] { return solid(ID::BARREL); }, false, "", ""},
                      Material{"a_monster_body_without_its_monster_is_ignored", [] { return solid(ID::MONSTER); }, false, "", ""}),
    [](const ::testing::TestParamInfo<Material>& info) { return std::string(info.param.name); });

TEST(BoltEnd, TheDefaultEndRemovesTheBodyAFrameLaterAWoodHitRightAfterTheStep) {
    for (std::uint32_t id : {ID::GROUND, ID::WOOD}) {
        SCOPED_TRACE(id);
        PlayField field(fieldWith(bodyXml(solid(id))));
        field.fire(0);
        // Kept from before the hit, because the body may be gone afterwards. Once removed, the
        // pointer serves only as a key for contains() and must not be dereferenced.
        b2Body* body = field.bolt()->body;
        int frames = 0;
        while (!field.bolt()->ended() && frames++ < 40) field.frames(1);
        ASSERT_TRUE(field.bolt()->ended());
        if (id == ID::WOOD) {
            EXPECT_FALSE(field.world().contains(body)) << "gone right after the step of the hit";
            continue;
        }
        // For ground the body outlives the hit: still there after the frame of the end and after
        // the next one, gone after the second. Meanwhile it is a static sensor, so it stays put
        // and pushes nothing.
        EXPECT_TRUE(field.world().contains(body));
        EXPECT_EQ(body->GetType(), b2_staticBody) << "static right after the step";
        EXPECT_TRUE(body->GetFixtureList()->IsSensor());
        field.frames(1);
        EXPECT_TRUE(field.world().contains(body));
        field.frames(1);
        EXPECT_FALSE(field.world().contains(body)) << "the 2nd frame after the end";
    }
}

TEST(BoltEnd, TwoBoltsHittingOneWoodBodyInOneStepBothEndWithTheirChipsAndSound) {
    PlayField field(fieldWith(bodyXml(block("plank", ID::WOOD, 300, 240, 20, 100))));
    // Both start 90 px from the plank's face at x 290, 20 px above and below its centre, with
    // equal speed, so they arrive in the same step.
    auto upper = field.launch({200, 220}, {1, 0});
    auto lower = field.launch({200, 260}, {1, 0});
    field.sounds();
    b2Body* bodies[] = {upper->body, lower->body};
    // The loop watches only the upper bolt; finding the lower one ended right after it is what
    // proves the shared step.
    int frames = 0;
    while (!upper->ended() && frames++ < 20) field.frames(1);
    EXPECT_TRUE(upper->ended());
    EXPECT_TRUE(lower->ended()) << "in the same step";
    for (b2Body* body : bodies) EXPECT_FALSE(field.world().contains(body));
    EXPECT_EQ(field.effects("Woods"), 2);
    EXPECT_EQ(field.played("SndGroundRicochet"), 2);
}

TEST(BoltEnd, ALevelDestroyedBeforeABoltsRemovalLeavesTheRemovalUndone) {
    PlayField field(fieldWith(bodyXml(block("wall", ID::GROUND, 300, 240, 20, 100))));
    // Only 10 px from the wall's face at x 290, so the first frame's 15 px reach it.
    auto bolt = field.launch({280, 240}, {1, 0});
    field.frames(1);
    ASSERT_TRUE(bolt->ended());
    field.destroy();
    // The removal falls due on the second frame after the end, so three frames run past that
    // moment with the level already gone.
    field.frames(3);
    EXPECT_EQ(field.game().laserList, nullptr);
}

TEST(BoltEnd, TheFifthRicochetEndsItWithOneSparkAndOneSoundEach) {
    // Between two metal walls the bolt bounces back and forth.
    PlayField field(fieldWith(bodyXml(block("left", ID::METAL, 200, 240, 20, 100)) +
                              bodyXml(block("right", ID::METAL, 400, 240, 20, 100))));
    // The inner faces are at x 210 and 390. Five hits take at most 90 + 4 * 180 = 810 px, or 54
    // frames at 15 px each, far below the bound of 200.
    field.launch({300, 240}, {1, 0});
    field.sounds();
    int metal = 0, frames = 0;
    while (!field.bolt()->ended() && frames++ < 200) {
        field.frames(1);
        // Each call counts only the sounds since the last one, so the sum over the frames counts
        // every ricochet once.
        metal += field.played("SndMetalRicochet");
        if (field.bolt()->ricochetsLeft() == 1) {
            EXPECT_FALSE(field.bolt()->ended()) << "four leave it flying";
        }
    }
    ASSERT_TRUE(field.bolt()->ended());
    EXPECT_EQ(field.bolt()->ricochetsLeft(), 0);
    EXPECT_EQ(metal, 5);
    field.frames(5);
    EXPECT_EQ(field.played("SndMetalRicochet"), 0);
}

TEST(BoltEnd, LeavingTheBoundsEndsItOnceWithTheFrameDelayedRemoval) {
    PlayField field(fieldWith(""));
    field.fire(0);
    auto bolt = field.bolt();
    double lastInside = 0;
    int frames = 0;
    while (!bolt->ended() && frames++ < 60) {
        // Read before the frame is played, so after the loop it is the position one frame before
        // the end. With the checks below it shows that the bolt ended on its first frame outside,
        // at most one 15 px step beyond the limit.
        lastInside = bolt->getPosition().x;
        field.frames(1);
    }
    ASSERT_TRUE(bolt->ended());
    EXPECT_LE(lastInside, Game::MAX_X);
    EXPECT_GT(bolt->getPosition().x, Game::MAX_X);
    EXPECT_LT(bolt->getPosition().x, Game::MAX_X + 15.001);
    const auto endedAt = bolt->getPosition();
    // Long past the delayed removal: the position must still be readable and unchanged after the
    // body has gone.
    field.frames(10);
    EXPECT_DOUBLE_EQ(bolt->getPosition().x, endedAt.x);
    EXPECT_TRUE(field.bolts().empty()) << "its picture gone, the level unlinked it";
    EXPECT_EQ(bolt->clip->parent(), nullptr);
}

TEST(ChainRule, ABoltBreaksTheNewestPinOfEachLinkItPassesAndFliesOn) {
    const std::string links = placementXml("Chain_1", "c1", 250, 239.5) + placementXml("Chain_1", "c2", 400, 239.5);
    // Each link is pinned 3.5 px above and below the line of flight at y 239.5. The upper pin
    // comes first, so the lower one is the newest and the one to break.
    const std::string pins = pinXml("c1", "ground", 250, 236) + pinXml("c1", "ground", 250, 243) +
                             pinXml("c2", "ground", 400, 236) + pinXml("c2", "ground", 400, 243);
    PlayField field(fieldWith(links, pins));
    b2Body* c1 = field.body("c1");
    b2Body* c2 = field.body("c2");
    ASSERT_TRUE(c1 && c2);
    field.fire(0);
    field.sounds();
    // 25 frames carry the bolt 375 px from x 110 to about 485, past both links.
    field.frames(25);
    EXPECT_FALSE(field.bolt()->ended());
    EXPECT_GT(field.bolt()->getPosition().x, 420);
    EXPECT_EQ(field.played("SndMetalRicochet"), 2);
    for (b2Body* link : {c1, c2}) {
        ASSERT_NE(link->GetJointList(), nullptr);
        EXPECT_EQ(link->GetJointList()->next, nullptr) << "one pin per hit";
        // The first pin made (its anchor higher up) is the one left.
        EXPECT_NEAR(link->GetJointList()->joint->GetAnchorA().y * 30, 236, 0.5);
    }
}

TEST(ChainRule, ALinkWithoutPinsGivesSparksAndSoundOnly) {
    PlayField field(fieldWith(placementXml("Chain_1", "c1", 250, 239.5)));
    // The loose link falls; shoot it where it is.
    field.game().world->setTransform(field.body("c1"), b2Vec2(250.f / 30, 239.5f / 30), 0);
    // Without gravity or leftover speed the link stays on the line of flight until the bolt comes.
    field.body("c1")->SetGravityScale(0);
    field.body("c1")->SetLinearVelocity(b2Vec2(0, 0));
    field.fire(0);
    field.sounds();
    field.frames(12);
    EXPECT_EQ(field.played("SndMetalRicochet"), 1);
    EXPECT_FALSE(field.bolt()->ended());
}

// A sensor owner with the four feeler flags.
class Feelers : public parser::objects::BasicObject, public gear::SensorOwner {
public:
    // Knows a single flag; any other name changes nothing and is answered with false.
    bool setSensorFlag(std::string_view name, bool on) override {
        if (name != "leftFloor") return false;
        leftFloor = on;
        ++calls;
        return true;
    }
    bool leftFloor = false;
    int calls = 0;
};

TEST(SensorRule, AFeelerFlagComesOnFromTheSecondStepOfATouchAndGoesOffWhenItEnds) {
    PlayField field(levelXml(bodyXml(block("floor", ID::GROUND, 320, 400, 600, 20)), ""));
    auto owner = std::make_shared<Feelers>();
    b2BodyDef def;
    // Must be dynamic, as Box2D makes no contact between two bodies that are both static or
    // kinematic. Gravity is off because a sensor would sink through the floor.
    def.type = b2_dynamicBody;
    // The floor's top is at y 390 and the feeler reaches from 383.5 to 392.5, so they overlap by
    // 2.5 px from the first step.
    def.position.Set(300.f / 30, 388.f / 30);
    def.gravityScale = 0;
    b2Body* feeler = field.world().createBody(def);
    b2PolygonShape box;
    box.SetAsBox(4.5f / 30, 4.5f / 30);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = true;
    fixture.density = 1;
    field.world().createFixture(feeler, fixture);
    auto& link = field.world().linkOf(feeler);
    // The id makes the body a feeler, the body name says which flag it sets and the object is who
    // receives it. All three are in place before the first step, when the touch begins.
    link.id = ID::SENSOR;
    link.bodyName = "leftFloor";
    link.object = owner;

    field.frames(1);
    EXPECT_FALSE(owner->leftFloor) << "a touch that only began sets no flag";
    field.frames(1);
    EXPECT_TRUE(owner->leftFloor);
    // Box2D ends a body's touches while destroying it, so the flag is cleared at once, with no
    // further frame.
    field.world().destroyBody(feeler);
    EXPECT_FALSE(owner->leftFloor) << "the end of the touch clears it, also when the body goes";
}

// A body of the feeler's material with no owner, or an owner that has no flags: its touches
// begin, last and end (also as it goes) and the rules change nothing of it or of the level.
TEST(SensorRule, AFeelerBodyOwnedByAnythingElseIsLeftAlone) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "an owner of another kind" : "no owner");
        Piece plain = block("feeler", ID::SENSOR, 300, 388, 9, 9);
        plain.dynamic = true;
        plain.sensor = true;
        PlayField field(levelXml(bodyXml(block("floor", ID::GROUND, 320, 400, 600, 20)) + bodyXml(plain), ""));
        b2Body* feeler = field.body("feeler");
        ASSERT_NE(feeler, nullptr);
        auto& link = field.world().linkOf(feeler);
        link.bodyName = "leftFloor";
        // A BodyObject can own a body but takes no sensor flags, so the rule must pass it over
        // just like a null owner.
        const auto other = owned ? std::make_shared<parser::objects::BodyObject>() : nullptr;
        link.object = other;
        field.sounds();
        // Counted before the frames, so the later `bodies - 1` shows that nothing but the feeler
        // came or went.
        const int bodies = field.world().world->GetBodyCount();

        field.frames(5);
        ASSERT_TRUE(field.world().contains(feeler));
        EXPECT_EQ(link.object, other);
        EXPECT_EQ(link.bodyName, "leftFloor");
        EXPECT_EQ(link.id, ID::SENSOR);
        EXPECT_TRUE(feeler->IsEnabled());
        EXPECT_EQ(feeler->GetType(), b2_dynamicBody);
        EXPECT_TRUE(feeler->GetFixtureList()->IsSensor());
        // Every check through `feeler` and `link` comes before this call, since the body's memory
        // is released here.
        field.world().destroyBody(feeler);
        EXPECT_EQ(field.world().world->GetBodyCount(), bodies - 1);
        field.frames(2);
        EXPECT_TRUE(field.sounds().empty());
        EXPECT_EQ(field.game().kills, 0);
        EXPECT_EQ(field.game().laserList, nullptr);
    }
}

}  // namespace
}  // namespace script::gameplay::testing
