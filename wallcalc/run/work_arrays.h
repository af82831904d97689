// The per-check-point work arrays of wallcalc and the two wall levels.
//
// Each array holds one record per check point and a spare one (N + 1 records,
// N = check_point_count), allocated once per run by allocate_work_arrays and never
// resized; record i belongs to check point i.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"

namespace wallcalc {

// Earth pressure of a check point by layer of its wall back (layer j between wall-back
// points j and j + 1) and by layer end (0 upper, 1 lower). Angles in degrees unless
// stated; unit weights times thickness in kN/m2.
inline constexpr int kEarthPressureLayers = 16;
using LayerEnds = std::array<double, 2>;
struct EarthPressureTable {
  std::array<double, kEarthPressureLayers> wall_back_angle{};  // psi from the vertical (0.1)
  std::array<double, kEarthPressureLayers> layer_thickness{};  // h (m, 0.001)
  // gamma h: moist above the residual water level, submerged below (0.001).
  std::array<double, kEarthPressureLayers> layer_weight{};
  std::array<LayerEnds, kEarthPressureLayers> seismic_coefficient{};  // k; seismic case only
  // theta = atan k: radians during the seismic iteration, degrees (0.01) after it.
  std::array<LayerEnds, kEarthPressureLayers> seismic_angle{};
  std::array<LayerEnds, kEarthPressureLayers> wedge_surcharge{};  // w on the failure wedge
  // zeta from the horizontal: degrees in the normal case, radians in the seismic case.
  std::array<LayerEnds, kEarthPressureLayers> failure_angle{};
  std::array<LayerEnds, kEarthPressureLayers> active_coefficient{};  // Ka (0.0001)
  std::array<LayerEnds, kEarthPressureLayers> intensity{};           // pa (kN/m2, 0.001)
  std::array<LayerEnds, kEarthPressureLayers> resultant{};           // Pa = pa h / 2 (kN/m, 0.001)
  // gamma_sat h below the residual water level, gamma_t h above (0.001).
  std::array<double, kEarthPressureLayers> saturated_weight{};
  // (gamma_sat - 10.0) h below the residual water level, gamma_t h above (0.001).
  std::array<double, kEarthPressureLayers> buoyant_weight{};
  // Where the failure wedge of the layer's lower end meets the top level (m);
  // +infinity for a horizontal failure plane, whose wedge never meets it.
  std::array<double, kEarthPressureLayers> wedge_end_x{};
  // [j][m]: failure angle (radians) of layer m <= j in the last round of the
  // seismic iteration of layer j.
  std::array<std::array<double, kEarthPressureLayers>, kEarthPressureLayers> failure_angle_table{};
};

// The surcharge on the wall in front of the check point's wall back: one item per
// loaded run of the ground surface, rebuilt by every run of the other forces stage
// (the arrays hold one entry per run; entries below item_count are valid).
struct SurchargeItems {
  int item_count = 0;
  std::vector<double> vertical_load;      // V (kN/m)
  std::vector<double> x_arm;              // centre x of the item minus x of the check point
  std::vector<double> vertical_moment;    // V x_arm
  std::vector<double> horizontal_load;    // seismic inertia of V; 0 outside the seismic case
  std::vector<double> y_arm;              // mid-height of the item above the check plane
  std::vector<double> horizontal_moment;  // H y_arm
};

// The other external forces of the running case at a check point, in input order;
// entries at and beyond the force count of the case keep what they held.
struct OtherForceTable {
  std::array<double, datalib::kMaxExternalForces> vertical_load{};
  std::array<double, datalib::kMaxExternalForces> x_arm{};
  std::array<double, datalib::kMaxExternalForces> vertical_moment{};
  std::array<double, datalib::kMaxExternalForces> horizontal_load{};
  std::array<double, datalib::kMaxExternalForces> y_arm{};
  std::array<double, datalib::kMaxExternalForces> horizontal_moment{};
};

// The negative wave pressure on the front of the wall at a check point: a piecewise
// linear diagram from the top down, ends [j][0] upper and [j][1] lower. The building
// rules give at most two segments and the cut at the plane adds one.
inline constexpr int kTroughSegments = 8;
inline constexpr int kLinearSegment = 3;   // pressure varying linearly between the ends
inline constexpr int kUniformSegment = 4;  // the same pressure at both ends
struct TroughPressureProfile {
  int segment_count = 0;
  int segments_above_plane = 0;  // after the cut at the check plane
  std::array<int, kTroughSegments> segment_kind{};
  std::array<LayerEnds, kTroughSegments> segment_levels{};     // elevations (m)
  std::array<LayerEnds, kTroughSegments> segment_pressures{};  // kN/m2
  // Forces of the page (kN/m): a linear segment's triangles under its upper and its
  // lower pressure, a uniform segment's rectangle in [j][0].
  std::array<LayerEnds, kTroughSegments> segment_forces{};
  double uplift_intensity = 0.0;  // of the negative uplift at the front toe (kN/m2)
};

// The dynamic water pressure of the seismic case at a check point, written by its stage
// (loads/dynamic_water.h).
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

// Forces (kN/m) and moments about the check point (kN m/m) that every load stage
// leaves for the stability and bearing stages, by slot.
inline constexpr int kSumHorizontalEarthPressure = 0;        // sum P_H
inline constexpr int kSumVerticalEarthPressure = 1;          // sum P_V
inline constexpr int kSumHorizontalEarthPressureMoment = 2;  // sum M_PH
inline constexpr int kSumVerticalEarthPressureMoment = 3;    // sum M_PV
inline constexpr int kResidualWaterPressure = 4;             // P_w
inline constexpr int kResidualWaterPressureMoment = 5;       // M_Pw
inline constexpr int kSumWallWeight = 6;                     // sum W, self weight
inline constexpr int kSumWallWeightMoment = 7;
inline constexpr int kSumSeismicInertia = 8;  // sum W_h
inline constexpr int kSumSeismicInertiaMoment = 9;
inline constexpr int kBuoyancy = 10;  // sign turned by the other forces stage in case 0
inline constexpr int kBuoyancyMoment = 11;
inline constexpr int kNegativeWaveForce = 12;  // wave trough; 0 outside that phase
inline constexpr int kNegativeWaveForceMoment = 13;
inline constexpr int kNegativeUplift = 14;  // wave trough; 0 outside that phase
inline constexpr int kNegativeUpliftMoment = 15;
inline constexpr int kDynamicWaterForce = 16;     // P_d, seismic case
inline constexpr int kDynamicWaterMoment = 17;    // M_d
inline constexpr int kSumVerticalForce = 18;      // sum V
inline constexpr int kSumHorizontalForce = 19;    // sum H
inline constexpr int kSumResistingMoment = 20;    // sum M_R
inline constexpr int kSumOverturningMoment = 21;  // sum M_D
inline constexpr int kPlaneForceSlots = 22;

using PlaneForceSummary = std::array<double, kPlaneForceSlots>;

struct StabilityResult {
  double sliding_factor = 0.0;
  double overturning_factor = 0.0;
  double base_width = 0.0;
  double eccentricity = 0.0;
  double resultant_distance = 0.0;
  double allowed_eccentricity = 0.0;
};

extern std::vector<EarthPressureTable> earth_pressure_tables;
extern std::vector<PlaneForceSummary> plane_force_summaries;
extern std::vector<StabilityResult> stability_results;
extern std::vector<SurchargeItems> surcharge_items;
extern std::vector<OtherForceTable> other_force_tables;
extern std::vector<TroughPressureProfile> trough_pressure_profiles;
extern std::vector<DynamicWaterResult> dynamic_water_results;

// Highest and lowest vertex elevation of the blocks that take part in the wall (m).
extern double wall_top_level;
extern double wall_bottom_level;

// Gives the array count zeroed records; when the memory cannot be had, the run ends
// through the error path with the array's own message.
template <typename Record>
void allocate_records(std::vector<Record>& array, std::size_t count,
                      std::string_view failure_message) {
  datalib::allocate_or_fail(failure_message, [&] { array.assign(count, Record{}); });
}

// Gives every work array its N + 1 zeroed records.
int allocate_work_arrays();
// The wall levels from the blocks that take part in the wall.
int compute_section_extents();
// Zeroes the plane force summaries of the check points in use.
int clear_point_results();

}  // namespace wallcalc
