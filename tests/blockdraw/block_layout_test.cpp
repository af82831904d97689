// The block division drawings as a program: the layout steps (extent, scale, origin,
// wall levels), the document, the sheets, the rotation option and the ends of a run.
#include "blockdraw/block_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/block_drawing_fixture.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"

namespace {

using block_drawing_fixture::reset_block_design;
using datalib::design;
using testing_support::file_exists;
using testing_support::read_bytes;
using testing_support::read_lines;
using testing_support::run_program;
using testing_support::ScratchDirectory;

struct ScaleCase {
  const char* what;
  double width;
  double height;
  double scale;
  double y_min;  // after the layout step lowers it
  int origin_v;
};

class BlockDrawingScale : public ::testing::TestWithParam<ScaleCase> {};

// The section's area is 4990 by 2600 units; with a = 35 x 16 + 150 = 710,
// vo = 6100 - (5700 - trunc(dx s) - 710) / 2 - 710.
TEST_P(BlockDrawingScale, TakesTheSmallerScaleAndCentresTheSection) {
  const ScaleCase& c = GetParam();
  blockdraw::wall_extent = {2.0, 2.0 + c.width, -5.0, -5.0 + c.height};
  blockdraw::label_text_size = blockdraw::kLabelTextSize;
  blockdraw::compute_drawing_scale();
  EXPECT_DOUBLE_EQ(blockdraw::block_drawing_scale, c.scale);
  EXPECT_NEAR(blockdraw::wall_extent.y_min, c.y_min, 1e-12);
  EXPECT_EQ(blockdraw::drawing_origin.u, 3600);
  EXPECT_EQ(blockdraw::drawing_origin.v, c.origin_v);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, BlockDrawingScale,
    ::testing::Values(
        // 4990 / 20 = 249.5 below 2600 / 10 = 260: from the width. The free height
        // 2600 - 2495 = 105 puts y_min 105 / 3 / 249.5 lower; trunc(20 x 249.5) = 4990
        // leaves no room: vo = 6100 - 0 - 710.
        ScaleCase{"Wide", 20.0, 10.0, 249.5, -5.0 - 35.0 / 249.5, 5390},
        // 2600 / 12 below 4990 / 20: from the height, no free height; trunc(20 x 2600 /
        // 12) = 4333: vo = 6100 - (5700 - 4333 - 710) / 2 - 710 = 6100 - 328 - 710.
        ScaleCase{"High", 20.0, 12.0, 2600.0 / 12.0, -5.0, 5062}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(BlockDrawingScale, SectionWithoutWidthOrHeightEndsTheRun) {
  ScratchDirectory dir;
  blockdraw::wall_extent = {1.0, 1.0, 2.0, 2.0};
  EXPECT_EXIT(blockdraw::compute_drawing_scale(), ::testing::ExitedWithCode(1),
              testing_support::console_pattern("error: ブロック分割図の縮尺が求まりません。"));
}

TEST(BlockDrawingExtent, TakesThePointsOfEveryDrawnBlockTypeAndTheWaterLevels) {
  reset_block_design(1.5, -0.5, 0.8);
  // Polygon: origin (1, -2) plus offsets; rectangle: its corners 10 to 13; given
  // weight: its box corners; caisson: its outline points. A block of no check point
  // (slot 4) is not drawn.
  datalib::WallBlock& polygon = design.blocks[0];
  polygon.block_type = datalib::block_code(datalib::BlockKind::kPolygon);
  polygon.origin_x = 1.0;
  polygon.origin_y = -2.0;
  polygon.vertex_count = 3;
  polygon.vertex_x = {0.0, 0.0, 4.0, 99.0};
  polygon.vertex_y = {0.0, 3.0, 0.0, 99.0};
  datalib::WallBlock& rectangle = design.blocks[1];
  rectangle.block_type = datalib::block_code(datalib::BlockKind::kRectangle);
  rectangle.vertex_x[10] = -3.0;
  rectangle.vertex_y[10] = -6.0;
  datalib::WallBlock& given = design.blocks[2];
  given.block_type = datalib::block_code(datalib::BlockKind::kGivenWeight);
  given.corner_x = {7.0, 7.0, 8.0, 8.0};
  given.corner_y = {0.0, 1.0, 1.0, 0.0};
  datalib::WallBlock& caisson = design.blocks[3];
  caisson.block_type = datalib::block_code(datalib::BlockKind::kCaisson);
  caisson.outline_count = 2;
  caisson.outline_x = {9.5f, 9.25f};
  caisson.outline_y = {0.0, 2.5};
  design.blocks[4] = polygon;
  design.blocks[4].origin_x = 50.0;
  for (int block = 0; block < 4; ++block) design.check_points[0].related[block] = 1;
  blockdraw::compute_drawing_extent();
  // x: -3 (rectangle corner, the other corners 0) to 9.5; y: -6 to 2.5 (caisson).
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.x_min, -3.0);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.x_max, 9.5);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.y_min, -6.0);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.y_max, 2.5);
  blockdraw::compute_top_bottom_levels();
  EXPECT_DOUBLE_EQ(blockdraw::wall_top_level, 2.5);
  EXPECT_DOUBLE_EQ(blockdraw::wall_bottom_level, -6.0);
}

