#pragma once
// Material ids: the number on every physics body that selects its contact rules.
// Documents write them as four hex digits in a body's basic@id ("0000" to "000b").
#include <cstdint>

namespace script::constants {

struct ID {
    static constexpr std::uint32_t METAL = 0;    // bolts ricochet
    static constexpr std::uint32_t WOOD = 1;     // bolts cut it
    static constexpr std::uint32_t GROUND = 2;   // bolts end with stone chips
    static constexpr std::uint32_t LASER = 3;    // the bolt itself
    static constexpr std::uint32_t MONSTER = 4;  // a monster's body
    static constexpr std::uint32_t BARREL = 5;   // goes off when hit or blasted
    static constexpr std::uint32_t LAVA = 6;     // kills monsters, ends bolts silently
    static constexpr std::uint32_t CHAIN = 7;    // a bolt breaks one of the link's pins
    static constexpr std::uint32_t SENSOR = 8;   // a monster's floor and wall feelers
    static constexpr std::uint32_t BRICK = 9;    // crushes monsters when falling
    static constexpr std::uint32_t EXPLODE = 10; // a barrel's blast circle
    static constexpr std::uint32_t SPOKE = 11;   // ricochets bolts, crushes monsters
    // A body that no rule may touch any more: a barrel that has been set off, a monster's
    // corpse. No document writes it.
    static constexpr std::uint32_t INERT = 65535;
};

}  // namespace script::constants
