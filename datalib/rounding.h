// Rounding to a multiple of a unit: the digits of every report pass through here.
#pragma once

namespace datalib {

inline constexpr int kRoundNearest = 0;  // ties to even inside a tolerance band
inline constexpr int kRoundDown = 1;     // toward zero
inline constexpr int kRoundUp = 2;       // away from zero

// Rounds the magnitude of value / unit by the mode and puts the sign back; the unit
// must be positive. A value that is not finite, or of 10^15 units or more, is returned
// as it is.
double round_to_unit(double value, double unit, int mode);

// The rounding of nearly every result before it is stored or printed: to 0.001,
// to nearest.
inline double round_to_thousandth(double value) {
  return round_to_unit(value, 0.001, kRoundNearest);
}
// The same toward zero and away from zero: a safety factor or an allowed value is never
// stated larger than it is, an acting eccentricity or pressure never smaller.
inline double round_down_to_thousandth(double value) {
  return round_to_unit(value, 0.001, kRoundDown);
}
inline double round_up_to_thousandth(double value) { return round_to_unit(value, 0.001, kRoundUp); }

}  // namespace datalib
