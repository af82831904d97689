// The four chain writers over one: the axis, the length of the inner marks, the
// arrowheads and the label format are what tells them apart.
#include "sectdraw/dimension_chains.h"

#include <algorithm>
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

// The writer. Along the chain a horizontal chain counts up (x), a vertical one down
// (sheet y), so "forward" below is +1 or -1.
int draw_chain(const ChainStyle& style, int x, int y, std::span<const double> spans,
               int side_factor, diagrams::DrawingFile& out) {
  const int n = static_cast<int>(spans.size());
  const int origin = style.vertical ? y : x;
  const int forward = style.vertical ? -1 : 1;
  int start = origin;
  int side = 1;
  double sum = 0.0;
  auto room = [&](int w, int k) {
    return k >= 0 && k < n ? w + sheet_length(spans[k]) : w + kNoNeighbour;
  };
  for (int i = 0; i < n; ++i) {
    sum += spans[i];
    if (spans[i] <= 0.0) continue;
    const int w = sheet_length(spans[i]);
    const int end = origin + forward * sheet_length(sum);
    if (i < n - 1) {
      if (style.vertical) {
        out.line(x - style.mark_half, end, x + style.mark_half, end, 0, 2);
      } else {
        out.line(end, y - style.mark_half, end, y + style.mark_half, 0, 2);
      }
    }
    if (style.arrows && w >= kArrowMinimum) {
      if (style.vertical) {
        const int a = end + w, b = end;
        out.line(x, a, x - kArrowHalfWidth, a - kArrowLength, 0, 2);
        out.line(x, a, x + kArrowHalfWidth, a - kArrowLength, 0, 2);
        out.line(x, b, x - kArrowHalfWidth, b + kArrowLength, 0, 2);
        out.line(x, b, x + kArrowHalfWidth, b + kArrowLength, 0, 2);
      } else {
        const int a = end - w, b = end;
        out.line(a, y, a + kArrowLength, y - kArrowHalfWidth, 0, 2);
        out.line(a, y, a + kArrowLength, y + kArrowHalfWidth, 0, 2);
        out.line(b, y, b - kArrowLength, y - kArrowHalfWidth, 0, 2);
        out.line(b, y, b - kArrowLength, y + kArrowHalfWidth, 0, 2);
      }
    }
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
    if (style.vertical) {
      const int across = side > 0 ? x - kLabelNear : x + kLabelFar;
      out.text(across, along, kTextUnit, kTextUnit, 90, label);
    } else {
      const int across = side > 0 ? y - kLabelNear : y + kLabelFar;
      out.text(along, across, kTextUnit, kTextUnit, 0, label);
    }
    side *= side_factor;
    start = end;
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
  return diagrams::format_text(format, value);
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
                                diagrams::DrawingFile& out) {
  return draw_chain(kTickX, x, y, spans, side_factor, out);
}

int draw_tick_dimension_chain_y(int x, int y, std::span<const double> spans, int side_factor,
                                diagrams::DrawingFile& out) {
  return draw_chain(kTickY, x, y, spans, side_factor, out);
}

int draw_arrow_dimension_chain_x(int x, int y, std::span<const double> spans, int side_factor,
                                 diagrams::DrawingFile& out) {
  return draw_chain(kArrowX, x, y, spans, side_factor, out);
}

int draw_arrow_dimension_chain_y(int x, int y, std::span<const double> spans, int side_factor,
                                 diagrams::DrawingFile& out) {
  return draw_chain(kArrowY, x, y, spans, side_factor, out);
}

void draw_chain_x(diagrams::DrawingFile& out, ChainMarks marks, int start, int mark_from,
                  int mark_to, int line_at, std::span<const double> spans, int side_factor) {
  const int end = start + chain_length(spans);
  out.line(start, mark_from, start, mark_to, 0, 2);
  out.line(end, mark_from, end, mark_to, 0, 2);
  out.line(start, line_at, end, line_at, 0, 2);
  if (marks == ChainMarks::kTicks) {
    draw_tick_dimension_chain_x(start, line_at, spans, side_factor, out);
  } else {
    draw_arrow_dimension_chain_x(start, line_at, spans, side_factor, out);
  }
}

void draw_chain_y(diagrams::DrawingFile& out, ChainMarks marks, int start, int mark_from,
                  int mark_to, int line_at, std::span<const double> spans, int side_factor) {
  const int end = start - chain_length(spans);
  out.line(mark_from, start, mark_to, start, 0, 2);
  out.line(mark_from, end, mark_to, end, 0, 2);
  out.line(line_at, start, line_at, end, 0, 2);
  if (marks == ChainMarks::kTicks) {
    draw_tick_dimension_chain_y(line_at, start, spans, side_factor, out);
  } else {
    draw_arrow_dimension_chain_y(line_at, start, spans, side_factor, out);
  }
}

}  // namespace sectdraw
