// Vertical load and seismic inertia per check point: the pages M_BKV and M_BKH, the
// slots 6 to 9 of the plane force summary, and the blocks each check point counts.
//
// Expected pages are written from the page layouts (frame lines as given, numbers by
// hand in the comments).
#include "wallcalc/weight/vertical_load.h"

#include <gtest/gtest.h>

#include <string>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "platform/encoding.h"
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

// The 2 x 2 caisson in slot 0 and a rectangle "方塊" (B 4, H 5 at (10, 10), γ 22, γsat
// 23) in slot 2, cut by R.W.L. 12, both on check point A at (0, 0); Kh 0.15.
void set_caisson_and_rectangle_wall() {
  // R.W.L. 12 lies between the rectangle's bottom at y 10 and its top at y 15, so the rectangle is
  // weighed as two rows: 4 x 3 x 22 = 264 above the level and 4 x 2 x 23 = 184 below it.
  weight_fixtures::reset_weight_state(12.0);
  weight_fixtures::set_two_by_two_caisson(0);
  weight_fixtures::set_rectangle_block(2, "方塊", 10, 10, 4, 5, 22, 13, 23);
  // The page labels each row with its block's slot letter, not with a running number, so slot 2
  // appears as row C even though only two blocks are related.
  weight_fixtures::relate_block(0);
  weight_fixtures::relate_block(2);
  // Only the seismic case reads Kh; the normal case leaves the inertia slots alone.
  design.conditions.seismic_coefficients[datalib::kInertiaSeismicCoefficient] = 0.15;
}

TEST(VerticalLoad, CaissonPerMetreAndItsMomentAboutTheCheckPoint) {
  testing_support::ScratchDirectory dir;
  set_caisson_and_rectangle_wall();
  // The default state is the normal case, so this run weighs both blocks, fills their results and
  // writes M_BKV0A. The page checks below rely on that, hence ASSERT.
  ASSERT_EQ(wallcalc::compute_wall_weight_stage(), 0);
  // Caisson 20922 / 10 = 2092.2 kN/m, arm 5 - 0 = 5, M 10461. Rectangle 264 at
  // (12, 13.5) and 184 at (12, 11): 448 kN/m at x 12, M 5376.
  EXPECT_EQ(
      testing_support::read_bytes("M_BKV0A.PFM"),
      crlf("M_BKV0A.PFM\n"
           "11\n"
           "\n"
           "    A点 <   0.000m 面 >\n"
           "   ┌─┬────────┬────────────────┬────┬─────┐\n"
           "   │No│  名        称  │   重     量              Ｗ$Sv$Z   │作用長さ│   Ｍ$Swv$Z   │\n"
           "   │  │                │                          (kN/m)│  ｘ(m) │ (kN･m/m) │\n"
           "   ├─┼────────┼────────────────┼────┼─────┤\n"
           "   │ A│ケーソン        │   20922.000 / 10.000   2092.200│   5.000│ 10461.000│\n"
           "   │ C│方塊            │                         448.000│  12.000│  5376.000│\n"
           "   ├─┴────────┼────────────────┼────┼─────┤\n"
           "   │    計              │                        2540.200│        │ 15837.000│\n"
           "   └──────────┴────────────────┴────┴─────┘\n"));
  // The slots hold the page's totals: 2092.2 + 448 = 2540.2 and 10461 + 5376 = 15837.
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kSumWallWeight], 2540.2);
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kSumWallWeightMoment], 15837.0);
  const std::string text = text_of("VXQ03BLK.PDT");
  // The check point's page is listed right after the VXQ_BLV form line, which is flagged $1, in
  // the normal document.
  EXPECT_NE(text.find("$0  VXQ_BXY.PFM\n$1  VXQ_BLV.PFM\n$0  M_BKV0A.PFM\n"), std::string::npos);
}

TEST(VerticalLoad, CaissonAloneGivesTheSlotsOfTheHandValues) {
  testing_support::ScratchDirectory dir;
  // The water level here is 3, not 12, yet the caisson gives the same 2092.2 and 10461 as its row
  // in the first test.
  weight_fixtures::reset_weight_state(3.0);
  weight_fixtures::set_two_by_two_caisson(0);
  weight_fixtures::relate_block(0);
  wallcalc::compute_wall_weight_stage();
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kSumWallWeight], 2092.2);
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kSumWallWeightMoment], 10461.0);
}

