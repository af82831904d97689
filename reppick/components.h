// The components of the picker form as plain records: what the drive box, the
// directory list, the list box, the buttons and the labels hold and do, without any
// drawing. A front end draws them and turns the user's keys into their events.
//
// Paths and file names are the bytes the file system gives; captions are CP932.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace reppick {

// An error raised in an event handler (text in CP932). The application reports it in
// a message box with caption "error" and the dialog goes on.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The sender of an event.
struct TObject {
  virtual ~TObject() = default;
};

// The directory list: its directory is the process's working directory.
struct TDirectoryListBox : TObject {
  // Absolute, without a "/" at the end except for the root.
  std::string Directory;

  // Enters the directory (relative to the current one). One that cannot be entered
  // raises Exception "ディレクトリ (<path>) が開けません。" and nothing changes.
  void SetDirectory(const std::string& path);
};

// A line of the directory list: the root and each directory down to the list's own
// (open), then the subdirectories of that one.
struct DirectoryItem {
  std::string path;
  std::string name;
  int level = 0;
  bool open = false;
};

// Whether a name holds a control character (the bytes 0 to 31 and 127, whatever the
// locale; no byte of a CP932 or UTF-8 character is among them). Such a name is never
// listed: a line feed in it would split its line of the selection file in two.
bool holds_control_character(std::string_view name);

// The lines of the directory list; subdirectories whose names begin with "." or hold
// a control character are left out, the others come in the order of the list box.
std::vector<DirectoryItem> directory_items(const TDirectoryListBox& list);

// The drive box: this platform has the one root "/".
struct TDriveComboBox : TObject {
  std::string Drive = "/";
  TDirectoryListBox* DirList = nullptr;
};

struct ListItem {
  std::string text;
  bool selected = false;
};

// The order of a sorted list box: the texts without regard to ASCII letter case,
// then by bytes.
bool list_order(std::string_view a, std::string_view b);

// A list box with multiple selection that keeps its entries sorted.
struct TListBox : TObject {
  std::vector<ListItem> Items;

  void Clear() { Items.clear(); }
  // Adds an entry at its place in the order, after the entries equal to it.
  void Add(std::string text);
  // The first selected entry in list order, -1 when none is.
  int FirstSelected() const;
};

struct TButton : TObject {
  std::string Caption;
  bool Enabled = true;
};

struct TLabel : TObject {
  std::string Caption;
};

}  // namespace reppick
