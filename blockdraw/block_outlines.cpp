// Outlines and division of the drawn blocks.
//
// Polygons are cut at the residual water level and divided by the same library steps
// as the weight and buoyancy tables, and rectangles are placed against the level by
// the same comparisons, so piece i of a block is row i of its table. The block
// division drawing numbers the pieces above and below the level; the buoyancy-part
// drawing only those below it.
//
// A block's letter stands at its label point. Where it meets a text there or a line
// runs through it, it takes the nearest place inside the block clear of both, in any
// direction; a block with no such place has its letter just outside, on a leader (the
// numbers stay at the centroids of their rows).
#include "blockdraw/block_outlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "blockdraw/block_drawings.h"
#include "blockdraw/block_layout.h"
#include "blockdraw/block_letters.h"
#include "blockdraw/block_level_marks.h"
#include "blockdraw/sheet_geometry.h"
#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "datalib/polygon_division.h"
#include "datalib/residual_water_split.h"

namespace blockdraw {
namespace {

using datalib::design;

constexpr int kOutlineLine = 0;    // outlines and contours
constexpr int kAuxiliaryLine = 1;  // auxiliary segments of caissons and cellular blocks
constexpr int kDivisionLine = 1;
constexpr int kWaterLevelLine = 3;
constexpr int kOutlinePen = 3;
constexpr int kModelPen = 1;
constexpr int kTextAngle = 90;
constexpr int kLetterOffsetU = 35;
constexpr int kNumberOffsetU = 25;
// Within this of the residual water level a division line lies on it (m).
constexpr double kLevelTolerance = 0.0001;
// The pieces of a block for a drawing kind: the centroid (m) of piece i + 1 at i, and
// the division lines that are drawn.
struct PiecePoint {
  double x = 0.0;
  double y = 0.0;
};
struct BlockDivision {
  std::vector<PiecePoint> numbers;
  std::vector<datalib::DivisionLine> lines;
};

using datalib::residual_water_level;

// One line of a block's outline or inner lines on the sheet, with its line kind.
struct BlockLine {
  SheetLine at;
  int kind = kOutlineLine;
};

SheetLine sheet_line(double x1, double y1, double x2, double y2) {
  return {map_u(y1), map_v(x1), map_u(y2), map_v(x2)};
}

// The closed polyline through the points (each to the next, the last to the first).
void closed_outline(std::vector<BlockLine>& lines, const std::vector<double>& x,
                    const std::vector<double>& y) {
  const size_t n = x.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t next = (k + 1) % n;
    lines.push_back({sheet_line(x[k], y[k], x[next], y[next]), kOutlineLine});
  }
}

// Line between stored outline points i and j of a member block.
void member_line(std::vector<BlockLine>& lines, const datalib::WallBlock& b, int i, int j,
                 int kind) {
  lines.push_back(
      {sheet_line(b.outline_x[i], b.outline_y[i], b.outline_x[j], b.outline_y[j]), kind});
}

// The outline points of the block (m).
datalib::OutlinePoints outline_points(const datalib::WallBlock& b) {
  datalib::OutlinePoints points;
  std::vector<double>& x = points.x;
  std::vector<double>& y = points.y;
  const datalib::OutlineRange range = datalib::block_outline_range(b);
  for (int k = range.first; k < range.end; ++k) {
    double px = 0.0, py = 0.0;
    datalib::stored_outline_point(b, k, px, py);
    x.push_back(px);
    y.push_back(py);
  }
  return points;
}

std::vector<SheetPoint> sheet_outline(const datalib::OutlinePoints& points) {
  std::vector<SheetPoint> outline;
  for (size_t k = 0; k < points.x.size(); ++k)
    outline.push_back({map_u(points.y[k]), map_v(points.x[k])});
  return outline;
}

// The segments of the point pairs after the cells, up to the total point count. A pair
// is drawn only when both its points are stored: with an odd rest the last point
// stands alone and is left out.
void auxiliary_segments(std::vector<BlockLine>& lines, const datalib::WallBlock& b, int first) {
  for (int i = first; i + 1 < b.outline_total; i += 2)
    member_line(lines, b, i, i + 1, kAuxiliaryLine);
}

// The cell lines follow the outline points; check_drawn_block_outlines keeps them
// within the stored points.
void caisson_lines(std::vector<BlockLine>& lines, const datalib::WallBlock& b) {
  const int n = b.outline_count;
  const int per_cell = datalib::points_per_cell(datalib::BlockKind::kCaisson);
  for (int c = 0; c < b.count_x; ++c) {
    const int first = n + per_cell * c;
    for (int k = first; k < first + per_cell - 1; ++k) {
      member_line(lines, b, k, k + 1, kOutlineLine);
    }
  }
  auxiliary_segments(lines, b, n + per_cell * b.count_x);
}

void cellular_lines(std::vector<BlockLine>& lines, const datalib::WallBlock& b) {
  const int n = b.outline_count;
  const int per_cell = datalib::points_per_cell(datalib::BlockKind::kCellular);
  for (int c = 0; c < b.count_x; ++c) {
    const int first = n + per_cell * c;
    member_line(lines, b, first, first + 1, kOutlineLine);
    member_line(lines, b, first + 2, first + 3, kOutlineLine);
  }
  auxiliary_segments(lines, b, n + per_cell * b.count_x);
}

void lblock_lines(std::vector<BlockLine>& lines, const datalib::WallBlock& b) {
  if (datalib::has_inclined_front_wall(b)) {
    for (auto [i, j] : {std::pair{3, 9}, {9, 10}, {10, 7}, {4, 10}, {6, 9}}) {
      member_line(lines, b, i, j, kOutlineLine);
    }
    return;
  }
  const int n = b.outline_count;
  for (auto [i, j] : {std::pair{0, 1}, {1, 2}, {2, 3}, {4, 5}}) {
    member_line(lines, b, n + i, n + j, kOutlineLine);
  }
}

// The outline of the block, then its cell and inner lines, as they are drawn.
std::vector<BlockLine> block_lines(const datalib::WallBlock& b) {
  std::vector<BlockLine> lines;
  const datalib::OutlinePoints outline = outline_points(b);
  closed_outline(lines, outline.x, outline.y);
  switch (datalib::block_kind(b)) {
    case datalib::BlockKind::kCaisson:
      caisson_lines(lines, b);
      break;
    case datalib::BlockKind::kCellular:
      cellular_lines(lines, b);
      break;
    case datalib::BlockKind::kLBlock:
      lblock_lines(lines, b);
      break;
    case datalib::BlockKind::kUnused:
    case datalib::BlockKind::kPolygon:
    case datalib::BlockKind::kRectangle:
    case datalib::BlockKind::kGivenWeight:
      break;  // the outline alone
  }
  return lines;
}

// The pieces and lines of one outline; an outline of no point adds none.
void divide_outline(const datalib::OutlinePoints& outline,
                    std::vector<datalib::PolygonPiece>& pieces,
                    std::vector<datalib::DivisionLine>& lines) {
  if (outline.x.empty()) return;
  std::vector<datalib::PolygonPiece> divided;
  std::vector<datalib::DivisionLine> drawn;
  datalib::divide_block_polygon(outline.x, outline.y, divided, drawn);
  pieces.insert(pieces.end(), divided.begin(), divided.end());
  lines.insert(lines.end(), drawn.begin(), drawn.end());
}

// The pieces of a polygon for the drawing kind, and its division lines as drawn: in
// the buoyancy-part drawing a line lying on R.W.L. is left out.
BlockDivision polygon_division(int block, int kind) {
  const datalib::WallBlock& b = design.blocks[block];
  const bool cut = b.unit_weight != b.saturated_unit_weight;
  std::vector<datalib::PolygonPiece> pieces;
  std::vector<datalib::DivisionLine> lines;
  if (kind == kBlockDivision) {
    divide_outline(cut ? datalib::split_polygon_at_residual_water(block, datalib::WaterPass::kUpper)
                       : datalib::polygon_block_outline(block),
                   pieces, lines);
  }
  if (kind == kBuoyancyDivision || cut) {
    divide_outline(datalib::split_polygon_at_residual_water(block, datalib::WaterPass::kLower),
                   pieces, lines);
  }
  BlockDivision division;
  for (const datalib::PolygonPiece& piece : pieces)
    division.numbers.push_back({piece.centroid_x, piece.centroid_y});
  const double water = residual_water_level();
  for (const datalib::DivisionLine& line : lines) {
    const bool on_water = std::fabs(line.y1 - water) < kLevelTolerance &&
                          std::fabs(line.y2 - water) < kLevelTolerance;
    if (kind == kBuoyancyDivision && on_water) continue;
    division.lines.push_back(line);
  }
  return division;
}

// The pieces of a rectangle for the drawing kind: it has no division lines.
BlockDivision rectangle_division(int block, int kind) {
  const datalib::WallBlock& b = design.blocks[block];
  const double width = b.vertex_x[0];
  const double height = b.vertex_y[0];
  const double bottom = b.origin_y;
  const double top = b.origin_y + height;
  const double water = residual_water_level();
  const double centre_x = b.origin_x + width / 2;
  BlockDivision division;
  // A cut rectangle is two rows of the weight table whatever its unit weights, so it
  // gets two numbers here as well.
  switch (datalib::rectangle_water_position(bottom, top, water)) {
    case datalib::RectangleWaterPosition::kWhollyBelow:
      division.numbers.push_back({centre_x, bottom + height / 2});
      break;
    case datalib::RectangleWaterPosition::kCut:
      if (kind == kBlockDivision) division.numbers.push_back({centre_x, water + (top - water) / 2});
      division.numbers.push_back({centre_x, bottom + (water - bottom) / 2});
      break;
    case datalib::RectangleWaterPosition::kWhollyAbove:
      if (kind == kBlockDivision) division.numbers.push_back({centre_x, bottom + height / 2});
      break;
  }
  return division;
}

BlockDivision block_division(int block, int kind) {
  switch (datalib::block_kind(design.blocks[block])) {
    case datalib::BlockKind::kPolygon:
      return polygon_division(block, kind);
    case datalib::BlockKind::kRectangle:
      return rectangle_division(block, kind);
    case datalib::BlockKind::kUnused:
    case datalib::BlockKind::kCaisson:
    case datalib::BlockKind::kCellular:
    case datalib::BlockKind::kGivenWeight:
    case datalib::BlockKind::kLBlock:
      return {};  // not divided
  }
  return {};
}

// Where the number of a piece at the section point (m) stands: its text centred on
// the point.
SheetPoint number_place(double x, double y, int number) {
  const int length = static_cast<int>(std::to_string(number).size());
  return {map_u(y) + kNumberOffsetU, map_v(x) + length * number_text_size / 4};
}

TextBox number_box(const PiecePoint& piece, int number) {
  return text_box(number_place(piece.x, piece.y, number), number_text_size,
                  static_cast<int>(std::to_string(number).size()));
}

void draw_polygon_division(datalib::DrawingFile& drawing, int block, int kind) {
  const BlockDivision division = polygon_division(block, kind);
  for (size_t i = 0; i < division.numbers.size(); ++i) {
    draw_part_number(drawing, division.numbers[i].x, division.numbers[i].y,
                     static_cast<int>(i) + 1);
  }
  for (const datalib::DivisionLine& line : division.lines)
    draw_model_line(drawing, line.x1, line.y1, line.x2, line.y2, kDivisionLine);
}

}  // namespace

