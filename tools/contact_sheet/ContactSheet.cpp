// Renders the game's art for a look at a glance:
//   contact_sheet levels OUT.png     every level as the level runtime builds it, 5 x 5
//   contact_sheet level N OUT.png    one level at full size
//   contact_sheet symbols OUT.png    every symbol of the picture library, labelled
//   contact_sheet screens OUT.png    the screen layouts and pop-ups
//   contact_sheet frames OUT.png     every frame of the animated symbols
//   contact_sheet compose OUT.png LEVEL_01.png ... LEVEL_25.png
//                                    the game's own screenshots of the levels, 5 x 5; exits 3
//                                    when a screenshot shows nothing but one colour
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "clips/GameArt.h"
#include "levels/Levels.h"
#include "library/SymbolNames.h"
#include "parser/Simulator.h"
#include "parser/utils/ImporterTrace.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/SymbolLookup.h"

namespace {

using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::Stage;

// The size of the stage. The 5 x 5 sheets show it at half size, in cells of 320 x 240.
constexpr int W = 640, H = 480;

// The game's art, as clips::installArt() installs it.
const platform::display::SymbolLookup& art() { return *platform::display::programLibrary(); }

// Builds the level on a stage of its own and draws it right after start(), with no step in
// between, so the sheet shows the opening state. Gives null when the level has no document.
std::shared_ptr<BitmapData> renderLevel(int level) {
    auto shot = std::make_shared<BitmapData>(W, H, false, 0xFF000000);
    const pugi::xml_document* document = levels::Levels::level(level);
    if (!document) return nullptr;
    Stage stage(W, H);
    stage.setBackgroundColor(0x000000);
    auto simulator = std::make_shared<parser::Simulator>();
    stage.addChild(simulator);
    simulator->start(*document, levels::Levels::instances());
    stage.renderTo(*shot);
    // Comes after the drawing, because the picture is a copy of the pixels and no longer needs the
    // simulator or the stage.
    simulator->destroy();
    stage.removeChild(simulator);
    return shot;
}

// Draws pale text with a black rim, readable on light and dark art. The point (x, y) is the left
// end of the baseline, not the top corner. The font, colour and line width stay changed in the
// context, so a caller must set its own source before it paints again.
void label(cairo_t* cr, const std::string& text, double x, double y, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 3);
    // Keeps the path for the fill that follows. The fill covers the inner half of the 3 wide
    // stroke, which leaves a rim of 1.5 around the letters.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 0.8);
    cairo_fill(cr);
}

// Takes over the sheet and releases it whether or not the file could be written, so the caller
// must not use it afterwards.
bool write(cairo_surface_t* sheet, const std::string& path) {
    const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!ok) std::fprintf(stderr, "contact_sheet: cannot write %s\n", path.c_str());
    cairo_surface_destroy(sheet);
    return ok;
}

// Whether the picture shows anything but its background colour.
bool showsSomething(cairo_surface_t* image) {
    // Cairo asks for a flush before the pixels of a surface are read directly.
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    // Rows are found by the stride in bytes, which may be larger than four times the width.
    const int stride = cairo_image_surface_get_stride(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    if (!data || w == 0 || h == 0) return false;
    // The mask drops the top byte, which is alpha or unused, so that only the colour is compared.
    const auto pixel = [&](int x, int y) { return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF; };
    const std::uint32_t first = pixel(0, 0);
    // Looks at each third pixel of each third row, at most 214 x 160 points for a 640 x 480
    // picture, and stops at the first difference. A picture that differs only between those points
    // counts as one colour.
    for (int y = 0; y < h; y += 3) {
        for (int x = 0; x < w; x += 3) {
            if (pixel(x, y) != first) return true;
        }
    }
    return false;
}

// Loads and checks all the pictures before it creates the sheet, so one bad picture means that
// nothing is written. An unreadable file gives the same 3 as a picture of one colour.
int composeSheet(const std::string& out, const std::vector<std::string>& shots) {
    std::vector<cairo_surface_t*> images;
    for (const std::string& path : shots) {
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        // On failure cairo returns a surface in an error state, not null. The status is therefore
        // tested first, and the surface can still be passed to destroy.
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS || !showsSomething(image)) {
            cairo_surface_destroy(image);
            for (auto* i : images) cairo_surface_destroy(i);
            return 3;
        }
        images.push_back(image);
    }
    // Five cells and six gaps of 4 pixels each way, which makes 1624 x 1224.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 5 * 320 + 6 * 4, 5 * 240 + 6 * 4);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    cairo_paint(cr);
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The steps 324 and 244 are a cell plus its gap: index 7 is column 2, row 1 and lands at
        // (652, 248).
        const double x = 4 + static_cast<double>(i % 5) * 324, y = 4 + static_cast<double>(i / 5) * 244;
        // Limits the shift and the scale to this picture. The label after the restore is placed in
        // sheet coordinates and keeps its full size.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 0.5, 0.5);
        cairo_set_source_surface(cr, images[i], 0, 0);
        // The filter belongs to the source pattern, so it has to be set after the source and again
        // for each picture.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        // Paints without a clip, yet touches only this cell, because outside its own area the
        // picture is transparent.
        cairo_paint(cr);
        cairo_restore(cr);
        label(cr, std::to_string(i + 1), x + 6, y + 22, 18);
        cairo_surface_destroy(images[i]);
    }
    cairo_destroy(cr);
    return write(sheet, out) ? 0 : 1;
}

