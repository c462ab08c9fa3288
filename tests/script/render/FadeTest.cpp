/*
 * Drives Fade frame by frame and checks what stands in the parent's display list while a screen
 * fades. A fade swaps the screen for a bitmap snapshot and moves the snapshot's colour offsets. A
 * separate end step then takes the snapshot away, and for a fade-in puts the screen back. Nothing
 * moves until frame() steps the shared Engine::main(), so a fade of N frames needs N + 1 steps to
 * finish. That engine outlives each test, which is why the fixture clears it before and after.
 */
#include "script/render/Fade.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/tween/DisplayTween.h"

namespace script::render {
namespace {

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::Sprite;
using platform::tween::Engine;

// A container with three children; the middle one, a white 100 x 100 screen, is faded.
class FadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::tween::registerColorProperties();
        Engine::main().clear();
        parent->addChild(below);
        parent->addChild(screen);
        parent->addChild(above);
        screen->graphics().beginFill(0xFFFFFF);
        screen->graphics().drawRect(0, 0, 100, 100);
        screen->graphics().endFill();
    }
    void TearDown() override { Engine::main().clear(); }

    void frame() { Engine::main().step(); }
    // Gives null when the child at the index is not a Bitmap, so a caller can tell the snapshot
    // from the real screen.
    std::shared_ptr<Bitmap> snapshotAt(int index) const {
        return std::dynamic_pointer_cast<Bitmap>(parent->getChildAt(index));
    }
    // The colour the parent shows at a point.
    std::uint32_t shownAt(int x, int y) const {
        // The grey backing is neither the white of the screen nor the black of a full fade, so a
        // point that nothing covers can't pass for either.
        BitmapData picture(200, 200, false, 0xFF808080);
        picture.draw(*parent);
        return picture.getPixel32(x, y);
    }

    std::shared_ptr<Sprite> parent = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> below = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> screen = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> above = std::make_shared<Sprite>();
};

TEST_F(FadeTest, FadeInShowsBlackAtOnceReachesNormalOnFrameNAndReturnsTheScreenAfter) {
    auto shown = Fade::fadeIn(screen, 10);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_EQ(parent->getChildAt(1), shown);
    EXPECT_EQ(shown->x(), 0);
    EXPECT_EQ(shown->colorTransform().redOffset, Fade::MINIMUM);
    // The parent shows black here while the snapshot's own pixel, read below, is white: the fade
    // lies in the colour transform, and the bitmap data keeps the unfaded picture.
    EXPECT_EQ(shownAt(50, 50), 0xFF000000u) << "the snapshot shows black";
    auto snapshot = shown->bitmapData();
    EXPECT_EQ(snapshot->width(), 700);
    EXPECT_EQ(snapshot->height(), 525);
    EXPECT_FALSE(snapshot->transparent());
    EXPECT_EQ(snapshot->getPixel32(50, 50), 0xFFFFFFFFu);
    // The screen's art ends at 100 x 100, so this point shows what the opaque snapshot is filled
    // with where the screen draws nothing.
    EXPECT_EQ(snapshot->getPixel32(650, 500), 0xFF000000u) << "backed with black";

    for (int n = 1; n <= 9; ++n) {
        frame();
        EXPECT_LT(shown->colorTransform().redOffset, 0) << "frame " << n;
        EXPECT_EQ(shown->colorTransform().redOffset, shown->colorTransform().blueOffset);
        EXPECT_EQ(screen->parent(), nullptr) << "frame " << n;
    }
    frame();
    EXPECT_EQ(shown->colorTransform().redOffset, 0);
    EXPECT_EQ(shown->colorTransform().greenOffset, 0);
    EXPECT_EQ(shown->colorTransform().blueOffset, 0);
    EXPECT_EQ(screen->parent(), nullptr) << "still the snapshot on the 10th frame";
    EXPECT_EQ(shownAt(50, 50), 0xFFFFFFFFu);
    // Step 11 is the end step. The colours were already normal after step 10, so the swap back to
    // the screen is not visible.
    frame();
    EXPECT_EQ(parent->getChildAt(1), screen) << "the screen is back on the 11th frame";
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_TRUE(snapshot->disposed());
    EXPECT_EQ(parent->numChildren(), 3);
}

