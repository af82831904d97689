// The residual water pressure of a check point: the pressure of the residual water
// level behind the wall in excess of the front water level, down to the water bottom
// (the check plane, or the lowest wall-back point), with its moment about the plane.
#pragma once

#include "wallcalc/driver/report_document.h"

namespace wallcalc {

// Writes the page of check point i and its document line, and leaves the resultant
// and its moment in slots 4 and 5 of the plane force summary. Returns 0.
int write_residual_water_page(int i, ReportDocument& document);

}  // namespace wallcalc
