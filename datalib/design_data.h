// The shared design data: the records that the three condition files fill and that
// every stage and program reads.
//
// All records are process-wide and zero at start; the readers of condition_files.h
// fill them once, and afterwards only the stages that are documented to change a
// field do so. Normal and seismic pairs are indexed by the load case (0 normal,
// 1 seismic). Lengths and levels in m, forces in kN/m, unit weights in kN/m3,
// angles in degrees.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace datalib {

inline constexpr int kMaxCheckPoints = 15;
inline constexpr int kMaxBearingSections = 5;
inline constexpr int kMaxExternalForces = 3;
inline constexpr int kExternalForceCases = 3;  // normal, seismic, wave trough
inline constexpr int kMaxDimensionPoints = 50;
inline constexpr int kMaxExtentPoints = 16;
inline constexpr int kTides = 4;
inline constexpr int kSoilLayers = 16;
inline constexpr int kMaxWallPoints = 16;
// One slot more than the input allows: the earth pressure stage inserts a wall-back
// point at the residual water level, also into a check point that has 16.
inline constexpr int kWallPointSlots = kMaxWallPoints + 1;
inline constexpr int kBlockSlots = 20;
inline constexpr int kMaxVertices = 118;
inline constexpr int kMaxCells = 8;
inline constexpr int kMaxFillLayers = 8;
inline constexpr int kMaxMemberOutline = 148;  // caisson and cellular block outline points
inline constexpr int kMaxLBlockOutline = 74;   // L-shaped block outline points

// Field sizes of the text fields; a text keeps at most size - 1 bytes.
inline constexpr size_t kDataNameSize = 256;
inline constexpr size_t kJobNameSize = 64;
inline constexpr size_t kTideNameSize = 16;
inline constexpr size_t kForceNameSize = 24;
inline constexpr size_t kBlockNameSize = 26;
inline constexpr size_t kLayerNameSize = 24;

using CasePair = std::array<double, 2>;  // [normal, seismic]

// Elements of DesignConditions::water_levels and ::seismic_coefficients.
inline constexpr int kHighWaterLevel = 0;
inline constexpr int kLowWaterLevel = 1;
inline constexpr int kResidualWaterLevel = 2;
inline constexpr int kEarthPressureSeismicCoefficient = 0;
inline constexpr int kApparentSeismicCoefficient = 1;
inline constexpr int kInertiaSeismicCoefficient = 2;

struct DesignConditions {
  std::string data_name;
  std::array<int, 6> run_date_time{};  // year within the century, month, day, h, min, s
  std::string job_name;
  int design_standard = 0;
  int seismic_check = 0;
  std::array<double, 8> water_levels{};
  int apparent_seismic_method = 0;
  std::array<double, 8> seismic_coefficients{};
  int backfill_soil_type = 0;
  int wall_surcharge_mode = 0;
  double water_unit_weight = 0.0;
  int bearing_section_count = 0;
  int check_point_count = 0;
  std::array<int, kExternalForceCases> external_force_count{};
  int dynamic_water_check = 0;
  int dynamic_water_ground_mode = 0;
  double dynamic_water_ground_level = 0.0;
};

struct SafetyFactors {
  CasePair sliding_safety_factor{};
  CasePair overturning_safety_factor{};
  CasePair sandy_bearing_safety_factor{};
  CasePair clay_bearing_safety_factor{};
  CasePair improved_bearing_safety_factor{};
  CasePair allowable_toe_pressure{};
  CasePair eccentric_inclined_safety_factor{};
};

// Strips 1 to 3 take part in the stages; the fourth of the file is read and not used.
inline constexpr int kStripsInUse = 3;

struct SurchargeStrip {
  double x_from = 0.0;
  double x_to = 0.0;
  CasePair q{};
  int present = 0;  // not in the file: set by prepare_case for strips 1 to 3
};

// The soil constants of the backfill: one table for all check points, or the soil part
// of each check point (the same layout, so that the one can be copied into the other).
struct SoilConstants {
  double beta = 0.0;
  std::array<double, kSoilLayers> phi{};
  std::array<CasePair, kSoilLayers> delta{};               // [delta normal, delta seismic]
  std::array<std::array<double, 3>, kSoilLayers> gamma{};  // [moist, submerged, saturated]
};
using BackfillSoilTable = SoilConstants;
inline constexpr int kMoistWeight = 0;
inline constexpr int kSubmergedWeight = 1;
inline constexpr int kSaturatedWeight = 2;

