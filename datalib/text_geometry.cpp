// Text boxes on a drawing sheet.
#include "datalib/text_geometry.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace datalib {

// Computes the boxes that texts claim on a sheet and tests them against each other, against
// segments and against a frame. text_bounds turns a reference point, height, length and angle into
// whole-unit bounds, and sheet_box turns those into doubles. boxes_meet applies spans_meet on each
// axis, and segment_entry clips a segment against the box's four sides. Edges decides throughout
// whether mere touching counts.
int text_length(int bytes, int size) { return bytes * size / 2; }

SheetBox sheet_box(const TextBounds& bounds) {
  return {static_cast<double>(bounds.left), static_cast<double>(bounds.right),
          static_cast<double>(bounds.top), static_cast<double>(bounds.bottom)};
}

TextBounds text_bounds(int x, int y, int height, int length, int angle) {
  switch (angle) {
    case 90:
      // At (100, 200) with height 10 and length 40, this gives left 90, right 100, top 160, bottom
      // 200.
      return {x - height, x, y - length, y};
    case 180:
      return {x - length, x, y, y + height};
    default:
      return {x, x + length, y - height, y};
  }
}

SheetBox text_box(int x, int y, int height, int length, int angle) {
  return sheet_box(text_bounds(x, y, height, length, angle));
}

bool spans_meet(double a0, double a1, double b0, double b1, Edges edges, double gap) {
  // Spans 0 to 10 and 10 to 20 meet with kClosed but not with kOpen, unless gap is positive.
  if (edges == Edges::kClosed) return a0 - gap <= b1 && b0 <= a1 + gap;
  return a0 - gap < b1 && b0 < a1 + gap;
}

bool boxes_meet(const SheetBox& a, const SheetBox& b, Edges edges, double gap) {
  return spans_meet(a.left, a.right, b.left, b.right, edges, gap) &&
         spans_meet(a.top, a.bottom, b.top, b.bottom, edges, gap);
}

std::optional<double> segment_entry(double x1, double y1, double x2, double y2, const SheetBox& box,
                                    Edges edges) {
  const bool closed = edges == Edges::kClosed;
  // The part from ... to of the segment inside each side's half-plane: p t <= q there.
  double from = 0.0;
  double to = 1.0;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const std::array<double, 4> p{-dx, dx, -dy, dy};
  // Side k is left, right, top, bottom in turn; a point at t lies on its inner side when p[k] t <=
  // q[k].
  const std::array<double, 4> q{x1 - box.left, box.right - x1, y1 - box.top, box.bottom - y1};
  for (std::size_t k = 0; k < p.size(); ++k) {
    // A segment parallel to the side lies wholly on its inner side or wholly not.
    if (p[k] == 0.0) {
      // With kOpen, a segment lying along the side's line counts as outside.
      if (closed ? q[k] < 0.0 : q[k] <= 0.0) return std::nullopt;
      continue;
    }
    const double t = q[k] / p[k];
    // Negative p enters through the side and raises from; for x1 0, x2 10 and a box from 4 to 6,
    // from becomes 0.4 and to 0.6.
    if (p[k] < 0.0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
    // kOpen needs a part of positive length, so a segment that only touches a side or corner gives
    // none.
    if (closed ? from > to : !(from < to)) return std::nullopt;
  }
  return from;
}

bool segment_meets_box(double x1, double y1, double x2, double y2, const SheetBox& box,
                       Edges edges) {
  return segment_entry(x1, y1, x2, y2, box, edges).has_value();
}

bool box_inside_frame(const SheetBox& box, const SheetBox& frame) {
  return box.left >= frame.left && box.right <= frame.right && box.top >= frame.top &&
         box.bottom <= frame.bottom;
}

}  // namespace datalib
