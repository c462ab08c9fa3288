// Aiming and shooting: the drag around the pivot turns the gun, scaled by the press's distance,
// within 90 degrees either way; a release shoots one bolt along the gun unless the gun is
// still in its shot animation or the pointer was over the HUD strip.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "script/gameplay/Game.h"
#include "script/gameplay/support/LevelText.h"
#include "script/gameplay/support/PlayField.h"
#include "script/gear/Cannon.h"
#include "script/gear/Laser.h"

namespace script::gameplay::testing {
namespace {

// The cannon's centre; the pivot and the muzzle at rest lie 50 px to its right, 0.5 px up.
constexpr double kCannonX = 100, kCannonY = 240;
constexpr double kPivotX = kCannonX + 50, kPivotY = kCannonY - 0.5;

std::string openField(double cannonAngle = 0) {
    return levelXml("", placementXml("Laser", "cannon", kCannonX, kCannonY, cannonAngle));
}

// A point `radius` px from the pivot at `degrees` (clockwise on the screen from +x).
platform::display::Point around(double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {kPivotX + radius * std::cos(a), kPivotY + radius * std::sin(a)};
}

class AimingTest : public ::testing::Test {
protected:
    PlayField field{openField()};

    double gun() { return field.game().cannon->gun->rotation(); }
    // Presses at `from`, drags through `path` one point a frame, and keeps holding.
    void drag(platform::display::Point from, std::initializer_list<platform::display::Point> path) {
        field.move(from.x, from.y);
        field.press(from.x, from.y);
        field.frames(1);
        for (const auto& p : path) {
            field.move(p.x, p.y);
            field.frames(1);
        }
    }
};

struct Sweep {
    const char* name;
    double pressRadius;
    double dragTo;  // degrees around the pivot, from a press at 0 degrees
    double gun;
};

void PrintTo(const Sweep& c, std::ostream* out) { *out << c.name; }

class DragSweep : public AimingTest, public ::testing::WithParamInterface<Sweep> {};

TEST_P(DragSweep, TurnsTheGunByTheSweptAngleScaledByThePressDistance) {
    const Sweep& s = GetParam();
    drag(around(s.pressRadius, 0), {around(s.pressRadius * 0.7, s.dragTo / 2), around(s.pressRadius * 1.3, s.dragTo)});
    EXPECT_NEAR(gun(), s.gun, 1e-6);
    EXPECT_TRUE(field.game().canmove());
}

INSTANTIATE_TEST_SUITE_P(Aiming, DragSweep,
                         ::testing::Values(Sweep{"hundred_px_turns_by_the_swept_angle", 100, 30, 30},
                                           Sweep{"two_hundred_px_turns_twice_as_far", 200, 30, 60},
                                           Sweep{"fifty_px_turns_half_as_far", 50, -40, -20},
                                           Sweep{"held_at_plus_ninety", 100, 120, 90},
                                           Sweep{"held_at_minus_ninety", 200, -50, -90}),
                         [](const ::testing::TestParamInfo<Sweep>& info) { return std::string(info.param.name); });

TEST_F(AimingTest, TheDragBeyondALimitIsDroppedAndDraggingBackTurnsBackAtOnce) {
    drag(around(100, 0), {around(100, 60), around(100, 130)});
    EXPECT_NEAR(gun(), 90, 1e-6);
    field.move(around(100, 110).x, around(100, 110).y);
    field.frames(1);
    EXPECT_NEAR(gun(), 70, 1e-6) << "20 degrees back from the limit";
}

TEST_F(AimingTest, ANewDragStartsFromTheRotationOfTheLastRelease) {
    drag(around(100, 0), {around(100, 40)});
    field.release(around(100, 40).x, around(100, 40).y);
    EXPECT_NEAR(field.game().rotationtemp(), 40, 1e-6);
    field.frames(12);  // the shot's animation ends
    drag(around(100, 90), {around(100, 80)});
    EXPECT_NEAR(gun(), 30, 1e-6);
}

TEST_F(AimingTest, ADragAcrossTheFarSideOfThePivotSendsTheGunToALimit) {
    drag(around(100, 170), {around(100, -170)});
    EXPECT_NEAR(gun(), -90, 1e-6) << "a - a0 jumps by -340 degrees";
}

TEST_F(AimingTest, APressExactlyOnThePivotTurnsNothing) {
    drag({kPivotX, kPivotY}, {around(100, 45), around(100, 80)});
    EXPECT_EQ(gun(), 0);
    // A pointer that comes to rest on the pivot during a drag holds the gun where it was.
    drag(around(100, 0), {around(100, 30), {kPivotX, kPivotY}});
    EXPECT_TRUE(std::isfinite(gun()));
    EXPECT_NEAR(gun(), 30, 1e-6);
}

TEST_F(AimingTest, TheArrowsAppearAtTheFirstAimingAndHideOnRelease) {
    EXPECT_EQ(field.game().arrowsshow(), nullptr);
    drag(around(100, 0), {around(100, 25)});
    auto arrows = field.game().arrowsshow();
    ASSERT_NE(arrows, nullptr);
    EXPECT_TRUE(arrows->visible());
    EXPECT_NEAR(arrows->rotation(), 25, 1e-6);
    EXPECT_EQ(arrows->parent(), field.game().cannon->sprite.get());
    EXPECT_DOUBLE_EQ(arrows->x(), field.game().cannon->gun->x() + 50);
    field.release(0, 0);
    EXPECT_FALSE(arrows->visible());
}

// The player watches the gun and its arrows while aiming: the level's own cannon marks them
// to stay smooth however fast they turn; the cannon's body around them is not marked.
TEST_F(AimingTest, TheGunAndItsArrowsStaySmoothInMotion) {
    drag(around(100, 0), {around(100, 25)});
    EXPECT_TRUE(field.game().cannon->gun->heldSmoothInMotion());
    ASSERT_NE(field.game().arrowsshow(), nullptr);
    EXPECT_TRUE(field.game().arrowsshow()->heldSmoothInMotion());
    EXPECT_FALSE(field.game().cannon->sprite->heldSmoothInMotion());
}

TEST_F(AimingTest, ACannonPlacedTurnedAimsFromItsOwnRestDirection) {
    PlayField turned(openField(-90));
    // The pivot now lies 50 px above the centre.
    const platform::display::Point pivot{kCannonX - 0.5, kCannonY - 50};
    // From straight up to straight right: 90 degrees clockwise around the pivot.
    turned.move(pivot.x, pivot.y - 100);
    turned.press(pivot.x, pivot.y - 100);
    turned.frames(1);
    turned.move(pivot.x + 100, pivot.y);
    turned.frames(1);
    EXPECT_NEAR(turned.game().cannon->gun->rotation(), 90, 1e-6);
    turned.release(pivot.x + 100, pivot.y);
    ASSERT_NE(turned.bolt(), nullptr);
    const auto v = turned.bolt()->velocity();
    EXPECT_GT(v.x, 14.9) << "turned 90 degrees from straight up: the bolt flies right";
}

TEST_F(AimingTest, OneBoltPerReleaseFromTheMuzzleAlongTheGun) {
    field.fire(30);
    ASSERT_EQ(field.bolts().size(), 1u);
    EXPECT_EQ(field.game().shoots, 1);
    EXPECT_EQ(field.played("SndLaser"), 1);
    const auto bolt = field.bolt();
    const auto centre = field.game().cannonPos();
    EXPECT_NEAR(centre.x, kCannonX, 0.5);
    EXPECT_NEAR(centre.y, kCannonY, 0.5);
    // The muzzle: 50 px along the gun and 0.5 px to its left, from the cannon's centre.
    const double a = 30 * std::numbers::pi / 180;
    const platform::display::Point muzzle{centre.x + 50 * std::cos(a) + 0.5 * std::sin(a),
                                          centre.y + 50 * std::sin(a) - 0.5 * std::cos(a)};
    EXPECT_NEAR(bolt->getPosition().x, muzzle.x, 1e-3);
    EXPECT_NEAR(bolt->getPosition().y, muzzle.y, 1e-3);
    const auto v = bolt->velocity();
    const double length = std::hypot(muzzle.x - centre.x, muzzle.y - centre.y);
    EXPECT_NEAR(v.x, (muzzle.x - centre.x) / length * 15, 1e-4);
    EXPECT_NEAR(v.y, (muzzle.y - centre.y) / length * 15, 1e-4);
    EXPECT_EQ(bolt->clip->parent(), field.game().laserSprite().get());
}

TEST_F(AimingTest, NoShotWhileTheGunPlaysItsShotAnimation) {
    field.fire(0);
    field.frames(1);
    EXPECT_GT(field.game().cannon->gun->currentFrame(), 1);
    int refused = 0;
    while (field.game().cannon->gun->currentFrame() > 1 && refused < 40) {
        field.fire(10);
        field.frames(1);
        ++refused;
    }
    EXPECT_GT(refused, 3);
    EXPECT_EQ(field.bolts().size(), 1u);
    EXPECT_EQ(field.game().shoots, 1);
    EXPECT_NEAR(field.game().rotationtemp(), 10, 1e-9) << "a refused release still takes the gun's rotation";
    field.fire(0);
    EXPECT_EQ(field.bolts().size(), 2u) << "at rest again, the gun shoots";
}

TEST_F(AimingTest, TheHudStripRefusesAimingAndShots) {
    field.move(300, 420);
    field.frames(1);
    EXPECT_FALSE(field.game().overHudStrip()) << "y 420 is still the play field";
    field.move(300, 420.5);
    field.frames(1);
    EXPECT_TRUE(field.game().overHudStrip());
    field.press(300, 450);
    field.move(300, 470);
    field.frames(2);
    EXPECT_EQ(field.game().cannon->gun->rotation(), 0);
    field.release(300, 470);
    EXPECT_EQ(field.game().shoots, 0);
    EXPECT_TRUE(field.bolts().empty());
    EXPECT_EQ(field.played("SndLaser"), 0);
}

TEST_F(AimingTest, AReleaseWithoutAPressShootsToo) {
    field.move(300, 200);
    field.frames(1);
    field.release(300, 200);
    EXPECT_EQ(field.game().shoots, 1);
}

// Queued events after a stall, or a script, can bring any number of releases in one frame,
// before the gun's shot animation starts: the world takes MAX_BOLTS bolts, the rest are
// refused as silently as shots during the animation.
TEST_F(AimingTest, AFloodOfReleasesInOneFrameShootsAtMostMaxBolts) {
    field.move(300, 200);
    field.frames(1);
    for (int i = 0; i < 30'000; ++i) field.release(300, 200);
    EXPECT_EQ(field.bolts().size(), static_cast<std::size_t>(Game::MAX_BOLTS));
    EXPECT_EQ(field.game().shoots, Game::MAX_BOLTS);
    EXPECT_EQ(field.played("SndLaser"), Game::MAX_BOLTS);
    // At rest again, the gun still refuses while the bolts fly.
    for (int frame = 0; field.game().cannon->gun->currentFrame() > 1 && frame < 40; ++frame) field.frames(1);
    ASSERT_EQ(field.game().cannon->gun->currentFrame(), 1);
    ASSERT_EQ(field.bolts().size(), static_cast<std::size_t>(Game::MAX_BOLTS));
    field.release(300, 200);
    EXPECT_EQ(field.game().shoots, Game::MAX_BOLTS);
    // Once they are gone, the gun shoots as ever.
    for (int frame = 0; !field.bolts().empty() && frame < 200; ++frame) field.frames(1);
    ASSERT_TRUE(field.bolts().empty());
    field.release(300, 200);
    EXPECT_EQ(field.game().shoots, Game::MAX_BOLTS + 1);
    EXPECT_EQ(field.bolts().size(), 1u);
}

TEST(AimingWithoutCannon, RefusesAimingAndShots) {
    PlayField field(levelXml(bodyXml(block("floor", 2, 320, 400, 600, 20)), ""));
    ASSERT_EQ(field.game().cannon, nullptr);
    field.move(200, 200);
    field.press(200, 200);
    field.frames(1);
    field.move(250, 260);
    field.frames(3);
    field.release(250, 260);
    field.frames(3);
    EXPECT_FALSE(field.game().canmove());
    EXPECT_EQ(field.game().shoots, 0);
    EXPECT_TRUE(field.bolts().empty());
}

}  // namespace
}  // namespace script::gameplay::testing
