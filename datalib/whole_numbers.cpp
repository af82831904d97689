// Checked conversion of doubles to int.
#include "datalib/whole_numbers.h"

#include <cmath>
#include <limits>
#include <string>

#include "datalib/exit_flag.h"

namespace datalib {

std::optional<int> truncate_if_int(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double whole = std::trunc(value);
  // Both bounds are exact doubles, so the comparison itself cannot overflow.
  if (whole < static_cast<double>(std::numeric_limits<int>::min()) ||
      whole > static_cast<double>(std::numeric_limits<int>::max()))
    return std::nullopt;
  return static_cast<int>(whole);
}

int truncate_to_int(double value, std::string_view what) {
  if (const std::optional<int> whole = truncate_if_int(value)) return *whole;
  std::string text(what);
  text += "が数値になりません。";
  fail_with_error(text);
}

}  // namespace datalib
