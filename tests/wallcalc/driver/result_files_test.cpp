// The per-case result files VXQCHK.DAT and VXQHSK.DAT: created by the normal case,
// appended by every later one, byte for byte against files written from the layout.
#include "wallcalc/driver/result_files.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/bearing_fixture.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using testing_support::host_text;
using testing_support::read_bytes;
using wallcalc::base_reaction;
using wallcalc::bearing_check_result;
using wallcalc::plane_force_summaries;
using wallcalc::run;
using wallcalc::stability_results;

// The results of one case at the two check points (the second one is the wall base).
struct CaseResults {
  double sliding0, overturning0, sliding1, overturning1;
  double v, h, q1, q2, width, d, e, heel;
};

class ResultFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::reset_bearing_state();
    design.conditions.check_point_count = 2;
    design.check_points[0].x = 1.0;
    design.check_points[0].y = 2.0;
    design.check_points[1].x = 0.0;
    design.check_points[1].y = -10.0;
    design.safety.sliding_safety_factor = {1.2, 1.0};
    design.safety.overturning_safety_factor = {1.2, 1.1};
    design.safety.eccentric_inclined_safety_factor = {1.0, 1.05};
    design.wave.trough_check = 2;
    plane_force_summaries.assign(3, wallcalc::PlaneForceSummary{});
    stability_results.assign(3, wallcalc::StabilityResult{});
    stability_results[1].base_width = 12.0;
    // A sandy and a clay section.
    datalib::BearingSection clay = testing_support::sandy_section();
    clay.ground_type = 3;
    testing_support::set_sections({testing_support::sandy_section(), clay});
  }

  void set_case(const CaseResults& c) {
    stability_results[0].sliding_factor = c.sliding0;
    stability_results[0].overturning_factor = c.overturning0;
    stability_results[1].sliding_factor = c.sliding1;
    stability_results[1].overturning_factor = c.overturning1;
    plane_force_summaries[1][wallcalc::kSumVerticalForce] = c.v;
    plane_force_summaries[1][wallcalc::kSumHorizontalForce] = c.h;
    base_reaction.q1 = c.q1;
    base_reaction.q2 = c.q2;
    base_reaction.base_width = 12.0;
    base_reaction.reaction_width = c.width;
    base_reaction.d = c.d;
    base_reaction.e = c.e;
    base_reaction.heel_distance = c.heel;
  }

  void write_both(int appending) {
    EXPECT_EQ(wallcalc::write_stability_check_file(appending), 0);
    EXPECT_EQ(wallcalc::write_bearing_check_file(appending), 0);
  }

  void set_normal_case() {
    run.load_case = 0;
    set_case({1.523, 2.1, 1.25, 1.8, 500.0, 100.0, 62.5, 20.834, 12.0, 5.0, 1.0, 7.0});
    set_normal_bearing_results();
  }

  static void set_normal_bearing_results() {
    bearing_check_result.sandy_capacity[0] = 787.36;
    bearing_check_result.q1_spread[0] = 71.961;
    bearing_check_result.allowable_capacity[1] = 132.331;
    bearing_check_result.lower_q1[1] = 78.5;
  }

  testing_support::ScratchDirectory dir_;
};

// The normal case alone: both heads and one case block; VXQHSK announces one case and
// two sections, each with the same values.
TEST_F(ResultFiles, NormalCaseOnly) {
  set_normal_case();
  write_both(0);
  EXPECT_EQ(read_bytes("VXQCHK.DAT"),
            host_text({"   2,   2,   1,TEST01", "0", "0.000", "", "   1.000,   2.000",
                       "   0.000, -10.000", "   1.523,   1.200,   2.100,   1.200",
                       "   1.250,   1.200,   1.800,   1.200", "  62.500, 500.000",
                       "0, 787.360,  71.961,   0.000,   0.000,   0.000,   0.000",
                       "2,   0.000,   0.000, 132.331,  78.500,   0.000,   0.000"}));
  EXPECT_EQ(read_bytes("VXQHSK.DAT"),
            host_text({"Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ",
                       "   1,   1,   2,   8,   3,   5,   9,   7,   3,TEST01", "0,0,0.000,",
                       "500.000,100.000,12.000,12.000,5.000,1.000,62.500,20.834,1.000,0,0,0,45",
                       "0,1,0.000,",
                       "500.000,100.000,12.000,12.000,5.000,1.000,62.500,20.834,1.000,0,0,0,45"}));
}

