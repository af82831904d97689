// inputlist as a process on the bundled example, and the page counts and split on
// check list texts of their own.
//
// The example (examples/): data name EXAMPLE1, job name "○○港 岸壁(-10m) 改良設計",
// seismic and wave-trough checks on, one sandy ground section, two check points, a
// caisson in slot A and a polygon block in slot B. Its page counts are worked by hand
// from the section layouts: basic conditions 53 (two empty lines after the mark, 50
// rows of which row 18 and row 22 are one line each and rows 44 to 49 are present for
// the one backfill soil), ground 17, check points 19, other forces 9, dimension points
// 7, wave conditions 22.
#include "inputlist/input_check_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "platform/text_file.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::file_exists;
using testing_support::read_bytes;
using testing_support::read_lines;
using testing_support::run_program;
using Lines = std::vector<std::string>;

const std::string kInstallHint = "インストールが正常に行われていない可能性があります。\n";

TEST(InputListProgram, WritesThePagesAndTheDocumentOfTheExample) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = run_program(INPUTLIST_EXE);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(result.out, "");  // the window is never shown
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");

  const std::vector<int> counts = {53, 17, 19, 9, 7, 22};
  Lines count_lines;
  for (int n : counts) count_lines.push_back(std::to_string(n));
  EXPECT_EQ(read_lines("CHKCNT.TMP"), count_lines);
  for (size_t j = 0; j < counts.size(); ++j) {
    const std::string name = "CHKLST" + std::to_string(j) + ".PFM";
    Lines page = read_lines(name);
    ASSERT_GE(page.size(), 2u) << name;
    EXPECT_EQ(page[0], name);
    EXPECT_EQ(page[1], std::to_string(counts[j]));
    EXPECT_EQ(page.size(), counts[j] + 2u) << name;
  }
  EXPECT_FALSE(file_exists("CHKLST6.PFM"));

  // Values of the input, in their columns.
  Lines basic = read_lines("CHKLST0.PFM");
  EXPECT_EQ(basic[2], "");
  EXPECT_EQ(basic[4], "【基本条件】");
  // The job name padded to 64 bytes: 26 bytes of text, 38 blanks.
  EXPECT_EQ(basic[6], " ◎ 業務名称 [○○港 岸壁(-10m) 改良設計" + std::string(38, ' ') + "]");
  EXPECT_EQ(basic[14], "  ◇ H.W.L.                                  +1.800");
  EXPECT_EQ(basic[34], "  ◇ 許容端趾圧                           500.00    600.00");
  EXPECT_EQ(basic[40], "                         11.000～999.000   20.000   10.000");
  Lines points = read_lines("CHKLST2.PFM");
  EXPECT_EQ(points[6], " ◎ 検討点一覧     a点   (  1.000,  2.000)  μ 0.5");
  EXPECT_EQ(points[10], "                   b点   A B");
  Lines forces = read_lines("CHKLST3.PFM");
  EXPECT_EQ(forces[7], "             牽引力                   0.000   50.000     1.500    3.000");

  Lines document = read_lines("VXQ00CHK.PDT");
  ASSERT_GE(document.size(), 9u);
  EXPECT_EQ(document[0], "入力データチェックリスト");
  // Six numbers of width 4 (the run's date and time), the data name in 15 columns.
  const std::string& header = document[1];
  ASSERT_EQ(header.size(), 39u) << header;
  EXPECT_EQ(header.substr(24), "       EXAMPLE1");
  for (int k = 0; k < 6; ++k) {
    EXPECT_NE(header.substr(4 * k, 4).find_first_not_of(' '), std::string::npos) << header;
  }
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(document[2 + j], "$0  CHKLST" + std::to_string(j) + ".PFM");
  }
  // The caisson of slot A opens the block forms on a new page.
  EXPECT_EQ(document[8], "$1  VXQ_BKS0.PFM");
  EXPECT_EQ(document[9], "00  Aブロック");
  EXPECT_EQ(document.back(), "$E");
}

TEST(InputListProgram, ASecondRunWritesTheSamePages) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  ASSERT_EQ(run_program(INPUTLIST_EXE).exit_code, 0);
  std::vector<std::string> first;
  for (int j = 0; j < 6; ++j) first.push_back(read_bytes("CHKLST" + std::to_string(j) + ".PFM"));
  const Lines first_document = read_lines("VXQ00CHK.PDT");
  ASSERT_EQ(run_program(INPUTLIST_EXE).exit_code, 0);
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(read_bytes("CHKLST" + std::to_string(j) + ".PFM"), first[j]) << j;
  }
  Lines document = read_lines("VXQ00CHK.PDT");
  ASSERT_EQ(document.size(), first_document.size());
  // All but the date and time of the header.
  for (size_t i = 0; i < document.size(); ++i) {
    if (i != 1) {
      EXPECT_EQ(document[i], first_document[i]) << i;
    }
  }
}

struct MissingCase {
  const char* file;
  std::string message;
  friend void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.file; }
};

class InputListMissingFile : public ::testing::TestWithParam<MissingCase> {};

