// The picker dialog on a full-screen terminal through curses.
//
// The layout fits 80 x 24 (a smaller terminal shows one line asking for a larger one
// and takes no key but Esc or Ctrl-C until it is resized): the caption on top; the
// drive box and the directory list on the left, the document list on the right
// (entries whole, 50 columns), each list marking on its frame that more lines lie
// above or below; Label4 (red) and Label1 below them; the buttons in the bottom row.
// Captions and titles are CP932 and are shown as UTF-8; paths and file names are shown
// as the file system gives them. curses knows the column width of what it shows: a
// Japanese character takes two columns.
//
// A signal that would end the process (the host ending the dialog, the terminal hung
// up) only sets a flag. The input loop waits for a key in short waits
// (kKeyWaitMilliseconds) and looks at the flag between them; once it is set, the loop
// ends the dialog as Cancel does (exit code 0, dirpath.inf untouched), with the
// terminal given back. The same signal once more ends the process at once.
#include "reppick/dialog_screen.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cwchar>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/encoding.h"
#include "platform/message_box.h"
#include "reppick/Unit1.h"

namespace reppick {
namespace {

// Screen places: rows and columns of the 80 x 24 layout.
constexpr int kCaptionRow = 0;
constexpr int kLeftColumn = 0;
constexpr int kLeftWidth = 27;
constexpr int kDriveTop = 1;
constexpr int kDirectoryTop = 4;
constexpr int kDirectoryBottom = 19;
constexpr int kListColumn = 28;
constexpr int kListTop = 1;
constexpr int kListBottom = 19;
constexpr int kListWidth = 50;
constexpr int kLabel4Row = 20;
constexpr int kLabel1Row = 21;
constexpr int kButtonRow = 23;
constexpr int kLabelWidth = 78;
constexpr int kButtonWidth = 14;
constexpr int kDirectoryIndentLimit = 8;
constexpr int kMessageTextWidth = 60;
constexpr int kScreenLines = 24;
constexpr int kScreenColumns = 80;
// How long the input loop waits for a key before it looks at the signal flag again.
constexpr int kKeyWaitMilliseconds = 100;

constexpr short kRedPair = 1;
constexpr short kNavyPair = 2;

bool screen_running = false;
std::vector<std::pair<std::string, std::string>> shown_messages;
int list_top = 0;
int directory_top = 0;

// The signals whose default action ends the process and that a host, a user or the
// terminal sends; a fault (SIGSEGV and the like) is left to its default.
constexpr std::array kEndingSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2};
volatile std::sig_atomic_t end_requested = 0;

void request_end(int) { end_requested = 1; }

// Set before curses starts, so that curses keeps these handlers and installs none of
// its own for SIGINT and SIGTERM (it would end the process with exit code 1, which the
// host reads as a choice written). Without SA_RESTART a wait for a key is cut short; a
// signal the process was started with ignored stays ignored.
void catch_ending_signals() {
  struct sigaction action {};
  action.sa_handler = request_end;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int signal_number : kEndingSignals) {
    struct sigaction before {};
    if (sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal_number, &action, nullptr);
  }
}

// UTF-8 to the characters curses draws; a byte that is no UTF-8 and a control
// character come out as U+FFFD, so nothing reaches the terminal as a command.
std::wstring to_wide(std::string_view utf8) {
  std::wstring wide;
  std::mbstate_t state{};
  size_t at = 0;
  while (at < utf8.size()) {
    wchar_t c = 0;
    size_t used = std::mbrtowc(&c, utf8.data() + at, utf8.size() - at, &state);
    if (used == static_cast<size_t>(-1) || used == static_cast<size_t>(-2) || used == 0) {
      state = std::mbstate_t{};
      wide.push_back(L'\uFFFD');
      at += 1;
      continue;
    }
    wide.push_back(wcwidth(c) < 0 ? L'\uFFFD' : c);
    at += used;
  }
  return wide;
}

int wide_width(const std::wstring& wide) {
  int width = 0;
  for (wchar_t c : wide) width += std::max(0, wcwidth(c));
  return width;
}

int text_width(std::string_view utf8) { return wide_width(to_wide(utf8)); }

// Draws text in at most width columns from (row, column), padded with blanks to
// width when pad is set; returns the columns used.
int put_wide(int row, int column, int width, const std::wstring& wide, attr_t attributes,
             short pair = 0, bool pad = true) {
  // A terminal smaller than the layout cuts the dialog off: nothing wraps around.
  if (row < 0 || row >= LINES || column >= COLS) return 0;
  width = std::min(width, COLS - column);
  std::wstring shown;
  int used = 0;
  for (wchar_t c : wide) {
    int w = std::max(0, wcwidth(c));
    if (used + w > width) break;
    shown.push_back(c);
    used += w;
  }
  if (pad) {
    shown.append(static_cast<size_t>(width - used), L' ');
    used = width;
  }
  attr_set(attributes, pair, nullptr);
  mvaddwstr(row, column, shown.c_str());
  attr_set(A_NORMAL, 0, nullptr);
  return used;
}

