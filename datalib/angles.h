// Angles: the records and the reports hold degrees, the formulas take radians.
#pragma once

#include <numbers>

namespace datalib {

// The factor from degrees to radians, pi / 180 (pi = 3.141592653589793).
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// An angle of degrees in radians. Every conversion is this one product: degrees * pi
// / 180, taken in that order, may differ from it in the last binary digit.
constexpr double degrees_to_radians(double degrees) { return degrees * kRadiansPerDegree; }

}  // namespace datalib
