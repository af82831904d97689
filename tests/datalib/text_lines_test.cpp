// The line reader and the number scanner shared by every condition file.
#include "datalib/text_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/test_support.h"

namespace {

using datalib::LineScanner;

// Scans the fields of a line in order, as the readers do; returns the number of values
// parsed.
template <class... Fields>
int scan_fields(std::string_view line, Fields&... fields) {
  LineScanner scanner(line);
  (scanner.scan(fields), ...);
  return scanner.parsed();
}

TEST(TrimLine, EndsTheStringAtTheLineFeedAndAtTheLastByte) {
  std::array<char, 256> buffer{};
  std::strcpy(buffer.data(), "abc\n");
  datalib::trim_line(buffer.data(), 256);
  EXPECT_STREQ(buffer.data(), "abc");

  buffer.fill('x');
  datalib::trim_line(buffer.data(), 256);
  EXPECT_EQ(std::strlen(buffer.data()), 255u);
}

struct ScanCase {
  const char* line;
  int parsed;
  std::array<double, 3> values;
  friend void PrintTo(const ScanCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }
};

class ScanDoubles : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanDoubles, StopsAtTheFirstValueThatDoesNotParse) {
  const ScanCase& c = GetParam();
  std::array<double, 3> values = {-1, -1, -1};
  EXPECT_EQ(scan_fields(c.line, values[0], values[1], values[2]), c.parsed) << c.line;
  EXPECT_EQ(values, c.values) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScanDoubles,
    ::testing::Values(ScanCase{"1.5,2,-3e1", 3, {1.5, 2, -30}},
                      ScanCase{"  1.5, 2,  +.25", 3, {1.5, 2, 0.25}},  // blanks before numbers
                      ScanCase{"1.5 ,2 , 3", 3, {1.5, 2, 3}},          // blanks beside commas
                      ScanCase{"1.5\t2\t3", 3, {1.5, 2, 3}},           // tabs alone
                      ScanCase{"1.5  2", 2, {1.5, 2, -1}},             // blanks alone
                      ScanCase{"1.5,2,", 2, {1.5, 2, -1}},  // a comma, then the line ends
                      ScanCase{"1.5,2", 2, {1.5, 2, -1}},   // a short line
                      ScanCase{"", 0, {-1, -1, -1}}, ScanCase{"1.,x,3", 1, {1.0, -1, -1}},
                      ScanCase{"7,8,9,10", 3, {7, 8, 9}},  // the rest is not looked at
                      // Past the range of a double: still a number, and the line goes on
                      // (1e-400 is below half the smallest subnormal, so 0).
                      ScanCase{"1e-400,2.5,3", 3, {0.0, 2.5, 3}},
                      ScanCase{"1,1e400,3", 3, {1, HUGE_VAL, 3}}));

TEST(ScanFloats, TakeANumberPastTheRangeOfAFloatAndGoOn) {
  // The single-precision outlines: 1e-46 lies below half the smallest float subnormal
  // (1.4e-45 / 2), so it gives 0; 4e38 lies above the largest float (3.4e38).
  float a = -1, b = -1, c = -1;
  EXPECT_EQ(scan_fields("1e-46,4e38,0.5", a, b, c), 3);
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, HUGE_VALF);
  EXPECT_EQ(c, 0.5f);
}

// An integer field takes a value with a fraction as its whole part, as "%d" does,
// and the line goes on after it; leading zeros are digits like any.
TEST(ScanIntegers, DropTheFractionOfAValueAndGoOn) {
  int a = -1, b = -1, c = -1;
  EXPECT_EQ(scan_fields("1.5,2", a, b), 2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(scan_fields("-1.5,2.,08", a, b, c), 3);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 8);
}

// Text that cannot be a value where one is expected: the scan stops there and tells
// which value it was; the fields from it on keep their content.
struct UnreadableScanCase {
  const char* line;
  bool integers;  // scanned into int fields, else into doubles
  int index;
  friend void PrintTo(const UnreadableScanCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
  }
};

class ScanUnreadableValues : public ::testing::TestWithParam<UnreadableScanCase> {};

