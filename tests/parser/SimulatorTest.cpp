/*
 * Builds levels from XML text through the Simulator and checks what comes out: the Box2D world,
 * the stack of layers and the displays. The usual path is a document made by fiveLayers or world,
 * a start through the fixture, then questions to the world, the layers and the body aliases. The
 * aliases and the render mode are kept statically in utils::Importer, so they outlast a single
 * simulator, and destroy has to clear the aliases. Where frames matter, a test makes a Stage and
 * calls enterFrame, which drives progress between startProgress and stopProgress.
 */
#include "parser/Simulator.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/objects/JointObject.h"
#include "parser/objects/SpriteObject.h"
#include "parser/support/ImportFixture.h"
#include "parser/utils/Importer.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/Stage.h"

namespace parser {
namespace {

using testing::BodyXml;
using testing::JointXml;
using testing::SpriteXml;
using testing::layer;
using testing::world;

class SimulatorTest : public testing::ImportFixture {};

// Gives a level with five layers in a fixed order. Both arguments go to Active_Items, which is
// therefore the layer at index 4; the other four are empty.
std::string fiveLayers(const std::string& activeBodies = "", const std::string& activeJoints = "") {
    return world(layer("Static_Back", "") + layer("Dynamic_Back", "") + layer("Static_Walls", "") +
                 layer("Physic_Walls", "") + layer("Active_Items", activeBodies, activeJoints));
}

TEST_F(SimulatorTest, GameBoundsGiveTheWorldBoxAroundTheCamera) {
    Simulator& sim = start(fiveLayers());
    ASSERT_TRUE(sim.world);
    // The engine works in units of 30 pixels, so the bounds are scaled back. The box reaches 380
    // pixels past the camera on the left and right (640 + 380 = 1020) and 272 above and below (480
    // + 272 = 752).
    const b2AABB box = sim.world->worldBox();
    EXPECT_NEAR(box.lowerBound.x * 30, -380, 1e-3);
    EXPECT_NEAR(box.lowerBound.y * 30, -272, 1e-3);
    EXPECT_NEAR(box.upperBound.x * 30, 1020, 1e-3);
    EXPECT_NEAR(box.upperBound.y * 30, 752, 1e-3);
    EXPECT_EQ(sim.getCameraSize().x, 640);
    EXPECT_EQ(sim.getCameraSize().y, 480);
    EXPECT_FLOAT_EQ(sim.world->world->GetGravity().y, 9.8f);
    EXPECT_DOUBLE_EQ(sim.world->timeStep, 1.0 / 30);
    EXPECT_EQ(sim.world->iterations, 10);
}

TEST_F(SimulatorTest, BodyLeavingTheWorldBoxStopsBeingSimulated) {
    BodyXml faller;
    // This is 12 pixels above the lower bound at 752. Thirty steps of 1/30 s are one second of
    // fall, about 4.9 units or 147 pixels, so the body crosses it. It is disabled, not removed:
    // its alias still resolves.
    faller.y = 740;
    start(fiveLayers(faller.str()));
    for (int i = 0; i < 30; ++i) simulator->world->worldStep();
    EXPECT_FALSE(body("b1")->IsEnabled());
}

TEST_F(SimulatorTest, StepSettingsTheEngineCannotRunWithFallBackToTheGames) {
    std::string doc = fiveLayers();
    // The 29 characters replaced are the two attributes as the fixture writes them. The timestep
    // is given in steps per second, so 30 means 1/30 s, while 0 would mean a division by zero.
    doc.replace(doc.find(R"(iterations="10" timestep="30")"), 29, R"(iterations="-2" timestep="0")");
    Simulator& sim = start(doc);
    EXPECT_DOUBLE_EQ(sim.world->timeStep, 1.0 / 30);
    EXPECT_EQ(sim.world->iterations, 10);
    EXPECT_TRUE(traced("timestep"));
    EXPECT_TRUE(traced("iterations"));
}

TEST_F(SimulatorTest, GroundResolvesInTheFirstLayersJoints) {
    BodyXml plank;
    JointXml pin;
    start(world(layer("First", plank.str(), pin.str())));
    // The alias "ground" must be entered before the first layer is built, because the pin's
    // default second body is the ground and this layer's joints already look it up.
    const b2Body* ground = simulator->world->groundBody();
    EXPECT_EQ(simulator->getBodies().at("ground"), ground);
    const auto joints = simulator->layers->getAllJoints();
    ASSERT_EQ(joints.size(), 1u);
    ASSERT_NE(joints[0]->joint, nullptr);
    EXPECT_EQ(joints[0]->joint->GetBodyA(), body("b1"));
    EXPECT_EQ(joints[0]->joint->GetBodyB(), ground);
}

TEST_F(SimulatorTest, JointFindsOnlyBodiesOfItsOwnAndEarlierLayers) {
    BodyXml early;
    early.alias = "b1";
    BodyXml late;
    late.alias = "b2";
    JointXml forward;
    forward.body1 = "b1";
    forward.body2 = "b2";
    // Layer A is built in full, joints included, before layer B's bodies exist. The joint object
    // is still filed, but with no engine joint, and the trace names the alias that was not found.
    start(world(layer("A", early.str(), forward.str()) + layer("B", late.str())));
    const auto joints = simulator->layers->getAllJoints();
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(joints[0]->joint, nullptr);
    EXPECT_TRUE(traced("\"b2\""));
    EXPECT_EQ(simulator->world->world->GetJointCount(), 0);
}

TEST_F(SimulatorTest, LayersComeInDocumentOrderAndEmptyOnesCount) {
    // A layer without body or joint lists still takes a position; otherwise the indexes after it
    // would shift by one. "Back" comes twice, so the name finds the later one while the index
    // reaches both.
    const std::string doc = world(layer("Back", "") + "<layer><basic name=\"NoLists\"/></layer>" +
                                  layer("Walls", BodyXml().str()) + layer("Back", ""));
    Simulator& sim = start(doc);
    ASSERT_EQ(sim.layers->layersArray.size(), 4u);
    EXPECT_EQ(sim.layers->getLayerByIndex(0)->layerName, "Back");
    EXPECT_EQ(sim.layers->getLayerByIndex(1)->layerName, "NoLists");
    EXPECT_EQ(sim.layers->getLayerByIndex(2)->getAllObjects().size(), 1u);
    EXPECT_EQ(sim.layers->getLayerByName("Back"), sim.layers->getLayerByIndex(3));
    EXPECT_EQ(sim.layers->getLayerByIndex(4), nullptr);
    // The stack is display child 0, each layer above the one before.
    EXPECT_EQ(sim.getChildIndex(sim.layers.get()), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sim.layers->getChildIndex(sim.layers->getLayerByIndex(i).get()), i);
}

TEST_F(SimulatorTest, QueriesAnswerLayerByLayerEachNewestFirst) {
    BodyXml brick;
    brick.alias = "ib1";
    const std::string templates = testing::catalogue(testing::templateXml("Monster", brick.str()) +
                                                     testing::templateXml("Laser", brick.str()));
    using testing::placement;
    const std::string doc =
        world(layer("Static_Back", "") + layer("Dynamic_Back", "") + layer("Static_Walls", "") +
              layer("Physic_Walls", placement("Monster", "M1", "i1", 10, 10, 0) +
                                        placement("Laser", "Elevator_L", "i2", 20, 10, 0) +
                                        placement("Monster", "M2", "i3", 30, 10, 0)) +
              layer("Active_Items", placement("Monster", "M3", "i4", 40, 10, 0) +
                                        placement("Monster", "M4", "i5", 50, 10, 0) +
                                        placement("Laser", "Elevator_L", "i6", 60, 10, 0)));
    start(doc, templates);
    std::vector<std::string> monsters;
    // Layer order wins over recency: Physic_Walls gives M2, M1 before Active_Items gives M4, M3,
    // even though M4 is the last monster written.
    for (const auto& m : simulator->layers->getInstancesByType("Monster")) monsters.push_back(*m->objectName);
    EXPECT_EQ(monsters, (std::vector<std::string>{"M2", "M1", "M4", "M3"}));
    const auto lasers = simulator->layers->getInstancesByName("Elevator_L");
    ASSERT_EQ(lasers.size(), 2u);
    EXPECT_EQ(lasers[0]->content->bodyList, simulator->layers->getInstancesByType("Laser")[0]->content->bodyList);
    EXPECT_TRUE(simulator->layers->getInstancesByType("Barrel").empty());
}

TEST_F(SimulatorTest, DisplayPositionsRoundToWholePixelsHalvesUpward) {
    BodyXml wall;
    wall.isStatic = true;
    wall.x = 5.5;
    wall.y = -2.5;
    SpriteXml picture;
    picture.x = -2.5;
    picture.y = 7.5;
    picture.centerX = "0";
    picture.centerY = "0";
    start(fiveLayers(wall.str() + picture.str()));
    const auto& sprite = link("b1").sprite;
    // Halves go up, not away from zero: 5.5 becomes 6 and -2.5 becomes -2, where std::round would
    // give -3. Only the display is rounded; the body keeps the exact position, so the simulation
    // is not shifted.
    EXPECT_EQ(sprite->x(), 6);
    EXPECT_EQ(sprite->y(), -2);
    EXPECT_FLOAT_EQ(body("b1")->GetPosition().x, 5.5f / 30);
    EXPECT_FLOAT_EQ(body("b1")->GetPosition().y, -2.5f / 30);
    const auto pictures = simulator->layers->getAllSprites();
    ASSERT_EQ(pictures.size(), 1u);
    // The "Box" symbol's top-left corner is 10, 5 from its origin: the pivot (0, 0) lands on
    // (-2.5, 7.5), the origin on (7.5, 12.5), rounded to (8, 13).
    EXPECT_EQ(pictures[0]->sprite->x(), 8);
    EXPECT_EQ(pictures[0]->sprite->y(), 13);
}

TEST_F(SimulatorTest, ElementsOfUnknownKindsAreSkipped) {
    Simulator& sim = start(fiveLayers("<comment/><decal/>" + BodyXml().str()));
    const auto active = sim.layers->getLayerByIndex(4);
    EXPECT_EQ(active->getAllObjects().size(), 1u);
    EXPECT_EQ(active->numChildren(), 1);
}

TEST_F(SimulatorTest, StartWithoutCatalogueReusesTheTemplates) {
    BodyXml brick;
    brick.alias = "ib1";
    const std::string templates = testing::catalogue(testing::templateXml("Brick", brick.str()));
    const std::string doc = fiveLayers(testing::placement("Brick", "instance1", "i1", 200, 50, 0));
    start(doc, templates);
    ASSERT_EQ(simulator->layers->getInstancesByType("Brick").size(), 1u);
    // No catalogue is given this time, so the placement has to be built from the templates kept
    // from the first start. Its x of 200 plus the brick's own 100 gives 300 pixels, or 10 units.
    restart(doc);
    const auto again = simulator->layers->getInstancesByType("Brick");
    ASSERT_EQ(again.size(), 1u);
    ASSERT_NE(body("i1"), nullptr);
    EXPECT_FLOAT_EQ(body("i1")->GetPosition().x, 300.0f / 30);
}

TEST_F(SimulatorTest, DestroyLeavesNoBodyJointOrAliasBehind) {
    BodyXml a;
    BodyXml b;
    b.alias = "b2";
    b.x = 140;
    JointXml pin;
    pin.body2 = "b2";
    start(fiveLayers(a.str() + b.str(), pin.str()));
    // A weak pointer watches the display without keeping it alive. The body object below is held
    // across destroy to show that its sprite is cleared, and is let go before the expiry check.
    const std::weak_ptr<platform::display::DisplayObject> sprite = link("b1").sprite;
    auto bodyObject = simulator->layers->getAllObjects().front();
    // Two bodies from the document plus the ground.
    ASSERT_EQ(simulator->world->world->GetBodyCount(), 3);
    ASSERT_EQ(simulator->world->world->GetJointCount(), 1);
    simulator->startProgress();
    simulator->destroy();
    EXPECT_EQ(simulator->world, nullptr);
    EXPECT_TRUE(simulator->getBodies().empty());
    EXPECT_TRUE(simulator->layers->layersArray.empty());
    EXPECT_EQ(simulator->layers->numChildren(), 0);
    EXPECT_FALSE(simulator->isProgressing());
    EXPECT_EQ(bodyObject->sprite, nullptr);
    bodyObject.reset();
    EXPECT_TRUE(sprite.expired());  // nothing holds the body's display any more
}

TEST_F(SimulatorTest, DestroyOfASimulatorNeverStartedResetsLayersAndAliases) {
    simulator = std::make_shared<Simulator>();
    // The alias map is shared by all simulators, so it can hold entries before this one has built
    // a world; destroy has to clear it even with no world to tear down.
    utils::Importer::bodies["stale"] = nullptr;
    simulator->destroy();
    EXPECT_TRUE(simulator->getBodies().empty());
    EXPECT_EQ(simulator->world, nullptr);
}

TEST_F(SimulatorTest, HooksRunAtTheirPoints) {
    // The hooks record the state they find as well as their turn: prepareUntilStart needs the
    // world and layers built, untilDestroy needs the world still there. This progress does not
    // call the base one, so the world is not stepped.
    struct Recorder : Simulator {
        std::vector<std::string> calls;
        void prepareUntilStart() override {
            calls.push_back(world && !layers->layersArray.empty() ? "prepare after import" : "prepare too early");
        }
        void progress() override { calls.push_back("progress"); }
        void untilDestroy() override { calls.push_back(world ? "untilDestroy before teardown" : "late"); }
    };
    auto recorder = std::make_shared<Recorder>();
    simulator = recorder;
    ASSERT_TRUE(document.load_string(fiveLayers().c_str()));
    recorder->start(document);
    platform::display::Stage stage;
    recorder->startProgress();
    // A second subscription would record progress twice for the one frame below, and a
    // stopProgress without effect would record it again for the frame after.
    recorder->startProgress();  // subscribed once only
    stage.enterFrame();
    recorder->stopProgress();
    stage.enterFrame();
    recorder->destroy();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"prepare after import", "progress",
                                                         "untilDestroy before teardown"}));
}

