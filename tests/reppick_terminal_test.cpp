// The real picker dialog in a terminal: reppick runs in a tmux pane of 80 x 24, keys
// are sent to it and the screen is read back. Skipped where tmux is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/test_support.h"

namespace {

using testing_support::read_bytes;

bool have_tmux() { return std::system("command -v tmux > /dev/null 2>&1") == 0; }

// A tmux server of its own running one pane. Each pane has a socket of its own in the
// scratch directory: kill-server returns before the old server has gone, and a new
// session on the same socket could reach the dying server.
class TerminalPane {
 public:
  TerminalPane(const std::string& directory, const std::string& command)
      : directory_(directory),
        socket_(directory + "/.tmux" + std::to_string(next_pane_++) + ".sock") {
    tmux("-f /dev/null new-session -d -x 80 -y 24 '" + command + "'");
  }
  ~TerminalPane() { tmux("kill-server"); }

  void send(const std::string& keys) { tmux("send-keys " + keys); }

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

class PickerTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    testing_support::write_host_file("VXQ02DAT.PDT", {"土圧の計算", "$E"});
    testing_support::write_host_file("VXQ05DAT.PDT", {"安定計算", "$E"});
    // The pane shows the exit code and whether the terminal settings came back.
    testing_support::write_bytes(
        "run.sh", "before=$(stty -g)\n'" + std::string(REPPICK_EXE) +
                      "'\ncode=$?\n[ \"$(stty -g)\" = \"$before\" ] && echo terminal=restored\n"
                      "echo exit=$code\nexec sleep 600\n");
  }

  std::string command() const { return "cd \"" + scratch.path() + "\" && sh run.sh"; }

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

}  // namespace
