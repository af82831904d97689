// Rectangular blocks: one row with γsat below the residual water level, one with γ
// above it, two when the water level cuts the block (the upper one first).
//
// The three positions of the water level are told apart by plain comparisons, so a
// block whose top lies exactly at the water level gets two rows, the upper one of
// height 0; one whose bottom lies there gets one row with γ.
#include "wallcalc/weight/rectangular_blocks.h"

#include <vector>

#include "datalib/design_data.h"
#include "datalib/residual_water_split.h"
#include "datalib/rounding.h"
#include "wallcalc/weight/block_weight_result.h"
#include "wallcalc/weight/piece_tables.h"

namespace wallcalc {
namespace {

using datalib::design;

struct RectangleRow {
  double height;
  double unit_weight;
  double centroid_y;
};

}  // namespace

int write_rect_block_table(int block, ReportDocument& document) {
  const datalib::WallBlock& b = design.blocks[block];
  const double width = b.vertex_x[0];
  const double height = b.vertex_y[0];
  const double bottom = b.origin_y;
  const double top = b.origin_y + height;
  const double water = datalib::residual_water_level();

  std::vector<RectangleRow> rectangles;
  switch (datalib::rectangle_water_position(bottom, top, water)) {
    case datalib::RectangleWaterPosition::kWhollyBelow:
      rectangles.push_back({height, b.saturated_unit_weight, bottom + height / 2});
      break;
    case datalib::RectangleWaterPosition::kCut:
      rectangles.push_back({top - water, b.unit_weight, water + (top - water) / 2});
      rectangles.push_back(
          {water - bottom, b.saturated_unit_weight, bottom + (water - bottom) / 2});
      break;
    case datalib::RectangleWaterPosition::kWhollyAbove:
      rectangles.push_back({height, b.unit_weight, bottom + height / 2});
      break;
  }

  WeightPart& part = result_part(block, PieceTableMode::kWeight);
  part.total_weight = 0.0;
  part.moment_x = 0.0;
  part.moment_y = 0.0;
  std::vector<PieceTableRow> rows;
  for (const RectangleRow& r : rectangles) {
    PieceTableRow row;
    row.dimension_1 = width;
    row.dimension_2 = r.height;
    row.unit_weight = r.unit_weight;
    row.weight = datalib::round_to_thousandth(width * r.height * r.unit_weight);
    row.x = datalib::round_to_thousandth(b.origin_x + width / 2);
    row.moment_x = datalib::round_to_thousandth(row.weight * row.x);
    row.y = datalib::round_to_thousandth(r.centroid_y);
    row.moment_y = datalib::round_to_thousandth(row.weight * row.y);
    part.total_weight += row.weight;
    part.moment_x += row.moment_x;
    part.moment_y += row.moment_y;
    rows.push_back(row);
  }
  if (part.total_weight != 0.0) {
    part.centroid_x = datalib::round_to_thousandth(part.moment_x / part.total_weight);
    part.centroid_y = datalib::round_to_thousandth(part.moment_y / part.total_weight);
  } else {
    part.centroid_x = 0.0;
    part.centroid_y = 0.0;
  }

  write_piece_table_page(document, block_page_name("BKNI_", block), b.name,
                         piece_unit_weight_label(PieceTableMode::kWeight), rows, part);
  return 0;
}

}  // namespace wallcalc
