// Paintings of moving art are kept for the rasters shown in a third redraw, within their
// budget; a raster shown for one moment only (under several boxes of one redraw) is
// painted in place and never kept.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <string>

#include "library/art/Baked.h"
#include "library/art/MovingPaintings.h"

namespace {

using library::art::movingPainting;
using platform::display::Matrix;
using platform::display::PixelBox;

struct MovingPaintings : testing::Test {
    void SetUp() override { library::art::clearBakedArt(); }
    void TearDown() override { library::art::clearBakedArt(); }

    int painted = 0;
    library::art::Painter paint = [this](cairo_t* cr) {
        ++painted;
        cairo_set_source_rgb(cr, 0.5, 0.2, 0.1);
        cairo_paint(cr);
    };
    const Matrix shown = Matrix::identity().translate(10.25, 20.5);
    const PixelBox needed{8, 18, 40, 50};
};

// The first two redraws that show a raster paint it in place (under several boxes of one
// redraw it counts once); the third makes its painting, which later ones copy.
TEST_F(MovingPaintings, ARasterIsKeptTheThirdTimeItIsShownInALaterRedraw) {
    EXPECT_FALSE(movingPainting("a", 7, shown, needed, paint));
    EXPECT_FALSE(movingPainting("a", 7, shown, needed, paint)) << "under another box of the same redraw";
    EXPECT_FALSE(movingPainting("a", 8, shown, needed, paint));
    EXPECT_FALSE(movingPainting("a", 8, shown, needed, paint)) << "under another box of the same redraw";
    EXPECT_EQ(painted, 0);
    const auto kept = movingPainting("a", 9, shown, needed, paint);
    ASSERT_TRUE(kept);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(cairo_image_surface_get_width(kept->picture.get()), needed.width());
    EXPECT_EQ(kept->offsetX, needed.left - 10);
    EXPECT_EQ(kept->offsetY, needed.top - 20);
    const auto again = movingPainting("a", 10, shown, needed, paint);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->picture, kept->picture);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(library::art::movingPaintingBytes(), 32u * 4 * 32);
}

// The same moment of a level played again comes back long after: a raster counts as shown
// again only within three seconds of redraws since it was last painted in place.
TEST_F(MovingPaintings, ARasterBackOnlyLongAfterStartsItsCountAgain) {
    EXPECT_FALSE(movingPainting("late", 10, shown, needed, paint));
    EXPECT_FALSE(movingPainting("late", 20, shown, needed, paint));
    EXPECT_FALSE(movingPainting("late", 20 + 121, shown, needed, paint));
    EXPECT_FALSE(movingPainting("late", 20 + 121 + 120, shown, needed, paint));
    EXPECT_EQ(painted, 0);
    EXPECT_TRUE(movingPainting("late", 20 + 121 + 240, shown, needed, paint));
    EXPECT_EQ(painted, 1);
}

TEST_F(MovingPaintings, OutsideARedrawNothingIsKept) {
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(movingPainting("b", 0, shown, needed, paint));
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(library::art::movingPaintingBytes(), 0u);
}

// A blast's frame or a sliding panel, shown for a moment where it is, would push out the many
// small paintings that come back.
TEST_F(MovingPaintings, ALargeOneIsPaintedInPlaceEveryTime) {
    const PixelBox large{0, 0, 129, 128};
    for (std::uint64_t serial = 1; serial <= 3; ++serial) EXPECT_FALSE(movingPainting("c", serial, shown, large, paint));
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(library::art::movingPaintingBytes(), 0u);
}

TEST_F(MovingPaintings, StayWithinTheirBudgetTheLeastRecentlyUsedLeavingFirst) {
    const PixelBox big{0, 0, 128, 128};  // 64 KiB a painting
    const std::size_t each = 128u * 128 * 4;
    const int count = static_cast<int>(library::art::movingPaintingBudget() / each) + 4;
    for (int i = 0; i < count; ++i) {
        const std::string name = "art" + std::to_string(i);
        movingPainting(name, 1, shown, big, paint);
        movingPainting(name, 2, shown, big, paint);
        ASSERT_TRUE(movingPainting(name, 3, shown, big, paint));
        // The first one stays in use.
        ASSERT_TRUE(movingPainting("art0", 4, shown, big, paint));
        EXPECT_LE(library::art::movingPaintingBytes(), library::art::movingPaintingBudget());
    }
    const int made = painted;
    ASSERT_TRUE(movingPainting("art0", 5, shown, big, paint));
    EXPECT_FALSE(movingPainting("art1", 5, shown, big, paint)) << "the least recently used left";
    EXPECT_EQ(painted, made);
}

}  // namespace
