// The L-shaped block hand-off file: the values collected after each case at the wall
// base check point, the level of the blocks on the heel and the ".KL2" file, on small
// walls set directly in the design data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/driver/design_calculation.h"
#include "wallcalc/driver/handoff_files.h"
#include "wallcalc/driver/run_records.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using testing_support::read_bytes;
using testing_support::read_lines;
using wallcalc::lblock_handoff;

struct Layer {
  double bottom;     // the wall-back point below the layer
  double upper;      // intensity at the upper end (kN/m2)
  double lower;      // at the lower end
  double psi = 0.0;  // wall back angle
};

// A wall of two blocks on a check plane at -10 m (check point A at x 0): the
// L-shaped block in slot 0 (outline from (0.5, -10) to its heel at x 6, sub-type 1) and
// a polygon block standing on the heel in slot 1, from -9 up to 1.5 at x 6. H.W.L. 1.5,
// L.W.L. 0.0, R.W.L. 0.5, water 10.1, backfill layer 0 moist 18 and submerged 10, wall
// friction 15 degrees (seismic 7.5), the strip behind the wall 10 (seismic 5).
class LBlockHandoffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wallcalc::reset_run_records();
    for (datalib::WallBlock& b : design.blocks) b.block_type = -1;
    auto& c = design.conditions;
    c.job_name = "Ｌ型試験";
    c.design_standard = 2;
    c.check_point_count = 1;
    c.water_levels[datalib::kHighWaterLevel] = 1.5;
    c.water_levels[datalib::kLowWaterLevel] = 0.0;
    c.water_levels[datalib::kResidualWaterLevel] = 0.5;
    c.water_unit_weight = 10.1;
    c.wall_surcharge_mode = 1;
    design.strips[0].q = {10.0, 5.0};
    design.backfill.gamma[0] = {18.0, 10.0, 20.0};
    datalib::WallBlock& l = design.blocks[0];
    l.block_type = datalib::block_code(datalib::BlockKind::kLBlock);
    l.sub_type = 1;
    l.wb = {6.0, 1.0, 0.8, 0.3};
    l.wh = {11.5, 1.0, 0.5, 0.2};
    l.wl = {10.0, 0.5, 0.0, 0.0};
    l.ws = {0.3, 0.2, 0.0, 0.0};
    const std::vector<std::pair<double, double>> outline = {
        {0.5, -10.0}, {0.5, 1.5}, {1.5, 1.5}, {1.5, -9.0}, {6.0, -9.0}, {6.0, -10.0}};
    l.outline_count = static_cast<std::int16_t>(outline.size());
    for (size_t k = 0; k < outline.size(); ++k) {
      l.outline_x[k] = outline[k].first;
      l.outline_y[k] = outline[k].second;
    }
    datalib::WallBlock& fill = design.blocks[1];
    fill.block_type = datalib::block_code(datalib::BlockKind::kPolygon);
    fill.vertex_count = 4;
    fill.vertex_x = {1.5, 1.5, 6.0, 6.0};
    fill.vertex_y = {-9.0, 1.5, 1.5, -9.0};
    set_point(0, 0.0);
    for (int j = 0; j < datalib::kSoilLayers; ++j)
      design.check_points[0].soil.delta[j] = {15.0, 7.5};
    wallcalc::set_block_flags();
    wallcalc::wall_top_level = 1.5;
    wallcalc::wall_bottom_level = -10.0;
    wallcalc::earth_pressure_tables.assign(3, {});
    wallcalc::trough_pressure_profiles.assign(3, {});
    testing_support::write_bytes("DT_PATH", "LB\r\n");
  }

  void set_point(int i, double x) {
    datalib::CheckPoint& p = design.check_points[i];
    p.x = x;
    p.y = -10.0;
    p.related.fill(0);
    p.related[0] = 1;
    p.related[1] = 1;
  }

  // The wall back of the last check point from the top at 1.5, as the earth pressure
  // stage leaves it, and the intensities of its layers.
  void set_wall_back(const std::vector<Layer>& layers) {
    const int last = design.conditions.check_point_count - 1;
    datalib::CheckPoint& p = design.check_points[last];
    wallcalc::EarthPressureTable& t = wallcalc::earth_pressure_tables[last];
    t = {};
    p.wall_point_count = static_cast<int>(layers.size()) + 1;
    p.wall_point_x[0] = 6.0;
    p.wall_point_y[0] = 1.5;
    for (size_t j = 0; j < layers.size(); ++j) {
      p.wall_point_x[j + 1] = 6.0;
      p.wall_point_y[j + 1] = layers[j].bottom;
      t.intensity[j] = {layers[j].upper, layers[j].lower};
      t.wall_back_angle[j] = layers[j].psi;
    }
  }

  void set_reaction(double q1, double q2, double width) {
    wallcalc::base_reaction.q1 = q1;
    wallcalc::base_reaction.q2 = q2;
    wallcalc::base_reaction.reaction_width = width;
  }

  // The first checked tide is the second one (-0.3 m, "L.W.L", uplift switch 1): its
  // residual level (1.5 + 2 x -0.3) / 3 = 0.3, a negative wave pressure from 0 at the
  // tide to 4.5 at -1.2 and uniform down to the plane, the uplift 4.5.
  void run_trough_case() {
    run_case_values(0);
    run_case_values(1);
    wallcalc::run.load_case = 0;
    wallcalc::run.trough_phase = 1;
    wallcalc::run.trough_case = 1;
    design.wave.tide_level[1] = -0.3;
    design.wave.tide_name[1] = "L.W.L";
    design.wave.uplift_switch[1] = 1;
    design.wave.residual_water_switch[1] = 0;
    design.conditions.water_levels[datalib::kResidualWaterLevel] = 0.3;
    set_wall_back({{0.3, 2.0, 9.0}, {-10.0, 9.0, 48.0}});
    wallcalc::TroughPressureProfile& profile = wallcalc::trough_pressure_profiles[0];
    profile.segment_count = 2;
    profile.segments_above_plane = 2;
    profile.segment_levels[0] = {-0.3, -1.2};
    profile.segment_pressures[0] = {0.0, 4.5};
    profile.segment_levels[1] = {-1.2, -10.0};
    profile.segment_pressures[1] = {4.5, 4.5};
    profile.uplift_intensity = 4.5;
    set_reaction(260.0, 30.0, 6.0);
    wallcalc::compute_lblock_case_values(2);
  }

  // The normal case (R.W.L. 0.5 splits the wall back) or the seismic case.
  void run_case_values(int load_case) {
    wallcalc::run.load_case = load_case;
    if (load_case == 0) {
      set_wall_back({{0.5, 1.8, 10.2}, {-10.0, 10.2, 50.4}});
      set_reaction(250.5, 40.25, 6.0);
    } else {
      set_wall_back({{0.5, 3.0, 16.0}, {-10.0, 16.0, 70.0}});
      set_reaction(300.125, 0.0, 4.5);
    }
    wallcalc::compute_lblock_case_values(load_case);
  }

  testing_support::ScratchDirectory dir;
};

