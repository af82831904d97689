// The wall stability report: the table form and the formula form of the page of a
// check point, the rows by case, and the wall base's surcharge for the bearing check.
//
// The golden pages are written out by hand from the page layout, line by line, with
// the values of the one-block wall (tests/support/wall_fixture.h) computed by hand:
//   sum V = 1469.000 + 128.882 = 1597.882, sum M_R = 3672.500 + 644.410 = 4316.910,
//   F_s = 0.6 x 1597.882 / 480.695 = 1.9945 -> 1.994, F_o = 4316.910 / 2164.872
//   = 1.9941 -> 1.994; d = 2152.038 / 1597.882 = 1.3468 -> 1.347, e = 2.5 - 1.347
//   = 1.153, B / 6 = 0.833.
#include "wallcalc/loads/stability_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "datalib/design_data.h"
#include "tests/support/test_support.h"
#include "tests/support/wall_fixture.h"
#include "wallcalc/loads/other_forces.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using testing_support::read_bytes;
using wall_fixture::set_one_block_wall;
using wallcalc::plane_force_summaries;
using wallcalc::run;

const std::string kPageHead =
    "\r\n"
    "\r\n"
    "    A点 < -10.000m 面 >\r\n";

// The force table of the one-block wall in the normal case, without surcharge rows.
const std::string kNormalForceTable =
    "   ┌──────────┬─────┬─────┬──────┬──────┐\r\n"
    "   │                    │ Ｖ (kN/m)│ Ｈ (kN/m)│Ｍ$SR$Z (kN･m/m)│Ｍ$SD$Z (kN･m/m)│\r\n"
    "   ├──────────┼─────┼─────┼──────┼──────┤\r\n"
    "   │土       圧         │   128.882│   480.695│     644.410│    2164.872│\r\n"
    "   │残 留 水 圧         │─────│     0.000│──────│       0.000│\r\n"
    "   │壁 体 重 量         │  1469.000│─────│    3672.500│──────│\r\n"
    "   │浮       力         │     0.000│─────│       0.000│──────│\r\n"
    "   ├──────────┼─────┼─────┼──────┼──────┤\r\n"
    "   │合       計         │  1597.882│   480.695│    4316.910│    2164.872│\r\n"
    "   └──────────┴─────┴─────┴──────┴──────┘\r\n";

std::string safety_factor_table(const char* sliding, const char* overturning) {
  return std::string(
             "   ┌───────────────────┬┬───────────────┐\r\n"
             "   │             滑        動             ││          転      倒          │\r\n"
             "   ├───────────────┬───┼┼───────────┬───┤\r\n"
             "   │         安全率   Ｆ          │許容値││      安全率  Ｆ      │許容値│\r\n"
             "   ├──────────┬────┼───┼┼──────┬────┼───┤\r\n"
             "   │ 0.600 x   1597.882 │        │      ││    4316.910│        │      │\r\n"
             "   │──────────│   1.994│") +
         sliding + "││──────│   1.994│" + overturning +
         "│\r\n"
         "   │        480.695     │        │      ││    2164.872│        │      │\r\n"
         "   └──────────┴────┴───┴┴──────┴────┴───┘\r\n";
}

void run_stages_of_the_case() {
  wallcalc::compute_other_forces_stage();
  wallcalc::write_stability_report();
}

struct TableFormCase {
  const char* name;
  double required_sliding, required_overturning;
  const char* sliding_cell;
  const char* overturning_cell;
  friend void PrintTo(const TableFormCase& c, std::ostream* os) { *os << c.name; }
};

const TableFormCase kTableFormCases[] = {
    {"AboveTheRequired", 1.2, 1.2, "≧1.20", "≧1.20"},
    {"BelowTheRequired", 2.0, 2.0, "＜2.00", "＜2.00"},
    // 1.994 against exactly 1.994 counts as reaching it.
    {"EqualToTheRequired", 1.994, 1.995, "≧1.99", "＜2.00"},
};

class StabilityTableForm : public ::testing::TestWithParam<TableFormCase> {};

// 3 head lines, 10 of the force table, 9 of the safety part: 22.
TEST_P(StabilityTableForm, ComparesTheFactorsWithTheRequiredOnes) {
  const TableFormCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  design.safety.sliding_safety_factor = {c.required_sliding, 1.0};
  design.safety.overturning_safety_factor = {c.required_overturning, 1.1};
  run_stages_of_the_case();
  EXPECT_EQ(read_bytes("VXQ05ANT.PDT"),
            "壁体の安定検討　　　　〈常  時〉\r\n"
            "   8   3   5   9   7   3        TEST01\r\n"
            "$1  VXQ_ANT0.PFM\r\n"
            "00  2-4\r\n"
            "$0  M_ANT0A.PFM\r\n");
  EXPECT_EQ(read_bytes("M_ANT0A.PFM"), "M_ANT0A.PFM\r\n22\r\n" + kPageHead + kNormalForceTable +
                                           safety_factor_table(c.sliding_cell, c.overturning_cell));
}