TEST_F(SimulatorTest, BaseProgressStepsTheWorldOncePerFrame) {
    start(fiveLayers(BodyXml().str()));
    platform::display::Stage stage;
    simulator->startProgress();
    const float before = body("b1")->GetPosition().y;
    stage.enterFrame();
    stage.enterFrame();
    const float after = body("b1")->GetPosition().y;
    // Two steps of 1/30 s from rest under 9.8: v = 2 g dt, y = 3 g dt².
    EXPECT_NEAR(after - before, 3 * 9.8f / 900, 2e-3f);
    // The sprite is held to the exact position, after a fall of about 0.98 pixels, and not to a
    // whole pixel as it is after import.
    EXPECT_NEAR(link("b1").sprite->y(), after * 30, 1e-3);
}

TEST_F(SimulatorTest, RenderModeIsSpritesUnlessStandardOrEngine) {
    struct Case {
        std::string given;
        std::string_view mode;
    };
    // The match is exact: lower-case "standard" and the empty string both end in Sprites. Setting
    // the mode also writes the shared Importer value, so both places are checked.
    for (const Case& c : {Case{"Standard", Simulator::STANDARD}, Case{"Engine", Simulator::ENGINE},
                          Case{"Sprites", Simulator::SPRITES}, Case{"standard", Simulator::SPRITES},
                          Case{"", Simulator::SPRITES}}) {
        Simulator sim;
        sim.setRenderType(c.given);
        EXPECT_EQ(sim.getRenderType(), c.mode) << c.given;
        EXPECT_EQ(utils::Importer::renderType, c.mode) << c.given;
    }
}

