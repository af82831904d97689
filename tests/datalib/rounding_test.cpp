// Rounding to a unit: the tie band, the modes and the sign.
#include "datalib/rounding.h"

#include <gtest/gtest.h>

#include <cfloat>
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
        // 1.2e14 units, below 10^15: still rounded.
        RoundingCase{123456789012.3456, 0.001, 0, 123456789012.346},
        // Mode 1: toward zero, forgiving 0.001 units below a whole count.
        RoundingCase{2.9995, 1, 1, 3}, RoundingCase{2.998, 1, 1, 2}, RoundingCase{-2.7, 1, 1, -2},
        RoundingCase{1.99449, 0.001, 1, 1.994},
        // Mode 2: away from zero, forgiving 0.001 units above a whole count.
        RoundingCase{3.0005, 1, 2, 3}, RoundingCase{3.002, 1, 2, 4}, RoundingCase{-3.2, 1, 2, -4},
        RoundingCase{0, 0.001, 2, 0}, RoundingCase{20.8331, 0.001, 2, 20.834}));

// Values that are not finite, or of 10^15 units or more, come back as they are in every
// mode, never through an undefined conversion. 1e300 / 0.001 is 1e303 units; 1e306 /
// 0.001 overflows to infinity; at 4e15 units the epsilon of mode 0 (10^(15 - 15) = 1)
// would have added a whole unit, giving 4000000000000001.
struct UnroundedCase {
  double value;
  double unit;
  double expected;
  friend void PrintTo(const UnroundedCase& c, std::ostream* os) {
    *os << c.value << " unit " << c.unit;
  }
};

class RoundToUnitUnrounded : public ::testing::TestWithParam<UnroundedCase> {};

TEST_P(RoundToUnitUnrounded, ReturnsNonFiniteAndHugeValuesAsTheyAre) {
  const UnroundedCase& c = GetParam();
  for (int mode : {datalib::kRoundNearest, datalib::kRoundDown, datalib::kRoundUp}) {
    const double rounded = datalib::round_to_unit(c.value, c.unit, mode);
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(rounded)) << "mode " << mode;
    } else {
      EXPECT_EQ(rounded, c.expected) << "mode " << mode;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundToUnitUnrounded,
    ::testing::Values(UnroundedCase{HUGE_VAL, 0.001, HUGE_VAL},
                      UnroundedCase{-HUGE_VAL, 0.001, -HUGE_VAL},
                      UnroundedCase{std::nan(""), 0.001, std::nan("")},
                      UnroundedCase{1e300, 0.001, 1e300}, UnroundedCase{-1e300, 0.001, -1e300},
                      UnroundedCase{1e300, 1, 1e300}, UnroundedCase{1e306, 0.001, 1e306},
                      UnroundedCase{DBL_MAX, 0.0001, DBL_MAX}, UnroundedCase{4e15, 1, 4e15}));

TEST_F(RoundToUnit, ASubnormalValueRoundsToZero) {
  // The smallest subnormal is 4.9e-324: its logarithm, -323.3, still makes a digit count.
  EXPECT_EQ(datalib::round_to_unit(4.9e-324, 0.001, datalib::kRoundNearest), 0.0);
  EXPECT_EQ(datalib::round_to_unit(-4.9e-324, 0.001, datalib::kRoundUp), 0.0);
}

TEST_F(RoundToUnit, ANegativeValueRoundingToNothingIsPlainZero) {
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