// The seismic case appends its block with the seismic requirements (1.0, 1.1, 600,
// F 1.05); the file heads are not repeated and VXQHSK announces two cases.
TEST_F(ResultFiles, NormalAndSeismicCases) {
  design.conditions.seismic_check = 1;
  set_normal_case();
  write_both(0);
  run.load_case = 1;
  // d 4.5, e 1.5: q1 = (1 + 0.75) x 50 = 87.5, q2 = 12.5.
  set_case({1.105, 1.6, 1.02, 1.3, 600.0, 180.0, 87.5, 12.5, 12.0, 4.5, 1.5, 7.5});
  bearing_check_result.sandy_capacity[0] = 500.1;
  bearing_check_result.q1_spread[0] = 90.25;
  bearing_check_result.allowable_capacity[1] = 80.0;
  bearing_check_result.lower_q1[1] = 95.5;
  write_both(1);
  EXPECT_EQ(read_bytes("VXQCHK.DAT"),
            host_text({"   2,   2,   1,TEST01",
                       "0",
                       "0.000",
                       "",
                       "   1.000,   2.000",
                       "   0.000, -10.000",
                       "   1.523,   1.200,   2.100,   1.200",
                       "   1.250,   1.200,   1.800,   1.200",
                       "  62.500, 500.000",
                       "0, 787.360,  71.961,   0.000,   0.000,   0.000,   0.000",
                       "2,   0.000,   0.000, 132.331,  78.500,   0.000,   0.000",
                       "1",
                       "0.000",
                       "",
                       "   1.000,   2.000",
                       "   0.000, -10.000",
                       "   1.105,   1.000,   1.600,   1.100",
                       "   1.020,   1.000,   1.300,   1.100",
                       "  87.500, 600.000",
                       "0, 500.100,  90.250,   0.000,   0.000,   0.000,   0.000",
                       "2,   0.000,   0.000,  80.000,  95.500,   0.000,   0.000"}));
  EXPECT_EQ(
      read_bytes("VXQHSK.DAT"),
      host_text(
          {"Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ", "   1,   2,   2,   8,   3,   5,   9,   7,   3,TEST01",
           "0,0,0.000,", "500.000,100.000,12.000,12.000,5.000,1.000,62.500,20.834,1.000,0,0,0,45",
           "0,1,0.000,", "500.000,100.000,12.000,12.000,5.000,1.000,62.500,20.834,1.000,0,0,0,45",
           "1,0,0.000,", "600.000,180.000,12.000,12.000,4.500,1.500,87.500,12.500,1.050,0,0,0,45",
           "1,1,0.000,",
           "600.000,180.000,12.000,12.000,4.500,1.500,87.500,12.500,1.050,0,0,0,45"}));
}

// The wave-trough case of tide 2 (trough_case 1): case digit 3, the tide's level and
// name, and the requirements of the normal case (load_case is 0 there). Counted cases:
// normal, seismic, and the tides 1 and 2 of the first three (tide 4 is not run).
TEST_F(ResultFiles, WaveTroughCaseOfTideTwo) {
  design.conditions.seismic_check = 1;
  design.wave.trough_check = 1;
  design.wave.tide_checked = {1, 1, 0, 1};
  design.wave.tide_level = {1.8, -0.3, 0.0, 0.0};
  design.wave.tide_name = {"H.W.L", "L.W.L", "任意潮位", ""};
  set_normal_case();
  write_both(0);
  run.trough_phase = 1;
  run.trough_case = 1;
  run.load_case = 0;
  // The resultant behind the centre with option 1: x is the heel distance 5.
  set_case({1.301, 1.9, 1.21, 1.5, 450.0, 60.0, 56.25, 18.75, 12.0, 7.0, -1.0, 5.0});
  write_both(1);
  const std::string chk = read_bytes("VXQCHK.DAT");
  const std::string trough_block =
      host_text({"3", "  -0.300", "L.W.L", "   1.000,   2.000", "   0.000, -10.000",
                 "   1.301,   1.200,   1.900,   1.200", "   1.210,   1.200,   1.500,   1.200",
                 "  56.250, 500.000", "0, 787.360,  71.961,   0.000,   0.000,   0.000,   0.000",
                 "2,   0.000,   0.000, 132.331,  78.500,   0.000,   0.000"});
  ASSERT_GE(chk.size(), trough_block.size());
  EXPECT_EQ(chk.substr(chk.size() - trough_block.size()), trough_block) << chk;
  const std::string hsk = read_bytes("VXQHSK.DAT");
  const std::string trough_lines = host_text(
      {"3,0,-0.300,L.W.L", "450.000,60.000,12.000,12.000,5.000,-1.000,56.250,18.750,1.000,0,0,0,45",
       "3,1,-0.300,L.W.L",
       "450.000,60.000,12.000,12.000,5.000,-1.000,56.250,18.750,1.000,0,0,0,45"});
  ASSERT_GE(hsk.size(), trough_lines.size());
  EXPECT_EQ(hsk.substr(hsk.size() - trough_lines.size()), trough_lines) << hsk;
  EXPECT_NE(hsk.find("   1,   4,   2,   8,   3,   5,   9,   7,   3,TEST01\r\n"), std::string::npos);
}

