// The earth pressure pages: whole pages of one check point in the normal and the
// seismic form, the totals they leave in the plane force summary, the options for
// horizontal coefficients and negative vertical components, and the pages of the
// bundled example.
//
// The expected pages are written here line by line from the page layouts (column
// widths, box-drawing characters, mark-up); the numbers in them are worked out by hand
// or with an independent script of the formulas, as the comments say.
#include "wallcalc/loads/earth_pressure_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"
#include "wallcalc/driver/case_preparation.h"
#include "wallcalc/loads/earth_pressure.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using testing_support::read_lines;
using testing_support::set_residual_water_level;
using testing_support::set_strip;
using testing_support::set_wall_back;
using testing_support::Soil;
using Lines = std::vector<std::string>;

const wallcalc::PlaneForceSummary& slots(int i) { return wallcalc::plane_force_summaries[i]; }

// One dry layer from +3 to -10 on a vertical wall back at x = 5; check point at x = 0
// on the plane -10; gamma_t 18; a strip of 10 kN/m2 over the whole backfill;
// phi 30, delta 15 give Ka 0.3014.
void one_layer_wall() {
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{5.0, 3.0}, {5.0, -10.0}});
  set_residual_water_level(-20.0);
  set_strip(0, 0.0, 999.0, 10.0, 10.0);
  wallcalc::prepare_case();
}

