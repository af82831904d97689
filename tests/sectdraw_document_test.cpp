// The dimension drawing program: its document, the drawings it lists, the start of a
// drawing, and its runs as a process with their error paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "platform/clock.h"
#include "platform/encoding.h"
#include "sectdraw/dimension_document.h"
#include "tests/sectdraw_fixture.h"
#include "tests/test_support.h"

namespace {

using datalib::design;
using Lines = std::vector<std::string>;
using testing_support::file_exists;
using testing_support::read_bytes;
using testing_support::read_lines;
using testing_support::run_program;
using testing_support::ScratchDirectory;

TEST(DimensionDocument, ListsTheDrawnBlocksInSlotOrder) {
  ScratchDirectory dir;
  sectdraw_testing::reset_state();
  design.conditions.data_name = "TEST";
  design.conditions.run_date_time = {8, 3, 5, 9, 7, 3};
  design.blocks[4] = sectdraw_testing::member_block(datalib::kCaissonBlock, 1, 2, 3);
  design.blocks[7] = sectdraw_testing::lblock(1, 1);
  design.blocks[12] = sectdraw_testing::member_block(datalib::kCellularBlock, 0, 1, 1);
  design.blocks[2].block_type = datalib::kPolygonBlock;
  design.blocks[9].block_type = datalib::kGivenWeightBlock;
  ASSERT_EQ(sectdraw::write_dimension_document(), 0);
  // A drawing-only page per drawing, no "$E".
  EXPECT_EQ(
      read_lines("VXQKESON.PDT"),
      (Lines{"寸法図", "   8   3   5   9   7   3        TEST", "$1                  M_KZM04.PZK",
             "$1                  M_KZM07.PZK", "$1                  M_KZM12.PZK"}));
  for (int slot = 0; slot < datalib::kBlockSlots; ++slot) {
    char name[16];
    std::snprintf(name, sizeof name, "M_KZM%02d.PZK", slot);
    EXPECT_EQ(file_exists(name), slot == 4 || slot == 7 || slot == 12) << name;
  }
  // Each drawing starts with its name, the sheet line and the portrait dimension frame
  // with the title of its block type.
  const std::pair<const char*, const char*> titles[] = {
      {"M_KZM04.PZK", "《 ケーソン各部の寸法 》  〈 函体 〉"},
      {"M_KZM07.PZK", "《 Ｌ型ブロック各部の寸法 》〈 Ｌ型 〉"},
      {"M_KZM12.PZK", "《 セルラー各部の寸法 》  〈 函体 〉"}};
  for (const auto& [name, title] : titles) {
    const Lines lines = read_lines(name);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 9),
              (Lines{name, "46  65", "L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
                     "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3",
                     "L  100  500 4000  500 0 3", "K  300  450  100  100    0 2", title}));
  }
}

TEST(DimensionDocument, NoDrawnBlockWritesNothing) {
  ScratchDirectory dir;
  sectdraw_testing::reset_state();
  design.blocks[0].block_type = datalib::kPolygonBlock;
  design.blocks[1].block_type = datalib::kRectangularBlock;
  design.blocks[2].block_type = datalib::kGivenWeightBlock;
  EXPECT_EQ(sectdraw::write_dimension_document(), -1);
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

// The header carries the time of the run, not the date and time of the file.
TEST(DimensionDocument, HeaderCarriesTheTimeOfTheRun) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  sectdraw_testing::reset_state();
  platform::set_clock_for_testing(platform::LocalTime{2008, 3, 5, 9, 7, 3});
  const int result = sectdraw::run_dimension_drawings();
  platform::set_clock_for_testing(std::nullopt);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(read_lines("VXQKESON.PDT"), (Lines{"寸法図", "   8   3   5   9   7   3        EXAMPLE1",
                                               "$1                  M_KZM00.PZK"}));
  sectdraw_testing::reset_state();
}

// Replaces line number (1-based) of a CR LF file; an empty replacement list removes.
void replace_lines(const std::string& name, int first, int count, const Lines& with) {
  Lines lines = read_lines(name);
  lines.erase(lines.begin() + (first - 1), lines.begin() + (first - 1 + count));
  lines.insert(lines.begin() + (first - 1), with.begin(), with.end());
  testing_support::write_host_file(name, lines);
}

// The example's caisson is slot A, file lines 3 to 65: its ny on line 14, its
// outline count on line 34 (8 outline points, 2 cell columns of 6 points).
constexpr int kCaissonCountY = 14;
constexpr int kCaissonOutlineCount = 34;

