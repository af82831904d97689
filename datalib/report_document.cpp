// Report documents and generated pages: header, directives, fields and pages.
#include "datalib/report_document.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/output_file.h"
#include "datalib/output_text.h"

namespace datalib {
void ReportDocument::title(std::string_view title) { line(title); }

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
  // With head "$1", form "ABC" and column 21, the text so far is "$1  ABC" (7 characters) and
  // before is 20, so 13 blanks follow and the drawing starts in column 21; a text of 20 characters
  // or more gets just one blank.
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
  // Two characters and 18 blanks put the drawing in column 21, the default column of with_drawing.
  std::string text = "$1                  ";
  text += drawing;
  line(text);
}

// Width 0 prints the count unpadded; width 2 pads it, so count 5 gives "$R   5".
void ReportDocument::keep_together(int count, int width) { out_.print("$R  %*d\n", width, count); }
void ReportDocument::table_begin() { line("$T"); }
void ReportDocument::running_header(std::string_view form) { directive("$H", form); }
void ReportDocument::running_footer(std::string_view form) { directive("$F", form); }
void ReportDocument::table_end() { line("$L"); }
void ReportDocument::end() { line("$E"); }

void ReportDocument::field(int number, std::string_view text) {
  // Zero-padded to two digits, so field 7 starts "07  "; line() then adds the text and the line
  // feed.
  out_.print("%02d  ", number);
  line(text);
}

void ReportDocument::field_printf(int number, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  // The document's name goes with the format, so a bad value ends the run naming this document.
  std::string text = format_output_v(name(), format, args);
  va_end(args);
  field(number, text);
}

void ReportDocument::line(std::string_view text) {
  out_.write(text);
  out_.write("\n");
}

void ReportDocument::print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string text = format_output_v(name(), format, args);
  va_end(args);
  out_.write(text);
}

void ReportDocument::close() { close_output_file(out_); }

ReportDocument create_report_document(std::string_view name) {
  return ReportDocument(create_output_file(name));
}

void remove_earlier_documents(const std::vector<std::string>& names) {
  namespace fs = std::filesystem;
  for (const std::string& name : names) {
    // Only a name that is not there is passed over: one that cannot be examined
    // (an I/O error) may hold an earlier run's document, which must not stay.
    std::error_code ec;
    // symlink_status examines a link itself, so a dangling link is removed rather than taken for a
    // missing name.
    const fs::file_status status = fs::symlink_status(name, ec);
    if (ec == std::errc::no_such_file_or_directory) continue;
    // Directories and other entries that are neither files nor links are left in place.
    if (!ec && !(fs::is_regular_file(status) || fs::is_symlink(status))) continue;
    // An error code that is still set here is anything but "not found", so the name is treated as
    // impossible to remove.
    if (ec || std::remove(name.c_str()) != 0) {
      fail_with_error("出力ファイル (" + name + ") が削除できません。");
    }
  }
}

int write_document_header(ReportDocument& document, HeaderNameField name_field) {
  const DesignConditions& c = design.conditions;
  const auto& t = c.run_date_time;
  // The data name is right-aligned in 15 columns here; otherwise it follows 24 digit columns and
  // eight blanks as it is.
  if (name_field == HeaderNameField::kRightAligned15) {
    document.print("%4d%4d%4d%4d%4d%4d%15s\n", t[0], t[1], t[2], t[3], t[4], t[5],
                   c.data_name.c_str());
  } else {
    document.print("%4d%4d%4d%4d%4d%4d        %s\n", t[0], t[1], t[2], t[3], t[4], t[5],
                   c.data_name.c_str());
  }
  return 0;
}

GeneratedPage::~GeneratedPage() {
  // The closed_ flag means the file is written once, whether or not close() was called first.
  if (!closed_) close();
}

void GeneratedPage::line(std::string_view text) {
  body_ += text;
  body_ += '\n';
}

void GeneratedPage::print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  body_ += format_output_v(name_, format, args);
  va_end(args);
}

void GeneratedPage::write(std::string_view text) { body_ += text; }

// Counts the line feeds plus an unfinished last line: "a\nb" gives 2, an empty body 0.
int GeneratedPage::line_count() const {
  int count = 0;
  for (char c : body_) count += c == '\n' ? 1 : 0;
  if (!body_.empty() && body_.back() != '\n') ++count;
  return count;
}

void GeneratedPage::close() {
  if (closed_) return;
  // Set before the write, so a second close() or the destructor never writes the file again.
  closed_ = true;
  // The feed is added before counting, so the count line matches the body lines that follow.
  if (!body_.empty() && body_.back() != '\n') body_ += '\n';
  platform::TextWriter out = create_output_file(name_);
  out.print("%s\n%d\n", name_line_.c_str(), line_count());
  out.write(body_);
  close_output_file(out);
}

}  // namespace datalib
