// The main driver of wallcalc: loading, start-up steps and the case loops.
#pragma once

namespace wallcalc {

struct DriverState {
  int has_lblock = 0;         // an L-shaped block belongs to the wall at some check point
  int has_caisson_block = 0;  // the same for a caisson
};

extern DriverState driver;

// Runs every case of the design calculation.
int run_design_calculation();

// The flags has_lblock and has_caisson_block from the blocks and check points.
void set_block_flags();

// A stage whose diagram is listed in the stage's own document: the stage, then its
// diagram into the document it leaves open, then the document's end.
int run_dynamic_water_stage();
int run_negative_wave_stage();

}  // namespace wallcalc
