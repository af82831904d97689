// Buoyancy per check point: the pages M_FKV and slots 10 and 11, through the weight
// stage of the normal and wave-trough cases.
//
// Expected pages are written from the page layout (frame lines as given, numbers by
// hand in the comments).
#include "wallcalc/weight/point_buoyancy.h"

#include <gtest/gtest.h>

#include <string>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"
#include "wallcalc/weight/block_weight_result.h"
#include "wallcalc/weight/wall_weight_stage.h"

namespace {

using datalib::design;
using wallcalc::block_weight_results;
using wallcalc::plane_force_summaries;
using wallcalc::run;
using weight_fixtures::crlf;
using weight_fixtures::text_of;

TEST(PointBuoyancy, TwoByTwoCaissonUnderEightMetresOfWater) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(8.0);
  design.conditions.water_unit_weight = 10.0;
  weight_fixtures::set_two_by_two_caisson(0);
  weight_fixtures::relate_block(0);
  ASSERT_EQ(wallcalc::compute_wall_weight_stage(), 0);
  // Body 10 x 8 x 10 = 800 kN/m at x 5; arm 5 - 0, moment 4000.
  EXPECT_EQ(testing_support::read_bytes("M_FKV0A.PFM"),
            crlf("M_FKV0A.PFM\n"
                 "10\n"
                 "\n"
                 "    A点 <   0.000m 面 >\n"
                 "   ┌─┬────────┬───────────────┬────┬─────┐\n"
                 "   │No│  名        称  │   重     量             Ｗv  │作用長さ│   Ｍwv   │\n"
                 "   │  │                │                        (kN/m)│  ｘ(m) │ (kN･m/m) │\n"
                 "   ├─┼────────┼───────────────┼────┼─────┤\n"
                 "   │ A│ケーソン        │                       800.000│   5.000│  4000.000│\n"
                 "   ├─┴────────┼───────────────┼────┼─────┤\n"
                 "   │    計              │                       800.000│        │  4000.000│\n"
                 "   └──────────┴───────────────┴────┴─────┘\n"));
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kBuoyancy], 800.0);
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kBuoyancyMoment], 4000.0);
  // The normal case document, chapter by chapter, up to the floating stability of the
  // caisson (floating_stability_test.cpp), which closes it.
  const std::string document = text_of("VXQ03BLK.PDT");
  EXPECT_EQ(document.substr(0, document.find("$1  VXQ_KFU0.PFM\n")),
            "壁体重量及び浮力　　　〈常  時〉\n"
            "   8   3   5   9   7   3        WEIGHT\n"
            "$1  VXQ_BWT.PFM\n"
            "00  2-2\n"
            "$0  VXQ_BLK.PFM\n"
            "$0  BKVV_000.PFM\n"
            "$0  BKVM_000.PFM\n"
            "$0  VXQ_BXY.PFM\n"
            "$1  VXQ_BLV.PFM\n"
            "$0  M_BKV0A.PFM\n"
            "$1  VXQ_FRK.PFM\n"
            "$0  FKVV_000.PFM\n"
            "$0  VXQ_BXY.PFM\n"
            "$1  VXQ_FRV.PFM\n"
            "$0  M_FKV0A.PFM\n");
}

TEST(PointBuoyancy, CheckPlaneAtTheWaterLevelHasNoBuoyancy) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(8.0, 2);
  weight_fixtures::set_two_by_two_caisson(0);
  weight_fixtures::relate_block(0, 0);
  weight_fixtures::relate_block(0, 1);
  design.check_points[1].y = 8.0;
  plane_force_summaries[1][wallcalc::kBuoyancy] = 5;
  plane_force_summaries[1][wallcalc::kBuoyancyMoment] = 5;
  wallcalc::compute_wall_weight_stage();
  EXPECT_EQ(testing_support::read_bytes("M_FKV0B.PFM"),
            crlf("M_FKV0B.PFM\n4\n\n\n    B点 <   8.000m 面 >\n   この検討面で浮力は作用しない\n"));
  EXPECT_EQ(plane_force_summaries[1][wallcalc::kBuoyancy], 0.0);
  EXPECT_EQ(plane_force_summaries[1][wallcalc::kBuoyancyMoment], 0.0);
  EXPECT_GT(plane_force_summaries[0][wallcalc::kBuoyancy], 0.0);
}

