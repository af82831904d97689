// Messages of refused values.
#include "datalib/value_checks.h"

#include <cstdio>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"

namespace datalib {

// Builds the subject that reject_value and reject_real put before " (<value>) が範囲外です。": the blocks
// file, the block's letter from block_letter(slot), then what.
std::string block_value_name(int slot, std::string_view what) {
  std::string text = "ブロックデータファイル (VXQBLK.CAL) のブロック";
  text += block_letter(slot);
  text += " の";
  text += what;
  return text;
}

namespace {

// The shared tail of both refusals: the value is shown as the caller's text, not reformatted, and
// range is inserted as given.
[[noreturn]] void reject_with_range(std::string_view what, std::string_view value,
                                    const char* range) {
  std::string text(what);
  text += " (";
  text += value;
  text += ") が範囲外です。\n";
  text += range;
  text += " の値を指定してください。";
  fail_with_error(text);
}

}  // namespace

void reject_value(std::string_view what, std::string_view value, long long low, long long high) {
  char range[96];
  // Both bounds of long long take at most 20 characters each, and "～" takes 3 bytes in UTF-8, so
  // 96 bytes always hold the range.
  std::snprintf(range, sizeof range, "%lld～%lld", low, high);
  reject_with_range(what, value, range);
}

void reject_real(std::string_view what, std::string_view value, double limit) {
  char range[96];
  // "%.15g" prints the limit 1.0e6 without an exponent, because its exponent is below the
  // precision: "-1000000～1000000".
  std::snprintf(range, sizeof range, "%.15g～%.15g", -limit, limit);
  reject_with_range(what, value, range);
}

void check_range(std::string_view what, long long value, long long low, long long high) {
  // The value is shown through std::to_string, so it appears in the message as plain decimal
  // digits.
  if (value < low || value > high) reject_value(what, std::to_string(value), low, high);
}

}  // namespace datalib
