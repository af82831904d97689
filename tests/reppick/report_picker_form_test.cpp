// The picker form without a terminal: the list entries and their order, the
// preselection from dirpath.inf, Label4, the OK state after each handler, and the
// selection file written on OK or a double click (exit code 1) but not on Cancel (0).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/encoding.h"
#include "reppick/Unit1.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using reppick::Form1;
using Lines = std::vector<std::string>;
using testing_support::read_bytes;
using testing_support::write_bytes;
using testing_support::write_host_file;

struct Document {
  std::string name;
  std::string title;
};

class ReportPicker : public ::testing::Test {
 protected:
  void SetUp() override {
    reppick::CreateForm1();
    fs::create_directory("docs");
    docs = scratch.path() + "/docs";
  }

  // A report document: its title line, then a directive line.
  void write_document(const Document& document) {
    write_host_file("docs/" + document.name, {document.title, "$E"});
  }
  void write_documents(const std::vector<Document>& documents) {
    for (const Document& d : documents) write_document(d);
  }
  // dirpath.inf naming the documents' directory, then the lines.
  void write_selection(const Lines& lines, bool last_line_feed = true) {
    Lines all = {docs};
    all.insert(all.end(), lines.begin(), lines.end());
    write_host_file("dirpath.inf", all, last_line_feed);
  }

  static Lines entries() {
    Lines texts;
    for (const reppick::ListItem& item : Form1->ListBox1.Items) texts.push_back(item.text);
    return texts;
  }
  static Lines selected() {
    Lines texts;
    for (const reppick::ListItem& item : Form1->ListBox1.Items) {
      if (item.selected) texts.push_back(reppick::entry_document_name(item.text));
    }
    return texts;
  }
  static void select(const std::string& name) {
    for (reppick::ListItem& item : Form1->ListBox1.Items) {
      if (reppick::entry_document_name(item.text) == name) item.selected = true;
    }
  }

  testing_support::ScratchDirectory scratch;
  std::string docs;
};

TEST(ReportPickerEntry, NamePaddedToTenColumnsThenTitleUnlessItBeginsWithPS) {
  struct Case {
    const char* file_name;
    const char* title;
    const char* entry;
  };
  const Case cases[] = {
      {"VXQ02DAT.PDT", "土圧の計算", "VXQ02DAT  土圧の計算"},
      {"AB.PDT", "t", "AB        t"},
      {"A.B.PDT", "t", "A         t"},  // cut at the first "."
      {"LONGNAME123.PDT", "x", "LONGNAME12x"},
      {"VXQ00CHK.PDT", "PS入力データ", "VXQ00CHK  "},
      {"VXQ00CHK.PDT", "ps", "VXQ00CHK  ps"},  // only capital "PS" drops the title
      {"VXQ00CHK.PDT", "P入力データ", "VXQ00CHK  P入力データ"},  // "P" alone keeps it
      {"VXQ00CHK.PDT", "P", "VXQ00CHK  P"},
      {"X.PDT", "", "X         "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reppick::list_entry(c.file_name, c.title), c.entry) << c.file_name;
  }
  EXPECT_EQ(reppick::entry_document_name("LONGNAME12x"), "LONGNAME12");
  EXPECT_EQ(reppick::entry_document_name("AB        t"), "AB");
}

