// The pop-up panels, centred on their origin: the win panel "nextlevelmenu", the help panel and
// the promotion panel, each of the last two with its "closeBtn".
#include <cmath>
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
using platform::display::Sprite;

namespace {

std::shared_ptr<Sprite> winPanel() {
    auto panel = std::make_shared<Sprite>();
    // The panel spans -160 to 160 and -130 to 130. The places below are fixed numbers, so a new
    // size means moving them by hand.
    const double w = 320, h = 260;
    panel->addChild(bakedShape("nextlevelmenu.panel", centred(w, h), [=](cairo_t* cr) {
        paintPanel(cr, -w / 2, -h / 2, w, h, "LEVEL CLEAR!");
        paintText(cr, "LEVEL", -70, -66, 13, 0x9fb0c0, 0);
        paintText(cr, "SHOTS", 70, -66, 13, 0x9fb0c0, 0);
    }));
    // Each field is 90 wide and centred under its label: -115 + 45 = -70 and 25 + 45 = 70. The
    // name is fldlevel in lower case here, while the HUD strip has fldLevel.
    panel->addChild(field("fldlevel", -115, -58, 90, 36, 26, 0xffd23a, "1"));
    panel->addChild(field("fldShoots", 25, -58, 90, 36, 26, 0x9ff8ff, "0"));
    place(*panel, starRow("win", 44, 8), 0, 12);
    place(*panel, iconButton("selectlevelbtn", Icon::LEVELS, 52, BUTTON_BLUE), -80, 80);
    place(*panel, iconButton("btnRateMe", Icon::STAR, 44, BUTTON), 0, 82);
    place(*panel, iconButton("nextlevelbtn", Icon::NEXT, 60, BUTTON_GREEN), 80, 78);
    return panel;
}

// Makes a new button on each call, so the help and promotion panels each get their own.
std::shared_ptr<Sprite> closeButton() { return iconButton("closeBtn", Icon::CLOSE, 40, BUTTON_RED); }

void paintHelp(cairo_t* cr, double w, double h) {
    paintPanel(cr, -w / 2, -h / 2, w, h, "HOW TO PLAY");
    const char* lines[] = {"Drag anywhere to aim the cannon,", "release to fire a laser bolt.",
                           "Bolts cut wood and bounce off metal.", "Destroy every monster to win!"};
    // The bound must match the number of lines. For a height of 300 the rows fall at y -66, -36,
    // -6 and 24, above the picture at 150 - 62 = 88.
    for (int i = 0; i < 4; ++i) paintText(cr, lines[i], 0, -h / 2 + 84 + i * 30, 15, TEXT_LIGHT, 0);
    // The picture: the cannon's bolt flying at a monster.
    cairo_save(cr);
    cairo_translate(cr, 90, h / 2 - 62);
    cairo_scale(cr, 0.8, 0.8);
    gear::MonsterPose scared;
    scared.eyes = gear::Eyes::WIDE;
    scared.mouthOpen = true;
    gear::paintMonster(cr, 1, scared);
    cairo_restore(cr);
    // Painted after the restore, so its numbers are not scaled: the bolt runs from -120 to 40 and
    // stops 50 short of the monster's origin at 90.
    paintBeam(cr, -120, 40, h / 2 - 62, 0.6, 1);
}

std::shared_ptr<MovieClip> helpPanel() {
    const double w = 440, h = 300;
    auto view = std::make_shared<MovieClip>();
    view->addFrame({bakedShape("HelpPanel", centred(w, h), [=](cairo_t* cr) { paintHelp(cr, w, h); })});
    // The button goes on the clip itself, not into the frame, and its place follows the panel
    // size: 220 - 26 = 194 and -150 + 24 = -126.
    place(*view, closeButton(), w / 2 - 26, -h / 2 + 24);
    view->stop();
    return view;
}

std::shared_ptr<MovieClip> promoPanel() {
    const double w = 420, h = 300;
    auto view = std::make_shared<MovieClip>();
    view->addFrame({bakedShape("PromoPanel", centred(w, h), [=](cairo_t* cr) {
        paintPanel(cr, -w / 2, -h / 2, w, h, "MORE GAMES");
        paintLogo(cr, 0, -30, 300);
        for (int kind = 1; kind <= 4; ++kind) {
            cairo_save(cr);
            // The four kinds stand 80 apart around the middle, at x -120, -40, 40 and 120.
            cairo_translate(cr, -120 + (kind - 1) * 80, 62);
            cairo_scale(cr, 0.75, 0.75);
            gear::paintMonster(cr, kind, {});
            cairo_restore(cr);
        }
    })});
    // The plate's -75 and -21 are half of the 150 by 42 size, so the button is centred on its
    // place.
    place(*view, button("btnGo", "PromoPanel.go", 150, 42, [](cairo_t* cr) {
              paintPlate(cr, -75, -21, 150, 42, BUTTON_GREEN, 14);
              paintText(cr, "GET IT", 0, -1, 20, TEXT_LIGHT, 4);
          }),
          0, h / 2 - 44);
    place(*view, closeButton(), w / 2 - 26, -h / 2 + 24);
    view->stop();
    return view;
}

}  // namespace

void registerPanels(PictureLibrary& library) {
    library.add(std::string(symbols::WIN_PANEL), winPanel);
    library.add(std::string(symbols::HELP_PANEL), helpPanel);
    library.add(std::string(symbols::PROMO_PANEL), promoPanel);
}

}  // namespace library::screens
