#include "script/gameplay/Game.h"

#include "parser/utils/PhysicWorld.h"
#include "script/Main.h"
#include "script/gear/Cannon.h"
#include "script/gear/Elevator.h"
#include "script/gear/Laser.h"
#include "script/gear/Monster.h"
#include "script/menu/Interface.h"
#include "script/render/CachedBitmap.h"

namespace script::gameplay {

Game::Game(int n) : levelNumber(n), main(Main::main) {
    setRenderType(SPRITES);
    showBorder = true;
    gameInterface = std::make_shared<menu::Interface>();
    addChild(gameInterface);
}

Game::~Game() = default;

void Game::prepareUntilStart() {}

void Game::progress() {
    if (world) world->worldStep();
}

void Game::untilDestroy() {
    timeouts_.reset();
    if (gameInterface) gameInterface->removeListeners();
}

void Game::kill() { ++kills; }

}  // namespace script::gameplay
