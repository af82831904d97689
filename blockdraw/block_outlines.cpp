// Outlines and division of the drawn blocks.
//
// Polygons are cut at the residual water level and divided by the same library steps
// as the weight and buoyancy tables, and rectangles are placed against the level by
// the same comparisons, so piece i of a block is row i of its table. The block
// division drawing numbers the pieces above and below the level; the buoyancy-part
// drawing only those below it.
#include "blockdraw/block_outlines.h"

#include <cmath>
#include <string>
#include <vector>

#include "blockdraw/block_drawings.h"
#include "blockdraw/block_layout.h"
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
constexpr int kCaissonCellPoints = 6;
constexpr int kCellularCellPoints = 4;
constexpr int kInclinedFrontWall = 3;
// Within this of the residual water level a division line lies on it (m).
constexpr double kLevelTolerance = 0.0001;

double residual_water_level() {
  return design.conditions.water_levels[datalib::kResidualWaterLevel];
}

void outline_line(diagrams::DrawingFile& drawing, double x1, double y1, double x2, double y2,
                  int kind) {
  drawing.line(map_u(y1), map_v(x1), map_u(y2), map_v(x2), kind, kOutlinePen);
}

// The closed polyline through the points (each to the next, the last to the first).
void closed_outline(diagrams::DrawingFile& drawing, const std::vector<double>& x,
                    const std::vector<double>& y) {
  const size_t n = x.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t next = (k + 1) % n;
    outline_line(drawing, x[k], y[k], x[next], y[next], kOutlineLine);
  }
}

// Line between stored outline points i and j of a member block.
void member_line(diagrams::DrawingFile& drawing, const datalib::WallBlock& b, int i, int j,
                 int kind) {
  outline_line(drawing, b.outline_x[i], b.outline_y[i], b.outline_x[j], b.outline_y[j], kind);
}

void block_outline(diagrams::DrawingFile& drawing, const datalib::WallBlock& b) {
  std::vector<double> x;
  std::vector<double> y;
  switch (b.block_type) {
    case datalib::kPolygonBlock:
      for (int k = 0; k < b.vertex_count; ++k) {
        x.push_back(b.origin_x + b.vertex_x[k]);
        y.push_back(b.origin_y + b.vertex_y[k]);
      }
      break;
    case datalib::kRectangularBlock:
      for (int k = 10; k <= 13; ++k) {
        x.push_back(b.vertex_x[k]);
        y.push_back(b.vertex_y[k]);
      }
      break;
    case datalib::kCaissonBlock:
    case datalib::kCellularBlock:
    case datalib::kLBlock:
      x.assign(b.outline_x.begin(), b.outline_x.begin() + b.outline_count);
      y.assign(b.outline_y.begin(), b.outline_y.begin() + b.outline_count);
      break;
    case datalib::kGivenWeightBlock:
      x.assign(b.corner_x.begin(), b.corner_x.end());
      y.assign(b.corner_y.begin(), b.corner_y.end());
      break;
    default:
      break;
  }
  closed_outline(drawing, x, y);
}

// The segments of the point pairs after the cells, up to the total point count. A pair
// is drawn only when both its points are stored: with an odd rest the last point
// stands alone and is left out.
void auxiliary_segments(diagrams::DrawingFile& drawing, const datalib::WallBlock& b, int first) {
  for (int i = first; i + 1 < b.outline_total; i += 2)
    member_line(drawing, b, i, i + 1, kAuxiliaryLine);
}

// The cell lines follow the outline points; check_drawn_block_outlines keeps them
// within the stored points.
void caisson_lines(diagrams::DrawingFile& drawing, const datalib::WallBlock& b) {
  const int n = b.outline_count;
  for (int c = 0; c < b.count_x; ++c) {
    const int first = n + kCaissonCellPoints * c;
    for (int k = first; k < first + kCaissonCellPoints - 1; ++k) {
      member_line(drawing, b, k, k + 1, kOutlineLine);
    }
  }
  auxiliary_segments(drawing, b, n + kCaissonCellPoints * b.count_x);
}

void cellular_lines(diagrams::DrawingFile& drawing, const datalib::WallBlock& b) {
  const int n = b.outline_count;
  for (int c = 0; c < b.count_x; ++c) {
    const int first = n + kCellularCellPoints * c;
    member_line(drawing, b, first, first + 1, kOutlineLine);
    member_line(drawing, b, first + 2, first + 3, kOutlineLine);
  }
  auxiliary_segments(drawing, b, n + kCellularCellPoints * b.count_x);
}