int draw_block_outlines(datalib::DrawingFile& drawing, int kind) {
  // Everything the letters keep clear of: the marks and chains drawn after the blocks,
  // the lines and numbers of every block, the R.W.L. line.
  const SheetRecord marks = level_marks_and_chains();
  SheetContent sheet{marks.lines(), marks.texts()};
  std::array<std::vector<BlockLine>, datalib::kBlockSlots> lines;
  std::array<LetteredBlock, datalib::kBlockSlots> lettered;
  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    if (!datalib::block_participates(block)) continue;
    const datalib::WallBlock& b = design.blocks[block];
    lines[block] = block_lines(b);
    for (const BlockLine& line : lines[block]) sheet.lines.push_back(line.at);
    const BlockDivision division = block_division(block, kind);
    for (const datalib::DivisionLine& l : division.lines)
      sheet.lines.push_back(sheet_line(l.x1, l.y1, l.x2, l.y2));
    LetteredBlock& letter = lettered[block];
    letter.outline = sheet_outline(outline_points(b));
    letter.home = {map_u(b.label_y) + kLetterOffsetU, map_v(b.label_x) + label_text_size / 4};
    for (size_t i = 0; i < division.numbers.size(); ++i)
      letter.numbers.push_back(number_box(division.numbers[i], static_cast<int>(i) + 1));
    sheet.texts.insert(sheet.texts.end(), letter.numbers.begin(), letter.numbers.end());
  }
  const double water = residual_water_level();
  sheet.lines.push_back(sheet_line(wall_extent.x_min, water, wall_extent.x_max, water));

  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    if (!datalib::block_participates(block)) continue;
    for (const BlockLine& line : lines[block]) {
      drawing.line(line.at.u1, line.at.v1, line.at.u2, line.at.v2, line.kind, kOutlinePen);
    }
    // Letter 'A' + slot.
    const LetterPlace place = letter_place(lettered[block], sheet);
    const std::string letter(1, datalib::block_letter(block));
    drawing.text(place.at.u, place.at.v, label_text_size, label_text_size, kTextAngle, letter);
    sheet.texts.push_back(text_box(place.at, label_text_size, 1));
    if (place.leader) {
      const SheetLine& l = *place.leader;
      drawing.line(l.u1, l.v1, l.u2, l.v2, kLeaderLine, kLeaderPen);
      sheet.lines.push_back(l);
    }
  }
  return 0;
}

