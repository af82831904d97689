// Cellular blocks: the member and filling tables over the whole block length, in
// weight mode for the weight chapter and in buoyancy mode for the buoyancy chapter.
#pragma once

#include "wallcalc/run/report_document.h"
#include "wallcalc/weight/block_weight_result.h"

namespace wallcalc {

// Weighs the cellular block of the slot into the mode's part and writes its two pages
// (BKVV_ and BKVM_ in weight mode, FKVV_ and FKVM_ in buoyancy mode). Returns 0, or −1
// in buoyancy mode when nothing of the block lies below the residual water level (the
// no-buoyancy page; ΣW of part 1 set to 0).
int write_cellular_block_tables(int block, ReportDocument& document, PieceTableMode mode);

}  // namespace wallcalc
