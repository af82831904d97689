// Outlines and division of the drawn blocks.
//
// Polygons are cut at the residual water level and divided by the same library steps
// as the weight and buoyancy tables, and rectangles are placed against the level by
// the same comparisons, so piece i of a block is row i of its table. The block
// division drawing numbers the pieces above and below the level; the buoyancy-part
// drawing only those below it.
//
// A block's letter stands at its label point; where that puts it on one of the block's
// piece numbers it moves beside the number (the numbers stay at the centroids of their
// rows).
#include "blockdraw/block_outlines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "blockdraw/block_drawings.h"
#include "blockdraw/block_layout.h"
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

// A point and a line in drawing units.
struct SheetPoint {
  int u = 0;
  int v = 0;
};
struct SheetLine {
  int u1 = 0, v1 = 0, u2 = 0, v2 = 0;
};

// The box of a text on the sheet: u0 ... u1 across it, v0 ... v1 along it.
struct TextBox {
  int u0 = 0, u1 = 0, v0 = 0, v1 = 0;
};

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

void outline_line(datalib::DrawingFile& drawing, double x1, double y1, double x2, double y2,
                  int kind) {
  drawing.line(map_u(y1), map_v(x1), map_u(y2), map_v(x2), kind, kOutlinePen);
}

// The closed polyline through the points (each to the next, the last to the first).
void closed_outline(datalib::DrawingFile& drawing, const std::vector<double>& x,
                    const std::vector<double>& y) {
  const size_t n = x.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t next = (k + 1) % n;
    outline_line(drawing, x[k], y[k], x[next], y[next], kOutlineLine);
  }
}

// Line between stored outline points i and j of a member block.
void member_line(datalib::DrawingFile& drawing, const datalib::WallBlock& b, int i, int j,
                 int kind) {
  outline_line(drawing, b.outline_x[i], b.outline_y[i], b.outline_x[j], b.outline_y[j], kind);
}

// The outline points of the block (m) and, mapped, on the sheet.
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
void auxiliary_segments(datalib::DrawingFile& drawing, const datalib::WallBlock& b, int first) {
  for (int i = first; i + 1 < b.outline_total; i += 2)
    member_line(drawing, b, i, i + 1, kAuxiliaryLine);
}

// The cell lines follow the outline points; check_drawn_block_outlines keeps them
// within the stored points.
void caisson_lines(datalib::DrawingFile& drawing, const datalib::WallBlock& b) {
  const int n = b.outline_count;
  const int per_cell = datalib::points_per_cell(datalib::BlockKind::kCaisson);
  for (int c = 0; c < b.count_x; ++c) {
    const int first = n + per_cell * c;
    for (int k = first; k < first + per_cell - 1; ++k) {
      member_line(drawing, b, k, k + 1, kOutlineLine);
    }
  }
  auxiliary_segments(drawing, b, n + per_cell * b.count_x);
}

void cellular_lines(datalib::DrawingFile& drawing, const datalib::WallBlock& b) {
  const int n = b.outline_count;
  const int per_cell = datalib::points_per_cell(datalib::BlockKind::kCellular);
  for (int c = 0; c < b.count_x; ++c) {
    const int first = n + per_cell * c;
    member_line(drawing, b, first, first + 1, kOutlineLine);
    member_line(drawing, b, first + 2, first + 3, kOutlineLine);
  }
  auxiliary_segments(drawing, b, n + per_cell * b.count_x);
}

