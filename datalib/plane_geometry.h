// Plane geometry helpers: a value against an interval, the crossing of two lines, and
// the outline vertices of a wall block whatever its type.
//
// Section coordinates (x to the right, y upward), in whatever unit the caller uses:
// metres for the block outlines, millimetres inside the polygon division.
#pragma once

namespace datalib {

// Where c lies against a ... b, with the tolerance 0.0001: 1 at a, 3 at b, 0 left of a,
// 4 right of b, 2 strictly inside. The ends are tested first and a before b, so a
// value within the tolerance of both ends counts as at a.
int classify_on_interval(double a, double b, double c);

// (xb - xa)(yd - yc) - (yb - ya)(xd - xc): the cross product of a->b and c->d.
double cross_product_2d(double xa, double ya, double xb, double yb, double xc, double yc, double xd,
                        double yd);

// Crossing of the line through P1-P2 with the line through P3-P4. Returns -1 for
// parallel lines (or a segment of no length), leaving x and y alone; otherwise 0,
// plus 1 when the crossing lies outside segment 1 and 2 when outside segment 2 (an
// end point counts as on its segment).
int intersect_segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double& x, double& y);

// The index range [first, end) of the outline vertices of a block slot
// (block_outline_range); empty for a slot not in use.
int block_vertex_range(int block, int& first, int& end);

// Vertex k of a block slot in absolute coordinates (m), as stored_outline_point gives
// it; the outlines stored in single precision (caisson and cellular block) come
// rounded to 0.001. A slot not in use leaves x and y as they are.
int block_vertex(int block, int k, double& x, double& y);

// The highest and lowest vertex elevation (m) of the blocks that take part in the wall
// (block_participates), over the vertices of block_vertex_range; -999.999 and 999.999
// when no block takes part.
struct WallLevels {
  double top = 0.0;
  double bottom = 0.0;
};
WallLevels participating_block_levels();

}  // namespace datalib
