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
#include "tests/test_support.h"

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

}  // namespace