TEST_F(ReportPicker, ListsReportDocumentsOnlySortedWithTheirTitlesCut) {
  // 25 two-byte characters (50 bytes): the title keeps the first 20. One byte over
  // the 40: the last is cut.
  std::string long_title = "あいうえおかきくけこさしすせそたちつてとなにぬねの";
  std::string title_41 = long_title.substr(0, 40) + "X";
  write_documents({{"b.PDT", "b"},
                   {"A.PDT", "same"},
                   {"a.PDT", "same"},
                   {"C.PDT", long_title},
                   {"D.PDT", title_41},
                   {"B2.PDT", "B2"},
                   {"_.PDT", "under"},
                   // Only names that end in exactly ".PDT": the selection file would
                   // hand the host "LOWER.PDT", a file that is not there.
                   {"LOWER.pdt", "lower"},
                   {"Mixed.Pdt", "mixed"},
                   // A name that the CP932 of the selection file cannot hold (ä).
                   {"\xC3\xA4.PDT", "umlaut"},
                   {".hidden.PDT", "hidden"},
                   {"notes.txt", "text"},
                   {"X.PDTX", "other"},
                   // A control character in the name (a line feed would split its line
                   // of dirpath.inf): not listed.
                   {"LF\nX.PDT", "lf"},
                   {"CR\r.PDT", "cr"},
                   {"TAB\t.PDT", "tab"},
                   {"ESC\x1b.PDT", "esc"},
                   {"DEL\x7f.PDT", "del"},
                   {"\x01.PDT", "soh"},
                   // Names that the selection file would carry cut (to "LONGNAME12.PDT",
                   // "REPORT.PDT", "VXQ.PDT", other documents that may exist): not listed.
                   {"LONGNAME123.PDT", "long"},
                   {"REPORT 1.PDT", "blank"},
                   {"VXQ.OLD.PDT", "second dot"},
                   {"TEN_BYTES_.PDT", "ten"}});
  fs::create_directory("docs/DIR.PDT");
  write_selection({});
  Form1->FormCreate(Form1);
  // Without regard to case, then by bytes: '_' (0x5F) sorts before the letters
  // taken as lower case, "A" before "a", and "b " before "b2".
  EXPECT_EQ(entries(), (Lines{"_         under", "A         same", "a         same", "b         b",
                              "B2        B2", "C         " + long_title.substr(0, 40),
                              "D         " + long_title.substr(0, 40), "TEN_BYTES_ten"}));
}

TEST_F(ReportPicker, DocumentsOfTheStartDirectoryWithoutSelectionFile) {
  write_host_file("VXQ05DAT.PDT", {"安定計算"});
  Form1->FormCreate(Form1);
  EXPECT_EQ(reppick::StartupDirectory, scratch.path() + "/");
  EXPECT_EQ(Form1->DirectoryListBox1.Directory, scratch.path());
  EXPECT_EQ(entries(), Lines{"VXQ05DAT  安定計算"});
  EXPECT_FALSE(Form1->Button1.Enabled);
}

struct PreselectionCase {
  const char* what;
  std::vector<Document> documents;
  Lines selection_lines;
  bool last_line_feed;
  Lines expected;
};

void PrintTo(const PreselectionCase& c, std::ostream* out) { *out << c.what; }

class ReportPickerPreselection : public ReportPicker,
                                 public ::testing::WithParamInterface<PreselectionCase> {};

TEST_P(ReportPickerPreselection, SelectsTheRememberedDocuments) {
  const PreselectionCase& c = GetParam();
  write_documents(c.documents);
  write_selection(c.selection_lines, c.last_line_feed);
  Form1->FormCreate(Form1);
  EXPECT_EQ(selected(), c.expected);
  EXPECT_EQ(Form1->Button1.Enabled, !c.expected.empty());
  EXPECT_EQ(Form1->Label4.Caption, "");
}