TEST(SeismicInertia, SeismicCaseUsesTheWeightsOfTheNormalCase) {
  testing_support::ScratchDirectory dir;
  set_caisson_and_rectangle_wall();
  // Presetting the slot to 99 shows whether the normal case writes the inertia slots: it must
  // still read 99 after the stage.
  plane_force_summaries[0][wallcalc::kSumSeismicInertia] = 99;
  wallcalc::compute_wall_weight_stage();
  // The normal case writes no inertia.
  EXPECT_EQ(plane_force_summaries[0][wallcalc::kSumSeismicInertia], 99);
  // Load case 1 is the seismic case; chapter 3 appears in the document's "00  3-2" chapter field.
  run.load_case = 1;
  run.chapter_number = 3;
  // R.W.L. changed after the normal case: the seismic case weighs nothing anew.
  design.conditions.water_levels[datalib::kResidualWaterLevel] = -50;
  // This run reuses the block results that the normal run left behind, which is why lowering
  // R.W.L. to -50 changes no weight.
  wallcalc::compute_wall_weight_stage();
  // Caisson 2092.2 x 0.15 = 313.83, arm 4.963 - 0 (its ȳ), 313.83 x 4.963 = 1557.53829.
  // Rectangle 448 x 0.15 = 67.2; ȳ = (264 x 13.5 + 184 x 11) / 448 = 12.4732;
  // 67.2 x 12.473 = 838.1856. Sums 381.03 and 2395.724.
  EXPECT_EQ(testing_support::read_bytes("M_BKH0A.PFM"),
            crlf("M_BKH0A.PFM\n"
                 "10\n"
                 "\n"
                 "    A点 <   0.000m 面 >\n"
                 "   ┌─┬────────┬─────┬───┬─────┬────┬──────┐\n"
                 "   │No│  名        称  │ Ｗ (kN/m)│  Ｋ$Sh$Z │Ｗ$Sh$Z (kN/m)│  ｙ "
                 "(m)│Ｍ$Swh$Z(kN･m/m)│\n"
                 "   ├─┼────────┼─────┼───┼─────┼────┼──────┤\n"
                 "   │ A│ケーソン        │  2092.200│ 0.150│   313.830│   4.963│    1557.538│\n"
                 "   │ C│方塊            │   448.000│ 0.150│    67.200│  12.473│     838.186│\n"
                 "   ├─┴────────┼─────┴───┼─────┼────┼──────┤\n"
                 "   │        計          │                  │   381.030│        │    2395.724│\n"
                 "   └──────────┴─────────┴─────┴────┴──────┘\n"));
  // 313.83 + 67.2 = 381.03.
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kSumSeismicInertia], 381.03);
  // 1557.53829 + 838.1856 = 2395.72389. The slot holds the moment as printed, rounded to three
  // decimals, hence the exact 2395.724.
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kSumSeismicInertiaMoment], 2395.724);
  // The vertical load of the normal case stays.
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kSumWallWeight], 2540.2);
  // The seismic document: title, header, title form, chapter field, the inertia chapter.
  EXPECT_EQ(text_of("VXQ13BLK.PDT"),
            "壁体重量及び浮力　　　〈地震時〉\n"
            "   8   3   5   9   7   3        WEIGHT\n"
            "$1  VXQ_BWT.PFM\n"
            "00  3-2\n"
            "$0  VXQ_BLH.PFM\n"
            "$0  M_BKH0A.PFM\n");
}

