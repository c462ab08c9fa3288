#include "script/Main.h"

#include <cstdio>

#include "levels/Levels.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/display/SymbolLookup.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Engine.h"
#include "script/gameplay/Game.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/media/Music.h"
#include "script/render/Fade.h"

namespace script {

using platform::display::EventType;
using platform::tween::Engine;

Main* Main::main = nullptr;

Main::Main() {
    auto id = std::make_shared<platform::display::ListenerId>(0);
    *id = addEventListener(EventType::ADDED_TO_STAGE, [this, id](platform::display::Event&) {
        removeEventListener(*id);
        startUp();
    });
}

Main::~Main() {
    if (main == this) main = nullptr;
}

void Main::startUp() {
    main = this;
    music = std::make_shared<media::Music>();
    if (const auto* library = platform::display::programLibrary()) {
        cursor = std::dynamic_pointer_cast<platform::display::MovieClip>(library->create("CursorSprite"));
    }
    if (cursor) {
        cursor->setMouseEnabled(false);
        cursor->setMouseChildren(false);
        cursor->gotoAndStop(2);
        addChild(cursor);
    }
    score = std::make_unique<gameplay::ScoreSystem>();
    score->loadGame();
}

void Main::startLevel(int n) {
    levelNumber = n;
    restartLevel();
}

void Main::restartLevel() {
    const pugi::xml_document* document = levels::Levels::find("level_" + std::to_string(levelNumber));
    destroyGame();
    if (!document) {
        showLevelsMenu();
        return;
    }
    game = std::make_shared<gameplay::Game>(levelNumber);
    game->start(document->document_element(), levels::Levels::instances().document_element());
    addChildAt(game, 0);
    render::Fade::fadeIn(game, FAST_FADE);
    std::weak_ptr<gameplay::Game> weak = game;
    Engine::main().addTimeout(game->timeouts(), FAST_FADE, [weak] {
        if (auto level = weak.lock()) level->startProgress();
    });
}

void Main::nextLevel() {
    score->saveGame();
    ++levelNumber;
    restartLevel();
}

void Main::destroyGame() {
    if (!game) return;
    auto level = std::move(game);
    level->destroy();
    if (level->parent() == this) removeChild(level);
}

void Main::showMainMenu() {}

void Main::showLevelsMenu() {}

void Main::hideCursor() {
    if (!cursor) return;
    platform::tween::TweenOptions options;
    options.time = 15;
    options.useFrames = true;
    platform::tween::tween(cursor, {{"alpha", 0}}, options);
}

void Main::sendScore(double) {}

void Main::setAdPlace(int) {}

void Main::showGmaeList() { std::puts("show GameList"); }

}  // namespace script