int levelsSheet(const std::string& out) {
    constexpr double scale = 0.5;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 5 * 320 + 6 * 4, 5 * 240 + 6 * 4);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    cairo_paint(cr);
    for (int level = 1; level <= 25; ++level) {
        // Levels count from 1 and cells from 0: level 7 is column 1, row 1, at (328, 248).
        const double x = 4 + ((level - 1) % 5) * 324, y = 4 + ((level - 1) / 5) * 244;
        if (auto shot = renderLevel(level)) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, shot->surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            // A level without a document gets a dark red cell with a note, and the rest of the
            // sheet is still drawn and written.
            cairo_rectangle(cr, x, y, 320, 240);
            cairo_set_source_rgb(cr, 0.3, 0.1, 0.1);
            cairo_fill(cr);
            label(cr, "no document yet", x + 80, y + 125, 18);
        }
        label(cr, std::to_string(level), x + 6, y + 22, 18);
    }
    cairo_destroy(cr);
    return write(sheet, out) ? 0 : 1;
}

int levelShot(int level, const std::string& out) {
    auto shot = renderLevel(level);
    if (!shot) {
        std::fprintf(stderr, "contact_sheet: level %d has no document\n", level);
        return 1;
    }
    return shot->savePng(out) ? 0 : 1;
}

// Draws `object` into the cell, scaled down to fit when it is larger.
void drawFitted(cairo_t* cr, const DisplayObject& object, double x, double y, double w, double h) {
    // The bounds are taken in the object's own space, so its position and scale play no part.
    const auto b = object.getBounds(&object);
    // An object without art leaves its cell as it is, and the divisions below don't meet an empty
    // size.
    if (b.isEmpty()) return;
    // The 1.0 keeps small art at its own size. For example, 304 x 100 in a space of 152 x 126
    // gives the smallest of 1, 0.5 and 1.26, so it is drawn at half size.
    const double s = std::min({1.0, w / b.width, h / b.height});
    // Two extra pixels each way leave a clear border of one on each side, so smoothed edges aren't
    // cut off. The example above gives 154 x 52.
    BitmapData pixels(static_cast<int>(std::ceil(b.width * s)) + 2, static_cast<int>(std::ceil(b.height * s)) + 2, true, 0);
    // The order matters: the corner of the art goes to the origin, then the scale is applied, and
    // the border is added last so that it stays one whole pixel.
    platform::display::Matrix m = platform::display::Matrix::identity().translate(-b.x, -b.y).scale(s, s).translate(1, 1);
    pixels.draw(object, &m, nullptr, nullptr, true);
    // Centres the bitmap in the space. The border may reach one pixel beyond it, as with 154 in
    // 152, where the offset is -1.
    cairo_set_source_surface(cr, pixels.surface(), x + (w - pixels.width()) / 2, y + (h - pixels.height()) / 2);
    cairo_paint(cr);
}

