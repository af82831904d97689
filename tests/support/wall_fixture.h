// Small walls for the tests of the load stages: polygon blocks, check points and
// surcharge strips set directly in the design data.
#pragma once

#include <utility>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "tests/support/earth_pressure_fixture.h"
#include "wallcalc/driver/run_records.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace wall_fixture {

using Outline = std::vector<std::pair<double, double>>;

// Every record of the run back to its start (reset_run_records): every block slot out
// of use, no check point.
inline void reset_wall() {
  wallcalc::reset_run_records();
  wallcalc::run.case_titles = {"〈常  時〉", "〈地震時〉"};
  for (datalib::WallBlock& b : datalib::design.blocks) b.block_type = -1;
}

// A polygon block at the origin with the given absolute outline.
inline void set_polygon_block(int slot, const Outline& outline) {
  datalib::WallBlock& b = datalib::design.blocks[slot];
  b = datalib::WallBlock{};
  b.block_type = datalib::block_code(datalib::BlockKind::kPolygon);
  b.vertex_count = static_cast<std::int16_t>(outline.size());
  for (size_t k = 0; k < outline.size(); ++k) {
    b.vertex_x[k] = outline[k].first;
    b.vertex_y[k] = outline[k].second;
  }
}

// Check point i at (x, y) with its top wall-back point and the blocks it relates.
inline void set_check_point(int i, double x, double y, double top_x, double top_y,
                            const std::vector<int>& related_blocks, double mu = 0.6) {
  datalib::CheckPoint& c = datalib::design.check_points[i];
  c.x = x;
  c.y = y;
  c.friction_coefficient = mu;
  c.related.fill(0);
  for (int b : related_blocks) c.related[b] = 1;
  c.related_count = static_cast<int>(related_blocks.size());
  c.wall_point_count = 2;
  c.wall_point_x[0] = top_x;
  c.wall_point_y[0] = top_y;
  c.wall_point_x[1] = top_x;
  c.wall_point_y[1] = y;
}

// A present strip from x_from to x_to with the normal and seismic intensities: the
// strip of the earth pressure tests, flagged as prepare_case would flag it, since the
// stages tested here run without it.
inline void set_strip(int k, double x_from, double x_to, double q_normal, double q_seismic) {
  testing_support::set_strip(k, x_from, x_to, q_normal, q_seismic);
  datalib::design.strips[k].present = 1;
}

// The one-block wall of the stability tests: a block 5 m wide from -10 to +3 (gamma
// 22.6: W = 1469.000 at x = 2.5, M 3672.500), check point at (0, -10) with mu 0.6, the
// dry backfill's earth pressure on its vertical back (sum P_H 480.695, M 2164.872,
// sum P_V 128.882, M 644.410) and a strip behind the wall from x = 5 (q 10, seismic 5).
// Design standard 1, wall surcharge considered, run on 5 March 2008 at 9:07:03,
// chapter-section 2-4.
inline void set_one_block_wall() {
  reset_wall();
  auto& c = datalib::design.conditions;
  c.check_point_count = 1;
  c.design_standard = 1;
  c.wall_surcharge_mode = 1;
  c.run_date_time = {8, 3, 5, 9, 7, 3};
  c.data_name = "TEST01";
  c.seismic_coefficients[datalib::kInertiaSeismicCoefficient] = 0.15;
  set_polygon_block(0, {{0, -10}, {0, 3}, {5, 3}, {5, -10}});
  set_check_point(0, 0.0, -10.0, 5.0, 3.0, {0}, 0.6);
  set_strip(0, 5.0, 999.0, 10.0, 5.0);
  wallcalc::allocate_work_arrays();
  wallcalc::PlaneForceSummary& g = wallcalc::plane_force_summaries[0];
  g[wallcalc::kSumHorizontalEarthPressure] = 480.695;
  g[wallcalc::kSumVerticalEarthPressure] = 128.882;
  g[wallcalc::kSumHorizontalEarthPressureMoment] = 2164.872;
  g[wallcalc::kSumVerticalEarthPressureMoment] = 644.410;
  g[wallcalc::kSumWallWeight] = 1469.000;
  g[wallcalc::kSumWallWeightMoment] = 3672.500;
  wallcalc::run.chapter_number = 2;
  wallcalc::run.section_number = 4;
}

// Force j of a case (0 normal, 1 seismic, 2 wave trough) of the other external forces.
inline void set_force(int force_case, int j, const char* name, double v, double h, double x,
                      double y) {
  datalib::ExternalForce& f = datalib::design.external_forces[force_case][j];
  f.name = name;
  f.vertical_force = v;
  f.horizontal_force = h;
  f.x = x;
  f.y = y;
}

}  // namespace wall_fixture
