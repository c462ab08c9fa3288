// Art drawn frame after frame: what the later frames show (painted from the picture the tree
// keeps of still art) matches a first drawing, and every change shows on the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PixelProbe.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using namespace display_test;

namespace {

using Make = std::function<std::shared_ptr<DisplayObject>()>;
using Change = std::function<void(DisplayObject&)>;

::testing::AssertionResult samePicture(const BitmapData& actual, const BitmapData& expected) {
    // Compares every pixel with a tolerance of 2 per channel, alpha included, which leaves room
    // for rounding. Both bitmaps are expected to have the same size, as only the expected one sets
    // the range.
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (!near(actual.getPixel32(x, y), expected.getPixel32(x, y), 2)) {
                return ::testing::AssertionFailure() << "at (" << x << ", " << y << ") " << std::hex
                                                     << actual.getPixel32(x, y) << " instead of "
                                                     << expected.getPixel32(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A 100 x 100 stage showing one object, drawn frame after frame into the same bitmap.
struct Frames {
    // The shared pointer is moved into the member before the body runs, so the stage gets the
    // member, not the emptied parameter.
    explicit Frames(std::shared_ptr<DisplayObject> o) : object(std::move(o)) { stage.addChild(object); }
    // The reference is to the one bitmap that each draw overwrites. Two pictures to be compared
    // must therefore come from two Frames objects.
    const BitmapData& draw(int frames = 1) {
        for (int i = 0; i < frames; ++i) stage.renderTo(frame);
        return frame;
    }
    Stage stage{100, 100};
    BitmapData frame{100, 100, false};
    std::shared_ptr<DisplayObject> object;
};

std::shared_ptr<BitmapData> stripes() {
    auto b = std::make_shared<BitmapData>(16, 16, true, 0xFF8B5A2B);
    // Fills rows 0-1, 4-5, 8-9 and 12-13; the rows between keep the opaque base colour.
    for (int y = 0; y < 16; y += 4) b->fillRect({0, static_cast<double>(y), 16, 2}, 0xC0203040);
    return b;
}

// Fractions, a turn and unequal scales keep edges and texture pixels off the device grid, where a
// kept picture would most easily differ from a direct drawing.
std::shared_ptr<DisplayObject> placed(std::shared_ptr<DisplayObject> o, double rotation = 27) {
    o->setX(50.3);
    o->setY(48.6);
    o->setRotation(rotation);
    o->setScaleX(1.3);
    o->setScaleY(0.8);
    return o;
}

std::shared_ptr<DisplayObject> outlinedPolygon() {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(2, 0x423609);
    s->graphics().beginFill(0x3080C0);
    s->graphics().moveTo(-30, -10);
    s->graphics().lineTo(25, -20);
    s->graphics().lineTo(35, 15);
    // The same curve as a quadratic one from (35, 15) to (-30, 10) with its control point at (10,
    // 40): each cubic control lies two thirds of the way from an end to it, as in 35 + 2/3 x (10 -
    // 35) = 55/3.
    s->graphics().cubicCurveTo(55.0 / 3, 95.0 / 3, -10.0 / 3, 30, -30, 10);
    s->graphics().endFill();
    s->graphics().lineStyle(0, 0xFF0000);  // a hairline, measured on the device
    s->graphics().moveTo(-35, 0);
    s->graphics().lineTo(35, 0);
    return placed(s);
}

std::shared_ptr<DisplayObject> woodPlank() {
    auto s = std::make_shared<Shape>();
    Matrix m;
    // Puts the middle of the 16 x 16 texture on the shape's origin.
    m.translate(-8, -8);
    s->graphics().lineStyle(1, 0x423609);
    s->graphics().beginBitmapFill(stripes(), m, true, true);
    s->graphics().drawRect(-40, -12, 80, 24);
    s->graphics().endFill();
    return placed(s);
}

std::shared_ptr<DisplayObject> smoothSprite() { return placed(std::make_shared<Bitmap>(stripes(), true)); }

std::shared_ptr<DisplayObject> halfSeenCircle() {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xC04030);
    s->graphics().drawCircle(0, 0, 30);
    // The alpha belongs to the object, not to the fill, so it has to be applied when the recorded
    // art is painted.
    s->setAlpha(0.5);
    return placed(s);
}

std::shared_ptr<DisplayObject> tintedGroup() {
    auto group = std::make_shared<Sprite>();
    group->graphics().beginFill(0x00FF00);
    group->graphics().drawRoundRect(-30, -30, 60, 60, 12);
    auto inner = std::make_shared<Shape>();
    inner->graphics().beginFill(0xFF0000);
    inner->graphics().drawCircle(10, 5, 15);
    group->addChild(inner);
    // Set on the group, so it covers the group's own square as well as the circle inside: red is
    // halved, green stays, and everything becomes three quarters opaque.
    ColorTransform ct;
    ct.redMultiplier = 0.5;
    ct.alphaMultiplier = 0.75;
    group->setColorTransform(ct);
    return placed(group);
}

std::shared_ptr<DisplayObject> plainBoxes() {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(10.5, 10.25, 40, 30);
    s->graphics().drawRect(20, 20, 10, 10);
    // Without a turn the edges run along the pixel rows but still fall between them. The right
    // edge lands at 50.3 + 1.3 x 50.5 = 115.95, past the stage, so the shape is also cut off.
    return placed(s, 0);
}

// Holds a function rather than an object, so that each call gives a new object that has not been
// drawn yet.
struct Kind {
    const char* name;
    Make make;
};

const Kind KINDS[] = {{"outlined polygon", outlinedPolygon}, {"bitmap-filled plank", woodPlank},
                      {"smoothed bitmap", smoothSprite},      {"circle at half alpha", halfSeenCircle},
                      {"tinted group", tintedGroup},          {"plain boxes", plainBoxes}};

TEST(StillArtRedraw, LaterFramesShowWhatTheFirstShows) {
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        Frames first(kind.make());
        Frames still(kind.make());
        still.draw(3);
        // Sets the fourth frame of one object against the very first of its twin. The twin is
        // separate because drawing the same object for both would leave no untouched first frame.
        EXPECT_TRUE(samePicture(still.draw(), first.draw()));
    }
}

TEST(StillArtRedraw, ChangesShowOnTheNextFrame) {
    struct Case {
        const char* name;
        Make make;
        Change change;
    };
    // The casts in these changes are unchecked, so each case below must pair a change with a maker
    // of the right type: this one needs a Shape, the next three a Bitmap.
    auto redrawnBlue = [](DisplayObject& o) {
        auto& g = static_cast<Shape&>(o).graphics();
        g.clear();
        g.beginFill(0x0000FF);
        g.drawCircle(0, 0, 20);
    };
    auto fillBitmap = [](DisplayObject& o) {
        auto& b = static_cast<Bitmap&>(o);
        // Writes into the shared data without touching the Bitmap itself; the display must notice
        // all the same.
        b.bitmapData()->fillRect({0, 0, 16, 8}, 0xFF00FF00);
    };
    auto newData = [](DisplayObject& o) {
        static_cast<Bitmap&>(o).setBitmapData(std::make_shared<BitmapData>(16, 16, false, 0xFF0000FF));
    };
    auto disposed = [](DisplayObject& o) { static_cast<Bitmap&>(o).bitmapData()->dispose(); };
    // The fractions stay the same (50.3 becomes 57.3, 48.6 becomes 45.6), so edges fall on pixels
    // just as before and the picture only shifts.
    auto wholePixels = [](DisplayObject& o) {
        o.setX(o.x() + 7);
        o.setY(o.y() - 3);
    };
    // 50.3 becomes 50.7, which changes how far the edge pixels are covered, so the earlier picture
    // merely shifted would be wrong.
    auto fraction = [](DisplayObject& o) { o.setX(o.x() + 0.4); };
    auto turned = [](DisplayObject& o) { o.setRotation(o.rotation() + 10); };
    for (const Case& c : {Case{"art recorded anew", outlinedPolygon, redrawnBlue},
                          Case{"bitmap pixels changed", smoothSprite, fillBitmap},
                          Case{"other bitmap data", smoothSprite, newData},
                          Case{"bitmap data disposed", smoothSprite, disposed},
                          Case{"moved by whole pixels", outlinedPolygon, wholePixels},
                          Case{"plank moved by whole pixels", woodPlank, wholePixels},
                          Case{"moved by a fraction of a pixel", outlinedPolygon, fraction},
                          Case{"turned", woodPlank, turned},
                          Case{"group moved by whole pixels", tintedGroup, wholePixels}}) {
        SCOPED_TRACE(c.name);
        Frames still(c.make());
        still.draw(3);
        c.change(*still.object);
        auto twin = c.make();
        // The twin gets the change before it is ever drawn, so its frame cannot contain anything
        // from the earlier state.
        c.change(*twin);
        Frames fresh(twin);
        EXPECT_TRUE(samePicture(still.draw(), fresh.draw()));
    }
}

TEST(StillArtRedraw, PlankShowsItsTextureChangedAfterItWasDrawn) {
    auto texture = stripes();
    auto s = std::make_shared<Shape>();
    s->graphics().beginBitmapFill(texture, Matrix::identity(), true, true);
    s->graphics().drawRect(-40, -12, 80, 24);
    Frames still(placed(s));
    still.draw(3);
    // Only the texture is changed; the shape that fills with it receives no call.
    texture->fillRect(texture->rect(), 0xFF00FF00);
    // The pixel lies at the plank's placement point, the middle of its rectangle, so it is fully
    // covered and the colour must match exactly.
    EXPECT_EQ(still.draw().getPixel32(50, 48), GREEN);
}

TEST(StillArtRedraw, CustomDrawingsAreDrawnAnewEveryFrame) {
    std::uint32_t colour = RED;
    auto s = std::make_shared<Shape>();
    // Takes colour by reference, so the later assignment reaches the drawing without the shape
    // being told.
    s->graphics().drawCustom({0, 0, 40, 40}, [&colour](cairo_t* cr) {
        cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                             (colour & 0xFF) / 255.0);
        cairo_rectangle(cr, 0, 0, 40, 40);
        cairo_fill(cr);
    });
    Frames still(placed(s));
    still.draw(3);
    colour = BLUE;
    // The pixel falls inside the turned 40 x 40 square, at about (9, 2) in its own coordinates, so
    // no edge blending affects it.
    EXPECT_EQ(still.draw().getPixel32(60, 55), BLUE);
}

TEST(StillArtRedraw, SmoothedSnapshotOfArtDrawnUnsmoothed) {
    auto make = [] { return placed(std::make_shared<Bitmap>(stripes(), false)); };
    auto still = make();
    const Matrix m = still->matrix();
    BitmapData unsmoothed(100, 100, false), fromStill(100, 100, false), fromFresh(100, 100, false);
    // Repeated drawing without smoothing gives the tree the chance to keep an unsmoothed picture,
    // which the smoothed draw below must not reuse.
    for (int i = 0; i < 3; ++i) unsmoothed.draw(*still, &m);
    fromStill.draw(*still, &m, nullptr, nullptr, true);
    auto twin = make();
    // The twin has not been drawn before, so this is the smoothed result with no earlier picture
    // behind it.
    fromFresh.draw(*twin, &m, nullptr, nullptr, true);
    EXPECT_TRUE(samePicture(fromStill, fromFresh));
}

}  // namespace
