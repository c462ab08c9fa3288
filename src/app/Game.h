#pragma once
// Where the game plugs into the program. main() registers the game before app::run():
// the runner then builds the first screen on the stage and, with --level N, hands the level
// number to the level starter. Without a registered game the stage stays empty.
#include <functional>

#include "platform/display/Stage.h"

namespace app {

struct Game {
    // Builds the first screen on the stage (the game's start-up). Runs once, before frame 1.
    std::function<void(platform::display::Stage&)> start;
    // Starts level n (1 to 25) at once instead of the menus. Runs right after start.
    std::function<void(int level)> startLevel;
    // Tears the game down at the end of the run, while the stage still exists.
    std::function<void()> stop;
};

void registerGame(Game game);
const Game& registeredGame();

}  // namespace app
