/*
 * Registers three trace fields that read the application root afresh at each sample, so a root
 * that goes away or is replaced needs no new registration. Without a root the screen is "none" and
 * the other two are null.
 */
#include "app/ScreenTrace.h"

#include "app/Trace.h"
#include "myview/HelpView.h"
#include "myview/PromoView.h"
#include "script/Main.h"
#include "script/gameplay/Game.h"
#include "script/media/Music.h"
#include "script/menu/MainMenu.h"

namespace app {
namespace {

using script::Main;

nlohmann::json screenName(const Main* main) {
    if (!main) return "none";
    switch (main->screen()) {
        case Main::Screen::MAIN_MENU: return "main";
        case Main::Screen::LEVELS_MENU: return "levels";
        case Main::Screen::LEVEL: return "level";
        case Main::Screen::NONE: break;
    }
    return "none";
}

// A view that is open but not attached to a stage does not count.
bool openOnStage(const myview::MyView* view) { return view && view->isOpen() && view->stage(); }

// The order of the tests is the priority: with the win panel and a help view both open, only "win"
// is reported.
nlohmann::json panelName(const Main* main) {
    if (!main) return nullptr;
    // The win panel is open from the win until one of its buttons acts or the level goes.
    if (main->game && main->game->winPanelOpen()) return "win";
    if (openOnStage(main->helpView.get())) return "help";
    if (main->mainMenu && openOnStage(main->mainMenu->promoView.get())) return "promo";
    return nullptr;
}

}  // namespace

void registerScreenTrace() {
    trace::setContributor("screen", [] { return screenName(Main::main); });
    trace::setContributor("panel", [] { return panelName(Main::main); });
    trace::setContributor("music", [] {
        const auto* main = Main::main;
        // No root, no music object and no track playing all come out as 0, which is written as
        // null.
        const int track = main && main->music ? main->music->playingTrack() : 0;
        return track == 0 ? nlohmann::json() : nlohmann::json(track);
    });
}

}  // namespace app
