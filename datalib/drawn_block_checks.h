// Checks of the blocks that the drawing programs draw, made right after loading and
// before any file is written.
#pragma once

namespace datalib {

// The section of a caisson or cellular block draws its cell lines from the stored
// outline points after the outline: 6 per cell column for a caisson, 4 for a
// cellular block. A slot whose outline count leaves no room for them in the 148
// stored points is refused with the readers' message, naming the range that fits.
void check_drawn_block_outlines();

}  // namespace datalib
