/*
 * Fills a LayerManager with five layers by hand, without a simulator or a document, and checks
 * lookups by index and name, queries that span layers, and clearing. The manager both lists the
 * layers and shows them as display children in the same order. A query goes through the layers
 * from first to last and joins their answers, in which a layer's newest object comes first.
 */
#include "parser/display/LayerManager.h"

#include <gtest/gtest.h>

#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"

namespace parser::display {
namespace {

using objects::InstanceObject;

// A bare placement with no content: the queries here need just the template name and the object
// name.
std::shared_ptr<InstanceObject> placement(const std::string& templ, const std::string& name) {
    auto o = std::make_shared<InstanceObject>();
    o->instanceName = templ;
    o->objectName = name;
    return o;
}

// Dereferences the name of each object, so the ones passed in must have one.
std::vector<std::string> names(const std::vector<std::shared_ptr<InstanceObject>>& list) {
    std::vector<std::string> out;
    for (const auto& o : list) out.push_back(*o->objectName);
    return out;
}

class LayerManagerTest : public ::testing::Test {
protected:
    // The game's five layers, the middle one empty.
    LayerManagerTest() {
        for (const char* n : {"Static_Back", "Dynamic_Back", "Static_Walls", "Physic_Walls", "Active_Items"})
            layers->addLayer(std::make_shared<Layer>(n));
    }
    // This initializer runs before the constructor body, so the stack exists when the layers are
    // added.
    std::shared_ptr<LayerManager> layers = std::make_shared<LayerManager>();
};

TEST_F(LayerManagerTest, LayersByPositionInDocumentOrder) {
    EXPECT_EQ(layers->getLayerByIndex(0)->layerName, "Static_Back");
    EXPECT_EQ(layers->getLayerByIndex(4)->layerName, "Active_Items");
    EXPECT_EQ(layers->getLayerByIndex(5), nullptr);
    EXPECT_EQ(layers->getLayerByIndex(-1), nullptr);
    // Shown in order, the last added on top.
    EXPECT_EQ(layers->getChildIndex(layers->getLayerByIndex(4)), 4);
    // The answer is a copy, so emptying it leaves the stack's own five layers in place.
    auto copy = layers->getAllLayers();
    copy.clear();
    EXPECT_EQ(layers->getAllLayers().size(), 5u);
}

TEST_F(LayerManagerTest, SameNameTwiceByNameGivesLaterByIndexGivesBoth) {
    // The name goes over to the newer layer, while the older one keeps its index 0.
    auto again = std::make_shared<Layer>("Static_Back");
    layers->addLayer(again);
    EXPECT_EQ(layers->getLayerByName("Static_Back"), again);
    EXPECT_EQ(layers->getLayerByIndex(5), again);
    EXPECT_NE(layers->getLayerByIndex(0), again);
    EXPECT_EQ(layers->getLayerByName("Nowhere"), nullptr);
}

// M1, M2 written in layer 3 and M3, M4 in layer 4 answer M2, M1, M4, M3: the cannon is the
// first answer for "Laser".
TEST_F(LayerManagerTest, CrossLayerQueriesJoinLayersInOrderEachNewestFirst) {
    layers->getLayerByIndex(3)->addObject(placement("Monster", "M1"));
    layers->getLayerByIndex(3)->addObject(placement("Monster", "M2"));
    layers->getLayerByIndex(4)->addObject(placement("Monster", "M3"));
    layers->getLayerByIndex(4)->addObject(placement("Elevator", "Elevator_L"));
    layers->getLayerByIndex(4)->addObject(placement("Monster", "M4"));
    // Added last, but to layer 1, so it must be the first answer by name, ahead of the one in
    // layer 4.
    layers->getLayerByIndex(1)->addObject(placement("Elevator", "Elevator_L"));

    EXPECT_EQ(names(layers->getInstancesByType("Monster")), (std::vector<std::string>{"M2", "M1", "M4", "M3"}));
    EXPECT_EQ(layers->getInstancesByName("Elevator_L").size(), 2u);
    EXPECT_EQ(layers->getInstancesByName("Elevator_L")[0], layers->getLayerByIndex(1)->instanceList);
    EXPECT_EQ(layers->getAllInstances().size(), 6u);
    EXPECT_TRUE(layers->getInstancesByType("Laser").empty());
}

// Bodies made from a template sit in their placement's content, not in the level layer.
TEST_F(LayerManagerTest, TemplateBodiesAreFoundOnlyThroughTheirPlacement) {
    auto monster = placement("Monster", "m");
    monster->content = std::make_shared<Layer>("Content");
    auto body = std::make_shared<objects::BodyObject>();
    body->objectName = "Body";
    monster->content->addObject(body);
    layers->getLayerByIndex(4)->addObject(monster);
    EXPECT_TRUE(layers->getObjectsByName("Body").empty());
    EXPECT_TRUE(layers->getAllObjects().empty());
    EXPECT_EQ(monster->content->getObjectsByName("Body").size(), 1u);
}

TEST_F(LayerManagerTest, RemoveAllEmptiesTheStack) {
    layers->getLayerByIndex(2)->addObject(placement("Monster", "M1"));
    // Held weakly, so the expiry below shows that removeAll gave up the manager's hold on the
    // layer as well as its place in the display.
    std::weak_ptr<Layer> walls = layers->getLayerByIndex(2);
    layers->removeAll();
    EXPECT_EQ(layers->numChildren(), 0);
    EXPECT_EQ(layers->getLayerByIndex(0), nullptr);
    EXPECT_EQ(layers->getLayerByName("Static_Walls"), nullptr);
    EXPECT_TRUE(walls.expired());
    // Clearing a stack that is already empty must do nothing.
    layers->removeAll();
}

}  // namespace
}  // namespace parser::display
