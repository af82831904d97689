// The input check list program's run: the text, the page counts, the pages and the
// document.
//
// Counting and splitting read CHKLIST.TMP through the same line reader (256-byte
// buffer, trim_line), so they cut every line alike, a line past 255 bytes included;
// a page receives the lines its count names, and its count line is the number of
// lines it holds.
#include "inputlist/input_check_list.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/output_file.h"
#include "datalib/report_document.h"
#include "datalib/text_lines.h"
#include "inputlist/block_data_forms.h"
#include "inputlist/check_list_sections.h"

namespace inputlist {
namespace {

bool is_mark_line(std::string_view line) { return !line.empty() && line[0] == '@'; }

// A work file this program has just written; one that cannot be opened again, or
// read to its end, ends the run rather than leaving pages or the document short.
datalib::LineReader open_work_file(const char* name) {
  const std::string file = std::string("作業ファイル (") + name + ")";
  datalib::LineReader in(platform::open_text_for_reading(name), file,
                         datalib::FileSource::kWorkFile);
  if (!in.is_open()) datalib::fail_with_error(file + " が開けません。");
  return in;
}

std::string page_name(int page) {
  char name[32];
  std::snprintf(name, sizeof name, "CHKLST%d.PFM", page);
  return name;
}

}  // namespace

int run_input_check_list() {
  datalib::read_design_conditions();
  datalib::read_wall_blocks();
  datalib::read_check_points();
  datalib::stamp_run_date_time();
  write_check_list_text();
  count_check_list_page_lines();
  split_check_list_pages();
  return 0;
}

int write_check_list_text() {
  platform::TextWriter out = datalib::create_output_file(kCheckListText);
  write_basic_conditions(out);
  write_ground_conditions(out);
  write_check_point_conditions(out);
  write_other_forces_list(out);
  write_dimension_points(out);
  if (datalib::design.wave.trough_check == 1) write_wave_conditions(out);
  datalib::close_output_file(out);
  return 0;
}

int count_check_list_page_lines() {
  datalib::LineReader in = open_work_file(kCheckListText);
  platform::TextWriter out = datalib::create_output_file(kPageLineCounts);
  // Text before the first mark belongs to no page.
  bool before_first_mark = true;
  int count = 0;
  for (;;) {
    std::string_view line = in.next_line();
    if (in.at_end()) break;
    if (is_mark_line(line)) {
      if (!before_first_mark) out.print("%d\n", count);
      before_first_mark = false;
      count = 0;
    } else {
      ++count;
    }
  }
  out.print("%d\n", count);
  datalib::close_output_file(out);
  return 0;
}

int split_check_list_pages() {
  datalib::LineReader counts = open_work_file(kPageLineCounts);
  datalib::LineReader text = open_work_file(kCheckListText);
  int pages = 0;
  for (;;) {
    counts.next_line();
    if (counts.at_end()) break;
    int n = 0;
    datalib::rescan_line(counts, n);
    datalib::GeneratedPage page(page_name(pages));
    text.next_line();  // the mark line
    for (int i = 0; i < n; ++i) {
      std::string_view line = text.next_line();
      if (text.at_end()) break;
      page.line(line);
    }
    page.close();
    ++pages;
  }

  datalib::ReportDocument document = datalib::create_report_document(kCheckListDocument);
  document.title("入力データチェックリスト");
  datalib::write_document_header(document, datalib::HeaderNameField::kRightAligned15);
  for (int k = 0; k < pages; ++k) document.form(page_name(k));
  write_block_data_forms(document);
  return 0;
}

}  // namespace inputlist
