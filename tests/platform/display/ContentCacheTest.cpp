// When the picture of still content is made, reused and given up.
#include <gtest/gtest.h>

#include <string>

#include "PixelProbe.h"
#include "platform/display/ContentCache.h"

using namespace display_test;

namespace {

// A 10 x 10 red square drawn through a cache onto a white 40 x 40 target, counting the direct
// drawings that the cache asked for.
class ContentCacheTest : public ::testing::Test {
protected:
    ContentCacheTest() : target(40, 40, false) {}

    // Whether the cache painted; `drawn` counts the drawings made for a picture.
    bool paintAt(const Matrix& m, ContentKey key = {1, 1}, bool smoothing = false, bool intoBottom = false) {
        cairo_t* cr = cairo_create(target.surface());
        DrawContext ctx;
        ctx.cr = cr;
        ctx.smoothing = smoothing;
        ctx.intoBottom = intoBottom;
        auto box = [](const Matrix& t, BoundsBuilder& out) { out.add(Rect{0, 0, 10, 10}, t); };
        auto draw = [this](const DrawContext& c, const Matrix&) {
            ++drawn;
            cairo_rectangle(c.cr, 0, 0, 10, 10);
            cairo_set_source_rgb(c.cr, 1, 0, 0);
            cairo_fill(c.cr);
        };
        bool painted = cache.paint(ctx, m, key, box, draw);
        cairo_destroy(cr);
        target.notifyChanged();
        return painted;
    }

    static Matrix at(double x, double y) { return {1, 0, 0, 1, x, y}; }

    BitmapData target;
    ContentCache cache;
    int drawn = 0;
};

TEST_F(ContentCacheTest, PictureIsMadeOnTheSecondSameDrawAndReusedAfter) {
    EXPECT_FALSE(paintAt(at(5, 5)));
    EXPECT_FALSE(cache.holdsPicture());
    EXPECT_TRUE(paintAt(at(5, 5)));
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(paintAt(at(5, 5)));
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(target.getPixel32(10, 10), RED);
    EXPECT_EQ(target.getPixel32(16, 16), WHITE);
}

// Painted into the stage's still bottom, which keeps the pixels itself, the art is drawn
// directly and its picture let go; back on the frame, it waits for two draws again.
TEST_F(ContentCacheTest, IntoTheStillBottomItIsDrawnDirectlyAndKeepsNoPicture) {
    paintAt(at(5, 5));
    ASSERT_TRUE(paintAt(at(5, 5)));
    ASSERT_TRUE(cache.holdsPicture());
    const int made = drawn;
    EXPECT_FALSE(paintAt(at(5, 5), {1, 1}, false, true)) << "the caller draws it";
    EXPECT_FALSE(cache.holdsPicture());
    EXPECT_FALSE(paintAt(at(5, 5), {1, 1}, false, true));
    EXPECT_EQ(drawn, made) << "no picture made for the bottom";
    EXPECT_FALSE(cache.holdsPicture());
    EXPECT_FALSE(paintAt(at(5, 5)));
    EXPECT_TRUE(paintAt(at(5, 5)));
}

TEST_F(ContentCacheTest, WholePixelMovesReuseThePictureAtTheNewPlace) {
    paintAt(at(5.25, 5));
    paintAt(at(5.25, 5));
    target.fillRect(target.rect(), WHITE);
    EXPECT_TRUE(paintAt(at(25.25, 12)));
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(target.getPixel32(30, 15), RED);
    EXPECT_EQ(target.getPixel32(10, 10), WHITE);
    EXPECT_PRED3(near, target.getPixel32(25, 15), 0xFFFF4040, 2);  // a quarter of this pixel stays white
}

TEST_F(ContentCacheTest, AnyOtherChangeDrawsDirectlyAgain) {
    struct Case {
        const char* name;
        Matrix m;
        ContentKey key;
        bool smoothing;
    };
    for (const Case& c : {Case{"half a pixel further", at(5.5, 5), {1, 1}, false},
                          Case{"scaled", {2, 0, 0, 2, 5, 5}, {1, 1}, false},
                          Case{"turned", {0, 1, -1, 0, 5, 5}, {1, 1}, false},
                          Case{"content recorded anew", at(5, 5), {2, 1}, false},
                          Case{"pixels changed", at(5, 5), {1, 2}, false},
                          Case{"smoothed", at(5, 5), {1, 1}, true}}) {
        SCOPED_TRACE(c.name);
        cache.drop();
        paintAt(at(5, 5));
        ASSERT_TRUE(paintAt(at(5, 5)));
        EXPECT_FALSE(paintAt(c.m, c.key, c.smoothing));
    }
}

TEST_F(ContentCacheTest, ChangedContentFreesThePicture) {
    paintAt(at(5, 5));
    paintAt(at(5, 5));
    ASSERT_TRUE(cache.holdsPicture());
    paintAt(at(5, 5), {2, 1});
    EXPECT_FALSE(cache.holdsPicture());
    // A drawing through another transform keeps the picture for when the first comes back.
    paintAt(at(5, 5), {2, 1});
    paintAt(at(5.5, 5), {2, 1});
    EXPECT_TRUE(paintAt(at(5, 5), {2, 1}));
}

// Art that rests and moves by turns: every picture that gives way to one at another place
// makes the next one wait for twice as many draws in a row.
TEST_F(ContentCacheTest, ArtThatRestsAndMovesByTurnsWaitsLongerForEachNewPicture) {
    struct Rest {
        double x;
        int drawsBeforePicture;
    };
    int pictures = 0;
    for (const Rest rest : {Rest{5, 2}, Rest{6.5, 2}, Rest{8.25, 4}, Rest{3.75, 8}, Rest{4.5, 16}}) {
        SCOPED_TRACE("rest at x " + std::to_string(rest.x));
        for (int draw = 1; draw < rest.drawsBeforePicture; ++draw) EXPECT_FALSE(paintAt(at(rest.x, 5)));
        EXPECT_TRUE(paintAt(at(rest.x, 5)));
        EXPECT_EQ(drawn, ++pictures);
        EXPECT_TRUE(paintAt(at(rest.x, 5)));
        EXPECT_EQ(drawn, pictures);
    }
}

TEST_F(ContentCacheTest, ArtTooBigOrOffTheMapIsDrawnDirectly) {
    for (const Matrix& m : {Matrix{300, 0, 0, 300, 0, 0}, at(1e12, 0)}) {
        cache.drop();
        paintAt(m);
        EXPECT_FALSE(paintAt(m));
        EXPECT_FALSE(cache.holdsPicture());
    }
}

}  // namespace