struct BearingSection {
  int ground_type = 0;
  CasePair mound_unit_weight{};      // gamma_a, gamma_a' (moist, submerged)
  CasePair subsoil_unit_weight{};    // gamma_b, gamma_b'
  CasePair cover_unit_weight{};      // gamma_c, gamma_c'
  CasePair embedment_depth{};        // DS1, DS2
  CasePair lower_embedment_depth{};  // DN1, DN2
  double shape_factor = 0.0;
  double factor_nr = 0.0;
  double factor_nq = 0.0;
  double friction_angle = 0.0;
  double mean_n_value = 0.0;
  int friction_angle_formula = 0;
  double cohesion_increase = 0.0;
  double cohesion = 0.0;
  double replacement_ratio = 0.0;
  double pile_friction_angle = 0.0;
  double pile_unit_weight = 0.0;
  double pile_factor_nr = 0.0;
  double pile_factor_nq = 0.0;
  double clay_cohesion_increase = 0.0;
  double clay_cohesion = 0.0;
};

struct ExternalForce {
  std::string name;
  double vertical_force = 0.0;
  double horizontal_force = 0.0;
  double x = 0.0;
  double y = 0.0;
};
// [case: normal, seismic, wave trough][force]
using ExternalForceInput =
    std::array<std::array<ExternalForce, kMaxExternalForces>, kExternalForceCases>;

struct WaveConditions {
  int trough_check = 0;
  int wave_pressure_formula = 0;
  std::array<int, kTides> tide_checked{};
  std::array<double, kTides> tide_level{};
  std::array<std::string, kTides> tide_name{};
  std::array<int, kTides> wave_length_switch{};
  std::array<int, kTides> uplift_switch{};
  std::array<int, kTides> residual_water_switch{};
  std::array<double, kTides> design_wave_height{};
  std::array<double, kTides> wave_period{};
  std::array<double, kTides> wave_length{};
  std::array<double, kTides> seabed_level_h{};
  std::array<double, kTides> seabed_level_d{};
};

struct UpliftToePoint {
  double front_toe_x = 0.0;
  double back_toe_x = 0.0;
  double front_toe_y = 0.0;
  double back_toe_y = 0.0;
};
using UpliftToePoints = std::array<UpliftToePoint, kMaxCheckPoints>;

struct DimensionPoints {
  int upper_count = 0;
  int lower_count = 0;
  std::array<double, kMaxDimensionPoints> upper_x{};
  std::array<double, kMaxDimensionPoints> lower_x{};
  std::array<double, kMaxDimensionPoints> upper_y{};
  std::array<double, kMaxDimensionPoints> lower_y{};
};

struct ExtentPolyline {
  int point_count = 0;
  std::array<double, kMaxExtentPoints> x{};
  std::array<double, kMaxExtentPoints> y{};
  std::array<CasePair, kMaxExtentPoints> unused_pairs{};
};

// Block types of WallBlock::block_type; a negative type is a slot not in use.
inline constexpr int kPolygonBlock = 0;
inline constexpr int kRectangularBlock = 1;
inline constexpr int kCaissonBlock = 2;
inline constexpr int kCellularBlock = 3;
inline constexpr int kGivenWeightBlock = 4;
inline constexpr int kLBlock = 5;

// One block slot. The file gives a slot one of four layouts by its type; the record
// holds the fields of all of them, and a slot fills only those of its own layout.
struct WallBlock {
  // Common head.
  std::int16_t block_type = 0;
  std::int16_t sub_type = 0;
  std::int16_t third_head_value = 0;
  std::string name;
  double origin_x = 0.0;
  double origin_y = 0.0;
  double volume = 0.0;
  double unit_weight = 0.0;
  double submerged_unit_weight = 0.0;
  double saturated_unit_weight = 0.0;
  double label_x = 0.0;
  double label_y = 0.0;
  double given_centroid_x = 0.0;
  double given_centroid_y = 0.0;

