// Beside and around the section of a block division drawing: the column of level
// marks (water levels, top and bottom of the drawn blocks) and the two dimension
// chains of the construction points.
#pragma once

#include "blockdraw/sheet_geometry.h"
#include "datalib/drawing_file.h"

namespace blockdraw {

inline constexpr int kUpperChain = 0;
inline constexpr int kLowerChain = 1;

// The five level marks, highest first, each with its leader and elevation label, the
// water levels with their symbol.
int draw_block_level_marks(datalib::DrawingFile& drawing);

// The water level symbol with its apex at (u, v) on the sheet.
int draw_level_water_symbol(datalib::DrawingFile& drawing, int u, int v);

// A layout step after the scale and the wall levels: when a label of either chain
// finds no row inside the frame at the scale the area gives, the section is laid out
// at the largest of 99 %, 98 %, ... of that scale at which every label finds one (a
// smaller section leaves more room beyond its ends and above and below it, while the
// labels keep their size). With no such scale the layout stays.
int fit_drawing_scale_to_chains();

// The chain of the construction points of the upper or lower chain, with its overall
// dimension when it has more than one segment (the lower chain's overall label beyond
// its line where a label of the chain would meet it on the near side). Returns -1 for
// a chain of fewer than two points, which draws nothing, else 0.
int draw_dimension_chain(datalib::DrawingFile& drawing, int chain);

// The texts and lines that the level marks and both chains put on the sheet at the
// layout as it stands: what is drawn before them keeps clear of them.
SheetRecord level_marks_and_chains();

}  // namespace blockdraw
