// Views of the L-shaped block with an inclined front wall.
#include "sectdraw/inclined_lblock_views.h"

namespace sectdraw {

int build_inclined_lblock_view_points(int) { return 0; }
int draw_inclined_lblock_outlines(int, diagrams::DrawingFile&) { return 0; }
int draw_inclined_lblock_dimensions(int, diagrams::DrawingFile&) { return 0; }

}  // namespace sectdraw