// No bearing section: no bearing lines, and one section block (s 0) per case.
TEST_F(ResultFiles, NoBearingSection) {
  design.conditions.bearing_section_count = 0;
  set_normal_case();
  write_both(0);
  const std::string chk = read_bytes("VXQCHK.DAT");
  EXPECT_EQ(chk.substr(0, chk.find("\r\n")), "   2,   0,   1,TEST01");
  EXPECT_EQ(chk.substr(chk.size() - 19), "  62.500, 500.000\r\n");
  EXPECT_EQ(read_bytes("VXQHSK.DAT"),
            host_text({"Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ",
                       "   1,   1,   1,   8,   3,   5,   9,   7,   3,TEST01", "0,0,0.000,",
                       "500.000,100.000,12.000,12.000,5.000,1.000,62.500,20.834,1.000,0,0,0,45"}));
}

// Every ground type's row, and none for a section of type 0 or 6.
TEST_F(ResultFiles, OneBearingLinePerSectionByGroundType) {
  datalib::BearingSection s = testing_support::sandy_section();
  const int types[5] = {0, 5, 6, 2, 4};
  for (int j = 0; j < 5; ++j) {
    design.sections[j] = s;
    design.sections[j].ground_type = types[j];
    bearing_check_result.sandy_capacity[j] = 100.0 + j;
    bearing_check_result.q1_spread[j] = 10.0 + j;
    bearing_check_result.allowable_capacity[j] = 200.0 + j;
    bearing_check_result.lower_q1[j] = 20.0 + j;
  }
  design.conditions.bearing_section_count = 5;
  set_case({1.523, 2.1, 1.25, 1.8, 500.0, 100.0, 62.5, 20.834, 12.0, 5.0, 1.0, 7.0});
  write_both(0);
  const std::string chk = read_bytes("VXQCHK.DAT");
  const std::string tail =
      host_text({"  62.500, 500.000", "4,   0.000,   0.000,   0.000,   0.000, 201.000,  11.000",
                 "1, 103.000,  13.000, 203.000,  23.000,   0.000,   0.000",
                 "3, 104.000,  14.000,   0.000,   0.000, 204.000,  24.000"});
  ASSERT_GE(chk.size(), tail.size());
  EXPECT_EQ(chk.substr(chk.size() - tail.size()), tail) << chk;
}

// Design standard 3: the stability lines carry the allowed and the absolute eccentricity.
TEST_F(ResultFiles, DesignStandardThreeGivesTheEccentricities) {
  design.conditions.design_standard = 3;
  set_normal_case();
  stability_results[0].allowed_eccentricity = 0.5;
  stability_results[0].eccentricity = 0.25;
  stability_results[1].allowed_eccentricity = 2.0;
  stability_results[1].eccentricity = -0.75;
  write_both(0);
  const std::string head =
      host_text({"   2,   2,   2,TEST01", "0", "0.000", "", "   1.000,   2.000",
                 "   0.000, -10.000", "   1.523,   1.200,   0.500,   0.250",
                 "   1.250,   1.200,   2.000,   0.750", "  62.500, 500.000"});
  EXPECT_EQ(read_bytes("VXQCHK.DAT").substr(0, head.size()), head);
  EXPECT_NE(read_bytes("VXQHSK.DAT").find("\r\n   2,   1,   2,"), std::string::npos);
}