TEST_P(InputListMissingFile, EndsTheRunWithTheReadersMessageAndNoDocument) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  ASSERT_EQ(std::remove(GetParam().file), 0);
  auto result = run_program(INPUTLIST_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, GetParam().message);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_FALSE(file_exists("VXQ00CHK.PDT"));
  EXPECT_FALSE(file_exists("CHKLIST.TMP"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, InputListMissingFile,
    ::testing::Values(
        MissingCase{"vxqjkn.cal",
                    "error: 条件設定ファイル (VXQJKN.CAL) が見つかりません。\n" + kInstallHint},
        MissingCase{"vxqblk.cal",
                    "error: 初期条件設定ファイル (VXQBLK.INR) が見つかりません。\n" + kInstallHint},
        MissingCase{"vxqknt.cal", "error: 初期条件設定ファイル (VXQKNT.INR) が見つかりません。\n" +
                                      kInstallHint}),
    [](const auto& info) {
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

// A file of the program that cannot be created (here a directory stands in its
// place) ends the run through the error path, naming the file.
class InputListUncreatableFile : public ::testing::TestWithParam<const char*> {};

TEST_P(InputListUncreatableFile, EndsTheRunNamingTheFile) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::filesystem::create_directory(GetParam());
  auto result = run_program(INPUTLIST_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err,
            std::string("error: 出力ファイル (") + GetParam() + ") が作成できません。\n");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Files, InputListUncreatableFile,
                         ::testing::Values("CHKLIST.TMP", "CHKCNT.TMP", "CHKLST2.PFM",
                                           "VXQ00CHK.PDT"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

// Writes a check list text as the sections write it (text mode: CR LF on disk).
void write_check_list_text(const Lines& lines) {
  platform::TextWriter out = platform::create_text_file(inputlist::kCheckListText);
  for (const std::string& line : lines) out.write(line + "\n");
}

Lines page_body(int page) {
  Lines lines = read_lines("CHKLST" + std::to_string(page) + ".PFM");
  return Lines(lines.begin() + 2, lines.end());
}

TEST(CheckListPages, EachMarkOpensAPageOfTheLinesUpToTheNextMark) {
  testing_support::ScratchDirectory dir;
  datalib::reset_design_data();
  datalib::design.conditions.check_point_count = 1;
  // A page of 40 lines, one empty between two marks, and a last page of 3; the wave
  // mark "@-2" opens a page like "@-1".
  Lines text = {"@-1"};
  for (int i = 0; i < 40; ++i) text.push_back("line " + std::to_string(i));
  text.push_back("@-1");
  text.push_back("@-2");
  text.insert(text.end(), {"", "x", ""});
  write_check_list_text(text);
  inputlist::count_check_list_page_lines();
  EXPECT_EQ(read_lines(inputlist::kPageLineCounts), (Lines{"40", "0", "3"}));
  inputlist::split_check_list_pages();
  Lines first = page_body(0);
  ASSERT_EQ(first.size(), 40u);
  EXPECT_EQ(first.front(), "line 0");
  EXPECT_EQ(first.back(), "line 39");
  EXPECT_EQ(read_lines("CHKLST1.PFM"), (Lines{"CHKLST1.PFM", "0"}));
  EXPECT_EQ(page_body(2), (Lines{"", "x", ""}));
  EXPECT_FALSE(file_exists("CHKLST3.PFM"));
  // No block takes part: the document ends right after the page lines.
  Lines document = read_lines(inputlist::kCheckListDocument);
  EXPECT_EQ(Lines(document.begin() + 2, document.end()),
            (Lines{"$0  CHKLST0.PFM", "$0  CHKLST1.PFM", "$0  CHKLST2.PFM", "$E"}));
}

TEST(CheckListPages, ALinePastTheBufferIsCutAlikeInBothPasses) {
  testing_support::ScratchDirectory dir;
  datalib::reset_design_data();
  // 300 bytes: a piece of 255 and one of 45, each a page line.
  const std::string long_line(300, 'x');
  write_check_list_text({"@-1", "a", long_line, "b", "@-1", "c"});
  inputlist::count_check_list_page_lines();
  EXPECT_EQ(read_lines(inputlist::kPageLineCounts), (Lines{"4", "1"}));
  inputlist::split_check_list_pages();
  EXPECT_EQ(page_body(0), (Lines{"a", std::string(255, 'x'), std::string(45, 'x'), "b"}));
  EXPECT_EQ(page_body(1), (Lines{"c"}));
}

// Replaces lines (1-based) of an example file.
void change_lines(const std::string& name,
                  const std::vector<std::pair<int, std::string>>& changes) {
  Lines lines = read_lines(name);
  for (const auto& [number, text] : changes) lines.at(number - 1) = text;
  testing_support::write_host_file(name, lines);
}

// True when every byte of the text belongs to a whole CP932 character, each of them
// one that converts (a lone lead byte before a blank or a line end does not).
bool is_whole_cp932(const std::string& text) {
  return platform::cp932_to_utf8(text).find("\xEF\xBF\xBD") == std::string::npos;
}

// The job name with a two-byte character on its bytes 63 and 64, block A's name with
// one on its bytes 25 and 26: each keeps the bytes before that character.
TEST(InputListProgram, CutsTextsBeforeACharacterThatDoesNotFitWhole) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  change_lines("vxqjkn.cal", {{5, std::string(62, 'J') + "岸壁"}});
  change_lines("vxqblk.cal", {{6, std::string(24, 'N') + "壁体"}});
  auto result = run_program(INPUTLIST_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);

  // Padded to 64 bytes: 62 of the name and two blanks.
  EXPECT_EQ(read_lines("CHKLST0.PFM").at(6), " ◎ 業務名称 [" + std::string(62, 'J') + "  ]");
  const Lines document = read_lines("VXQ00CHK.PDT");
  ASSERT_GE(document.size(), 11u);
  EXPECT_EQ(document[9], "00  Aブロック");
  EXPECT_EQ(document[10], "01  《" + std::string(24, 'N') + "》");
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".PFM") || name.ends_with(".PDT") || name.ends_with(".TMP")) {
      EXPECT_TRUE(is_whole_cp932(read_bytes(name))) << name;
    }
  }
}

