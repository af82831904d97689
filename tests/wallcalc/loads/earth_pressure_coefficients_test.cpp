// Active earth pressure coefficients: the two formulas, the strips at the wall top,
// the wedge surcharges with their limits, the apparent seismic coefficients, the
// seismic iteration and its guards, the surcharge options, and the CSV dumps.
//
// Expected values are worked out by hand or with an independent script of the
// formulas (python, math module), shown in the comments.
#include "wallcalc/loads/earth_pressure_coefficients.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "datalib/design_data.h"
#include "datalib/rounding.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/wall_files.h"
#include "wallcalc/driver/case_preparation.h"
#include "wallcalc/loads/earth_pressure.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using testing_support::set_residual_water_level;
using testing_support::set_strip;
using testing_support::set_wall_back;
using testing_support::Soil;

constexpr double kDegree = 3.141592653589793 / 180.0;

wallcalc::EarthPressureTable& table(int i) { return wallcalc::earth_pressure_tables[i]; }

struct CoefficientCase {
  const char* name;
  double beta, phi, delta, psi;
  double theta;  // degrees
  double ka;     // rounded to 0.0001
  double zeta;   // degrees, to 0.01
};

void PrintTo(const CoefficientCase& c, std::ostream* os) { *os << c.name; }

class MononobeOkabe : public testing::TestWithParam<CoefficientCase> {};

TEST_P(MononobeOkabe, CoefficientAndFailureAngle) {
  const CoefficientCase& c = GetParam();
  const double ka = wallcalc::active_earth_pressure_coefficient(
      c.beta * kDegree, c.phi * kDegree, c.delta * kDegree, c.psi * kDegree, c.theta * kDegree);
  EXPECT_DOUBLE_EQ(datalib::round_to_unit(ka, 0.0001, 0), c.ka);
  const double zeta = wallcalc::active_failure_angle(
      c.beta * kDegree, c.phi * kDegree, c.delta * kDegree, c.psi * kDegree, c.theta * kDegree);
  EXPECT_NEAR(zeta / kDegree, c.zeta, 0.005);
}

// Ka = cos^2(phi - psi - theta) / (cos theta cos^2 psi cos(delta + psi + theta) (1 + sqrt r)^2),
// r = sin(phi + delta) sin(phi - beta - theta) / (cos(psi - beta) cos(delta + psi + theta));
// zeta = beta + atan(1 / (sqrt r' / cos a - tan a)), a = phi + delta + psi - beta,
// r' = sin(phi + delta) cos(psi + delta + theta) / (sin(phi - beta - theta) cos(psi - beta)).
// Evaluated independently: (30, 15) 0.30142 56.860; (30, 0) 1/3 exactly, 60.000;
// (35, 17.5) 0.24612 59.738; beta 10: 0.34316 53.927; psi 5.7: 0.34329 59.092;
// seismic theta = atan 0.15 = 8.5308 -> 8.53: 0.40733, 48.582.
// Frictionless soil (phi = delta = 0): on level ground r' is 0 / 0 and takes its limit 1
// as phi goes to 0: zeta = atan(1 / (1 / cos psi - tan psi)) = 45 + psi / 2, Ka = 1 / cos psi
// (r = 0): 45 and 1 behind a vertical back, 50 and 1.015427 at psi 10. Under a seismic
// angle r' = 0 and a = 0, so 1 / (sqrt r' / cos a - tan a) = 1 / 0: a plane at right
// angles, 90; Ka = cos^2 theta / (cos theta cos theta) = 1.
// phi 35, delta 10, psi 45: a = 90 and r' = sin 45 cos 55 / (sin 35 cos 45) = 1, so the
// cotangent is (1 - 1) / 0; its limit is (r' - sin^2 a) / cos a / (sqrt r' + sin a) =
// (cot 35 - tan 45) / 2 = 0.214074, zeta = atan(1 / 0.214074) = 77.917 (a plane of no
// width, 90, without it); Ka = cos^2 10 / (cos^2 45 cos 55 (1 + 1)^2) = 0.84543.
INSTANTIATE_TEST_SUITE_P(
    Table, MononobeOkabe,
    testing::Values(CoefficientCase{"Phi30Delta15", 0, 30, 15, 0, 0, 0.3014, 56.86},
                    CoefficientCase{"Phi30Delta0", 0, 30, 0, 0, 0, 0.3333, 60.00},
                    CoefficientCase{"Phi35Delta17p5", 0, 35, 17.5, 0, 0, 0.2461, 59.74},
                    CoefficientCase{"SlopeBeta10", 10, 30, 15, 0, 0, 0.3432, 53.93},
                    CoefficientCase{"WallBackPsi5p7", 0, 30, 15, 5.7, 0, 0.3433, 59.09},
                    CoefficientCase{"SeismicKh0p15Dry", 0, 30, 15, 0, 8.53, 0.4073, 48.58},
                    CoefficientCase{"Frictionless", 0, 0, 0, 0, 0, 1.0, 45.00},
                    CoefficientCase{"FrictionlessPsi10", 0, 0, 0, 10, 0, 1.0154, 50.00},
                    CoefficientCase{"FrictionlessSeismic", 0, 0, 0, 0, 8.53, 1.0, 90.00},
                    CoefficientCase{"FailurePlaneFormulaAtItsLimit", 0, 35, 10, 45, 0, 0.8454,
                                    77.92}),
    [](const testing::TestParamInfo<CoefficientCase>& info) {
      return std::string(info.param.name);
    });

// About the limit the angle runs on without a step: a wall back a ten-millionth of a
// degree either side of 45 degrees gives the limit's angle to 1e-6 degrees.
TEST(FailureAngle, RunsThroughTheLimitOfItsFormula) {
  const double limit = std::atan(2.0 / (1.0 / std::tan(35 * kDegree) - 1.0)) / kDegree;
  for (double psi : {45.0 - 1e-7, 45.0, 45.0 + 1e-7}) {
    const double zeta =
        wallcalc::active_failure_angle(0.0, 35 * kDegree, 10 * kDegree, psi * kDegree, 0.0);
    EXPECT_NEAR(zeta / kDegree, limit, 1e-6) << psi;
  }
  EXPECT_NEAR(limit, 77.9168, 1e-4);
}

struct TopStripCase {
  const char* name;
  double strips[3][3];  // from, to, q (normal)
  int edge_count;
  double top_surcharge;
};

void PrintTo(const TopStripCase& c, std::ostream* os) { *os << c.name; }

class WallTopStrips : public testing::TestWithParam<TopStripCase> {};