// A chain may measure beyond the blocks (the upper one here from -2.5, in front of the
// rectangle x 0 to 4): the extent takes its points in x, so the chain is drawn on the
// sheet. A chain of one point is not drawn and leaves the extent alone.
TEST(BlockDrawingExtent, TakesThePointsOfTheDrawnChainsInX) {
  reset_block_design(1.0, 0.0, 0.5);
  weight_fixtures::set_rectangle_block(0, "R", 0.0, -3.0, 4.0, 5.0, 20.0, 10.0, 21.0);
  weight_fixtures::relate_block(0);
  datalib::DimensionPoints& d = design.dimension_points;
  d.upper_count = 3;
  d.upper_x[0] = -2.5;
  d.upper_x[1] = 0.0;
  d.upper_x[2] = 4.0;
  d.lower_count = 1;
  d.lower_x[0] = 9.0;
  blockdraw::compute_drawing_extent();
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.x_min, -2.5);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.x_max, 4.0);
  d.lower_count = 2;
  d.lower_x[1] = 6.0;
  blockdraw::compute_drawing_extent();
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.x_max, 9.0);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.y_min, -3.0);  // y keeps the blocks and levels
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.y_max, 2.0);
}

struct VisitOrderCase {
  const char* what;
  weight_fixtures::Outline outline;
};

class BlockDrawingLayout : public ::testing::TestWithParam<VisitOrderCase> {};

// One polygon at the origin (1, -2), its vertices (1, 0), (2, 4), (6, 4), (7, -2) and
// the lowest (4, -4), in two orders of visit: the lowest last, and first. The water
// levels lie inside it. Extent x 1 to 7, y -4 to 4: dx 6, dy 8; the scale from the
// height, 2600 / 8 = 325 (below 4990 / 6), leaves no free height, so y_min stays -4;
// trunc(6 x 325) = 1950: vo = 6100 - (5700 - 1950 - 710) / 2 - 710 = 3870.
TEST_P(BlockDrawingLayout, TakesTheWholeWallWhicheverVertexComesFirst) {
  reset_block_design(2.0, 0.5, 1.0);
  weight_fixtures::set_polygon_block(0, "P", GetParam().outline, 20.0, 10.0, 21.0, 1.0, -2.0);
  weight_fixtures::relate_block(0);
  blockdraw::label_text_size = blockdraw::kLabelTextSize;
  blockdraw::compute_drawing_extent();
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.x_min, 1.0);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.x_max, 7.0);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.y_min, -4.0);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.y_max, 4.0);
  blockdraw::compute_drawing_scale();
  EXPECT_DOUBLE_EQ(blockdraw::block_drawing_scale, 325.0);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.y_min, -4.0);
  EXPECT_EQ(blockdraw::drawing_origin.u, 3600);
  EXPECT_EQ(blockdraw::drawing_origin.v, 3870);
  blockdraw::compute_top_bottom_levels();
  EXPECT_DOUBLE_EQ(blockdraw::wall_top_level, 4.0);
  EXPECT_DOUBLE_EQ(blockdraw::wall_bottom_level, -4.0);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, BlockDrawingLayout,
    ::testing::Values(VisitOrderCase{"LowestLast", {{0, 2}, {1, 6}, {5, 6}, {6, 0}, {3, -2}}},
                      VisitOrderCase{"LowestFirst", {{3, -2}, {0, 2}, {1, 6}, {5, 6}, {6, 0}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(BlockDrawingExtent, WithoutDrawnBlocksHoldsTheWaterLevelsAndTheStartValues) {
  reset_block_design(1.5, -0.5, 0.8);
  blockdraw::compute_drawing_extent();
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.x_min, 9999.9);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.x_max, -9999.9);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.y_min, -0.5);
  EXPECT_DOUBLE_EQ(blockdraw::wall_extent.y_max, 1.5);
  blockdraw::compute_top_bottom_levels();
  EXPECT_DOUBLE_EQ(blockdraw::wall_top_level, -999.999);
  EXPECT_DOUBLE_EQ(blockdraw::wall_bottom_level, 999.999);
}

