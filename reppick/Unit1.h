// The picker form TForm1: its components, its one instance Form1 and the event
// handlers that are the program's own behaviour.
//
// The form shows the report documents ("*.PDT") of one directory with their titles
// and hands the user's choice to the host through the selection file dirpath.inf in
// the start-up directory (CP932 text: line 1 the directory, then one "<name>.PDT" line
// per chosen document) and the exit code: 1 after OK or a double click, 0 after Cancel.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "reppick/components.h"

namespace reppick {

// The working directory at start-up with a "/" at the end; the selection file is
// read and written here, also after the user has browsed elsewhere.
extern std::string StartupDirectory;

// The name of the selection file.
inline constexpr std::string_view kSelectionFileName = "dirpath.inf";

// The columns of a list entry that hold the document's name.
inline constexpr size_t kEntryNameColumns = 10;

class TForm1 : public TObject {
 public:
  TForm1();

  std::string Caption;
  TDriveComboBox DriveComboBox1;
  TDirectoryListBox DirectoryListBox1;
  TButton Button1;
  TButton Button2;
  TListBox ListBox1;
  TButton Button3;
  TButton Button4;
  TLabel Label1;
  TLabel Label4;

  void FormCreate(TObject* Sender);
  void DirectoryListBox1Change(TObject* Sender);
  void ListBox1Click(TObject* Sender);
  void ListBox1DblClick(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button4Click(TObject* Sender);

 private:
  void SetOkState();
  void PreselectRememberedDocuments();
  [[noreturn]] void WriteSelectionAndEnd();
};

// The one instance, made by CreateForm1 (again, in the tests: it also forgets the
// start-up directory, which FormCreate sets).
extern TForm1* Form1;
void CreateForm1();

// The first line of a document, without its line feed and cut at 40 bytes; empty
// when the document cannot be opened.
std::string document_title(const std::string& path);
// The list entry of a document: the name up to its first ".", padded with blanks and
// cut to 10 columns, then the title unless the title begins with "PS".
std::string list_entry(std::string_view file_name, std::string_view title);
// The document name of an entry: its text cut at the first blank and at 10 bytes.
std::string entry_document_name(std::string_view entry);

}  // namespace reppick
