// Walls for the earth pressure stage in process.
#include "tests/support/earth_pressure_fixture.h"

#include <string_view>

#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/test_support.h"
#include "wallcalc/driver/run_records.h"
#include "wallcalc/run/work_arrays.h"

namespace testing_support {

using datalib::design;

// Resets the run records first and allocates the work arrays last, after the check point count and
// the soil conditions are set.
void reset_earth_pressure_state(int check_points) {
  wallcalc::reset_run_records();
  design.conditions.check_point_count = check_points;
  design.conditions.water_unit_weight = 10.1;
  design.conditions.backfill_soil_type = 2;
  wallcalc::allocate_work_arrays();
}

void set_wall_back(int i, double plane_y, const std::vector<std::pair<double, double>>& points,
                   const Soil& soil) {
  datalib::CheckPoint& p = design.check_points[i];
  p.x = 0.0;
  p.y = plane_y;
  p.wall_point_count = static_cast<int>(points.size());
  for (size_t k = 0; k < points.size(); ++k) {
    p.wall_point_x[k] = points[k].first;
    p.wall_point_y[k] = points[k].second;
  }
  // Every one of the kSoilLayers layers gets the same soil, so the stage sees one uniform soil
  // whichever layer it reads.
  for (int j = 0; j < datalib::kSoilLayers; ++j) {
    p.soil.phi[j] = soil.phi;
    p.soil.delta[j] = {soil.delta_normal, soil.delta_seismic};
    // Unit weights in the order moist, submerged, saturated; the delta pair above is normal first,
    // then seismic.
    p.soil.gamma[j] = {soil.moist, soil.submerged, soil.saturated};
  }
}

void set_strip(int s, double from, double to, double q_normal, double q_seismic) {
  design.strips[s].x_from = from;
  design.strips[s].x_to = to;
  design.strips[s].q = {q_normal, q_seismic};
}

void set_residual_water_level(double level) {
  design.conditions.water_levels[datalib::kResidualWaterLevel] = level;
}

// The text is converted to UTF-8 before escaping, so the escaping sees the console's bytes.
// Multi-byte UTF-8 bytes are all 0x80 or above and never match kSpecial, so they pass unchanged.
// For example, "1.5 (kN)" becomes "1\.5 \(kN\)".
std::string console_pattern(const std::string& cp932_text) {
  constexpr std::string_view kSpecial = "\\^$.|?*+()[]{}";
  std::string pattern;
  for (char c : platform::cp932_to_utf8(cp932_text)) {
    if (kSpecial.find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

}  // namespace testing_support