INSTANTIATE_TEST_SUITE_P(Factors, StabilityTableForm, ::testing::ValuesIn(kTableFormCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Design standard 3: the sliding factor and the eccentricity. The layout writes 38
// lines after the force table (two empty lines after the H line and three after the
// friction line included): 3 + 10 + 38 = 51.
TEST(StabilityFormulaForm, ChecksSlidingAndTheEccentricity) {
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  design.conditions.design_standard = 3;
  design.safety.sliding_safety_factor = {1.2, 1.0};
  run_stages_of_the_case();
  EXPECT_EQ(read_bytes("VXQ05ANT.PDT"),
            "壁体の安定検討　　　　〈常  時〉\r\n"
            "   8   3   5   9   7   3        TEST01\r\n"
            "$1  VXQ_ANT1.PFM\r\n"
            "00  2-4\r\n"
            "$0  M_ANT0A.PFM\r\n");
  EXPECT_EQ(read_bytes("M_ANT0A.PFM"),
            "M_ANT0A.PFM\r\n51\r\n" + kPageHead + kNormalForceTable +
                "\r\n"
                "\r\n"
                "   [1] 滑  動\r\n"
                "            μ･Ｖ       0.600 x   1597.882\r\n"
                "     Ｆ ＝ ──── ＝ ────────── ＝ 1.994\r\n"
                "              Ｈ               480.695\r\n"
                "\r\n"
                "\r\n"
                "     Ｆ ＝ 1.994  ≧  安全率 ＝ 1.200   ..... OK\r\n"
                "\r\n"
                "     ここに\r\n"
                "       Ｖ：荷重の鉛直合力                          (kN/m)\r\n"
                "       Ｈ：荷重の水平合力                          (kN/m)\r\n"
                "       μ：摩擦係数\r\n"
                "\r\n"
                "\r\n"
                "\r\n"
                "   [2] 転  倒\r\n"
                "            Ｍ$SR$Z － Ｍ$SD$Z         4316.910 -    2164.872\r\n"
                "     ｄ ＝ ────── ＝ ─────────────  ＝  1.347\r\n"
                "                Ｖ                   1597.882\r\n"
                "            Ｂ             5.000\r\n"
                "     ｅ ＝ ── － ｄ ＝ ──── -  1.347             ＝  1.153\r\n"
                "            ２               2\r\n"
                "      Ｂ       5.000\r\n"
                "     ── ＝ ────                                  ＝  0.833\r\n"
                "      ６        ６\r\n"
                "\r\n"
                "                           Ｂ\r\n"
                "     │ｅ│＝  1.153  ＞  ── ＝  0.833  ..... OUT\r\n"
                "                           ６\r\n"
                "\r\n"
                "     ここに\r\n"
                "       Ｍ$SR$Z：鉛直合力によるモーメント                (kN･m/m)\r\n"
                "       Ｍ$SD$Z：水平合力によるモーメント                (kN･m/m)\r\n"
                "        ｅ：合力の偏心量                            (m)\r\n"
                "        Ｂ：壁体底面幅                              (m)\r\n"
                "        ｄ：検討点から合力の作用点までの距離        (m)\r\n");
}

// Surcharge for the bearing capacity only, with a strip over the wall from x = 1:
// the item of the wall base is V = 4 x 10 = 40 at x_arm 3, M 120. The other forces
// stage leaves it out of the totals; the stability report adds it after the ordinary
// page and shows it on the wall base's extra page (3 + 10 + 1 lines).
TEST(StabilityBearingSurcharge, JoinsTheWallBaseTotalsAfterTheOrdinaryPage) {
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  design.conditions.wall_surcharge_mode = 3;
  wall_fixture::set_strip(0, 1.0, 999.0, 10.0, 5.0);
  design.safety.sliding_safety_factor = {1.2, 1.0};
  design.safety.overturning_safety_factor = {1.2, 1.1};
  wallcalc::compute_other_forces_stage();
  const wallcalc::PlaneForceSummary& g = plane_force_summaries[0];
  EXPECT_NEAR(g[wallcalc::kSumVerticalForce], 1597.882, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumResistingMoment], 4316.910, 1e-9);
  wallcalc::write_stability_report();
  EXPECT_NEAR(g[wallcalc::kSumVerticalForce], 1637.882, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumHorizontalForce], 480.695, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumResistingMoment], 4436.910, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumOverturningMoment], 2164.872, 1e-9);
  // The factors stay those without the surcharge.
  EXPECT_DOUBLE_EQ(wallcalc::stability_results[0].sliding_factor, 1.994);

  EXPECT_EQ(read_bytes("VXQ05ANT.PDT"),
            "壁体の安定検討　　　　〈常  時〉\r\n"
            "   8   3   5   9   7   3        TEST01\r\n"
            "$1  VXQ_ANT0.PFM\r\n"
            "00  2-4\r\n"
            "$0  M_ANT0A.PFM\r\n"
            "$0  M_ANZ0A.PFM\r\n");
  EXPECT_EQ(read_bytes("M_ANT0A.PFM"), "M_ANT0A.PFM\r\n22\r\n" + kPageHead + kNormalForceTable +
                                           safety_factor_table("≧1.20", "≧1.20"));
  EXPECT_EQ(read_bytes("M_ANZ0A.PFM"),
            "M_ANZ0A.PFM\r\n"
            "14\r\n"
            "\r\n"
            "\r\n"
            "    A点 < -10.000m 面 > 支持力検討では次表の上載荷重を考慮した値を使用する\r\n"
            "   ┌──────────┬─────┬─────┬──────┬──────┐\r\n"
            "   │                    │ Ｖ (kN/m)│ Ｈ (kN/m)│Ｍ$SR$Z (kN･m/m)│Ｍ$SD$Z (kN･m/m)│\r\n"
            "   ├──────────┼─────┼─────┼──────┼──────┤\r\n"
            "   │土       圧         │   128.882│   480.695│     644.410│    2164.872│\r\n"
            "   │残 留 水 圧         │─────│     0.000│──────│       0.000│\r\n"
            "   │壁 体 重 量         │  1469.000│─────│    3672.500│──────│\r\n"
            "   │浮       力         │     0.000│─────│       0.000│──────│\r\n"
            "   │上 載 荷 重  1      │    40.000│─────│     120.000│──────│\r\n"
            "   ├──────────┼─────┼─────┼──────┼──────┤\r\n"
            "   │合       計         │  1637.882│   480.695│    4436.910│    2164.872│\r\n"
            "   └──────────┴─────┴─────┴──────┴──────┘\r\n");
}