  // Polygon layout (types 0 and 1, and the empty slot).
  std::int16_t vertex_count = 0;
  std::array<double, kMaxVertices> vertex_x{};
  std::array<double, kMaxVertices> vertex_y{};

  // Member layout (types 2, 3 and 5).
  std::int16_t count_x = 0;
  std::int16_t count_y = 0;
  std::array<double, 4> wh{};
  std::array<double, 4> wb{};
  std::array<double, 4> wl{};
  std::array<double, 4> ws{};
  std::array<double, kMaxCells> spans_x{};
  std::array<double, kMaxCells> spans_y{};
  std::int16_t layer_count = 0;
  std::array<std::string, kMaxFillLayers> layer_name{};
  std::array<double, kMaxFillLayers> layer_thickness{};
  std::array<double, kMaxFillLayers> layer_weight_below{};
  std::array<double, kMaxFillLayers> layer_weight_above{};
  std::array<double, kMaxFillLayers> layer_weight_submerged{};
  std::int16_t outline_count = 0;
  // Types 2 and 3 store single-precision values here (read as float and widened,
  // which is exact); type 5 stores doubles in the first 74 entries.
  std::array<double, kMaxMemberOutline> outline_x{};
  std::array<double, kMaxMemberOutline> outline_y{};
  std::int16_t outline_total = 0;

  // Given-weight layout (type 4).
  double given_weight = 0.0;
  double box_width = 0.0;
  double box_height = 0.0;
  double box_length = 0.0;
  std::array<double, 4> corner_x{};
  std::array<double, 4> corner_y{};
  double listed_value = 0.0;  // printed by the check list only
};

struct CheckPoint {
  int first_value = 0;
  double x = 0.0;
  double y = 0.0;
  double friction_coefficient = 0.0;
  int related_count = 0;
  std::array<int, kBlockSlots> related{};
  int wall_point_count = 0;
  std::array<double, kWallPointSlots> wall_point_x{};
  std::array<double, kWallPointSlots> wall_point_y{};
  SoilConstants soil;
};

// The design data of the process.
struct DesignData {
  DesignConditions conditions;
  SafetyFactors safety;
  std::array<SurchargeStrip, 4> strips{};
  BackfillSoilTable backfill;
  std::array<BearingSection, kMaxBearingSections> sections{};
  ExternalForceInput external_forces{};
  WaveConditions wave;
  UpliftToePoints uplift_toes{};
  DimensionPoints dimension_points;
  ExtentPolyline extent;
  std::array<WallBlock, kBlockSlots> blocks{};
  std::array<CheckPoint, kMaxCheckPoints> check_points{};
};

extern DesignData design;

// The residual water level (R.W.L.) of the design conditions, the level at which the
// stages split the wall back, the blocks and the ground into a dry and a submerged part.
inline double residual_water_level() { return design.conditions.water_levels[kResidualWaterLevel]; }

// Back to the start state (all zero), the rotation option of ZUMEN.DAT forgotten too
// (read_rotation_option): for tests, which load several files in one process.
void reset_design_data();

// Replaces run_date_time by the current local date and time: year within the century,
// month, day, hour, minute, second. Every program does this after loading, before it
// writes anything.
void stamp_run_date_time();

// A block takes part in the wall when its type is not negative and one of the check
// points in use flags it 1. (The per-check-point sums of wallcalc also count a flag
// of 2; everything that selects the blocks of the whole wall uses this test.)
bool block_participates(int block);

// The letter of a block slot in reports, drawings and messages: 'A' + slot.
inline char block_letter(int slot) { return static_cast<char>('A' + slot); }
// The letter of a check point in reports, page names and messages: 'A' + point.
inline char check_point_letter(int point) { return static_cast<char>('A' + point); }
// wallcalc's diagrams and the input check list letter the check points small
// ('a' + point), apart from the capitals of the blocks.
inline char check_point_small_letter(int point) { return static_cast<char>('a' + point); }

// The full-width capital letter that names bearing section j (Ａ for the first), in
// reports, drawings and messages; j below kMaxBearingSections.
const char* section_letter(int j);

}  // namespace datalib
