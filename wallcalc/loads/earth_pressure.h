// The earth pressure stage: backfill preparation, the split of the wall back at the
// residual water level, and the bottom layer table of the wall base.
#pragma once

#include <array>

#include "datalib/design_data.h"

namespace wallcalc {

// The weight of water in the buoyant overburden weights of the earth pressure stage:
// the fixed value the apparent seismic coefficient formulas are based on, not the
// water unit weight of the design conditions.
inline constexpr double kWaterUnitWeightForOverburden = 10.0;
// A layer thinner than this (a horizontal step of the wall back) carries no pressure:
// the stage, its pages and hand-off and the external force summary leave it out alike.
inline constexpr double kThinLayer = 0.0001;

// The layers of the last check point (the wall base), consecutive layers of equal
// friction angle merged, with their overburden weights; rebuilt by every run of the
// stage and read by the Arai-Yokoi apparent seismic coefficient.
struct BottomLayerTable {
  int layer_count = 0;
  // Per entry {saturated, moist, submerged}, in this order.
  std::array<std::array<double, 3>, datalib::kSoilLayers> unit_weights{};
  std::array<double, datalib::kSoilLayers> top_level{};
  std::array<double, datalib::kSoilLayers> bottom_level{};
  std::array<double, datalib::kSoilLayers> thickness{};  // top - bottom, not rounded
  std::array<double, datalib::kSoilLayers> friction_angle{};
  std::array<double, datalib::kSoilLayers> wall_friction{};
  std::array<double, datalib::kSoilLayers> wall_friction_seismic{};
  // Moist weight above the residual water level; below it submerged, saturated and
  // saturated less water (kN/m2, rounded to 0.001).
  std::array<double, datalib::kSoilLayers> effective_weight{};
  std::array<double, datalib::kSoilLayers> saturated_weight{};
  std::array<double, datalib::kSoilLayers> buoyant_weight{};
};
inline constexpr int kBottomSaturated = 0;
inline constexpr int kBottomMoist = 1;
inline constexpr int kBottomSubmerged = 2;

extern BottomLayerTable bottom_layer_table;

// Gives every layer of every check point in use its slope and, with one backfill
// soil for all, the backfill's soil constants.
int prepare_backfill_soil();
// Inserts a wall-back point at the residual water level, derives per layer the
// wall-back angle, thickness and overburden weights, and builds the bottom layer
// table.
int split_layers_at_residual_water();

// The stage: earth and residual water pressure of every check point, written to the
// earth pressure document VXQ?2DAT.PDT and its pages.
int compute_earth_pressure_stage();

}  // namespace wallcalc
