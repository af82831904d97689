// The wall weight and buoyancy stage: its document VXQ?3BLK.PDT and the weight
// chapter with its dispatch by block type.
#pragma once

#include "wallcalc/run/report_document.h"

namespace wallcalc {

// Refuses, through the error path naming the block and the value, before anything of
// the stage is written: the length L of a caisson, cellular block or L-shaped block
// that a check point counts, not positive; and of every block that takes part in the
// wall a negative dimension or unit weight that it is weighed with, a height, slab or
// wall that carries it of 0, B·H·L of a given-weight block not positive, and an
// L-shaped block whose counterforts or inclined front wall no table can take.
void check_weight_dimensions();

// The weight chapter: the weight tables of every block that takes part in the wall,
// in slot order, between the section's opening and closing forms.
int compute_block_weights(ReportDocument& document);

// The weight table of a polygon block: cut at the residual water level unless γ
// equals γsat, divided, and written as a piece table in weight mode.
int write_polygon_block_weight(int block, ReportDocument& document);

// The stage: weight and buoyancy of the wall at every check point, written to
// VXQ?3BLK.PDT.
int compute_wall_weight_stage();

}  // namespace wallcalc
