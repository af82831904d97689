// The state that the bearing stage reads, set directly: one check point (the wall
// base) with its load totals and base width, the design conditions and the switches.
#pragma once

#include <initializer_list>

#include "datalib/design_data.h"

namespace testing_support {

// Every record of the run back to its start (reset_run_records), then: one
// check point at elevation -10, residual water level 0.5, allowable toe pressure
// 500 / 600, run stamp 8 3 5 9 7 3, data name "TEST01", mark 2-6, no section.
void reset_bearing_state();

struct WallBase {
  double v = 500.0;           // sum V, slot 18
  double h = 0.0;             // sum H, slot 19
  double resisting = 2500.0;  // sum M_R, slot 20
  double overturning = 0.0;   // sum M_D, slot 21
  double base_width = 12.0;
};
void set_wall_base(const WallBase& base);

// A sandy section (type 1) under the mound: DS1 2, DS2 1, DN1 3, DN2 1; moist weights
// 18 (mound), 19 (subsoil), 17 (cover), all submerged weights 10; beta 0.5, Nr 20,
// Nq 25, phi 35, no N-value formula; c 20, k 2; SCP alpha 0.3, phi_s 30, gamma_s 10,
// Nrs 20, Nqs 25, cs 20, ks 2. Safety factors 2.5 (normal) for all three kinds.
datalib::BearingSection sandy_section();
// Puts the sections in and sets the section count.
void set_sections(std::initializer_list<datalib::BearingSection> sections);

}  // namespace testing_support
