// Blocks of given weight: the input carries the total weight W (kN), the volume V, the
// enclosing box B × H × L and the centroid. The unit weights follow from them and are
// derived on each call, for the weight and for the buoyancy; the block keeps the γ and
// γ' of its file. The weight per metre of wall is then B × H × γ = W / L.
//
// The given centroid also serves for the buoyancy of a block cut by the water level.
#include "wallcalc/weight/given_weight_blocks.h"

#include "datalib/design_data.h"
#include "datalib/rounding.h"
#include "wallcalc/weight/piece_tables.h"

namespace wallcalc {
namespace {

using datalib::design;

}  // namespace

GivenUnitWeights given_unit_weights(const datalib::WallBlock& b) {
  const double box = b.box_width * b.box_height * b.box_length;
  return {datalib::round_to_thousandth(b.given_weight / box),
          datalib::round_to_thousandth(
              (b.given_weight - design.conditions.water_unit_weight * b.volume) / box)};
}

int write_given_weight_block(int block, ReportDocument& document, PieceTableMode mode) {
  const datalib::WallBlock& b = design.blocks[block];
  const GivenUnitWeights g = given_unit_weights(b);

  const double water = datalib::residual_water_level();
  const double bottom = b.origin_y;
  const double top = b.origin_y + b.box_height;
  WeightPart& part = result_part(block, mode);
  if (mode == PieceTableMode::kBuoyancy && water <= bottom) {
    write_no_buoyancy_page(document, block_page_name("FKSH_", block), b.name);
    part.total_weight = 0.0;
    return -1;
  }

  PieceTableRow row;
  row.dimension_1 = b.box_width;
  row.dimension_2 = b.box_height;
  row.unit_weight = g.unit_weight;
  if (mode == PieceTableMode::kBuoyancy) {
    row.unit_weight = g.unit_weight - g.submerged_unit_weight;
    if (water <= top) row.dimension_2 = water - bottom;
  }
  row.weight = datalib::round_to_thousandth(row.dimension_1 * row.dimension_2 * row.unit_weight);
  row.x = datalib::round_to_thousandth(b.given_centroid_x);
  row.moment_x = datalib::round_to_thousandth(row.weight * row.x);
  row.y = datalib::round_to_thousandth(b.given_centroid_y);
  row.moment_y = datalib::round_to_thousandth(row.weight * row.y);
  set_part_from_single_row(part, row);

  const char* prefix = mode == PieceTableMode::kWeight ? "BKSH_" : "FKSH_";
  write_piece_table_page(document, block_page_name(prefix, block), b.name,
                         piece_unit_weight_label(mode), {&row, 1}, part);
  return 0;
}

}  // namespace wallcalc
