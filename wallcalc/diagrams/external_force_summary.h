// The external force summary diagram: per check point the wall outline, the levels,
// the earth pressure figure, the residual water pressure and the other external
// forces as arrows.
#pragma once

#include "datalib/drawing_file.h"

namespace wallcalc {

// Sets the text sizes and bands of this diagram in the diagram layout.
void set_external_force_summary_layout();

// Sets pressure_max and pressure_scale (800 units for the largest intensity; 0 when
// no intensity is above 0).
int scale_earth_pressure_figure(int point);
int draw_earth_pressure_figure(int point, datalib::DrawingFile& drawing);
int draw_residual_water_pressure(int point, datalib::DrawingFile& drawing);
// The other external forces of the running set as arrows with their values and names,
// which stand clear of the wall's outline, of the level leaders of check point `point`
// (none for -1), of the arrows and of one another where a place nearby allows.
int draw_force_arrows(datalib::DrawingFile& drawing, int point);

// The diagram of the running case, listed in its document VXQ?6GZM.PDT.
int draw_external_force_summary();

}  // namespace wallcalc
