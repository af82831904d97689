// The ground surface behind the wall: the top of the wall from the first surcharge
// strip that lies over it to the wall back, then the backfill surface out to x = 9999,
// split at the strip ends, with the surcharge intensity of every segment.
#pragma once

#include <array>

namespace wallcalc {

// Room for the points of one profile; a wall top that needs more ends the run.
inline constexpr int kMaxProfilePoints = 128;
// The intensity of a segment that no strip covers.
inline constexpr double kNoSurcharge = -1.0;

struct GroundSurfaceProfile {
  int point_count = 0;
  std::array<double, kMaxProfilePoints> x{};  // not decreasing along the profile
  std::array<double, kMaxProfilePoints> y{};
  // Of the segment from point i to point i + 1, for the running load case (kN/m2).
  std::array<double, kMaxProfilePoints> intensity{};
};

extern GroundSurfaceProfile ground_surface_profile;

// The start of the trace: where the first present strip that crosses the wall meets
// its top. 0, or -1 when there is none (then all outputs are 0).
int profile_start_point(int& block, int& vertex, double& x, double& y);

// Traces the wall top up to the top wall-back point of the check point. 0, or -1
// when there is no start point (then the profile is empty).
int build_ground_surface_profile(int point);

// Adds the backfill surface, splits at the strip ends and gives every segment its
// intensity. Always after build_ground_surface_profile for the same point; 0.
int extend_ground_surface_profile(int point);

}  // namespace wallcalc
