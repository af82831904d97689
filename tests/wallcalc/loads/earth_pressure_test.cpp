// The earth pressure stage: the backfill given to every layer, the split of the wall
// back at the residual water level with the layer values it derives, the bottom
// layer table of the wall base, and the earth pressure document.
#include "wallcalc/loads/earth_pressure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"
#include "wallcalc/driver/case_preparation.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using testing_support::set_residual_water_level;
using testing_support::set_wall_back;
using testing_support::Soil;

const wallcalc::EarthPressureTable& table(int i) { return wallcalc::earth_pressure_tables[i]; }

TEST(SplitLayersAtResidualWater, InsertsPointInsideLayerOnTheWallBack) {
  testing_support::reset_earth_pressure_state(1);
  // Leaning back 1 m over 10 m: psi = atan(1 / 10) = 5.71 deg -> 5.7.
  set_wall_back(0, -7.0, {{5.0, 3.0}, {6.0, -7.0}}, Soil{30, 15, 15, 18.0, 10.0, 19.5});
  set_residual_water_level(-2.0);
  wallcalc::split_layers_at_residual_water();
  const datalib::CheckPoint& p = design.check_points[0];
  ASSERT_EQ(p.wall_point_count, 3);
  // x = 5 + (6 - 5) / (-7 - 3) * (-2 - 3) = 5.5
  EXPECT_DOUBLE_EQ(p.wall_point_x[1], 5.5);
  EXPECT_DOUBLE_EQ(p.wall_point_y[1], -2.0);
  EXPECT_DOUBLE_EQ(p.wall_point_x[2], 6.0);
  EXPECT_DOUBLE_EQ(p.wall_point_y[2], -7.0);
  const auto& t = table(0);
  EXPECT_DOUBLE_EQ(t.wall_back_angle[0], 5.7);
  EXPECT_DOUBLE_EQ(t.wall_back_angle[1], 5.7);
  // Dry layer 3 -> -2: 5 x 18 = 90 in all three weights.
  EXPECT_DOUBLE_EQ(t.layer_thickness[0], 5.0);
  EXPECT_DOUBLE_EQ(t.layer_weight[0], 90.0);
  EXPECT_DOUBLE_EQ(t.saturated_weight[0], 90.0);
  EXPECT_DOUBLE_EQ(t.buoyant_weight[0], 90.0);
  // Submerged layer -2 -> -7: 5 x 10 = 50, 5 x 19.5 = 97.5, (19.5 - 10.0) x 5 = 47.5
  // (water at 10.0 here, not the design's 10.1).
  EXPECT_DOUBLE_EQ(t.layer_thickness[1], 5.0);
  EXPECT_DOUBLE_EQ(t.layer_weight[1], 50.0);
  EXPECT_DOUBLE_EQ(t.saturated_weight[1], 97.5);
  EXPECT_DOUBLE_EQ(t.buoyant_weight[1], 47.5);
}

TEST(SplitLayersAtResidualWater, BothHalvesOfTheSplitLayerKeepItsSoil) {
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{0, 3.0}, {0, 0.0}, {0, -5.0}, {0, -10.0}});
  auto& soil = design.check_points[0].soil;
  soil.phi[0] = 30.0;
  soil.phi[1] = 32.0;
  soil.phi[2] = 34.0;
  soil.gamma[2] = {17.0, 9.0, 19.0};
  set_residual_water_level(-2.0);
  wallcalc::split_layers_at_residual_water();
  const datalib::CheckPoint& p = design.check_points[0];
  ASSERT_EQ(p.wall_point_count, 5);
  const double levels[5] = {3.0, 0.0, -2.0, -5.0, -10.0};
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(p.wall_point_y[k], levels[k]) << k;
  EXPECT_EQ(soil.phi[0], 30.0);
  EXPECT_EQ(soil.phi[1], 32.0);
  EXPECT_EQ(soil.phi[2], 32.0);
  EXPECT_EQ(soil.phi[3], 34.0);
  EXPECT_EQ(soil.gamma[3][datalib::kSubmergedWeight], 9.0);
  // Layer 3 (-5 -> -10) with its own submerged weight: 5 x 9 = 45.
  EXPECT_DOUBLE_EQ(table(0).layer_weight[3], 45.0);
}

