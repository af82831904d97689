// The real picker dialog in a terminal: reppick runs in a tmux pane of 80 x 24 (or a
// smaller one), keys and signals are sent to it and the screen is read back. Skipped
// where tmux is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::read_bytes;

// The files of the scratch directory besides the ones a test adds: the two documents,
// run.sh and reppick.pid.
constexpr int kFilesOfTheDirectory = 4;

// The entries of a directory other than the panes' own (tmux sockets, screen dumps,
// whose names begin with ".").
int count_files(const std::string& directory) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (!entry.path().filename().string().starts_with(".")) ++count;
  }
  return count;
}

bool have_tmux() { return std::system("command -v tmux > /dev/null 2>&1") == 0; }

// Where the panes of a user whom file modes stop keep their sockets and their start:
// a directory of the scratch directory that is given to that user.
constexpr const char* kUnprivilegedPanes = "/.panes";

// Marks a pane whose server, and so the dialog in it, runs as a user whom file modes
// stop.
struct Unprivileged {};

// A tmux server of its own running one pane. Each pane has a socket of its own in the
// scratch directory: kill-server returns before the old server has gone, and a new
// session on the same socket could reach the dying server.
class TerminalPane {
 public:
  TerminalPane(const std::string& directory, const std::string& command, int columns = 80,
               int lines = 24)
      : directory_(directory),
        socket_(directory + "/.tmux" + std::to_string(next_pane_++) + ".sock") {
    tmux(new_session(command, columns, lines));
  }
  // The tests run as root, who passes file modes: the server is started by a script
  // that the test support runs as its unprivileged user (RunLimits::unprivileged,
  // which gives the directory and its files to that user first), and the test then
  // drives the pane as root. The one place that says how such a pane is started.
  TerminalPane(Unprivileged, const std::string& directory, const std::string& command)
      : directory_(directory),
        socket_(directory + kUnprivilegedPanes + "/tmux" + std::to_string(next_pane_++) + ".sock") {
    const std::string panes = directory + kUnprivilegedPanes;
    std::filesystem::create_directories(panes);
    const std::string start = panes + "/start.sh";
    testing_support::write_bytes(start,
                                 "#!/bin/sh\nexec " + tmux_command(new_session(command)) + "\n");
    std::filesystem::permissions(start, std::filesystem::perms::owner_all);
    testing_support::RunLimits limits;
    limits.unprivileged = true;
    limits.directory = directory;
    const testing_support::BoundedResult started =
        testing_support::run_program_bounded(start, limits);
    EXPECT_EQ(started.exit_code, 0)
        << "the pane did not start as the unprivileged user: " << started.err;
  }
  ~TerminalPane() { tmux("kill-server"); }

  void send(const std::string& keys) { tmux("send-keys " + keys); }
  void resize(int columns, int lines) { tmux("resize-window " + size(columns, lines)); }

  std::string screen() {
    std::string file = directory_ + "/.screen";
    tmux("capture-pane -p > '" + file + "'");
    return read_bytes(file);
  }

  // Polls the screen until the text (UTF-8) shows; the wait (30 s) bounds a hung dialog
  // and leaves room for a machine loaded by the other tests.
  bool wait_for(const std::string& text) {
    for (int i = 0; i < 300; ++i) {
      if (screen().find(text) != std::string::npos) return true;
      usleep(100 * 1000);
    }
    return false;
  }

