// Stages of wallcalc that are not built yet. Each does nothing, so that the driver
// runs every case in its full order; a stage's own file takes its place here.
#include "wallcalc/driver/stages.h"

namespace wallcalc {

int draw_external_force_summary() { return 0; }
int draw_ground_reaction_diagram() { return 0; }
int draw_check_conditions_diagram() { return 0; }

}  // namespace wallcalc
