// The boxes a redraw draws: few, not overlapping, covering every changed pixel, and taking in
// little that did not change.
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/PixelRegion.h"

namespace {

using platform::display::PixelBox;
using platform::display::PixelRegion;

// Widened before the multiplication, so the product is formed in long.
long area(const PixelBox& b) { return static_cast<long>(b.width()) * b.height(); }

// Every pixel of the region lies in exactly one of the boxes, and the boxes take in at most
// `extra` pixels besides.
::testing::AssertionResult coverOnce(const PixelRegion& region, const std::vector<PixelBox>& boxes, long extra) {
    // Adding up whole boxes gives the area they cover together only because the pair check below
    // returns early on an overlap, so no pixel is counted twice.
    long total = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        total += area(boxes[i]);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (!boxes[i].intersected(boxes[j]).empty()) return ::testing::AssertionFailure() << "boxes overlap";
        }
    }
    // The boxes are disjoint by now, so the shares of a part found in each of them add up to its
    // full area exactly when no pixel of it is missing.
    for (const PixelBox& part : region.boxes()) {
        long inside = 0;
        for (const PixelBox& b : boxes) inside += area(part.intersected(b));
        if (inside != area(part)) return ::testing::AssertionFailure() << "a changed part is left out";
    }
    if (total - region.area() > extra) {
        return ::testing::AssertionFailure() << total - region.area() << " pixels taken in besides";
    }
    return ::testing::AssertionSuccess();
}

TEST(CoveringBoxes, MergeWhatOverlapsOrLiesCloseAndKeepTheRestApart) {
    struct Case {
        const char* name;
        std::vector<PixelBox> parts;
        std::size_t boxes;
        long extra;
    };
    // The last number is an upper limit, not an exact count. Side by side, one box of 21 x 10
    // holds 200 changed pixels and the 10 of the gap. The chain fits in 16 x 51 = 816 pixels, of
    // which 4 x 150 less three overlaps of 24 make 528 changed, so 288 come in besides, within
    // 512.
    const std::vector<Case> cases = {
        {"nothing", {}, 0, 0},
        {"one box", {{10, 10, 30, 20}}, 1, 0},
        {"overlapping", {{10, 10, 30, 30}, {20, 20, 40, 40}}, 1, 200},
        {"side by side", {{10, 10, 20, 20}, {21, 10, 31, 20}}, 1, 10},
        {"far apart", {{0, 0, 20, 20}, {300, 200, 320, 220}}, 2, 0},
        {"a chain of links", {{100, 10, 110, 25}, {102, 22, 112, 37}, {104, 34, 114, 49}, {106, 46, 116, 61}}, 1, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelRegion region;
        for (const PixelBox& b : c.parts) region.add(b);
        const auto boxes = region.coveringBoxes(16);
        EXPECT_EQ(boxes.size(), c.boxes);
        EXPECT_TRUE(coverOnce(region, boxes, c.extra));
    }
}

TEST(CoveringBoxes, ManyScatteredChangesBecomeAtMostTheBoxesAsked) {
    PixelRegion region;
    // Neither factor shares a divisor with its modulus, so the 400 left edges all differ, and so
    // do the top edges. The farthest corner possible is 625, 464, inside 640 x 480.
    for (int i = 0; i < 400; ++i) region.add({(i * 97) % 620, (i * 61) % 460, (i * 97) % 620 + 6, (i * 61) % 460 + 5});
    const auto boxes = region.coveringBoxes(16);
    EXPECT_LE(boxes.size(), 16u);
    // The allowance is a whole frame, so this checks overlap and coverage and leaves open how much
    // else is drawn.
    EXPECT_TRUE(coverOnce(region, boxes, 640L * 480));
}

// The window copies the boxes out of its frame: none may reach past the frame's edges.
TEST(CoveringBoxes, KeepOnlyWhatLiesInsideTheFrame) {
    const PixelBox frame{0, 0, 640, 480};
    PixelRegion region;
    region.add({-30, -20, 10, 15});     // over the top-left corner
    region.add({600, 100, 700, 140});   // over the right edge
    region.add({700, 500, 720, 520});   // wholly outside
    region.add({100, 100, 120, 120});   // inside
    // Cuts the first part to 10 x 15 and the second to 40 x 40, drops the third and leaves the
    // fourth as it is; the area below is the sum of these.
    region.intersect(frame);
    EXPECT_FALSE(region.touches({650, 0, 700, 480}));
    EXPECT_TRUE(region.touches({5, 5, 6, 6}));
    EXPECT_EQ(region.extents(), (PixelBox{0, 0, 640, 140}));
    EXPECT_EQ(region.area(), 10L * 15 + 40 * 40 + 20 * 20);
    const auto boxes = region.coveringBoxes(16);
    // A box that the cut with the frame leaves unchanged lies wholly inside it.
    for (const PixelBox& b : boxes) EXPECT_EQ(b.intersected(frame), b);
    EXPECT_TRUE(coverOnce(region, boxes, 0));

    // An empty frame must leave nothing behind, not parts of zero size.
    region.intersect({0, 0, 0, 0});
    EXPECT_TRUE(region.empty());
    EXPECT_TRUE(region.coveringBoxes(16).empty());
}

TEST(PixelBoxAround, HoldsOffTheMapAndNotANumberBoxes) {
    platform::display::BoundsBuilder far;
    far.add(platform::display::Point{-1e300, 5});
    far.add(platform::display::Point{1e300, 7.5});
    const PixelBox held = PixelBox::around(far, 2);
    // The coordinate is held at a million before the margin of 2 is added; 1e300 does not fit an
    // int, and converting it directly would be undefined.
    EXPECT_EQ(held.left, -1000002);
    EXPECT_EQ(held.right, 1000002);
    EXPECT_EQ(held.top, 3);
    // 7.5 goes outward to the next whole pixel: with the margin it makes 9.5, hence 10.
    EXPECT_EQ(held.bottom, 10);
    platform::display::BoundsBuilder none;
    // With no point added the margin must not grow a box out of nothing.
    EXPECT_TRUE(PixelBox::around(none, 2).empty());
}

}  // namespace
