// The negative wave pressure and negative uplift of the wave-trough cases: the wave
// length from the period, the pressure profile of both branches and its cut at a
// plane, the uplift intensity by YOUATSU, the document with its pages and slots, and
// the wave data refused at load time.
//
// Expected values are worked by hand from the formulas of the stage (rounding to 0.001,
// ties to even); the standing wave's hyperbolic functions were evaluated separately
// and are given in the comments.
#include "wallcalc/loads/negative_wave.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "datalib/drawing_rotation.h"
#include "platform/encoding.h"
#include "tests/support/drawing_layout.h"
#include "tests/support/drawing_readback.h"
#include "tests/support/test_support.h"
#include "tests/support/wall_files.h"
#include "tests/support/wall_fixture.h"
#include "wallcalc/diagrams/diagram_layout.h"
#include "wallcalc/diagrams/trough_wave_diagram.h"
#include "wallcalc/driver/design_calculation.h"
#include "wallcalc/loads/other_forces.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using testing_support::read_lines;
using wallcalc::kLinearSegment;
using wallcalc::kUniformSegment;
using wallcalc::plane_force_summaries;
using wallcalc::trough_pressure_profiles;
using wallcalc::trough_wave;
using Lines = std::vector<std::string>;

// L from L = g T^2 / 2pi tanh(2pi h / L), solved by bisection to 1e-9.
struct WaveLengthCase {
  double period, depth, length;
};

TEST(WaveLengthFromPeriod, SolvesTheDispersionRelation) {
  const WaveLengthCase cases[] = {
      {8.0, 11.8, 75.345679}, {6.0, 5.0, 38.066315},  {10.0, 20.0, 121.156106},
      {12.0, 3.0, 64.154819}, {4.0, 50.0, 24.955495}, {6.0, 8.0, 45.192585},
  };
  for (const WaveLengthCase& c : cases) {
    EXPECT_NEAR(wallcalc::wave_length_from_period(c.period, c.depth), c.length, 1e-5)
        << "T " << c.period << " h " << c.depth;
  }
}

TEST(WaveLengthFromPeriod, DataWithoutALengthGiveNoNumber) {
  EXPECT_TRUE(std::isnan(
      wallcalc::wave_length_from_period(std::numeric_limits<double>::quiet_NaN(), 10.0)));
}

struct Segment {
  int kind;
  double upper, lower, upper_pressure, lower_pressure;
};

struct ProfileCase {
  const char* name;
  int formula;  // wave_pressure_formula
  double seabed_d;
  double wall_top, wall_bottom, plane;
  int uplift_option;
  int above;
  std::vector<Segment> segments;
  double uplift;
  friend void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }
};

// Tide +2.0, H 2.0, L given 50, sea bed h -8 (h 10), gw 10.1. The standing wave
// (formula 1, d > 2H): k h = 2pi 10 / 50 = 1.256637, tanh 0.850134, cosh 1.899098;
//   delta0 = pi 4 / 50 / 0.850134 = 0.295633 -> 0.296, p_b = 20.2 / 1.899098 = 10.637,
//   p_s = (2 - 0.296) 10.1 = 17.2104 -> 17.210, z = 2 - 1.704 = 0.296;
//   p_B at -6 = (10.637 - 17.21) / (-8 - 0.296) (-6 - 0.296) + 17.21 = 12.22162 -> 12.222;
//   wall bottom pressure 20.2 / cosh(2pi 8 / 50 = 1.005310) = 20.2 / 1.549342 = 13.03779.
//   Top at +1: 17.21 x 1 / 1.704 = 10.09977 -> 10.100; bottom at +1: the same line.
//   Cut at -2: 17.21 + (12.222 - 17.21) 2.296 / 6.296 = 15.390995 -> 15.391.
//   Bottom at +1: 20.2 / cosh(2pi / 50) = 20.04155 -> 20.042.
// The uniform pressure (formula 0, or 2H >= d): p = 0.5 x 10.1 x 2 = 10.1, a = 1.0,
// z = 1.0; at +1.5 the line from 0 at +2 gives 10.1 x 0.5 / 1 = 5.050.
const ProfileCase kProfileCases[] = {
    {"StandingTopAboveTheTide",
     1,
     -8,
     3,
     -6,
     -6,
     0,
     2,
     {{kLinearSegment, 2, 0.296, 0, 17.21}, {kLinearSegment, 0.296, -6, 17.21, 12.222}},
     13.038},
    {"StandingTopAtTheTideStartsFromZero",
     1,
     -8,
     2,
     -6,
     -6,
     0,
     2,
     {{kLinearSegment, 2, 0.296, 0, 17.21}, {kLinearSegment, 0.296, -6, 17.21, 12.222}},
     13.038},
    {"StandingTopBetweenTideAndTrough",
     1,
     -8,
     1,
     -6,
     -6,
     0,
     2,
     {{kLinearSegment, 1, 0.296, 10.1, 17.21}, {kLinearSegment, 0.296, -6, 17.21, 12.222}},
     13.038},
    {"StandingTopBelowTheTrough",
     1,
     -8,
     0,
     -6,
     -6,
     0,
     1,
     {{kLinearSegment, 0, -6, 17.21, 12.222}},
     13.038},
    {"StandingWallEndsAboveTheTrough",
     1,
     -8,
     3,
     1,
     1,
     0,
     1,
     {{kLinearSegment, 2, 1, 0, 10.1}},
     20.042},
    {"StandingCutInsideASegment",
     1,
     -8,
     3,
     -6,
     -2,
     0,
     2,
     {{kLinearSegment, 2, 0.296, 0, 17.21},
      {kLinearSegment, 0.296, -2, 17.21, 15.391},
      {kLinearSegment, -2, -6, 15.391, 12.222}},
     15.391},
    {"StandingOptionOneTakesTheWallBottomPressure",
     1,
     -8,
     3,
     -6,
     -2,
     1,
     2,
     {{kLinearSegment, 2, 0.296, 0, 17.21},
      {kLinearSegment, 0.296, -2, 17.21, 15.391},
      {kLinearSegment, -2, -6, 15.391, 12.222}},
     13.038},
    {"StandingOptionTwoAtTheBottomTakesTheProfile",
     1,
     -8,
     3,
     -6,
     -6,
     2,
     2,
     {{kLinearSegment, 2, 0.296, 0, 17.21}, {kLinearSegment, 0.296, -6, 17.21, 12.222}},
     12.222},
    {"JustDeeperThanBreakingIsStanding",
     1,
     -2.001,
     3,
     -6,
     -6,
     0,
     2,
     {{kLinearSegment, 2, 0.296, 0, 17.21}, {kLinearSegment, 0.296, -6, 17.21, 12.222}},
     13.038},
    {"TwiceTheHeightEqualToTheDepthBreaks",
     1,
     -2,
     3,
     -6,
     -6,
     0,
     2,
     {{kLinearSegment, 2, 1, 0, 10.1}, {kUniformSegment, 1, -6, 10.1, 10.1}},
     10.1},
    {"FormulaZeroIsUniformInDeepWater",
     0,
     -8,
     3,
     -6,
     -6,
     0,
     2,
     {{kLinearSegment, 2, 1, 0, 10.1}, {kUniformSegment, 1, -6, 10.1, 10.1}},
     10.1},
    {"UniformCutInsideTheUniformSegment",
     0,
     -8,
     3,
     -6,
     -2,
     0,
     2,
     {{kLinearSegment, 2, 1, 0, 10.1},
      {kUniformSegment, 1, -2, 10.1, 10.1},
      {kUniformSegment, -2, -6, 10.1, 10.1}},
     10.1},
    {"UniformCutInsideTheLinearSegment",
     0,
     -8,
     3,
     -6,
     1.5,
     0,
     1,
     {{kLinearSegment, 2, 1.5, 0, 5.05},
      {kLinearSegment, 1.5, 1, 5.05, 10.1},
      {kUniformSegment, 1, -6, 10.1, 10.1}},
     5.05},
    {"CutAtASegmentEnd",
     0,
     -8,
     3,
     -6,
     1,
     0,
     1,
     {{kLinearSegment, 2, 1, 0, 10.1}, {kUniformSegment, 1, -6, 10.1, 10.1}},
     10.1},
    {"CutJustBelowTheWallBottom",
     0,
     -8,
     3,
     -6,
     -6 - 2e-15,
     0,
     2,
     {{kLinearSegment, 2, 1, 0, 10.1}, {kUniformSegment, 1, -6, 10.1, 10.1}},
     10.1},
    {"PlaneBelowTheProfileHasItAllAbove",
     0,
     -8,
     3,
     -6,
     -7,
     2,
     2,
     {{kLinearSegment, 2, 1, 0, 10.1}, {kUniformSegment, 1, -6, 10.1, 10.1}},
     10.1},
    {"PlaneAtTheTideHasNoProfile", 0, -8, 3, -6, 2, 0, 0, {}, 0.0},
    {"PlaneAboveTheTideHasNoProfile", 0, -8, 3, -6, 2.5, 0, 0, {}, 0.0},
    {"UniformTopBetweenTideAndTrough",
     0,
     -8,
     1.5,
     -6,
     -6,
     0,
     2,
     {{kLinearSegment, 1.5, 1, 5.05, 10.1}, {kUniformSegment, 1, -6, 10.1, 10.1}},
     10.1},
    {"PlaneAtTheFirstUpperEndTakesItsUpperPressure",
     0,
     -8,
     1.5,
     -6,
     1.5,
     0,
     0,
     {{kLinearSegment, 1.5, 1, 5.05, 10.1}, {kUniformSegment, 1, -6, 10.1, 10.1}},
     5.05},
    {"UniformTopBelowTheTrough",
     0,
     -8,
     0.5,
     -6,
     -6,
     0,
     1,
     {{kUniformSegment, 0.5, -6, 10.1, 10.1}},
     10.1},
    {"UniformWallEndsAboveTheTrough",
     0,
     -8,
     3,
     1.5,
     1.5,
     0,
     1,
     {{kLinearSegment, 2, 1.5, 0, 5.05}},
     10.1},
};