// The commands of the drawing format: lines, texts (the text on the next line),
// arrows and circles, in whole units.
void expect_drawing_format(const std::string& name) {
  const std::vector<std::string> lines = read_lines(name);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], name);
  EXPECT_EQ(lines[1], "46  65");
  const std::regex line_command(R"(L( {0,3}-?\d+){4} [0-3] [1-3])");
  const std::regex text_command(R"(K( {0,3}-?\d+){4}   90 2)");
  const std::regex arrow_command(R"(Y( {0,3}-?\d+){6} [1-3])");
  for (size_t i = 2; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (std::regex_match(l, text_command)) {
      ASSERT_LT(i + 1, lines.size()) << name << ": a text command without its text";
      ++i;
      continue;
    }
    EXPECT_TRUE(std::regex_match(l, line_command) || std::regex_match(l, arrow_command))
        << name << " line " << i + 1 << ": " << l;
  }
}

TEST(BlockDrawingsProgram, NormalRunWritesTheDocumentAndBothDrawingsQuietly) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  const auto result = run_program(BLOCKDRAW_EXE);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
  const std::vector<std::string> document = read_lines("VXQBLKDV.PDT");
  ASSERT_EQ(document.size(), 4u);
  EXPECT_EQ(document[0], "ブロック分割図、浮力部分分割図");
  EXPECT_TRUE(std::regex_match(document[1], std::regex(R"(( {0,3}\d+){6}        EXAMPLE1)")))
      << document[1];
  EXPECT_EQ(document[2], "$1                  M_BLKDV.PZK");
  EXPECT_EQ(document[3], "$1                  M_FRKDV.PZK");
  expect_drawing_format("M_BLKDV.PZK");
  expect_drawing_format("M_FRKDV.PZK");
  EXPECT_EQ(read_lines("M_BLKDV.PZK")[8], "《 ブ ロ ッ ク 分 割 図 》");
  EXPECT_EQ(read_lines("M_FRKDV.PZK")[8], "《 ブ ロ ッ ク 浮 力 部 分  分 割 図 》");
}

TEST(BlockDrawingsProgram, MissingConditionFileEndsTheRunWithoutADocument) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::filesystem::remove("vxqknt.cal");
  const auto result = run_program(BLOCKDRAW_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_NE(platform::cp932_to_utf8(result.err).find("VXQKNT"), std::string::npos)
      << platform::cp932_to_utf8(result.err);
  EXPECT_FALSE(file_exists("VXQBLKDV.PDT"));
  EXPECT_FALSE(file_exists("M_BLKDV.PZK"));
}

struct RotationCase {
  const char* what;
  const char* option;  // the first line of ZUMEN.DAT; nullptr for no file
  bool turned;
};

class BlockDrawingRotation : public ::testing::TestWithParam<RotationCase> {};

// A turned drawing has every point (x, y) at (4100 - x, 6500 - y): the first frame
// line "L  100  300 4000  300" becomes "L 4000 6200  100 6200".
TEST_P(BlockDrawingRotation, OnlyOptionOneTurnsBothDrawings) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  ASSERT_EQ(run_program(BLOCKDRAW_EXE).exit_code, 0);
  const std::string drawn_block = read_bytes("M_BLKDV.PZK");
  const std::string drawn_buoyancy = read_bytes("M_FRKDV.PZK");
  if (GetParam().option != nullptr)
    testing_support::write_host_file("ZUMEN.DAT", {GetParam().option});
  const auto result = run_program(BLOCKDRAW_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  for (const char* name : {"M_BLKDV.PZK", "M_FRKDV.PZK"}) {
    const std::vector<std::string> lines = read_lines(name);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2],
              GetParam().turned ? "L 4000 6200  100 6200 0 3" : "L  100  300 4000  300 0 3")
        << name;
  }
  if (!GetParam().turned) {
    EXPECT_EQ(read_bytes("M_BLKDV.PZK"), drawn_block);
    EXPECT_EQ(read_bytes("M_FRKDV.PZK"), drawn_buoyancy);
  }
  EXPECT_FALSE(file_exists("ZUMEN.TMP"));
}

INSTANTIATE_TEST_SUITE_P(Options, BlockDrawingRotation,
                         ::testing::Values(RotationCase{"One", "1", true},
                                           RotationCase{"Zero", "0", false},
                                           RotationCase{"Two", "2", false},
                                           RotationCase{"NoFile", nullptr, false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
