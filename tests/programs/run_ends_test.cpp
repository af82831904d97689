// The ends of a run that must never read as success, the batch programs as processes:
// standard output or error whose reader has gone, an address space too small for the
// run, a Yes/No answer longer than an answer can be, and a run stopped by a signal at
// any point.
//
// Every run has a time bound, and the runs that could grow without end have an
// address space limit too, so that a regression fails instead of holding the suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/encoding.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::read_bytes;

const std::string kNoMemory = "error: メモリーが確保できません\n";
const std::string kFlagCannotBeCreated = "error: 出力ファイル (mode.flg) が作成できません。\n";

// Whether the messages end with the message: in UTF-8, or as it stands (CP932) where
// the run could not even have the converter, read back as the result reads it.
bool ends_with_message(const std::string& messages, const std::string& message) {
  return messages.ends_with(message) || messages.ends_with(platform::utf8_to_cp932(message));
}

struct ClosedStreamCase {
  const char* label;
  const char* executable;
  // The run fails: the design conditions file is missing.
  bool failing;
  bool output_reader_gone;
  bool error_reader_gone;
  friend void PrintTo(const ClosedStreamCase& c, std::ostream* os) { *os << c.label; }
};

class ClosedStream : public ::testing::TestWithParam<ClosedStreamCase> {};

