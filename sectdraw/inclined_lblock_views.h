// The views of an L-shaped block whose front wall leans back (sub-type 3): the
// section from the twelve stored outline points, the side view with the heads of
// the counterforts against the leaning wall, and the wall thickness dimensioned
// square to the wall with rotated labels.
#pragma once

#include "datalib/drawing_file.h"

namespace sectdraw {

int build_inclined_lblock_view_points(int slot);
int draw_inclined_lblock_outlines(int slot, datalib::DrawingFile& out);
int draw_inclined_lblock_dimensions(int slot, datalib::DrawingFile& out);

}  // namespace sectdraw
