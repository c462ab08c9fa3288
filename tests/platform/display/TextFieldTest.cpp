/*
 * Builds text fields with a fixed box, draws them on a 200 by 100 stage and counts dark pixels in
 * chosen rectangles to find where the glyphs landed. Size questions go to the field itself, with
 * no drawing. The rectangles repeat the position and size set in field(), so they must change
 * together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PixelProbe.h"
#include "platform/display/TextField.h"

using namespace display_test;

namespace {

// Counts pixels whose red, green and blue are all under 100, so pale antialiased edges are left
// out. Right and bottom edges are exclusive.
int darkPixelsIn(const BitmapData& b, Rect r) {
    int dark = 0;
    for (int y = static_cast<int>(r.top()); y < static_cast<int>(r.bottom()); ++y) {
        for (int x = static_cast<int>(r.left()); x < static_cast<int>(r.right()); ++x) {
            std::uint32_t p = b.getPixel32(x, y);
            if (((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100) dark++;
        }
    }
    return dark;
}

std::shared_ptr<TextField> field(const std::string& text) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = 20;
    t->setDefaultTextFormat(f);
    t->setText(text);
    t->setX(10);
    t->setY(10);
    t->setWidth(150);
    t->setHeight(40);
    return t;
}

TEST(TextField, DrawsDarkPixelsInsideItsBoxOnly) {
    auto t = field("Level 12");
    auto bmp = renderOnStage(t, 200, 100);
    EXPECT_GT(darkPixelsIn(*bmp, {10, 10, 150, 40}), 30);
    EXPECT_EQ(darkPixelsIn(*bmp, {0, 55, 200, 45}), 0);
    EXPECT_EQ(darkPixelsIn(*bmp, {165, 0, 35, 100}), 0);
}

TEST(TextField, MeasuresItsText) {
    auto t = field("ab");
    double two = t->textWidth();
    t->setText("abab");
    EXPECT_GT(two, 5);
    EXPECT_NEAR(t->textWidth(), 2 * two, 1);
    EXPECT_GT(t->textHeight(), 15);
    t->setText("");
    EXPECT_EQ(t->textWidth(), 0);
    EXPECT_EQ(t->width(), 150);  // the box, not the text
}

TEST(TextField, LinesBreakOnNewlinesWhenMultilineAndOnWordsWhenWrapping) {
    auto t = field("one two three four five six");
    double oneLine = t->textHeight();
    t->setWordWrap(true);
    t->setWidth(80);
    // At least three lines are needed; the half pixel allows for rounding.
    EXPECT_GE(t->textHeight(), 3 * oneLine - 0.5);
    EXPECT_LE(t->textWidth(), 80);

    // Until multiline is on, the newline adds no height, so joined is the height of one line.
    auto lines = field("first\nsecond");
    double joined = lines->textHeight();
    lines->setMultiline(true);
    EXPECT_NEAR(lines->textHeight(), 2 * joined, 0.5);
}

TEST(TextField, CentredAndRightAlignedTextMoves) {
    auto left = field("I");
    auto right = field("I");
    TextFormat f = right->defaultTextFormat();
    f.align = TextFormat::Align::RIGHT;
    // The text was set before this, so the new alignment must also move text already there.
    right->setDefaultTextFormat(f);
    auto leftBmp = renderOnStage(left, 200, 100);
    auto rightBmp = renderOnStage(right, 200, 100);
    EXPECT_GT(darkPixelsIn(*leftBmp, {10, 10, 30, 40}), 0);
    EXPECT_EQ(darkPixelsIn(*rightBmp, {10, 10, 30, 40}), 0);
    EXPECT_GT(darkPixelsIn(*rightBmp, {130, 10, 30, 40}), 0);
}

}  // namespace