TEST_P(WallTopStrips, CountEdgesAndTakeTheCoveringIntensity) {
  const TopStripCase& c = GetParam();
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{5.0, 3.0}, {5.0, -10.0}});
  for (int s = 0; s < 3; ++s) set_strip(s, c.strips[s][0], c.strips[s][1], c.strips[s][2], 0.0);
  wallcalc::prepare_case();
  wallcalc::find_wall_top_strips(0);
  EXPECT_EQ(wallcalc::strip_edge_count, c.edge_count);
  EXPECT_EQ(wallcalc::wall_top_surcharge, c.top_surcharge);
}

// The top of the wall back is at x0 = 5.
INSTANTIATE_TEST_SUITE_P(
    Strips, WallTopStrips,
    testing::Values(
        TopStripCase{"NoStrip", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 0, 0.0},
        TopStripCase{"OneStripToTheFarEnd", {{0, 999, 10}, {0, 0, 0}, {0, 0, 0}}, 0, 10.0},
        TopStripCase{"CoveringStripEndingShort", {{5, 50, 10}, {0, 0, 0}, {0, 0, 0}}, 1, 10.0},
        TopStripCase{"StripBehindTheTop", {{7, 999, 10}, {0, 0, 0}, {0, 0, 0}}, 1, 0.0},
        TopStripCase{"StripEndingBeforeTheTop", {{0, 5, 10}, {0, 0, 0}, {0, 0, 0}}, 0, 0.0},
        // A later covering strip overwrites the intensity of an earlier one.
        TopStripCase{"LaterStripOverwrites", {{0, 999, 10}, {3, 999, 4}, {8, 999, 2}}, 1, 4.0}),
    [](const testing::TestParamInfo<TopStripCase>& info) { return std::string(info.param.name); });

// A vertical dry wall back at x0 = 5 from +3 to -10 with a point at -2, and a strip
// from x = 7 (2 m behind the top) to 999 of 10 kN/m2. Normal form, phi 30, delta 15:
// zeta = 56.8598 deg, 1 / tan zeta = 0.6528917.
//   top end of layer 0: no strip covers x0 -> 0;
//   lower end of layer 0 and upper of layer 1: X = 5 + 5 x 0.6528917 = 8.264458,
//     w = 10 (X - 7) / (X - 5) = 3.873409;
//   lower end of layer 1: X = 5 + 13 x 0.6528917 = 13.487591, w = 7.643619.
TEST(WedgeSurcharge, StripBehindTheTopCountsByItsOverlapWithTheWedge) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{5.0, 3.0}, {5.0, -2.0}, {5.0, -10.0}});
  set_residual_water_level(-20.0);
  set_strip(0, 7.0, 999.0, 10.0, 0.0);
  wallcalc::prepare_case();
  wallcalc::compute_earth_pressure_stage();
  const auto& t = table(0);
  EXPECT_EQ(t.wedge_surcharge[0][0], 0.0);
  EXPECT_NEAR(t.wedge_surcharge[0][1], 3.873409166, 1e-8);
  EXPECT_NEAR(t.wedge_surcharge[1][0], 3.873409166, 1e-8);
  EXPECT_NEAR(t.wedge_surcharge[1][1], 7.643618910, 1e-8);
  EXPECT_NEAR(t.wedge_end_x[1], 13.487591454, 1e-8);
  EXPECT_EQ(t.active_coefficient[1][0], 0.3014);
  EXPECT_EQ(t.active_coefficient[1][1], 0.3014);
}

TEST(WedgeSurcharge, ZeroWidthTakesTheIntensityOfTheStripsCoveringTheTop) {
  testing_support::reset_earth_pressure_state(1);
  set_strip(0, 0.0, 999.0, 10.0, 0.0);
  set_strip(1, 5.0, 8.0, 4.0, 0.0);
  set_strip(2, 6.0, 9.0, 100.0, 0.0);  // behind the top: not under a wedge of no width
  EXPECT_EQ(wallcalc::wedge_overlap_sum(5.0, 5.0), 14.0);
}

TEST(WedgeSurcharge, UnboundedWedgeCountsOnlyStripsReachingTheFarEnd) {
  testing_support::reset_earth_pressure_state(1);
  set_strip(0, 7.0, 999.0, 10.0, 0.0);
  set_strip(1, 6.0, 20.0, 4.0, 0.0);
  EXPECT_EQ(wallcalc::wedge_overlap_sum(5.0, std::numeric_limits<double>::infinity()), 10.0);
}

// A failure angle of 0 (the substitute after a Yes) makes the wedge unbounded.
TEST(WedgeSurcharge, FailureAngleZeroTakesTheUnboundedLimit) {
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{5.0, 3.0}, {5.0, -10.0}});
  set_residual_water_level(-20.0);
  set_strip(0, 7.0, 999.0, 10.0, 10.0);
  set_strip(1, 6.0, 20.0, 4.0, 4.0);
  wallcalc::prepare_case();
  wallcalc::split_layers_at_residual_water();
  wallcalc::find_wall_top_strips(0);
  table(0).failure_angle[0][1] = 0.0;
  EXPECT_EQ(wallcalc::compute_wedge_surcharge(0, 0, 1).w, 10.0);
  wallcalc::run.load_case = 1;
  EXPECT_EQ(wallcalc::compute_wedge_surcharge_seismic(0, 0, 1).w, 10.0);
}

// A horizontal step between two layers has no thickness; its failure angle of 0
// must not turn its term into 0 / 0.
TEST(WedgeSurcharge, LayerOfNoThicknessAddsNothingToTheSeismicWedge) {
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{5.0, 3.0}, {5.0, 0.0}, {6.0, 0.0}, {6.0, -10.0}});
  set_residual_water_level(-20.0);
  set_strip(0, 7.0, 999.0, 0.0, 10.0);
  wallcalc::run.load_case = 1;
  wallcalc::prepare_case();
  wallcalc::split_layers_at_residual_water();
  auto& t = table(0);
  t.failure_angle[0][1] = 45.0 * kDegree;
  t.failure_angle[1][1] = 0.0;
  t.failure_angle[2][1] = 45.0 * kDegree;
  // X = 6 + 3 / tan 45 + 10 / tan 45 = 19; w = 10 (19 - 7) / (19 - 5) = 8.571429.
  const wallcalc::WedgeSurcharge wedge = wallcalc::compute_wedge_surcharge_seismic(0, 2, 1);
  EXPECT_NEAR(wedge.end_x, 19.0, 1e-12);
  EXPECT_NEAR(wedge.w, 120.0 / 14.0, 1e-12);
}

