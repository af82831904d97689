// Piece tables of polygon blocks: the weights, centroids and moments of the pieces,
// the totals in the block's result, and the field lines of the table forms.
//
// Expected values are worked by hand from the outlines: each pass of the cut at the
// residual water level divides into slices of right triangles and rectangles, weighed
// with γ above and γsat below the level (base and height rounded first, every product
// rounded to 0.001).
#include "wallcalc/weight/piece_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "datalib/polygon_division.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/weight/block_weight_result.h"
#include "wallcalc/weight/wall_weight_stage.h"

namespace {

using datalib::PolygonPiece;
using wallcalc::block_weight_results;
using wallcalc::PieceTableMode;
using weight_fixtures::crlf;
using weight_fixtures::Outline;
using weight_fixtures::text_of;

// The outline's left edge rises to 10 and its right edge to 6 over a base of 10, so any level
// between 0 and 6 cuts it into a triangle 10 x 4 on top of rectangles.
const Outline kTrapezoid = {{0, 0}, {0, 10}, {10, 6}, {10, 0}};

// The weight chapter of the blocks set up, written into a document of its own.
std::string weight_chapter_text() {
  {
    // The inner scope ends the document's life before text_of reads the file back, so the text is
    // read only after the document object is gone.
    wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
    wallcalc::compute_block_weights(document);
  }
  return text_of("CHAPTER.PDT");
}

// The outline, the level and the unit weights of the hand-worked trapezoid are all set up here, so
// every field below follows from the numbers in the comment further down.
TEST(PolygonWeightTable, TrapezoidCutAtTheWaterLevelGivesTheTableFieldsByteExact) {
  testing_support::ScratchDirectory dir;
  // The level 3.0 falls between the trapezoid's base and its lower right corner at 6, so the cut
  // yields an upper pass and a lower pass.
  weight_fixtures::reset_weight_state(3.0);
  // 20 is the γ of the upper pass and 21 the γsat of the lower pass; 11 is the γ', which the
  // weight tables do not use.
  weight_fixtures::set_polygon_block(0, "台形ブロック", kTrapezoid, 20, 11, 21);
  weight_fixtures::relate_block(0);
  {
    wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
    wallcalc::compute_block_weights(document);
  }
  // Upper pass (0,3), (0,10), (10,6), (10,3): a triangle 10 x 4 at (10/3, 22/3) and a
  // rectangle 10 x 3 at (5, 4.5), both with γ 20; lower pass (0,0), (0,3), (10,3),
  // (10,0): a rectangle 10 x 3 at (5, 1.5) with γsat 21.
  //   W   = 400, 600, 630                       sum 1630
  //   W x = 400 * 3.333 = 1333.2, 3000, 3150    sum 7483.2  -> x 4.591
  //   W y = 400 * 7.333 = 2933.2, 2700, 945     sum 6578.2  -> y 4.036
  // The table reserves 2 * 3 + 9 = 15 lines.
  EXPECT_EQ(testing_support::read_bytes("CHAPTER.PDT"), crlf("$0  VXQ_BLK.PFM\n"
                                                             "$R  15\n"
                                                             "$T\n"
                                                             "$0  VXQ_BK00.PFM\n"
                                                             "00  《台形ブロック》 \n"
                                                             "01   γ   \n"
                                                             "$H  VXQ_BK03.PFM\n"
                                                             "01   γ   \n"
                                                             "$F  VXQ_BK04.PFM\n"
                                                             "$0  VXQ_BK01.PFM\n"
                                                             "00   1│\n"
                                                             "01  1/2x\n"
                                                             "02  10.000\n"
                                                             "03   4.000\n"
                                                             "04  20.000\n"
                                                             "05    400.000\n"
                                                             "06     3.333\n"
                                                             "07     7.333\n"
                                                             "08    1333.200\n"
                                                             "09    2933.200\n"
                                                             "$0  VXQ_BK01.PFM\n"
                                                             "00   2│\n"
                                                             "01      \n"
                                                             "02  10.000\n"
                                                             "03   3.000\n"
                                                             "04  20.000\n"
                                                             "05    600.000\n"
                                                             "06     5.000\n"
                                                             "07     4.500\n"
                                                             "08    3000.000\n"
                                                             "09    2700.000\n"
                                                             "$0  VXQ_BK01.PFM\n"
                                                             "00   3│\n"
                                                             "01      \n"
                                                             "02  10.000\n"
                                                             "03   3.000\n"
                                                             "04  21.000\n"
                                                             "05    630.000\n"
                                                             "06     5.000\n"
                                                             "07     1.500\n"
                                                             "08    3150.000\n"
                                                             "09     945.000\n"
                                                             "$H  \n"
                                                             "$F  \n"
                                                             "$0  VXQ_BK02.PFM\n"
                                                             "00   1630.000\n"
                                                             "01    4.591\n"
                                                             "02    4.036\n"
                                                             "03    7483.200\n"
                                                             "04    6578.200\n"
                                                             "$L\n"
                                                             "$0  VXQ_BXY.PFM\n"));
}

// The expected totals are rounded to 0.001. rows counts the VXQ_BK01.PFM piece rows, one per slice
// produced by both passes together.
struct TotalsCase {
  const char* name;
  Outline outline;
  double gamma, gamma_saturated, level;
  int rows;
  double weight, x, y;
  friend void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.name; }
};

