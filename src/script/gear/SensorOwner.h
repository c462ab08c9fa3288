#pragma once
// What owns a sensor body: the contact rules set and clear the owner's flag named by the
// sensor body's name (a monster's four feelers: "leftWall", "rightWall", "leftFloor",
// "rightFloor").
#include <string_view>

namespace script::gear {

class SensorOwner {
public:
    virtual ~SensorOwner() = default;
    // Sets the flag of that name; false when the owner has no flag of that name.
    virtual bool setSensorFlag(std::string_view name, bool on) = 0;
};

}  // namespace script::gear
