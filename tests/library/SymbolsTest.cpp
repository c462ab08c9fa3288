// Every symbol that the game's code and its documents ask for exists, with the frames, labels
// and named children the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "levels/Levels.h"
#include "library/Library.h"
#include "library/art/Baked.h"
#include "library/support/DocumentImages.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;

// The library as the game has it: with the level documents handed over.
const library::PictureLibrary& pictures() {
    // Every call hands the real level documents over again, so a test that handed over others
    // cannot leave them in use for the next test that comes through here.
    library::handLevelDocuments(&levels::Levels::level);
    return library::pictures();
}

// The symbols the game creates by name in its code.
const char* const CODE_SYMBOLS[] = {
    "PinSprite",    "MotorSprite",   "TSpringSprite",  "RailSprite",      "CirclePoint",     "CursorSprite",
    "MainMenuScreen", "LevelsScreen", "LevelNumber",   "InterfaceSprite", "nextlevelmenu",   "HelpPanel",
    "PromoPanel",   "ArrowsShow",    "LaserBolt",      "MonsterSprite_1", "MonsterSprite_2", "MonsterSprite_3",
    "MonsterSprite_4", "BarrelSprite", "BarrelSprite_2", "LaserSprite",   "Roll",            "Sparks",
    "Woods",        "Stones",        "Stones_3",
};

std::shared_ptr<MovieClip> clip(const std::string& name) {
    // Null in two cases: the library makes nothing for the name, or what it makes is no MovieClip.
    return std::dynamic_pointer_cast<MovieClip>(pictures().create(name));
}

TEST(PictureLibrary, CreatesEverySymbolThatTheCodeOrADocumentNames) {
    // A set, because many documents use the same picture and some may use one that the code names
    // too; each name is then tried once.
    std::set<std::string> wanted(std::begin(CODE_SYMBOLS), std::end(CODE_SYMBOLS));
    for (const auto& use : library::testing::documentImages()) wanted.insert(use.image);
    // The 27 code names alone would not pass: the documents must add at least one more, so an
    // empty list of document images cannot let the test succeed unnoticed.
    ASSERT_GT(wanted.size(), std::size(CODE_SYMBOLS));
    for (const std::string& name : wanted) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(pictures().has(name));
        const auto made = pictures().create(name);
        ASSERT_NE(made, nullptr);
        // Measured in the picture's own coordinates, so it needs no parent and its place does not
        // matter.
        EXPECT_FALSE(made->getRect(made.get()).isEmpty());
        // Each call gives a new instance.
        EXPECT_NE(pictures().create(name), made);
    }
}

// The list holds every symbol the game asks for, each once; a name the list does not hold,
// however near one it holds (another case, a letter more or less), makes nothing.
TEST(PictureLibrary, KnowsNoOtherNamesAndListsItsOwnSorted) {
    // A name built like the real planks Wood_50 and Wood_100, but of a size that is not in the
    // library.
    EXPECT_FALSE(pictures().has("Wood_75"));
    EXPECT_EQ(pictures().create("Wood_75"), nullptr);
    EXPECT_EQ(pictures().create(""), nullptr);
    const auto names = pictures().names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Equal names stand side by side only in a sorted list, so this finds every duplicate only if
    // the check above holds.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name listed twice";
    const std::set<std::string> listed(names.begin(), names.end());
    for (const char* wanted : CODE_SYMBOLS) EXPECT_TRUE(listed.contains(wanted)) << wanted;
    for (const auto& use : library::testing::documentImages()) EXPECT_TRUE(listed.contains(use.image)) << use.image;
    for (const std::string& name : names) {
        EXPECT_TRUE(pictures().has(name)) << name;
        std::string lower = name;
        // The cast to unsigned char matters: std::tolower is undefined for a negative char other
        // than EOF.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // For "Roll" the near names are "roll", "Roll_", "Roll ", " Roll" and "Rol".
        for (const std::string& other : {lower, name + "_", name + " ", " " + name, name.substr(0, name.size() - 1)}) {
            // A near name can be a real one: "nextlevelmenu" is already in lower case and gives
            // itself. A name of one letter would leave the empty string, which is tried above.
            if (listed.contains(other) || other.empty()) continue;
            EXPECT_FALSE(pictures().has(other)) << "\"" << other << "\"";
            EXPECT_FALSE(pictures().create(other)) << "\"" << other << "\"";
        }
    }
}