// Two layers on a vertical wall back at x0 = 0: +2 -> 0 dry (gamma_t 18), 0 -> -8
// below R.W.L. 0 (gamma' 10, gamma_sat 19); kh 0.15, water 10.1, surcharge w = 5.
class ApparentSeismicCoefficient : public testing::Test {
 protected:
  void SetUp() override {
    testing_support::reset_earth_pressure_state(1);
    set_wall_back(0, -8.0, {{0, 2.0}, {0, 0.0}, {0, -8.0}}, Soil{30, 15, 15, 18, 10, 19});
    set_residual_water_level(0.0);
    design.conditions.seismic_coefficients[datalib::kEarthPressureSeismicCoefficient] = 0.15;
    design.conditions.seismic_coefficients[datalib::kApparentSeismicCoefficient] = 0.2;
    wallcalc::split_layers_at_residual_water();
  }
};

TEST_F(ApparentSeismicCoefficient, OverburdenRatio) {
  // Lower end: S = 2 x 18 + 8 x 10 = 116, t = R.W.L. = 0, depth 8:
  // k' = 0.15 (116 + 5 + 10.1 x 8) / (116 + 5) = 0.15 x 201.8 / 121 = 0.250165.
  EXPECT_NEAR(wallcalc::apparent_seismic_coefficient_overburden(0, 1, 1, 5.0), 0.15 * 201.8 / 121.0,
              1e-12);
  // Upper end at the water level: S = 36, no water above it: k' = kh.
  EXPECT_NEAR(wallcalc::apparent_seismic_coefficient_overburden(0, 1, 0, 5.0), 0.15, 1e-12);
}

TEST_F(ApparentSeismicCoefficient, AraiYokoi) {
  // Bottom table: entry 0 +2 -> 0 dry, 36 / 36; entry 1 0 -> -8, saturated
  // 8 x 19 = 152, buoyant 8 x (19 - 10) = 72. Layer 1 begins in entry 1:
  // k' = 0.15 (2 (36 + 5) + 152) / (2 (36 + 5) + 72) = 0.15 x 234 / 154 = 0.227922.
  ASSERT_EQ(wallcalc::bottom_layer_table.layer_count, 2);
  EXPECT_NEAR(wallcalc::apparent_seismic_coefficient_arai_yokoi(0, 1, 1, 5.0), 0.15 * 234.0 / 154.0,
              1e-12);
}

TEST_F(ApparentSeismicCoefficient, SelectedByMethodBelowTheWaterOnly) {
  design.conditions.apparent_seismic_method = 1;
  EXPECT_EQ(wallcalc::select_seismic_coefficient(0, 0, 1, 5.0), 0.15);  // dry layer
  EXPECT_EQ(wallcalc::select_seismic_coefficient(0, 1, 1, 5.0), 0.2);   // the input value
  design.conditions.apparent_seismic_method = 3;
  EXPECT_NEAR(wallcalc::select_seismic_coefficient(0, 1, 1, 5.0), 0.15 * 234.0 / 154.0, 1e-12);
  design.conditions.apparent_seismic_method = 2;
  EXPECT_NEAR(wallcalc::select_seismic_coefficient(0, 1, 1, 5.0), 0.15 * 201.8 / 121.0, 1e-12);
}

TEST_F(ApparentSeismicCoefficient, AraiYokoiBelowTheLastEntryHasNoOwnTerms) {
  // A second check point reaching below the wall base's profile (-8): the layer top
  // -9 lies in no entry, so n = layer_count and its terms are 0:
  // k' = 0.15 (2 (36 + 152 + 5)) / (2 (36 + 72 + 5)) = 0.15 x 193 / 113 = 0.256195.
  design.conditions.check_point_count = 2;
  wallcalc::allocate_work_arrays();
  set_wall_back(0, -10.0, {{0, -9.0}, {0, -10.0}});
  set_wall_back(1, -8.0, {{0, 2.0}, {0, 0.0}, {0, -8.0}}, Soil{30, 15, 15, 18, 10, 19});
  wallcalc::split_layers_at_residual_water();
  ASSERT_EQ(wallcalc::bottom_layer_table.layer_count, 2);
  EXPECT_NEAR(wallcalc::apparent_seismic_coefficient_arai_yokoi(0, 0, 1, 5.0), 0.15 * 193.0 / 113.0,
              1e-12);
}

TEST_F(ApparentSeismicCoefficient, AraiYokoiWithAZeroDenominatorIsKh) {
  wallcalc::bottom_layer_table = wallcalc::BottomLayerTable{};
  EXPECT_EQ(wallcalc::apparent_seismic_coefficient_arai_yokoi(0, 1, 1, 0.0), 0.15);
}

TEST(ApparentSeismicCoefficientLimit, NoOverburdenTakesTheRatioAtZeroDepth) {
  testing_support::reset_earth_pressure_state(1);
  // Submerged from the top (R.W.L. above it), no surcharge: S + w = 0 at the top,
  // k' -> kh (gamma' + gw) / gamma' = 0.15 x 20.1 / 10 = 0.3015.
  set_wall_back(0, -8.0, {{0, 2.0}, {0, -8.0}}, Soil{30, 15, 15, 18, 10, 19});
  set_residual_water_level(5.0);
  design.conditions.seismic_coefficients[0] = 0.15;
  wallcalc::split_layers_at_residual_water();
  EXPECT_NEAR(wallcalc::apparent_seismic_coefficient_overburden(0, 0, 0, 0.0), 0.3015, 1e-12);
  design.check_points[0].soil.gamma[0][datalib::kSubmergedWeight] = 0.0;
  EXPECT_EQ(wallcalc::apparent_seismic_coefficient_overburden(0, 0, 0, 0.0), 0.15);
}

// The two-layer wall of ApparentSeismicCoefficient (gamma_sat 20) in the seismic case,
// overburden method, with a strip from x = 3 (behind the top at x0 = 0) to 999 of
// 10 kN/m2. An independent script of the iteration gives for layer 1
// a = 0 -> 7.230761, 7.193223, 7.193407, 7.193406 (stop): w = 7.193406698 (the
// surcharge fed into the last round); layer 0's wedge (X = 1.76) stays short of
// the strip: w = 0. Final pass: k = 0.15 above; at the lower end of layer 1
// 0.15 (116 + 7.1934 + 80.8) / 123.1934 = 0.2484 -> 0.25, theta 14.04, Ka 0.5033.
TEST(SeismicIteration, ConvergesForAStripBehindTheWallTop) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -8.0, {{0, 2.0}, {0, -8.0}});
  set_residual_water_level(0.0);
  design.conditions.seismic_coefficients[0] = 0.15;
  design.conditions.apparent_seismic_method = 2;
  set_strip(0, 3.0, 999.0, 20.0, 10.0);
  wallcalc::run.load_case = 1;
  wallcalc::prepare_case();
  wallcalc::compute_earth_pressure_stage();
  ASSERT_EQ(design.check_points[0].wall_point_count, 3);
  const auto& t = table(0);
  EXPECT_EQ(t.wedge_surcharge[0][0], 0.0);
  EXPECT_EQ(t.wedge_surcharge[0][1], 0.0);
  EXPECT_EQ(t.wedge_surcharge[1][0], 0.0);
  EXPECT_NEAR(t.wedge_surcharge[1][1], 7.193406698235, 1e-9);
  EXPECT_EQ(t.seismic_coefficient[1][0], 0.15);
  EXPECT_EQ(t.seismic_coefficient[1][1], 0.25);
  EXPECT_DOUBLE_EQ(t.seismic_angle[1][1], 14.04);
  EXPECT_EQ(t.active_coefficient[1][1], 0.5033);
  EXPECT_EQ(t.active_coefficient[0][0], 0.4073);
}

