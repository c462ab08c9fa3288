// Pixel probes of drawn shapes, bitmap fills, flips, alpha and colour transforms.
#include <gtest/gtest.h>

#include <memory>

#include "PixelProbe.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using namespace display_test;

namespace {

// Coordinates are pixels of the rendered bitmap, and the colour is written alpha first: 0xFF800000
// is an opaque half-bright red.
struct Probe {
    int x, y;
    std::uint32_t expected;
};

// EXPECT_PRED3 does not end the test, so one wrong pixel does not hide the probes after it.
// std::hex is streamed after the coordinates, which therefore still print in decimal while the
// colour prints in hex.
void expectPixels(const BitmapData& bmp, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
        EXPECT_PRED3(near, bmp.getPixel32(p.x, p.y), p.expected, 2)
            << "at (" << p.x << ", " << p.y << ") got " << std::hex << bmp.getPixel32(p.x, p.y);
    }
}

// A 4 x 4 bitmap of four 2 x 2 quadrants: red, green / blue, black.
std::shared_ptr<BitmapData> quadrants() {
    // A fresh bitmap is built at each call, so a test may repaint or dispose of its own without
    // touching the others.
    auto b = std::make_shared<BitmapData>(4, 4, false);
    b->fillRect({0, 0, 2, 2}, RED);
    b->fillRect({2, 0, 2, 2}, GREEN);
    b->fillRect({0, 2, 2, 2}, BLUE);
    b->fillRect({2, 2, 2, 2}, BLACK);
    return b;
}

TEST(Drawing, FilledRectangleWithOutline) {
    auto s = std::make_shared<Shape>();
    // A line lies half on each side of its path. Width 4 on a rectangle ending at y = 60 covers 58
    // to 62, so the probe at y = 61 is blue although it is outside the rectangle, and y = 70 is
    // background.
    s->graphics().lineStyle(4, 0x0000FF);
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(20, 20, 60, 40);
    s->graphics().endFill();
    auto bmp = renderOnStage(s);
    expectPixels(*bmp, {{50, 40, RED}, {20, 40, BLUE}, {50, 61, BLUE}, {50, 70, WHITE}, {10, 10, WHITE}});
}

TEST(Drawing, FillClosesAnOpenPathAndLinesWithoutFill) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x00FF00);
    s->graphics().moveTo(10, 10);
    s->graphics().lineTo(90, 10);
    // The closing edge makes a triangle whose long side is x + y = 100: (20, 20) sums to 40 and is
    // inside, (60, 60) sums to 120 and is outside.
    s->graphics().lineTo(10, 90);  // closed back to (10, 10) by the fill
    // Starting a new fill while one is open ends the earlier one, so the green triangle must
    // survive without an endFill of its own.
    s->graphics().beginFill(0x0000FF);
    s->graphics().drawRect(70, 70, 20, 20);
    s->graphics().endFill();
    // Set after endFill, so the stroke has no fill to go with it. Width 2 at x = 95 covers 94 to
    // 96.
    s->graphics().lineStyle(2, 0xFF0000);
    s->graphics().moveTo(95, 0);
    s->graphics().lineTo(95, 100);
    auto bmp = renderOnStage(s);
    expectPixels(*bmp, {{20, 20, GREEN}, {60, 60, WHITE}, {80, 80, BLUE}, {95, 50, RED}});
}

TEST(Drawing, EvenOddLeavesAHoleWhereRectanglesOverlap) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x000000);
    s->graphics().drawRect(10, 10, 80, 80);
    // Both rectangles belong to one fill. A point inside both, such as (50, 50), is enclosed
    // twice, an even count, and stays empty; (80, 50) is past the inner right edge at 70 and is
    // enclosed once.
    s->graphics().drawRect(30, 30, 40, 40);
    s->graphics().endFill();
    auto bmp = renderOnStage(s);
    expectPixels(*bmp, {{20, 20, BLACK}, {50, 50, WHITE}, {80, 50, BLACK}});
}

TEST(Drawing, CircleAndEllipse) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    // Takes the centre and radius, while drawEllipse below takes the corner and size of a box.
    // (34, 34) is inside the circle's bounding box of 30 to 70 but 16 away on both axes, a
    // distance of about 22.6, so a square drawn by mistake would fail there.
    s->graphics().drawCircle(50, 50, 20);
    s->graphics().beginFill(0x0000FF);
    // Centre (50, 90) with radii 50 and 10. The probe (2, 81) is in the box but outside the curve:
    // (48/50)² + (9/10)² is about 1.73, more than 1.
    s->graphics().drawEllipse(0, 80, 100, 20);
    s->graphics().endFill();
    auto bmp = renderOnStage(s);
    expectPixels(*bmp, {{50, 50, RED}, {50, 31, RED}, {68, 50, RED}, {34, 34, WHITE}, {50, 90, BLUE},
                        {2, 81, WHITE}});
}