// The whole file of a run with wave-trough cases, the first checked tide the second.
// Line 3: the wall top and bottom and the heel top 1.5 of slot 1 at the back edge x 6.
// Line 4: R.W.L. 0.3 of the tide. The pressure lists: cos(0 + 15) = 0.966 times the
// intensities (1.8 -> 1.739, 10.2 -> 9.853, 50.4 -> 48.686; in the trough case 2.0 ->
// 1.932, 9.0 -> 8.694, 48.0 -> 46.368) and cos(7.5) = 0.991 times the seismic ones
// (3.0 -> 2.973, 16.0 -> 15.856, 70.0 -> 69.370). Residual water: 10.1 x (0.5 - 0.0)
// = 5.050 at L.W.L.; in the trough case 10.1 x (0.3 + 0.3) = 6.060 at the tide. The
// toe offset |0.5 - 0.0| from the block's first outline point to the front toe.
const char* const kFullFile =
    "Ｌ型試験\r\n"
    "2\r\n"
    "1.500,-10.000,1.500\r\n"
    "1.500,0.000,0.300\r\n"
    "10.000,5.000,10.000\r\n"
    "10.100,18.000,10.000\r\n"
    "1\r\n"
    "6.000,11.500,10.000\r\n"
    "1.000,1.000,0.500\r\n"
    "0.800,0.500,0.300\r\n"
    "0.300,0.200,0.200\r\n"
    "0.000,0.000\r\n"
    "4\r\n"
    "1.500,1.739,2.973\r\n"
    "0.500,9.853,15.856\r\n"
    "0.500,9.853,15.856\r\n"
    "-10.000,48.686,69.370\r\n"
    "4\r\n"
    "1.500,1.932\r\n"
    "0.300,8.694\r\n"
    "0.300,8.694\r\n"
    "-10.000,46.368\r\n"
    "2\r\n"
    "0.500,0.000\r\n"
    "0.000,5.050\r\n"
    "2\r\n"
    "0.300,0.000\r\n"
    "-0.300,6.060\r\n"
    "250.500,40.250,6.000\r\n"
    "300.125,0.000,4.500\r\n"
    "260.000,30.000,6.000\r\n"
    "3\r\n"
    "-0.300,0.000\r\n"
    "-1.200,4.500\r\n"
    "-10.000,4.500\r\n"
    "1\r\n"
    "4.500,0.500\r\n"
    "1,2\r\n"
    "L.W.L\r\n"
    "-0.300\r\n";