int draw_block_division(datalib::DrawingFile& drawing, int kind) {
  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    if (!datalib::block_participates(block)) continue;
    switch (datalib::block_kind(design.blocks[block])) {
      case datalib::BlockKind::kRectangle:
        draw_rectangle_division(drawing, block, kind);
        break;
      case datalib::BlockKind::kPolygon:
        draw_polygon_division(drawing, block, kind);
        break;
      case datalib::BlockKind::kUnused:
      case datalib::BlockKind::kCaisson:
      case datalib::BlockKind::kCellular:
      case datalib::BlockKind::kGivenWeight:
      case datalib::BlockKind::kLBlock:
        break;  // not divided
    }
  }
  const double water = residual_water_level();
  draw_model_line(drawing, wall_extent.x_min, water, wall_extent.x_max, water, kWaterLevelLine);
  return 0;
}

int draw_rectangle_division(datalib::DrawingFile& drawing, int block, int kind) {
  const BlockDivision division = rectangle_division(block, kind);
  for (size_t i = 0; i < division.numbers.size(); ++i) {
    draw_part_number(drawing, division.numbers[i].x, division.numbers[i].y,
                     static_cast<int>(i) + 1);
  }
  return 0;
}

int draw_model_line(datalib::DrawingFile& drawing, double x1, double y1, double x2, double y2,
                    int line_kind) {
  drawing.line(map_u(y1), map_v(x1), map_u(y2), map_v(x2), line_kind, kModelPen);
  return 0;
}

int draw_part_number(datalib::DrawingFile& drawing, double x, double y, int number) {
  const SheetPoint at = number_place(x, y, number);
  drawing.text(at.u, at.v, number_text_size, number_text_size, kTextAngle, std::to_string(number));
  return 0;
}

}  // namespace blockdraw
