// Baked art on the screen looks like its art painted directly through the same transform,
// whatever its scale, turn or opacity, standing still or moving; its bounds stay its box.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>

#include "library/art/Baked.h"
#include "library/art/BakedPicture.h"
#include "library/art/MovingPaintings.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace {

using library::art::BakedPicture;
using platform::display::BitmapData;
using platform::display::Matrix;
using platform::display::Rect;
using platform::display::Sprite;

constexpr int SIZE = 240;
const Rect BOX{-50, -40, 100, 80};

// Art with hard edges on every side and a smooth fill: a shift or a stretch shows.
void paintArt(cairo_t* cr) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(-50, -40, 50, 40);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.9, 0.7, 0.2);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.2, 0.4, 0.8);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_rectangle(cr, -35, -25, 30, 12);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_arc(cr, 20, 10, 18, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

struct Placement {
    const char* name;
    double x, y, rotation, scaleX, scaleY, alpha;
    int movingWidth, movingHeight;  // of the image it is painted from while it moves
};

void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

// The picture's transform as the display tree makes it.
Matrix transformOf(const Placement& p) {
    Matrix m = Matrix::identity().scale(p.scaleX, p.scaleY);
    m.rotate(p.rotation * std::numbers::pi / 180);
    m.translate(p.x, p.y);
    return m;
}

void place(platform::display::Shape& picture, const Placement& p) {
    picture.setX(p.x);
    picture.setY(p.y);
    picture.setRotation(p.rotation);
    picture.setScaleX(p.scaleX);
    picture.setScaleY(p.scaleY);
    picture.setAlpha(p.alpha);
}

// The picture in a scene of its own, where its transform and opacity apply.
std::shared_ptr<Sprite> placed(const std::shared_ptr<platform::display::Shape>& picture, const Placement& p) {
    place(*picture, p);
    auto parent = std::make_shared<Sprite>();
    parent->addChild(picture);
    return parent;
}

// The art painted directly through the transform, clipped to its box, on black.
std::unique_ptr<BitmapData> reference(const Placement& p) {
    auto pixels = std::make_unique<BitmapData>(SIZE, SIZE, true, 0xFF000000);
    cairo_t* cr = cairo_create(pixels->surface());
    const Matrix m = transformOf(p);
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    cairo_push_group(cr);
    cairo_rectangle(cr, BOX.x, BOX.y, BOX.width, BOX.height);
    cairo_clip(cr);
    paintArt(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, p.alpha);
    cairo_destroy(cr);
    cairo_surface_flush(pixels->surface());
    return pixels;
}

// The scene shown on a stage with a black background, as one frame.
std::unique_ptr<BitmapData> drawn(const std::shared_ptr<Sprite>& scene) {
    platform::display::Stage stage(SIZE, SIZE);
    stage.setBackgroundColor(0);
    stage.addChild(scene);
    auto pixels = std::make_unique<BitmapData>(SIZE, SIZE, true, 0);
    stage.renderTo(*pixels);
    stage.removeChild(scene);
    return pixels;
}

// How far two drawings differ, over their premultiplied channels.
struct Difference {
    double mean = 0;  // levels of 255 per channel
    int off = 0;      // pixels with a channel more than OFF levels away
};
constexpr int OFF = 32;

Difference difference(const BitmapData& a, const BitmapData& b) {
    const unsigned char* pa = cairo_image_surface_get_data(a.surface());
    const unsigned char* pb = cairo_image_surface_get_data(b.surface());
    const int stride = cairo_image_surface_get_stride(a.surface());
    long sum = 0;
    Difference d;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            int worst = 0;
            for (int i = y * stride + x * 4; i < y * stride + x * 4 + 4; ++i) {
                const int channel = std::abs(pa[i] - pb[i]);
                sum += channel;
                worst = std::max(worst, channel);
            }
            d.off += worst > OFF;
        }
    }
    d.mean = static_cast<double>(sum) / (SIZE * SIZE * 4.0);
    return d;
}

