// The dynamic water pressure of the seismic case: Westergaard's pressure, resultant and
// moment per check point, the document's field lines, slots 16 and 17 and their way
// into the stability totals, and the water level index of DOATSU line 6.
//
// Expected values are worked by hand from p = 7/8 kh gw sqrt(H y) and
// P = 7/12 kh gw sqrt(H) y^1.5, each rounded to 0.001 (ties to even), arm = 0.4 y and
// M = P arm formed from the rounded P and arm.
#include "wallcalc/loads/dynamic_water.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "datalib/drawing_rotation.h"
#include "platform/encoding.h"
#include "tests/support/drawing_readback.h"
#include "tests/support/test_support.h"
#include "tests/support/wall_fixture.h"
#include "wallcalc/diagrams/diagram_layout.h"
#include "wallcalc/diagrams/dynamic_water_diagram.h"
#include "wallcalc/driver/design_calculation.h"
#include "wallcalc/loads/other_forces.h"
#include "wallcalc/loads/stability_report.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using testing_support::read_lines;
using wallcalc::dynamic_water_results;
using wallcalc::plane_force_summaries;
using Lines = std::vector<std::string>;

const char* const kTitle = "動水圧　　　　　　　　〈地震時〉";
const char* const kHeader = "   8   3   5   9   7   3        TEST01";
// The document lists the drawing of every check point before its end.
const char* const kDrawingA = "$1                  M_DSU1A.PZK";
const char* const kDrawingB = "$1                  M_DSU1B.PZK";

// A wall of two blocks 5 m wide, the lower from -10 to +2 and the upper from +2 to +3
// (wall top 3, wall bottom -10), check points A at +2 (the upper block) and B at -10
// (both); kh 0.15, gw 10.1, seismic case, chapter-section 3-2.
void set_two_block_wall(double high_water, double low_water) {
  wall_fixture::reset_wall();
  auto& c = design.conditions;
  c.check_point_count = 2;
  c.seismic_check = 1;
  c.dynamic_water_check = 1;
  c.run_date_time = {8, 3, 5, 9, 7, 3};
  c.data_name = "TEST01";
  c.water_levels[datalib::kHighWaterLevel] = high_water;
  c.water_levels[datalib::kLowWaterLevel] = low_water;
  c.seismic_coefficients[datalib::kEarthPressureSeismicCoefficient] = 0.15;
  c.water_unit_weight = 10.1;
  wall_fixture::set_polygon_block(0, {{0, -10}, {0, 2}, {5, 2}, {5, -10}});
  wall_fixture::set_polygon_block(1, {{0, 2}, {0, 3}, {5, 3}, {5, 2}});
  wall_fixture::set_check_point(0, 0.0, 2.0, 5.0, 3.0, {1});
  wall_fixture::set_check_point(1, 0.0, -10.0, 5.0, 3.0, {0, 1});
  wallcalc::allocate_work_arrays();
  wallcalc::compute_section_extents();
  wallcalc::run.load_case = 1;
  wallcalc::run.chapter_number = 3;
  wallcalc::run.section_number = 2;
}

// The lines that every document begins with: the head and form DS0 with kh,
// gw and H.
Lines document_head(const char* h) {
  return {kTitle,
          kHeader,
          "$1  VXQ_DS0.PFM     VXQ_DS0.PZK",
          "00  3-2",
          "03   0.150",
          "04  10.100",
          std::string("05  ") + h};
}

