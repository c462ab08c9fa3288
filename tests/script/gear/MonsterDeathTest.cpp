// A monster dies once, by a bolt, a brick, a blast or lava, each with its label; its kill is
// counted at once, and right after the step its five bodies give way to a corpse, a flat wedge
// under the clip that bolts and cut wood pass through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "parser/objects/BodyLink.h"
#include "script/gear/GearTest.h"

namespace {

using gear_doc::ball;
using gear_doc::box;
using gear_doc::placement;
using parser::objects::BodyLink;
using script::gear::Monster;

const std::string kFloor = box("b1", "0002", 320, 420, 600, 40);
const std::string kMonster = placement("Monster", "m", "i1", 200, 374, {{"type", "2"}});

struct DeathCase {
    const char* name;
    void (Monster::*death)();
    const char* label;
};

void PrintTo(const DeathCase& c, std::ostream* out) { *out << c.name; }

const DeathCase kDeaths[] = {
    {"Laser", &Monster::laserDead, "Laser"},
    {"Brick", &Monster::brickDead, "Press"},
    {"Barrel", &Monster::barrelDead, "Barrel"},
    {"Lava", &Monster::lavaDead, "Lava"},
};

class MonsterDeath : public GearTest, public testing::WithParamInterface<DeathCase> {};

TEST_P(MonsterDeath, CountsOnceShowsItsLabelAndLeavesACorpseUnderTheClip) {
    start(kFloor + kMonster);
    level->frames(20);
    Monster& m = monster();
    const platform::display::Point at = m.position();

    ((m).*GetParam().death)();
    EXPECT_TRUE(m.isDead);
    EXPECT_EQ(level->kills, 1);
    EXPECT_EQ(m.label(), GetParam().label);
    // Outside a step the corpse is made at once, in place of the five bodies.
    EXPECT_TRUE(bodiesOf(script::constants::ID::MONSTER).empty());
    EXPECT_TRUE(bodiesOf(script::constants::ID::SENSOR).empty());
    ASSERT_NE(m.body, nullptr);
    ASSERT_EQ(bodiesOf(script::constants::ID::INERT), std::vector<b2Body*>{m.body});
    const b2Body& corpse = *m.body;
    EXPECT_EQ(corpse.GetType(), b2_dynamicBody);
    EXPECT_TRUE(corpse.IsFixedRotation());
    EXPECT_TRUE(corpse.IsSleepingAllowed());
    EXPECT_EQ(corpse.GetAngle(), 0);
    EXPECT_NEAR(pixels(&corpse).x, at.x, 1e-3);
    EXPECT_NEAR(pixels(&corpse).y, at.y, 1e-3);
    const BodyLink& link = *BodyLink::of(&corpse);
    EXPECT_EQ(link.sprite, m.clip);
    EXPECT_TRUE(link.isDynamic);

    const b2Fixture* shape = corpse.GetFixtureList();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetNext(), nullptr);
    ASSERT_EQ(shape->GetType(), b2Shape::e_polygon);
    const auto& wedge = *static_cast<const b2PolygonShape*>(shape->GetShape());
    ASSERT_EQ(wedge.m_count, 3);
    const b2Vec2 expected[] = {{0, 10}, {30, 25}, {-30, 25}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(wedge.m_vertices[i].x * kScale, expected[i].x, 1e-4) << "vertex " << i;
        EXPECT_NEAR(wedge.m_vertices[i].y * kScale, expected[i].y, 1e-4) << "vertex " << i;
    }
    EXPECT_FLOAT_EQ(shape->GetDensity(), 0.015f);
    EXPECT_FLOAT_EQ(shape->GetFriction(), 3);
    EXPECT_FLOAT_EQ(shape->GetRestitution(), 0);
    EXPECT_EQ(shape->GetFilterData().categoryBits, 0x0001);
    EXPECT_EQ(shape->GetFilterData().maskBits, 0xFF0F);
    EXPECT_EQ(shape->GetFilterData().groupIndex, -2);
    EXPECT_GT(corpse.GetMass(), 0);