int symbolsSheet(const std::string& out) {
    const auto names = art().names();
    constexpr int cols = 10, cw = 160, ch = 150;
    // Rounds up, so that 41 names take 5 rows and the last one may be partly filled.
    const int rows = static_cast<int>((names.size() + cols - 1) / cols);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cw, rows * ch);
    cairo_t* cr = cairo_create(sheet);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const double x = static_cast<double>(i % cols) * cw, y = static_cast<double>(i / cols) * ch;
        cairo_rectangle(cr, x, y, cw, ch);
        // Makes a chequerboard: index 10 is column 0, row 1 and dark, index 11 is column 1, row 1
        // and light. Neighbouring cells stay apart without lines.
        const bool dark = ((i % cols) + (i / cols)) % 2;
        cairo_set_source_rgb(cr, dark ? 0.42 : 0.5, dark ? 0.46 : 0.55, dark ? 0.5 : 0.6);
        cairo_fill(cr);
        auto symbol = art().create(names[i]);
        // The art gets 152 x 126 of the 160 x 150 cell, which leaves 20 below it for the label. A
        // symbol that can't be created still gets its labelled cell, so the gap is seen.
        if (symbol) drawFitted(cr, *symbol, x + 4, y + 4, cw - 8, ch - 24);
        label(cr, names[i], x + 4, y + ch - 6, 11);
    }
    cairo_destroy(cr);
    return write(sheet, out) ? 0 : 1;
}

int screensSheet(const std::string& out) {
    using namespace library::symbols;
    // Three stages across and two down, at full size. Each cell is drawn on a stage of its own, so
    // the order of the calls below doesn't matter.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3 * W, 2 * H);
    cairo_t* cr = cairo_create(sheet);
    // Each cell: the symbols at their places on one stage.
    struct Placed {
        std::string_view name;
        double x, y;
    };
    // Draws one cell whose corner on the sheet is (x, y). The symbols are added in list order, so
    // a later one covers those before it, which is why backgrounds come first and pop-ups last.
    auto at = [&](std::vector<Placed> symbols, double x, double y) {
        Stage stage(W, H);
        stage.setBackgroundColor(0x202830);
        for (const Placed& p : symbols) {
            auto symbol = art().create(p.name);
            symbol->setX(p.x);
            symbol->setY(p.y);
            stage.addChild(symbol);
        }
        BitmapData shot(W, H, false, 0xFF000000);
        stage.renderTo(shot);
        cairo_set_source_surface(cr, shot.surface(), x, y);
        cairo_paint(cr);
    };
    at({{MAIN_MENU, 0, 0}}, 0, 0);
    // The level menu's tiles, as the menu lays them out.
    {
        // Built by hand and not through at(), because the tiles also need a scale and a frame.
        Stage stage(W, H);
        auto screen = art().create(LEVELS_SCREEN);
        stage.addChild(screen);
        for (int i = 0; i < 25; ++i) {
            auto tile = std::static_pointer_cast<platform::display::MovieClip>(art().create(LEVEL_NUMBER));
            // Five tiles a row: the tile with i = 7 is column 2, row 1, at (169, 147).
            tile->setX(23 + 73 * (i % 5));
            tile->setY(79 + 68 * (i / 5));
            tile->setScaleX(0.95);
            tile->setScaleY(0.95);
            // Shows the three looks of a tile side by side: six tiles on frame 1, three on frame 2
            // and the rest on frame 3.
            tile->gotoAndStop(i < 6 ? 1 : i < 9 ? 2 : 3);
            if (i < 6) {
                // Looked up after the tile went to frame 1, and only for the tiles on that frame.
                auto stars = std::static_pointer_cast<platform::display::MovieClip>(tile->getChildByName("stars"));
                // Runs through frames 1, 2, 3, 4, 1, 2, so that each of the four star pictures
                // appears.
                stars->gotoAndStop(1 + i % 4);
            }
            stage.addChild(tile);
        }
        BitmapData shot(W, H, false, 0xFF000000);
        stage.renderTo(shot);
        cairo_set_source_surface(cr, shot.surface(), W, 0);
        cairo_paint(cr);
    }
    at({{"Back_03", -25, -20}, {INTERFACE, 0, 0}, {WIN_PANEL, 320, 230}, {CURSOR, 420, 300}}, 0, H);
    at({{"Back_07", -120, -60}, {HELP_PANEL, 320, 240}}, W, H);
    at({{MAIN_MENU, 0, 0}, {PROMO_PANEL, 320, 235}}, 2 * W, 0);
    at({{"Back_12", -10, 40}, {"Walls_12", -47, -59}, {INTERFACE, 0, 0}}, 2 * W, H);
    cairo_destroy(cr);
    return write(sheet, out) ? 0 : 1;
}

