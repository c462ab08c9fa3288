// A barrel set off turns inert at once and plays its clip and sound; five frames later its body
// gives way to a static blast circle of 68 px that kills the monsters it touches and sets off
// the barrels whose boxes overlap its box; twelve frames after that the circle goes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "parser/display/Layer.h"
#include "parser/objects/BodyLink.h"
#include "platform/audio/RecordingMixer.h"
#include "script/gear/GearTest.h"

namespace {

using gear_doc::ball;
using gear_doc::box;
using gear_doc::placement;
using parser::objects::BodyLink;
using script::constants::ID;
using script::gear::Barrel;

const std::string kFloor = box("b1", "0002", 320, 420, 600, 40);

// Resting on the floor, their centres at x.
std::string barrel(const std::string& templateName, const std::string& alias, double x) {
    return placement(templateName, alias, alias, x, templateName == "Barrel" ? 369.5 : 376.5);
}
std::string waiting(const std::string& alias, double x) {
    return placement("Monster", alias, alias, x, 374, {{"type", "1"}, {"wait", "true"}});
}

class BarrelTest : public GearTest {
protected:
    void SetUp() override {
        GearTest::SetUp();
        auto owned = std::make_unique<platform::audio::RecordingMixer>();
        recorder = owned.get();
        previous_ = platform::audio::setMixer(std::move(owned));
    }
    void TearDown() override {
        GearTest::TearDown();
        platform::audio::setMixer(std::move(previous_));
    }

    // The barrel made from the placement of that alias.
    std::shared_ptr<Barrel> barrelAt(const std::string& alias) const {
        for (const auto& made : level->barrels)
            if (made->body == body(alias)) return made;
        return nullptr;
    }
    std::vector<b2Body*> blasts() const { return bodiesOf(ID::EXPLODE); }
    int soundsOf(const std::string& name) {
        int n = 0;
        for (const auto& started : recorder->takeStarted()) n += started == name;
        return n;
    }

    platform::audio::RecordingMixer* recorder = nullptr;

private:
    std::unique_ptr<platform::audio::Mixer> previous_;
};

class BarrelKind : public BarrelTest, public testing::WithParamInterface<std::string> {};

TEST_P(BarrelKind, GoesInertAtOnceBlastsOnTheSixthFrameAndClearsOnTheNineteenth) {
    start(kFloor + barrel(GetParam(), "i1", 300) + box("near", "0000", 340, 390, 20, 20, false));
    level->frames(10);
    const auto made = barrelAt("i1");
    ASSERT_NE(made, nullptr);
    b2Body* barrelBody = made->body;
    const auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(made->sprite);
    ASSERT_NE(clip, nullptr);
    const auto* container = clip->parent();
    ASSERT_NE(container, nullptr);
    EXPECT_FALSE(clip->isPlaying());
    const b2Vec2 nearAt = pixels(body("near"));
    soundsOf("");

    made->boom();
    EXPECT_EQ(BodyLink::of(barrelBody)->id, ID::INERT);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(soundsOf("SndBarrel"), 1);
    made->boom();  // a barrel goes off once
    EXPECT_EQ(soundsOf("SndBarrel"), 0);

    b2Vec2 last;
    for (int frame = 1; frame <= 5; ++frame) {
        level->frame();
        ASSERT_TRUE(blasts().empty()) << "frame " << frame;
        ASSERT_EQ(made->body, barrelBody) << "frame " << frame;
        last = barrelBody->GetPosition();
    }
    level->frame();  // 6
    ASSERT_EQ(blasts().size(), 1u);
    EXPECT_EQ(made->body, nullptr);
    const b2Body& blast = *blasts()[0];
    EXPECT_EQ(made->explosion(), &blast);
    EXPECT_EQ(blast.GetType(), b2_staticBody);
    EXPECT_EQ(blast.GetAngle(), 0);
    EXPECT_NEAR(blast.GetPosition().x, last.x, 1e-4);
    EXPECT_NEAR(blast.GetPosition().y, last.y, 1e-4);
    const b2Fixture* shape = blast.GetFixtureList();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetNext(), nullptr);
    ASSERT_EQ(shape->GetType(), b2Shape::e_circle);
    EXPECT_NEAR(shape->GetShape()->m_radius * kScale, 68, 1e-4);
    EXPECT_TRUE(shape->IsSensor());
    EXPECT_EQ(shape->GetFilterData().categoryBits, 0x0001);
    EXPECT_EQ(shape->GetFilterData().maskBits, 0xFFFF);
    EXPECT_EQ(shape->GetFilterData().groupIndex, 0);
    EXPECT_EQ(BodyLink::of(&blast)->object, nullptr);
    EXPECT_EQ(BodyLink::of(&blast)->sprite, nullptr);
    EXPECT_EQ(soundsOf("SndBarrel"), 0);  // the sound came with the boom

