// The title screen "MainMenuScreen", the level selection "LevelsScreen" and its tile
// "LevelNumber" (frames: 1 solved, 2 open, 3 locked; a number "num" and a star row "stars").
#include <cmath>
#include <numbers>
#include <string>

#include "library/Library.h"
#include "library/Register.h"
#include "library/SymbolNames.h"
#include "library/art/Paint.h"
#include "library/art/Picture.h"
#include "library/gear/MonsterArt.h"
#include "library/screens/Screens.h"
#include "library/screens/Widgets.h"

namespace library::screens {

using namespace library::art;
using platform::display::MovieClip;
using platform::display::Rect;
using platform::display::Sprite;

namespace {

// The size suits the board on the level screen: five by five tiles take 330 by 310 of its 378 by
// 362. The tile's origin is its top left corner, while the word buttons are drawn around their
// centre.
constexpr double TILE_W = 66, TILE_H = 62;

std::shared_ptr<Sprite> wordButton(const std::string& name, const std::string& word, Icon icon, std::uint32_t rgb) {
    // The painter captures by copy, since word is only a reference and the caller's string may be
    // gone when painting happens. The plate's -95 and -27 are half of 190 by 54, so change them
    // together.
    return button(name, "word." + name, 190, 54, [=](cairo_t* cr) {
        paintPlate(cr, -95, -27, 190, 54, rgb, 16);
        paintIcon(cr, icon, -62, -1, 26);
        paintText(cr, word, 16, -1, 24, TEXT_LIGHT, 4);
    });
}

// The caret: an arrow that bobs toward the hovered entry.
std::shared_ptr<MovieClip> caret() {
    auto clip = bakedClip("caret", {-26, -18, 40, 36}, 16, [](cairo_t* cr, int f) {
        // Frames count from 1, so the arrow starts at 0, reaches +4 at frame 5 and -4 at frame 13.
        // Frame 17 would equal frame 1, which lets the loop join without a jump. The swing takes
        // the points from -26 to 14, the full width of the box.
        const double dx = 4 * std::sin((f - 1) * TAU / 16);
        polygonPath(cr, {{-22 + dx, -11}, {-4 + dx, -11}, {-4 + dx, -16}, {10 + dx, 0}, {-4 + dx, 16}, {-4 + dx, 11}, {-22 + dx, 11}});
        linearSource(cr, 0, -16, 0, 16, {{0, 0xfff0a0}, {1, 0xe0a020}});
        cairo_fill_preserve(cr);
        outline(cr, 2.5);
    });
    clip->setName("caret");
    return clip;
}

std::shared_ptr<Sprite> mainMenu() {
    auto screen = std::make_shared<Sprite>();
    screen->addChild(bakedShape("MainMenuScreen.back", {0, 0, 640, 480}, [](cairo_t* cr) {
        paintMenuBackdrop(cr);
        paintLogo(cr, 320, 110, 420);
        // Two monsters watching the menu, and a cannon.
        cairo_save(cr);
        cairo_translate(cr, 92, 412);
        cairo_scale(cr, 1.5, 1.5);
        gear::paintMonster(cr, 1, {});
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 556, 414);
        // The negative x scale mirrors the monster; the restore keeps the flip from later drawing.
        cairo_scale(cr, -1.35, 1.35);
        gear::MonsterPose wary;
        wary.eyes = gear::Eyes::WIDE;
        gear::paintMonster(cr, 3, wary);
        cairo_restore(cr);
    }, 1));
    place(*screen, wordButton("btnPlayGame", "PLAY", Icon::PLAY, BUTTON_GREEN), 320, 250);
    place(*screen, wordButton("btnPopChart", "SCORES", Icon::TROPHY, BUTTON_BLUE), 320, 318);
    auto promo = wordButton("btnPromo", "MORE", Icon::HEART, BUTTON_RED);
    place(*screen, promo, 320, 386);
    // The caret starts beside PLAY, whose left edge is at 320 - 95 = 225: the arrow's tip reaches
    // at most 208 + 14 = 222.
    place(*screen, caret(), 208, 250);
    place(*screen, iconSwitch("btnMusic", Icon::MUSIC, 46, BUTTON), 38, 36);
    place(*screen, iconSwitch("btnSound", Icon::SOUND, 46, BUTTON), 92, 36);
    place(*screen, iconButton("btnMoreGame", Icon::MORE, 46, BUTTON_BLUE), 602, 36);
    return screen;
}

// The board is painted empty: the tiles are a picture of their own, and none is added here. The
// logo, the monster and the middle button share a column centred on x 515.
std::shared_ptr<Sprite> levelsScreen() {
    auto screen = std::make_shared<Sprite>();
    screen->addChild(bakedShape("LevelsScreen.back", {0, 0, 640, 480}, [](cairo_t* cr) {
        paintMenuBackdrop(cr);
        // The board behind the 5 x 5 grid of tiles.
        roundedRect(cr, 10, 66, 378, 362, 14);
        setColor(cr, 0x0e1620, 0.6);
        fillOutlined(cr, 2.5, 0x6a7a8c);
        paintText(cr, "SELECT LEVEL", 200, 38, 30, 0xffd23a, 6);
        paintLogo(cr, 515, 100, 210);
        cairo_save(cr);
        cairo_translate(cr, 515, 270);
        cairo_scale(cr, 1.6, 1.6);
        gear::MonsterPose grin;
        grin.mouthOpen = true;
        gear::paintMonster(cr, 2, grin);
        cairo_restore(cr);
    }, 1));
    place(*screen, iconButton("btnMainMenu", Icon::HOME, 54, BUTTON), 455, 380);
    place(*screen, iconButton("btnRateMe", Icon::STAR, 54, BUTTON_GREEN), 515, 380);
    place(*screen, iconButton("btnMoreGame", Icon::MORE, 54, BUTTON_BLUE), 575, 380);
    return screen;
}

// The frame must be 1 to 3, as frame - 1 is the index into the colours.
void paintTile(cairo_t* cr, int frame) {
    const std::uint32_t colours[] = {0xf0b030, 0x4a9ad0, 0x6a7078};
    paintPlate(cr, 1, 1, TILE_W - 2, TILE_H - 2, colours[frame - 1], 12);
    if (frame == 3) {
        // Padlock.
        const double cx = TILE_W / 2, cy = TILE_H / 2 + 3;
        // With y pointing down, pi to TAU is the upper half of the circle. Its ends meet the top
        // of the body at cy - 8, and the body is painted later to cover them. The 6 wide dark
        // stroke under the 3 wide light one leaves a 1.5 dark rim.
        cairo_arc(cr, cx, cy - 8, 8, std::numbers::pi, TAU);
        setColor(cr, INK);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        setColor(cr, 0xc9d2dc);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        roundedRect(cr, cx - 13, cy - 8, 26, 20, 4);
        linearSource(cr, 0, cy - 8, 0, cy + 12, {{0, 0xffe070}, {1, 0xc08010}});
        fillOutlined(cr, 2);
        cairo_arc(cr, cx, cy + 1, 3, 0, TAU);
        setColor(cr, INK);
        cairo_fill(cr);
    } else if (frame == 1) {
        glow(cr, TILE_W / 2, 22, 26, 0xfff4b0, 0.35);
    }
}

std::shared_ptr<MovieClip> levelTile() {
    auto tile = std::make_shared<MovieClip>();
    auto num = field("num", 3, 6, TILE_W - 6, 32, 22, TEXT_LIGHT, "1");
    auto stars = starRow("tile", 15, 2);
    stars->setX(TILE_W / 2);
    stars->setY(46);
    for (int f = 1; f <= 3; ++f) {
        auto face = bakedShape("LevelNumber#" + std::to_string(f), {0, 0, TILE_W, TILE_H}, [f](cairo_t* cr) {
            paintTile(cr, f);
        });
        // Frames 1 and 2 hold the same number and star objects, so a value set once serves both;
        // the locked frame leaves them out.
        if (f < 3) tile->addFrame({face, num, stars});
        else tile->addFrame({face});
    }
    tile->stop();
    return tile;
}

}  // namespace

void registerMenus(PictureLibrary& library) {
    library.add(std::string(symbols::MAIN_MENU), mainMenu);
    library.add(std::string(symbols::LEVELS_SCREEN), levelsScreen);
    library.add(std::string(symbols::LEVEL_NUMBER), levelTile);
}

}  // namespace library::screens