int put_text(int row, int column, int width, std::string_view utf8, attr_t attributes,
             short pair = 0, bool pad = true) {
  return put_wide(row, column, width, to_wide(utf8), attributes, pair, pad);
}

void draw_frame(int top, int left, int bottom, int right, bool focused) {
  attr_set(focused ? A_BOLD : A_NORMAL, 0, nullptr);
  mvaddch(top, left, ACS_ULCORNER);
  mvaddch(top, right, ACS_URCORNER);
  mvaddch(bottom, left, ACS_LLCORNER);
  mvaddch(bottom, right, ACS_LRCORNER);
  mvhline(top, left + 1, ACS_HLINE, right - left - 1);
  mvhline(bottom, left + 1, ACS_HLINE, right - left - 1);
  mvvline(top + 1, left, ACS_VLINE, bottom - top - 1);
  mvvline(top + 1, right, ACS_VLINE, bottom - top - 1);
  attr_set(A_NORMAL, 0, nullptr);
}

// The cursor line of a focused list is marked in the frame on its left.
void mark_cursor(int row, int frame_column) {
  attr_set(A_BOLD, 0, nullptr);
  mvaddch(row, frame_column, '>');
  attr_set(A_NORMAL, 0, nullptr);
}

// A list longer than its window shows on its frame that more lines lie above it (a
// "▲" on the top edge) or below it (a "▼" on the bottom edge), where a scroll bar
// has its arrows.
void mark_more_lines(int top_row, int bottom_row, int right_column, int first, int rows,
                     int count) {
  constexpr wchar_t kMoreAbove[] = L"\u25B2";
  constexpr wchar_t kMoreBelow[] = L"\u25BC";
  if (first > 0) put_wide(top_row, right_column - 2, 1, kMoreAbove, A_BOLD);
  if (first + rows < count) put_wide(bottom_row, right_column - 2, 1, kMoreBelow, A_BOLD);
}

// Keeps the cursor line in view.
int scrolled_top(int top, int cursor, int rows, int count) {
  if (cursor < top) top = cursor;
  if (cursor >= top + rows) top = cursor - rows + 1;
  return std::clamp(top, 0, std::max(0, count - rows));
}

void draw_drive_box(const DialogState& state) {
  bool focused = state.focus == Focus::DriveComboBox1;
  int right = kLeftColumn + kLeftWidth - 1;
  draw_frame(kDriveTop, kLeftColumn, kDriveTop + 2, right, focused);
  put_text(kDriveTop + 1, kLeftColumn + 1, kLeftWidth - 3, Form1->DriveComboBox1.Drive,
           focused ? A_REVERSE : A_NORMAL);
  mvaddch(kDriveTop + 1, right - 1, ACS_DARROW);
}

void draw_directory_list(const DialogState& state) {
  bool focused = state.focus == Focus::DirectoryListBox1;
  int right = kLeftColumn + kLeftWidth - 1;
  draw_frame(kDirectoryTop, kLeftColumn, kDirectoryBottom, right, focused);
  std::vector<DirectoryItem> items = directory_items(Form1->DirectoryListBox1);
  int rows = kDirectoryBottom - kDirectoryTop - 1;
  int count = static_cast<int>(items.size());
  int cursor = directory_cursor_line(state);
  directory_top = scrolled_top(directory_top, cursor, rows, count);
  for (int r = 0; r < rows && directory_top + r < count; ++r) {
    const DirectoryItem& item = items[directory_top + r];
    int line = directory_top + r;
    int row = kDirectoryTop + 1 + r;
    std::string text(static_cast<size_t>(std::min(item.level, kDirectoryIndentLimit)), ' ');
    text += item.name;
    // The list's own directory is the last open line.
    bool own = item.open && (line + 1 == count || !items[line + 1].open);
    attr_t attributes = own ? A_BOLD : A_NORMAL;
    if (focused && line == cursor) {
      attributes |= A_REVERSE;
      mark_cursor(row, kLeftColumn);
    }
    put_text(row, kLeftColumn + 1, kLeftWidth - 2, text, attributes);
  }
  mark_more_lines(kDirectoryTop, kDirectoryBottom, right, directory_top, rows, count);
}