struct CalculationCase {
  const char* name;
  const char* file;
  std::vector<std::pair<int, std::string>> changes;
  std::string wallcalc_message;
  friend void PrintTo(const CalculationCase& c, std::ostream* os) { *os << c.name; }
};

class CalculationRefusal : public ::testing::TestWithParam<CalculationCase> {};

// Values that read well but that the calculation cannot work with: the check list
// shows them as the files hold them, and wallcalc still refuses them.
TEST_P(CalculationRefusal, IsListedAndRefusedByTheCalculation) {
  const CalculationCase& c = GetParam();
  {
    testing_support::ScratchDirectory dir;
    testing_support::copy_example_directory();
    change_lines(c.file, c.changes);
    auto result = run_program(INPUTLIST_EXE);
    EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
    for (int j = 0; j < 5; ++j) EXPECT_TRUE(file_exists("CHKLST" + std::to_string(j) + ".PFM"));
    const Lines document = read_lines("VXQ00CHK.PDT");
    ASSERT_FALSE(document.empty());
    EXPECT_EQ(document.back(), "$E");
  }
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  change_lines(c.file, c.changes);
  auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, c.wallcalc_message);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

// Lines of the example: the check point count (vxqjkn.cal line 20), the sandy ground
// factors of its one sandy section (24), strip 1's end (28, its start is 11.00), the
// sea bed at h of tide 1 (223, the tide at +1.80); check point B's wall-back y
// (vxqknt.cal line 34, its three points); the caisson's cells across (vxqblk.cal 13).
INSTANTIATE_TEST_SUITE_P(
    Values, CalculationRefusal,
    ::testing::Values(
        CalculationCase{"NoCheckPoint",
                        "vxqjkn.cal",
                        {{20, "0"}},
                        "error: 条件設定ファイル (VXQJKN.CAL) の検討点数 (0) が範囲外です。\n"
                        "1～15 の値を指定してください。\n"},
        CalculationCase{"BearingSafetyFactorZero",
                        "vxqjkn.cal",
                        {{24, "0,1.50"}},
                        "error: 条件設定ファイル (VXQJKN.CAL) の安全率 支持力(砂質土) 常時 (0) "
                        "が 0 以下です。\nＡ断面の支持力の計算に使うため、0 より大きい値を"
                        "指定してください。\n"},
        CalculationCase{"SeaBedAboveTheTide",
                        "vxqjkn.cal",
                        {{223, "2.00,0.00,0.00,0.00"}},
                        "error: 条件設定ファイル (VXQJKN.CAL) の潮位1 (H.W.L) の海底面の高さ(h) "
                        "(2) では引き波時の波圧が求められません。\n"
                        "潮位より低い値を指定してください。\n"},
        CalculationCase{"ReversedStrip",
                        "vxqjkn.cal",
                        {{28, "5.00,0.00,0.00,0.00"}},
                        "error: 条件設定ファイル (VXQJKN.CAL) の上載荷重 1 の作用位置の終点 "
                        "(5.000) が始点 (11.000) より前にあります。\n"
                        "終点には始点と同じか大きい値を指定してください。\n"},
        CalculationCase{"RisingWallPoints",
                        "vxqknt.cal",
                        {{34, "3.000,-10.000,2.000,0.000"}},
                        "error: 検討点データファイル (VXQKNT.CAL) の検討点B の土圧作用点 3 の Y "
                        "(2.000) が土圧作用点 2 の Y (-10.000) より上にあります。\n"
                        "土圧作用点は上から下へ順に (Y が同じか小さくなるように) "
                        "指定してください。\n"},
        CalculationCase{"CaissonWithoutCells",
                        "vxqblk.cal",
                        {{13, "0"}},
                        "error: ブロックデータファイル (VXQBLK.CAL) のブロックA のセル数(横断方向) "
                        "(0) が範囲外です。\n1～8 の値を指定してください。\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
