#pragma once
// Degrees and radians: documents and display objects turn in degrees, the physics engine in
// radians.
#include <numbers>

namespace parser::math {

inline constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
inline constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;

constexpr double toRadians(double degrees) { return degrees * RADIANS_PER_DEGREE; }
constexpr double toDegrees(double radians) { return radians * DEGREES_PER_RADIAN; }

}  // namespace parser::math
