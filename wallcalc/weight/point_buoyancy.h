// Buoyancy per check point: the buoyancy of the blocks of the wall above each check
// point, with its moment about the point, into slots 10 and 11.
#pragma once

#include "wallcalc/run/report_document.h"

namespace wallcalc {

// VXQ_FRV.PFM on a new page, then a page per check point (M_FKV).
int write_plane_buoyancy_chapter(ReportDocument& document);
int write_plane_buoyancy_page(int point, ReportDocument& document);

}  // namespace wallcalc
