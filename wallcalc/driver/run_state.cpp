// The one owner of the run state.
#include "wallcalc/driver/run_state.h"

namespace wallcalc {

RunState run;

int case_digit() { return run.trough_phase == 0 ? run.load_case : run.trough_case + 2; }

void reset_run_state() { run = RunState{}; }

}  // namespace wallcalc