// By hand, for the one-layer wall:
//   pa top = (0 + 10) x 0.3014 = 3.014; bottom = (13 x 18 + 10) x 0.3014 = 73.5416 -> 73.542
//   Pa = 1/2 x 3.014 x 13 = 19.591 and 1/2 x 73.542 x 13 = 478.023
//   cos(0 + 15) = 0.966: P_H = 18.925 and 461.770; arms 3 - 13/3 + 10 = 8.667 and
//   3 - 26/3 + 10 = 4.333; M = 164.023 and 2000.849; sums 480.695 and 2164.872
//   sin 15 = 0.259: P_V = 5.074 and 123.808 at x = 5: M = 25.370 and 619.040;
//   sums 128.882 and 644.410.
TEST(EarthPressurePages, OneLayerWallNormalFormWholePages) {
  testing_support::ScratchDirectory dir;
  one_layer_wall();
  wallcalc::compute_earth_pressure_stage();

  EXPECT_EQ(read_lines("M_DKS0A.PFM"),
            (Lines{"M_DKS0A.PFM", "9", "", "", "    A点 < -10.000m 面 >",
                   "   ┌────────┬───┬───┬───┬───┬───┐",
                   "   │ 土圧作用 Level │  β  │  φ  │  δ  │  ψ  │  Ｋ$Sa$Z │",
                   "   │      (m)       │ (度) │ (度) │ (度) │ (度) │      │",
                   "   ├────────┼───┼───┼───┼───┼───┤",
                   "   │  3.000～-10.000│   0.0│  30.0│  15.0│   0.0│0.3014│",
                   "   └────────┴───┴───┴───┴───┴───┘"}));
  EXPECT_EQ(
      read_lines("M_DKK0A.PFM"),
      (Lines{"M_DKK0A.PFM", "10", "", "", "    A点 < -10.000m 面 >",
             "   ┌────┬───┬────┬────┬───┬─────┬───┬────┐",
             "   │土圧作用│  ｈ  │  γｈ  │ Σγｈ │  ψ  │ ω･cosψ │ Ｋ$Sa$Z  │   Ｐ$Sa$Z  │",
             "   │Level(m)│  (m) │ (kN/m$U2$Z)│ (kN/m$U2$Z)│ (度) │cos(ψ-β)│      │ (kN/m$U2$Z)│",
             "   ├────┼───┼────┼────┼───┼─────┼───┼────┤",
             "   │   3.000│ 0.000│   0.000│   0.000│   0.0│   10.000 │0.3014│   3.014│",
             "   │ -10.000│13.000│ 234.000│ 234.000│   0.0│   10.000 │0.3014│  73.542│",
             "   └────┴───┴────┴────┴───┴─────┴───┴────┘"}));
  EXPECT_EQ(read_lines("M_DAT0A.PFM"),
            (Lines{"M_DAT0A.PFM", "10", "", "", "    A点 < -10.000m 面 >",
                   "   ┌──┬─────────────────┬─────┐",
                   "   │    │  算    式                        │    Ｐ$SG$Z   │",
                   "   │番号│           Ｐ$Sa$Z(kN/m$U2$Z)      ｈ(m)  │   (kN/m) │",
                   "   ├──┼─────────────────┼─────┤",
                   "   │   1│   1/2   x    3.014   x   13.000  │   19.591 │",
                   "   │   2│   1/2   x   73.542   x   13.000  │  478.023 │",
                   "   └──┴─────────────────┴─────┘"}));
  EXPECT_EQ(read_lines("M_DAH0A.PFM"),
            (Lines{"M_DAH0A.PFM", "12", "", "", "    A点 < -10.000m 面 >",
                   "   ┌──┬─────┬─────┬─────┬──────┬──────┐",
                   "   │番号│ 土圧強度 │          │ 水平分力 │土圧作用長さ│水平力ﾓｰﾒﾝﾄ │",
                   "   │    │Ｐ$SG$Z (kN/m)│cos(ψ+δ)│Ｐ$SH$Z (kN/m)│    (m)     │Ｍ$SPH$Z(kN･m/m)│",
                   "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                   "   │   1│   19.591 │    0.966 │   18.925 │      8.667 │    164.023 │",
                   "   │   2│  478.023 │    0.966 │  461.770 │      4.333 │   2000.849 │",
                   "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                   "   │合計│          │          │  480.695 │            │   2164.872 │",
                   "   └──┴─────┴─────┴─────┴──────┴──────┘"}));
  EXPECT_EQ(read_lines("M_DAV0A.PFM"),
            (Lines{"M_DAV0A.PFM", "12", "", "", "    A点 < -10.000m 面 >",
                   "   ┌──┬─────┬─────┬─────┬──────┬──────┐",
                   "   │番号│ 土圧強度 │          │ 鉛直分力 │土圧作用位置│鉛直力ﾓｰﾒﾝﾄ │",
                   "   │    │Ｐ$SG$Z (kN/m)│sin(ψ+δ)│Ｐ$SV$Z (kN/m)│    (m)     │Ｍ$SPV$Z(kN･m/m)│",
                   "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                   "   │   1│   19.591 │    0.259 │    5.074 │      5.000 │     25.370 │",
                   "   │   2│  478.023 │    0.259 │  123.808 │      5.000 │    619.040 │",
                   "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                   "   │合計│          │          │  128.882 │            │    644.410 │",
                   "   └──┴─────┴─────┴─────┴──────┴──────┘"}));

  const auto& t = wallcalc::earth_pressure_tables[0];
  EXPECT_DOUBLE_EQ(t.intensity[0][0], 3.014);
  EXPECT_DOUBLE_EQ(t.intensity[0][1], 73.542);
  EXPECT_DOUBLE_EQ(t.resultant[0][0], 19.591);
  EXPECT_DOUBLE_EQ(t.resultant[0][1], 478.023);
  EXPECT_NEAR(slots(0)[wallcalc::kSumHorizontalEarthPressure], 480.695, 1e-9);
  EXPECT_NEAR(slots(0)[wallcalc::kSumHorizontalEarthPressureMoment], 2164.872, 1e-9);
  EXPECT_NEAR(slots(0)[wallcalc::kSumVerticalEarthPressure], 128.882, 1e-9);
  EXPECT_NEAR(slots(0)[wallcalc::kSumVerticalEarthPressureMoment], 644.410, 1e-9);
}

