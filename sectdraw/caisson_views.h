// The views of a caisson (block type 2) and a cellular block (type 3): the section
// from the stored outline and cell lines, the side view through the cells along the
// wall and the plan with every cell and the footing edges, each with tick chains.
#pragma once

#include "datalib/drawing_file.h"

namespace sectdraw {

int build_caisson_view_points(int slot);
int compute_caisson_view_extents(int slot);
int layout_caisson_views(int slot);
int draw_caisson_outlines(int slot, datalib::DrawingFile& out);
int draw_caisson_dimensions(int slot, datalib::DrawingFile& out);

}  // namespace sectdraw
