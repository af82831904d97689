// Inputs that are there but cannot be read: a file without read permission, a read
// that fails with an I/O error, no descriptor left for the open, a directory that
// cannot be listed while a file is looked for in it. Each ends the run
// through the error path naming the file, as a process: "... が読み込めません。",
// mode.flg "-1", exit code 1. Only a file that is not there is missing (its own
// message, or nothing for an optional file), and an optional file (HENSHIN,
// ZUMEN.DAT) that cannot be read is no missing one either: the host wrote it to ask
// for something.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "datalib/condition_files.h"
#include "platform/encoding.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::read_bytes;

struct UnreadableCase {
  const char* label;
  const char* executable;
  const char* file;  // the file that cannot be read
  std::string message;
  // A file the program writes itself and reads back (a work file, a drawing being
  // turned): only a failing read concerns it.
  bool written_by_the_program = false;
  friend void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.label; }
};

const UnreadableCase kUnreadableFiles[] = {
    {"WallcalcConditions", WALLCALC_EXE, "vxqjkn.cal",
     "条件設定ファイル (VXQJKN.CAL) が読み込めません。"},
    {"WallcalcBlocks", WALLCALC_EXE, "vxqblk.cal",
     "初期条件設定ファイル (VXQBLK.INR) が読み込めません。"},
    {"WallcalcCheckPoints", WALLCALC_EXE, "vxqknt.cal",
     "初期条件設定ファイル (VXQKNT.INR) が読み込めません。"},
    {"WallcalcDoatsu", WALLCALC_EXE, "DOATSU", "土圧ＳＷファイル[DOATSU]が読み込めません。"},
    {"WallcalcYouatsu", WALLCALC_EXE, "YOUATSU", "揚圧力ＳＷファイル[YOUATSU]が読み込めません。"},
    {"WallcalcJiban", WALLCALC_EXE, "JIBAN", "地盤反力ＳＷファイル[JIBAN]が読み込めません。"},
    {"WallcalcKeson", WALLCALC_EXE, "KESON", "ケーソンＳＷファイル[KESON]が読み込めません。"},
    {"WallcalcHenshin", WALLCALC_EXE, "HENSHIN", "偏心ＳＷファイル[HENSHIN]が読み込めません。"},
    {"WallcalcRotationOption", WALLCALC_EXE, "ZUMEN.DAT",
     "図面オプションファイル (ZUMEN.DAT) が読み込めません。"},
    {"WallcalcDataPath", WALLCALC_EXE, "DT_PATH",
     "データパスファイル (DT_PATH) が読み込めません。"},
    {"WallcalcTurnedDrawing", WALLCALC_EXE, "M_GZM0A.PZK",
     "出力ファイル (M_GZM0A.PZK) が読み込めません。", true},
    {"InputlistCheckPoints", INPUTLIST_EXE, "vxqknt.cal",
     "初期条件設定ファイル (VXQKNT.INR) が読み込めません。"},
    {"InputlistCheckListText", INPUTLIST_EXE, "CHKLIST.TMP",
     "作業ファイル (CHKLIST.TMP) が読み込めません。", true},
    {"InputlistPageLineCounts", INPUTLIST_EXE, "CHKCNT.TMP",
     "作業ファイル (CHKCNT.TMP) が読み込めません。", true},
    {"SectdrawBlocks", SECTDRAW_EXE, "vxqblk.cal",
     "初期条件設定ファイル (VXQBLK.INR) が読み込めません。"},
    {"BlockdrawRotationOption", BLOCKDRAW_EXE, "ZUMEN.DAT",
     "図面オプションファイル (ZUMEN.DAT) が読み込めません。"},
    {"BlockdrawTurnedDrawing", BLOCKDRAW_EXE, "M_FRKDV.PZK",
     "出力ファイル (M_FRKDV.PZK) が読み込めません。", true},
};

std::vector<UnreadableCase> inputs_of_the_host() {
  std::vector<UnreadableCase> cases;
  for (const UnreadableCase& c : kUnreadableFiles) {
    if (!c.written_by_the_program) cases.push_back(c);
  }
  return cases;
}