// The document names every page of the check point in the order of its chapters.
TEST(EarthPressurePages, DocumentCarriesEveryPageInItsOrder) {
  testing_support::ScratchDirectory dir;
  one_layer_wall();
  design.conditions.data_name = "TEST01";
  design.conditions.run_date_time = {8, 3, 5, 9, 7, 3};
  wallcalc::run.case_titles = {"〈常  時〉", "〈地震時〉"};
  wallcalc::compute_earth_pressure_stage();
  EXPECT_EQ(
      read_lines("VXQ02DAT.PDT"),
      (Lines{"土圧及び残留水圧　　　〈常  時〉", "   8   3   5   9   7   3        TEST01",
             "$1  VXQ_DKS0.PFM    VXQ_DKS0.PZK", "$0  M_DKS0A.PFM",
             "$1  VXQ_DKK.PFM     VXQ_DKK.PZK", "$0  M_DKK0A.PFM     VXQ_DKK0.PZK",
             "$1  VXQ_DAT.PFM", "$0  M_DAT0A.PFM", "$1  VXQ_DAH.PFM", "$0  M_DAH0A.PFM",
             "$1  VXQ_DAV.PFM", "$0  M_DAV0A.PFM", "$1  VXQ_ZSU.PFM", "$0  M_ZAN0A.PFM", "$E"}));
}

// The same wall with horizontal coefficients (by hand): K = 0.3014 cos 15 = 0.29113
// -> 0.2911; pa = 2.911 and 244 x 0.2911 = 71.028; Pa = 18.9215 -> 18.922 (tie to
// even) and 461.682, taken as P_H; tan 15 = 0.268: P_V = 5.071 and 123.731.
TEST(EarthPressurePages, HorizontalCoefficientsTakeKaCosAndTan) {
  testing_support::ScratchDirectory dir;
  one_layer_wall();
  wallcalc::switches.horizontal_pressure_option = 1;
  wallcalc::compute_earth_pressure_stage();
  const Lines intensity = read_lines("M_DKK0A.PFM");
  ASSERT_EQ(intensity.size(), 12u);
  EXPECT_EQ(intensity[6], "   │土圧作用│  ｈ  │  γｈ  │ Σγｈ │  ψ  │ ω･cosψ │Kacos(│   Ｐ$Sa$Z  │");
  EXPECT_EQ(intensity[7],
            "   │Level(m)│  (m) │ (kN/m$U2$Z)│ (kN/m$U2$Z)│ (度) │cos(ψ-β)│δ+ψ)│ (kN/m$U2$Z)│");
  EXPECT_EQ(intensity[10],
            "   │ -10.000│13.000│ 234.000│ 234.000│   0.0│   10.000 │0.2911│  71.028│");
  EXPECT_EQ(
      read_lines("M_DAH0A.PFM"),
      (Lines{"M_DAH0A.PFM", "12", "", "", "    A点 < -10.000m 面 >", "   ┌──┬─────┬──────┬──────┐",
             "   │番号│ 土  圧   │土圧作用長さ│水平力ﾓｰﾒﾝﾄ │",
             "   │    │ＰH (kN/m)│    (m)     │ＭPH(kN･m/m)│", "   ├──┼─────┼──────┼──────┤",
             "   │   1│   18.922 │      8.667 │    163.997 │",
             "   │   2│  461.682 │      4.333 │   2000.468 │", "   ├──┼─────┼──────┼──────┤",
             "   │合計│  480.604 │            │   2164.465 │", "   └──┴─────┴──────┴──────┘"}));
  const Lines vertical = read_lines("M_DAV0A.PFM");
  ASSERT_EQ(vertical.size(), 14u);
  EXPECT_EQ(vertical[7],
            "   │    │Ｐ$SG$Z (kN/m)│tan(ψ+δ)│Ｐ$SV$Z (kN/m)│    (m)     │Ｍ$SPV$Z(kN･m/m)│");
  EXPECT_EQ(vertical[9], "   │   1│   18.922 │    0.268 │    5.071 │      5.000 │     25.355 │");
  EXPECT_NEAR(slots(0)[wallcalc::kSumHorizontalEarthPressure], 480.604, 1e-9);
  EXPECT_NEAR(slots(0)[wallcalc::kSumVerticalEarthPressure], 128.802, 1e-9);
  EXPECT_NEAR(slots(0)[wallcalc::kSumVerticalEarthPressureMoment], 644.010, 1e-9);
}

