// Levels compared as one: the tolerance of every test of a level against a level.
#pragma once

#include <cmath>

namespace datalib {

// Two levels (or lengths) closer than this are one level: the noise that the binary
// fractions of decimal inputs leave in their sums and differences (7.9 - 1.1 - 6.8 is
// 8.9e-16, and -8.0 + 7.9 lies 3.6e-16 above -0.1). Every test of a level against a
// level (R.W.L., a layer end, a part top, the order of two level marks) takes it.
inline constexpr double kLevelNoise = 1e-9;

// A difference of two levels or lengths, 0 when it lies within kLevelNoise of 0.
inline double without_noise(double difference) {
  return std::abs(difference) < kLevelNoise ? 0.0 : difference;
}
// a below b, and a at or below b, with levels within kLevelNoise taken as one.
inline bool level_below(double a, double b) { return without_noise(a - b) < 0.0; }
inline bool level_at_or_below(double a, double b) { return without_noise(a - b) <= 0.0; }

}  // namespace datalib
