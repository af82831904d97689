// Inputs that are there but cannot be read: a file without read permission, a read
// that fails with an I/O error, no descriptor left for the open. Each ends the run
// through the error path naming the file, as a process: "... が読み込めません。",
// mode.flg "-1", exit code 1. Only a file that is not there is missing (its own
// message, or nothing for an optional file), and an optional file (HENSHIN,
// ZUMEN.DAT) that cannot be read is no missing one either: the host wrote it to ask
// for something.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "tests/test_support.h"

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
// is not reported missing. (mode.flg cannot be opened either; that has its own
// message after this one.)
TEST(UnreadableInputWithoutDescriptor, IsNotReportedMissing) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  testing_support::RunLimits limits;
  limits.no_descriptor_left = true;
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(WALLCALC_EXE, limits);
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err.rfind("error: 条件設定ファイル (VXQJKN.CAL) が読み込めません。\n", 0), 0u)
      << platform::cp932_to_utf8(result.err);
}

}  // namespace