void lblock_lines(datalib::DrawingFile& drawing, const datalib::WallBlock& b) {
  if (datalib::has_inclined_front_wall(b)) {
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

// A text at angle 90 from (u, v) runs toward smaller v, its height toward smaller u: its
// box spans u - size ... u and v - length ... v, a character half its size long.
TextBox text_box(SheetPoint at, int size, int characters) {
  return {at.u - size, at.u, at.v - characters * size / 2, at.v};
}

// Where the number of a piece at the section point (m) stands: its text centred on
// the point.
SheetPoint number_place(double x, double y, int number) {
  const int length = static_cast<int>(std::to_string(number).size());
  return {map_u(y) + kNumberOffsetU, map_v(x) + length * number_text_size / 4};
}

// Whether the insides of the boxes meet, the first widened by gap on every side.
bool boxes_meet(const TextBox& a, const TextBox& b, int gap = 0) {
  return a.u0 - gap < b.u1 && b.u0 < a.u1 + gap && a.v0 - gap < b.v1 && b.v0 < a.v1 + gap;
}

// Whether a part of the segment lies inside the box (not only on its sides): the
// segment clipped to the box keeps a length.
bool segment_enters_box(const SheetLine& line, const TextBox& box) {
  double t0 = 0.0;
  double t1 = 1.0;
  // The part of the segment where p t < q; a segment parallel to the side (p 0) lies
  // wholly on the inner side or wholly not.
  const auto clip = [&t0, &t1](double p, double q) {
    if (p == 0.0) return q > 0.0;
    const double t = q / p;
    if (p < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    return t0 < t1;
  };
  const double du = line.u2 - line.u1;
  const double dv = line.v2 - line.v1;
  return clip(-du, line.u1 - box.u0) && clip(du, box.u1 - line.u1) && clip(-dv, line.v1 - box.v0) &&
         clip(dv, box.v1 - line.v1);
}

// Whether the point lies inside the closed polyline (crossings of a ray toward larger v).
bool inside_outline(double u, double v, const std::vector<SheetPoint>& outline) {
  bool inside = false;
  const size_t n = outline.size();
  for (size_t k = 0; k < n; ++k) {
    const SheetPoint& p = outline[k];
    const SheetPoint& q = outline[(k + 1) % n];
    if ((p.u > u) == (q.u > u)) continue;
    const double crossing = p.v + (u - p.u) * (q.v - p.v) / (q.u - p.u);
    if (crossing > v) inside = !inside;
  }
  return inside;
}

SheetLine sheet_line(double x1, double y1, double x2, double y2) {
  return {map_u(y1), map_v(x1), map_u(y2), map_v(x2)};
}

// Where the block's letter stands. At its label point, unless its box there meets the
// box of one of the block's piece numbers: a block labelled at the centroid of one of
// its pieces (a rectangle or a polygon of one piece labelled at its centre) would have
// its letter and that number on one spot. Then the letter moves by the least that sets
// it a number's character apart from every number of the block: beside a number, before
// it or after it along the text, or above or below it, wherever the letter stays
// inside the block's outline and clear of its lines and of the R.W.L. line; in a block
// too narrow for that (its lines cross the letter wherever it stands) the least move
// that clears the numbers with the letter's middle inside the outline. The numbers keep
// their centroids, where the weight and buoyancy tables put their rows. With no such
// place the letter stays at its label point.
SheetPoint letter_place(int block, int kind, const std::vector<SheetPoint>& outline) {
  const datalib::WallBlock& b = design.blocks[block];
  const int size = label_text_size;
  const SheetPoint label{map_u(b.label_y) + kLetterOffsetU, map_v(b.label_x) + size / 4};
  const BlockDivision division = block_division(block, kind);
  std::vector<TextBox> numbers;
  for (size_t i = 0; i < division.numbers.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    numbers.push_back(text_box(number_place(division.numbers[i].x, division.numbers[i].y, number),
                               number_text_size, static_cast<int>(std::to_string(number).size())));
  }
  const TextBox at_label = text_box(label, size, 1);
  if (std::none_of(numbers.begin(), numbers.end(),
                   [&](const TextBox& n) { return boxes_meet(at_label, n); })) {
    return label;
  }

  std::vector<SheetLine> lines;
  for (size_t k = 0; k < outline.size(); ++k) {
    const SheetPoint& p = outline[k];
    const SheetPoint& q = outline[(k + 1) % outline.size()];
    lines.push_back({p.u, p.v, q.u, q.v});
  }
  for (const datalib::DivisionLine& l : division.lines)
    lines.push_back(sheet_line(l.x1, l.y1, l.x2, l.y2));
  const double water = residual_water_level();
  lines.push_back(sheet_line(wall_extent.x_min, water, wall_extent.x_max, water));

  const int gap = number_text_size / 2;
  const int length = size / 2;
  std::vector<SheetPoint> candidates;
  for (const TextBox& n : numbers) {
    candidates.push_back({label.u, n.v1 + gap + length});  // before the number
    candidates.push_back({label.u, n.v0 - gap});           // after it
    candidates.push_back({n.u0 - gap, label.v});           // above it
    candidates.push_back({n.u1 + gap + size, label.v});    // below it
  }
  const auto moved = [&label](const SheetPoint& p) {
    return std::abs(p.u - label.u) + std::abs(p.v - label.v);
  };
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](const SheetPoint& p, const SheetPoint& q) { return moved(p) < moved(q); });
  // A place in the block clear of the numbers, and of the lines when asked.
  const auto place_is_free = [&](const SheetPoint& place, bool clear_of_lines) {
    const TextBox box = text_box(place, size, 1);
    return inside_outline(box.u0 + size / 2.0, box.v0 + length / 2.0, outline) &&
           std::none_of(numbers.begin(), numbers.end(),
                        [&](const TextBox& n) { return boxes_meet(box, n, gap); }) &&
           (!clear_of_lines || std::none_of(lines.begin(), lines.end(), [&](const SheetLine& l) {
             return segment_enters_box(l, box);
           }));
  };
  for (const bool clear_of_lines : {true, false}) {
    for (const SheetPoint& place : candidates) {
      if (place_is_free(place, clear_of_lines)) return place;
    }
  }
  return label;
}

// Letter 'A' + slot, centred across its label point or moved off the piece numbers.
void block_letter(datalib::DrawingFile& drawing, int block, int kind,
                  const std::vector<SheetPoint>& outline) {
  const std::string letter(1, static_cast<char>('A' + block));
  const SheetPoint at = letter_place(block, kind, outline);
  drawing.text(at.u, at.v, label_text_size, label_text_size, kTextAngle, letter);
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
  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    if (!datalib::block_participates(block)) continue;
    const datalib::WallBlock& b = design.blocks[block];
    const datalib::OutlinePoints outline = outline_points(b);
    closed_outline(drawing, outline.x, outline.y);
    switch (datalib::block_kind(b)) {
      case datalib::BlockKind::kCaisson:
        caisson_lines(drawing, b);
        break;
      case datalib::BlockKind::kCellular:
        cellular_lines(drawing, b);
        break;
      case datalib::BlockKind::kLBlock:
        lblock_lines(drawing, b);
        break;
      case datalib::BlockKind::kUnused:
      case datalib::BlockKind::kPolygon:
      case datalib::BlockKind::kRectangle:
      case datalib::BlockKind::kGivenWeight:
        break;  // the outline alone
    }
    block_letter(drawing, block, kind, sheet_outline(outline));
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
