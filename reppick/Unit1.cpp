// The picker form and its event handlers.
#include "reppick/Unit1.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/encoding.h"
#include "platform/text_file.h"

namespace fs = std::filesystem;

namespace reppick {

std::string StartupDirectory;
TForm1* Form1 = nullptr;

namespace {

std::unique_ptr<TForm1> form1_instance;

// The lines of the selection file are read into buffers of this size.
constexpr size_t kSelectionLineSize = 1024;
// The most document lines of the selection file that are read: one line per chosen
// document, far more than the report documents of a directory, and at most 4 MB read.
constexpr int kRememberedLines = 4096;
constexpr size_t kTitleBytes = 40;
// The shown start of a line that is no CP932 text.
constexpr size_t kShownLineBytes = 40;
// The extension of a report document, in capitals as the calculation writes it.
constexpr std::string_view kDocumentExtension = ".PDT";
// The work name of the new selection file, beside it: OK writes the choice there and
// renames it over the selection file. One fixed name, so that an OK cut short (a
// kill) leaves at most this one file, which the next OK writes over.
constexpr std::string_view kWorkFileSuffix = ".new";

std::string with_slash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// Names that end in exactly ".PDT"; names beginning with "." are hidden. Only a name
// that the selection file carries as it stands is listed: the document's line there
// is its entry's name, cut at the first blank or "." and at 10 bytes, followed by
// ".PDT", so another case of the extension, a longer name, a blank or a second "."
// would hand the host another document. A control character is refused as well (a
// line feed would split the line in two, and the host would read the rest as another
// document), and so is a character that the CP932 of the selection file cannot hold.
bool is_report_document_name(std::string_view name) {
  if (holds_control_character(name) || name.starts_with(".") ||
      name.size() <= kDocumentExtension.size() || !name.ends_with(kDocumentExtension)) {
    return false;
  }
  const std::string_view stem = name.substr(0, name.size() - kDocumentExtension.size());
  return stem.size() <= kEntryNameColumns && stem.find_first_of(" .") == std::string_view::npos &&
         platform::utf8_to_cp932_exact(name).has_value();
}

std::string remove_line_feed(const char* line) {
  std::string text(line);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// A selection file that is no file (a directory of that name), or one that could
// not be looked for (the directory cannot be listed), is skipped as one that cannot be
// read.
platform::TextReader open_selection_file() {
  std::error_code ec;
  std::string path = platform::find_input_file_in(StartupDirectory, kSelectionFileName, ec);
  if (ec) return platform::TextReader();
  if (fs::is_directory(path, ec)) return platform::TextReader();
  return platform::open_text_file(path);
}

}  // namespace

void CreateForm1() {
  StartupDirectory.clear();
  form1_instance = std::make_unique<TForm1>();
  Form1 = form1_instance.get();
}

TForm1::TForm1() {
  Caption = "ファイルの選択";
  Button1.Caption = "Ｏ　　　Ｋ";
  Button1.Enabled = false;
  Button2.Caption = "キャンセル";
  Button3.Caption = "全  選  択";
  Button4.Caption = "全　解　除";
  Label1.Caption = "処理したいファイルを選択して下さい(SHIFT:範囲選択 CTRL:複数選択)";
  std::error_code ec;
  DirectoryListBox1.Directory = fs::current_path(ec).string();
}

std::string document_title(const std::string& path) {
  platform::TextReader in = platform::open_text_file(path);
  if (!in.is_open()) return std::string();
  platform::LineBuffer line{};
  in.read_line(line);
  std::string title = remove_line_feed(line.data());
  title = platform::cut_whole_characters(title, kTitleBytes);
  return title;
}

std::string list_entry(std::string_view file_name, std::string_view title) {
  std::string entry(file_name.substr(0, file_name.find('.')));
  entry.resize(kEntryNameColumns, ' ');
  if (!title.starts_with("PS")) entry += title;
  return entry;
}

std::string entry_document_name(std::string_view entry) {
  std::string_view name = entry.substr(0, entry.find(' '));
  return std::string(name.substr(0, kEntryNameColumns));
}

void TForm1::FormCreate(TObject*) {
  std::error_code ec;
  StartupDirectory = with_slash(fs::current_path(ec).string());
  {
    platform::TextReader in = open_selection_file();
    if (in.is_open()) {
      char line[kSelectionLineSize] = {};
      in.read_line(line, sizeof line);
      in = platform::TextReader();
      // The directory as the selection file holds it, in CP932, entered under its
      // name in the file system. One root, so the drive is always "/"; a directory
      // that cannot be entered raises its error here and the rest of the start is
      // skipped, and so does a line that is no CP932 text.
      const std::string directory = remove_line_feed(line);
      const std::optional<std::string> path = platform::cp932_to_utf8_exact(directory);
      if (!path) {
        std::string shown = platform::valid_cp932_text(directory);
        if (shown.size() > kShownLineBytes) {
          shown = platform::cut_whole_characters(shown, kShownLineBytes) + "…";
        }
        throw Exception("選択ファイル (dirpath.inf) の第1行「" + shown +
                        "」は CP932 のテキストではありません。");
      }
      DirectoryListBox1.SetDirectory(*path);
    }
  }
  DriveComboBox1.DirList = &DirectoryListBox1;
  DirectoryListBox1Change(this);
  PreselectRememberedDocuments();
  SetOkState();
}

// Lines 2 and following of the selection file; a last line without its line feed is
// not used (the read that meets the end of the file ends the search). Each line names
// one document in CP932 and selects the entry of exactly that name. The file is read
// only as far as it can still select something: no further once every entry is
// selected, and no further than kRememberedLines lines, so that a huge file (a
// broken one, or one of NUL bytes) cannot hold up the start of the dialog.
void TForm1::PreselectRememberedDocuments() {
  platform::TextReader in = open_selection_file();
  if (!in.is_open()) return;
  char line[kSelectionLineSize] = {};
  in.read_line(line, sizeof line);
  for (int read = 0; read < kRememberedLines; ++read) {
    if (std::all_of(ListBox1.Items.begin(), ListBox1.Items.end(),
                    [](const ListItem& item) { return item.selected; })) {
      break;
    }
    in.read_line(line, sizeof line);
    if (in.at_end()) break;
    const std::optional<std::string> name = platform::cp932_to_utf8_exact(remove_line_feed(line));
    if (!name) continue;
    for (ListItem& item : ListBox1.Items) {
      if (entry_document_name(item.text) + std::string(kDocumentExtension) == *name) {
        item.selected = true;
        break;
      }
    }
  }
}

void TForm1::DirectoryListBox1Change(TObject*) {
  ListBox1.Clear();
  std::string directory = with_slash(DirectoryListBox1.Directory);
  std::error_code ec;
  for (auto it = fs::directory_iterator(directory, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code type_error;
    if (!is_report_document_name(name) || !it->is_regular_file(type_error)) continue;
    ListBox1.Add(list_entry(name, document_title(directory + name)));
  }
  Button1.Enabled = false;
  Label4.Caption.clear();
}

void TForm1::ListBox1Click(TObject*) {
  std::string path = with_slash(DirectoryListBox1.Directory);
  int first = ListBox1.FirstSelected();
  if (first >= 0) path += entry_document_name(ListBox1.Items[first].text) + ".PDT";
  Label4.Caption = path;
  SetOkState();
}

void TForm1::ListBox1DblClick(TObject*) { WriteSelectionAndEnd(); }

void TForm1::Button1Click(TObject*) { WriteSelectionAndEnd(); }

// Exit code 1 tells the host that the selection file holds a choice, so the file is
// never left in part under it. The choice is written whole to the work file beside
// the selection file and only then renamed over it, so an OK that cannot write it (a
// full disk) or a kill during the write leaves the earlier choice as it was: the file
// is reported as one that cannot be created, the work file removed and the dialog
// stays open. In a directory that takes no new file but whose selection file may be
// written, the file is written over in place; a write that fails there leaves it
// written in part (the earlier choice is lost), which the message says, and the
// dialog stays open as well. The directory and the names go into the file in CP932:
// a directory whose path holds a control character (a line feed would split line 1,
// and the host would read the rest as a document) or a character that CP932 cannot
// hold is not written at all.
void TForm1::WriteSelectionAndEnd() {
  constexpr const char* kCannotCreate = "選択ファイル (dirpath.inf) が作成できません。";
  constexpr const char* kControlCharacter =
      "ディレクトリ名に制御文字があるため、選択ファイル (dirpath.inf) が作成できません。";
  constexpr const char* kDirectoryNotCp932 =
      "ディレクトリ名に CP932 で表せない文字があるため、選択ファイル (dirpath.inf) "
      "が作成できません。";
  constexpr const char* kDocumentNotCp932 =
      "ファイル名に CP932 で表せない文字があるため、選択ファイル (dirpath.inf) が作成できません。";
  constexpr const char* kWrittenInPart =
      "選択ファイル (dirpath.inf) が最後まで書き込めません。前回の選択は残っていません。";
  if (holds_control_character(DirectoryListBox1.Directory)) throw Exception(kControlCharacter);
  const std::optional<std::string> directory =
      platform::utf8_to_cp932_exact(DirectoryListBox1.Directory);
  if (!directory) throw Exception(kDirectoryNotCp932);
  std::string text = *directory + "\n";
  bool any = false;
  for (const ListItem& item : ListBox1.Items) {
    if (!item.selected) continue;
    const std::optional<std::string> name = platform::utf8_to_cp932_exact(
        entry_document_name(item.text) + std::string(kDocumentExtension));
    if (!name) throw Exception(kDocumentNotCp932);
    text += *name + "\n";
    any = true;
  }
  if (!any) text += "\n";

  const std::string path = StartupDirectory + std::string(kSelectionFileName);
  // Only a regular file is replaced, as only a regular file is written over elsewhere.
  std::error_code ec;
  const fs::file_status standing = fs::status(path, ec);
  if (fs::exists(standing) && !fs::is_regular_file(standing)) throw Exception(kCannotCreate);
  if (::access(StartupDirectory.c_str(), W_OK) != 0) {
    platform::TextWriter out = platform::create_text_file(path);
    if (!out.is_open()) throw Exception(kCannotCreate);
    out.write(text);
    if (!out.close()) throw Exception(kWrittenInPart);
    std::exit(1);
  }
  const std::string work_file = path + std::string(kWorkFileSuffix);
  // What an earlier OK cut short left there; a link is removed, never written through.
  fs::remove(work_file, ec);
  platform::TextWriter out = platform::create_text_file(work_file);
  if (!out.is_open()) throw Exception(kCannotCreate);
  out.write(text);
  if (!out.close() || std::rename(work_file.c_str(), path.c_str()) != 0) {
    fs::remove(work_file, ec);
    throw Exception(kCannotCreate);
  }
  std::exit(1);
}

void TForm1::Button2Click(TObject*) { std::exit(0); }

void TForm1::Button3Click(TObject*) {
  for (ListItem& item : ListBox1.Items) item.selected = true;
  SetOkState();
}

void TForm1::Button4Click(TObject*) {
  for (ListItem& item : ListBox1.Items) item.selected = false;
  Button1.Enabled = false;
}

void TForm1::SetOkState() { Button1.Enabled = ListBox1.FirstSelected() >= 0; }

}  // namespace reppick