// The input apparent coefficient 0.2 on the same wall: with the option the upper end
// of the first submerged layer keeps the dry layer's 0.15; without it, it takes 0.2.
// (Ka for k 0.2: theta = 11.31, Ka = 0.4520.)
TEST(SeismicIteration, WaterLevelCoefficientOptionKeepsTheDryCoefficientAtTheWaterLevel) {
  for (int option : {0, 1}) {
    testing_support::ScratchDirectory dir;
    testing_support::reset_earth_pressure_state(1);
    set_wall_back(0, -8.0, {{0, 2.0}, {0, -8.0}});
    set_residual_water_level(0.0);
    design.conditions.seismic_coefficients[0] = 0.15;
    design.conditions.seismic_coefficients[1] = 0.2;
    design.conditions.apparent_seismic_method = 1;
    wallcalc::switches.water_level_coefficient_option = option;
    wallcalc::run.load_case = 1;
    wallcalc::compute_earth_pressure_stage();
    const auto& t = table(0);
    EXPECT_EQ(t.seismic_coefficient[1][0], option == 1 ? 0.15 : 0.2) << option;
    EXPECT_EQ(t.seismic_coefficient[1][1], 0.2) << option;
    EXPECT_EQ(t.active_coefficient[1][0], option == 1 ? 0.4073 : 0.4520) << option;
    EXPECT_DOUBLE_EQ(t.seismic_angle[1][1], 11.31) << option;
  }
}

// A strip of 1000 kN/m2 from x = 8 over a light submerged soil (gamma' 3): with
// a = 0 the wedge reaches x = 11.45 and w = 301.31; with that surcharge the
// apparent coefficient drops, the wedge ends at 7.99, short of the strip, and w = 0
// again. The surcharge swings between the two for ever.
TEST(SeismicIterationDeath, NoConvergenceWithinTheBoundTakesTheErrorPath) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{0, 1.0}, {0, -10.0}}, Soil{35, 15, 15, 18, 3, 13});
  set_residual_water_level(0.0);
  design.conditions.seismic_coefficients[0] = 0.1;
  design.conditions.apparent_seismic_method = 2;
  set_strip(0, 8.0, 999.0, 1000.0, 1000.0);
  wallcalc::run.load_case = 1;
  wallcalc::prepare_case();
  EXPECT_EXIT(wallcalc::compute_earth_pressure_stage(), testing::ExitedWithCode(1),
              testing_support::console_pattern(
                  "error: 検討点Aの第2層で地震時の破壊くさびの上載荷重の繰返し計算が"
                  "1000回で収束しません。"));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
  EXPECT_FALSE(testing_support::file_exists("VXQ12DAT.PDT"));
}

// Frictionless soil (phi = delta = 0, level ground) behind a vertical dry wall back
// from +1 to -10 at x0 = 0, a strip from x = 2 to 999 of 10 kN/m2, kh 0 (so theta 0 in
// the seismic form too): the plane at 45 degrees, Ka = 1 at every end. The top end has
// no strip over x0: w = 0; the lower end's wedge reaches X = 11 / tan 45 = 11:
// w = 10 (11 - 2) / 11 = 8.181818 (in the seismic form the second round reproduces it).
TEST(FrictionlessSoil, PlaneAt45DegreesAndKOneInBothForms) {
  for (int load_case : {0, 1}) {
    testing_support::ScratchDirectory dir;
    testing_support::reset_earth_pressure_state(1);
    set_wall_back(0, -10.0, {{0, 1.0}, {0, -10.0}}, Soil{0, 0, 0, 18, 10, 20});
    set_residual_water_level(-20.0);
    set_strip(0, 2.0, 999.0, 10.0, 10.0);
    wallcalc::run.load_case = load_case;
    wallcalc::prepare_case();
    wallcalc::compute_earth_pressure_stage();
    const auto& t = table(0);
    const double plane = load_case == 0 ? 45.0 : 45.0 * kDegree;  // degrees / radians
    for (int e = 0; e < 2; ++e) {
      EXPECT_NEAR(t.failure_angle[0][e], plane, 1e-12) << load_case << e;
      EXPECT_EQ(t.active_coefficient[0][e], 1.0) << load_case << e;
    }
    EXPECT_EQ(t.wedge_surcharge[0][0], 0.0) << load_case;
    EXPECT_NEAR(t.wedge_surcharge[0][1], 90.0 / 11.0, 1e-9) << load_case;
  }
}

// A radicand that is still no number (here an angle that is none) ends the run through
// the error path, naming the formula.
TEST(NoNumberRadicandDeath, EndsTheRunNamingTheFormula) {
  const double none = std::numeric_limits<double>::quiet_NaN();
  testing_support::ScratchDirectory dir;
  EXPECT_EXIT(
      wallcalc::active_failure_angle(0.0, 0.0, 0.0, 0.0, none), testing::ExitedWithCode(1),
      testing_support::console_pattern("error: 砂質土主働崩壊角計算式の√内が数値になりません。"));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
  EXPECT_EXIT(
      wallcalc::active_earth_pressure_coefficient(0.0, 30.0 * kDegree, 0.0, 0.0, none),
      testing::ExitedWithCode(1),
      testing_support::console_pattern("error: 砂質土主働土圧係数計算式の√内が数値になりません。"));
}

