// Blocks of given weight: their unit weights derived from the given weight and volume,
// one row for the weight and one for the buoyancy.
#pragma once

#include "wallcalc/run/report_document.h"
#include "wallcalc/weight/block_weight_result.h"

namespace wallcalc {

// Derives γ = W / (B·H·L) and γ' = (W − γw·V) / (B·H·L) into the block, then weighs it
// in the mode's part and writes its BKSH_ (weight) or FKSH_ (buoyancy) page. Returns
// 0, or −1 in buoyancy mode when the block lies wholly above the residual water level
// (the no-buoyancy page; ΣW of part 1 set to 0). B·H·L must be positive: the weight
// stage checks it before any table is written.
int write_given_weight_block(int block, ReportDocument& document, PieceTableMode mode);

}  // namespace wallcalc