TEST(Drawing, RoundRectCutsItsCorners) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x000000);
    // Both white probes lie within the plain rectangle of 10 to 90, so they turn black if the
    // corners are not cut. (50, 11) checks that the middle of the top edge stays straight.
    s->graphics().drawRoundRect(10, 10, 80, 80, 40);
    s->graphics().endFill();
    auto bmp = renderOnStage(s);
    expectPixels(*bmp, {{12, 12, WHITE}, {50, 11, BLACK}, {50, 50, BLACK}, {87, 87, WHITE}});
}

TEST(Drawing, BitmapFillWithMatrixRepeatsOrExtendsItsEdges) {
    struct Case {
        bool repeat;
        // The placed bitmap is 40 wide, so x = 50 falls on bitmap column 5. Repeating takes 5 mod
        // 4 = 1, a red column; otherwise the last column, 3, is stretched outward and gives green.
        std::uint32_t beyondRight;  // colour at (50, 5), right of the placed bitmap
    };
    for (Case c : {Case{true, RED}, Case{false, GREEN}}) {
        auto s = std::make_shared<Shape>();
        Matrix m;
        m.scale(10, 10);  // each bitmap pixel covers 10 x 10
        s->graphics().beginBitmapFill(quadrants(), m, c.repeat);
        s->graphics().drawRect(0, 0, 100, 100);
        s->graphics().endFill();
        auto bmp = renderOnStage(s);
        SCOPED_TRACE(c.repeat ? "repeat" : "no repeat");
        expectPixels(*bmp, {{5, 5, RED}, {25, 5, GREEN}, {5, 25, BLUE}, {35, 35, BLACK}, {50, 5, c.beyondRight}});
    }
}

TEST(Drawing, BitmapFillFollowsATranslatedMatrix) {
    auto s = std::make_shared<Shape>();
    Matrix m;
    m.scale(10, 10);
    // Order matters: scaling first leaves the shift at 50 pixels, while the reverse would scale
    // the shift to 500. Stage (75, 55) maps back to ((75 - 50) / 10, (55 - 50) / 10) = (2.5, 0.5),
    // in the green quadrant.
    m.translate(50, 50);
    s->graphics().beginBitmapFill(quadrants(), m, false);
    s->graphics().drawRect(50, 50, 40, 40);
    s->graphics().endFill();
    auto bmp = renderOnStage(s);
    // (40, 40) stays white because the path bounds the fill, even though the bitmap's edge colours
    // extend without limit beneath it.
    expectPixels(*bmp, {{55, 55, RED}, {75, 55, GREEN}, {55, 75, BLUE}, {40, 40, WHITE}});
}

TEST(Drawing, TurnedBitmapFillShowsTheCurrentBitmapAndArt) {
    auto texture = quadrants();
    auto s = std::make_shared<Shape>();
    Matrix m;
    m.scale(10, 10);
    // Centres the 40 x 40 picture on the shape's origin, so that the rotation below spins it about
    // its own middle, at stage (50, 50).
    m.translate(-20, -20);
    s->graphics().lineStyle(2, 0x000000);
    s->graphics().beginBitmapFill(texture, m, false, true);
    s->graphics().drawRect(-20, -20, 40, 40);
    s->graphics().endFill();
    s->setX(50);
    s->setY(50);
    s->setRotation(90);  // the red quadrant turns from top-left to top-right
    // A quarter turn clockwise takes (x, y) to (-y, x). The stage point (60, 40) is (10, -10) from
    // the origin and so comes from (-10, -10) in the art, the red quadrant.
    expectPixels(*renderOnStage(s), {{60, 40, RED}, {40, 40, BLUE}, {60, 60, GREEN}, {40, 60, BLACK},
                                     {50, 85, WHITE}});
    // No drawing command is issued again, so the new colour can appear only if the fill refers to
    // the bitmap itself and rendering does not reuse an outdated picture.
    texture->fillRect({0, 0, 2, 2}, 0xFFFFFF00);  // the bitmap changes after it was drawn
    expectPixels(*renderOnStage(s), {{60, 40, 0xFFFFFF00}});
    s->graphics().clear();  // and so does the art
    s->graphics().beginBitmapFill(texture, m, false);
    // Only the left half of the old square. Turned, it covers x from 30 to 70 and y from 30 to 50
    // on the stage, so the two probes at y = 60 must lose their old colours. The fill is still
    // open when it is rendered.
    s->graphics().drawRect(-20, -20, 20, 40);
    expectPixels(*renderOnStage(s), {{60, 40, 0xFFFFFF00}, {40, 40, BLUE}, {40, 60, WHITE}, {60, 60, WHITE}});
}

