// L-shaped blocks with an inclined front wall (sub-type 3): the weight and buoyancy
// tables from the section points of the block, with the section dump CHECK_L.CSV.
#pragma once

#include "datalib/design_data.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/weight/block_weight_result.h"

namespace wallcalc {

// The weight (mode 0) or buoyancy (mode 1) of the block in the slot, into its result
// part, with the same pages as the other L-shaped blocks; CHECK_L.CSV is written anew
// on every call. Called by write_lblock_tables after its no-buoyancy test.
int write_inclined_lblock_tables(int block, ReportDocument& document, PieceTableMode mode);

// x of the back face of the front wall at the slab top (the section point P11), from
// the toe: Tw / cos θ - Bs·(Hv - Ts) / (H - Hv). Below 0 the back face, run down from the
// top of the wall, crosses the front face above the slab, and the section is no wall.
double inclined_back_face_at_slab(const datalib::WallBlock& block);

}  // namespace wallcalc
