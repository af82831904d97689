// Case preparation: which surcharge strips take part (run.several_strips, run_state.h),
// the residual water level of a wave-trough case, and the snapshot of the inputs that
// the earth pressure stage rewrites.
#pragma once

#include <array>

#include "datalib/design_data.h"

namespace wallcalc {

// The inputs that the earth pressure stage rewrites, as read from the files.
struct InputSnapshot {
  datalib::BackfillSoilTable backfill;
  std::array<datalib::CheckPoint, datalib::kMaxCheckPoints> check_points{};
};

extern InputSnapshot saved_inputs;

// Marks the surcharge strips present and sets run.several_strips; a sloping backfill
// keeps strip 1 alone, reaching to the far end.
int prepare_case();
// The residual water level of the running wave-trough tide.
int prepare_trough_case();
// Mode 0 saves the backfill soil and the check points, any other mode puts them
// back.
int snapshot_inputs(int mode);

}  // namespace wallcalc
