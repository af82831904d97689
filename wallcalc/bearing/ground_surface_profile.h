// The ground surface behind the wall: the top of the wall from the first surcharge
// strip that lies over it to the wall back, then the backfill surface out to x = 9999,
// split at the strip ends, with the surcharge intensity of every segment.
#pragma once

#include <vector>

namespace wallcalc {

// The intensity of a segment that no strip covers.
inline constexpr double kNoSurcharge = -1.0;

// The first point_count entries of the lists are the profile; the lists grow with it.
struct GroundSurfaceProfile {
  int point_count = 0;
  std::vector<double> x;  // not decreasing along the profile
  std::vector<double> y;
  // Of the segment from point i to point i + 1, for the running load case (kN/m2).
  std::vector<double> intensity;
};

extern GroundSurfaceProfile ground_surface_profile;

// The start of the trace: where the first present strip that reaches the wall meets
// its top, at the front face of the wall for a strip that begins in front of it. 0, or
// -1 when there is none (then all outputs are 0).
int profile_start_point(int& block, int& vertex, double& x, double& y);

// Traces the wall top up to the top wall-back point of the check point. 0, or -1
// when there is no start point (then the profile is empty).
int build_ground_surface_profile(int point);

// Adds the backfill surface, splits at the strip ends and gives every segment its
// intensity. Always after build_ground_surface_profile for the same point.
int extend_ground_surface_profile(int point);

}  // namespace wallcalc