// Resampling softens edges a little; a shift of half a pixel or a wrong opacity shows.
void expectLooksAlike(const BitmapData& drawn, const BitmapData& expected) {
    const Difference d = difference(drawn, expected);
    EXPECT_LT(d.mean, 0.2);
    EXPECT_LT(d.off, 60);
}

class BakedArt : public testing::TestWithParam<Placement> {
protected:
    void SetUp() override { library::art::clearBakedArt(); }
    void TearDown() override { library::art::clearBakedArt(); }
};

int widthOf(const library::art::Surface& image) { return image ? cairo_image_surface_get_width(image.get()) : 0; }

const BakedPicture& baked(const std::shared_ptr<platform::display::Shape>& picture) {
    return dynamic_cast<const BakedPicture&>(*picture);
}

// Painted the first time, then painted into the picture the display tree keeps of a still
// object, then copied from it.
TEST_P(BakedArt, StandingStillLooksLikeItsArtPaintedDirectly) {
    const Placement& p = GetParam();
    auto picture = library::art::bakedShape("test.art", BOX, paintArt);
    const auto scene = placed(picture, p);
    const auto expected = reference(p);
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        expectLooksAlike(*drawn(scene), *expected);
    }
    EXPECT_EQ(baked(picture).movingImage(), nullptr);
}

// Moved by a fraction of a pixel every frame: from the second frame on it is painted from
// the image baked for its size on the screen.
TEST_P(BakedArt, MovingLooksLikeItsArtPaintedDirectly) {
    Placement p = GetParam();
    auto picture = library::art::bakedShape("test.art", BOX, paintArt);
    const auto scene = placed(picture, p);
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        p.x += 0.3;
        p.y -= 0.45;
        place(*picture, p);
        expectLooksAlike(*drawn(scene), *reference(p));
    }
    const auto& image = baked(picture).movingImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(image.get()), p.movingWidth);
    EXPECT_EQ(cairo_image_surface_get_height(image.get()), p.movingHeight);
}

// A resting body's solver noise moves it by far less than a pixel each frame.
TEST_P(BakedArt, DriftingByLessThanCanBeSeenStandsStill) {
    Placement p = GetParam();
    auto picture = library::art::bakedShape("test.art", BOX, paintArt);
    const auto scene = placed(picture, p);
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        p.x += 0.001;
        p.rotation += 1e-7;
        place(*picture, p);
        expectLooksAlike(*drawn(scene), *reference(p));
    }
    EXPECT_EQ(baked(picture).movingImage(), nullptr);
}

// A link of a hanging chain never quite comes to rest: the solver shakes it by a few
// hundredths of a pixel and of a degree every frame (level 9's chains, measured). The frame
// keeps its picture where it was; a move of a quarter pixel is drawn.
TEST(RestingBakedArt, ItsSolverNoiseRedrawsNothingAndAVisibleMoveIsDrawn) {
    library::art::clearBakedArt();
    auto picture = library::art::bakedShape("test.art", BOX, paintArt);
    Placement p{"rest", 120.3, 110.6, 12, 0.15, 0.15, 1, 0, 0};
    const auto scene = placed(picture, p);
    platform::display::Stage stage(SIZE, SIZE);
    stage.setBackgroundColor(0);
    stage.addChild(scene);
    stage.redraw();
    const Placement rest = p;
    for (int frame = 1; frame <= 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        p.x = rest.x + 0.03 * std::sin(frame * 1.7);
        p.y = rest.y + 0.03 * std::cos(frame * 2.3);
        p.rotation = rest.rotation + 0.08 * std::sin(frame * 0.9);
        place(*picture, p);
        stage.redraw();
        EXPECT_EQ(stage.redrawnPixels(), 0);
    }
    // A fifth of a pixel is less than a player sees; three tenths are drawn.
    p.x = rest.x + 0.2;
    place(*picture, p);
    stage.redraw();
    EXPECT_EQ(stage.redrawnPixels(), 0);
    p.x = rest.x + 0.3;
    place(*picture, p);
    stage.redraw();
    EXPECT_GT(stage.redrawnPixels(), 0);
    stage.removeChild(scene);
    library::art::clearBakedArt();
}

