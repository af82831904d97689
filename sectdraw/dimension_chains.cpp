// The four chain writers over one: the axis, the length of the inner marks, the
// arrowheads and the label format are what tells them apart.
#include "sectdraw/dimension_chains.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "datalib/exit_flag.h"
#include "sectdraw/drawing_state.h"

namespace sectdraw {
namespace {

struct ChainStyle {
  bool vertical = false;
  int mark_half = 10;  // inner marks reach this far to each side of the line
  bool arrows = false;
  const char* format = "%1.2f";
};

constexpr ChainStyle kTickX{false, 10, false, "%1.2f"};
constexpr ChainStyle kTickY{true, 10, false, "%1.2f"};
constexpr ChainStyle kArrowX{false, 15, true, "%1.3f"};  // 0.3T
constexpr ChainStyle kArrowY{true, 10, true, "%1.3f"};

constexpr int kArrowMinimum = 100;  // spans shorter than this get no arrowheads
constexpr int kArrowLength = 35;
constexpr int kArrowHalfWidth = 10;
constexpr int kNoNeighbour = 200;  // the room counted past either end of the chain
constexpr int kLabelNear = 20;     // 0.4T: label on the side of smaller sheet y
constexpr int kLabelFar = 70;      // 1.4T: label on the other side
constexpr int kLabelMargin = 25;   // T / 2

// The dimension lines of the first and second rows from their view's edge (the same
// in both kinds of drawing): below and above 2T and 4.2T, right 2.4T and 4.6T, left
// 2T.
constexpr int kFirstRowLine = 100;
constexpr int kSecondRowLine = 210;
constexpr int kFirstRightLine = 120;
constexpr int kSecondRightLine = 229;
constexpr int kLeftLine = 100;
// Further label rows lie T + 0.2T apart, a label's height and a gap.
constexpr int kFurtherRowSpacing = 60;
// The clearance a label keeps from the frame and the title strip, and the one kept
// from the view next to a chain.
constexpr int kFrameClearance = 5;
constexpr int kViewClearance = 20;
// A leader passes other texts at least this far off, so that it never underlines one.
constexpr int kLeaderClearance = 10;

// A label as the placement rules put it: along the chain and across it (the side of
// the line), and whether it fits inside its own span; the span itself along the chain
// (from <= to) and the position of its dimension line across. A label that can stand
// nowhere by its span is written with a leader from its span.
struct LabelPlace {
  std::string text;
  int along = 0;
  int across = 0;
  int other_side = 0;  // across, on the other side of the line
  bool fits = false;
  int span_from = 0;
  int span_to = 0;
  int line = 0;
  bool has_leader = false;
  SheetSegment leader;
};

int label_length(const LabelPlace& p) { return static_cast<int>(p.text.size()) * kTextUnit / 2; }

TextBox label_box(const ChainStyle& style, const LabelPlace& p, int across) {
  const int bytes = static_cast<int>(p.text.size());
  return style.vertical ? text_box(across, p.along, kTextUnit, 90, bytes)
                        : text_box(p.along, across, kTextUnit, 0, bytes);
}

// Whether the label's box stands over its span, or touches one of its ends.
bool at_its_span(const ChainStyle& style, const LabelPlace& p) {
  const int lw = label_length(p);
  const int from = style.vertical ? p.along - lw : p.along;
  return from <= p.span_to && from + lw >= p.span_from;
}

bool inside_frame(const TextBox& box) {
  return datalib::box_inside_frame(
      sheet_box(box), {kFrameLeft + kFrameClearance, kFrameRight - kFrameClearance,
                       kTitleStripBottom + kFrameClearance, kFrameBottom - kFrameClearance});
}

bool clear_of_placed(const TextBox& box) {
  return !collides_with_placed(box) && !crossed_by_placed_line(box);
}

bool free_place(const TextBox& box) { return inside_frame(box) && clear_of_placed(box); }

// The leader of a label away from its span: from the middle of the span on the
// dimension line to the nearest point of the label's box.
SheetSegment leader_to(const ChainStyle& style, const LabelPlace& p, const TextBox& box) {
  const int middle = (p.span_from + p.span_to) / 2;
  const int ax = style.vertical ? p.line : middle, ay = style.vertical ? middle : p.line;
  return {ax, ay, std::clamp(ax, box.x0, box.x1), std::clamp(ay, box.y0, box.y1)};
}

bool crosses_a_leader(const SheetSegment& leader) {
  for (const SheetSegment& other : drawing.placed_leaders) {
    if (lines_cross(leader, other)) return true;
  }
  return false;
}

int segment_length(const SheetSegment& s) {
  return static_cast<int>(std::hypot(s.x2 - s.x1, s.y2 - s.y1));
}

// A label whose place collides with a text placed before it (or lies under a line)
// takes the other side of the line, else the first further row free at its place
// along the chain; when none is, it is pushed along its own row, the other side or a
// further row, by the least that clears it (just past a text placed before) while its
// box still stands over its span or touches one of its ends. Where no row gives it
// such a place it stands at the free place nearest its span in any row, with a leader
// from the span's middle that passes no other text; failing all that it keeps its
// place. The labels that fit inside their spans are settled first, so that a label
// reaching into a neighbouring span is the one that gives way.
void settle_labels(const ChainStyle& style, std::vector<LabelPlace>& places,
                   const LabelRows& rows) {
  const auto settle = [&](LabelPlace& p) {
    if (clear_of_placed(label_box(style, p, p.across))) {
      drawing.placed_texts.push_back(label_box(style, p, p.across));
      return;
    }
    std::vector<int> across{p.across, p.other_side};
    const auto within = [&rows](int r) {
      return rows.step > 0 ? r <= rows.limit : r - kTextUnit >= rows.limit;
    };
    for (int r = rows.first; rows.step != 0 && within(r); r += rows.step) across.push_back(r);
    const auto settled = [&](int r) {
      p.across = r;
      drawing.placed_texts.push_back(label_box(style, p, r));
    };
    for (size_t k = 1; k < across.size(); ++k) {
      if (free_place(label_box(style, p, across[k]))) return settled(across[k]);
    }
    // The shifts along the chain that bring the label just past a placed text.
    const int lw = label_length(p);
    const int from = style.vertical ? p.along - lw : p.along;
    std::vector<int> shifts;
    for (const TextBox& q : drawing.placed_texts) {
      const int q_from = style.vertical ? q.y0 : q.x0, q_to = style.vertical ? q.y1 : q.x1;
      shifts.push_back(q_to + kLabelClearance - from);
      shifts.push_back(q_from - kLabelClearance - (from + lw));
    }
    std::stable_sort(shifts.begin(), shifts.end(),
                     [](int a, int b) { return std::abs(a) < std::abs(b); });
    const int along = p.along;
    for (int shift : shifts) {
      p.along = along + shift;
      if (!at_its_span(style, p)) continue;
      for (int r : across) {
        if (free_place(label_box(style, p, r))) return settled(r);
      }
    }
    // The two places that just touch the span's ends.
    for (int end_from : {p.span_to, p.span_from - lw}) {
      p.along = style.vertical ? end_from + lw : end_from;
      for (int r : across) {
        if (free_place(label_box(style, p, r))) return settled(r);
      }
    }
    // With a leader: the free place in any row whose leader is the shortest, the
    // leader keeping clear of the other texts and leaders; failing that, passing
    // through none.
    ++drawing.labels_away;
    int best_length = 0, best_along = 0, best_across = 0;
    bool found = false;
    for (const bool tidy : {true, false}) {
      for (int shift : shifts) {
        p.along = along + shift;
        for (int r : across) {
          const TextBox box = label_box(style, p, r);
          if (!free_place(box)) continue;
          const SheetSegment leader = leader_to(style, p, box);
          const int length = segment_length(leader);
          if (found && length >= best_length) continue;
          if (meets_placed_text(leader, tidy ? kLeaderClearance : 0)) continue;
          if (tidy && crosses_a_leader(leader)) continue;
          found = true;
          best_length = length;
          best_along = p.along;
          best_across = r;
        }
      }
      if (found) break;
    }
    if (found) {
      p.along = best_along;
      p.has_leader = true;
      p.leader = leader_to(style, p, label_box(style, p, best_across));
      drawing.placed_lines.push_back(p.leader);
      drawing.placed_leaders.push_back(p.leader);
      return settled(best_across);
    }
    p.along = along;
    drawing.placed_texts.push_back(label_box(style, p, p.across));
  };
  for (LabelPlace& p : places) {
    if (p.fits) settle(p);
  }
  for (LabelPlace& p : places) {
    if (!p.fits) settle(p);
  }
}

// The writer. Along the chain a horizontal chain counts up (x), a vertical one down
// (sheet y), so "forward" below is +1 or -1. The labels are placed first (and, with
// further rows, settled against the texts placed before), then each span's marks and
// label are written in order.
int draw_chain(const ChainStyle& style, int x, int y, std::span<const double> spans,
               int side_factor, datalib::DrawingFile& out, const LabelRows* rows) {
  const int n = static_cast<int>(spans.size());
  const int origin = style.vertical ? y : x;
  const int forward = style.vertical ? -1 : 1;
  const int line = style.vertical ? x : y;
  auto room = [&](int w, int k) {
    return k >= 0 && k < n ? w + sheet_length(spans[k]) : w + kNoNeighbour;
  };
  std::vector<LabelPlace> places;
  std::vector<int> ends;
  int start = origin;
  int side = 1;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    sum += spans[i];
    if (spans[i] <= 0.0) continue;
    const int w = sheet_length(spans[i]);
    const int end = origin + forward * sheet_length(sum);
    const std::string label = format_span_label(style.format, spans[i]);
    const int lw = static_cast<int>(label.size()) * kTextUnit / 2;
    const int after = room(w, i + 1);
    // For the second span the first is not counted: its room is w + 200.
    const int before = i >= 2 ? w + sheet_length(spans[i - 1]) : w + kNoNeighbour;
    // Label positions along the chain: centred, from the span's start, or ending at
    // the span's end (a vertical label runs up from its reference point).
    const int centred = style.vertical ? (start + end) / 2 + lw / 2 : (start + end) / 2 - lw / 2;
    const int at_end = style.vertical ? end + lw : end - lw;
    int along = centred;
    if (w > lw) {
      along = centred;
    } else if (after > lw + kLabelMargin) {
      along = start;
    } else if (before > lw + kLabelMargin) {
      along = at_end;
    } else if (after + before - w > lw) {
      along = centred;
    } else {
      const int after2 = room(w, i + 2);
      const int before2 = i >= 3 ? w + sheet_length(spans[i - 2]) : w + kNoNeighbour;
      if (before2 > after2) {
        along = at_end;
      } else if (before2 < after2) {
        along = start;
      }
    }
    // Across: on the side of smaller sheet y (or x), or on the other side.
    const int near = line - kLabelNear, far = line + kLabelFar;
    places.push_back({label,
                      along,
                      side > 0 ? near : far,
                      side > 0 ? far : near,
                      w > lw,
                      std::min(start, end),
                      std::max(start, end),
                      line,
                      false,
                      {}});
    ends.push_back(end);
    side *= side_factor;
    start = end;
  }
  if (rows != nullptr) settle_labels(style, places, *rows);

