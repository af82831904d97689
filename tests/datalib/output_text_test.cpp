// The one formatting path of numbers into output files: a value that is not a number
// never reaches a page, document, drawing or dump; the run ends naming the output.
#include "datalib/output_text.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <limits>
#include <string>
#include <vector>

#include "datalib/drawing_file.h"
#include "datalib/report_document.h"
#include "platform/encoding.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::read_bytes;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool finite_arguments(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const bool finite = datalib::format_arguments_finite(format, args);
  va_end(args);
  return finite;
}

// The arguments are taken as the conversions ask for them: a walk that took one of the
// wrong size, or none for a '*', would look at the wrong one.
TEST(FormatArguments, TellsEachFloatingPointArgument) {
  EXPECT_TRUE(finite_arguments("no conversion"));
  EXPECT_TRUE(finite_arguments("%d %s %8.3f %c", 3, "text", 1.5, 'x'));
  EXPECT_FALSE(finite_arguments("%d %s %8.3f", 3, "text", kNaN));
  EXPECT_FALSE(finite_arguments("%+7.3lf", -kInfinity));
  EXPECT_FALSE(finite_arguments("%e", kInfinity));
  EXPECT_FALSE(finite_arguments("%g", kNaN));
  // "%%" takes no argument; '*' widths and precisions take an int each.
  EXPECT_FALSE(finite_arguments("100%% %f", kNaN));
  EXPECT_TRUE(finite_arguments("%*d %.*f", 4, 7, 3, 2.5));
  EXPECT_FALSE(finite_arguments("%*d %.*f", 4, 7, 3, kNaN));
  // Length modifiers: a long long and a long double each take their own size.
  EXPECT_FALSE(finite_arguments("%lld %zu %f", 1LL << 40, static_cast<size_t>(2), kNaN));
  EXPECT_FALSE(finite_arguments("%Lf", static_cast<long double>(kInfinity)));
  EXPECT_TRUE(finite_arguments("%2d-%2d-%5.2f", 1, 2, 3.0));
  // So many integers and reals that the last arguments come one after the other from
  // one place in memory: a walk that missed the '*' width would take the int 9 for the
  // real after it.
  EXPECT_FALSE(finite_arguments("%d%d%d%d%d %f%f%f%f%f%f%f%f %*d %f", 1, 2, 3, 4, 5, 0.0, 0.0, 0.0,
                                0.0, 0.0, 0.0, 0.0, 0.0, 3, 9, kNaN));
}

TEST(OutputText, FormatsFiniteNumbersAsPrintfDoes) {
  testing_support::ScratchDirectory dir;
  EXPECT_EQ(datalib::format_output("X.PFM", "%s%+8.3f|%*d|%%", "R.W.L", -0.6, 3, 7),
            "R.W.L  -0.600|  7|%");
}

// Letters of "nan" in a text are no number: a name may hold them, and the second byte
// of a two-byte character may be an ASCII letter (ハ is 0x83 0x6E, 'n').
TEST(OutputText, WritesTextsThatHoldTheLettersOfNan) {
  testing_support::ScratchDirectory dir;
  {
    datalib::GeneratedPage page("M_TEST.PFM");
    page.print("%s %s %8.3f\n", "banana", "ハan", 1.5);
  }
  EXPECT_EQ(read_bytes("M_TEST.PFM"), "M_TEST.PFM\r\n1\r\nbanana ハan    1.500\r\n");
}

struct WriterCase {
  const char* name;
  void (*write)();
  const char* output;
  friend void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }
};

