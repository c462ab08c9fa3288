/*
 * Checks the two ways Render turns display objects into bitmaps. renderDisplay freezes a layer
 * into a CachedBitmap of fixed size that can take the layer's place in its parent, and
 * returnSource or destroy ends that state. renderBody makes a bitmap just large enough for a
 * sprite's own bounds. Both work in the object's own coordinates, so the fixture and the tests
 * give objects positions or rotations that must not show in the result.
 */
#include "script/render/Render.h"

#include <gtest/gtest.h>

#include "platform/display/Stage.h"

namespace script::render {
namespace {

using platform::display::BitmapData;
using platform::display::Sprite;

// These are ARGB values with full alpha, as getPixel32 returns them. The fills take plain RGB, so
// 0xFF0000 drawn is read back as 0xFFFF0000.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

void fillRect(Sprite& sprite, std::uint32_t rgb, double x, double y, double w, double h) {
    sprite.graphics().beginFill(rgb);
    sprite.graphics().drawRect(x, y, w, h);
    sprite.graphics().endFill();
}

// A parent with three layers; the middle one has art beyond the stage on every side.
class RenderDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent->addChild(below);
        parent->addChild(layer);
        parent->addChild(above);
        layer->setX(50);  // the layer's own position plays no part in its snapshot
        layer->setY(30);
        fillRect(*layer, 0x00FF00, 0, 0, 10, 10);
        // Runs from (600, 440) to (700, 540), across the snapshot's lower right corner, so that
        // the last pixel (639, 479) is covered and the rest is cut off.
        fillRect(*layer, 0xFF0000, 600, 440, 100, 100);
        // Lies wholly at negative coordinates. A snapshot that started at the corner of the art
        // would show it at pixel (15, 15), which is local (-25, -25).
        fillRect(*layer, 0x0000FF, -40, -40, 30, 30);
    }

    std::shared_ptr<Sprite> parent = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> below = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> above = std::make_shared<Sprite>();
};

TEST_F(RenderDisplayTest, KeepsTheTopLeftOfTheLayersOwnSpaceAndTakesItsPlace) {
    auto cached = Render::renderDisplay(layer);
    const BitmapData& bitmap = *cached->bitmap();
    EXPECT_EQ(bitmap.width(), Render::WIDTH);
    EXPECT_EQ(bitmap.height(), Render::HEIGHT);
    EXPECT_FALSE(bitmap.transparent());
    EXPECT_EQ(bitmap.getPixel32(0, 0), kGreen) << "the layer's local (0, 0) is the bitmap's corner";
    EXPECT_EQ(bitmap.getPixel32(639, 479), kRed);
    EXPECT_EQ(bitmap.getPixel32(620, 100), 0xFF000000u) << "uncovered pixels of an opaque snapshot are black";
    EXPECT_EQ(bitmap.getPixel32(15, 15), 0xFF000000u) << "art at negative coordinates is cut off";

    EXPECT_EQ(parent->numChildren(), 3);
    EXPECT_EQ(parent->getChildIndex(cached.get()), 1);
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_EQ(cached->sourceSprite(), layer);
    EXPECT_EQ(cached->sourceParent(), parent);
    EXPECT_EQ(cached->index(), 1);
    EXPECT_FALSE(cached->mouseEnabled());
    EXPECT_FALSE(cached->mouseChildren());
}

TEST_F(RenderDisplayTest, TransparentSnapshotLeavesUncoveredPixelsClear) {
    auto cached = Render::renderDisplay(layer, false, /*transparent=*/true);
    EXPECT_TRUE(cached->bitmap()->transparent());
    // Zero means alpha 0 as well as no colour, unlike the opaque black 0xFF000000 of the default
    // snapshot.
    EXPECT_EQ(cached->bitmap()->getPixel32(620, 100), 0u);
    EXPECT_EQ(cached->bitmap()->getPixel32(639, 479), kRed);
}

