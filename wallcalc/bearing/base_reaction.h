// The ground reaction under the wall base of the running case.
#pragma once

namespace wallcalc {

struct BaseReaction {
  double q1 = 0.0;               // larger edge value of the reaction, kN/m2
  double q2 = 0.0;               // smaller edge value, kN/m2
  double reaction_width = 0.0;   // m
  double load_inclination = 0.0; // degrees
  int reaction_distribution = 0;
};

extern BaseReaction base_reaction;

}  // namespace wallcalc
