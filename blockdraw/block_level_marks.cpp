// Level marks and dimension chains of the block division drawings.
//
// The level labels stand in one column beside the section, at least 112 units apart
// (1.6 times their size), so a label whose level lies too close to the one above is
// moved along the column and its leader bent towards it. That push stays inside the
// frame: no level maps below u 3600 and one mark stands at the top of the extent, so
// at most four crowd at the bottom, the last at 3936. On a section as wide as its area
// the water level leaders would run past the frame; they end inside it, their symbol
// moved in as far as its strokes need. A chain label that would overlap the one
// before it goes to a second row, and when that row is taken too it is pushed along
// the first row; a label that the push would carry past the frame goes to a further
// row outside the overall dimension instead. Where even those rows run out, the
// section is drawn at a smaller scale, which leaves the labels room.
#include "blockdraw/block_level_marks.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "blockdraw/block_layout.h"
#include "datalib/design_data.h"
#include "datalib/levels.h"

namespace blockdraw {
namespace {

using datalib::design;

constexpr int kTextAngle = 90;
constexpr int kMarkPen = 2;
constexpr int kSolidLine = 0;

// Level marks: kind 1 a water level with its symbol, kind 2 a block level.
constexpr int kWaterMark = 1;
constexpr int kBlockLevelMark = 2;
constexpr int kLeaderStart = 100;        // va = vo + 100
constexpr int kLeaderBend = 35;          // vb = va + 35, vc = va + 70
constexpr int kWaterLeaderLength = 745;  // 35 x 17 + 150
constexpr int kLevelLeaderLength = 385;  // 35 x 11
constexpr int kLabelStart = 525;
constexpr int kLabelOffsetU = 14;
constexpr int kSymbolOffset = 110;
constexpr int kSymbolReach = 75;  // the symbol's longest stroke, to each side of its apex

// Dimension chains.
constexpr int kChainTextSize = 60;
constexpr int kTickHalfLength = 12;  // 60 x 0.2
constexpr int kArrowLength = 40;
constexpr int kArrowWidth = 20;
constexpr int kChainOffset = 150;
constexpr int kRowOneOffset = 24;
constexpr int kRowTwoOffset = 84;
constexpr int kLabelGap = 30;
constexpr int kRowSpacing = 108;         // from row 1 to row 2, and between further rows
constexpr int kPlainSegmentLimit = 120;  // a segment this short on the sheet has no arrows
constexpr double kPointTolerance = 0.0001;
// The smallest scale, in per cent of the area's, tried for a chain whose labels find no
// row inside the frame.
constexpr int kLeastScalePercent = 1;

struct LevelMark {
  double value;
  int kind;
  const char* label;
};

// The steps below draw into a drawing file or into a record of the sheet alike.
template <class Sheet>
void leader_line(Sheet& drawing, int u1, int v1, int u2, int v2) {
  drawing.line(u1, v1, u2, v2, kSolidLine, kMarkPen);
}

template <class Sheet>
void tick(Sheet& drawing, int u, int v) {
  drawing.line(u - kTickHalfLength, v, u + kTickHalfLength, v, kSolidLine, kMarkPen);
}

// A segment of the chain line: with arrow heads when it is long enough on the sheet.
template <class Sheet>
void chain_segment(Sheet& drawing, int u, int from, int to) {
  if (from - to > kPlainSegmentLimit) {
    drawing.arrow(u, from, u, to, kArrowLength, kArrowWidth, kMarkPen);
  } else {
    drawing.line(u, from, u, to, kSolidLine, kMarkPen);
  }
}

std::string length_label(double length) { return datalib::format_text("%1.3f", length); }

// Half the sheet length of a chain label (its characters at size 60).
int label_half_length(const std::string& label) {
  return static_cast<int>(label.size()) * kChainTextSize / 4;
}

template <class Sheet>
void chain_text(Sheet& drawing, int u, int v, const std::string& label) {
  drawing.text(u, v, kChainTextSize, kChainTextSize, kTextAngle, label);
}

// A row of chain labels: where its labels stand across the chain, and the least v at
// which the last of them ends.
struct LabelRow {
  int u;
  int limit;
};

// A label's place: across the chain (its row) and along it (where its text starts).
struct LabelPlace {
  int u;
  int a;
};

// Whether a label from a down to a - 2k stays inside the frame.
bool label_fits(int a, int k) { return a - 2 * k >= kFrameStartV + kFrameClearance; }

// A label of the chain: its row across the chain, where its text starts along it, the
// text.
struct ChainLabel {
  int u = 0;
  int a = 0;
  std::string text;
};

struct ChainSegment {
  int from = 0;
  int to = 0;
  ChainLabel label;
};

// A chain as it is drawn: its line, its segments with their labels, and the line and
// label of the overall dimension, drawn when there is more than one segment.
struct ChainPlan {
  bool drawn = false;  // a chain of two points or more
  int u = 0;
  int overall_u = 0;
  int v_start = 0;
  int v_last = 0;
  std::vector<ChainSegment> segments;
  ChainLabel overall;
  bool crowded = false;  // a label found no row inside the frame
};

// Row j (from 0) beyond the overall dimension: for the upper chain up from the overall
// dimension's label, for the lower chain down from its line. A text stands on the side
// of smaller u of its place.
int outer_row_u(int chain, int overall_u, int j) {
  const int step = kRowSpacing * j;
  return chain == kUpperChain ? overall_u - kRowOneOffset - kRowSpacing - step
                              : overall_u + kRowTwoOffset + step;
}

bool outer_row_inside(int chain, int u) {
  return chain == kUpperChain ? u - kChainTextSize >= kTitleStripEndU + kFrameClearance
                              : u <= kFrameEndU - kFrameClearance;
}

// A label that the push along row 1 would carry past the frame takes the first of the
// rows beyond the overall dimension (further from the section, a row spacing apart)
// where it fits: at its own place a when that row is free there, else pushed along it.
// The rows are opened as needed while they stay inside the frame, the first of them
// first_outer rows out; when none is left, the label stands at the frame's end of row 1
// and the chain is crowded.
LabelPlace place_in_outer_row(std::vector<LabelRow>& outer, int chain, int overall_u,
                              int first_outer, int start_limit, int a, int k, LabelRow& row_one,
                              bool& crowded) {
  for (size_t j = 0;; ++j) {
    if (j == outer.size()) {
      const int u = outer_row_u(chain, overall_u, first_outer + static_cast<int>(j));
      if (!outer_row_inside(chain, u)) {
        const int at = kFrameStartV + kFrameClearance + 2 * k;
        row_one.limit = std::min(row_one.limit, at - 2 * k);
        crowded = true;
        return {row_one.u, at};
      }
      outer.push_back({u, start_limit});
    }
    LabelRow& row = outer[j];
    const int at = a < row.limit - kLabelGap ? a : row.limit - kLabelGap;
    if (!label_fits(at, k)) continue;
    row.limit = at - 2 * k;
    return {row.u, at};
  }
}

// The box of a chain label on the sheet.
TextBox label_box(const ChainLabel& label) {
  return text_box({label.u, label.a}, kChainTextSize, static_cast<int>(label.text.size()));
}

// The chain's line, segments and labels as the rows place them, the overall label on
// the near side of its line; the rows beyond the overall dimension begin first_outer
// rows out.
ChainPlan place_chain(int chain, int first_outer) {
  const datalib::DimensionPoints& d = design.dimension_points;
  const int n = chain == kUpperChain ? d.upper_count : d.lower_count;
  const auto& x = chain == kUpperChain ? d.upper_x : d.lower_x;
  ChainPlan plan;
  if (n < 2) return plan;
  plan.drawn = true;

  int start = 0;
  for (int i = 0; i + 1 < n; ++i) {
    if (x[i + 1] - x[i] >= kPointTolerance) {
      start = i;
      break;
    }
  }
  plan.u = chain == kUpperChain ? map_u(wall_top_level) - kChainOffset
                                : map_u(wall_bottom_level) + kChainOffset;
  // The overall dimension's line, further from the section.
  plan.overall_u = chain == kUpperChain ? plan.u - kChainOffset : plan.u + kChainOffset;
  plan.v_start = map_v(x[start]);

  LabelRow row_one{plan.u - kRowOneOffset, plan.v_start + kChainOffset};
  LabelRow row_two{plan.u + kRowTwoOffset, plan.v_start + kChainOffset};
  std::vector<LabelRow> outer;
  int last = start;
  for (int r = start + 1; r < n; ++r) {
    if (x[r] - x[last] < kPointTolerance) continue;
    const int from = map_v(x[last]);
    const int h = map_v(x[r]);
    const std::string label = length_label(x[r] - x[last]);
    const int k = label_half_length(label);
    const int a = (from + h) / 2 + k;
    LabelPlace place{row_one.u, a};
    if (a < row_one.limit - kLabelGap) {
      row_one.limit = a - 2 * k;
    } else if (a < row_two.limit - kLabelGap) {
      place.u = row_two.u;
      row_two.limit = a - 2 * k;
    } else if (label_fits(row_one.limit - kLabelGap, k)) {
      place.a = row_one.limit - kLabelGap;
      row_one.limit = place.a - 2 * k;
    } else {
      place = place_in_outer_row(outer, chain, plan.overall_u, first_outer,
                                 plan.v_start + kChainOffset, a, k, row_one, plan.crowded);
    }
    plan.segments.push_back({from, h, {place.u, place.a, label}});
    last = r;
  }
  plan.v_last = map_v(x[last]);
  const std::string label = length_label(x[last] - x[start]);
  plan.overall = {plan.overall_u - kRowOneOffset,
                  (plan.v_start + plan.v_last) / 2 + label_half_length(label), label};
  return plan;
}

// The chain as it is drawn. The lower chain's overall label stands on the near side of
// its line, where row 2 reaches (the upper chain's stands on the far side of its own):
// when a label of the chain actually meets it there (their boxes overlap, or they read
// as one along a line), it stands on the far side instead, in the first row beyond the
// overall dimension, and the labels that take such rows begin one row further out. A
// far side past the frame leaves it where it was.
ChainPlan plan_dimension_chain(int chain) {
  ChainPlan plan = place_chain(chain, 0);
  if (chain != kLowerChain || plan.segments.size() <= 1) return plan;
  const auto meets_overall = [&plan](const ChainSegment& s) {
    return texts_meet(label_box(s.label), label_box(plan.overall));
  };
  const int far_side = outer_row_u(chain, plan.overall_u, 0);
  if (std::none_of(plan.segments.begin(), plan.segments.end(), meets_overall) ||
      !outer_row_inside(chain, far_side)) {
    return plan;
  }
  plan = place_chain(chain, 1);
  plan.overall.u = far_side;
  return plan;
}

bool chain_labels_have_room() {
  return !plan_dimension_chain(kUpperChain).crowded && !plan_dimension_chain(kLowerChain).crowded;
}

template <class Sheet>
void water_symbol(Sheet& drawing, int u, int v) {
  // The triangle, apex first, then the three strokes of falling length beneath it.
  leader_line(drawing, u, v, u - 50, v + 25);
  leader_line(drawing, u - 50, v + 25, u - 50, v - 25);
  leader_line(drawing, u - 50, v - 25, u, v);
  leader_line(drawing, u + 10, v + 75, u + 10, v - 75);
  leader_line(drawing, u + 20, v + 50, u + 20, v - 50);
  leader_line(drawing, u + 30, v + 25, u + 30, v - 25);
}

template <class Sheet>
void level_marks(Sheet& drawing) {
  const auto& levels = design.conditions.water_levels;
  std::array<LevelMark, 5> marks{{
      {levels[datalib::kHighWaterLevel], kWaterMark, "H.W.L"},
      {levels[datalib::kLowWaterLevel], kWaterMark, "L.W.L"},
      {wall_top_level, kBlockLevelMark, "     "},
      {wall_bottom_level, kBlockLevelMark, "     "},
      {levels[datalib::kResidualWaterLevel], kWaterMark, "R.W.L"},
  }};
  // An exchange sort over all pairs that swaps equal values too: of two equal levels
  // (within the noise of their decimals) the later one in the list above comes first.
  for (size_t i = 0; i < marks.size(); ++i) {
    for (size_t j = i + 1; j < marks.size(); ++j) {
      if (datalib::level_at_or_below(marks[i].value, marks[j].value)) std::swap(marks[i], marks[j]);
    }
  }

  const int va = drawing_origin.v + kLeaderStart;
  const int vb = va + kLeaderBend;
  const int vc = va + 2 * kLeaderBend;
  const int least_spacing = label_text_size * 16 / 10;  // trunc(70 x 1.6) = 112
  // The water leader's end, and its symbol's apex, within the frame.
  const int water_end = std::min(vc + kWaterLeaderLength, kFrameEndV - kFrameClearance);
  const int symbol_at = std::min(vc + kWaterLeaderLength - kSymbolOffset,
                                 kFrameEndV - kFrameClearance - kSymbolReach);
  int previous = 0;
  for (const LevelMark& mark : marks) {
    const int u = map_u(mark.value);
    const int placed = u - previous < least_spacing ? previous + least_spacing : u;
    const int vd = mark.kind == kWaterMark ? water_end : vc + kLevelLeaderLength;
    if (placed == u) {
      leader_line(drawing, u, va, u, vd);
    } else {
      leader_line(drawing, u, va, u, vb);
      leader_line(drawing, u, vb, placed, vc);
      leader_line(drawing, placed, vc, placed, vd);
    }
    drawing.text(placed - kLabelOffsetU, vc + kLabelStart, label_text_size, label_text_size,
                 kTextAngle, datalib::format_text("%s%+8.3f", mark.label, mark.value));
    if (mark.kind == kWaterMark) water_symbol(drawing, placed, symbol_at);
    previous = placed;
  }
}

template <class Sheet>
int dimension_chain(Sheet& drawing, int chain) {
  const ChainPlan plan = plan_dimension_chain(chain);
  if (!plan.drawn) return -1;
  tick(drawing, plan.u, plan.v_start);
  for (const ChainSegment& segment : plan.segments) {
    tick(drawing, plan.u, segment.to);
    chain_segment(drawing, plan.u, segment.from, segment.to);
    chain_text(drawing, segment.label.u, segment.label.a, segment.label.text);
  }
  if (plan.segments.size() <= 1) return 0;

  tick(drawing, plan.overall_u, plan.v_start);
  tick(drawing, plan.overall_u, plan.v_last);
  chain_segment(drawing, plan.overall_u, plan.v_start, plan.v_last);
  chain_text(drawing, plan.overall.u, plan.overall.a, plan.overall.text);
  return 0;
}

}  // namespace

int draw_block_level_marks(datalib::DrawingFile& drawing) {
  level_marks(drawing);
  return 0;
}

int draw_level_water_symbol(datalib::DrawingFile& drawing, int u, int v) {
  water_symbol(drawing, u, v);
  return 0;
}

int fit_drawing_scale_to_chains() {
  if (chain_labels_have_room()) return 0;
  const double full = block_drawing_scale;
  for (int percent = 99; percent >= kLeastScalePercent; --percent) {
    lay_out_at_scale(full * percent / 100);
    if (chain_labels_have_room()) return 0;
  }
  lay_out_at_scale(full);
  return 0;
}

int draw_dimension_chain(datalib::DrawingFile& drawing, int chain) {
  return dimension_chain(drawing, chain);
}

SheetRecord level_marks_and_chains() {
  SheetRecord sheet;
  level_marks(sheet);
  dimension_chain(sheet, kUpperChain);
  dimension_chain(sheet, kLowerChain);
  return sheet;
}

}  // namespace blockdraw
