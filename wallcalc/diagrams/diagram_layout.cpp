// The shared layout state and drawing steps of the diagrams of wallcalc.
#include "wallcalc/diagrams/diagram_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "datalib/drawing_rotation.h"
#include "datalib/levels.h"
#include "datalib/plane_geometry.h"
#include "datalib/text_geometry.h"
#include "datalib/whole_numbers.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {

DiagramLayout diagram_layout;

namespace {

using datalib::design;

// The anchor of the elevation in every diagram of the section.
constexpr int kElevationAnchor = 3800;
// The outline and the water levels within this count as one level.
constexpr double kSameLevel = 0.0001;

void widen(std::array<double, 4>& e, double x, double y) {
  e[kExtentXMin] = std::min(e[kExtentXMin], x);
  e[kExtentXMax] = std::max(e[kExtentXMax], x);
  e[kExtentYMin] = std::min(e[kExtentYMin], y);
  e[kExtentYMax] = std::max(e[kExtentYMax], y);
}

void widen_x(std::array<double, 4>& e, double x) {
  e[kExtentXMin] = std::min(e[kExtentXMin], x);
  e[kExtentXMax] = std::max(e[kExtentXMax], x);
}

void widen_y(std::array<double, 4>& e, double y) {
  e[kExtentYMin] = std::min(e[kExtentYMin], y);
  e[kExtentYMax] = std::max(e[kExtentYMax], y);
}

// Outline point k of a block, in metres, as stored: caisson and cellular outlines in
// single precision unrounded.
void outline_point(int slot, int k, double& x, double& y) {
  datalib::stored_outline_point(design.blocks[slot], k, x, y);
}

// The sheet point of a section point, anchored at (x0, y0).
struct SheetPoint {
  int x = 0;
  int y = 0;
};

SheetPoint sheet_point(double x, double y, int x0, int y0) {
  return {elevation_to_sheet_x(y, x0), horizontal_to_sheet_y(x, y0)};
}

// A line of a block's outline on the sheet, with its kind (0, or 1 for a secondary line).
struct OutlineLine {
  SheetSegment segment;
  int kind = 0;
};

// Collects the outline lines of one block; points past the stored arrays are never read.
class OutlinePen {
 public:
  OutlinePen(std::vector<OutlineLine>& lines, int slot, int x0, int y0, int capacity)
      : lines_(lines), slot_(slot), x0_(x0), y0_(y0), capacity_(capacity) {}

  bool stored(int k) const { return k >= 0 && k < capacity_; }

  SheetPoint point(int k) const {
    double x = 0.0, y = 0.0;
    outline_point(slot_, k, x, y);
    return sheet_point(x, y, x0_, y0_);
  }

  void line(int a, int b, int kind = 0) {
    if (!stored(a) || !stored(b)) return;
    const SheetPoint p = point(a), q = point(b);
    lines_.push_back({{p.x, p.y, q.x, q.y}, kind});
  }

  // The closed polygon through points first ... end - 1.
  void closed(int first, int end) {
    for (int k = first + 1; k < end; ++k) line(k - 1, k);
    if (end - first > 1) line(end - 1, first);
  }

