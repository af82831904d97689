// The bearing stage alone as a process, on a fixture named by the environment variable
// BEARING_FIXTURE; it ends as wallcalc ends, through the exit flag "0". The tests run
// it to answer the stage's Yes/No question and to see the run stop.
//
//   behind-base        the resultant 2 m behind the heel (d 14, B 12), option 1
//   at-the-heel        the resultant at the heel of a base 9.7 - 3.7 wide (d 6.000,
//                      B 5.999999999999999), option 1
//   clay-out-of-range  clay under design standard 1 with k B'' / c0 far above 4
#include <cstdio>
#include <cstdlib>
#include <string>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "tests/support/bearing_fixture.h"
#include "wallcalc/bearing/base_reaction.h"

int main() {
  using datalib::design;
  const char* name = std::getenv("BEARING_FIXTURE");
  const std::string fixture = name != nullptr ? name : "";
  testing_support::reset_bearing_state();
  testing_support::WallBase base;
  if (fixture == "behind-base") {
    base.resisting = 7000.0;
  } else if (fixture == "at-the-heel") {
    base.resisting = 3000.0;
    base.base_width = 9.7 - 3.7;
  } else if (fixture == "clay-out-of-range") {
    // The clay's top at elevation 0 (base at +3, DN1 3): c0 = c = 1, k B'' / c0 = 154.6.
    design.conditions.design_standard = 1;
    design.check_points[0].y = 3.0;
    datalib::BearingSection clay = testing_support::sandy_section();
    clay.ground_type = 3;
    clay.cohesion = 1.0;
    clay.cohesion_increase = 10.0;
    testing_support::set_sections({clay});
  } else {
    std::fprintf(stderr, "unknown fixture '%s'\n", fixture.c_str());
    return 2;
  }
  testing_support::set_wall_base(base);
  int result = wallcalc::compute_bearing_capacity_stage();
  std::printf("stage returned %d\n", result);
  datalib::exit_with_flag(0);
}