    // A second death, by any rule, changes nothing.
    for (const DeathCase& other : kDeaths) ((m).*other.death)();
    EXPECT_EQ(level->kills, 1);
    EXPECT_EQ(m.label(), GetParam().label);
    EXPECT_EQ(bodiesOf(script::constants::ID::INERT).size(), 1u);

    // The clip rides on the corpse, which comes to rest on the floor.
    level->frames(40);
    EXPECT_NEAR(m.clip->x(), pixels(m.body).x, 1e-3);
    EXPECT_NEAR(m.clip->y(), pixels(m.body).y, 1e-3);
    EXPECT_NEAR(pixels(m.body).y + 25, 400, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Deaths, MonsterDeath, testing::ValuesIn(kDeaths), [](const auto& info) { return info.param.name; });

// Scripted runs: each death comes from the contact rules inside the world step.
struct RunCase {
    const char* name;
    std::string items;
    const char* label;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

const RunCase kRuns[] = {
    // A test bolt (material LASER) dropped onto the monster.
    {"Bolt", ball("bolt", "0003", 210, 330, 5), "Laser"},
    // The bolt sets off a barrel 60 px beside the monster; its blast reaches the monster.
    {"BarrelBlast", placement("Barrel", "barrel", "i2", 260, 369) + ball("bolt", "0003", 260, 320, 5), "Barrel"},
    // Lava where the monster walks.
    {"Lava", box("lava", "0006", 300, 399, 60, 2), "Lava"},
    // A brick dropped onto it.
    {"FallingBrick", box("brick", "0009", 230, 300, 47, 47, false), "Press"},
};

class MonsterKilled : public GearTest, public testing::WithParamInterface<RunCase> {};

TEST_P(MonsterKilled, ByTheContactRulesInsideTheStep) {
    start(kFloor + kMonster + GetParam().items);
    for (int frame = 0; frame < 200 && !monster().isDead; ++frame) level->frame();
    ASSERT_TRUE(monster().isDead);
    ASSERT_EQ(contacts->deaths.size(), 1u);
    EXPECT_EQ(contacts->deaths[0].label, GetParam().label);
    EXPECT_EQ(level->kills, 1);
    // The step in which it died is over: the corpse is in.
    EXPECT_EQ(level->world->pendingChanges(), 0u);
    ASSERT_NE(monster().body, nullptr);
    EXPECT_EQ(BodyLink::of(monster().body)->id, script::constants::ID::INERT);
    level->frames(100);
    EXPECT_EQ(level->kills, 1);
    EXPECT_EQ(monster().label(), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Runs, MonsterKilled, testing::ValuesIn(kRuns), [](const auto& info) { return info.param.name; });

class Corpse : public GearTest {
protected:
    // A dynamic test body dropped over the corpse: a ball of the bolts' group, a ball of the cut
    // wood pieces' category, or a flat plank of the level's own group that cannot tip.
    b2Body* dropOn(b2Vec2 at, b2Filter filter, bool plank = false) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = (1 / static_cast<float>(kScale)) * at;
        def.fixedRotation = plank;
        b2Body* b = level->world->createBody(def);
        b2CircleShape circle;
        circle.m_radius = 5 / static_cast<float>(kScale);
        b2PolygonShape flat;
        flat.SetAsBox(20 / static_cast<float>(kScale), 3 / static_cast<float>(kScale));
        b2FixtureDef shape;
        shape.shape = plank ? static_cast<b2Shape*>(&flat) : &circle;
        shape.density = 1;
        shape.filter = filter;
        level->world->createFixture(b, shape);
        return b;
    }
};

TEST_F(Corpse, BoltsAndCutWoodPassButSensorsSenseIt) {
    start(kFloor + placement("Monster", "dead", "i1", 200, 374, {{"wait", "true"}}) +
          placement("Monster", "walker", "i2", 400, 374, {{"orient", "true"}}));
    Monster& dead = *level->monsters.at(1);  // the set-up makes the last-listed first
    Monster& walker = *level->monsters.at(0);
    level->frames(10);
    dead.laserDead();
    level->frames(20);
    const b2Vec2 corpse = pixels(dead.body);
    b2Filter bolt;
    bolt.groupIndex = -2;
    b2Filter piece;
    piece.categoryBits = 0x0010;
    piece.groupIndex = 0;
    b2Filter solid;
    solid.groupIndex = 1;
    // Dropped from just above the wedge (falling far they would pass it between two steps); the
    // balls over its left slope (away from the walker), the plank over its tip.
    b2Body* throughBolt = dropOn({corpse.x - 25, corpse.y + 5}, bolt);
    b2Body* throughPiece = dropOn({corpse.x - 12, corpse.y + 5}, piece);
    b2Body* stopped = dropOn({corpse.x, corpse.y - 5}, solid, true);
    auto touches = [&](const b2Body* other) {
        for (const b2ContactEdge* edge = dead.body->GetContactList(); edge; edge = edge->next)
            if (edge->other == other && edge->contact->IsTouching()) return true;
        return false;
    };
    double nearest = 1e9;
    for (int frame = 0; frame < 240; ++frame) {
        level->frame();
        nearest = std::min(nearest, static_cast<double>(pixels(walker.body).x - corpse.x));
        ASSERT_FALSE(touches(throughBolt)) << "frame " << frame;
        ASSERT_FALSE(touches(throughPiece)) << "frame " << frame;
    }
    // Straight down through the wedge onto the floor.
    EXPECT_NEAR(pixels(throughBolt).x, corpse.x - 25, 0.01);
    EXPECT_NEAR(pixels(throughPiece).x, corpse.x - 12, 0.01);
    EXPECT_NEAR(pixels(throughBolt).y, corpse.y + 20, 1);
    EXPECT_TRUE(touches(stopped));
    EXPECT_LT(pixels(stopped).y, corpse.y + 10);
    // The walker's left wall sensor reaches over the corpse's slope 48 px from its centre, before
    // its body would touch the wedge (about 40 px): it turns there.
    EXPECT_GE(nearest, 42);
    EXPECT_LE(nearest, 50);
    EXPECT_FALSE(walker.orient);
}

TEST_F(Corpse, ARefusedCorpseLeavesTheClipWhereItWas) {
    start(kFloor + kMonster);
    level->frames(5);
    Monster& m = monster();
    m.clip->setX(std::nan(""));  // no body can stand there
    m.laserDead();
    EXPECT_TRUE(m.isDead);
    EXPECT_EQ(level->kills, 1);
    EXPECT_EQ(m.body, nullptr);
    EXPECT_TRUE(bodiesOf(script::constants::ID::INERT).empty());
    EXPECT_TRUE(bodiesOf(script::constants::ID::MONSTER).empty());
    EXPECT_TRUE(bodiesOf(script::constants::ID::SENSOR).empty());
    level->frames(30);
    EXPECT_EQ(m.label(), "Laser");
}

TEST_F(Corpse, ADeadMonstersPendingSwitchesDoNothing) {
    start(kFloor + kMonster);
    level->frames(3);
    monster().brickDead();
    level->frames(1200);  // past every run and stand timer set before the death
    EXPECT_EQ(monster().status, "Run");
    EXPECT_EQ(monster().label(), "Press");
    EXPECT_EQ(level->kills, 1);
}

TEST_F(Corpse, AMonsterOfAnUnknownTypeDiesWithTheTemplatePicture) {
    start(kFloor + placement("Monster", "m", "i1", 200, 374, {{"type", "9"}}));
    level->frames(5);
    const auto picture = monster().sprite;
    ASSERT_NE(picture, nullptr);
    monster().lavaDead();
    ASSERT_NE(monster().body, nullptr);
    EXPECT_EQ(BodyLink::of(monster().body)->sprite, picture);
    EXPECT_EQ(monster().label(), "");
    level->frames(10);
    EXPECT_NEAR(picture->y(), pixels(monster().body).y, 1e-3);
}

}  // namespace