INSTANTIATE_TEST_SUITE_P(
    Placements, BakedArt,
    testing::Values(Placement{"AtItsSize", 120.3, 110.6, 0, 1, 1, 1, 100, 80},
                    Placement{"AtHalfItsSize", 120.5, 120.25, 0, 0.5, 0.5, 1, 50, 40},
                    Placement{"BetweenTwoImageSizes", 120, 120, 0, 0.8, 0.8, 1, 85, 68},
                    Placement{"StretchedUnevenly", 120.7, 120.2, 0, 1.5, 0.7, 1, 169, 57},
                    Placement{"TurnedAndStretched", 119.7, 120.4, 60, 1.5, 0.7, 1, 169, 57},
                    Placement{"Turned", 120.4, 119.8, 30, 1, 1, 1, 100, 80},
                    Placement{"Mirrored", 121.1, 118.3, 0, -1, 1, 1, 100, 80},
                    Placement{"TurnedAndShrunk", 118.9, 121.6, -135, 0.6, 0.6, 1, 71, 57},
                    Placement{"HalfFaded", 120.2, 120.7, 10, 1, 1, 0.5, 100, 80}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MovingBakedArt, IsBakedAgainWhenShownLarger) {
    library::art::clearBakedArt();
    auto picture = library::art::bakedShape("test.art", BOX, paintArt);
    Placement small{"", 120, 120, 0, 0.25, 0.25, 1, 0, 0};
    auto scene = placed(picture, small);
    drawn(scene);
    small.x += 0.5;
    place(*picture, small);
    drawn(scene);
    EXPECT_EQ(widthOf(baked(picture).movingImage()), 25);
    const Placement full{"", 120.5, 120.5, 0, 1, 1, 1, 0, 0};
    place(*picture, full);
    expectLooksAlike(*drawn(scene), *reference(full));
    EXPECT_EQ(widthOf(baked(picture).movingImage()), 100);
    library::art::clearBakedArt();
}

TEST(MovingBakedArt, ShowsItsFullImageWhenShownLargerThanThat) {
    library::art::clearBakedArt();
    auto picture = library::art::bakedShape("test.art", BOX, paintArt, 2);
    Placement zoomed{"", 120, 120, 0, 5, 5, 1, 0, 0};
    const auto scene = placed(picture, zoomed);
    drawn(scene);
    zoomed.x += 0.5;
    place(*picture, zoomed);
    drawn(scene);
    const BakedPicture& shown = baked(picture);
    EXPECT_EQ(shown.movingImage(), shown.fullImage());
    EXPECT_EQ(widthOf(shown.fullImage()), 200);
    library::art::clearBakedArt();
}

// Its image for moving at its size, baked ahead: moving there, the picture is painted from
// that image, with the same pixels as when it bakes it itself, and bakes nothing more.
TEST(MovingBakedArt, BakedAheadForItsSizeBakesNothingWhenItMoves) {
    const auto movedTwice = [](bool ahead, std::size_t& bytesBefore) {
        library::art::clearBakedArt();
        auto picture = library::art::bakedShape("test.art", BOX, paintArt);
        if (ahead) baked(picture).bakeMovingImage();
        bytesBefore = library::art::bakedBytes();
        Placement p{"", 120.3, 110.6, 0, 1, 1, 1, 0, 0};
        const auto scene = placed(picture, p);
        drawn(scene);
        p.x += 0.4;
        place(*picture, p);
        auto pixels = drawn(scene);
        EXPECT_EQ(widthOf(baked(picture).movingImage()), 100);
        return pixels;
    };
    std::size_t ownBefore = 0, aheadBefore = 0;
    const auto own = movedTwice(false, ownBefore);
    const std::size_t ownAfter = library::art::bakedBytes();
    const auto ahead = movedTwice(true, aheadBefore);
    EXPECT_GT(aheadBefore, ownBefore);
    // Drawing added the full image and the still painting, as before; no second moving image.
    EXPECT_EQ(library::art::bakedBytes(), ownAfter);
    EXPECT_EQ(difference(*own, *ahead).mean, 0);
    library::art::clearBakedArt();
}

bool samePixels(const BitmapData& a, const BitmapData& b) {
    const Difference d = difference(a, b);
    return d.mean == 0;
}

// A swaying chain link rests for a few frames between moves: at rest it keeps the look it
// moved with, frame after frame, instead of turning into a new still painting.
TEST(MovingBakedArt, ComesToRestWithTheLookItMovedWith) {
    library::art::clearBakedArt();
    auto picture = library::art::bakedShape("test.art", BOX, paintArt);
    Placement p{"", 120.3, 110.6, 12, 1, 1, 1, 0, 0};
    const auto scene = placed(picture, p);
    drawn(scene);
    for (int sway = 0; sway < 3; ++sway) {
        p.rotation += 2.5;
        place(*picture, p);
        const auto moved = drawn(scene);
        for (int rest = 1; rest <= 3; ++rest) {
            SCOPED_TRACE("sway " + std::to_string(sway) + ", frame " + std::to_string(rest) + " at rest");
            EXPECT_TRUE(samePixels(*drawn(scene), *moved));
        }
    }
    library::art::clearBakedArt();
}

// Snapshots (a wood body's texture, a photograph of the screen) paint the art through their
// own transforms: that is no move on the screen.
TEST(MovingBakedArt, SnapshotsElsewhereAreNoMoves) {
    library::art::clearBakedArt();
    auto picture = library::art::bakedShape("test.art", BOX, paintArt);
    const Placement p{"", 120.3, 110.6, 0, 1, 1, 1, 0, 0};
    const auto scene = placed(picture, p);
    BitmapData texture(100, 80, false, 0xFF000000);
    const Matrix shift = Matrix::identity().translate(50.5, 40.25);
    texture.draw(*picture, &shift);
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        expectLooksAlike(*drawn(scene), *reference(p));
    }
    EXPECT_EQ(baked(picture).movingImage(), nullptr);
    library::art::clearBakedArt();
}