const WriterCase kWriterCases[] = {
    {"PageLine",
     [] {
       datalib::GeneratedPage page("M_TEST.PFM");
       page.print("   │%8.3f│\n", kNaN);
     },
     "M_TEST.PFM"},
    {"DocumentField",
     [] {
       datalib::ReportDocument document = datalib::create_report_document("VXQ07TST.PDT");
       document.field_printf(5, "%7.3f", -kInfinity);
     },
     "VXQ07TST.PDT"},
    {"DocumentLine",
     [] {
       datalib::ReportDocument document = datalib::create_report_document("VXQ07TST.PDT");
       document.print("%d %f\n", 1, kNaN);
     },
     "VXQ07TST.PDT"},
    {"DrawingText",
     [] {
       datalib::DrawingFile drawing = datalib::create_drawing_file("M_TEST.PZK");
       drawing.text(500, 500, 70, 70, 0, datalib::format_text("%7.3f kN/m\\U2", kNaN));
     },
     "M_TEST.PZK"},
    {"Dump",
     [] {
       platform::TextWriter out = platform::create_text_file("DUMP.CSV");
       datalib::print_output(out, "%d,%9.5f\n", 0, kInfinity);
     },
     "DUMP.CSV"},
};

class NotANumberOutput : public ::testing::TestWithParam<WriterCase> {};

