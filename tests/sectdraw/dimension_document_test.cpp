// The dimension drawing program: its document, the drawings it lists, the start of a
// drawing, and its runs as a process with their error paths.
#include "sectdraw/dimension_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "platform/clock.h"
#include "platform/encoding.h"
#include "tests/support/sectdraw_fixture.h"
#include "tests/support/test_support.h"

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
  design.blocks[4] =
      sectdraw_testing::member_block(datalib::block_code(datalib::BlockKind::kCaisson), 1, 2, 3);
  design.blocks[7] = sectdraw_testing::lblock(1, 1);
  design.blocks[12] =
      sectdraw_testing::member_block(datalib::block_code(datalib::BlockKind::kCellular), 0, 1, 1);
  design.blocks[2].block_type = datalib::block_code(datalib::BlockKind::kPolygon);
  design.blocks[9].block_type = datalib::block_code(datalib::BlockKind::kGivenWeight);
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
  design.blocks[0].block_type = datalib::block_code(datalib::BlockKind::kPolygon);
  design.blocks[1].block_type = datalib::block_code(datalib::BlockKind::kRectangle);
  design.blocks[2].block_type = datalib::block_code(datalib::BlockKind::kGivenWeight);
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

// A caisson of one cell without haunches or footing, byte for byte. Scale: section
// width 4 + side width 26 gives 3000 / 30 = 100, heights 10 + 26 give 3800 / 36:
// 100 units per metre. Origins: section (200, 1000 + 1300), side (200 + 400 + 400,
// 2300), plan (200, 2300 + 300 + 2600 + 300). Checked line by line against the
// layout: chain 1's first label starts at its span (the spans two away, 3.00 after
// and none before, decide), chain 5's first label ends at its span's end (room
// before it is 50 + 200), chain 8's first label ends at the span's end (2200 + 100),
// and spans followed by placeholders still get their inner mark. Without a haunch
// (Ch 0) chain 8's 9.00 stands on the outer side of its line, where chain 9's 10.00
// would stand beside its line at 3829 - 20: the 10.00 takes the other side, 3829 + 70.
TEST(DimensionDocument, SmallCaissonDrawingByteForByte) {
  ScratchDirectory dir;
  sectdraw_testing::reset_state();
  datalib::WallBlock b;
  b.block_type = datalib::block_code(datalib::BlockKind::kCaisson);
  b.name = "K1";
  b.count_x = 1;
  b.count_y = 1;
  b.wh = {10, 1, 0, 0};
  b.wb = {4, 0, 0.5, 0};
  b.wl = {26, 0.5, 0, 0};
  b.spans_x[0] = 3;
  b.spans_y[0] = 25;
  const double points[10][2] = {{0, 0},   {4, 0},   {4, 10},  {0, 10},  {0.5, 10},
                                {0.5, 1}, {0.5, 1}, {3.5, 1}, {3.5, 1}, {3.5, 10}};
  for (int k = 0; k < 10; ++k) {
    b.outline_x[k] = points[k][0];
    b.outline_y[k] = points[k][1];
  }
  b.outline_count = 4;
  design.blocks[3] = b;
  ASSERT_EQ(sectdraw::write_dimension_document(), 0);
  EXPECT_EQ(read_bytes("M_KZM03.PZK"),
            testing_support::host_text({"M_KZM03.PZK",
                                        "46  65",
                                        "L  100  300 4000  300 0 3",
                                        "L 4000  300 4000 6200 0 3",
                                        "L 4000 6200  100 6200 0 3",
                                        "L  100 6200  100  300 0 3",
                                        "L  100  500 4000  500 0 3",
                                        "K  300  450  100  100    0 2",
                                        "《 ケーソン各部の寸法 》  〈 K1 〉",
                                        "L  200 2300  600 2300 0 2",
                                        "L  600 2300  600 1300 0 2",
                                        "L  600 1300  200 1300 0 2",
                                        "L  200 1300  200 2300 0 2",
                                        "L  250 1300  250 2200 0 2",
                                        "L  250 2200  250 2200 0 2",
                                        "L  250 2200  550 2200 0 2",
                                        "L  550 2200  550 2200 0 2",
                                        "L  550 2200  550 1300 0 2",
                                        "L 1000 2300 3600 2300 0 2",
                                        "L 3600 2300 3600 1300 0 2",
                                        "L 3600 1300 3550 1300 0 2",
                                        "L 3550 1300 3550 2200 0 2",
                                        "L 3550 2200 3550 2200 0 2",
                                        "L 3550 2200 1050 2200 0 2",
                                        "L 1050 2200 1050 2200 0 2",
                                        "L 1050 2200 1050 1300 0 2",
                                        "L 1050 1300 1000 1300 0 2",
                                        "L 1000 1300 1000 2300 0 2",
                                        "L 3550 1300 1000 1300 0 2",
                                        "L  200 5500  600 5500 0 2",
                                        "L  600 5500  600 2900 0 2",
                                        "L  600 2900  200 2900 0 2",
                                        "L  200 2900  200 5500 0 2",
                                        "L  250 5450  250 5450 0 2",
                                        "L  250 5450  550 5450 0 2",
                                        "L  550 5450  550 5450 0 2",
                                        "L  550 5450  550 2950 0 2",
                                        "L  550 2950  550 2950 0 2",
                                        "L  550 2950  250 2950 0 2",
                                        "L  250 2950  250 2950 0 2",
                                        "L  250 2950  250 5450 0 2",
                                        "K  200 2650   80   80    0 2",
                                        "断  面  図",
                                        "L  200 2390  200 2410 0 2",
                                        "L  600 2390  600 2410 0 2",
                                        "L  200 2400  600 2400 0 2",
                                        "L  250 2390  250 2410 0 2",
                                        "K  200 2380   50   50    0 2",
                                        "0.50",
                                        "L  550 2390  550 2410 0 2",
                                        "K  350 2470   50   50    0 2",
                                        "3.00",
                                        "L  600 2390  600 2410 0 2",
                                        "K  500 2380   50   50    0 2",
                                        "0.50",
                                        "L  200 1210  200 1190 0 2",
                                        "L  600 1210  600 1190 0 2",
                                        "L  200 1200  600 1200 0 2",
                                        "L  250 1190  250 1210 0 2",
                                        "K  200 1180   50   50    0 2",
                                        "0.50",
                                        "L  550 1190  550 1210 0 2",
                                        "K  350 1270   50   50    0 2",
                                        "3.00",
                                        "K  550 1180   50   50    0 2",
                                        "0.50",
                                        "L  200 1100  200 1080 0 2",
                                        "L  600 1100  600 1080 0 2",
                                        "L  200 1090  600 1090 0 2",
                                        "L  600 1080  600 1100 0 2",
                                        "K  350 1070   50   50    0 2",
                                        "4.00",
                                        "L  710 2300  730 2300 0 2",
                                        "L  710 1300  730 1300 0 2",
                                        "L  720 2300  720 1300 0 2",
                                        "K  700 1862   50   50   90 2",
                                        "10.00",
                                        "K 2100 2650   80   80    0 2",
                                        "側  面  図",
                                        "L 1000 2390 1000 2410 0 2",
                                        "L 3600 2390 3600 2410 0 2",
                                        "L 1000 2400 3600 2400 0 2",
                                        "L 1050 2390 1050 2410 0 2",
                                        "K  950 2380   50   50    0 2",
                                        "0.50",
                                        "L 3550 2390 3550 2410 0 2",
                                        "K 2238 2470   50   50    0 2",
                                        "25.00",
                                        "K 3550 2380   50   50    0 2",
                                        "0.50",
                                        "L 1000 1210 1000 1190 0 2",
                                        "L 3600 1210 3600 1190 0 2",
                                        "L 1000 1200 3600 1200 0 2",
                                        "L 1050 1190 1050 1210 0 2",
                                        "K 1000 1180   50   50    0 2",
                                        "0.50",
                                        "L 3550 1190 3550 1210 0 2",
                                        "K 2238 1270   50   50    0 2",
                                        "25.00",
                                        "K 3550 1180   50   50    0 2",
                                        "0.50",
                                        "L 1000 1100 1000 1080 0 2",
                                        "L 3600 1100 3600 1080 0 2",
                                        "L 1000 1090 3600 1090 0 2",
                                        "K 2238 1070   50   50    0 2",
                                        "26.00",
                                        "L 3710 2300 3730 2300 0 2",
                                        "L 3710 1300 3730 1300 0 2",
                                        "L 3720 2300 3720 1300 0 2",
                                        "L 3710 2200 3730 2200 0 2",
                                        "K 3700 2300   50   50   90 2",
                                        "1.00",
                                        "K 3790 1800   50   50   90 2",
                                        "9.00",
                                        "L 3820 2300 3840 2300 0 2",
                                        "L 3820 1300 3840 1300 0 2",
                                        "L 3829 2300 3829 1300 0 2",
                                        "K 3899 1862   50   50   90 2",
                                        "10.00",
                                        "K  200 5900   80   80    0 2",
                                        "平  面  図",
                                        "L  200 5590  200 5610 0 2",
                                        "L  600 5590  600 5610 0 2",
                                        "L  200 5600  600 5600 0 2",
                                        "L  600 5590  600 5610 0 2",
                                        "K  350 5580   50   50    0 2",
                                        "4.00",
                                        "L  200 5700  200 5720 0 2",
                                        "L  600 5700  600 5720 0 2",
                                        "L  200 5710  600 5710 0 2",
                                        "K  350 5690   50   50    0 2",
                                        "4.00",
                                        "L  710 5500  730 5500 0 2",
                                        "L  710 2900  730 2900 0 2",
                                        "L  720 5500  720 2900 0 2",
                                        "K  700 4262   50   50   90 2",
                                        "26.00"}));
}

