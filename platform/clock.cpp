// Local date and time.
#include "platform/clock.h"

#include <ctime>

namespace platform {
namespace {
// While set, local_time returns this value instead of reading the machine's clock;
// set_clock_for_testing sets or clears it.
std::optional<LocalTime> fixed_time;
}

LocalTime local_time() {
  if (fixed_time) return *fixed_time;
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  // tm_year counts from 1900 and tm_mon from 0, so both are shifted to give a full year and a
  // month from 1.
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                   parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

void set_clock_for_testing(std::optional<LocalTime> fixed) { fixed_time = fixed; }

}  // namespace platform
