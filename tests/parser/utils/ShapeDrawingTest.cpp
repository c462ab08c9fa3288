// The drawn view of the "Standard" render mode: translucent shapes with centre crosses.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "parser/display/LayerManager.h"
#include "parser/objects/BodyLink.h"
#include "parser/support/ImportFixture.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

namespace parser::utils {
namespace {

using testing::BodyXml;
using testing::layer;
using testing::world;

// Each test builds a small world from XML, starts it in a render mode and then inspects the
// display tree or the rendered pixels.
class ShapeDrawingTest : public testing::ImportFixture {
protected:
    // The result is null when the linked display object is not a Sprite; the callers here use it
    // unchecked, so the alias must belong to a body that has a container.
    std::shared_ptr<platform::display::Sprite> container(const std::string& alias) {
        return std::dynamic_pointer_cast<platform::display::Sprite>(link(alias).sprite);
    }
    // The shape displays of a body: its container's children that carry drawings.
    int drawnShapes(const std::string& alias) {
        int drawn = 0;
        for (const auto& child : container(alias)->children()) {
            const auto sprite = std::dynamic_pointer_cast<platform::display::Sprite>(child);
            // Children of other classes and sprites with empty graphics are passed over, so other
            // pictures in the container do not count.
            if (sprite && !sprite->graphics().empty()) ++drawn;
        }
        return drawn;
    }
};

TEST_F(ShapeDrawingTest, StandardModeDrawsATranslucentShapeWithAnOpaqueCross) {
    BodyXml wall;
    wall.isStatic = true;
    wall.x = 50;
    wall.y = 50;
    start(world(layer("Physic_Walls", wall.str())), "", "Standard");
    // The bitmap starts fully transparent, so each alpha read below comes from the drawing alone.
    platform::display::BitmapData view(100, 100, true, 0);
    view.draw(*simulator->layers->getLayerByIndex(0));
    // This pixel is 6 away from the centre (50,50) on both axes: inside the wall but clear of the
    // cross, so it shows the plain fill.
    const std::uint32_t fill = view.getPixel32(44, 56);
    for (int shift : {16, 8, 0}) {  // light green, up to the rounding of a translucent pixel
        EXPECT_NEAR(static_cast<int>((fill >> shift) & 0xFF), (0x7FE57F >> shift) & 0xFF, 3) << shift;
    }
    // 0.3 * 255 is 76.5, so an alpha from 74 to 79 passes.
    EXPECT_NEAR(static_cast<double>(fill >> 24), 0.3 * 255, 3);
    EXPECT_GT(view.getPixel32(50, 53) >> 24, (fill >> 24) + 40);  // the cross's upright arm
    EXPECT_GT(view.getPixel32(47, 50) >> 24, (fill >> 24) + 40);  // and its crossbar
    EXPECT_EQ(view.getPixel32(50, 57) >> 24, fill >> 24);         // the arms end 4 pixels out
    EXPECT_EQ(view.getPixel32(70, 70), 0u);
}

TEST_F(ShapeDrawingTest, ConcaveBodyShowsOneOutline) {
    BodyXml ground;
    ground.type = "Polygon";
    ground.isStatic = true;
    // The corners at (60.3,-33.5) and (147.5,9.5) bend inwards, so one convex fixture cannot hold
    // this outline.
    ground.points = {{-307.2, -116.5}, {-27, -116.5}, {60.3, -33.5}, {147.5, 9.5},
                     {332.8, 15.5},    {332.8, 116.5}, {-306.2, 116.5}};
    start(world(layer("Physic_Walls", ground.str())), "", "Standard");
    // The chain reads the third fixture's successor, so at least three must exist, and null there
    // means exactly three.
    ASSERT_EQ(body("b1")->GetFixtureList()->GetNext()->GetNext()->GetNext(), nullptr);  // three parts
    EXPECT_EQ(drawnShapes("b1"), 1);
    // Measured in the container's own coordinates, so the body's place in the world does not
    // matter; the width is 640.
    const platform::display::Rect outline = container("b1")->getRect(container("b1").get());
    EXPECT_NEAR(outline.x, -307.2, 1e-6);
    EXPECT_NEAR(outline.width, 332.8 + 307.2, 1e-6);
}

TEST_F(ShapeDrawingTest, GroupShapeDrawingSitsAtTheShapesExactPosition) {
    BodyXml wheel;
    wheel.type = "Circle";
    wheel.radius = "10";
    wheel.x = 30.6;
    wheel.y = -5;
    BodyXml cart;
    cart.element = "bodyGroup";
    cart.alias = "g1";
    cart.children = "<shapes>" + wheel.str() + "</shapes>";
    start(world(layer("Active_Items", cart.str())), "", "Standard");
    const auto shape = container("g1")->getChildAt(0);
    // Only x can tell the exact position from the cut one, 30.6 against 30; the y of -5 is whole
    // already.
    EXPECT_DOUBLE_EQ(shape->x(), 30.6);  // the physics circle's centre is cut to 30
    EXPECT_DOUBLE_EQ(shape->y(), -5);
}

TEST_F(ShapeDrawingTest, SpritesModeDrawsNoShapes) {
    BodyXml wall;
    wall.isStatic = true;
    // No render mode is passed here, unlike in the tests above, and the default draws no shapes.
    // The container must exist all the same, because drawnShapes() reads its children.
    start(world(layer("Physic_Walls", wall.str())));
    EXPECT_EQ(drawnShapes("b1"), 0);
}

}  // namespace
}  // namespace parser::utils
