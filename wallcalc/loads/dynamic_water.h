// Dynamic water pressure of the seismic case: Westergaard's pressure on the front of
// the wall from the design water level down to each check plane.
#pragma once

#include <vector>

#include "wallcalc/driver/report_document.h"

namespace wallcalc {

// Lengths in m, intensities in kN/m2, forces in kN/m, moments in kN m/m. Fields that
// a point's type does not name keep what they held before.
struct DynamicWaterResult {
  int dynamic_water_type = 0;    // 0 none, 1 the whole depth acts, 2 only the part below the top
  double full_intensity = 0.0;   // p at the check plane
  double full_resultant = 0.0;   // P from the water level down to the plane
  double full_arm = 0.0;         // 0.4 y above the plane
  double full_moment = 0.0;      // P arm
  double water_depth = 0.0;      // y = L - y_p
  double upper_intensity = 0.0;  // p1 at the wall top (type 2)
  double upper_resultant = 0.0;  // P1 from the water level down to the wall top (type 2)
  double upper_arm = 0.0;        // 0.4 y1 + y2 (type 2)
  double upper_moment = 0.0;     // P1 arm1 (type 2)
  double upper_depth = 0.0;      // y1 = L - wall top (type 2)
  double reference_depth = 0.0;  // H = L - ground level, the same for every point
  double wall_depth = 0.0;       // y2 = wall top - y_p (type 2)
};

// One record per check point and a spare one; sized by the work array allocation.
extern std::vector<DynamicWaterResult> dynamic_water_results;

// The selected design water level L (H.W.L. or L.W.L. by DOATSU line 6); an index
// outside the water levels ends the run through the error path.
double dynamic_water_level();

// compute_dynamic_water_stage is a stage of the driver (stages.h).
int compute_dynamic_water_pressure();
int write_dynamic_water_fields(ReportDocument& document);

}  // namespace wallcalc
