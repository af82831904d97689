// The dimensions of an L-shaped block with the counterfort positions along the length,
// and the chain placements that both kinds of L-shaped block drawing share.
#pragma once

#include <vector>

#include "datalib/block_dimensions.h"
#include "datalib/drawing_file.h"
#include "sectdraw/dimension_chains.h"
#include "sectdraw/drawing_state.h"

namespace sectdraw {

// The block's dimensions with its counterforts along the length. For an inclined front
// wall (sub-type 3) the views read from it only what both kinds keep in the same place
// (H, Ts, B, Tw, L, Tc, C) and take its own dimensions from its own view.
struct LBlockDrawingDimensions : datalib::LBlockDimensions {
  int n;  // counterforts
  int sub_type;
  // x[i]: where the haunch at the left of counterfort i leaves the slab, from the
  // block end; the counterforts stand as one group centred on the length.
  std::vector<double> x;
  // Sc[i], the clear distance between counterforts i - 1 and i (i >= 1; Sc[0] is not
  // used).
  std::vector<double> Sc;
  // The width of the group, from the first counterfort's face to the last one's:
  // n Tc + Sc[1] + ... + Sc[n - 1].
  double W = 0.0;
};

LBlockDrawingDimensions lblock_dimensions_of(int slot);

// Allocates the side view list and sets its first five points: the rectangle L by H
// from (0, 0) round to (L, 0), and (0, Ts) where the slab top starts.
PointList& start_lblock_side_view(const LBlockDrawingDimensions& d, int count);

// The side view with its own minima; the plan with the side view's minima.
ListMapping side_view_mapping();
ListMapping plan_view_mapping();

// Arrow chains of a view: below (row 0 or 1), above (row 0 or 1, from start), right
// (row 0 or 1) and left, at the offsets of the L-shaped block drawings; below and right
// with the further rows of their labels, above and left with those of every view.
void lblock_chain_below(datalib::DrawingFile& out, const ViewExtent& v, int row,
                        const std::vector<double>& spans, int side_factor, const LabelRows& rows);
void lblock_chain_above(datalib::DrawingFile& out, const ViewExtent& v, int row, int start,
                        const std::vector<double>& spans, int side_factor);
void lblock_chain_right(datalib::DrawingFile& out, const ViewExtent& v, int row,
                        const std::vector<double>& spans, int side_factor, const LabelRows& rows);
void lblock_chain_left(datalib::DrawingFile& out, const ViewExtent& v,
                       const std::vector<double>& spans, int side_factor);

// The further rows of the L-shaped block drawings: below the section up to its title,
// right of it up to the side view; right of the side view (past its second row) and
// of the plan up to the frame; below the plan (past its second row when it has one)
// up to its title.
LabelRows lblock_section_rows_below();
LabelRows lblock_section_rows_right();
LabelRows lblock_side_rows_right();
LabelRows lblock_plan_rows_below(bool second_row);
LabelRows lblock_plan_rows_right();

// Side view chains below and first row above: the counterforts and their haunches
// along the length; for a block without counterforts one span L below and none above.
void draw_counterfort_length_chains(const LBlockDrawingDimensions& d, datalib::DrawingFile& out);

}  // namespace sectdraw
