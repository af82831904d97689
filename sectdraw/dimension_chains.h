// Dimension chains: a straight dimension line along one side of a view, divided
// into consecutive spans, each labelled with its length in metres.
//
// A span of 0 or less is a placeholder: not drawn, not labelled. Every span length
// and every running sum of lengths goes to the sheet separately, as
// trunc(length * scale). Labels alternate sides (side_factor -1) or stay on the side
// of smaller sheet y (+1); a label too wide for its span moves into a neighbouring
// span by the placement rules of the writer.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "datalib/drawing_file.h"

namespace sectdraw {

// The span array of one chain: count zeros (room for one more), filled by the caller;
// a failed allocation ends the run with "メモリー(kan)が確保できません".
std::vector<double> allocate_span_array(int count);
// A span array holding the given spans.
std::vector<double> span_array(std::initializer_list<double> spans);

// A length label: the value in the format ("%1.2f", "%1.3f"), whole at any length.
std::string format_span_label(const char* format, double value);

// The writers: inner marks, arrowheads and labels. (x, y) is the left end of a
// horizontal chain's dimension line, the lower end of a vertical one's. Return 0.
// Tick chains label with "%1.2f", arrow chains with "%1.3f" and add arrowheads at
// both ends of every span of 100 units or more.
int draw_tick_dimension_chain_x(int x, int y, std::span<const double> spans, int side_factor,
                                diagrams::DrawingFile& out);
int draw_tick_dimension_chain_y(int x, int y, std::span<const double> spans, int side_factor,
                                diagrams::DrawingFile& out);
int draw_arrow_dimension_chain_x(int x, int y, std::span<const double> spans, int side_factor,
                                 diagrams::DrawingFile& out);
int draw_arrow_dimension_chain_y(int x, int y, std::span<const double> spans, int side_factor,
                                 diagrams::DrawingFile& out);

enum class ChainMarks { kTicks, kArrows };

// A chain with its frame: the extension marks at its start and its end (across the
// line, from mark_from to mark_to), the dimension line at line_at, then the writer.
// A horizontal chain starts at x = start and runs right; a vertical chain starts at
// y = start and runs up.
void draw_chain_x(diagrams::DrawingFile& out, ChainMarks marks, int start, int mark_from,
                  int mark_to, int line_at, std::span<const double> spans, int side_factor);
void draw_chain_y(diagrams::DrawingFile& out, ChainMarks marks, int start, int mark_from,
                  int mark_to, int line_at, std::span<const double> spans, int side_factor);

}  // namespace sectdraw
