// Report documents and generated pages: titles, header, directives, fields and pages.
#include "wallcalc/driver/report_document.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "wallcalc/driver/run_state.h"

namespace wallcalc {
namespace {

// U+3000 in CP932.
constexpr std::string_view kFullWidthBlank = "\x81\x40";
// Characters of the chapter name and its padding before the case title, and before
// the tide of a wave-trough case.
constexpr int kCaseTitleColumn = 11;
// One character less padding than kCaseTitleColumn, used before the bracketed tide of a
// wave-trough case.
constexpr int kTroughTitleColumn = 10;

// These are the lead bytes of double-byte CP932 characters; any other byte stands for one
// character on its own.
bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Formats in two passes. A copy of the argument list measures the length, because the measuring
// call consumes the list. The original list then fills a buffer one byte longer, for the
// terminator. A length of zero, or an error, gives an empty string.
std::string format_text(const char* format, std::va_list args) {
  std::va_list copy;
  va_copy(copy, args);
  int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (size <= 0) return {};
  std::vector<char> text(static_cast<size_t>(size) + 1);
  std::vsnprintf(text.data(), text.size(), format, args);
  return std::string(text.data(), static_cast<size_t>(size));
}

// Pads with full-width blanks until the name counts the given number of CP932 characters; a name
// already that long or longer is returned unchanged.
std::string padded_chapter_name(std::string_view chapter_name, int characters) {
  std::string text(chapter_name);
  for (int n = cp932_character_count(chapter_name); n < characters; ++n) text += kFullWidthBlank;
  return text;
}

struct DocumentCode {
  char chapter_digit;
  const char* code;
};

DocumentCode document_code(CaseDocument document) {
  switch (document) {
    case CaseDocument::kCheckConditions:
      return {'1', "KZM"};
    case CaseDocument::kEarthPressure:
      return {'2', "DAT"};
    case CaseDocument::kDynamicWater:
      return {'2', "DSA"};
    case CaseDocument::kNegativeWave:
      return {'2', "HAT"};
    case CaseDocument::kWallWeight:
      return {'3', "BLK"};
    case CaseDocument::kOtherForces:
      return {'4', "GAI"};
    case CaseDocument::kStability:
      return {'5', "ANT"};
    case CaseDocument::kForceSummary:
      return {'6', "GZM"};
    case CaseDocument::kBearing:
      return {'7', "HSJ"};
    case CaseDocument::kGroundReaction:
      return {'9', "JZM"};
  }
  return {'0', "???"};
}

}  // namespace

// Counts a lead byte and the byte after it as one character; a lead byte at the very end counts
// alone. Two ASCII letters followed by one double-byte character give 3.
int cp932_character_count(std::string_view text) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i, ++count) {
    if (is_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ++i;
  }
  return count;
}

// Outside the wave-trough phase the chapter name is padded to 11 characters and followed by
// case_title(); inside it, it is padded to 10 and followed by the tide name in brackets. A
// 4-character chapter name thus gets 7 or 6 full-width blanks.
std::string case_title_line(std::string_view chapter_name) {
  if (run.trough_phase == 0) {
    return padded_chapter_name(chapter_name, kCaseTitleColumn) + case_title();
  }
  return padded_chapter_name(chapter_name, kTroughTitleColumn) + "[引波時 " + trough_tide_name() +
         "]";
}

// Digit 1 with kEarthPressure gives VXQ12DAT.PDT.
std::string case_document_name(CaseDocument document, int digit) {
  DocumentCode code = document_code(document);
  char name[32];
  std::snprintf(name, sizeof name, "VXQ%1d%c%s.PDT", digit, code.chapter_digit, code.code);
  return name;
}

std::string case_document_name(CaseDocument document) {
  return case_document_name(document, case_digit());
}

// The point is counted as a letter from A, so case digit 2 and point 1 give prefix + "2B" +
// extension.
std::string point_page_name(std::string_view prefix, int point, std::string_view extension) {
  char tail[16];
  std::snprintf(tail, sizeof tail, "%1d%c", case_digit(), 'A' + point);
  return std::string(prefix) + tail + std::string(extension);
}

// The slot takes two digits, so case digit 2 and slot 3 give prefix + "203" + extension.
std::string block_page_name(std::string_view prefix, int slot, std::string_view extension) {
  char tail[16];
  std::snprintf(tail, sizeof tail, "%1d%02d", case_digit(), slot);
  return std::string(prefix) + tail + std::string(extension);
}

