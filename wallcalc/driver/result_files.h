// The per-case result files that the host reads: VXQCHK.DAT (stability, toe pressure
// and bearing capacity against what is required) and VXQHSK.DAT (the loads and the
// reaction at the wall base).
#pragma once

namespace wallcalc {

// Appending 0 creates the file with its head (the first case of the run); 1 appends
// the block of the case that has just run.
int write_stability_check_file(int appending);
int write_bearing_check_file(int appending);

}  // namespace wallcalc
