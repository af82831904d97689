// The cut of a polygon block at the residual water level.
//
// Each edge is crossed with a horizontal cut line at the water level; the crossing
// counts when it lies on both segments (its end points included), so a vertex lying
// exactly at the level yields itself and the crossings of its two edges at the same
// place. The division removes such repeated points as collinear.
#include "datalib/residual_water_split.h"

#include <algorithm>

#include "datalib/design_data.h"
#include "datalib/plane_geometry.h"

namespace datalib {
namespace {

// How far the cut line reaches past the block on either side (m).
constexpr double kCutLineMargin = 1.0;

}  // namespace

OutlinePoints polygon_block_outline(int block) {
  const WallBlock& b = design.blocks[block];
  OutlinePoints outline;
  for (int k = 0; k < b.vertex_count; ++k) {
    outline.x.push_back(b.origin_x + b.vertex_x[k]);
    outline.y.push_back(b.origin_y + b.vertex_y[k]);
  }
  return outline;
}

OutlinePoints split_polygon_at_residual_water(int block, WaterPass pass) {
  const OutlinePoints outline = polygon_block_outline(block);
  const double level = residual_water_level();
  OutlinePoints cut;
  const size_t n = outline.x.size();
  if (n == 0) return cut;

  const auto [left, right] = std::minmax_element(outline.x.begin(), outline.x.end());
  const double cut_from = *left - kCutLineMargin;
  const double cut_to = *right + kCutLineMargin;
  auto keep = [&](size_t k) {
    return pass == WaterPass::kUpper ? outline.y[k] >= level : outline.y[k] <= level;
  };
  auto add = [&](double x, double y) {
    cut.x.push_back(x);
    cut.y.push_back(y);
  };
  auto add_crossing = [&](size_t from, size_t to) {
    double x = 0.0;
    double y = 0.0;
    if (intersect_segments(cut_from, level, cut_to, level, outline.x[from], outline.y[from],
                           outline.x[to], outline.y[to], x, y) == 0) {
      add(x, y);
    }
  };

  if (keep(0)) add(outline.x[0], outline.y[0]);
  for (size_t k = 0; k + 1 < n; ++k) {
    add_crossing(k, k + 1);
    if (keep(k + 1)) add(outline.x[k + 1], outline.y[k + 1]);
  }
  add_crossing(n - 1, 0);
  return cut;
}

RectangleWaterPosition rectangle_water_position(double bottom, double top, double water) {
  if (water > top) return RectangleWaterPosition::kWhollyBelow;
  if (water > bottom) return RectangleWaterPosition::kCut;
  return RectangleWaterPosition::kWhollyAbove;
}

}  // namespace datalib