TEST_F(SimulatorTest, OnlyEngineModeTurnsTheEnginesDebugDrawingOn) {
    for (const char* mode : {"Engine", "Standard", "Sprites"}) {
        start(fiveLayers(), "", mode);
        const bool engine = std::string(mode) == "Engine";
        EXPECT_EQ(simulator->isDebugDrawing(), engine) << mode;
        EXPECT_EQ(simulator->world->options().debugDraw, engine) << mode;
        EXPECT_TRUE(simulator->world->options().doSleep) << mode;
    }
}

TEST_F(SimulatorTest, BorderFramesTheCameraWithoutAHost) {
    simulator = std::make_shared<Simulator>();
    simulator->showBorder = true;
    ASSERT_TRUE(document.load_string(fiveLayers().c_str()));
    simulator->start(document);
    const auto& border = simulator->getBorder();
    ASSERT_EQ(simulator->getChildIndex(border.get()), 1);  // above the layers, below the world's display
    EXPECT_EQ(simulator->getChildIndex(simulator->world.get()), 2);
    // With no panel to fill, the margin is half the camera on each side, 320 and 240, which makes
    // the frame twice the camera: 1280 x 960.
    const platform::display::Rect frame = border->getBounds(simulator.get());
    EXPECT_EQ(frame.x, -320);
    EXPECT_EQ(frame.y, -240);
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.height, 960);
    EXPECT_EQ(simulator->x(), 0);
    platform::display::Stage stage;
    stage.addChild(simulator);
    EXPECT_TRUE(border->hitTestPoint(-100, 100, true));
    // This point lies within the border's bounds, so the answer is false only if the drawn shape
    // is tested, not its bounding rectangle.
    EXPECT_FALSE(border->hitTestPoint(100, 100, true));  // the camera rectangle is left open
}

}  // namespace
}  // namespace parser