// A backdrop paints past its box, while the box stays its bounds.
TEST(BleedingArt, PaintsPastItsBoxWithTheBoxAsItsBounds) {
    library::art::clearBakedArt();
    const Rect box{0, 0, 100, 80};
    auto picture = library::art::bleedingShape("test.bleed", box, 6, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0.3, 0.6, 0.2);
        cairo_paint(cr);
    });
    const Rect bounds = picture->getRect(picture.get());
    EXPECT_DOUBLE_EQ(bounds.x, 0);
    EXPECT_DOUBLE_EQ(bounds.y, 0);
    EXPECT_DOUBLE_EQ(bounds.width, 100);
    EXPECT_DOUBLE_EQ(bounds.height, 80);
    EXPECT_TRUE(picture->hitTestPoint(50, 40, true));
    EXPECT_FALSE(picture->hitTestPoint(-3, 40, true));

    // Three still frames, then two moving ones.
    const double shifts[][2] = {{0, 0}, {0, 0}, {0, 0}, {0.5, 0.25}, {1, 0.5}};
    for (const auto& shift : shifts) {
        SCOPED_TRACE("shifted by " + std::to_string(shift[0]) + ", " + std::to_string(shift[1]));
        const Matrix at = Matrix::identity().translate(20 + shift[0], 20 + shift[1]);
        BitmapData pixels(SIZE, SIZE, true, 0);
        pixels.draw(*picture, &at);
        EXPECT_EQ(pixels.getPixel32(20 - 4, 60) >> 24, 0xFFu);  // in the bleed
        EXPECT_EQ(pixels.getPixel32(20 + 50, 20 - 4) >> 24, 0xFFu);
        EXPECT_EQ(pixels.getPixel32(20 + 105, 60) >> 24, 0xFFu);
        EXPECT_EQ(pixels.getPixel32(20 + 50, 20 + 85) >> 24, 0xFFu);
        EXPECT_EQ(pixels.getPixel32(20 - 8, 60), 0u);  // past it
        EXPECT_EQ(pixels.getPixel32(20 + 50, 20 + 88), 0u);
    }
    library::art::clearBakedArt();
}

