// Pictures: symbol lookup, size, flips, pivot placement, groups and the bitmap copy.
#include <gtest/gtest.h>

#include "parser/display/LayerManager.h"
#include "parser/objects/SpriteObject.h"
#include "parser/support/ImportFixture.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

namespace parser::utils {
namespace {

using platform::display::Rect;
using testing::SpriteXml;
using testing::layer;
using testing::world;

// Each test reads the picture back from the running level and mostly measures it in the layer's
// frame, where position, turn and scale have all taken effect.
class ImporterPictures : public testing::ImportFixture {
protected:
    // Starts a new level holding just this picture and returns what is shown for it, or null when
    // no sprite was filed. A second call replaces the level, so whatever depends on the first must
    // be measured before it.
    std::shared_ptr<platform::display::DisplayObject> picture(const SpriteXml& element,
                                                              const std::string& mode = "Sprites") {
        start(world(layer("Back", element.str())), "", mode);
        const auto sprites = simulator->layers->getAllSprites();
        EXPECT_EQ(sprites.size(), 1u);
        return sprites.empty() ? nullptr : sprites.front()->sprite;
    }

    // Uses the layer of the current simulator, so the picture has to come from the level started
    // last.
    Rect boundsInLayer(const std::shared_ptr<platform::display::DisplayObject>& shown) {
        return shown->getRect(simulator->layers->getLayerByIndex(0).get());
    }
};

TEST_F(ImporterPictures, PivotLandsOnThePositionWhateverTheSymbolsOrigin) {
    SpriteXml back;
    back.image = "Box_100x50";
    // The scale follows from the wanted size over the symbol's own: 751.85 / 100 across and 591.15
    // / 50 down.
    back.width = "751.85";
    back.height = "591.15";
    back.x = 360;
    back.y = 229;
    const auto shown = picture(back);
    const Rect r = boundsInLayer(shown);
    EXPECT_NEAR(r.width, 751.85, 1e-6);
    EXPECT_NEAR(r.height, 591.15, 1e-6);
    // Rounding to whole pixels moves the picture by less than half a pixel each way.
    EXPECT_NEAR(r.x + r.width / 2, 360, 0.5);
    EXPECT_NEAR(r.y + r.height / 2, 229, 0.5);
}

TEST_F(ImporterPictures, TurnsAboutItsPivot) {
    SpriteXml turned;
    turned.image = "Box_40x20";
    turned.x = 200;
    turned.y = 100;
    // A quarter turn swaps the sides, so the 40 by 20 box covers 20 by 40. Its centre stays put
    // because the pivot lies there.
    turned.angle = 90;
    const Rect r = boundsInLayer(picture(turned));
    EXPECT_NEAR(r.width, 20, 1e-6);
    EXPECT_NEAR(r.height, 40, 1e-6);
    EXPECT_NEAR(r.x + r.width / 2, 200, 1e-6);
    EXPECT_NEAR(r.y + r.height / 2, 100, 1e-6);
}

TEST_F(ImporterPictures, FlipsNegateTheCrossedScale) {
    struct Case {
        std::string flags;
        double scaleX;
        double scaleY;
    };
    // hFlip mirrors top to bottom and so negates the vertical scale, while vFlip negates the
    // horizontal one. The last case shows that the match is case-sensitive: "True" does not flip.
    for (const Case& c : {Case{R"(hFlip="true")", 1, -1}, Case{R"(vFlip="true")", -1, 1},
                          Case{R"(hFlip="true" vFlip="true")", -1, -1}, Case{R"(hFlip="True")", 1, 1}}) {
        SpriteXml flipped;
        flipped.image = "Box_40x20";
        flipped.width = "80";
        flipped.flags = c.flags;
        flipped.x = 100;
        flipped.y = 100;
        const auto shown = picture(flipped);
        // A width of 80 on a symbol 40 wide gives a factor of 2, which the flip only changes in
        // sign.
        EXPECT_DOUBLE_EQ(shown->scaleX(), 2 * c.scaleX) << c.flags;
        EXPECT_DOUBLE_EQ(shown->scaleY(), c.scaleY) << c.flags;
        const Rect r = boundsInLayer(shown);
        EXPECT_NEAR(r.x + r.width / 2, 100, 1e-6) << c.flags;  // still centred on its position
    }
}

TEST_F(ImporterPictures, MissingSymbolGivesAnEmptyPictureAndATraceLine) {
    SpriteXml unknown;
    unknown.image = "NoSuchSymbol";
    const auto shown = picture(unknown);
    // An unknown symbol still gives a display object, with nothing drawn in it, so code that
    // places or moves the picture needs no null check.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 0);
    EXPECT_TRUE(traced("NoSuchSymbol"));
}

TEST_F(ImporterPictures, EngineModeGivesObjectsWithoutPicture) {
    SpriteXml named;
    named.name = "sprite9";
    named.children = testing::extensions({{"a", "1"}});
    start(world(layer("Back", named.str())), "", "Engine");
    const auto sprites = simulator->layers->getAllSprites();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->sprite, nullptr);
    // In this mode the object is filed in its layer, but its name and vars are not read from the
    // element.
    EXPECT_FALSE(sprites[0]->objectName.has_value());
    EXPECT_TRUE(objects::varIsNull(sprites[0]->getVar("a")));
    EXPECT_TRUE(library.created.empty());
}

TEST_F(ImporterPictures, CommentInsideAPictureChangesNothing) {
    SpriteXml plain;
    plain.x = 50;
    SpriteXml commented = plain;
    // The comment is a node among the picture's children, and a reader that took each child for an
    // element would trip over it.
    commented.children = "<!-- editor note -->";
    // The first bounds are taken before the second picture is built, as that call replaces the
    // level they are measured in.
    const Rect a = boundsInLayer(picture(plain));
    const Rect b = boundsInLayer(picture(commented));
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.width, b.width);
}

