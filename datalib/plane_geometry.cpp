// Plane geometry helpers and the vertices of the wall blocks.
#include "datalib/plane_geometry.h"

#include <cmath>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "datalib/rounding.h"

namespace datalib {
namespace {

constexpr double kOnIntervalTolerance = 0.0001;
// Below this the two lines count as parallel.
constexpr double kParallelTolerance = 1e-10;
// The single-precision outlines of caissons and cellular blocks carry float noise in
// the fourth decimal; their points are taken to the millimetre.
constexpr double kMemberOutlineUnit = 0.001;
// Start values of the wall levels that any real vertex replaces.
constexpr double kNoWallTop = -999.999;
constexpr double kNoWallBottom = 999.999;

}  // namespace

int classify_on_interval(double a, double b, double c) {
  if (std::fabs(c - a) < kOnIntervalTolerance) return 1;
  if (std::fabs(c - b) < kOnIntervalTolerance) return 3;
  if (c < a) return 0;
  if (c > b) return 4;
  return 2;
}

double cross_product_2d(double xa, double ya, double xb, double yb, double xc, double yc, double xd,
                        double yd) {
  return (xb - xa) * (yd - yc) - (yb - ya) * (xd - xc);
}

int intersect_segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double& x, double& y) {
  double d = cross_product_2d(x1, y1, x2, y2, x3, y3, x4, y4);
  if (std::fabs(d) < kParallelTolerance) return -1;
  double t = cross_product_2d(x1, y1, x3, y3, x3, y3, x4, y4) / d;
  double s = cross_product_2d(x3, y3, x1, y1, x1, y1, x2, y2) /
             cross_product_2d(x3, y3, x4, y4, x1, y1, x2, y2);
  // The point comes from the parameter of the smaller magnitude, which lies nearer to
  // the first point of its segment and carries the smaller rounding error.
  if (std::fabs(s) >= std::fabs(t)) {
    x = (1.0 - t) * x1 + t * x2;
    y = (1.0 - t) * y1 + t * y2;
  } else {
    x = (1.0 - s) * x3 + s * x4;
    y = (1.0 - s) * y3 + s * y4;
  }
  int result = 0;
  if (t < 0.0 || t > 1.0) result += 1;
  if (s < 0.0 || s > 1.0) result += 2;
  return result;
}

int block_vertex_range(int block, int& first, int& end) {
  const OutlineRange range = block_outline_range(design.blocks[block]);
  first = range.first;
  end = range.end;
  return 0;
}

int block_vertex(int block, int k, double& x, double& y) {
  const WallBlock& b = design.blocks[block];
  stored_outline_point(b, k, x, y);
  if (stores_single_precision_outline(block_kind(b))) {
    x = round_to_unit(x, kMemberOutlineUnit, kRoundNearest);
    y = round_to_unit(y, kMemberOutlineUnit, kRoundNearest);
  }
  return 0;
}

WallLevels participating_block_levels() {
  WallLevels levels{kNoWallTop, kNoWallBottom};
  for (int block = 0; block < kBlockSlots; ++block) {
    if (!block_participates(block)) continue;
    int first = 0;
    int end = 0;
    block_vertex_range(block, first, end);
    for (int k = first; k < end; ++k) {
      double x = 0.0;
      double y = 0.0;
      block_vertex(block, k, x, y);
      if (y > levels.top) levels.top = y;
      if (y < levels.bottom) levels.bottom = y;
    }
  }
  return levels;
}

}  // namespace datalib
