// Lines of the input files as a person may have typed them, read by the programs as
// processes on copies of the bundled example. A value that is not a number, a file
// of shifted lines (a line after the last one of its layout, a line longer than the
// line buffer) and text that is not CP932 end the run naming the file, the line and
// its text: mode.flg "-1", exit code 1, nothing else written. Blanks and tabs between
// the values of a line, and empty lines after the last one of a file, give the
// example's results.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using testing_support::read_bytes;
using testing_support::replace_line;
using testing_support::write_bytes;

// An edit of the example's files in the working directory.
using Edit = std::function<void()>;

Edit set_line(std::string file, int number, std::string text) {
  return [=] { replace_line(file, number, text); };
}

Edit set_lines(std::string file, std::vector<std::pair<int, std::string>> lines) {
  return [=] {
    for (const auto& [number, text] : lines) replace_line(file, number, text);
  };
}

// Puts the lines after line number (0: before the first).
Edit insert_lines(std::string file, int number, Lines more) {
  return [=] {
    Lines lines = testing_support::read_lines(file);
    lines.insert(lines.begin() + number, more.begin(), more.end());
    testing_support::write_host_file(file, lines);
  };
}

Edit append_lines(std::string file, Lines more) {
  return [=] {
    Lines lines = testing_support::read_lines(file);
    lines.insert(lines.end(), more.begin(), more.end());
    testing_support::write_host_file(file, lines);
  };
}

Edit prefix_bytes(std::string file, std::string bytes) {
  return [=] { write_bytes(file, bytes + read_bytes(file)); };
}

// The file as an editor that writes UTF-8 saves it.
Edit save_as_utf8(std::string file) {
  return [=] { write_bytes(file, platform::cp932_to_utf8(read_bytes(file))); };
}

// The files of the directory with their bytes; the files of run_program's streams
// (.stdin, .stdout, .stderr) are left out.
std::map<std::string, std::string> directory_files(const std::string& directory = ".") {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".")) continue;
    files[name] = read_bytes(entry.path().string());
  }
  return files;
}

struct RefusedCase {
  const char* name;
  const char* program;
  Edit edit;
  std::string message;  // CP932, without "error: " and the last line feed
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedInputLine : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedInputLine, EndsTheRunNamingFileLineAndText) {
  const RefusedCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  c.edit();
  const auto before = directory_files();
  const auto result = testing_support::run_program(c.program);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "error: " + c.message + "\n");
  auto after = directory_files();
  EXPECT_EQ(after["mode.flg"], "-1\r\n");
  after.erase("mode.flg");
  EXPECT_EQ(after, before);  // nothing written but the flag
}

const std::string kConditions = "条件設定ファイル (VXQJKN.CAL) の";
const std::string kBlocks = "ブロックデータファイル (VXQBLK.CAL) の";
const std::string kPoints = "検討点データファイル (VXQKNT.CAL) の";
const std::string kNotANumber =
    "に数値として読めない値があります。\n"
    "数値は半角で書き、コンマ、空白またはタブで区切ってください (値のない欄にも 0 "
    "を書いてください)。";
std::string too_many(int values) {
  return "の値が多すぎます。\nこの行の値は " + std::to_string(values) +
         " 個までです。小数点にコンマを使っていないか、行がずれていないか確認してください。";
}
const std::string kAfterTheLayout =
    "より後にあります。\n途中に余分な行が入って、後の値が 1 行ずつずれていないか確認してください。";
const std::string kCp932 =
    "入力ファイルは CP932 (シフトJIS) のテキストです。"
    "UTF-8 などで保存したときは CP932 で保存し直してください。";
const std::string kNotCp932 = "は CP932 (シフトJIS) の文字として読めません。\n" + kCp932;

