// Loading the design data and switch files of wallcalc, as a process: each missing
// file and each refused value with its exact message, mode.flg "-1" and exit code 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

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
  const char* message;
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
                    "が範囲外です。\n0～16 の値を指定してください。\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
