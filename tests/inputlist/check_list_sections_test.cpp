// The sections of the input check list text, written from design data set here.
//
// The expected lines are written out by hand from the section layouts: labels and
// their blanks as the layouts give them, values in their printf widths (CP932 bytes).
#include "inputlist/check_list_sections.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "inputlist/input_check_list.h"
#include "platform/text_file.h"
#include "tests/support/test_support.h"

namespace {

using datalib::design;
using testing_support::read_lines;
using Lines = std::vector<std::string>;
using Writer = void (*)(platform::TextWriter&);

// The lines one section writer writes.
Lines section_lines(Writer writer) {
  {
    // The inner block closes the writer before SECTION.TMP is read back, so all the section's
    // lines are in the file.
    platform::TextWriter out = platform::create_text_file("SECTION.TMP");
    writer(out);
  }
  return read_lines("SECTION.TMP");
}

// True when the expected lines stand one after the other somewhere in lines.
bool contains_run(const Lines& lines, const Lines& expected) {
  // A run longer than the lines cannot match. An empty run matches at position 0.
  if (expected.size() > lines.size()) return false;
  // Written as an addition so that lines.size() - expected.size() is never computed, which could
  // wrap around for unsigned sizes.
  for (size_t i = 0; i + expected.size() <= lines.size(); ++i) {
    if (std::equal(expected.begin(), expected.end(), lines.begin() + i)) return true;
  }
  return false;
}

// Finds the text anywhere inside a line. Used for the absent check and for lines checked only by
// their start.
bool contains_text(const Lines& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// One check point; everything else zero.
void reset_design() {
  // Clears all the design data so that each case sets only the values it needs; check point a is
  // the one point counted.
  datalib::reset_design_data();
  design.conditions.check_point_count = 1;
}

struct SectionCase {
  const char* name;
  // Runs after reset_design, on the zeroed data.
  std::function<void()> setup;
  Writer writer;
  // Only these lines are checked, in a row somewhere in the output; the rest of the section is not
  // compared.
  Lines expected;      // consecutive lines of the section
  const char* absent;  // a text that no line holds, or nullptr
  // Prints only the case name, so a failing case is easy to find.
  friend void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }
};

class CheckListSection : public ::testing::TestWithParam<SectionCase> {};

TEST_P(CheckListSection, WritesTheLinesOfItsLayout) {
  testing_support::ScratchDirectory dir;
  reset_design();
  const SectionCase& c = GetParam();
  c.setup();
  Lines lines = section_lines(c.writer);
  // On failure, prints all the lines the writer produced.
  EXPECT_TRUE(contains_run(lines, c.expected)) << testing::PrintToString(lines);
  if (c.absent != nullptr) {
    EXPECT_FALSE(contains_text(lines, c.absent));
  }
}

using inputlist::write_basic_conditions;
using inputlist::write_check_point_conditions;
using inputlist::write_dimension_points;
using inputlist::write_ground_conditions;
using inputlist::write_other_forces_list;
using inputlist::write_wave_conditions;

// 43 blanks: the value column of the basic conditions.
const std::string kColumn43(43, ' ');

const SectionCase kSectionCases[] = {
    {"OpensItsPageWithTheMarkAndTwoEmptyLines",
     [] {},
     write_basic_conditions,
     {"@-1", "", "", "【基本条件】", ""},
     nullptr},
    {"DesignStandard1",
     [] { design.conditions.design_standard = 1; },
     write_basic_conditions,
     {" ◎ 設計基準                               港湾基準", ""},
     nullptr},
    {"DesignStandard2",
     [] { design.conditions.design_standard = 2; },
     write_basic_conditions,
     {" ◎ 設計基準                               漁港基準"},
     nullptr},
    {"DesignStandard3",
     [] { design.conditions.design_standard = 3; },
     write_basic_conditions,
     {" ◎ 設計基準                               道路、河川基準"},
     nullptr},
    // Without the seismic case the dynamic water line is left out entirely.
    {"NoSeismicCheckNoDynamicWaterLine",
     [] {
       // Seismic check 2 prints 検討しない. Even with the dynamic water check set to 1, the dynamic
       // water line is left out, which the absent text checks.
       design.conditions.seismic_check = 2;
       design.conditions.dynamic_water_check = 1;
     },
     write_basic_conditions,
     {" ◎ 地震時検討                             検討しない",
      " ◎ 引き波時検討                           検討しない", ""},
     "地震時動水圧"},
    {"SeismicCheckWithDynamicWater",
     [] {
       // With both checks at 1, all three lines print 検討する padded to the same width.
       design.conditions.seismic_check = 1;
       design.conditions.dynamic_water_check = 1;
       design.wave.trough_check = 1;
     },
     write_basic_conditions,
     {" ◎ 地震時検討                             検討する  ",
      " ◎ 引き波時検討                           検討する  ",
      " ◎ 地震時動水圧                           考慮する  ", ""},
     nullptr},
    {"WaterLevelsSigned",
     [] { design.conditions.water_levels = {1.8, -0.25, 0.6, 0, 0, 0, 0, 0}; },
     write_basic_conditions,
     {" ◎ 潮  位", "  ◇ H.W.L.                                  +1.800",
      "  ◇ L.W.L.                                  -0.250", " ◎ 残留水位",
      "  ◇ R.W.L.                                  +0.600"},
     nullptr},
    // The input value of method 1 stands on a line of its own, in the value column.
    {"ApparentSeismicInputValue",
     [] {
       // Method 1 takes index 0 (0.15) for earth pressure and index 2 (0.20) for inertia. The
       // input value at index 1 (0.12) goes on its own line: 43 blanks, then "%8.2f".
       design.conditions.apparent_seismic_method = 1;
       design.conditions.seismic_coefficients = {0.15, 0.12, 0.2, 0, 0, 0, 0, 0};
     },
     write_basic_conditions,
     {"  ◇ 土圧用                                    0.15",
      "  ◇ 慣性力用                                  0.20",
      " ◎ 見かけの震度                           入力値を使用", kColumn43 + "    0.12", ""},
     nullptr},
    {"ApparentSeismicAraiYokoi",
     [] { design.conditions.apparent_seismic_method = 3; },
     write_basic_conditions,
     {" ◎ 見かけの震度                           荒井･横井の提案式使用", ""},
     nullptr},
    {"DynamicWaterGroundInput",
     [] {
       // Mode 1 prints 入力値を使用, and the level goes on its own line in two decimals: -12.5 becomes "
       // -12.50".
       design.conditions.dynamic_water_ground_mode = 1;
       design.conditions.dynamic_water_ground_level = -12.5;
     },
     write_basic_conditions,
     {" ◎ 動水圧水深Ｈにおける地盤高             入力値を使用", kColumn43 + "  -12.50", ""},
     nullptr},
    {"SafetyFactorsNormalAndSeismic",
     [] {
       // Each pair is {normal, seismic} and fills the 常時 and 地震時 columns: 1.20, then 1.00.
       design.safety.sliding_safety_factor = {1.2, 1.0};
       design.safety.allowable_toe_pressure = {500.0, 600.0};
     },
     write_basic_conditions,
     {" ◎ 安 全 率                              常  時    地震時",
      "  ◇ 滑    動                               1.20      1.00"},
     nullptr},
    {"SurchargeStripsOneToThree",
     [] {
       // A strip is {from, to, {normal, seismic}, ...}: from 11 to 999 with 20 and 10. Strips 1
       // and 2 are still zero and print zeros, so three strip lines are always written.
       design.strips[0] = {11.0, 999.0, {20.0, 10.0}, 0};
       // A fourth strip is never listed, which the absent range text checks.
       design.strips[3] = {1.0, 2.0, {3.0, 4.0}, 0};  // never listed
       // Mode 2 prints 考慮しない, and mode 0 prints the mixed text of WallSurchargeOtherMode.
       design.conditions.wall_surcharge_mode = 2;
     },
     write_basic_conditions,
     {"                         11.000～999.000   20.000   10.000",
      "                          0.000～  0.000    0.000    0.000",
      "                          0.000～  0.000    0.000    0.000",
      " ◎ 壁体上の上載荷重                       考慮しない", ""},
     "  1.000～  2.000"},
    {"WallSurchargeOtherMode",
     [] { design.conditions.wall_surcharge_mode = 0; },
     write_basic_conditions,
     {" ◎ 壁体上の上載荷重                       滑動･転倒/考慮しない、支持力/考慮する"},
     nullptr},
    // One backfill soil: layer 1 of the table, saturated, moist, submerged in this order.
    {"BackfillType1ShowsLayerOne",
     [] {
       // The gamma triple is stored as {moist 18, submerged 10, saturated 20} but printed
       // saturated, moist, submerged: 20.000, 18.000, 10.000.
       design.conditions.backfill_soil_type = 1;
       design.backfill.beta = 5.0;
       design.backfill.phi[0] = 30.0;
       design.backfill.delta[0] = {15.0, 7.5};
       design.backfill.gamma[0] = {18.0, 10.0, 20.0};
     },
     write_basic_conditions,
     {" ◎ 背面土条件", "  ◇ タイプ                                単  層",
      "  ◇ 地表面傾斜角 β (度)                   5.000",
      "  ◇ 内部摩擦角   φ (度)                  30.000",
      "  ◇ 壁面摩擦角   δ (度)  常  時          15.000",
      "                  δe(度)  地震時           7.500",
      "  ◇ 単位体積重量 (kN/m$U3$Z)  飽  和          20.000",
      "                  (kN/m$U3$Z)  湿  潤          18.000",
      "                  (kN/m$U3$Z)  水  中          10.000", ""},
     nullptr},
    {"BackfillType2ShowsOnlyBeta",
     [] {
       // With several layers only β is listed here, even though φ is set; the layers are listed
       // per check point instead.
       design.conditions.backfill_soil_type = 2;
       design.backfill.beta = 5.0;
       design.backfill.phi[0] = 30.0;
     },
     write_basic_conditions,
     {"  ◇ タイプ                                複数層",
      "  ◇ 地表面傾斜角 β (度)                   5.000", ""},
     "内部摩擦角"},

    // Check points: the later points' lines begin with 19 blanks.
    {"PointsRelatedBlocksAndEarthPressurePoints",
     [] {
       // The two points are lettered a and b.
       design.conditions.check_point_count = 2;
       auto& a = design.check_points[0];
       a.x = 1.0;
       a.y = 2.0;
       a.friction_coefficient = 0.5;
       // related[1] prints B. Only a flag of 1 lists a block, so related[2] = 2 adds nothing.
       a.related[1] = 1;
       a.related[2] = 2;  // not 1: not listed
       // A single earth-pressure point prints with its number, 1( 11.000,  3.000).
       a.wall_point_count = 1;
       a.wall_point_x[0] = 11.0;
       a.wall_point_y[0] = 3.0;
       auto& b = design.check_points[1];
       b.y = -10.0;
       b.friction_coefficient = 0.6;
       // Index 0 prints A and index 19 prints T: the letter is A plus the slot index.
       b.related[0] = 1;
       b.related[19] = 1;
       // The second earth-pressure point goes on a line of its own, starting at the column of the
       // first.
       b.wall_point_count = 2;
       b.wall_point_x = {11.0, 11.0};
       b.wall_point_y = {3.0, -10.0};
     },
     write_check_point_conditions,
     {"@-1", "", "", "【検討点】", "", " ◎ 検討点一覧     a点   (  1.000,  2.000)  μ 0.5",
      "                   b点   (  0.000,-10.000)  μ 0.6", "", " ◎ 関連ﾌﾞﾛｯｸ      a点   B",
      "                   b点   A T", "", " ◎ 土圧作用点     a点   1( 11.000,  3.000)",
      "                   b点   1( 11.000,  3.000)", "                         2( 11.000,-10.000)",
      ""},
     nullptr},
    // Backfill type 2: per point a line per layer between two earth-pressure points; a
    // point with one earth-pressure point has none.
    {"BackfillType2ListsTheLayersOfEveryPoint",
     [] {
       // With type 2 each point lists one layer per pair of neighbouring earth-pressure points: b
       // has three, so two layers, 3.000～1.000 and 1.000～-10.000.
       design.conditions.check_point_count = 2;
       design.conditions.backfill_soil_type = 2;
       auto& a = design.check_points[0];
       // With one earth-pressure point, a has no layer, so no a点 row appears.
       a.wall_point_count = 1;
       a.wall_point_y[0] = 3.0;
       auto& b = design.check_points[1];
       b.wall_point_count = 3;
       b.wall_point_y = {3.0, 1.0, -10.0};
       b.soil.phi = {30.0, 35.0};
       // Each layer row shows φ, δ and δe, then gamma in saturated, moist, submerged order (20,
       // 18, 10), with two decimals.
       b.soil.delta = {{{15.0, 7.5}, {17.5, 8.75}}};
       b.soil.gamma = {{{18.0, 10.0, 20.0}, {19.0, 11.0, 21.0}}};
     },
     write_check_point_conditions,
     {"", " ◎ 背面土条件                             φ     δ    δe    飽和   湿潤   水中",
      "                   b点   3.000～  1.000  30.00  15.00   7.50  20.00  18.00  10.00",
      "                         1.000～-10.000  35.00  17.50   8.75  21.00  19.00  11.00", ""},
     "a点   3.000"},
    {"BackfillType1HasNoLayerList",
     [] { design.conditions.backfill_soil_type = 1; },
     write_check_point_conditions,
     {"【検討点】"},
     "背面土条件"},
    // A point without earth-pressure points leaves its prefix open: the next point's
    // line continues it.
    {"PointWithoutEarthPressurePointsContinuesItsLine",
     [] {
       // Point a has no earth-pressure point, so no a点 text is written, and b's entry follows on
       // the heading line.
       design.conditions.check_point_count = 2;
       design.check_points[0].wall_point_count = 0;
       design.check_points[1].wall_point_count = 1;
       design.check_points[1].wall_point_y[0] = 1.0;
     },
     write_check_point_conditions,
     {"", " ◎ 土圧作用点                        b点   1(  0.000,  1.000)", ""},
     nullptr},
    {"UpliftToePointsWithTroughCheck",
     [] {
       // The negative uplift line appears only with the trough check at 1. The toe pair prints as
       // front (x, y) = (1, 2), then back (x, y) = (11, -2).
       design.wave.trough_check = 1;
       design.check_points[0].wall_point_count = 1;
       design.uplift_toes[0] = {1.0, 11.0, 2.0, -2.0};  // front x, back x, front y, back y
     },
     write_check_point_conditions,
     {"", " ◎ 負の揚圧力     a点   前趾点(  1.000,  2.000)   後趾点( 11.000, -2.000)", ""},
     nullptr},
    {"NoUpliftToePointsWithoutTroughCheck",
     [] { design.wave.trough_check = 2; },
     write_check_point_conditions,
     {"【検討点】"},
     "負の揚圧力"},

    // Other forces: an empty case has its line and no heading.
    {"OtherForcesPerCase",
     [] {
       // The counts are per case: normal, seismic, trough. A case with 0 prints 登録されていません on its
       // own line and has no column heading, which the absent text checks for the normal case.
       design.conditions.external_force_count = {0, 2, 0};
       // A force is {name, vertical, horizontal, x, y}, printed under 鉛直力, 水平力, 位置Ｘ, 位置Ｙ.
       design.external_forces[1][0] = {"牽引力", 1.0, -50.0, 1.5, 3.0};
       design.external_forces[1][1] = {"係船柱", 0.0, 12.25, 10.0, 3.5};
     },
     write_other_forces_list,
     {"@-1", "", "", "【その他の外力】", "", " ◎ 常  時          その他の外力は登録されていません",
      " ◎ 地震時    名    称               鉛直力   水平力    位置Ｘ   位置Ｙ",
      "             牽引力                   1.000  -50.000     1.500    3.000",
      "             係船柱                   0.000   12.250    10.000    3.500",
      " ◎ 引波時          その他の外力は登録されていません", ""},
     "常  時    名"},

    {"DimensionPoints",
     [] {
       // With no upper points, 登録されていません is printed; each of the two lower points prints x and y
       // on its own line.
       design.dimension_points.upper_count = 0;
       design.dimension_points.lower_count = 2;
       design.dimension_points.lower_x = {0.0, 12.5};
       design.dimension_points.lower_y = {-10.0, -10.5};
     },
     write_dimension_points,
     {"@-1", "", "", "【寸法線用構成点】", "", " ◎ 上部用構成点          登録されていません",
      " ◎ 下部用構成点            Ｘ         Ｙ", "                           0.000    -10.000",
      "                          12.500    -10.500", ""},
     nullptr},
};

// Each test instance is named by its case name.
INSTANTIATE_TEST_SUITE_P(Sections, CheckListSection, ::testing::ValuesIn(kSectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A ground section by type: the heading, the embedment depths and the groups of its
// soils (sandy for 1, 2, 4; clay for 2, 3; sand piles for 4, 5).
struct GroundCase {
  int ground_type;
  // That is, from the line after the 検討断面数 line and its empty line, up to the line before the last
  // empty line.
  Lines expected;  // the lines after the section's empty line, up to the last one
};

// Every value is set for every type, so each type's expected lines show which groups it prints and
// which it leaves out.
void set_ground_values(datalib::BearingSection& s) {
  s.mound_unit_weight = {20.0, 11.0};
  s.subsoil_unit_weight = {18.0, 10.0};
  s.cover_unit_weight = {17.0, 9.0};
  s.embedment_depth = {2.0, 1.0};
  s.lower_embedment_depth = {3.0, 4.0};
  s.shape_factor = 0.5;
  s.factor_nr = 20.0;
  s.factor_nq = 25.0;
  s.friction_angle = 35.0;
  s.mean_n_value = 12.34;
  // Code 2 prints sqrt(12･N)+20ﾟ（港湾）, the text in kSandy. The mean N value of 12.34 is printed
  // with one decimal, as 12.3.
  s.friction_angle_formula = 2;
  s.cohesion_increase = 1.5;
  s.cohesion = 30.0;
  s.replacement_ratio = 0.7;
  s.pile_friction_angle = 30.0;
  s.pile_unit_weight = 9.0;
  s.pile_factor_nr = 15.0;
  s.pile_factor_nq = 18.0;
  s.clay_cohesion_increase = 2.5;
  s.clay_cohesion = 40.0;
}

// Each pair prints as the value, then the submerged value: γa 20 and γa' 11.
const Lines kUnitWeights = {"  ◇ 基礎の単位体積重量                 γa  20.000    γa' 11.000",
                            "  ◇ 基礎下の単位体積重量               γb  18.000    γb' 10.000",
                            "  ◇ 土かぶり用の単位体積重量           γc  17.000    γc'  9.000"};
const Lines kSandy = {"  ◇ 基礎の形状係数                     β    0.500",
                      "  ◇ 平均Ｎ値                           Ｎ    12.3",
                      "  ◇ φを求める式                       φ = sqrt(12･N)+20ﾟ（港湾）",
                      "                                        φ   35.000",
                      "  ◇ 支持力係数                         Ｎr  20.000    Ｎq  25.000"};
const Lines kClay = {"  ◇ 粘着力増加係数                     ｋ    1.500",
                     "  ◇ 基準面における土の粘着力           ｃ   30.000"};
const Lines kPiles = {"  ◇ 置換率                             α    0.700",
                      "  ◇ 砂杭         内部摩擦角            φ   30.000",
                      "  ◇ 砂杭         単位体積重量          γs   9.000",
                      "  ◇ 砂杭         支持力係数            Ｎr  15.000    Ｎq  18.000",
                      "  ◇ 砂杭間粘性土 粘着力増加係数        ｋ    2.500",
                      "  ◇ 砂杭間粘性土 粘着力                ｃ   40.000"};
// The embedment_depth pair, shown as DS1 and DS2.
const std::string kDs = "  ◇ 基礎の根入れ深さ                   DS1   2.000    DS2   1.000";
// The lower_embedment_depth pair, shown as DN1 and DN2.
const std::string kDn = "  ◇ 基礎下の根入れ深さ                 DN1   3.000    DN2   4.000";

Lines join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class GroundSection : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundSection, ListsTheValuesOfItsGroundType) {
  testing_support::ScratchDirectory dir;
  reset_design();
  design.conditions.bearing_section_count = 1;
  // A single section opens with the page mark, the title and the section count, and then the
  // expected type lines follow.
  design.sections[0].ground_type = GetParam().ground_type;
  set_ground_values(design.sections[0]);
  Lines lines = section_lines(write_ground_conditions);
  Lines expected =
      join({{"@-1", "", "", "【地盤条件】", "", " ◎ 検討断面数                          1", ""},
            GetParam().expected,
            {""}});
  // The whole output is compared, so any extra line fails the test.
  EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Types, GroundSection,
    ::testing::Values(
        GroundCase{1, join({{" ◎ 砂質土地盤", kDs}, kUnitWeights, kSandy})},
        GroundCase{2, join({{" ◎ 砂質土地盤＋粘性土地盤", kDs, kDn}, kUnitWeights, kSandy, kClay})},
        // Clay alone names its embedment pair DN1, DN2.
        GroundCase{3, join({{" ◎ 粘性土地盤",
                             "  ◇ 基礎の根入れ深さ                   DN1   2.000    DN2   1.000"},
                            kUnitWeights,
                            kClay})},
        GroundCase{4,
                   join({{" ◎ 砂質土＋ＳＣＰ改良地盤", kDs, kDn}, kUnitWeights, kSandy, kPiles})},
        GroundCase{5, join({{" ◎ ＳＣＰ改良地盤", kDs}, kUnitWeights, kPiles})},
        // Any other type: the SCP heading, no embedment, no soil group.
        GroundCase{9, join({{" ◎ ＳＣＰ改良地盤"}, kUnitWeights})}),
    [](const auto& info) { return "Type" + std::to_string(info.param.ground_type); });

TEST(GroundSection, FormulaTextsByCode) {
  // Code 2 is already covered by kSandy, and code 0 prints 入力値を使用 and not a formula.
  const std::pair<int, const char*> formulas[] = {
      {1, "φ = sqrt(12･N)+15ﾟ（港湾）"},
      {3, "φ = sqrt(12･N)+25ﾟ（港湾）"},
      {4, "φ = sqrt(20･N)+15ﾟ（漁港）"},
      {5, "φ = sqrt(15･N)+15ﾟ（道路･河川）"},
      {0, "入力値を使用"},
  };
  for (const auto& [code, text] : formulas) {
    // Each code gets its own scratch directory and freshly reset design data.
    testing_support::ScratchDirectory dir;
    reset_design();
    design.conditions.bearing_section_count = 1;
    design.sections[0].ground_type = 1;
    design.sections[0].friction_angle_formula = code;
    Lines lines = section_lines(write_ground_conditions);
    EXPECT_TRUE(contains_run(lines, {std::string("  ◇ φを求める式                       ") + text}))
        << code;
  }
}

// Every later section opens a page with a bare mark.
TEST(GroundSection, EveryLaterSectionOpensAPageOfItsOwn) {
  testing_support::ScratchDirectory dir;
  reset_design();
  // Each of the five sections is type 1, so every page shows the sandy heading.
  design.conditions.bearing_section_count = 5;
  for (int s = 0; s < 5; ++s) design.sections[s].ground_type = 1;
  Lines lines = section_lines(write_ground_conditions);
  int marks = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "@-1") continue;
    ++marks;
    // The first mark opens the title page. A later mark is followed by one empty line and the
    // section heading, with no title.
    if (marks > 1) {
      ASSERT_LT(i + 2, lines.size());
      EXPECT_EQ(lines[i + 1], "");
      EXPECT_EQ(lines[i + 2], " ◎ 砂質土地盤");
    }
  }
  EXPECT_EQ(marks, 5);
}

