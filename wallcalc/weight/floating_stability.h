// Floating stability of caissons: the empty caisson afloat in open water, its draught,
// centre of buoyancy and metacentric height, and the least ballast of filling material
// that makes an unstable one stable. Written into the weight document of the normal
// case; the last caisson checked is kept for the caisson hand-off file.
#pragma once

#include <array>
#include <span>

#include "wallcalc/run/report_document.h"
#include "wallcalc/weight/member_tables.h"

namespace wallcalc {

// The floating check of the last caisson checked; zero at start and while no caisson
// takes part in the wall.
struct FloatingStabilityResult {
  double draught = 0.0;              // d of the final state (empty or ballasted), m
  double ballast_height = 0.0;       // h of the filling added; 0 when the empty caisson passes, m
  double ballast_unit_weight = 0.0;  // γt of the lowest filling layer, kN/m3
};

extern FloatingStabilityResult floating_stability_result;

// A floating caisson of weight W: its draught d, the height KB of the centre of
// buoyancy above the base, the moment of inertia I of the waterplane and the
// displaced volume V.
struct Draught {
  double draught = 0.0;
  double buoyancy_centre = 0.0;  // KB
  double inertia = 0.0;          // I
  double volume = 0.0;           // V
};

// The displacement of a caisson with footings: the body below d, the footings and
// their haunches (volume, centroid height, moment each) and the sums.
struct FootingDisplacement {
  std::array<double, 3> volume{};
  std::array<double, 3> centroid{};
  std::array<double, 3> moment{};
  double total_volume = 0.0;
  double total_moment = 0.0;
};

// A box of width B and length L without footing, in water of water_unit_weight.
Draught compute_draught(double weight, double width, double length);

// With footings: the footing and footing haunch members (count = footings, centroid
// heights y as rounded for the check) are wholly submerged and carry part of the
// weight; the waterplane is that of the body alone.
Draught compute_draught_with_footing(double weight, double width, double length,
                                     const CaissonMemberRow& footing,
                                     const CaissonMemberRow& footing_haunch,
                                     FootingDisplacement& displacement);

// The check of the caisson in the slot: its member page FUYU0_, the draught and
// metacentric forms, and when it fails, the ballast search with the page FUYU1_ and
// the forms of the ballasted state. Sets floating_stability_result.
int compute_floating_stability(int block, ReportDocument& document);

// The chapter: every caisson that takes part in the wall, in slot order. Returns 0, or
// -1 (and writes nothing) when there is none.
int write_floating_stability_chapter(ReportDocument& document);

}  // namespace wallcalc
