// Wave data that the trough formulas cannot take, refused by wallcalc before it
// calculates: for the tides that run only, and each value only where the branch of
// the trough stage that runs works with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/encoding.h"
#include "tests/support/test_support.h"

namespace {

// Lines of the example's section B: tide 1 (H.W.L, +1.80) runs with H 3.0, T 8.0, the
// length worked out from the period, both sea beds at -10; tides 2 and 3 do not run;
// the formula p' = 0.5 w H (line 203 is 0).
constexpr int kFormulaLine = 203;
constexpr int kTideCheckedLine = 204;
constexpr int kWaveLengthSwitchLine = 217;
constexpr int kWaveHeightLine = 220;
constexpr int kWavePeriodLine = 221;
constexpr int kWaveLengthLine = 222;
constexpr int kSeabedHLine = 223;
constexpr int kSeabedDLine = 224;

using LineChanges = std::vector<std::pair<int, const char*>>;

void change_example_lines(const LineChanges& changes) {
  testing_support::copy_example_directory();
  std::vector<std::string> lines = testing_support::read_lines("vxqjkn.cal");
  for (const auto& [number, text] : changes) lines[number - 1] = text;
  testing_support::write_host_file("vxqjkn.cal", lines);
}

struct RefusedCase {
  const char* name;
  LineChanges changes;
  const char* message;
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

const RefusedCase kRefusedCases[] = {
    {"SeaBedAboveTheTide",
     {{kSeabedHLine, "2.00,0.00,0.00,0.00"}},
     "error: 条件設定ファイル (VXQJKN.CAL) の潮位1 (H.W.L) の海底面の高さ(h) (2) では"
     "引き波時の波圧が求められません。\n潮位より低い値を指定してください。\n"},
    {"SeaBedAtTheTide",
     {{kSeabedHLine, "1.80,0.00,0.00,0.00"}},
     "error: 条件設定ファイル (VXQJKN.CAL) の潮位1 (H.W.L) の海底面の高さ(h) (1.8) では"
     "引き波時の波圧が求められません。\n潮位より低い値を指定してください。\n"},
    {"NegativeWaveHeight",
     {{kWaveHeightLine, "-0.50,0.00,0.00,0.00"}},
     "error: 条件設定ファイル (VXQJKN.CAL) の潮位1 (H.W.L) の設計波高 (-0.5) では"
     "引き波時の波圧が求められません。\n0 以上の値を指定してください。\n"},
    {"PeriodZero",
     {{kWavePeriodLine, "0.00,0.00,0.00,0.00"}},
     "error: 条件設定ファイル (VXQJKN.CAL) の潮位1 (H.W.L) の周期 (0) では"
     "引き波時の波圧が求められません。\n波長を周期から求めるため、0 より大きい値を指定して"
     "ください。\n"},
    // The standing-wave formulas divide by the length: the breaking-wave formula with
    // 2H = 6 below the depth 11.8 at d.
    {"GivenLengthZeroOfAStandingWave",
     {{kFormulaLine, "1"},
      {kWaveLengthSwitchLine, "1,0,0,0"},
      {kWaveLengthLine, "0.00,0.00,0.00,0.00"}},
     "error: 条件設定ファイル (VXQJKN.CAL) の潮位1 (H.W.L) の波長 (0) では"
     "引き波時の波圧が求められません。\n0 より大きい値を指定してください。\n"},
    {"SeaBedAtTheTideOfAStandingWave",
     {{kFormulaLine, "1"},
      {kWaveLengthSwitchLine, "1,0,0,0"},
      {kWaveLengthLine, "80.00,0.00,0.00,0.00"},
      {kSeabedHLine, "1.80,0.00,0.00,0.00"}},
     "error: 条件設定ファイル (VXQJKN.CAL) の潮位1 (H.W.L) の海底面の高さ(h) (1.8) では"
     "引き波時の波圧が求められません。\n潮位より低い値を指定してください。\n"},
    {"SecondTideWhenItRuns",
     {{kTideCheckedLine, "1,1,0,0"}},
     "error: 条件設定ファイル (VXQJKN.CAL) の潮位2 (L.W.L) の海底面の高さ(h) (0) では"
     "引き波時の波圧が求められません。\n潮位より低い値を指定してください。\n"},
};

class RefusedWaveData : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWaveData, EndsTheRunNamingTheTideTheFieldAndTheValue) {
  testing_support::ScratchDirectory dir;
  change_example_lines(GetParam().changes);
  auto result = testing_support::run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, GetParam().message);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Values, RefusedWaveData, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct AcceptedCase {
  const char* name;
  LineChanges changes;
  friend void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }
};

// The uniform pressure p' = 0.5 w H (formula 0, or a breaking wave) with the length
// given works neither with the depth at the wall nor with the length: a sea bed at or
// above the tide and a length of 0 are no fault there. Tide 2 (L.W.L) lies at 0.00.
const AcceptedCase kAcceptedCases[] = {
    {"SeaBedAtATideAtZero",
     {{kTideCheckedLine, "0,1,0,0"},
      {kWaveLengthSwitchLine, "0,1,0,0"},
      {kWaveLengthLine, "0.00,80.00,0.00,0.00"},
      {kWaveHeightLine, "0.00,3.00,0.00,0.00"},
      {kSeabedHLine, "-10.00,0.00,0.00,0.00"}}},
    {"SeaBedAboveTheTide",
     {{kWaveLengthSwitchLine, "1,0,0,0"},
      {kWaveLengthLine, "80.00,0.00,0.00,0.00"},
      {kSeabedHLine, "5.00,0.00,0.00,0.00"}}},
    {"GivenLengthZero",
     {{kWaveLengthSwitchLine, "1,0,0,0"}, {kWaveLengthLine, "0.00,0.00,0.00,0.00"}}},
    // Formula 1 with 2H = 6 at or past the depth 1.8 + 1.0 at d: the wave breaks.
    {"BreakingWaveWithTheSeaBedAtTheTide",
     {{kFormulaLine, "1"},
      {kWaveLengthSwitchLine, "1,0,0,0"},
      {kWaveLengthLine, "80.00,0.00,0.00,0.00"},
      {kSeabedHLine, "1.80,0.00,0.00,0.00"},
      {kSeabedDLine, "-1.00,0.00,0.00,0.00"}}},
};

class AcceptedWaveData : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedWaveData, RunsToItsEnd) {
  testing_support::ScratchDirectory dir;
  change_example_lines(GetParam().changes);
  auto result = testing_support::run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "0\r\n");
}

INSTANTIATE_TEST_SUITE_P(UniformPressure, AcceptedWaveData, ::testing::ValuesIn(kAcceptedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A period of 0 is no fault when the length is given, and the tides that do not run,
// or every tide when the trough check is off, are not looked at.
TEST(WaveDataChecks, DataThatDoNotRunAreNotLookedAt) {
  const LineChanges cases[] = {
      {{kWaveLengthSwitchLine, "1,0,0,0"},
       {kWavePeriodLine, "0.00,0.00,0.00,0.00"},
       {kWaveLengthLine, "80.00,0.00,0.00,0.00"}},
      {{kTideCheckedLine, "1,0,2,0"}, {kSeabedHLine, "-10.00,9.00,9.00,9.00"}},
      {{202, "2"}, {kSeabedHLine, "5.00,0.00,0.00,0.00"}},
  };
  for (const LineChanges& changes : cases) {
    testing_support::ScratchDirectory dir;
    change_example_lines(changes);
    auto result = testing_support::run_program(WALLCALC_EXE);
    EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  }
}

}  // namespace