TEST(PictureLibrary, InstallsItselfAsTheProgramLibrary) {
    // The program library is one pointer shared by the whole process, so it is kept here and put
    // back at the end for the tests that run later.
    const auto* before = platform::display::programLibrary();
    library::install(&levels::Levels::level);
    // Compares addresses: the installed library must be the very object that pictures() returns,
    // not an equal one.
    EXPECT_EQ(platform::display::programLibrary(), &pictures());
    platform::display::setProgramLibrary(before);
}

// Level 4's walls and hall as the library is handed a document for that level alone.
TEST(PictureLibrary, DrawsALevelsWallsAndHallFromTheDocumentItIsHanded) {
    // Static, so that the lambda below can use it without a capture.
    static pugi::xml_document handed;
    ASSERT_TRUE(handed.load_string(R"(<world><layers><layer><basic name="Static_Walls"/><bodies>
      <sprite><basic name="walls"/><location image="Walls_04"/><dimension width="400" height="300"/>
        <position x="200" y="150" angle="0"/></sprite>
      <sprite><basic name="hall"/><location image="Back_04"/><dimension width="900" height="700"/>
        <position x="450" y="350" angle="0"/></sprite>
    </bodies></layer></layers></world>)"));
    // Clears art baked earlier from the real documents, so that the pictures below are drawn from
    // the one handed over here.
    library::art::clearBakedArt();
    // Only level 4 has a document; any other level gets null, which the two level 5 cases below
    // rely on.
    library::handLevelDocuments([](int level) -> const pugi::xml_document* { return level == 4 ? &handed : nullptr; });
    // Asks library::pictures() directly: the helper pictures() would hand the real documents back
    // and undo the line above.
    const auto& library = library::pictures();
    const struct {
        const char* symbol;
        double width, height;
    } cases[] = {{"Walls_04", 400, 300}, {"Back_04", 900, 700}, {"Walls_05", 640, 480}, {"Back_05", 700, 525}};
    // The level 4 pictures must take the sizes written in the document, 400 by 300 and 900 by 700.
    // Level 5 has no document, so its pictures fall back to 640 by 480 and 700 by 525.
    for (const auto& c : cases) {
        const auto picture = library.create(c.symbol);
        ASSERT_NE(picture, nullptr) << c.symbol;
        const auto box = picture->getRect(picture.get());
        EXPECT_NEAR(box.width, c.width, 1) << c.symbol;
        EXPECT_NEAR(box.height, c.height, 1) << c.symbol;
    }
    // Both are undone, the baked art as well as the documents, so that no later test meets
    // pictures drawn from this small document.
    library::art::clearBakedArt();
    library::handLevelDocuments(&levels::Levels::level);
}

// The importer scales each picture to its document's size; a picture whose own shape is far
// from that would be stretched out of shape.
TEST(PictureLibrary, GivesEveryDocumentPictureAboutTheShapeItIsShownAt) {
    for (const auto& use : library::testing::documentImages()) {
        // A use without a positive width and height has no shape to compare, and a zero would
        // spoil the divisions and the logarithm below.
        if (!(use.width > 0 && use.height > 0)) continue;
        SCOPED_TRACE(use.image + " in " + use.where);
        const auto made = pictures().create(use.image);
        ASSERT_NE(made, nullptr);
        const auto own = made->getRect(made.get());
        // The logarithm of one aspect ratio over the other is 0 for equal shapes and treats too
        // wide and too tall alike. Shown at 100 by 50, a picture of 100 by 60 gives log(1.2),
        // about 0.18, and passes; one of 100 by 62 gives about 0.21 and fails.
        const double stretch = std::log((use.width / use.height) / (own.width / own.height));
        EXPECT_LT(std::abs(stretch), 0.2);
        // The mean scale, from the two areas: a picture of 100 by 100 shown at 150 by 150 gives
        // 1.5 and passes, shown at 50 by 50 it gives 0.5 and fails.
        const double scale = std::sqrt(use.width * use.height / (own.width * own.height));
        EXPECT_GT(scale, 0.6);
        EXPECT_LT(scale, 1.6);
    }
}

// Cut pieces of wood take their texture from the plank's picture: no pixel of it may be clear.
TEST(PictureLibrary, DrawsWoodOpaqueToItsEdges) {
    for (const char* name : {"Wood_50", "Wood_100", "Wood_140", "Wood_150", "Wood_200", "Wood_300", "Wood_Box"}) {
        SCOPED_TRACE(name);
        const auto wood = pictures().create(name);
        const auto box = wood->getRect(wood.get());
        // Starts fully transparent, so a pixel the picture misses keeps alpha 0. The casts cut off
        // a fraction of a pixel, so a last column or row that is only partly covered is not
        // counted.
        platform::display::BitmapData pixels(static_cast<int>(box.width), static_cast<int>(box.height), true, 0);
        // Moves the top left corner of the box to pixel 0, 0; whatever lies at negative
        // coordinates would otherwise fall outside the bitmap.
        const auto m = platform::display::Matrix::identity().translate(-box.x, -box.y);
        pixels.draw(*wood, &m);
        int clear = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            // Adds 1 for each pixel whose alpha is not exactly 0xFF, so a half covered edge pixel
            // counts as well as an empty one.
            for (int x = 0; x < pixels.width(); ++x) clear += (pixels.getPixel32(x, y) >> 24) != 0xFF;
        }
        EXPECT_EQ(clear, 0);
    }
}

