// Checks of the blocks that the drawing programs draw, made once after loading: no
// line of a drawing may reach past the points a block stores.
#pragma once

namespace datalib {

// For every block that takes part in the wall (block_participates): the cell lines of
// a caisson (6 points per cell across) or a cellular block (4 points per cell across),
// which follow the outline points, must end within the 148 stored points; the inner
// lines of an L-shaped block other than sub-type 3, the six points after its outline,
// within the 74. A block that would pass them is refused with the readers' range
// message on its outline point count ("外形点数"), giving the highest count the cells
// leave room for. Returns 0.
int check_drawn_block_outlines();

}  // namespace datalib