TEST(SplitLayersAtResidualWater, LevelOnAnExistingPointInsertsNothing) {
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{0, 3.0}, {0, 0.0}, {0, -10.0}});
  set_residual_water_level(0.0);
  wallcalc::split_layers_at_residual_water();
  EXPECT_EQ(design.check_points[0].wall_point_count, 3);
  // The layer above the point is dry (3 x 18), the one below submerged (10 x 10).
  EXPECT_DOUBLE_EQ(table(0).layer_weight[0], 54.0);
  EXPECT_DOUBLE_EQ(table(0).layer_weight[1], 100.0);
  // A second run, as in the seismic case after the normal one, finds the same.
  wallcalc::split_layers_at_residual_water();
  EXPECT_EQ(design.check_points[0].wall_point_count, 3);
}

TEST(SplitLayersAtResidualWater, LevelAboveTheTopSubmergesEveryLayer) {
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{0, 3.0}, {0, -10.0}});
  set_residual_water_level(4.0);
  wallcalc::split_layers_at_residual_water();
  EXPECT_EQ(design.check_points[0].wall_point_count, 2);
  EXPECT_DOUBLE_EQ(table(0).layer_weight[0], 130.0);      // 13 x 10
  EXPECT_DOUBLE_EQ(table(0).saturated_weight[0], 260.0);  // 13 x 20
  EXPECT_DOUBLE_EQ(table(0).buoyant_weight[0], 130.0);    // 13 x (20 - 10)
}

TEST(SplitLayersAtResidualWater, HorizontalStepGetsNoAngleThicknessOrWeight) {
  testing_support::reset_earth_pressure_state(1);
  // Leaning forward 1 m over 10 m below the step: psi = -5.7.
  set_wall_back(0, -10.0, {{0, 3.0}, {0, 0.0}, {2.0, 0.0}, {1.0, -10.0}});
  set_residual_water_level(-20.0);
  auto& t = wallcalc::earth_pressure_tables[0];
  t.saturated_weight[1] = 7.0;
  t.buoyant_weight[1] = 8.0;
  wallcalc::split_layers_at_residual_water();
  EXPECT_EQ(t.wall_back_angle[0], 0.0);
  EXPECT_EQ(t.wall_back_angle[1], 0.0);
  EXPECT_EQ(t.layer_thickness[1], 0.0);
  EXPECT_EQ(t.layer_weight[1], 0.0);
  EXPECT_EQ(t.saturated_weight[1], 7.0);  // left as they were
  EXPECT_EQ(t.buoyant_weight[1], 8.0);
  EXPECT_DOUBLE_EQ(t.wall_back_angle[2], -5.7);
  EXPECT_DOUBLE_EQ(t.layer_weight[2], 180.0);  // 10 x 18
}

// Sixteen points is the most the file may give; the inserted point takes the
// seventeenth slot and the sixteen layers still fit.
TEST(SplitLayersAtResidualWater, SixteenPointsStillTakeTheInsertedPoint) {
  testing_support::reset_earth_pressure_state(1);
  std::vector<std::pair<double, double>> points;
  for (int k = 0; k < 16; ++k) points.push_back({0.0, 3.0 - k});  // 3 ... -12
  set_wall_back(0, -12.0, points);
  auto& soil = design.check_points[0].soil;
  for (int j = 0; j < 15; ++j) soil.phi[j] = 20.0 + j;
  set_residual_water_level(-11.5);  // inside the last layer, -11 -> -12
  wallcalc::split_layers_at_residual_water();
  const datalib::CheckPoint& p = design.check_points[0];
  ASSERT_EQ(p.wall_point_count, 17);
  EXPECT_DOUBLE_EQ(p.wall_point_y[15], -11.5);
  EXPECT_DOUBLE_EQ(p.wall_point_y[16], -12.0);
  EXPECT_EQ(soil.phi[14], 34.0);
  EXPECT_EQ(soil.phi[15], 34.0);
  EXPECT_DOUBLE_EQ(table(0).layer_thickness[15], 0.5);
  EXPECT_DOUBLE_EQ(table(0).layer_weight[15], 5.0);  // 0.5 x 10
  EXPECT_DOUBLE_EQ(table(0).layer_weight[14], 9.0);  // 0.5 x 18
}