TEST_F(RenderDisplayTest, CachedBitmapShowsTheSnapshotWhereTheLayerStood) {
    // The result is dropped on purpose of the check: the parent alone now holds the picture, and
    // that is enough for it to be drawn.
    Render::renderDisplay(layer, false, true);
    fillRect(*layer, 0x0000FF, 0, 0, 10, 10);  // later changes of the frozen layer are not shown
    BitmapData picture(640, 480, false, 0xFFFFFFFF);
    picture.draw(*parent);
    // The layer stands at (50, 30), yet its green corner shows at (5, 5): the picture is drawn
    // from the parent's origin.
    EXPECT_EQ(picture.getPixel32(5, 5), kGreen);
    EXPECT_EQ(picture.getPixel32(630, 470), kRed);
    EXPECT_EQ(picture.getPixel32(300, 300), 0xFFFFFFFFu);
}

TEST_F(RenderDisplayTest, WithoutReplaceTheLayerStaysShown) {
    auto cached = Render::renderDisplay(layer, false, false, /*replace=*/false);
    EXPECT_EQ(parent->getChildIndex(layer.get()), 1);
    EXPECT_EQ(cached->parent(), nullptr);
    // The index is recorded even though the picture was not put into the parent.
    EXPECT_EQ(cached->index(), 1);
}

TEST_F(RenderDisplayTest, ReturnSourcePutsTheLayerBackAtItsOldIndex) {
    auto cached = Render::renderDisplay(layer);
    // Holds the bitmap data itself, because the picture lets go of it in returnSource and
    // disposed() is asked afterwards.
    auto snapshot = cached->bitmap();
    // The two insertions move the picture from index 1 to 3. The layer still goes to the recorded
    // index 1, not to where the picture stands now.
    parent->addChildAt(std::make_shared<Sprite>(), 0);
    parent->addChildAt(std::make_shared<Sprite>(), 0);
    cached->returnSource();
    EXPECT_EQ(parent->getChildIndex(layer.get()), 1);
    EXPECT_EQ(parent->getChildIndex(cached.get()), -1);
    EXPECT_EQ(parent->numChildren(), 5);
    EXPECT_TRUE(snapshot->disposed());
    EXPECT_EQ(cached->bitmap(), nullptr);
    EXPECT_EQ(cached->sourceSprite(), nullptr);
    EXPECT_EQ(cached->sourceParent(), nullptr);
}

TEST_F(RenderDisplayTest, ReturnSourceIntoAShrunkenParentPutsTheLayerLast) {
    auto cached = Render::renderDisplay(layer);
    parent->removeChild(below);
    parent->removeChild(above);
    // With the picture gone the parent is empty, so the recorded index 1 is past the end and must
    // be cut to 0.
    cached->returnSource();
    ASSERT_EQ(parent->numChildren(), 1);
    EXPECT_EQ(parent->getChildAt(0), layer);
}

TEST_F(RenderDisplayTest, ReturnSourceOfALayerLeftShownInAShrunkenParentPutsItLast) {
    auto cached = Render::renderDisplay(layer, false, false, /*replace=*/false);
    parent->removeChild(below);
    parent->removeChild(above);
    // The layer is already the parent's only child. Moving it to the recorded index 1 is out of
    // range once it is taken out, so it has to end at index 0.
    cached->returnSource();
    ASSERT_EQ(parent->numChildren(), 1);
    EXPECT_EQ(parent->getChildAt(0), layer);
    EXPECT_EQ(cached->bitmap(), nullptr);
}

TEST_F(RenderDisplayTest, ReturnSourceOfAPictureThatOnlyItsParentHolds) {
    Render::renderDisplay(layer);
    // A raw pointer adds no owner. returnSource removes the picture from its only holder while its
    // own method is still running, so it has to finish without relying on that holder. The pointer
    // is not used after the call.
    auto* cached = static_cast<CachedBitmap*>(parent->getChildAt(1).get());
    cached->returnSource();
    EXPECT_EQ(parent->getChildAt(1), layer);
}

