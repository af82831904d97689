// Case preparation: which surcharge strips take part, the residual water level of a
// wave-trough case, and the snapshot of the inputs that the earth pressure stage
// rewrites. prepare_case, prepare_trough_case and snapshot_inputs are stages of the
// driver (stages.h).
#pragma once

namespace wallcalc {

// 1 when at least two of the surcharge strips 1 to 3 are present and the backfill
// slope is 0, else 0; set by prepare_case.
extern int several_strips;

}  // namespace wallcalc