void append(Lines& lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// L.W.L. +5.0 selected (index 1) above the wall top 3; the ground level given, -12.
void run_water_above_the_wall_top() {
  set_two_block_wall(1.0, 5.0);
  wallcalc::switches.dynamic_water_level_index = 1;
  design.conditions.dynamic_water_ground_mode = 1;
  design.conditions.dynamic_water_ground_level = -12.0;
  wallcalc::run_dynamic_water_stage();
}

// kh 0.15, gw 10.1, H = y = 10 (water level 0, wall bottom and plane -10):
//   p = 0.875 x 0.15 x 10.1 x 10 = 13.25625 -> 13.256
//   P = 7/12 x 0.15 x 10.1 x sqrt(10) x 10^1.5 = 0.88375 x 100 = 88.375
//   arm 4.000, M = 353.500
TEST(DynamicWaterPressure, OnePartFigureOfTenMetres) {
  set_two_block_wall(0.0, -1.0);
  design.conditions.check_point_count = 1;
  design.check_points[0].y = -10.0;
  wallcalc::compute_dynamic_water_pressure();
  const wallcalc::DynamicWaterResult& d = dynamic_water_results[0];
  EXPECT_EQ(d.dynamic_water_type, 1);
  EXPECT_DOUBLE_EQ(d.full_intensity, 13.256);
  EXPECT_DOUBLE_EQ(d.full_resultant, 88.375);
  EXPECT_DOUBLE_EQ(d.full_arm, 4.0);
  EXPECT_DOUBLE_EQ(d.full_moment, 353.5);
  EXPECT_DOUBLE_EQ(d.water_depth, 10.0);
  EXPECT_DOUBLE_EQ(d.reference_depth, 10.0);
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kDynamicWaterForce], 88.375);
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kDynamicWaterMoment], 353.5);
}

// H.W.L. +1.0 selected (index 0), H = 1 - (-10) = 11.
//   A (+2): y = -1, above the water: type 0, the page shows the plane only.
//   B (-10): y = 11: p = 1.325625 x 11 = 14.581875 -> 14.582;
//     P = 0.88375 x sqrt(11) x 11^1.5 = 0.88375 x 121 = 106.93375 -> 106.934;
//     arm 4.400; M = 106.934 x 4.4 = 470.5096 -> 470.510 (from the unrounded P,
//     106.93375 x 4.4 = 470.5085 would give 470.508).
TEST(DynamicWaterStage, PointAboveTheWaterAndPointBelowIt) {
  testing_support::ScratchDirectory dir;
  set_two_block_wall(1.0, -1.0);
  plane_force_summaries[0][wallcalc::kDynamicWaterForce] = 7.0;  // left from elsewhere
  EXPECT_EQ(wallcalc::run_dynamic_water_stage(), 0);
  Lines expected = document_head("11.000");
  append(expected, {"$0  VXQ_DS4.PFM", "$0  VXQ_DS2.PFM", "00  A点", "01    2.000",
                    "$0  VXQ_DS1.PFM     VXQ_DS1.PZK", "00  B点", "01  -10.000", "02   0.150",
                    "03  10.100", "04  11.000", "05  11.000", "06   14.582", "07  106.934",
                    "08    4.400", "09   470.510", kDrawingA, kDrawingB, "$E"});
  EXPECT_EQ(read_lines("VXQ12DSA.PDT"), expected);
  EXPECT_EQ(dynamic_water_results[0].dynamic_water_type, 0);
  EXPECT_EQ(plane_force_summaries[0][wallcalc::kDynamicWaterForce], 0.0);
  EXPECT_EQ(plane_force_summaries[0][wallcalc::kDynamicWaterMoment], 0.0);
  EXPECT_DOUBLE_EQ(plane_force_summaries[1][wallcalc::kDynamicWaterForce], 106.934);
  EXPECT_DOUBLE_EQ(plane_force_summaries[1][wallcalc::kDynamicWaterMoment], 470.51);

  // The stability pages of the case show the row and add it to the totals; the wall
  // carries no other load here.
  wallcalc::run.section_number = 5;
  wallcalc::compute_other_forces_stage();
  wallcalc::write_stability_report();
  const Lines page_a = read_lines("M_ANT1A.PFM");
  const Lines page_b = read_lines("M_ANT1B.PFM");
  ASSERT_GE(page_a.size(), 15u);
  ASSERT_GE(page_b.size(), 15u);
  EXPECT_EQ(page_a[12], "   │動 水 圧            │─────│     0.000│──────│       0.000│");
  EXPECT_EQ(page_b[12], "   │動 水 圧            │─────│   106.934│──────│     470.510│");
  EXPECT_EQ(page_b[14],
            "   │合       計         │     0.000│   106.934│       0.000│     470.510│");
}