// Two layers, +2 -> 0 dry (gamma_t 18) and 0 -> -8 below R.W.L. 0 (gamma' 10), kh 0.15,
// overburden method, a strip of 10 kN/m2 over the whole backfill (w = 10 everywhere).
// k = 0.15 except the lower end of layer 1: 0.15 (116 + 10 + 10.1 x 8) / 126 = 0.2462
// -> 0.25, theta 14.04, Ka 0.5033 (Ka 0.4073 for 0.15 / 8.53).
// Intensities: 10 x 0.4073 = 4.073; 46 x 0.4073 = 18.736; 126 x 0.5033 = 63.416.
TEST(EarthPressurePages, TwoLayerWallSeismicFormWholePages) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -8.0, {{0.0, 2.0}, {0.0, -8.0}});
  set_residual_water_level(0.0);
  design.conditions.seismic_coefficients[0] = 0.15;
  design.conditions.apparent_seismic_method = 2;
  set_strip(0, 0.0, 999.0, 20.0, 10.0);
  wallcalc::run.load_case = 1;
  wallcalc::prepare_case();
  wallcalc::compute_earth_pressure_stage();
  EXPECT_EQ(read_lines("M_DKS1A.PFM"),
            (Lines{"M_DKS1A.PFM", "12", "", "", "    A点 <  -8.000m 面 >",
                   "   ┌────────┬───┬───┬───┬───┬───┬───┬───┐",
                   "   │ 土圧作用 Level │  β  │  φ  │  δ  │  ψ  │ｋ or │  θ  │  Ｋ$Sa$Z │",
                   "   │      (m)       │ (度) │ (度) │ (度) │ (度) │   ｋ'│ (度) │      │",
                   "   ├────────┼───┼───┼───┼───┼───┼───┼───┤",
                   "   │  2.000～  0.000│   0.0│  30.0│  15.0│   0.0│  0.15│  8.53│0.4073│",
                   "   ├────────┼───┼───┼───┼───┼───┼───┼───┤",
                   "   │  0.000～       │   0.0│  30.0│  15.0│   0.0│  0.15│  8.53│0.4073│",
                   "   │          -8.000│      │      │      │      │  0.25│ 14.04│0.5033│",
                   "   └────────┴───┴───┴───┴───┴───┴───┴───┘"}));
  EXPECT_EQ(
      read_lines("M_DKK1A.PFM"),
      (Lines{"M_DKK1A.PFM", "13", "", "", "    A点 <  -8.000m 面 >",
             "   ┌────┬───┬────┬────┬───┬─────┬───┬────┐",
             "   │土圧作用│  ｈ  │  γｈ  │ Σγｈ │  ψ  │ ω･cosψ │ Ｋ$Sa$Z  │   Ｐ$Sa$Z  │",
             "   │Level(m)│  (m) │ (kN/m$U2$Z)│ (kN/m$U2$Z)│ (度) │cos(ψ-β)│      │ (kN/m$U2$Z)│",
             "   ├────┼───┼────┼────┼───┼─────┼───┼────┤",
             "   │   2.000│ 0.000│   0.000│   0.000│   0.0│   10.000 │0.4073│   4.073│",
             "   │   0.000│ 2.000│  36.000│  36.000│   0.0│   10.000 │0.4073│  18.736│",
             "   ├────┼───┼────┼────┼───┼─────┼───┼────┤",
             "   │   0.000│ 2.000│  36.000│  36.000│   0.0│   10.000 │0.4073│  18.736│",
             "   │  -8.000│ 8.000│  80.000│ 116.000│   0.0│   10.000 │0.5033│  63.416│",
             "   └────┴───┴────┴────┴───┴─────┴───┴────┘"}));
  const Lines document = read_lines("VXQ12DAT.PDT");
  ASSERT_GE(document.size(), 7u);
  EXPECT_EQ(document[6], "$0  M_DKS1A.PFM");
}