// Two check points under a strip 2 m behind their top, reaching down to -5 and -10:
// with the option every end takes one lower-end surcharge.
TEST(WedgeSurchargeOption, TakesTheLastLayerOfTheCheckPointOrOfTheLastCheckPoint) {
  for (int option : {0, 1, 2}) {
    testing_support::ScratchDirectory dir;
    testing_support::reset_earth_pressure_state(2);
    set_wall_back(0, -5.0, {{5.0, 3.0}, {5.0, -2.0}, {5.0, -5.0}});
    set_wall_back(1, -10.0, {{5.0, 3.0}, {5.0, -2.0}, {5.0, -10.0}});
    set_residual_water_level(-20.0);
    set_strip(0, 7.0, 999.0, 10.0, 0.0);
    wallcalc::switches.wedge_surcharge_option = option;
    wallcalc::prepare_case();
    wallcalc::compute_earth_pressure_stage();
    // Lower ends (see StripBehindTheTopCountsByItsOverlapWithTheWedge):
    // -2: 3.873409; -5: X = 5 + 8 x 0.6528917 = 10.223133, w = 6.170881; -10: 7.643619.
    const double at_minus2 = 3.873409166;
    const double last_of_a = 6.170880729;
    const double last_of_b = 7.643618910;
    if (option == 0) {
      EXPECT_EQ(table(0).wedge_surcharge[0][0], 0.0);
      EXPECT_NEAR(table(0).wedge_surcharge[0][1], at_minus2, 1e-8);
      EXPECT_NEAR(table(1).wedge_surcharge[1][1], last_of_b, 1e-8);
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      const double expected = option == 2 || i == 1 ? last_of_b : last_of_a;
      for (int j = 0; j < 2; ++j) {
        for (int e = 0; e < 2; ++e) {
          EXPECT_NEAR(table(i).wedge_surcharge[j][e], expected, 1e-8) << option << i << j << e;
        }
      }
    }
  }
}

// Stepped wall backs in the seismic case, dry (k = kh = 0.15 throughout), phi 30,
// delta 15, and a strip from x = 7 to 999 of 10 kN/m2 behind the top x0 = 5. An
// independent script of the formulas (python, math module) gives the failure angle
// zeta = 0.8479068493 rad (48.58148 deg), 1 / tan zeta = 0.8821931053, and:
//   wedge through (5, 0): X = 5 + 3 x 0.8821931 = 7.646579, w = 10 (X - 7) / (X - 5)
//     = 2.443075527;
//   wedge through (6, 0): X = 6 + 3 x 0.8821931 = 8.646579, w = 4.515407929;
//   lower end of the step wall, -10 at x 6: X = 6 + 13 x 0.8821931 = 17.468510,
//     w = 8.395959148; at x 5 (the repeated point): X = 16.468510, w = 8.256094352.
// The upper end of the layer below the step is the wedge through its own point, not
// the lower end of the step, which has no iteration of its own.
struct SteppedWallCase {
  const char* name;
  std::vector<std::pair<double, double>> points;
  double upper_of_lower_layer, lower_of_lower_layer;
  friend void PrintTo(const SteppedWallCase& c, std::ostream* os) { *os << c.name; }
};

class SeismicWedgeBelowAStep : public testing::TestWithParam<SteppedWallCase> {};

// The earth pressure stage of one dry check point (plane -10, kh 0.15) under the strip
// from x = 7 of 10 kN/m2 in both cases.
void run_stepped_wall(const std::vector<std::pair<double, double>>& points, int load_case,
                      int surcharge_option) {
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, points);
  set_residual_water_level(-20.0);
  design.conditions.seismic_coefficients[0] = 0.15;
  set_strip(0, 7.0, 999.0, 10.0, 10.0);
  wallcalc::switches.wedge_surcharge_option = surcharge_option;
  wallcalc::run.load_case = load_case;
  wallcalc::prepare_case();
  wallcalc::compute_earth_pressure_stage();
}

TEST_P(SeismicWedgeBelowAStep, UpperEndTakesTheWedgeThroughItsPoint) {
  const SteppedWallCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  run_stepped_wall(c.points, 1, 0);
  ASSERT_EQ(design.check_points[0].wall_point_count, 4);
  const auto& t = table(0);
  EXPECT_EQ(t.wedge_surcharge[0][0], 0.0);
  EXPECT_NEAR(t.wedge_surcharge[0][1], 2.443075527, 1e-8);
  EXPECT_NEAR(t.wedge_surcharge[2][0], c.upper_of_lower_layer, 1e-8);
  EXPECT_NEAR(t.wedge_surcharge[2][1], c.lower_of_lower_layer, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, SeismicWedgeBelowAStep,
    testing::Values(
        // Upper block back at x 5, lower at x 6: a horizontal step at 0.
        SteppedWallCase{"HorizontalStep",
                        {{5.0, 3.0}, {5.0, 0.0}, {6.0, 0.0}, {6.0, -10.0}},
                        4.515407929,
                        8.395959148},
        // The same point twice: the wedge of the upper end is that of the point above.
        SteppedWallCase{"RepeatedPoint",
                        {{5.0, 3.0}, {5.0, 0.0}, {5.0, 0.0}, {5.0, -10.0}},
                        2.443075527,
                        8.256094352}),
    [](const testing::TestParamInfo<SteppedWallCase>& info) {
      return std::string(info.param.name);
    });

// The stepped wall with a heel step at -10 (x 6 to 7) as its last layer, option 1:
// every end takes the lower end of the last layer with a thickness, the wall back at
// x 6 down to -10 (see above for the seismic 8.395959148; normal form: zeta 56.85982
// deg, 1 / tan zeta = 0.6528917, X = 6 + 13 x 0.6528917 = 14.487591, w = 10 (X - 7) /
// (X - 5) = 7.891983429), not the step, whose surcharge is never computed.
TEST(WedgeSurchargeOption, HeelStepTakesTheLastLayerWithAThickness) {
  for (int load_case : {0, 1}) {
    testing_support::ScratchDirectory dir;
    run_stepped_wall({{5.0, 3.0}, {5.0, 0.0}, {6.0, 0.0}, {6.0, -10.0}, {7.0, -10.0}}, load_case,
                     1);
    ASSERT_EQ(design.check_points[0].wall_point_count, 5);
    const double expected = load_case == 0 ? 7.891983429 : 8.395959148;
    for (int j = 0; j < 4; ++j) {
      for (int e = 0; e < 2; ++e) {
        EXPECT_NEAR(table(0).wedge_surcharge[j][e], expected, 1e-8) << load_case << j << e;
      }
    }
  }
}

// The wall back with a horizontal step at 0 (layer 1 of no thickness, x 5 to 6) under a
// strip from x 7: the normal form does not compute the step, so its dump line shows
// what its fields held before, here planted. An unbounded wedge end (+infinity in wxx)
// is written as its conversion writes it; NaN or -infinity there, and an infinite
// value in another column (the failure angle gt), end the run naming the dump.
struct PlantedDumpValue {
  const char* name;
  double wedge_end_x;
  double failure_angle;
  bool written;
};

class PlantedDumpValues : public testing::TestWithParam<PlantedDumpValue> {};

void run_normal_form_with_planted_step(const PlantedDumpValue& v) {
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{5.0, 3.0}, {5.0, 0.0}, {6.0, 0.0}, {6.0, -10.0}});
  set_residual_water_level(-20.0);
  set_strip(0, 7.0, 999.0, 10.0, 10.0);
  wallcalc::prepare_case();
  table(0).wedge_end_x[1] = v.wedge_end_x;
  table(0).failure_angle[1] = {v.failure_angle, v.failure_angle};
  wallcalc::prepare_backfill_soil();
  wallcalc::split_layers_at_residual_water();
  wallcalc::compute_active_coefficients_normal();
}

