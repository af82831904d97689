// Loading the design data and switch files of wallcalc, as a process: each missing
// file and each refused value with its exact message, mode.flg "-1" and exit code 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/encoding.h"
#include "tests/test_support.h"

namespace {

using testing_support::read_bytes;
using testing_support::run_program;

const std::string kInstallHint = "インストールが正常に行われていない可能性があります。\n";

struct MissingCase {
  const char* file;
  std::string message;
  friend void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.file; }
};

class MissingFile : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingFile, EndsTheRunWithItsMessage) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  ASSERT_EQ(std::remove(GetParam().file), 0);
  auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, GetParam().message);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

// A directory under the file's name opens on this platform and would read as an empty
// file: it is a missing file, with that file's message.
TEST_P(MissingFile, ADirectoryInItsPlaceIsMissing) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  ASSERT_EQ(std::remove(GetParam().file), 0);
  std::filesystem::create_directory(GetParam().file);
  auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, GetParam().message);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, MissingFile,
    ::testing::Values(
        MissingCase{"vxqjkn.cal",
                    "error: 条件設定ファイル (VXQJKN.CAL) が見つかりません。\n" + kInstallHint},
        MissingCase{"vxqblk.cal",
                    "error: 初期条件設定ファイル (VXQBLK.INR) が見つかりません。\n" + kInstallHint},
        MissingCase{"vxqknt.cal",
                    "error: 初期条件設定ファイル (VXQKNT.INR) が見つかりません。\n" + kInstallHint},
        MissingCase{"DOATSU", "error: 土圧ＳＷファイル[DOATSU]が見つかりません\n"},
        MissingCase{"YOUATSU", "error: 揚圧力ＳＷファイル[YOUATSU]が見つかりません\n"},
        MissingCase{"JIBAN", "error: 地盤反力ＳＷファイル[JIBAN]が見つかりません\n"},
        MissingCase{"KESON", "error: ケーソンＳＷファイル[KESON]が見つかりません\n"}),
    [](const auto& info) {
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

TEST(MissingFile, HenshinMissingIsNoError) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::remove("HENSHIN");
  auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
}

// Replaces line number (1-based) of a CR LF file.
void replace_line(const std::string& name, int number, const std::string& text) {
  std::string bytes = read_bytes(name);
  size_t begin = 0;
  for (int i = 1; i < number; ++i) begin = bytes.find("\r\n", begin) + 2;
  size_t end = bytes.find("\r\n", begin);
  testing_support::write_bytes(name, bytes.substr(0, begin) + text + bytes.substr(end));
}

struct RefusedCase {
  const char* name;
  const char* file;
  int line;
  const char* text;
  std::string message;
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedValue : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedValue, EndsTheRunNamingFileRecordAndValue) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  replace_line(GetParam().file, GetParam().line, GetParam().text);
  auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, GetParam().message);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

