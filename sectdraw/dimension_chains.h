// Dimension chains: a straight dimension line along one side of a view, divided
// into consecutive spans, each labelled with its length in metres.
//
// A span of 0 or less is a placeholder: not drawn, not labelled. Every span length
// and every running sum of lengths goes to the sheet separately, as
// trunc(length * scale). Labels alternate sides (side_factor -1) or stay on the side
// of smaller sheet y (+1); a label too wide for its span moves into a neighbouring
// span by the placement rules of the writer. In a drawing a label whose place collides
// with a text placed before it (a view title, a label of this or an earlier chain)
// takes the other side of its line, else a further row away from the view, else it is
// pushed along a row by the least that clears it. The further rows start past the
// last chain on that side of the view and end before the view's title, the next view,
// the title strip or the frame. A drawing without such a collision is written as the
// placement rules alone give it.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datalib/drawing_file.h"
#include "sectdraw/drawing_state.h"

namespace sectdraw {

// The span array of one chain: count zeros (room for one more), filled by the caller;
// a failed allocation ends the run with "メモリー(kan)が確保できません".
std::vector<double> allocate_span_array(int count);
// A span array holding the given spans.
std::vector<double> span_array(std::initializer_list<double> spans);

// A length label: the value in the format ("%1.2f", "%1.3f"), whole at any length.
std::string format_span_label(const char* format, double value);

// The writers: inner marks, arrowheads and labels. (x, y) is the left end of a
// horizontal chain's dimension line, the lower end of a vertical one's.
// Tick chains label with "%1.2f", arrow chains with "%1.3f" and add arrowheads at
// both ends of every span of 100 units or more.
int draw_tick_dimension_chain_x(int x, int y, std::span<const double> spans, int side_factor,
                                datalib::DrawingFile& out);
int draw_tick_dimension_chain_y(int x, int y, std::span<const double> spans, int side_factor,
                                datalib::DrawingFile& out);
int draw_arrow_dimension_chain_x(int x, int y, std::span<const double> spans, int side_factor,
                                 datalib::DrawingFile& out);
int draw_arrow_dimension_chain_y(int x, int y, std::span<const double> spans, int side_factor,
                                 datalib::DrawingFile& out);

enum class ChainMarks { kTicks, kArrows };

// The further rows of a chain's labels, as the reference across the line (y of a
// horizontal chain's labels, x of a vertical one's): from first on, step apart (away
// from the view), while a label stays on this side of limit.
struct LabelRows {
  int first = 0;
  int step = 0;
  int limit = 0;
};

// A chain with its frame: the extension marks at its start and its end (across the
// line, from mark_from to mark_to), the dimension line at line_at, then the writer,
// whose labels keep clear of the texts placed before them by the rows given.
// A horizontal chain starts at x = start and runs right; a vertical chain starts at
// y = start and runs up.
void draw_chain_x(datalib::DrawingFile& out, ChainMarks marks, int start, int mark_from,
                  int mark_to, int line_at, std::span<const double> spans, int side_factor,
                  const LabelRows& rows);
void draw_chain_y(datalib::DrawingFile& out, ChainMarks marks, int start, int mark_from,
                  int mark_to, int line_at, std::span<const double> spans, int side_factor,
                  const LabelRows& rows);

// The further rows of the chains on one side of a view: below and right past the
// second row's line when the view has a second row there, else past the first row's
// labels; below up to the view's title, right up
// to the limit; above past the second row's labels, up to the title strip; left past
// the first row's labels, up to the frame.
LabelRows rows_below(const ViewExtent& v, bool second_row);
LabelRows rows_above(const ViewExtent& v);
LabelRows rows_right(const ViewExtent& v, bool second_row, int limit);
LabelRows rows_left(const ViewExtent& v);

// A view's title and its chains (drawn by `chains`). The title stands at the view's
// title drop unless the labels of its chains below the view need further rows than
// that leaves them: then it moves down by whole rows, at most to deepest_drop, as far
// as puts every label by its span (or, when no drop does, the fewest away from it).
void draw_view_dimensions(datalib::DrawingFile& out, ViewExtent& view, std::string_view title,
                          int deepest_drop, const std::function<void()>& chains);
// The deepest drops of the titles: the section's keeps clear of the plan under it, the
// side view's and the plan's of the frame; none moves down more than four rows.
int section_deepest_title_drop();
int deepest_title_drop(const ViewExtent& v);

// The limits of the rows right of a view: the frame's right edge, and the left edge
// of the side view right of the section, each less a clearance.
int frame_right_limit();
int side_view_left_limit();

}  // namespace sectdraw
