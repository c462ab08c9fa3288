/*
 * Runs the title screen: its entries either change a setting in place, open something over the
 * screen, or leave it for the level selection. The constructor finds the layout's children and
 * wires them, and refresh() brings the switches up to date on each arrival on the stage. Sound is
 * one flag for the whole program, while music and score are reached through the root taken at
 * construction, so their handlers check for it first.
 */
#include "script/menu/MainMenu.h"

#include <exception>

#include "bridge/MyInterface.h"
#include "library/SymbolNames.h"
#include "myview/PromoView.h"
#include "platform/debug/DebugLine.h"
#include "platform/display/Event.h"
#include "platform/tween/DisplayTween.h"
#include "script/Root.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/media/Music.h"
#include "script/media/Sounds.h"
#include "script/menu/Layout.h"
#include "script/menu/Switches.h"
#include "script/render/Fade.h"

namespace script::menu {

using platform::display::EventType;
using platform::display::MovieClip;

MainMenu::MainMenu() : main(Root::running()), layout(createLayout(library::symbols::MAIN_MENU)) {
    // Without a layout nothing is wired and every child pointer stays null.
    if (!layout) return;
    addChild(layout);
    btnPlayGame = child(layout.get(), "btnPlayGame");
    btnPopChart = child(layout.get(), "btnPopChart");
    btnMoreGame = child(layout.get(), "btnMoreGame");
    btnPromo = child(layout.get(), "btnPromo");
    btnMusic = child<MovieClip>(layout.get(), "btnMusic");
    btnSound = child<MovieClip>(layout.get(), "btnSound");
    caret = child<MovieClip>(layout.get(), "caret");

    addEventListener(EventType::ADDED_TO_STAGE, [this](platform::display::Event&) { refresh(); });
    on(btnPlayGame, EventType::CLICK, [this] { play(); });
    on(btnPopChart, EventType::CLICK, [this] { popChart(); });
    on(btnMusic, EventType::CLICK, [this] {
        if (main && main->music) toggleMusic(*main->music, btnMusic.get());
    });
    on(btnSound, EventType::CLICK, [this] { toggleSound(btnSound.get()); });
    if (btnMoreGame) {
        const bool shown = main && main->showmoregame;
        btnMoreGame->setVisible(shown);
        if (shown) on(btnMoreGame, EventType::CLICK, [this] { main->showGmaeList(); });
    }
    if (btnPromo) {
        btnPromo->setVisible(false);
        on(btnPromo, EventType::CLICK, [this] { openPromo(); });
    }
    for (const auto& entry : {btnPlayGame, btnPopChart, btnPromo}) {
        if (!entry) continue;
        // A raw pointer, because the listener is stored on the entry itself: a shared pointer in
        // it would make the entry keep itself alive.
        const auto* target = entry.get();
        on(entry, EventType::MOUSE_OVER, [this, target] { slideCaret(*target); });
    }
}

MainMenu::~MainMenu() = default;

void MainMenu::refresh() {
    showSwitch(btnSound.get(), media::Sounds::enabled);
    // A missing root or music player shows as off.
    showSwitch(btnMusic.get(), main && main->music && main->music->enabled);
}

void MainMenu::play() {
    if (!main) return;
    // The title screen is left: the promotion view goes with it.
    if (promoView) {
        // Must come before the fade, which photographs the screen with whatever children it has at
        // that moment.
        promoView->removeFromParent();
        promoView->setY(-600);
    }
    // shared_from_this() needs this menu to be owned by a shared_ptr. If the menu has no parent
    // the fade does nothing, but the level selection still opens after the delay.
    render::Fade::fadeOut(shared_from_this(), Root::SLOW_FADE);
    Root* root = main;
    main->later(Root::SLOW_FADE, [root] { root->showLevelsMenu(); });
}

void MainMenu::popChart() {
    if (!main || !main->score) return;
    platform::debug::line("点击显示排行榜");
    const int total = main->score->total;
    platform::debug::line(std::to_string(total));
    // A failure to send the score is only logged, so that the leaderboard opens regardless.
    try {
        main->sendScore(total);
    } catch (const std::exception& error) {
        platform::debug::line(error.what());
    }
    bridge::MyInterface::Instance().showRank();
}

void MainMenu::openPromo() {
    if (!promoView) {
        promoView = std::make_shared<myview::PromoView>();
        promoView->setScaleX(0.95);
        promoView->setScaleY(0.95);
        promoView->setX(Root::STAGE_WIDTH / 2.0);
        // Starts above the stage, where play() also puts it back, so that a later opening slides
        // in from the top again.
        promoView->setY(-600);
        promoView->movey = -600;
    }
    // The view may still be a child from an earlier opening; it is then only slid in again.
    if (!promoView->parent()) addChild(promoView);
    promoView->slideIn(Root::STAGE_HEIGHT / 2.0 - 5);
    bridge::MyInterface::Instance().hideAD();
}

void MainMenu::slideCaret(const platform::display::DisplayObject& to) {
    if (!caret) return;
    platform::tween::TweenOptions options;
    options.time = CARET_TIME;
    options.useFrames = false;
    options.transition = "easeoutquad";
    // The caret and the entries are all direct children of the layout, so an entry's y serves for
    // the caret unconverted.
    platform::tween::tween(caret, {{"y", to.y()}}, options);
}

}  // namespace script::menu