// Each case is worked from the same rules as the byte-exact trapezoid test above, and only the
// totals and the row count are checked. The levels -1 and 12 lie outside the trapezoid's height of
// 0 to 10. The level 0 lies on its base.
const TotalsCase kTotalsCases[] = {
    {"Trapezoid", kTrapezoid, 20, 21, 3, 3, 1630.000, 4.591, 4.036},
    // The rectangle B 4, H 5 given as a clockwise polygon: 4 x 3 x 22 = 264 at (2, 3.5)
    // and 4 x 2 x 23 = 184 at (2, 1); y = (924 + 184) / 448 = 2.4732.
    {"RectangleAsPolygon", {{0, 0}, {0, 5}, {4, 5}, {4, 0}}, 22, 23, 2, 2, 448.000, 2.000, 2.473},
    // γ = γsat: not cut although the level crosses it; triangle 400 and rectangle
    // 10 x 6 x 20 = 1200 at (5, 3): x = (1333.2 + 6000) / 1600 = 4.58325,
    // y = (2933.2 + 3600) / 1600 = 4.08325.
    {"EqualUnitWeightsNotCut", kTrapezoid, 20, 20, 3, 2, 1600.000, 4.583, 4.083},
    // Wholly above the level: all with γ (as the uncut trapezoid).
    {"WhollyAbove", kTrapezoid, 20, 21, -1, 2, 1600.000, 4.583, 4.083},
    // Wholly below: all with γsat 21, 420 + 1260 = 1680; x = (1399.86 + 6300) / 1680.
    {"WhollyBelow", kTrapezoid, 20, 21, 12, 2, 1680.000, 4.583, 4.083},
    // The lowest edge on the level: the lower pass divides into no piece.
    {"LowestEdgeOnTheLevel", kTrapezoid, 20, 21, 0, 2, 1600.000, 4.583, 4.083},
};

// This is an empty fixture so that TEST_P can draw each TotalsCase through GetParam.
class PolygonWeightTotals : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(PolygonWeightTotals, StoreTheSumsInTheWeightPart) {
  const TotalsCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  // The level comes from the case. The test can therefore exercise a cut, no cut, and cuts lying
  // wholly above, wholly below or on an edge.
  weight_fixtures::reset_weight_state(c.level);
  weight_fixtures::set_polygon_block(2, "P", c.outline, c.gamma, 11, c.gamma_saturated);
  weight_fixtures::relate_block(2);
  // The chapter text is kept only to count rows. The totals are read afterwards from the global
  // block_weight_results that the stage filled for block 2.
  std::string text = weight_chapter_text();
  const wallcalc::WeightPart& part = block_weight_results[2].part[wallcalc::kWeightPart];
  // The weight is a sum of products already rounded to 0.001. In the trapezoid case 400 + 600 +
  // 630 = 1630 comes out exact, so a tight tolerance is enough.
  EXPECT_NEAR(part.total_weight, c.weight, 1e-9);
  // Exact equality with 4.591 (7483.2 / 1630 = 4.59092...) asserts that the stored centroid is
  // itself rounded to 0.001 and not left as the raw quotient.
  EXPECT_DOUBLE_EQ(part.centroid_x, c.x);
  EXPECT_DOUBLE_EQ(part.centroid_y, c.y);
  size_t rows = 0;
  // Each match steps one character past the previous hit, so every occurrence of the form name is
  // counted once.
  for (size_t at = text.find("VXQ_BK01.PFM"); at != std::string::npos;
       at = text.find("VXQ_BK01.PFM", at + 1)) {
    ++rows;
  }
  EXPECT_EQ(rows, static_cast<size_t>(c.rows));
}

