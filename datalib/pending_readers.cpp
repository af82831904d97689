// Readers of the design data library that are not built yet: they read nothing.
#include "datalib/condition_files.h"

namespace datalib {

int read_wall_blocks() { return 0; }
int read_check_points() { return 0; }

}  // namespace datalib
