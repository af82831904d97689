// The command line of the five programs, as processes: no argument ever starts a run.
// "--help" or "-h" prints the usage on standard output, "--version" the name and the
// project's version, both with exit code 0; any other argument prints the usage on
// standard error with exit code 2. In all three cases no file is read or written: a
// working directory with an earlier run's documents and flag is left as it was, and
// an empty one stays empty.
#include "platform/program_arguments.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/encoding.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::read_bytes;

struct Program {
  const char* name;
  const char* executable;
  bool batch;  // runs the example and leaves mode.flg; reppick is the dialog
  friend void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }
};

const Program kPrograms[] = {
    {"wallcalc", WALLCALC_EXE, true},   {"sectdraw", SECTDRAW_EXE, true},
    {"blockdraw", BLOCKDRAW_EXE, true}, {"inputlist", INPUTLIST_EXE, true},
    {"reppick", REPPICK_EXE, false},
};

enum class Outcome { kUsage, kVersion, kUsageError };

struct CommandLine {
  const char* label;
  std::vector<std::string> arguments;
  Outcome outcome;
  friend void PrintTo(const CommandLine& c, std::ostream* os) { *os << c.label; }
};

const CommandLine kCommandLines[] = {
    {"Help", {"--help"}, Outcome::kUsage},
    {"ShortHelp", {"-h"}, Outcome::kUsage},
    {"Version", {"--version"}, Outcome::kVersion},
    {"OtherOption", {"--run"}, Outcome::kUsageError},
    {"FileName", {"vxqjkn.cal"}, Outcome::kUsageError},
    {"EmptyArgument", {""}, Outcome::kUsageError},
    {"HelpAndMore", {"--help", "x"}, Outcome::kUsageError},
    {"VersionTwice", {"--version", "--version"}, Outcome::kUsageError},
};

// The name and bytes of every file under the directory.
std::map<std::string, std::string> directory_files(const fs::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), directory).string()] = read_bytes(entry.path().string());
    }
  }
  return files;
}

class ProgramArguments : public ::testing::TestWithParam<std::tuple<Program, CommandLine>> {
 protected:
  // Runs the program with the arguments in the directory. Any step that would change
  // the directory (a file opened for writing, a removal, a rename) kills the program
  // first, so that even a file written again with the same bytes shows.
  testing_support::BoundedResult run_in(const std::string& directory) {
    testing_support::RunLimits limits;
    limits.directory = directory;
    limits.arguments = std::get<1>(GetParam()).arguments;
    limits.stop_at_step = 1;
    limits.stop_signal = SIGKILL;
    return testing_support::run_program_bounded(std::get<0>(GetParam()).executable, limits);
  }

  void expect_outcome(const testing_support::BoundedResult& result) {
    const auto& [program, line] = GetParam();
    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(result.signal, 0) << "the program changed its directory";
    // Both streams read back in CP932, as the literals here are.
    const std::string& out = result.out;
    const std::string& err = result.err;
    const std::string usage_head = std::string("使い方: ") + program.name + "\n";
    switch (line.outcome) {
      case Outcome::kUsage:
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_TRUE(out.starts_with(usage_head)) << platform::cp932_to_utf8(out);
        EXPECT_NE(out.find("終了コード:"), std::string::npos) << platform::cp932_to_utf8(out);
        EXPECT_EQ(err, "");
        break;
      case Outcome::kVersion:
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(
            out, std::string(program.name) + " " + std::string(platform::project_version()) + "\n");
        EXPECT_EQ(err, "");
        break;
      case Outcome::kUsageError:
        EXPECT_EQ(result.exit_code, platform::kUsageExitCode);
        EXPECT_EQ(out, "");
        EXPECT_TRUE(err.starts_with(usage_head)) << platform::cp932_to_utf8(err);
        break;
    }
  }
};

// The bundled example after a normal run of the program: its documents and its "0".
TEST_P(ProgramArguments, LeaveAnEarlierRunAsItWas) {
  const Program& program = std::get<0>(GetParam());
  testing_support::ScratchDirectory dir;
  fs::create_directory("work");
  testing_support::copy_example_directory("work");
  if (program.batch) {
    testing_support::RunLimits limits;
    limits.directory = "work";
    ASSERT_EQ(testing_support::run_program_bounded(program.executable, limits).exit_code, 0);
    ASSERT_EQ(read_bytes("work/mode.flg"), "0\r\n");
  } else {
    testing_support::write_host_file("work/dirpath.inf", {"/", "VXQ02DAT.PDT"});
  }
  const std::map<std::string, std::string> before = directory_files("work");
  expect_outcome(run_in("work"));
  EXPECT_EQ(directory_files("work"), before);
}

TEST_P(ProgramArguments, LeaveAnEmptyDirectoryEmpty) {
  testing_support::ScratchDirectory dir;
  fs::create_directory("empty");
  expect_outcome(run_in("empty"));
  EXPECT_TRUE(fs::is_empty("empty"));
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramArguments,
                         ::testing::Combine(::testing::ValuesIn(kPrograms),
                                            ::testing::ValuesIn(kCommandLines)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).label;
                         });

// The usage says what the program reads and writes: each names its own condition
// files, its exit flag and its documents.
TEST(ProgramUsage, NamesTheFilesOfTheWorkingDirectory) {
  testing_support::ScratchDirectory dir;
  const std::map<std::string, std::vector<std::string>> named = {
      {WALLCALC_EXE, {"vxqjkn.cal", "HENSHIN", "ZUMEN.DAT", "DT_PATH", "VXQCHK.DAT", "mode.flg"}},
      {SECTDRAW_EXE, {"vxqblk.cal", "VXQKESON.PDT", "mode.flg"}},
      {BLOCKDRAW_EXE, {"ZUMEN.DAT", "M_BLKDV.PZK", "VXQBLKDV.PDT", "mode.flg"}},
      {INPUTLIST_EXE, {"vxqknt.cal", "CHKLIST.TMP", "VXQ00CHK.PDT", "mode.flg"}},
      {REPPICK_EXE, {"dirpath.inf", "*.PDT"}},
  };
  for (const auto& [executable, files] : named) {
    testing_support::RunLimits limits;
    limits.arguments = {"--help"};
    const std::string usage = testing_support::run_program_bounded(executable, limits).out;
    for (const std::string& file : files) {
      EXPECT_NE(usage.find(file), std::string::npos) << executable << ": " << file;
    }
  }
}

}  // namespace