TEST(BottomLayerTable, MergesEqualFrictionAnglesButStartsAnEntryAtTheWaterLevel) {
  testing_support::reset_earth_pressure_state(2);
  // The table comes from the last check point only.
  set_wall_back(0, -5.0, {{0, 3.0}, {0, -5.0}}, Soil{40, 15, 15, 1, 1, 1});
  set_wall_back(1, -10.0, {{0, 3.0}, {0, 1.0}, {0, -1.0}, {0, -4.0}, {0, -10.0}});
  auto& soil = design.check_points[1].soil;
  soil.phi = {30, 30, 30, 35};  // layers 3->1, 1->-1, -1->-4, -4->-10
  soil.gamma[0] = {18.0, 10.0, 20.0};
  soil.gamma[1] = {17.0, 9.0, 19.0};  // merged into entry 0, its weights unused
  soil.gamma[2] = {18.0, 10.0, 21.0};
  soil.gamma[3] = {19.0, 11.0, 21.0};
  soil.delta[2] = {10.0, 5.0};
  set_residual_water_level(-1.0);  // on the point between layers 1 and 2
  wallcalc::split_layers_at_residual_water();
  const wallcalc::BottomLayerTable& b = wallcalc::bottom_layer_table;
  ASSERT_EQ(b.layer_count, 3);
  // Entry 0: layers 0 and 1, 3 -> -1, dry: 4 x 18 = 72.
  EXPECT_EQ(b.top_level[0], 3.0);
  EXPECT_EQ(b.bottom_level[0], -1.0);
  EXPECT_EQ(b.thickness[0], 4.0);
  EXPECT_EQ(b.unit_weights[0][wallcalc::kBottomSaturated], 20.0);
  EXPECT_EQ(b.unit_weights[0][wallcalc::kBottomMoist], 18.0);
  EXPECT_EQ(b.unit_weights[0][wallcalc::kBottomSubmerged], 10.0);
  EXPECT_DOUBLE_EQ(b.effective_weight[0], 72.0);
  EXPECT_DOUBLE_EQ(b.saturated_weight[0], 72.0);
  EXPECT_DOUBLE_EQ(b.buoyant_weight[0], 72.0);
  // Entry 1: layer 2 begins at R.W.L.: same phi, new entry, -1 -> -4, submerged:
  // 3 x 10 = 30, 3 x 21 = 63, 3 x (21 - 10) = 33.
  EXPECT_EQ(b.top_level[1], -1.0);
  EXPECT_EQ(b.bottom_level[1], -4.0);
  EXPECT_EQ(b.friction_angle[1], 30.0);
  EXPECT_EQ(b.wall_friction[1], 10.0);
  EXPECT_EQ(b.wall_friction_seismic[1], 5.0);
  EXPECT_DOUBLE_EQ(b.effective_weight[1], 30.0);
  EXPECT_DOUBLE_EQ(b.saturated_weight[1], 63.0);
  EXPECT_DOUBLE_EQ(b.buoyant_weight[1], 33.0);
  // Entry 2: phi 35, -4 -> -10: 6 x 11 = 66, 6 x 21 = 126, 6 x 11 = 66.
  EXPECT_EQ(b.friction_angle[2], 35.0);
  EXPECT_DOUBLE_EQ(b.effective_weight[2], 66.0);
  EXPECT_DOUBLE_EQ(b.saturated_weight[2], 126.0);
  EXPECT_DOUBLE_EQ(b.buoyant_weight[2], 66.0);
}

TEST(BottomLayerTable, LastCheckPointWithoutALayerLeavesItEmpty) {
  testing_support::reset_earth_pressure_state(2);
  set_wall_back(0, -10.0, {{0, 3.0}, {0, -10.0}});
  set_wall_back(1, -10.0, {{0, 3.0}});
  wallcalc::bottom_layer_table.layer_count = 5;
  wallcalc::split_layers_at_residual_water();
  EXPECT_EQ(wallcalc::bottom_layer_table.layer_count, 0);
}

TEST(PrepareBackfillSoil, OneSoilForAllGoesIntoEveryLayerButHorizontalSteps) {
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{0, 3.0}, {0, 0.0}, {1.0, 0.0}, {1.0, -10.0}}, Soil{20, 5, 6, 1, 2, 3});
  design.conditions.backfill_soil_type = 1;
  design.backfill.beta = 7.0;
  design.check_points[0].soil.beta = 2.0;
  design.backfill.phi = {30.0, 99.0};
  design.backfill.delta[0] = {15.0, 10.0};
  design.backfill.gamma[0] = {18.0, 10.0, 20.0};
  wallcalc::prepare_backfill_soil();
  const datalib::SoilConstants& soil = design.check_points[0].soil;
  EXPECT_EQ(soil.beta, 7.0);
  for (int j : {0, 2}) {
    EXPECT_EQ(soil.phi[j], 30.0) << j;
    EXPECT_EQ(soil.delta[j][1], 10.0) << j;
    EXPECT_EQ(soil.gamma[j][2], 20.0) << j;
  }
  EXPECT_EQ(soil.phi[1], 20.0);  // the step keeps its own soil
  EXPECT_EQ(soil.gamma[1][2], 3.0);
}