// Replaces line number (1-based) of a CR LF file; an empty replacement list removes.
void replace_lines(const std::string& name, int first, int count, const Lines& with) {
  Lines lines = read_lines(name);
  lines.erase(lines.begin() + (first - 1), lines.begin() + (first - 1 + count));
  lines.insert(lines.begin() + (first - 1), with.begin(), with.end());
  testing_support::write_host_file(name, lines);
}

// The example's caisson is slot A, file lines 3 to 65: its ny on line 14, its
// outline count on line 34 (8 outline points, 2 cell columns of 6 points), then its
// 148 stored points ten a line, x on lines 35 to 49 and y on lines 50 to 64: points
// 130 to 139 on lines 48 and 63, 140 to 147 on lines 49 and 64.
constexpr int kCaissonCountY = 14;
constexpr int kCaissonOutlineCount = 34;
constexpr int kCaissonPointsFrom130X = 48;
constexpr int kCaissonPointsFrom130Y = 63;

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

// 136 + 6 * 2 = 148 stored points: the last cell line ends on point 147. The two
// columns' cell lines on points 136 to 147 are the example's own (its points 8 to 19)
// moved to the end of the store; the outline, points 0 to 135, keeps the body, the old
// cell points and zeros, all within x 0 to 12 and y -10 to 2.
//
// Scale: the section 12 by 12, the side view 15 long (L), the plan 15 high: 3000 / 27
// = 111.11 (below 3800 / 27). The section's origin (200, trunc(1333.3) + 1300 = 2633):
// X = 200 + trunc(111.11 x) gives 355, 377, 833, 855 for x 1.4, 1.6, 5.7, 5.9 and 877,
// 900, 1355, 1377 for 6.1, 6.3, 10.4, 10.6 (the single-precision 6.3 lies just above
// it); Y = 2633 - trunc(111.11 (y + 10)) gives 1300, 2545, 2567 for y 2, -9.2, -9.4.
TEST(SectdrawProcess, CellLinesThatFitAreDrawn) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  replace_lines("vxqblk.cal", kCaissonOutlineCount, 1, {"136"});
  replace_lines("vxqblk.cal", kCaissonPointsFrom130X, 2,
                {"0.000,0.000,0.000,0.000,0.000,0.000,1.400,1.400,1.600,5.700",
                 "5.900,5.900,6.100,6.100,6.300,10.400,10.600,10.600"});
  replace_lines("vxqblk.cal", kCaissonPointsFrom130Y, 2,
                {"0.000,0.000,0.000,0.000,0.000,0.000,2.000,-9.200,-9.400,-9.400",
                 "-9.200,2.000,2.000,-9.200,-9.400,-9.400,-9.200,2.000"});
  const auto result = run_program(SECTDRAW_EXE);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
  // After the 9 head lines and the 136 outline lines, five lines per column down the
  // cell wall, round the haunch, across the slab and up the other wall.
  const Lines lines = read_lines("M_KZM00.PZK");
  ASSERT_GE(lines.size(), 9u + 136u + 10u);
  EXPECT_EQ(
      Lines(lines.begin() + 9 + 136, lines.begin() + 9 + 136 + 10),
      (Lines{"L  355 1300  355 2545 0 2", "L  355 2545  377 2567 0 2", "L  377 2567  833 2567 0 2",
             "L  833 2567  855 2545 0 2", "L  855 2545  855 1300 0 2", "L  877 1300  877 2545 0 2",
             "L  877 2545  900 2567 0 2", "L  900 2567 1355 2567 0 2", "L 1355 2567 1377 2545 0 2",
             "L 1377 2545 1377 1300 0 2"}));
}