// The message or progress line that cannot be written is dropped and the run ends as
// it would have: "-1" and exit code 1 for a failing run, "0" and 0 for a normal one,
// whose files are those of a run with both streams open.
TEST_P(ClosedStream, DoesNotChangeHowTheRunEnds) {
  const ClosedStreamCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  for (const char* run : {"open", "closed"}) {
    fs::create_directory(run);
    testing_support::copy_example_directory(run);
    if (c.failing) fs::remove(fs::path(run) / "vxqjkn.cal");
  }
  testing_support::RunLimits open_streams;
  open_streams.directory = "open";
  const testing_support::BoundedResult expected =
      testing_support::run_program_bounded(c.executable, open_streams);
  ASSERT_EQ(expected.exit_code, c.failing ? 1 : 0) << platform::cp932_to_utf8(expected.err);

  testing_support::RunLimits limits;
  limits.directory = "closed";
  limits.output_reader_gone = c.output_reader_gone;
  limits.error_reader_gone = c.error_reader_gone;
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(c.executable, limits);
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_code, expected.exit_code);
  EXPECT_EQ(read_bytes("closed/mode.flg"), c.failing ? "-1\r\n" : "0\r\n");
  if (!c.output_reader_gone) {
    EXPECT_EQ(result.out, expected.out);
  }
  if (!c.error_reader_gone) {
    EXPECT_EQ(result.err, expected.err);
  }
  for (const auto& entry : fs::directory_iterator("open")) {
    const std::string name = entry.path().filename().string();
    ASSERT_TRUE(fs::exists(fs::path("closed") / name)) << name;
    if (name.ends_with(".PDT") || name == "VXQHSK.DAT") continue;  // the run's date and time
    EXPECT_EQ(read_bytes("closed/" + name), read_bytes("open/" + name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ClosedStream,
    ::testing::Values(
        ClosedStreamCase{"WallcalcFailingWithoutErrorReader", WALLCALC_EXE, true, false, true},
        ClosedStreamCase{"InputlistFailingWithoutErrorReader", INPUTLIST_EXE, true, false, true},
        ClosedStreamCase{"SectdrawFailingWithoutErrorReader", SECTDRAW_EXE, true, false, true},
        ClosedStreamCase{"BlockdrawFailingWithoutErrorReader", BLOCKDRAW_EXE, true, false, true},
        // Progress lines go to standard output, the two end boxes to standard error.
        ClosedStreamCase{"WallcalcNormalWithoutOutputReader", WALLCALC_EXE, false, true, false},
        ClosedStreamCase{"WallcalcNormalWithoutEitherReader", WALLCALC_EXE, false, true, true}),
    [](const auto& info) { return std::string(info.param.label); });

// The run under every address space limit from a small one up to the first at which
// it ends normally: each run either ends normally ("0", exit code 0) or ends with a
// message of its own and exit code 1, with "-1" or, where not even the flag file could
// be had, with its message last and no flag; never by a signal. A limit under which the
// loader cannot map the program's libraries (exit code 127 from the loader) starts no
// run of the program and counts for nothing.
TEST(AddressSpaceLimit, EndsEveryRunOfWallcalcThroughItsOwnPaths) {
  if (testing_support::kAddressSanitizer) {
    GTEST_SKIP() << "AddressSanitizer maps terabytes of shadow memory at the start of every "
                    "program, so none starts under an address space limit; the plain build "
                    "runs this sweep";
  }
  testing_support::ScratchDirectory dir;
  auto run_under = [](long long bytes) {
    std::error_code ec;
    fs::remove_all("run", ec);
    fs::create_directory("run");
    testing_support::copy_example_directory("run");
    testing_support::RunLimits limits;
    limits.directory = "run";
    limits.address_space_bytes = bytes;
    return testing_support::run_program_bounded(WALLCALC_EXE, limits);
  };
  // The first power of two (in MiB) at which the run ends normally: the sweep runs
  // from its half up to it, where the limit at which the run first succeeds lies.
  long long top = 1LL << 20;
  for (; top <= (1LL << 32); top *= 2) {
    if (run_under(top).exit_code == 0) break;
  }
  ASSERT_LE(top, 1LL << 32) << "wallcalc ends normally under no limit up to 4 GiB";

  constexpr int kSteps = 160;
  int runs_out_of_memory = 0;
  int ended_normally = 0;
  for (int step = 0; step <= kSteps; ++step) {
    const long long bytes = top / 2 + top / 2 * step / kSteps;
    const testing_support::BoundedResult result = run_under(bytes);
    const std::string messages = platform::cp932_to_utf8(result.err);
    SCOPED_TRACE(std::to_string(bytes) + " bytes: " + messages);
    ASSERT_FALSE(result.timed_out);
    ASSERT_EQ(result.signal, 0);
    if (result.exit_code == 127) continue;
    const bool has_flag = fs::exists("run/mode.flg");
    if (result.exit_code == 0) {
      EXPECT_EQ(read_bytes("run/mode.flg"), "0\r\n");
      EXPECT_EQ(result.err.find("error: "), std::string::npos);
      ++ended_normally;
      continue;
    }
    ASSERT_EQ(result.exit_code, 1);
    EXPECT_TRUE(result.err.starts_with("error: "));
    if (has_flag) {
      EXPECT_EQ(read_bytes("run/mode.flg"), "-1\r\n");
    } else {
      EXPECT_TRUE(ends_with_message(result.err, kFlagCannotBeCreated));
    }
    if (result.err == kNoMemory) ++runs_out_of_memory;  // said in UTF-8
  }
  // The sweep met the runs it is for.
  EXPECT_GT(runs_out_of_memory, 0);
  EXPECT_GT(ended_normally, 0);
}

struct AnswerCase {
  const char* label;
  std::string input;  // standard input: the bytes as they stand, or a file to read
  bool from_file;
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.label; }
};

class LongAnswer : public ::testing::TestWithParam<AnswerCase> {};

// An answer line longer than "yes" with a few blanks is No, read no further than that:
// exit code 1 and the flag "-1", at once, without the memory of a line that never ends.
TEST_P(LongAnswer, IsNo) {
  const AnswerCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  setenv("BEARING_FIXTURE", "behind-base", 1);
  testing_support::RunLimits limits;
  limits.seconds = 10;
  // The bound on what a regression could take; AddressSanitizer cannot start under
  // one, and bounds each allocation itself (max_allocation_size_mb of the sanitizer build).
  if (!testing_support::kAddressSanitizer) limits.address_space_bytes = 1LL << 30;
  if (c.from_file) {
    limits.input_file = c.input;
  } else {
    testing_support::write_bytes("answer", c.input);
    limits.input_file = "answer";
  }
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(BEARING_RUNNER_EXE, limits);
  unsetenv("BEARING_FIXTURE");
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_TRUE(result.err.ends_with("[y/N] ")) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Answers, LongAnswer,
                         ::testing::Values(AnswerCase{"YesWithManyBlanks",
                                                      "yes" + std::string(100, ' ') + "\r\n",
                                                      false},
                                           // An endless line without a line feed.
                                           AnswerCase{"EndlessLine", "/dev/zero", true}),
                         [](const auto& info) { return std::string(info.param.label); });

struct StoppedProgram {
  const char* name;
  const char* executable;
  // The fewest steps a run of the example takes, to show the sweep met them all.
  int least_steps;
  friend void PrintTo(const StoppedProgram& p, std::ostream* os) { *os << p.name; }
};

const StoppedProgram kStoppedPrograms[] = {
    {"Wallcalc", WALLCALC_EXE, 100},
    {"Sectdraw", SECTDRAW_EXE, 4},
    {"Blockdraw", BLOCKDRAW_EXE, 4},
    {"Inputlist", INPUTLIST_EXE, 8},
};

struct StopSignal {
  int number;
  // Every how many steps a run is stopped: none of the programs catches a signal, so
  // SIGTERM (the host's) and SIGKILL (which none could catch) are sent at every step,
  // the others at every third and at each of the last steps.
  int stride;
  friend void PrintTo(const StopSignal& s, std::ostream* os) { *os << sigabbrev_np(s.number); }
};

const StopSignal kStopSignals[] = {{SIGTERM, 1}, {SIGKILL, 1}, {SIGINT, 3}, {SIGHUP, 3}};

// The name and bytes of every file of the directory.
std::map<std::string, std::string> directory_files(const fs::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(directory)) {
    files[entry.path().filename().string()] = read_bytes(entry.path().string());
  }
  return files;
}

