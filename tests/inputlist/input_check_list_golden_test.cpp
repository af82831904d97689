// The whole input check list of one design, byte for byte against the golden
// directory tests/inputlist/golden: CHKLIST.TMP, CHKCNT.TMP, every page and the
// document, CP932 with CR LF, with the clock fixed at 16 December 2026 10:05:09.
//
// The design takes every branch that changes the layout once: the wave-trough check
// (the wave page, the uplift toe points), the input apparent seismic coefficient and
// dynamic water ground level (their value lines), no dynamic water pressure, two
// ground sections (the second on its own page), backfill type 2 with the layers of
// every point, a point with one earth-pressure point, a case without other forces, a
// tide not checked, and blocks of every form: caisson, cellular block, polygon,
// rectangle, given weight and two L-shaped blocks, with a slot not in use and a block
// no check point flags between them. The golden files were read line by line against
// the section and form layouts before they were committed.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "inputlist/input_check_list.h"
#include "platform/clock.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using datalib::design;
using datalib::WallBlock;

void set_conditions() {
  auto& c = design.conditions;
  c.data_name = "GOLDEN01";
  c.job_name = "試験岸壁 入力データ確認";
  c.design_standard = 2;
  c.seismic_check = 1;
  c.water_levels = {2.1, 0.1, 0.8, 0, 0, 0, 0, 0};
  c.apparent_seismic_method = 1;
  c.seismic_coefficients = {0.2, 0.12, 0.15, 0, 0, 0, 0, 0};
  c.backfill_soil_type = 2;
  c.wall_surcharge_mode = 3;
  c.water_unit_weight = 10.1;
  c.bearing_section_count = 2;
  c.check_point_count = 3;
  c.external_force_count = {2, 0, 1};
  c.dynamic_water_check = 2;
  c.dynamic_water_ground_mode = 1;
  c.dynamic_water_ground_level = -12.0;

  auto& s = design.safety;
  s.sliding_safety_factor = {1.2, 1.0};
  s.overturning_safety_factor = {1.2, 1.1};
  s.sandy_bearing_safety_factor = {2.5, 1.5};
  s.clay_bearing_safety_factor = {1.5, 1.2};
  s.improved_bearing_safety_factor = {1.3, 1.1};
  s.allowable_toe_pressure = {500.0, 600.0};
  s.eccentric_inclined_safety_factor = {1.0, 1.0};
  design.strips[0] = {11.0, 20.5, {20.0, 10.0}, 0};
  design.strips[1] = {20.5, 999.0, {10.0, 5.0}, 0};
  design.backfill.beta = 10.0;
  design.backfill.phi[0] = 99.0;  // not shown with backfill type 2

  auto& sandy_clay = design.sections[0];
  sandy_clay.ground_type = 2;
  sandy_clay.mound_unit_weight = {20.0, 11.0};
  sandy_clay.subsoil_unit_weight = {18.0, 10.0};
  sandy_clay.cover_unit_weight = {18.0, 10.0};
  sandy_clay.embedment_depth = {2.0, 1.5};
  sandy_clay.lower_embedment_depth = {4.0, 3.5};
  sandy_clay.shape_factor = 0.5;
  sandy_clay.factor_nr = 20.0;
  sandy_clay.factor_nq = 25.0;
  sandy_clay.friction_angle = 35.0;
  sandy_clay.mean_n_value = 15.0;
  sandy_clay.friction_angle_formula = 1;
  sandy_clay.cohesion_increase = 1.5;
  sandy_clay.cohesion = 30.0;
  auto& improved = design.sections[1];
  improved.ground_type = 5;
  improved.mound_unit_weight = {20.0, 11.0};
  improved.subsoil_unit_weight = {17.0, 8.0};
  improved.cover_unit_weight = {17.5, 8.5};
  improved.embedment_depth = {1.0, 0.5};
  improved.replacement_ratio = 0.7;
  improved.pile_friction_angle = 30.0;
  improved.pile_unit_weight = 9.0;
  improved.pile_factor_nr = 15.0;
  improved.pile_factor_nq = 18.4;
  improved.clay_cohesion_increase = 2.0;
  improved.clay_cohesion = 25.0;

  design.external_forces[0][0] = {"牽引力", 0.0, 50.0, 1.5, 3.0};
  design.external_forces[0][1] = {"クレーン荷重", 120.5, 0.0, 4.25, 3.0};
  design.external_forces[2][0] = {"波力", 0.0, -35.75, 0.0, 1.0};

  design.dimension_points.upper_count = 2;
  design.dimension_points.upper_x = {0.0, 12.0};
  design.dimension_points.upper_y = {3.0, 3.0};

  auto& w = design.wave;
  w.trough_check = 1;
  w.wave_pressure_formula = 0;
  w.tide_checked = {1, 2, 1, 2};
  w.tide_level = {2.1, 0.1, 1.25, 0.0};
  w.tide_name = {"H.W.L", "L.W.L", "任意潮位", ""};
  w.wave_length_switch = {0, 0, 1, 0};
  w.uplift_switch = {0, 0, 1, 0};
  w.residual_water_switch = {0, 0, 1, 0};
  w.design_wave_height = {3.0, 3.0, 2.5, 0.0};
  w.wave_period = {8.0, 8.0, 7.0, 0.0};
  w.wave_length = {0.0, 0.0, 65.5, 0.0};
  w.seabed_level_h = {-10.0, -10.0, -10.0, 0.0};
  w.seabed_level_d = {-10.5, -10.5, -10.5, 0.0};
}

