// The hit effects the contact rules ask for: sparks, stone chips and wood chips, each a clip
// of the picture library that takes itself away when it ends, placed in the bolt container.
#include <string>

#include "library/SymbolNames.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SymbolLookup.h"
#include "script/gameplay/Game.h"

namespace script::gameplay {

void Game::showSparks(Point at, double angle) { showEffect(library::symbols::SPARKS, at, angle); }

void Game::showStones(Point at, double angle) { showEffect(library::symbols::STONES, at, angle); }

void Game::showWoods(Point at, double angle) { showEffect(library::symbols::WOODS, at, angle); }

void Game::showEffect(std::string_view symbol, Point at, double angle) {
    const auto* library = platform::display::programLibrary();
    if (!library || !laserSprite_) return;
    auto clip = library->create(symbol);
    if (!clip) return;
    clip->setName(std::string(symbol));
    clip->setX(at.x);
    clip->setY(at.y);
    clip->setRotation(angle);
    laserSprite_->addChild(clip);
}

}  // namespace script::gameplay