TEST_F(LBlockHandoffTest, FileOfARunWithWaveTroughCases) {
  run_trough_case();
  EXPECT_EQ(wallcalc::write_lblock_handoff_file(), 0);
  EXPECT_EQ(read_bytes("LB.KL2"), kFullFile);
}

// The wave-trough values are those of the tide of the first case that ran, the second.
TEST_F(LBlockHandoffTest, TroughValuesAreThoseOfTheFirstCheckedTide) {
  run_trough_case();
  EXPECT_EQ(lblock_handoff.trough_tide_name, "L.W.L");
  EXPECT_EQ(lblock_handoff.trough_count, 3);
  EXPECT_EQ(lblock_handoff.uplift_code, 2);
  EXPECT_EQ(lblock_handoff.residual_code, 1);
}

// Without wave-trough cases: the trough list and residual list are empty, the third
// reaction zeros, trough and uplift counts 0, both codes 0, no tide name, level 0.
TEST_F(LBlockHandoffTest, NoWaveTroughCasesGiveTheZeroTail) {
  run_case_values(0);
  run_case_values(1);
  EXPECT_EQ(wallcalc::write_lblock_handoff_file(), 0);
  std::vector<std::string> lines = read_lines("LB.KL2");
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[3], "1.500,0.000,0.500");
  const std::vector<std::string> tail(lines.begin() + 17, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"0", "2", "0.500,0.000", "0.000,5.050", "0",
                                            "250.500,40.250,6.000", "300.125,0.000,4.500",
                                            "0.000,0.000,0.000", "0", "0", "0,0", "", "0.000"}));
}

// Sub-type 3: ws[0] behind two zeros, a line of zeros, wb[2] and wh[2].
TEST_F(LBlockHandoffTest, SubTypeThreeWritesItsOwnBlockLines) {
  design.blocks[0].sub_type = 3;
  run_case_values(0);
  wallcalc::write_lblock_handoff_file();
  std::vector<std::string> lines = read_lines("LB.KL2");
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[6], "3");
  EXPECT_EQ(lines[9], "0.000,0.000,0.300");
  EXPECT_EQ(lines[10], "0.000,0.000,0.000");
  EXPECT_EQ(lines[11], "0.800,0.500");
}

// Nothing on the heel: the heel top stays at its no-block value.
TEST_F(LBlockHandoffTest, NoBlockOnTheHeel) {
  design.blocks[1].vertex_x = {1.5, 1.5, 5.0, 5.0};
  wallcalc::lblock_levels();
  EXPECT_DOUBLE_EQ(lblock_handoff.heel_top_level, -9999.999);
  design.blocks[1].vertex_x = {1.5, 1.5, 6.00005, 6.00005};  // within 0.0001 of the edge
  wallcalc::lblock_levels();
  EXPECT_DOUBLE_EQ(lblock_handoff.heel_top_level, 1.5);
}

