// The views of an L-shaped block (block type 5): a front wall on a base slab braced
// from behind by counterforts, with haunches and, by sub-type, a footing in front.
// The section across the wall, the side view of the back along the wall and the
// plan, each with arrow chains. The extents and the layout also serve the block with
// an inclined front wall (inclined_lblock_views.h).
#pragma once

#include "datalib/drawing_file.h"

namespace sectdraw {

int build_lblock_view_points(int slot);
int compute_lblock_view_extents(int slot);
int layout_lblock_views(int slot);
int draw_lblock_outlines(int slot, datalib::DrawingFile& out);
int draw_lblock_dimensions(int slot, datalib::DrawingFile& out);

}  // namespace sectdraw
