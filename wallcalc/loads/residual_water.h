// The residual water pressure of a check point: the pressure of the residual water
// level behind the wall in excess of the front water level, down to the water bottom
// (the check plane, or the lowest wall-back point), with its moment about the plane.
#pragma once

#include "wallcalc/driver/report_document.h"

namespace wallcalc {

// The water level in front of the wall: L.W.L. outside the wave-trough phase; in it the
// tide, or L.W.L. when the tide sets the residual level from it.
double front_water_level();

// Writes the page of check point i and its document line, and leaves the resultant
// and its moment in slots 4 and 5 of the plane force summary. Returns 0.
int write_residual_water_page(int i, ReportDocument& document);

}  // namespace wallcalc
