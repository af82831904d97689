// Rounding to a unit.
//
// The work is done on the magnitude counted in units. Mode 0 treats a fraction within
// 0.0001 of one half as a tie and rounds it to the even count; the small epsilon near
// the fifteenth significant digit keeps values such as 2.9999999999999996 from
// falling below a whole count. Modes 1 and 2 forgive 0.001 units in the direction of
// the next whole count, as the host's values have always been rounded.
//
// Defined for every double: infinity and NaN, and a value of 10^15 units or more (past
// the digits that the tolerances work on), come back as they are.
#include "datalib/rounding.h"

#include <cmath>

#include "datalib/whole_numbers.h"

namespace datalib {
namespace {

// From 10^15 units on, the epsilon of mode 0 reaches a whole unit and would add one to
// every count (and from 2^52 on every double is whole): such a count is not rounded.
constexpr double kUnroundedCounts = 1e15;

}  // namespace

double round_to_unit(double value, double unit, int mode) {
  double x = value / unit;
  if (!std::isfinite(x) || std::fabs(x) >= kUnroundedCounts) return value;
  double sign = 1.0;
  if (x < 0) {
    sign = -1.0;
    x = -x;
  }
  double n = 0.0;
  switch (mode) {
    case kRoundNearest: {
      if (x == 0.0) break;
      // 0 < x < 10^15 here, so the logarithm lies between -324 and 15.
      const int d = truncate_to_int(std::log10(x), "丸めの桁");
      double epsilon = 1.0 / std::pow(10.0, 15 - d);
      double f = std::floor(x + epsilon);
      double r = x - f;
      if (r > 0.4999 && r < 0.5001) {
        n = std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
      } else {
        n = std::floor(x + 0.5 + epsilon);
      }
      break;
    }
    case kRoundDown:
      n = std::floor(x + 0.001);
      break;
    case kRoundUp:
      n = std::floor(x - 0.001) + 1.0;
      break;
    default:
      n = x;
      break;
  }
  // A negative value that rounds to nothing is plain 0: a "-0.000" in a report would
  // read as a load of the other direction.
  if (n == 0.0) return 0.0;
  return n * sign * unit;
}

}  // namespace datalib
