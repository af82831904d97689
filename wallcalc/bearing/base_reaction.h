// The ground reaction under the wall base of the running case, and the stage that
// works it out, checks the toe pressure and writes the bearing capacity document.
#pragma once

namespace wallcalc {

// Shapes of the reaction, BaseReaction::reaction_distribution.
inline constexpr int kToeTrapezoid = 0;   // 0 < e <= B/6
inline constexpr int kToeTriangle = 1;    // e > B/6
inline constexpr int kUniform = 2;        // e = 0; reversed cases when the option is 0
inline constexpr int kHeelTrapezoid = 3;  // -B/6 <= e < 0, reversed eccentricity
inline constexpr int kHeelTriangle = 4;   // e < -B/6, reversed eccentricity

// Kept until the stage runs again in the next case: the result files, the diagrams
// and the hand-off files read the values of the case that has just run.
struct BaseReaction {
  double q1 = 0.0;          // larger edge value, kN/m2: at the toe (shapes 0-2), the heel (3, 4)
  double q2 = 0.0;          // smaller edge value; 0 for the triangles
  double base_width = 0.0;  // B of the wall base, unrounded
  double reaction_width = 0.0;    // width the reaction acts over: B, 3d or 3(B - d)
  double d = 0.0;                 // distance of the resultant from the front toe, m
  double e = 0.0;                 // eccentricity B/2 - d, positive toward the toe
  double load_inclination = 0.0;  // degrees, 0.1; set by the foundation bearing check, else 0
  double heel_distance = 0.0;     // B - d; set in the shapes 0, 3 and 4 only
  int reaction_distribution = 0;  // kToeTrapezoid ... kHeelTriangle
};

extern BaseReaction base_reaction;

// The stage: the base reaction of the case, the toe pressure check and the bearing
// capacity document VXQ?7HSJ.PDT. 0, or -1 when no ground reaction was worked out for
// the case.
int compute_bearing_capacity_stage();

}  // namespace wallcalc
