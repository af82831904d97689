// Rounding to a unit.
//
// The work is done on the magnitude counted in units. Mode 0 treats a fraction within
// 0.0001 of one half as a tie and rounds it to the even count; the small epsilon near
// the fifteenth significant digit keeps values such as 2.9999999999999996 from
// falling below a whole count. Modes 1 and 2 forgive 0.001 units in the direction of
// the next whole count, as the host's values have always been rounded.
#include "datalib/rounding.h"

#include <cmath>

namespace datalib {

double round_to_unit(double value, double unit, int mode) {
  double x = value / unit;
  double sign = 1.0;
  if (x < 0) {
    sign = -1.0;
    x = -x;
  }
  double n = 0.0;
  switch (mode) {
    case kRoundNearest: {
      if (x == 0.0) break;
      int d = static_cast<int>(std::log10(x));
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
