/*
 * Connects the buttons of the in-level panel to the running Root. The constructor finds them in
 * the layout and waits for the stage; wire() then hooks them up. Restart and level choice leave
 * the level by the same path: ownRunningLevel() checks the click, the fade is started from the
 * level's picture, the level is destroyed, and Root goes on after the fade's length.
 */
#include "script/menu/Interface.h"

#include "library/SymbolNames.h"
#include "platform/display/Event.h"
#include "script/Root.h"
#include "script/gameplay/Game.h"
#include "script/media/Music.h"
#include "script/media/Sounds.h"
#include "script/menu/Layout.h"
#include "script/menu/Switches.h"
#include "script/render/Fade.h"

namespace script::menu {

using platform::display::EventType;
using platform::display::MovieClip;
using platform::display::TextField;

Interface::Interface() : layout(createLayout(library::symbols::INTERFACE)), main(Root::running()) {
    if (!layout) return;
    addChild(layout);
    fldShoots = child<TextField>(layout.get(), "fldShoots");
    fldLevel = child<TextField>(layout.get(), "fldLevel");
    btnRestart = child(layout.get(), "btnRestart");
    btnSelectLevel = child(layout.get(), "btnSelectLevel");
    btnMoreGame = child(layout.get(), "btnMoreGame");
    btnSound = child<MovieClip>(layout.get(), "btnSound");
    btnMusic = child<MovieClip>(layout.get(), "btnMusic");
    // With no Root running the button stays visible, but wire() is never called.
    const bool moreGames = !main || main->showmoregame;
    if (btnMoreGame) btnMoreGame->setVisible(moreGames);
    addedListener_ = addEventListener(EventType::ADDED_TO_STAGE, [this](platform::display::Event&) {
        // Removes itself at the first event, so a panel put on the stage again is not wired twice.
        removeEventListener(addedListener_);
        addedListener_ = 0;
        if (main) wire();
    });
}

Interface::~Interface() { removeListeners(); }

void Interface::wire() {
    showSwitch(btnSound.get(), media::Sounds::enabled);
    showSwitch(btnMusic.get(), main->music && main->music->enabled);
    restartListener_ = on(btnRestart, EventType::CLICK, [this] { restart(); });
    soundListener_ = on(btnSound, EventType::MOUSE_DOWN, [this] { toggleSound(btnSound.get()); });
    musicListener_ = on(btnMusic, EventType::MOUSE_DOWN, [this] {
        if (main && main->music) toggleMusic(*main->music, btnMusic.get());
    });
    selectListener_ = on(btnSelectLevel, EventType::CLICK, [this] { selectLevel(); });
    if (btnMoreGame && btnMoreGame->visible()) on(btnMoreGame, EventType::CLICK, [this] { main->showGmaeList(); });
}

void Interface::removeListeners() {
    // Without main nothing was wired, so there is nothing to take off.
    if (!main) return;
    auto off = [](const std::shared_ptr<platform::display::DisplayObject>& button, platform::display::ListenerId& id) {
        if (button && id != 0) button->removeEventListener(id);
        id = 0;
    };
    off(btnRestart, restartListener_);
    off(btnSound, soundListener_);
    off(btnMusic, musicListener_);
    off(btnSelectLevel, selectListener_);
}

std::shared_ptr<platform::display::DisplayObject> Interface::ownRunningLevel() const {
    if (!main || main != Root::running() || !main->game || main->game->finished) return nullptr;
    // The panel must be a direct child of the current, unfinished level; a click on the panel of a
    // level already replaced gets null and does nothing.
    if (main->game.get() != parent()) return nullptr;
    return main->game;
}

void Interface::restart() {
    // Holding this pointer keeps the level alive past destroyGame(), which runs inside the panel's
    // own click handler.
    auto level = ownRunningLevel();
    if (!level) return;
    main->hideCursor();
    // The picture is taken before the level goes.
    render::Fade::fadeOut(level, Root::FAST_FADE);
    main->destroyGame();
    // The delayed call may run after the panel is gone, so it captures the Root pointer and not
    // the panel.
    Root* root = main;
    main->later(Root::FAST_FADE, [root] { root->restartLevel(); });
}

void Interface::selectLevel() {
    auto level = ownRunningLevel();
    if (!level) return;
    render::Fade::fadeOut(level, Root::SLOW_FADE);
    main->destroyGame();
    Root* root = main;
    main->later(Root::SLOW_FADE, [root] { root->showLevelsMenu(); });
}

}  // namespace script::menu
