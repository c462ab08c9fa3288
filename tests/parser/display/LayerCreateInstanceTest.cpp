/*
 * Places one template instance straight into an empty layer of a started simulator and follows it
 * to the returned object, the display child and the engine body found by its alias. The start has
 * to come first, since it reads the templates and makes the world in which the body is created.
 */
#include <box2d/b2_body.h>
#include <gtest/gtest.h>

#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/BodyObject.h"
#include "parser/objects/InstanceObject.h"
#include "parser/support/ImportFixture.h"
#include "parser/support/LevelXml.h"
#include "parser/utils/Importer.h"

namespace parser::display {
namespace {

using namespace parser::testing;

class CreateInstanceTest : public ImportFixture {};

// The editor's placement: made at the point, shown in the layer, entered as "ci14", not filed.
TEST_F(CreateInstanceTest, PlacementMadeAtPointUnderEditorAliasAndNotFiled) {
    BodyXml brick;
    brick.alias = "ib1";
    brick.x = 10;
    brick.y = 0;
    Simulator& sim = start(world(layer("Active_Items", "")), catalogue(templateXml("Brick", brick.str())));
    auto items = sim.layers->getLayerByIndex(0);
    const int shown = items->numChildren();

    auto placed = items->createInstance(200, 50, "Brick");

    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->instanceName, "Brick");
    EXPECT_EQ(placed->objectName, "instance");
    EXPECT_TRUE(items->getAllInstances().empty());
    EXPECT_EQ(items->numChildren(), shown + 1);
    b2Body* body = utils::Importer::findBody("ci14");
    ASSERT_NE(body, nullptr);
    auto bodies = placed->content->getAllObjects();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies.front()->body, body);
    // The point is added to the template body's own offset: 200 + 10 and 50 + 0 pixels, at 30
    // pixels per unit.
    EXPECT_FLOAT_EQ(body->GetPosition().x, 210.0f / 30);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 50.0f / 30);

    EXPECT_EQ(items->createInstance(0, 0, "NoSuchTemplate"), nullptr);
}

}  // namespace
}  // namespace parser::display