const std::vector<Document> kTwoReports = {{"VXQ02DAT.PDT", "土圧"}, {"VXQ05DAT.PDT", "安定"}};

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ReportPickerPreselection,
    ::testing::Values(
        PreselectionCase{"file gone",
                         kTwoReports,
                         {"VXQ02DAT.PDT", "VXQ09DAT.PDT", "VXQ05DAT.PDT"},
                         true,
                         {"VXQ02DAT", "VXQ05DAT"}},
        PreselectionCase{"last line without line feed",
                         kTwoReports,
                         {"VXQ02DAT.PDT", "VXQ05DAT.PDT"},
                         false,
                         {"VXQ02DAT"}},
        // A remembered name selects the document of exactly that name, also where
        // names share their first 8 or 9 characters.
        PreselectionCase{"eight characters shared",
                         {{"REPORT12A.PDT", "a"}, {"REPORT123.PDT", "b"}},
                         {"REPORT12A.PDT"},
                         true,
                         {"REPORT12A"}},
        PreselectionCase{"nine characters shared",
                         {{"VXQ00SKJ1.PDT", "a"}, {"VXQ00SKJ2.PDT", "b"}},
                         {"VXQ00SKJ2.PDT"},
                         true,
                         {"VXQ00SKJ2"}},
        PreselectionCase{"name under 8 characters", {{"AB.PDT", "a"}}, {"AB.PDT"}, true, {"AB"}},
        PreselectionCase{"name of 10 characters",
                         {{"LONGNAME10.PDT", "a"}},
                         {"LONGNAME10.PDT"},
                         true,
                         {"LONGNAME10"}},
        PreselectionCase{
            "PS title", {{"VXQ00CHK.PDT", "PS一覧"}}, {"VXQ00CHK.PDT"}, true, {"VXQ00CHK"}},
        // Letter case counts: this file system keeps it, and both documents are there.
        PreselectionCase{"letter case",
                         {{"ABCDEFGH.PDT", "a"}, {"abcdefgh.PDT", "b"}},
                         {"abcdefgh.PDT"},
                         true,
                         {"abcdefgh"}},
        PreselectionCase{"other letter case", {{"VXQ02DAT.PDT", "a"}}, {"vxq02dat.pdt"}, true, {}},
        // The line names the document in CP932, the file system in UTF-8.
        PreselectionCase{"japanese name",
                         {{platform::cp932_to_utf8("報告.PDT"), "a"}, {"VXQ02DAT.PDT", "b"}},
                         {"報告.PDT"},
                         true,
                         {platform::cp932_to_utf8("報告")}},
        PreselectionCase{"nothing chosen last time", kTwoReports, {""}, true, {}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(ReportPicker, SelectionFileFoundWithoutRegardToCase) {
  write_documents(kTwoReports);
  write_host_file("DIRPATH.INF", {docs, "VXQ05DAT.PDT"});
  Form1->FormCreate(Form1);
  EXPECT_EQ(Form1->DirectoryListBox1.Directory, docs);
  EXPECT_EQ(selected(), Lines{"VXQ05DAT"});
}

TEST_F(ReportPicker, SelectionFileThatCannotBeReadIsSkippedWithoutMessage) {
  write_host_file("VXQ05DAT.PDT", {"安定計算"});
  fs::create_directory("dirpath.inf");
  EXPECT_NO_THROW(Form1->FormCreate(Form1));
  EXPECT_EQ(Form1->DirectoryListBox1.Directory, scratch.path());
  EXPECT_EQ(entries(), Lines{"VXQ05DAT  安定計算"});
}

// A FIFO would hold the open until a writer came: it is skipped like a directory, in
// a child with an alarm so that a regression fails instead of hanging.
TEST_F(ReportPicker, SelectionFileThatIsAFifoIsSkippedWithoutWaiting) {
  write_host_file("VXQ05DAT.PDT", {"安定計算"});
  ASSERT_EQ(mkfifo("dirpath.inf", 0644), 0);
  EXPECT_EXIT(
      {
        alarm(10);
        Form1->FormCreate(Form1);
        std::_Exit(Form1->DirectoryListBox1.Directory == scratch.path() &&
                           entries() == Lines{"VXQ05DAT  安定計算"}
                       ? 0
                       : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ReportPicker, DirectoryThatCannotBeEnteredRaisesAndSkipsTheRest) {
  write_host_file("VXQ05DAT.PDT", {"安定計算"});
  write_host_file("dirpath.inf", {"/no/such/dir", "VXQ05DAT.PDT"});
  try {
    Form1->FormCreate(Form1);
    FAIL() << "no error raised";
  } catch (const reppick::Exception& error) {
    EXPECT_STREQ(error.what(), "ディレクトリ (/no/such/dir) が開けません。");
  }
  EXPECT_EQ(Form1->DirectoryListBox1.Directory, scratch.path());
  EXPECT_TRUE(Form1->ListBox1.Items.empty());
  EXPECT_FALSE(Form1->Button1.Enabled);
}

TEST_F(ReportPicker, DocumentThatCannotBeReadShowsItsNameAlone) {
  if (geteuid() != 0) {
    write_document({"VXQ02DAT.PDT", "土圧"});
    fs::permissions("docs/VXQ02DAT.PDT", fs::perms::none);
  } else {
    // Root reads a file whatever its permissions; a kernel setting that may only be
    // written is a regular file that root cannot open for reading either.
    const char* write_only = "/proc/sys/vm/drop_caches";
    if (access(write_only, F_OK) != 0 || access(write_only, R_OK) == 0)
      GTEST_SKIP() << "no file here that root cannot read";
    fs::create_symlink(write_only, "docs/VXQ02DAT.PDT");
  }
  write_selection({});
  Form1->FormCreate(Form1);
  EXPECT_EQ(entries(), Lines{"VXQ02DAT  "});
}

TEST_F(ReportPicker, HandlersSetLabel4AndTheOkState) {
  write_documents({{"VXQ02DAT.PDT", "土圧"}, {"LONGNAME10.PDT", "長い名前"}});
  write_selection({""});
  Form1->FormCreate(Form1);
  EXPECT_FALSE(Form1->Button1.Enabled);

  Form1->ListBox1Click(&Form1->ListBox1);  // no selection: the directory alone
  EXPECT_EQ(Form1->Label4.Caption, docs + "/");
  EXPECT_FALSE(Form1->Button1.Enabled);

  select("VXQ02DAT");
  select("LONGNAME10");
  Form1->ListBox1Click(&Form1->ListBox1);  // the first selected in list order
  EXPECT_EQ(Form1->Label4.Caption, docs + "/LONGNAME10.PDT");
  EXPECT_TRUE(Form1->Button1.Enabled);

  Form1->Button4Click(&Form1->Button4);
  EXPECT_EQ(selected(), Lines{});
  EXPECT_FALSE(Form1->Button1.Enabled);
  EXPECT_EQ(Form1->Label4.Caption, docs + "/LONGNAME10.PDT");

  Form1->Button3Click(&Form1->Button3);
  EXPECT_EQ(selected(), (Lines{"LONGNAME10", "VXQ02DAT"}));
  EXPECT_TRUE(Form1->Button1.Enabled);
  EXPECT_EQ(Form1->Label4.Caption, docs + "/LONGNAME10.PDT");

  // A new directory: a new list without selection.
  fs::create_directory(docs + "/empty");
  Form1->DirectoryListBox1.SetDirectory(docs + "/empty");
  Form1->DirectoryListBox1Change(&Form1->DirectoryListBox1);
  EXPECT_TRUE(Form1->ListBox1.Items.empty());
  EXPECT_FALSE(Form1->Button1.Enabled);
  EXPECT_EQ(Form1->Label4.Caption, "");

  Form1->Button3Click(&Form1->Button3);  // select all in an empty list
  EXPECT_FALSE(Form1->Button1.Enabled);
  Form1->Button4Click(&Form1->Button4);
  EXPECT_FALSE(Form1->Button1.Enabled);
}

TEST_F(ReportPicker, OkWritesTheDirectoryAndTheChosenNamesAndEndsWithOne) {
  write_documents({{"VXQ02DAT.PDT", "土圧"}, {"VXQ05DAT.PDT", "安定"}, {"LONGNAME10.PDT", "x"}});
  write_selection({"VXQ05DAT.PDT", "VXQ02DAT.PDT"});
  Form1->FormCreate(Form1);
  select("LONGNAME10");
  EXPECT_EXIT(Form1->Button1Click(&Form1->Button1), ::testing::ExitedWithCode(1), "");
  // List order; a name of 10 characters is written whole.
  EXPECT_EQ(read_bytes(scratch.path() + "/dirpath.inf"),
            docs + "\r\nLONGNAME10.PDT\r\nVXQ02DAT.PDT\r\nVXQ05DAT.PDT\r\n");
}

// The files of the start-up directory besides the documents' one and the selection
// file: none is left by a write of the choice.
Lines other_files(const std::string& directory) {
  Lines names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name != "docs" && name != "dirpath.inf") names.push_back(name);
  }
  return names;
}

// The choice is written to a new file that then takes the place of the old one: the
// old file itself is never written into, so a write cut short (a full disk, a kill)
// leaves the earlier choice whole. Here another name of the old file keeps it.
TEST_F(ReportPicker, OkReplacesTheSelectionFileWithoutWritingIntoTheOldOne) {
  write_documents(kTwoReports);
  write_selection({"VXQ02DAT.PDT"});
  const std::string before = read_bytes("dirpath.inf");
  fs::create_hard_link("dirpath.inf", "earlier.inf");
  Form1->FormCreate(Form1);
  select("VXQ05DAT");
  EXPECT_EXIT(Form1->Button1Click(&Form1->Button1), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(read_bytes(scratch.path() + "/dirpath.inf"),
            docs + "\r\nVXQ02DAT.PDT\r\nVXQ05DAT.PDT\r\n");
  EXPECT_EQ(read_bytes(scratch.path() + "/earlier.inf"), before);
  EXPECT_EQ(other_files(scratch.path()), Lines{"earlier.inf"});
}

// A line feed in the directory's path would split line 1 of the selection file, and
// the host would read the rest as a document: OK reports it, writes nothing and the
// dialog stays. Checked in a child, whose exit code carries the answer (an OK that
// went through would end it with 1).
TEST_F(ReportPicker, DirectoryWhosePathHoldsAControlCharacterIsNotWritten) {
  write_selection({});
  const std::string before = read_bytes("dirpath.inf");
  fs::create_directory("docs/two\nlines");
  write_host_file("docs/two\nlines/VXQ02DAT.PDT", {"土圧"});
  Form1->FormCreate(Form1);
  Form1->DirectoryListBox1.SetDirectory(docs + "/two\nlines");
  Form1->DirectoryListBox1Change(&Form1->DirectoryListBox1);
  Form1->Button3Click(&Form1->Button3);
  EXPECT_EXIT(
      {
        try {
          Form1->Button1Click(&Form1->Button1);
        } catch (const reppick::Exception& error) {
          std::_Exit(std::string(error.what()) ==
                             "ディレクトリ名に制御文字があるため、選択ファイル (dirpath.inf) "
                             "が作成できません。"
                         ? 3
                         : 4);
        }
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(read_bytes(scratch.path() + "/dirpath.inf"), before);
  EXPECT_EQ(other_files(scratch.path()), Lines{});
}

// dirpath.inf is CP932 text like every file of the host: line 1 names the folder 報告
// in CP932, which the file system names in UTF-8; OK writes it back in CP932.
TEST_F(ReportPicker, FolderOfTheSelectionFileIsReadAndWrittenInCp932) {
  const std::string folder = docs + "/" + platform::cp932_to_utf8("報告");
  fs::create_directory(folder);
  write_host_file(folder + "/VXQ12DAT.PDT", {"地震時", "$E"});
  write_host_file(folder + "/VXQ15DAT.PDT", {"地震時安定", "$E"});
  write_host_file("dirpath.inf", {docs + "/報告", "VXQ15DAT.PDT"});
  Form1->FormCreate(Form1);
  EXPECT_EQ(Form1->DirectoryListBox1.Directory, folder);
  EXPECT_EQ(entries(), (Lines{"VXQ12DAT  地震時", "VXQ15DAT  地震時安定"}));
  EXPECT_EQ(selected(), Lines{"VXQ15DAT"});
  select("VXQ12DAT");
  EXPECT_EXIT(Form1->Button1Click(&Form1->Button1), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(read_bytes(scratch.path() + "/dirpath.inf"),
            docs + "/報告\r\nVXQ12DAT.PDT\r\nVXQ15DAT.PDT\r\n");
}

// A first line that is no CP932 text names no directory: the error is raised as for
// a directory that cannot be entered, and the rest of the start is skipped.
TEST_F(ReportPicker, SelectionFileWhoseDirectoryIsNoCp932TextRaisesAndSkipsTheRest) {
  write_host_file("VXQ05DAT.PDT", {"安定計算"});
  write_bytes("dirpath.inf", "/tmp\x82\r\nVXQ05DAT.PDT\r\n");
  try {
    Form1->FormCreate(Form1);
    FAIL() << "no error raised";
  } catch (const reppick::Exception& error) {
    EXPECT_STREQ(error.what(),
                 "選択ファイル (dirpath.inf) の第1行「/tmp?」は CP932 のテキストではありません。");
  }
  EXPECT_EQ(Form1->DirectoryListBox1.Directory, scratch.path());
  EXPECT_TRUE(Form1->ListBox1.Items.empty());
}

// A directory whose name CP932 cannot hold (here ä) cannot be written into the
// selection file: OK says so, writes nothing and the dialog stays. Checked in a
// child, whose exit code carries the answer (an OK that went through would end it
// with 1).
TEST_F(ReportPicker, DirectoryThatCp932CannotHoldIsNotWritten) {
  write_selection({});
  const std::string before = read_bytes("dirpath.inf");
  const std::string folder = docs + "/\xC3\xA4";
  fs::create_directory(folder);
  write_host_file(folder + "/VXQ02DAT.PDT", {"土圧"});
  Form1->FormCreate(Form1);
  Form1->DirectoryListBox1.SetDirectory(folder);
  Form1->DirectoryListBox1Change(&Form1->DirectoryListBox1);
  Form1->Button3Click(&Form1->Button3);
  EXPECT_EXIT(
      {
        try {
          Form1->Button1Click(&Form1->Button1);
        } catch (const reppick::Exception& error) {
          std::_Exit(std::string(error.what()) ==
                             "ディレクトリ名に CP932 で表せない文字があるため、選択ファイル "
                             "(dirpath.inf) が作成できません。"
                         ? 3
                         : 4);
        }
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(read_bytes(scratch.path() + "/dirpath.inf"), before);
  EXPECT_EQ(other_files(scratch.path()), Lines{});
}

// OK writes the choice under one work name beside the selection file and renames it
// over that: a kill during the write (here the signal of a file past its size limit,
// which comes at the write) leaves that one file however often it happens, with the
// earlier choice whole; the next OK writes over it.
TEST_F(ReportPicker, OkKilledDuringTheWriteLeavesOnlyTheOneWorkFile) {
  write_documents(kTwoReports);
  write_selection({"VXQ02DAT.PDT"});
  const std::string before = read_bytes("dirpath.inf");
  Form1->FormCreate(Form1);
  Form1->Button3Click(&Form1->Button3);
  auto ok_with_little_room = [] {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit size = {8, 8};  // less than the directory line
    setrlimit(RLIMIT_FSIZE, &size);
    Form1->Button1Click(&Form1->Button1);
  };
  for (int kill = 0; kill < 2; ++kill) {
    EXPECT_EXIT(ok_with_little_room(), ::testing::KilledBySignal(SIGXFSZ), "");
  }
  EXPECT_EQ(read_bytes(scratch.path() + "/dirpath.inf"), before);
  EXPECT_EQ(other_files(scratch.path()), Lines{"dirpath.inf.new"});
  EXPECT_EXIT(Form1->Button1Click(&Form1->Button1), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(read_bytes(scratch.path() + "/dirpath.inf"),
            docs + "\r\nVXQ02DAT.PDT\r\nVXQ05DAT.PDT\r\n");
  EXPECT_EQ(other_files(scratch.path()), Lines{});
}

// What stands under the work name is removed, never written through: a link there
// leaves the file it points to as it was.
TEST_F(ReportPicker, LinkUnderTheWorkNameIsNotWrittenThrough) {
  write_documents(kTwoReports);
  write_selection({});
  write_bytes("elsewhere", "kept");
  fs::create_symlink("elsewhere", "dirpath.inf.new");
  Form1->FormCreate(Form1);
  Form1->Button3Click(&Form1->Button3);
  EXPECT_EXIT(Form1->Button1Click(&Form1->Button1), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(read_bytes(scratch.path() + "/elsewhere"), "kept");
  EXPECT_EQ(read_bytes(scratch.path() + "/dirpath.inf"),
            docs + "\r\nVXQ02DAT.PDT\r\nVXQ05DAT.PDT\r\n");
  EXPECT_EQ(other_files(scratch.path()), Lines{"elsewhere"});
}

// Of the selection file only what can select an entry is read: a file of 4 GiB (its
// rest NUL bytes) does not hold up the start, checked in a child with an alarm.
TEST_F(ReportPicker, HugeSelectionFileIsReadOnlyAsFarAsItSelects) {
  write_documents(kTwoReports);
  write_selection({"VXQ05DAT.PDT"});
  fs::resize_file("dirpath.inf", 4ull << 30);
  EXPECT_EXIT(
      {
        alarm(10);
        Form1->FormCreate(Form1);
        std::_Exit(selected() == Lines{"VXQ05DAT"} ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ReportPicker, DoubleClickWritesOneEmptyLineWhenNothingIsChosen) {
  write_documents(kTwoReports);
  write_selection({"VXQ02DAT.PDT"});
  Form1->FormCreate(Form1);
  Form1->Button4Click(&Form1->Button4);
  EXPECT_EXIT(Form1->ListBox1DblClick(&Form1->ListBox1), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(read_bytes(scratch.path() + "/dirpath.inf"), docs + "\r\n\r\n");
}

TEST_F(ReportPicker, SelectionFileStaysInTheStartDirectoryAfterBrowsing) {
  fs::create_directory("docs/sub");
  write_host_file("docs/sub/VXQ12DAT.PDT", {"地震時"});
  write_selection({});
  Form1->FormCreate(Form1);
  Form1->DirectoryListBox1.SetDirectory("sub");  // relative to the directory shown
  Form1->DirectoryListBox1Change(&Form1->DirectoryListBox1);
  select("VXQ12DAT");
  EXPECT_EXIT(Form1->Button1Click(&Form1->Button1), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(read_bytes(scratch.path() + "/dirpath.inf"), docs + "/sub\r\nVXQ12DAT.PDT\r\n");
  EXPECT_FALSE(fs::exists(docs + "/sub/dirpath.inf"));
}

TEST_F(ReportPicker, CancelEndsWithZeroAndLeavesTheSelectionFile) {
  write_documents(kTwoReports);
  write_selection({"VXQ02DAT.PDT"});
  std::string before = read_bytes("dirpath.inf");
  Form1->FormCreate(Form1);
  select("VXQ05DAT");
  EXPECT_EXIT(Form1->Button2Click(&Form1->Button2), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(read_bytes(scratch.path() + "/dirpath.inf"), before);
}

// Exit code 1 would tell the host that a choice was written.
TEST_F(ReportPicker, SelectionFileThatCannotBeCreatedRaisesAndTheDialogStays) {
  write_documents(kTwoReports);
  write_selection({});
  Form1->FormCreate(Form1);
  fs::remove(scratch.path() + "/dirpath.inf");
  fs::create_directory(scratch.path() + "/dirpath.inf");
  Form1->Button3Click(&Form1->Button3);
  try {
    Form1->Button1Click(&Form1->Button1);
    FAIL() << "no error raised";
  } catch (const reppick::Exception& error) {
    EXPECT_STREQ(error.what(), "選択ファイル (dirpath.inf) が作成できません。");
  }
}

// A write past this many bytes fails as on a full disk (the signal is ignored).
void limit_file_size(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit size = {bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &size);
}

// A selection file that cannot be written whole (here past a file size limit, as on a
// full disk) is reported as one that cannot be created, and the dialog stays open; the
// earlier choice is left whole, and no half-written file beside it. Checked in a
// child, whose exit code carries the answer.
TEST_F(ReportPicker, SelectionFileThatCannotBeWrittenWholeRaisesAndTheDialogStays) {
  write_documents(kTwoReports);
  write_selection({"VXQ02DAT.PDT"});
  const std::string before = read_bytes("dirpath.inf");
  Form1->FormCreate(Form1);
  Form1->Button3Click(&Form1->Button3);
  const std::string selection = scratch.path() + "/dirpath.inf";
  EXPECT_EXIT(
      {
        limit_file_size(8);  // less than the directory line
        try {
          Form1->Button1Click(&Form1->Button1);
        } catch (const reppick::Exception& error) {
          const bool reported =
              std::string(error.what()) == "選択ファイル (dirpath.inf) が作成できません。";
          const bool kept = read_bytes(selection) == before && other_files(scratch.path()).empty();
          std::_Exit(reported && kept ? 3 : 4);
        }
      },
      ::testing::ExitedWithCode(3), "");
}

TEST_F(ReportPicker, WithoutTerminalTellsSoAndEndsWithZero) {
  write_documents(kTwoReports);
  write_selection({"VXQ02DAT.PDT"});
  std::string before = read_bytes("dirpath.inf");
  testing_support::ProcessResult run = testing_support::run_program(REPPICK_EXE);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "端末がないためファイルの選択ができません。\n");
  EXPECT_EQ(read_bytes(scratch.path() + "/dirpath.inf"), before);
}

}  // namespace
