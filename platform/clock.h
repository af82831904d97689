// Local date and time of the machine, with a seam for tests.
#pragma once

#include <optional>

namespace platform {

struct LocalTime {
  int year = 0;  // full year, e.g. 2008
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

LocalTime local_time();

// Tests fix the clock so that whole documents compare byte for byte; nullopt
// returns to the real clock. Not reachable from the programs' input.
void set_clock_for_testing(std::optional<LocalTime> fixed);

}  // namespace platform