 private:
  std::vector<OutlineLine>& lines_;
  int slot_, x0_, y0_, capacity_;
};

// The outline of one block and its letter: the letter ("A" + slot) at angle 90, its
// reference half its size beyond the label point and a quarter of its length along.
struct BlockOutline {
  std::vector<OutlineLine> lines;
  int letter_x = 0, letter_y = 0, letter_size = 0;
  std::string letter;
};

BlockOutline block_outline(int slot, int x0, int y0) {
  const datalib::WallBlock& b = design.blocks[slot];
  const datalib::BlockKind kind = datalib::block_kind(b);
  BlockOutline outline;
  OutlinePen pen(outline.lines, slot, x0, y0, datalib::outline_capacity(kind));
  int first = 0, end = 0;
  datalib::block_vertex_range(slot, first, end);
  pen.closed(first, end);
  const int n = b.outline_count;
  switch (kind) {
    case datalib::BlockKind::kCaisson:
    case datalib::BlockKind::kCellular: {
      // The walls of each cell across: a polyline of six points in a caisson, two
      // lines of two points each in a cellular block; then the pairs of the partition
      // lines, as secondary lines.
      const bool caisson = kind == datalib::BlockKind::kCaisson;
      const int per_cell = datalib::points_per_cell(kind);
      int k = n;
      for (int cell = 0; cell < b.count_x; ++cell, k += per_cell) {
        if (caisson) {
          for (int m = 1; m < per_cell; ++m) pen.line(k + m - 1, k + m);
        } else {
          pen.line(k, k + 1);
          pen.line(k + 2, k + 3);
        }
      }
      for (; k + 1 < b.outline_total; k += 2) pen.line(k, k + 1, 1);
      break;
    }
    case datalib::BlockKind::kLBlock:
      if (datalib::has_inclined_front_wall(b)) {
        pen.line(3, 9);
        pen.line(9, 10);
        pen.line(10, 7);
        pen.line(4, 10);
        pen.line(6, 9);
      } else {
        // The inner lines run through the points stored after the outline, n to n + 3
        // and n + 4 to n + 5, as the block division drawing draws them.
        pen.line(n, n + 1);
        pen.line(n + 1, n + 2);
        pen.line(n + 2, n + 3);
        pen.line(n + 4, n + 5);
      }
      break;
    case datalib::BlockKind::kUnused:
    case datalib::BlockKind::kPolygon:
    case datalib::BlockKind::kRectangle:
    case datalib::BlockKind::kGivenWeight:
      break;  // the outline alone
  }
  const int size = diagram_layout.text_size[1];
  const SheetPoint label = sheet_point(b.label_x, b.label_y, x0, y0);
  outline.letter = std::string(1, datalib::block_letter(slot));
  const int letters = static_cast<int>(outline.letter.size());
  outline.letter_x = label.x + size / 2;
  outline.letter_y = label.y + (letters * size) / 4;
  outline.letter_size = size;
  return outline;
}

void draw_block_outline(datalib::DrawingFile& drawing, int slot, int x0, int y0) {
  const BlockOutline outline = block_outline(slot, x0, y0);
  for (const OutlineLine& l : outline.lines) {
    drawing.line(l.segment.x1, l.segment.y1, l.segment.x2, l.segment.y2, l.kind, 3);
  }
  drawing.text(outline.letter_x, outline.letter_y, outline.letter_size, outline.letter_size, 90,
               outline.letter);
}

// The six lines of the water-level mark at (x, y), turned by the angle: the triangle,
// then three strokes below it, each shorter.
std::array<SheetSegment, 6> water_level_symbol_lines(int x, int y, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  auto line = [&](int x1, int y1, int x2, int y2) {
    double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
    datalib::transform_point(x1, y1, x, y, c, s, 1.0, x, y, u1, v1);
    datalib::transform_point(x2, y2, x, y, c, s, 1.0, x, y, u2, v2);
    return SheetSegment{drawing_units(u1), drawing_units(v1), drawing_units(u2), drawing_units(v2)};
  };
  return {line(x, y, x - 25, y - 50),           line(x - 25, y - 50, x + 25, y - 50),
          line(x + 25, y - 50, x, y),           line(x - 75, y + 10, x + 75, y + 10),
          line(x - 50, y + 20, x + 50, y + 20), line(x - 25, y + 30, x + 25, y + 30)};
}

// A level leader as draw_level_leaders draws it: its foot g at band 1, its end m at the
// label, the label's reference point and text, and its water-level mark, if any.
struct LevelLeader {
  std::vector<SheetSegment> lines;
  int label_x = 0, label_y = 0, size = 0;
  std::string label;
  bool water = false;
  int mark_x = 0, mark_y = 0;
};

std::vector<LevelLeader> level_leaders(int point) {
  std::vector<LevelMark> levels = level_marks_of(point);
  sort_level_marks(levels);
  const DiagramLayout& l = diagram_layout;
  const int s = l.text_size[0];
  const int b1 = l.band_top[1];
  const int h = b1 + s;
  const LeaderRow row = place_level_leaders(levels, kElevationAnchor, drawing_units(1.6 * s));
  std::vector<LevelLeader> leaders;
  for (size_t k = 0; k < levels.size(); ++k) {
    const LevelMark& level = levels[k];
    const int g = row.feet[k];
    const int m = row.ends[k];
    const int end = level.kind == LevelKind::kWater  ? h + (s / 2) * 17 + 150
                    : level.kind == LevelKind::kWall ? h + (s / 2) * 11
                                                     : h + (s / 2) * 17;
    LevelLeader leader;
    if (m == g) {
      leader.lines = {{g, b1, g, end}};
    } else {
      leader.lines = {{g, b1, g, b1 + s / 2}, {g, b1 + s / 2, m, h}, {m, h, m, end}};
    }
    leader.label_x = m - drawing_units(0.2 * s);
    leader.label_y = h + (s / 2) * 15;
    leader.size = s;
    leader.label = datalib::format_text("%s %+8.3f", level.label.c_str(), level.level);
    leader.water = level.kind == LevelKind::kWater;
    leader.mark_x = m;
    leader.mark_y = end - s / 2 - 75;
    leaders.push_back(std::move(leader));
  }
  return leaders;
}

}  // namespace