TEST(VerticalLoad, CheckPointWithoutBlocksGetsAnEmptyTableAndZeroSlots) {
  testing_support::ScratchDirectory dir;
  // The second argument gives two check points in use. The block is related only to the first, A,
  // so the second, B, has no rows.
  weight_fixtures::reset_weight_state(3.0, 2);
  weight_fixtures::set_rectangle_block(0, "R", 0, 0, 4, 5, 22, 13, 23);
  weight_fixtures::relate_block(0, 0);
  design.check_points[1].y = -2.5;
  // The nonzero slots show that a check point without blocks has its sums overwritten with 0, not
  // skipped.
  plane_force_summaries[1][wallcalc::kSumWallWeight] = 5;
  plane_force_summaries[1][wallcalc::kSumWallWeightMoment] = 5;
  wallcalc::compute_wall_weight_stage();
  // The count line is 9 + rows for this page: 9 here with no rows, and 11 in the first test with
  // two rows.
  EXPECT_EQ(
      text_of("M_BKV0B.PFM"),
      "M_BKV0B.PFM\n"
      "9\n"
      "\n"
      "    B点 <  -2.500m 面 >\n"
      "   ┌─┬────────┬────────────────┬────┬─────┐\n"
      "   │No│  名        称  │   重     量              Ｗ$Sv$Z   │作用長さ│   Ｍ$Swv$Z   │\n"
      "   │  │                │                          (kN/m)│  ｘ(m) │ (kN･m/m) │\n"
      "   ├─┼────────┼────────────────┼────┼─────┤\n"
      "   ├─┴────────┼────────────────┼────┼─────┤\n"
      "   │    計              │                           0.000│        │     0.000│\n"
      "   └──────────┴────────────────┴────┴─────┘\n");
  EXPECT_EQ(plane_force_summaries[1][wallcalc::kSumWallWeight], 0.0);
  EXPECT_EQ(plane_force_summaries[1][wallcalc::kSumWallWeightMoment], 0.0);
}

TEST(VerticalLoad, BlockLeftOfTheCheckPointHasANegativeArm) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-1.0);
  // B 4 from x0 0 puts the centroid at x 2. R.W.L. -1 is below the bottom, so γ = γsat = 20 gives
  // 4 x 5 x 20 = 400.
  weight_fixtures::set_rectangle_block(0, "R", 0, 0, 4, 5, 20, 10, 20);  // 400 at x 2
  weight_fixtures::relate_block(0);
  // Moving the check point to the right of the block makes its arm x - 6.5 negative.
  design.check_points[0].x = 6.5;
  wallcalc::compute_wall_weight_stage();
  // Arm 2 - 6.5 = -4.5, M 400 x -4.5 = -1800.
  EXPECT_NE(text_of("M_BKV0A.PFM").find("   400.000│  -4.500│ -1800.000│"), std::string::npos);
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kSumWallWeightMoment], -1800.0);
}

TEST(VerticalLoad, BlockFlaggedTwoOnlyIsSummedWithTheWeightTheStageLeftIt) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-1.0, 2);
  // Slot 0 weighed through check point B (flag 1) and summed at A with flag 2; slot 1
  // flagged 2 at A only: never weighed, so it enters A with 0.
  weight_fixtures::set_rectangle_block(0, "R0", 0, 0, 4, 5, 20, 10, 20);  // 400 at x 2
  weight_fixtures::set_rectangle_block(1, "R1", 4, 0, 2, 5, 20, 10, 20);  // would be 200
  // Flag 2 sums the block at A without weighing it there. The flag 1 at B (next line) is what
  // makes the stage weigh it.
  weight_fixtures::relate_block(0, 0, 2);
  weight_fixtures::relate_block(0, 1, 1);
  // Slot 1 has no flag 1 anywhere, so the stage never weighs it. It enters A with its cleared
  // result: weight, arm and moment all 0.
  weight_fixtures::relate_block(1, 0, 2);
  wallcalc::compute_wall_weight_stage();
  const std::string page = text_of("M_BKV0A.PFM");
  EXPECT_NE(
      page.find("   │ A│R0              │                         400.000│   2.000│   800.000│"),
      std::string::npos);
  EXPECT_NE(
      page.find("   │ B│R1              │                           0.000│   0.000│     0.000│"),
      std::string::npos);
  // Only slot 0's 400 counts; slot 1 adds 0.
  EXPECT_DOUBLE_EQ(plane_force_summaries[0][wallcalc::kSumWallWeight], 400.0);
  // An unweighed block gets no weight page of its own.
  EXPECT_FALSE(testing_support::file_exists("BKNI_001.PFM"));
}