TEST_F(FadeTest, FadeOutTakesTheScreenOffAtOnceAndDropsTheSnapshotAfterFrameN) {
    Fade::fadeOut(screen, 5);
    EXPECT_EQ(screen->parent(), nullptr);
    // The snapshot is looked up by index: it must have taken the screen's place between the two
    // neighbours.
    auto shown = snapshotAt(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->colorTransform().redOffset, 0);
    EXPECT_EQ(shownAt(50, 50), 0xFFFFFFFFu) << "the picture looks like the screen";
    for (int n = 1; n <= 5; ++n) {
        frame();
        EXPECT_EQ(shown->parent(), parent.get()) << "frame " << n;
    }
    EXPECT_EQ(shown->colorTransform().redOffset, Fade::MINIMUM);
    EXPECT_EQ(shownAt(50, 50), 0xFF000000u);
    frame();
    EXPECT_EQ(shown->parent(), nullptr) << "gone on the 6th frame";
    EXPECT_EQ(screen->parent(), nullptr) << "the screen stays off";
    EXPECT_EQ(parent->numChildren(), 2);
}

TEST_F(FadeTest, FadeInEndPutsTheScreenWhereTheSnapshotStandsThen) {
    auto shown = Fade::fadeIn(screen, 3);
    frame();
    // Pushes the snapshot from index 1 to 2. The screen must follow it there and not return to the
    // index it had when the fade began.
    parent->addChildAt(std::make_shared<Sprite>(), 0);
    frame();
    frame();
    frame();
    EXPECT_EQ(parent->getChildIndex(screen.get()), 2);
    EXPECT_EQ(parent->numChildren(), 4);
}

TEST_F(FadeTest, CallersCallOfTheSameCountRunsRightAfterTheEndStep) {
    Fade::fadeOut(screen, 5);
    // The value -1 stays if the call does not run at all, so that failure looks different from a
    // wrong count.
    int seenChildren = -1;
    Engine::main().addTimeout(5, [&] { seenChildren = parent->numChildren(); });
    for (int n = 0; n < 6; ++n) frame();
    EXPECT_EQ(seenChildren, 2) << "the snapshot was already gone";
}

TEST_F(FadeTest, DelayHoldsBackTheTweenButNotTheEndStep) {
    // Two frames of delay leave the offset at MINIMUM and the third moves it, yet the screen is
    // back after step 5 = 4 + 1, just as without a delay.
    auto shown = Fade::fadeIn(screen, 4, 2);
    frame();
    frame();
    EXPECT_EQ(shown->colorTransform().redOffset, Fade::MINIMUM);
    frame();
    EXPECT_GT(shown->colorTransform().redOffset, Fade::MINIMUM);
    frame();
    frame();
    EXPECT_EQ(parent->getChildAt(1), screen);
}

TEST_F(FadeTest, ScreenWithoutAParentIsLeftAlone) {
    auto loose = std::make_shared<Sprite>();
    EXPECT_EQ(Fade::fadeIn(loose, 5), nullptr);
    Fade::fadeOut(loose, 5);
    // Seven steps go past 5 + 1, so an end step set by mistake would have run by now.
    for (int n = 0; n < 7; ++n) frame();
    EXPECT_EQ(loose->parent(), nullptr);
}

TEST_F(FadeTest, ScreenThatNobodyKeepsIsNotBroughtBack) {
    auto shown = Fade::fadeIn(screen, 2);
    // The fade-in took the screen out of the parent, so this drops the last reference unless the
    // fade holds one. The end step must then only remove the snapshot.
    screen.reset();
    for (int n = 0; n < 3; ++n) frame();
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_EQ(parent->numChildren(), 2);
}

}  // namespace
}  // namespace script::render