TEST(PointBuoyancy, BlocksWithoutBuoyancyGiveNoRow) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(8.0);
  design.conditions.water_unit_weight = 10.0;
  weight_fixtures::set_rectangle_block(1, "上部工", 0, 10, 10, 1, 23, 13, 23);  // above water
  weight_fixtures::set_two_by_two_caisson(4);
  weight_fixtures::relate_block(1);
  weight_fixtures::relate_block(4);
  wallcalc::compute_wall_weight_stage();
  const std::string page = text_of("M_FKV0A.PFM");
  EXPECT_EQ(page.substr(0, 15), "M_FKV0A.PFM\n10\n");
  EXPECT_EQ(page.find("上部工"), std::string::npos);
  EXPECT_NE(page.find("   │ E│ケーソン        │"), std::string::npos);
}

TEST(PointBuoyancy, WholeLengthBuoyancyIsDividedByTheBlockLength) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(8.0);
  datalib::WallBlock& b = design.blocks[2];
  b.block_type = datalib::block_code(datalib::BlockKind::kCellular);
  b.name = "セルラー";
  b.wl[0] = 10;
  weight_fixtures::relate_block(2);
  block_weight_results[2].part[1].total_weight = 1234.5;
  block_weight_results[2].part[1].centroid_x = 6.0;
  design.check_points[0].x = 2.0;
  {
    wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
    wallcalc::write_plane_buoyancy_chapter(document);
  }
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$1  VXQ_FRV.PFM\n$0  M_FKV0A.PFM\n");
  // 1234.5 / 10 = 123.45 kN/m, arm 6 - 2 = 4, moment 493.8.
  EXPECT_NE(
      text_of("M_FKV0A.PFM")
          .find("   │ C│セルラー        │  1234.500 / 10.000    123.450│   4.000│   493.800│\n"),
      std::string::npos);
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kBuoyancy], 123.45);
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kBuoyancyMoment], 493.8);
}

TEST(PointBuoyancy, CellularBlockThroughTheWholeStage) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(4.5);
  // A cellular box B 5, L 4, H 6 without footing, ts 0.3, tp 0.2, ls 0.3, hv 0.2, two
  // cells of 2.1 x 3.4, one layer 6 m: below R.W.L. 4.5 the whole box 5 x 4 x 4.5 = 90 m3
  // weighs with 10 (γ - γ' of the concrete and γsat - γ' of the filling): 900 kN, at
  // x 2.5; per metre 900 / 4 = 225, arm 2.5, moment 562.5.
  weight_fixtures::set_cellular_box(3);
  weight_fixtures::add_filling_layer(3, "中詰", 6, 20, 18, 10);
  weight_fixtures::relate_block(3);
  wallcalc::compute_wall_weight_stage();
  EXPECT_NE(
      text_of("M_FKV0A.PFM")
          .find("   │ D│セルラー        │   900.000 /  4.000    225.000│   2.500│   562.500│\n"),
      std::string::npos);
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kBuoyancy], 225.0);
  // Its weight went through the same tables: BKVV_ and BKVM_ in the weight chapter.
  EXPECT_NE(text_of("VXQ03BLK.PDT").find("$0  VXQ_BLK.PFM\n$0  BKVV_003.PFM\n$0  BKVM_003.PFM\n"),
            std::string::npos);
}

TEST(PointBuoyancy, WaveTroughCaseRecomputesWithItsWaterLevelAndNamesByTheTide) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(8.0);
  design.conditions.water_unit_weight = 10.0;
  weight_fixtures::set_two_by_two_caisson(0);
  weight_fixtures::relate_block(0);
  wallcalc::compute_wall_weight_stage();
  run.trough_phase = 1;
  run.trough_case = 0;
  design.conditions.water_levels[datalib::kResidualWaterLevel] = 6.0;
  wallcalc::compute_wall_weight_stage();
  // 10 x 6 x 10 = 600 at x 5.
  EXPECT_EQ(text_of("M_FKV2A.PFM").substr(0, 12), "M_FKV2A.PFM\n");
  EXPECT_NE(text_of("VXQ23BLK.PDT").find("$1  VXQ_FRV.PFM\n$0  M_FKV2A.PFM\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kBuoyancy], 600.0);
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kBuoyancyMoment], 3000.0);
}

}  // namespace
