// Dynamic water pressure of the seismic case: Westergaard's pressure on the front of
// the wall from the design water level down to each check plane.
#pragma once

#include "wallcalc/run/report_document.h"

namespace wallcalc {

// The selected design water level L (H.W.L. or L.W.L. by DOATSU line 6); an index
// outside the water levels ends the run through the error path.
double dynamic_water_level();

int compute_dynamic_water_pressure();
int write_dynamic_water_fields(ReportDocument& document);

// The stage: the pressure of every check point, written to the dynamic water
// document VXQ12DSA.PDT. The document is handed back open: the driver lists the
// stage's diagram in it and then ends it.
[[nodiscard]] ReportDocument compute_dynamic_water_stage();

}  // namespace wallcalc
