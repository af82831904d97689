// Rectangular blocks: the weight table of one or two rectangles split at the residual
// water level, as a piece table page.
#pragma once

#include "wallcalc/run/report_document.h"

namespace wallcalc {

// Weighs the rectangle of the slot into part 0 and writes its BKNI_ page.
int write_rect_block_table(int block, ReportDocument& document);

}  // namespace wallcalc
