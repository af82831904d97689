// blockdraw: the block division drawing M_BLKDV.PZK and the buoyancy-part division
// drawing M_FRKDV.PZK of the wall section, listed in the document VXQBLKDV.PDT.
#pragma once

#include "datalib/report_document.h"

namespace blockdraw {

// The drawing kinds.
inline constexpr int kBlockDivision = 0;
inline constexpr int kBuoyancyDivision = 1;

// The main routine: loads the condition files, stamps the run date and time, writes
// the document and both drawings. The readers, the outline checks and the
// division end the run through the error path on their own.
int run_block_drawings();

// Writes the drawing of the kind, lists it in the document and turns it by 180
// degrees when ZUMEN.DAT asks for it.
int write_block_drawing(datalib::ReportDocument& document, int kind);

}  // namespace blockdraw