// Two cases through the base reaction stage: a normal case with a reaction, then a
// seismic case whose resultant lies before the toe. The seismic block carries its own
// negative toe pressure and zeros in its bearing lines, not the normal case's values.
// Normal case (V 500, M_R 2500, B 12, H 0): trapezoid q1 62.5; θ 0, t = 2 tan 30°.
//   sandy: B' = 1.154701 x 2 + 12 = 14.309, q1' = 12 / 14.309 x 62.5 + 10 x 2 = 72.415 (up),
//     capacity (0.5 x 10 x 14.309 x 20 + 10 x 2 x 25) / 2.5 + 10 x 1 = 782.360
//   clay (DS1 := DN1 3): B' = 15.464, q1' = 12 / 15.464 x 62.5 + 30 = 78.49977 -> 78.500;
//     c0 = 20 + 2 x 13 = 46, H/B = 46 / 2 / 15.464 >= 0.4:
//     qa = (1.84 x 2 x 15.464 + 5.52 x 46) / 2.5 + 10 x 1 = 134.331 (down)
// Seismic case (H 50, M_D 3000): d = (2500 - 3000) / 500 = -1, e = 7 > B/6: the toe
// triangle q1 = 2/3 x 500 / -1 = -333.333 -> -333.334 (away from zero), b' = 3d = -3;
// x = d (e > 0).
TEST(ResultFilesWithoutReaction, SeismicToeTriangleBeforeTheToeCarriesItsOwnValues) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_bearing_state();
  design.conditions.seismic_check = 1;
  design.safety.eccentric_inclined_safety_factor = {1.0, 1.05};
  datalib::BearingSection clay = testing_support::sandy_section();
  clay.ground_type = 3;
  testing_support::set_sections({testing_support::sandy_section(), clay});

  testing_support::set_wall_base({});
  ASSERT_EQ(wallcalc::compute_bearing_capacity_stage(), 0);
  EXPECT_EQ(wallcalc::write_stability_check_file(0), 0);
  EXPECT_EQ(wallcalc::write_bearing_check_file(0), 0);

  run.load_case = 1;
  testing_support::set_wall_base({.h = 50.0, .overturning = 3000.0});
  ASSERT_EQ(wallcalc::compute_bearing_capacity_stage(), -1);
  EXPECT_EQ(wallcalc::write_stability_check_file(1), 0);
  EXPECT_EQ(wallcalc::write_bearing_check_file(1), 0);

  EXPECT_EQ(
      read_bytes("VXQCHK.DAT"),
      host_text({"   1,   2,   1,TEST01", "0", "0.000", "", "   0.000, -10.000",
                 "   0.000,   0.000,   0.000,   0.000", "  62.500, 500.000",
                 "0, 782.360,  72.415,   0.000,   0.000,   0.000,   0.000",
                 "2,   0.000,   0.000, 134.331,  78.500,   0.000,   0.000", "1", "0.000", "",
                 "   0.000, -10.000", "   0.000,   0.000,   0.000,   0.000", "-333.334, 600.000",
                 "0,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000",
                 "2,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000"}));
  const std::string hsk = read_bytes("VXQHSK.DAT");
  const std::string seismic = host_text(
      {"1,0,0.000,", "500.000,50.000,12.000,-3.000,-1.000,7.000,-333.334,0.000,1.050,0,0,0,45",
       "1,1,0.000,", "500.000,50.000,12.000,-3.000,-1.000,7.000,-333.334,0.000,1.050,0,0,0,45"});
  ASSERT_GE(hsk.size(), seismic.size());
  EXPECT_EQ(hsk.substr(hsk.size() - seismic.size()), seismic) << hsk;
}

struct NonFiniteCase {
  const char* name;
  void (*poison)();  // puts one value of the normal case out of range
  const char* message;
  friend void PrintTo(const NonFiniteCase& c, std::ostream* os) { *os << c.name; }
};

class NonFiniteResult : public ResultFiles, public ::testing::WithParamInterface<NonFiniteCase> {};

// A value that is not finite, or whose whole part lies past the range of int, never
// reaches either file as a result: the run ends through the error path naming the
// check point (B is the wall base) and the quantity, before either file is created.
TEST_P(NonFiniteResult, EndsTheRunBeforeEitherFile) {
  const NonFiniteCase& c = GetParam();
  set_normal_case();
  c.poison();
  EXPECT_EXIT(write_both(0), ::testing::ExitedWithCode(1),
              testing_support::console_pattern(std::string("error: ") + c.message));
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_FALSE(testing_support::file_exists("VXQCHK.DAT"));
  EXPECT_FALSE(testing_support::file_exists("VXQHSK.DAT"));
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Quantities, NonFiniteResult,
    ::testing::Values(
        NonFiniteCase{"SlidingFactor", [] { stability_results[0].sliding_factor = kInfinity; },
                      "検討点Aの滑動に対する安全率が数値になりません。"},
        NonFiniteCase{"ToePressure", [] { base_reaction.q1 = kNotANumber; },
                      "検討点Bの地盤反力ｑ1が数値になりません。"},
        // The toe pressure of a resultant a last bit behind the heel: V / (B - d) with
        // B - d = -8.9e-16.
        NonFiniteCase{"ToePressurePastInt", [] { base_reaction.q1 = -1215971899390033920.0; },
                      "検討点Bの地盤反力ｑ1 (-1.21597189939003e+18) が範囲外です。\n"
                      "結果ファイル (VXQCHK.DAT, VXQHSK.DAT) に書けません。"},
        NonFiniteCase{"EccentricityPastInt", [] { base_reaction.e = 2147483648.0; },
                      "検討点Bの偏心量ｅ (2147483648) が範囲外です。\n"
                      "結果ファイル (VXQCHK.DAT, VXQHSK.DAT) に書けません。"},
        // The second section is the clay one: its line carries qa and the lower q1.
        NonFiniteCase{"ClayCapacity",
                      [] { bearing_check_result.allowable_capacity[1] = kInfinity; },
                      "検討点Bの断面Ｂの許容支持力が数値になりません。"},
        // Only VXQHSK.DAT carries V, yet VXQCHK.DAT is not begun either.
        NonFiniteCase{"VerticalLoad",
                      [] { plane_force_summaries[1][wallcalc::kSumVerticalForce] = -kInfinity; },
                      "検討点Bの鉛直力ΣＶが数値になりません。"}),
    [](const auto& info) { return std::string(info.param.name); });