 private:
  static std::string size(int columns, int lines) {
    return "-x " + std::to_string(columns) + " -y " + std::to_string(lines);
  }
  static std::string new_session(const std::string& command, int columns = 80, int lines = 24) {
    return "-f /dev/null new-session -d " + size(columns, lines) + " '" + command + "'";
  }
  std::string tmux_command(const std::string& arguments) const {
    return "env LC_ALL=C.UTF-8 tmux -u -S '" + socket_ + "' " + arguments;
  }
  void tmux(const std::string& arguments) {
    std::string command = tmux_command(arguments);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  static inline int next_pane_ = 0;
  std::string directory_;
  std::string socket_;
};

// The texts below are UTF-8 as the screen shows them: this file is compiled to CP932
// like the programs, so they are spelled as bytes.
const std::string kCaption = "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB";  // ファイル
// "VXQ02DAT  土圧の計算": the title in two columns a character.
const std::string kEntry02 =
    "VXQ02DAT  \xE5\x9C\x9F\xE5\x9C\xA7\xE3\x81\xAE\xE8\xA8\x88\xE7\xAE\x97";
// "VXQ05DAT  安定計算"
const std::string kEntry05 = "VXQ05DAT  \xE5\xAE\x89\xE5\xAE\x9A\xE8\xA8\x88\xE7\xAE\x97";
// "端末を 80 x 24 以上に広げて下さい。": the request of a terminal too small for the dialog.
const std::string kSizeRequest =
    "\xE7\xAB\xAF\xE6\x9C\xAB\xE3\x82\x92 80 x 24 \xE4\xBB\xA5\xE4\xB8\x8A\xE3\x81\xAB"
    "\xE5\xBA\x83\xE3\x81\x92\xE3\x81\xA6\xE4\xB8\x8B\xE3\x81\x95\xE3\x81\x84\xE3\x80\x82";

class PickerTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    testing_support::write_host_file("VXQ02DAT.PDT", {"土圧の計算", "$E"});
    testing_support::write_host_file("VXQ05DAT.PDT", {"安定計算", "$E"});
    write_run_script();
  }

  // The pane shows the exit code and whether the terminal settings came back;
  // reppick.pid names the dialog's process (the shell that writes it, in the directory
  // the pane starts in, becomes reppick after the shell commands limits).
  void write_run_script(const std::string& limits = "") {
    testing_support::write_bytes(
        "run.sh", "before=$(stty -g)\nsh -c 'echo $$ > reppick.pid && " + limits +
                      "exec \"$0\"' '" + std::string(REPPICK_EXE) +
                      "'\ncode=$?\n[ \"$(stty -g)\" = \"$before\" ] && echo terminal=restored\n"
                      "echo exit=$code\nexec sleep 600\n");
  }

  // The pane's command, started in the directory (the scratch directory, or one in it).
  std::string command(const std::string& directory = ".") const {
    return "cd \"" + scratch.path() + "\" && cd \"" + directory + "\" && sh \"" + scratch.path() +
           "/run.sh\"";
  }

  testing_support::ScratchDirectory scratch;
};

TEST_F(PickerTerminal, SpaceAndEnterWriteTheChoiceEscLeavesIt) {
  const std::string selection_file = scratch.path() + "/dirpath.inf";
  {
    TerminalPane pane(scratch.path(), command());
    ASSERT_TRUE(pane.wait_for(kEntry02)) << pane.screen();
    std::string screen = pane.screen();
    EXPECT_NE(screen.find(kCaption), std::string::npos);
    EXPECT_NE(screen.find(kEntry05), std::string::npos);
    EXPECT_EQ(screen.find(scratch.path() + "/"), std::string::npos);  // Label4 empty

    pane.send("Space");  // the first entry
    EXPECT_TRUE(pane.wait_for(scratch.path() + "/VXQ02DAT.PDT")) << pane.screen();
    pane.send("Enter");  // the double click
    ASSERT_TRUE(pane.wait_for("exit=1")) << pane.screen();
    screen = pane.screen();
    EXPECT_NE(screen.find("terminal=restored"), std::string::npos) << screen;
    EXPECT_EQ(screen.find(kCaption), std::string::npos) << screen;
    EXPECT_EQ(read_bytes(selection_file), scratch.path() + "\r\nVXQ02DAT.PDT\r\n");
  }
  {
    TerminalPane pane(scratch.path(), command());
    ASSERT_TRUE(pane.wait_for(kEntry05)) << pane.screen();
    pane.send("Down Space Escape");
    ASSERT_TRUE(pane.wait_for("exit=0")) << pane.screen();
    EXPECT_NE(pane.screen().find("terminal=restored"), std::string::npos) << pane.screen();
    EXPECT_EQ(read_bytes(selection_file), scratch.path() + "\r\nVXQ02DAT.PDT\r\n");
  }
}