// The case name becomes the test name, so a failure shows as, for example,
// Outlines/PolygonWeightTotals.Trapezoid/... and not as a bare index.
INSTANTIATE_TEST_SUITE_P(Outlines, PolygonWeightTotals, ::testing::ValuesIn(kTotalsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The table of hand-made pieces, written into its own document.
std::string table_text(const std::vector<PolygonPiece>& pieces, const std::vector<int>& flags,
                       PieceTableMode mode, int* result = nullptr) {
  {
    wallcalc::ReportDocument document = wallcalc::create_report_document("TABLE.PDT");
    // The first argument 3 is the block whose name and unit weights head the table and whose
    // block_weight_results entry receives the totals. The flags are matched one to one with the
    // pieces.
    int r = wallcalc::write_piece_table_fields(3, pieces, flags, mode, document);
    // The return code is copied out only when the caller asks for it.
    if (result != nullptr) *result = r;
  }
  return text_of("TABLE.PDT");
}

TEST(PieceTable, TriangleWeighsHalfTheRectangleAndBaseAndHeightAreRoundedFirst) {
  testing_support::ScratchDirectory dir;
  // Because the pieces are built by hand, the level plays no part here. The block only supplies
  // its name and unit weights, which is why its outline is empty.
  weight_fixtures::reset_weight_state(-10);
  weight_fixtures::set_polygon_block(3, "P", {}, 20, 11, 21);
  // 3 x 4 x 0.5 x 20 = 120; 3 x 4 x 20 = 240; 2.0004 enters as 2.000: 2 x 4 x 20 = 160
  // (2.0004 x 4 x 20 = 160.032 if it were not rounded).
  std::vector<PolygonPiece> pieces = {{1, 1, 3, 4, datalib::kTrianglePiece},
                                      {1, 1, 3, 4, datalib::kRectanglePiece},
                                      {1, 1, 2.0004, 4, datalib::kRectanglePiece}};
  // With flag 0 in weight mode each piece is weighed with γ 20, as the 04 fields show. The
  // triangle row carries the 1/2x mark in field 01, while the rectangle rows leave that field
  // blank.
  std::string text = table_text(pieces, {0, 0, 0}, PieceTableMode::kWeight);
  EXPECT_NE(text.find("01  1/2x\n02   3.000\n03   4.000\n04  20.000\n05    120.000\n"),
            std::string::npos);
  EXPECT_NE(text.find("01      \n02   3.000\n03   4.000\n04  20.000\n05    240.000\n"),
            std::string::npos);
  EXPECT_NE(text.find("02   2.000\n03   4.000\n04  20.000\n05    160.000\n"), std::string::npos);
  // The total 520 is 120 + 240 + 160. With the unrounded width it would instead be 520.032, so
  // this check also proves that rounding happens before multiplication.
  EXPECT_DOUBLE_EQ(block_weight_results[3].part[0].total_weight, 520.0);
}

TEST(PieceTable, BuoyancyModeWeighsEveryPieceWithTheDifferenceOfUnitWeights) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-10);
  weight_fixtures::set_polygon_block(3, "P", {}, 20, 11, 21);
  // γsat - γ' = 21 - 11 = 10 whatever the flag: 3 x 4 x 10 = 120 at (2, 5).
  std::vector<PolygonPiece> pieces = {{2, 5, 3, 4, datalib::kRectanglePiece}};
  // The result is preset to 9 so that a return code the function never wrote cannot pass as 0.
  int result = 9;
  std::string text = table_text(pieces, {0}, PieceTableMode::kBuoyancy, &result);
  EXPECT_EQ(result, 0);
  // In buoyancy mode the unit-weight heading changes from γ to γ-γ'.
  EXPECT_NE(text.find("00  《P》 \n01  γ-γ'\n"), std::string::npos);
  EXPECT_NE(text.find("04  10.000\n05    120.000\n"), std::string::npos);
  const wallcalc::WeightPart& part = block_weight_results[3].part[wallcalc::kBuoyancyPart];
  EXPECT_DOUBLE_EQ(part.total_weight, 120.0);
  EXPECT_DOUBLE_EQ(part.centroid_x, 2.0);
  EXPECT_DOUBLE_EQ(part.centroid_y, 5.0);
  // Buoyancy mode writes only its own part. The weight part keeps the 0.0 it had before the call.
  EXPECT_DOUBLE_EQ(block_weight_results[3].part[wallcalc::kWeightPart].total_weight, 0.0);
}