// The example with a unit weight of 1e308 for its caisson: finite input whose weights
// would overflow. It is refused when the blocks file is read, for its magnitude, and
// no result file is written.
TEST(ResultFilesProcess, OverflowingWeightWritesNoResultFile) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::vector<std::string> lines = testing_support::read_lines("vxqblk.cal");
  ASSERT_EQ(lines.at(9).substr(0, 20), "24.500,14.400,24.500");
  lines.at(9) = "1e308,14.400,1e308" + lines.at(9).substr(20);
  testing_support::write_host_file("vxqblk.cal", lines);
  auto result = testing_support::run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_NE(result.err.find("(1e308) が範囲外です。"), std::string::npos)
      << platform::cp932_to_utf8(result.err);
  EXPECT_FALSE(testing_support::file_exists("VXQCHK.DAT"));
  EXPECT_FALSE(testing_support::file_exists("VXQHSK.DAT"));
}

struct PositionCase {
  const char* name;
  int henshin, option;
  double e;
  const char* x;
  friend void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }
};

class ResultantPosition : public ::testing::TestWithParam<PositionCase> {};

// B 12.345 (d 4, heel 8.345): HENSHIN gives 12.345 / 2 = 6.1725, a tie rounded to even
// 6.172; otherwise the heel distance for a reversed reaction, else d.
TEST_P(ResultantPosition, ByTheOptions) {
  const PositionCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::reset_bearing_state();
  wallcalc::switches.henshin_option = c.henshin;
  wallcalc::switches.reverse_eccentricity_option = c.option;
  stability_results[0].base_width = 12.345;
  base_reaction.d = 4.0;
  base_reaction.heel_distance = 8.345;
  base_reaction.e = c.e;
  EXPECT_EQ(wallcalc::write_bearing_check_file(0), 0);
  const std::string hsk = read_bytes("VXQHSK.DAT");
  const std::string expected = std::string("0.000,0.000,12.345,0.000,") + c.x + ",";
  EXPECT_NE(hsk.find("\r\n0,0,0.000,\r\n" + expected), std::string::npos) << hsk;
}

