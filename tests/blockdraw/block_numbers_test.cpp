// The numbers of the block division drawings are the rows of the weight and buoyancy
// tables: wallcalc and blockdraw run on one directory, and every number stands at the
// mapped centroid of its row. And the division error ends blockdraw as it ends wallcalc.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "blockdraw/block_layout.h"
#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/block_drawing_fixture.h"
#include "tests/support/test_support.h"

namespace {

using block_drawing_fixture::Command;
using testing_support::read_lines;
using testing_support::run_program;
using testing_support::ScratchDirectory;
using Lines = std::vector<std::string>;
using Point = std::pair<double, double>;

// The 37 lines of a polygon-layout slot (polygon 0, rectangle 1): head, vertex count,
// twelve lines of x and twelve of y (118 values, ten a line), the closing line.
Lines polygon_layout_slot(int type, const std::string& name, double x0, double y0,
                          const std::string& unit_weights, const std::vector<Point>& points,
                          int first_index = 0) {
  Lines lines = {std::to_string(type), "0",     "0",          name,          std::to_string(x0),
                 std::to_string(y0),   "0.000", unit_weights, "0.000,0.000", "0.000,0.000"};
  lines.push_back(std::to_string(type == 0 ? points.size() : 0));
  lines.push_back("0");
  for (bool y : {false, true}) {
    std::vector<double> values(118, 0.0);
    for (size_t k = 0; k < points.size(); ++k) {
      values[first_index + k] = y ? points[k].second : points[k].first;
    }
    for (size_t first = 0; first < values.size(); first += 10) {
      std::string row;
      for (size_t i = first; i < std::min(first + 10, values.size()); ++i) {
        if (i > first) row += ",";
        row += std::to_string(values[i]);
      }
      lines.push_back(row);
    }
  }
  lines.push_back("0,0,0");
  return lines;
}

// The example with slot 1 a polygon and slot 2 a rectangle, both cut by R.W.L. +0.600
// and flagged at check point 1 (its flag line is line 6 of vxqknt.cal).
void write_cut_blocks(const Lines& polygon, const Lines& rectangle) {
  Lines blocks = read_lines("vxqblk.cal");
  // Slot 0 (the caisson) takes lines 3 to 65; slots 1 and 2 take 37 lines each.
  std::copy(polygon.begin(), polygon.end(), blocks.begin() + 65);
  std::copy(rectangle.begin(), rectangle.end(), blocks.begin() + 102);
  testing_support::write_host_file("vxqblk.cal", blocks);
  Lines points = read_lines("vxqknt.cal");
  points[4] = "2";
  points[5] = "0,1,1,0,0,0,0,0,0,0";
  testing_support::write_host_file("vxqknt.cal", points);
}

// The polygon x 12 to 16, y -2 to 2 with a sloped back (a triangle beside a rectangle
// above and below the cut); the rectangle x -3 to 0, y -1 to 2 with the unit weights
// given (γ, γ', γsat). γ of the polygon differs from its γsat.
Lines cut_polygon() {
  return polygon_layout_slot(0, "多角形", 12.0, -2.0, "22.000,12.000,22.500,0,0,0",
                             {{0, 0}, {0, 4}, {2, 4}, {4, 0}});
}
Lines cut_rectangle(const std::string& unit_weights = "23.000,13.000,23.500") {
  Lines r = polygon_layout_slot(1, "矩形", -3.0, -1.0, unit_weights + ",0,0,0",
                                {{-3, -1}, {-3, 2}, {0, 2}, {0, -1}}, 10);
  r[12] = "3.000" + r[12].substr(r[12].find(','));  // B = vertex_x[0]
  r[24] = "3.000" + r[24].substr(r[24].find(','));  // H = vertex_y[0]
  return r;
}

// The centroids of the rows of the piece table of a polygon, from the weight (first)
// or the buoyancy (second) part of the weight document: fields 06 and 07 of each row.
std::vector<Point> polygon_rows(const Lines& document, const std::string& name, int occurrence) {
  std::vector<Point> rows;
  int seen = 0;
  bool inside = false;
  Point row;
  for (const std::string& line : document) {
    if (line.rfind("00  《" + name + "》", 0) == 0) inside = ++seen == occurrence;
    if (!inside) continue;
    if (line == "$0  VXQ_BK02.PFM") break;
    if (line.rfind("06  ", 0) == 0) row.first = std::atof(line.c_str() + 4);
    if (line.rfind("07  ", 0) == 0) rows.push_back({row.first, std::atof(line.c_str() + 4)});
  }
  return rows;
}

// The centroids of the rows of a generated piece table page: the row lines with "=",
// x and y in cells 3 and 4 between the frame characters.
std::vector<Point> page_rows(const std::string& page) {
  std::vector<Point> rows;
  for (const std::string& line : read_lines(page)) {
    if (line.find("=") == std::string::npos) continue;
    std::vector<std::string> cells;
    for (size_t at = 0, next; (next = line.find("│", at)) != std::string::npos;
         at = next + std::string("│").size()) {
      cells.push_back(line.substr(at, next - at));
    }
    cells.push_back(line.substr(line.rfind("│") + std::string("│").size()));
    rows.push_back({std::atof(cells.at(3).c_str()), std::atof(cells.at(4).c_str())});
  }
  return rows;
}

// The page of the slot that the document includes under the prefix.
std::string page_of(const Lines& document, const std::string& prefix) {
  for (const std::string& line : document) {
    if (line.rfind("$0  " + prefix, 0) == 0) return line.substr(4);
  }
  return "";
}

// The numbers of a drawing by block: a number 1 starts the next block's pieces.
std::vector<std::vector<Command>> numbers_by_block(const std::string& drawing) {
  std::vector<std::vector<Command>> blocks;
  for (const Command& c : block_drawing_fixture::read_commands(drawing)) {
    if (c.letter != 'K' || c.fields[2] != 50) continue;
    if (c.text == "1") blocks.emplace_back();
    blocks.back().push_back(c);
  }
  return blocks;
}

// Each number i of the block at its row's centroid, mapped as the drawing maps it:
// (u(y) + 25, v(x) + digits x 50 / 4); the rows are rounded to 0.001, so within a unit.
void expect_numbers_at_rows(const std::vector<Command>& numbers, const std::vector<Point>& rows,
                            const char* what) {
  ASSERT_EQ(numbers.size(), rows.size()) << what;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(numbers[i].text, std::to_string(i + 1)) << what;
    const int digits = static_cast<int>(numbers[i].text.size());
    EXPECT_NEAR(numbers[i].fields[0], blockdraw::map_u(rows[i].second) + 25, 1) << what << i;
    EXPECT_NEAR(numbers[i].fields[1], blockdraw::map_v(rows[i].first) + digits * 50 / 4, 1)
        << what << i;
  }
}