TEST(PieceTable, WeightModeWithoutPiecesWritesTheEmptyFrame) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-10);
  weight_fixtures::set_polygon_block(3, "P", {}, 20, 11, 21);
  // The six values fill total_weight, centroid_x, centroid_y, moment_x, moment_y and total_volume
  // in that order. Giving each a distinct value shows which of them the empty table resets.
  block_weight_results[3].part[0] = {5, 6, 7, 8, 9, 10};
  int result = 9;
  std::string text = table_text({}, {}, PieceTableMode::kWeight, &result);
  EXPECT_EQ(result, 0);
  // With no pieces the table reserves 2 x 0 + 9 = 9 lines and writes the header, the empty page
  // frame and zero totals. Unlike the chapter written by compute_block_weights, it has no
  // VXQ_BLK.PFM or VXQ_BXY.PFM lines.
  EXPECT_EQ(text,
            "$R   9\n$T\n$0  VXQ_BK00.PFM\n00  《P》 \n01   γ   \n$H  VXQ_BK03.PFM\n"
            "01   γ   \n$F  VXQ_BK04.PFM\n$H  \n$F  \n$0  VXQ_BK02.PFM\n"
            "00      0.000\n01    0.000\n02    0.000\n03       0.000\n04       0.000\n$L\n");
  const wallcalc::WeightPart& part = block_weight_results[3].part[0];
  EXPECT_EQ(part.total_weight, 0.0);
  EXPECT_EQ(part.centroid_x, 0.0);
  EXPECT_EQ(part.centroid_y, 0.0);
  EXPECT_EQ(part.total_volume, 10.0);  // not a field of the piece tables
}

TEST(PieceTable, BuoyancyModeWithoutPiecesWritesTheNoBuoyancyPage) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-10);
  weight_fixtures::set_polygon_block(3, "上部工", {}, 20, 11, 21);
  block_weight_results[3].part[1] = {5, 6, 7, 8, 9, 10};
  int result = 9;
  // Weight mode and buoyancy mode treat an empty piece list differently. Weight mode returns 0 and
  // writes a frame, while buoyancy mode returns -1 and writes a separate page.
  std::string text = table_text({}, {}, PieceTableMode::kBuoyancy, &result);
  EXPECT_EQ(result, -1);
  // The page file takes the block index 3 in its name. The document holds only the line that
  // refers to that page.
  EXPECT_EQ(text, "$0  FKNI_003.PFM\n");
  EXPECT_EQ(testing_support::read_bytes("FKNI_003.PFM"),
            crlf("FKNI_003.PFM\n2\n\n    《上部工》 浮力は作用しない\n"));
  const wallcalc::WeightPart& part = block_weight_results[3].part[1];
  EXPECT_EQ(part.total_weight, 0.0);
  // The other fields stay as they were.
  EXPECT_EQ(part.centroid_x, 6.0);
  EXPECT_EQ(part.centroid_y, 7.0);
  EXPECT_EQ(part.moment_x, 8.0);
  EXPECT_EQ(part.moment_y, 9.0);
}

TEST(PieceTable, ReservedLineCountWidensFromFortySixRows) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-10);
  weight_fixtures::set_polygon_block(3, "P", {}, 20, 11, 21);
  // At 45 rows the table reserves 2 x 45 + 9 = 99 lines, which still fits the width used for the
  // counts 9 and 15 above.
  std::vector<PolygonPiece> rows(45, {1, 1, 1, 1, datalib::kRectanglePiece});
  std::string text = table_text(rows, std::vector<int>(45, 0), PieceTableMode::kWeight);
  EXPECT_EQ(text.substr(0, 7), "$R  99\n");
  rows.push_back(rows.back());
  // At 46 rows the count becomes 2 x 46 + 9 = 101. The $R line grows by one character (8 instead
  // of 7), and the row number 46 fills the two-place field in front of the │.
  text = table_text(rows, std::vector<int>(46, 0), PieceTableMode::kWeight);
  EXPECT_EQ(text.substr(0, 8), "$R  101\n");
  EXPECT_NE(text.find("00  46│\n"), std::string::npos);
}

}  // namespace
