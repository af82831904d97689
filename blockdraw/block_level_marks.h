// Beside and around the section of a block division drawing: the column of level
// marks (water levels, top and bottom of the drawn blocks) and the two dimension
// chains of the construction points.
#pragma once

#include "datalib/drawing_file.h"

namespace blockdraw {

inline constexpr int kUpperChain = 0;
inline constexpr int kLowerChain = 1;

// The five level marks, highest first, each with its leader and elevation label, the
// water levels with their symbol. Returns 0.
int draw_block_level_marks(diagrams::DrawingFile& drawing);

// The water level symbol with its apex at (u, v) on the sheet. Returns 0.
int draw_level_water_symbol(diagrams::DrawingFile& drawing, int u, int v);

// The chain of the construction points of the upper or lower chain, with its overall
// dimension when it has more than one segment. Returns -1 for a chain of fewer than
// two points, which draws nothing, else 0.
int draw_dimension_chain(diagrams::DrawingFile& drawing, int chain);

}  // namespace blockdraw
