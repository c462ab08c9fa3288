/*
 * Lets the player choose a level from a grid that follows the progress record. The constructor
 * makes and wires the tiles once; refresh() then sets their frames whenever the screen reaches the
 * stage. press() and toMainMenu() leave the same way: a fade takes the live screen off the
 * display, and a delayed call on the root opens what follows. Without a root at construction, the
 * tiles stay as made and clicking them does nothing.
 */
#include "script/menu/LevelsMenu.h"

#include "bridge/MyInterface.h"
#include "library/SymbolNames.h"
#include "platform/debug/DebugLine.h"
#include "platform/display/Event.h"
#include "script/Root.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/menu/Layout.h"
#include "script/menu/LevelButton.h"
#include "script/render/Fade.h"

namespace script::menu {

using gameplay::ScoreSystem;
using platform::display::EventType;

LevelsMenu::LevelsMenu() : main(Root::running()), layout(createLayout(library::symbols::LEVELS_SCREEN)) {
    if (layout) addChild(layout);
    btnMainMenu = child(layout.get(), "btnMainMenu");
    btnRateMe = child(layout.get(), "btnRateMe");
    btnMoreGame = child(layout.get(), "btnMoreGame");
    on(btnMainMenu, EventType::CLICK, [this] { toMainMenu(); });
    on(btnRateMe, EventType::CLICK, [] {
        platform::debug::line("点击评星");
        bridge::MyInterface::Instance().goCom();
    });
    if (btnMoreGame) {
        // Decided once, at construction. The handler uses main unchecked because it is attached
        // only when main was found.
        const bool shown = main && main->showmoregame;
        btnMoreGame->setVisible(shown);
        if (shown) on(btnMoreGame, EventType::CLICK, [this] { main->showGmaeList(); });
    }

    for (int row = 0; row < TABLE_SIZE; ++row) {
        for (int column = 0; column < TABLE_SIZE; ++column) {
            // Row 2, column 3 gives level 14, placed at x = 23 + 73 * 3 = 242 and y = 79 + 68 * 2
            // = 215.
            const int level = row * TABLE_SIZE + column + 1;
            auto tile = std::make_shared<LevelButton>(level);
            tile->setX(LEFT + X_STEP * column);
            tile->setY(TOP + Y_STEP * row);
            tile->setScaleX(TILE_SCALE);
            tile->setScaleY(TILE_SCALE);
            on(tile, EventType::CLICK, [this, level] { press(level); });
            addChild(tile);
            buttons.push_back(std::move(tile));
        }
    }
    addEventListener(EventType::ADDED_TO_STAGE, [this](platform::display::Event&) { refresh(); });
}

LevelsMenu::~LevelsMenu() = default;

void LevelsMenu::refresh() {
    if (!main || !main->score) return;
    const ScoreSystem& record = *main->score;
    const int opened = record.getOpened();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        LevelButton& tile = *buttons[static_cast<std::size_t>(i)];
        // Clears the stars of an earlier visit while the tile is still on a frame that has them; a
        // solved tile gets its count back below.
        if (tile.frame() != LevelButton::LOCKED && tile.stars) tile.stars->gotoAndStop(1);
        // With 3 levels opened, indexes 0 to 2 (levels 1 to 3) stay playable and index 3 is the
        // first locked.
        if (i >= opened) {
            tile.show(LevelButton::LOCKED);
            tile.setInput(false);
            continue;
        }
        tile.show(LevelButton::OPEN);
        tile.setInput(true);
        const auto entry = static_cast<std::size_t>(i);
        // Either list may be shorter than the grid; a level without both entries stays merely
        // open.
        if (entry < record.solved.size() && record.solved[entry] && entry < record.bestScore.size()) {
            tile.show(LevelButton::SOLVED);
            const int earned = ScoreSystem::stars(record.bestScore[entry], ScoreSystem::bestResults[entry]);
            if (tile.stars) tile.stars->gotoAndStop(earned + 1);
        }
    }
}

void LevelsMenu::press(int level) {
    if (!main) return;
    main->hideCursor();
    render::Fade::fadeOut(shared_from_this(), Root::SLOW_FADE);
    main->can_rate = false;
    Root* root = main;
    // Captures the root and not this menu, which the fade has already taken off the display and
    // which may be gone by then.
    main->later(Root::SLOW_FADE, [root, level] { root->startLevel(level); });
}

void LevelsMenu::toMainMenu() {
    if (!main) return;
    render::Fade::fadeOut(shared_from_this(), Root::SLOW_FADE);
    Root* root = main;
    main->later(Root::SLOW_FADE, [root] { root->showMainMenu(); });
}

}  // namespace script::menu
