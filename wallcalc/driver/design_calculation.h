// The main driver of wallcalc: loading, start-up steps and the case loops.
#pragma once

#include <array>

namespace wallcalc {

// Per-case copies for the hand-off files, indexed by the load case (0 normal,
// 1 seismic); the wave-trough cases do not write them.
struct DeepMixingHandoff {
  double base_x = 0.0;            // x of the last check point
  double base_y = 0.0;            // its elevation
  double reaction_width = 0.0;
  double load_inclination = 0.0;  // degrees
  double q1 = 0.0;
  double mound_submerged_weight = 0.0;  // gamma_a' of the first bearing section
  double dynamic_water_force = 0.0;
  double dynamic_water_arm = 0.0;
};

struct CaissonHandoff {
  double q1 = 0.0;
  double q2 = 0.0;
  double reaction_width = 0.0;
  int reaction_distribution = 0;
};

struct DriverState {
  int has_lblock = 0;         // an L-shaped block belongs to the wall at some check point
  int has_caisson_block = 0;  // the same for a caisson
  std::array<DeepMixingHandoff, 2> deep_mixing_handoff{};
  std::array<CaissonHandoff, 2> caisson_handoff{};
};

extern DriverState driver;

// Runs every case of the design calculation. Returns 0.
int run_design_calculation();

// The flags has_lblock and has_caisson_block from the blocks and check points.
void set_block_flags();

// A stage whose diagram is listed in the stage's own document: the stage, then its
// diagram into the document it leaves open, then the document's end. Each returns 0.
int run_dynamic_water_stage();
int run_negative_wave_stage();

}  // namespace wallcalc
