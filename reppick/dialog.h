// The keyboard of the picker dialog: focus, cursors and the events that keys raise on
// Form1. Knows nothing of the terminal; the screen front end turns terminal keys into
// these keys and draws the state.
#pragma once

namespace reppick {

enum class Key {
  Tab,
  BackTab,
  Up,
  Down,
  PageUp,
  PageDown,
  Home,
  End,
  ShiftUp,
  ShiftDown,
  Space,
  Enter,
  Escape,
  Other
};

// The components that take the focus, in the tab order of the form.
enum class Focus {
  DriveComboBox1,
  DirectoryListBox1,
  Button1,
  Button2,
  ListBox1,
  Button3,
  Button4
};

struct DialogState {
  Focus focus = Focus::ListBox1;
  // The entry under the cursor and the entry last toggled (where a range starts).
  int list_cursor = 0;
  int list_anchor = 0;
  // The line of the directory list under the cursor; -1 is the list's own directory.
  int directory_cursor = -1;
  // How far PgUp and PgDn move in the list box.
  int list_page_rows = 1;
};

// The key of a character typed (not a function key of the terminal): Tab, Space,
// Enter (CR or LF) and Esc. Ctrl-C is Esc: in the terminal's raw mode it comes as a
// character, not as a signal, and cancels the dialog as Esc does.
Key character_key(wchar_t character);

// Handles one key. Returns false once the dialog is closed (Esc, the close box).
// The handlers it runs may raise Exception or end the process.
bool handle_key(DialogState& state, Key key);

// The line of the directory list under its cursor (at first the list's own directory).
int directory_cursor_line(const DialogState& state);

}  // namespace reppick