class TroughProfile : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(TroughProfile, FollowsTheWaveAndTheCut) {
  const ProfileCase& c = GetParam();
  wall_fixture::reset_wall();
  design.conditions.check_point_count = 1;
  design.conditions.water_unit_weight = 10.1;
  design.check_points[0].y = c.plane;
  auto& w = design.wave;
  w.wave_pressure_formula = c.formula;
  w.tide_level[0] = 2.0;
  w.design_wave_height[0] = 2.0;
  w.wave_length_switch[0] = 1;
  w.wave_length[0] = 50.0;
  w.seabed_level_h[0] = -8.0;
  w.seabed_level_d[0] = c.seabed_d;
  wallcalc::allocate_work_arrays();
  wallcalc::wall_top_level = c.wall_top;
  wallcalc::wall_bottom_level = c.wall_bottom;
  wallcalc::switches.uplift_intensity_option = c.uplift_option;
  wallcalc::run.trough_phase = 1;
  wallcalc::prepare_trough_wave();
  wallcalc::compute_negative_wave_pressure();

  const wallcalc::TroughPressureProfile& p = trough_pressure_profiles[0];
  ASSERT_EQ(p.segment_count, static_cast<int>(c.segments.size()));
  EXPECT_EQ(p.segments_above_plane, c.above);
  for (size_t j = 0; j < c.segments.size(); ++j) {
    SCOPED_TRACE(j);
    const Segment& s = c.segments[j];
    EXPECT_EQ(p.segment_kind[j], s.kind);
    EXPECT_NEAR(p.segment_levels[j][0], s.upper, 1e-9);
    EXPECT_NEAR(p.segment_levels[j][1], s.lower, 1e-9);
    EXPECT_DOUBLE_EQ(p.segment_pressures[j][0], s.upper_pressure);
    EXPECT_DOUBLE_EQ(p.segment_pressures[j][1], s.lower_pressure);
  }
  EXPECT_DOUBLE_EQ(p.uplift_intensity, c.uplift);
}