void set_check_points() {
  // a: the superstructure bottom, with one earth-pressure point (no layer line).
  auto& a = design.check_points[0];
  a.x = 1.0;
  a.y = 2.0;
  a.friction_coefficient = 0.5;
  a.related[3] = 1;
  a.wall_point_count = 1;
  a.wall_point_x[0] = 11.0;
  a.wall_point_y[0] = 3.0;
  // b: the caisson bottom, two layers.
  auto& b = design.check_points[1];
  b.x = 0.0;
  b.y = -10.0;
  b.friction_coefficient = 0.6;
  for (int k : {0, 1, 2, 3, 4, 5, 6}) b.related[k] = 1;
  b.related[8] = 2;  // counted by the sums of the calculation, not listed
  b.wall_point_count = 3;
  b.wall_point_x = {11.0, 11.0, 11.0};
  b.wall_point_y = {3.0, 0.8, -10.0};
  b.soil.phi = {30.0, 35.0};
  b.soil.delta = {{{15.0, 7.5}, {17.5, 8.75}}};
  b.soil.gamma = {{{18.0, 10.0, 20.0}, {19.0, 11.0, 21.0}}};
  // c: a lower plane, one layer.
  auto& c = design.check_points[2];
  c.x = -1.0;
  c.y = -12.0;
  c.friction_coefficient = 0.7;
  c.related[0] = 1;
  c.wall_point_count = 2;
  c.wall_point_x = {11.0, 12.0};
  c.wall_point_y = {3.0, -12.0};
  c.soil.phi = {40.0};
  c.soil.delta = {{{20.0, 10.0}}};
  c.soil.gamma = {{{20.0, 12.0, 22.0}}};

  design.uplift_toes[0] = {1.0, 11.0, 2.0, 2.0};
  design.uplift_toes[1] = {0.0, 12.0, -10.0, -10.0};
  design.uplift_toes[2] = {-1.0, 13.0, -12.0, -12.0};
}

void set_member_dimensions(WallBlock& m) {
  m.unit_weight = 24.5;
  m.submerged_unit_weight = 14.4;
  m.wh = {12.0, 0.6, 0.5, 0.0};
  m.wb = {10.0, 1.0, 0.4, 0.2};
  m.wl = {15.0, 0.4, 0.2, 0.0};
  m.ws = {0.2, 0.2, 0.3, 0.0};
}

