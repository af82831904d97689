// Drawing files: the commands and frames as written, the rotation option of ZUMEN.DAT,
// the point transform and the 180-degree turn through ZUMEN.TMP.
#include "datalib/drawing_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "datalib/drawing_rotation.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::host_text;
using testing_support::read_bytes;
using testing_support::ScratchDirectory;
using testing_support::write_bytes;

TEST(DrawingFile, WritesHeadLinesCommandsAndTheLandscapeFrame) {
  ScratchDirectory dir;
  {
    datalib::DrawingFile d = datalib::create_drawing_file("M_GZM0A.PZK");
    d.sheet_frame(datalib::SheetFrame::kLandscapeLargeTitle, "TITLE");
    d.line(1, 22, 333, 4444, 1, 2);
    d.text(5, -6, 70, 70, 90, "7.000 kN/m\\U2");
    d.arrow(10, 20, 30, 40, 50, 30, 1);
    d.circle(1000, 2000, 17, 2);
    d.close();
  }
  // The forms of the commands, fields right-aligned in four columns.
  EXPECT_EQ(
      read_bytes("M_GZM0A.PZK"),
      host_text({"M_GZM0A.PZK", "46  65", "L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
                 "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3",
                 "L  400  300  400 6200 0 3", "K  325 6000  150  150   90 2", "TITLE",
                 "L    1   22  333 4444 1 2", "K    5   -6   70   70   90 2", "7.000 kN/m\\U2",
                 "Y   10   20   30   40   50   30 1", "A 1000 2000   17 2"}));
}

TEST(DrawingFile, PortraitFramesHaveTheirStripAndTitle) {
  ScratchDirectory dir;
  {
    datalib::DrawingFile d = datalib::create_drawing_file("P.PZK");
    d.sheet_frame(datalib::SheetFrame::kPortrait, "T");
  }
  {
    datalib::DrawingFile d = datalib::create_drawing_file("S.PZK");
    d.sheet_frame(datalib::SheetFrame::kLandscapeSmallTitle, "T");
  }
  const std::vector<std::string> portrait = testing_support::read_lines("P.PZK");
  ASSERT_EQ(portrait.size(), 9u);
  EXPECT_EQ(portrait[6], "L  100  600 4000  600 0 3");
  EXPECT_EQ(portrait[7], "K  300  510  120  120    0 2");
  const std::vector<std::string> small = testing_support::read_lines("S.PZK");
  ASSERT_EQ(small.size(), 9u);
  EXPECT_EQ(small[7], "K  310 6000  120  120   90 2");
}

