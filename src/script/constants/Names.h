#pragma once
// The names by which the game finds its gear among a level's objects:
// template names (getInstancesByType) and placement names (getInstancesByName).
#include <string_view>

namespace script::constants {

struct Names {
    static constexpr std::string_view MONSTER = "Monster";       // every placement is a monster to kill
    static constexpr std::string_view LASER = "Laser";           // the cannon, not the bolt
    static constexpr std::string_view BARREL = "Barrel";
    static constexpr std::string_view BARREL_2 = "Barrel_2";
    static constexpr std::string_view ELEVATOR_L = "Elevator_L"; // placement name of the left side
    static constexpr std::string_view ELEVATOR_R = "Elevator_R"; // placement name of the right side
};

}  // namespace script::constants
