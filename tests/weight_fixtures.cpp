// Fixtures of the weight and buoyancy tests.
#include "tests/weight_fixtures.h"

#include "datalib/design_data.h"
#include "tests/test_support.h"
#include "wallcalc/driver/run_state.h"
#include "wallcalc/driver/switch_files.h"
#include "wallcalc/driver/work_arrays.h"
#include "wallcalc/weight/block_weight_result.h"

namespace weight_fixtures {

using datalib::design;

void reset_weight_state(double residual_water_level, int check_point_count) {
  datalib::reset_design_data();
  wallcalc::reset_run_state();
  wallcalc::reset_switch_settings();
  wallcalc::reset_block_weight_results();
  for (auto& b : design.blocks) b.block_type = -1;
  design.conditions.data_name = "WEIGHT";
  design.conditions.run_date_time = {8, 3, 5, 9, 7, 3};
  design.conditions.water_levels[datalib::kResidualWaterLevel] = residual_water_level;
  design.conditions.water_unit_weight = 10.1;
  design.conditions.check_point_count = check_point_count;
  wallcalc::run.case_titles = {"〈常  時〉", "〈地震時〉"};
  wallcalc::run.chapter_number = 2;
  wallcalc::run.section_number = 2;
  wallcalc::plane_force_summaries.assign(static_cast<size_t>(check_point_count) + 1, {});
}

void relate_block(int block, int point, int flag) {
  design.check_points[point].related[block] = flag;
  ++design.check_points[point].related_count;
}

void set_polygon_block(int block, const std::string& name, const Outline& outline, double gamma,
                       double gamma_submerged, double gamma_saturated, double x0, double y0) {
  datalib::WallBlock& b = design.blocks[block];
  b = datalib::WallBlock{};
  b.block_type = datalib::kPolygonBlock;
  b.name = name;
  b.origin_x = x0;
  b.origin_y = y0;
  b.unit_weight = gamma;
  b.submerged_unit_weight = gamma_submerged;
  b.saturated_unit_weight = gamma_saturated;
  b.vertex_count = static_cast<std::int16_t>(outline.size());
  for (size_t k = 0; k < outline.size(); ++k) {
    b.vertex_x[k] = outline[k].first;
    b.vertex_y[k] = outline[k].second;
  }
}

void set_rectangle_block(int block, const std::string& name, double x0, double y0, double width,
                         double height, double gamma, double gamma_submerged,
                         double gamma_saturated) {
  datalib::WallBlock& b = design.blocks[block];
  b = datalib::WallBlock{};
  b.block_type = datalib::kRectangularBlock;
  b.name = name;
  b.origin_x = x0;
  b.origin_y = y0;
  b.unit_weight = gamma;
  b.submerged_unit_weight = gamma_submerged;
  b.saturated_unit_weight = gamma_saturated;
  b.vertex_x[0] = width;
  b.vertex_y[0] = height;
  // The corners, absolute, clockwise from the bottom left.
  const double xs[4] = {x0, x0, x0 + width, x0 + width};
  const double ys[4] = {y0, y0 + height, y0 + height, y0};
  for (int k = 0; k < 4; ++k) {
    b.vertex_x[10 + k] = xs[k];
    b.vertex_y[10 + k] = ys[k];
  }
}

std::string text_of(const std::string& name) {
  std::string bytes = testing_support::read_bytes(name);
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

std::string crlf(const std::string& text) {
  std::string bytes;
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

}  // namespace weight_fixtures