  size_t drawn = 0;
  for (int i = 0; i < n; ++i) {
    if (spans[i] <= 0.0) continue;
    const int w = sheet_length(spans[i]);
    const int end = ends[drawn];
    const LabelPlace& place = places[drawn++];
    const auto stroke = [&out](int x1, int y1, int x2, int y2) {
      draw_line(out, {x1, y1, x2, y2}, 0, 2);
    };
    if (i < n - 1) {
      if (style.vertical) {
        stroke(x - style.mark_half, end, x + style.mark_half, end);
      } else {
        stroke(end, y - style.mark_half, end, y + style.mark_half);
      }
    }
    if (style.arrows && w >= kArrowMinimum) {
      if (style.vertical) {
        const int a = end + w, b = end;
        stroke(x, a, x - kArrowHalfWidth, a - kArrowLength);
        stroke(x, a, x + kArrowHalfWidth, a - kArrowLength);
        stroke(x, b, x - kArrowHalfWidth, b + kArrowLength);
        stroke(x, b, x + kArrowHalfWidth, b + kArrowLength);
      } else {
        const int a = end - w, b = end;
        stroke(a, y, a + kArrowLength, y - kArrowHalfWidth);
        stroke(a, y, a + kArrowLength, y + kArrowHalfWidth);
        stroke(b, y, b - kArrowLength, y - kArrowHalfWidth);
        stroke(b, y, b - kArrowLength, y + kArrowHalfWidth);
      }
    }
    if (drawing.layout_only) continue;
    // A leader, like the other leaders of the drawings, is a thin line (pen 1).
    if (place.has_leader) {
      out.line(place.leader.x1, place.leader.y1, place.leader.x2, place.leader.y2, 0, 1);
    }
    if (style.vertical) {
      out.text(place.across, place.along, kTextUnit, kTextUnit, 90, place.text);
    } else {
      out.text(place.along, place.across, kTextUnit, kTextUnit, 0, place.text);
    }
  }
  return 0;
}

int chain_length(std::span<const double> spans) {
  double sum = 0.0;
  for (double s : spans) sum += s;
  return sheet_length(sum);
}

}  // namespace

