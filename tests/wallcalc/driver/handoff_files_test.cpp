// The hand-off files for other design programs: the base name from DT_PATH, the
// ".SIN", ".KSN" and ".KL2" files, and their error paths as processes.
#include "wallcalc/driver/handoff_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"
#include "wallcalc/driver/design_calculation.h"
#include "wallcalc/driver/run_records.h"
#include "wallcalc/run/work_arrays.h"
#include "wallcalc/weight/floating_stability.h"

namespace {

namespace fs = std::filesystem;
using testing_support::file_exists;
using testing_support::read_bytes;
using testing_support::read_lines;
using testing_support::run_program;
using testing_support::write_bytes;
using testing_support::write_host_file;

// Replaces one line (1-based) of a host file of the working directory.
void replace_line(const std::string& file, int number, const std::string& text) {
  std::vector<std::string> lines = read_lines(file);
  lines[number - 1] = text;
  write_host_file(file, lines);
}

// The example's deep mixing file. Both lines from the example's own reports: the wall
// base check point B at (0.000, -10.000) (VXQCHK.DAT); b' 12.000 and 9.198 and q1
// 250.904 and 403.192 (VXQHSK.DAT); the load inclination 15.4 and 31.9 (field 04 of
// VXQ07HSJ.PDT and VXQ17HSJ.PDT); gamma_a' 11.0 of the first bearing section
// (vxqjkn.cal); the dynamic water force 123.053 and its arm 4.720 below the wall base
// (fields 07 and 08 of VXQ12DSA.PDT), none in the normal case.
const char* const kExampleSin =
    "0.0000,-10.0000,12.0000,15.4000,250.9040,11.0000,0.0000,0.0000\r\n"
    "0.0000,-10.0000,9.1980,31.9000,403.1920,11.0000,123.0530,4.7200\r\n";

TEST(DeepMixingHandoff, ExampleFileHoldsBothCasesWithFourDecimals) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("HANDOFF.SIN"), kExampleSin);
}

// Without the seismic case its line stays eight zeros; the normal line is unchanged.
TEST(DeepMixingHandoff, SeismicCaseNotRunGivesEightZeros) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  replace_line("vxqjkn.cal", 7, "0");
  auto result = run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("HANDOFF.SIN"),
            "0.0000,-10.0000,12.0000,15.4000,250.9040,11.0000,0.0000,0.0000\r\n"
            "0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000\r\n");
  // The caisson file's seismic reaction line: three zeros and the distribution 0.
  std::vector<std::string> caisson = read_lines("HANDOFF.KSN");
  ASSERT_EQ(caisson.size(), 21u);
  EXPECT_EQ(caisson[19], "250.904,50.845,12.000,0");
  EXPECT_EQ(caisson[20], "0.000,0.000,0.000,0");
}

// The example's caisson file, line by line from the inputs and reports: the job name,
// design standard and H.W.L., L.W.L., R.W.L. of vxqjkn.cal lines 5, 6 and 8; the
// caisson of slot 0 in vxqblk.cal (sub-type 1, gamma 24.5 and gamma' 14.4; wb 10.0,
// 1.0, 0.4, 0.2; wl 15.0, 0.4, 0.2; wh 12.0, 0.6, 0.6; ws 0.2, 0.2, 0.0; 2 cells of
// 4.5 across, 3 of 4.6 along; its two filling layers); the wall top 3.000 of the crown
// block; the draught 7.215 of the ballasted caisson (field 14 of VXQ03BLK.PDT) with
// the 0.50 m of filling of FUYU1_00.PFM at 18.000 (field 20); the reactions of
// VXQHSK.DAT, the seismic one a triangle (distribution 1).
const char* const kExampleKsn =
    "#1\r\n"
    "0\r\n"
    "○○港 岸壁(-10m) 改良設計\r\n"
    "1\r\n"
    "1.800,0.000,0.600\r\n"
    "1,24.500,14.400\r\n"
    "10.000,0.400,0.200\r\n"
    "15.000,0.400,0.200\r\n"
    "3.000,12.000,-10.000,0.600,0.200\r\n"
    "1.000,0.600,0.000\r\n"
    "2,4.500,4.500\r\n"
    "3,4.600,4.600,4.600\r\n"
    "2\r\n"
    "蓋コンクリート\r\n"
    "0.500,23.000,23.000,12.900\r\n"
    "中詰砂\r\n"
    "10.900,20.000,18.000,9.900\r\n"
    "7.215\r\n"
    "0.500,18.000\r\n"
    "250.904,50.845,12.000,0\r\n"
    "403.192,0.000,9.198,1\r\n";