INSTANTIATE_TEST_SUITE_P(Profiles, TroughProfile, ::testing::ValuesIn(kProfileCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

const char* const kHeader = "   8   3   5   9   7   3        TEST01";
const char* const kWaveTableHead[] = {
    "   ┌─┬───────────┬─────┬────┬─────┐",
    "   │  │    計   算   式      │ 水平波力 │作用長さ│ ﾓｰﾒﾝﾄ Ｍ$Sp$Z│",
    "   │NO│     波圧強度   高 さ │ Ｐ(kN/m) │  ｙ(m) │ (kN･m/m) │",
    "   ├─┼───────────┼─────┼────┼─────┤",
};
const char* const kUpliftTableHead[] = {
    "    ┌───────────┬─────┬────┬─────┐",
    "    │    計   算   式      │  揚圧力  │作用長さ│ ﾓｰﾒﾝﾄ Ｍ$SU$Z│",
    "    │            揚圧力強度│ Ｐ$SU$Z(kN/m)│  ｘ(m) │ (kN･m/m) │",
    "    ├───────────┼─────┼────┼─────┤",
};

// A wave page with its rows, as its layout reads.
Lines wave_page(const std::string& name, const std::string& point_line, const Lines& rows,
                const std::string& force, const std::string& moment) {
  Lines page{name, std::to_string(rows.size() + 9), "", point_line};
  page.insert(page.end(), std::begin(kWaveTableHead), std::end(kWaveTableHead));
  page.insert(page.end(), rows.begin(), rows.end());
  page.push_back("   ├─┴───────────┼─────┼────┼─────┤");
  page.push_back("   │ 合 計                    │  " + force + "│        │" + moment + "│");
  page.push_back("   └─────────────┴─────┴────┴─────┘");
  return page;
}

Lines uplift_page(const std::string& name, const std::string& point_line, const std::string& row) {
  Lines page{name, "8", "", point_line};
  page.insert(page.end(), std::begin(kUpliftTableHead), std::end(kUpliftTableHead));
  page.push_back(row);
  page.push_back("    └───────────┴─────┴────┴─────┘");
  return page;
}

// Two blocks 8 m wide, the lower from -6 to +1 and the upper from +1 to +3 (wall top
// 3, bottom -6); A at (0, +1) on the upper block, B at (0, -6) on both. The uplift
// toes: A from x 0 to 8 at +1 (b 8), B from x 0 to 10 at -6 (b 10). gw 10.1, chapter-
// section 4-2 of the trough case of the given tide.
void set_trough_wall(int tide) {
  wall_fixture::reset_wall();
  auto& c = design.conditions;
  c.check_point_count = 2;
  c.run_date_time = {8, 3, 5, 9, 7, 3};
  c.data_name = "TEST01";
  c.water_unit_weight = 10.1;
  wall_fixture::set_polygon_block(0, {{0, -6}, {0, 1}, {8, 1}, {8, -6}});
  wall_fixture::set_polygon_block(1, {{0, 1}, {0, 3}, {8, 3}, {8, 1}});
  wall_fixture::set_check_point(0, 0.0, 1.0, 8.0, 3.0, {1});
  wall_fixture::set_check_point(1, 0.0, -6.0, 8.0, 3.0, {0, 1});
  design.uplift_toes[0] = {
      .front_toe_x = 0.0, .back_toe_x = 8.0, .front_toe_y = 1.0, .back_toe_y = 1.0};
  design.uplift_toes[1] = {
      .front_toe_x = 0.0, .back_toe_x = 10.0, .front_toe_y = -6.0, .back_toe_y = -6.0};
  auto& w = design.wave;
  w.trough_check = 1;
  w.tide_checked = {0, 0, 0, 0};
  w.tide_checked[tide] = 1;
  w.tide_name = {"H.W.L", "L.W.L", "任意潮位", ""};
  wallcalc::allocate_work_arrays();
  wallcalc::compute_section_extents();
  wallcalc::run.trough_phase = 1;
  wallcalc::run.trough_case = tide;
  wallcalc::run.chapter_number = 4;
  wallcalc::run.section_number = 2;
}

void set_tide(int k, double level, double height, double seabed_h, double seabed_d) {
  auto& w = design.wave;
  w.tide_level[k] = level;
  w.design_wave_height[k] = height;
  w.seabed_level_h[k] = seabed_h;
  w.seabed_level_d[k] = seabed_d;
}

double slot(int point, int s) { return plane_force_summaries[point][s]; }

// Tide 3 (trough case 2) at +0.5, below A's plane; uniform formula, H 2.4, L given 60,
// sea beds -8, uplift not considered.
void run_tide_below_the_upper_plane() {
  set_trough_wall(2);
  set_tide(2, 0.5, 2.4, -8.0, -8.0);
  design.wave.wave_length_switch[2] = 1;
  design.wave.wave_length[2] = 60.0;
  design.wave.uplift_switch[2] = 1;
  wallcalc::run_negative_wave_stage();
}

// The standing wave of the profile table (tide 1 at +2.0, H 2, L given 50, sea beds
// -8, formula 1): delta0 0.296, p_s 17.210, p_b 10.637, z 0.296, p_B 12.222, wall
// bottom pressure 13.03779 (T - B = 8).
//   A (+1): the cut at +1 on 2 -> 0.296 gives 17.21 x 1 / 1.704 = 10.100; one row
//     1/2 x 10.1 x 1.0 = 5.050 at 2 - 2 x 1/3 - 1 = 0.333, M = 0.333 x 5.05 = 1.68165
//     -> 1.682.
//     Uplift (YOUATSU 0, not the bottom): the pressure at the plane 10.100;
//     0.5 x 8 x 10.1 = 40.400 at 8/3 = 2.667, M = 107.7468 -> 107.747.
//   B (-6): 1/2 x 17.21 x 1.704 = 14.66292 -> 14.663 at 2 - 1.136 + 6 = 6.864,
//     M = 100.647; 1/2 x 17.21 x 6.296 = 54.17708 -> 54.177 at 0.296 - 2.098667 + 6
//     = 4.197, M = 227.381; 1/2 x 12.222 x 6.296 = 38.47486 -> 38.475 at 0.296 -
//     4.197333 + 6 = 2.099, M = 80.759. Sum 107.315, 408.787.
//     Uplift at the bottom: 13.038; 0.5 x 10 x 13.038 = 65.190 at 3.333, M = 217.27827
//     -> 217.278.
TEST(NegativeWaveStage, StandingWaveOnTwoPlanes) {
  testing_support::ScratchDirectory dir;
  set_trough_wall(0);
  design.wave.wave_pressure_formula = 1;
  set_tide(0, 2.0, 2.0, -8.0, -8.0);
  design.wave.wave_length_switch[0] = 1;
  design.wave.wave_length[0] = 50.0;
  EXPECT_EQ(wallcalc::run_negative_wave_stage(), 0);
  EXPECT_EQ(read_lines("VXQ22HAT.PDT"), (Lines{"負圧及び負の揚圧力　[引波時 H.W.L]",
                                               kHeader,
                                               "$0  VXQ_HT00.PFM",
                                               "00  4-2",
                                               "$0  VXQ_HT02.PFM",
                                               "00   50.000",
                                               "$0  VXQ_HT03.PFM",
                                               "00   2.000",
                                               "$0  VXQ_HT04.PFM        VXQ_HT04.PZK",
                                               "00  10.100",
                                               "01  10.000",
                                               "02   2.000",
                                               "03   50.000",
                                               "04   0.296",
                                               "05   17.210",
                                               "06   10.637",
                                               "$R  13",
                                               "$0  VXQ_HT06.PFM",
                                               "$0  M_HAT0A.PFM",
                                               "$0  M_HAT0B.PFM",
                                               "$0  VXQ_YT01.PFM",
                                               "01  10.100",
                                               "02   2.000",
                                               "03   8.000",
                                               "04   50.000",
                                               "05   13.038",
                                               "$R  11",
                                               "$0  VXQ_YT03.PFM",
                                               "$0  M_YAT0A.PFM",
                                               "$0  M_YAT0B.PFM",
                                               "$1                  M_ZHAT2A.PZK",
                                               "$1                  M_ZHAT2B.PZK",
                                               "$E"}));
  EXPECT_EQ(read_lines("M_HAT0A.PFM"),
            wave_page("M_HAT0A.PFM", "    A点 <   1.000m 面 >",
                      {"   │ 1│1/2 x 10.100 x  1.000 │     5.050│   0.333│     1.682│"}, "   5.050",
                      "     1.682"));
  EXPECT_EQ(read_lines("M_HAT0B.PFM"),
            wave_page("M_HAT0B.PFM", "    B点 <  -6.000m 面 >",
                      {"   │ 1│1/2 x 17.210 x  1.704 │    14.663│   6.864│   100.647│",
                       "   │ 2│1/2 x 17.210 x  6.296 │    54.177│   4.197│   227.381│",
                       "   │ 3│1/2 x 12.222 x  6.296 │    38.475│   2.099│    80.759│"},
                      " 107.315", "   408.787"));
  EXPECT_EQ(read_lines("M_YAT0A.PFM"),
            uplift_page("M_YAT0A.PFM", "     A点 <   1.000m 面 >",
                        "    │1/2 x  8.000 x 10.100 │    40.400│   2.667│   107.747│"));
  EXPECT_EQ(read_lines("M_YAT0B.PFM"),
            uplift_page("M_YAT0B.PFM", "     B点 <  -6.000m 面 >",
                        "    │1/2 x 10.000 x 13.038 │    65.190│   3.333│   217.278│"));
  EXPECT_DOUBLE_EQ(slot(0, wallcalc::kNegativeWaveForce), 5.05);
  EXPECT_DOUBLE_EQ(slot(0, wallcalc::kNegativeWaveForceMoment), 1.682);
  EXPECT_NEAR(slot(1, wallcalc::kNegativeWaveForce), 107.315, 1e-9);
  EXPECT_NEAR(slot(1, wallcalc::kNegativeWaveForceMoment), 408.787, 1e-9);
  EXPECT_DOUBLE_EQ(slot(0, wallcalc::kNegativeUplift), 40.4);
  EXPECT_DOUBLE_EQ(slot(0, wallcalc::kNegativeUpliftMoment), 107.747);
  EXPECT_DOUBLE_EQ(slot(1, wallcalc::kNegativeUplift), 65.19);
  EXPECT_DOUBLE_EQ(slot(1, wallcalc::kNegativeUpliftMoment), 217.278);
  // The forces of the page stay in the profile, for the diagram and the hand-off.
  const wallcalc::TroughPressureProfile& b = trough_pressure_profiles[1];
  EXPECT_DOUBLE_EQ(b.segment_forces[0][1], 14.663);
  EXPECT_DOUBLE_EQ(b.segment_forces[1][0], 54.177);
  EXPECT_DOUBLE_EQ(b.segment_forces[1][1], 38.475);
}

}  // namespace

namespace {

Lines no_wave_force_page(const std::string& name, const std::string& point_line) {
  return {name, "3", "", point_line, "     この検討面で負の波圧は作用しない"};
}

// Tide 2 (L.W.L, trough case 1) at +2.0 breaks: H 2.5, d = 2 - (-3) = 5 = 2H. The
// length from T 6 s in h = 2 - (-6) = 8: 45.19258 -> 45.193. p = 0.5 x 10.1 x 2.5 =
// 12.625, a = 1.25, z = 0.75.
//   A (+1): the cut at +1 gives 12.625 x 1 / 1.25 = 10.100: one row 5.050 at 0.333,
//     M 1.682; uplift 10.100: 40.400 at 2.667, M 107.747.
//   B (-6): 1/2 x 12.625 x 1.25 = 7.890625 -> 7.891 at 2 - 0.833333 + 6 = 7.167,
//     M = 56.554797 -> 56.555; 12.625 x 6.75 = 85.21875 -> 85.219 at (0.75 - 6) / 2 + 6
//     = 3.375, M = 287.614125 -> 287.614. Sum 93.110, 344.169.
//     Uplift 12.625: 0.5 x 10 x 12.625 = 63.125 at 3.333, M = 210.395625 -> 210.396.
// The stability page of B in the same case takes them: with no other load, sum V =
// 63.125 (the uplift), sum H = 93.110, sum M_R = 210.396, sum M_D = 344.169.
TEST(NegativeWaveStage, BreakingWaveIsUniform) {
  testing_support::ScratchDirectory dir;
  set_trough_wall(1);
  design.wave.wave_pressure_formula = 1;
  set_tide(1, 2.0, 2.5, -6.0, -3.0);
  design.wave.wave_period[1] = 6.0;
  wallcalc::run_negative_wave_stage();
  EXPECT_EQ(read_lines("VXQ32HAT.PDT"), (Lines{"負圧及び負の揚圧力　[引波時 L.W.L]",
                                               kHeader,
                                               "$0  VXQ_HT00.PFM",
                                               "00  4-2",
                                               "$0  VXQ_HT01.PFM",
                                               "00   45.193",
                                               "01   8.000",
                                               "02   6.000",
                                               "$0  VXQ_HT03.PFM",
                                               "00   2.500",
                                               "$0  VXQ_HT05.PFM",
                                               "00  10.100",
                                               "01   2.500",
                                               "02   12.625",
                                               "03  砕波の場合（ｈ≦２Ｈ）",
                                               "$R  13",
                                               "$0  VXQ_HT06.PFM",
                                               "$0  M_HAT1A.PFM",
                                               "$0  M_HAT1B.PFM",
                                               "$0  VXQ_YT02.PFM",
                                               "01  10.100",
                                               "02   2.500",
                                               "03   12.625",
                                               "$R  11",
                                               "$0  VXQ_YT03.PFM",
                                               "$0  M_YAT1A.PFM",
                                               "$0  M_YAT1B.PFM",
                                               "$1                  M_ZHAT3A.PZK",
                                               "$1                  M_ZHAT3B.PZK",
                                               "$E"}));
  EXPECT_EQ(read_lines("M_HAT1A.PFM"),
            wave_page("M_HAT1A.PFM", "    A点 <   1.000m 面 >",
                      {"   │ 1│1/2 x 10.100 x  1.000 │     5.050│   0.333│     1.682│"}, "   5.050",
                      "     1.682"));
  EXPECT_EQ(read_lines("M_HAT1B.PFM"),
            wave_page("M_HAT1B.PFM", "    B点 <  -6.000m 面 >",
                      {"   │ 1│1/2 x 12.625 x  1.250 │     7.891│   7.167│    56.555│",
                       "   │ 2│      12.625 x  6.750 │    85.219│   3.375│   287.614│"},
                      "  93.110", "   344.169"));
  EXPECT_EQ(read_lines("M_YAT1A.PFM"),
            uplift_page("M_YAT1A.PFM", "     A点 <   1.000m 面 >",
                        "    │1/2 x  8.000 x 10.100 │    40.400│   2.667│   107.747│"));
  EXPECT_EQ(read_lines("M_YAT1B.PFM"),
            uplift_page("M_YAT1B.PFM", "     B点 <  -6.000m 面 >",
                        "    │1/2 x 10.000 x 12.625 │    63.125│   3.333│   210.396│"));

  wallcalc::total_plane_forces(1);
  EXPECT_NEAR(slot(1, wallcalc::kSumVerticalForce), 63.125, 1e-9);
  EXPECT_NEAR(slot(1, wallcalc::kSumHorizontalForce), 93.11, 1e-9);
  EXPECT_NEAR(slot(1, wallcalc::kSumResistingMoment), 210.396, 1e-9);
  EXPECT_NEAR(slot(1, wallcalc::kSumOverturningMoment), 344.169, 1e-9);
}

// Tide 3 (trough case 2) at +0.5, below A's plane +1; uniform formula, H 2.4, L given
// 60, uplift not considered. p = 12.120, a = 1.2, z = -0.7.
//   A: no profile. B: 1/2 x 12.12 x 1.2 = 7.272 at 0.5 - 0.8 + 6 = 5.700, M = 41.4504
//   -> 41.450; 12.12 x 5.3 = 64.236 at (-0.7 - 6) / 2 + 6 = 2.650, M = 170.2254 ->
//   170.225. Sum 71.508, 211.675. The first wave page has no force: "$R  6".
TEST(NegativeWaveStage, TideBelowTheUpperPlaneWithoutUplift) {
  testing_support::ScratchDirectory dir;
  run_tide_below_the_upper_plane();
  EXPECT_EQ(read_lines("VXQ42HAT.PDT"), (Lines{"負圧及び負の揚圧力　[引波時 任意潮位]",
                                               kHeader,
                                               "$0  VXQ_HT00.PFM",
                                               "00  4-2",
                                               "$0  VXQ_HT02.PFM",
                                               "00   60.000",
                                               "$0  VXQ_HT03.PFM",
                                               "00   2.400",
                                               "$0  VXQ_HT05.PFM",
                                               "00  10.100",
                                               "01   2.400",
                                               "02   12.120",
                                               "$R  6",
                                               "$0  VXQ_HT06.PFM",
                                               "$0  M_HAT2A.PFM",
                                               "$0  M_HAT2B.PFM",
                                               "$0  VXQ_YT02.PFM",
                                               "01  10.100",
                                               "02   2.400",
                                               "03   12.120",
                                               "$R  6",
                                               "$0  VXQ_YT03.PFM",
                                               "$0  M_YAT2A.PFM",
                                               "$0  M_YAT2B.PFM",
                                               "$1                  M_ZHAT4B.PZK",
                                               "$E"}));
  EXPECT_EQ(read_lines("M_HAT2A.PFM"),
            no_wave_force_page("M_HAT2A.PFM", "    A点 <   1.000m 面 >"));
  EXPECT_EQ(read_lines("M_HAT2B.PFM"),
            wave_page("M_HAT2B.PFM", "    B点 <  -6.000m 面 >",
                      {"   │ 1│1/2 x 12.120 x  1.200 │     7.272│   5.700│    41.450│",
                       "   │ 2│      12.120 x  5.300 │    64.236│   2.650│   170.225│"},
                      "  71.508", "   211.675"));
  EXPECT_EQ(read_lines("M_YAT2A.PFM"),
            (Lines{"M_YAT2A.PFM", "2", "", "    A点 <   1.000m 面 >    負の揚圧力は考慮しない"}));
  EXPECT_EQ(read_lines("M_YAT2B.PFM"),
            (Lines{"M_YAT2B.PFM", "2", "", "    B点 <  -6.000m 面 >    負の揚圧力は考慮しない"}));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(slot(i, wallcalc::kNegativeUplift), 0.0);
    EXPECT_EQ(slot(i, wallcalc::kNegativeUpliftMoment), 0.0);
    EXPECT_EQ(trough_pressure_profiles[i].uplift_intensity, 0.0);
  }
  EXPECT_EQ(slot(0, wallcalc::kNegativeWaveForce), 0.0);
  EXPECT_NEAR(slot(1, wallcalc::kNegativeWaveForce), 71.508, 1e-9);
  EXPECT_NEAR(slot(1, wallcalc::kNegativeWaveForceMoment), 211.675, 1e-9);
}

// A design wave height of 0: every pressure is 0, no page has a force and slots 12 to
// 15 stay 0.
TEST(NegativeWaveStage, NoWaveHeightNoForce) {
  testing_support::ScratchDirectory dir;
  set_trough_wall(0);
  set_tide(0, 2.0, 0.0, -8.0, -8.0);
  design.wave.wave_length_switch[0] = 1;
  design.wave.wave_length[0] = 50.0;
  for (int i = 0; i < 2; ++i) plane_force_summaries[i].fill(9.0);
  wallcalc::run_negative_wave_stage();
  EXPECT_EQ(read_lines("VXQ22HAT.PDT"), (Lines{"負圧及び負の揚圧力　[引波時 H.W.L]",
                                               kHeader,
                                               "$0  VXQ_HT00.PFM",
                                               "00  4-2",
                                               "$0  VXQ_HT02.PFM",
                                               "00   50.000",
                                               "$0  VXQ_HT03.PFM",
                                               "00   0.000",
                                               "$0  VXQ_HT05.PFM",
                                               "00  10.100",
                                               "01   0.000",
                                               "02    0.000",
                                               "$R  6",
                                               "$0  VXQ_HT06.PFM",
                                               "$0  M_HAT0A.PFM",
                                               "$0  M_HAT0B.PFM",
                                               "$0  VXQ_YT02.PFM",
                                               "01  10.100",
                                               "02   0.000",
                                               "03    0.000",
                                               "$R  6",
                                               "$0  VXQ_YT03.PFM",
                                               "$0  M_YAT0A.PFM",
                                               "$0  M_YAT0B.PFM",
                                               "$E"}));
  EXPECT_EQ(read_lines("M_HAT0B.PFM"),
            no_wave_force_page("M_HAT0B.PFM", "    B点 <  -6.000m 面 >"));
  EXPECT_EQ(read_lines("M_YAT0B.PFM"), (Lines{"M_YAT0B.PFM", "3", "", "    B点 <  -6.000m 面 >",
                                              "    この検討面で負の揚圧力は作用しない"}));
  for (int i = 0; i < 2; ++i) {
    for (int s = wallcalc::kNegativeWaveForce; s <= wallcalc::kNegativeUpliftMoment; ++s) {
      EXPECT_EQ(slot(i, s), 0.0) << i << " " << s;
    }
  }
}

}  // namespace

