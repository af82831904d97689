// Boxes and lines of a block division drawing on the sheet, in drawing units: where a
// text stands and what it would meet, for the texts that are placed clear of the rest.
//
// Every text of these drawings is written at the angle 90: from its point (u, v) it runs
// toward smaller v, a one-byte character half its size long, and its height rises
// toward smaller u.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace blockdraw {

struct SheetPoint {
  int u = 0;
  int v = 0;
};

struct SheetLine {
  int u1 = 0, v1 = 0, u2 = 0, v2 = 0;
};

// The box of a text: u0 ... u1 across it, v0 ... v1 along it; size its height.
struct TextBox {
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  int size = 0;
};

// The box of a text of the size and number of one-byte characters at the point.
TextBox text_box(SheetPoint at, int size, int characters);

// The middle of the box, where a line running through it makes the text hard to read:
// 5 % in from its ends, 15 % to 85 % of its height (the glyphs leave the rest blank).
TextBox text_middle(const TextBox& box);

// Whether the insides of the boxes meet, the first widened by gap on every side.
bool boxes_meet(const TextBox& a, const TextBox& b, double gap = 0);

// Whether two texts read as one: their boxes meet, or they stand along one line (the
// middles of their heights side by side) closer than a fifth of a one-byte character
// of the smaller ("3D", "0.300.30").
bool texts_meet(const TextBox& a, const TextBox& b);

// Whether a part of the segment lies inside the box (not only on its sides).
bool segment_enters_box(const SheetLine& line, const TextBox& box);
// Where the segment enters the box, as a part of its length from its first end; none
// when no part of it lies inside.
std::optional<double> segment_entry(const SheetLine& line, const TextBox& box);

// Whether the point lies inside the closed polyline.
bool inside_outline(double u, double v, const std::vector<SheetPoint>& outline);

// What a drawing step puts on the sheet, kept instead of written: the boxes of its
// texts and its lines, an arrow as its shaft and the sides of its head. It takes the
// calls of datalib::DrawingFile, so a step written for either draws into both alike.
class SheetRecord {
 public:
  void line(int u1, int v1, int u2, int v2, int kind, int pen);
  void text(int u, int v, int h, int w, int angle, std::string_view text);
  void arrow(int u1, int v1, int u2, int v2, int l, int b, int pen);

  const std::vector<TextBox>& texts() const { return texts_; }
  const std::vector<SheetLine>& lines() const { return lines_; }

 private:
  std::vector<TextBox> texts_;
  std::vector<SheetLine> lines_;
};

}  // namespace blockdraw
