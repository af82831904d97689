// Report documents (.PDT) and generated pages (.PFM): the one writer of both.
//
// A report document tells the host's report viewer which pages to show: line 1 the
// title, line 2 the header (run date and time, data name), then directive lines
// ("$1", "$0", "$R", "$T", "$H", "$F", "$L", "$E") and numbered field lines of the
// form placed last. A generated page is a page body that a stage lays out itself:
// its own name, the number of body lines, the body. Both are CP932 text with CR LF.
//
// The page writer collects the body and counts it when it writes the file, so the
// count line always matches the lines that follow; no caller passes a count.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace wallcalc {

// The number of characters of a CP932 text: a lead byte (0x81-0x9F, 0xE0-0xFC)
// and the byte after it are one character, any other byte is one.
int cp932_character_count(std::string_view text);

// The title of a load case document: in the normal and seismic cases the chapter
// name padded with full-width blanks to 11 characters, then the case title; in the
// wave-trough phase padded to 10, then "[引波時 %s]" with the tide name.
std::string case_title_line(std::string_view chapter_name);

// The documents of a load case; the chapter digit is the second digit of the name.
enum class CaseDocument {
  kCheckConditions,  // VXQ?1KZM.PDT, check conditions diagram
  kEarthPressure,    // VXQ?2DAT.PDT
  kDynamicWater,     // VXQ?2DSA.PDT
  kNegativeWave,     // VXQ?2HAT.PDT
  kWallWeight,       // VXQ?3BLK.PDT
  kOtherForces,      // VXQ?4GAI.PDT
  kStability,        // VXQ?5ANT.PDT
  kForceSummary,     // VXQ?6GZM.PDT, external force summary diagram
  kBearing,          // VXQ?7HSJ.PDT
  kGroundReaction,   // VXQ?9JZM.PDT, ground reaction diagram
};

// "VXQ", the case digit, the chapter digit, the document's code, ".PDT".
std::string case_document_name(CaseDocument document, int digit);
// The same for the running case (case_digit()).
std::string case_document_name(CaseDocument document);

// Names of generated pages of the running case: the prefix, the case digit, then
// the check point letter 'A' + point, or the two-digit block slot.
std::string point_page_name(std::string_view prefix, int point,
                            std::string_view extension = ".PFM");
std::string block_page_name(std::string_view prefix, int slot,
                            std::string_view extension = ".PFM");

class ReportDocument {
 public:
  explicit ReportDocument(platform::TextWriter out) : out_(std::move(out)) {}

  // Line 1.
  void title(std::string_view title);       // a fixed title ("入力条件", ...)
  void case_title(std::string_view chapter_name);  // case_title_line()

  // Directives. A generated page is included with form() like a static form.
  void page_form(std::string_view form);    // "$1  form": a new page with the form
  void form(std::string_view form);         // "$0  form": the form below the last
  // The form (or page) with a static drawing whose name starts in the given column.
  void page_form_with_drawing(std::string_view form, std::string_view drawing,
                              int column = 21);
  void form_with_drawing(std::string_view form, std::string_view drawing, int column = 21);
  void diagram_page(std::string_view drawing);  // "$1", 18 blanks, the drawing
  // "$R  %d": the next count lines on one page; width 2 writes "$R  %2d".
  void keep_together(int count, int width = 0);
  void table_begin();                           // "$T"
  void running_header(std::string_view form);   // "$H  form"; empty ends the repetition
  void running_footer(std::string_view form);   // "$F  form"; empty ends it
  void table_end();                             // "$L"
  void end();                                   // "$E"

  // Field lines of the form placed last: "%02d  text".
  void field(int number, std::string_view text);
  void field_printf(int number, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // The chapter-section mark "%1d-%1d" of the run state as the given field.
  void chapter_section_mark(int number = 0);

  // Any other line, as given (the line feed is added).
  void line(std::string_view text);
  // Raw printf-style text; line feeds as in the format.
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  void close() { out_.close(); }

 private:
  void directive(std::string_view head, std::string_view operand);
  void with_drawing(std::string_view head, std::string_view form, std::string_view drawing,
                    int column);

  platform::TextWriter out_;
};

// Creates (truncates) a document under this name; a document that cannot be created
// ends the run through the error path, naming the file.
ReportDocument create_report_document(std::string_view name);

// Line 2 of a document of wallcalc: "%4d%4d%4d%4d%4d%4d        %s" with the run date
// and time and the data name. Returns 0.
int write_document_header(ReportDocument& document);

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
  void write(std::string_view text);       // body text, lines ended by line feeds
  int line_count() const;                  // the lines the page holds so far

  // Writes the page file; a page that cannot be created ends the run through the
  // error path, naming the file.
  void close();

 private:
  std::string name_;
  std::string name_line_;
  std::string body_;
  bool closed_ = false;
};

}  // namespace wallcalc