void ReportDocument::title(std::string_view title) { line(title); }

void ReportDocument::case_title(std::string_view chapter_name) {
  line(case_title_line(chapter_name));
}

void ReportDocument::directive(std::string_view head, std::string_view operand) {
  std::string text(head);
  text += "  ";
  text += operand;
  line(text);
}

void ReportDocument::with_drawing(std::string_view head, std::string_view form,
                                  std::string_view drawing, int column) {
  std::string text(head);
  text += "  ";
  text += form;
  // Blanks up to the drawing's column, at least one.
  size_t before = static_cast<size_t>(column - 1);
  text.append(text.size() < before ? before - text.size() : 1, ' ');
  text += drawing;
  line(text);
}

void ReportDocument::page_form(std::string_view form) { directive("$1", form); }
void ReportDocument::form(std::string_view form) { directive("$0", form); }

void ReportDocument::page_form_with_drawing(std::string_view form, std::string_view drawing,
                                            int column) {
  with_drawing("$1", form, drawing, column);
}

void ReportDocument::form_with_drawing(std::string_view form, std::string_view drawing,
                                       int column) {
  with_drawing("$0", form, drawing, column);
}

void ReportDocument::diagram_page(std::string_view drawing) {
  std::string text = "$1                  ";
  text += drawing;
  line(text);
}

// Count 5 with width 3 gives "$R    5".
void ReportDocument::keep_together(int count, int width) { out_.print("$R  %*d\n", width, count); }
void ReportDocument::table_begin() { line("$T"); }
void ReportDocument::running_header(std::string_view form) { directive("$H", form); }
void ReportDocument::running_footer(std::string_view form) { directive("$F", form); }
void ReportDocument::table_end() { line("$L"); }
void ReportDocument::end() { line("$E"); }

// Field 7 gives "07  " before the text.
void ReportDocument::field(int number, std::string_view text) {
  out_.print("%02d  ", number);
  line(text);
}

void ReportDocument::field_printf(int number, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string text = format_text(format, args);
  va_end(args);
  field(number, text);
}

void ReportDocument::chapter_section_mark(int number) {
  // Chapter 5 and section 2 of the run state give the field text "5-2".
  field_printf(number, "%1d-%1d", run.chapter_number, run.section_number);
}

void ReportDocument::line(std::string_view text) {
  out_.write(text);
  out_.write("\n");
}

void ReportDocument::print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string text = format_text(format, args);
  va_end(args);
  out_.write(text);
}

ReportDocument create_report_document(std::string_view name) {
  platform::TextWriter out = platform::create_text_file(name);
  if (!out.is_open()) datalib::fail_on_output_file(name);
  return ReportDocument(std::move(out));
}

// Each of the six run date and time values is right-aligned in four characters, followed by eight
// blanks and the data name.
int write_document_header(ReportDocument& document) {
  const datalib::DesignConditions& c = datalib::design.conditions;
  const auto& t = c.run_date_time;
  document.print("%4d%4d%4d%4d%4d%4d        %s\n", t[0], t[1], t[2], t[3], t[4], t[5],
                 c.data_name.c_str());
  return 0;
}

// A page that was never closed is still written when it is destroyed.
GeneratedPage::~GeneratedPage() {
  if (!closed_) close();
}

void GeneratedPage::line(std::string_view text) {
  body_ += text;
  body_ += '\n';
}

void GeneratedPage::print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  body_ += format_text(format, args);
  va_end(args);
}

void GeneratedPage::write(std::string_view text) { body_ += text; }

// Counts newlines, plus one for an unterminated last line, so "a\nb" and "a\nb\n" both give 2 and
// an empty body gives 0.
int GeneratedPage::line_count() const {
  int count = 0;
  for (char c : body_) count += c == '\n' ? 1 : 0;
  if (!body_.empty() && body_.back() != '\n') ++count;
  return count;
}

// Runs at most once. The body gets a final newline before counting, so the count written matches
// the lines that follow the name line and the count line.
void GeneratedPage::close() {
  if (closed_) return;
  closed_ = true;
  if (!body_.empty() && body_.back() != '\n') body_ += '\n';
  platform::TextWriter out = platform::create_text_file(name_);
  if (!out.is_open()) datalib::fail_on_output_file(name_);
  out.print("%s\n%d\n", name_line_.c_str(), line_count());
  out.write(body_);
}

}  // namespace wallcalc
