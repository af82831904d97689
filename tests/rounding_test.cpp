// Rounding to a unit: the tie band, the modes and the sign.
#include "datalib/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

struct RoundingCase {
  double value;
  double unit;
  int mode;
  double expected;
  friend void PrintTo(const RoundingCase& c, std::ostream* os) {
    *os << c.value << " unit " << c.unit << " mode " << c.mode;
  }
};

class RoundToUnit : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundToUnit, GivesTheExpectedMultiple) {
  const RoundingCase& c = GetParam();
  EXPECT_DOUBLE_EQ(datalib::round_to_unit(c.value, c.unit, c.mode), c.expected)
      << c.value << " / " << c.unit << " mode " << c.mode;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToUnit,
    ::testing::Values(
        // Mode 0: ties go to the even count, inside a band of 0.0001 units.
        RoundingCase{2.5, 1, 0, 2}, RoundingCase{3.5, 1, 0, 4}, RoundingCase{-2.5, 1, 0, -2},
        RoundingCase{2.50005, 1, 0, 2}, RoundingCase{2.5002, 1, 0, 3},
        RoundingCase{2.4998, 1, 0, 2}, RoundingCase{1.2345, 0.001, 0, 1.234},
        RoundingCase{1.2355, 0.001, 0, 1.236}, RoundingCase{0, 0.001, 0, 0},
        RoundingCase{-7.8126, 0.001, 0, -7.813}, RoundingCase{123456.7891, 0.001, 0, 123456.789},
        // Mode 1: toward zero, forgiving 0.001 units below a whole count.
        RoundingCase{2.9995, 1, 1, 3}, RoundingCase{2.998, 1, 1, 2},
        RoundingCase{-2.7, 1, 1, -2}, RoundingCase{1.99449, 0.001, 1, 1.994},
        // Mode 2: away from zero, forgiving 0.001 units above a whole count.
        RoundingCase{3.0005, 1, 2, 3}, RoundingCase{3.002, 1, 2, 4},
        RoundingCase{-3.2, 1, 2, -4}, RoundingCase{0, 0.001, 2, 0},
        RoundingCase{20.8331, 0.001, 2, 20.834}));

TEST(RoundToUnitSign, ANegativeValueRoundingToNothingIsPlainZero) {
  for (int mode : {datalib::kRoundNearest, datalib::kRoundDown}) {
    double rounded = datalib::round_to_unit(-0.0004, 0.001, mode);
    EXPECT_EQ(rounded, 0.0);
    EXPECT_FALSE(std::signbit(rounded)) << "mode " << mode;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%8.3f", datalib::round_to_unit(-0.0002, 0.001, 0));
  EXPECT_STREQ(text, "   0.000");
}

}  // namespace