// A clip's frame is shown for a moment, mostly once: it is painted from the image baked for
// its size on the screen from its first frame on, and looks like its art. A snapshot taken
// before it was ever shown paints it as the still picture.
TEST(AnimatedBakedArt, IsPaintedAsMovingArtFromItsFirstFrame) {
    library::art::clearBakedArt();
    auto snapshotFirst = library::art::animatedShape("test.frame", BOX, paintArt);
    BitmapData texture(100, 80, false, 0xFF000000);
    const Matrix shift = Matrix::identity().translate(50.5, 40.25);
    texture.draw(*snapshotFirst, &shift);
    EXPECT_EQ(baked(snapshotFirst).movingImage(), nullptr);

    const Placement p{"", 119.7, 120.4, 25, 0.8, 0.8, 1, 0, 0};
    auto picture = library::art::animatedShape("test.frame", BOX, paintArt);
    const auto scene = placed(picture, p);
    expectLooksAlike(*drawn(scene), *reference(p));
    EXPECT_EQ(widthOf(baked(picture).movingImage()), 85);
    library::art::clearBakedArt();
}

// A copy of what a stage's redraw keeps.
std::unique_ptr<BitmapData> copyOf(const BitmapData& kept) {
    auto copy = std::make_unique<BitmapData>(SIZE, SIZE, true, 0);
    cairo_t* cr = cairo_create(copy->surface());
    cairo_set_source_surface(cr, kept.surface(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy->surface());
    return copy;
}

// The picture alone on a stage of its own, redrawn frame by frame.
struct OnStage {
    std::shared_ptr<platform::display::Shape> picture = library::art::bakedShape("test.art", BOX, paintArt);
    std::shared_ptr<Sprite> scene;
    platform::display::Stage stage{SIZE, SIZE};

    OnStage(const Placement& p, bool whole) : scene(placed(picture, p)) {
        stage.setBackgroundColor(0);
        stage.setRedrawWhole(whole);
        stage.addChild(scene);
        stage.redraw();
    }
    ~OnStage() { stage.removeChild(scene); }
    std::unique_ptr<BitmapData> frameAt(const Placement& p) {
        place(*picture, p);
        return copyOf(stage.redraw());
    }
};

// A walking monster comes back to the same few places at the same eighths of a pixel: from
// the third redraw that shows a place on, it is copied from the painting kept of it, with
// the pixels it was painted with in place.
TEST(MovingBakedArt, APlaceItComesBackToIsCopiedWithTheSamePixels) {
    library::art::clearBakedArt();
    Placement p{"", 120.3, 110.6, 12, 1, 1, 1, 0, 0};
    OnStage walking(p, false);
    auto frameAt = [&](double x) {
        p.x = x;
        return walking.frameAt(p);
    };
    const auto inPlace = frameAt(120.8);
    frameAt(121.55);
    frameAt(120.8);
    EXPECT_EQ(library::art::movingPaintingBytes(), 0u);
    frameAt(121.55);
    const auto thirdTime = frameAt(120.8);
    EXPECT_GT(library::art::movingPaintingBytes(), 0u);
    frameAt(121.55);
    const auto copied = frameAt(120.8);
    EXPECT_TRUE(samePixels(*inPlace, *thirdTime));
    EXPECT_TRUE(samePixels(*inPlace, *copied));
    library::art::clearBakedArt();
}

// A panel larger than the paintings kept of small moving art slides in and rests while a star
// blinks over it: each redraw under the star shows the panel as it arrived (its own painting,
// kept while it rests, shows the same pixels).
TEST(MovingBakedArt, LargeArtComeToRestKeepsTheLookItArrivedWith) {
    library::art::clearBakedArt();
    Placement p{"", 60.3, 110.6, 0, 2, 2, 1, 0, 0};
    OnStage panel(p, false);
    auto star = std::make_shared<platform::display::Shape>();
    star->graphics().beginFill(0xFFE040);
    star->graphics().drawCircle(0, 0, 6);
    star->setX(120);
    star->setY(110);
    panel.stage.addChild(star);
    std::unique_ptr<BitmapData> arrived;
    for (int step = 0; step <= 4; ++step) {
        p.x = 60.3 + 15.25 * step;
        arrived = panel.frameAt(p);
    }
    for (int rest = 1; rest <= 6; ++rest) {
        star->setVisible(rest % 2 == 0);
        const auto frame = panel.frameAt(p);
        if (rest % 2 == 0) {
            EXPECT_TRUE(samePixels(*frame, *arrived)) << "frame " << rest << " at rest";
        }
    }
    panel.stage.removeChild(star);
    library::art::clearBakedArt();
}

// The last frame of the picture moved from `start` to `end` in steps that move no corner by
// a pixel.
std::unique_ptr<BitmapData> arrivedSlowly(OnStage& on, const Placement& start, const Placement& end) {
    constexpr int STEPS = 40;
    std::unique_ptr<BitmapData> last;
    for (int step = 1; step <= STEPS; ++step) {
        Placement q = start;
        q.x += (end.x - start.x) * step / STEPS;
        q.rotation += (end.rotation - start.rotation) * step / STEPS;
        last = on.frameAt(q);
    }
    return last;
}

// A tumbling piece that moves by more than a pixel a frame is painted with the nearest image
// pixel, and still looks like its art; the first frame it rests it is painted bilinearly, as
// the same piece that came there slowly is. Drawn by parts or whole, every frame is the same.
TEST(MovingBakedArt, FastIsPaintedByTheNearestPixelAndBilinearlyOnceItRests) {
    library::art::clearBakedArt();
    const Placement start{"", 100.3, 100.6, 12, 1, 1, 1, 0, 0};
    OnStage byParts(start, false), whole(start, true), slow(start, false);
    Placement p = start;
    std::unique_ptr<BitmapData> fast;
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE("fast frame " + std::to_string(frame));
        p.x += 3.2;
        p.rotation += 4;
        fast = byParts.frameAt(p);
        EXPECT_TRUE(samePixels(*fast, *whole.frameAt(p)));
    }
    const auto resting = byParts.frameAt(p);
    EXPECT_TRUE(samePixels(*resting, *whole.frameAt(p)));
    EXPECT_TRUE(samePixels(*resting, *byParts.frameAt(p)));

    // The same way in steps that move no corner by a pixel.
    const auto slowly = arrivedSlowly(slow, start, p);
    EXPECT_TRUE(samePixels(*resting, *slowly));
    EXPECT_FALSE(samePixels(*fast, *slowly));
    // Its edges step by whole pixels where the art's would soften; a shift or a wrong turn
    // would move them all.
    const Difference d = difference(*fast, *reference(p));
    EXPECT_LT(d.mean, 0.35);
    EXPECT_LT(d.off, 400);
    library::art::clearBakedArt();
}

// The gun the player aims keeps its smooth look however fast it turns: art inside something
// smooth in motion is painted as the same art arriving slowly is, never by the nearest pixel.
TEST(MovingBakedArt, ArtSmoothInMotionKeepsItsLookWhenFast) {
    library::art::clearBakedArt();
    const Placement start{"", 100.3, 100.6, 12, 1, 1, 1, 0, 0};
    OnStage held(start, false), slow(start, false);
    held.scene->setSmoothInMotion(true);
    Placement p = start;
    std::unique_ptr<BitmapData> fast;
    for (int frame = 1; frame <= 4; ++frame) {
        p.x += 3.2;
        p.rotation += 4;
        fast = held.frameAt(p);
    }
    const auto slowly = arrivedSlowly(slow, start, p);
    EXPECT_TRUE(samePixels(*fast, *slowly));
    library::art::clearBakedArt();
}

}  // namespace
