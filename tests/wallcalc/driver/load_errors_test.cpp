// Loading the design data and switch files of wallcalc, as a process: each missing
// file and each refused value with its exact message, mode.flg "-1" and exit code 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/encoding.h"
#include "tests/support/test_support.h"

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
        // Check point B's y (its line 3, file line 26) above A's +2.000: the last
        // check point, the wall base, is not the lowest.
        RefusedCase{"LastCheckPointAboveAnother", "vxqknt.cal", 26, "3.000",
                    "error: 検討点データファイル (VXQKNT.CAL) の検討点B の Y (3.000) が検討点A の "
                    "Y (2.000) より上にあります。\n最後の検討点は壁体底面です。最も低い検討点を"
                    "最後に指定してください。\n"},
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
            "ReversedStripOnASlope", "vxqjkn.cal", {{31, "5.0"}, {28, "5.00,0.00,0.00,0.00"}}},
        // Reals of a magnitude of 1,000,000 itself are read: the intensities of strip 4
        // (lines 29, 30), which no stage uses.
        AcceptedCase{"RealsAtTheLimit",
                     "vxqjkn.cal",
                     {{29, "20.0,0.0,0.0,1000000"}, {30, "10.0,0.0,0.0,-1e6"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A number that does not fit its field: a real of a magnitude past 1,000,000 (also
// one past the range of its type, read as infinity), an integer past the range of
// int. The design conditions file is named by its line (B1 is line 202, C1 line 240
// of the example); the records of the other two by their own lines (block A's unit
// weights are its line 8, its heights its line 13, the first row of its
// single-precision outline x its line 33; check point A's x its line 2, its plane
// elevation its line 3), the saturated unit weights of check point B (file line 348)
// by their name.
const std::string kRealRange = "-1000000～1000000 の値を指定してください。\n";
const std::string kIntRange = "-2147483648～2147483647 の値を指定してください。\n";
const std::string kConditions = "error: 条件設定ファイル (VXQJKN.CAL) の";
const std::string kBlocks = "error: ブロックデータファイル (VXQBLK.CAL) のブロック";
const std::string kPoints = "error: 検討点データファイル (VXQKNT.CAL) の検討点";

INSTANTIATE_TEST_SUITE_P(
    Unfit, RefusedValue,
    ::testing::Values(
        RefusedCase{"WaterUnitWeight", "vxqjkn.cal", 15, "1e999",
                    kConditions + "第15行の値 (1e999) が範囲外です。\n" + kRealRange},
        RefusedCase{"WaterLevelOfMany", "vxqjkn.cal", 8, "1.80,0.00, -1e400,0",
                    kConditions + "第8行の値 (-1e400) が範囲外です。\n" + kRealRange},
        RefusedCase{"CoverUnitWeightOfSectionC", "vxqjkn.cal", 240, "18.0,1e400",
                    kConditions + "第240行の値 (1e400) が範囲外です。\n" + kRealRange},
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
                    kBlocks + "A の第8行の値 (1e999) が範囲外です。\n" + kRealRange},
        RefusedCase{"CaissonOutlineOfFloats", "vxqblk.cal", 35, "0.000,4e38",
                    kBlocks + "A の第33行の値 (4e38) が範囲外です。\n" + kRealRange},
        RefusedCase{"CheckPointX", "vxqknt.cal", 2, "1e999",
                    kPoints + "A の第2行の値 (1e999) が範囲外です。\n" + kRealRange},
        RefusedCase{"SaturatedUnitWeight", "vxqknt.cal", 348, "-1e400",
                    kPoints + "B の飽和単位体積重量 (-1e400) が範囲外です。\n" + kRealRange},
        // Finite, but past any value of a quay wall.
        RefusedCase{"WaterUnitWeightOfTwoMillion", "vxqjkn.cal", 15, "2000000",
                    kConditions + "第15行の値 (2000000) が範囲外です。\n" + kRealRange},
        RefusedCase{"BlockHeightOfTwoMillion", "vxqblk.cal", 15, "2000000,0.600,0.600,0.000",
                    kBlocks + "A の第13行の値 (2000000) が範囲外です。\n" + kRealRange},
        RefusedCase{"PlaneOfMinusTwoMillion", "vxqknt.cal", 3, "-2e6",
                    kPoints + "A の第3行の値 (-2e6) が範囲外です。\n" + kRealRange}),
    [](const auto& info) { return std::string(info.param.name); });

// The first lines of an example file, the last of them with or without its line feed.
void keep_first_lines(const std::string& name, size_t count, bool last_line_feed = true) {
  std::vector<std::string> lines = testing_support::read_lines(name);
  ASSERT_LE(count, lines.size());
  lines.resize(count);
  testing_support::write_host_file(name, lines, last_line_feed);
}

struct CutCase {
  const char* name;
  const char* program;
  const char* file;
  size_t lines;
  bool last_line_feed;
  std::string message;
  friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

class CutShortFile : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutShortFile, EndsTheRunNamingTheFileAndItsLastLine) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  keep_first_lines(GetParam().file, GetParam().lines, GetParam().last_line_feed);
  auto result = run_program(GetParam().program);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, GetParam().message);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

std::string cut_message(const std::string& file, int last_line) {
  return "error: " + file + " が第" + std::to_string(last_line) + "行で終わっています。\n第" +
         std::to_string(last_line + 1) +
         "行から後が足りません。ファイルが途中で切れていないか確認してください。\n";
}

const std::string kConditionsFile = "条件設定ファイル (VXQJKN.CAL)";
const std::string kBlocksFile = "ブロックデータファイル (VXQBLK.CAL)";
const std::string kPointsFile = "検討点データファイル (VXQKNT.CAL)";

// The example's design conditions file holds every section: the base part A (lines 1
// to 201), B (202 to 239), C (240 to 244) and D (245 to 266). Its blocks file holds
// the caisson (lines 3 to 65), the superstructure (66 to 102) and 18 empty slots of
// 37 lines, the tenth slot (block J) ending at line 398. A last line without its line
// feed is a line all the same.
INSTANTIATE_TEST_SUITE_P(
    Files, CutShortFile,
    ::testing::Values(CutCase{"ConditionsInsideA", WALLCALC_EXE, "vxqjkn.cal", 120, true,
                              cut_message(kConditionsFile, 120)},
                      CutCase{"ConditionsInsideB", WALLCALC_EXE, "vxqjkn.cal", 220, true,
                              cut_message(kConditionsFile, 220)},
                      CutCase{"ConditionsInsideC", WALLCALC_EXE, "vxqjkn.cal", 242, true,
                              cut_message(kConditionsFile, 242)},
                      CutCase{"ConditionsInsideD", WALLCALC_EXE, "vxqjkn.cal", 255, true,
                              cut_message(kConditionsFile, 255)},
                      CutCase{"ConditionsInsideDWithoutLastLineFeed", WALLCALC_EXE, "vxqjkn.cal",
                              265, false, cut_message(kConditionsFile, 265)},
                      CutCase{"ConditionsEmpty", WALLCALC_EXE, "vxqjkn.cal", 0, true,
                              "error: " + kConditionsFile + " が空です。\n"},
                      CutCase{"BlocksInsideASlot", WALLCALC_EXE, "vxqblk.cal", 80, true,
                              cut_message(kBlocksFile, 80)},
                      CutCase{"BlocksAfterTheTenthSlot", WALLCALC_EXE, "vxqblk.cal", 398, true,
                              cut_message(kBlocksFile, 398)},
                      CutCase{"BlocksInsideTheHeader", WALLCALC_EXE, "vxqblk.cal", 1, false,
                              cut_message(kBlocksFile, 1)},
                      CutCase{"PointsAfterLine30", WALLCALC_EXE, "vxqknt.cal", 30, true,
                              cut_message(kPointsFile, 30)},
                      CutCase{"PointsWithoutTheLastLine", WALLCALC_EXE, "vxqknt.cal", 374, true,
                              cut_message(kPointsFile, 374)},
                      // Every program reads the files through the same readers.
                      CutCase{"ConditionsInsideBForTheCheckList", INPUTLIST_EXE, "vxqjkn.cal", 220,
                              true, cut_message(kConditionsFile, 220)},
                      CutCase{"BlocksInsideASlotForTheDimensionDrawings", SECTDRAW_EXE,
                              "vxqblk.cal", 80, true, cut_message(kBlocksFile, 80)},
                      CutCase{"PointsAfterLine30ForTheBlockDrawings", BLOCKDRAW_EXE, "vxqknt.cal",
                              30, true, cut_message(kPointsFile, 30)}),
    [](const auto& info) { return std::string(info.param.name); });

struct WholeFileCase {
  const char* name;
  const char* file;
  size_t lines;
  bool last_line_feed;
  friend void PrintTo(const WholeFileCase& c, std::ostream* os) { *os << c.name; }
};

class WholeFile : public ::testing::TestWithParam<WholeFileCase> {};

// The design conditions file may end where a section ends: the sections after the end
// take their defaults. A last line without its line feed ends a file as well.
TEST_P(WholeFile, RunsToItsEnd) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  keep_first_lines(GetParam().file, GetParam().lines, GetParam().last_line_feed);
  auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, WholeFile,
    ::testing::Values(WholeFileCase{"ConditionsEndingAfterA", "vxqjkn.cal", 201, true},
                      WholeFileCase{"ConditionsEndingAfterB", "vxqjkn.cal", 239, true},
                      WholeFileCase{"ConditionsEndingAfterC", "vxqjkn.cal", 244, false},
                      // Line B1 without its line feed: section B counts as absent.
                      WholeFileCase{"ConditionsEndingInLineB1", "vxqjkn.cal", 202, false},
                      WholeFileCase{"ConditionsWithoutLastLineFeed", "vxqjkn.cal", 266, false},
                      WholeFileCase{"BlocksWithoutLastLineFeed", "vxqblk.cal", 768, false},
                      WholeFileCase{"PointsWithoutLastLineFeed", "vxqknt.cal", 375, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct DrawingCase {
  const char* name;
  const char* program;
  const char* file;
  int line;
  const char* text;
  std::string message;  // empty: the drawings are written
  friend void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.name; }
};

class DrawingProgramChecks : public ::testing::TestWithParam<DrawingCase> {};

// The drawing programs refuse what the calculation alone cannot take only where it
// concerns the blocks they draw: blockdraw draws the blocks that take part at the
// check points in use, both draw the cells of caissons.
TEST_P(DrawingProgramChecks, RefuseOnlyWhatConcernsTheirBlocks) {
  const DrawingCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  replace_line(c.file, c.line, c.text);
  auto result = run_program(c.program);
  if (c.message.empty()) {
    EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
    return;
  }
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, c.message);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

const std::string kNoCheckPoint =
    "error: 条件設定ファイル (VXQJKN.CAL) の検討点数 (0) が範囲外です。\n"
    "1～15 の値を指定してください。\n";
const std::string kCaissonWithoutCells =
    "error: ブロックデータファイル (VXQBLK.CAL) のブロックA のセル数(横断方向) (0) "
    "が範囲外です。\n1～8 の値を指定してください。\n";

INSTANTIATE_TEST_SUITE_P(
    Values, DrawingProgramChecks,
    ::testing::Values(DrawingCase{"BlockDrawingsWithoutCheckPoint", BLOCKDRAW_EXE, "vxqjkn.cal", 20,
                                  "0", kNoCheckPoint},
                      DrawingCase{"DimensionDrawingsWithoutCheckPoint", SECTDRAW_EXE, "vxqjkn.cal",
                                  20, "0", ""},
                      DrawingCase{"BlockDrawingsOfACaissonWithoutCells", BLOCKDRAW_EXE,
                                  "vxqblk.cal", 13, "0", kCaissonWithoutCells},
                      DrawingCase{"DimensionDrawingsOfACaissonWithoutCells", SECTDRAW_EXE,
                                  "vxqblk.cal", 13, "0", kCaissonWithoutCells},
                      DrawingCase{"BlockDrawingsOfARisingWallBack", BLOCKDRAW_EXE, "vxqknt.cal", 34,
                                  "3.000,-10.000,2.000,0.000", ""},
                      DrawingCase{"DimensionDrawingsOfAReversedStrip", SECTDRAW_EXE, "vxqjkn.cal",
                                  28, "5.00,0.00,0.00,0.00", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Check points that take in no block (the example's related flags of A, line 6, and of
// B, line 29, all 0): blockdraw has no block to draw and says so, instead of a sheet
// with level marks at the placeholder levels -999.999 and 999.999.
TEST(DrawingProgramChecks, BlockDrawingsWithoutABlockTakingPartAreRefused) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  replace_line("vxqknt.cal", 6, "0,0,0,0,0,0,0,0,0,0");
  replace_line("vxqknt.cal", 29, "0,0,0,0,0,0,0,0,0,0");
  auto result = run_program(BLOCKDRAW_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err,
            "error: ブロック分割図に描くブロックがありません。\n"
            "検討点の関連ブロックを確認してください。\n");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_FALSE(testing_support::file_exists("M_BLKDV.PZK"));
}

}  // namespace
