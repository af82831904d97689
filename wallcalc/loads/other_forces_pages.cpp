// The other external forces document VXQ?4GAI.PDT and its page per check point: the
// vertical and the horizontal forces of the input with their lever arms and moments.
#include <string>

#include "datalib/design_data.h"
#include "wallcalc/loads/other_forces.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {
namespace {

using datalib::design;

// Writes one table of the check point's other external forces: vertical loads with their x arms
// and moments, or horizontal loads with their y arms and moments. Row names come from the input
// forces of the running case, so slot j of the table must match force j of that case. A force
// whose load in the chosen direction is exactly 0.0 gets no row, so a purely horizontal force
// never shows in the vertical table.
void write_force_table(GeneratedPage& page, int point, bool vertical) {
  const OtherForceTable& t = other_force_tables[point];
  const int force_case = external_force_case();
  page.line();
  if (vertical) {
    page.line("     鉛直力及びモーメント");
    page.line("   ┌──────────┬─────┬────┬──────┐");
    page.line("   │  名            称  │Ｖ$SG$Z (kN/m)│ ｘ  (m)│Ｍ$SVG$Z(kN･m/m)│");
  } else {
    page.line("     水平力及びモーメント");
    page.line("   ┌──────────┬─────┬────┬──────┐");
    page.line("   │  名            称  │Ｈ$SG$Z (kN/m)│ ｙ  (m)│Ｍ$SHG$Z(kN･m/m)│");
  }
  page.line("   ├──────────┼─────┼────┼──────┤");
  for (int j = 0; j < external_force_count_of_case(); ++j) {
    const char* name = design.external_forces[force_case][j].name.c_str();
    if (vertical && t.vertical_load[j] != 0.0) {
      page.print("   │%-20s│%10.3f│%8.3f│%12.3f│\n", name, t.vertical_load[j], t.x_arm[j],
                 t.vertical_moment[j]);
    } else if (!vertical && t.horizontal_load[j] != 0.0) {
      page.print("   │%-20s│%10.3f│%8.3f│%12.3f│\n", name, t.horizontal_load[j], t.y_arm[j],
                 t.horizontal_moment[j]);
    }
  }
  page.line("   └──────────┴─────┴────┴──────┘");
}

// Counts the nonzero loads of each direction before writing, so that a table is written only when
// it has at least one row.
int write_other_forces_page(int point, ReportDocument& document) {
  const OtherForceTable& t = other_force_tables[point];
  int vertical_rows = 0;
  int horizontal_rows = 0;
  for (int j = 0; j < external_force_count_of_case(); ++j) {
    if (t.vertical_load[j] != 0.0) ++vertical_rows;
    if (t.horizontal_load[j] != 0.0) ++horizontal_rows;
  }
  GeneratedPage page(point_page_name("M_GAI", point));
  document.form(page.name());
  const char letter = datalib::check_point_letter(point);
  const double plane = design.check_points[point].y;
  // With no nonzero load in either direction the page keeps only the plane line and the notice
  // that no other external force acts on this plane, and ends there.
  if (vertical_rows + horizontal_rows == 0) {
    page.line();
    page.line();
    page.print("    %c点 < %7.3fm 面 >\n", letter, plane);
    page.line("   この検討面でその他の外力は作用しない");
    return 0;
  }
  page.line();
  page.print("      %c点 < %7.3fm 面 >\n", letter, plane);
  // The vertical table always comes before the horizontal one when both have rows.
  if (vertical_rows > 0) write_force_table(page, point, true);
  if (horizontal_rows > 0) write_force_table(page, point, false);
  return 0;
}

}  // namespace

// Every check point gets its own generated page, listed in the document by its name. When the
// running case has no other external forces, no point page is written and only the form
// VXQ_GAI2.PFM follows the chapter-section mark.
int write_other_forces_report() {
  ReportDocument document = create_report_document(case_document_name(CaseDocument::kOtherForces));
  document.case_title("その他の外力");
  write_document_header(document);
  document.page_form("VXQ_GAI.PFM");
  document.chapter_section_mark();
  if (external_force_count_of_case() >= 1) {
    for (int i = 0; i < design.conditions.check_point_count; ++i) {
      write_other_forces_page(i, document);
    }
  } else {
    document.form("VXQ_GAI2.PFM");
  }
  // The document ends without "$E".
  document.close();
  return 0;
}

}  // namespace wallcalc