// Enter on an entry that is not selected: the double click selects it, then takes the
// choice as OK does.
TEST_F(PickerTerminal, EnterSelectsAndWritesTheDocumentUnderTheCursor) {
  TerminalPane pane(scratch.path(), command());
  ASSERT_TRUE(pane.wait_for(kEntry05)) << pane.screen();
  pane.send("Down Enter");
  ASSERT_TRUE(pane.wait_for("exit=1")) << pane.screen();
  EXPECT_NE(pane.screen().find("terminal=restored"), std::string::npos) << pane.screen();
  EXPECT_EQ(read_bytes("dirpath.inf"), scratch.path() + "\r\nVXQ05DAT.PDT\r\n");
}

TEST_F(PickerTerminal, SmallTerminalAsksForALargerOneUntilItIsResized) {
  TerminalPane pane(scratch.path(), command(), 60, 18);
  ASSERT_TRUE(pane.wait_for(kSizeRequest)) << pane.screen();
  EXPECT_EQ(pane.screen().find(kCaption), std::string::npos) << pane.screen();
  pane.resize(80, 24);
  ASSERT_TRUE(pane.wait_for(kEntry02)) << pane.screen();
  std::string screen = pane.screen();
  EXPECT_NE(screen.find(kCaption), std::string::npos) << screen;
  EXPECT_EQ(screen.find(kSizeRequest), std::string::npos) << screen;
  pane.send("Escape");
  ASSERT_TRUE(pane.wait_for("exit=0")) << pane.screen();
}

// Keys sent while the request shows do not act on the dialog the user cannot see:
// Enter would write the entry under the cursor; Esc still closes.
TEST_F(PickerTerminal, SmallTerminalTakesNoKeyButEsc) {
  TerminalPane pane(scratch.path(), command(), 60, 18);
  ASSERT_TRUE(pane.wait_for(kSizeRequest)) << pane.screen();
  pane.send("Space Enter Escape");
  ASSERT_TRUE(pane.wait_for("exit=0")) << pane.screen();
  EXPECT_NE(pane.screen().find("terminal=restored"), std::string::npos) << pane.screen();
  EXPECT_FALSE(testing_support::file_exists("dirpath.inf"));
}

// Documents whose names the selection file cannot carry as they stand are not
// listed: OK on the first entry hands the host that entry, not "LONGNAME12.PDT".
TEST_F(PickerTerminal, ListsOnlyDocumentsTheSelectionFileCarriesAsTheyStand) {
  testing_support::write_host_file("LONGNAME123.PDT", {"長い名前", "$E"});
  testing_support::write_host_file("REPORT 1.PDT", {"空白入り", "$E"});
  testing_support::write_host_file("VXQ.OLD.PDT", {"旧版", "$E"});
  TerminalPane pane(scratch.path(), command());
  ASSERT_TRUE(pane.wait_for(kEntry05)) << pane.screen();
  const std::string screen = pane.screen();
  EXPECT_NE(screen.find(kEntry02), std::string::npos) << screen;
  for (const char* title : {"長い名前", "空白入り", "旧版"}) {
    EXPECT_EQ(screen.find(platform::cp932_to_utf8(title)), std::string::npos) << screen;
  }
  pane.send("Space Enter");
  ASSERT_TRUE(pane.wait_for("exit=1")) << pane.screen();
  EXPECT_EQ(read_bytes("dirpath.inf"), scratch.path() + "\r\nVXQ02DAT.PDT\r\n");
}

