// The block division drawings of a table of walls as a person reads them: no two texts
// on top of each other, no line through a text, nothing off the sheet, drawn as they
// stand and turned by 180 degrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "blockdraw/block_drawings.h"
#include "blockdraw/block_layout.h"
#include "blockdraw/block_level_marks.h"
#include "datalib/block_kinds.h"
#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "datalib/report_document.h"
#include "tests/support/block_drawing_fixture.h"
#include "tests/support/drawing_layout.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"

namespace {

using block_drawing_fixture::reset_block_design;
using datalib::design;
using testing_support::ScratchDirectory;

void set_chain(const std::vector<double>& points, int& count,
               std::array<double, datalib::kMaxDimensionPoints>& x) {
  count = static_cast<int>(points.size());
  for (size_t i = 0; i < points.size(); ++i) x[i] = points[i];
}

void set_both_chains(const std::vector<double>& points) {
  datalib::DimensionPoints& d = design.dimension_points;
  set_chain(points, d.upper_count, d.upper_x);
  set_chain(points, d.lower_count, d.lower_x);
}

void label_block(int block, double x, double y) {
  design.blocks[block].label_x = x;
  design.blocks[block].label_y = y;
}

// The bundled example: a caisson under a cap block "B", a polygon of one piece above
// R.W.L. labelled at its centre.
void bundled_example() {
  testing_support::copy_example_directory();
  datalib::reset_design_data();
  datalib::read_design_conditions();
  datalib::read_wall_blocks();
  datalib::read_check_points();
}

// A rectangle wholly below R.W.L. (one piece in both drawings) and a polygon of one
// piece (γ = γsat, drawn whole in the block division drawing), each labelled at the
// centre of its piece; a polygon with a sloped back, cut at R.W.L., labelled at the
// centre of its rectangle piece above the level, next to the triangle beside it.
void blocks_labelled_at_piece_centroids() {
  reset_block_design(1.8, 0.0, 0.6);
  weight_fixtures::set_rectangle_block(0, "R", 0.0, -6.0, 4.0, 4.0, 23.0, 13.0, 23.5);
  label_block(0, 2.0, -4.0);
  weight_fixtures::set_polygon_block(1, "P", {{0, 0}, {0, 7}, {3, 7}, {3, 0}}, 22.0, 12.0, 22.0,
                                     4.0, -6.0);
  label_block(1, 5.5, -2.5);
  // x 7 to 9 upright up to 1.5, the back sloping from (9, 1.5) down to (11, -1.5), then
  // upright. Above R.W.L. 0.6 the slice 7 to 9 is the rectangle y 0.6 to 1.5, centred at
  // (8, 1.05).
  weight_fixtures::set_polygon_block(2, "S", {{0, 0}, {0, 7.5}, {2, 7.5}, {4, 4.5}, {4, 0}}, 22.0,
                                     12.0, 22.5, 7.0, -6.0);
  label_block(2, 8.0, 1.05);
  for (int block = 0; block < 3; ++block) weight_fixtures::relate_block(block);
}

// A rectangle 10 m wide under chains with two short spans in the middle, 0.2 m (52
// units at 260 units per metre) each: the second goes to row 2, where the overall
// dimension's label stands on the lower chain.
void short_spans_mid_chain() {
  reset_block_design(1.8, 0.0, 0.6);
  weight_fixtures::set_rectangle_block(0, "R", 0.0, -8.0, 10.0, 10.0, 23.0, 13.0, 23.5);
  label_block(0, 2.0, -6.0);
  weight_fixtures::relate_block(0);
  set_both_chains({0.0, 4.8, 5.0, 5.2, 10.0});
}

// A section 20 m wide and 10 m high (249.5 units per metre, from the width): one block
// of 18.56 m and nine of 0.16 m (40 units each) at the frame's end of both chains.
void narrow_blocks_at_the_chain_end() {
  reset_block_design(1.8, 0.0, 0.6);
  weight_fixtures::set_rectangle_block(0, "A", 0.0, -7.0, 18.56, 10.0, 23.0, 13.0, 23.5);
  label_block(0, 9.0, -5.0);
  weight_fixtures::relate_block(0);
  std::vector<double> points = {0.0, 18.56};
  for (int k = 1; k <= 9; ++k) {
    const double x0 = 18.56 + 0.16 * (k - 1);
    weight_fixtures::set_rectangle_block(k, "N", x0, -7.0, 0.16, 10.0, 23.0, 13.0, 23.5);
    label_block(k, x0 + 0.08, -6.0);
    weight_fixtures::relate_block(k);
    points.push_back(18.56 + 0.16 * k);
  }
  set_both_chains(points);
}

// A coping 8.322 m by 1.033 m on a base block, cut by R.W.L. 0.532 m below its top and
// labelled at its centre, 0.015 m above R.W.L.: its letter "B" stands on its numbers
// and on the R.W.L. line there. Beside either number along the line R.W.L. still runs
// through it, above or below them it leaves the coping: the nearest clear place lies
// diagonally off, below R.W.L. beside "2".
void coping_cut_by_water() {
  reset_block_design(2.009, 1.340, 1.377);
  weight_fixtures::set_rectangle_block(0, "A", 0.0, -9.284, 10.908, 10.129, 23.0, 13.0, 23.5);
  label_block(0, 5.454, -5.536);
  weight_fixtures::set_rectangle_block(1, "B", 1.293, 0.845, 8.322, 1.033, 23.0, 13.0, 23.5);
  label_block(1, 5.454, 1.362);
  for (int block = 0; block < 2; ++block) weight_fixtures::relate_block(block);
  set_chain({1.293, 9.615}, design.dimension_points.upper_count, design.dimension_points.upper_x);
  set_chain({0.0, 1.293, 9.615, 10.908}, design.dimension_points.lower_count,
            design.dimension_points.lower_x);
}

// A coping 16.54 m long on a base block, wholly above R.W.L., labelled 0.116 m beside the
// centre of its one piece: its letter "B" stands right after the number "1", closer
// than a fifth of a character, and the two read as "1B".
void letter_against_its_number() {
  reset_block_design(1.220, -0.396, -0.284);
  weight_fixtures::set_rectangle_block(0, "A", 0.0, -7.425, 17.978, 8.135, 23.0, 13.0, 23.5);
  label_block(0, 8.989, -3.162);
  weight_fixtures::set_rectangle_block(1, "B", 0.719, 0.710, 16.54, 1.392, 23.0, 13.0, 23.5);
  label_block(1, 9.105, 1.250);
  for (int block = 0; block < 2; ++block) weight_fixtures::relate_block(block);
  set_chain({0.719, 17.259}, design.dimension_points.upper_count, design.dimension_points.upper_x);
  set_chain({0.0, 0.719, 17.259, 17.978}, design.dimension_points.lower_count,
            design.dimension_points.lower_x);
}

// A levelling course 20 m long and 0.33 to 0.78 m thick with an uneven top of 13
// corners, cut by R.W.L. into 24 pieces, under a block of 19.24 m: the course's letter
// "A", labelled at the centroid of a piece, meets numbers there. The places beside its
// numbers along the line and across it are crossed by division lines or leave the
// course; the nearest clear place lies about 100 units off, beside "14" and "16".
void course_with_an_uneven_top() {
  reset_block_design(-1.698, -3.389, -3.377);
  weight_fixtures::set_polygon_block(0, "A",
                                     {{0.000, 0.000},
                                      {0.000, 0.494},
                                      {1.521, 0.544},
                                      {3.536, 0.580},
                                      {8.642, 0.465},
                                      {8.887, 0.606},
                                      {9.420, 0.336},
                                      {9.787, 0.641},
                                      {10.647, 0.328},
                                      {11.790, 0.784},
                                      {13.167, 0.435},
                                      {13.973, 0.544},
                                      {18.414, 0.574},
                                      {19.981, 0.556},
                                      {19.981, 0.000}},
                                     23.0, 13.0, 23.5, 0.0, -4.213);
  label_block(0, 10.096, -3.939);
  weight_fixtures::set_rectangle_block(1, "B", 0.739, -3.413, 19.242, 2.053, 23.0, 13.0, 23.5);
  label_block(1, 10.360, -2.387);
  for (int block = 0; block < 2; ++block) weight_fixtures::relate_block(block);
  set_chain({0.739, 19.981}, design.dimension_points.upper_count, design.dimension_points.upper_x);
  set_chain({0.0, 19.981}, design.dimension_points.lower_count, design.dimension_points.lower_x);
}

// A course 8.84 m long and 0.03 to 0.09 m thick (8 to 23 units) with an uneven top of
// 10 corners, divided into 18 pieces, on a base block: no place inside it holds its
// letter "B" clear of its lines.
void thin_course_of_many_corners() {
  reset_block_design(-2.792, -4.506, -4.457);
  weight_fixtures::set_rectangle_block(0, "A", 0.0, -7.439, 8.841, 2.274, 23.0, 13.0, 23.5);
  label_block(0, 4.421, -6.302);
  weight_fixtures::set_polygon_block(1, "B",
                                     {{0.000, 0.000},
                                      {0.000, 0.047},
                                      {0.764, 0.069},
                                      {1.529, 0.076},
                                      {1.995, 0.092},
                                      {4.467, 0.034},
                                      {4.957, 0.067},
                                      {5.605, 0.065},
                                      {6.448, 0.053},
                                      {6.949, 0.084},
                                      {8.841, 0.044},
                                      {8.841, 0.000}},
                                     23.0, 13.0, 23.5, 0.0, -5.165);
  label_block(1, 4.304, -5.132);
  for (int block = 0; block < 2; ++block) weight_fixtures::relate_block(block);
  set_both_chains({0.0, 8.841});
}

// A base block 10 m by 8 m at 289 units per metre (2600 / 9) with a plinth of 0.2 m by
// 0.2 m on it, 57 units a side, smaller than its letter "B" of 70 by 35 units.
void plinth_smaller_than_its_letter() {
  reset_block_design(1.0, 0.0, 0.5);
  weight_fixtures::set_rectangle_block(0, "A", 0.0, -8.0, 10.0, 8.0, 23.0, 13.0, 23.5);
  label_block(0, 5.0, -5.0);
  weight_fixtures::set_rectangle_block(1, "B", 2.0, 0.0, 0.2, 0.2, 23.0, 13.0, 23.5);
  label_block(1, 2.1, 0.1);
  for (int block = 0; block < 2; ++block) weight_fixtures::relate_block(block);
  set_both_chains({0.0, 10.0});
}

// The rectangle 10 m wide at 260 units per metre under chains of 0, 3.5, 4.2, 4.4 and
// 10: the 0.2 m span's label takes row 2 (its text from v0 - 1043 to v0 - 1193, v0 the
// chain's start), and on the lower chain it ends 17 units short of the overall label
// "10.000" (v0 - 1210 to v0 - 1390) in the band of its line, within the 30 units that
// part the labels of a row, but clear of it.
void row_two_label_within_the_row_gap() {
  reset_block_design(1.8, 0.0, 0.6);
  weight_fixtures::set_rectangle_block(0, "R", 0.0, -8.0, 10.0, 10.0, 23.0, 13.0, 23.5);
  label_block(0, 2.0, -6.0);
  weight_fixtures::relate_block(0);
  set_both_chains({0.0, 3.5, 4.2, 4.4, 10.0});
}

struct WallCase {
  const char* what;
  void (*set_up)();
};

class BlockDrawingLayoutTable : public ::testing::TestWithParam<WallCase> {};

// Both drawings of the wall, as drawn and turned (ZUMEN.DAT 1), measured as a person
// reads them.
TEST_P(BlockDrawingLayoutTable, TextsClearOfEachOtherAndOfLinesInsideTheFrame) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as drawn");
    ScratchDirectory dir;
    GetParam().set_up();
    if (turned) testing_support::write_host_file("ZUMEN.DAT", {"1"});
    {
      datalib::ReportDocument document = datalib::create_report_document("VXQBLKDV.PDT");
      blockdraw::write_block_drawing(document, blockdraw::kBlockDivision);
      blockdraw::write_block_drawing(document, blockdraw::kBuoyancyDivision);
    }
    for (const char* name : {"M_BLKDV.PZK", "M_FRKDV.PZK"}) {
      SCOPED_TRACE(name);
      const drawing_layout::Layout layout = drawing_layout::read_layout(name);
      EXPECT_EQ(drawing_layout::overlapping_texts(layout), std::vector<std::string>{});
      EXPECT_EQ(drawing_layout::lines_through_texts(layout), std::vector<std::string>{});
      EXPECT_EQ(drawing_layout::outside_frame(layout), std::vector<std::string>{});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walls, BlockDrawingLayoutTable,
    ::testing::Values(WallCase{"BundledExample", bundled_example},
                      WallCase{"LabelsAtPieceCentroids", blocks_labelled_at_piece_centroids},
                      WallCase{"ShortSpansMidChain", short_spans_mid_chain},
                      WallCase{"NarrowBlocksAtTheChainEnd", narrow_blocks_at_the_chain_end},
                      WallCase{"CopingCutByWater", coping_cut_by_water},
                      WallCase{"LetterAgainstItsNumber", letter_against_its_number},
                      WallCase{"PlinthSmallerThanItsLetter", plinth_smaller_than_its_letter},
                      WallCase{"RowTwoLabelWithinTheRowGap", row_two_label_within_the_row_gap}),
    [](const auto& info) { return std::string(info.param.what); });

// The outline of a polygon or rectangular block on the sheet of the drawing laid out
// last (both drawings of a wall share their layout).
std::vector<drawing_layout::Point> sheet_polygon(int block) {
  const datalib::WallBlock& b = design.blocks[block];
  std::vector<drawing_layout::Point> polygon;
  const auto add = [&polygon](double x, double y) {
    polygon.push_back({double(blockdraw::map_u(y)), double(blockdraw::map_v(x))});
  };
  if (b.block_type == datalib::block_code(datalib::BlockKind::kRectangle)) {
    for (int k = 10; k <= 13; ++k) add(b.vertex_x[k], b.vertex_y[k]);
  } else {
    for (int k = 0; k < b.vertex_count; ++k)
      add(b.origin_x + b.vertex_x[k], b.origin_y + b.vertex_y[k]);
  }
  return polygon;
}

// How far the block's letter stands from its place at the label point.
double letter_move(int block, const drawing_layout::Text& letter) {
  const datalib::WallBlock& b = design.blocks[block];
  const int u = blockdraw::map_u(b.label_y) + 35;
  const int v = blockdraw::map_v(b.label_x) + blockdraw::kLabelTextSize / 4;
  return std::hypot(letter.x - u, letter.y - v);
}

struct LetterWallCase {
  const char* what;
  void (*set_up)();
  std::string on_leaders;  // the letters of the blocks that have no room for them
  char bounded = 0;        // a letter that moves no further than
  double farthest = 0.0;   // this (units)
};

class BlockLetterPlaces : public ::testing::TestWithParam<LetterWallCase> {};

// In both drawings every letter stands clear of every line and text: no line through
// it, no box overlapping its box, none closer than a fifth of a character along its
// line. A letter whose block has room stands wholly inside its block, with no leader;
// one whose block has none stands outside it, on one leader into it.
TEST_P(BlockLetterPlaces, ClearInsideItsBlockOrOnALeaderWhereTheBlockHasNoRoom) {
  const LetterWallCase& c = GetParam();
  ScratchDirectory dir;
  c.set_up();
  {
    datalib::ReportDocument document = datalib::create_report_document("VXQBLKDV.PDT");
    blockdraw::write_block_drawing(document, blockdraw::kBlockDivision);
    blockdraw::write_block_drawing(document, blockdraw::kBuoyancyDivision);
  }
  for (const char* name : {"M_BLKDV.PZK", "M_FRKDV.PZK"}) {
    SCOPED_TRACE(name);
    const drawing_layout::Layout layout = drawing_layout::read_layout(name);
    for (int block = 0; block < datalib::kBlockSlots; ++block) {
      if (!datalib::block_participates(block)) continue;
      const char letter = datalib::block_letter(block);
      SCOPED_TRACE(std::string(1, letter));
      const std::optional<drawing_layout::Text> text =
          drawing_layout::block_letter_text(layout, letter);
      ASSERT_TRUE(text.has_value());
      EXPECT_EQ(drawing_layout::letter_collisions(layout, *text), std::vector<std::string>{});
      const std::vector<drawing_layout::Point> polygon = sheet_polygon(block);
      const bool on_leader = c.on_leaders.find(letter) != std::string::npos;
      EXPECT_EQ(drawing_layout::text_inside_polygon(*text, polygon), !on_leader);
      EXPECT_EQ(drawing_layout::leaders_into(layout, *text, polygon).size(), on_leader ? 1u : 0u);
      if (letter == c.bounded) {
        EXPECT_LE(letter_move(block, *text), c.farthest);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walls, BlockLetterPlaces,
    ::testing::Values(
        LetterWallCase{"RectangleCutByWaterNeedsADiagonalMove", coping_cut_by_water, ""},
        LetterWallCase{"LetterThatStoodAgainstItsNumber", letter_against_its_number, ""},
        // Before, "A" moved 388 units along its line, beside the number "4" of another
        // piece.
        LetterWallCase{"LetterThatMovedFurtherThanTheLeast", course_with_an_uneven_top, "", 'A',
                       105.0},
        LetterWallCase{"ManyCorneredPolygonGetsALeader", thin_course_of_many_corners, "B"},
        LetterWallCase{"RectangleSmallerThanItsLetterGetsALeader", plinth_smaller_than_its_letter,
                       "B"}),
    [](const auto& info) { return std::string(info.param.what); });

// The layout steps of a drawing up to the fit of the scale to the chains.
void lay_out_drawing() {
  blockdraw::label_text_size = blockdraw::kLabelTextSize;
  blockdraw::compute_drawing_extent();
  blockdraw::compute_drawing_scale();
  blockdraw::compute_top_bottom_levels();
  blockdraw::fit_drawing_scale_to_chains();
}

// Both chains at the layout as it stands, drawn into STEP.PZK.
void draw_chains() {
  block_drawing_fixture::commands_of([](datalib::DrawingFile& d) {
    blockdraw::draw_dimension_chain(d, blockdraw::kUpperChain);
    blockdraw::draw_dimension_chain(d, blockdraw::kLowerChain);
  });
}

// The lower chain's overall label stays on the near side of its line when the row-2
// label beside it does not meet it, however near: at 24 inside the overall line, 150
// beyond the chain line (itself 150 below the bottom of the blocks).
TEST(BlockDrawingChainOverall, Row2LabelWithinTheRowGapLeavesTheOverallLabelOnItsSide) {
  ScratchDirectory dir;
  row_two_label_within_the_row_gap();
  lay_out_drawing();
  draw_chains();
  const drawing_layout::Layout layout = drawing_layout::read_layout("STEP.PZK");
  const int overall_u = blockdraw::map_u(blockdraw::wall_bottom_level) + 150 + 150;
  std::vector<std::pair<int, std::string>> overall;
  for (const drawing_layout::Text& t : layout.texts) {
    if (t.text == "10.000") overall.emplace_back(t.x, t.text);
  }
  // The upper chain's overall label beyond its line, the lower chain's inside its own.
  const int upper_overall_u = blockdraw::map_u(blockdraw::wall_top_level) - 150 - 150;
  EXPECT_EQ(overall, (std::vector<std::pair<int, std::string>>{{upper_overall_u - 24, "10.000"},
                                                               {overall_u - 24, "10.000"}}));
  EXPECT_EQ(drawing_layout::overlapping_texts(layout), std::vector<std::string>{});
  EXPECT_EQ(drawing_layout::texts_run_together(layout), std::vector<std::string>{});
}

// The 20 m section at 249.5 units per metre (from the width): the chains end 100 units
// from the frame's edge, and their nine 0.160 labels, 150 units long each on spans of
// 40, run out of rows there. The section is drawn at the largest of 99 %, 98 %, ... of
// that scale at which every label finds a row: 92 %, 229.54 units per metre, centred
// anew (trunc(20 x 229.54) = 4590: vo = 6100 - (5700 - 4590 - 710) / 2 - 710 = 5190),
// a third of the free height below it.
TEST(BlockDrawingChainScale, CrowdedChainLabelsTakeTheLargestScaleThatLeavesThemRoom) {
  ScratchDirectory dir;
  narrow_blocks_at_the_chain_end();
  lay_out_drawing();
  EXPECT_DOUBLE_EQ(blockdraw::block_drawing_scale, 249.5 * 92 / 100);
  EXPECT_EQ(blockdraw::drawing_origin.v, 5190);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.y_min, -7.0 - (2600.0 - 10.0 * 229.54) / 3 / 229.54);
  draw_chains();
  EXPECT_EQ(drawing_layout::overlapping_texts(drawing_layout::read_layout("STEP.PZK")),
            std::vector<std::string>{});
  // At 93 % the lower chain's last label finds no row: it stands at the frame's end of
  // row 1, from 455, where the label before it ends, the two read as one.
  blockdraw::lay_out_at_scale(249.5 * 93 / 100);
  draw_chains();
  const std::vector<std::string> lines = testing_support::read_lines("STEP.PZK");
  const auto at = [&lines](const std::string& command) {
    return std::find(lines.begin(), lines.end(), command) != lines.end();
  };
  EXPECT_TRUE(at("K 3633  605   60   60   90 2"));
  EXPECT_TRUE(at("K 3633  455   60   60   90 2"));
}

// Chains whose labels all find a row keep the scale of the area and its layout.
TEST(BlockDrawingChainScale, ChainLabelsWithRoomKeepTheScaleOfTheArea) {
  ScratchDirectory dir;
  short_spans_mid_chain();
  lay_out_drawing();
  // 10 m by 10 m: 2600 / 10 below 4990 / 10, no free height; trunc(10 x 260) = 2600:
  // vo = 6100 - (5700 - 2600 - 710) / 2 - 710 = 4195.
  EXPECT_DOUBLE_EQ(blockdraw::block_drawing_scale, 260.0);
  EXPECT_EQ(blockdraw::drawing_origin.v, 4195);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.y_min, -8.0);
}

}  // namespace
