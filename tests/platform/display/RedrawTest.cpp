// Redrawing a stage by parts: after every kind of change the kept frame shows what a frame
// drawn whole shows, and only the parts that changed are drawn again.
#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/support/OutlinedBox.h"
#include "platform/display/support/RedrawCheck.h"

namespace {

using namespace platform::display;

constexpr int W = 160;
constexpr int H = 120;
// 160 x 120 = 19200 pixels, the count expected when a redraw draws the whole frame.
constexpr long ALL = static_cast<long>(W) * H;

std::shared_ptr<Shape> box(std::uint32_t rgb, double x, double y, double w, double h) {
    return redraw_check::outlinedBox(rgb, x, y, w, h, 0.8);
}

// A small scene with one object of each kind, some overlapping; several objects show the
// same bitmap data.
struct SceneObjects {
    // Children are added from the bottom up: back first, front last. Tests rely on these places,
    // for example when one puts front at index 0.
    SceneObjects() {
        stage.setBackgroundColor(0x406080);
        // Only the upper half of the 16 x 16 texture gets this colour.
        texture->fillRect({0, 0, 16, 8}, 0xFFC08040);
        stage.addChild(back);
        // The fractions put edges between pixels, so a redraw has to take in the partly covered
        // pixels at the rim as well.
        group->setX(60.25);
        group->setY(20.5);
        group->addChild(circle);
        circle->graphics().beginFill(0x30C060);
        circle->graphics().drawCircle(0, 0, 14);
        text->setText("Bolts");
        text->setX(4);
        text->setY(30);
        text->setWidth(60);
        text->setHeight(20);
        group->addChild(text);
        stage.addChild(group);
        picture->setX(100.5);
        picture->setY(70.25);
        picture->setRotation(20);
        stage.addChild(picture);
        plain->setX(20);
        plain->setY(80);
        stage.addChild(plain);
        // The texture is now shown in three places, by picture, plain and this fill, so one write
        // to its pixels has to bring a redraw in all of them.
        filled->graphics().beginBitmapFill(texture, Matrix::identity(), true, false);
        filled->graphics().drawRect(0, 0, 30, 20);
        filled->setX(120);
        filled->setY(10);
        stage.addChild(filled);
        for (std::uint32_t rgb : {0xFF0000u, 0xFFFF00u}) {
            auto frame = std::make_shared<Shape>();
            frame->graphics().beginFill(rgb);
            // The red frame has no green bits and gets radius 6, the yellow one has them and gets
            // radius 10. Going from one frame to the other thus changes the area covered as well
            // as the colour.
            frame->graphics().drawCircle(0, 0, 6 + (rgb & 0xFF00 ? 4 : 0));
            clip->addFrame({frame});
        }
        // The clip rests on its first frame. Frames count from 1, so gotoAndStop(1) changes
        // nothing and gotoAndStop(2) shows the larger circle.
        clip->stop();
        clip->setX(140);
        clip->setY(100);
        stage.addChild(clip);
        stage.addChild(front);
    }

    // Applies the change and checks the next redraw against a whole frame.
    ::testing::AssertionResult afterChange(const std::function<void()>& change) {
        // The first comparison gets the initial drawing out of the way, so the second one has
        // nothing but the change to pick up. If the first fails, its result is returned and the
        // change is not made.
        if (auto first = check.compare(0); !first) return first;
        change();
        return check.compare(1);
    }