std::string format_span_label(const char* format, double value) {
  return datalib::format_text(format, value);
}

std::vector<double> allocate_span_array(int count) {
  std::vector<double> spans;
  datalib::allocate_or_fail("メモリー(kan)が確保できません", [&] {
    spans.reserve(static_cast<size_t>(count) + 1);
    spans.assign(static_cast<size_t>(count), 0.0);
  });
  return spans;
}

std::vector<double> span_array(std::initializer_list<double> spans) {
  std::vector<double> array = allocate_span_array(static_cast<int>(spans.size()));
  std::copy(spans.begin(), spans.end(), array.begin());
  return array;
}

int draw_tick_dimension_chain_x(int x, int y, std::span<const double> spans, int side_factor,
                                datalib::DrawingFile& out) {
  return draw_chain(kTickX, x, y, spans, side_factor, out, nullptr);
}

int draw_tick_dimension_chain_y(int x, int y, std::span<const double> spans, int side_factor,
                                datalib::DrawingFile& out) {
  return draw_chain(kTickY, x, y, spans, side_factor, out, nullptr);
}

int draw_arrow_dimension_chain_x(int x, int y, std::span<const double> spans, int side_factor,
                                 datalib::DrawingFile& out) {
  return draw_chain(kArrowX, x, y, spans, side_factor, out, nullptr);
}