struct RectangleWeights {
  const char* what;
  const char* unit_weights;  // γ, γ', γsat
};

class BlockDrawingTableRows : public ::testing::TestWithParam<RectangleWeights> {};

// The table has two rows for the cut rectangle whether or not its γ and γsat differ,
// and so has the drawing two numbers.
TEST_P(BlockDrawingTableRows, NumbersAreTheRowsOfTheWeightAndBuoyancyTables) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  write_cut_blocks(cut_polygon(), cut_rectangle(GetParam().unit_weights));
  const auto calculation = run_program(WALLCALC_EXE, std::string(20, '\n'));
  ASSERT_EQ(calculation.exit_code, 0) << platform::cp932_to_utf8(calculation.err);
  const auto drawing = run_program(BLOCKDRAW_EXE);
  ASSERT_EQ(drawing.exit_code, 0) << platform::cp932_to_utf8(drawing.err);

  const Lines document = read_lines("VXQ03BLK.PDT");
  const std::vector<Point> weight_rows = polygon_rows(document, "多角形", 1);
  const std::vector<Point> buoyancy_rows = polygon_rows(document, "多角形", 2);
  const std::vector<Point> rect_weight_rows = page_rows(page_of(document, "BKNI_"));
  const std::vector<Point> rect_buoyancy_rows = page_rows(page_of(document, "FKNI_"));
  // The cut polygon: pieces above and below R.W.L.; the cut rectangle: two and one.
  EXPECT_GE(weight_rows.size(), 3u);
  EXPECT_GE(buoyancy_rows.size(), 2u);
  EXPECT_EQ(rect_weight_rows.size(), 2u);
  EXPECT_EQ(rect_buoyancy_rows.size(), 1u);

  // The layout of the drawings, computed from the same files.
  datalib::reset_design_data();
  datalib::read_design_conditions();
  datalib::read_wall_blocks();
  datalib::read_check_points();
  blockdraw::label_text_size = blockdraw::kLabelTextSize;
  blockdraw::compute_drawing_extent();
  blockdraw::compute_drawing_scale();

  // Slot order: the caisson has no numbers, then the polygon, then the rectangle.
  const auto block_numbers = numbers_by_block("M_BLKDV.PZK");
  ASSERT_EQ(block_numbers.size(), 2u);
  expect_numbers_at_rows(block_numbers[0], weight_rows, "polygon weight");
  expect_numbers_at_rows(block_numbers[1], rect_weight_rows, "rectangle weight");
  const auto buoyancy_numbers = numbers_by_block("M_FRKDV.PZK");
  ASSERT_EQ(buoyancy_numbers.size(), 2u);
  expect_numbers_at_rows(buoyancy_numbers[0], buoyancy_rows, "polygon buoyancy");
  expect_numbers_at_rows(buoyancy_numbers[1], rect_buoyancy_rows, "rectangle buoyancy");
}

INSTANTIATE_TEST_SUITE_P(RectangleUnitWeights, BlockDrawingTableRows,
                         ::testing::Values(RectangleWeights{"Different", "23.000,13.000,23.500"},
                                           RectangleWeights{"Equal", "23.000,13.000,23.000"},
                                           RectangleWeights{"NearlyEqual",
                                                            "23.00005,13.000,23.000"}),
                         [](const auto& info) { return std::string(info.param.what); });

// The same outline anticlockwise: the division refuses it and the run ends.
TEST(BlockDrawingTables, AnticlockwisePolygonEndsTheRunWithTheDivisionError) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  write_cut_blocks(polygon_layout_slot(0, "多角形", 12.0, -2.0, "22.000,12.000,22.500,0,0,0",
                                       {{0, 0}, {4, 0}, {2, 4}, {0, 4}}),
                   cut_rectangle());
  const auto result = run_program(BLOCKDRAW_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
  EXPECT_NE(result.err.find("ERROR:ブロック分割"), std::string::npos)
      << platform::cp932_to_utf8(result.err);
}

}  // namespace