// L.W.L. +5.0 selected (index 1) above the wall top 3; the ground level given, -12:
// H = 17 (not the wall bottom's 15). 1.325625 sqrt(17) = 5.465636, 0.88375 sqrt(17)
// = 3.643757.
//   A (+2): y 3, y1 2, y2 1. p = 5.465636 sqrt 3 = 9.46686 -> 9.467, P = 3.643757 x
//     3^1.5 = 18.93371 -> 18.934, arm 1.200, M = 22.7208 -> 22.721; p1 = 5.465636
//     sqrt 2 = 7.72966 -> 7.730, P1 = 3.643757 x 2^1.5 = 10.30621 -> 10.306,
//     arm1 = 0.8 + 1 = 1.800, M1 = 18.5508 -> 18.551; P - P1 = 8.628, M - M1 = 4.170.
//   B (-10): y 15, y2 13. p = 5.465636 sqrt 15 = 21.16853 -> 21.169, P = 3.643757 x
//     15^1.5 = 211.68534 -> 211.685, arm 6.000, M = 1270.110; P1 10.306 as above,
//     arm1 = 0.8 + 13 = 13.800, M1 = 142.2228 -> 142.223; P - P1 = 201.379,
//     M - M1 = 1127.887.
// The first point of type 2 opens a new page for form DS4.
TEST(DynamicWaterStage, WaterAboveTheWallTopActsBelowTheTopOnly) {
  testing_support::ScratchDirectory dir;
  run_water_above_the_wall_top();
  Lines expected = document_head("17.000");
  append(expected, {"$1  VXQ_DS4.PFM", "$0  VXQ_DS3.PFM     VXQ_DS3.PZK",
                    "00  A点",         "01    2.000",
                    "02   0.150",      "03  10.100",
                    "04  17.000",      "05   3.000",
                    "06    9.467",     "07   18.934",
                    "08    1.200",     "09    22.721",
                    "10   2.000",      "11    7.730",
                    "12   10.306",     "13    1.800",
                    "14    18.551",    "15    8.628",
                    "16     4.170",    "17   1.000"});
  append(expected, {"$0  VXQ_DS3.PFM     VXQ_DS3.PZK",
                    "00  B点",
                    "01  -10.000",
                    "02   0.150",
                    "03  10.100",
                    "04  17.000",
                    "05  15.000",
                    "06   21.169",
                    "07  211.685",
                    "08    6.000",
                    "09  1270.110",
                    "10   2.000",
                    "11    7.730",
                    "12   10.306",
                    "13   13.800",
                    "14   142.223",
                    "15  201.379",
                    "16  1127.887",
                    "17  13.000",
                    kDrawingA,
                    kDrawingB,
                    "$E"});
  EXPECT_EQ(read_lines("VXQ12DSA.PDT"), expected);
  EXPECT_NEAR(plane_force_summaries[0][wallcalc::kDynamicWaterForce], 8.628, 1e-9);
  EXPECT_NEAR(plane_force_summaries[0][wallcalc::kDynamicWaterMoment], 4.170, 1e-9);
  EXPECT_NEAR(plane_force_summaries[1][wallcalc::kDynamicWaterForce], 201.379, 1e-9);
  EXPECT_NEAR(plane_force_summaries[1][wallcalc::kDynamicWaterMoment], 1127.887, 1e-9);
  // The driver's hand-off of the last point: the part below the top, at M / P.
  EXPECT_DOUBLE_EQ(
      dynamic_water_results[1].full_resultant - dynamic_water_results[1].upper_resultant, 201.379);
}

