// The residual water pressure of a check point: the pressure of the residual water
// level behind the wall in excess of the front water level, down to the water bottom
// (the check plane, or the lowest wall-back point), with its moment about the plane.
#pragma once

#include "datalib/design_data.h"
#include "wallcalc/run/report_document.h"

namespace wallcalc {

// The front water level F: the low water level outside the wave-trough phase; in it
// the tide, or the low water level when the tide sets the residual level from it.
double front_water_level();

// The water bottom of the check point: the plane, or the lowest wall-back point when
// the switch asks for it (the plane again when there is none).
double water_bottom(const datalib::CheckPoint& p);

// Writes the page of check point i and its document line, and leaves the resultant
// and its moment in slots 4 and 5 of the plane force summary.
int write_residual_water_page(int i, ReportDocument& document);

}  // namespace wallcalc
