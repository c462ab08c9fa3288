/*
 * Shows the result of a won level on a panel that slides in, and turns a click on one of its two
 * navigation buttons into a move to the next level or to the level menu. Both moves first remove
 * the click handlers and start the slide out, then leave the change of screen to a timeout.
 * Closing the panel also removes the handlers, but leaves a panel that is already sliding out to
 * finish.
 */
#include "script/gameplay/WinPanel.h"

#include <cstdio>

#include "library/SymbolNames.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SymbolLookup.h"
#include "platform/display/TextField.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Engine.h"
#include "script/Root.h"
#include "script/gameplay/Game.h"
#include "script/gameplay/ScoreSystem.h"

namespace script::gameplay {

using platform::display::EventType;

namespace {

void setText(platform::display::Sprite& view, const char* field, int value) {
    if (auto text = std::dynamic_pointer_cast<platform::display::TextField>(view.getChildByName(field)))
        text->setText(std::to_string(value));
}

}  // namespace

WinPanel::WinPanel(Game& game, int shots, int par, int levelNumber, Root* root) {
    // The lock is empty while no shared_ptr owns the game; game_ then stays unset, and toNextLevel
    // stops after the slide.
    if (auto self = game.weak_from_this().lock()) game_ = std::static_pointer_cast<Game>(self);
    const auto* library = platform::display::programLibrary();
    if (library) view = std::dynamic_pointer_cast<platform::display::Sprite>(library->create(library::symbols::WIN_PANEL));
    // Without the library symbol an empty sprite stands in, so view is never null and the lookups
    // below just find nothing.
    if (!view) view = std::make_shared<platform::display::Sprite>();

    listen("btnRateMe", [] { std::puts("点击评星"); });
    setText(*view, "fldShoots", shots);
    setText(*view, "fldlevel", levelNumber);
    stars = ScoreSystem::stars(shots, par);
    // Frames count from 1, so no stars is frame 1: 7 shots at par 5 give 2 stars and frame 3.
    if (auto row = std::dynamic_pointer_cast<platform::display::MovieClip>(view->getChildByName("stars")))
        row->gotoAndStop(stars + 1);

    view->setX(START_X);
    view->setY(Y);
    platform::tween::TweenOptions in;
    in.time = SLIDE_FRAMES;
    in.delay = SLIDE_IN_DELAY;
    in.useFrames = true;
    in.transition = "easeoutquad";
    platform::tween::tween(view, {{"x", SHOWN_X}}, in);

    listen("nextlevelbtn", [this] { toNextLevel(); });
    listen("selectlevelbtn", [this] { selectLevel(); });
    if (root) root->addChild(view);
}

WinPanel::~WinPanel() { close(); }

// A button the view lacks is skipped. The others are kept with their listener id, which detach
// needs to remove them.
void WinPanel::listen(const char* button, std::function<void()> action) {
    auto target = view->getChildByName(button);
    if (!target) return;
    const auto id = target->addEventListener(EventType::CLICK, [action = std::move(action)](platform::display::Event&) { action(); });
    handlers_.push_back({target, id});
}

void WinPanel::detach() {
    for (const Handler& h : handlers_) h.button->removeEventListener(h.id);
    handlers_.clear();
}

void WinPanel::slideOut() {
    sliding_ = true;
    platform::tween::TweenOptions out;
    out.time = SLIDE_FRAMES;
    out.useFrames = true;
    out.transition = "easeinquad";
    // The panel is the level's: once slid out it leaves the root's display.
    std::weak_ptr<platform::display::Sprite> weak = view;
    out.onComplete = [weak] {
        if (auto panel = weak.lock()) panel->removeFromParent();
    };
    platform::tween::tween(view, {{"x", GONE_X}}, out);
}

void WinPanel::toNextLevel() {
    if (!isOpen()) return;
    acted_ = true;
    detach();
    slideOut();
    auto game = game_.lock();
    if (!game) return;
    if (Root* root = Root::running()) root->nextLevelChosen();
    // The callback captures nothing and asks for the root again when it fires, since panel and
    // game may be gone by then.
    platform::tween::Engine::main().addTimeout(game->timeouts(), NEXT_LEVEL_DELAY, [] {
        if (Root* root = Root::running()) root->nextLevel();
    });
}

void WinPanel::selectLevel() {
    Root* root = Root::running();
    if (!isOpen() || !root) return;
    acted_ = true;
    detach();
    slideOut();
    // Timed on the root's list, not the game's, because the game is destroyed just below.
    platform::tween::Engine::main().addTimeout(root->timeouts(), Root::SLOW_FADE, [] {
        if (Root* now = Root::running()) now->showLevelsMenu();
    });
    // Last: it destroys the level, and this panel with it.
    root->destroyGame();
}

void WinPanel::close() {
    if (closed_) return;
    closed_ = true;
    detach();
    if (!sliding_ && view) view->removeFromParent();
}

}  // namespace script::gameplay
