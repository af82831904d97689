// The safety factors that the bearing capacities are divided by: refused by wallcalc
// when not positive, for the ground types of the sections in use and the cases that run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::base_conditions_lines;
using testing_support::read_bytes;

// Line numbers of the design conditions file: the seismic check, the count of
// sections, the sandy ground factors and the ground type of sections 1 and 2.
constexpr int kSeismicCheckLine = 7;
constexpr int kSectionCountLine = 18;
constexpr int kSandyFactorLine = 24;
constexpr int kFirstGroundTypeLine = 42;
constexpr int kSecondGroundTypeLine = 62;

struct FactorCase {
  const char* name;
  std::vector<std::pair<int, std::string>> lines;
  std::string message;  // empty: accepted
  friend void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }
};

class BearingSafetyFactor : public ::testing::TestWithParam<FactorCase> {};

// The base file has no section D: the clay and improved ground factors are 0 there.
TEST_P(BearingSafetyFactor, IsCheckedWhenLoaded) {
  const FactorCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  // The example's blocks and check points, which wallcalc reads before it checks.
  testing_support::copy_example_directory();
  std::vector<std::string> lines = base_conditions_lines();
  for (const auto& [number, text] : c.lines) lines[number - 1] = text;
  testing_support::write_host_file("vxqjkn.cal", lines);
  if (c.message.empty()) {
    datalib::reset_design_data();
    EXPECT_EQ(datalib::read_design_conditions(), 0);
    datalib::check_design_conditions_for_calculation();  // returns
    return;
  }
  auto result = testing_support::run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "error: " + c.message + "\n");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Factors, BearingSafetyFactor,
    ::testing::Values(
        FactorCase{
            "ClayWithoutFactor",
            {{kFirstGroundTypeLine, "3"}},
            "条件設定ファイル (VXQJKN.CAL) の安全率 支持力(粘性土) 常時 (0) が 0 以下です。\n"
            "Ａ断面の支持力の計算に使うため、0 より大きい値を指定してください。"},
        FactorCase{
            "ImprovedGroundOfTheSecondSection",
            {{kSectionCountLine, "2"}, {kFirstGroundTypeLine, "1"}, {kSecondGroundTypeLine, "5"}},
            "条件設定ファイル (VXQJKN.CAL) の安全率 支持力(SCP地盤) 常時 (0) が 0 以下です。\n"
            "Ｂ断面の支持力の計算に使うため、0 より大きい値を指定してください。"},
        FactorCase{
            "NegativeSeismicSandyFactor",
            {{kFirstGroundTypeLine, "1"}, {kSandyFactorLine, "2.5,-1.5"}},
            "条件設定ファイル (VXQJKN.CAL) の安全率 支持力(砂質土) 地震時 (-1.5) が 0 以下です。\n"
            "Ａ断面の支持力の計算に使うため、0 より大きい値を指定してください。"},
        // The seismic factor is not used without the seismic case.
        FactorCase{
            "SeismicFactorUnusedWithoutSeismicCase",
            {{kFirstGroundTypeLine, "1"}, {kSandyFactorLine, "2.5,0"}, {kSeismicCheckLine, "0"}},
            ""},
        // Sandy ground needs no clay factor; a section beyond the count needs none.
        FactorCase{"OnlyTheFactorsOfTheSectionsInUse",
                   {{kFirstGroundTypeLine, "1"}, {kSecondGroundTypeLine, "3"}},
                   ""},
        // Ground type 0 gets no pages, so no factor.
        FactorCase{"NoGroundType", {{kFirstGroundTypeLine, "0"}, {kSandyFactorLine, "0,0"}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