    // Members are built in the order declared: stage has to come before check, which is
    // constructed on it, and texture before picture and plain, which take its pointer.
    Stage stage{W, H};
    redraw_check::RedrawCheck check{stage};
    std::shared_ptr<BitmapData> texture = std::make_shared<BitmapData>(16, 16, true, 0xFF2050A0);
    std::shared_ptr<Shape> back = box(0xE0E0E0, 10, 10, 50, 40);
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
    std::shared_ptr<Shape> circle = std::make_shared<Shape>();
    std::shared_ptr<TextField> text = std::make_shared<TextField>();
    std::shared_ptr<Bitmap> picture = std::make_shared<Bitmap>(texture, true);
    std::shared_ptr<Bitmap> plain = std::make_shared<Bitmap>(texture);
    std::shared_ptr<Shape> filled = std::make_shared<Shape>();
    std::shared_ptr<MovieClip> clip = std::make_shared<MovieClip>();
    std::shared_ptr<Shape> front = box(0xA02060, 40, 30, 30, 30);
};

// SceneObjects is kept apart from the gtest base so that a test can also build scenes of its own,
// as the table of changes does for each case.
struct Scene : ::testing::Test, SceneObjects {};

TEST_F(Scene, TheFirstRedrawDrawsAllAndAStillFrameNothing) {
    ASSERT_TRUE(check.compare(0));
    EXPECT_EQ(check.redrawnPixels(), ALL);
    ASSERT_TRUE(check.compare(1));
    // Nothing changed since the last comparison, so not one pixel may be drawn again.
    EXPECT_EQ(check.redrawnPixels(), 0);
    // Values set again to what they are change nothing.
    back->setX(back->x());
    group->setAlpha(1);
    text->setText("Bolts");
    clip->gotoAndStop(1);
    ASSERT_TRUE(check.compare(2));
    EXPECT_EQ(check.redrawnPixels(), 0);
}

// Each change shows on the next redraw, which draws less than the whole frame.
TEST_F(Scene, EveryChangeIsRedrawnWhereItHappened) {
    struct Case {
        const char* name;
        std::function<void(SceneObjects&)> change;
    };
    const std::vector<Case> cases = {
        {"moved by a fraction", [](SceneObjects& s) { s.back->setX(13.7); }},
        {"turned", [](SceneObjects& s) { s.front->setRotation(33); }},
        {"scaled", [](SceneObjects& s) { s.front->setScaleY(0.6); }},
        {"faded", [](SceneObjects& s) { s.front->setAlpha(0.4); }},
        {"hidden", [](SceneObjects& s) { s.front->setVisible(false); }},
        {"tinted", [](SceneObjects& s) {
             // Set on the container: circle and text must be drawn again although neither was
             // touched itself.
             ColorTransform ct;
             ct.redMultiplier = 0.2;
             ct.blueOffset = 90;
             s.group->setColorTransform(ct);
         }},
        {"container moved", [](SceneObjects& s) { s.group->setY(31.4); }},
        {"container turned", [](SceneObjects& s) { s.group->setRotation(-15); }},
        {"graphics drawn again", [](SceneObjects& s) {
             // The old circle spans x from -14 to 14 and the new one from 12 to 28, so both the
             // place left and the place taken have to be redrawn.
             s.circle->graphics().clear();
             s.circle->graphics().beginFill(0xFFFFFF);
             s.circle->graphics().drawCircle(20, 5, 8);
         }},
        {"text changed", [](SceneObjects& s) { s.text->setText("Monsters"); }},
        {"text box narrowed", [](SceneObjects& s) { s.text->setWidth(20); }},
        {"child added", [](SceneObjects& s) { s.group->addChild(box(0x00FFFF, -20, -20, 12, 12)); }},
        {"child removed", [](SceneObjects& s) { s.group->removeChild(s.circle); }},
        {"child moved to another parent", [](SceneObjects& s) { s.stage.addChild(s.circle); }},
        {"children reordered", [](SceneObjects& s) { s.stage.setChildIndex(s.front, 0); }},
        {"clip on another frame", [](SceneObjects& s) { s.clip->gotoAndStop(2); }},
        {"bitmap filled", [](SceneObjects& s) { s.texture->fillRect({4, 4, 8, 8}, 0xFF00FF00); }},
        {"bitmap pixel set", [](SceneObjects& s) { s.texture->setPixel32(2, 2, 0xFFFFFFFF); }},
        {"bitmap drawn into", [](SceneObjects& s) {
             // The mark exists only during this call; what must be noticed is the change in the
             // texture, not an object on the stage.
             auto mark = box(0xFFFFFF, 2, 2, 5, 5);
             s.texture->draw(*mark);
         }},
        {"bitmap disposed", [](SceneObjects& s) { s.texture->dispose(); }},
        {"bitmap data replaced", [](SceneObjects& s) {
             // The new data is 10 x 30 instead of 16 x 16, so the area covered changes along with
             // the pixels.
             s.picture->setBitmapData(std::make_shared<BitmapData>(10, 30, false, 0xFF804000));
         }},
        {"flattened to nothing", [](SceneObjects& s) { s.group->setScaleX(0); }},
        {"many children removed", [](SceneObjects& s) {
             for (int i = 0; i < 12; ++i) s.stage.addChild(box(0x101010 * i, i * 12, 100, 10, 10));
             // The added boxes must have been drawn once, or their removal would leave nothing to
             // clear. A failed ASSERT only leaves this lambda, but the test still counts as
             // failed.
             ASSERT_TRUE(s.check.compare(100));
             s.stage.removeChildren();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so that no change carries over into the next.
        SceneObjects scene;
        EXPECT_TRUE(scene.afterChange([&] { c.change(scene); }));
        // Guards against a case whose change shows nowhere: the frames would match and the
        // comparison alone would pass.
        EXPECT_GT(scene.check.redrawnPixels(), 0);
        // This case empties the stage, so its redraw may rightly cover more than half the frame.
        if (std::string(c.name) != "many children removed") {
            EXPECT_LT(scene.check.redrawnPixels(), ALL / 2);
        }
        // One redraw must settle the change completely; the next finds nothing left to do.
        EXPECT_TRUE(scene.check.compare(2));
        EXPECT_EQ(scene.check.redrawnPixels(), 0);
    }
}

TEST_F(Scene, ChangesBelowAHiddenContainerShowWhenItIsShownAgain) {
    ASSERT_TRUE(check.compare(0));
    group->setVisible(false);
    ASSERT_TRUE(check.compare(1));
    // These changes show nowhere while group is hidden, so no pixels are drawn for them, yet they
    // must not be forgotten.
    circle->setX(-10);
    text->setText("Hidden");
    ASSERT_TRUE(check.compare(2));
    EXPECT_EQ(check.redrawnPixels(), 0);
    group->setVisible(true);
    // Now circle and text have to appear in their changed state, not as they were when group was
    // hidden.
    EXPECT_TRUE(check.compare(3));
    // The same when it was flattened to nothing and comes back by its scale.
    group->setScaleY(0);
    ASSERT_TRUE(check.compare(4));
    circle->setY(12);
    ASSERT_TRUE(check.compare(5));
    group->setScaleY(1);
    EXPECT_TRUE(check.compare(6));
}

TEST_F(Scene, AnObjectTakenOffAndBroughtBackElsewhere) {
    ASSERT_TRUE(check.compare(0));
    stage.removeChild(group);
    ASSERT_TRUE(check.compare(1));
    // Changed while off the stage, so the redraw after the return must work from the new position
    // and scale, not from those last drawn.
    group->setX(90);
    circle->setScaleX(2);
    ASSERT_TRUE(check.compare(2));
    stage.addChildAt(group, 1);
    EXPECT_TRUE(check.compare(3));
    // Taken off and destroyed.
    std::weak_ptr<Shape> gone = front;
    stage.removeChild(front);
    // Drops the last owner before the next redraw, which therefore has to clear the old place
    // without the object's help.
    front.reset();
    // Fails if anything, the stage's own bookkeeping included, still holds the shape.
    ASSERT_TRUE(gone.expired());
    EXPECT_TRUE(check.compare(4));
}

TEST_F(Scene, ChangesOverManyFramesAddUpUntilTheNextRedraw) {
    ASSERT_TRUE(check.compare(0));
    // The shape moves 47.5 and turns 100 degrees in all, with no redraw between. The kept frame
    // still shows the places from before the first step, so those have to be cleared, not just the
    // last step's.
    for (int i = 0; i < 5; ++i) {
        back->setX(back->x() + 9.5);
        front->setRotation(front->rotation() + 20);
    }
    clip->gotoAndStop(2);
    EXPECT_TRUE(check.compare(1));
}

TEST_F(Scene, ANewBackgroundRedrawsAll) {
    ASSERT_TRUE(check.compare(0));
    stage.setBackgroundColor(0x000000);
    EXPECT_TRUE(check.compare(1));
    // The background can show through at any pixel, so no part of the kept frame may be reused.
    EXPECT_EQ(check.redrawnPixels(), ALL);
}

// A subclass that draws from a value of its own tells the tree when the value changes.
class Gauge : public DisplayObject {
public:
    void setLevel(double v) {
        level_ = v;
        invalidate();
    }

protected:
    void drawContent(const DrawContext& ctx, const Matrix&) const override {
        cairo_rectangle(ctx.cr, 0, 0, level_, 6);
        cairo_set_source_rgb(ctx.cr, 1, 0.5, 0);
        cairo_fill(ctx.cr);
    }
    // The bounds stay 40 wide whatever the level, which holds for levels from 0 to 40; the test
    // uses 10 and 35.
    void addContentBounds(const Matrix& toTarget, bool, BoundsBuilder& out) const override {
        out.add(Rect{0, 0, 40, 6}, toTarget);
    }

private:
    double level_ = 10;
};

TEST_F(Scene, DrawingsOfTheirOwnAreRedrawnWhenTheyAskOrEveryTime) {
    auto gauge = std::make_shared<Gauge>();
    gauge->setY(4);
    stage.addChild(gauge);
    ASSERT_TRUE(check.compare(0));
    gauge->setLevel(35);
    EXPECT_TRUE(check.compare(1));

    // Custom drawings may show something new at every draw, unannounced.
    double width = 0;
    auto custom = std::make_shared<Shape>();
    // The function reads width by reference, so its picture changes without any call on the shape.
    // The stage keeps the shape after the test body ends, when width is gone, so the last draw has
    // to happen before that.
    custom->graphics().drawCustom({0, 0, 20, 20}, [&width](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, width, 20);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
    custom->setY(90);
    stage.addChild(custom);
    // Widths 6, 9, 12 and 15, all within the declared 20 x 20 box. Numbering goes on from the two
    // comparisons above.
    for (int frame = 2; frame < 6; ++frame) {
        width = frame * 3;
        EXPECT_TRUE(check.compare(frame));
        EXPECT_GT(check.redrawnPixels(), 0);
    }
}

TEST_F(Scene, TheWholeFrameSwitchDrawsEveryFrameWhole) {
    stage.setRedrawWhole(true);
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(check.compare(frame));
        EXPECT_EQ(check.redrawnPixels(), ALL);
    }
    // Changed while the switch is still on; the first redraw after it is turned off is whole once
    // more, and only the one after that goes by parts.
    back->setX(30);
    stage.setRedrawWhole(false);
    EXPECT_TRUE(check.compare(3));
    EXPECT_EQ(check.redrawnPixels(), ALL);
    front->setY(50);
    EXPECT_TRUE(check.compare(4));
    EXPECT_LT(check.redrawnPixels(), ALL / 2);
}

TEST(RedrawOfTwoStages, AnObjectMovedToAnotherStageIsDrawnWholeThere) {
    Stage first{W, H}, second{W, H};
    redraw_check::RedrawCheck one{first}, two{second};
    auto shape = box(0xFF8000, 30, 30, 40, 20);
    first.addChild(shape);
    ASSERT_TRUE(one.compare(0));
    // Both stages have their first whole drawing behind them, so the pixels counted later come
    // from the move alone.
    ASSERT_TRUE(two.compare(0));
    // There is no removeChild on the first stage: adding the shape here takes it from there, and
    // that stage must clear the place it left.
    second.addChild(shape);
    EXPECT_TRUE(one.compare(1));
    EXPECT_TRUE(two.compare(1));
    EXPECT_GT(one.redrawnPixels(), 0);
    EXPECT_GT(two.redrawnPixels(), 0);
}

}  // namespace