// A wall back (0, 4), (0, 3), (-1, 2), (-2, 1), (-2, 0), dry, no surcharge; the two middle
// layers lean forward (psi -45, psi + delta = -30). With negative_vertical_option their
// ends add nothing, their rows say so, and the separators close and open the last three
// columns around them. Independent script: Ka 0.3014 (psi 0) and 0.0500 (psi -45);
// resultants 2.712 | 0.450 0.900 | 0.900 1.350 | 8.138 10.850; sin(-30) = -0.5;
// kept ends: 0.259 x 2.712 = 0.702 at x 0; 2.108 and 2.810 at x -2: -4.216, -5.620.
TEST(EarthPressurePages, NegativeVerticalComponentsIgnoredWithTheOption) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, 0.0, {{0.0, 4.0}, {0.0, 3.0}, {-1.0, 2.0}, {-2.0, 1.0}, {-2.0, 0.0}});
  set_residual_water_level(-20.0);
  wallcalc::switches.negative_vertical_option = 1;
  wallcalc::compute_earth_pressure_stage();
  EXPECT_EQ(read_lines("M_DAV0A.PFM"),
            (Lines{"M_DAV0A.PFM",
                   "20",
                   "",
                   "",
                   "    A点 <   0.000m 面 >",
                   "   ┌──┬─────┬─────┬─────┬──────┬──────┐",
                   "   │番号│ 土圧強度 │          │ 鉛直分力 │土圧作用位置│鉛直力ﾓｰﾒﾝﾄ │",
                   "   │    │Ｐ$SG$Z (kN/m)│sin(ψ+δ)│Ｐ$SV$Z (kN/m)│    (m)     │Ｍ$SPV$Z(kN･m/m)│",
                   "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                   "   │   1│    2.712 │    0.259 │    0.702 │      0.000 │      0.000 │",
                   "   ├──┼─────┼─────┼─────┴──────┴──────┤",
                   "   │   2│    0.450 │   -0.500 │ sin(ψ+δ) < 0 のため土圧を無視する  │",
                   "   │   3│    0.900 │   -0.500 │ sin(ψ+δ) < 0 のため土圧を無視する  │",
                   "   ├──┼─────┼─────┼───────────────────┤",
                   "   │   4│    0.900 │   -0.500 │ sin(ψ+δ) < 0 のため土圧を無視する  │",
                   "   │   5│    1.350 │   -0.500 │ sin(ψ+δ) < 0 のため土圧を無視する  │",
                   "   ├──┼─────┼─────┼─────┬──────┬──────┤",
                   "   │   6│    8.138 │    0.259 │    2.108 │     -2.000 │     -4.216 │",
                   "   │   7│   10.850 │    0.259 │    2.810 │     -2.000 │     -5.620 │",
                   "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                   "   │合計│          │          │    5.620 │            │     -9.836 │",
                   "   └──┴─────┴─────┴─────┴──────┴──────┘"}));
  EXPECT_NEAR(slots(0)[wallcalc::kSumVerticalEarthPressure], 5.620, 1e-9);
  EXPECT_NEAR(slots(0)[wallcalc::kSumVerticalEarthPressureMoment], -9.836, 1e-9);
  // Without the option the negative components count: 3.820 and -7.736.
  wallcalc::switches.negative_vertical_option = 0;
  wallcalc::compute_earth_pressure_stage();
  EXPECT_NEAR(slots(0)[wallcalc::kSumVerticalEarthPressure], 3.820, 1e-9);
  EXPECT_NEAR(slots(0)[wallcalc::kSumVerticalEarthPressureMoment], -7.736, 1e-9);
}