TEST(DrawingFileDeathTest, ADrawingThatCannotBeCreatedEndsTheRunNamingIt) {
  ScratchDirectory dir;
  std::filesystem::create_directory("M_GZM0A.PZK");
  EXPECT_EXIT(datalib::create_drawing_file("M_GZM0A.PZK"), ::testing::ExitedWithCode(1),
              testing_support::console_pattern("出力ファイル (M_GZM0A.PZK) が作成できません。"));
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

struct OptionCase {
  const char* name;
  const char* first_line;  // nullptr: no ZUMEN.DAT; "" an empty file
  int option;
};

class RotationOption : public ::testing::TestWithParam<OptionCase> {};

TEST_P(RotationOption, IsTheNumberOfTheFirstFourCharacters) {
  ScratchDirectory dir;
  datalib::reset_design_data();
  if (GetParam().first_line != nullptr) {
    std::string text = GetParam().first_line;
    if (!text.empty()) text += "\r\n2\r\n";
    write_bytes("ZUMEN.DAT", text);
  }
  EXPECT_EQ(datalib::read_rotation_option(), GetParam().option);
}

// Only 1 turns the drawings: "1.5" reads 1, " 0001" keeps " 000" and reads 0.
INSTANTIATE_TEST_SUITE_P(
    Values, RotationOption,
    ::testing::Values(OptionCase{"One", "1", 1}, OptionCase{"BlanksOne", "   1", 1},
                      OptionCase{"ZerosOne", "0001", 1}, OptionCase{"OnePointFive", "1.5", 1},
                      OptionCase{"Ten", "10", 10}, OptionCase{"Zero", "0", 0},
                      OptionCase{"Two", "2", 2}, OptionCase{"MinusOne", "-1", -1},
                      OptionCase{"BlankZerosOne", " 0001", 0}, OptionCase{"Empty", "", 0},
                      OptionCase{"Missing", nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Its value is read as every number of the input files: text is refused.
TEST(RotationOptionDeathTest, TextIsRefusedNamingTheFileAndTheLine) {
  ScratchDirectory dir;
  write_bytes("ZUMEN.DAT", "yes\r\n");
  EXPECT_EXIT(datalib::read_rotation_option(), ::testing::ExitedWithCode(1),
              testing_support::console_pattern("図面オプションファイル (ZUMEN.DAT) の第1行「yes」に"
                                               "数値として読めない値があります。"));
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST(RotationOption, FindsTheFileWithoutRegardToCase) {
  ScratchDirectory dir;
  datalib::reset_design_data();
  write_bytes("zumen.dat", "1\r\n");
  EXPECT_EQ(datalib::read_rotation_option(), 1);
}

// The file is read once per run: what becomes of it after the first read changes
// nothing of that run.
TEST(RotationOption, IsReadOncePerRun) {
  ScratchDirectory dir;
  datalib::reset_design_data();
  write_bytes("ZUMEN.DAT", "1\r\n");
  EXPECT_EQ(datalib::read_rotation_option(), 1);
  std::filesystem::remove("ZUMEN.DAT");
  EXPECT_EQ(datalib::read_rotation_option(), 1);
  write_bytes("ZUMEN.DAT", "0\r\n");
  EXPECT_EQ(datalib::read_rotation_option(), 1);
  datalib::reset_design_data();
  EXPECT_EQ(datalib::read_rotation_option(), 0);
}

TEST(TransformPoint, TurnsScalesAndMoves) {
  double u = 0.0, v = 0.0;
  // A quarter turn (cos 0, sin 1) of (3, 1) about (1, 1) is (0, -2) from the centre;
  // scale 2 and offset (10, 20) give (10, 16).
  EXPECT_EQ(datalib::transform_point(3.0, 1.0, 1.0, 1.0, 0.0, 1.0, 2.0, 10.0, 20.0, u, v), 0);
  EXPECT_DOUBLE_EQ(u, 10.0);
  EXPECT_DOUBLE_EQ(v, 16.0);
  // Half a turn about the sheet centre (2050, 3250): (4100 - x, 6500 - y).
  datalib::transform_point(1000.0, 2000.0, 2050.0, 3250.0, -1.0, 0.0, 1.0, 2050.0, 3250.0, u, v);
  EXPECT_DOUBLE_EQ(u, 3100.0);
  EXPECT_DOUBLE_EQ(v, 4500.0);
}

int rotate(const std::string& name) {
  return datalib::rotate_drawing_file(name, 100, 3900, 300, 5900);
}

// Each case: the body lines of a drawing after its two head lines, and the body of the
// turned drawing. Values worked by hand: (x, y) becomes (4100 - x, 6500 - y).
struct TurnCase {
  const char* name;
  std::vector<std::string> body;
  std::vector<std::string> turned;
};

class TurnedDrawing : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnedDrawing, HasItsCommandsTurnedAboutTheSheetCentre) {
  ScratchDirectory dir;
  std::vector<std::string> lines = {"M_GZM0A.PZK", "46  65"};
  lines.insert(lines.end(), GetParam().body.begin(), GetParam().body.end());
  testing_support::write_host_file("M_GZM0A.PZK", lines);
  EXPECT_EQ(rotate("M_GZM0A.PZK"), 0);
  std::vector<std::string> expected = {"M_GZM0A.PZK", "46  65"};
  expected.insert(expected.end(), GetParam().turned.begin(), GetParam().turned.end());
  EXPECT_EQ(read_bytes("M_GZM0A.PZK"), host_text(expected));
  EXPECT_FALSE(testing_support::file_exists("ZUMEN.TMP"));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TurnedDrawing,
    ::testing::Values(
        TurnCase{"FrameLine", {"L  100  300 4000  300 0 3"}, {"L 4000 6200  100 6200 0 3"}},
        TurnCase{"TitleStrip", {"L  400  300  400 6200 0 3"}, {"L 3700 6200 3700  300 0 3"}},
        TurnCase{"Title",
                 {"K  325 6000  150  150   90 2", "《 外 力 総 括 図 》"},
                 {"K 3775  500  150  150  270 2", "《 外 力 総 括 図 》"}},
        TurnCase{"Angles",
                 {"K 2050 3250 70 70 0 2", "a", "K 2050 3250 70 70 180 2", "b",
                  "K 2050 3250 70 70 270 2", "c"},
                 {"K 2050 3250   70   70  180 2", "a", "K 2050 3250   70   70    0 2", "b",
                  "K 2050 3250   70   70   90 2", "c"}},
        TurnCase{
            "TextLinesThatLookLikeCommands",
            {"K 100 300 70 70 90 2", "L 1 2 3 4 0 2", "K 100 300 70 70 90 2", "A"},
            {"K 4000 6200   70   70  270 2", "L 1 2 3 4 0 2", "K 4000 6200   70   70  270 2", "A"}},
        TurnCase{"Circle", {"A 1000 2000   17 2"}, {"A 3100 4500   17 2"}},
        TurnCase{
            "Arrow", {"Y  505 1500  505 1989   35   17 1"}, {"Y 3595 5000 3595 4511   35   17 1"}},
        TurnCase{"HeadOnly", {}, {}},
        // Lines that are no commands, and commands whose values do not parse (with the
        // text of such a text command), are dropped.
        TurnCase{"Dropped",
                 {"", "# note", "L 1 2 3 0 2", "L 1 2 3 x 0 2", "K 1 2 70 70 nine 2",
                  "L 1 2 3 4 0 2", "A 1e300 0 17 2"},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TurnedDrawing, TurningTwiceGivesBackTheDrawing) {
  ScratchDirectory dir;
  const std::string drawing = host_text(
      {"M_GZM1B.PZK", "46  65", "L  100  300 4000  300 0 3", "K  325 6000  150  150   90 2",
       "《 外 力 総 括 図 》 常 時", "Y   10   20   30   40   50   30 1", "A 1000 2000   17 2"});
  write_bytes("M_GZM1B.PZK", drawing);
  rotate("M_GZM1B.PZK");
  EXPECT_NE(read_bytes("M_GZM1B.PZK"), drawing);
  rotate("M_GZM1B.PZK");
  EXPECT_EQ(read_bytes("M_GZM1B.PZK"), drawing);
}

TEST(TurnedDrawing, CopiesTextLinesWholeAndByteForByte) {
  ScratchDirectory dir;
  // A text of 300 bytes (longer than a line buffer), a bare LF after a text, and a text
  // command on the last line without its text.
  const std::string long_text(300, 'x');
  write_bytes("D.PZK", "D.PZK\r\n46  65\r\nK 100 300 70 70 90 2\r\n" + long_text +
                           "\r\nK 100 300 70 70 0 2\nbare\nK 100 300 70 70 0 2");
  rotate("D.PZK");
  EXPECT_EQ(read_bytes("D.PZK"), "D.PZK\r\n46  65\r\nK 4000 6200   70   70  270 2\r\n" + long_text +
                                     "\r\nK 4000 6200   70   70  180 2\r\nbare\n" +
                                     "K 4000 6200   70   70  180 2\r\n");
}

// A drawing is turned right after it was written: one that is not there then is one
// that cannot be read, never one with nothing to turn.
TEST(TurnedDrawingDeathTest, AMissingDrawingEndsTheRunAsOneThatCannotBeRead) {
  ScratchDirectory dir;
  EXPECT_EXIT(rotate("NONE.PZK"), ::testing::ExitedWithCode(1),
              testing_support::console_pattern("出力ファイル (NONE.PZK) が読み込めません。"));
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_FALSE(testing_support::file_exists("NONE.PZK"));
  EXPECT_FALSE(testing_support::file_exists("ZUMEN.TMP"));
}

TEST(TurnedDrawing, AnOldTemporaryFileIsReplaced) {
  ScratchDirectory dir;
  write_bytes("ZUMEN.TMP", "old");
  write_bytes("D.PZK", host_text({"D.PZK", "46  65", "A 1000 2000   17 2"}));
  rotate("D.PZK");
  EXPECT_EQ(read_bytes("D.PZK"), host_text({"D.PZK", "46  65", "A 3100 4500   17 2"}));
  EXPECT_FALSE(testing_support::file_exists("ZUMEN.TMP"));
}

TEST(TurnedDrawingDeathTest, AnUncreatableTemporaryFileKeepsTheDrawingAndEndsTheRun) {
  ScratchDirectory dir;
  // A directory that is not empty cannot be removed or opened as ZUMEN.TMP.
  std::filesystem::create_directory("ZUMEN.TMP");
  write_bytes("ZUMEN.TMP/inside", "x");
  const std::string drawing = host_text({"D.PZK", "46  65", "A 1000 2000   17 2"});
  write_bytes("D.PZK", drawing);
  EXPECT_EXIT(rotate("D.PZK"), ::testing::ExitedWithCode(1),
              testing_support::console_pattern("出力ファイル (ZUMEN.TMP) が作成できません。"));
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_EQ(read_bytes("D.PZK"), drawing);
}

}  // namespace