TEST(PrepareBackfillSoil, SoilPerCheckPointKeepsItsLayersAndTakesOnlyTheSlope) {
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{0, 3.0}, {0, -10.0}}, Soil{20, 5, 6, 1, 2, 3});
  design.backfill.beta = 7.0;
  design.backfill.phi[0] = 30.0;
  wallcalc::prepare_backfill_soil();
  EXPECT_EQ(design.check_points[0].soil.beta, 7.0);
  EXPECT_EQ(design.check_points[0].soil.phi[0], 20.0);
}

TEST(PrepareBackfillSoil, SeveralStripsOnLevelGroundMakeTheSlopeExactlyZero) {
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{0, 3.0}, {0, -10.0}});
  design.backfill.beta = 0.0004;  // rounds to 0.000: level ground, both strips kept
  testing_support::set_strip(0, 0.0, 5.0, 10.0, 5.0);
  testing_support::set_strip(1, 5.0, 999.0, 20.0, 10.0);
  wallcalc::prepare_case();
  ASSERT_EQ(wallcalc::run.several_strips, 1);
  wallcalc::prepare_backfill_soil();
  EXPECT_EQ(design.check_points[0].soil.beta, 0.0);
}

// The head of the document: title, header, the chapter form of the case and its
// fields, then the first page directive.
struct DocumentCase {
  const char* name;
  int load_case;
  int trough_phase;
  int method;
  const char* document;
  std::vector<std::string> head;
};

void PrintTo(const DocumentCase& c, std::ostream* os) { *os << c.name; }

class EarthPressureDocument : public testing::TestWithParam<DocumentCase> {};

TEST_P(EarthPressureDocument, HeadAndChapterLinesOfTheCase) {
  const DocumentCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::reset_earth_pressure_state(1);
  set_wall_back(0, -10.0, {{0, 3.0}, {0, -10.0}});
  set_residual_water_level(-20.0);
  design.conditions.data_name = "TEST01";
  design.conditions.run_date_time = {8, 3, 5, 9, 7, 3};
  design.conditions.apparent_seismic_method = c.method;
  design.conditions.seismic_coefficients[0] = 0.15;
  design.wave.tide_name[1] = "L.W.L";
  design.wave.tide_level[1] = -0.25;
  wallcalc::run.case_titles = {"〈常  時〉", "〈地震時〉"};
  wallcalc::run.load_case = c.load_case;
  wallcalc::run.trough_phase = c.trough_phase;
  wallcalc::run.trough_case = 1;
  wallcalc::run.chapter_number = c.trough_phase == 1 ? 4 : 2 + c.load_case;
  wallcalc::run.section_number = 1;
  wallcalc::compute_earth_pressure_stage();
  std::vector<std::string> lines = testing_support::read_lines(c.document);
  ASSERT_GE(lines.size(), c.head.size());
  lines.resize(c.head.size());
  EXPECT_EQ(lines, c.head);
  EXPECT_EQ(testing_support::read_lines(c.document).back(), "$E");
}

const std::string kHeader = "   8   3   5   9   7   3        TEST01";