void draw_list_box(DialogState& state) {
  bool focused = state.focus == Focus::ListBox1;
  draw_frame(kListTop, kListColumn, kListBottom, kListColumn + kListWidth + 1, focused);
  const auto& items = Form1->ListBox1.Items;
  int rows = kListBottom - kListTop - 1;
  int count = static_cast<int>(items.size());
  state.list_page_rows = rows;
  state.list_cursor = count == 0 ? 0 : std::clamp(state.list_cursor, 0, count - 1);
  list_top = scrolled_top(list_top, state.list_cursor, rows, count);
  for (int r = 0; r < rows && list_top + r < count; ++r) {
    const ListItem& item = items[list_top + r];
    int row = kListTop + 1 + r;
    attr_t attributes = item.selected ? A_REVERSE : A_NORMAL;
    if (focused && list_top + r == state.list_cursor) {
      attributes |= A_UNDERLINE;
      mark_cursor(row, kListColumn);
    }
    // The name columns are file system bytes, the title is CP932.
    std::string_view text(item.text);
    std::string_view name = text.substr(0, kEntryNameColumns);
    std::string title = platform::cp932_to_utf8(text.substr(name.size()));
    int column = kListColumn + 1;
    column += put_text(row, column, static_cast<int>(kEntryNameColumns), name, attributes);
    put_text(row, column, kListWidth - static_cast<int>(kEntryNameColumns), title, attributes);
  }
  mark_more_lines(kListTop, kListBottom, kListColumn + kListWidth + 1, list_top, rows, count);
}

void draw_button(const DialogState& state, Focus which, const TButton& button, int column,
                 short pair) {
  attr_t attributes = A_NORMAL;
  if (!button.Enabled) attributes = A_DIM;
  if (state.focus == which && button.Enabled) attributes = A_REVERSE;
  std::string caption = platform::cp932_to_utf8(button.Caption);
  int inner = kButtonWidth - 2;
  int left_pad = std::max(0, (inner - text_width(caption)) / 2);
  std::string text = "[" + std::string(static_cast<size_t>(left_pad), ' ') + caption;
  text +=
      std::string(static_cast<size_t>(std::max(0, inner - left_pad - text_width(caption))), ' ');
  text += "]";
  put_text(kButtonRow, column, kButtonWidth, text, attributes, has_colors() ? pair : 0);
}

void draw_dialog(DialogState& state) {
  erase();
  std::string caption = " " + platform::cp932_to_utf8(Form1->Caption);
  put_text(kCaptionRow, 0, COLS, caption, A_REVERSE);
  draw_drive_box(state);
  draw_directory_list(state);
  draw_list_box(state);
  // Label4 holds a path of the file system; Label1 is the form's own text.
  put_text(kLabel4Row, 1, kLabelWidth, Form1->Label4.Caption, A_NORMAL,
           has_colors() ? kRedPair : 0);
  put_text(kLabel1Row, 1, kLabelWidth, platform::cp932_to_utf8(Form1->Label1.Caption), A_NORMAL);
  draw_button(state, Focus::Button3, Form1->Button3, 1, kNavyPair);
  draw_button(state, Focus::Button4, Form1->Button4, 1 + kButtonWidth, kNavyPair);
  draw_button(state, Focus::Button1, Form1->Button1, 80 - 2 * kButtonWidth, 0);
  draw_button(state, Focus::Button2, Form1->Button2, 80 - kButtonWidth, 0);
}

// Lines of at most width columns.
std::vector<std::wstring> wrap_text(const std::wstring& text, int width) {
  std::vector<std::wstring> lines(1);
  int used = 0;
  for (wchar_t c : text) {
    int w = std::max(0, wcwidth(c));
    if (used + w > width) {
      lines.emplace_back();
      used = 0;
    }
    lines.back().push_back(c);
    used += w;
  }
  return lines;
}

void draw_message_box(const std::wstring& caption, const std::vector<std::wstring>& lines) {
  int width = std::max(8, wide_width(caption) + 2);
  for (const std::wstring& line : lines) width = std::max(width, wide_width(line));
  width += 4;
  int height = static_cast<int>(lines.size()) + 5;
  int top = std::max(0, (LINES - height) / 2);
  int left = std::max(0, (COLS - width) / 2);
  for (int r = 0; r < height; ++r) put_text(top + r, left, width, "", A_NORMAL);
  draw_frame(top, left, top + height - 1, left + width - 1, true);
  put_wide(top + 1, left + 1, width - 2, L" " + caption, A_REVERSE);
  for (size_t i = 0; i < lines.size(); ++i) {
    put_wide(top + 2 + static_cast<int>(i), left + 2, width - 4, lines[i], A_NORMAL);
  }
  put_text(top + height - 2, left + (width - 6) / 2, 6, "[ OK ]", A_REVERSE);
}