// Every frame of the animated symbols, one clip a row; the monsters with one cell per state.
int framesSheet(const std::string& out) {
    using platform::display::MovieClip;
    const char* const clips[] = {"Sparks", "Woods", "Stones_3", "BarrelSprite", "BarrelSprite_2", "LaserBolt",
                                 "LavaSprite", "ArrowsShow", "CursorSprite", "LevelNumber"};
    constexpr int cols = 18, cell = 90;
    // One row for each clip and four more for the kinds of monster: 10 + 4 = 14 rows.
    const int rows = static_cast<int>(std::size(clips)) + 4;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell, rows * cell);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.45, 0.5, 0.56);
    cairo_paint(cr);
    int row = 0;
    for (const char* name : clips) {
        auto clip = std::static_pointer_cast<MovieClip>(art().create(name));
        // Frames count from 1, and a clip longer than the sheet is wide shows only its first 18.
        for (int f = 1; f <= std::min(cols, clip->totalFrames()); ++f) {
            clip->gotoAndStop(f);
            drawFitted(cr, *clip, (f - 1) * cell + 2, row * cell + 2, cell - 4, cell - 16);
        }
        label(cr, name, 4, row * cell + cell - 4, 10);
        ++row;
    }
    const char* const states[] = {"Stand", "Run", "Fall", "Press", "Lava", "Laser", "Barrel"};
    // The row goes on from where the clips ended, so the monsters stand below them.
    for (int kind = 1; kind <= 4; ++kind, ++row) {
        auto monster = std::static_pointer_cast<MovieClip>(art().create("MonsterSprite_" + std::to_string(kind)));
        int col = 0;
        for (const char* state : states) {
            monster->gotoAndStop(state);
            // Fetched again after each change of state, since the child belongs to the state just
            // shown.
            auto animation = std::static_pointer_cast<MovieClip>(monster->getChildAt(0));
            // The start, the middle and the end of each state's animation.
            for (int f : {1, (animation->totalFrames() + 1) / 2, animation->totalFrames()}) {
                animation->gotoAndStop(f);
                // Draws the whole monster, not just the animation, whose frame was set a line
                // earlier.
                drawFitted(cr, *monster, col * cell + 2, row * cell + 2, cell - 4, cell - 16);
                if (f == 1) label(cr, state, col * cell + 4, row * cell + cell - 4, 10);
                if (++col >= cols) break;
            }
        }
    }
    cairo_destroy(cr);
    return write(sheet, out) ? 0 : 1;
}

// The status 2 marks a wrong call, apart from 1 for a failed drawing or file and 3 for a picture
// that can't be used.
int usage() {
    std::fprintf(stderr, "usage: contact_sheet levels|symbols|screens|frames OUT.png | level N OUT.png | compose OUT.png SHOTS...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come first, because art() dereferences the library pointer without a check.
    clips::installArt();
    // The runtime's notes on the stand-in host (no editor panel here) are not the art's concern.
    parser::utils::setImportTraceSink([](std::string_view) {});
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The count is tested before args[0] is read, so a call without arguments falls through to the
    // usage text.
    if (args.size() == 2 && args[0] == "levels") return levelsSheet(args[1]);
    if (args.size() == 2 && args[0] == "symbols") return symbolsSheet(args[1]);
    if (args.size() == 2 && args[0] == "screens") return screensSheet(args[1]);
    if (args.size() == 2 && args[0] == "frames") return framesSheet(args[1]);
    // Needs the output name and at least one picture. The order of the arguments sets the numbers
    // on the sheet.
    if (args.size() >= 3 && args[0] == "compose") {
        return composeSheet(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    }
    if (args.size() == 3 && args[0] == "level") {
        const int level = std::atoi(args[1].c_str());
        // std::atoi gives 0 for text that is not a number, so the range check turns that away too.
        if (level < 1 || level > 25) return usage();
        return levelShot(level, args[2]);
    }
    return usage();
}
