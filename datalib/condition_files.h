// The readers of the three design condition files of the working directory.
//
// Each reads its file once into the shared design data (design_data.h) and returns 0;
// a missing file, a number that does not fit its field (a real past the range of its
// type, an integer past the range of int or of a 16-bit field), or a count that would
// take a later stage past its arrays, ends the process through the error path.
#pragma once

namespace datalib {

int read_design_conditions();  // vxqjkn.cal
int read_wall_blocks();        // vxqblk.cal
int read_check_points();       // vxqknt.cal

}  // namespace datalib