// A horizontal step as the last layer: it is skipped, and the table still closes
// after the last printed row. The top end, without surcharge, has no intensity and
// no row on the resultant page.
TEST(EarthPressurePages, StepAsTheLastLayerStillClosesTheTable) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{5.0, 3.0}, {5.0, -10.0}, {7.0, -10.0}});
  set_residual_water_level(-20.0);
  wallcalc::compute_earth_pressure_stage();
  const Lines coefficients = read_lines("M_DKS0A.PFM");
  ASSERT_EQ(coefficients.size(), 11u);
  EXPECT_EQ(coefficients.back(), "   └────────┴───┴───┴───┴───┴───┘");
  const Lines resultants = read_lines("M_DAT0A.PFM");
  ASSERT_EQ(resultants.size(), 11u);
  EXPECT_EQ(resultants[1], "9");  // 7 + one row and the border
  // 234 x 0.3014 = 70.5276 -> 70.528; 1/2 x 70.528 x 13 = 458.432
  EXPECT_EQ(resultants[9], "   │   1│   1/2   x   70.528   x   13.000  │  458.432 │");
  EXPECT_EQ(resultants[10], "   └──┴─────────────────┴─────┘");
}

// A check point with no layer of thickness gets no pages and no document lines; its
// earth pressure is nothing, whatever an earlier case left in the slots.
TEST(EarthPressurePages, CheckPointWithoutALayerGetsNoPagesAndNoEarthPressure) {
  testing_support::ScratchDirectory dir;
  one_layer_wall();
  design.conditions.check_point_count = 2;
  wallcalc::allocate_work_arrays();
  set_wall_back(1, -10.0, {{5.0, 3.0}, {6.0, 3.0}});
  for (int s = 0; s < 4; ++s) wallcalc::plane_force_summaries[1][s] = 5.0;
  wallcalc::compute_earth_pressure_stage();
  for (const char* page :
       {"M_DKS0B.PFM", "M_DKK0B.PFM", "M_DAT0B.PFM", "M_DAH0B.PFM", "M_DAV0B.PFM"}) {
    EXPECT_FALSE(testing_support::file_exists(page)) << page;
  }
  EXPECT_TRUE(testing_support::file_exists("M_ZAN0B.PFM"));
  for (const std::string& line : read_lines("VXQ02DAT.PDT")) {
    EXPECT_TRUE(line.find("M_D") == std::string::npos || line.find("B.PFM") == std::string::npos)
        << line;
  }
  for (int s = 0; s < 4; ++s) EXPECT_EQ(slots(1)[s], 0.0) << s;
}

// The README's run: every case of the example writes its earth pressure document, and
// every page the document names exists and begins with its own name.
TEST(EarthPressurePages, ExampleRunWritesTheDocumentAndPagesOfEveryCase) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0);
  for (const char* name : {"VXQ02DAT.PDT", "VXQ12DAT.PDT", "VXQ22DAT.PDT"}) {
    const Lines document = read_lines(name);
    ASSERT_FALSE(document.empty()) << name;
    EXPECT_EQ(document.back(), "$E") << name;
    int pages = 0;
    for (const std::string& line : document) {
      if (line.rfind("$0  M_", 0) != 0) continue;
      const std::string page = line.substr(4, line.find(' ', 4) - 4);
      ASSERT_TRUE(testing_support::file_exists(page)) << page;
      EXPECT_EQ(read_lines(page).front(), page);
      ++pages;
    }
    // Two check points, six pages each.
    EXPECT_EQ(pages, 12) << name;
  }
}

}  // namespace
