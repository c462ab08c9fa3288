// The art that the menus bake ahead for the levels: drawn afterwards it looks, to the last
// bit, as when it is baked at its first drawing, and it bakes nothing more then; the steps go
// through the list once and start again when the baked art is forgotten.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "levels/Levels.h"
#include "library/Library.h"
#include "library/SharedArt.h"
#include "library/art/BakeAhead.h"
#include "library/art/Baked.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"

namespace {

using platform::display::BitmapData;
using platform::display::Matrix;
using platform::display::MovieClip;

struct Shown {
    const char* symbol;
    const char* label;  // the monster's animation, or ""
    int frame;          // of the clip that is shown
};

// A fresh copy of the symbol on the frame asked for.
std::shared_ptr<platform::display::DisplayObject> make(const Shown& s) {
    auto art = library::pictures().create(s.symbol);
    auto* clip = dynamic_cast<MovieClip*>(art.get());
    if (clip && *s.label) {
        clip->gotoAndStop(std::string(s.label));
        clip = clip->numChildren() > 0 ? dynamic_cast<MovieClip*>(clip->getChildAt(0).get()) : nullptr;
    }
    if (clip) clip->gotoAndStop(s.frame);
    return art;
}

// The art on the screen with its top left corner a fraction of a pixel off (10, 10).
std::vector<unsigned char> drawn(const std::shared_ptr<platform::display::DisplayObject>& art) {
    BitmapData picture(640, 480, true, 0);
    const auto bounds = art->getBounds(art.get());
    art->setX(10.25 - bounds.x);
    art->setY(10.5 - bounds.y);
    platform::display::Stage stage(640, 480);
    stage.setBackgroundColor(0);
    stage.addChild(art);
    stage.renderTo(picture);
    stage.removeChild(art);
    cairo_surface_flush(picture.surface());
    const auto* data = cairo_image_surface_get_data(picture.surface());
    return {data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(picture.surface())) * 480};
}

const Shown SHOWN[] = {
    {"InterfaceSprite", "", 1}, {"HelpPanel", "", 1},   {"LaserSprite", "", 1},
    {"MonsterSprite_3", "Run", 6}, {"MonsterSprite_1", "Stand", 1}, {"LavaSprite", "", 7},
    {"BarrelSprite_2", "", 4},     {"BarrelSprite", "", 12},        {"Sparks", "", 3},
    {"Stones_3", "", 10},          {"MonsterSprite_2", "Stand", 12},
};

TEST(ArtBakedAhead, LooksTheSameAndLeavesNothingToBake) {
    library::install(&levels::Levels::level);
    for (const Shown& s : SHOWN) {
        SCOPED_TRACE(std::string(s.symbol) + " " + s.label + " #" + std::to_string(s.frame));
        library::art::clearBakedArt();
        const auto first = drawn(make(s));
        const std::size_t bytes = library::art::bakedBytes();
        ASSERT_GT(bytes, 0u);

        library::art::clearBakedArt();
        library::art::bakeAhead(*make(s));
        EXPECT_GT(library::art::bakedBytes(), 0u);
        const auto later = drawn(make(s));
        EXPECT_TRUE(later == first);
        // The same images: the drawing added only its painting on the device.
        EXPECT_EQ(library::art::bakedBytes(), bytes);
    }
    library::art::clearBakedArt();
}

TEST(SharedArtSteps, EverySymbolExistsWithItsAnimation) {
    library::install(&levels::Levels::level);
    for (const auto& [symbol, label] : library::sharedArtSymbols()) {
        SCOPED_TRACE(std::string(symbol) + " " + std::string(label));
        auto art = library::pictures().create(symbol);
        ASSERT_NE(art, nullptr);
        if (label.empty()) continue;
        auto* clip = dynamic_cast<MovieClip*>(art.get());
        ASSERT_NE(clip, nullptr);
        bool found = false;
        for (const auto& [name, frame] : clip->labels()) found = found || name == label;
        EXPECT_TRUE(found);
    }
}

TEST(SharedArtSteps, GoThroughTheListOnceAndAgainAfterTheArtIsForgotten) {
    library::install(&levels::Levels::level);
    library::art::clearBakedArt();
    int steps = 1;
    while (library::bakeSharedArtStep()) ASSERT_LT(++steps, 1000);
    const std::size_t bytes = library::art::bakedBytes();
    EXPECT_GT(bytes, 0u);
    // Done: a further step bakes nothing.
    EXPECT_FALSE(library::bakeSharedArtStep());
    EXPECT_EQ(library::art::bakedBytes(), bytes);

    library::art::clearBakedArt();
    int again = 1;
    while (library::bakeSharedArtStep()) ++again;
    EXPECT_EQ(again, steps);
    EXPECT_EQ(library::art::bakedBytes(), bytes);
    library::art::clearBakedArt();
}

}  // namespace
