#pragma once
#include <string_view>

#include "parser/objects/BasicObject.h"

class b2Joint;

namespace parser::objects {

// A level object made from a "joint" element. It has no name.
class JointObject : public BasicObject {
public:
    // The joint kinds that level documents write.
    static constexpr std::string_view LINK = "Link";
    static constexpr std::string_view SPRING = "Spring";
    static constexpr std::string_view BEAM = "Beam";
    static constexpr std::string_view GAP = "Gap";
    static constexpr std::string_view PIN = "Pin";
    static constexpr std::string_view MOTOR = "Motor";
    static constexpr std::string_view TSPRING = "TSpring";
    static constexpr std::string_view RAIL = "Rail";
    static constexpr std::string_view GEAR = "Gear";
    static constexpr std::string_view PULLEY = "Pulley";

    JointObject();
    // The physics joint; unset for a kind that builds none (not owned).
    b2Joint* joint = nullptr;
};

}  // namespace parser::objects