TEST_F(ImporterPictures, GroupPlacesItsMembersAndItsPivotOnTheirBounds) {
    SpriteXml left;
    left.image = "Box_20x20";
    left.width = "20";
    left.x = 0;
    SpriteXml right = left;
    right.x = 40;
    right.flags = R"(render="true")";  // not honoured for members
    // Written out by hand, with the members inside the sprites element and the group's own
    // position after them.
    std::string group = R"(<spriteGroup><basic name="group1"/><sprites>)" + left.str() + right.str() +
                        R"(</sprites><position x="300" y="200" angle="0" centerX="0" centerY="0"/><boolean/></spriteGroup>)";
    start(world(layer("Back", group)));
    const auto sprites = simulator->layers->getAllSprites();
    ASSERT_EQ(sprites.size(), 1u);
    const auto shown = std::dynamic_pointer_cast<platform::display::Sprite>(sprites[0]->sprite);
    ASSERT_TRUE(shown);
    EXPECT_EQ(sprites[0]->objectName, "group1");
    ASSERT_EQ(shown->numChildren(), 2);
    // A bitmap copy would be a new sprite without a name, so the symbol's name shows that the
    // member's render flag had no effect.
    EXPECT_EQ(shown->getChildAt(1)->name(), "Box_20x20");  // the symbol itself, no bitmap copy
    const Rect r = boundsInLayer(shown);
    // The members are centred on 0 and 40 and are 20 wide, so they span -10 to 50, a width of 60.
    // The pivot at 0 is measured from the left edge of that span. Measured from the group's
    // origin, it would put the edge at 290.
    EXPECT_EQ(r.x, 300);  // the group's top-left corner on its position
    EXPECT_EQ(r.y, 200);
    EXPECT_EQ(r.width, 60);
}

TEST_F(ImporterPictures, BitmapCopyKeepsTheAreaWithWholePixels) {
    SpriteXml brick;
    brick.image = "Box_92x42";
    // Half a pixel more than a bitmap can hold exactly, so the copy has to make up the fraction to
    // cover 92.5.
    brick.width = "92.5";
    brick.height = "42";
    brick.flags = R"(render="true" alpha="true" smoothing="true" vFlip="true")";
    brick.x = 100;
    brick.y = 100;
    const auto shown = picture(brick);
    // The vFlip would give a scale of -1 on the symbol itself. Here the mirroring is already in
    // the copied pixels.
    EXPECT_EQ(shown->scaleX(), 1);  // the copy is not flipped itself
    EXPECT_EQ(shown->name(), "");   // a new sprite, not the symbol
    const Rect r = boundsInLayer(shown);
    EXPECT_NEAR(r.width, 92.5, 1e-9);
    EXPECT_NEAR(r.height, 42, 1e-9);
}

TEST_F(ImporterPictures, PictureFoundInALoadedLibraryFileWhenTheProgramLacksIt) {
    // A library that knows one symbol. It builds a new sprite on each call and answers null for
    // other names, which tells the caller to look elsewhere.
    struct OneSymbol : platform::display::SymbolLookup {
        std::shared_ptr<platform::display::DisplayObject> create(std::string_view name) const override {
            if (name != "Crate") return nullptr;
            auto crate = std::make_shared<platform::display::Sprite>();
            crate->graphics().beginFill(0x884400);
            // Drawn 10 by 10, so the wanted size of 30 needs a scale of 3.
            crate->graphics().drawRect(0, 0, 10, 10);
            crate->setName("Crate");
            return crate;
        }
        bool has(std::string_view name) const override { return name == "Crate"; }
        std::vector<std::string> names() const override { return {"Crate"}; }
    };
    // Set up by hand and not through start(), because the library has to be in place before the
    // level is read.
    simulator = std::make_shared<Simulator>();
    simulator->libraryLoader->domains["Levels.json"] = std::make_shared<OneSymbol>();
    SpriteXml crate;
    crate.image = "Crate";
    crate.width = "30";
    crate.height = "30";
    SpriteXml own;
    own.image = "Box_40x20";
    ASSERT_TRUE(document.load_string(world(layer("Back", crate.str() + own.str())).c_str()));
    simulator->start(document);
    const auto sprites = simulator->layers->getAllSprites();
    ASSERT_EQ(sprites.size(), 2u);
    // The list runs newest first, so the crate, written first, is at index 1.
    EXPECT_EQ(sprites[1]->sprite->name(), "Crate");
    EXPECT_NEAR(sprites[1]->sprite->width(), 30, 1e-9);
    EXPECT_EQ(sprites[0]->sprite->name(), "Box_40x20");
}

}  // namespace
}  // namespace parser::utils