// The choice cannot be written (no file may grow, as on a full disk): the message
// shows, the dialog stays, and Cancel after it leaves the earlier choice whole.
TEST_F(PickerTerminal, OkThatCannotWriteKeepsTheEarlierChoice) {
  testing_support::write_host_file("dirpath.inf", {scratch.path(), "VXQ02DAT.PDT"});
  const std::string before = read_bytes("dirpath.inf");
  write_run_script("trap \"\" XFSZ && ulimit -f 0 && ");
  TerminalPane pane(scratch.path(), command());
  ASSERT_TRUE(pane.wait_for(kEntry05)) << pane.screen();
  pane.send("Down Enter");
  ASSERT_TRUE(
      pane.wait_for(platform::cp932_to_utf8("選択ファイル (dirpath.inf) が作成できません。")))
      << pane.screen();
  pane.send("Enter");  // the message box's OK
  ASSERT_TRUE(pane.wait_for(kEntry05)) << pane.screen();
  pane.send("Escape");
  ASSERT_TRUE(pane.wait_for("exit=0")) << pane.screen();
  EXPECT_EQ(read_bytes("dirpath.inf"), before);
  EXPECT_EQ(count_files(scratch.path()), kFilesOfTheDirectory + 1);
}

// A line feed in the path of the directory shown would split line 1 of the selection
// file: OK shows why nothing can be written and writes nothing.
TEST_F(PickerTerminal, DirectoryWhosePathHoldsALineFeedIsNotWritten) {
  const std::string directory = scratch.path() + "/two\nlines";
  std::filesystem::create_directory(directory);
  testing_support::write_host_file(directory + "/VXQ02DAT.PDT", {"土圧の計算", "$E"});
  std::filesystem::create_symlink(directory, "here");  // a name the shell can take
  TerminalPane pane(scratch.path(), command("here"));
  ASSERT_TRUE(pane.wait_for(kEntry02)) << pane.screen();
  pane.send("Enter");
  ASSERT_TRUE(pane.wait_for(platform::cp932_to_utf8("ディレクトリ名に制御文字があるため")))
      << pane.screen();
  pane.send("Enter Escape");
  ASSERT_TRUE(pane.wait_for("exit=0")) << pane.screen();
  EXPECT_EQ(count_files(directory), 2);  // the document and reppick.pid
}

// In the raw mode of the dialog Ctrl-C comes as a key, not as a signal: it cancels as
// Esc does, with the choice not written.
TEST_F(PickerTerminal, CtrlCCancelsAsEscDoes) {
  testing_support::write_host_file("dirpath.inf", {scratch.path(), "VXQ02DAT.PDT"});
  const std::string before = read_bytes("dirpath.inf");
  TerminalPane pane(scratch.path(), command());
  ASSERT_TRUE(pane.wait_for(kEntry05)) << pane.screen();
  pane.send("Down Space");  // a choice that must not be written
  ASSERT_TRUE(pane.wait_for(scratch.path() + "/VXQ02DAT.PDT")) << pane.screen();
  pane.send("C-c");
  ASSERT_TRUE(pane.wait_for("exit=0")) << pane.screen();
  EXPECT_NE(pane.screen().find("terminal=restored"), std::string::npos) << pane.screen();
  EXPECT_EQ(read_bytes("dirpath.inf"), before);
}

// "▲" and "▼" (UTF-8), the marks of more lines above and below a list's window.
const std::string kMoreAbove = "\xE2\x96\xB2";
const std::string kMoreBelow = "\xE2\x96\xBC";
// The rows of the frames and the column of the marks on them: the document list's
// frame from row 1 to row 19, the directory list's from row 4 to row 19.
constexpr int kListTopRow = 1;
constexpr int kDirectoryTopRow = 4;
constexpr int kBottomRow = 19;
constexpr int kListMarkColumn = 77;
constexpr int kDirectoryMarkColumn = 24;
// Lines that the windows show: 17 documents, 14 lines of the directory list.
constexpr int kListRows = 17;

std::vector<std::string> screen_rows(const std::string& screen) {
  std::vector<std::string> rows;
  size_t start = 0;
  for (size_t end; (end = screen.find('\n', start)) != std::string::npos; start = end + 1) {
    rows.push_back(screen.substr(start, end - start));
  }
  rows.push_back(screen.substr(start));
  return rows;
}

