// Report documents (.PDT) and generated pages (.PFM): the one writer of both, shared
// by every program that writes a report.
//
// A report document tells the host's report viewer which pages to show: line 1 the
// title, line 2 the header (run date and time, data name), then directive lines
// ("$1", "$0", "$R", "$T", "$H", "$F", "$L", "$E") and numbered field lines of the
// form placed last. A generated page is a page body that a program lays out itself:
// its own name, the number of body lines, the body. Both are CP932 text with CR LF.
//
// The page writer collects the body and counts it when it writes the file, so the
// count line always matches the lines that follow; no caller passes a count. The
// printf-style writers format through the checked path of datalib/output_text.h: a
// value that is not a number ends the run naming the document or page.
//
// Both are closed with every write checked, by close() or at the end of their life: a
// document or page that could not be written whole ends the run through the error
// path, naming the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace datalib {

class ReportDocument {
 public:
  explicit ReportDocument(platform::TextWriter out) : out_(std::move(out)) {}
  ReportDocument(ReportDocument&&) = default;
  ReportDocument& operator=(ReportDocument&&) = default;
  ~ReportDocument() { close(); }

  // The file's name, for the messages of the error path.
  const std::string& name() const { return out_.name(); }

  // Line 1, a fixed title ("入力条件", ...).
  void title(std::string_view title);

  // Directives. A generated page is included with form() like a static form.
  void page_form(std::string_view form);  // "$1  form": a new page with the form
  void form(std::string_view form);       // "$0  form": the form below the last
  // The form (or page) with a static drawing whose name starts in the given column.
  void page_form_with_drawing(std::string_view form, std::string_view drawing, int column = 21);
  void form_with_drawing(std::string_view form, std::string_view drawing, int column = 21);
  void diagram_page(std::string_view drawing);  // "$1", 18 blanks, the drawing
  // "$R  %d": the next count lines on one page; width 2 writes "$R  %2d".
  void keep_together(int count, int width = 0);
  void table_begin();                          // "$T"
  void running_header(std::string_view form);  // "$H  form"; empty ends the repetition
  void running_footer(std::string_view form);  // "$F  form"; empty ends it
  void table_end();                            // "$L"
  void end();                                  // "$E"

  // Field lines of the form placed last: "%02d  text".
  void field(int number, std::string_view text);
  void field_printf(int number, const char* format, ...) __attribute__((format(printf, 3, 4)));

  // Any other line, as given (the line feed is added).
  void line(std::string_view text);
  // Raw printf-style text; line feeds as in the format.
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Writes what is buffered and closes the document; a document that was not
  // written whole ends the run. Closing again does nothing.
  void close();

 private:
  void directive(std::string_view head, std::string_view operand);
  void with_drawing(std::string_view head, std::string_view form, std::string_view drawing,
                    int column);

  platform::TextWriter out_;
};

// Creates (truncates) a document under this name; a document that cannot be created
// ends the run through the error path, naming the file.
ReportDocument create_report_document(std::string_view name);

// Removes the documents under these names that an earlier run left in the working
// directory, so that a run that writes fewer documents leaves none of the old ones
// among its own for the picker to list. Each program passes the exact names it can
// write, never a pattern, so the documents of the other programs stay. Only files
// (and links) are removed; one that cannot be removed, and a name that cannot be
// examined (only one that is not there is passed over), ends the run through the
// error path, "出力ファイル (<name>) が削除できません。".
void remove_earlier_documents(const std::vector<std::string>& names);

// How line 2 places the data name after the six numbers of the run date and time.
enum class HeaderNameField {
  kAfterEightBlanks,  // "%4d%4d%4d%4d%4d%4d        %s": every document but the check list
  kRightAligned15,    // "%4d%4d%4d%4d%4d%4d%15s": the input check list
};

// Line 2 of a document: the run date and time (year within the century, month, day,
// hour, minute, second) and the data name.
int write_document_header(ReportDocument& document,
                          HeaderNameField name_field = HeaderNameField::kAfterEightBlanks);

// A generated page: the body is collected and written, with its name line and the
// count of its lines, by close() (or at the end of the page's life). Every body line
// ends in a line feed; a last line left without one gets it.
class GeneratedPage {
 public:
  explicit GeneratedPage(std::string name) : name_(std::move(name)), name_line_(name_) {}
  // A page whose first line spells its name otherwise than the file name (the input
  // conditions page names itself in lower case).
  GeneratedPage(std::string name, std::string name_line)
      : name_(std::move(name)), name_line_(std::move(name_line)) {}
  ~GeneratedPage();
  GeneratedPage(const GeneratedPage&) = delete;
  GeneratedPage& operator=(const GeneratedPage&) = delete;

  const std::string& name() const { return name_; }
  void line(std::string_view text = {});  // one body line
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void write(std::string_view text);  // body text, lines ended by line feeds
  int line_count() const;             // the lines the page holds so far

  // Writes the page file; a page that cannot be created ends the run through the
  // error path, naming the file.
  void close();

 private:
  std::string name_;
  std::string name_line_;
  std::string body_;
  bool closed_ = false;
};

}  // namespace datalib
