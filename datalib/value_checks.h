// Refusal of values that later stages cannot take: counts past the capacity of their
// arrays, and numbers past the range of their fields.
//
// The condition files are checked when they are loaded, so that no stage ever indexes
// past an array; a refused value ends the run through the error path with a message
// that names the file, the record and the value.
#pragma once

#include <string>
#include <string_view>

namespace datalib {

inline constexpr long long kInt16Low = -32768;
inline constexpr long long kInt16High = 32767;
inline constexpr long long kIntLow = -2147483648LL;
inline constexpr long long kIntHigh = 2147483647LL;

// The name of a value of block slot (from 0) in the blocks file, for a message:
// "ブロックデータファイル (VXQBLK.CAL) のブロック<letter> の<what>".
std::string block_value_name(int slot, std::string_view what);

// Ends the run: "<what> (<value>) が範囲外です。" and the range to give.
[[noreturn]] void reject_value(std::string_view what, std::string_view value, long long low,
                               long long high);

// Ends the run: "<what> (<value>) が範囲外です。" and the range -limit ... limit of a
// real field to give, in up to 15 significant digits ("-1000000～1000000").
[[noreturn]] void reject_real(std::string_view what, std::string_view value, double limit);

// Refuses a count outside low ... high.
void check_range(std::string_view what, long long value, long long low, long long high);

}  // namespace datalib
