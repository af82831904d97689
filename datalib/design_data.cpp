// The one owner of the process-wide design data.
#include "datalib/design_data.h"

namespace datalib {

DesignData design;

void reset_design_data() { design = DesignData{}; }

}  // namespace datalib