// The totals of the seismic case take the dynamic water force into sum H and its
// moment into sum M_D; the normal case does not, nor the wave-trough phase.
TEST(DynamicWaterStage, SlotsEnterTheSeismicTotalsOnly) {
  testing_support::ScratchDirectory dir;
  set_two_block_wall(1.0, -1.0);
  wallcalc::compute_dynamic_water_pressure();
  wallcalc::PlaneForceSummary& g = plane_force_summaries[1];
  g[wallcalc::kSumHorizontalEarthPressure] = 100.0;
  g[wallcalc::kSumHorizontalEarthPressureMoment] = 300.0;
  wallcalc::total_plane_forces(1);
  EXPECT_DOUBLE_EQ(g[wallcalc::kSumHorizontalForce], 206.934);
  EXPECT_DOUBLE_EQ(g[wallcalc::kSumOverturningMoment], 770.51);
  wallcalc::run.load_case = 0;
  wallcalc::total_plane_forces(1);
  EXPECT_DOUBLE_EQ(g[wallcalc::kSumHorizontalForce], 100.0);
  EXPECT_DOUBLE_EQ(g[wallcalc::kSumOverturningMoment], 300.0);
}

// H <= 0: the given ground level at or above the water level leaves no water in
// front of the wall; every point is of type 0 and no square root of a negative
// number is taken.
TEST(DynamicWaterStage, GroundAboveTheWaterLevelGivesNoPressure) {
  testing_support::ScratchDirectory dir;
  set_two_block_wall(1.0, -1.0);
  design.conditions.dynamic_water_ground_mode = 1;
  design.conditions.dynamic_water_ground_level = 4.0;
  wallcalc::run_dynamic_water_stage();
  Lines expected = document_head("-3.000");
  append(expected, {"$0  VXQ_DS4.PFM", "$0  VXQ_DS2.PFM", "00  A点", "01    2.000",
                    "$0  VXQ_DS2.PFM", "00  B点", "01  -10.000", kDrawingA, kDrawingB, "$E"});
  EXPECT_EQ(read_lines("VXQ12DSA.PDT"), expected);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(dynamic_water_results[i].dynamic_water_type, 0);
    EXPECT_EQ(plane_force_summaries[i][wallcalc::kDynamicWaterForce], 0.0);
    EXPECT_EQ(plane_force_summaries[i][wallcalc::kDynamicWaterMoment], 0.0);
  }
}

// The example's seismic document after its title and header: kh 0.15, gw 10.1, the
// given H, point A (+2.0) above the water, then the lines of the wall base B.
Lines example_document_body(const char* h, const Lines& base_lines) {
  Lines body{"$1  VXQ_DS0.PFM     VXQ_DS0.PZK",
             "00  3-2",
             "03   0.150",
             "04  10.100",
             std::string("05  ") + h,
             "$0  VXQ_DS4.PFM",
             "$0  VXQ_DS2.PFM",
             "00  A点",
             "01    2.000"};
  append(body, base_lines);
  append(body, {kDrawingA, kDrawingB, "$E"});
  return body;
}

// The example's ground level of the dynamic water given as +5.0, above H.W.L. 1.80:
// H < 0, no point gets a pressure and no file holds a value that is not a number.
TEST(DynamicWaterProcess, GroundAboveTheWaterWritesNoNonNumber) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::string conditions = testing_support::read_bytes("vxqjkn.cal");
  const std::string last_line = "\r\n0,0.0\r\n";
  ASSERT_EQ(conditions.substr(conditions.size() - last_line.size()), last_line);
  conditions.replace(conditions.size() - last_line.size(), last_line.size(), "\r\n1,5.0\r\n");
  testing_support::write_bytes("vxqjkn.cal", conditions);
  auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  const Lines document = read_lines("VXQ12DSA.PDT");
  ASSERT_GE(document.size(), 3u);
  EXPECT_EQ(Lines(document.begin() + 2, document.end()),
            example_document_body("-3.200", {"$0  VXQ_DS2.PFM", "00  B点", "01  -10.000"}));
  EXPECT_EQ(testing_support::files_holding_non_numbers(), std::vector<std::string>{});
}

// The example with the water level index of DOATSU line 6 replaced.
testing_support::ProcessResult run_example_with_level_index(const char* index) {
  testing_support::copy_example_directory();
  testing_support::write_host_file("DOATSU", {"0", "0", "0", "0", "0", index, "2", "0"});
  return testing_support::run_program(WALLCALC_EXE);
}

class WaterLevelIndexOutside : public ::testing::TestWithParam<const char*> {};

