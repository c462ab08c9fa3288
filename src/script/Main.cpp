/*
 * Builds the game's long-lived parts when the root reaches the stage, then moves the player
 * between the two menus and a level. Level starts meet in restartLevel, which works from
 * levelNumber; startLevel and nextLevel set that number first. destroyGame takes the old level
 * down before a new one or a menu goes up, and screenFade_ tells whether a menu is still fading
 * in. Delayed work hangs on the root's or the level's owner, so it lapses with them.
 */
#include "script/Main.h"

#include <cmath>

#include "bridge/MyInterface.h"
#include "levels/Levels.h"
#include "library/SymbolNames.h"
#include "myview/HelpView.h"
#include "platform/debug/DebugLine.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/display/SymbolLookup.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/DisplayTween.h"
#include "script/gameplay/Game.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/media/Music.h"
#include "script/menu/Interface.h"
#include "script/menu/LevelsMenu.h"
#include "script/menu/MainMenu.h"
#include "script/render/Fade.h"
#include "script/render/LevelArtAhead.h"

namespace script {

using bridge::MyInterface;
using platform::debug::line;
using platform::display::EventType;
using platform::tween::Engine;

Main* Main::main = nullptr;

namespace {
const bool keptPerRuntime = platform::runtime::keepPerRuntime(Main::main, nullptr);
}  // namespace

Main::Main() {
    // The listener must remove itself, but its id is known only after addEventListener returns;
    // the shared cell carries it into the lambda.
    auto id = std::make_shared<platform::display::ListenerId>(0);
    *id = addEventListener(EventType::ADDED_TO_STAGE, [this, id](platform::display::Event&) {
        // Removed first, so that adding the root to a stage again does not run the start-up twice.
        removeEventListener(*id);
        startUp();
    });
}

Main::~Main() {
    destroyGame();
    // The key listener captures this, so it must come off a stage that outlives the root. The weak
    // pointer covers a stage that is already gone.
    if (auto source = keySource_.lock()) source->removeEventListener(keyListener_);
    if (main == this) main = nullptr;
}

Root* Root::running() { return Main::main; }

void Main::startUp() {
    line(enableAd ? "true" : "false");
    // Set before the music, menus and levels are made, because they reach the root through it.
    main = this;
    music = std::make_shared<media::Music>();
    music->playTrack(1);
    if (const auto* library = platform::display::programLibrary()) {
        cursor = std::dynamic_pointer_cast<platform::display::MovieClip>(library->create(library::symbols::CURSOR));
    }
    if (cursor) {
        cursor->setMouseEnabled(false);
        cursor->setMouseChildren(false);
        cursor->gotoAndStop(1);
        addChild(cursor);
    }
    // The keys reach the root wherever the pointer was: it listens on the stage.
    if (auto* shown = stage()) {
        keySource_ = shown->weak_from_this();
        keyListener_ = shown->addEventListener(EventType::KEY_DOWN, [this](platform::display::Event& e) {
            if (auto* key = dynamic_cast<platform::display::KeyboardEvent*>(&e)) keyDown(key->keyCode);
        });
    }
    score = std::make_unique<gameplay::ScoreSystem>();
    // Loaded before any level can start: restartLevel chooses between help and pop-ups by the
    // solved count.
    score->loadGame();
    artAhead_ = std::make_unique<render::LevelArtAhead>();
    mainMenu = std::make_shared<menu::MainMenu>();
    levelsMenu_ = std::make_shared<menu::LevelsMenu>();
    if (firstLevel >= 1 && firstLevel <= gameplay::ScoreSystem::LEVELS) {
        // As a tile of the level menu starts it, without the menu and its fade.
        hideCursor();
        // Keeps this first start from asking for the rating pop-up or an interstitial;
        // restartLevel may set the flag again for later starts.
        can_rate = false;
        startLevel(firstLevel);
    } else {
        showMainMenu();
    }
    followPointer();
    addEventListener(EventType::ENTER_FRAME, [this](platform::display::Event&) {
        followPointer();
        // While a menu is up (and not fading in), the art that every level shares and then the
        // static art of the levels likely next are baked ahead, a piece a frame, so that the
        // level the player starts copies it; so is the static art of the level chosen next on
        // the win panel while the panel slides out.
        const bool menu = screen_ == Screen::MAIN_MENU || screen_ == Screen::LEVELS_MENU;
        // The menu case comes first; upcoming_ counts only outside the menus, and destroyGame sets
        // it back to 0.
        if (menu && artAhead_ && score) {
            artAhead_->menuFrame(render::likelyLevels(*score), !screenFade_.lock(), score->getSolved() == 0,
                                 music && music->enabled);
        } else if (upcoming_ != 0 && artAhead_) {
            artAhead_->betweenLevelsFrame(upcoming_, music && music->enabled);
        }
    });
}

void Main::followPointer() {
    const auto* shown = stage();
    if (!cursor || !shown) return;
    // The cursor is a child of the root, so the stage position is converted to the root's own
    // coordinates.
    const auto at = globalToLocal({shown->mouseX(), shown->mouseY()});
    cursor->setX(at.x);
    cursor->setY(at.y);
}

void Main::keyDown(int keyCode) {
    if (keyCode != KEY_R) return;
    // Only a level that is itself on show: not during its fade-in or fade-out.
    if (!game || game->parent() != this) return;
    hideCursor();
    render::Fade::fadeOut(game, FAST_FADE);
    std::weak_ptr<gameplay::Game> faded = game;
    // The restart waits for the fade-out. If another level has replaced this one meanwhile, or it
    // is gone, the comparison with game fails and the key press has no effect.
    later(FAST_FADE, [this, faded] {
        auto level = faded.lock();
        if (level && level == game) restartLevel();
    });
}

void Main::startLevel(int n) {
    line("startlevel" + std::to_string(n));
    if (cursor) cursor->setVisible(true);
    levelNumber = n;
    restartLevel();
    // Track 0 means no change: the music already playing goes on.
    if (const int track = media::Music::trackOfLevel(n); track != 0 && music) music->playTrack(track);
}

void Main::restartLevel() {
    const int solvedCount = score ? score->getSolved() : 0;
    if (enableAd && solvedCount > 0) {
        line("隐藏广告");
        MyInterface::Instance().hideAD();
        // The number is copied now, so the placement looked up after the wait is that of the level
        // started here, even if levelNumber has moved on.
        const int n = levelNumber;
        later(50, [this, n] { setAdPlace(n); });
    }
    // A number without a document, such as one past the last level after nextLevel, ends at the
    // level menu instead of a new game.
    const pugi::xml_document* document = levels::Levels::find("level_" + std::to_string(levelNumber));
    if (!document) {
        line("显示  关卡页面");
        destroyGame();
        showLevelsMenu();
        return;
    }
    if (artAhead_) artAhead_->beforeStart(levelNumber);
    destroyGame();
    for (const auto& menu : {std::static_pointer_cast<platform::display::DisplayObject>(mainMenu),
                             std::static_pointer_cast<platform::display::DisplayObject>(levelsMenu_)}) {
        if (menu && menu->parent() == this) removeChild(menu);
    }
    // A menu still fading in hangs under its fade rather than directly under the root, so the loop
    // above misses it; removing the fade takes it off.
    if (auto fading = screenFade_.lock()) fading->removeFromParent();
    game = std::make_shared<gameplay::Game>(levelNumber);
    game->start(document->document_element(), levels::Levels::instances().document_element());
    addChildAt(game, 0);
    screen_ = Screen::LEVEL;
    render::Fade::fadeIn(game, FAST_FADE);
    std::weak_ptr<gameplay::Game> weak = game;
    // Scheduled on the level's own owner, not the root's, so a level that goes during its fade-in
    // never starts its progress. The weak pointer keeps the call from holding the level alive.
    Engine::main().addTimeout(game->timeouts(), FAST_FADE, [weak] {
        if (auto level = weak.lock()) level->startProgress();
    });

    // Until a first level is solved, each start opens the help, and can_rate stays as it was.
    if (solvedCount == 0) {
        line(std::to_string(solvedCount) + "show帮助");
        openHelp();
    } else if (levelNumber == 15) {
        if (can_rate) {
            line("3关显示评星");
            // Cleared so that restarting level 15 does not pop the window again; starting another
            // level, once one is solved, sets it back.
            can_rate = false;
            MyInterface::Instance().popWin();
        }
    } else {
        if ((levelNumber == 2 || levelNumber == 6 || levelNumber == 11) && can_rate) {
            MyInterface::Instance().loadInterstitial();
        }
        can_rate = true;
    }
}

void Main::openHelp() {
    // Takes off a help view left from before, so there is at most one.
    closeHelp();
    helpView = std::make_shared<myview::HelpView>();
    helpView->setX(STAGE_WIDTH / 2.0);
    helpView->setY(-600);
    helpView->movey = -600;
    helpView->atlevel = levelNumber;
    addChild(helpView);
    helpView->slideIn(STAGE_HEIGHT / 2.0);
}

void Main::closeHelp() {
    if (!helpView) return;
    // Moved out first, so helpView is already null while the view is being taken down.
    auto view = std::move(helpView);
    view->detach();
    view->removeFromParent();
}

void Main::nextLevelChosen() {
    // Only marks the level for baking in the frame listener; nextLevel does the actual change.
    if (game) upcoming_ = levelNumber + 1;
}

void Main::nextLevel() {
    if (score) score->saveGame();
    ++levelNumber;
    restartLevel();
}

void Main::destroyGame() {
    // Reset even when no level is running, as is the help, so neither carries over to the next
    // screen.
    upcoming_ = 0;
    closeHelp();
    if (!game) return;
    // game is null before destroy runs, so code reached from the clean-up sees no running level.
    auto level = std::move(game);
    // The level's clean-up takes its own views (the win panel) off with it.
    level->destroy();
    // The level may sit under a fade instead of the root, and removeChild is meant for direct
    // children.
    if (level->parent() == this) removeChild(level);
}

void Main::showMainMenu() { showScreen(mainMenu, Screen::MAIN_MENU); }

void Main::showLevelsMenu() { showScreen(levelsMenu_, Screen::LEVELS_MENU); }

void Main::showScreen(const std::shared_ptr<platform::display::Sprite>& screen, Screen which) {
    if (!screen) return;
    // One screen at a time: a level still up, or the other menu, goes.
    destroyGame();
    const bool up = screen->parent() == this;
    auto fading = screenFade_.lock();
    // Asking for a menu that is already up, or still fading in, must not restart its fade; only
    // screen_ is brought up to date.
    if (up || (fading && fading->parent() == this && screen_ == which)) {
        screen_ = which;
        return;
    }
    if (fading) fading->removeFromParent();
    for (const auto& other : {std::static_pointer_cast<platform::display::Sprite>(mainMenu),
                              std::static_pointer_cast<platform::display::Sprite>(levelsMenu_)}) {
        if (other && other != screen && other->parent() == this) removeChild(other);
    }
    if (cursor) cursor->setVisible(true);
    addChildAt(screen, 0);
    screen_ = which;
    screenFade_ = render::Fade::fadeIn(screen, SLOW_FADE);
    if (enableAd) setAdPlace(0);
}

void Main::hideCursor() {
    if (!cursor) return;
    platform::tween::TweenOptions options;
    options.time = 15;
    // Makes the time above count frames, not seconds.
    options.useFrames = true;
    platform::tween::tween(cursor, {{"alpha", 0}}, options);
}

void Main::sendScore(double totalShots) {
    line(platform::debug::number(totalShots) + "这里提交分数");
    const int solvedCount = score ? score->getSolved() : 0;
    // Fewer than one shot in all (levels won without a shot) counts as one, the best shot
    // part: no division by zero or less, never a score that is no number.
    const double shots = totalShots >= 1 ? totalShots : 1;
    // The shot part shrinks as shots grow, and rounding down before the last factor gives a
    // multiple of ten. With 2 solved and 3 shots: 2000 + 333.3 is cut to 2333, giving 23330.
    const double value = std::floor(solvedCount * 1000 + (100 / shots) * 10) * 10;
    line(platform::debug::number(value));
    MyInterface::Instance().saveHighScore(value);
}

// Level 0 stands for the menus and needs no running level. Other numbers look up a code, and one
// outside the table gets an empty code, which only logs a line.
void Main::setAdPlace(int level) {
    MyInterface& bridge = MyInterface::Instance();
    if (level == 0) {
        bridge.showADFixed(MyInterface::BOTTOM_MIDDLE);
        return;
    }
    // A level's placement needs the running level's HUD.
    if (!game || !game->gameInterface) return;
    const bool inTable = level >= 1 && level <= static_cast<int>(adSetArray.size());
    const std::string code = inTable ? adSetArray[static_cast<std::size_t>(level - 1)] : "";
    const auto size = bridge._PlatformSize();
    // Screen pixels per stage pixel: a 960 pixel high screen gives 2, so a 40 pixel HUD lifts a
    // bottom banner by 80, or by 70 at the left. Without a known size the factor is 0 and there is
    // no lift.
    const double toScreen = (size ? size->height : 0) / static_cast<double>(STAGE_HEIGHT);
    const double hud = game->gameInterface->height();
    const double lift = hud * toScreen;
    if (code == "t_l") {
        bridge.showADFixed(MyInterface::TOP_LEFT);
    } else if (code == "t_m") {
        bridge.showADFixed(MyInterface::TOP_MIDDLE);
    } else if (code == "t_r") {
        bridge.showADFixed(MyInterface::TOP_RIGHT);
    } else if (code == "b_l") {
        bridge.showADFixed(MyInterface::BOTTOM_LEFT, 1, 1, 0, -(hud - 5) * toScreen);
    } else if (code == "b_m") {
        bridge.showADFixed(MyInterface::BOTTOM_MIDDLE, 1, 1, 0, -lift);
    } else if (code == "b_r") {
        bridge.showADFixed(MyInterface::BOTTOM_RIGHT, 1, 1, 0, -lift);
    } else {
        line("没有这个广告位置");
    }
}

void Main::showGmaeList() { line("show GameList"); }

}  // namespace script