TEST(CaissonDetailHandoff, ExampleFileDescribesTheCaissonAndItsCases) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("HANDOFF.KSN"), kExampleKsn);
}

// Three cells across (3.0 + 2.8 + 3.0 + two outer walls of 0.4 + two partitions of
// 0.2 = the body width 10.0): the count and three spans on one line.
TEST(CaissonDetailHandoff, ThreeCellsAcrossGoOnOneLine) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  replace_line("vxqblk.cal", 13, "3");
  replace_line("vxqblk.cal", 19, "3.000,2.800,3.000,0.000,0.000,0.000,0.000,0.000");
  auto result = run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  std::vector<std::string> caisson = read_lines("HANDOFF.KSN");
  ASSERT_GE(caisson.size(), 12u);
  EXPECT_EQ(caisson[10], "3,3.000,2.800,3.000");
  EXPECT_EQ(caisson[11], "3,4.600,4.600,4.600");
}

// In process: the design data set directly, the file written into a scratch directory.
class CaissonHandoffInProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    wallcalc::reset_run_records();
    for (datalib::WallBlock& b : datalib::design.blocks) b.block_type = -1;
    datalib::design.conditions.check_point_count = 1;
    write_bytes("DT_PATH", "KS\r\n");
  }
  void set_caisson(int slot, double width) {
    datalib::WallBlock& b = datalib::design.blocks[slot];
    b.block_type = datalib::block_code(datalib::BlockKind::kCaisson);
    b.wb[0] = width;
    datalib::design.check_points[0].related[slot] = 1;
  }
  testing_support::ScratchDirectory dir;
};

// The block lines take the first caisson in slot order; the floating lines hold what
// the floating check left, the caisson checked last.
TEST_F(CaissonHandoffInProcess, TwoCaissonsTakeTheFirstForTheBlockLines) {
  set_caisson(7, 12.5);
  set_caisson(3, 8.25);
  datalib::design.blocks[1].block_type =
      datalib::block_code(datalib::BlockKind::kCaisson);  // related nowhere
  datalib::design.blocks[1].wb[0] = 99.0;
  wallcalc::set_block_flags();
  wallcalc::floating_stability_result = {6.5, 1.25, 19.0};
  EXPECT_EQ(wallcalc::write_caisson_detail_handoff_file(), 0);
  std::vector<std::string> lines = read_lines("KS.KSN");
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[6], "8.250,0.000,0.000");
  EXPECT_EQ(lines[10], "0");
  EXPECT_EQ(lines[12], "0");
  EXPECT_EQ(lines[13], "6.500");
  EXPECT_EQ(lines[14], "1.250,19.000");
}

// A value that is not a number never reaches the file: the run ends before the file
// is created.
TEST_F(CaissonHandoffInProcess, ValueThatIsNotANumberEndsTheRunWithoutAFile) {
  set_caisson(0, 10.0);
  wallcalc::set_block_flags();
  wallcalc::caisson_handoff[1].q1 = std::nan("");
  EXPECT_EXIT(wallcalc::write_caisson_detail_handoff_file(), ::testing::ExitedWithCode(1),
              testing_support::console_pattern(
                  "error: 受け渡しファイル (KS.KSN) に書く値が数値になりません。"));
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_FALSE(file_exists("KS.KSN"));
}

