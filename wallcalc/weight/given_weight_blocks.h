// Blocks of given weight: their unit weights derived from the given weight and volume,
// one row for the weight and one for the buoyancy.
#pragma once

#include "datalib/design_data.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/weight/block_weight_result.h"

namespace wallcalc {

// The unit weights of a given-weight block, to the thousandth: γ = W / (B·H·L) and
// γ' = (W − γw·V) / (B·H·L). B·H·L must be positive.
struct GivenUnitWeights {
  double unit_weight = 0.0;
  double submerged_unit_weight = 0.0;
};
GivenUnitWeights given_unit_weights(const datalib::WallBlock& block);

// Weighs the block with its derived unit weights (the block itself is left as read)
// in the mode's part and writes its BKSH_ (weight) or FKSH_ (buoyancy) page. Returns
// 0, or −1 in buoyancy mode when the block lies wholly above the residual water level
// (the no-buoyancy page; ΣW of part 1 set to 0). B·H·L must be positive: the weight
// stage checks it before any table is written.
int write_given_weight_block(int block, ReportDocument& document, PieceTableMode mode);

}  // namespace wallcalc
