// The block division drawings of a table of walls as a person reads them: no two texts
// on top of each other, no line through a text, nothing off the sheet, drawn as they
// stand and turned by 180 degrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "blockdraw/block_drawings.h"
#include "blockdraw/block_layout.h"
#include "blockdraw/block_level_marks.h"
#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "datalib/report_document.h"
#include "tests/block_drawing_fixture.h"
#include "tests/drawing_layout.h"
#include "tests/test_support.h"
#include "tests/weight_fixtures.h"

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
                      WallCase{"RowTwoLabelWithinTheRowGap", row_two_label_within_the_row_gap}),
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
