// Levels compared as one: the 1e-9 tolerance, and where it applies.
//
// Three rules compare a level with a level in this system. Each stage keeps the rule it
// has always had, because the rows of its tables, the pieces of its drawings and the
// branches of its pages follow from it: a comparison takes the rule of the place it
// stands in, and changing the rule changes what that stage writes.
// - Within kLevelNoise, through the helpers below: the tables of the L-shaped blocks
//   (wallcalc/weight/lblock_tables.cpp, inclined_lblock_tables.cpp), the inclined back
//   face checked by the weight stage, the floating stability of caissons, the order
//   of level marks in wallcalc's diagrams and in blockdraw's drawings, the profile of
//   the negative wave stage (the breaking limit 2H against the depth, and the tide,
//   wall top, trough level, wall bottom, sea bed and check plane that choose its
//   segments), the base reaction (the resultant d against the heel B) and the check
//   that the last check point is the lowest.
// - Within 0.0001, each stage with a named constant of its own: the negative wave stage
//   (a check plane at a segment end or at the wall bottom), the other forces stage (a
//   vertex on the check plane), the ground surface profile (points that coincide, a
//   strip end, a step of the wall top that is no turn back), wallcalc's diagrams (a
//   tide on a water level) and blockdraw (a division line on R.W.L.); also the earth
//   pressure stage's thin layer (kThinLayer, by which its pages, its hand-off and the
//   external force summary also leave a layer out), and the plane geometry and the
//   polygon division of this library.
// - Everywhere else as the system gives them, with plain <, <= and ==: among them the
//   earth pressure stage (the split of the wall back at R.W.L., the bottom layer table,
//   the residual water pressure), the bearing stage (split_layer_at_water), the cut of
//   the polygon blocks and the position of the rectangles at R.W.L.
//   (residual_water_split.h, which the weight tables and blockdraw share), the caisson
//   and cellular block tables and the buoyancy of the check points.
#pragma once

#include <cmath>

namespace datalib {

// Two levels (or lengths) closer than this are one level: the noise that the binary
// fractions of decimal inputs leave in their sums and differences (7.9 - 1.1 - 6.8 is
// 8.9e-16, and -8.0 + 7.9 lies 3.6e-16 above -0.1).
inline constexpr double kLevelNoise = 1e-9;

// A difference of two levels or lengths, 0 when it lies within kLevelNoise of 0.
inline double without_noise(double difference) {
  return std::abs(difference) < kLevelNoise ? 0.0 : difference;
}
// a below b, and a at or below b, with levels within kLevelNoise taken as one.
inline bool level_below(double a, double b) { return without_noise(a - b) < 0.0; }
inline bool level_at_or_below(double a, double b) { return without_noise(a - b) <= 0.0; }

}  // namespace datalib