// Wave conditions with three tides: the first checked (wave length from the period),
// the second checked with the wave length given, the third not checked (status 2),
// and the fourth never listed.
TEST(WaveConditionsSection, ListsTheTidesAndDashesTheCellsOfATideNotChecked) {
  testing_support::ScratchDirectory dir;
  reset_design();
  auto& w = design.wave;
  w.trough_check = 1;
  w.wave_pressure_formula = 1;
  // Only three tides are listed, so the fourth, checked as 1, never appears. Tide 3 has status 2,
  // so its condition cells print dashes even though its values are 9.0.
  w.tide_checked = {1, 1, 2, 1};
  w.tide_level = {1.8, 0.0, 0.9, 5.0};
  w.tide_name = {"H.W.L", "L.W.L", "任意潮位", "第四"};
  // Switch 0 prints Ｔより計算: the period prints and the wave length is dashed. Switch 1 prints Ｌ直接入力
  // and the reverse.
  w.wave_length_switch = {0, 1, 0, 0};
  // In both switches 0 prints 考慮する and 1 prints 考慮しない: tide 1 considers uplift but not residual
  // water, and tide 2 the reverse.
  w.uplift_switch = {0, 1, 0, 0};
  w.residual_water_switch = {1, 0, 0, 0};
  w.design_wave_height = {3.0, 2.5, 9.0, 0};
  w.wave_period = {8.0, 7.0, 9.0, 0};
  w.wave_length = {0.0, 60.125, 9.0, 0};
  w.seabed_level_h = {-10.0, -11.0, 9.0, 0};
  w.seabed_level_d = {-10.5, -11.5, 9.0, 0};
  // The text of one dashed cell.
  const std::string dash = "  ──────";
  Lines expected = {"@-2",
                    "",
                    "",
                    "【波条件】",
                    "",
                    " ◎ 波圧公式                          重複波or砕波",
                    "",
                    " ◎ 検討潮位",
                    "      潮位 (1)                        検討する      1.800   H.W.L",
                    "      潮位 (2)                        検討する      0.000   L.W.L",
                    "      潮位 (3)                        検討しない    0.900   任意潮位",
                    "",
                    " ◎ 諸条件",
                    "                                           H.W.L         L.W.L      任意潮位",
                    "      設計波高 ＨD                           3.000         2.500" + dash,
                    "      波長ＳＷ                          Ｔより計算    Ｌ直接入力" + dash,
                    "      周期   Ｔ                              8.000" + dash + dash,
                    "      波長   Ｌ                     " + dash + "        60.125" + dash,
                    "      ｈでの海底高さ                       -10.000       -11.000" + dash,
                    "      ｄでの海底高さ                       -10.500       -11.500" + dash,
                    "      揚圧力ＳＷ                          考慮する    考慮しない" + dash,
                    "      残留水圧ＳＷ                      考慮しない      考慮する" + dash,
                    ""};
  EXPECT_EQ(section_lines(write_wave_conditions), expected);
}

