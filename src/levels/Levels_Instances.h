#pragma once
// The instance catalogue: the gear templates (cannon, monsters, barrels, chain links,
// bricks, elevators ...) that the level documents place by name.
#include <string_view>

namespace levels {

struct Levels_Instances {
    // The catalogue document (root "settings") as compiled into the program.
    static std::string_view data();
};

}  // namespace levels
