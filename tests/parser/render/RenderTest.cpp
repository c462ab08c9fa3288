#include "parser/render/Render.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace parser::render {
namespace {

using platform::display::BitmapData;

// A 40 x 20 picture: its left half red, its right half empty.
std::shared_ptr<platform::display::Shape> halfRed() {
    auto shape = std::make_shared<platform::display::Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 20, 20);
    shape->graphics().endFill();
    shape->graphics().beginFill(0x000000, 0);
    shape->graphics().drawRect(20, 0, 20, 20);
    shape->graphics().endFill();
    return shape;
}

// The pixel at (x, y) of the picture drawn in its own frame moved by (dx, 0).
std::uint32_t pixel(const platform::display::DisplayObject& shown, int x, int y, double dx = 0) {
    BitmapData target(60, 30, true, 0);
    const platform::display::Matrix moved = platform::display::Matrix::identity().translate(dx, 0);
    target.draw(shown, &moved);
    return target.getPixel32(x, y);
}

TEST(Render, TransparentCopyLeavesTheEmptyPartsClear) {
    const auto copy = Render::spriteRender(halfRed(), true, true);
    EXPECT_EQ(pixel(*copy, 5, 10), 0xFFFF0000u);
    EXPECT_EQ(pixel(*copy, 30, 10) >> 24, 0u);
}

TEST(Render, OpaqueCopyShowsBlackWhereThePictureIsEmpty) {
    const auto copy = Render::spriteRender(halfRed());
    EXPECT_EQ(pixel(*copy, 5, 10), 0xFFFF0000u);
    EXPECT_EQ(pixel(*copy, 30, 10), 0xFF000000u);
}

TEST(Render, FlippedPictureIsCopiedFlippedWithScaleOne) {
    auto picture = halfRed();
    picture->setScaleX(-1);
    const auto copy = Render::spriteRender(picture, false, true);
    EXPECT_EQ(copy->scaleX(), 1);
    const platform::display::Rect area = copy->getRect(copy.get());
    EXPECT_EQ(area.x, -40);
    EXPECT_EQ(area.width, 40);
    EXPECT_EQ(pixel(*copy, 30, 10, 40), 0xFFFF0000u);  // the red half is now on the right
    EXPECT_EQ(pixel(*copy, 5, 10, 40) >> 24, 0u);
}

TEST(Render, PictureWithoutAreaGivesAnEmptySprite) {
    auto picture = halfRed();
    picture->setScaleX(0);
    const auto copy = Render::spriteRender(picture);
    EXPECT_TRUE(copy->graphics().empty());
}

// A document can ask for any number of huge copies; together they stay within the budget, and
// the budget comes back as copies go.
TEST(Render, CopiesShownTogetherStayWithinTheBudget) {
    const double side = 2000;  // four fit with room to spare, a fifth does not
    auto huge = [side] {
        auto picture = halfRed();
        picture->setWidth(side);
        picture->setHeight(side);
        return picture;
    };
    std::vector<std::shared_ptr<platform::display::Sprite>> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(Render::spriteRender(huge()));
    for (const auto& copy : shown) EXPECT_FALSE(copy->graphics().empty());
    ASSERT_GT(5 * side * side, Render::COPY_PIXEL_BUDGET);

    EXPECT_TRUE(Render::spriteRender(huge())->graphics().empty());
    EXPECT_FALSE(Render::spriteRender(halfRed())->graphics().empty()) << "a small copy still fits";

    shown.pop_back();
    EXPECT_FALSE(Render::spriteRender(huge())->graphics().empty());
}

}  // namespace
}  // namespace parser::render