TEST_P(ScanUnreadableValues, StopAtTheValueAndNameIt) {
  const UnreadableScanCase& c = GetParam();
  LineScanner scanner(c.line);
  std::array<double, 3> reals = {-1, -1, -1};
  std::array<int, 3> ints = {-1, -1, -1};
  for (int i = 0; i < 3; ++i) {
    if (c.integers ? !scanner.scan(ints[i]) : !scanner.scan(reals[i])) break;
  }
  EXPECT_TRUE(scanner.unreadable());
  EXPECT_EQ(scanner.unreadable_index(), c.index);
  EXPECT_EQ(scanner.parsed(), c.index);
  EXPECT_FALSE(scanner.holds_more());
  for (int i = c.index; i < 3; ++i) {
    EXPECT_EQ(c.integers ? ints[i] : reals[i], -1) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScanUnreadableValues,
    ::testing::Values(UnreadableScanCase{"1.8O,0.00,0.60", false, 0},  // a letter O
                      UnreadableScanCase{"1.80,,0.60", false, 1},      // an empty field
                      UnreadableScanCase{"1.80, ,0.60", false, 1},
                      UnreadableScanCase{",1.80", false, 0},
                      UnreadableScanCase{"1.80,0.00,,", false, 2},
                      UnreadableScanCase{"abc", false, 0},
                      UnreadableScanCase{"１.８０", false, 0},     // full-width digits
                      UnreadableScanCase{"1.80,0.0.0", false, 1},  // a second decimal point
                      UnreadableScanCase{"1.80-0.5", false, 0},
                      UnreadableScanCase{"nan,inf", false, 0}, UnreadableScanCase{"1e", false, 0},
                      UnreadableScanCase{"0x10", false, 0}, UnreadableScanCase{"2,x", true, 1},
                      UnreadableScanCase{"1.5e2", true, 0},  // no exponent in an integer
                      UnreadableScanCase{".5", true, 0}, UnreadableScanCase{"1.2.3", true, 0}));

// More values than the fields scanned: a value after the last one of the layout, as
// a decimal comma on a line of one value gives. Separators alone after them are none.
TEST(LineScanner, TellsAValueAfterTheFieldsScanned) {
  double a = 0, b = 0;
  LineScanner comma("10,1");
  ASSERT_TRUE(comma.scan(a));
  EXPECT_TRUE(comma.holds_more());
  LineScanner separators("10, 1 ,\t,");
  ASSERT_TRUE(separators.scan(a));
  ASSERT_TRUE(separators.scan(b));
  EXPECT_FALSE(separators.holds_more());
  LineScanner short_line("10");
  ASSERT_TRUE(short_line.scan(a));
  EXPECT_FALSE(short_line.scan(b));
  EXPECT_FALSE(short_line.holds_more());
  EXPECT_FALSE(short_line.unreadable());
}

TEST(ScanInt16, RefusesAValueOutsideItsRange) {
  std::int16_t field = 5;
  LineScanner scanner("40000");
  EXPECT_FALSE(scanner.scan(field));
  EXPECT_TRUE(scanner.out_of_range());
  EXPECT_EQ(field, 5);
}

// The first value that does not fit its field, with the type its range comes from; a
// real below the range of its type (1e-400, 1e-46 for a float) fits as 0.
struct UnfitScanCase {
  const char* line;
  int index;  // -1: every value fits
  datalib::FieldType type;
  friend void PrintTo(const UnfitScanCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }
};

class ScanUnfitValues : public ::testing::TestWithParam<UnfitScanCase> {};

TEST_P(ScanUnfitValues, MarkTheFirstValuePastTheRangeOfItsField) {
  const UnfitScanCase& c = GetParam();
  double a = 0, c3 = 0;
  float b = 0;
  int d = 0;
  std::int16_t e = 0;
  LineScanner scanner(c.line);
  scanner.scan(a);
  scanner.scan(b);
  scanner.scan(c3);
  scanner.scan(d);
  scanner.scan(e);
  EXPECT_EQ(scanner.out_of_range(), c.index >= 0);
  EXPECT_EQ(scanner.unfit_index(), c.index);
  if (c.index >= 0) {
    EXPECT_EQ(scanner.unfit_type(), c.type);
  }
}

using datalib::FieldType;
INSTANTIATE_TEST_SUITE_P(
    Lines, ScanUnfitValues,
    ::testing::Values(UnfitScanCase{"1e-400,1e-46,2,3,4", -1, FieldType::kDouble},
                      UnfitScanCase{"1e400,2,3,4,5", 0, FieldType::kDouble},
                      UnfitScanCase{"1,4e38,-1e999,4,5", 1, FieldType::kFloat},
                      UnfitScanCase{"1,2,-1e999,4,5", 2, FieldType::kDouble},
                      UnfitScanCase{"1,2,3,2147483648,5", 3, FieldType::kInt},
                      UnfitScanCase{"1,2,3,-2147483648,-32769", 4, FieldType::kInt16},
                      UnfitScanCase{"1,2,3,99999999999999999999,5", 3, FieldType::kInt}));

// A work file of the program's own (the check list's text) is read as it stands.
TEST(LineReader, ReadsLongLinesOfAWorkFileInPiecesAndToleratesBareLineFeeds) {
  testing_support::ScratchDirectory dir;
  std::string long_line(300, 'a');
  testing_support::write_bytes("f.cal", long_line + "\r\nsecond\nthird");
  datalib::LineReader in(platform::open_text_for_reading("F.CAL"), "F.CAL",
                         datalib::FileSource::kWorkFile);  // found without case
  ASSERT_TRUE(in.is_open());
  EXPECT_EQ(in.next_line(), std::string(255, 'a'));
  EXPECT_EQ(in.next_line(), std::string(45, 'a'));
  EXPECT_EQ(in.next_line(), "second");
  EXPECT_FALSE(in.at_end());
  EXPECT_EQ(in.next_line(), "third");
  EXPECT_TRUE(in.at_end());  // the last line had no line feed
  EXPECT_EQ(in.next_line(), "");
}

// An input file's line of 254 bytes and its line feed fills the buffer, and so does
// a last line of 255 bytes without one; a longer line is refused (a process test
// shows the message).
TEST(LineReader, TakesTheLongestLinesOfAnInputFileTheBufferHolds) {
  testing_support::ScratchDirectory dir;
  testing_support::write_bytes("f.cal", std::string(254, 'a') + "\r\n" + std::string(255, 'b'));
  datalib::LineReader in = datalib::open_input_file("f.cal", "F.CAL");
  EXPECT_EQ(in.next_line(), std::string(254, 'a'));
  EXPECT_FALSE(in.at_end());
  EXPECT_EQ(in.next_line(), std::string(255, 'b'));
  EXPECT_TRUE(in.at_end());
  EXPECT_FALSE(in.ended());
}

TEST(LineReaderDeathTest, RefusesALineOfAnInputFileLongerThanTheBuffer) {
  testing_support::ScratchDirectory dir;
  testing_support::write_bytes("f.cal", "1\r\n" + std::string(255, 'b') + "\r\n2\r\n");
  datalib::LineReader in = datalib::open_input_file("f.cal", "F.CAL");
  in.next_line();
  EXPECT_EXIT(in.next_line(), ::testing::ExitedWithCode(1), "F\\.CAL .*2.*b{40}");
}

TEST(LineReader, PassesOverADirectoryOfTheFilesName) {
  testing_support::ScratchDirectory dir;
  std::filesystem::create_directory("F.CAL");
  EXPECT_FALSE(datalib::open_input_file("F.CAL", "F.CAL").is_open());
  // With a file of the name in other letters beside it, that file is the one found.
  testing_support::write_bytes("f.cal", "1\r\n");
  datalib::LineReader in = datalib::open_input_file("F.CAL", "F.CAL");
  ASSERT_TRUE(in.is_open());
  EXPECT_EQ(in.next_line(), "1");
}

TEST(CutText, KeepsFieldSizeLessOneBytes) {
  EXPECT_EQ(datalib::cut_text(std::string(70, 'j'), 64), std::string(63, 'j'));
  EXPECT_EQ(datalib::cut_text("short", 16), "short");
}

// CP932: 壁 is 0x95 0xC7, ソ is 0x83 0x5C (its second byte a backslash), ア is 0x83 0x41
// (an ASCII letter second), the half-width ｱ the one byte 0xB1.
TEST(CutText, CutsBeforeATwoByteCharacterThatDoesNotFitWhole) {
  struct Case {
    std::string text;
    size_t field_size;
    std::string kept;
  };
  const Case cases[] = {
      // A block name (26 bytes, 25 kept): 24 bytes and a character of two.
      {std::string(24, 'N') + "壁体", 26, std::string(24, 'N')},
      // The job name (64 bytes, 63 kept) with a character on bytes 63 and 64.
      {std::string(62, 'J') + "岸壁", 64, std::string(62, 'J')},
      {std::string(61, 'J') + "岸壁", 64, std::string(61, 'J') + "岸"},
      // Tide names (16, 15 kept): seven characters of two and one more.
      {"朔望平均満潮位です", 16, "朔望平均満潮位"},
      // The second byte of a character is no start of one, whatever it looks like.
      {"ソアソアソ", 10, "ソアソア"},
      {"ｱｲｳｴｵｶｷｸ", 8, "ｱｲｳｴｵｶｷ"},
      // A lead byte without its second byte at the end of the text is left out too.
      {"ab\x95", 16, "ab"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(datalib::cut_text(c.text, c.field_size), c.kept) << c.text;
  }
}

}  // namespace
