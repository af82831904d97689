// The block division drawings of a table of walls as a person reads them: no two texts
// on top of each other, no line through a text, nothing off the sheet, drawn as they
// stand and turned by 180 degrees.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "blockdraw/block_drawings.h"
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

INSTANTIATE_TEST_SUITE_P(Walls, BlockDrawingLayoutTable,
                         ::testing::Values(WallCase{"BundledExample", bundled_example},
                                           WallCase{"LabelsAtPieceCentroids",
                                                    blocks_labelled_at_piece_centroids}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
