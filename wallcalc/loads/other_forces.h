// Other external forces: the surcharge on the wall, the forces of the input, the
// totals of every check plane and the stability quantities taken from them.
#pragma once

#include <vector>

namespace wallcalc {

// The loaded runs of the ground surface behind and on the wall, by increasing x;
// rebuilt by every run of the stage.
struct SurchargeSegments {
  int segment_count = 0;
  std::vector<double> x_start;
  std::vector<double> y_start;
  std::vector<double> x_end;
  std::vector<double> y_end;
  std::vector<double> intensity;
};

extern SurchargeSegments surcharge_segments;

// The wall surcharge setting read as the stages use it: 1 counts for every check,
// 2 not at all, and every other value only for the bearing capacity (the stability
// report then adds it to the wall base).
bool wall_surcharge_in_stability();
bool wall_surcharge_for_bearing_only();

// The number and the case index (0 normal, 1 seismic, 2 wave trough) of the other
// external forces of the running case.
int external_force_case();
int external_force_count_of_case();

int build_surcharge_segments();
// Stores base_width of the check point; a plane that no vertex of its blocks lies on
// ends the run.
int wall_width_at_plane(int point);
// The parts of the loaded runs in front of the check point's top wall-back point (for a
// check point without wall-back points: the back of its own blocks). 0, or -1 when the
// wall surcharge is not considered (no items).
int compute_wall_surcharge(int point);
// Adds the surcharge items on the wall of the check point (its loads and moments) to
// the plane's totals V, H, M_R and M_D.
void add_wall_surcharge_to_totals(int point);
int total_plane_forces(int point);
int compute_stability_quantities(int point);
int write_other_forces_report();

// The stage: the surcharge on the wall, the other external forces of the case and the
// totals of every check plane, written to VXQ?4GAI.PDT.
int compute_other_forces_stage();

}  // namespace wallcalc