// The columns at which the text stands in a row whose characters take one column each
// (the frame rows: line drawing, blanks and the marks); a UTF-8 character counts once.
std::vector<int> columns_of(const std::string& row, const std::string& text) {
  std::vector<int> columns;
  for (size_t at = row.find(text); at != std::string::npos; at = row.find(text, at + 1)) {
    int column = 0;
    for (size_t i = 0; i < at; ++i) {
      if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++column;
    }
    columns.push_back(column);
  }
  return columns;
}

// The marks of a screen: row and column of every "▲" and "▼".
struct Marks {
  std::vector<int> above_list, below_list, above_directories, below_directories;
};

Marks marks_of(const std::string& screen) {
  const std::vector<std::string> rows = screen_rows(screen);
  auto at = [&](int row, const std::string& mark, int column) {
    std::vector<int> found;
    if (row >= static_cast<int>(rows.size())) return found;
    for (int c : columns_of(rows[row], mark)) {
      if (c == column) found.push_back(row);
    }
    return found;
  };
  return {at(kListTopRow, kMoreAbove, kListMarkColumn), at(kBottomRow, kMoreBelow, kListMarkColumn),
          at(kDirectoryTopRow, kMoreAbove, kDirectoryMarkColumn),
          at(kBottomRow, kMoreBelow, kDirectoryMarkColumn)};
}

// Lists longer than their windows show on their frames that more lines lie above or
// below, and where: at first only below, at the end only above.
TEST_F(PickerTerminal, ListsLongerThanTheirWindowsMarkMoreLinesAboveAndBelow) {
  for (int i = 0; i < kListRows - 1; ++i) {  // with the two documents, one too many
    testing_support::write_host_file("DOC" + std::to_string(10 + i) + ".PDT", {"t", "$E"});
  }
  for (int i = 0; i < 14; ++i) std::filesystem::create_directory("sub" + std::to_string(10 + i));
  TerminalPane pane(scratch.path(), command());
  ASSERT_TRUE(pane.wait_for(kMoreBelow)) << pane.screen();
  Marks marks = marks_of(pane.screen());
  EXPECT_TRUE(marks.above_list.empty()) << pane.screen();
  EXPECT_EQ(marks.below_list.size(), 1u) << pane.screen();
  EXPECT_TRUE(marks.above_directories.empty()) << pane.screen();
  EXPECT_EQ(marks.below_directories.size(), 1u) << pane.screen();

  pane.send("End");  // the last document
  ASSERT_TRUE(pane.wait_for(kMoreAbove)) << pane.screen();
  marks = marks_of(pane.screen());
  EXPECT_EQ(marks.above_list.size(), 1u) << pane.screen();
  EXPECT_TRUE(marks.below_list.empty()) << pane.screen();

  pane.send("Tab Tab Tab Tab End");  // the directory list, its last line
  ASSERT_TRUE(pane.wait_for("sub23")) << pane.screen();
  for (int i = 0; i < 300; ++i) {
    marks = marks_of(pane.screen());
    if (!marks.above_directories.empty()) break;
    usleep(100 * 1000);
  }
  EXPECT_EQ(marks.above_directories.size(), 1u) << pane.screen();
  EXPECT_TRUE(marks.below_directories.empty()) << pane.screen();
  pane.send("Escape");
  ASSERT_TRUE(pane.wait_for("exit=0")) << pane.screen();
}

TEST_F(PickerTerminal, ListsThatFitTheirWindowsShowNoMark) {
  for (int i = 0; i < kListRows - 2; ++i) {  // with the two documents, the window full
    testing_support::write_host_file("DOC" + std::to_string(10 + i) + ".PDT", {"t", "$E"});
  }
  TerminalPane pane(scratch.path(), command());
  ASSERT_TRUE(pane.wait_for("DOC24")) << pane.screen();
  const std::string screen = pane.screen();
  EXPECT_EQ(screen.find(kMoreAbove), std::string::npos) << screen;
  EXPECT_EQ(screen.find(kMoreBelow), std::string::npos) << screen;
  pane.send("Escape");
  ASSERT_TRUE(pane.wait_for("exit=0")) << pane.screen();
}

