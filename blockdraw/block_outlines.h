// The blocks of a block division drawing: outlines, cell and inner lines, letters, and
// the division of polygon and rectangular blocks into numbered pieces.
#pragma once

#include "datalib/drawing_file.h"

namespace blockdraw {

// Outline, inner lines and letter of every drawn block, in slot order; a letter that
// meets a line or a text of the drawing stands at the nearest clear place inside its
// block, or just outside it on a short leader where the block has no room.
int draw_block_outlines(datalib::DrawingFile& drawing, int kind);

// The pieces of every drawn polygon and rectangular block for the drawing kind, then
// the residual water level line across the section.
int draw_block_division(datalib::DrawingFile& drawing, int kind);

// The numbers of the pieces of the rectangle in the slot.
int draw_rectangle_division(datalib::DrawingFile& drawing, int block, int kind);

// One line between section points (m), of the given line kind, pen 1.
int draw_model_line(datalib::DrawingFile& drawing, double x1, double y1, double x2, double y2,
                    int line_kind);

// The piece number at the section point (m).
int draw_part_number(datalib::DrawingFile& drawing, double x, double y, int number);

}  // namespace blockdraw
