// Case preparation: the surcharge strips of a case and the slope rule, the residual
// water level of a wave-trough tide, and the restore of the inputs between tides.
#include "wallcalc/driver/case_preparation.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "datalib/design_data.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"
#include "wallcalc/loads/earth_pressure.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"

namespace {

using datalib::design;
using testing_support::set_strip;

struct StripCase {
  const char* name;
  std::array<std::array<double, 4>, 4> strips;  // from, to, q normal, q seismic
  double beta;
  int several_strips;
  std::array<int, 3> present_first;   // after the first call
  std::array<int, 3> present_second;  // after a second call
  std::array<std::array<double, 4>, 3> strips_after;
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class PrepareCaseStrips : public testing::TestWithParam<StripCase> {};

TEST_P(PrepareCaseStrips, SetsTheFlagsAndKeepsOneStripOnASlope) {
  const StripCase& c = GetParam();
  testing_support::reset_earth_pressure_state(1);
  for (int s = 0; s < 4; ++s) {
    set_strip(s, c.strips[s][0], c.strips[s][1], c.strips[s][2], c.strips[s][3]);
  }
  design.backfill.beta = c.beta;
  wallcalc::prepare_case();
  EXPECT_EQ(wallcalc::run.several_strips, c.several_strips);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(design.strips[s].present, c.present_first[s]) << s;
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(design.strips[s].x_from, c.strips_after[s][0]) << s;
    EXPECT_EQ(design.strips[s].x_to, c.strips_after[s][1]) << s;
    EXPECT_EQ(design.strips[s].q[0], c.strips_after[s][2]) << s;
    EXPECT_EQ(design.strips[s].q[1], c.strips_after[s][3]) << s;
  }
  wallcalc::prepare_case();
  for (int s = 0; s < 3; ++s) EXPECT_EQ(design.strips[s].present, c.present_second[s]) << s;
  EXPECT_EQ(wallcalc::run.several_strips, c.several_strips);
}

INSTANTIATE_TEST_SUITE_P(
    Strips, PrepareCaseStrips,
    testing::Values(
        StripCase{"TwoStripsOnLevelGround",
                  {{{2, 5, 10, 5}, {5, 999, 20, 10}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
                  0.0,
                  1,
                  {1, 1, 0},
                  {1, 1, 0},
                  {{{2, 5, 10, 5}, {5, 999, 20, 10}, {0, 0, 0, 0}}}},
        // The slope keeps strip 1 from its start to 999.0 and clears the others; the
        // flags of this call still count strip 2, the next call does not.
        StripCase{"TwoStripsOnASlope",
                  {{{2, 5, 10, 5}, {5, 999, 20, 10}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
                  5.0,
                  0,
                  {1, 1, 0},
                  {1, 0, 0},
                  {{{2, 999, 10, 5}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        // 0.0004 rounds to 0.000 on the thousandth: level ground.
        StripCase{"SlopeThatRoundsToZero",
                  {{{2, 5, 10, 5}, {5, 999, 20, 10}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
                  0.0004,
                  1,
                  {1, 1, 0},
                  {1, 1, 0},
                  {{{2, 5, 10, 5}, {5, 999, 20, 10}, {0, 0, 0, 0}}}},
        StripCase{"ValuesBelowTheThresholdAreNoStrip",
                  {{{0, 999, 10, 5}, {0.00005, 0.00009, -0.00009, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
                  0.0,
                  0,
                  {1, 0, 0},
                  {1, 0, 0},
                  {{{0, 999, 10, 5}, {0.00005, 0.00009, -0.00009, 0}, {0, 0, 0, 0}}}},
        StripCase{"TheFourthStripIsNeverLookedAt",
                  {{{0, 999, 10, 5}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 3, 4}}},
                  0.0,
                  0,
                  {1, 0, 0},
                  {1, 0, 0},
                  {{{0, 999, 10, 5}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
        StripCase{"ThreeStripsWithOnlyASeismicIntensity",
                  {{{0, 1, 0, 0}, {0, 0, 0, 0.001}, {1, 3, 2, 2}, {0, 0, 0, 0}}},
                  0.0,
                  1,
                  {1, 1, 1},
                  {1, 1, 1},
                  {{{0, 1, 0, 0}, {0, 0, 0, 0.001}, {1, 3, 2, 2}}}}),
    [](const testing::TestParamInfo<StripCase>& info) { return std::string(info.param.name); });

struct TroughLevelCase {
  const char* name;
  int rule;
  int decimals;
  double high_water;
  double low_water;
  double tide;
  double expected;
};

void PrintTo(const TroughLevelCase& c, std::ostream* os) { *os << c.name; }

class PrepareTroughCase : public testing::TestWithParam<TroughLevelCase> {};

TEST_P(PrepareTroughCase, SetsTheResidualWaterLevelFromTheTide) {
  const TroughLevelCase& c = GetParam();
  testing_support::reset_earth_pressure_state(1);
  wallcalc::switches.trough_water_level_rule = c.rule;
  wallcalc::switches.residual_water_decimals = c.decimals;
  design.conditions.water_levels[datalib::kHighWaterLevel] = c.high_water;
  design.conditions.water_levels[datalib::kLowWaterLevel] = c.low_water;
  // The tide of the running case is the one taken (here the second).
  wallcalc::run.trough_case = 1;
  design.wave.tide_level = {-5.0, c.tide, 7.0, 9.0};
  wallcalc::prepare_trough_case();
  EXPECT_DOUBLE_EQ(design.conditions.water_levels[datalib::kResidualWaterLevel], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PrepareTroughCase,
    testing::Values(
        // (2.0 - 0.5) / 3 + 0.5 = 1.0
        TroughLevelCase{"RuleZeroAThirdFromTheTideUpToHighWater", 0, 2, 2.0, 0.0, 0.5, 1.0},
        // (1.0 - 0.0) / 3 + 0.0 = 0.3333 -> 0.33
        TroughLevelCase{"RuleOneAThirdFromLowWaterUpToTheTide", 1, 2, 2.0, 0.0, 1.0, 0.33},
        TroughLevelCase{"ThreeDecimals", 1, 3, 2.0, 0.0, 1.0, 0.333},
        // (3.5 - 0.5) / 3 + 0.5 = 1.5: a tie goes to the even metre, 2
        TroughLevelCase{"WholeMetresTieGoesUpToEven", 0, 0, 3.5, 0.0, 0.5, 2.0},
        // (7.5 - 0.0) / 3 = 2.5: a tie goes to the even metre, 2
        TroughLevelCase{"WholeMetresTieGoesDownToEven", 1, 0, 2.0, 0.0, 7.5, 2.0}),
    [](const testing::TestParamInfo<TroughLevelCase>& info) {
      return std::string(info.param.name);
    });

TEST(PrepareTroughCaseDeath, DecimalsPastTheRangeOfANumberTakeTheErrorPath) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_earth_pressure_state(1);
  wallcalc::switches.residual_water_decimals = 9999;
  EXPECT_EXIT(wallcalc::prepare_trough_case(), testing::ExitedWithCode(1),
              testing_support::console_pattern(
                  "error: 土圧ＳＷファイル[DOATSU]第7行の残留水位の小数桁数 (9999) "
                  "では丸められません。"));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

// The driver's order in the wave-trough phase: restore, prepare the tide, run the
// earth pressure stage. Each tide finds the check point as loaded, so the point the
// stage inserts at one tide's level is gone at the next.
TEST(SnapshotInputs, RestoresTheCheckPointsBeforeEachTide) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_earth_pressure_state(1);
  testing_support::set_wall_back(0, -10.0, {{5.0, 3.0}, {5.0, -10.0}});
  design.conditions.backfill_soil_type = 1;
  design.backfill.phi[0] = 30.0;
  design.backfill.delta[0] = {15.0, 15.0};
  design.backfill.gamma[0] = {18.0, 10.0, 20.0};
  design.conditions.water_levels[datalib::kHighWaterLevel] = 2.0;
  design.wave.tide_level = {0.5, -1.0, 0.0, 0.0};
  wallcalc::switches.residual_water_decimals = 2;
  wallcalc::snapshot_inputs(0);
  wallcalc::run.trough_phase = 1;

  // Tide 1: (2.0 - 0.5) / 3 + 0.5 = 1.0.  Tide 2: (2.0 + 1.0) / 3 - 1.0 = 0.0.
  const double levels[2] = {1.0, 0.0};
  for (int tide = 0; tide < 2; ++tide) {
    wallcalc::run.trough_case = tide;
    wallcalc::snapshot_inputs(1);
    EXPECT_EQ(design.check_points[0].wall_point_count, 2) << tide;
    EXPECT_EQ(design.check_points[0].soil.phi[1], 30.0) << tide;  // the file's own soil
    wallcalc::prepare_trough_case();
    wallcalc::compute_earth_pressure_stage();
    const datalib::CheckPoint& p = design.check_points[0];
    ASSERT_EQ(p.wall_point_count, 3) << tide;
    EXPECT_DOUBLE_EQ(p.wall_point_y[1], levels[tide]) << tide;
    EXPECT_DOUBLE_EQ(p.wall_point_y[2], -10.0) << tide;
  }
}

TEST(SnapshotInputs, SavesTheBackfillAndAllFifteenCheckPointsWhole) {
  testing_support::reset_earth_pressure_state(2);
  design.backfill.beta = 4.0;
  design.check_points[14].wall_point_count = 7;  // beyond the count in use
  design.check_points[0].soil.gamma[15] = {1.0, 2.0, 3.0};
  wallcalc::snapshot_inputs(0);
  design.backfill.beta = 0.0;
  design.check_points[14].wall_point_count = 0;
  design.check_points[0].soil.gamma[15] = {0.0, 0.0, 0.0};
  design.strips[0].x_to = 12.0;  // not part of the snapshot
  wallcalc::snapshot_inputs(2);  // any mode but 0 restores
  EXPECT_EQ(design.backfill.beta, 4.0);
  EXPECT_EQ(design.check_points[14].wall_point_count, 7);
  EXPECT_EQ(design.check_points[0].soil.gamma[15][2], 3.0);
  EXPECT_EQ(design.strips[0].x_to, 12.0);
}

}  // namespace