// The rows that depend on the case, in the seismic case with dynamic water and a
// force of both components, and in a wave-trough case.
TEST(StabilityForceTable, SeismicRowsWithDynamicWaterAndSurcharge) {
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  run.load_case = 1;
  design.conditions.dynamic_water_check = 1;
  design.conditions.external_force_count = {0, 1, 0};
  wall_fixture::set_force(1, 0, "船舶牽引力", 10.0, 20.0, 2.0, 1.0);
  wall_fixture::set_strip(0, 1.0, 999.0, 10.0, 5.0);
  wallcalc::PlaneForceSummary& g = plane_force_summaries[0];
  g[wallcalc::kSumSeismicInertia] = 176.28;
  g[wallcalc::kSumSeismicInertiaMoment] = 1410.24;
  g[wallcalc::kDynamicWaterForce] = 15.0;
  g[wallcalc::kDynamicWaterMoment] = 45.0;
  run_stages_of_the_case();
  const std::string page = read_bytes("M_ANT1A.PFM");
  // Head 3, table frame 6, earth, water, weight, buoyancy, dynamic water, one
  // surcharge row, one force row: 16, safety part 9 -> 25.
  EXPECT_THAT(page, ::testing::StartsWith("M_ANT1A.PFM\r\n25\r\n"));
  EXPECT_THAT(page,
              ::testing::HasSubstr(
                  "   │壁 体 重 量         │  1469.000│   176.280│    3672.500│    1410.240│\r\n"
                  "   │浮       力         │     0.000│─────│       0.000│──────│\r\n"
                  "   │動 水 圧            │─────│    15.000│──────│      45.000│\r\n"
                  "   │上 載 荷 重  1      │    20.000│     3.000│      60.000│      39.000│\r\n"
                  "   │船舶牽引力          │    10.000│    20.000│      20.000│     220.000│\r\n"
                  "   ├"));
}

TEST(StabilityForceTable, WaveTroughRowsAndNoSeismicInertia) {
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  design.conditions.wall_surcharge_mode = 2;
  design.wave.tide_name = {"H.W.L", "L.W.L", "任意潮位", ""};
  run.trough_phase = 1;
  run.trough_case = 0;
  design.conditions.dynamic_water_check = 1;
  wallcalc::PlaneForceSummary& g = plane_force_summaries[0];
  g[wallcalc::kNegativeWaveForce] = 30.0;
  g[wallcalc::kNegativeWaveForceMoment] = 60.0;
  g[wallcalc::kNegativeUplift] = 20.0;
  g[wallcalc::kNegativeUpliftMoment] = 40.0;
  run_stages_of_the_case();
  EXPECT_THAT(read_bytes("VXQ25ANT.PDT"),
              ::testing::StartsWith("壁体の安定検討　　　[引波時 H.W.L]\r\n"));
  const std::string page = read_bytes("M_ANT2A.PFM");
  EXPECT_THAT(page, ::testing::StartsWith("M_ANT2A.PFM\r\n24\r\n"));
  EXPECT_THAT(page, ::testing::HasSubstr(
                        "   │浮       力         │     0.000│─────│       0.000│──────│\r\n"
                        "   │引 き 波 波 力      │─────│    30.000│──────│      60.000│\r\n"
                        "   │負 の 揚 圧 力      │    20.000│─────│      40.000│──────│\r\n"
                        "   ├"));
}

}  // namespace