// The folder 報告 as the file system names it, in UTF-8, and a document only there.
const std::string kReportFolder = platform::cp932_to_utf8("報告");
// "VXQ12DAT  地震時"
const std::string kEntry12 = "VXQ12DAT  " + platform::cp932_to_utf8("地震時");

// dirpath.inf is CP932 text: a dialog started in the folder 報告 writes the folder in
// CP932, and a dialog started elsewhere opens the folder that such a file names, with
// its remembered document selected.
TEST_F(PickerTerminal, JapaneseFolderGoesIntoTheSelectionFileInCp932AndOpensFromIt) {
  std::filesystem::create_directory(kReportFolder);
  for (const char* name : {"VXQ02DAT.PDT", "VXQ05DAT.PDT"}) {
    std::filesystem::copy_file(name, kReportFolder + "/" + name);
  }
  testing_support::write_host_file(kReportFolder + "/VXQ12DAT.PDT", {"地震時", "$E"});
  {
    TerminalPane pane(scratch.path(), command(kReportFolder));
    ASSERT_TRUE(pane.wait_for(kEntry12)) << pane.screen();
    pane.send("Down Enter");
    ASSERT_TRUE(pane.wait_for("exit=1")) << pane.screen();
    EXPECT_EQ(read_bytes(kReportFolder + "/dirpath.inf"),
              scratch.path() + "/報告\r\nVXQ05DAT.PDT\r\n");
  }
  std::filesystem::copy_file(kReportFolder + "/dirpath.inf", "dirpath.inf");
  {
    TerminalPane pane(scratch.path(), command());
    ASSERT_TRUE(pane.wait_for(kEntry12)) << pane.screen();
    pane.send("Enter");  // the first entry, besides the one remembered
    ASSERT_TRUE(pane.wait_for("exit=1")) << pane.screen();
    EXPECT_EQ(read_bytes("dirpath.inf"),
              scratch.path() + "/報告\r\nVXQ02DAT.PDT\r\nVXQ05DAT.PDT\r\n");
  }
}

// A folder whose name CP932 cannot hold (ä) cannot go into the selection file: OK
// says so and writes nothing.
TEST_F(PickerTerminal, FolderThatCp932CannotHoldIsNotWritten) {
  const std::string folder = scratch.path() + "/\xC3\xA4";
  std::filesystem::create_directory(folder);
  testing_support::write_host_file(folder + "/VXQ02DAT.PDT", {"土圧の計算", "$E"});
  TerminalPane pane(scratch.path(), command(folder));
  ASSERT_TRUE(pane.wait_for(kEntry02)) << pane.screen();
  pane.send("Enter");
  ASSERT_TRUE(pane.wait_for(platform::cp932_to_utf8("CP932 で表せない文字があるため")))
      << pane.screen();
  pane.send("Enter Escape");
  ASSERT_TRUE(pane.wait_for("exit=0")) << pane.screen();
  EXPECT_EQ(count_files(folder), 2);  // the document and reppick.pid
}