// Each in a process of its own, which the error path ends.
TEST_P(PlantedDumpValues, OnlyAnUnboundedWedgeEndIsWritten) {
  const PlantedDumpValue& v = GetParam();
  testing_support::ScratchDirectory dir;
  if (!v.written) {
    EXPECT_EXIT(run_normal_form_with_planted_step(v), testing::ExitedWithCode(1),
                testing_support::console_pattern(
                    "error: 出力ファイル (DAT_KSA.CSV) に書く値が数値になりません。"));
    EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
    return;
  }
  EXPECT_EXIT(
      {
        run_normal_form_with_planted_step(v);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  const std::vector<std::string> lines = testing_support::read_lines("DAT_KSA.CSV");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[4],
            " 1,0,   0.000,  0.00000,  0.00000,  0.00000,  0.00000,  0.00000,  0.00000,  "
            "0.00000,  0.00000,  0.00000,      inf");
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlantedDumpValues,
    testing::Values(
        PlantedDumpValue{"InfiniteWedgeEnd", std::numeric_limits<double>::infinity(), 0.0, true},
        PlantedDumpValue{"NaNWedgeEnd", std::numeric_limits<double>::quiet_NaN(), 0.0, false},
        PlantedDumpValue{"NegativeInfiniteWedgeEnd", -std::numeric_limits<double>::infinity(), 0.0,
                         false},
        PlantedDumpValue{"InfiniteFailureAngle", 0.0, std::numeric_limits<double>::infinity(),
                         false}),
    [](const testing::TestParamInfo<PlantedDumpValue>& info) {
      return std::string(info.param.name);
    });

// One dry layer at x0 = 5 from +3 to -10 (h 13, gamma h 13 x 18 = 234), a strip from
// x = 8 to 999 of 10 kN/m2 in both cases; the normal case first, then the seismic.
//   normal: zeta = 56.85982 deg, X = 5 + 13 / tan zeta = 13.48759,
//     w = 10 (X - 8) / (X - 5) = 6.46543; k and theta not yet written (0).
//   seismic iteration: k = 0.15, theta = atan 0.15 = 0.14889 rad, zeta = 0.84791 rad
//     = 48.581484 deg = 48 deg 34 min 53.34 s, X = 16.46851, w = 7.38414 (the second
//     round reproduces it); Ka still that of the normal case, 0.30140.
//   final: theta 8.53 deg, zeta = 0.84792 rad, Ka 0.40730.
TEST(CoefficientDumps, ByteExactForOneLayerInBothCases) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{5.0, 3.0}, {5.0, -10.0}});
  set_residual_water_level(-20.0);
  design.conditions.seismic_coefficients[0] = 0.15;
  set_strip(0, 8.0, 999.0, 10.0, 10.0);
  wallcalc::prepare_case();
  wallcalc::compute_earth_pressure_stage();
  EXPECT_EQ(testing_support::read_bytes("DAT_KSA.CSV"),
            "j,k,gy,hh,gh,kh,th,ww,gt,ka,gt1,gt2,wxx\r\n"
            " 0,0,   3.000, 13.00000,234.00000,  0.00000,  0.00000,  0.00000, 56.85982,  "
            "0.30140,234.00000,234.00000, 13.48759\r\n"
            ",1,,,,  0.00000,  0.00000,  6.46543, 56.85982,  0.30140,,,\r\n"
            "\r\n");
  wallcalc::run.load_case = 1;
  wallcalc::prepare_case();
  wallcalc::compute_earth_pressure_stage();
  EXPECT_EQ(testing_support::read_bytes("DAT_KSB.CSV"),
            "j,k,gy,hh,gh,kh,th,ww,gt,ka,gt1,gt2,wxx\r\n"
            " 0,0,   3.000, 13.00000,234.00000,  0.15000,  0.14889,  0.00000,  0.84791,  "
            "0.30140,234.00000,234.00000, 16.46851\r\n"
            ",1,,,,  0.15000,  0.14889,  7.38414,  0.84791,  0.30140,,,\r\n"
            "0,0.84790685,48.58148389,48-34-53.34\r\n"
            "\r\n"
            "\r\n");
  EXPECT_EQ(testing_support::read_bytes("DAT_KSC.CSV"),
            "j,k,gy,hh,gh,kh,th,ww,gt,ka,gt1,gt2\r\n"
            " 0,0,   3.000, 13.00000,234.00000,  0.15000,  8.53000,  0.00000,  0.84792,  "
            "0.40730,234.00000,234.00000\r\n"
            ",1,,,,  0.15000,  8.53000,  7.38414,  0.84792,  0.40730,,\r\n"
            "\r\n"
            "\r\n");
}

}  // namespace