TEST(VerticalLoad, CountLineIsTheNumberOfRowsWrittenWhateverTheRelatedCount) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-1.0);
  weight_fixtures::set_rectangle_block(0, "R", 0, 0, 4, 5, 20, 10, 20);
  weight_fixtures::relate_block(0);
  // related_count is not what sets the count line: only one block is flagged and in use, so the
  // page has one row and the count is 9 + 1 = 10.
  design.check_points[0].related_count = 5;  // the file says 5, one block is flagged
  // A slot with block type -1 is not in use; even when flagged at the check point it adds no row.
  design.blocks[3].block_type = -1;
  design.check_points[0].related[3] = 1;  // a slot not in use is no row
  wallcalc::compute_wall_weight_stage();
  EXPECT_EQ(text_of("M_BKV0A.PFM").substr(0, 15), "M_BKV0A.PFM\n10\n");
  run.load_case = 1;
  // The same one-row wall in the seismic case gives the M_BKH count 8 + 1 = 9, matching 10 for the
  // two rows of the seismic test.
  wallcalc::compute_wall_weight_stage();
  EXPECT_EQ(text_of("M_BKH0A.PFM").substr(0, 15), "M_BKH0A.PFM\n9\n\n");
}

TEST(VerticalLoad, WaveTroughPagesCarryTheTideDigit) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-1.0);
  weight_fixtures::set_rectangle_block(0, "R", 0, 0, 4, 5, 20, 10, 20);
  weight_fixtures::relate_block(0);
  // The trough phase makes the stage name its files by the trough case. With case 2, both the
  // document and the check point page carry the digit 4 where the normal case has 0.
  run.trough_phase = 1;
  run.trough_case = 2;
  wallcalc::compute_wall_weight_stage();
  EXPECT_NE(text_of("VXQ43BLK.PDT").find("$1  VXQ_BLV.PFM\n$0  M_BKV4A.PFM\n"), std::string::npos);
  EXPECT_EQ(text_of("M_BKV4A.PFM").substr(0, 12), "M_BKV4A.PFM\n");
}

// The block type, the relation flag, and the block length written into wl[0] for one refused
// whole-length block.
struct LengthCase {
  const char* name;
  int type;
  int flag;
  double length;
  friend void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }
};

class WholeLengthBlockDeathTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(WholeLengthBlockDeathTest, WithoutPositiveLengthIsRefusedNamingTheBlock) {
  const LengthCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(3.0);
  weight_fixtures::set_two_by_two_caisson(5);
  // The caisson fixture's shape is kept and only the type code is swapped, so the cellular case
  // reaches the same length check.
  design.blocks[5].block_type = static_cast<std::int16_t>(c.type);
  design.blocks[5].wl[0] = c.length;
  // With flag 2 the block is not weighed, yet its length is still checked, because it is summed at
  // the check point.
  weight_fixtures::relate_block(5, 0, c.flag);
  char value[16];
  // The message prints L with three decimals, so the expected text is built the same way: "0.000"
  // or "-10.000".
  std::snprintf(value, sizeof value, "%.3f", c.length);
  // The child's standard error is matched as a regular expression, hence the escaped parentheses.
  // Slot 5 is named as block F, and the message is compared in UTF-8.
  EXPECT_EXIT(
      wallcalc::compute_wall_weight_stage(), ::testing::ExitedWithCode(1),
      "error: " + platform::cp932_to_utf8(std::string("ブロックデータファイル \\(VXQBLK.CAL\\) "
                                                      "のブロックF のブロック長 L \\(") +
                                          value + "\\) が正ではありません。"));
  // The refusal leaves mode.flg holding -1 with a CRLF ending, read from the scratch directory
  // after the child exits.
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, WholeLengthBlockDeathTest,
    ::testing::Values(
        LengthCase{"CaissonOfLengthZero", datalib::block_code(datalib::BlockKind::kCaisson), 1,
                   0.0},
        LengthCase{"CaissonOfNegativeLength", datalib::block_code(datalib::BlockKind::kCaisson), 1,
                   -10.0},
        // Summed at the check point, though not weighed.
        LengthCase{"CaissonFlaggedTwo", datalib::block_code(datalib::BlockKind::kCaisson), 2, 0.0},
        LengthCase{"CellularBlock", datalib::block_code(datalib::BlockKind::kCellular), 1, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