INSTANTIATE_TEST_SUITE_P(
    Cases, EarthPressureDocument,
    testing::Values(DocumentCase{"Normal",
                                 0,
                                 0,
                                 2,
                                 "VXQ02DAT.PDT",
                                 {"土圧及び残留水圧　　　〈常  時〉", kHeader,
                                  "$1  VXQ_DKS0.PFM    VXQ_DKS0.PZK"}},
                    DocumentCase{"SeismicInputValue",
                                 1,
                                 0,
                                 1,
                                 "VXQ12DAT.PDT",
                                 {"土圧及び残留水圧　　　〈地震時〉", kHeader,
                                  "$1  VXQ_DKS1.PFM    VXQ_DKS1.PZK", "00  3.地震時安定計算",
                                  "01  3-1", "$0  VXQ_SHI1.PFM"}},
                    DocumentCase{"SeismicAraiYokoi",
                                 1,
                                 0,
                                 3,
                                 "VXQ12DAT.PDT",
                                 {"土圧及び残留水圧　　　〈地震時〉", kHeader,
                                  "$1  VXQ_DKS1.PFM    VXQ_DKS1.PZK", "00  3.地震時安定計算",
                                  "01  3-1", "$0  VXQ_SHI2.PFM"}},
                    DocumentCase{"SeismicOverburden",
                                 1,
                                 0,
                                 2,
                                 "VXQ12DAT.PDT",
                                 {"土圧及び残留水圧　　　〈地震時〉", kHeader,
                                  "$1  VXQ_DKS1.PFM    VXQ_DKS1.PZK", "00  3.地震時安定計算",
                                  "01  3-1", "$0  VXQ_SHI0.PFM"}},
                    // The second tide: case digit 3.
                    DocumentCase{"WaveTrough",
                                 0,
                                 1,
                                 2,
                                 "VXQ32DAT.PDT",
                                 {"土圧及び残留水圧　　[引波時 L.W.L]", kHeader,
                                  "$1  VXQ_DKS2.PFM    VXQ_DKS2.PZK",
                                  "00  4.引き波時(L.W.L -0.250m)安定計算", "01  4-1"}}),
    [](const testing::TestParamInfo<DocumentCase>& info) { return std::string(info.param.name); });

// The whole document of each case of the example, in the stage order: the chapter form,
// for each of its two check points A and B the coefficient page, then the intensity,
// resultant, horizontal and vertical component and residual water pages, each family
// under its form, and "$E". The case digit of the pages is 0 normal, 1 seismic and 2
// for the first tide (H.W.L, level 1.80); the chapters are 2, 3 and 4.
std::vector<std::string> pages_after_chapter_form(char digit) {
  std::string d(1, digit);
  return {"$0  M_DKS" + d + "A.PFM",
          "$0  M_DKS" + d + "B.PFM",
          "$1  VXQ_DKK.PFM     VXQ_DKK.PZK",
          "$0  M_DKK" + d + "A.PFM     VXQ_DKK0.PZK",
          "$0  M_DKK" + d + "B.PFM     VXQ_DKK0.PZK",
          "$1  VXQ_DAT.PFM",
          "$0  M_DAT" + d + "A.PFM",
          "$0  M_DAT" + d + "B.PFM",
          "$1  VXQ_DAH.PFM",
          "$0  M_DAH" + d + "A.PFM",
          "$0  M_DAH" + d + "B.PFM",
          "$1  VXQ_DAV.PFM",
          "$0  M_DAV" + d + "A.PFM",
          "$0  M_DAV" + d + "B.PFM",
          "$1  VXQ_ZSU.PFM",
          "$0  M_ZAN" + d + "A.PFM",
          "$0  M_ZAN" + d + "B.PFM",
          "$E"};
}

TEST(EarthPressureDocumentProcess, ExampleDocumentsListEveryPageInStageOrder) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0);
  auto document = [](std::vector<std::string> head, char digit) {
    std::vector<std::string> pages = pages_after_chapter_form(digit);
    head.insert(head.end(), pages.begin(), pages.end());
    return head;
  };
  // Line 2, the run's own date and time, is checked by the document writer's tests.
  auto without_header = [](std::vector<std::string> lines) {
    if (lines.size() > 1) lines.erase(lines.begin() + 1);
    return lines;
  };
  EXPECT_EQ(
      without_header(testing_support::read_lines("VXQ02DAT.PDT")),
      document({"土圧及び残留水圧　　　〈常  時〉", "$1  VXQ_DKS0.PFM    VXQ_DKS0.PZK"}, '0'));
  // The example's apparent seismic coefficient method is 2: the form SHI0.
  EXPECT_EQ(without_header(testing_support::read_lines("VXQ12DAT.PDT")),
            document({"土圧及び残留水圧　　　〈地震時〉", "$1  VXQ_DKS1.PFM    VXQ_DKS1.PZK",
                      "00  3.地震時安定計算", "01  3-1", "$0  VXQ_SHI0.PFM"},
                     '1'));
  EXPECT_EQ(without_header(testing_support::read_lines("VXQ22DAT.PDT")),
            document({"土圧及び残留水圧　　[引波時 H.W.L]", "$1  VXQ_DKS2.PFM    VXQ_DKS2.PZK",
                      "00  4.引き波時(H.W.L +1.800m)安定計算", "01  4-1"},
                     '2'));
}

}  // namespace