namespace {

// The bundled example with a backfill slope of 35 degrees, steeper than its
// friction angle of 30: both radicands turn negative at the first layer end.
void example_with_steep_backfill() {
  testing_support::copy_example_directory();
  std::vector<std::string> lines = testing_support::read_lines("vxqjkn.cal");
  lines.at(30) = "35.0";  // line 31: ground slope of the backfill
  testing_support::write_host_file("vxqjkn.cal", lines);
  testing_support::write_bytes("mode.flg", "7\r\n");  // left by an earlier run
}

// The bundled example with frictionless backfill: the friction angle and both wall
// friction angles 0 (lines 32, 34, 36), level ground behind vertical wall backs. Every
// layer end of every case gets K = 1 (see the table above); the normal case and the
// wave-trough case take the plane at 45 degrees, the seismic case (kh 0.15, no strip
// edge behind the top: no iteration) at right angles, 1.5708 rad.
TEST(FrictionlessBackfillProcess, RunsWithKOneAndNoNonNumber) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::vector<std::string> lines = testing_support::read_lines("vxqjkn.cal");
  for (int index : {31, 33, 35}) lines.at(index) = "0.0,0,0,0,0,0,0,0";
  testing_support::write_host_file("vxqjkn.cal", lines);
  auto result = testing_support::run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "0\r\n");
  EXPECT_EQ(testing_support::files_holding_non_numbers(), std::vector<std::string>{});
  // gt (the failure angle) and ka, fields 8 and 9 (from 0) of every value line of a
  // dump, the upper and the lower end's alike; the head line and empty lines skipped.
  auto dump_values = [](const std::string& name, int field) {
    std::vector<std::string> values;
    for (const std::string& line : testing_support::read_lines(name)) {
      if (line.empty() || line[0] == 'j') continue;
      size_t from = 0;
      for (int k = 0; k < field; ++k) from = line.find(',', from) + 1;
      values.push_back(line.substr(from, line.find(',', from) - from));
    }
    return values;
  };
  for (const char* name : {"DAT_KSA.CSV", "DAT_KSC.CSV"}) {
    const std::vector<std::string> ka = dump_values(name, 9);
    EXPECT_EQ(ka, std::vector<std::string>(ka.size(), "  1.00000")) << name;
    EXPECT_GE(ka.size(), 4u) << name;
  }
  const std::vector<std::string> normal_plane = dump_values("DAT_KSA.CSV", 8);
  EXPECT_EQ(normal_plane, std::vector<std::string>(normal_plane.size(), " 45.00000"));
  const std::vector<std::string> seismic_plane = dump_values("DAT_KSC.CSV", 8);
  EXPECT_EQ(seismic_plane, std::vector<std::string>(seismic_plane.size(), "  1.57080"));
  // The coefficient pages of check points A and B in the three cases: K = 1 in the last
  // column of every layer row.
  for (const char* page :
       {"M_DKS0A.PFM", "M_DKS0B.PFM", "M_DKS1A.PFM", "M_DKS1B.PFM", "M_DKS2A.PFM", "M_DKS2B.PFM"}) {
    int rows = 0;
    for (const std::string& line : testing_support::read_lines(page)) {
      if (line.find("～") == std::string::npos) continue;
      ++rows;
      EXPECT_EQ(line.substr(line.size() - std::string("│1.0000│").size()), "│1.0000│")
          << page << ": " << line;
    }
    EXPECT_GE(rows, 1) << page;
  }
}

const std::string kCoefficientWarning =
    "waring: 砂質土主働土圧係数計算式の√内が負の値になりました．\n\n"
    "      0.0として計算を続行しますか？\n[y/N] ";
const std::string kFailureAngleWarning =
    "waring: 砂質土主働崩壊角計算式の√内が負の値になりました．\n\n"
    "        主働崩壊角を0.0として計算を続行しますか？\n[y/N] ";

TEST(NegativeRadicandWarning, YesGoesOnWithTheSubstitute) {
  testing_support::ScratchDirectory dir;
  example_with_steep_backfill();
  std::string answers;
  for (int k = 0; k < 400; ++k) answers += "y\n";
  auto result = testing_support::run_program(WALLCALC_EXE, answers);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "0\r\n");
  ASSERT_GE(result.err.size(), kCoefficientWarning.size() + kFailureAngleWarning.size());
  EXPECT_EQ(result.err.substr(0, kCoefficientWarning.size() + kFailureAngleWarning.size()),
            kCoefficientWarning + kFailureAngleWarning);
  EXPECT_NE(result.err.find("END: 引き波時 正常終了しました。"), std::string::npos);
  // Radicand 0: Ka = cos^2 30 / (cos 15 (1 + 0)^2) = 0.75 / 0.965926 = 0.7765.
  EXPECT_NE(testing_support::read_bytes("DAT_KSA.CSV").find(",  0.77650,"), std::string::npos);
  EXPECT_TRUE(testing_support::file_exists("VXQ22DAT.PDT"));
}

// The steep backfill with the strip starting 1 m behind the wall tops (x0 = 11.0) instead
// of at them: the strip has an edge behind the top, so every layer end has a failure
// wedge, and Yes to the failure angle's warning makes its plane horizontal. The wedge
// then never meets the ground: its end x (wxx, the 13th field of the upper end's line
// of KSA and KSB) is infinite, the one value of the run that is not a number; the pages
// and every other file stay finite and the run goes to its end.
TEST(NegativeRadicandWarning, YesToAHorizontalPlaneRunsToItsEndWithAnUnboundedWedge) {
  testing_support::ScratchDirectory dir;
  example_with_steep_backfill();
  testing_support::replace_line("vxqjkn.cal", 27, "12.00,0.00,0.00,0.00");
  std::string answers;
  for (int k = 0; k < 400; ++k) answers += "y\n";
  auto result = testing_support::run_program(WALLCALC_EXE, answers);
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "0\r\n");
  EXPECT_NE(result.err.find(kFailureAngleWarning), std::string::npos);
  EXPECT_NE(result.err.find("END: 引き波時 正常終了しました。"), std::string::npos);
  std::vector<std::string> non_numbers = testing_support::files_holding_non_numbers();
  std::sort(non_numbers.begin(), non_numbers.end());
  EXPECT_EQ(non_numbers,
            (std::vector<std::string>{"DAT_KSA.CSV holds inf", "DAT_KSB.CSV holds inf"}));
  for (const char* name : {"DAT_KSA.CSV", "DAT_KSB.CSV"}) {
    int unbounded = 0;
    for (const std::string& line : testing_support::read_lines(name)) {
      std::vector<std::string> fields;
      for (size_t from = 0;;) {
        const size_t comma = line.find(',', from);
        fields.push_back(line.substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
      for (size_t f = 0; f < fields.size(); ++f) {
        if (fields[f].find("inf") == std::string::npos) continue;
        EXPECT_TRUE(f == 12 && fields[1] == "0" && fields[f] == "      inf")
            << name << ": " << line;
        ++unbounded;
      }
    }
    // The upper end's line of each layer of both check points: 4 in KSA, as in KSB.
    EXPECT_EQ(unbounded, 4) << name;
  }
}

class NegativeRadicandStop : public testing::TestWithParam<std::string> {};

// No ends the run at once, as an error does: the run has not done its work, so the
// earlier run's flag gives way to "-1", with exit code 1 and no message after the
// question.
TEST_P(NegativeRadicandStop, EndsAtOnceWithExitCodeOneAndTheFlagOfAnError) {
  testing_support::ScratchDirectory dir;
  example_with_steep_backfill();
  auto result = testing_support::run_program(WALLCALC_EXE, GetParam());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, kCoefficientWarning);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
  EXPECT_FALSE(testing_support::file_exists("VXQ02DAT.PDT"));
}

INSTANTIATE_TEST_SUITE_P(Answers, NegativeRadicandStop, testing::Values("n\n", "no\n", ""),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param.empty()    ? std::string("NoInput")
                                  : info.param == "n\n" ? std::string("N")
                                                        : std::string("No");
                         });