TEST(Drawing, NegativeScaleMirrors) {
    struct Case {
        double scaleX, scaleY;
        // Where the mirrored square must be found, and where the unmirrored one would have been.
        Probe red, white;
    };
    // The art: a red square in the shape's top-left quarter, at (0..20, 0..20).
    for (Case c : {Case{-1, 1, {75, 25, RED}, {25, 25, WHITE}}, Case{1, -1, {25, 75, RED}, {25, 25, WHITE}},
                   Case{-1, -1, {75, 75, RED}, {25, 25, WHITE}}}) {
        auto holder = std::make_shared<Sprite>();
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0xFF0000);
        // Drawn from -40 to -20 on both axes, which is 10 to 30 on the stage without mirroring. A
        // scale of -1 flips that to 20 to 40, or 70 to 90 on the stage, so (75, 25) is red for a
        // horizontal flip.
        s->graphics().drawRect(-40, -40, 20, 20);
        s->graphics().endFill();
        s->setX(50);
        s->setY(50);
        s->setScaleX(c.scaleX);
        s->setScaleY(c.scaleY);
        holder->addChild(s);
        auto bmp = renderOnStage(holder);
        SCOPED_TRACE(testing::Message() << c.scaleX << " x " << c.scaleY);
        expectPixels(*bmp, {c.red, c.white});
    }
}

TEST(Drawing, RotationTurnsClockwise) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x0000FF);
    s->graphics().drawRect(0, -5, 40, 10);  // a bar pointing right from the origin
    s->graphics().endFill();
    s->setX(50);
    s->setY(50);
    s->setRotation(90);  // now points down on the screen
    auto bmp = renderOnStage(s);
    // The bar's point (30, 0) turns to (0, 30), seen at (50, 80). (80, 50) would be blue without
    // rotation, and (50, 20) would be blue if it turned the other way.
    expectPixels(*bmp, {{50, 80, BLUE}, {80, 50, WHITE}, {50, 20, WHITE}});
}

// Tests rely on this geometry and order: red spans 10 to 60 and is child 0, green spans 40 to 90
// and is child 1, on top. (20, 20) shows red alone, (50, 50) the overlap and (80, 80) green alone.
std::shared_ptr<Sprite> twoSquares() {
    // A red square with a green one overlapping it: a subtree of two children.
    auto group = std::make_shared<Sprite>();
    auto red = std::make_shared<Shape>();
    red->graphics().beginFill(0xFF0000);
    red->graphics().drawRect(10, 10, 50, 50);
    auto green = std::make_shared<Shape>();
    green->graphics().beginFill(0x00FF00);
    green->graphics().drawRect(40, 40, 50, 50);
    group->addChild(red);
    group->addChild(green);
    return group;
}

TEST(Drawing, ColourTransformsApplyToTheWholeSubtree) {
    struct Case {
        const char* name;
        ColorTransform ct;
        std::uint32_t red, overlap, green;
    };
    ColorTransform black;
    // Large enough to take a full channel of 255 down to 0, so any colour ends up black while its
    // alpha is untouched.
    black.redOffset = black.greenOffset = black.blueOffset = -255;
    ColorTransform halfRed;
    halfRed.redMultiplier = 0.5;
    ColorTransform blueOffset;
    blueOffset.blueOffset = 255;
    ColorTransform halfAlpha;
    halfAlpha.alphaMultiplier = 0.5;
    // At half alpha over white, red becomes (255, 128, 128). Were the squares blended one after
    // the other, the overlap would be about 0xFF80BF40, with red showing through, instead of the
    // 0xFF80FF80 expected here.
    for (const Case& c : {Case{"offsets -255", black, BLACK, BLACK, BLACK},
                          Case{"red x 0.5", halfRed, 0xFF800000, GREEN, GREEN},
                          Case{"blue offset", blueOffset, 0xFFFF00FF, 0xFF00FFFF, 0xFF00FFFF},
                          // the group is blended as one picture: the red square does not show
                          // through the green one
                          Case{"alpha x 0.5", halfAlpha, 0xFFFF8080, 0xFF80FF80, 0xFF80FF80}}) {
        auto group = twoSquares();
        group->setColorTransform(c.ct);
        auto bmp = renderOnStage(group);
        SCOPED_TRACE(c.name);
        // (95, 5) is outside both squares: the transform must not reach the stage background.
        expectPixels(*bmp, {{20, 20, c.red}, {50, 50, c.overlap}, {80, 80, c.green}, {95, 5, WHITE}});
    }
}