TEST_F(RenderDisplayTest, PictureDoesNotKeepItsParentAlive) {
    auto cached = Render::renderDisplay(layer);
    std::weak_ptr<Sprite> watch = parent;
    parent.reset();
    // Expires only if the picture refers to its parent weakly; a strong reference would keep the
    // parent alive here.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(cached->sourceParent(), nullptr);
    // With no parent left there is nowhere to put the layer, and the call must simply leave it
    // off.
    cached->returnSource();
    EXPECT_EQ(layer->parent(), nullptr);
}

TEST_F(RenderDisplayTest, DestroyReleasesTheSnapshotAndTheReferences) {
    auto cached = Render::renderDisplay(layer);
    auto snapshot = cached->bitmap();
    cached->destroy();
    EXPECT_TRUE(snapshot->disposed());
    EXPECT_EQ(cached->sourceSprite(), nullptr);
    EXPECT_EQ(cached->sourceParent(), nullptr);
    EXPECT_EQ(parent->getChildIndex(cached.get()), 1) << "it may stay in the display";
    BitmapData picture(640, 480, false, 0xFFFFFFFF);
    picture.draw(*parent);  // drawing a destroyed picture is harmless
    // The white backing shows through where the snapshot was green before.
    EXPECT_EQ(picture.getPixel32(5, 5), 0xFFFFFFFFu);
    cached->returnSource();  // after destroy there is nothing to put back
    EXPECT_EQ(layer->parent(), nullptr);
}

TEST(RenderBodyTest, EmptyOrSubPixelSpriteGivesOneWhitePixel) {
    Sprite empty;
    Sprite sliver;
    // A width of 0.6 is cut to 0 whole pixels, as is the height of 0.4 below. Both then get the
    // same single white pixel as a sprite with no art.
    fillRect(sliver, 0xFF0000, 3, 3, 0.6, 40);
    Sprite flat;
    fillRect(flat, 0xFF0000, 3, 3, 40, 0.4);
    for (const Sprite* sprite : {&empty, &sliver, &flat}) {
        auto bitmap = Render::renderBody(*sprite);
        EXPECT_EQ(bitmap->width(), 1);
        EXPECT_EQ(bitmap->height(), 1);
        EXPECT_FALSE(bitmap->transparent());
        EXPECT_EQ(bitmap->getPixel32(0, 0), 0xFFFFFFFFu);
    }
}

TEST(RenderBodyTest, BitmapStartsAtTheBoundsCornerWithSizesCutToWholePixels) {
    Sprite sprite;
    sprite.setX(200);  // the sprite's place in its parent plays no part
    // With this rotation the bounds in the parent's space would have another size, so 50 x 30
    // proves that the local bounds are used.
    sprite.setRotation(30);
    // The sizes 50.7 and 30.2 are cut to 50 and 30, not rounded up. The last pixel (49, 29) thus
    // lies fully inside the art and is pure red, with no blend at the edge.
    fillRect(sprite, 0xFF0000, -10.5, -20, 50.7, 30.2);
    fillRect(sprite, 0x0000FF, -10.5, -20, 4, 4);
    auto bitmap = Render::renderBody(sprite);
    EXPECT_EQ(bitmap->width(), 50);
    EXPECT_EQ(bitmap->height(), 30);
    EXPECT_FALSE(bitmap->transparent());
    EXPECT_EQ(bitmap->getPixel32(0, 0), kBlue) << "pixel (0, 0) shows the local point (-10.5, -20)";
    EXPECT_EQ(bitmap->getPixel32(2, 2), kBlue);
    EXPECT_EQ(bitmap->getPixel32(49, 29), kRed);
    EXPECT_EQ(bitmap->getPixel32(10, 10), kRed);
}

}  // namespace
}  // namespace script::render
