#pragma once
// Where the game plugs into the program. main() registers the game before app::run():
// the runner then builds the first screen on the stage, handing it the level of --level N
// if one was given. Without a registered game the stage stays empty.
#include <functional>
#include <optional>

#include "platform/display/Stage.h"

namespace app {

struct Game {
    // The game's start-up on the stage: the first screen, or with a level number (1 to 25)
    // that level at once instead of the menus. Runs once, before frame 1.
    std::function<void(platform::display::Stage&, std::optional<int> level)> start;
    // Tears the game down at the end of the run, while the stage still exists.
    std::function<void()> stop;
};

void registerGame(Game game);
const Game& registeredGame();

}  // namespace app
