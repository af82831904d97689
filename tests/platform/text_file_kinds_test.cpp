// Only regular files are read and written: a FIFO, a device or a socket under the name
// of a file counts as no file, and no open waits for one. The text file layer over
// every kind of entry, and each program over the files it reads, as processes.
//
// Every check here has a time bound of its own: a FIFO opened the plain way holds the
// open until a writer comes, so a regression would hang instead of failing.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/encoding.h"
#include "platform/text_file.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::read_bytes;

enum class EntryKind { kRegularFile, kLinkToRegularFile, kDirectory, kFifo, kDevice, kSocket };

const char* kind_name(EntryKind kind) {
  switch (kind) {
    case EntryKind::kRegularFile:
      return "RegularFile";
    case EntryKind::kLinkToRegularFile:
      return "LinkToRegularFile";
    case EntryKind::kDirectory:
      return "Directory";
    case EntryKind::kFifo:
      return "Fifo";
    case EntryKind::kDevice:
      return "Device";
    case EntryKind::kSocket:
      return "Socket";
  }
  return "";
}

void PrintTo(EntryKind kind, std::ostream* os) { *os << kind_name(kind); }

// Puts an entry of the kind under the name (the device is a link to /dev/zero, which
// reads without end).
void make_entry(const std::string& name, EntryKind kind) {
  switch (kind) {
    case EntryKind::kRegularFile:
      testing_support::write_bytes(name, "1\r\n");
      break;
    case EntryKind::kLinkToRegularFile:
      testing_support::write_bytes(name + ".target", "1\r\n");
      fs::create_symlink(name + ".target", name);
      break;
    case EntryKind::kDirectory:
      fs::create_directory(name);
      break;
    case EntryKind::kFifo:
      ASSERT_EQ(mkfifo(name.c_str(), 0644), 0);
      break;
    case EntryKind::kDevice:
      fs::create_symlink("/dev/zero", name);
      break;
    case EntryKind::kSocket: {
      const int s = socket(AF_UNIX, SOCK_STREAM, 0);
      ASSERT_GE(s, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
      ASSERT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
      close(s);
      break;
    }
  }
}

bool is_regular(EntryKind kind) {
  return kind == EntryKind::kRegularFile || kind == EntryKind::kLinkToRegularFile;
}

class TextFileEntry : public ::testing::TestWithParam<EntryKind> {};

// Each open, in a child with an alarm: the exit code holds one bit per open that
// gave an open file (found and read as an input file, read under its path, created).
TEST_P(TextFileEntry, OpensOnlyARegularFileAndNeverWaits) {
  testing_support::ScratchDirectory dir;
  make_entry("entry.cal", GetParam());
  constexpr int kAllOpen = 7;
  EXPECT_EXIT(
      {
        alarm(10);
        int open = 0;
        if (platform::open_text_for_reading("ENTRY.CAL").is_open()) open |= 1;
        if (platform::open_text_file("entry.cal").is_open()) open |= 2;
        platform::TextWriter out = platform::create_text_file("entry.cal");
        if (out.is_open() && out.close()) open |= 4;
        std::_Exit(open);
      },
      ::testing::ExitedWithCode(is_regular(GetParam()) ? kAllOpen : 0), "");
  // A refused entry is left as it was.
  std::error_code ec;
  EXPECT_EQ(fs::is_regular_file("entry.cal", ec), is_regular(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextFileEntry,
                         ::testing::Values(EntryKind::kRegularFile, EntryKind::kLinkToRegularFile,
                                           EntryKind::kDirectory, EntryKind::kFifo,
                                           EntryKind::kDevice, EntryKind::kSocket),
                         [](const auto& info) { return std::string(kind_name(info.param)); });

// A regular file of the same name without regard to case is found past an entry of
// another kind under the exact name.
TEST(TextFileEntry, FindsTheRegularFileBesideAFifo) {
  testing_support::ScratchDirectory dir;
  make_entry("vxqjkn.cal", EntryKind::kFifo);
  testing_support::write_bytes("VXQJKN.CAL", "1\r\n");
  std::error_code error;
  EXPECT_EQ(platform::find_input_file("vxqjkn.cal", error), "VXQJKN.CAL");
  EXPECT_FALSE(error);
}

const std::string kInstallHint = "インストールが正常に行われていない可能性があります。\n";

struct ReadFileCase {
  const char* label;
  const char* executable;
  const char* file;  // replaced by the entry (the example's own file, when it has one)
  int exit_code;
  std::string messages;  // standard error, all of it
  friend void PrintTo(const ReadFileCase& c, std::ostream* os) { *os << c.label; }
};

const ReadFileCase kReadFileCases[] = {
    {"WallcalcConditions", WALLCALC_EXE, "vxqjkn.cal", 1,
     "error: 条件設定ファイル (VXQJKN.CAL) が見つかりません。\n" + kInstallHint},
    {"WallcalcSwitches", WALLCALC_EXE, "DOATSU", 1,
     "error: 土圧ＳＷファイル[DOATSU]が見つかりません\n"},
    // Read for the first hand-off file, before the first end box.
    {"WallcalcDataPath", WALLCALC_EXE, "DT_PATH", 1,
     "error: データパスファイル (DT_PATH) がオープンできません。\n"},
    {"InputlistCheckPoints", INPUTLIST_EXE, "vxqknt.cal", 1,
     "error: 初期条件設定ファイル (VXQKNT.INR) が見つかりません。\n" + kInstallHint},
    {"SectdrawBlocks", SECTDRAW_EXE, "vxqblk.cal", 1,
     "error: 初期条件設定ファイル (VXQBLK.INR) が見つかりません。\n" + kInstallHint},
    // The rotation option is optional: missing, the drawings are not turned.
    {"BlockdrawRotationOption", BLOCKDRAW_EXE, "ZUMEN.DAT", 0, ""},
};

class InputEntry : public ::testing::TestWithParam<std::tuple<ReadFileCase, EntryKind>> {};

TEST_P(InputEntry, OfAnotherKindIsAMissingFile) {
  const auto& [c, kind] = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::error_code ec;
  fs::remove(c.file, ec);
  make_entry(c.file, kind);
  testing_support::RunLimits limits;
  limits.seconds = 20;
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(c.executable, limits);
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, c.exit_code);
  EXPECT_EQ(result.err, c.messages) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), c.exit_code == 0 ? "0\r\n" : "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Files, InputEntry,
                         ::testing::Combine(::testing::ValuesIn(kReadFileCases),
                                            ::testing::Values(EntryKind::kFifo, EntryKind::kDevice,
                                                              EntryKind::kSocket)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).label) +
                                  kind_name(std::get<1>(info.param));
                         });

}  // namespace