void set_blocks() {
  for (WallBlock& b : design.blocks) b.block_type = -1;
  // A: caisson, 2 cells across and 3 along, two filling layers.
  WallBlock& caisson = design.blocks[0];
  caisson.block_type = datalib::block_code(datalib::BlockKind::kCaisson);
  caisson.sub_type = 1;
  caisson.name = "ケーソン";
  set_member_dimensions(caisson);
  caisson.count_x = 2;
  caisson.count_y = 3;
  caisson.spans_x = {4.4, 4.4};
  caisson.spans_y = {4.6, 4.6, 4.6};
  caisson.layer_count = 2;
  caisson.layer_name = {"蓋コンクリート", "中詰砂"};
  caisson.layer_thickness = {0.5, 10.9};
  caisson.layer_weight_below = {23.0, 20.0};
  caisson.layer_weight_above = {23.0, 18.0};
  caisson.layer_weight_submerged = {12.9, 9.9};
  caisson.origin_x = 0.0;
  caisson.origin_y = -10.0;
  // B: cellular block without footing, one cell each way, no filling layer.
  WallBlock& cellular = design.blocks[1];
  cellular.block_type = datalib::block_code(datalib::BlockKind::kCellular);
  cellular.sub_type = 0;
  cellular.name = "セルラー";
  set_member_dimensions(cellular);
  cellular.wb[1] = 0.0;
  cellular.count_x = 1;
  cellular.count_y = 1;
  cellular.spans_x[0] = 8.8;
  cellular.spans_y[0] = 14.2;
  cellular.origin_x = 1.0;
  cellular.origin_y = -12.0;
  // C: polygon of five vertices.
  WallBlock& polygon = design.blocks[2];
  polygon.block_type = datalib::block_code(datalib::BlockKind::kPolygon);
  polygon.name = "上部工";
  polygon.vertex_count = 5;
  polygon.vertex_x = {0.0, 0.0, 2.0, 10.0, 10.0};
  polygon.vertex_y = {0.0, 1.0, 1.5, 1.5, 0.0};
  polygon.saturated_unit_weight = 23.0;
  polygon.unit_weight = 23.0;
  polygon.submerged_unit_weight = 12.9;
  polygon.origin_x = 1.0;
  polygon.origin_y = 2.0;
  // D: rectangle.
  WallBlock& rectangle = design.blocks[3];
  rectangle.block_type = datalib::block_code(datalib::BlockKind::kRectangle);
  rectangle.name = "胸壁";
  rectangle.vertex_x[0] = 1.2;
  rectangle.vertex_y[0] = 1.0;
  rectangle.saturated_unit_weight = 23.0;
  rectangle.unit_weight = 22.5;
  rectangle.submerged_unit_weight = 12.9;
  rectangle.origin_x = 9.8;
  rectangle.origin_y = 3.5;
  // E: given weight.
  WallBlock& given = design.blocks[4];
  given.block_type = datalib::block_code(datalib::BlockKind::kGivenWeight);
  given.name = "係船柱";
  given.given_weight = 35.5;
  given.volume = 1.5;
  given.box_width = 1.0;
  given.box_height = 1.5;
  given.box_length = 1.0;
  given.listed_value = 0.25;
  given.given_centroid_x = 10.5;
  given.given_centroid_y = 4.25;
  given.unit_weight = 23.667;
  given.submerged_unit_weight = 13.567;
  given.origin_x = 10.0;
  given.origin_y = 3.5;
  // F: L-shaped block with a trapezoidal footing and one filling layer; G: with an
  // inclined front wall.
  for (int slot : {5, 6}) {
    WallBlock& l = design.blocks[slot];
    l.block_type = datalib::block_code(datalib::BlockKind::kLBlock);
    l.sub_type = slot == 5 ? 2 : 3;
    l.name = slot == 5 ? "Ｌ型ブロック" : "前壁傾斜Ｌ型";
    l.origin_x = 12.0;
    l.origin_y = -10.0;
    l.unit_weight = 24.5;
    l.submerged_unit_weight = 14.4;
    l.wb = {6.0, 0.5, 0.4, 1.0};
    l.wh = {5.0, 0.6, 1.2, 0.7};
    l.wl = {10.0, 0.3, 0.0, 0.0};
    l.ws = {0.25, 0.15, 0.0, 0.0};
  }
  WallBlock& l = design.blocks[5];
  l.layer_count = 1;
  l.layer_name[0] = "裏込石";
  l.layer_thickness[0] = 4.4;
  l.layer_weight_below[0] = 20.0;
  l.layer_weight_above[0] = 18.0;
  l.layer_weight_submerged[0] = 10.0;
  // I: a polygon that only a related flag of 2 names: not listed.
  design.blocks[8].block_type = datalib::block_code(datalib::BlockKind::kPolygon);
  design.blocks[8].vertex_count = 3;
}

std::set<std::string> files_here() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(CheckListGolden, WritesTheGoldenFilesByteForByte) {
  testing_support::ScratchDirectory dir;
  datalib::reset_design_data();
  set_conditions();
  set_check_points();
  set_blocks();
  platform::set_clock_for_testing(platform::LocalTime{2026, 12, 16, 10, 5, 9});
  datalib::stamp_run_date_time();
  platform::set_clock_for_testing(std::nullopt);
  inputlist::write_check_list_text();
  inputlist::count_check_list_page_lines();
  inputlist::split_check_list_pages();

  std::set<std::string> golden;
  for (const auto& entry : fs::directory_iterator(GOLDEN_DIR)) {
    const std::string name = entry.path().filename().string();
    golden.insert(name);
    EXPECT_EQ(testing_support::read_bytes(name), testing_support::read_bytes(entry.path().string()))
        << name;
  }
  EXPECT_EQ(files_here(), golden);
}

}  // namespace
