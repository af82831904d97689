// The keyboard of the picker dialog without a terminal: the tab order, the cursor and
// selection keys of the document list, the buttons, the directory list and Esc.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "reppick/Unit1.h"
#include "reppick/dialog.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using reppick::Focus;
using reppick::Form1;
using reppick::Key;
using Lines = std::vector<std::string>;

class PickerKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DOC0.PDT", "DOC1.PDT", "DOC2.PDT", "DOC3.PDT", "DOC4.PDT"}) {
      testing_support::write_host_file(name, {"title"});
    }
    reppick::CreateForm1();
    Form1->FormCreate(Form1);
  }

  void press(std::initializer_list<Key> keys) {
    for (Key key : keys) ASSERT_TRUE(reppick::handle_key(state, key));
  }
  static Lines selected() {
    Lines names;
    for (const reppick::ListItem& item : Form1->ListBox1.Items) {
      if (item.selected) names.push_back(reppick::entry_document_name(item.text));
    }
    return names;
  }

  testing_support::ScratchDirectory scratch;
  reppick::DialogState state;
};

TEST_F(PickerKeys, TabOrderPassesOverADisabledOk) {
  EXPECT_EQ(state.focus, Focus::ListBox1);
  std::vector<Focus> order;
  for (int i = 0; i < 6; ++i) {
    press({Key::Tab});
    order.push_back(state.focus);
  }
  EXPECT_EQ(order, (std::vector<Focus>{Focus::Button3, Focus::Button4, Focus::DriveComboBox1,
                                       Focus::DirectoryListBox1, Focus::Button2, Focus::ListBox1}));
  press({Key::Space, Key::BackTab, Key::BackTab});  // a selection enables OK
  EXPECT_EQ(state.focus, Focus::Button1);
}

TEST_F(PickerKeys, ArrowsMoveTheCursorSpaceTogglesShiftMakesARange) {
  press({Key::Down, Key::Down});
  EXPECT_EQ(state.list_cursor, 2);
  EXPECT_EQ(selected(), Lines{});
  press({Key::Space});
  EXPECT_EQ(selected(), Lines{"DOC2"});
  EXPECT_EQ(Form1->Label4.Caption, scratch.path() + "/DOC2.PDT");
  EXPECT_TRUE(Form1->Button1.Enabled);
  press({Key::Up, Key::Up, Key::Up});  // stops at the first entry
  EXPECT_EQ(state.list_cursor, 0);
  EXPECT_EQ(selected(), Lines{"DOC2"});
  press({Key::ShiftDown});  // from the last toggled entry to the cursor
  EXPECT_EQ(selected(), (Lines{"DOC1", "DOC2"}));
  EXPECT_EQ(Form1->Label4.Caption, scratch.path() + "/DOC1.PDT");
  press({Key::End, Key::ShiftUp});
  EXPECT_EQ(selected(), (Lines{"DOC2", "DOC3"}));
  press({Key::Space});  // Ctrl click: the entry under the cursor alone changes
  EXPECT_EQ(selected(), Lines{"DOC2"});
  state.list_page_rows = 2;
  press({Key::Home, Key::PageDown});
  EXPECT_EQ(state.list_cursor, 2);
  press({Key::Space});
  EXPECT_EQ(selected(), Lines{});
  EXPECT_FALSE(Form1->Button1.Enabled);
}