TEST_F(CaissonHandoffInProcess, NoCaissonWritesNothingAndReadsNoDataPath) {
  std::filesystem::remove("DT_PATH");
  datalib::design.blocks[2].block_type =
      datalib::block_code(datalib::BlockKind::kCaisson);  // not related
  wallcalc::set_block_flags();
  EXPECT_EQ(wallcalc::write_caisson_detail_handoff_file(), -1);
  EXPECT_FALSE(file_exists("KS.KSN"));
}

struct BaseNameCase {
  const char* label;
  std::string dt_path;      // bytes of DT_PATH
  std::string directory;    // made before the run, when not empty
  std::string written;      // the file expected
  std::string not_written;  // a file that must not exist, when not empty
  friend void PrintTo(const BaseNameCase& c, std::ostream* os) { *os << c.label; }
};

class HandoffBaseName : public ::testing::TestWithParam<BaseNameCase> {};

TEST_P(HandoffBaseName, NamesTheFilesAsTheFirstLineSays) {
  const BaseNameCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  fs::remove("DT_PATH");
  write_bytes("dt_path", c.dt_path);  // found without regard to case
  if (!c.directory.empty()) fs::create_directories(c.directory);
  auto result = run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes(c.written), kExampleSin);
  // The caisson file under the same name.
  EXPECT_EQ(read_bytes(c.written.substr(0, c.written.size() - 4) + ".KSN"), kExampleKsn);
  if (!c.not_written.empty()) {
    EXPECT_FALSE(file_exists(c.not_written));
  }
}

const std::string kLongPart(200, 'L');
// The folder 報告 as the file system names it (this file is compiled to CP932).
const std::string kReportFolder = platform::cp932_to_utf8("報告");
// Those UTF-8 bytes read as CP932: "蝣ｱ蜻", then 8A, which makes no character with
// the "/" after it.
const std::string kReportInUtf8ReadAsCp932 = "\xE5\xA0\xB1\xE5\x91";

INSTANTIATE_TEST_SUITE_P(
    Cases, HandoffBaseName,
    ::testing::Values(
        // The host's CR LF never reaches the name.
        BaseNameCase{"CrLf", "JOB1\r\n", "", "JOB1.SIN", "JOB1\r.SIN"},
        // A CR ends the name also without a line feed after it (a file cut short, or
        // one with CR line ends): no file name holds a CR.
        BaseNameCase{"CrWithoutLineFeed", "HANDOFF\r", "", "HANDOFF.SIN", "HANDOFF\r.SIN"},
        BaseNameCase{"CrLineEnds", "JOB5\rOTHER\r", "", "JOB5.SIN", "JOB5\rOTHER.SIN"},
        // DT_PATH names the folder in CP932; the file system has it in UTF-8.
        BaseNameCase{"JapaneseFolder", "報告/HANDOFF\r\n", kReportFolder,
                     kReportFolder + "/HANDOFF.SIN", ""},
        // Only the first line counts; a last line without its line end is whole.
        BaseNameCase{"FirstLineOnly", "JOB2\r\nOTHER\r\n", "", "JOB2.SIN", "OTHER.SIN"},
        BaseNameCase{"NoLineEnd", "JOB3", "", "JOB3.SIN", ""},
        BaseNameCase{"Directory", "out/sub/JOB4\r\n", "out/sub", "out/sub/JOB4.SIN", ""},
        // Shell characters are part of the name and nothing runs.
        BaseNameCase{"ShellCharacters", "a b;touch X$(touch Y)'`touch Z`&\r\n", "",
                     "a b;touch X$(touch Y)'`touch Z`&.SIN", "Y"},
        // Past the 255 bytes of a line buffer: taken whole.
        BaseNameCase{"LongerThanALineBuffer", kLongPart + "/" + kLongPart + "\r\n", kLongPart,
                     kLongPart + "/" + kLongPart + ".SIN", ""}),
    [](const auto& info) { return info.param.label; });

