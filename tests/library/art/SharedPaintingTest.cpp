// Still art photographed into bitmaps (a level's static layers at every start): where the
// bitmap is still empty it is copied from the painting shared by every picture of the same
// art, bit for bit what painting it in place gives; elsewhere it is painted in place.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "library/art/Baked.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace {

using platform::display::BitmapData;
using platform::display::Matrix;
using platform::display::Rect;

// Soft-edged art: a gradient disc, half transparent at its rim.
void paintArt(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_radial(40, 30, 0, 40, 30, 28);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 0.6, 0.2, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.3, 0.8, 0.4);
    cairo_set_source(cr, g);
    cairo_arc(cr, 40, 30, 28, 0, 6.3);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

const Rect BOX{0, 0, 80, 60};
const Matrix AT = Matrix::identity().translate(20.25, 10.5);

using Make = std::function<std::unique_ptr<BitmapData>()>;

// A snapshot of a new picture of the art into a new bitmap.
std::unique_ptr<BitmapData> photograph(const std::string& key, const Make& make) {
    auto picture = library::art::bakedShape(key, BOX, paintArt);
    auto into = make();
    into->draw(*picture, &AT, nullptr, nullptr, true);
    return into;
}

// The art painted in place as still art is: its image at full detail through a clip of its
// box, with cairo's good filter.
std::unique_ptr<BitmapData> paintedInPlace(const std::string& key, const Make& make) {
    auto into = make();
    const library::art::Surface image = library::art::bake(key, BOX, paintArt, 2, 2);
    cairo_t* cr = cairo_create(into->surface());
    cairo_translate(cr, AT.tx, AT.ty);
    cairo_rectangle(cr, BOX.x, BOX.y, BOX.width, BOX.height);
    cairo_clip(cr);
    cairo_scale(cr, 0.5, 0.5);
    cairo_set_source_surface(cr, image.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(into->surface());
    return into;
}

Make empty(int w = 120, int h = 90) {
    return [w, h] { return std::make_unique<BitmapData>(w, h, true, 0); };
}

Make black() {
    return [] { return std::make_unique<BitmapData>(120, 90, false, 0xFF000000); };
}

// A stripe of colour across the art's place.
Make striped() {
    return [] {
        auto b = std::make_unique<BitmapData>(120, 90, true, 0);
        b->fillRect({0, 30, 120, 20}, 0xC040A060);
        return b;
    };
}

// Every byte the same; on opaque bitmaps, whose alpha byte means nothing, every colour.
bool samePixels(const BitmapData& a, const BitmapData& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    if (!a.transparent()) {
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
            }
        }
        return true;
    }
    const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(a.surface())) * a.height();
    return std::memcmp(cairo_image_surface_get_data(a.surface()), cairo_image_surface_get_data(b.surface()), bytes) == 0;
}

class SharedPainting : public ::testing::Test {
protected:
    void SetUp() override { library::art::clearBakedArt(); }
    void TearDown() override { library::art::clearBakedArt(); }
};

TEST_F(SharedPainting, IntoAnEmptyBitmapACopyIsWhatPaintingInPlaceGives) {
    const auto first = photograph("art", empty());
    EXPECT_TRUE(samePixels(*first, *paintedInPlace("art", empty())));
    const std::size_t withPainting = library::art::bakedBytes();
    const auto second = photograph("art", empty());
    EXPECT_EQ(library::art::bakedBytes(), withPainting) << "the second picture made a painting of its own";
    EXPECT_TRUE(samePixels(*second, *first));
    // On opaque black too: the same as the art shown on a black stage, painted in place.
    platform::display::Stage stage(120, 90);
    stage.setBackgroundColor(0);
    auto shown = library::art::bakedShape("art", BOX, paintArt);
    shown->setX(AT.tx);
    shown->setY(AT.ty);
    stage.addChild(shown);
    BitmapData onStage(120, 90, false);
    stage.renderTo(onStage);
    EXPECT_TRUE(samePixels(*photograph("art", black()), onStage));
}

TEST_F(SharedPainting, WhereTheBitmapHoldsSomethingTheArtIsPaintedInPlace) {
    photograph("art", empty());
    EXPECT_TRUE(samePixels(*photograph("art", striped()), *paintedInPlace("art", striped())));
}

TEST_F(SharedPainting, APaintingOfPartOfTheArtIsNotUsedForMore) {
    photograph("art", empty(40, 30));
    EXPECT_TRUE(samePixels(*photograph("art", empty()), *paintedInPlace("art", empty())));
}

}  // namespace
