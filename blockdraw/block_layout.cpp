// Layout of the block division drawings: extent, scale, origin and mapping.
#include "blockdraw/block_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/plane_geometry.h"
#include "datalib/whole_numbers.h"

namespace blockdraw {

WallExtent wall_extent;
double wall_top_level = 0.0;
double wall_bottom_level = 0.0;
double block_drawing_scale = 0.0;
DrawingOrigin drawing_origin;
int label_text_size = kLabelTextSize;
int number_text_size = kNumberTextSize;

namespace {

using datalib::design;

// The extent as compute_drawing_scale found it, before it lowered y_min.
WallExtent section_extent;

// Start values of the extent that any real point replaces.
constexpr double kNoExtentMin = 9999.9;
constexpr double kNoExtentMax = -9999.9;

// The area of the sheet for the section: 5700 - a units along v by 2600 along u,
// a the room of the level labels beside it.
constexpr int kAreaLength = 5700;
constexpr double kAreaHeight = 2600.0;
constexpr double kAreaWidthForScale = 4990.0;  // 5700 - 710
constexpr int kOriginU = 3600;
constexpr int kAreaEndV = 6100;
constexpr int kLabelRoomOffset = 150;
constexpr int kLabelRoomPerSize = 16;

void widen(double x, double y) {
  WallExtent& e = wall_extent;
  if (x < e.x_min) e.x_min = x;
  if (x > e.x_max) e.x_max = x;
  if (y < e.y_min) e.y_min = y;
  if (y > e.y_max) e.y_max = y;
}

void widen_y(double y) {
  if (y < wall_extent.y_min) wall_extent.y_min = y;
  if (y > wall_extent.y_max) wall_extent.y_max = y;
}

void widen_x(double x) {
  if (x < wall_extent.x_min) wall_extent.x_min = x;
  if (x > wall_extent.x_max) wall_extent.x_max = x;
}

// The points of a chain that is drawn (two points or more): a chain may measure to
// points beyond the blocks, such as the toe of the mound in front of the wall.
void widen_by_chain(int count, const std::array<double, datalib::kMaxDimensionPoints>& x) {
  if (count < 2) return;
  for (int k = 0; k < std::min(count, datalib::kMaxDimensionPoints); ++k) widen_x(x[k]);
}

}  // namespace

int to_sheet_units(double value) { return datalib::truncate_to_int(value, "ブロック分割図の座標"); }

int compute_drawing_extent() {
  wall_extent = {kNoExtentMin, kNoExtentMax, kNoExtentMin, kNoExtentMax};
  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    if (!datalib::block_participates(block)) continue;
    const datalib::WallBlock& b = design.blocks[block];
    // The single-precision outlines are taken as stored, without rounding.
    const datalib::OutlineRange range = datalib::block_outline_range(b);
    for (int k = range.first; k < range.end; ++k) {
      double x = 0.0, y = 0.0;
      datalib::stored_outline_point(b, k, x, y);
      widen(x, y);
    }
  }
  for (int level :
       {datalib::kHighWaterLevel, datalib::kLowWaterLevel, datalib::kResidualWaterLevel}) {
    widen_y(design.conditions.water_levels[level]);
  }
  const datalib::DimensionPoints& chains = design.dimension_points;
  widen_by_chain(chains.upper_count, chains.upper_x);
  widen_by_chain(chains.lower_count, chains.lower_x);
  return 0;
}

int compute_drawing_scale() {
  const double dx = wall_extent.x_max - wall_extent.x_min;
  const double dy = wall_extent.y_max - wall_extent.y_min;
  const double by_width = kAreaWidthForScale / dx;
  const double by_height = kAreaHeight / dy;
  const double s = by_width < by_height ? by_width : by_height;
  if (!std::isfinite(s)) datalib::fail_with_error("ブロック分割図の縮尺が求まりません。");
  section_extent = wall_extent;
  lay_out_at_scale(s);
  return 0;
}

void lay_out_at_scale(double s) {
  const int label_room = (label_text_size / 2) * kLabelRoomPerSize + kLabelRoomOffset;
  wall_extent = section_extent;
  const double dx = wall_extent.x_max - wall_extent.x_min;
  const double dy = wall_extent.y_max - wall_extent.y_min;
  block_drawing_scale = s;
  wall_extent.y_min -= (kAreaHeight - dy * s) / 3 / s;
  drawing_origin.u = kOriginU;
  drawing_origin.v =
      kAreaEndV - (kAreaLength - to_sheet_units(dx * s) - label_room) / 2 - label_room;
}

int compute_top_bottom_levels() {
  const datalib::WallLevels levels = datalib::participating_block_levels();
  wall_top_level = levels.top;
  wall_bottom_level = levels.bottom;
  return 0;
}

int map_u(double y) {
  return drawing_origin.u - to_sheet_units((y - wall_extent.y_min) * block_drawing_scale);
}

int map_v(double x) {
  return drawing_origin.v - to_sheet_units((x - wall_extent.x_min) * block_drawing_scale);
}

}  // namespace blockdraw