std::string case_name(const ::testing::TestParamInfo<UnreadableCase>& info) {
  return info.param.label;
}

class UnreadableFile : public ::testing::TestWithParam<UnreadableCase> {
 protected:
  // The example directory with the option files that it has not: HENSHIN and a
  // ZUMEN.DAT asking for turned drawings.
  void SetUp() override {
    testing_support::copy_example_directory();
    testing_support::write_host_file("HENSHIN", {"1"});
    testing_support::write_host_file("ZUMEN.DAT", {"1"});
  }

  void expect_refused(const testing_support::RunLimits& limits) {
    const testing_support::BoundedResult result =
        testing_support::run_program_bounded(GetParam().executable, limits);
    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, "error: " + GetParam().message + "\n")
        << platform::cp932_to_utf8(result.err);
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  }

  testing_support::ScratchDirectory dir;
};

// The file opens and then fails at its first read, as on a bad disk.
TEST_P(UnreadableFile, WhoseReadFailsEndsTheRunNamingIt) {
  testing_support::RunLimits limits;
  limits.failing_read = GetParam().file;
  expect_refused(limits);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFile, ::testing::ValuesIn(kUnreadableFiles), case_name);

class UnreadableInput : public UnreadableFile {};

// The file keeps no permission at all; the program runs as an unprivileged user, who
// then cannot open it (root could).
TEST_P(UnreadableInput, WithoutPermissionEndsTheRunNamingIt) {
  fs::permissions(GetParam().file, fs::perms::none);
  testing_support::RunLimits limits;
  limits.unprivileged = true;
  expect_refused(limits);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableInput, ::testing::ValuesIn(inputs_of_the_host()),
                         case_name);

// With no descriptor left the first condition file is there but cannot be opened: it
// is not reported missing. In process, in a child whose limit of open files is the
// descriptors it holds (the converter of the messages loaded before); mode.flg cannot
// be opened either, which has its own message after this one.
TEST(UnreadableInputWithoutDescriptorDeathTest, IsNotReportedMissing) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  EXPECT_EXIT(
      {
        platform::load_cp932_converter();
        rlimit limit{};
        const int lowest_free = dup(0);
        getrlimit(RLIMIT_NOFILE, &limit);
        close(lowest_free);
        limit.rlim_cur = static_cast<rlim_t>(lowest_free);
        setrlimit(RLIMIT_NOFILE, &limit);
        datalib::read_design_conditions();
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(1),
      testing_support::console_pattern("error: 条件設定ファイル (VXQJKN.CAL) が読み込めません。\n"
                                       "error: 出力ファイル (mode.flg) が作成できません。"));
}

// A program with no descriptor left cannot set its flag "-1", the first thing it does:
// it says so and ends at once, before it looks for any file, so none is reported
// missing or unreadable.
TEST(UnreadableInputWithoutDescriptor, EndsTheRunAtItsStartWithTheFlagsMessage) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  testing_support::write_bytes("mode.flg", "0\r\n");  // an earlier run's
  testing_support::RunLimits limits;
  limits.no_descriptor_left = true;
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(WALLCALC_EXE, limits);
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "error: 出力ファイル (mode.flg) が作成できません。\n")
      << platform::cp932_to_utf8(result.err);
  EXPECT_FALSE(fs::exists("mode.flg"));
}

enum class ListingFailure { kFirstRead, kSecondRead, kNotListable };

const char* listing_failure_name(ListingFailure failure) {
  switch (failure) {
    case ListingFailure::kFirstRead:
      return "FirstReadFails";
    case ListingFailure::kSecondRead:
      return "SecondReadFails";
    case ListingFailure::kNotListable:
      return "NotListable";
  }
  return "";
}

void PrintTo(ListingFailure failure, std::ostream* os) { *os << listing_failure_name(failure); }