// Lines of the example files: block A (the caisson) starts at line 3, its cell count
// across is its line 11; block B (the superstructure) starts at line 66, its vertex
// count is its line 11; check point B starts at line 24, its wall-back point count is
// its line 8.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedValue,
    ::testing::Values(
        RefusedCase{"CellsAcross", "vxqblk.cal", 13, "9",
                    "error: ブロックデータファイル (VXQBLK.CAL) のブロックA のセル数(横断方向) (9) "
                    "が範囲外です。\n1～8 の値を指定してください。\n"},
        RefusedCase{"VertexCountPastInt16", "vxqblk.cal", 76, "40000",
                    "error: ブロックデータファイル (VXQBLK.CAL) のブロックB の頂点数 (40000) "
                    "が範囲外です。\n-32768～32767 の値を指定してください。\n"},
        RefusedCase{"VertexCount", "vxqblk.cal", 76, "119",
                    "error: ブロックデータファイル (VXQBLK.CAL) のブロックB の頂点数 (119) "
                    "が範囲外です。\n0～118 の値を指定してください。\n"},
        RefusedCase{"WallPoints", "vxqknt.cal", 31, "17",
                    "error: 検討点データファイル (VXQKNT.CAL) の検討点B の土圧作用点数 (17) "
                    "が範囲外です。\n0～16 の値を指定してください。\n"},
        // Check point B's wall-back y (its line 11, file line 34) with the third of its
        // three points above the second.
        RefusedCase{"RisingWallPoints", "vxqknt.cal", 34, "3.000,-10.000,2.000,0.000",
                    "error: 検討点データファイル (VXQKNT.CAL) の検討点B の土圧作用点 3 の Y "
                    "(2.000) が土圧作用点 2 の Y (-10.000) より上にあります。\n"
                    "土圧作用点は上から下へ順に (Y が同じか小さくなるように) 指定してください。\n"},
        // Line 28: the strip ends; strip 1 starts at 11.00 (line 27).
        RefusedCase{"ReversedStrip", "vxqjkn.cal", 28, "5.00,0.00,0.00,0.00",
                    "error: 条件設定ファイル (VXQJKN.CAL) の上載荷重 1 の作用位置の終点 (5.000) "
                    "が始点 (11.000) より前にあります。\n"
                    "終点には始点と同じか大きい値を指定してください。\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Input next to the refused: these runs end normally.
struct AcceptedCase {
  const char* name;
  const char* file;
  std::vector<std::pair<int, const char*>> lines;
  friend void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }
};

class AcceptedValue : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedValue, RunsToItsEnd) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  for (const auto& [line, text] : GetParam().lines) replace_line(GetParam().file, line, text);
  auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Values, AcceptedValue,
    ::testing::Values(
        // A step of the wall back: two points at one level.
        AcceptedCase{"WallPointsAtOneLevel", "vxqknt.cal", {{34, "3.000,3.000,-10.000,0.000"}}},
        // A rising value past check point B's three points, and rising points of check
        // point C (file line 57), which the example does not use.
        AcceptedCase{"RisingPastThePointsInUse",
                     "vxqknt.cal",
                     {{34, "3.000,2.000,-10.000,5.000"}, {57, "-10.000,5.000,0.000,0.000"}}},
        // A value below the range of a double is 0 (check point B's fourth point).
        AcceptedCase{"RealBelowTheRange", "vxqknt.cal", {{34, "3.000,2.000,-10.000,1e-400"}}},
        AcceptedCase{"StripOfNoWidth", "vxqjkn.cal", {{28, "11.00,0.00,0.00,0.00"}}},
        // With a sloping backfill (line 31) strip 1 runs to the far end whatever its end.
        AcceptedCase{
            "ReversedStripOnASlope", "vxqjkn.cal", {{31, "5.0"}, {28, "5.00,0.00,0.00,0.00"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A number that does not fit its field: a real past the range of its type (read as
// infinity), an integer past the range of int. The design conditions file is named by
// its line (B1 is line 202, C1 line 240 of the example); the records of the other two
// by their own lines (block A's unit weights are its line 8, the first row of its
// single-precision outline x its line 33; check point A's x its line 2), the saturated
// unit weights of check point B (file line 348) by their name.
const std::string kDoubleRange = "-1.79769e+308～1.79769e+308 の値を指定してください。\n";
const std::string kFloatRange = "-3.40282e+38～3.40282e+38 の値を指定してください。\n";
const std::string kIntRange = "-2147483648～2147483647 の値を指定してください。\n";
const std::string kConditions = "error: 条件設定ファイル (VXQJKN.CAL) の";
const std::string kBlocks = "error: ブロックデータファイル (VXQBLK.CAL) のブロック";
const std::string kPoints = "error: 検討点データファイル (VXQKNT.CAL) の検討点";

INSTANTIATE_TEST_SUITE_P(
    Unfit, RefusedValue,
    ::testing::Values(
        RefusedCase{"WaterUnitWeight", "vxqjkn.cal", 15, "1e999",
                    kConditions + "第15行の値 (1e999) が範囲外です。\n" + kDoubleRange},
        RefusedCase{"WaterLevelOfMany", "vxqjkn.cal", 8, "1.80,0.00, -1e400,0",
                    kConditions + "第8行の値 (-1e400) が範囲外です。\n" + kDoubleRange},
        RefusedCase{"CoverUnitWeightOfSectionC", "vxqjkn.cal", 240, "18.0,1e400",
                    kConditions + "第240行の値 (1e400) が範囲外です。\n" + kDoubleRange},
        RefusedCase{"SeismicCheck", "vxqjkn.cal", 7, "2147483648",
                    kConditions + "第7行の値 (2147483648) が範囲外です。\n" + kIntRange},
        RefusedCase{"BearingSectionCount", "vxqjkn.cal", 18, "99999999999",
                    kConditions + "第18行の値 (99999999999) が範囲外です。\n" + kIntRange},
        RefusedCase{"CheckPointCount", "vxqjkn.cal", 20, "2147483648",
                    kConditions + "第20行の値 (2147483648) が範囲外です。\n" + kIntRange},
        RefusedCase{
            "TroughCheckOfSectionB", "vxqjkn.cal", 202, "-99999999999999999999",
            kConditions + "第202行の値 (-99999999999999999999) が範囲外です。\n" + kIntRange},
        RefusedCase{"BlockUnitWeight", "vxqblk.cal", 10, "24.500,1e999,24.500",
                    kBlocks + "A の第8行の値 (1e999) が範囲外です。\n" + kDoubleRange},
        RefusedCase{"CaissonOutlineOfFloats", "vxqblk.cal", 35, "0.000,4e38",
                    kBlocks + "A の第33行の値 (4e38) が範囲外です。\n" + kFloatRange},
        RefusedCase{"CheckPointX", "vxqknt.cal", 2, "1e999",
                    kPoints + "A の第2行の値 (1e999) が範囲外です。\n" + kDoubleRange},
        RefusedCase{"SaturatedUnitWeight", "vxqknt.cal", 348, "-1e400",
                    kPoints + "B の飽和単位体積重量 (-1e400) が範囲外です。\n" + kDoubleRange}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