TEST_P(NotANumberOutput, EndsTheRunNamingTheOutput) {
  testing_support::ScratchDirectory dir;
  // Standard error is UTF-8: the message is matched by its name and its ASCII parts.
  EXPECT_EXIT(GetParam().write(), ::testing::ExitedWithCode(1),
              std::string("error: .*\\(") + GetParam().output + "\\) .*\n");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Writers, NotANumberOutput, ::testing::ValuesIn(kWriterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A value whose whole part lies past the range of int is no result of a sound wall (a
// division by the last bit of a difference): it never reaches a page, document,
// drawing, dump or result file either. The message names the file and the value.
const WriterCase kPastIntWriterCases[] = {
    {"PageLine",
     [] {
       datalib::GeneratedPage page("M_TEST.PFM");
       page.print("   │%8.3f│%8.3f│\n", 1.5, -1215971899390033920.0);
     },
     "M_TEST.PFM"},
    {"DocumentField",
     [] {
       datalib::ReportDocument document = datalib::create_report_document("VXQ07TST.PDT");
       document.field_printf(3, "%8.3f", 2147483648.0);
     },
     "VXQ07TST.PDT"},
    {"DrawingText",
     [] {
       datalib::DrawingFile drawing = datalib::create_drawing_file("M_TEST.PZK");
       drawing.text(500, 500, 70, 70, 0, datalib::format_text("%6.3lf m", 4.89937180595861e16));
     },
     "M_TEST.PZK"},
    {"ResultFile",
     [] {
       platform::TextWriter out = platform::create_text_file("VXQCHK.DAT");
       datalib::print_output(out, "%8.3f,%8.3f\n", -3e9, 500.0);
     },
     "VXQCHK.DAT"},
};

class PastIntOutput : public ::testing::TestWithParam<WriterCase> {};

TEST_P(PastIntOutput, EndsTheRunNamingTheOutputAndTheValue) {
  testing_support::ScratchDirectory dir;
  EXPECT_EXIT(GetParam().write(), ::testing::ExitedWithCode(1),
              std::string("error: .*\\(") + GetParam().output + "\\) .* \\([-0-9.e+]+\\) .*\n");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Writers, PastIntOutput, ::testing::ValuesIn(kPastIntWriterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The range is that of int, by the whole part: its ends print, one past them does not.
TEST(OutputText, PrintsTheWholeRangeOfInt) {
  testing_support::ScratchDirectory dir;
  EXPECT_EQ(datalib::format_output("X.PFM", "%1.1f %1.1f", 2147483647.9, -2147483648.9),
            "2147483647.9 -2147483648.9");
  EXPECT_EXIT(datalib::format_output("X.PFM", "%1.1f", 2147483648.0), ::testing::ExitedWithCode(1),
              testing_support::console_pattern(
                  "error: 出力ファイル (X.PFM) に書く値 (2147483648) が範囲外です。\n"));
  EXPECT_EXIT(datalib::format_output("X.PFM", "%1.1f", -2147483649.0), ::testing::ExitedWithCode(1),
              "\\(-2147483649\\)");
}

// The example's caisson 1,000,000 m high: its member weights and moments reach 1e14,
// and the run ends at the first page that would print one, its member centroid page,
// within the bound of its run.
TEST(OutputText, CaissonOfAThousandKilometresEndsTheRunAtItsFirstPage) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::vector<std::string> lines = testing_support::read_lines("vxqblk.cal");
  ASSERT_EQ(lines.at(14), "12.000,0.600,0.600,0.000");
  lines.at(14) = "1000000.000,0.600,0.600,0.000";
  testing_support::write_host_file("vxqblk.cal", lines);
  const auto result = testing_support::run_program_bounded(WALLCALC_EXE);
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err,
            "error: 出力ファイル (BKVM_000.PFM) に書く値 (146997060001711) が範囲外です。\n");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST(OutputText, WordScanPassesOverTwoByteCharacters) {
  EXPECT_EQ(testing_support::ascii_words("ハan -nan M_TEST.PFM"),
            (std::vector<std::string>{"an", "nan", "M", "TEST", "PFM"}));
}

// The example with the superstructure (block B, lines 78 and 90 of its blocks file:
// its vertex x and y) 999,999 m high: every program runs or ends through the error
// path, and no file holds a value that is not a number.
TEST(OutputText, HugeBlockWritesNoValueThatIsNotANumber) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::vector<std::string> lines = testing_support::read_lines("vxqblk.cal");
  ASSERT_EQ(lines.at(89).substr(0, 18), "0.000,1.000,1.000,");
  lines.at(89) = "0.000,999999,999999," + lines.at(89).substr(18);
  testing_support::write_host_file("vxqblk.cal", lines);
  for (const char* program : {WALLCALC_EXE, INPUTLIST_EXE, SECTDRAW_EXE, BLOCKDRAW_EXE}) {
    auto result = testing_support::run_program(program);
    const std::string flag = read_bytes("mode.flg");
    EXPECT_TRUE((result.exit_code == 0 && flag == "0\r\n") ||
                (result.exit_code == 1 && flag == "-1\r\n"))
        << program << " " << result.exit_code << " " << platform::cp932_to_utf8(result.err);
  }
  EXPECT_EQ(testing_support::files_holding_non_numbers(), std::vector<std::string>{});
}

// The example's caisson and superstructure scaled to 1e-300: their volumes and weights
// underflow to 0 and the weight stage's centroids are 0 / 0. The weight document
// (VXQ03BLK.PDT, the normal case) is the first output to take one: the run ends there.
TEST(OutputText, WallScaledToNothingEndsTheRunNamingTheDocument) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::vector<std::string> lines = testing_support::read_lines("vxqblk.cal");
  // The caisson's dimensions (lines 15 to 20, the filling's thicknesses line 30) and the
  // superstructure's vertices (lines 78 and 90).
  const std::vector<std::pair<int, std::string>> scaled = {
      {15, "1.2e-299,6e-301,6e-301,0.000"},
      {16, "1e-299,1e-300,4e-301,2e-301"},
      {17, "1.5e-299,4e-301,2e-301,0.000"},
      {18, "2e-301,2e-301,0.000,0.000"},
      {19, "4.5e-300,4.5e-300,0.000,0.000,0.000,0.000,0.000,0.000"},
      {20, "4.6e-300,4.6e-300,4.6e-300,0.000,0.000,0.000,0.000,0.000"},
      {30, "5e-301,1.09e-299,0.000,0.000,0.000,0.000,0.000,0.000"},
      {78, "0.000,0.000,1e-299,1e-299,0.000,0.000,0.000,0.000,0.000,0.000"},
      {90, "0.000,1e-300,1e-300,0.000,0.000,0.000,0.000,0.000,0.000,0.000"},
  };
  for (const auto& [number, text] : scaled) lines.at(number - 1) = text;
  testing_support::write_host_file("vxqblk.cal", lines);
  auto result = testing_support::run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "error: 出力ファイル (VXQ03BLK.PDT) に書く値が数値になりません。\n");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_EQ(testing_support::files_holding_non_numbers(), std::vector<std::string>{});
}

}  // namespace
