// The wave pressure diagram at wave trough: per check point with a negative wave force
// the wall, the levels, the point's wave pressure profile with its numbered parts,
// values and heights, and the negative uplift under the base.
#pragma once

#include "datalib/drawing_file.h"
#include "wallcalc/run/report_document.h"

namespace wallcalc {

// The values of one drawing; the scale (units per metre) is the diagram layout's.
struct TroughWaveLayout {
  double pressure_max = 0.0;    // p_max of the point's profile, at least 0 (kN/m2)
  double uplift = 0.0;          // p_u, the point's uplift intensity (kN/m2)
  double pressure_scale = 0.0;  // units per kN/m2, a twentieth of the scale
  int elevation_x = 0;          // xB: elevation z at xB - trunc((z - y_min) s)
  int zero_line_y = 0;          // yA: pressures from here towards larger y
  int wall_y = 0;               // yW: the wall's origin across the sheet
  int mark_y = 0;               // yL: the foot of the level marks
};

extern TroughWaveLayout trough_wave_layout;

// One drawing M_ZHAT%1d%c.PZK (the tide's case digit) per check point whose negative
// wave force is not 0, each listed in the open document.
int draw_trough_wave_diagram(ReportDocument& document);
int measure_trough_pressures(int point);
// Reads the wall extent and the measured pressures.
int layout_trough_wave_diagram();
int draw_trough_level_marks(int point, datalib::DrawingFile& drawing);
int draw_trough_pressure_profile(int point, datalib::DrawingFile& drawing);
int draw_negative_uplift(int point, datalib::DrawingFile& drawing);

}  // namespace wallcalc
