// A monster walks 1.5 px a frame on top of the physics, turns where the side it walks toward
// meets a wall or loses the floor, stands when boxed in, shows "Fall" while both floor sensors
// are free, and runs and stands on timers drawn from the seeded generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "script/gear/GearTest.h"

namespace {

using gear_doc::box;
using gear_doc::placement;
using script::gear::Monster;

// A floor with its top at y 400, x 20 to 620.
const std::string kFloor = box("b1", "0002", 320, 420, 600, 40);

// Flags as the contact rules would have left them, and what one walk does with them.
struct WalkCase {
    const char* name;
    bool orient, leftWall, rightWall, leftFloor, rightFloor;
    double dx;  // px
    bool orientAfter, waitAfter, fallAfter;
    const char* label;
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

const WalkCase kWalks[] = {
    {"RightInTheOpen", false, false, false, true, true, 1.5, false, false, false, "Run"},
    {"LeftInTheOpen", true, false, false, true, true, -1.5, true, false, false, "Run"},
    // The move comes first; the turn takes effect from the next walk.
    {"RightIntoAWall", false, false, true, true, true, 1.5, true, false, false, "Run"},
    {"RightOverALedge", false, false, false, true, false, 1.5, true, false, false, "Run"},
    {"LeftIntoAWall", true, true, false, true, true, -1.5, false, false, false, "Run"},
    {"LeftOverALedge", true, false, false, false, true, -1.5, false, false, false, "Run"},
    // Only the side it walks toward turns it.
    {"WallBehindALeftWalker", true, false, true, true, true, -1.5, true, false, false, "Run"},
    {"WallBehindARightWalker", false, true, false, true, true, 1.5, false, false, false, "Run"},
    {"LedgeBehindALeftWalker", true, false, false, true, false, -1.5, true, false, false, "Run"},
    // Both sides call for a turn: facing right wins, and a boxed-in monster stands.
    {"BoxedInFacingLeft", true, true, true, true, true, -1.5, false, true, false, "Stand"},
    {"BothLedgesFacingLeft", true, false, false, false, false, -1.5, false, false, true, "Fall"},
};

class OneWalk : public GearTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(OneWalk, MovesThenTurnsAsTheFlagsSay) {
    const WalkCase& c = GetParam();
    start(kFloor + placement("Monster", "m", "i1", 320, 374, {{"type", "1"}}));
    level->world->setContactListener(nullptr);  // the flags stay as set here
    Monster& m = monster();
    m.orient = c.orient;
    m.clip->setScaleX(c.orient ? -1 : 1);
    m.leftWall = c.leftWall;
    m.rightWall = c.rightWall;
    m.leftFloor = c.leftFloor;
    m.rightFloor = c.rightFloor;
    const double x0 = pixels(m.body).x;
    m.moving();
    EXPECT_NEAR(pixels(m.body).x - x0, c.dx, 1e-3);
    EXPECT_EQ(m.orient, c.orientAfter);
    EXPECT_EQ(m.clip->scaleX(), c.orientAfter ? -1 : 1);
    EXPECT_EQ(m.wait, c.waitAfter);
    EXPECT_EQ(m.fall, c.fallAfter);
    EXPECT_EQ(m.label(), c.label);
    EXPECT_EQ(m.body->GetAngle(), 0);
    EXPECT_TRUE(m.body->IsAwake());
}

INSTANTIATE_TEST_SUITE_P(Flags, OneWalk, testing::ValuesIn(kWalks), [](const auto& info) { return info.param.name; });

class MonsterWalk : public GearTest {};

TEST_F(MonsterWalk, WalksOneAndAHalfPixelsAFrameOnTopOfThePhysics) {
    start(kFloor + placement("Monster", "m", "i1", 200, 374, {{"type", "2"}}));
    level->frames(5);  // settled on the floor
    const b2Vec2 before = pixels(monster().body);
    level->frames(100);
    EXPECT_NEAR(pixels(monster().body).x - before.x, 150, 0.05);
    EXPECT_NEAR(pixels(monster().body).y, before.y, 0.5);
    EXPECT_EQ(monster().label(), "Run");
    // The clip rides on the body.
    EXPECT_NEAR(monster().clip->x(), pixels(monster().body).x, 1.6);
}

// On a platform between a wall on the right and a ledge on the left, a walker turns at both,
// its sensors being what the contact rules report.
TEST_F(MonsterWalk, TurnsAtTheWallAheadAndAtTheLedgeAhead) {
    start(box("b1", "0002", 250, 420, 300, 40) + box("b2", "0000", 410, 350, 20, 100) +
          placement("Monster", "m", "i1", 250, 374, {{"type", "1"}}));
    double most = 0, least = 1e9;
    int turns = 0;
    bool facing = monster().orient;
    for (int frame = 0; frame < 1200; ++frame) {
        level->frame();
        const double x = pixels(monster().body).x;
        most = std::max(most, x);
        least = std::min(least, x);
        if (monster().orient != facing) ++turns, facing = monster().orient;
        ASSERT_FALSE(monster().fall) << "frame " << frame;
    }
    // The right wall sensor reaches the wall (x 400) when the body is at 368; the left floor
    // sensor leaves the platform (x 100) when the body is at 117.5. A turn takes a step or two.
    EXPECT_GE(most, 368);
    EXPECT_LE(most, 374);
    EXPECT_LE(least, 117.5);
    EXPECT_GE(least, 111);
    EXPECT_GE(turns, 3);
    EXPECT_FALSE(monster().isDead);
}

// Its platform taken away, the monster shows "Fall" and stops walking; on the floor below the
// label of its status comes back and it walks on.
TEST_F(MonsterWalk, FallsWhenBothFloorSensorsLoseTheGroundAndWalksOnWhenItLands) {
    start(kFloor + box("b2", "0000", 200, 250, 100, 20) + placement("Monster", "m", "i1", 200, 214, {{"type", "3"}}));
    level->frames(10);
    EXPECT_EQ(monster().label(), "Run");
    level->world->destroyBody(body("b2"));
    level->frame();
    level->frame();
    EXPECT_TRUE(monster().fall);
    EXPECT_EQ(monster().label(), "Fall");
    const double x = pixels(monster().body).x;
    level->frame();
    EXPECT_NEAR(pixels(monster().body).x, x, 0.01);  // falls straight down
    int landed = -1;
    for (int frame = 0; frame < 80 && landed < 0; ++frame) {
        level->frame();
        if (!monster().fall) landed = frame;
    }
    ASSERT_GE(landed, 0);
    EXPECT_EQ(monster().label(), "Run");
    EXPECT_GT(pixels(monster().body).y, 360);
    level->frames(10);
    EXPECT_GT(pixels(monster().body).x, x + 10);
}

// Boxed in, the monster stands; when its stand timer runs out it runs, makes one move and,
// still boxed in, stands again at that very walk.
TEST_F(MonsterWalk, BoxedInItStandsAndEachRunLastsOneMove) {
    start(kFloor + placement("Monster", "m", "i1", 320, 374, {{"type", "1"}}));
    level->world->setContactListener(nullptr);
    Monster& m = monster();
    m.leftWall = m.rightWall = true;
    level->frame();
    EXPECT_TRUE(m.wait);
    EXPECT_EQ(m.label(), "Stand");
    std::vector<double> moves;
    double x = pixels(m.body).x;
    for (int frame = 0; frame < 1000; ++frame) {
        level->frame();
        ASSERT_TRUE(m.wait) << "frame " << frame;
        ASSERT_EQ(m.label(), "Stand") << "frame " << frame;
        const double now = pixels(m.body).x;
        if (std::abs(now - x) > 0.5) moves.push_back(now - x);
        x = now;
    }
    // Stands last 151 to 400 frames, so 1000 frames hold 2 to 6 of them.
    ASSERT_GE(moves.size(), 2u);
    ASSERT_LE(moves.size(), 6u);
    for (double move : moves) EXPECT_NEAR(move, 1.5, 0.01);
}

TEST_F(MonsterWalk, AWaitingMonsterNeverWalksButStillFallsAndDies) {
    start(kFloor + placement("Monster", "m", "i1", 320, 200, {{"type", "4"}, {"wait", "true"}}) +
          box("b2", "0009", 320, 100, 47, 47, false));
    EXPECT_TRUE(monster().wait);
    EXPECT_EQ(monster().label(), "Stand");
    const double x = pixels(monster().body).x;
    const double y = pixels(monster().body).y;
    for (int frame = 0; frame < 600 && !monster().isDead; ++frame) level->frame();
    // The brick falls after it and crushes it on the floor.
    ASSERT_TRUE(monster().isDead);
    EXPECT_EQ(monster().label(), "Press");
    EXPECT_NEAR(monster().position().x, x, 0.5);
    EXPECT_GT(monster().position().y, y + 100);
}

// The run and stand times come from the seeded generator, in whole frames: a run lasts 251 to
// 500 frames from switch to switch (the first, from the set-up, 250 to 499), a stand 151 to 400.
TEST_F(MonsterWalk, RunsAndStandsForRandomWholeFrameCounts) {
    std::string monsters;
    for (int i = 0; i < 8; ++i)
        monsters += placement("Monster", "m" + std::to_string(i), "i" + std::to_string(i), 40 + 70 * i, 374);
    start(kFloor + monsters);
    level->world->setContactListener(nullptr);
    std::map<std::string, std::vector<int>> periods;  // status -> its lengths
    std::vector<std::string> status(level->monsters.size(), "Run");
    std::vector<int> since(level->monsters.size(), 0);
    std::vector<bool> first(level->monsters.size(), true);
    for (int frame = 1; frame <= 4000; ++frame) {
        level->frame();
        for (std::size_t i = 0; i < level->monsters.size(); ++i) {
            const Monster& m = *level->monsters[i];
            if (m.status == status[i]) continue;
            const int length = frame - since[i];
            if (first[i]) {
                EXPECT_GE(length, 250);
                EXPECT_LE(length, 499);
                first[i] = false;
            } else {
                periods[status[i]].push_back(length);
            }
            status[i] = m.status;
            since[i] = frame;
        }
    }
    ASSERT_GE(periods["Run"].size(), 20u);
    ASSERT_GE(periods["Stand"].size(), 20u);
    const auto [runMin, runMax] = std::minmax_element(periods["Run"].begin(), periods["Run"].end());
    const auto [standMin, standMax] = std::minmax_element(periods["Stand"].begin(), periods["Stand"].end());
    EXPECT_GE(*runMin, 251);
    EXPECT_LE(*runMax, 500);
    EXPECT_GE(*standMin, 151);
    EXPECT_LE(*standMax, 400);
    EXPECT_GT(*runMax - *runMin, 50);  // drawn, not fixed
    EXPECT_GT(*standMax - *standMin, 50);
}

TEST_F(MonsterWalk, TheSameSeedReplaysTheSameTimes) {
    auto switches = [this] {
        platform::random::generator().seed(99);
        start(kFloor + placement("Monster", "m", "i1", 320, 374));
        level->world->setContactListener(nullptr);
        std::vector<int> at;
        std::string status = monster().status;
        for (int frame = 0; frame < 1500; ++frame) {
            level->frame();
            if (monster().status != status) at.push_back(frame), status = monster().status;
        }
        level->destroy();
        return at;
    };
    const auto once = switches();
    EXPECT_EQ(switches(), once);
    EXPECT_GE(once.size(), 4u);
}

}  // namespace