int draw_arrow_dimension_chain_y(int x, int y, std::span<const double> spans, int side_factor,
                                 datalib::DrawingFile& out) {
  return draw_chain(kArrowY, x, y, spans, side_factor, out, nullptr);
}

void draw_chain_x(datalib::DrawingFile& out, ChainMarks marks, int start, int mark_from,
                  int mark_to, int line_at, std::span<const double> spans, int side_factor,
                  const LabelRows& rows) {
  const int end = start + chain_length(spans);
  draw_line(out, {start, mark_from, start, mark_to}, 0, 2);
  draw_line(out, {end, mark_from, end, mark_to}, 0, 2);
  draw_line(out, {start, line_at, end, line_at}, 0, 2);
  draw_chain(marks == ChainMarks::kTicks ? kTickX : kArrowX, start, line_at, spans, side_factor,
             out, &rows);
}

void draw_chain_y(datalib::DrawingFile& out, ChainMarks marks, int start, int mark_from,
                  int mark_to, int line_at, std::span<const double> spans, int side_factor,
                  const LabelRows& rows) {
  const int end = start - chain_length(spans);
  draw_line(out, {mark_from, start, mark_to, start}, 0, 2);
  draw_line(out, {mark_from, end, mark_to, end}, 0, 2);
  draw_line(out, {line_at, start, line_at, end}, 0, 2);
  draw_chain(marks == ChainMarks::kTicks ? kTickY : kArrowY, line_at, start, spans, side_factor,
             out, &rows);
}

