/*
 * Builds layouts from the game's picture library and reads off where their buttons stand, so a
 * change to a layout moves the click with it. A point is the layout's stage position plus the
 * child's position inside it, rounded to whole pixels. gameFactsJson() joins these points with the
 * pars as text, and helpCloseClick() can also be called by itself.
 */
#include "GameFacts.h"

#include <cmath>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "library/Library.h"
#include "library/SymbolNames.h"
#include "platform/display/DisplayObjectContainer.h"
#include "script/Main.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/gameplay/WinPanel.h"
#include "script/menu/LevelsMenu.h"

namespace solve {

namespace {

using platform::display::DisplayObjectContainer;

// The point of `button` in the layout `symbol`, the layout standing at (x, y) on the stage.
ClickPoint childAt(std::string_view symbol, std::string_view button, double x, double y) {
    const auto layout = std::dynamic_pointer_cast<DisplayObjectContainer>(library::pictures().create(symbol));
    const auto child = layout ? layout->getChildByName(button) : nullptr;
    // A symbol that is no container, or a layout without that child, yields the point 0 0 and no
    // error.
    if (!child) return {};
    return {std::lround(x + child->x()), std::lround(y + child->y())};
}

// The middle of level 1's tile as the level menu lays it out.
ClickPoint levelOneTile() {
    using script::menu::LevelsMenu;
    const auto tile = library::pictures().create(library::symbols::LEVEL_NUMBER);
    if (!tile) return {};
    // The box is in the tile's own unscaled coordinates, so its middle is scaled before the menu's
    // offset is added: a box from 0 to 40 at scale 0.5 puts the click 10 pixels from LEFT.
    const auto box = tile->getRect(tile.get());
    return {std::lround(LevelsMenu::LEFT + (box.x + box.width / 2) * LevelsMenu::TILE_SCALE),
            std::lround(LevelsMenu::TOP + (box.y + box.height / 2) * LevelsMenu::TILE_SCALE)};
}

std::string scriptPoint(ClickPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

}  // namespace

ClickPoint helpCloseClick() {
    return childAt(library::symbols::HELP_PANEL, "closeBtn", script::Main::STAGE_WIDTH / 2.0,
                   script::Main::STAGE_HEIGHT / 2.0);
}

std::string gameFactsJson() {
    using script::gameplay::WinPanel;
    nlohmann::json facts;
    facts["pars"] = script::gameplay::ScoreSystem::bestResults;
    facts["clicks"] = {
        {"play", scriptPoint(childAt(library::symbols::MAIN_MENU, "btnPlayGame", 0, 0))},
        {"levelOne", scriptPoint(levelOneTile())},
        {"helpClose", scriptPoint(helpCloseClick())},
        {"nextLevel", scriptPoint(childAt(library::symbols::WIN_PANEL, "nextlevelbtn", WinPanel::SHOWN_X, WinPanel::Y))},
    };
    return facts.dump();
}

}  // namespace solve