struct FailureCase {
  const char* name;
  void (*prepare)();
  std::string message;  // the whole message, its lines joined by "\n"
  bool document_written;
};

class SectdrawFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SectdrawFailure, EndsTheRunThroughTheErrorPath) {
  ScratchDirectory dir;
  testing_support::copy_example_directory();
  GetParam().prepare();
  const auto result = run_program(SECTDRAW_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "error: " + GetParam().message + "\n");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_EQ(file_exists("VXQKESON.PDT"), GetParam().document_written);
}

const FailureCase kFailures[] = {
    {"MissingBlocksFile", [] { std::filesystem::remove("vxqblk.cal"); },
     "初期条件設定ファイル (VXQBLK.INR) が見つかりません。\n"
     "インストールが正常に行われていない可能性があります。",
     false},
    {"CaissonWithoutCellRows", [] { replace_lines("vxqblk.cal", kCaissonCountY, 1, {"0"}); },
     "ブロックデータファイル (VXQBLK.CAL) のブロックA のセル数(法線方向) (0) が範囲外です。\n"
     "1～8 の値を指定してください。",
     false},
    // 137 + 6 * 2 - 1 = 148: past the last stored point; refused before any file, with
    // the range of counts whose cell lines fit (2 columns of 6 points: up to 136).
    {"CellLinesPastTheStoredPoints",
     [] { replace_lines("vxqblk.cal", kCaissonOutlineCount, 1, {"137"}); },
     "ブロックデータファイル (VXQBLK.CAL) のブロックA の外形点数 (137) が範囲外です。\n"
     "0～136 の値を指定してください。",
     false},
    // No outline point leaves the section's extents at their start values.
    {"EmptyCaissonOutline", [] { replace_lines("vxqblk.cal", kCaissonOutlineCount, 1, {"0"}); },
     "ブロックA の寸法図の縮尺が求まりません。", true},
    {"DrawingThatCannotBeCreated", [] { std::filesystem::create_directory("M_KZM00.PZK"); },
     "出力ファイル (M_KZM00.PZK) が作成できません。", true},
};

INSTANTIATE_TEST_SUITE_P(Inputs, SectdrawFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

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
