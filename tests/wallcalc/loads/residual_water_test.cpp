// Residual water pressure: each of the five cases of a check point's page in its
// order, with the levels of the normal and the wave-trough cases and the water bottom
// at the plane or at the lowest wall-back point.
//
// The pages are written here line by line from the page layout; the numbers are
// worked out by hand (gamma_w 10.1, check plane -10), as each case says.
#include "wallcalc/loads/residual_water.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using Lines = std::vector<std::string>;

struct ResidualWaterCase {
  const char* name;
  double residual_level;
  double low_water;
  double wall_bottom;  // lowest wall-back point
  int bottom_option;
  int trough_phase;
  int tide_switch;  // residual_water_switch of the running tide
  double force;
  double moment;
  Lines page;
};

void PrintTo(const ResidualWaterCase& c, std::ostream* os) { *os << c.name; }

class ResidualWaterPage : public testing::TestWithParam<ResidualWaterCase> {};

TEST_P(ResidualWaterPage, WritesTheCaseAndLeavesItsForceAndMoment) {
  const ResidualWaterCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::reset_earth_pressure_state(1);
  testing_support::set_wall_back(0, -10.0, {{0.0, 3.0}, {0.0, c.wall_bottom}});
  testing_support::set_residual_water_level(c.residual_level);
  design.conditions.water_levels[datalib::kLowWaterLevel] = c.low_water;
  wallcalc::switches.residual_water_bottom_option = c.bottom_option;
  // In the wave-trough phase: the second tide at +0.5, the front water level with
  // rule 0.
  wallcalc::run.trough_phase = c.trough_phase;
  wallcalc::run.trough_case = c.trough_phase == 1 ? 1 : 0;
  design.wave.tide_level[1] = 0.5;
  design.wave.residual_water_switch[1] = c.tide_switch;
  wallcalc::plane_force_summaries[0][wallcalc::kResidualWaterPressure] = 9.0;
  wallcalc::plane_force_summaries[0][wallcalc::kResidualWaterPressureMoment] = 9.0;
  {
    wallcalc::ReportDocument document = wallcalc::create_report_document("DOC.PDT");
    EXPECT_EQ(wallcalc::write_residual_water_page(0, document), 0);
  }
  EXPECT_EQ(testing_support::read_lines("DOC.PDT"), Lines{"$0  " + c.page.front()});
  EXPECT_EQ(testing_support::read_lines(c.page.front()), c.page);
  EXPECT_NEAR(wallcalc::plane_force_summaries[0][wallcalc::kResidualWaterPressure], c.force, 1e-9);
  EXPECT_NEAR(wallcalc::plane_force_summaries[0][wallcalc::kResidualWaterPressureMoment], c.moment,
              1e-9);
}

const std::string kTitle = "    A点 < -10.000m 面 >";
const std::string kTop = "   ┌──┬──────────┬─────┬───┬──────┐";
const std::string kHead =
    "   │番号│       p$Sw$Z       ｈ  │Ｐ$Sw$Z (kN/m)│  ｙ  │Ｍ$SPW$Z(kN･m/m)│";
const std::string kSeparator = "   ├──┼──────────┼─────┼───┼──────┤";
const std::string kBottom = "   └──┴──────────┴─────┴───┴──────┘";

