// Stages of wallcalc that are not built yet. Each does nothing, so that the driver
// runs every case in its full order; a stage's own file takes its place here.
#include "wallcalc/driver/stages.h"

namespace wallcalc {

int compute_lblock_case_values(int) { return 0; }
int write_deep_mixing_handoff_file() { return 0; }
int write_caisson_detail_handoff_file() { return 0; }
int write_lblock_handoff_file() { return 0; }

}  // namespace wallcalc