LabelRows rows_below(const ViewExtent& v, bool second_row) {
  // The second row's labels stand on its inner side, so its outer side is free.
  const int first = second_row ? v.oy + kSecondRowLine + kLabelFar
                               : v.oy + kFirstRowLine + kLabelFar + kFurtherRowSpacing;
  return {first, kFurtherRowSpacing, v.oy + v.title_drop - kTitleSize - kFrameClearance};
}

LabelRows rows_above(const ViewExtent& v) {
  // Both rows are drawn above every view; the second row's labels stand on its outer
  // side.
  return {view_top(v) - kSecondRowLine - kLabelNear - kFurtherRowSpacing, -kFurtherRowSpacing,
          kTitleStripBottom + kFrameClearance};
}

LabelRows rows_right(const ViewExtent& v, bool second_row, int limit) {
  const int right = view_right(v);
  const int first = second_row ? right + kSecondRightLine + kLabelFar
                               : right + kFirstRightLine + kLabelFar + kFurtherRowSpacing;
  return {first, kFurtherRowSpacing, limit};
}

LabelRows rows_left(const ViewExtent& v) {
  return {v.ox - kLeftLine - kLabelNear - kFurtherRowSpacing, -kFurtherRowSpacing,
          kFrameLeft + kFrameClearance};
}

void draw_view_dimensions(datalib::DrawingFile& out, ViewExtent& view, std::string_view title,
                          int deepest_drop, const std::function<void()>& chains) {
  const std::vector<TextBox> texts = drawing.placed_texts;
  const std::vector<SheetSegment> lines = drawing.placed_lines;
  const std::vector<SheetSegment> leaders = drawing.placed_leaders;
  const auto restore = [&] {
    drawing.placed_texts = texts;
    drawing.placed_lines = lines;
    drawing.placed_leaders = leaders;
  };
  const int first_drop = view.title_drop;
  int best_drop = first_drop, best_away = 0;
  drawing.layout_only = true;
  for (int drop = first_drop; drop <= deepest_drop; drop += kFurtherRowSpacing) {
    restore();
    view.title_drop = drop;
    drawing.labels_away = 0;
    draw_view_title(out, view, title);
    chains();
    if (drop == first_drop || drawing.labels_away < best_away) {
      best_drop = drop;
      best_away = drawing.labels_away;
    }
    if (best_away == 0) break;
  }
  drawing.layout_only = false;
  restore();
  view.title_drop = best_drop;
  draw_view_title(out, view, title);
  chains();
}

// A title moves down by at most this many rows.
constexpr int kMostTitleRows = 4;

int section_deepest_title_drop() {
  const ViewExtent& section = drawing.section_view;
  const int plan_top = view_top(drawing.plan_view);
  return std::min(section.title_drop + kMostTitleRows * kFurtherRowSpacing,
                  plan_top - kViewClearance - section.oy);
}

int deepest_title_drop(const ViewExtent& v) {
  return std::min(v.title_drop + kMostTitleRows * kFurtherRowSpacing,
                  kFrameBottom - kFrameClearance - v.oy);
}

int frame_right_limit() { return kFrameRight - kFrameClearance; }
int side_view_left_limit() { return drawing.side_view.ox - kViewClearance; }

}  // namespace sectdraw