TEST(WaveConditionsSection, StatusOfATideMarkedOtherThan1Or2IsNotChecked) {
  testing_support::ScratchDirectory dir;
  reset_design();
  // Only status 1 prints 検討する; status 5 and status 0 both print 検討しない.
  design.wave.tide_checked = {5, 0, 1, 0};
  // Formula 0 prints the text p'=0.5･w･H, padded with two blanks.
  design.wave.wave_pressure_formula = 0;
  Lines lines = section_lines(write_wave_conditions);
  EXPECT_TRUE(contains_run(lines, {" ◎ 波圧公式                          p'=0.5･w･H  "}));
  EXPECT_TRUE(contains_text(lines, "      潮位 (1)                        検討しない    0.000   "));
  EXPECT_TRUE(contains_text(lines, "      潮位 (2)                        検討しない"));
  EXPECT_TRUE(contains_text(lines, "      潮位 (3)                        検討する  "));
}

// The whole text: five sections without the wave-trough check, six with it.
TEST(CheckListText, HasAWavePageOnlyWithTheTroughCheck) {
  // Only a trough check of 1 adds the wave page; 2 and 0 both give five pages.
  for (int trough_check : {1, 2, 0}) {
    testing_support::ScratchDirectory dir;
    reset_design();
    design.wave.trough_check = trough_check;
    // The text is written, then the page lines are counted into kPageLineCounts, then it is split
    // into CHKLSTn.PFM files.
    inputlist::write_check_list_text();
    inputlist::count_check_list_page_lines();
    inputlist::split_check_list_pages();
    const size_t pages = trough_check == 1 ? 6 : 5;
    EXPECT_EQ(read_lines(inputlist::kPageLineCounts).size(), pages) << trough_check;
    EXPECT_TRUE(testing_support::file_exists("CHKLST" + std::to_string(pages - 1) + ".PFM"));
    EXPECT_FALSE(testing_support::file_exists("CHKLST" + std::to_string(pages) + ".PFM"));
    EXPECT_EQ(read_lines("CHKLST4.PFM")[4], "【寸法線用構成点】");
    if (trough_check == 1) {
      EXPECT_EQ(read_lines("CHKLST5.PFM")[4], "【波条件】");
    }
  }
}

TEST(CheckListText, FiveGroundSectionsGiveFiveGroundPages) {
  testing_support::ScratchDirectory dir;
  reset_design();
  design.conditions.bearing_section_count = 5;
  // Sections 1 to 5 take ground types 1 to 5.
  for (int s = 0; s < 5; ++s) design.sections[s].ground_type = s + 1;
  inputlist::write_check_list_text();
  inputlist::count_check_list_page_lines();
  inputlist::split_check_list_pages();
  // Basic conditions, five ground pages, check points, other forces, dimension points.
  EXPECT_EQ(read_lines(inputlist::kPageLineCounts).size(), 9u);
  EXPECT_EQ(read_lines("CHKLST1.PFM")[4], "【地盤条件】");
  // A later ground page: its empty line and heading come first.
  Lines second = read_lines("CHKLST2.PFM");
  EXPECT_EQ(second[2], "");
  EXPECT_EQ(second[3], " ◎ 砂質土地盤＋粘性土地盤");
  // Page 5 is the fifth ground section, type 5.
  EXPECT_EQ(read_lines("CHKLST5.PFM")[3], " ◎ ＳＣＰ改良地盤");
  EXPECT_EQ(read_lines("CHKLST6.PFM")[4], "【検討点】");
}

}  // namespace
