// Member tables: rows of volume × unit weight with group subtotals, summed into a
// block's result and written as the volume and weight page and the centroid page.
//
// The pages of the block types differ only in their column widths, so the page
// writers walk the rows and their marks once and take the line texts from a layout.
#include "wallcalc/weight/member_tables.h"

#include <cmath>
#include <cstdlib>

#include "datalib/rounding.h"
#include "platform/encoding.h"
#include "wallcalc/weight/piece_tables.h"

namespace wallcalc {
namespace {

// A rule follows a printed row of a group end or a subtotal unless it is the last row.
bool rule_follows(std::span<const CaissonMemberRow> rows, size_t i) {
  // Both group ends and subtotals count here; the last row gets no rule because each writer prints
  // its rule before the total right after the loop.
  return rows[i].mark != kPlainRow && i + 1 < rows.size();
}

// A value as the pages print it, with three decimals: one that shows no digit there is
// plain 0, never "-0.000" (a sum of rounded rows can end a hair below 0, and -0.0 shows
// its sign).
double printed(double value) { return std::abs(value) < 0.0005 ? 0.0 : value; }

}  // namespace

// The row starts as a plain row, with x and y relative to the block origin; its volume, weight and
// moments stay 0 until sum_member_rows computes them.
CaissonMemberRow member_row(std::string_view name, double b, double l, double h, int count,
                            int divisor, double unit_weight, double x, double y) {
  CaissonMemberRow row;
  row.name = std::string(name);
  row.b = b;
  row.l = l;
  row.h = h;
  row.count = count;
  row.divisor = divisor;
  row.unit_weight = unit_weight;
  row.x = x;
  row.y = y;
  return row;
}

// A count of 1 keeps the row on the pages, since both writers skip rows with a count of 0 or less.
// Its dimensions stay 0, and its volume, weight, centroid and moments are all filled in later by
// sum_member_rows.
CaissonMemberRow subtotal_row() {
  CaissonMemberRow row;
  row.name = "    小  計";
  row.count = 1;
  row.mark = kSubtotalRow;
  return row;
}

void sum_member_rows(std::vector<CaissonMemberRow>& rows, double x0, double y0, WeightPart& part,
                     MemberVolume volume) {
  part.total_volume = 0.0;
  part.total_weight = 0.0;
  part.moment_x = 0.0;
  part.moment_y = 0.0;
  // These sums hold the rows since the last subtotal. Rows after the last subtotal still go into
  // the part, but no row shows their group sum.
  double group_volume = 0.0;
  double group_weight = 0.0;
  double group_moment_x = 0.0;
  double group_moment_y = 0.0;
  for (CaissonMemberRow& row : rows) {
    if (row.mark == kSubtotalRow) {
      row.volume = group_volume;
      row.weight = group_weight;
      row.moment_x = group_moment_x;
      row.moment_y = group_moment_y;
      // A group weighing less than 0.0001 either way gets centroid 0 instead of a quotient by a
      // near-zero weight. For example, W 12.5 with W·x 25.0 gives x = 2.000.
      const bool weighs = std::abs(group_weight) >= 0.0001;
      row.x = weighs ? datalib::round_to_thousandth(group_moment_x / group_weight) : 0.0;
      row.y = weighs ? datalib::round_to_thousandth(group_moment_y / group_weight) : 0.0;
      // Restarting the sums makes the next subtotal cover only the rows after this one. The
      // `continue` keeps subtotal rows out of the part, so no weight is counted twice.
      group_volume = group_weight = group_moment_x = group_moment_y = 0.0;
      continue;
    }
    // With rounding, B 1.2345, L 2, H 1 gives 1.235 × 2 × 1 = 2.470. As given, the same row gives
    // 2.469.
    const bool rounded = volume == MemberVolume::kFromRoundedDimensions;
    const double b = rounded ? datalib::round_to_thousandth(row.b) : row.b;
    const double l = rounded ? datalib::round_to_thousandth(row.l) : row.l;
    const double h = rounded ? datalib::round_to_thousandth(row.h) : row.h;
    // A negative divisor makes the volume, and so the weight and moments, negative, which takes a
    // deduction off the group and part sums. For example, B 2, L 3, H 1, divisor 2, count 2 gives
    // 2 × 3 × 1 / 2 × 2 = 6.000.
    row.volume = datalib::round_to_thousandth(b * l * h / row.divisor * row.count);
    row.weight = datalib::round_to_thousandth(row.volume * row.unit_weight);
    // The origin is added to the row in place, so the rows must be summed only once; a second call
    // would shift them again.
    row.x = datalib::round_to_thousandth(row.x + x0);
    row.y = datalib::round_to_thousandth(row.y + y0);
    row.moment_x = datalib::round_to_thousandth(row.weight * row.x);
    row.moment_y = datalib::round_to_thousandth(row.weight * row.y);
    group_volume += row.volume;
    group_weight += row.weight;
    group_moment_x += row.moment_x;
    group_moment_y += row.moment_y;
    part.total_volume += row.volume;
    part.total_weight += row.weight;
    part.moment_x += row.moment_x;
    part.moment_y += row.moment_y;
  }
  // set_part_centroid leaves x̄ and ȳ at 0 when ΣW rounds to 0.
  set_part_centroid(part);
}

void write_member_weight_page(ReportDocument& document, const std::string& page_name,
                              std::string_view block_name, const MemberWeightLayout& layout,
                              std::string_view unit_weight_label,
                              std::span<const CaissonMemberRow> rows, const WeightPart& totals) {
  // Copies are made because print takes NUL-terminated strings, which a string_view does not
  // promise.
  const std::string name(block_name);
  const std::string label(unit_weight_label);
  document.form(page_name);
  GeneratedPage page(page_name);
  page.line();
  page.print(layout.title, name.c_str());
  page.line();
  for (const char* line : layout.heading) {
    page.print(line, label.c_str());
    page.line();
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const CaissonMemberRow& row = rows[i];
    // Skipped rows were still summed, but a count of 0 gives them volume 0.
    if (row.count <= 0) continue;
    if (row.mark == kSubtotalRow) {
      page.print(layout.subtotal_row, printed(row.volume), printed(row.weight));
      page.line();
      if (rule_follows(rows, i)) page.line(layout.rule_after_subtotal);
      continue;
    }
    // A deduction prints its divisor without sign; the minus shows only in V and W. A divisor of 1
    // or −1 uses the box format.
    const int divisor = std::abs(row.divisor);
    if (divisor == 1) {
      page.print(layout.box_row, row.name.c_str(), printed(row.b), printed(row.l), printed(row.h),
                 row.count, printed(row.volume), printed(row.unit_weight), printed(row.weight));
    } else {
      page.print(layout.prism_row, row.name.c_str(), printed(row.b), printed(row.l), printed(row.h),
                 divisor, row.count, printed(row.volume), printed(row.unit_weight),
                 printed(row.weight));
    }
    page.line();
    if (rule_follows(rows, i)) page.line(layout.rule_after_group);
  }
  // The total line prints the part's sums, not a sum of the printed values.
  page.line(layout.rule_before_total);
  page.print(layout.total_row, printed(totals.total_volume), printed(totals.total_weight));
  page.line();
  page.line(layout.bottom_rule);
  page.close();
}

void write_member_centroid_page(ReportDocument& document, const std::string& page_name,
                                std::string_view block_name, const MemberCentroidLayout& layout,
                                std::span<const CaissonMemberRow> rows, const WeightPart& totals) {
  const std::string name(block_name);
  document.form(page_name);
  GeneratedPage page(page_name);
  page.line();
  page.print(layout.title, name.c_str());
  page.line();
  // Centroid headings take no unit weight label, so they are written as they stand.
  for (const char* line : layout.heading) page.line(line);
  for (size_t i = 0; i < rows.size(); ++i) {
    const CaissonMemberRow& row = rows[i];
    if (row.count <= 0) continue;
    // A subtotal shows the group centroid that sum_member_rows derived from the group moments.
    if (row.mark == kSubtotalRow) {
      page.print(layout.subtotal_row, printed(row.weight), printed(row.x), printed(row.y),
                 printed(row.moment_x), printed(row.moment_y));
    } else {
      page.print(layout.row, row.name.c_str(), printed(row.weight), printed(row.x), printed(row.y),
                 printed(row.moment_x), printed(row.moment_y));
    }
    page.line();
    if (rule_follows(rows, i)) page.line(layout.rule_after_group);
  }
  page.line(layout.rule_before_total);
  page.print(layout.total_row, printed(totals.total_weight), printed(totals.centroid_x),
             printed(totals.centroid_y), printed(totals.moment_x), printed(totals.moment_y));
  page.line();
  page.line(layout.bottom_rule);
  page.close();
}

std::string cut_name(std::string_view name, size_t bytes) {
  return platform::cut_whole_characters(name, bytes);
}

}  // namespace wallcalc
