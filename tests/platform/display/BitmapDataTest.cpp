/*
 * Checks a bitmap by drawing or writing into it and reading single pixels back as ARGB values.
 * Most tests share one red square whose own placement and colour settings must not show in the
 * result, so the drawing tests pass only if the matrix, colour transform and clip given to draw()
 * decide the outcome. Probe points lie on either side of an expected edge. The later tests cover
 * disposal, saving, and a shape still holding a bitmap that has been disposed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "PixelProbe.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using namespace display_test;

namespace {

// A 40 x 40 red square at (10, 10) of its own space, itself placed far away, half transparent
// and recoloured, none of which a snapshot uses.
std::shared_ptr<Sprite> placedSquare() {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(10, 10, 40, 40);
    // Each setting would show if a snapshot applied it: x = 500 puts the square outside a 60 pixel
    // wide bitmap, and the blue offset turns red into magenta.
    s->setX(500);
    s->setRotation(30);
    s->setAlpha(0.5);
    ColorTransform ct;
    ct.blueOffset = 255;
    s->setColorTransform(ct);
    return s;
}

TEST(BitmapData, SizesOutsideTheLimitsThrow) {
    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {BitmapData::MAX_SIZE + 1, 1}}) {
        EXPECT_THROW(BitmapData(w, h), std::invalid_argument) << w << " x " << h;
    }
    EXPECT_NO_THROW(BitmapData(1, BitmapData::MAX_SIZE));
    // NaN fails every ordered comparison, so a check that only rejects "too small" or "too big"
    // would let it through. 0.5 is less than one pixel.
    EXPECT_FALSE(BitmapData::isValidSize(std::numeric_limits<double>::quiet_NaN(), 10));
    EXPECT_FALSE(BitmapData::isValidSize(0.5, 10));
    EXPECT_TRUE(BitmapData::isValidSize(92, 42));
}

TEST(BitmapData, PixelsOfTransparentAndOpaqueBitmaps) {
    BitmapData clear(4, 4, true, 0x00000000);
    EXPECT_EQ(clear.getPixel32(0, 0), 0u);
    clear.setPixel32(1, 1, 0x80FF0000);
    // Cairo's ARGB pixels hold colours multiplied by their alpha, so a half-transparent colour may
    // come back slightly off; hence the tolerance.
    EXPECT_PRED3(near, clear.getPixel32(1, 1), 0x80FF0000u, 2);
    BitmapData opaque(4, 4, false, 0x00123456);  // an opaque bitmap ignores the alpha
    EXPECT_EQ(opaque.getPixel32(3, 3), 0xFF123456u);
    opaque.setPixel32(0, 0, 0x00ABCDEF);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFABCDEFu);
    // Column 4 is the first one past the width. The answer is 0 even here, where each pixel inside
    // has alpha 0xFF.
    EXPECT_EQ(opaque.getPixel32(4, 0), 0u);  // outside
    opaque.setPixel32(-1, 0, 0xFF000000);    // ignored
    BitmapData white(2, 2);
    EXPECT_EQ(white.getPixel32(1, 1), 0xFFFFFFFFu);
}

TEST(BitmapData, FillRectIsClippedToTheBitmap) {
    BitmapData b(10, 10, true, 0);
    // The rectangle runs from -5 up to but not including 3, so pixels 0 to 2 are filled: (2, 2) is
    // the last corner painted and (3, 3) the first left alone.
    b.fillRect({-5, -5, 8, 8}, 0xFF00FF00);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel32(2, 2), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel32(3, 3), 0u);
}

TEST(BitmapData, DrawUsesTheSourcesOwnSpaceAndTheGivenMatrix) {
    auto square = placedSquare();
    BitmapData plain(60, 60, true, 0);
    plain.draw(*square);
    EXPECT_EQ(plain.getPixel32(30, 30), RED);  // own transform, alpha, colour ignored
    EXPECT_EQ(plain.getPixel32(5, 5), 0u);

    BitmapData moved(60, 60, true, 0);
    Matrix m;
    // Moves the square from 10..50 to 0..40. Pixel (45, 45) would be red without the matrix, so it
    // shows that the move took place.
    m.translate(-10, -10);
    moved.draw(*square, &m);
    EXPECT_EQ(moved.getPixel32(0, 0), RED);
    EXPECT_EQ(moved.getPixel32(45, 45), 0u);

    BitmapData flipped(60, 60, true, 0);
    Matrix flip;
    // Together these map x to 60 - x, so the edges at 10 and 50 trade places and the square covers
    // the same columns. Without the translation it would lie at -50..-10, off the bitmap.
    flip.scale(-1, 1);
    flip.translate(60, 0);
    flipped.draw(*square, &flip);
    EXPECT_EQ(flipped.getPixel32(45, 30), RED);
    EXPECT_EQ(flipped.getPixel32(5, 30), 0u);
}

TEST(BitmapData, DrawInsideAClipWithAColourTransform) {
    auto square = placedSquare();
    BitmapData b(60, 60, false, 0xFF000000);
    Rect clip{0, 0, 30, 60};
    ColorTransform ct;
    // Red 255 times 0 gives 0, and green 0 plus 255 gives 255, so the square turns pure green.
    // Pixel (40, 20) lies in the square but past the clip's right edge at 30.
    ct.redMultiplier = 0;
    ct.greenOffset = 255;
    b.draw(*square, nullptr, &ct, &clip);
    EXPECT_EQ(b.getPixel32(20, 20), GREEN);
    EXPECT_EQ(b.getPixel32(40, 20), BLACK);  // outside the clip: the opaque black fill
}

TEST(BitmapData, TransparentSnapshotKeepsUncoveredPixelsClear) {
    auto square = placedSquare();
    BitmapData transparent(60, 60, true, 0);
    transparent.draw(*square);
    BitmapData opaque(60, 60, false, 0);
    opaque.draw(*square);
    // (55, 55) is beyond the square's edge at 50, so only the initial fill shows: the same 0 reads
    // as clear in one bitmap and as opaque black in the other.
    EXPECT_EQ(transparent.getPixel32(55, 55), 0u);
    EXPECT_EQ(opaque.getPixel32(55, 55), BLACK);
    EXPECT_EQ(opaque.getPixel32(30, 30), RED);
}

TEST(BitmapData, ContentBeyondTheBitmapIsCutOff) {
    auto big = std::make_shared<Shape>();
    big->graphics().beginFill(0x0000FF);
    big->graphics().drawRect(-100, -100, 1000, 1000);
    BitmapData b(20, 20, true, 0);
    b.draw(*big);
    EXPECT_EQ(b.getPixel32(0, 0), BLUE);
    EXPECT_EQ(b.getPixel32(19, 19), BLUE);
}

TEST(BitmapData, DisposeFreesThePixelsAndIgnoresLaterUse) {
    BitmapData b(8, 8);
    b.dispose();
    EXPECT_TRUE(b.disposed());
    EXPECT_EQ(b.surface(), nullptr);
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
    // These writes have no expectation of their own; they pass by returning without a throw or a
    // crash. The second dispose() at the end must be harmless as well.
    b.setPixel32(0, 0, 0xFFFFFFFF);
    b.fillRect({0, 0, 8, 8}, 0xFF000000);
    auto s = std::make_shared<Shape>();
    b.draw(*s);
    EXPECT_FALSE(b.savePng("/tmp/never.png"));
    b.dispose();
}

TEST(BitmapData, SavesAPng) {
    BitmapData b(3, 3, false, 0xFF102030);
    std::string path = testing::TempDir() + "bitmapdata_save.png";
    // Asserted, because the steps below need the file to exist.
    ASSERT_TRUE(b.savePng(path));
    cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_image_surface_get_width(back), 3);
    cairo_surface_destroy(back);
    std::remove(path.c_str());
    EXPECT_FALSE(b.savePng("/nonexistent-dir/x.png"));
}

TEST(BitmapData, BitmapFillOfADisposedBitmapDrawsNothing) {
    auto texture = std::make_shared<BitmapData>(4, 4, false, 0xFF00FF00);
    auto s = std::make_shared<Shape>();
    s->graphics().beginBitmapFill(texture);
    s->graphics().drawRect(0, 0, 50, 50);
    // The texture is only 4 x 4, so (10, 10) lies beyond a single copy of it.
    EXPECT_EQ(renderOnStage(s)->getPixel32(10, 10), GREEN);
    texture->dispose();
    // The shape still shares ownership of the texture, but its pixels are gone and the white stage
    // shows. A picture kept from the first rendering would still be green here.
    EXPECT_EQ(renderOnStage(s)->getPixel32(10, 10), WHITE);
}

}  // namespace
