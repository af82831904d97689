// The cut of a polygon block at the residual water level: the outline of its part
// above the water level and of its part below it, each to be divided on its own.
//
// The weight tables and the block division drawings both divide these outlines, so
// the pieces of a drawing are numbered like the rows of the tables.
#pragma once

#include <vector>

namespace datalib {

// An outline of absolute points (m), the closing edge from the last point back to the
// first implied.
struct OutlinePoints {
  std::vector<double> x;
  std::vector<double> y;
};

enum class WaterPass { kUpper, kLower };

// The absolute outline of the polygon block in the slot: origin plus vertex offsets.
OutlinePoints polygon_block_outline(int block);

// One pass of the cut of the polygon block in the slot at the residual water level of
// the design conditions. The upper pass keeps the vertices at or above the level, the
// lower pass those at or below it (a vertex at the level belongs to both); the
// crossing of an edge with the level comes before the end vertex of the edge, the
// crossing of the closing edge last. An edge lying on the level adds no crossing.
// Plain comparisons with the level, as for the rectangles below.
// The cut line spans the block's own x-range widened by 1 m, so that no crossing is
// lost wherever the block lies. A pass with no point is empty.
OutlinePoints split_polygon_at_residual_water(int block, WaterPass pass);

// Where the residual water level lies against a rectangle from bottom to top: above
// the top the rectangle is wholly below it; above the bottom and at most at the top it
// cuts the rectangle (a top exactly at the level still counts as cut); at or below
// the bottom the rectangle is wholly above it. Plain comparisons, no tolerance, so
// that the weight tables and the drawings tell the positions apart alike.
enum class RectangleWaterPosition { kWhollyBelow, kCut, kWhollyAbove };
RectangleWaterPosition rectangle_water_position(double bottom, double top, double water);

}  // namespace datalib