TEST(Drawing, AlphaOfGroupsAndOfSingleShapes) {
    auto group = twoSquares();
    group->setAlpha(0.5);
    auto single = std::make_shared<Shape>();
    single->graphics().beginFill(0x000000);
    single->graphics().drawRect(0, 90, 100, 10);
    // Black at a quarter alpha over white leaves 255 x 0.75, about 191, or 0xBF in each channel.
    // The strip starts at y = 90, where the green square ends, so the two alphas do not mix.
    single->setAlpha(0.25);
    auto both = std::make_shared<Sprite>();
    both->addChild(group);
    both->addChild(single);
    auto bmp = renderOnStage(both);
    expectPixels(*bmp, {{50, 50, 0xFF80FF80}, {20, 20, 0xFFFF8080}, {50, 95, 0xFFBFBFBF}});
}

TEST(Drawing, InvisibleAndFullyTransparentObjectsAreNotDrawn) {
    auto group = twoSquares();
    // One child is hidden by its flag and the other by its alpha. The probes avoid the overlap, so
    // each tests one of the two ways by itself.
    group->getChildAt(1)->setVisible(false);
    group->getChildAt(0)->setAlpha(0);
    auto bmp = renderOnStage(group);
    expectPixels(*bmp, {{20, 20, WHITE}, {80, 80, WHITE}});
}

TEST(Drawing, ScaledToNothingDrawsNothingAndBreaksNothing) {
    auto group = twoSquares();
    // A zero scale gives a matrix with no inverse, and cairo puts a context that receives one into
    // a lasting error state. The green square is drawn after the flat one, so it appears only if
    // the context was spared.
    group->getChildAt(0)->setScaleX(0);
    auto bmp = renderOnStage(group);
    expectPixels(*bmp, {{20, 20, WHITE}, {80, 80, GREEN}});
}

TEST(Drawing, BitmapShowsItsDataUntilDisposed) {
    auto data = quadrants();
    auto bitmap = std::make_shared<Bitmap>(data);
    bitmap->setScaleX(10);
    bitmap->setScaleY(10);
    auto bmp = renderOnStage(bitmap);
    // Ten times 4 pixels ends at 40, so (45, 5) is background: a Bitmap does not extend its edges
    // as a bitmap fill does.
    expectPixels(*bmp, {{5, 5, RED}, {25, 25, BLACK}, {45, 5, WHITE}});
    // The Bitmap still holds this data object, so rendering must cope with data whose pixels are
    // gone and draw nothing.
    data->dispose();
    auto after = renderOnStage(bitmap);
    expectPixels(*after, {{5, 5, WHITE}, {25, 25, WHITE}});
}

TEST(Drawing, BitmapWithColourOffsetsTurnsBlack) {
    auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(50, 50, false, 0xFF336699));
    ColorTransform ct;
    ct.redOffset = ct.greenOffset = ct.blueOffset = -255;
    bitmap->setColorTransform(ct);
    auto bmp = renderOnStage(bitmap);
    // Probes the first and last pixel of the 50 x 50 bitmap as well as its middle, since a colour
    // transform that goes wrong at the edges would leave a lighter rim.
    expectPixels(*bmp, {{0, 0, BLACK}, {25, 25, BLACK}, {49, 49, BLACK}, {60, 60, WHITE}});
}

TEST(Drawing, CustomDrawingRunsInTheShapesSpace) {
    auto s = std::make_shared<Shape>();
    // The first argument states the bounds of what the callback paints, in the shape's own units.
    // With position 40 and scale 2 the 10-unit square ends at 40 + 20 = 60, between the probes 58
    // and 62.
    s->graphics().drawCustom({0, 0, 10, 10}, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_rectangle(cr, 0, 0, 10, 10);
        cairo_fill(cr);
    });
    s->setX(40);
    s->setY(40);
    s->setScaleX(2);
    s->setScaleY(2);
    auto bmp = renderOnStage(s);
    expectPixels(*bmp, {{45, 45, BLUE}, {58, 58, BLUE}, {62, 62, WHITE}});
    // The stated width of 10, doubled by the scale.
    EXPECT_DOUBLE_EQ(s->width(), 20);
}

TEST(Drawing, StageBackgroundAndChildOrder) {
    Stage stage(50, 50);
    stage.setBackgroundColor(0x0000FF);
    auto bottom = std::make_shared<Shape>();
    bottom->graphics().beginFill(0xFF0000);
    bottom->graphics().drawRect(0, 0, 30, 30);
    auto top = std::make_shared<Shape>();
    top->graphics().beginFill(0x00FF00);
    top->graphics().drawRect(20, 20, 30, 30);
    stage.addChild(bottom);
    stage.addChild(top);
    BitmapData out(50, 50);
    // Uses a stage of its own so that the background can differ from the white of the other tests.
    // (25, 25) is in both squares and shows the child added last; (45, 5) is in neither and shows
    // the background.
    stage.renderTo(out);
    expectPixels(out, {{10, 10, RED}, {25, 25, GREEN}, {45, 5, BLUE}});
}

}  // namespace