std::vector<LevelMark> level_marks_of(int point) {
  const auto& w = design.conditions.water_levels;
  std::vector<LevelMark> levels;
  if (point < 0) {
    levels.push_back({w[datalib::kHighWaterLevel], "H.W.L", LevelKind::kWater});
    levels.push_back({w[datalib::kLowWaterLevel], "L.W.L", LevelKind::kWater});
    levels.push_back({wall_top_level, "     ", LevelKind::kWall});
    levels.push_back({wall_bottom_level, "     ", LevelKind::kWall});
    return levels;
  }
  levels.push_back({w[datalib::kHighWaterLevel], "H.W.L", LevelKind::kWater});
  levels.push_back({w[datalib::kResidualWaterLevel], "R.W.L", LevelKind::kWater});
  levels.push_back({w[datalib::kLowWaterLevel], "L.W.L", LevelKind::kWater});
  char label[16];
  std::snprintf(label, sizeof label, " %c点 ", datalib::check_point_small_letter(point));
  levels.push_back({design.check_points[point].y, label, LevelKind::kCheckPoint});
  if (run.trough_phase != 0) {
    const double tide = design.wave.tide_level[run.trough_case];
    const bool on_water_level = std::fabs(tide - w[datalib::kHighWaterLevel]) < kSameLevel ||
                                std::fabs(tide - w[datalib::kResidualWaterLevel]) < kSameLevel ||
                                std::fabs(tide - w[datalib::kLowWaterLevel]) < kSameLevel;
    if (!on_water_level) {
      levels.push_back({tide, design.wave.tide_name[run.trough_case], LevelKind::kWater});
    }
  }
  return levels;
}

void sort_level_marks(std::vector<LevelMark>& marks) {
  // A pair changes places whenever the earlier level is not higher, so that equal
  // levels (within the noise of their decimals) change places too.
  for (size_t i = 0; i < marks.size(); ++i) {
    for (size_t j = i + 1; j < marks.size(); ++j) {
      if (datalib::level_at_or_below(marks[i].level, marks[j].level)) std::swap(marks[i], marks[j]);
    }
  }
}

int drawing_units(double value) { return datalib::truncate_to_int(value, "図面の座標"); }

int elevation_to_sheet_x(double elevation, int x0) {
  const DiagramLayout& l = diagram_layout;
  return x0 - drawing_units((elevation - l.extent[kExtentYMin]) * l.scale);
}

int horizontal_to_sheet_y(double horizontal, int y0) {
  const DiagramLayout& l = diagram_layout;
  return y0 - drawing_units((horizontal - l.extent[kExtentXMin]) * l.scale);
}

