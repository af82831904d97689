// The earth pressure pages of a check point: coefficients (normal and seismic
// form), intensities, triangle resultants, and their horizontal and vertical
// components. The writers also compute what they show: the intensity page stores
// the intensities, the resultant page the resultants, and the component pages the
// earth pressure totals of the plane force summary (slots 0 to 3).
//
// Each writes the document line of its page and the page itself and returns 0, or
// returns -1 and writes nothing when the check point has no row to show (no layer
// of thickness; on the resultant and component pages no end with an intensity).
// They must run in the order declared here, each for all check points.
#pragma once

#include "wallcalc/run/report_document.h"

namespace wallcalc {

int write_coefficient_page(int i, ReportDocument& document);
int write_seismic_coefficient_page(int i, ReportDocument& document);
int write_pressure_intensity_page(int i, ReportDocument& document);
int write_resultant_page(int i, ReportDocument& document);
int write_horizontal_component_page(int i, ReportDocument& document);
int write_vertical_component_page(int i, ReportDocument& document);

}  // namespace wallcalc
