// Checked conversion of doubles to int: truncation, and the values that have none.
#include "datalib/whole_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/test_support.h"

namespace {

// The ends of the int range are reached from fractions beyond them, since truncation toward zero
// brings them back inside.
TEST(WholeNumbers, TruncatesTowardZero) {
  EXPECT_EQ(datalib::truncate_if_int(2.999), 2);
  EXPECT_EQ(datalib::truncate_if_int(-2.999), -2);
  EXPECT_EQ(datalib::truncate_if_int(2147483647.9), 2147483647);
  EXPECT_EQ(datalib::truncate_if_int(-2147483648.9), -2147483648);
}

TEST(WholeNumbers, HasNoWholeNumberPastTheRangeOrNotFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  // The two whole numbers each lie one step past the int range, one above it and one below.
  for (double v : {inf, -inf, std::nan(""), 2147483648.0, -2147483649.0, 1e300})
    EXPECT_FALSE(datalib::truncate_if_int(v).has_value()) << v;
}

// The run exits with code 1, its message naming the quantity, and leaves "-1" with CR LF in
// mode.flg.
TEST(WholeNumbersDeathTest, EndsTheRunNamingTheQuantity) {
  testing_support::ScratchDirectory dir;
  EXPECT_EXIT(datalib::truncate_to_int(std::numeric_limits<double>::infinity(), "SCALE"),
              ::testing::ExitedWithCode(1), "SCALE");
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

}  // namespace