INSTANTIATE_TEST_SUITE_P(
    Cases, ResidualWaterPage,
    testing::Values(
        // 1. A tide whose residual water pressure is not considered, whatever the levels.
        ResidualWaterCase{
            "TideNotConsidered",
            1.0,
            0.0,
            -10.0,
            0,
            1,
            1,
            0.0,
            0.0,
            {"M_ZAN3A.PFM", "3", "", "", "    A点 < -10.000m 面 >    残留水圧は考慮しない"}},
        // 2. R.W.L. - L.W.L. = 0.0004 rounds to 0.000: no difference; both levels shown.
        ResidualWaterCase{"NoLevelDifference",
                          1.0004,
                          1.0,
                          -10.0,
                          0,
                          0,
                          0,
                          0.0,
                          0.0,
                          {"M_ZAN0A.PFM", "5", "", "", kTitle,
                           "   水位差が0.0のため、この検討面で残留水圧は作用しない",
                           "     R.W.L =  +1.000    前面水位 =  +1.000"}},
        // A negative difference reads the same.
        ResidualWaterCase{"NegativeLevelDifference",
                          -0.5,
                          0.0,
                          -10.0,
                          0,
                          0,
                          0,
                          0.0,
                          0.0,
                          {"M_ZAN0A.PFM", "5", "", "", kTitle,
                           "   水位差が0.0のため、この検討面で残留水圧は作用しない",
                           "     R.W.L =  -0.500    前面水位 =  +0.000"}},
        // 3. R.W.L. at the water bottom (the plane).
        ResidualWaterCase{
            "LevelAtTheBottom",
            -10.0,
            -12.0,
            -10.0,
            0,
            0,
            0,
            0.0,
            0.0,
            {"M_ZAN0A.PFM", "4", "", "", kTitle, "   この検討面で残留水圧は作用しない"}},
        // 4. L.W.L. -12 below the plane: h = 11, p_w = 10.1 x 11 = 111.100,
        //    P_w = 1/2 x 11 x 111.1 = 611.050 at 11 / 3 = 3.667, M = 2240.720.
        ResidualWaterCase{
            "TriangleOnly",
            1.0,
            -12.0,
            -10.0,
            0,
            0,
            0,
            611.050,
            2240.720,
            {"M_ZAN0A.PFM", "10", "", "", kTitle, kTop, kHead, kSeparator,
             "   │  1 │1/2 x111.100x 11.000│   611.050│ 3.667│   2240.720 │", kSeparator,
             "   │合計│                    │   611.050│      │   2240.720 │", kBottom}},
        // 5. R.W.L. +1, L.W.L. 0: h1 = 1, h2 = 10, p_w = 10.100; P1 = 5.050 at
        //    1/3 + 10 = 10.333 (M 52.182), P2 = 101.000 at 5.000 (M 505.000).
        ResidualWaterCase{
            "TriangleAndRectangle",
            1.0,
            0.0,
            -10.0,
            0,
            0,
            0,
            106.050,
            557.182,
            {"M_ZAN0A.PFM", "11", "", "", kTitle, kTop, kHead, kSeparator,
             "   │  1 │1/2 x 10.100x  1.000│     5.050│10.333│     52.182 │",
             "   │  2 │      10.100x 10.000│   101.000│ 5.000│    505.000 │", kSeparator,
             "   │合計│                    │   106.050│      │    557.182 │", kBottom}},
        // The water bottom at the lowest wall-back point -8, arms still from the plane:
        // h2 = 8, P2 = 80.800 at 4 + 2 = 6.000 (M 484.800); P1 at 1/3 + 8 + 2 = 10.333.
        ResidualWaterCase{
            "BottomAtTheLowestWallPoint",
            1.0,
            0.0,
            -8.0,
            1,
            0,
            0,
            85.850,
            536.982,
            {"M_ZAN0A.PFM", "11", "", "", kTitle, kTop, kHead, kSeparator,
             "   │  1 │1/2 x 10.100x  1.000│     5.050│10.333│     52.182 │",
             "   │  2 │      10.100x  8.000│    80.800│ 6.000│    484.800 │", kSeparator,
             "   │合計│                    │    85.850│      │    536.982 │", kBottom}},
        // Wave trough, rule 0: the front water level is the tide +0.5 (R.W.L. 1.0 as
        // the tide gives it with H.W.L. 2.0): h1 = 0.5, h2 = 10.5, p_w = 5.050;
        // P1 = 1.2625 -> 1.262 (tie to even) at 10.667 (M 13.462); P2 = 53.025 at
        // 5.250 (M 278.381).
        ResidualWaterCase{
            "TroughFrontIsTheTide",
            1.0,
            0.0,
            -10.0,
            0,
            1,
            0,
            54.287,
            291.843,
            {"M_ZAN3A.PFM", "11", "", "", kTitle, kTop, kHead, kSeparator,
             "   │  1 │1/2 x  5.050x  0.500│     1.262│10.667│     13.462 │",
             "   │  2 │       5.050x 10.500│    53.025│ 5.250│    278.381 │", kSeparator,
             "   │合計│                    │    54.287│      │    291.843 │", kBottom}}),
    [](const testing::TestParamInfo<ResidualWaterCase>& info) {
      return std::string(info.param.name);
    });

// Rule 1 in the wave-trough phase: the front water level is L.W.L., not the tide.
TEST(ResidualWaterPageTrough, RuleOneKeepsLowWaterInFront) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_earth_pressure_state(1);
  testing_support::set_wall_back(0, -10.0, {{0.0, 3.0}, {0.0, -10.0}});
  testing_support::set_residual_water_level(1.0);
  design.wave.tide_level[0] = 0.9;
  wallcalc::run.trough_phase = 1;
  wallcalc::switches.trough_water_level_rule = 1;
  {
    wallcalc::ReportDocument document = wallcalc::create_report_document("DOC.PDT");
    wallcalc::write_residual_water_page(0, document);
  }
  // As TriangleAndRectangle: L.W.L. 0 in front.
  EXPECT_NEAR(wallcalc::plane_force_summaries[0][wallcalc::kResidualWaterPressure], 106.050, 1e-9);
}

}  // namespace
