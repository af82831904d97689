// Boxes and lines of a block division drawing on the sheet.
#include "blockdraw/sheet_geometry.h"

#include <algorithm>
#include <cmath>

#include "blockdraw/block_layout.h"
#include "datalib/text_geometry.h"

namespace blockdraw {
namespace {

// The parts of a text's box its glyphs leave blank: at either end of its length, and
// at its foot and its head (the measure the drawings are read by).
constexpr double kEndMargin = 0.05;
constexpr double kFootMargin = 0.15;
// The middle of a text's height: two texts whose middles stand side by side are on
// one line.
constexpr double kHeightMargin = 0.1;
// Closer than this part of its size (a fifth of a one-byte character, which is half
// the size long) two texts on one line read as one.
constexpr double kRunTogetherPart = 0.1;

bool spans_overlap(double a0, double a1, double b0, double b1, double gap = 0) {
  return datalib::spans_meet(a0, a1, b0, b1, datalib::Edges::kOpen, gap);
}

datalib::SheetBox sheet_box(const TextBox& box) { return {box.u0, box.u1, box.v0, box.v1}; }

TextBox from_sheet_box(const datalib::SheetBox& box, int size) {
  return {box.left, box.right, box.top, box.bottom, size};
}

}  // namespace

TextBox text_box(SheetPoint at, int size, int characters) {
  return from_sheet_box(
      datalib::text_box(at.u, at.v, size, datalib::text_length(characters, size), 90), size);
}

TextBox text_middle(const TextBox& box) {
  const double height = box.u1 - box.u0;
  const double length = box.v1 - box.v0;
  return {box.u0 + kFootMargin * height, box.u1 - kFootMargin * height,
          box.v0 + kEndMargin * length, box.v1 - kEndMargin * length, box.size};
}

bool boxes_meet(const TextBox& a, const TextBox& b, double gap) {
  return datalib::boxes_meet(sheet_box(a), sheet_box(b), datalib::Edges::kOpen, gap);
}

bool texts_meet(const TextBox& a, const TextBox& b) {
  if (boxes_meet(a, b)) return true;
  const double a_margin = kHeightMargin * (a.u1 - a.u0);
  const double b_margin = kHeightMargin * (b.u1 - b.u0);
  if (!spans_overlap(a.u0 + a_margin, a.u1 - a_margin, b.u0 + b_margin, b.u1 - b_margin)) {
    return false;
  }
  const double least = kRunTogetherPart * std::min(a.size, b.size);
  return spans_overlap(a.v0, a.v1, b.v0, b.v1, least);
}

std::optional<double> segment_entry(const SheetLine& line, const TextBox& box) {
  return datalib::segment_entry(line.u1, line.v1, line.u2, line.v2, sheet_box(box),
                                datalib::Edges::kOpen);
}

bool segment_enters_box(const SheetLine& line, const TextBox& box) {
  return segment_entry(line, box).has_value();
}

// Crossings of a ray toward larger v.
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

void SheetRecord::line(int u1, int v1, int u2, int v2, int /*kind*/, int /*pen*/) {
  lines_.push_back({u1, v1, u2, v2});
}

void SheetRecord::text(int u, int v, int h, int w, int /*angle*/, std::string_view text) {
  const int length = datalib::text_length(static_cast<int>(text.size()), w);
  texts_.push_back(from_sheet_box(datalib::text_box(u, v, h, length, 90), h));
}

void SheetRecord::arrow(int u1, int v1, int u2, int v2, int l, int b, int /*pen*/) {
  lines_.push_back({u1, v1, u2, v2});
  const double length = std::hypot(u2 - u1, v2 - v1);
  if (length == 0.0) return;
  const double au = (u2 - u1) / length;
  const double av = (v2 - v1) / length;
  const double base_u = u2 - au * l;
  const double base_v = v2 - av * l;
  for (const int side : {1, -1}) {
    lines_.push_back({u2, v2, to_sheet_units(base_u - av * b / 2.0 * side),
                      to_sheet_units(base_v + au * b / 2.0 * side)});
  }
}

}  // namespace blockdraw