// Twenty parts of a path of 200 bytes with their slashes (4020 bytes), and 126
// two-byte characters (252 bytes, 256 with the "L" before them and the extension).
const std::string kPathPart(200, 'P');
const std::string kTwentyDirectories = [] {
  std::string text;
  for (int i = 0; i < 20; ++i) text += kPathPart + "/";
  return text;
}();
const std::string kTwoByteCharacters = [] {
  std::string text;
  for (int i = 0; i < 126; ++i) text += "あ";
  return text;
}();

struct ErrorCase {
  const char* label;
  std::string dt_path;  // bytes of DT_PATH; "-" for no file
  std::string blocker;  // a directory that stands where a file should be created
  std::string message;
  std::vector<std::string> kept;         // files that must be on disk after the error
  std::vector<std::string> absent = {};  // files that must not be on disk
  friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.label; }
};

class HandoffError : public ::testing::TestWithParam<ErrorCase> {};

// The error path: the message, mode.flg "-1", exit code 1; the result files of the
// cases and the hand-off files written before stay.
TEST_P(HandoffError, EndsTheRunKeepingWhatWasWritten) {
  const ErrorCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  fs::remove("DT_PATH");
  if (c.dt_path != "-") write_bytes("DT_PATH", c.dt_path);
  if (!c.blocker.empty()) fs::create_directories(c.blocker);
  auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "error: " + c.message + "\n");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  for (const std::string& name : c.kept) EXPECT_TRUE(file_exists(name)) << name;
  for (const std::string& name : c.absent) EXPECT_FALSE(file_exists(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandoffError,
    ::testing::Values(
        ErrorCase{"NoDataPathFile",
                  "-",
                  "",
                  "データパスファイル (DT_PATH) がオープンできません。",
                  {"VXQCHK.DAT", "VXQHSK.DAT", "VXQ15ANT.PDT"}},
        ErrorCase{"EmptyFirstLine",
                  "\r\nJOB\r\n",
                  "",
                  "データパスファイル (DT_PATH) がオープンできません。",
                  {"VXQCHK.DAT", "VXQHSK.DAT"}},
        ErrorCase{"EmptyFile",
                  "",
                  "",
                  "データパスファイル (DT_PATH) がオープンできません。",
                  {"VXQCHK.DAT"}},
        ErrorCase{"DeepMixingFile",
                  "nowhere/JOB\r\n",
                  "",
                  "深層混合システム用ファイル (nowhere/JOB.SIN) がオープンできません。",
                  {"VXQCHK.DAT", "VXQHSK.DAT"}},
        // Past what a path can hold (4095 bytes with the extension),
        // 4092 bytes in parts of an entry's length: the message shows
        // the first 40 bytes, never the whole line.
        ErrorCase{"LineLongerThanAPath",
                  kTwentyDirectories + std::string(72, 'L') + "\r\n",
                  "",
                  "データパスファイル (DT_PATH) のパス名 (" + kPathPart.substr(0, 40) +
                      "…) が長すぎます。",
                  {"VXQCHK.DAT", "VXQHSK.DAT"}},
        // A part between slashes past the 255 bytes of a directory entry;
        // the start is cut before a two-byte character it would split.
        ErrorCase{"PartLongerThanAnEntry",
                  "L" + kTwoByteCharacters + "\r\n",
                  "",
                  "データパスファイル (DT_PATH) のパス名 (L" + kTwoByteCharacters.substr(0, 38) +
                      "…) が長すぎます。",
                  {"VXQCHK.DAT", "VXQHSK.DAT"}},
        // The message shows the name as DT_PATH has it.
        ErrorCase{"JapaneseFolderMissing",
                  "報告/HANDOFF\r\n",
                  "",
                  "深層混合システム用ファイル (報告/HANDOFF.SIN) "
                  "がオープンできません。",
                  {"VXQCHK.DAT", "VXQHSK.DAT"}},
        // Bytes that are no CP932 text are never taken as a name: a lead
        // byte without its second byte, and the folder 報告 in UTF-8 (as
        // an editor saves it) where that folder exists.
        ErrorCase{"NoCp932Text",
                  "JOB\x82\r\n",
                  "",
                  "データパスファイル (DT_PATH) の第1行「JOB?」は CP932 "
                  "のテキストではありません。",
                  {"VXQCHK.DAT", "VXQHSK.DAT"},
                  {"JOB\x82.SIN", "JOB.SIN"}},
        ErrorCase{"Utf8Text",
                  kReportFolder + "/HANDOFF\r\n",
                  kReportFolder,
                  "データパスファイル (DT_PATH) の第1行「" + kReportInUtf8ReadAsCp932 +
                      "?/HANDOFF」は CP932 のテキストではありません。",
                  {"VXQCHK.DAT", "VXQHSK.DAT"},
                  {kReportFolder + "/HANDOFF.SIN"}},
        ErrorCase{"CaissonFile",
                  "JOB%s\r\n",
                  "JOB%s.KSN",
                  "ケーソン細部設計用ファイル (JOB%s.KSN) がオープンできません。",
                  {"VXQCHK.DAT", "VXQHSK.DAT", "JOB%s.SIN"}}),
    [](const auto& info) { return info.param.label; });

struct NulBytesCase {
  const char* label;
  std::string head;  // the bytes before the NUL bytes
  // The message of the run's end; empty for a normal end with the hand-off file.
  std::string message;
  const char* handoff_file;
  friend void PrintTo(const NulBytesCase& c, std::ostream* os) { *os << c.label; }
};

class DataPathOfNulBytes : public ::testing::TestWithParam<NulBytesCase> {};

// A DT_PATH of 64 GiB (a sparse file: NUL bytes where nothing was written) is read only
// as far as its first line can be a path: no path holds a NUL byte, so the name ends at
// the first one and the run goes on at once.
TEST_P(DataPathOfNulBytes, IsReadOnlyAsFarAsAPath) {
  const NulBytesCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  write_bytes("DT_PATH", c.head);
  fs::resize_file("DT_PATH", std::uintmax_t{64} << 30);
  testing_support::RunLimits limits;
  limits.seconds = 20;
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(WALLCALC_EXE, limits);
  ASSERT_FALSE(result.timed_out);
  if (c.message.empty()) {
    EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
  } else {
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, "error: " + c.message + "\n") << platform::cp932_to_utf8(result.err);
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  }
  if (c.handoff_file != nullptr) {
    EXPECT_TRUE(file_exists(c.handoff_file));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DataPathOfNulBytes,
    ::testing::Values(NulBytesCase{"OnlyNulBytes", "",
                                   "データパスファイル (DT_PATH) がオープンできません。", nullptr},
                      NulBytesCase{"NameBeforeNulBytes", "JOB", "", "JOB.SIN"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace

namespace {

// The example with the footless L-shaped block of weight_fixtures at check point B, a
// run with its wave-trough case (tide 1 "H.W.L" at 1.8). From the inputs and reports:
// line 3 the wall top 3.000 and bottom -10.000 and no block on the heel (the block is
// given without outline points, so no back edge is found: -9999.999); line 4 H.W.L.
// 1.8, L.W.L. 0.0 and the tide's R.W.L. (1.8 - 1.8) / 3 + 1.8 = 1.800; the strip 20
// (seismic 10); water 10.1 and layer 0's 18 and 10; sub-type 4 with B 6, H 8, L 10;
// Tw 1, Ts 1, Tc 0.5; Bc 1, Hr 2, no haunch. The pressure lists are the intensities of
// M_DAT0B, M_DAT1B and M_DAT2B times cos(psi + delta) = 0.966 of M_DAH0B, M_DAH1B and
// M_DAH2B: 6.028 -> 5.823, 11.453 -> 11.064, 19.048 -> 18.400, 50.997 -> 49.263;
// seismic 4.073 -> 3.935, 11.404 -> 11.016, 21.668 -> 20.931, 80.125 -> 77.401; trough
// 12.538 -> 12.112, 48.103 -> 46.467, on the levels 3.0, 2.0, R.W.L. 0.6 (1.8) and the
// plane. Residual water 10.1 x (0.6 - 0.0) = 6.060; none at the tide (R.W.L. = tide).
// The reactions q1, q2 and b' of VXQHSK.DAT. The trough pressure of M_HAT0B: 0 at the
// tide, 15.150 from 1.5 m below it down to the plane; the uplift 15.150 of M_YAT0B, the
// toe offset 0 (the block's first outline point reads 0, as does B's front toe); the
// tide's residual water and uplift switches 0, so both codes 1.
const char* const kExampleLBlockKl2 =
    "○○港 岸壁(-10m) 改良設計\r\n"
    "1\r\n"
    "3.000,-10.000,-9999.999\r\n"
    "1.800,0.000,1.800\r\n"
    "20.000,10.000,20.000\r\n"
    "10.100,18.000,10.000\r\n"
    "4\r\n"
    "6.000,8.000,10.000\r\n"
    "1.000,1.000,0.500\r\n"
    "1.000,2.000,0.000\r\n"
    "0.000,0.000,0.000\r\n"
    "0.000,0.000\r\n"
    "6\r\n"
    "3.000,5.823,3.935\r\n"
    "2.000,11.064,11.016\r\n"
    "2.000,11.064,11.016\r\n"
    "0.600,18.400,20.931\r\n"
    "0.600,18.400,20.931\r\n"
    "-10.000,49.263,77.401\r\n"
    "6\r\n"
    "3.000,5.823\r\n"
    "2.000,11.064\r\n"
    "2.000,11.064\r\n"
    "1.800,12.112\r\n"
    "1.800,12.112\r\n"
    "-10.000,46.467\r\n"
    "2\r\n"
    "0.600,0.000\r\n"
    "0.000,6.060\r\n"
    "0\r\n"
    "841.843,0.000,6.069\r\n"
    "449.466,0.000,11.562\r\n"
    "716.889,0.000,6.849\r\n"
    "3\r\n"
    "1.800,0.000\r\n"
    "0.300,15.150\r\n"
    "-10.000,15.150\r\n"
    "1\r\n"
    "15.150,0.000\r\n"
    "1,1\r\n"
    "H.W.L\r\n"
    "1.800\r\n";

TEST(LBlockHandoffProcess, ExampleWithAnLBlockWritesTheWholeFile) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  ASSERT_TRUE(weight_fixtures::add_example_lblock());
  auto result = run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("HANDOFF.KL2"), kExampleLBlockKl2);
  // The reactions are those of the result file, the block's weight included.
  std::vector<std::string> reactions = read_lines("VXQHSK.DAT");
  ASSERT_EQ(reactions.size(), 8u);
  EXPECT_EQ(reactions[3].substr(0, 40), "2554.571,500.102,12.000,6.069,2.023,-3.9");
}

// The L-shaped block file comes last: all that the run wrote before it stays.
TEST(LBlockHandoffProcess, FileThatCannotBeCreatedEndsTheRun) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  ASSERT_TRUE(weight_fixtures::add_example_lblock());
  std::filesystem::create_directory("HANDOFF.KL2");
  auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("error: Ｌ型用ファイル (HANDOFF.KL2) がオープンできません。\n"),
            std::string::npos);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_TRUE(file_exists("HANDOFF.SIN"));
  EXPECT_TRUE(file_exists("HANDOFF.KSN"));
  EXPECT_TRUE(file_exists("VXQ25ANT.PDT"));
}

}  // namespace