// A wall back of nine layers split by R.W.L.: ten layers of 1 m give 20 entries per
// case, all of them in the file.
TEST_F(LBlockHandoffTest, TenLayersGiveTwentyEntriesInTheFile) {
  std::vector<Layer> layers;
  for (int j = 0; j < 10; ++j) layers.push_back({0.5 - j, 1.0 * j, 1.0 * j + 1.0});
  set_wall_back(layers);
  wallcalc::compute_lblock_case_values(0);
  wallcalc::compute_lblock_case_values(2);
  EXPECT_EQ(lblock_handoff.pressure_count[0], 20);
  EXPECT_EQ(lblock_handoff.pressure_count[2], 20);
  wallcalc::write_lblock_handoff_file();
  std::vector<std::string> lines = read_lines("LB.KL2");
  ASSERT_GE(lines.size(), 55u);
  EXPECT_EQ(lines[12], "20");
  // Layer 9 from -7.5 to -8.5: intensities 9 and 10 times 0.966, no seismic case.
  EXPECT_EQ(lines[31], "-7.500,8.694,0.000");
  EXPECT_EQ(lines[32], "-8.500,9.660,0.000");
  EXPECT_EQ(lines[33], "20");
  EXPECT_EQ(lines[53], "-8.500,9.660");
}

struct PressureCase {
  const char* label;
  int horizontal_option;
  int load_case;
  std::vector<Layer> layers;
  std::vector<double> levels;
  std::vector<double> values;
};

class LBlockPressureList : public LBlockHandoffTest,
                           public ::testing::WithParamInterface<PressureCase> {};

