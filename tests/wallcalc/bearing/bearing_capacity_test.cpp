// The bearing capacity of the foundation ground, run through the base reaction stage
// on fixtures set directly: the spread of the reaction, sandy ground, clay by design
// standard, SCP-improved ground, the summary forms, and the stops of the run.
//
// Expected values are worked out by hand from the formulas (the arithmetic in the
// comments; checked with a few lines of python). The common wall base: V 500, M_R 2500,
// B 12, so q1 62.5, q2 20.834, b 12; base y0 -10, residual water level 0.5, every
// submerged unit weight 10, Fs 2.5 (bearing_fixture.h).
#include "wallcalc/bearing/bearing_capacity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "tests/support/bearing_fixture.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/driver/run_records.h"
#include "wallcalc/run/switch_files.h"

namespace {

using datalib::design;
using testing_support::host_text;
using testing_support::read_bytes;
using wallcalc::base_reaction;
using wallcalc::bearing_check_result;

// The document from its first bearing form on.
std::string bearing_pages() {
  std::string text = read_bytes("VXQ07HSJ.PDT");
  size_t at = text.find("$1  VXQ_JBK0.PFM");
  return at == std::string::npos ? std::string() : text.substr(at);
}

bool contains(const std::string& text, const std::vector<std::string>& lines) {
  return text.find(host_text(lines)) != std::string::npos;
}

struct FrictionCase {
  int code;
  double phi;  // sqrt(a x 20) + d to 0.1
};

class FrictionAngle : public ::testing::TestWithParam<FrictionCase> {};

// sqrt(240) = 15.492, sqrt(400) = 20, sqrt(300) = 17.321.
TEST_P(FrictionAngle, FromMeanNValueTwenty) {
  EXPECT_TRUE(wallcalc::has_friction_angle_formula(GetParam().code));
  EXPECT_DOUBLE_EQ(wallcalc::friction_angle_from_n_value(GetParam().code, 20.0), GetParam().phi);
}

INSTANTIATE_TEST_SUITE_P(Codes, FrictionAngle,
                         ::testing::Values(FrictionCase{1, 30.5}, FrictionCase{2, 35.5},
                                           FrictionCase{3, 40.5}, FrictionCase{4, 35.0},
                                           FrictionCase{5, 32.3}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

TEST(FrictionAngle, OtherCodesHaveNoFormula) {
  EXPECT_FALSE(wallcalc::has_friction_angle_formula(0));
  EXPECT_FALSE(wallcalc::has_friction_angle_formula(6));
}

struct SplitCase {
  const char* name;
  double water_level;  // layer of thickness 2 with its top at -10
  bool lower_end_dry;
  wallcalc::WaterState state;
  double dry, submerged;
  friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

class WaterSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(WaterSplit, SplitsTheLayerByTheResidualWaterLevel) {
  const SplitCase& c = GetParam();
  wallcalc::reset_run_records();
  design.conditions.water_levels[datalib::kResidualWaterLevel] = c.water_level;
  wallcalc::WaterSplit split = wallcalc::split_layer_at_water(2.0, -10.0, c.lower_end_dry);
  EXPECT_EQ(split.state, c.state);
  EXPECT_DOUBLE_EQ(split.dry, c.dry);
  EXPECT_DOUBLE_EQ(split.submerged, c.submerged);
}

using wallcalc::WaterState;
INSTANTIATE_TEST_SUITE_P(
    Levels, WaterSplit,
    ::testing::Values(SplitCase{"Above", -9.0, false, WaterState::kSubmerged, 0.0, 2.0},
                      SplitCase{"AtTheTop", -10.0, false, WaterState::kSplit, 0.0, 2.0},
                      SplitCase{"Inside", -10.5, false, WaterState::kSplit, 0.5, 1.5},
                      SplitCase{"AtTheBottom", -12.0, false, WaterState::kSplit, 2.0, 0.0},
                      SplitCase{"AtTheBottomLowerEndDry", -12.0, true, WaterState::kDry, 2.0, 0.0},
                      SplitCase{"AtTheTopLowerEndDry", -10.0, true, WaterState::kSplit, 0.0, 2.0},
                      SplitCase{"Below", -12.5, false, WaterState::kDry, 2.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

class FoundationBearing : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::reset_bearing_state(); }
  void run_stage(double horizontal = 100.0) {
    testing_support::set_wall_base({.h = horizontal});
    ASSERT_EQ(wallcalc::compute_bearing_capacity_stage(), 0);
  }
  testing_support::ScratchDirectory dir_;
};

// theta = atan(100 / 500) = 11.31 -> 11.3; t = tan 41.3 + tan 18.7 = 1.217003;
// B' = 1.217003 x 2 + 12 = 14.434; the mound lies below the water: W = 10 x 2 = 20;
// q1' = 12 / 14.434 x 62.5 + 20 = 71.961 (up), q2' = 12 / 14.434 x 20.834 + 20 = 37.321;
// capacity = (0.5 x 10 x 14.434 x 20 + 20 x 25) / 2.5 + 10 x 1 = 787.360; 71.961 <= it.
TEST_F(FoundationBearing, SandySectionPagesAndValues) {
  testing_support::set_sections({testing_support::sandy_section()});
  run_stage();
  EXPECT_DOUBLE_EQ(base_reaction.load_inclination, 11.3);
  EXPECT_DOUBLE_EQ(bearing_check_result.spread_width[0], 14.434);
  EXPECT_DOUBLE_EQ(bearing_check_result.q1_spread[0], 71.961);
  EXPECT_DOUBLE_EQ(bearing_check_result.q2_spread[0], 37.321);
  EXPECT_DOUBLE_EQ(bearing_check_result.sandy_capacity[0], 787.360);
  EXPECT_EQ(bearing_pages(), host_text({
                                 "$1  VXQ_JBK0.PFM    VXQ_JBK0.PZK",
                                 "$0  VXQ_JBK1.PFM",
                                 "$0  VXQ_JBK2.PFM",
                                 "00  a) ",
                                 "$1  VXQ_JBS7.PFM",
                                 "00  Ａ断面",
                                 "01  （砂質土）",
                                 "$0  VXQ_JBS2.PFM    VXQ_JBS2.PZK",
                                 "00  -12.000",
                                 "01  [砂質土地盤]",
                                 "02   100.000",
                                 "03   500.000",
                                 "04   11.3",
                                 "13   11.3",
                                 "05  12.000",
                                 "06   2.000",
                                 "07  14.434",
                                 "08   62.500",
                                 "09  10.000x 2.000",
                                 "10   71.961",
                                 "11   20.834",
                                 "12   37.321",
                                 "$0  VXQ_JBS1.PFM",
                                 "04   35",
                                 "05   20.00",
                                 "06   25.00",
                                 "07  0.5",
                                 "08   2.5",
                                 "09  10.000",
                                 "10  14.434",
                                 "11  10.000x 2.000x 25.00)",
                                 "12  10.000x 1.000",
                                 "14   787.360",
                                 "15   71.961",
                                 "16  ≦",
                                 "17  ＯＫ",
                                 "$E",
                             }));
}

// With an N-value formula the page shows N, a, d and the angle; the capacity is the same.
TEST_F(FoundationBearing, SandySectionWithAngleFromNValue) {
  datalib::BearingSection s = testing_support::sandy_section();
  s.friction_angle_formula = 1;
  testing_support::set_sections({s});
  run_stage();
  EXPECT_TRUE(contains(bearing_pages(), {"$0  VXQ_JBS3.PFM    VXQ_JBS3.PZK", "00   20.0", "01   12",
                                         "02   15", "03  30.5", "04   35"}))
      << bearing_pages();
  EXPECT_DOUBLE_EQ(bearing_check_result.sandy_capacity[0], 787.360);
}

// The water level at the base: the mound is split with no dry part, in both the
// spread and the sandy ground terms; the values do not change (18 x 0 + 10 x 2 = 20).
TEST_F(FoundationBearing, WaterAtTheBaseGivesTheSplitForms) {
  design.conditions.water_levels[datalib::kResidualWaterLevel] = -10.0;
  testing_support::set_sections({testing_support::sandy_section()});
  run_stage();
  const std::string pages = bearing_pages();
  EXPECT_TRUE(contains(pages, {"09  18.000x 0.000+10.000x 2.000", "10   71.961"})) << pages;
  EXPECT_TRUE(contains(pages, {"11  (18.000x 0.000+10.000x 2.000)x 25.00)", "12  10.000x 1.000"}))
      << pages;
  EXPECT_DOUBLE_EQ(bearing_check_result.sandy_capacity[0], 787.360);
}

// Clay right below the mound, without load inclination (sum H 0), cover gamma_c' 8:
// the reaction spreads through DN1 = 3; B' = 2 tan 30 x 3 + 12 = 15.464, q1' = 12 / 15.464 x 62.5 +
// 30 = 78.500, q2' = 12 / 15.464 x 20.834 + 30 = 46.168; c0 = 20 - 2 x (-13) = 46; H/B = 46 / 2
// / 15.464 = 1.49 >= 0.4: qa = (1.84 x 2 x 15.464 + 5.52 x 46) / 2.5 + 8 = 132.331.
TEST_F(FoundationBearing, ClaySectionPagesAndValues) {
  datalib::BearingSection s = testing_support::sandy_section();
  s.ground_type = 3;
  s.cover_unit_weight = {17.0, 8.0};
  testing_support::set_sections({s});
  run_stage(0.0);
  // The section keeps the depths it was read with: the next case and the next wall
  // in the process see them unchanged.
  EXPECT_EQ(design.sections[0].embedment_depth, s.embedment_depth);
  EXPECT_EQ(design.sections[0].lower_embedment_depth, s.lower_embedment_depth);
  EXPECT_DOUBLE_EQ(bearing_check_result.lower_spread_width[0], 15.464);
  EXPECT_DOUBLE_EQ(bearing_check_result.lower_q1[0], 78.500);
  EXPECT_DOUBLE_EQ(bearing_check_result.lower_q2[0], 46.168);
  EXPECT_DOUBLE_EQ(bearing_check_result.allowable_capacity[0], 132.331);
  EXPECT_EQ(bearing_pages(), host_text({
                                 "$1  VXQ_JBK0.PFM    VXQ_JBK0.PZK",
                                 "$0  VXQ_JBK1.PFM",
                                 "$0  VXQ_JBK3.PFM",
                                 "00  a) ",
                                 "$1  VXQ_JBS7.PFM",
                                 "00  Ａ断面",
                                 "01  （粘性土）",
                                 "$0  VXQ_JBS2.PFM    VXQ_JBS2.PZK",
                                 "00  -13.000",
                                 "01  [粘性土地盤]",
                                 "02     0.000",
                                 "03   500.000",
                                 "04    0.0",
                                 "13    0.0",
                                 "05  12.000",
                                 "06   3.000",
                                 "07  15.464",
                                 "08   62.500",
                                 "09  10.000x 3.000",
                                 "10   78.500",
                                 "11   20.834",
                                 "12   46.168",
                                 "$0  VXQ_JBS5.PFM",
                                 "00  (H/B≧0.4の場合)",
                                 "01  1.840",
                                 "02  5.52",
                                 "03  2.50",
                                 "04   2.000",
                                 "05  15.464",
                                 "06   46.000",
                                 "07   8.000x 1.000",
                                 "09   132.331",
                                 "$0  VXQ_JBS6.PFM",
                                 "00   78.500",
                                 "01   132.331",
                                 "02  ≦",
                                 "03  ＯＫ",
                                 "$E",
                             }));
}

struct ClayFormulaCase {
  const char* name;
  int design_standard;
  double k, c;
  double lower_depth;  // DN1
  const char* summary_form;
  std::vector<std::string> lines;  // the capacity form and its fields
  double qa;
  friend void PrintTo(const ClayFormulaCase& c, std::ostream* os) { *os << c.name; }
};

class ClayFormula : public ::testing::TestWithParam<ClayFormulaCase> {};

// The clay section of ClaySectionPagesAndValues (B'' 15.464, overburden 8 x 1) with
// other standards and cohesions.
TEST_P(ClayFormula, ChoosesTheFormulaAndItsPage) {
  const ClayFormulaCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::reset_bearing_state();
  design.conditions.design_standard = c.design_standard;
  datalib::BearingSection s = testing_support::sandy_section();
  s.ground_type = 3;
  s.cover_unit_weight = {17.0, 8.0};
  s.cohesion_increase = c.k;
  s.cohesion = c.c;
  s.lower_embedment_depth[0] = c.lower_depth;
  testing_support::set_sections({s});
  testing_support::set_wall_base({});
  ASSERT_EQ(wallcalc::compute_bearing_capacity_stage(), 0);
  const std::string pages = bearing_pages();
  EXPECT_TRUE(contains(pages, {"$0  VXQ_JBK1.PFM", c.summary_form, "00  a) "})) << pages;
  EXPECT_TRUE(contains(pages, c.lines)) << pages;
  EXPECT_DOUBLE_EQ(bearing_check_result.allowable_capacity[0], c.qa);
}

INSTANTIATE_TEST_SUITE_P(
    Standards, ClayFormula,
    ::testing::Values(
        // (1.018 x 2 x 15.464 + 5.14 x 46) / 2.5 + 8 = 115.169.
        ClayFormulaCase{
            "PracticalFormula",
            1,
            2.0,
            20.0,
            3.0,
            "$0  VXQ_JBK5.PFM",
            {"$0  VXQ_JBS5.PFM", "00  (k･B/ｃ$So$Z≦4.0)", "01  1.018", "02  5.14", "03  2.50",
             "04   2.000", "05  15.464", "06   46.000", "07   8.000x 1.000", "09   115.169"},
            115.169},
        // Standard 1 without increase keeps the practical formula: 5.14 x 20 / 2.5 + 8.
        ClayFormulaCase{
            "PracticalFormulaWithoutIncrease",
            1,
            0.0,
            20.0,
            3.0,
            "$0  VXQ_JBK5.PFM",
            {"$0  VXQ_JBS5.PFM", "00  (k･B/ｃ$So$Z≦4.0)", "01  1.018", "02  5.14", "03  2.50",
             "04   0.000", "05  15.464", "06   20.000", "07   8.000x 1.000", "09    49.120"},
            49.120},
        // Another standard without increase: 5.52 x 20 / 2.5 + 8 = 52.160.
        ClayFormulaCase{"NoIncrease",
                        2,
                        0.0,
                        20.0,
                        3.0,
                        "$0  VXQ_JBK3.PFM",
                        {"$0  VXQ_JBS4.PFM", "00  2.50", "01  20.000", "02   8.000x 1.000",
                         "04    52.160", "$0  VXQ_JBS6.PFM"},
                        52.160},
        // k exactly 0.00001 takes the ratio formula: c0 = 20.00013 -> 20.000,
        // (1.84 x 0.00001 x 15.464 + 5.52 x 20) / 2.5 + 8 = 52.160.
        ClayFormulaCase{"IncreaseAtTheLimit",
                        2,
                        0.00001,
                        20.0,
                        3.0,
                        "$0  VXQ_JBK3.PFM",
                        {"$0  VXQ_JBS5.PFM", "00  (H/B≧0.4の場合)", "01  1.840", "02  5.52"},
                        52.160},
        // c0 = -25 + 2 x 13 = 1, H/B = 1 / 2 / 15.464 = 0.032 < 0.4:
        // (1.18 x 2 x 15.464 + 6.94 x 1) / 2.5 + 8 = 25.374.
        ClayFormulaCase{"ShallowRatio",
                        2,
                        2.0,
                        -25.0,
                        3.0,
                        "$0  VXQ_JBK3.PFM",
                        {"$0  VXQ_JBS5.PFM", "00  (H/B＜0.4の場合)", "01  1.180", "02  6.94",
                         "03  2.50", "04   2.000", "05  15.464", "06    1.000"},
                        25.374},
        // DN1 0: B'' = 12, c0 = -7 + 10 = 3, k B'' / c0 = 12 / 3 = 4 exactly: still
        // computed, (1.018 x 12 + 5.14 x 3) / 2.5 + 8 = 19.054.
        ClayFormulaCase{"PracticalFormulaAtItsLimit",
                        1,
                        1.0,
                        -7.0,
                        0.0,
                        "$0  VXQ_JBK5.PFM",
                        {"05  12.000", "06    3.000", "07   8.000x 1.000", "09    19.054"},
                        19.054},
        // The same limit in decimals: c0 = -2.8 + 0.4 x 10 = 1.2, k B'' / c0 = 4.8 / 1.2
        // = 4: computed, (1.018 x 0.4 x 12 + 5.14 x 1.2) / 2.5 + 8 = 12.42176 -> 12.421.
        ClayFormulaCase{
            "PracticalFormulaAtItsLimitInDecimals",
            1,
            0.4,
            -2.8,
            0.0,
            "$0  VXQ_JBK5.PFM",
            {"04   0.400", "05  12.000", "06    1.200", "07   8.000x 1.000", "09    12.421"},
            12.421},
        // DN1 0: B'' = 12, c0 = -5.2 + 10 = 4.8, H/B = 4.8 / 1 / 12 = 0.4 exactly: the
        // formula of H/B >= 0.4, (1.84 x 12 + 5.52 x 4.8) / 2.5 + 8 = 27.4304 -> 27.430
        // (the other one would give 26.988).
        ClayFormulaCase{
            "RatioAtItsLimit",
            2,
            1.0,
            -5.2,
            0.0,
            "$0  VXQ_JBK3.PFM",
            {"$0  VXQ_JBS5.PFM", "00  (H/B≧0.4の場合)", "01  1.840", "02  5.52", "03  2.50",
             "04   1.000", "05  12.000", "06    4.800", "07   8.000x 1.000", "09    27.430"},
            27.430},
        // The acting pressure equal to the capacity is OK: c0 = 21.44 + 0.8 x 13 =
        // 31.84, (1.018 x 0.8 x 15.464 + 5.14 x 31.84) / 2.5 + 8 = 78.500593 -> 78.500,
        // the q1' of the section.
        ClayFormulaCase{"AtTheCapacity",
                        1,
                        0.8,
                        21.44,
                        3.0,
                        "$0  VXQ_JBK5.PFM",
                        {"07   8.000x 1.000", "09    78.500", "$0  VXQ_JBS6.PFM", "00   78.500",
                         "01    78.500", "02  ≦", "03  ＯＫ"},
                        78.500}),
    [](const auto& info) { return std::string(info.param.name); });

// SCP-improved ground below the mound: B' 14.434, zi = -12; the mound under water:
// G = 20; Cp = 0.3 / 2.5 x (0.5 x 10 x 14.434 x 20 + 20 x 25) = 233.208; c0 = 20 + 24
// = 44, H/B = 44 / 2 / 14.434 = 1.52: Cc = (1.84 x 2 x 14.434 + 5.52 x 44) / 2.5 x 0.7
// = 82.879; the mound material beside it, 10 x 1: qa = 326.087 >= q1' 71.961.
TEST_F(FoundationBearing, ImprovedGroundSectionPagesAndValues) {
  datalib::BearingSection s = testing_support::sandy_section();
  s.ground_type = 5;
  testing_support::set_sections({s});
  run_stage();
  EXPECT_DOUBLE_EQ(bearing_check_result.allowable_capacity[0], 326.087);
  const std::string pages = bearing_pages();
  EXPECT_TRUE(
      contains(pages, {"$1  VXQ_JBK0.PFM    VXQ_JBK0.PZK", "$0  VXQ_JBK1.PFM", "$0  VXQ_JBK4.PFM",
                       "00  a) ", "$1  VXQ_JBS7.PFM", "00  Ａ断面", "01  （改良地盤）",
                       "$0  VXQ_JBS2.PFM    VXQ_JBS2.PZK", "00  -12.000", "01  [ＳＣＰ改良地盤]"}))
      << pages;
  const size_t at = pages.find("$0  VXQ_SCP0.PFM");
  ASSERT_NE(at, std::string::npos) << pages;
  EXPECT_EQ(pages.substr(at), host_text({
                                  "$0  VXQ_SCP0.PFM",
                                  "00   30.0",
                                  "01   20.00",
                                  "02   25.00",
                                  "03  0.5",
                                  "04   2.5",
                                  "05  0.30",
                                  "06  10.000",
                                  "07  14.434",
                                  "08  10.000",
                                  "09   2.000",
                                  "10   233.208",
                                  "$0  VXQ_SCP3.PFM",
                                  "00  (H/B≧0.4の場合)",
                                  "01  1.840",
                                  "02  5.52",
                                  "03   2.5",
                                  "04   2.000",
                                  "05  14.434",
                                  "06   44.000",
                                  "07  0.300",
                                  "08    82.879",
                                  "$0  VXQ_SCP4.PFM",
                                  "00   233.208",
                                  "01    82.879",
                                  "02  10.000x 1.000",
                                  "04   326.087",
                                  "05   71.961",
                                  "06  ≦",
                                  "07  ＯＫ",
                                  "$E",
                              }));
}

// Sandy ground over clay, one-term lower spread: B'' = 1.217003 x 3 + 14.434 = 18.085;
// the sand layer under water, 10 x 3: lower q1 = 14.434 / 18.085 x 71.961 + 30 = 87.434,
// lower q2 = 14.434 / 18.085 x 37.321 + 30 = 59.787; clay top -15, c0 = 20 + 30 = 50,
// qa = (1.84 x 2 x 18.085 + 5.52 x 50) / 2.5 + 10 = 147.021.
TEST_F(FoundationBearing, SandyOverClayOneTermSpread) {
  datalib::BearingSection s = testing_support::sandy_section();
  s.ground_type = 2;
  testing_support::set_sections({s});
  run_stage();
  EXPECT_DOUBLE_EQ(bearing_check_result.sandy_capacity[0], 787.360);
  EXPECT_DOUBLE_EQ(bearing_check_result.lower_spread_width[0], 18.085);
  EXPECT_DOUBLE_EQ(bearing_check_result.lower_q1[0], 87.434);
  EXPECT_DOUBLE_EQ(bearing_check_result.lower_q2[0], 59.787);
  EXPECT_DOUBLE_EQ(bearing_check_result.allowable_capacity[0], 147.021);
  const std::string pages = bearing_pages();
  // Sandy and clay: two kinds, so the kinds start a new page.
  EXPECT_TRUE(
      contains(pages, {"$1  VXQ_JBK1.PFM", "$0  VXQ_JBK2.PFM", "00  a) ", "$0  VXQ_JBK3.PFM",
                       "00  b) ", "$1  VXQ_JBS7.PFM", "00  Ａ断面", "01  （砂質土＋粘性土）"}))
      << pages;
  EXPECT_TRUE(
      contains(pages, {"17  ＯＫ", "$0  VXQ_JBS2.PFM    VXQ_JBS2.PZK", "00  -15.000",
                       "01  [粘性土地盤]", "02   100.000", "03   500.000", "04   11.3", "13   11.3",
                       "05  14.434", "06   3.000", "07  18.085", "08   71.961", "09  10.000x 3.000",
                       "10   87.434", "11   37.321", "12   59.787", "$0  VXQ_JBS5.PFM"}))
      << pages;
}

// Layered lower spread, all under water and one submerged weight: B'' = 1.217003 x 5 +
// 12 = 18.085, W = 10 x 5: lower q1 = 12 / 18.085 x 62.5 + 50 = 91.471, q2 63.825.
TEST_F(FoundationBearing, LayeredSpreadInOneTerm) {
  wallcalc::switches.lower_layer_spread_variant = 1;
  datalib::BearingSection s = testing_support::sandy_section();
  s.ground_type = 2;
  testing_support::set_sections({s});
  run_stage();
  EXPECT_DOUBLE_EQ(bearing_check_result.lower_spread_width[0], 18.085);
  EXPECT_DOUBLE_EQ(bearing_check_result.lower_q1[0], 91.471);
  EXPECT_DOUBLE_EQ(bearing_check_result.lower_q2[0], 63.825);
  EXPECT_TRUE(contains(bearing_pages(), {"05  12.000", "06   5.000", "07  18.085", "08   62.500",
                                         "09  10.000x 5.000", "10   91.471"}))
      << bearing_pages();
}

// Water inside the mound (-11) and gamma_b' 9 unlike gamma_a': three products,
// 18 x 1 + 10 x 1 + 9 x 3 = 55; lower q1 = 12 / 18.085 x 62.5 + 55 = 96.471.
TEST_F(FoundationBearing, LayeredSpreadInThreeTerms) {
  wallcalc::switches.lower_layer_spread_variant = 1;
  design.conditions.water_levels[datalib::kResidualWaterLevel] = -11.0;
  datalib::BearingSection s = testing_support::sandy_section();
  s.ground_type = 2;
  s.subsoil_unit_weight = {19.0, 9.0};
  testing_support::set_sections({s});
  run_stage();
  EXPECT_DOUBLE_EQ(bearing_check_result.lower_q1[0], 96.471);
  EXPECT_DOUBLE_EQ(bearing_check_result.lower_q2[0], 68.825);
  EXPECT_TRUE(contains(bearing_pages(), {"08   62.500", "09  18.000x 1.000+10.000x 1.000",
                                         "14  + 9.000x 3.000", "10   96.471"}))
      << bearing_pages();
}

// Sandy over SCP-improved ground: Bw = B'' = 18.085, zi = -15; all under water:
// G = 10 x 2 + 10 x 3 = 50; Cp = 0.3 / 2.5 x (0.5 x 10 x 18.085 x 20 + 50 x 25) = 367.020;
// c0 = 20 + 30 = 50, Cc = (1.84 x 2 x 18.085 + 5.52 x 50) / 2.5 x 0.7 = 95.915; cover
// 10 x 1: qa = 472.935 against lower q1 87.434.
TEST_F(FoundationBearing, SandyOverImprovedGround) {
  datalib::BearingSection s = testing_support::sandy_section();
  s.ground_type = 4;
  testing_support::set_sections({s});
  run_stage();
  EXPECT_DOUBLE_EQ(bearing_check_result.allowable_capacity[0], 472.935);
  const std::string pages = bearing_pages();
  EXPECT_TRUE(contains(
      pages, {"$1  VXQ_JBK1.PFM", "$0  VXQ_JBK2.PFM", "00  a) ", "$0  VXQ_JBK4.PFM", "00  b) "}))
      << pages;
  EXPECT_TRUE(contains(pages, {"$0  VXQ_SCP1.PFM", "00   30.0", "01   20.00", "02   25.00",
                               "03  0.5", "04   2.5", "05  0.30", "06  10.000", "07  18.085",
                               "08  10.000x 2.000+10.000x 3.000)x 25.00)", "12   367.020"}))
      << pages;
  EXPECT_TRUE(
      contains(pages, {"$0  VXQ_SCP4.PFM", "00   367.020", "01    95.915", "02  10.000x 1.000",
                       "04   472.935", "05   87.434", "06  ≦", "07  ＯＫ", "$E"}))
      << pages;
}

// Water inside the sand layer (-13.5) over improved ground: G = 18 x 2 + 19 x 1.5 +
// 10 x 1.5; the page splits the terms over the fields 08 and 09.
TEST_F(FoundationBearing, ImprovedGroundWithWaterInTheSandLayer) {
  design.conditions.water_levels[datalib::kResidualWaterLevel] = -13.5;
  datalib::BearingSection s = testing_support::sandy_section();
  s.ground_type = 4;
  testing_support::set_sections({s});
  run_stage();
  EXPECT_TRUE(contains(bearing_pages(), {"07  18.085", "08  18.000x 2.000",
                                         "09  +19.000x 1.500+10.000x 1.500)x 25.00)"}))
      << bearing_pages();
}

// Sections of types 1 and 3 are two kinds (a new page); sections of types 2 and 4 cover
// all three kinds (the same page); design standard 1 names the clay and improved forms
// 5 and 6. A section of type 0 or 6 gets no page, and no value left by an earlier case.
TEST_F(FoundationBearing, SummaryFormsAndSkippedSections) {
  datalib::BearingSection sandy = testing_support::sandy_section();
  datalib::BearingSection none = sandy;
  none.ground_type = 6;
  datalib::BearingSection clay = sandy;
  clay.ground_type = 3;
  testing_support::set_sections({sandy, none, clay});
  bearing_check_result.spread_width[1] = 99.0;
  run_stage();
  std::string pages = bearing_pages();
  EXPECT_TRUE(
      contains(pages, {"$1  VXQ_JBK0.PFM    VXQ_JBK0.PZK", "$1  VXQ_JBK1.PFM", "$0  VXQ_JBK2.PFM",
                       "00  a) ", "$0  VXQ_JBK3.PFM", "00  b) ", "$1  VXQ_JBS7.PFM", "00  Ａ断面"}))
      << pages;
  EXPECT_EQ(pages.find("Ｂ断面"), std::string::npos);
  EXPECT_NE(pages.find("$1  VXQ_JBS7.PFM\r\n00  Ｃ断面\r\n01  （粘性土）"), std::string::npos);
  EXPECT_EQ(bearing_check_result.spread_width[1], 0.0);

  design.conditions.design_standard = 1;
  datalib::BearingSection over_clay = sandy;
  over_clay.ground_type = 2;
  datalib::BearingSection over_improved = sandy;
  over_improved.ground_type = 4;
  testing_support::set_sections({over_clay, over_improved});
  run_stage();
  pages = bearing_pages();
  EXPECT_TRUE(contains(
      pages, {"$1  VXQ_JBK0.PFM    VXQ_JBK0.PZK", "$0  VXQ_JBK1.PFM", "$0  VXQ_JBK2.PFM", "00  a) ",
              "$0  VXQ_JBK5.PFM", "00  b) ", "$0  VXQ_JBK6.PFM", "00  c) ", "$1  VXQ_JBS7.PFM"}))
      << pages;
}

// A uniform reaction with JIBAN line 1: no inclination, the JBS8 form without the forces
// and angles; B' = 2 tan 30 x 2 + 12 = 14.309, q1' = 12 / 14.309 x 41.667 + 20 = 54.944.
TEST_F(FoundationBearing, UniformReactionSpreadsWithoutInclination) {
  wallcalc::switches.uniform_spread_without_inclination = 1;
  testing_support::set_sections({testing_support::sandy_section()});
  testing_support::set_wall_base({.h = 100.0, .resisting = 3000.0});
  ASSERT_EQ(wallcalc::compute_bearing_capacity_stage(), 0);
  EXPECT_DOUBLE_EQ(bearing_check_result.spread_width[0], 14.309);
  EXPECT_DOUBLE_EQ(bearing_check_result.q1_spread[0], 54.944);
  EXPECT_TRUE(contains(bearing_pages(), {"$0  VXQ_JBS8.PFM", "00  -12.000", "01  [砂質土地盤]",
                                         "05  12.000", "06   2.000", "07  14.309"}))
      << bearing_pages();
}

// JIBAN line 2: the back edge at 30 degrees; t = tan 41.3 + tan 30 = 1.455872,
// B' = 2.911743 + 12 = 14.912; field 13 prints 0.0.
TEST_F(FoundationBearing, BackEdgeWithoutInclination) {
  wallcalc::switches.back_spread_without_inclination = 1;
  testing_support::set_sections({testing_support::sandy_section()});
  run_stage();
  EXPECT_DOUBLE_EQ(bearing_check_result.spread_width[0], 14.912);
  EXPECT_TRUE(contains(bearing_pages(), {"04   11.3", "13    0.0", "05  12.000"}))
      << bearing_pages();
}

// Outside the practical formula's range the run stops with its own caption: exit flag
// -1, exit code 1, the document left without its end.
TEST(ClayOutOfRange, StopsTheRunAsAProcess) {
  testing_support::ScratchDirectory dir;
  setenv("BEARING_FIXTURE", "clay-out-of-range", 1);
  auto result = testing_support::run_program(BEARING_RUNNER_EXE);
  unsetenv("BEARING_FIXTURE");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "粘性土許容支持力: 実用式の範囲外のため処理を中止します\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  std::string text = read_bytes("VXQ07HSJ.PDT");
  EXPECT_NE(text.find("01  [粘性土地盤]"), std::string::npos) << text;
  EXPECT_EQ(text.find("$E"), std::string::npos) << text;
}

// A resultant inclined 60 degrees or more, either way, puts a spread plane at 90
// degrees or beyond (30 + |theta|), where t has no meaning: the bearing check of the
// section ends through the error path, naming the section and the inclination. V 500,
// so theta = atan(H / 500) rounded to 0.1: H 863.9 gives 59.9 (still spread: t = tan
// 89.9 + tan -29.9 = 572.957213 - 0.575025 = 572.382188, B' = 2t + 12 = 1156.764), H 864.8
// gives 59.965 and H 500 tan 60 = 866.0254 exactly 60, both printed 60.0; H 1000 gives
// 63.4, H -866.03 gives -60.0 (the back plane at 90 degrees).
struct SteepResultantCase {
  const char* name;
  double h;
  const char* printed;  // the inclination in the message, nullptr when the check goes on
  friend void PrintTo(const SteepResultantCase& c, std::ostream* os) { *os << c.name; }
};

class SteepResultant : public ::testing::TestWithParam<SteepResultantCase> {};

TEST_P(SteepResultant, EndsTheBearingCheckOfTheSectionFromSixtyDegrees) {
  const SteepResultantCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::reset_bearing_state();
  testing_support::set_sections({testing_support::sandy_section()});
  testing_support::set_wall_base({.h = c.h});
  if (c.printed == nullptr) {
    ASSERT_EQ(wallcalc::compute_bearing_capacity_stage(), 0);
    EXPECT_DOUBLE_EQ(base_reaction.load_inclination, 59.9);
    EXPECT_DOUBLE_EQ(bearing_check_result.spread_width[0], 1156.764);
    return;
  }
  EXPECT_EXIT(wallcalc::compute_bearing_capacity_stage(), ::testing::ExitedWithCode(1),
              testing_support::console_pattern(
                  std::string("荷重の分散: Ａ断面：合力の傾斜角 ") + c.printed +
                  "°では荷重の分散面が水平に達するため処理を中止します\n"));
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  const std::string pages = bearing_pages();
  EXPECT_TRUE(contains(pages, {"$1  VXQ_JBS7.PFM", "00  Ａ断面", "01  （砂質土）"})) << pages;
  EXPECT_EQ(pages.find("VXQ_JBS2.PFM"), std::string::npos) << pages;
}

INSTANTIATE_TEST_SUITE_P(Inclinations, SteepResultant,
                         ::testing::Values(SteepResultantCase{"Below", 863.9, nullptr},
                                           SteepResultantCase{"RoundedToSixty", 864.8, "60.0"},
                                           SteepResultantCase{"Sixty", 866.0254037844386, "60.0"},
                                           SteepResultantCase{"Past", 1000.0, "63.4"},
                                           SteepResultantCase{"BackwardSixty", -866.03, "-60.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