INSTANTIATE_TEST_SUITE_P(
    Options, ResultantPosition,
    ::testing::Values(PositionCase{"HenshinHalfTheBase", 1, 1, -1.0, "6.172"},
                      PositionCase{"ReversedFromTheHeel", 0, 1, -1.0, "8.345"},
                      PositionCase{"ReversedCountsOnlyWithOptionOne", 0, 2, -1.0, "4.000"},
                      PositionCase{"FrontEccentricityFromTheToe", 0, 1, 0.5, "4.000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The resultant exactly at the centre of the base (M_R 3000 / V 500: d = 6 = B / 2,
// e = 0) with the reversed option 1: the reaction is uniform (500 / 12 = 41.667 at both
// edges), a shape that sets no heel distance, and x is d = B / 2, not the heel
// distance an earlier case left behind.
TEST(CentredResultant, ReversedOptionGivesHalfTheBase) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_bearing_state();
  wallcalc::switches.reverse_eccentricity_option = 1;
  base_reaction.heel_distance = 5.0;  // left by an earlier case
  testing_support::set_wall_base({.resisting = 3000.0});
  ASSERT_EQ(wallcalc::compute_bearing_capacity_stage(), 0);
  ASSERT_EQ(base_reaction.e, 0.0);
  EXPECT_EQ(wallcalc::write_bearing_check_file(0), 0);
  const std::string hsk = read_bytes("VXQHSK.DAT");
  EXPECT_NE(hsk.find("\r\n0,0,0.000,\r\n500.000,0.000,12.000,12.000,6.000,0.000,41.667,41.667,"),
            std::string::npos)
      << hsk;
}

}  // namespace

namespace {

// A value printed with "%8.3f": eight columns, three decimals.
::testing::AssertionResult is_fixed_width_value(const std::string& text) {
  if (text.size() == 8 && text[4] == '.' &&
      text.find_first_not_of(" -0123456789.") == std::string::npos) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "'" << text << "' is not an %8.3f value";
}

// The example as a process: normal, seismic and one wave-trough case (tide 1, H.W.L
// 1.80) each leave their block in both files, the heads written once. The required
// factors, allowances and fixed values are the example's inputs (sliding 1.20 / 1.00,
// overturning 1.20 / 1.10, toe pressure 500 / 600, F 1.00 / 1.00); the check points are
// (1, 2) and the wall base (0, -10). The values the load stages work out are checked
// here for their form; the tests below check them against hand values.
TEST(ResultFilesProcess, ExampleRunWritesEveryCase) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);

  const std::vector<std::string> chk = testing_support::read_lines("VXQCHK.DAT");
  // Head, then per case: 3 head lines, 2 points, 2 stability lines, toe line, 1 section.
  ASSERT_EQ(chk.size(), 1u + 3u * 9u);
  EXPECT_EQ(chk[0], "   2,   1,   0,EXAMPLE1");
  const char* const heads[3][3] = {
      {"0", "0.000", ""}, {"1", "0.000", ""}, {"2", "   1.800", "H.W.L"}};
  const char* const sliding[3] = {"   1.200", "   1.000", "   1.200"};
  const char* const overturning[3] = {"   1.200", "   1.100", "   1.200"};
  const char* const toe[3] = {" 500.000", " 600.000", " 500.000"};
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    const size_t at = 1 + 9 * c;
    EXPECT_EQ(chk[at], heads[c][0]);
    EXPECT_EQ(chk[at + 1], heads[c][1]);
    EXPECT_EQ(chk[at + 2], heads[c][2]);
    EXPECT_EQ(chk[at + 3], "   1.000,   2.000");
    EXPECT_EQ(chk[at + 4], "   0.000, -10.000");
    for (int i = 0; i < 2; ++i) {
      const std::string& line = chk[at + 5 + i];
      ASSERT_EQ(line.size(), 35u) << line;
      EXPECT_TRUE(is_fixed_width_value(line.substr(0, 8)));
      EXPECT_EQ(line.substr(8, 10), std::string(",") + sliding[c] + ",");
      EXPECT_TRUE(is_fixed_width_value(line.substr(18, 8)));
      EXPECT_EQ(line.substr(26), std::string(",") + overturning[c]);
    }
    const std::string& toe_line = chk[at + 7];
    ASSERT_EQ(toe_line.size(), 17u) << toe_line;
    EXPECT_TRUE(is_fixed_width_value(toe_line.substr(0, 8)));
    EXPECT_EQ(toe_line.substr(8), std::string(",") + toe[c]);
    const std::string& sandy = chk[at + 8];
    EXPECT_EQ(sandy.substr(0, 2), "0,");
    EXPECT_EQ(sandy.substr(19), ",   0.000,   0.000,   0.000,   0.000") << sandy;
  }

  const std::vector<std::string> hsk = testing_support::read_lines("VXQHSK.DAT");
  ASSERT_EQ(hsk.size(), 2u + 3u * 2u);
  EXPECT_EQ(hsk[0], "Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ");
  // Standard 1 - 1, three cases, one section, the run's own date and time, the name.
  EXPECT_EQ(hsk[1].substr(0, 15), "   0,   3,   1,");
  EXPECT_EQ(hsk[1].substr(hsk[1].size() - 9), ",EXAMPLE1");
  const char* const case_lines[3] = {"0,0,0.000,", "1,0,0.000,", "2,0,1.800,H.W.L"};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(hsk[2 + 2 * c], case_lines[c]);
    const std::string& values = hsk[3 + 2 * c];
    EXPECT_EQ(values.substr(values.size() - 15), ",1.000,0,0,0,45") << values;
  }
}

}  // namespace