// Lines of the example: vxqjkn.cal line 8 the water levels, 15 the unit weight of
// water, 20 the check point count, 142 the name of the first normal force, 266 the
// last (D22); vxqblk.cal line 6 block A's name, 13 its cells across, 15 its heights,
// 22 its first layer name, 768 the last; vxqknt.cal line 3 check point A's level, 29
// check point B's related flags of blocks 1 to 10, 34 its wall-back y, 375 the last.
INSTANTIATE_TEST_SUITE_P(
    NotANumber, RefusedInputLine,
    ::testing::Values(
        RefusedCase{"LetterO", WALLCALC_EXE, set_line("vxqjkn.cal", 8, "1.8O,0.00,0.60"),
                    kConditions + "第8行「1.8O,0.00,0.60」" + kNotANumber},
        RefusedCase{"EmptyField", WALLCALC_EXE, set_line("vxqjkn.cal", 8, "1.80,,0.60,0,0,0,0,0"),
                    kConditions + "第8行「1.80,,0.60,0,0,0,0,0」" + kNotANumber},
        RefusedCase{"FullWidthDigits", WALLCALC_EXE, set_line("vxqjkn.cal", 15, "１０.１"),
                    kConditions + "第15行「１０.１」" + kNotANumber},
        RefusedCase{"Word", WALLCALC_EXE, set_line("vxqjkn.cal", 20, "abc"),
                    kConditions + "第20行「abc」" + kNotANumber},
        RefusedCase{"SecondDecimalPoint", WALLCALC_EXE, set_line("vxqknt.cal", 3, "2.0.0"),
                    kPoints + "第3行「2.0.0」" + kNotANumber},
        RefusedCase{"DecimalComma", WALLCALC_EXE, set_line("vxqjkn.cal", 15, "10,1"),
                    kConditions + "第15行「10,1」" + too_many(1)},
        RefusedCase{"BlockHeightWithLetterO", WALLCALC_EXE,
                    set_line("vxqblk.cal", 15, "12.000,0.600,O.600,0.000"),
                    kBlocks + "第15行「12.000,0.600,O.600,0.000」" + kNotANumber},
        RefusedCase{"BlockCountOfTwoFields", WALLCALC_EXE, set_line("vxqblk.cal", 13, "2a"),
                    kBlocks + "第13行「2a」" + kNotANumber},
        RefusedCase{"RelatedFlagLetterL", WALLCALC_EXE,
                    set_line("vxqknt.cal", 29, "1,1,0,0,0,0,0,0,0,l"),
                    kPoints + "第29行「1,1,0,0,0,0,0,0,0,l」" + kNotANumber},
        RefusedCase{"SwitchWord", WALLCALC_EXE, set_line("KESON", 1, "on"),
                    "ケーソンＳＷファイル[KESON]の第1行「on」" + kNotANumber},
        RefusedCase{"SwitchOfTwoValues", WALLCALC_EXE, set_line("JIBAN", 3, "1,5"),
                    "地盤反力ＳＷファイル[JIBAN]の第3行「1,5」" + too_many(1)},
        // Every program reads the condition files through the same readers.
        RefusedCase{"LetterOForTheCheckList", INPUTLIST_EXE,
                    set_line("vxqjkn.cal", 8, "1.8O,0.00,0.60"),
                    kConditions + "第8行「1.8O,0.00,0.60」" + kNotANumber},
        RefusedCase{"BlockHeightForTheDimensionDrawings", SECTDRAW_EXE,
                    set_line("vxqblk.cal", 15, "12.000,0.600,O.600,0.000"),
                    kBlocks + "第15行「12.000,0.600,O.600,0.000」" + kNotANumber},
        RefusedCase{"PointLevelForTheBlockDrawings", BLOCKDRAW_EXE,
                    set_line("vxqknt.cal", 3, "2.0.0"), kPoints + "第3行「2.0.0」" + kNotANumber}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ShiftedLines, RefusedInputLine,
    ::testing::Values(
        // An Enter pressed after line 49: the two factors of line 66 arrive at line 67,
        // which holds one.
        RefusedCase{"EmptyLineAfterLine49", WALLCALC_EXE, insert_lines("vxqjkn.cal", 49, {""}),
                    kConditions + "第67行「0.0,0.0」" + too_many(1)},
        // Check points of numbers only: the shift shows after the last line.
        RefusedCase{"EmptyLineInTheCheckPoints", WALLCALC_EXE,
                    insert_lines("vxqknt.cal", 374, {""}),
                    kPoints +
                        "第376行「0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000」はファイル"
                        "の最後の項目 (第375行) " +
                        kAfterTheLayout},
        RefusedCase{
            "LineAfterSectionD", WALLCALC_EXE, append_lines("vxqjkn.cal", {"", "0,0.00"}),
            kConditions + "第268行「0,0.00」はファイルの最後の項目 (第266行) " + kAfterTheLayout},
        RefusedCase{"LineAfterTheLastSlot", INPUTLIST_EXE, append_lines("vxqblk.cal", {"-1"}),
                    kBlocks + "第769行「-1」はファイルの最後の項目 (第768行) " + kAfterTheLayout},
        // The data name of 300 bytes would be read as two lines.
        RefusedCase{"LineLongerThanTheBuffer", WALLCALC_EXE,
                    set_line("vxqjkn.cal", 2, std::string(300, 'N')),
                    kConditions + "第2行「" + std::string(40, 'N') +
                        "…」が長すぎます。\n1 行は改行を除いて 254 バイト (半角 254 文字、全角 "
                        "127 文字) までです。改行が抜けていないか確認してください。"},
        RefusedCase{"SwitchLineLongerThanTheBuffer", WALLCALC_EXE,
                    set_line("DOATSU", 1, std::string(255, '0')),
                    "土圧ＳＷファイル[DOATSU]の第1行「" + std::string(40, '0') +
                        "…」が長すぎます。\n1 行は改行を除いて 254 バイト (半角 254 文字、全角 "
                        "127 文字) までです。改行が抜けていないか確認してください。"}),
    [](const auto& info) { return std::string(info.param.name); });

// 壁 is 0x95 0xC7 in CP932: its lead byte alone is no character.
INSTANTIATE_TEST_SUITE_P(
    NotCp932, RefusedInputLine,
    ::testing::Values(
        // The job name, shown as the editor that wrote it shows it.
        RefusedCase{"ConditionsSavedAsUtf8", WALLCALC_EXE, save_as_utf8("vxqjkn.cal"),
                    kConditions + "第5行「○○港 岸壁(-10m) 改良設計」" + kNotCp932},
        // "ケーソン" in UTF-8 is a sequence of CP932 characters as well: the first
        // layer name is not.
        RefusedCase{"BlocksSavedAsUtf8", SECTDRAW_EXE, save_as_utf8("vxqblk.cal"),
                    kBlocks + "第22行「蓋コンクリート」" + kNotCp932},
        RefusedCase{"ByteOrderMark", WALLCALC_EXE, prefix_bytes("vxqknt.cal", "\xEF\xBB\xBF"),
                    kPoints + "第1行が UTF-8 の BOM (EF BB BF) で始まっています。\n" + kCp932},
        RefusedCase{"LoneLeadByte", WALLCALC_EXE, set_line("vxqblk.cal", 6, "ケーソン\x95"),
                    kBlocks + "第6行「ケーソン?」" + kNotCp932},
        // Full-width digits in UTF-8 are no CP932 either: that, not the number, is said.
        RefusedCase{"Utf8Digits", BLOCKDRAW_EXE,
                    set_line("vxqjkn.cal", 15, "\xEF\xBC\x91\xEF\xBC\x90.1"),
                    kConditions + "第15行「１０.1」" + kNotCp932}),
    [](const auto& info) { return std::string(info.param.name); });

// The date and time of the run stand on the second line of every document and of the
// bearing data file; the rest must match byte for byte.
std::map<std::string, std::string> results_without_dates(const std::string& directory) {
  std::map<std::string, std::string> files = directory_files(directory);
  for (auto& [name, bytes] : files) {
    if (!name.ends_with(".PDT") && name != "VXQHSK.DAT") continue;
    const size_t first = bytes.find('\n');
    const size_t second = bytes.find('\n', first + 1);
    if (second != std::string::npos) bytes.erase(first + 1, second - first);
  }
  return files;
}

struct SeparatedCase {
  const char* name;
  const char* file;  // the file edited, left out of the comparison
  Edit edit;
  friend void PrintTo(const SeparatedCase& c, std::ostream* os) { *os << c.name; }
};

class SeparatedValues : public ::testing::TestWithParam<SeparatedCase> {};

TEST_P(SeparatedValues, GiveTheResultsOfTheExample) {
  testing_support::ScratchDirectory dir;
  fs::create_directory("example");
  fs::create_directory("edited");
  testing_support::copy_example_directory("example");
  testing_support::copy_example_directory("edited");
  fs::current_path("edited");
  GetParam().edit();
  fs::current_path("..");
  for (const char* directory : {"example", "edited"}) {
    testing_support::RunLimits limits;
    limits.directory = directory;
    const auto result = testing_support::run_program_bounded(WALLCALC_EXE, limits);
    ASSERT_EQ(result.exit_code, 0) << directory << ": " << platform::cp932_to_utf8(result.err);
  }
  auto example = results_without_dates("example");
  auto edited = results_without_dates("edited");
  ASSERT_GT(example.size(), 100u);
  example.erase(GetParam().file);
  edited.erase(GetParam().file);
  EXPECT_EQ(edited, example);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SeparatedValues,
    ::testing::Values(
        // Without the blanks read as separators, R.W.L. and L.W.L. would be 0 and
        // the seismic sliding at B pass.
        SeparatedCase{"BlankBeforeEachComma", "vxqjkn.cal",
                      set_line("vxqjkn.cal", 8, "1.80 ,0.00 ,0.60,0,0,0,0,0")},
        SeparatedCase{"TabsBetweenValues", "vxqjkn.cal",
                      set_line("vxqjkn.cal", 8, "1.80\t0.00\t0.60\t0\t0\t0\t0\t0")},
        SeparatedCase{"BlanksAfterCommasAndATrailingComma", "vxqblk.cal",
                      set_line("vxqblk.cal", 15, "12.000, 0.600, 0.600, 0.000,")},
        SeparatedCase{"TabsInTheCheckPoints", "vxqknt.cal",
                      set_lines("vxqknt.cal", {{29, "1\t1\t0\t0\t0\t0\t0\t0\t0\t0"},
                                               {34, "3.000 \t2.000 \t-10.000"}})},
        SeparatedCase{"BlanksAroundASwitch", "DOATSU", set_line("DOATSU", 7, " 2 ")},
        // Empty lines after the last line of a file: blanks and tabs count as empty.
        SeparatedCase{"EmptyLinesAtTheEnd", "vxqjkn.cal",
                      append_lines("vxqjkn.cal", {"", "  ", "\t"})},
        SeparatedCase{"EmptyLinesAfterTheLastSlot", "vxqblk.cal",
                      append_lines("vxqblk.cal", {"", ""})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
