// The dimension drawings of sectdraw: one drawing per caisson, cellular block and
// L-shaped block, listed in the report document VXQKESON.PDT.
#pragma once

namespace sectdraw {

// Loads the three condition files, checks the drawn blocks, stamps the run date and
// time and writes the document with its drawings. Returns what the document writer
// returns.
int run_dimension_drawings();

// 0 after writing; -1 when no slot holds a block of type 2, 3 or 5, and then no file
// is created at all. Drawings are never turned.
int write_dimension_document();

}  // namespace sectdraw