Key dialog_key(wint_t code, bool function_key) {
  if (!function_key) return character_key(static_cast<wchar_t>(code));
  switch (code) {
    case KEY_BTAB:
      return Key::BackTab;
    case KEY_UP:
      return Key::Up;
    case KEY_DOWN:
      return Key::Down;
    case KEY_PPAGE:
      return Key::PageUp;
    case KEY_NPAGE:
      return Key::PageDown;
    case KEY_HOME:
      return Key::Home;
    case KEY_END:
      return Key::End;
    case KEY_SR:
      return Key::ShiftUp;
    case KEY_SF:
      return Key::ShiftDown;
    case KEY_ENTER:
      return Key::Enter;
    default:
      return Key::Other;
  }
}

bool screen_too_small() { return LINES < kScreenLines || COLS < kScreenColumns; }

// The dialog, with the message box over it when one is open; a terminal smaller than
// the layout shows the request for a larger one alone instead of a dialog cut off.
void draw_screen(DialogState& state, const std::wstring* caption = nullptr,
                 const std::vector<std::wstring>* lines = nullptr) {
  if (screen_too_small()) {
    erase();
    put_text(0, 0, COLS, platform::cp932_to_utf8("端末を 80 x 24 以上に広げて下さい。"), A_NORMAL);
  } else {
    draw_dialog(state);
    if (caption != nullptr) draw_message_box(*caption, *lines);
  }
  refresh();
}

// The next key; a resized terminal is redrawn in the meantime. While the dialog is not
// shown only Esc is taken, so no key acts on what the user cannot see. A signal ends
// the dialog here.
Key read_key(DialogState& state, const std::wstring* caption = nullptr,
             const std::vector<std::wstring>* lines = nullptr) {
  while (true) {
    if (end_requested != 0) Form1->Button2Click(&Form1->Button2);
    wint_t code = 0;
    int kind = get_wch(&code);
    if (kind == ERR) continue;
    if (kind == KEY_CODE_YES && code == KEY_RESIZE) {
      draw_screen(state, caption, lines);
      continue;
    }
    Key key = dialog_key(code, kind == KEY_CODE_YES);
    if (screen_too_small() && key != Key::Escape) continue;
    return key;
  }
}

// Keys that a terminal may send for Shift+Up, Shift+Down and Shift+Tab without naming
// them in its description.
void bind_shifted_keys() {
  auto bind = [](const char* sequence, int code) {
    if (key_defined(sequence) == 0) define_key(sequence, code);
  };
  bind("\x1b[1;2A", KEY_SR);
  bind("\x1b[1;2B", KEY_SF);
  bind("\x1b[Z", KEY_BTAB);
}

}  // namespace

void use_utf8_text() {
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr) return;
  }
}

bool start_screen() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
  catch_ending_signals();
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) return false;
  set_term(screen);
  // A terminal without cursor addressing cannot show the dialog.
  const char* cursor_address = tigetstr("cup");
  if (cursor_address == nullptr || cursor_address == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(screen);
    return false;
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  timeout(kKeyWaitMilliseconds);
  set_escdelay(25);
  curs_set(0);
  bind_shifted_keys();
  if (has_colors()) {
    start_color();
    use_default_colors();
    init_pair(kRedPair, COLOR_RED, -1);
    init_pair(kNavyPair, COLOR_BLUE, -1);
  }
  screen_running = true;
  // The handlers end the process from within the dialog.
  std::atexit(end_screen);
  return true;
}

void end_screen() {
  if (!screen_running) return;
  screen_running = false;
  endwin();
  for (const auto& [caption, text] : shown_messages) platform::message_box_ok(caption, text);
  shown_messages.clear();
}

void show_message_box(DialogState& state, std::string_view caption, std::string_view text) {
  shown_messages.emplace_back(caption, text);
  std::wstring caption_text = to_wide(platform::cp932_to_utf8(caption));
  std::vector<std::wstring> lines =
      wrap_text(to_wide(platform::cp932_to_utf8(text)), kMessageTextWidth);
  while (true) {
    draw_screen(state, &caption_text, &lines);
    Key key = read_key(state, &caption_text, &lines);
    if (key == Key::Enter || key == Key::Space || key == Key::Escape) return;
  }
}

void run_dialog(DialogState& state) {
  while (true) {
    draw_screen(state);
    Key key = read_key(state);
    try {
      if (!handle_key(state, key)) return;
    } catch (const Exception& error) {
      show_message_box(state, "error", error.what());
    } catch (const std::exception& error) {
      // Any other failure of a handler is reported the same way; the dialog goes on.
      show_message_box(state, "error", error.what());
    }
  }
}

}  // namespace reppick
