// The keyboard of the picker dialog.
//
// ListBox1: Up, Down, PgUp, PgDn, Home, End move the cursor and leave the selection;
// Space toggles the entry under the cursor (a Ctrl click); Shift+Up and Shift+Down move
// the cursor and make the selection the range from the last toggled entry to it (a
// Shift click); Enter is the double click on the entry under the cursor: it selects
// that entry (the others chosen stay chosen) and then takes the choice as OK does; in
// an empty list it does nothing. Every change of the selection runs ListBox1Click. A
// focused button is clicked by Enter or Space. The directory list opens the line under
// its cursor on Enter.
#include "reppick/dialog.h"

#include <algorithm>
#include <array>

#include "reppick/Unit1.h"

namespace reppick {
namespace {

constexpr std::array kTabOrder = {Focus::DriveComboBox1, Focus::DirectoryListBox1, Focus::Button1,
                                  Focus::Button2,        Focus::ListBox1,          Focus::Button3,
                                  Focus::Button4};

// A disabled Button1 takes no focus.
void move_focus(DialogState& state, int step) {
  int count = static_cast<int>(kTabOrder.size());
  int at = static_cast<int>(std::find(kTabOrder.begin(), kTabOrder.end(), state.focus) -
                            kTabOrder.begin());
  do {
    at = (at + step + count) % count;
  } while (kTabOrder[at] == Focus::Button1 && !Form1->Button1.Enabled);
  state.focus = kTabOrder[at];
}

int clamp_line(int line, int count) { return count == 0 ? 0 : std::clamp(line, 0, count - 1); }

void select_range(DialogState& state) {
  auto& items = Form1->ListBox1.Items;
  int from = std::min(state.list_anchor, state.list_cursor);
  int to = std::max(state.list_anchor, state.list_cursor);
  for (int i = 0; i < static_cast<int>(items.size()); ++i) items[i].selected = from <= i && i <= to;
}

void list_box_key(DialogState& state, Key key) {
  auto& items = Form1->ListBox1.Items;
  int count = static_cast<int>(items.size());
  int page = std::max(1, state.list_page_rows);
  state.list_cursor = clamp_line(state.list_cursor, count);
  switch (key) {
    case Key::Up:
      state.list_cursor -= 1;
      break;
    case Key::Down:
      state.list_cursor += 1;
      break;
    case Key::PageUp:
      state.list_cursor -= page;
      break;
    case Key::PageDown:
      state.list_cursor += page;
      break;
    case Key::Home:
      state.list_cursor = 0;
      break;
    case Key::End:
      state.list_cursor = count - 1;
      break;
    case Key::Space:
      if (count == 0) return;
      items[state.list_cursor].selected = !items[state.list_cursor].selected;
      state.list_anchor = state.list_cursor;
      Form1->ListBox1Click(&Form1->ListBox1);
      return;
    case Key::ShiftUp:
    case Key::ShiftDown:
      if (count == 0) return;
      state.list_cursor = clamp_line(state.list_cursor + (key == Key::ShiftUp ? -1 : 1), count);
      state.list_anchor = clamp_line(state.list_anchor, count);
      select_range(state);
      Form1->ListBox1Click(&Form1->ListBox1);
      return;
    case Key::Enter:
      if (count == 0) return;
      items[state.list_cursor].selected = true;
      state.list_anchor = state.list_cursor;
      Form1->ListBox1Click(&Form1->ListBox1);
      Form1->ListBox1DblClick(&Form1->ListBox1);
      return;
    default:
      return;
  }
  state.list_cursor = clamp_line(state.list_cursor, count);
}

void directory_list_key(DialogState& state, Key key) {
  std::vector<DirectoryItem> items = directory_items(Form1->DirectoryListBox1);
  int count = static_cast<int>(items.size());
  int line = directory_cursor_line(state);
  switch (key) {
    case Key::Up:
      state.directory_cursor = clamp_line(line - 1, count);
      break;
    case Key::Down:
      state.directory_cursor = clamp_line(line + 1, count);
      break;
    case Key::Home:
      state.directory_cursor = 0;
      break;
    case Key::End:
      state.directory_cursor = clamp_line(count - 1, count);
      break;
    case Key::Enter:
      if (count == 0) return;
      Form1->DirectoryListBox1.SetDirectory(items[line].path);
      // The new directory: its line takes the cursor, the new list starts at the top.
      state.directory_cursor = -1;
      state.list_cursor = 0;
      state.list_anchor = 0;
      Form1->DirectoryListBox1Change(&Form1->DirectoryListBox1);
      break;
    default:
      break;
  }
}

void button_key(DialogState& state, Key key) {
  if (key != Key::Enter && key != Key::Space) return;
  switch (state.focus) {
    case Focus::Button1:
      if (Form1->Button1.Enabled) Form1->Button1Click(&Form1->Button1);
      break;
    case Focus::Button2:
      Form1->Button2Click(&Form1->Button2);
      break;
    case Focus::Button3:
      Form1->Button3Click(&Form1->Button3);
      break;
    case Focus::Button4:
      Form1->Button4Click(&Form1->Button4);
      break;
    default:
      break;
  }
}

// The characters that Ctrl and a letter give (Ctrl-A is 1).
constexpr wchar_t kCtrlC = 0x03;
constexpr wchar_t kEscape = 0x1B;

}  // namespace

Key character_key(wchar_t character) {
  switch (character) {
    case L'\t':
      return Key::Tab;
    case L' ':
      return Key::Space;
    case L'\r':
    case L'\n':
      return Key::Enter;
    case kEscape:
    case kCtrlC:
      return Key::Escape;
    default:
      return Key::Other;
  }
}

int directory_cursor_line(const DialogState& state) {
  std::vector<DirectoryItem> items = directory_items(Form1->DirectoryListBox1);
  // The directory may have lost subdirectories since the cursor was moved.
  if (state.directory_cursor >= 0) {
    return clamp_line(state.directory_cursor, static_cast<int>(items.size()));
  }
  int line = 0;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (items[i].open) line = i;
  }
  return line;
}

bool handle_key(DialogState& state, Key key) {
  if (key == Key::Escape) return false;
  if (key == Key::Tab || key == Key::BackTab) {
    move_focus(state, key == Key::Tab ? 1 : -1);
    return true;
  }
  switch (state.focus) {
    case Focus::ListBox1:
      list_box_key(state, key);
      break;
    case Focus::DirectoryListBox1:
      directory_list_key(state, key);
      break;
    case Focus::DriveComboBox1:
      break;  // the one root: nothing to choose
    default:
      button_key(state, key);
      break;
  }
  return true;
}

}  // namespace reppick