// Selects which checks LayoutChild makes on a child.
enum class Kind { BUTTON, SWITCH, FIELD, CLIP };

struct NamedChild {
    const char* symbol;
    const char* child;
    Kind kind;
    // Read for a CLIP only; a SWITCH is held to exactly two frames whatever its row says.
    int frames;  // at least this many (clips)
};

// GoogleTest finds this by the argument's type and prints a failing row as "LevelNumber.stars"
// instead of its raw bytes.
void PrintTo(const NamedChild& c, std::ostream* out) { *out << c.symbol << "." << c.child; }

// Names are looked up as spelled here, and the layouts differ: "fldLevel" in InterfaceSprite,
// "fldlevel" in nextlevelmenu. A pair may stand here once only, since it also becomes the name of
// a test.
const NamedChild CHILDREN[] = {
    {"MainMenuScreen", "btnPlayGame", Kind::BUTTON, 0},  {"MainMenuScreen", "btnPopChart", Kind::BUTTON, 0},
    {"MainMenuScreen", "btnMusic", Kind::SWITCH, 2},     {"MainMenuScreen", "btnSound", Kind::SWITCH, 2},
    {"MainMenuScreen", "btnMoreGame", Kind::BUTTON, 0},  {"MainMenuScreen", "btnPromo", Kind::BUTTON, 0},
    {"MainMenuScreen", "caret", Kind::CLIP, 1},          {"LevelsScreen", "btnMainMenu", Kind::BUTTON, 0},
    {"LevelsScreen", "btnRateMe", Kind::BUTTON, 0},      {"LevelsScreen", "btnMoreGame", Kind::BUTTON, 0},
    {"LevelNumber", "num", Kind::FIELD, 0},              {"LevelNumber", "stars", Kind::CLIP, 4},
    {"InterfaceSprite", "btnRestart", Kind::BUTTON, 0},  {"InterfaceSprite", "btnSound", Kind::SWITCH, 2},
    {"InterfaceSprite", "btnMusic", Kind::SWITCH, 2},    {"InterfaceSprite", "btnSelectLevel", Kind::BUTTON, 0},
    {"InterfaceSprite", "btnMoreGame", Kind::BUTTON, 0}, {"InterfaceSprite", "fldShoots", Kind::FIELD, 0},
    {"InterfaceSprite", "fldLevel", Kind::FIELD, 0},     {"nextlevelmenu", "fldShoots", Kind::FIELD, 0},
    {"nextlevelmenu", "fldlevel", Kind::FIELD, 0},       {"nextlevelmenu", "stars", Kind::CLIP, 4},
    {"nextlevelmenu", "nextlevelbtn", Kind::BUTTON, 0},  {"nextlevelmenu", "selectlevelbtn", Kind::BUTTON, 0},
    {"nextlevelmenu", "btnRateMe", Kind::BUTTON, 0},     {"HelpPanel", "closeBtn", Kind::BUTTON, 0},
    {"PromoPanel", "closeBtn", Kind::BUTTON, 0},         {"LaserSprite", "gun", Kind::CLIP, 2},
    {"Stones", "Stones_3", Kind::CLIP, 11},
};

class LayoutChild : public testing::TestWithParam<NamedChild> {};