bool block_in_diagrams(int slot) {
  if (datalib::block_kind(design.blocks[slot]) == datalib::BlockKind::kUnused) return false;
  const int n = std::min(design.conditions.check_point_count, datalib::kMaxCheckPoints);
  for (int i = 0; i < n; ++i) {
    if (design.check_points[i].related[slot] == 1) return true;
  }
  return false;
}

int compute_wall_extent(int include_surcharge) {
  std::array<double, 4> e = {9999.9, -9999.9, 9999.9, -9999.9};
  for (int slot = 0; slot < datalib::kBlockSlots; ++slot) {
    if (!block_in_diagrams(slot)) continue;
    int first = 0, end = 0;
    datalib::block_vertex_range(slot, first, end);
    for (int k = first; k < end; ++k) {
      double x = 0.0, y = 0.0;
      outline_point(slot, k, x, y);
      widen(e, x, y);
    }
  }
  diagram_layout.wall_extent = e;
  const auto& w = design.conditions.water_levels;
  widen_y(e, w[datalib::kHighWaterLevel]);
  widen_y(e, w[datalib::kLowWaterLevel]);
  widen_y(e, w[datalib::kResidualWaterLevel]);
  const datalib::ExtentPolyline& polyline = design.extent;
  const int points = std::clamp(polyline.point_count, 0, datalib::kMaxExtentPoints);
  for (int k = 0; k < points; ++k) widen(e, polyline.x[k], polyline.y[k]);
  if (include_surcharge == 1) {
    for (int s = 0; s < 3; ++s) {
      const datalib::SurchargeStrip& strip = design.strips[s];
      if (std::fabs(strip.q[0]) >= 0.0001 && strip.x_to < 999.0) {
        widen_x(e, strip.x_from);
        widen_x(e, strip.x_to);
      }
    }
  }
  diagram_layout.extent = e;
  return 0;
}

int fit_drawing_scale(int keep_horizontal) {
  DiagramLayout& l = diagram_layout;
  const double across = l.band_width[2];
  const double along = keep_horizontal == 1 ? 2800.0 : 3200.0;
  const double dx = l.extent[kExtentXMax] - l.extent[kExtentXMin];
  const double dy = l.extent[kExtentYMax] - l.extent[kExtentYMin];
  l.scale = std::min(across / dx, along / dy);
  if (keep_horizontal == 0) l.extent[kExtentXMin] -= (across - dx * l.scale) / 2.0 / l.scale;
  l.extent[kExtentYMin] -= (along - dy * l.scale) / 3.0 / l.scale;
  return 0;
}

int draw_wall_outline(datalib::DrawingFile& drawing, int x0, int y0) {
  for (int slot = 0; slot < datalib::kBlockSlots; ++slot) {
    if (block_in_diagrams(slot)) draw_block_outline(drawing, slot, x0, y0);
  }
  return 0;
}

std::vector<int> place_in_row(const std::vector<int>& wanted, const std::vector<int>& room,
                              int first, int last) {
  std::vector<int> at(wanted.size());
  for (size_t k = 0; k < at.size(); ++k) {
    at[k] = std::max(wanted[k], k == 0 ? first : at[k - 1] + room[k]);
  }
  for (size_t k = at.size(); k-- > 0;) {
    at[k] = std::min(at[k], k + 1 == at.size() ? last : at[k + 1] - room[k + 1]);
  }
  return at;
}

FigureValueRow place_figure_values(const std::vector<int>& tops, const std::vector<int>& bottoms,
                                   const std::vector<bool>& upper_written) {
  // trunc(1.6 * 70) beyond a leader; 84 beyond one for a value without a leader.
  constexpr int kRoom = 112, kUnledRoom = 84 + 14;
  std::vector<int> wanted, room;
  for (size_t j = 0; j < bottoms.size(); ++j) {
    int lower_room = kRoom;
    if (j == 0 || upper_written[j]) {
      wanted.push_back(j == 0 ? tops[0] : std::numeric_limits<int>::min());
      room.push_back(kUnledRoom);
      lower_room = kUnledRoom;
    }
    wanted.push_back(bottoms[j]);
    room.push_back(lower_room);
  }
  const std::vector<int> at = place_in_row(wanted, room, kFirstMarkX, kLastMarkX);
  FigureValueRow row{std::vector<int>(bottoms.size(), 0), std::vector<int>(bottoms.size(), 0)};
  size_t k = 0;
  for (size_t j = 0; j < bottoms.size(); ++j) {
    if (j == 0 || upper_written[j]) row.upper[j] = at[k++];
    row.lower[j] = at[k++];
  }
  return row;
}