// The captions of the two questions are "waring", the system's own spelling (the base
// reaction's question has "Waring"): users and hosts know the boxes by it, so it is not
// to be corrected. Each box writes its caption before ": " on standard error and ends
// with the prompt; Yes to the first asks the second, No to that ends the run.
TEST(NegativeRadicandWarning, CaptionsKeepTheSystemsSpellingWaring) {
  testing_support::ScratchDirectory dir;
  example_with_steep_backfill();
  auto result = testing_support::run_program(WALLCALC_EXE, "y\nn\n");
  EXPECT_EQ(result.exit_code, 1);
  std::vector<std::string> captions;
  const std::string prompt = "[y/N] ";
  for (size_t at = 0; at < result.err.size();) {
    captions.push_back(result.err.substr(at, result.err.find(": ", at) - at));
    const size_t end = result.err.find(prompt, at);
    if (end == std::string::npos) break;
    at = end + prompt.size();
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"waring", "waring"})) << result.err;
  // Six letters: a sweep that turns every "waring" into "warning" fails here too.
  for (const std::string& caption : captions) EXPECT_EQ(caption.size(), 6u) << caption;
}

// One wall of 6 m by 12 (+2 ... -10, check point A at its foot) whose back steps out
// 2 m over the 1.5 m from -5 to -6.5: that layer's back lies 53.1 degrees from the
// vertical (with the point at R.W.L. +0.6 it is layer 3). One backfill soil, phi 32,
// delta 15 in both cases, the input apparent seismic coefficient 0.42 below R.W.L.
// (theta = atan 0.42 = 22.78); one strip from the wall top at 4 on; no wave trough.
wall_files::PolygonWall wall_with_a_flat_step() {
  return {{{{0, -10}, {0, 2}, {4, 2}, {4, -5}, {6, -6.5}, {6, -10}}},
          {{0.0, -10.0, {0}, {{4, 2}, {4, -5}, {6, -6.5}, {6, -10}}}},
          {{10, "1"},
           {11, "0.15,0.42,0.15,0,0,0,0,0"},
           {20, "1"},
           {21, "0,0,0"},
           {27, "4.00,0.00,0.00,0.00"},
           {32, "32.0,0,0,0,0,0,0,0"},
           {34, "15.0,0,0,0,0,0,0,0"},
           {36, "15.0,0,0,0,0,0,0,0"},
           {202, "0"}}};
}

// In the seismic case the step has delta + psi + theta = 15 + 53.1 + 22.78 > 90: both
// radicands are negative, and after Yes to both warnings the coefficient keeps
// cos(delta + psi + theta) < 0 in its denominator: Ka = cos^2(32 - 53.1 - 22.78) /
// (cos 22.78 cos^2 53.1 cos 90.88) = -101.7742, an earth pressure that would pull the
// wall back and let it pass (sliding 1.666, overturning 3.478 before). The run ends
// there, naming the case, the check point and the layer; the normal case, which has
// no seismic angle, is in the result file.
TEST(NegativeActiveCoefficient, EndsTheRunNamingTheCaseThePointAndTheLayer) {
  std::string answers;
  for (int k = 0; k < 100; ++k) answers += "y\n";
  const wall_files::PlacedRun run =
      wall_files::run_wall(wall_with_a_flat_step(), 0.0, 0.0, answers);
  EXPECT_EQ(run.exit_code, 1);
  const std::string message =
      "error: 地震時の検討点Aの第3層で主働土圧係数 Ka (-101.7742) が負の値になりました。\n"
      "壁面摩擦角δ、壁面の傾斜角ψ、地震合成角θの和が 90° 以上では"
      "主働崩壊くさびが成り立ちません。\n"
      "土圧作用点と土質定数を確認してください。\n";
  ASSERT_GE(run.err.size(), message.size());
  EXPECT_EQ(run.err.substr(run.err.size() - message.size()), message);
  EXPECT_NE(run.err.find(kCoefficientWarning), std::string::npos);
  // The normal case only: its digit 0, and no block of case 1.
  ASSERT_EQ(run.stability_lines.size(), 6u);
  EXPECT_EQ(run.stability_lines[1], "0");
}

// The wall of the step, its back at 45 degrees from +2 down to 0 instead (x 4 to 6), phi
// 35, delta 10, beta 0: the failure angle of its two layers above the vertical back is
// the formula's limit 77.917 (see the table), not 90. With the strip 2 m behind the top
// (x 6) the wedges reach under it: Sigma P_H 242.553 (237.296 with a plane of 90 degrees;
// 242.556 with beta 0.001, where the formula is finite), sliding 2.034 (2.066),
// overturning 2.266 (2.319), toe 401.442 (394.401). The same at x + 4 and x + 3.7.
wall_files::PolygonWall wall_with_a_45_degree_back() {
  return {{{{0, -10}, {0, 2}, {4, 2}, {6, 0}, {6, -10}}},
          {{0.0, -10.0, {0}, {{4, 2}, {6, 0}, {6, -10}}}},
          {{20, "1"},
           {21, "0,0,0"},
           {27, "6.00,0.00,0.00,0.00"},
           {32, "35.0,0,0,0,0,0,0,0"},
           {34, "10.0,0,0,0,0,0,0,0"},
           {36, "10.0,0,0,0,0,0,0,0"},
           {202, "0"}}};
}

TEST(FailureAngleProcess, TheLimitAtNinetyDegreesGivesTheWedgeItsWidth) {
  const wall_files::PlacedRun run = wall_files::run_wall(wall_with_a_45_degree_back(), 0.0, 0.0, "",
                                                         {"DAT_KSA.CSV", "M_ANT0A.PFM"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.kept[0].find(", 77.91684,  0.84540, 25.20000, 25.20000,  5.69970\r\n"),
            std::string::npos)
      << run.kept[0];
  EXPECT_NE(run.kept[1].find("│    64.455│   242.553│     370.161│    1079.419│"),
            std::string::npos);
  ASSERT_GE(run.stability_lines.size(), 5u);
  EXPECT_EQ(run.stability_lines[3], "   2.034,   1.200,   2.266,   1.200");
  EXPECT_EQ(run.stability_lines[4], " 401.442, 500.000");
  for (double dx : {4.0, 3.7}) {
    const wall_files::PlacedRun moved = wall_files::run_wall(wall_with_a_45_degree_back(), dx);
    EXPECT_EQ(moved.stability_lines, run.stability_lines) << dx;
    EXPECT_EQ(moved.bearing_lines, run.bearing_lines) << dx;
  }
}

}  // namespace
