// The drawing state of sectdraw and the steps the views share: extents, scale,
// origins, the mapping of points and the view titles.
#include "sectdraw/drawing_state.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "datalib/exit_flag.h"
#include "datalib/text_geometry.h"
#include "datalib/whole_numbers.h"

namespace sectdraw {

// One shared state for every view builder of the drawing being made.
DrawingState drawing;

void reset_drawing_state() { drawing = DrawingState{}; }

// Only the placed texts, lines and leaders are cleared. The scale, point lists, extents and
// `labels_away` keep their values.
void start_drawing_layout() {
  drawing.placed_texts.clear();
  drawing.placed_lines.clear();
  drawing.placed_leaders.clear();
}

// Any angle other than 90 is treated as horizontal.
TextBox text_box(int x, int y, int size, int angle, int bytes) {
  const bool vertical = angle == 90;
  const datalib::TextBounds b =
      datalib::text_bounds(x, y, size, datalib::text_length(bytes, size), vertical ? 90 : 0);
  return {b.left, b.top, b.right, b.bottom, vertical};
}

datalib::SheetBox sheet_box(const TextBox& box) {
  return datalib::sheet_box({box.x0, box.x1, box.y0, box.y1});
}

// For the same direction, the across extents are trimmed by 10 % at either side and must overlap.
// The along extents are compared untrimmed with `kLabelClearance`, so two labels on one line less
// than 10 units apart collide. For crossed texts, the along extents are trimmed by 3 % and the
// across extents by 10 %.
bool texts_collide(const TextBox& a, const TextBox& b) {
  struct Extent {
    double from, to;
  };
  const auto meet = [](Extent p, Extent q) {
    return datalib::spans_meet(p.from, p.to, q.from, q.to, datalib::Edges::kOpen);
  };
  // Along and across a text's own line, whole or less the glyphs' margins.
  const auto extent = [](int from, int to, double margin) {
    // For example, a span from 0 to 100 with margin 0.1 becomes 10 to 90.
    const double m = (to - from) * margin;
    return Extent{from + m, to - m};
  };
  const auto along = [&extent](const TextBox& t, double margin) {
    return t.vertical ? extent(t.y0, t.y1, margin) : extent(t.x0, t.x1, margin);
  };
  const auto across = [&extent](const TextBox& t) {
    return t.vertical ? extent(t.x0, t.x1, 0.1) : extent(t.y0, t.y1, 0.1);
  };
  if (a.vertical == b.vertical) {
    if (!meet(across(a), across(b))) return false;
    const Extent p = along(a, 0.0), q = along(b, 0.0);
    return datalib::spans_meet(p.from, p.to, q.from, q.to, datalib::Edges::kOpen, kLabelClearance);
  }
  // Crosswise, one text's line runs across the other's.
  return meet(along(a, 0.03), across(b)) && meet(across(a), along(b, 0.03));
}

bool collides_with_placed(const TextBox& box) {
  for (const TextBox& placed : drawing.placed_texts) {
    if (texts_collide(box, placed)) return true;
  }
  return false;
}

namespace {

// Whether the segment comes into the open rectangle x0 < x < x1, y0 < y < y1: the
// part of the segment's parameter range inside every slab is not empty.
bool segment_enters(const SheetSegment& s, double x0, double y0, double x1, double y1) {
  // The segment's parameter range [0, 1] is narrowed slab by slab. A strict `from < to` means that
  // touching an edge or a single point does not count. If the x slab already fails, the y slab is
  // not clipped.
  double from = 0.0, to = 1.0;
  const auto clip = [&from, &to](double start, double delta, double low, double high) {
    // A segment parallel to the slab is inside it only when its coordinate lies strictly between
    // the bounds.
    if (delta == 0.0) return low < start && start < high;
    // For example, x running from 0 to 100 against a slab from 20 to 60 gives a = 0.2 and b = 0.6.
    double a = (low - start) / delta, b = (high - start) / delta;
    if (a > b) std::swap(a, b);
    from = std::max(from, a);
    to = std::min(to, b);
    return from < to;
  };
  return clip(s.x1, s.x2 - s.x1, x0, x1) && clip(s.y1, s.y2 - s.y1, y0, y1);
}

}  // namespace

bool line_through_text(const SheetSegment& line, const TextBox& box) {
  const double w = box.x1 - box.x0, h = box.y1 - box.y0;
  // Along the text 5 % in from its ends, across it 15 % to 85 %.
  const double mx = (box.vertical ? 0.15 : 0.05) * w, my = (box.vertical ? 0.05 : 0.15) * h;
  return segment_enters(line, box.x0 + mx, box.y0 + my, box.x1 - mx, box.y1 - my);
}

bool crossed_by_placed_line(const TextBox& box) {
  for (const SheetSegment& line : drawing.placed_lines) {
    if (line_through_text(line, box)) return true;
  }
  return false;
}

bool meets_placed_text(const SheetSegment& line, int clearance) {
  for (const TextBox& t : drawing.placed_texts) {
    // The clearance widens the text's box on every side before the test.
    if (segment_enters(line, t.x0 - clearance, t.y0 - clearance, t.x1 + clearance,
                       t.y1 + clearance))
      return true;
  }
  return false;
}

bool lines_cross(const SheetSegment& a, const SheetSegment& b) {
  const auto side = [](const SheetSegment& s, int x, int y) {
    // The cross product is taken in long long so that products of sheet coordinates cannot
    // overflow int.
    const long long d = static_cast<long long>(s.x2 - s.x1) * (y - s.y1) -
                        static_cast<long long>(s.y2 - s.y1) * (x - s.x1);
    return d > 0 ? 1 : d < 0 ? -1 : 0;
  };
  const int a1 = side(a, b.x1, b.y1), a2 = side(a, b.x2, b.y2);
  const int b1 = side(b, a.x1, a.y1), b2 = side(b, a.x2, a.y2);
  // Both products must be strictly negative, so touching or collinear segments are not crossings.
  return a1 * a2 < 0 && b1 * b2 < 0;
}

void allocate_point_list(PointList& list, int count, std::string_view x_name,
                         std::string_view y_name) {
  auto allocate = [count](std::vector<double>& values, std::string_view name) {
    std::string text = "メモリー(";
    text += name;
    text += ")が確保できません";
    // One extra entry beyond `count` is allocated. The message names the array, for example
    // "メモリー(h_x)が確保できません".
    datalib::allocate_or_fail(text, [&] { values.assign(static_cast<size_t>(count) + 1, 0.0); });
  };
  allocate(list.x, x_name);
  allocate(list.y, y_name);
  list.count = count;
}

void release_point_lists() {
  // Assigning an empty PointList frees the vectors and sets the count back to 0.
  for (PointList* list : {&drawing.section, &drawing.side, &drawing.plan}) *list = PointList{};
}

ViewExtent extent_of_points(const double* x, const double* y, int count) {
  ViewExtent v;
  for (int k = 0; k < count; ++k) {
    if (x[k] < v.min_x) v.min_x = x[k];
    if (x[k] > v.max_x) v.max_x = x[k];
    if (y[k] < v.min_y) v.min_y = y[k];
    if (y[k] > v.max_y) v.max_y = y[k];
  }
  v.width = v.max_x - v.min_x;
  v.height = v.max_y - v.min_y;
  return v;
}

int sheet_length(double metres) {
  // For example, 2.345 m at a scale of 100 gives 234.
  return datalib::truncate_to_int(metres * drawing.drawing_scale, "寸法図の長さ");
}

SheetPoint map_point(const ViewExtent& view, double min_x, double min_y, double x, double y) {
  return {view.ox + sheet_length(x - min_x), view.oy - sheet_length(y - min_y)};
}

int view_top(const ViewExtent& view) { return view.oy - sheet_length(view.height); }
int view_right(const ViewExtent& view) { return view.ox + sheet_length(view.width); }

// Needs the extents of all three views first. For example, 10 m across and 20 m down, with room of
// 3000 and 4000, gives 300 by width and 200 by height, so the scale is 200.
void fit_drawing_scale(int slot, int room_across, int room_down) {
  const double across = drawing.section_view.width + drawing.side_view.width;
  const double down = drawing.section_view.height + drawing.plan_view.height;
  if (!std::isfinite(across) || !std::isfinite(down) || across <= 0.0 || down <= 0.0) {
    std::string text = "ブロック";
    // The slot becomes a letter: slot 0 is A, slot 1 is B.
    text += static_cast<char>('A' + slot);
    text += " の寸法図の縮尺が求まりません。";
    datalib::fail_with_error(text);
  }
  const double by_width = room_across / across;
  const double by_height = room_down / down;
  drawing.drawing_scale = by_height < by_width ? by_height : by_width;
}

void place_views(int left, int side_gap) {
  ViewExtent& section = drawing.section_view;
  section.ox = left;
  // The section's top therefore lies at 1300 on the sheet. Since this uses `sheet_length`, the
  // scale must be fitted before the views are placed.
  section.oy = sheet_length(section.height) + 300 + 1000;
  drawing.side_view.ox = left + sheet_length(section.width) + 300 + side_gap;
  drawing.side_view.oy = section.oy;
  drawing.plan_view.ox = left;
  // The plan's top lies 600 below the section's lowest point, since its origin is that far plus
  // the plan's own height down.
  drawing.plan_view.oy = section.oy + 300 + sheet_length(drawing.plan_view.height) + 300;
  section.title_drop = kTitleDrop;
  drawing.side_view.title_drop = kTitleDrop;
  drawing.plan_view.title_drop = kPlanTitleDrop;
}

void draw_view_title(datalib::DrawingFile& out, const ViewExtent& view, std::string_view title) {
  const int dy = view.title_drop;
  // A view so narrow that its title would start past the frame's left edge has the
  // title start 0.4T inside that edge instead.
  constexpr int kTitleClearance = 20;
  // For example, ox 500 and a sheet width of 2000 give 500 + 1000 - 200 = 1300. A result below 100
  // becomes 120.
  int x = view.ox + sheet_length(view.width) / 2 - 200;
  if (x < kFrameLeft) x = kFrameLeft + kTitleClearance;
  if (!drawing.layout_only) out.text(x, view.oy + dy, kTitleSize, kTitleSize, 0, title);
  // The title is recorded even in layout-only mode, so a layout pass knows where titles stand. Its
  // box is sized by the title's byte count.
  drawing.placed_texts.push_back(
      text_box(x, view.oy + dy, kTitleSize, 0, static_cast<int>(title.size())));
}

void draw_line(datalib::DrawingFile& out, const SheetSegment& line, int kind, int pen) {
  if (!drawing.layout_only) out.line(line.x1, line.y1, line.x2, line.y2, kind, pen);
  // The line is recorded whether or not it is written.
  drawing.placed_lines.push_back(line);
}

void draw_outline_line(datalib::DrawingFile& out, SheetPoint a, SheetPoint b) {
  draw_line(out, {a.x, a.y, b.x, b.y}, 0, 2);
}

SheetPoint ListMapping::point(int k) const {
  // `at` throws on an index outside the list.
  return map_point(view, min_x, min_y, list.x.at(k), list.y.at(k));
}

void ListMapping::line(datalib::DrawingFile& out, int a, int b) const {
  draw_outline_line(out, point(a), point(b));
}

void ListMapping::polyline(datalib::DrawingFile& out, int first, int last) const {
  // When first equals last, nothing is drawn.
  for (int k = first; k < last; ++k) line(out, k, k + 1);
}

void ListMapping::closed(datalib::DrawingFile& out, int first, int last) const {
  polyline(out, first, last);
  // When first equals last, this closing line has no length.
  line(out, last, first);
}

}  // namespace sectdraw