LeaderRow place_level_leaders(const std::vector<LevelMark>& marks, int x0, int room) {
  LeaderRow row;
  for (const LevelMark& mark : marks) {
    row.feet.push_back(std::clamp(elevation_to_sheet_x(mark.level, x0), kFirstMarkX, kLastMarkX));
  }
  row.ends =
      place_in_row(row.feet, std::vector<int>(row.feet.size(), room), kFirstMarkX, kLastMarkX);
  return row;
}

int draw_level_leaders(int point, datalib::DrawingFile& drawing) {
  for (const LevelLeader& leader : level_leaders(point)) {
    for (const SheetSegment& l : leader.lines) drawing.line(l.x1, l.y1, l.x2, l.y2, 0, 2);
    drawing.text(leader.label_x, leader.label_y, leader.size, leader.size, 90, leader.label);
    if (leader.water) {
      draw_water_level_symbol(drawing, leader.mark_x, leader.mark_y, std::numbers::pi / 2.0);
    }
  }
  return 0;
}

LevelLeaderMarks level_leader_marks(int point) {
  LevelLeaderMarks marks;
  for (const LevelLeader& leader : level_leaders(point)) {
    marks.lines.insert(marks.lines.end(), leader.lines.begin(), leader.lines.end());
    marks.labels.push_back(
        sheet_text(leader.label_x, leader.label_y, leader.size, 90, leader.label));
    if (leader.water) {
      for (const SheetSegment& l :
           water_level_symbol_lines(leader.mark_x, leader.mark_y, std::numbers::pi / 2.0)) {
        marks.lines.push_back(l);
      }
    }
  }
  return marks;
}

WallOutlineMarks wall_outline_marks(int x0, int y0) {
  WallOutlineMarks marks;
  for (int slot = 0; slot < datalib::kBlockSlots; ++slot) {
    if (!block_in_diagrams(slot)) continue;
    const BlockOutline outline = block_outline(slot, x0, y0);
    for (const OutlineLine& l : outline.lines) marks.lines.push_back(l.segment);
    marks.letters.push_back(
        sheet_text(outline.letter_x, outline.letter_y, outline.letter_size, 90, outline.letter));
  }
  return marks;
}

int draw_water_level_symbol(datalib::DrawingFile& drawing, int x, int y, double angle) {
  for (const SheetSegment& l : water_level_symbol_lines(x, y, angle)) {
    drawing.line(l.x1, l.y1, l.x2, l.y2, 0, 2);
  }
  return 0;
}

int sheet_text_length(std::string_view text, int size) {
  int bytes = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    if (text.compare(k, 2, "\\U") == 0) {
      ++k;
      continue;
    }
    ++bytes;
  }
  return datalib::text_length(bytes, size);
}

SheetText sheet_text(int x, int y, int size, int angle, std::string_view text) {
  const int length = sheet_text_length(text, size);
  const int kept_angle = angle == 90 || angle == 180 ? angle : 0;
  const datalib::TextBounds b = datalib::text_bounds(x, y, size, length, kept_angle);
  return {b.left, b.right, b.top, b.bottom, kept_angle, size, length};
}

