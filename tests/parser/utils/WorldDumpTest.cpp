/*
 * Builds small worlds with the shared fixture and checks their JSON dump. dumpWorld() reads bodies
 * and joints from the physics world and object counts from the layer manager, two independent
 * sources. writeWorldDump() puts the same data into a file and reports failure through its result
 * and the trace.
 */
#include "parser/utils/WorldDump.h"

#include <cstdio>
#include <fstream>

#include "parser/display/LayerManager.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/objects/JointLink.h"
#include "parser/objects/JointObject.h"
#include "parser/objects/SpriteObject.h"
#include "parser/utils/WorldFixture.h"

namespace parser::utils {
namespace {

class WorldDumpTest : public testing::WorldTest {};

TEST_F(WorldDumpTest, BodiesJointsAndLayersInListOrder) {
    b2Body* wall = box(15, 30, 10, 10, b2_staticBody, "w1");
    b2Body* crate = box(60, 90, 10, 10, b2_dynamicBody, "c1");
    // The engine keeps radians and the dump gives degrees, so pi / 2 must come out as 90.
    crate->SetTransform(crate->GetPosition(), float(M_PI / 2));
    auto& link = *objects::BodyLink::of(crate);
    link.bodyName = "Crate";
    link.id = 11;
    pin(crate, physics->groundBody(), 60, 90);
    pin(wall, crate, 30, 60);
    physics->setEnabled(wall, false);

    display::LayerManager layers;
    auto back = std::make_shared<display::Layer>("Static_Back");
    auto items = std::make_shared<display::Layer>("Active_Items");
    layers.addLayer(back);
    layers.addLayer(items);
    // These objects are bare and have no bodies or joints in the world. The layer counts therefore
    // come from the layers alone: one joint here, against two in the physics world.
    items->addObject(std::make_shared<objects::BodyObject>());
    items->addObject(std::make_shared<objects::BodyObject>());
    items->addObject(std::make_shared<objects::SpriteObject>());
    items->addObject(std::make_shared<objects::InstanceObject>());
    items->addObject(std::make_shared<objects::JointObject>());

    nlohmann::json dump = dumpWorld(physics.get(), &layers);

    ASSERT_EQ(dump["bodies"].size(), 3u);
    // Box2D puts new bodies at the head of its list, so the crate made last comes first, then the
    // wall, and the world's own ground body is last.
    const auto& c = dump["bodies"][0];
    EXPECT_EQ(c["alias"], "c1");
    EXPECT_EQ(c["name"], "Crate");
    EXPECT_EQ(c["id"], 11);
    EXPECT_EQ(c["type"], "dynamic");
    EXPECT_EQ(c["enabled"], true);
    // The crate sits at (2,3) in engine units; the dump multiplies by 30 to get back to pixels.
    EXPECT_NEAR(c["x"].get<double>(), 60, 1e-4);
    EXPECT_NEAR(c["y"].get<double>(), 90, 1e-4);
    EXPECT_NEAR(c["angle"].get<double>(), 90, 1e-4);
    EXPECT_EQ(c["fixtures"], 1);
    EXPECT_EQ(dump["bodies"][1]["type"], "static");
    EXPECT_EQ(dump["bodies"][1]["enabled"], false);
    EXPECT_EQ(dump["bodies"][2]["alias"], "ground");
    EXPECT_EQ(dump["bodies"][2]["fixtures"], 0);

    ASSERT_EQ(dump["joints"].size(), 2u);
    // Joints are listed newest first too, so the pin between wall and crate leads. Comparing the
    // whole object also fails on an extra key. Disabling the wall does not remove its joint.
    EXPECT_EQ(dump["joints"][0], (nlohmann::json{{"kind", "revolute"}, {"body1", "w1"}, {"body2", "c1"}}));
    EXPECT_EQ(dump["joints"][1]["body2"], "ground");

    ASSERT_EQ(dump["layers"].size(), 2u);
    EXPECT_EQ(dump["layers"][0],
              (nlohmann::json{{"name", "Static_Back"}, {"bodies", 0}, {"sprites", 0}, {"instances", 0}, {"joints", 0}}));
    EXPECT_EQ(dump["layers"][1]["bodies"], 2);
    EXPECT_EQ(dump["layers"][1]["sprites"], 1);
    EXPECT_EQ(dump["layers"][1]["instances"], 1);
    EXPECT_EQ(dump["layers"][1]["joints"], 1);
}

TEST_F(WorldDumpTest, DestroyedWorldDumpsEmptyListsAndFileErrorsAreReported) {
    physics->destroy();
    // Both a destroyed world and a null layer manager must be accepted and give empty lists.
    nlohmann::json dump = dumpWorld(physics.get(), nullptr);
    EXPECT_TRUE(dump["bodies"].empty());
    EXPECT_TRUE(dump["joints"].empty());
    EXPECT_TRUE(dump["layers"].empty());
    EXPECT_FALSE(writeWorldDump("/nonexistent-dir/world.json", physics.get(), nullptr));
    // The trace line has to name the path, so that a failed dump can be located.
    EXPECT_TRUE(trace.contains("/nonexistent-dir/world.json"));
}

TEST_F(WorldDumpTest, WrittenFileReadsBack) {
    box(15, 30, 10, 10, b2_staticBody, "w1");
    std::string path = ::testing::TempDir() + "world_dump_test.json";
    // ASSERT ends the test here on failure, since parsing a file that was never written would
    // throw.
    ASSERT_TRUE(writeWorldDump(path, physics.get(), nullptr));
    std::ifstream in(path);
    nlohmann::json back = nlohmann::json::parse(in);
    // The world is not stepped between the two dumps, so they must be equal in every value.
    EXPECT_EQ(back, dumpWorld(physics.get(), nullptr));
    std::remove(path.c_str());
}

}  // namespace
}  // namespace parser::utils