TEST_P(LayoutChild, IsThereAsTheGameUsesIt) {
    const NamedChild& row = GetParam();
    // A cast to the container, not to MovieClip: a layout needs only named children here, not
    // frames.
    const auto layout = std::dynamic_pointer_cast<DisplayObjectContainer>(pictures().create(row.symbol));
    ASSERT_NE(layout, nullptr);
    const auto child = layout->getChildByName(row.child);
    ASSERT_NE(child, nullptr);
    switch (row.kind) {
        case Kind::BUTTON:
            EXPECT_TRUE(child->isInteractive());
            EXPECT_TRUE(child->visible());
            break;
        case Kind::SWITCH: {
            const auto toggle = std::dynamic_pointer_cast<MovieClip>(child);
            ASSERT_NE(toggle, nullptr);
            EXPECT_EQ(toggle->totalFrames(), 2);
            EXPECT_EQ(toggle->currentFrame(), 1);  // on
            // A playing switch would change between its two looks by itself.
            EXPECT_FALSE(toggle->isPlaying());
            break;
        }
        case Kind::FIELD: {
            const auto text = std::dynamic_pointer_cast<TextField>(child);
            ASSERT_NE(text, nullptr);
            // The text must be set before measuring, as the width is that of the text now in the
            // field.
            text->setText("25");  // the longest text a counter shows in play
            EXPECT_LE(text->textWidth(), text->boxWidth());
            break;
        }
        case Kind::CLIP: {
            const auto inner = std::dynamic_pointer_cast<MovieClip>(child);
            ASSERT_NE(inner, nullptr);
            EXPECT_GE(inner->totalFrames(), row.frames);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutChild, testing::ValuesIn(CHILDREN), [](const auto& info) {
    // Gives names such as "LevelNumber_stars". GoogleTest allows only letters, digits and
    // underscores in them and needs each to be unique.
    return std::string(info.param.symbol) + "_" + info.param.child;
});

struct ClipFrames {
    const char* symbol;
    int frames;
    // False asks for nothing: whether such a clip plays is then not checked.
    bool stopped;  // rests on frame 1 from its creation
};

TEST(PictureLibrary, GivesEachClipTheFramesTheGameShows) {
    const ClipFrames rows[] = {{"CursorSprite", 2, true}, {"LaserBolt", 4, true},  {"LevelNumber", 3, true},
                               {"BarrelSprite", 18, false}, {"BarrelSprite_2", 18, false}, {"Sparks", 11, false},
                               {"Woods", 11, false},     {"Stones", 11, false},   {"Stones_3", 11, false},
                               {"ArrowsShow", 1, false},  {"Roll", 1, false}};
    for (const ClipFrames& row : rows) {
        SCOPED_TRACE(row.symbol);
        const auto made = clip(row.symbol);
        ASSERT_NE(made, nullptr);
        // More frames than listed are accepted; the star rows below must have exactly four,
        // because each frame stands for a result.
        EXPECT_GE(made->totalFrames(), row.frames);
        EXPECT_EQ(made->currentFrame(), 1);
        if (row.stopped) {
            EXPECT_FALSE(made->isPlaying());
        }
    }
    // The star rows: 1 no star to 4 three stars.
    for (const char* owner : {"LevelNumber", "nextlevelmenu"}) {
        const auto layout = std::dynamic_pointer_cast<DisplayObjectContainer>(pictures().create(owner));
        const auto stars = std::dynamic_pointer_cast<MovieClip>(layout->getChildByName("stars"));
        ASSERT_NE(stars, nullptr) << owner;
        EXPECT_EQ(stars->totalFrames(), 4) << owner;
        EXPECT_FALSE(stars->isPlaying()) << owner;
    }
}

TEST(PictureLibrary, ShowsALevelTileLockedWithoutItsNumberOrStars) {
    const auto tile = clip("LevelNumber");
    // Frame 3 is the locked look and comes first, so that the step back to frame 2 also shows that
    // the stars and the number return. No frame runs in between: gotoAndStop must change the
    // children at once.
    tile->gotoAndStop(3);
    EXPECT_EQ(tile->getChildByName("stars"), nullptr);
    EXPECT_EQ(tile->getChildByName("num"), nullptr);
    tile->gotoAndStop(2);
    EXPECT_NE(tile->getChildByName("stars"), nullptr);
    EXPECT_NE(tile->getChildByName("num"), nullptr);
}

}  // namespace