namespace {

// Check point A of the example worked by hand: the superstructure B (x 1 to 11, y +2 to
// +3, γ = γsat = 23) on the plane +2.0 (μ 0.5, lever arms from x = 1). R.W.L. 0.6 (1.8 in
// the H.W.L. wave-trough case) lies below the plane: no buoyancy, no residual water
// pressure, and the one backfill layer (+3 to +2, φ 30, δ 15, ψ = β = 0, γt 18) is dry.
// The surcharge strip (x 11 to 999, 20 / 10 kN/m²) starts at the wall back x0 = 11 and
// runs to 999: the wedge surcharge is uniform, w = q, and no surcharge lies on the wall.
//
// Earth pressure (ws = w, Σγh 0 at the top and 18 x 1.0 = 18 at the bottom, h = 1.0):
//   normal: Ka = cos²30 / (cos15 (1 + √(sin45 sin30 / cos15))²) = 0.30142 -> 0.3014
//     pa = 20 x 0.3014 = 6.028 and 38 x 0.3014 = 11.453; Pa = ½ pa h = 3.014, 5.726
//   seismic: k = kh = 0.15 (dry), θ = atan 0.15 = 8.53°, w = 10;
//     Ka = cos²(30-8.53) / (cos8.53 cos(23.53) (1 + √(sin45 sin(21.47) / cos23.53))²)
//        = 0.40733 -> 0.4073; pa = 10 x 0.4073 = 4.073, 28 x 0.4073 = 11.404;
//     Pa = 2.0365 -> 2.036 (tie to even), 5.702
//   components: cos15 -> 0.966, sin15 -> 0.259; arms about the plane 3 - 1/3 - 2 = 0.667
//   and 3 - 2/3 - 2 = 0.333; vertical arm 11 - 1 = 10.
//     normal  P_H 0.966 x 3.014 = 2.912, 0.966 x 5.726 = 5.531 -> ΣP_H 8.443
//             M_PH 2.912 x 0.667 = 1.942, 5.531 x 0.333 = 1.842 -> 3.784
//             P_V 0.259 x 3.014 = 0.781, 0.259 x 5.726 = 1.483 -> ΣP_V 2.264, M_PV 22.640
//     seismic P_H 1.967, 5.508 -> 7.475; M_PH 1.312, 1.834 -> 3.146
//             P_V 0.527, 1.477 -> 2.004; M_PV 20.040
// Weight: one rectangle 10 x 1 x 23 = 230, centroid (6, 2.5): arm 5, M 1150; seismic
// inertia 0.15 x 230 = 34.5 at 2.5 - 2 = 0.5, M 17.25.
// Towing force (normal case only): H 50 at y 3.0, arm 1.0, M 50.
//   normal:  ΣV = 2.264 + 230 = 232.264, ΣH = 8.443 + 50 = 58.443
//            ΣM_R = 22.64 + 1150 = 1172.64, ΣM_D = 3.784 + 50 = 53.784
//            sliding 0.5 x 232.264 / 58.443 = 1.98710 -> 1.987 (down)
//            overturning 1172.64 / 53.784 = 21.8028 -> 21.802
//   seismic: ΣV = 232.004, ΣH = 7.475 + 34.5 = 41.975, ΣM_R = 1170.04, ΣM_D = 20.396
//            sliding 2.76360 -> 2.763, overturning 57.3662 -> 57.366
//   trough (no other forces in that case): ΣV = 232.264, ΣH = 8.443, ΣM_R = 1172.64,
//            ΣM_D = 3.784; sliding 13.7548 -> 13.754, overturning 309.894 -> 309.894
TEST(ResultFilesProcess, ExampleCheckPointAStabilityByHand) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);

  const std::vector<std::string> chk = testing_support::read_lines("VXQCHK.DAT");
  ASSERT_EQ(chk.size(), 28u);
  EXPECT_EQ(chk[1 + 5], "   1.987,   1.200,  21.802,   1.200");
  EXPECT_EQ(chk[10 + 5], "   2.763,   1.000,  57.366,   1.100");
  EXPECT_EQ(chk[19 + 5], "  13.754,   1.200, 309.894,   1.200");
}

// The wall base (plane -10.0) in the normal case, its horizontal total and base width by
// hand. R.W.L. 0.6 splits the wall back x 11 into +3/+2 (h 1.0, γh 18), +2/+0.6 (h 1.4,
// γh 25.2) and +0.6/-10 (h 10.6, submerged γ' 10: γh 106); Ka 0.3014, w 20 throughout.
//   pa (Σγh + 20) x 0.3014: 6.028 | 11.453 ; 11.453 | 19.048 ; 19.048 | 50.997
//   Pa = ½ pa h: 3.014, 5.726 ; 8.017, 13.334 ; 100.954, 270.284
//   P_H = 0.966 Pa: 2.912 + 5.531 + 7.744 + 12.881 + 97.522 + 261.094 = 387.684
// Residual water, front level L.W.L. 0.0 above the plane: p_w = 10.1 x 0.6 = 6.06,
//   P1 = ½ x 0.6 x 6.06 = 1.818, P2 = 10 x 6.06 = 60.6
// Towing force 50.  ΣH = 387.684 + 1.818 + 60.6 + 50 = 500.102.
// B: the caisson's outline at -10 runs from its front footing toe x 0 to the back
// footing toe 1 + 10 + 1 = 12.
TEST(ResultFilesProcess, ExampleWallBaseHorizontalForceByHand) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);

  const std::vector<std::string> hsk = testing_support::read_lines("VXQHSK.DAT");
  ASSERT_GE(hsk.size(), 4u);
  // V, H, B, ...: the second and third values of the normal case's line.
  const std::string& line = hsk[3];
  const size_t h_at = line.find(',') + 1;
  EXPECT_EQ(line.substr(h_at, 15), "500.102,12.000,") << line;
}

}  // namespace