TEST_F(PickerKeys, EnterInTheListIsTheDoubleClick) {
  press({Key::Down, Key::Space, Key::Down, Key::Down, Key::Space});
  EXPECT_EXIT(reppick::handle_key(state, Key::Enter), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(testing_support::read_bytes("dirpath.inf"),
            scratch.path() + "\r\nDOC1.PDT\r\nDOC3.PDT\r\n");
}

// The double click on an entry that is not selected: it is selected and written,
// with OK disabled before.
TEST_F(PickerKeys, EnterSelectsTheEntryUnderTheCursorThenWritesTheChoice) {
  press({Key::Down, Key::Down});
  ASSERT_FALSE(Form1->Button1.Enabled);
  EXPECT_EXIT(reppick::handle_key(state, Key::Enter), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(testing_support::read_bytes("dirpath.inf"), scratch.path() + "\r\nDOC2.PDT\r\n");
}

// No entry to click: the key returns (exit code 7 here), nothing is written.
TEST_F(PickerKeys, EnterInAnEmptyListDoesNothing) {
  fs::create_directory("empty");
  Form1->DirectoryListBox1.SetDirectory("empty");
  Form1->DirectoryListBox1Change(&Form1->DirectoryListBox1);
  ASSERT_TRUE(Form1->ListBox1.Items.empty());
  EXPECT_EXIT(std::exit(reppick::handle_key(state, Key::Enter) ? 7 : 8),
              ::testing::ExitedWithCode(7), "");
  EXPECT_FALSE(testing_support::file_exists(scratch.path() + "/dirpath.inf"));
}

TEST_F(PickerKeys, EnterOrSpaceClicksTheFocusedButton) {
  press({Key::Tab, Key::Enter});  // Button3: select all
  EXPECT_EQ(selected().size(), 5u);
  press({Key::Tab, Key::Space});  // Button4: deselect all
  EXPECT_EQ(selected(), Lines{});
  EXPECT_FALSE(Form1->Button1.Enabled);
  press({Key::BackTab, Key::Enter, Key::Tab, Key::Tab, Key::Tab, Key::Tab});
  ASSERT_EQ(state.focus, Focus::Button1);
  EXPECT_EXIT(reppick::handle_key(state, Key::Space), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(testing_support::read_lines("dirpath.inf").size(), 6u);
  fs::remove("dirpath.inf");
  press({Key::Tab});
  ASSERT_EQ(state.focus, Focus::Button2);
  EXPECT_EXIT(reppick::handle_key(state, Key::Enter), ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(testing_support::file_exists("dirpath.inf"));
}

TEST_F(PickerKeys, DirectoryListOpensTheLineUnderItsCursor) {
  fs::create_directory("sub");
  fs::create_directory(".hidden");
  // A name with a line feed would split line 1 of dirpath.inf: never listed.
  fs::create_directory("sub\nVXQ05ANT.PDT");
  fs::create_directory("sub\x7f");
  testing_support::write_host_file("sub/VXQ12DAT.PDT", {"地震時"});
  press({Key::Space});
  state.focus = Focus::DirectoryListBox1;
  std::vector<reppick::DirectoryItem> items = reppick::directory_items(Form1->DirectoryListBox1);
  ASSERT_EQ(items.back().name, "sub");                      // hidden directories are not listed
  ASSERT_EQ(items[items.size() - 2].path, scratch.path());  // nor names with control bytes
  int own = static_cast<int>(items.size()) - 2;
  EXPECT_EQ(items[own].path, scratch.path());
  EXPECT_EQ(reppick::directory_cursor_line(state), own);
  press({Key::Down, Key::Enter});
  EXPECT_EQ(Form1->DirectoryListBox1.Directory, scratch.path() + "/sub");
  EXPECT_EQ(fs::current_path().string(), scratch.path() + "/sub");
  ASSERT_EQ(Form1->ListBox1.Items.size(), 1u);
  EXPECT_EQ(Form1->Label4.Caption, "");
  EXPECT_FALSE(Form1->Button1.Enabled);
  press({Key::Up, Key::Enter});  // the parent, one line up
  EXPECT_EQ(Form1->DirectoryListBox1.Directory, scratch.path());
  EXPECT_EQ(Form1->ListBox1.Items.size(), 5u);
}

TEST_F(PickerKeys, EscapeClosesTheDialog) { EXPECT_FALSE(reppick::handle_key(state, Key::Escape)); }

// The characters of the keys that are no function keys. In the raw mode of the dialog
// Ctrl-C comes as the character 3, not as a signal: it closes the dialog as Esc does.
TEST_F(PickerKeys, CharactersAreTheirKeysAndCtrlCClosesTheDialog) {
  struct Case {
    wchar_t character;
    Key key;
  };
  const Case cases[] = {{L'\t', Key::Tab},   {L' ', Key::Space},  {L'\r', Key::Enter},
                        {L'\n', Key::Enter}, {0x1B, Key::Escape}, {0x03, Key::Escape},
                        {0x04, Key::Other},  {L'c', Key::Other},  {L'C', Key::Other}};
  for (const Case& c : cases) {
    EXPECT_EQ(reppick::character_key(c.character), c.key) << static_cast<int>(c.character);
  }
  EXPECT_FALSE(reppick::handle_key(state, reppick::character_key(0x03)));
}

}  // namespace