TEST_P(WaterLevelIndexOutside, EndsTheRunNamingTheFileLineAndValue) {
  testing_support::ScratchDirectory dir;
  auto result = run_example_with_level_index(GetParam());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_THAT(result.err, ::testing::HasSubstr(std::string("error: 土圧ＳＷファイル[DOATSU]第6行の"
                                                           "動水圧の水位 (") +
                                               GetParam() + ") が範囲外です。"));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Values, WaterLevelIndexOutside, ::testing::Values("8", "-1"),
                         [](const auto& info) { return info.index == 0 ? "Eight" : "MinusOne"; });

// Index 7 selects the eighth water level, 0.0 in the example: H = 0 - (-10) = 10 and
// the wall base -10 gets the values of the ten-metre figure above (gw 10.1).
TEST(DynamicWaterProcess, LastWaterLevelIndexRuns) {
  testing_support::ScratchDirectory dir;
  auto result = run_example_with_level_index("7");
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  const Lines document = read_lines("VXQ12DSA.PDT");
  ASSERT_GE(document.size(), 3u);
  EXPECT_EQ(Lines(document.begin() + 2, document.end()),
            example_document_body(
                "10.000", {"$0  VXQ_DS1.PFM     VXQ_DS1.PZK", "00  B点", "01  -10.000",
                           "02   0.150", "03  10.100", "04  10.000", "05  10.000", "06   13.256",
                           "07   88.375", "08    4.000", "09   353.500"}));
}

}  // namespace

namespace {

// The example's seismic case as a process. H.W.L. 1.80 (DOATSU line 6 is 0), wall
// bottom -10: H = 11.8, the same for both points. A (+2.0) lies above the water; the
// wall base B (-10.0), y = 11.8 below the water level, the wall top 3.0 above it:
//   p = 1.325625 x 11.8 = 15.642375 -> 15.642; P = 0.88375 x sqrt(11.8) x 11.8^1.5
//   = 0.88375 x 139.24 = 123.05335 -> 123.053; arm = 4.720; M = 123.053 x 4.72
//   = 580.81016 -> 580.810.
// The base's stability page: the rows of earth pressure, residual water, weight and
// buoyancy are those of the stages before (their own tests check them):
//   ΣV = 147.732 + 2789.266 - 1082.720 = 1854.278
//   ΣH = 550.997 + 62.418 + 418.390 + 123.053 = 1154.858
//   ΣM_R = 1625.052 + 16735.596 - 6496.320 = 11864.328
//   ΣM_D = 2577.238 + 321.544 + 2700.424 + 580.810 = 6180.016
//   sliding 0.6 x 1854.278 / 1154.858 = 0.96337 -> 0.963 (down), overturning
//   11864.328 / 6180.016 = 1.91979 -> 1.919 (down)
// Base reaction: d = (11864.328 - 6180.016) / 1854.278 = 3.06551 -> 3.066, e = 6 - 3.066
//   = 2.934 > B / 6 = 2: triangle, b' = 3 d = 9.198, q1 = 2 V / b' = 403.1915 -> 403.192
//   (up), q2 0.
TEST(DynamicWaterProcess, ExampleSeismicCaseTakesTheWaterAtTheWallBase) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);

  // A drawing of each point, in the format.
  drawing_readback::expect_reads_back("M_DSU1A.PZK");
  drawing_readback::expect_reads_back("M_DSU1B.PZK");
  const Lines document = read_lines("VXQ12DSA.PDT");
  ASSERT_GE(document.size(), 3u);
  EXPECT_EQ(document[0], kTitle);
  EXPECT_EQ(Lines(document.begin() + 2, document.end()),
            example_document_body(
                "11.800", {"$0  VXQ_DS1.PFM     VXQ_DS1.PZK", "00  B点", "01  -10.000",
                           "02   0.150", "03  10.100", "04  11.800", "05  11.800", "06   15.642",
                           "07  123.053", "08    4.720", "09   580.810"}));

  const Lines page = read_lines("M_ANT1B.PFM");
  ASSERT_GE(page.size(), 15u);
  EXPECT_EQ(page[12], "   │動 水 圧            │─────│   123.053│──────│     580.810│");
  EXPECT_EQ(page[14], "   │合       計         │  1854.278│  1154.858│   11864.328│    6180.016│");
  // Point A's page shows the row with no force.
  const Lines page_a = read_lines("M_ANT1A.PFM");
  ASSERT_GE(page_a.size(), 13u);
  EXPECT_EQ(page_a[12], "   │動 水 圧            │─────│     0.000│──────│       0.000│");

  const Lines chk = read_lines("VXQCHK.DAT");
  ASSERT_GE(chk.size(), 19u);
  EXPECT_EQ(chk[10 + 6], "   0.963,   1.000,   1.919,   1.100");
  EXPECT_EQ(chk[10 + 7], " 403.192, 600.000");
  const Lines hsk = read_lines("VXQHSK.DAT");
  ASSERT_GE(hsk.size(), 6u);
  EXPECT_EQ(hsk[5].substr(0, 56), "1854.278,1154.858,12.000,9.198,3.066,2.934,403.192,0.000");
}

}  // namespace

