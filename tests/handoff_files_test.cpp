// The hand-off files for other design programs: the base name from DT_PATH, the
// ".SIN", ".KSN" and ".KL2" files, and their error paths as processes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "tests/test_support.h"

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
}

struct BaseNameCase {
  const char* label;
  std::string dt_path;      // bytes of DT_PATH
  std::string directory;    // made before the run, when not empty
  std::string written;      // the file expected
  std::string not_written;  // a file that must not exist, when not empty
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
  if (!c.not_written.empty()) {
    EXPECT_FALSE(file_exists(c.not_written));
  }
}

const std::string kLongPart(200, 'L');

INSTANTIATE_TEST_SUITE_P(
    Cases, HandoffBaseName,
    ::testing::Values(
        // The host's CR LF never reaches the name.
        BaseNameCase{"CrLf", "JOB1\r\n", "", "JOB1.SIN", "JOB1\r.SIN"},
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

struct ErrorCase {
  const char* label;
  std::string dt_path;  // bytes of DT_PATH; "-" for no file
  std::string blocker;  // a directory that stands where a file should be created
  std::string message;
  std::vector<std::string> kept;  // files that must be on disk after the error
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
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandoffError,
    ::testing::Values(ErrorCase{"NoDataPathFile",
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
                      ErrorCase{
                          "DeepMixingFile",
                          "nowhere/JOB\r\n",
                          "",
                          "深層混合システム用ファイル (nowhere/JOB.SIN) がオープンできません。",
                          {"VXQCHK.DAT", "VXQHSK.DAT"}},
                      ErrorCase{"CaissonFile",
                                "JOB%s\r\n",
                                "JOB%s.KSN",
                                "ケーソン細部設計用ファイル (JOB%s.KSN) がオープンできません。",
                                {"VXQCHK.DAT", "VXQHSK.DAT", "JOB%s.SIN"}}),
    [](const auto& info) { return info.param.label; });

}  // namespace