namespace {

// The breaking limit 2H = d counts as breaking whatever the last bit of the depth, a
// difference of two levels: 4.99 - (-2.97) is 7.960000000000001 in doubles, 8.99 - 1.03
// is 7.96 and 8.69 - 0.73 is 7.959999999999999; 2 x 3.98 = 7.96 breaks at all three. A
// wave a centimetre lower (3.97, 2H 7.94) stands.
struct BreakingLimitCase {
  double tide, height, seabed_d;
  int uniform_pressure_flag;
};

TEST(BreakingLimit, TwiceTheHeightAtTheDepthBreaksWhereverTheLevelsLie) {
  const BreakingLimitCase cases[] = {
      {4.99, 3.98, -2.97, 1}, {8.99, 3.98, 1.03, 1}, {8.69, 3.98, 0.73, 1}, {4.99, 3.97, -2.97, 0}};
  for (const BreakingLimitCase& c : cases) {
    wall_fixture::reset_wall();
    auto& w = design.wave;
    w.wave_pressure_formula = 1;
    w.tide_level[0] = c.tide;
    w.design_wave_height[0] = c.height;
    w.wave_length_switch[0] = 1;
    w.wave_length[0] = 50.0;
    w.seabed_level_h[0] = c.seabed_d;
    w.seabed_level_d[0] = c.seabed_d;
    wallcalc::run.trough_phase = 1;
    wallcalc::prepare_trough_wave();
    EXPECT_EQ(trough_wave.uniform_pressure_flag, c.uniform_pressure_flag)
        << "tide " << c.tide << " H " << c.height << " d " << c.seabed_d;
  }
}

// A block 8 m wide from -3 to +6 (check point A at its foot, its back the wall back),
// one strip from its top, the wave trough at tide 1 = +4.99 with H 3.98, T 8 and both
// sea beds at -2.97, by the standing or breaking wave formula: the wave breaks (uniform
// pressure, form VXQ_HT05), where the standing wave gave sliding 1.906 and a toe
// pressure of 282.672 at this level and the breaking one 2.116 and 259.193 4 m higher.
// The same wall 4 m and 3.7 m higher, and 4 m and 3.7 m to the right, gives the same
// factors, toe pressures and bearing values in every case.
wall_files::PolygonWall wall_at_the_breaking_limit() {
  return {{{{0, -3}, {0, 6}, {8, 6}, {8, -3}}},
          {{0.0, -3.0, {0}, {{8, 6}, {8, -3}}}},
          {{20, "1"},
           {21, "0,0,0"},
           {27, "8.00,0.00,0.00,0.00"},
           {203, "1"},
           {204, "1,0,0,0"},
           {205, "4.99,0.00,0.00,0.00"},
           {220, "3.98,0.00,0.00,0.00"},
           {221, "8.00,0.00,0.00,0.00"},
           {223, "-2.97,0.00,0.00,0.00"},
           {224, "-2.97,0.00,0.00,0.00"},
           {225, "0.00,-3.00,8.00,-3.00"}}};
}

TEST(NegativeWaveProcess, WallAtTheBreakingLimitBreaksAtEveryPlacement) {
  const wall_files::PlacedRun run =
      wall_files::run_wall(wall_at_the_breaking_limit(), 0.0, 0.0, "", {"VXQ22HAT.PDT"});
  ASSERT_EQ(run.exit_code, 0) << platform::cp932_to_utf8(run.err);
  EXPECT_NE(run.kept[0].find("$0  VXQ_HT05.PFM\r\n"), std::string::npos);
  EXPECT_EQ(run.kept[0].find("VXQ_HT04"), std::string::npos);
  // The third case, the wave trough: its factors and toe pressure.
  ASSERT_EQ(run.stability_lines.size(), 16u);
  EXPECT_EQ(run.stability_lines[11], "2");
  EXPECT_EQ(run.stability_lines[13], "   2.116,   1.200,   4.074,   1.200");
  EXPECT_EQ(run.stability_lines[14], " 259.193, 500.000");
  for (const auto& [dx, dy] :
       std::vector<std::pair<double, double>>{{0.0, 4.0}, {0.0, 3.7}, {4.0, 0.0}, {3.7, 0.0}}) {
    const wall_files::PlacedRun moved = wall_files::run_wall(wall_at_the_breaking_limit(), dx, dy);
    EXPECT_EQ(moved.stability_lines, run.stability_lines) << dx << " " << dy;
    EXPECT_EQ(moved.bearing_lines, run.bearing_lines) << dx << " " << dy;
  }
}

// The example's wave-trough case as a process: tide 1 (H.W.L, +1.80), H 3.0, T 8.0 s,
// sea beds -10 (h = 11.8), the uniform formula; wall top 3.0, bottom -10, gw 10.1.
// L from the period: 75.34568 -> 75.346. p = 0.5 x 10.1 x 3 = 15.150, a = 1.5, z = 0.3.
//   A (+2.0) lies above the tide: no wave force, no uplift.
//   B (-10): 1/2 x 15.15 x 1.5 = 11.3625 -> 11.362 (tie to even) at 1.8 - 1 + 10 = 10.8,
//     M = 122.7096 -> 122.710; 15.15 x 10.3 = 156.045 at (0.3 - 10) / 2 + 10 = 5.150,
//     M = 803.63175 -> 803.632. Sum 167.407, 926.342.
//     Uplift 15.150 (YOUATSU 0, the plane at the bottom), toes x 0 and 12: 0.5 x 12 x
//     15.15 = 90.900 at 4.000, M 363.600.
// The stability page of B: the rows of earth pressure, weight and buoyancy are those of
// the stages before (the buoyancy of R.W.L. 1.8: 10 x 11.8 x 10.1 + 12.12 = 1203.92);
//   ΣV = 95.551 + 2789.266 - 1203.920 + 90.900 = 1771.797
//   ΣH = 356.378 + 0 + 167.407 = 523.785
//   ΣM_R = 1051.061 + 16735.596 - 7223.520 + 363.600 = 10926.737
//   ΣM_D = 1773.104 + 926.342 = 2699.446
//   sliding 0.6 x 1771.797 / 523.785 = 2.02965 -> 2.029, overturning 10926.737 /
//   2699.446 = 4.04777 -> 4.047 (both down)
// Base reaction: d = 8227.291 / 1771.797 = 4.64347 -> 4.643, e = 6 - 4.643 = 1.357 <= 2:
//   trapezoid; V / B = 147.64975, q1 = 1.6785 x 147.64975 = 247.8301 -> 247.831 (up),
//   q2 = 0.3215 x 147.64975 = 47.46939 -> 47.470 (up).
TEST(NegativeWaveProcess, ExampleTideAtTheWallBase) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);

  // Only the wall base carries a wave force: its drawing alone, in the format.
  drawing_readback::expect_reads_back("M_ZHAT2B.PZK");
  EXPECT_FALSE(testing_support::file_exists("M_ZHAT2A.PZK"));
  const Lines document = read_lines("VXQ22HAT.PDT");
  ASSERT_GE(document.size(), 3u);
  EXPECT_EQ(document[0], "負圧及び負の揚圧力　[引波時 H.W.L]");
  EXPECT_EQ(Lines(document.begin() + 2, document.end()), (Lines{"$0  VXQ_HT00.PFM",
                                                                "00  4-2",
                                                                "$0  VXQ_HT01.PFM",
                                                                "00   75.346",
                                                                "01  11.800",
                                                                "02   8.000",
                                                                "$0  VXQ_HT03.PFM",
                                                                "00   3.000",
                                                                "$0  VXQ_HT05.PFM",
                                                                "00  10.100",
                                                                "01   3.000",
                                                                "02   15.150",
                                                                "$R  6",
                                                                "$0  VXQ_HT06.PFM",
                                                                "$0  M_HAT0A.PFM",
                                                                "$0  M_HAT0B.PFM",
                                                                "$0  VXQ_YT02.PFM",
                                                                "01  10.100",
                                                                "02   3.000",
                                                                "03   15.150",
                                                                "$R  6",
                                                                "$0  VXQ_YT03.PFM",
                                                                "$0  M_YAT0A.PFM",
                                                                "$0  M_YAT0B.PFM",
                                                                "$1                  M_ZHAT2B.PZK",
                                                                "$E"}));
  EXPECT_EQ(read_lines("M_HAT0A.PFM"),
            no_wave_force_page("M_HAT0A.PFM", "    A点 <   2.000m 面 >"));
  EXPECT_EQ(read_lines("M_HAT0B.PFM"),
            wave_page("M_HAT0B.PFM", "    B点 < -10.000m 面 >",
                      {"   │ 1│1/2 x 15.150 x  1.500 │    11.362│  10.800│   122.710│",
                       "   │ 2│      15.150 x 10.300 │   156.045│   5.150│   803.632│"},
                      " 167.407", "   926.342"));
  EXPECT_EQ(read_lines("M_YAT0A.PFM"), (Lines{"M_YAT0A.PFM", "3", "", "    A点 <   2.000m 面 >",
                                              "    この検討面で負の揚圧力は作用しない"}));
  EXPECT_EQ(read_lines("M_YAT0B.PFM"),
            uplift_page("M_YAT0B.PFM", "     B点 < -10.000m 面 >",
                        "    │1/2 x 12.000 x 15.150 │    90.900│   4.000│   363.600│"));

  const Lines page = read_lines("M_ANT2B.PFM");
  ASSERT_GE(page.size(), 16u);
  EXPECT_EQ(page[12], "   │引 き 波 波 力      │─────│   167.407│──────│     926.342│");
  EXPECT_EQ(page[13], "   │負 の 揚 圧 力      │    90.900│─────│     363.600│──────│");
  EXPECT_EQ(page[15], "   │合       計         │  1771.797│   523.785│   10926.737│    2699.446│");

  const Lines chk = read_lines("VXQCHK.DAT");
  ASSERT_EQ(chk.size(), 28u);
  EXPECT_EQ(chk[19 + 6], "   2.029,   1.200,   4.047,   1.200");
  EXPECT_EQ(chk[19 + 7], " 247.831, 500.000");
  const Lines hsk = read_lines("VXQHSK.DAT");
  ASSERT_EQ(hsk.size(), 8u);
  EXPECT_EQ(hsk[7].substr(0, 57), "1771.797,523.785,12.000,12.000,4.643,1.357,247.831,47.470");
}

}  // namespace

