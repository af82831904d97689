// Dynamic water pressure per check point (seismic case).
#pragma once

#include <vector>

namespace wallcalc {

struct DynamicWaterResult {
  int dynamic_water_type = 0;  // 0 none, 1 the whole depth acts, 2 only the part below
  double full_resultant = 0.0;
  double full_moment = 0.0;
  double full_arm = 0.0;
  double upper_resultant = 0.0;
  double upper_moment = 0.0;
};

// One record per check point and a spare one; sized by the work array allocation.
extern std::vector<DynamicWaterResult> dynamic_water_results;

}  // namespace wallcalc
