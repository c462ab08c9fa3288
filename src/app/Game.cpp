/*
 * Keeps the one registered Game in a static built on first use.
 */
#include "app/Game.h"

namespace app {
namespace {

Game& slot() {
    static Game game;
    return game;
}

}  // namespace

void registerGame(Game game) { slot() = std::move(game); }

const Game& registeredGame() { return slot(); }

}  // namespace app