class StoppedRun : public ::testing::TestWithParam<std::tuple<StoppedProgram, StopSignal>> {
 protected:
  // Runs the program on a copy of the earlier run, stopped just before the step.
  // False when it had no such step and ended normally.
  bool stopped_at(int step) {
    const auto& [program, signal] = GetParam();
    std::error_code ec;
    fs::remove_all("run", ec);
    fs::copy("earlier", "run");
    testing_support::RunLimits limits;
    limits.directory = "run";
    limits.stop_at_step = step;
    limits.stop_signal = signal.number;
    const testing_support::BoundedResult result =
        testing_support::run_program_bounded(program.executable, limits);
    SCOPED_TRACE("stopped before step " + std::to_string(step) + ": " +
                 platform::cp932_to_utf8(result.err));
    EXPECT_FALSE(result.timed_out);
    if (result.signal == 0) {
      EXPECT_EQ(result.exit_code, 0);
      EXPECT_EQ(read_bytes("run/mode.flg"), "0\r\n");
      EXPECT_FALSE(fs::exists("run/mode.tmp"));
      return false;
    }
    EXPECT_EQ(result.signal, signal.number);
    const std::string flag = read_bytes("run/mode.flg");
    if (flag == "-1\r\n") {
      ++unfinished_;
    } else {
      // Only before the run has set its flag: nothing else has changed.
      EXPECT_EQ(flag, "0\r\n");
      EXPECT_EQ(unfinished_, 0) << "the flag went back to the earlier run's";
      std::map<std::string, std::string> files = directory_files("run");
      files.erase("mode.tmp");  // the new flag, not yet renamed over the old
      EXPECT_EQ(files, earlier_files_);
    }
    ++stopped_;
    return true;
  }

  std::map<std::string, std::string> earlier_files_;
  int stopped_ = 0;
  int unfinished_ = 0;
};

// The bundled example after an earlier normal run, its documents and its "0", run
// again and stopped by the signal just before a step that changes the directory
// (every file opened for writing, every removal and rename), one run per step, up to
// the first run that has no step left to stop at and ends normally. Every stopped run
// ends by the signal, and its flag says "-1"; only before the run has set it (its
// first steps) does the earlier "0" stand, and then over the earlier run's files all
// unchanged. The normal end says "0".
TEST_P(StoppedRun, NeverLeavesTheEarlierRunsFlag) {
  const auto& [program, signal] = GetParam();
  testing_support::ScratchDirectory dir;
  fs::create_directory("earlier");
  testing_support::copy_example_directory("earlier");
  testing_support::RunLimits earlier;
  earlier.directory = "earlier";
  ASSERT_EQ(testing_support::run_program_bounded(program.executable, earlier).exit_code, 0);
  earlier_files_ = directory_files("earlier");
  ASSERT_EQ(earlier_files_.at("mode.flg"), "0\r\n");

  int step = 1;
  while (stopped_at(step) && !HasFailure()) step += signal.stride;
  ASSERT_FALSE(HasFailure());
  // The last steps of the run, passed over by the stride: up to the first that the
  // run does not reach.
  int steps = step - 1;
  for (int last = std::max(1, step - signal.stride + 1); last < step; ++last) {
    if (!stopped_at(last)) {
      steps = last - 1;
      break;
    }
  }
  EXPECT_GE(steps, program.least_steps);
  // The flag is set within the first steps: the probe of the old flag, the removal of
  // an old work file, the new file and its rename.
  EXPECT_GE(unfinished_, stopped_ - 4);
}

INSTANTIATE_TEST_SUITE_P(Points, StoppedRun,
                         ::testing::Combine(::testing::ValuesIn(kStoppedPrograms),
                                            ::testing::ValuesIn(kStopSignals)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  sigabbrev_np(std::get<1>(info.param).number);
                         });

}  // namespace
