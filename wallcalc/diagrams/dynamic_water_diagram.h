// The dynamic water pressure diagram of the seismic case: per check point the wall,
// the level marks and Westergaard's pressure figure on the front of the wall.
#pragma once

#include "datalib/drawing_file.h"
#include "wallcalc/run/report_document.h"

namespace wallcalc {

// The anchors of the figure, set by layout_dynamic_water_diagram; the scale (units
// per metre) is the diagram layout's.
struct DynamicWaterLayout {
  double pressure_scale = 0.0;  // units per kN/m2, a sixth of the scale
  int base_line_y = 0;          // the pressures' zero line
  int wall_y = 0;               // the wall's origin across the sheet
  int mark_y = 0;               // the foot of the level marks
};

extern DynamicWaterLayout dynamic_water_layout;

// One drawing M_DSU1%c.PZK per check point, each listed in the open document.
int draw_dynamic_water_diagram(ReportDocument& document);
// Fits the wall and the base pressure (the last check point's) onto the sheet; reads
// the wall extent. Mode 0 is the only one.
int layout_dynamic_water_diagram(int mode);
int draw_level_marks(int point, datalib::DrawingFile& drawing);
int draw_dynamic_water_pressure(int point, datalib::DrawingFile& drawing);

}  // namespace wallcalc