namespace {

// The rest of the wall base (plane -10.0, x 0, μ 0.6) in the normal case by hand; ΣH
// 500.102 and B 12 as in the test above. Moments about the front toe x 0.
// Earth pressure, vertical components: sin15 -> 0.259, every arm 11 - 0 = 11.
//   P_V = 0.259 Pa: 0.781 + 1.483 + 2.076 + 3.454 + 26.147 + 70.004 = 103.945
//   M_PV = 11 P_V:  8.591 + 16.313 + 22.836 + 37.994 + 287.617 + 770.044 = 1143.395
//   M_PH = P_H x arm (arms 12.667, 12.333 ; 11.533, 11.067 ; 7.067, 3.533):
//     36.886 + 68.214 + 89.312 + 142.554 + 689.188 + 922.445 = 1948.599
// Residual water: M = 1.818 x (0.2 + 10) + 60.6 x 5 = 18.544 + 303 = 321.544.
// Towing force: 50 at y 3.0, arm 13, M 650.
// Caisson A (x0 0, y0 -10, L 15, γ 24.5): Bi = 10 - 0.8 - 0.2 = 9, Li = 15 - 0.8 - 0.4
// = 13.8, Hw = 11.4; cells and partition symmetric about x 6, so every row is at x 6.
//   members V: slab 10x15x0.6 = 90; side walls 2x0.4x15x11.4 = 136.8; partition
//   0.2x15x11.4 = 34.2; cross walls 2x9x0.4x11.4 = 82.08 and 2x9x0.2x11.4 = 41.04;
//   haunches 24x0.2²x11.4/2 = 5.472, 6x8.2x0.2²/2 = 0.984, 4x12.6x0.2²/2 = 1.008,
//   24x0.2³/3 = 0.064; footings 2x1x15x0.6 = 18 -> ΣV 409.648, W = 24.5 x = 10036.376
//   lid (one kind 4.5 x 4.6, 6 cells, γ 23): 6x4.5x4.6x0.5 = 62.1 less 24x0.2²x0.5/2
//   = 0.24 -> W 1428.3 - 5.52 = 1422.78
//   sand (γ 20): 6x4.5x4.6x10.9 = 1353.78 less 0.984, 1.008, 5.232, 0.064
//   -> W 27075.6 - 19.68 - 20.16 - 104.64 - 1.28 = 26929.84
//   ΣW = 38388.996 (ΣV 1818 = 10x15x12 + 18, the whole box), per metre 2559.266, x̄ 6
// Superstructure B: γ = γsat, one rectangle 10 x 1 x 23 = 230 at x 6.
//   slot 6 = 2559.266 + 230 = 2789.266, slot 7 = 15355.596 + 1380 = 16735.596
// Buoyancy (R.W.L. 0.6, zone 1, h = 10.6, γw 10.1): body 10 x 10.6 x 10.1 = 1070.6,
//   footings 2 x 1 x 0.6 x 10.1 = 12.12 -> 1082.72 at x 6, M 6496.32; B lies dry.
// ΣV = 103.945 + 2789.266 - 1082.72 = 1810.491
// ΣM_R = 1143.395 + 16735.596 - 6496.32 = 11382.671
// ΣM_D = 1948.599 + 321.544 + 650 = 2920.143
//   sliding 0.6 x 1810.491 / 500.102 = 2.17214 -> 2.172; overturning 3.89798 -> 3.897
// Base reaction: d = 8462.528 / 1810.491 = 4.67416 -> 4.674, e = 6 - 4.674 = 1.326
//   (0 < e <= 2: trapezoid, b' = B, x = d); V/B = 150.874
//   q1 = (1 + 6 x 1.326 / 12) x 150.874 = 250.90388 -> 250.904 (up), q2 = 50.84462 -> 50.845
// Bearing, sandy section (DS1 2, DS2 1, mound and cover submerged):
//   θ = atan(500.102 / 1810.491) = 15.44° -> 15.4; tan45.4° + tan14.6° = 1.274542
//   B' = 1.274542 x 2 + 12 = 14.549; q1' = 12 / 14.549 x 250.904 + 11 x 2 = 228.94536 -> 228.946
//   capacity = (0.5 x 10 x 14.549 x 20 + 11 x 2 x 25) / 2.5 + 10 x 1 = 811.960
TEST(ResultFilesProcess, ExampleWallBaseNormalCaseByHand) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);

  const std::vector<std::string> chk = testing_support::read_lines("VXQCHK.DAT");
  ASSERT_GE(chk.size(), 10u);
  EXPECT_EQ(chk[1 + 6], "   2.172,   1.200,   3.897,   1.200");
  EXPECT_EQ(chk[1 + 7], " 250.904, 500.000");
  EXPECT_EQ(chk[1 + 8], "0, 811.960, 228.946,   0.000,   0.000,   0.000,   0.000");

  const std::vector<std::string> hsk = testing_support::read_lines("VXQHSK.DAT");
  ASSERT_GE(hsk.size(), 4u);
  EXPECT_EQ(hsk[3], "1810.491,500.102,12.000,12.000,4.674,1.326,250.904,50.845,1.000,0,0,0,45");
}

}  // namespace