TEST(SectdrawProcess, OnlyOtherBlockTypesEndNormallyWithoutFiles) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  // The caisson's 63 lines become a copy of the polygon slot after it.
  const Lines lines = read_lines("vxqblk.cal");
  replace_lines("vxqblk.cal", 3, 63, Lines(lines.begin() + 65, lines.begin() + 102));
  const auto result = run_program(SECTDRAW_EXE);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
  EXPECT_FALSE(file_exists("VXQKESON.PDT"));
  EXPECT_FALSE(file_exists("M_KZM00.PZK"));
}

TEST(SectdrawProcess, CellLinesThatFitAreDrawn) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  // 136 + 6 * 2 = 148 stored points: the last cell line ends on point 147.
  replace_lines("vxqblk.cal", kCaissonOutlineCount, 1, {"136"});
  const auto result = run_program(SECTDRAW_EXE);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_TRUE(file_exists("M_KZM00.PZK"));
}

struct FailureCase {
  const char* name;
  void (*prepare)();
  std::string message;
  bool document_written;
};

class SectdrawFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SectdrawFailure, EndsTheRunThroughTheErrorPath) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  GetParam().prepare();
  const auto result = run_program(SECTDRAW_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1), "error: " + GetParam().message + "\n")
      << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_EQ(file_exists("VXQKESON.PDT"), GetParam().document_written);
}

const FailureCase kFailures[] = {
    {"MissingBlocksFile", [] { std::filesystem::remove("vxqblk.cal"); },
     "初期条件設定ファイル (VXQBLK.INR) が見つかりません。", false},
    {"CaissonWithoutCellRows", [] { replace_lines("vxqblk.cal", kCaissonCountY, 1, {"0"}); },
     "ブロックデータファイル (VXQBLK.CAL) のブロックA のセル数(法線方向) (0) が範囲外です。",
     false},
    // 137 + 6 * 2 - 1 = 148: past the last stored point; refused before any file.
    {"CellLinesPastTheStoredPoints",
     [] { replace_lines("vxqblk.cal", kCaissonOutlineCount, 1, {"137"}); },
     "ブロックデータファイル (VXQBLK.CAL) のブロックA の外形点数 (137) が範囲外です。", false},
    // No outline point leaves the section's extents at their start values.
    {"EmptyCaissonOutline", [] { replace_lines("vxqblk.cal", kCaissonOutlineCount, 1, {"0"}); },
     "ブロックA の寸法図の縮尺が求まりません。", true},
    {"DrawingThatCannotBeCreated", [] { std::filesystem::create_directory("M_KZM00.PZK"); },
     "出力ファイル (M_KZM00.PZK) が作成できません。", true},
};

INSTANTIATE_TEST_SUITE_P(Inputs, SectdrawFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SectdrawProcess, CellLineRefusalNamesTheRangeThatFits) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  replace_lines("vxqblk.cal", kCaissonOutlineCount, 1, {"137"});
  const auto result = run_program(SECTDRAW_EXE);
  EXPECT_NE(result.err.find("0～136 の値を指定してください。"), std::string::npos)
      << platform::cp932_to_utf8(result.err);
}

// Every line of the example's drawing after its head lines is a drawing command in
// its form, or the text after a text command.
TEST(SectdrawProcess, ExampleDrawingHoldsOnlyCommands) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  const auto result = run_program(SECTDRAW_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
  const Lines lines = read_lines("M_KZM00.PZK");
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[0], "M_KZM00.PZK");
  EXPECT_EQ(lines[1], "46  65");
  // A field of "%4d": blanks before the number up to four characters.
  const std::regex line_command("L(?: (?: {0,3}-?\\d+)){4} [013] [123]");
  const std::regex text_command("K(?: (?: {0,3}-?\\d+)){5} 2");
  const std::regex arrow_command("Y(?: (?: {0,3}-?\\d+)){4} \\d+ \\d+ [12]");
  int texts = 0;
  for (size_t k = 2; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    if (std::regex_match(l, text_command)) {
      ASSERT_LT(k + 1, lines.size());
      ++k;
      ++texts;
      continue;
    }
    EXPECT_TRUE(std::regex_match(l, line_command) || std::regex_match(l, arrow_command))
        << "line " << k + 1 << ": " << l;
  }
  // The title, three view titles and the labels.
  EXPECT_GT(texts, 4);
}

}  // namespace