bool texts_meet(const SheetText& a, const SheetText& b) {
  // Along and across each text, as intervals on the sheet.
  const auto along = [](const SheetText& t) {
    return t.along_x() ? std::pair{t.left, t.right} : std::pair{t.top, t.bottom};
  };
  const auto across = [](const SheetText& t) {
    return t.along_x() ? std::pair{t.top, t.bottom} : std::pair{t.left, t.right};
  };
  if (a.along_x() == b.along_x()) {
    const auto [a0, a1] = across(a);
    const auto [b0, b1] = across(b);
    // The middles of their heights, a tenth in from either side, side by side.
    if (10 * a1 - a.height < 10 * b0 + b.height || 10 * b1 - b.height < 10 * a0 + a.height) {
      return false;
    }
    const auto [p0, p1] = along(a);
    const auto [q0, q1] = along(b);
    const int least = std::min(a.height, b.height) / 10;
    return datalib::spans_meet(p0, p1, q0, q1, datalib::Edges::kOpen, least);
  }
  // One along x, the other along y: their boxes less a tenth of the height at the sides
  // and 3 per cent of the length at the ends, touching counts.
  const auto inner = [](const SheetText& t) {
    const double side = t.height / 10.0, end = t.length * 0.03;
    return t.along_x()
               ? datalib::SheetBox{t.left + end, t.right - end, t.top + side, t.bottom - side}
               : datalib::SheetBox{t.left + side, t.right - side, t.top + end, t.bottom - end};
  };
  return datalib::boxes_meet(inner(a), inner(b), datalib::Edges::kClosed);
}

namespace {

// The part of a text's box from f0 to f1 of its length (from its ends: symmetric) and
// from g0 to g1 of its height up from the baseline.
datalib::SheetBox text_part(const SheetText& t, double f0, double f1, double g0, double g1) {
  const double h = t.height, n = t.length;
  switch (t.angle) {
    case 90:  // up toward smaller x
      return {t.right - g1 * h, t.right - g0 * h, t.top + f0 * n, t.top + f1 * n};
    case 180:  // up toward larger y
      return {t.left + f0 * n, t.left + f1 * n, t.top + g0 * h, t.top + g1 * h};
    default:  // up toward smaller y
      return {t.left + f0 * n, t.left + f1 * n, t.bottom - g1 * h, t.bottom - g0 * h};
  }
}

// Whether the segment has a point inside the box or on it.
bool segment_meets_part(double x1, double y1, double x2, double y2, const datalib::SheetBox& box) {
  return datalib::segment_meets_box(x1, y1, x2, y2, box, datalib::Edges::kClosed);
}

}  // namespace

bool line_through_text(const SheetText& t, const SheetSegment& line) {
  return segment_meets_part(line.x1, line.y1, line.x2, line.y2,
                            text_part(t, 0.05, 0.95, 0.15, 0.85));
}

bool arrow_on_text(const SheetText& t, const SheetSegment& arrow, int head_length, int head_width) {
  const datalib::SheetBox band = text_part(t, 0.05, 0.95, -0.1, 0.85);
  if (segment_meets_part(arrow.x1, arrow.y1, arrow.x2, arrow.y2, band)) return true;
  const double dx = arrow.x2 - arrow.x1, dy = arrow.y2 - arrow.y1;
  const double length = std::hypot(dx, dy);
  if (length == 0.0) return false;
  // The head: the triangle of its length back from the tip and its width across.
  const double ax = dx / length, ay = dy / length;
  const double bx = arrow.x2 - ax * head_length, by = arrow.y2 - ay * head_length;
  const double sx = -ay * head_width / 2.0, sy = ax * head_width / 2.0;
  const double lx = bx + sx, ly = by + sy, rx = bx - sx, ry = by - sy;
  return segment_meets_part(arrow.x2, arrow.y2, lx, ly, band) ||
         segment_meets_part(lx, ly, rx, ry, band) ||
         segment_meets_part(rx, ry, arrow.x2, arrow.y2, band);
}

std::string full_width_small_letter(int i) {
  // ａ is 0x82 0x81 in CP932, the following letters in order.
  return {static_cast<char>(0x82), static_cast<char>(0x81 + i)};
}

void turn_drawing_if_asked(int rotation_option, const datalib::DrawingFile& drawing) {
  if (rotation_option == 1) datalib::rotate_drawing_file(drawing.name(), 100, 3900, 300, 5900);
}

}  // namespace wallcalc