void lblock_lines(diagrams::DrawingFile& drawing, const datalib::WallBlock& b) {
  if (b.sub_type == kInclinedFrontWall) {
    for (auto [i, j] : {std::pair{3, 9}, {9, 10}, {10, 7}, {4, 10}, {6, 9}}) {
      member_line(drawing, b, i, j, kOutlineLine);
    }
    return;
  }
  const int n = b.outline_count;
  for (auto [i, j] : {std::pair{0, 1}, {1, 2}, {2, 3}, {4, 5}}) {
    member_line(drawing, b, n + i, n + j, kOutlineLine);
  }
}

// Letter 'A' + slot, centred across its label point.
void block_letter(diagrams::DrawingFile& drawing, int block) {
  const datalib::WallBlock& b = design.blocks[block];
  const std::string letter(1, static_cast<char>('A' + block));
  const int size = label_text_size;
  const int length = static_cast<int>(letter.size());
  drawing.text(map_u(b.label_y) + kLetterOffsetU, map_v(b.label_x) + size * length / 4, size, size,
               kTextAngle, letter);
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

void draw_polygon_division(diagrams::DrawingFile& drawing, int block, int kind) {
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
  for (size_t i = 0; i < pieces.size(); ++i) {
    draw_part_number(drawing, pieces[i].centroid_x, pieces[i].centroid_y, static_cast<int>(i) + 1);
  }
  const double water = residual_water_level();
  for (const datalib::DivisionLine& line : lines) {
    const bool on_water = std::fabs(line.y1 - water) < kLevelTolerance &&
                          std::fabs(line.y2 - water) < kLevelTolerance;
    if (kind == kBuoyancyDivision && on_water) continue;
    draw_model_line(drawing, line.x1, line.y1, line.x2, line.y2, kDivisionLine);
  }
}

}  // namespace

int draw_block_outlines(diagrams::DrawingFile& drawing) {
  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    if (!datalib::block_participates(block)) continue;
    const datalib::WallBlock& b = design.blocks[block];
    block_outline(drawing, b);
    switch (b.block_type) {
      case datalib::kCaissonBlock:
        caisson_lines(drawing, b);
        break;
      case datalib::kCellularBlock:
        cellular_lines(drawing, b);
        break;
      case datalib::kLBlock:
        lblock_lines(drawing, b);
        break;
      default:
        break;
    }
    block_letter(drawing, block);
  }
  return 0;
}

int draw_block_division(diagrams::DrawingFile& drawing, int kind) {
  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    if (!datalib::block_participates(block)) continue;
    switch (design.blocks[block].block_type) {
      case datalib::kRectangularBlock:
        draw_rectangle_division(drawing, block, kind);
        break;
      case datalib::kPolygonBlock:
        draw_polygon_division(drawing, block, kind);
        break;
      default:
        break;
    }
  }
  const double water = residual_water_level();
  draw_model_line(drawing, wall_extent.x_min, water, wall_extent.x_max, water, kWaterLevelLine);
  return 0;
}

int draw_rectangle_division(diagrams::DrawingFile& drawing, int block, int kind) {
  const datalib::WallBlock& b = design.blocks[block];
  const double width = b.vertex_x[0];
  const double height = b.vertex_y[0];
  const double bottom = b.origin_y;
  const double top = b.origin_y + height;
  const double water = residual_water_level();
  const double centre_x = b.origin_x + width / 2;
  // A cut rectangle is two rows of the weight table whatever its unit weights, so it
  // gets two numbers here as well.
  switch (datalib::rectangle_water_position(bottom, top, water)) {
    case datalib::RectangleWaterPosition::kWhollyBelow:
      draw_part_number(drawing, centre_x, bottom + height / 2, 1);
      break;
    case datalib::RectangleWaterPosition::kCut: {
      int number = 1;
      if (kind == kBlockDivision) {
        draw_part_number(drawing, centre_x, water + (top - water) / 2, number++);
      }
      draw_part_number(drawing, centre_x, bottom + (water - bottom) / 2, number);
      break;
    }
    case datalib::RectangleWaterPosition::kWhollyAbove:
      if (kind == kBlockDivision) draw_part_number(drawing, centre_x, bottom + height / 2, 1);
      break;
  }
  return 0;
}

int draw_model_line(diagrams::DrawingFile& drawing, double x1, double y1, double x2, double y2,
                    int line_kind) {
  drawing.line(map_u(y1), map_v(x1), map_u(y2), map_v(x2), line_kind, kModelPen);
  return 0;
}

int draw_part_number(diagrams::DrawingFile& drawing, double x, double y, int number) {
  const std::string text = std::to_string(number);
  const int size = number_text_size;
  const int length = static_cast<int>(text.size());
  drawing.text(map_u(y) + kNumberOffsetU, map_v(x) + length * size / 4, size, size, kTextAngle,
               text);
  return 0;
}

}  // namespace blockdraw
