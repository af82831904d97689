// The one conversion of a computed double to a whole number: drawing units, digit
// counts, table widths. A value that is not finite, or past the range of int, never
// reaches a cast: the run ends through the error path, naming what was converted.
#pragma once

#include <optional>
#include <string_view>

namespace datalib {

// The value truncated toward zero, or nothing when it is not finite or its truncation
// lies outside the range of int.
std::optional<int> truncate_if_int(double value);

// The value truncated toward zero; a value without such a whole number ends the run
// with "<what>が数値になりません。".
int truncate_to_int(double value, std::string_view what);

}  // namespace datalib