TEST_P(LBlockPressureList, TakesBothEndsOfEveryLayer) {
  const PressureCase& c = GetParam();
  wallcalc::switches.horizontal_pressure_option = c.horizontal_option;
  wallcalc::run.load_case = c.load_case;
  set_wall_back(c.layers);
  wallcalc::compute_lblock_case_values(c.load_case);
  EXPECT_EQ(lblock_handoff.pressure_count[c.load_case], static_cast<int>(c.levels.size()));
  EXPECT_EQ(lblock_handoff.pressure_level[c.load_case], c.levels);
  EXPECT_EQ(lblock_handoff.pressure_value[c.load_case], c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LBlockPressureList,
    ::testing::Values(
        // cos(15) = 0.966: 12.345 -> 11.925, 20.5 -> 19.803, 40.2 -> 38.833.
        PressureCase{"Normal",
                     0,
                     0,
                     {{-4.0, 0.0, 12.345}, {-10.0, 20.5, 40.2}},
                     {1.5, -4.0, -4.0, -10.0},
                     {0.0, 11.925, 19.803, 38.833}},
        // The intensities of the pages unchanged, rounded to 0.001.
        PressureCase{"HorizontalOption",
                     1,
                     0,
                     {{-4.0, 0.0, 12.3454}, {-10.0, 20.5, 40.2}},
                     {1.5, -4.0, -4.0, -10.0},
                     {0.0, 12.345, 20.5, 40.2}},
        // Two points at one level make a layer that gives no entries.
        PressureCase{"ZeroThicknessLayer",
                     0,
                     0,
                     {{-4.0, 0.0, 12.345}, {-4.0, 99.0, 99.0}, {-10.0, 20.5, 40.2}},
                     {1.5, -4.0, -4.0, -10.0},
                     {0.0, 11.925, 19.803, 38.833}},
        // psi 10 with delta 15: cos(25) = 0.906, 10 -> 9.060.
        PressureCase{"WallBackAngle", 0, 0, {{-10.0, 0.0, 10.0, 10.0}}, {1.5, -10.0}, {0.0, 9.06}},
        // The seismic wall friction 7.5: cos(7.5) = 0.991, 10 -> 9.910.
        PressureCase{"SeismicFriction", 0, 1, {{-10.0, 0.0, 10.0}}, {1.5, -10.0}, {0.0, 9.91}}),
    [](const auto& info) { return info.param.label; });

struct ResidualCase {
  const char* label;
  double residual;  // R.W.L.
  double low;       // L.W.L.
  int count;
  std::array<double, 2> levels;
  std::array<double, 2> values;
};

class LBlockResidualWater : public LBlockHandoffTest,
                            public ::testing::WithParamInterface<ResidualCase> {};

TEST_P(LBlockResidualWater, IsZeroAtTheResidualLevelAndFullBelow) {
  const ResidualCase& c = GetParam();
  design.conditions.water_levels[datalib::kResidualWaterLevel] = c.residual;
  design.conditions.water_levels[datalib::kLowWaterLevel] = c.low;
  set_wall_back({{-10.0, 0.0, 1.0}});
  wallcalc::compute_lblock_case_values(0);
  EXPECT_EQ(lblock_handoff.residual_count[0], c.count);
  EXPECT_EQ(lblock_handoff.residual_level[0], c.levels);
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(lblock_handoff.residual_value[0][k], c.values[k], 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LBlockResidualWater,
    ::testing::Values(
        ResidualCase{"AtLowWater", 0.6, 0.6, 0, {0.0, 0.0}, {0.0, 0.0}},
        // 0.0004 above L.W.L. rounds to no difference.
        ResidualCase{"WithinRounding", 0.6004, 0.6, 0, {0.0, 0.0}, {0.0, 0.0}},
        ResidualCase{"BelowThePlane", -11.0, -12.0, 0, {0.0, 0.0}, {0.0, 0.0}},
        // 10.1 x (1.0 - 0.0) at L.W.L.
        ResidualCase{"AboveLowWater", 1.0, 0.0, 2, {1.0, 0.0}, {0.0, 10.1}},
        // L.W.L. below the plane: 10.1 x (1.0 + 10.0) = 111.100 on the plane.
        ResidualCase{"LowWaterBelowThePlane", 1.0, -12.0, 2, {1.0, -10.0}, {0.0, 111.1}},
        ResidualCase{"LowWaterOnThePlane", 1.0, -10.0, 2, {1.0, -10.0}, {0.0, 111.1}}),
    [](const auto& info) { return info.param.label; });

// A pressure step between segments gives the step's upper end as a point of its own.
TEST_F(LBlockHandoffTest, PressureStepAddsThePointBelowIt) {
  wallcalc::TroughPressureProfile& profile = wallcalc::trough_pressure_profiles[0];
  profile.segments_above_plane = 2;
  profile.segment_levels[0] = {-0.3, -1.2};
  profile.segment_pressures[0] = {0.0, 4.5};
  profile.segment_levels[1] = {-1.2, -10.0};
  profile.segment_pressures[1] = {4.0, 4.0};
  set_wall_back({{-10.0, 0.0, 1.0}});
  wallcalc::compute_lblock_case_values(2);
  EXPECT_EQ(lblock_handoff.trough_level, (std::vector<double>{-0.3, -1.2, -1.2, -10.0}));
  EXPECT_EQ(lblock_handoff.trough_value, (std::vector<double>{0.0, 4.5, 4.0, 4.0}));
}

// The wall base flags no L-shaped block (another check point does): the toe offset is
// taken from the file's block.
TEST_F(LBlockHandoffTest, WallBaseWithoutTheBlockTakesTheFilesBlock) {
  design.conditions.check_point_count = 2;
  set_point(1, 0.0);
  design.check_points[1].related[0] = 0;
  design.uplift_toes[1].front_toe_x = -1.0;
  set_wall_back({{-10.0, 0.0, 1.0}});
  wallcalc::compute_lblock_case_values(2);
  EXPECT_DOUBLE_EQ(lblock_handoff.uplift_toe_offset, 1.5);
}

TEST_F(LBlockHandoffTest, FileThatCannotBeCreatedEndsTheRun) {
  std::filesystem::create_directory("LB.KL2");
  run_case_values(0);
  EXPECT_EXIT(
      wallcalc::write_lblock_handoff_file(), ::testing::ExitedWithCode(1),
      testing_support::console_pattern("error: Ｌ型用ファイル (LB.KL2) がオープンできません。"));
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

}  // namespace
