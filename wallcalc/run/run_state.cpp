// The one owner of the run state.
#include "wallcalc/run/run_state.h"

#include "datalib/design_data.h"

namespace wallcalc {

RunState run;

int case_digit() { return run.trough_phase == 0 ? run.load_case : run.trough_case + 2; }

const std::string& case_title() { return run.case_titles[run.load_case]; }

const std::string& trough_tide_name() { return datalib::design.wave.tide_name[run.trough_case]; }

}  // namespace wallcalc
