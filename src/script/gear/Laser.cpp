#include "script/gear/Laser.h"

namespace script::gear {

Laser::Laser(platform::display::Point, parser::utils::PhysicWorld&) {}

Laser::~Laser() = default;

parser::math::Line Laser::getLine(const b2Body*) const { return {}; }

double Laser::getAngle() const { return 0; }

platform::display::Point Laser::getPosition() const { return {}; }

}  // namespace script::gear
