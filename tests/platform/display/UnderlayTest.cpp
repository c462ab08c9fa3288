// The still bottom of a stage kept flattened: while a piece moves above still layers, the
// redraw copies the layers' pixels instead of painting them again, and whatever changes at or
// below the piece (or shifts the tree under it) shows as a frame drawn whole shows it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/support/OutlinedBox.h"
#include "platform/display/support/RedrawCheck.h"

namespace {

using namespace platform::display;

constexpr int W = 160;
constexpr int H = 120;

std::shared_ptr<Shape> box(std::uint32_t rgb, double x, double y, double w, double h, double alpha = 1) {
    return redraw_check::outlinedBox(rgb, x, y, w, h, alpha);
}

// A level in small: a backdrop picture, walls in a layer of their own, then a layer of items in
// which one piece swings to and fro over the walls, and a frame above it all.
struct LayerScene {
    LayerScene() {
        stage.setBackgroundColor(0x203040);
        backdrop->fillRect({0, 0, 40, 30}, 0xFF608040);
        backdrop->fillRect({10, 10, 20, 10}, 0xFFC0A060);
        auto back = std::make_shared<Bitmap>(backdrop, true);
        back->setScaleX(4);
        back->setScaleY(4);
        stage.addChild(back);
        walls->addChild(box(0x808080, 20, 60, 120, 12));
        walls->addChild(hiddenWall);
        hiddenWall->setVisible(false);
        walls->addChild(box(0x606060, 70.5, 20.25, 14, 40, 0.8));
        stage.addChild(walls);
        resting->setRotation(12);
        items->addChild(resting);
        items->addChild(piece);
        items->addChild(box(0xF0F0F0, 120, 90, 10, 10));
        items->setX(2);
        stage.addChild(items);
        stage.addChild(box(0x000000, 0, 0, W, 4));
    }

    // Plays frames in which the piece swings between a few places, comparing each redraw
    // with a frame drawn whole.
    ::testing::AssertionResult swing(int frames, int first = 1) {
        return check.play(
            frames,
            [&](int frame) {
                piece->setX(40 + 13.5 * (frame % 4));
                piece->setRotation(7.0 * (frame % 3));
            },
            first);
    }

    Stage stage{W, H};
    // Within the one level that still art kept as a picture may round to.
    redraw_check::RedrawCheck check{stage, {.tolerance = 1, .name = "underlay"}};
    std::shared_ptr<BitmapData> backdrop = std::make_shared<BitmapData>(40, 30, false, 0xFF304050);
    std::shared_ptr<Sprite> walls = std::make_shared<Sprite>();
    std::shared_ptr<Shape> hiddenWall = box(0xFF0000, 30, 30, 20, 20);
    std::shared_ptr<Sprite> items = std::make_shared<Sprite>();
    std::shared_ptr<Shape> resting = box(0x40A0E0, 100, 30, 20, 20);
    std::shared_ptr<Shape> piece = box(0xE08030, 40, 50, 16, 24, 0.9);
};

struct Layers : ::testing::Test, LayerScene {};

TEST_F(Layers, ABottomIsKeptUpToTheMovingPieceAndItsTilesArePaintedOnce) {
    ASSERT_TRUE(swing(12));
    ASSERT_TRUE(stage.underlay().active());
    // The bottom ends at the piece: the backdrop, the walls and the resting item lie in it.
    const PaintPlace& end = stage.underlay().end();
    ASSERT_EQ(end.steps.size(), 2u);
    EXPECT_EQ(end.steps[0].child, items.get());
    EXPECT_EQ(end.steps[1].child, piece.get());
    const long painted = stage.underlay().tilesPainted();
    EXPECT_GT(painted, 0);
    ASSERT_TRUE(swing(12, 13));
    EXPECT_EQ(stage.underlay().tilesPainted(), painted) << "tiles the piece came back over were painted again";
}

// After the bottom is taken, each change shows on the next redraws as a whole frame shows it.
TEST_F(Layers, ChangesAtOrUnderTheBottomShowAsInAWholeFrame) {
    struct Case {
        const char* name;
        std::function<void(LayerScene&)> change;
        // Whether a bottom is kept again once the piece swung on for a while.
        bool keptAgain = true;
    };
    const std::vector<Case> cases = {
        {"a wall moved", [](LayerScene& l) { l.walls->getChildAt(0)->setY(64.5); }},
        {"the walls' layer faded", [](LayerScene& l) { l.walls->setAlpha(0.5); }},
        {"the items' layer moved", [](LayerScene& l) { l.items->setX(-3.25); }},
        {"the items' layer faded", [](LayerScene& l) { l.items->setAlpha(0.6); }},
        {"a resting item turned", [](LayerScene& l) { l.resting->setRotation(40); }},
        {"a resting item taken away", [](LayerScene& l) { l.items->removeChild(l.resting); }},
        {"a hidden wall taken away", [](LayerScene& l) { l.walls->removeChild(l.hiddenWall); }},
        {"a hidden item put under the piece",
         [](LayerScene& l) {
             auto hidden = box(0x00FF00, 50, 50, 30, 30);
             hidden->setVisible(false);
             l.items->addChildAt(hidden, 0);
         }},
        {"a hidden wall shown", [](LayerScene& l) { l.hiddenWall->setVisible(true); }},
        {"a layer put at the bottom", [](LayerScene& l) { l.stage.addChildAt(box(0xFFFF00, 0, 0, 50, 50), 0); }},
        {"the backdrop's pixels changed", [](LayerScene& l) { l.backdrop->fillRect({0, 0, 12, 12}, 0xFF0000FF); }},
        {"the background colour changed", [](LayerScene& l) { l.stage.setBackgroundColor(0x804020); }},
        {"the piece put under the walls", [](LayerScene& l) { l.stage.addChildAt(l.piece, 1); }},
        {"the piece taken away", [](LayerScene& l) { l.items->removeChild(l.piece); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerScene layers;
        ASSERT_TRUE(layers.swing(12));
        ASSERT_TRUE(layers.stage.underlay().active());
        c.change(layers);
        EXPECT_TRUE(layers.swing(12, 13));
        EXPECT_EQ(layers.stage.underlay().active(), c.keptAgain);
    }
}

TEST_F(Layers, AFrameDrawnWholeForgetsTheBottom) {
    ASSERT_TRUE(swing(12));
    ASSERT_TRUE(stage.underlay().active());
    stage.setX(0.5);
    ASSERT_TRUE(check.compare(13));
    EXPECT_FALSE(stage.underlay().active());
    stage.setX(0);
    EXPECT_TRUE(swing(12, 14));
}

}  // namespace
