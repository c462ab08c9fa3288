// An elevator hangs two placements on one rope over two rollers: the rollers stand `length` px
// above the sides, the rope's sides start at `length` and reach `maxLength` at most, the rope
// is drawn from `difference` px above each side, and when one side takes more load it sinks
// while the other rises.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "parser/display/Layer.h"
#include "platform/display/BitmapData.h"
#include "script/gear/GearTest.h"

namespace {

using gear_doc::box;
using gear_doc::placement;
using platform::display::Point;
using script::gear::Elevator;

const std::string kFloor = box("b1", "0002", 320, 460, 600, 40);

// An "Elevator" placement: its platform hangs 100 px below the placement's point.
std::string side(const std::string& name, const std::string& alias, double x, double y, const gear_doc::Vars& vars) {
    return placement("Elevator", name, alias, x, y, vars);
}

const gear_doc::Vars kLeft = {{"length", "150"}, {"maxLength", "250"}, {"difference", "80"}};
const gear_doc::Vars kRight = {{"length", "120"}, {"maxLength", "300"}, {"difference", "30"}};

class ElevatorTest : public GearTest {
protected:
    Elevator& elevator() const { return *level->elevators.at(0); }
    std::shared_ptr<parser::display::Layer> layer(int i) const { return level->layers->getLayerByIndex(i); }
};

TEST_F(ElevatorTest, HangsBothSidesFromRollersAboveThem) {
    start(kFloor + side("Elevator_L", "i1", 200, 200, kLeft) + side("Elevator_R", "i2", 450, 250, kRight));
    ASSERT_EQ(level->elevators.size(), 1u);
    const Elevator& e = elevator();
    ASSERT_NE(e.elevator_L, nullptr);
    ASSERT_NE(e.elevator_R, nullptr);
    EXPECT_NEAR(pixels(e.elevator_L).y, 300, 1e-3);
    EXPECT_NEAR(pixels(e.elevator_R).y, 350, 1e-3);
    EXPECT_EQ(e.sprite_L, parser::objects::BodyLink::of(e.elevator_L)->sprite);
    EXPECT_EQ(e.sprite_R, parser::objects::BodyLink::of(e.elevator_R)->sprite);
    // The rollers' points, where the rope meets them, and their pictures 4 px down and inward.
    EXPECT_NEAR(e.g1.x, 200, 1e-3);
    EXPECT_NEAR(e.g1.y, 150, 1e-3);
    EXPECT_NEAR(e.g2.x, 450, 1e-3);
    EXPECT_NEAR(e.g2.y, 230, 1e-3);
    ASSERT_NE(e.roll_L, nullptr);
    ASSERT_NE(e.roll_R, nullptr);
    EXPECT_EQ(e.roll_L->x(), 204);
    EXPECT_EQ(e.roll_L->y(), 154);
    EXPECT_EQ(e.roll_R->x(), 446);
    EXPECT_EQ(e.roll_R->y(), 234);
    EXPECT_EQ(e.diff_L, 80);
    EXPECT_EQ(e.diff_R, 30);
    // The rope: 270 px in all; each maximum at most the rope less 60 px.
    ASSERT_NE(e.rope(), nullptr);
    EXPECT_TRUE(e.rope()->taut());
    EXPECT_NEAR(e.rope()->ropeLength() * kScale, 270, 1e-3);
    EXPECT_NEAR(e.rope()->maxLengthA() * kScale, 210, 1e-3);
    EXPECT_NEAR(e.rope()->maxLengthB() * kScale, 210, 1e-3);
    EXPECT_NEAR(e.rope()->lengthA() * kScale, 150, 1e-2);
    EXPECT_NEAR(e.rope()->lengthB() * kScale, 120, 1e-2);
    EXPECT_TRUE(e.rope()->pulley()->GetCollideConnected());
}

// Rollers on top of the layer that holds the left side's picture, the rope at its bottom,
// wherever the right side lies.
TEST_F(ElevatorTest, RollersAndRopeGoIntoTheLeftSidesLayer) {
    for (const bool leftInWalls : {false, true}) {
        SCOPED_TRACE(leftInWalls ? "left side in layer 3" : "left side in layer 4");
        const std::string left = side("Elevator_L", "i1", 200, 200, kLeft);
        const std::string right = side("Elevator_R", "i2", 450, 250, kRight);
        start(kFloor + (leftInWalls ? right : left), leftInWalls ? left : right);
        const Elevator& e = elevator();
        const auto& home = layer(leftInWalls ? 3 : 4);
        EXPECT_EQ(e.sprite_L->parent(), home.get());
        EXPECT_NE(e.sprite_R->parent(), home.get());
        EXPECT_EQ(e.jointSprite->parent(), home.get());
        EXPECT_EQ(home->getChildIndex(e.jointSprite), 0);
        EXPECT_EQ(home->getChildIndex(e.roll_L), home->numChildren() - 2);
        EXPECT_EQ(home->getChildIndex(e.roll_R), home->numChildren() - 1);
        level->destroy();
    }
}

// Every var is cut toward zero to whole pixels; an absent one reads 0.
struct VarCase {
    const char* name;
    gear_doc::Vars vars;
    double rollerY;  // the roller's point over a platform at y 300
    int difference;
    double maxLength;  // in effect, px
};

void PrintTo(const VarCase& c, std::ostream* out) { *out << c.name; }

const VarCase kVarCases[] = {
    {"Whole", {{"length", "150"}, {"maxLength", "200"}, {"difference", "80"}}, 150, 80, 200},
    {"Fractions", {{"length", "150.9"}, {"maxLength", "200.99"}, {"difference", "80.7"}}, 150, 80, 200},
    {"Negative", {{"length", "150"}, {"maxLength", "200"}, {"difference", "-20.5"}}, 150, -20, 200},
    {"NoDifference", {{"length", "150"}, {"maxLength", "200"}}, 150, 0, 200},
    {"NoMaxLength", {{"length", "150"}, {"difference", "10"}}, 150, 10, 0},
    // No length: the rope is the right side's 120 px, each maximum at most 60 px.
    {"Text", {{"length", "high"}, {"maxLength", "200"}, {"difference", "x"}}, 300, 0, 60},
};

class ElevatorVars : public ElevatorTest, public testing::WithParamInterface<VarCase> {};

TEST_P(ElevatorVars, AreCutTowardZero) {
    start(kFloor + side("Elevator_L", "i1", 200, 200, GetParam().vars) + side("Elevator_R", "i2", 450, 250, kRight));
    const Elevator& e = elevator();
    EXPECT_NEAR(e.g1.y, GetParam().rollerY, 1e-3);
    EXPECT_EQ(e.diff_L, GetParam().difference);
    ASSERT_NE(e.rope(), nullptr);
    EXPECT_NEAR(e.rope()->maxLengthA() * kScale, GetParam().maxLength, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Placement, ElevatorVars, testing::ValuesIn(kVarCases),
                         [](const auto& info) { return info.param.name; });

// The rope: a 5 px band of 0x666666 with a 2 px core of 0x999999 over it, from `difference`
// px above the left side, over both roller points, down to `difference` px above the right.
TEST_F(ElevatorTest, DrawsTheRopeAsALightCoreOnADarkBand) {
    // Both rollers at y 150: the rope runs straight across between them.
    start(kFloor + side("Elevator_L", "i1", 200, 200, kLeft) +
          side("Elevator_R", "i2", 450, 250, {{"length", "200"}, {"maxLength", "300"}, {"difference", "30"}}));
    const Elevator& e = elevator();
    platform::display::BitmapData canvas(640, 480, true, 0);
    canvas.draw(*e.jointSprite);
    const auto rgb = [&](int x, int y) { return canvas.getPixel32(x, y); };
    constexpr std::uint32_t kCore = 0xFF999999, kBand = 0xFF666666;
    // Across, along y 150: pixel rows 149 and 150 are the core, 148 and 151 the band.
    for (int x : {250, 325, 400}) {
        EXPECT_EQ(rgb(x, 149), kCore) << x;
        EXPECT_EQ(rgb(x, 150), kCore) << x;
        EXPECT_EQ(rgb(x, 148), kBand) << x;
        EXPECT_EQ(rgb(x, 151), kBand) << x;
        EXPECT_EQ(rgb(x, 146) >> 24, 0u) << x;
        EXPECT_EQ(rgb(x, 153) >> 24, 0u) << x;
    }
    // Down the left side, along x 200, to 80 px above its platform at y 300.
    EXPECT_EQ(rgb(199, 200), kCore);
    EXPECT_EQ(rgb(200, 200), kCore);
    EXPECT_EQ(rgb(198, 200), kBand);
    EXPECT_EQ(rgb(201, 200), kBand);
    EXPECT_EQ(rgb(200, 218), kCore);
    EXPECT_EQ(rgb(200, 224) >> 24, 0u);
    // Down the right side, along x 450, to 30 px above its platform at y 350.
    EXPECT_EQ(rgb(450, 300), kCore);
    EXPECT_EQ(rgb(451, 300), kBand);
    EXPECT_EQ(rgb(450, 318), kCore);
    EXPECT_EQ(rgb(450, 324) >> 24, 0u);
    // Nothing beyond the rollers.
    EXPECT_EQ(rgb(195, 150) >> 24, 0u);
    EXPECT_EQ(rgb(455, 150) >> 24, 0u);
}

TEST_F(ElevatorTest, ARedrawFollowsTheSides) {
    start(kFloor + side("Elevator_L", "i1", 200, 200, kLeft) + side("Elevator_R", "i2", 450, 250, kRight));
    Elevator& e = elevator();
    e.sprite_R->setY(400);
    e.drawRope();
    platform::display::BitmapData canvas(640, 480, true, 0);
    canvas.draw(*e.jointSprite);
    EXPECT_EQ(canvas.getPixel32(450, 360), 0xFF999999u);
    EXPECT_EQ(canvas.getPixel32(450, 300), 0xFF999999u);
}

// A box lands on the right platform: that side sinks and the left one rises by as much, the
// rope staying taut.
TEST_F(ElevatorTest, MovesWhenItsLoadChanges) {
    start(kFloor + side("Elevator_L", "i1", 200, 200, kLeft) + side("Elevator_R", "i2", 450, 150, kRight) +
          box("load", "0000", 450, 215, 40, 20, false, 0.3));
    const Elevator& e = elevator();
    const double left0 = pixels(e.elevator_L).y, right0 = pixels(e.elevator_R).y;
    level->frames(40);
    const double sunk = pixels(e.elevator_R).y - right0;
    const double risen = left0 - pixels(e.elevator_L).y;
    EXPECT_GT(sunk, 20);
    EXPECT_NEAR(risen, sunk, 1.0);
    EXPECT_NEAR((e.rope()->lengthA() + e.rope()->lengthB()) * kScale, 270, 0.5);
    // Neither side turns: the platforms have fixed rotation.
    EXPECT_EQ(e.elevator_L->GetAngle(), 0);
}

// A side that starts at its longest rope never sinks below its start, however it is loaded.
TEST_F(ElevatorTest, ASideAtItsLongestRopeSinksNoFurther) {
    start(kFloor + side("Elevator_L", "i1", 200, 200, kLeft) +
          side("Elevator_R", "i2", 450, 150, {{"length", "120"}, {"maxLength", "120"}}) +
          box("load", "0000", 450, 215, 40, 20, false, 1.0));
    const Elevator& e = elevator();
    const double right0 = pixels(e.elevator_R).y;
    double lowest = right0;
    for (int frame = 0; frame < 300; ++frame) {
        level->frame();
        lowest = std::max(lowest, static_cast<double>(pixels(e.elevator_R).y));
    }
    EXPECT_LT(lowest, right0 + 0.5);
}

// A side without a body hangs nothing: no rope, and drawing and upkeep do nothing.
TEST_F(ElevatorTest, ASideWithoutABodyGivesNoRope) {
    start(kFloor + side("Elevator_L", "i1", 200, 200, kLeft));
    const auto left = level->layers->getInstancesByName("Elevator_L").at(0);
    Elevator e(left, nullptr, *level);
    EXPECT_EQ(e.rope(), nullptr);
    EXPECT_EQ(e.elevator_R, nullptr);
    e.drawRope();
    level->world->worldStep();
    e.afterStep();
    EXPECT_TRUE(e.jointSprite->graphics().empty());
}

// Once the level is gone the elevator touches nothing of its world.
TEST_F(ElevatorTest, OutlivesItsLevelsWorldHarmlessly) {
    start(kFloor + side("Elevator_L", "i1", 200, 200, kLeft) + side("Elevator_R", "i2", 450, 250, kRight));
    level->frames(3);
    auto kept = std::move(level->elevators.at(0));
    level->elevators.clear();
    level->destroy();
    kept->afterStep();
    kept->drawRope();
    kept.reset();
}

}  // namespace
