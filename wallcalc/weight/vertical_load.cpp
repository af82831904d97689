// Vertical load and seismic inertia per check point, from the weights of part 0 of the
// block results.
//
// The sums count every block the check point flags, with 1 or with 2; the weight
// chapter weighs only the blocks flagged 1 somewhere. A block flagged 2 only is thus
// summed with the weight it has (0 unless an earlier case weighed it).
#include "wallcalc/weight/vertical_load.h"

#include <cstdio>
#include <string>

#include "datalib/block_dimensions.h"
#include "datalib/design_data.h"
#include "datalib/rounding.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"
#include "wallcalc/weight/block_weight_result.h"

namespace wallcalc {
namespace {

using datalib::design;

// Names the page in the document and writes the head of its body: an empty line and the
// title with the check point's letter and plane.
void begin_point_page(ReportDocument& document, GeneratedPage& page, int point) {
  document.form(page.name());
  page.line();
  page.print("    %c点 < %7.3fm 面 >\n", datalib::check_point_letter(point),
             design.check_points[point].y);
}

}  // namespace

std::string weight_point_page_name(const char* prefix, int point) {
  char name[32];
  // The digit is 0 outside the wave-trough phase and trough_case + 2 inside it, so trough case 1
  // gives prefix, then 3, then the point letter and ".PFM"; a case of 8 or more widens the digit
  // to two characters.
  const int digit = run.trough_phase == 0 ? 0 : run.trough_case + 2;
  std::snprintf(name, sizeof name, "%s%1d%c.PFM", prefix, digit,
                datalib::check_point_letter(point));
  return name;
}

bool weighs_whole_length(int block_type) {
  return block_type == datalib::kCaissonBlock || block_type == datalib::kCellularBlock ||
         block_type == datalib::kLBlock;
}

double weight_per_metre(int block, double total_weight) {
  const datalib::WallBlock& b = design.blocks[block];
  // Whole-length types carry ΣW for the full block length L, so dividing by it gives a per-metre
  // value: 1200.000 / 15.000 gives 80.000. check_weight_dimensions refuses an L that is not
  // positive for every such block a check point counts, so this never divides by 0 there.
  if (weighs_whole_length(b.block_type))
    return datalib::round_to_thousandth(total_weight / datalib::member_block_length(b));
  return datalib::round_to_thousandth(total_weight);
}

bool block_belongs_to_point(int block, int point) {
  // A slot with a negative type is left out even when the point flags it.
  return design.blocks[block].block_type >= 0 && design.check_points[point].related[block] != 0;
}

int write_point_vertical_chapter(ReportDocument& document) {
  // page_form puts this chapter's form on a new page; the seismic chapter below writes its form
  // with form instead.
  document.page_form("VXQ_BLV.PFM");
  for (int i = 0; i < design.conditions.check_point_count; ++i)
    sum_point_weight_forces(i, document);
  return 0;
}

int write_point_seismic_chapter(ReportDocument& document) {
  document.form("VXQ_BLH.PFM");
  for (int i = 0; i < design.conditions.check_point_count; ++i)
    sum_point_inertia_forces(i, document);
  return 0;
}

int sum_point_weight_forces(int point, ReportDocument& document) {
  const datalib::CheckPoint& p = design.check_points[point];
  PlaneForceSummary& sums = plane_force_summaries[point];
  // The two slots are reset before summing, so calling this again for the same point overwrites
  // its totals instead of adding to them; the other slots of the summary are left as they are.
  sums[kSumWallWeight] = 0.0;
  sums[kSumWallWeightMoment] = 0.0;
  GeneratedPage page(weight_point_page_name("M_BKV", point));
  begin_point_page(document, page, point);
  page.line("   ┌─┬────────┬────────────────┬────┬─────┐");
  page.line(
      "   │No│  名        称  │   重     量              Ｗ$Sv$Z   │作用長さ│   Ｍ$Swv$Z   │");
  page.line("   │  │                │                          (kN/m)│  ｘ(m) │ (kN･m/m) │");
  page.line("   ├─┼────────┼────────────────┼────┼─────┤");
  for (int j = 0; j < datalib::kBlockSlots; ++j) {
    if (!block_belongs_to_point(j, point)) continue;
    const datalib::WallBlock& b = design.blocks[j];
    const WeightPart& weight = block_weight_results[j].part[kWeightPart];
    const double w = weight_per_metre(j, weight.total_weight);
    // The lever arm is the horizontal distance from the point's x to the centroid, and it may be
    // negative. It is rounded before the moment is taken, so the printed w times the printed arm
    // gives the printed moment: 80.000 × 2.500 = 200.000.
    const double arm = datalib::round_to_thousandth(weight.centroid_x - p.x);
    const double moment = datalib::round_to_thousandth(w * arm);
    // These rows show ΣW / L next to the result w, so the division can be read from the table;
    // other types show w alone.
    if (weighs_whole_length(b.block_type)) {
      page.print("   │ %c│%-16s│%12.3f / %6.3f %10.3f│%8.3f│%10.3f│\n", block_letter(j),
                 b.name.c_str(), weight.total_weight, datalib::member_block_length(b), w, arm,
                 moment);
    } else {
      page.print("   │ %c│%-16s│                      %10.3f│%8.3f│%10.3f│\n", block_letter(j),
                 b.name.c_str(), w, arm, moment);
    }
    // The totals add the rounded per-row values, so the 計 row equals the sum of the rows printed
    // above it.
    sums[kSumWallWeight] += w;
    sums[kSumWallWeightMoment] += moment;
  }
  page.line("   ├─┴────────┼────────────────┼────┼─────┤");
  page.print("   │    計              │                      %10.3f│        │%10.3f│\n",
             sums[kSumWallWeight], sums[kSumWallWeightMoment]);
  page.line("   └──────────┴────────────────┴────┴─────┘");
  page.close();
  return 0;
}

int sum_point_inertia_forces(int point, ReportDocument& document) {
  const datalib::CheckPoint& p = design.check_points[point];
  PlaneForceSummary& sums = plane_force_summaries[point];
  // One coefficient kh applies to every block of the point, and every row prints it.
  const double kh = design.conditions.seismic_coefficients[datalib::kInertiaSeismicCoefficient];
  sums[kSumSeismicInertia] = 0.0;
  sums[kSumSeismicInertiaMoment] = 0.0;
  GeneratedPage page(weight_point_page_name("M_BKH", point));
  begin_point_page(document, page, point);
  page.line("   ┌─┬────────┬─────┬───┬─────┬────┬──────┐");
  page.line(
      "   │No│  名        称  │ Ｗ (kN/m)│  Ｋ$Sh$Z │Ｗ$Sh$Z (kN/m)│  ｙ (m)│Ｍ$Swh$Z(kN･m/m)│");
  page.line("   ├─┼────────┼─────┼───┼─────┼────┼──────┤");
  for (int j = 0; j < datalib::kBlockSlots; ++j) {
    if (!block_belongs_to_point(j, point)) continue;
    const datalib::WallBlock& b = design.blocks[j];
    const WeightPart& weight = block_weight_results[j].part[kWeightPart];
    const double w = weight_per_metre(j, weight.total_weight);
    // With w 80.000 and kh 0.150, wh is 12.000. The arm is vertical, from the point's plane y up
    // to the centroid, so an arm of 3.200 gives a moment of 38.400.
    const double wh = datalib::round_to_thousandth(w * kh);
    const double arm = datalib::round_to_thousandth(weight.centroid_y - p.y);
    const double moment = datalib::round_to_thousandth(wh * arm);
    page.print("   │ %c│%-16s│%10.3f│ %5.3f│  %8.3f│%8.3f│  %10.3f│\n", block_letter(j),
               b.name.c_str(), w, kh, wh, arm, moment);
    // As in the vertical sum, these totals add rounded row values and feed slots 8 and 9 of the
    // point's summary.
    sums[kSumSeismicInertia] += wh;
    sums[kSumSeismicInertiaMoment] += moment;
  }
  page.line("   ├─┴────────┼─────┴───┼─────┼────┼──────┤");
  page.print("   │        計          │                  │  %8.3f│        │  %10.3f│\n",
             sums[kSumSeismicInertia], sums[kSumSeismicInertiaMoment]);
  page.line("   └──────────┴─────────┴─────┴────┴──────┘");
  page.close();
  return 0;
}

}  // namespace wallcalc
