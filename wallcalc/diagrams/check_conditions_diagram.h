// The check conditions diagram: the check point table, the wall, the levels, the
// backfill with its soil layers and the surcharge behind the wall, one drawing per
// normal and seismic case.
#pragma once

#include "datalib/drawing_file.h"

namespace wallcalc {

// The text sizes and the five bands across the sheet, and the fitted scale; with
// nothing beyond the wall back the bands are centred on the sheet.
int layout_check_conditions_sheet();
int center_check_conditions_bands();
int draw_check_point_table(datalib::DrawingFile& drawing);
int draw_soil_layers(int point, datalib::DrawingFile& drawing);
// 0 and the x of the wall's back face at level y (the largest crossing of the
// blocks' edges); 1 and x = 0 when no edge crosses that level.
int find_wall_back_x(double y, double& x);
// A comb of strokes along the backfill surface at (x, y), turned by the angle.
int draw_hatch_lines(datalib::DrawingFile& drawing, int x, int y, double angle);
// 200 units for the largest surcharge intensity of the case; 0 without one.
int compute_surcharge_scale();
int draw_surcharge_marks(int point, datalib::DrawingFile& drawing);

// The diagram of the running normal or seismic case, listed in its document
// VXQ?1KZM.PDT.
int draw_check_conditions_diagram();

namespace check_conditions {

// Arrows of the given length every step units along the loaded band's edge from
// (x1, y1) toward (x2, y2); short ones are plain lines.
int draw_load_arrows(int x1, int x2, int y1, int y2, int length, int step,
                     datalib::DrawingFile& drawing);

}  // namespace check_conditions

}  // namespace wallcalc