namespace {

// A period so long that its deep-water length is past the range of a double: Newton's
// method has no number to settle on, and the run ends naming the tide.
TEST(PrepareTroughWaveDeath, LengthThatCannotBeWorkedOutEndsTheRun) {
  testing_support::ScratchDirectory dir;
  wall_fixture::reset_wall();
  design.wave.tide_name = {"H.W.L", "L.W.L", "任意潮位", ""};
  set_tide(0, 2.0, 1.0, -8.0, -8.0);
  design.wave.wave_period[0] = 1e200;
  wallcalc::run.trough_phase = 1;
  EXPECT_EXIT(wallcalc::prepare_trough_wave(), ::testing::ExitedWithCode(1),
              testing_support::console_pattern(
                  "error: 潮位1 (H.W.L) の波長が周期 (1e+200) と水深 (10) から求められません。"));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

}  // namespace

namespace {

// The wave pressure diagram at wave trough on the trough wall: blocks over x 0 ... 8 and
// y -6 ... 3 (dX 8, dY 9), water levels all 0. Per drawing s = the smaller of
// 3795 / (p_max / 20 + 8) and 3150 / (p_u / 20 + 9), s_p = s / 20; t = 3795 - trunc(8 s)
// - trunc(p_max s_p), yA = 6100 - t / 2 - 560 - trunc(p_max s_p), yW = yA - 445,
// yL = yW - trunc(8 s) - 50, xB = 3800 - trunc(p_u s_p); an elevation e at
// xB - trunc((e + 6) s), a pressure p at yA + trunc(s_p p).

using drawing_readback::drawing_body;
using testing_support::contains_run;
using testing_support::count_lines_starting;

void run_standing_wave() {
  set_trough_wall(0);
  design.wave.wave_pressure_formula = 1;
  set_tide(0, 2.0, 2.0, -8.0, -8.0);
  design.wave.wave_length_switch[0] = 1;
  design.wave.wave_length[0] = 50.0;
  wallcalc::run_negative_wave_stage();
}

// The standing wave of StandingWaveOnTwoPlanes at B (-6): segments 2 -> 0.296 (0 ->
// 17.210) and 0.296 -> -6 (17.210 -> 12.222), uplift 13.038. p_max 17.21: s = 3150 /
// (0.6519 + 9) = 326.3606 (3795 / 8.8605 = 428.3 is larger), s_p = 16.3180; trunc(8 s)
// = 2610, trunc(17.21 s_p) = 280, t = 905, yA = 6100 - 452 - 560 - 280 = 4808,
// yW = 4363, yL = 1703, xB = 3800 - trunc(13.038 s_p) = 3800 - 212 = 3588. Elevations:
// +2 at 978, +0.296 at 1534, 0 at 1630, -6 at 3588. Pressures: 17.21 at 5088,
// 12.222 at 5007.
TEST(TroughWaveDiagram, StandingProfileWithUplift) {
  testing_support::ScratchDirectory dir;
  run_standing_wave();
  const wallcalc::TroughWaveLayout& l = wallcalc::trough_wave_layout;
  EXPECT_DOUBLE_EQ(l.pressure_max, 17.21);
  EXPECT_DOUBLE_EQ(l.uplift, 13.038);
  EXPECT_EQ(l.zero_line_y, 4808);
  EXPECT_EQ(l.wall_y, 4363);
  EXPECT_EQ(l.mark_y, 1703);
  EXPECT_EQ(l.elevation_x, 3588);

  const Lines b = drawing_body("M_ZHAT2B.PZK");
  EXPECT_TRUE(contains_run(b, {"K  310 6000  120  120   90 2",
                               "《波圧強度図》〈引き波時 H.W.L  +2.000m〉 〈ｂ点 -6.000m〉"}));
  // The blocks' letters 70 by 70: the label point (0, 0) at 3588 - trunc(6 s) = 1630,
  // 4363, moved by 35 and 70 / 4.
  EXPECT_TRUE(contains_run(b, {"K 1665 4380   70   70   90 2", "A"}));
  // The marks, highest first: the tide +2 (not on a water level), then the three water
  // levels at 0, which change places in the sort to L.W.L., R.W.L., H.W.L.: L.W.L. at
  // 1630, R.W.L. pushed to 1742 with a bent leader (H.W.L. on to 1854). Texts at
  // x - 14, yL - 255.
  EXPECT_TRUE(contains_run(
      b, {"L  978 1703  978  853 0 2", "K  964 1448   70   70   90 2", "H.W.L  +2.000"}));
  EXPECT_TRUE(contains_run(
      b, {"L 1630 1703 1630  853 0 2", "K 1616 1448   70   70   90 2", "L.W.L  +0.000"}));
  EXPECT_TRUE(contains_run(
      b, {"L 1630 1703 1630 1668 0 2", "L 1630 1668 1742 1633 0 2", "L 1742 1633 1742  853 0 2",
          "K 1728 1448   70   70   90 2", "R.W.L  +0.000"}));
  // The zero line from -6 to +2, the first ordinate (0 long), then per segment its
  // three lines; the diagonal of the second (upper pressure acting, upper end below
  // the tide) from (xu, yA) to (xl, yl), kind 1.
  EXPECT_TRUE(contains_run(
      b, {"L 3588 4808  978 4808 0 1", "L  978 4808  978 4808 0 1", "L  978 4808  978 4808 0 1",
          "L  978 4808 1534 5088 0 1", "L 1534 5088 1534 4808 0 1", "L 1534 4808 1534 5088 0 1",
          "L 1534 5088 3588 5007 0 1", "L 3588 5007 3588 4808 0 1", "L 1534 4808 3588 5007 1 1"}));
  // The parts 1 to 3 of the page's rows at the triangles' centroids, + 70 / 4 across:
  // 1 ((978 + 2 x 1534) / 3 + 35, (4808 + 5088 + 4808) / 3 + 17); 2 ((2 x 1534 + 3588)
  // / 3 + 35, (4808 + 5088 + 5007) / 3 + 17); 3 ((1534 + 2 x 3588) / 3 + 35, (4808 +
  // 5007 + 4808) / 3 + 17).
  EXPECT_TRUE(contains_run(b, {"K 1383 4918   70   70   90 2", "1", "K 2253 4984   70   70   90 2",
                               "2", "K 2938 4891   70   70   90 2", "3"}));
  // The values on leaders to Ylab = 4808 + 280 + 35 = 5123: the top 0 at 978, 17.210 at
  // the first segment's end (not repeated for the second), 12.222 at -6.
  EXPECT_TRUE(contains_run(
      b, {"L  978 4843  978 5123 0 1", "L  978 5123  978 5158 0 1", "L  978 5158  978 5648 0 1",
          "K  964 5613   70   70   90 2", "  0.000 kN/m\\U2", "L 1534 5158 1534 5123 0 1",
          "L 1534 5123 1534 5158 0 1", "L 1534 5158 1534 5648 0 1", "K 1520 5613   70   70   90 2",
          " 17.210 kN/m\\U2", "L 3588 5077 3588 5123 0 1", "L 3588 5123 3588 5158 0 1",
          "L 3588 5158 3588 5648 0 1", "K 3574 5613   70   70   90 2", " 12.222 kN/m\\U2"}));
  // Heights on yA - 126 = 4682: 1.704 over 556 units, its label (175 units) at 1534 -
  // (556 - 175) / 2 = 1344, 4682 + 21; 6.296 over 2054 at 3588 - 939 = 2649; extension
  // lines from yA - 14 to yA - 175.
  EXPECT_TRUE(contains_run(b, {"Y 1534 4682  978 4682   50   30 2", "K 1344 4703   70   70  180 2",
                               "1.704", "L  978 4794  978 4633 0 1", "L 1534 4794 1534 4633 0 1",
                               "Y 3588 4682 1534 4682   50   30 2", "K 2649 4703   70   70  180 2",
                               "6.296", "L 3588 4794 3588 4633 0 1"}));
  // The uplift: front toe (0, -6) at (3588, 4363), f = 3588 + 212 = 3800; back toe
  // (10, -6) at y 4363 - trunc(10 s) = 1100.
  EXPECT_TRUE(contains_run(b, {"L 3588 4363 3800 4363 0 1", "L 3800 4363 3588 1100 0 1",
                               "K 3793 4377   70   70  180 2", " 13.038 kN/m\\U2"}));
  EXPECT_EQ(b.back(), " 13.038 kN/m\\U2");

  // A (+1), cut in the first segment: p_max 17.21 over all segments, p_u 10.100, so its
  // own scale 3150 / (0.505 + 9) = 331.4045 and xB = 3800 - trunc(10.1 x 16.5702) = 3633.
  const Lines a = drawing_body("M_ZHAT2A.PZK");
  // Its zero line from -6 to +2 at yA = 4826; its segments below the plane (1 -> 0.296
  // and 0.296 -> -6) are drawn without numbers or diagonals: one part, no kind-1 line.
  EXPECT_TRUE(contains_run(a, {"L 3633 4826  982 4826 0 1"}));
  EXPECT_EQ(std::count(a.begin(), a.end(), "1"), 1);
  EXPECT_EQ(std::count(a.begin(), a.end(), "2"), 0);
  EXPECT_EQ(std::count_if(a.begin(), a.end(),
                          [](const std::string& line) {
                            return line.starts_with("L") && line.ends_with(" 1 1");
                          }),
            0);
}

// Tide 3 at +0.5 below A's plane, uniform, uplift not considered (the data of
// TideBelowTheUpperPlaneWithoutUplift): A has no force and no drawing. B: 0.5 -> -0.7
// (0 -> 12.120, linear) and -0.7 -> -6 (12.120, uniform); p_max 12.12, p_u 0: s = 3150
// / 9 = 350, s_p = 17.5; trunc(8 s) = 2800, trunc(12.12 s_p) = 212, t = 783,
// yA = 6100 - 391 - 560 - 212 = 4937, yW = 4492, yL = 1642, xB = 3800. Elevations:
// +0.5 at 1525, 0 at 1700, -0.7 at 1945, -6 at 3800; 12.12 at 5149.
TEST(TroughWaveDiagram, UniformProfileWithoutUplift) {
  testing_support::ScratchDirectory dir;
  run_tide_below_the_upper_plane();
  EXPECT_FALSE(testing_support::file_exists("M_ZHAT4A.PZK"));
  const Lines b = drawing_body("M_ZHAT4B.PZK");
  EXPECT_TRUE(contains_run(
      b, {"L 1525 1642 1525  792 0 2", "K 1511 1387   70   70   90 2", "任意潮位  +0.500"}));
  EXPECT_TRUE(contains_run(
      b, {"L 3800 4937 1525 4937 0 1", "L 1525 4937 1525 4937 0 1", "L 1525 4937 1525 4937 0 1",
          "L 1525 4937 1945 5149 0 1", "L 1945 5149 1945 4937 0 1", "L 1945 4937 1945 5149 0 1",
          "L 1945 5149 3800 5149 0 1", "L 3800 5149 3800 4937 0 1"}));
  // No diagonal: the linear segment's upper pressure is 0. Part 1 the lower triangle at
  // ((1525 + 2 x 1945) / 3 + 35, (4937 + 5149 + 4937) / 3 + 17), part 2 the rectangle
  // at ((1945 + 3800) / 2 + 35, (5149 + 4937) / 2 + 17).
  EXPECT_EQ(count_lines_starting(b, "L 1525 4937 1945 5149 1"), 0);
  EXPECT_TRUE(
      contains_run(b, {"K 1840 5024   70   70   90 2", "1", "K 2907 5060   70   70   90 2", "2"}));
  // 12.120 once at -0.7 and once at -6, Ylab = 4937 + 212 + 35 = 5184.
  EXPECT_TRUE(contains_run(
      b, {"K 1931 5674   70   70   90 2", " 12.120 kN/m\\U2", "L 3800 5219 3800 5184 0 1",
          "L 3800 5184 3800 5219 0 1", "L 3800 5219 3800 5709 0 1", "K 3786 5674   70   70   90 2",
          " 12.120 kN/m\\U2"}));
  // Heights 1.200 over 420 units (label at 1945 - 122) and 5.300 over 1855 (at
  // 3800 - 840); no uplift, so the drawing ends with the last extension line.
  EXPECT_TRUE(contains_run(
      b, {"Y 1945 4811 1525 4811   50   30 2", "K 1823 4832   70   70  180 2", "1.200"}));
  EXPECT_TRUE(contains_run(b, {"Y 3800 4811 1945 4811   50   30 2", "K 2960 4832   70   70  180 2",
                               "5.300", "L 3800 4923 3800 4762 0 1"}));
  EXPECT_EQ(b.back(), "L 3800 4923 3800 4762 0 1");
}

// A breaking wave's profile down a wall of stacked blocks cut by the tide and a block
// joint: segments of 0.962 and 0.038 m over one of 11 m, at 100 units a metre 97 and 3
// units long, each narrower than its label (175 units). Their labels do not share the
// row beyond the dimension line, where they would read as one number ("0.03962") and
// the extension lines would cross them: each takes a row of its own beyond the
// extension lines' ends. Measured as a reader sees the drawing: no value over a value,
// none that a line runs through.
TEST(TroughWaveDiagram, HeightsOfShortNeighbouringSegmentsTakeRowsBeyondTheExtensionLines) {
  testing_support::ScratchDirectory dir;
  wall_fixture::reset_wall();
  design.conditions.check_point_count = 1;
  wallcalc::allocate_work_arrays();
  wallcalc::run.trough_phase = 1;
  wallcalc::run.trough_case = 0;
  design.wave.tide_level[0] = 2.0;
  wallcalc::diagram_layout.scale = 100.0;
  wallcalc::diagram_layout.extent[wallcalc::kExtentYMin] = -10.0;
  wallcalc::trough_wave_layout = {20.0, 0.0, 5.0, 3800, 4800, 4355, 1500};
  wallcalc::TroughPressureProfile& p = trough_pressure_profiles[0];
  p.segment_count = 3;
  p.segments_above_plane = 3;
  p.segment_kind = {kLinearSegment, kLinearSegment, kUniformSegment};
  p.segment_levels[0] = {2.0, 1.038};
  p.segment_levels[1] = {1.038, 1.0};
  p.segment_levels[2] = {1.0, -10.0};
  p.segment_pressures[0] = {0.0, 19.6};
  p.segment_pressures[1] = {19.6, 20.0};
  p.segment_pressures[2] = {20.0, 20.0};
  {
    datalib::DrawingFile d = datalib::create_drawing_file("T.PZK");
    d.sheet_frame(datalib::SheetFrame::kLandscapeSmallTitle, "T");
    wallcalc::draw_trough_pressure_profile(0, d);
  }
  // The values: the heights and the pressures (the part numbers of the thin segments
  // stand as they stood).
  drawing_layout::Layout layout = drawing_layout::read_layout("T.PZK");
  std::erase_if(layout.texts,
                [](const drawing_layout::Text& t) { return !drawing_layout::holds_value(t.text); });
  EXPECT_EQ(drawing_layout::overlapping_texts(layout), std::vector<std::string>{});
  EXPECT_EQ(drawing_layout::texts_run_together(layout), std::vector<std::string>{});
  EXPECT_EQ(drawing_layout::lines_through_values(layout), std::vector<std::string>{});
  // Centred on their segments (2 at 2600, 1.038 at 2697, 1 at 2700): 0.962 at 2697 -
  // (97 - 175) / 2 = 2736 in the first row beyond the extension lines, 4800 - 252;
  // 0.038 at 2700 + 86 = 2786 in the next, 84 further out; 11.000 (210 units) inside its
  // dimension at 3800 - (1100 - 210) / 2 = 3355, 4800 - 105.
  EXPECT_TRUE(contains_run(read_lines("T.PZK"), {"K 2736 4548   70   70  180 2", "0.962"}));
  EXPECT_TRUE(contains_run(read_lines("T.PZK"), {"K 2786 4464   70   70  180 2", "0.038"}));
  EXPECT_TRUE(contains_run(read_lines("T.PZK"), {"K 3355 4695   70   70  180 2", "11.000"}));
}

// ZUMEN.DAT "1" turns every drawing of the stage once, as rotate_drawing_file turns it.
TEST(TroughWaveDiagram, RotationOptionTurnsEveryDrawing) {
  testing_support::ScratchDirectory dir;
  run_standing_wave();
  const std::string plain_a = testing_support::read_bytes("M_ZHAT2A.PZK");
  const std::string plain_b = testing_support::read_bytes("M_ZHAT2B.PZK");
  testing_support::write_host_file("ZUMEN.DAT", {"1"});
  run_standing_wave();
  for (const auto& [name, plain] :
       {std::pair{"M_ZHAT2A.PZK", plain_a}, {"M_ZHAT2B.PZK", plain_b}}) {
    drawing_readback::expect_reads_back(name);
    const std::string turned = testing_support::read_bytes(name);
    EXPECT_NE(turned, plain) << name;
    testing_support::write_bytes(name, plain);
    datalib::rotate_drawing_file(name, 100, 3900, 300, 5900);
    EXPECT_EQ(turned, testing_support::read_bytes(name)) << name;
  }
  EXPECT_FALSE(testing_support::file_exists("ZUMEN.TMP"));
}

// A design wave height of 0: no point carries a force, so no drawing is written or
// listed.
TEST(TroughWaveDiagram, NoWaveForceNoDrawing) {
  testing_support::ScratchDirectory dir;
  set_trough_wall(0);
  set_tide(0, 2.0, 0.0, -8.0, -8.0);
  design.wave.wave_length_switch[0] = 1;
  design.wave.wave_length[0] = 50.0;
  wallcalc::run_negative_wave_stage();
  EXPECT_FALSE(testing_support::file_exists("M_ZHAT2A.PZK"));
  EXPECT_FALSE(testing_support::file_exists("M_ZHAT2B.PZK"));
  EXPECT_EQ(count_lines_starting(read_lines("VXQ22HAT.PDT"), "$1 "), 0);
}

}  // namespace