// A start-up directory that takes no new file (its user may not write it) but whose
// dirpath.inf that user may write: the choice is written into the file in place.
// Here the dialog runs as a user whom file modes stop; the directory is theirs, with
// its write permission taken away.
class PickerTerminalUnwritableDirectory : public PickerTerminal {
 protected:
  void SetUp() override {
    PickerTerminal::SetUp();
    if (IsSkipped()) return;
    testing_support::write_host_file("dirpath.inf", {scratch.path(), "VXQ02DAT.PDT"});
    testing_support::write_bytes("reppick.pid", "");  // run.sh writes it
    std::filesystem::create_directories(scratch.path() + kUnprivilegedPanes);
    std::filesystem::permissions(
        scratch.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }
};

TEST_F(PickerTerminalUnwritableDirectory, OkWritesTheSelectionFileInPlace) {
  TerminalPane pane(Unprivileged{}, scratch.path(), command());
  ASSERT_TRUE(pane.wait_for(kEntry05)) << pane.screen();
  pane.send("Down Enter");
  ASSERT_TRUE(pane.wait_for("exit=1")) << pane.screen();
  EXPECT_EQ(read_bytes("dirpath.inf"), scratch.path() + "\r\nVXQ02DAT.PDT\r\nVXQ05DAT.PDT\r\n");
  EXPECT_EQ(count_files(scratch.path()), kFilesOfTheDirectory + 1);
}

// A write in place that fails (here no file may grow, as on a full disk) has cut the
// earlier choice away: the message says so, the dialog stays, and Cancel after it
// ends without a choice reported. The file is left as far as it was written: empty.
TEST_F(PickerTerminalUnwritableDirectory, InPlaceWriteThatFailsSaysTheEarlierChoiceIsLost) {
  write_run_script("trap \"\" XFSZ && ulimit -f 0 && ");
  TerminalPane pane(Unprivileged{}, scratch.path(), command());
  ASSERT_TRUE(pane.wait_for(kEntry05)) << pane.screen();
  pane.send("Down Enter");
  // The message box breaks the text into lines of 60 columns.
  ASSERT_TRUE(pane.wait_for(
      platform::cp932_to_utf8("選択ファイル (dirpath.inf) が最後まで書き込めません。")))
      << pane.screen();
  EXPECT_NE(pane.screen().find(platform::cp932_to_utf8("選択は残っていません。")),
            std::string::npos)
      << pane.screen();
  pane.send("Enter Escape");
  ASSERT_TRUE(pane.wait_for("exit=0")) << pane.screen();
  EXPECT_EQ(read_bytes("dirpath.inf"), "");
  EXPECT_EQ(count_files(scratch.path()), kFilesOfTheDirectory + 1);
}

struct EndingSignal {
  int number;
  const char* name;
};

void PrintTo(const EndingSignal& s, std::ostream* out) { *out << s.name; }

class PickerTerminalSignal : public PickerTerminal,
                             public ::testing::WithParamInterface<EndingSignal> {};

// A signal ends the dialog as Cancel does: exit code 0 (1 would tell the host that a
// choice was written), dirpath.inf as it was, the terminal out of raw mode.
TEST_P(PickerTerminalSignal, EndsTheDialogAsCancelWithTheTerminalRestored) {
  testing_support::write_host_file("dirpath.inf", {scratch.path(), "VXQ02DAT.PDT"});
  const std::string before = read_bytes("dirpath.inf");
  TerminalPane pane(scratch.path(), command());
  ASSERT_TRUE(pane.wait_for(kEntry05)) << pane.screen();
  pane.send("Down Space");  // a choice that must not be written
  ASSERT_TRUE(pane.wait_for(scratch.path() + "/VXQ02DAT.PDT")) << pane.screen();
  pid_t pid = std::stoi(read_bytes("reppick.pid"));
  ASSERT_EQ(kill(pid, GetParam().number), 0);
  ASSERT_TRUE(pane.wait_for("exit=0")) << pane.screen();
  std::string screen = pane.screen();
  EXPECT_NE(screen.find("terminal=restored"), std::string::npos) << screen;
  EXPECT_EQ(screen.find(kCaption), std::string::npos) << screen;
  EXPECT_EQ(read_bytes("dirpath.inf"), before);
}

INSTANTIATE_TEST_SUITE_P(Signals, PickerTerminalSignal,
                         ::testing::Values(EndingSignal{SIGHUP, "SIGHUP"},
                                           EndingSignal{SIGINT, "SIGINT"},
                                           EndingSignal{SIGQUIT, "SIGQUIT"},
                                           EndingSignal{SIGTERM, "SIGTERM"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