    for (int frame = 7; frame <= 18; ++frame) {
        level->frame();
        ASSERT_EQ(blasts().size(), 1u) << "frame " << frame;
    }
    // The clip played its burst and took itself off; its container stays in the layer.
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_NE(container->parent(), nullptr);
    level->frame();  // 19
    EXPECT_TRUE(blasts().empty());
    EXPECT_EQ(made->explosion(), nullptr);
    // The blast pushed nothing.
    EXPECT_NEAR(pixels(body("near")).x, nearAt.x, 0.01);
    EXPECT_NEAR(pixels(body("near")).y, nearAt.y, 0.01);
    level->frames(30);
    EXPECT_TRUE(blasts().empty());
}

INSTANTIATE_TEST_SUITE_P(Templates, BarrelKind, testing::Values("Barrel", "Barrel_2"),
                         [](const auto& info) { return info.param; });

// The blast sets off the barrels whose boxes overlap its 136 px square at the moment it is
// placed. An upright barrel's box reaches 19.5 px (and the engine's 0.3 px skin) from its
// centre, a round one's 23 px.
struct ChainCase {
    const char* name;
    const char* second;  // template of the second barrel
    double gap;          // between the two centres, px
    bool setOff;
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

const ChainCase kChains[] = {
    {"UprightWithin", "Barrel", 87.5, true},
    {"UprightJustOutside", "Barrel", 88.1, false},
    {"RoundWithin", "Barrel_2", 90.8, true},
    {"RoundJustOutside", "Barrel_2", 91.2, false},
};

class BarrelChain : public BarrelTest, public testing::WithParamInterface<ChainCase> {};

TEST_P(BarrelChain, SetsOffTheBarrelsItsBoxOverlapsSixFramesLater) {
    const ChainCase& c = GetParam();
    start(kFloor + barrel("Barrel", "i1", 200) + barrel(c.second, "i2", 200 + c.gap));
    level->frames(5);
    const auto second = barrelAt("i2");
    b2Body* secondBody = second->body;
    barrelAt("i1")->boom();
    level->frames(6);
    ASSERT_EQ(blasts().size(), 1u);
    EXPECT_EQ(BodyLink::of(secondBody)->id, c.setOff ? ID::INERT : ID::BARREL);
    EXPECT_EQ(soundsOf("SndBarrel"), c.setOff ? 2 : 1);
    level->frames(5);
    EXPECT_EQ(blasts().size(), 1u);
    level->frame();  // the second's own count of 5 has passed
    EXPECT_EQ(blasts().size(), c.setOff ? 2u : 1u);
    EXPECT_EQ(second->explosion() != nullptr, c.setOff);
    level->frames(40);
    EXPECT_TRUE(blasts().empty());
}

INSTANTIATE_TEST_SUITE_P(Gaps, BarrelChain, testing::ValuesIn(kChains), [](const auto& info) { return info.param.name; });

// A monster whose body circle (26 px) comes within 94 px of the blast's centre while it stands
// dies a barrel death; one farther off lives.
TEST_F(BarrelTest, KillsTheMonstersItTouchesWhileItStands) {
    start(kFloor + barrel("Barrel", "i1", 300) + waiting("near", 210) + waiting("far", 398));
    barrelAt("i1")->boom();
    level->frames(30);
    ASSERT_EQ(level->monsters.size(), 2u);
    const auto& far = *level->monsters.at(0);  // the set-up makes the last-listed first
    const auto& near = *level->monsters.at(1);
    EXPECT_TRUE(near.isDead);  // 90 px off
    EXPECT_EQ(near.label(), "Barrel");
    EXPECT_FALSE(far.isDead);  // 98 px off
    EXPECT_EQ(level->kills, 1);
}

// Falling from above, it enters the circle on the 12th frame, after the blast came.
TEST_F(BarrelTest, AMonsterThatFallsIntoTheStandingBlastDies) {
    start(kFloor + barrel("Barrel", "i1", 300) + placement("Monster", "m", "m", 300.1, 251, {{"wait", "true"}}));
    barrelAt("i1")->boom();
    level->frames(8);
    ASSERT_FALSE(monster().isDead);
    level->frames(10);
    EXPECT_TRUE(monster().isDead);
    EXPECT_EQ(contacts->deaths.size(), 1u);
}

// A bolt flies into a barrel and ends there: its blast sets off a second barrel and kills three
// monsters (one beside it, one on it, one on the second barrel), all in one frame; the second
// blast follows six frames later.
TEST_F(BarrelTest, ABoltsBlastReachesASecondBarrelAndThreeMonstersInOneFrame) {
    const std::string onTop = placement("Monster", "m2", "m2", 300, 313.5, {{"type", "3"}, {"wait", "true"}}) +
                              placement("Monster", "m3", "m3", 370, 313.5, {{"type", "4"}, {"wait", "true"}});
    start(kFloor + barrel("Barrel", "i1", 300) + barrel("Barrel", "i2", 370) + waiting("m1", 230) + onTop);
    // The bolt: a bullet of material LASER flying right at 15 px a frame, free of gravity.
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.bullet = true;
    def.gravityScale = 0;
    def.position.Set(150 / static_cast<float>(kScale), 340 / static_cast<float>(kScale));
    def.linearVelocity.Set(15, 0);
    b2Body* bolt = level->world->createBody(def);
    b2CircleShape circle;
    circle.m_radius = 5 / static_cast<float>(kScale);
    b2FixtureDef shape;
    shape.shape = &circle;
    shape.density = 1;
    shape.filter.groupIndex = -2;
    level->world->createFixture(bolt, shape);
    level->world->linkOf(bolt).id = ID::LASER;

    int first = -1;
    std::vector<int> deathFrames;
    for (int frame = 1; frame <= 80; ++frame) {
        const std::size_t before = contacts->deaths.size();
        level->frame();
        if (first < 0 && !blasts().empty()) first = frame;
        for (std::size_t i = before; i < contacts->deaths.size(); ++i) deathFrames.push_back(frame);
        if (first > 0 && frame == first + 6) {
            EXPECT_EQ(blasts().size(), 2u);
        }
    }
    ASSERT_GT(first, 0);
    ASSERT_EQ(deathFrames.size(), 3u);
    EXPECT_EQ(deathFrames.front(), deathFrames.back());
    EXPECT_EQ(deathFrames.front(), first);  // the blast's contacts begin in the step of its frame
    for (const auto& death : contacts->deaths) EXPECT_EQ(death.label, "Barrel");
    EXPECT_EQ(level->kills, 3);
    EXPECT_EQ(soundsOf("SndBarrel"), 2);
    EXPECT_TRUE(blasts().empty());
    EXPECT_TRUE(bodiesOf(ID::BARREL).empty());
}

// The level goes while a barrel waits to go off and its blast stands: nothing of it acts
// afterwards, in the next level either.
TEST_F(BarrelTest, NothingOfADestroyedLevelActs) {
    start(kFloor + barrel("Barrel", "i1", 200) + barrel("Barrel", "i2", 270) + waiting("m", 330));
    barrelAt("i1")->boom();
    level->frames(7);  // the first blast stands, the second barrel waits
    ASSERT_EQ(blasts().size(), 1u);
    const auto keptBarrel = barrelAt("i2");
    const auto keptMonster = level->monsters.at(0);
    level->destroy();
    start(kFloor + box("b9", "0000", 300, 300, 20, 20, false));
    level->frames(40);
    EXPECT_TRUE(blasts().empty());
    EXPECT_EQ(soundsOf("SndBarrel"), 2);
    EXPECT_EQ(level->kills, 0);
    keptBarrel->boom();  // a barrel of the old level: its world is gone
    keptMonster->laserDead();
    keptMonster->moving();
    level->frames(10);
    EXPECT_TRUE(blasts().empty());
    EXPECT_EQ(level->kills, 0);
}

}  // namespace
