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

#include "platform/encoding.h"
#include "tests/test_support.h"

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

// A tmux server of its own running one pane. Each pane has a socket of its own in the
// scratch directory: kill-server returns before the old server has gone, and a new
// session on the same socket could reach the dying server.
class TerminalPane {
 public:
  TerminalPane(const std::string& directory, const std::string& command, int columns = 80,
               int lines = 24)
      : directory_(directory),
        socket_(directory + "/.tmux" + std::to_string(next_pane_++) + ".sock") {
    tmux("-f /dev/null new-session -d " + size(columns, lines) + " '" + command + "'");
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
  void tmux(const std::string& arguments) {
    std::string command = "LC_ALL=C.UTF-8 tmux -u -S '" + socket_ + "' " + arguments;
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