struct LookupCase {
  const char* label;
  const char* executable;
  void (*prepare)();  // makes the looked-for file one that is not under its exact name
  std::string message;
  // The file is looked for before any output is removed or written: the earlier
  // run's files stay as they were, but for the flag.
  bool before_any_output;
  friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.label; }
};

void rename_to(const char* from, const char* to) { fs::rename(from, to); }

const LookupCase kLookupCases[] = {
    // The example has no HENSHIN: the directory is listed to be sure.
    {"WallcalcOptionalSwitch", WALLCALC_EXE, [] {}, "偏心ＳＷファイル[HENSHIN]が読み込めません。",
     true},
    {"WallcalcRotationOption", WALLCALC_EXE,
     [] {
       testing_support::write_host_file("HENSHIN", {"0"});
       testing_support::write_host_file("zumen.dat", {"1"});
     },
     "図面オプションファイル (ZUMEN.DAT) が読み込めません。", false},
    {"BlockdrawRotationOption", BLOCKDRAW_EXE, [] {},
     "図面オプションファイル (ZUMEN.DAT) が読み込めません。", false},
    {"SectdrawConditions", SECTDRAW_EXE, [] { rename_to("vxqjkn.cal", "VXQJKN.CAL"); },
     "条件設定ファイル (VXQJKN.CAL) が読み込めません。", true},
    {"InputlistBlocks", INPUTLIST_EXE, [] { rename_to("vxqblk.cal", "VXQBLK.CAL"); },
     "初期条件設定ファイル (VXQBLK.INR) が読み込めません。", true},
};

class UnlistableDirectory
    : public ::testing::TestWithParam<std::tuple<LookupCase, ListingFailure>> {};

// The name and bytes of every file of the directory.
std::map<std::string, std::string> directory_files(const fs::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(directory)) {
    files[entry.path().filename().string()] = read_bytes(entry.path().string());
  }
  return files;
}

// A listing that cannot look cannot tell that the file is not there: the file looked
// for is one that cannot be read, optional or not. The run, in the directory of an
// earlier normal run, ends naming it, never by an exception out of main, and never as
// if the file were missing.
TEST_P(UnlistableDirectory, EndsTheRunNamingTheFileLookedFor) {
  const auto& [c, failure] = GetParam();
  testing_support::ScratchDirectory dir;
  fs::create_directory("work");
  testing_support::copy_example_directory("work");
  fs::current_path("work");
  c.prepare();
  fs::current_path("..");
  testing_support::RunLimits limits;
  limits.directory = "work";
  ASSERT_EQ(testing_support::run_program_bounded(c.executable, limits).exit_code, 0);
  std::map<std::string, std::string> earlier = directory_files("work");
  switch (failure) {
    case ListingFailure::kFirstRead:
      limits.failing_directory_read = 1;
      break;
    case ListingFailure::kSecondRead:
      limits.failing_directory_read = 2;
      break;
    case ListingFailure::kNotListable:
      // May be entered and written, not listed; the program runs as a user to whom
      // that applies (root lists every directory).
      fs::permissions("work", fs::perms::owner_write | fs::perms::owner_exec |
                                  fs::perms::group_write | fs::perms::group_exec |
                                  fs::perms::others_write | fs::perms::others_exec);
      limits.unprivileged = true;
      break;
  }
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(c.executable, limits);
  fs::permissions("work", fs::perms::owner_all);
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "error: " + c.message + "\n") << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("work/mode.flg"), "-1\r\n");
  if (c.before_any_output) {
    std::map<std::string, std::string> left = directory_files("work");
    left.erase("mode.flg");
    earlier.erase("mode.flg");
    EXPECT_EQ(left, earlier);
  }
}

INSTANTIATE_TEST_SUITE_P(Lookups, UnlistableDirectory,
                         ::testing::Combine(::testing::ValuesIn(kLookupCases),
                                            ::testing::Values(ListingFailure::kFirstRead,
                                                              ListingFailure::kSecondRead,
                                                              ListingFailure::kNotListable)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).label) +
                                  listing_failure_name(std::get<1>(info.param));
                         });

}  // namespace