namespace {

// The dynamic water pressure diagram on the two-block wall. Its blocks span x 0 ... 5
// and y -10 ... 3: W = 5, H_e = 13. With the base pressure p_b of point B the scale is
// the smaller of 3795 / (p_b / 2 + 5) and 3150 / 13 = 242.3077 (the second for every
// wall here), s_p = s / 6 = 40.3846. An elevation z lies at x = 3800 - trunc((z + 10) s):
// +3 at 650, +2.3 at 820, +2 at 893, -10 at 3800. Across: t = 5450 - 560 - 700 - 245
// - trunc(5 s) - trunc(p_b s_p) - 150 with trunc(5 s) = 1211; y_b = 6100 - t / 2 - 560
// - trunc(p_b s_p), y_w = y_b - 445, y_m = y_w - 1211 - 50.

using drawing_readback::drawing_body;
using testing_support::contains_run;
using testing_support::count_lines_starting;

// H.W.L. +3.0, the wall top: type 1 at both points, H = 13. B: p = 1.325625 x 13
// = 17.233 = p_b, trunc(17.233 s_p) = trunc(695.95) = 695; t = 1889, y_b = 6100 - 944
// - 560 - 695 = 3901, y_w = 3456, y_m = 2195. A (+2): p = 1.325625 sqrt 13 = 4.780,
// trunc(4.78 s_p) = 193.
TEST(DynamicWaterDiagram, WaterLevelAtTheWallTop) {
  testing_support::ScratchDirectory dir;
  set_two_block_wall(3.0, -1.0);
  wallcalc::run_dynamic_water_stage();
  const wallcalc::DynamicWaterLayout& d = wallcalc::dynamic_water_layout;
  EXPECT_DOUBLE_EQ(wallcalc::diagram_layout.scale, 3150.0 / 13.0);
  EXPECT_EQ(d.base_line_y, 3901);
  EXPECT_EQ(d.wall_y, 3456);
  EXPECT_EQ(d.mark_y, 2195);

  const Lines a = drawing_body("M_DSU1A.PZK");
  EXPECT_TRUE(contains_run(
      a, {"L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3", "L 4000 6200  100 6200 0 3",
          "L  100 6200  100  300 0 3", "L  400  300  400 6200 0 3", "K  310 6000  120  120   90 2",
          "《動水圧図》〈ａ点  +2.000m〉"}));
  // The wall's front face at x = 0 lies on y_w, the plane +2 of block 0 at x 893.
  EXPECT_TRUE(contains_run(a, {"L 3800 3456  893 3456 0 3"}));
  // The blocks' letters are 70 by 70 whatever an earlier diagram left in the layout:
  // block A's label point (0, 0) at 3800 - trunc(10 s) = 1377, 3456, moved by 35 and
  // 70 / 4.
  EXPECT_TRUE(contains_run(a, {"K 1412 3473   70   70   90 2", "A"}));
  // The marks: the wall top and H.W.L. are equal and change places in the sort, so the
  // top comes first at 650; H.W.L., also at 650, is pushed to 650 + 112 = 762 with a
  // bent leader; a at 893 lies 131 beyond it. Leaders from y_m up to y_m - 850, texts
  // at x - 14, y_m - 255.
  EXPECT_TRUE(contains_run(
      a, {"L  650 2195  650 1345 0 2", "K  636 1940   70   70   90 2", "天端高    +3.000",
          "L  650 2195  650 2160 0 2", "L  650 2160  762 2125 0 2", "L  762 2125  762 1345 0 2",
          "K  748 1940   70   70   90 2", "H.W.L.    +3.000"}));
  EXPECT_TRUE(contains_run(
      a, {"L  893 2195  893 1345 0 2", "K  879 1940   70   70   90 2", " a点      +2.000"}));
  // The figure of A: the base line from the plane to the top, the curve from the
  // plane's end of it (retracing it to the top, p 0), then at +2.99 p = 1.325625
  // sqrt(0.01 x 13) = 0.478, trunc(0.478 s_p) = 19, x = 3800 - trunc(12.99 s) = 653.
  EXPECT_TRUE(contains_run(
      a, {"L  893 3901  650 3901 0 1", "L  893 3901  650 3901 0 1", "L  650 3901  653 3920 0 1"}));
  // The curve ends at +2.01: 100 lines from the top down; then the plane's ordinate
  // up to 3901 + 193 = 4094, its leader from 4094 + 35 out by 560 and the value. Lines:
  // frame 5, two blocks 8, marks 5 and the water mark 6, the figure 1 + 100 + 2 + 2.
  EXPECT_EQ(count_lines_starting(a, "L"), 129);
  EXPECT_TRUE(contains_run(a, {"L  893 4094  893 3901 0 1", "L  893 4129  893 4689 0 1",
                               "K  879 4654   70   70   90 2", "  4.780 kN/m\\U2"}));
  // The height 1.000 over 893 - 650 = 243 > 100: an arrow at 3901 - 49 = 3852; the
  // label of 5 characters (175 units) at 893 - (243 - 175) / 2 = 859, 3852 - 91; the
  // extension lines from 3901 - 14 to 3901 - 84.
  EXPECT_TRUE(contains_run(a, {"Y  893 3852  650 3852   50   30 2", "K  859 3761   70   70  180 2",
                               "1.000", "L  893 3887  893 3817 0 1", "L  650 3887  650 3817 0 1"}));

  const Lines b = drawing_body("M_DSU1B.PZK");
  // B: the plane ordinate up to 3901 + 695; the height 13.000 over 3150 units,
  // its label of 210 units at 3800 - (3150 - 210) / 2 = 2330.
  EXPECT_TRUE(contains_run(b, {"L 3800 4596 3800 3901 0 1", "L 3800 4631 3800 5191 0 1",
                               "K 3786 5156   70   70   90 2", " 17.233 kN/m\\U2"}));
  EXPECT_TRUE(contains_run(
      b, {"Y 3800 3852  650 3852   50   30 2", "K 2330 3761   70   70  180 2", "13.000"}));
}

// L.W.L. +5.0 selected (index 1) above the wall top, ground -12: the values of
// WaterAboveTheWallTopActsBelowTheTopOnly. p_b = 21.169, trunc(21.169 s_p) = 854;
// t = 1730, y_b = 6100 - 865 - 560 - 854 = 3821, y_m = 3821 - 445 - 1261 = 2115. At A
// the figure runs from the top +3 (650) to +2 (893); p1 = 7.730 at the top,
// trunc(7.73 s_p) = 312; p = 9.467, trunc(9.467 s_p) = 382.
TEST(DynamicWaterDiagram, WaterAboveTheWallTopIsCutAtTheTop) {
  testing_support::ScratchDirectory dir;
  run_water_above_the_wall_top();
  const Lines a = drawing_body("M_DSU1A.PZK");
  // L.W.L. at 3800 - trunc(15 s) = 166 lies in the title strip (x 100 ... 400): its
  // mark stands at the first place clear of it, 514, its text 84 high from 430 on.
  // Labelled L.W.L. for index 1.
  EXPECT_TRUE(contains_run(
      a, {"L  514 2115  514 1265 0 2", "K  500 1860   70   70   90 2", "L.W.L.    +5.000"}));
  // The base line, the ordinate of p1 at the top with its leader and value, then the
  // curve from (650, 4133): at +3, p = 1.325625 sqrt(2 x 17) = 7.7297, also 312.
  EXPECT_TRUE(contains_run(
      a, {"L  893 3821  650 3821 0 1", "L  650 3821  650 4133 0 1", "L  650 4168  650 4728 0 1",
          "K  636 4693   70   70   90 2", "  7.730 kN/m\\U2", "L  650 4133  650 4133 0 1"}));
  EXPECT_TRUE(contains_run(
      a, {"L  893 4203  893 3821 0 1", "L  893 4238  893 4798 0 1", "K  879 4763   70   70   90 2",
          "  9.467 kN/m\\U2", "Y  893 3772  650 3772   50   30 2", "K  859 3681   70   70  180 2",
          "1.000"}));
}

// H.W.L. +1.0: A (+2) lies above the water (type 0); p_b = 14.582 at B, trunc(14.582
// s_p) = 588, t = 1996, y_b = 6100 - 998 - 560 - 588 = 3954. Then H.W.L. +2.3: A's figure
// spans 893 - 820 = 73 units, a plain line; the height 2.3 - 2 = 0.300 (175 units) is
// labelled at 893 - (73 - 175) / 2 = 944. p_b = 1.325625 x 12.3 = 16.305, 658 units,
// t = 1926, y_b = 6100 - 963 - 560 - 658 = 3919.
TEST(DynamicWaterDiagram, PointAboveTheWaterAndAShortFigure) {
  testing_support::ScratchDirectory dir;
  set_two_block_wall(1.0, -1.0);
  wallcalc::run_dynamic_water_stage();
  const Lines dry = drawing_body("M_DSU1A.PZK");
  EXPECT_TRUE(contains_run(dry, {"K  893 4304   70   70   90 2", "動水圧は作用しない"}));
  EXPECT_EQ(dry.back(), "動水圧は作用しない");
  EXPECT_EQ(count_lines_starting(dry, "Y"), 0);

  set_two_block_wall(2.3, -1.0);
  wallcalc::run_dynamic_water_stage();
  const Lines short_figure = drawing_body("M_DSU1A.PZK");
  EXPECT_TRUE(contains_run(short_figure,
                           {"L  893 3870  820 3870 0 1", "K  944 3779   70   70  180 2", "0.300"}));
  EXPECT_EQ(count_lines_starting(short_figure, "Y"), 0);
}

// ZUMEN.DAT "1" turns every drawing of the stage once, as rotate_drawing_file turns it.
TEST(DynamicWaterDiagram, RotationOptionTurnsEveryDrawing) {
  testing_support::ScratchDirectory dir;
  set_two_block_wall(3.0, -1.0);
  wallcalc::run_dynamic_water_stage();
  const std::string plain_a = testing_support::read_bytes("M_DSU1A.PZK");
  const std::string plain_b = testing_support::read_bytes("M_DSU1B.PZK");
  testing_support::write_host_file("ZUMEN.DAT", {"1"});
  // The option is read once per run: the stage runs again as in a new run.
  datalib::forget_rotation_option();
  wallcalc::run_dynamic_water_stage();
  drawing_readback::expect_reads_back("M_DSU1A.PZK");
  EXPECT_NE(testing_support::read_bytes("M_DSU1A.PZK"), plain_a);
  for (const auto& [name, plain] : {std::pair{"M_DSU1A.PZK", plain_a}, {"M_DSU1B.PZK", plain_b}}) {
    const std::string turned = testing_support::read_bytes(name);
    testing_support::write_bytes(name, plain);
    datalib::rotate_drawing_file(name, 100, 3900, 300, 5900);
    EXPECT_EQ(turned, testing_support::read_bytes(name)) << name;
  }
  EXPECT_FALSE(testing_support::file_exists("ZUMEN.TMP"));
}

}  // namespace
