#pragma once
// Names of the placement variables that the gear reads with getVar.
#include <string_view>

namespace script::constants {

struct Vars {
    static constexpr std::string_view ORIENT = "orient";          // monster: true = faces left at first
    static constexpr std::string_view TYPE = "type";              // monster: picture number 1 to 4
    static constexpr std::string_view WAIT = "wait";              // monster: true = never starts walking
    static constexpr std::string_view LENGTH = "length";          // elevator side: roller height, pulley length (px)
    static constexpr std::string_view MAX_LENGTH = "maxLength";   // elevator side: greatest pulley length (px)
    static constexpr std::string_view DIFFERENCE = "difference";  // elevator side: rope point above the platform (px)
};

}  // namespace script::constants
