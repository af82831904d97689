// Checks of the blocks that the drawing programs draw, made right after loading and
// before any file is written: no line of a drawing may reach past the points a block
// stores.
#pragma once

namespace datalib {

// The section of a caisson or cellular block draws its cell lines from the stored
// outline points after the outline: 6 per cell column for a caisson, 4 for a cellular
// block, within the 148 stored points. An L-shaped block other than the one with the
// inclined front wall (sub-type 3) draws its inner lines through the six points after
// its outline, within the 74. A slot whose outline count leaves no room for them is
// refused with the readers' message on its outline point count ("外形点数"), naming
// the range that fits. Every slot of these types is checked, in the wall or not.
void check_drawn_block_outlines();

}  // namespace datalib
