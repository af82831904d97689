// Division of a block outline into right triangles and rectangles: the pieces whose
// base, height and centroid the weight and buoyancy tables list row by row, and the
// lines between them that the block division drawings draw.
#pragma once

#include <span>
#include <vector>

namespace datalib {

inline constexpr int kTrianglePiece = 3;   // area = base * height / 2
inline constexpr int kRectanglePiece = 4;  // area = base * height

// One piece, in metres. Base and height are the width and the vertical extent of the
// piece, except for the triangles whose emission exchanges them (see the source).
struct PolygonPiece {
  double centroid_x = 0.0;
  double centroid_y = 0.0;
  double base = 0.0;
  double height = 0.0;
  int kind = 0;  // kTrianglePiece or kRectanglePiece
};

// A line between pieces, in metres.
struct DivisionLine {
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
};

// Divides the closed outline x[k], y[k] (m, clockwise, the closing edge implied) into
// vertical slices, each cut into at most three pieces. The pieces come sorted by the
// left x of their slice, upper piece first among equals; the lines in the order made.
// The outline is read only: the division works on its own copy in millimetres.
// An outline that cannot be divided ends the run through the error path.
int divide_block_polygon(std::span<const double> x, std::span<const double> y,
                         std::vector<PolygonPiece>& pieces, std::vector<DivisionLine>& lines);

}  // namespace datalib
