// Text boxes on a drawing sheet: the box a text claims from its size and angle, spans
// and boxes that meet, a segment against a box and a box inside a frame.
//
// Sheet coordinates in drawing units, x across and y down the sheet. A text starts at
// its reference point, the start of its baseline, and runs along its angle by its
// length: toward larger x at 0 degrees, toward smaller y at 90 and toward smaller x at
// 180; its height stands up from the baseline toward smaller y, smaller x and larger y.
// Each drawing keeps its own rules on top of these: the glyphs' margins it allows, the
// room it keeps between texts, where its texts may stand.
#pragma once

#include <optional>

namespace datalib {

// A box on the sheet: x from left to right, y from top to bottom.
struct SheetBox {
  double left = 0, right = 0, top = 0, bottom = 0;
};

// Whether two things that only touch meet: with kOpen only their insides count, with
// kClosed their edges too.
enum class Edges { kOpen, kClosed };

// The length of a text of one-byte characters on the sheet: half its size each,
// truncated to a whole unit.
int text_length(int bytes, int size);

// A box of whole drawing units, as a text written at a whole point claims it.
struct TextBounds {
  int left = 0, right = 0, top = 0, bottom = 0;
};
SheetBox sheet_box(const TextBounds& bounds);

// The box of a text of the height and length at (x, y) and the angle 0, 90 or 180 (any
// other angle is taken as 0).
TextBounds text_bounds(int x, int y, int height, int length, int angle);
SheetBox text_box(int x, int y, int height, int length, int angle);

// Whether the spans a0 ... a1 and b0 ... b1 meet, the first widened by gap at both ends.
bool spans_meet(double a0, double a1, double b0, double b1, Edges edges, double gap = 0);
// Whether the boxes meet, the first widened by gap on every side.
bool boxes_meet(const SheetBox& a, const SheetBox& b, Edges edges, double gap = 0);

// Where the segment from (x1, y1) to (x2, y2) comes into the box, as a part of its length
// from its first end; none when no part of it lies in the box (kOpen: inside it, not
// only on its sides; kClosed: inside or on it).
std::optional<double> segment_entry(double x1, double y1, double x2, double y2, const SheetBox& box,
                                    Edges edges);
bool segment_meets_box(double x1, double y1, double x2, double y2, const SheetBox& box,
                       Edges edges);

// Whether the box lies inside the frame, its edges on the frame's allowed.
bool box_inside_frame(const SheetBox& box, const SheetBox& frame);

}  // namespace datalib
