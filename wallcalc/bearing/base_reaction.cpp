// Base reaction stage: the ground reaction under the wall base from the load totals of
// the last check point, its shape, the toe pressure check, and the bearing capacity
// document VXQ?7HSJ.PDT, to which the foundation bearing check appends its pages.
//
// The distance of the resultant d and the eccentricity e are rounded before the shape
// is chosen from them, so a resultant a hair off the third point falls where its
// printed digits say. Reaction values round up (the safe side), widths to nearest.
#include "wallcalc/bearing/base_reaction.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/levels.h"
#include "datalib/rounding.h"
#include "platform/message_box.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {

BaseReaction base_reaction;

namespace {

using datalib::design;
using datalib::level_below;
using datalib::round_to_thousandth;
using datalib::round_up_to_thousandth;

// The 2/3 of the triangular reactions, as the host's values have it.
constexpr double kTwoThirds = 0.6666666666666666;
// q1 is a multiple of 0.001 and the allowance a decimal from the file: the two may
// print alike yet differ in their last binary digit. Far below the printed 0.001.
constexpr double kPrintedEqual = 1e-9;

// e is rounded to 0.001 while B may carry the last bit of a subtraction (9.7 - 3.7 is
// 5.999999999999999): an e at B/6 within the level noise is at the third point, so the
// shape is the same wherever the wall is drawn.
int distribution_of(double e, double b) {
  if (e > 0.0) return datalib::level_at_or_below(e, b / 6.0) ? kToeTrapezoid : kToeTriangle;
  if (e == 0.0) return kUniform;
  if (e < 0.0 && datalib::level_at_or_below(-b / 6.0, e)) return kHeelTrapezoid;
  return kHeelTriangle;
}

// The resultant behind the heel: the user may go on with the reversed reaction (Yes)
// or stop to change the option (No: the process ends here, without the exit flag and
// before this stage's document exists).
void ask_about_resultant_behind_base(double d, double b) {
  char text[512];
  std::snprintf(
      text, sizeof text,
      "偏心位置が底面幅より後に位置します。\n"
      "このまま偏心方向を逆にして計算する場合[はい]を、\n"
      "等分布として計算する場合は[いいえ]を選択し、オプション設定を変更して再計算して下さい。\n"
      "  X=%1.3f , B=%1.3f",
      d, b);
  if (!platform::message_box_yes_no("Waring", text)) datalib::end_run_answered_no();
}

// The reaction values of the shape, as its formula gives them: a resultant before the
// toe (d < 0) or behind the heel (B - d < 0) gives a negative q1 and a negative width,
// which the result files carry as they stand, so that the host sees the case fail.
// False only when the shape would divide by zero (the resultant exactly on the toe or
// the heel): no value is worked out then.
bool compute_reaction_values(BaseReaction& r, double v) {
  const double b = r.base_width;
  switch (r.reaction_distribution) {
    case kToeTrapezoid:
    case kHeelTrapezoid: {
      r.heel_distance = round_to_thousandth(b - r.d);
      const double ratio = 6.0 * std::fabs(r.e) / b;
      r.q1 = round_up_to_thousandth((ratio + 1.0) * (v / b));
      r.q2 = round_up_to_thousandth((1.0 - ratio) * (v / b));
      r.reaction_width = round_to_thousandth(b);
      return true;
    }
    case kToeTriangle:
      if (r.d == 0.0) return false;
      r.q1 = round_up_to_thousandth((v / r.d) * kTwoThirds);
      r.q2 = 0.0;
      r.reaction_width = round_to_thousandth(3.0 * r.d);
      return true;
    case kUniform:
      r.q1 = round_up_to_thousandth(v / b);
      r.q2 = round_up_to_thousandth(r.q1);
      r.reaction_width = round_to_thousandth(b);
      return true;
    default:  // kHeelTriangle
      // Set also when there is no reaction: it is this case's heel distance. A resultant
      // within the noise of the heel is at the heel, whatever the last bit of B.
      r.heel_distance = round_to_thousandth(b - r.d);
      if (datalib::without_noise(b - r.d) == 0.0) return false;
      r.q1 = round_up_to_thousandth((v / (b - r.d)) * kTwoThirds);
      r.q2 = 0.0;
      r.reaction_width = round_to_thousandth(3.0 * (b - r.d));
      return true;
  }
}

void write_distribution_form(ReportDocument& doc, const BaseReaction& r, double v) {
  switch (r.reaction_distribution) {
    case kToeTrapezoid:
    case kHeelTrapezoid:
      doc.form_with_drawing("VXQ_HSJ1.PFM", "VXQ_HSJ1.PZK");
      doc.field_printf(0, "%6.3f", std::fabs(r.e));
      doc.field_printf(1, "%6.3f", r.base_width);
      doc.field_printf(2, "%8.3f", v);
      doc.field_printf(3, "%8.3f", r.q1);
      doc.field_printf(4, "%8.3f", r.q2);
      break;
    case kToeTriangle:
      doc.form("VXQ_HSJ2.PFM");
      doc.field_printf(0, "%8.3f", v);
      doc.field_printf(1, "%6.3f", r.d);
      doc.field_printf(2, "%8.3f", r.q1);
      doc.field_printf(3, "%6.3f", r.reaction_width);
      break;
    case kUniform:
      doc.form("VXQ_HSJ3.PFM");
      doc.field_printf(0, "%8.3f", v);
      doc.field_printf(1, "%6.3f", r.base_width);
      doc.field_printf(2, "%8.3f", r.q1);
      break;
    default:  // kHeelTriangle
      doc.form("VXQ_HSJ7.PFM");
      doc.field_printf(0, "%8.3f", v);
      doc.field_printf(1, "%6.3f", r.d);
      doc.field_printf(2, "%8.3f", r.q1);
      doc.field_printf(3, "%6.3f", r.reaction_width);
      doc.field_printf(4, "%6.3f", r.base_width);
      doc.field_printf(5, "%6.3f", r.heel_distance);
      break;
  }
}

void write_toe_pressure_check(ReportDocument& doc, double q1, double allowable) {
  doc.form("VXQ_HSJ4.PFM");
  doc.field_printf(0, "%8.3f", q1);
  doc.field_printf(1, "%8.3f", allowable);
  const bool ok = q1 <= allowable + kPrintedEqual;
  doc.field(2, ok ? "≦" : "＞");
  doc.field(3, ok ? "ＯＫ" : "ＯＵＴ");
}

}  // namespace

// Returns -1 when there is no check point (nothing written) or when the case has no
// ground reaction; the driver then skips the ground reaction diagram. The run goes on.
int compute_bearing_capacity_stage() {
  // A case without a reaction computes no bearing section: its result lines must not
  // carry the values of an earlier case.
  clear_foundation_bearing_results();
  const int k = design.conditions.check_point_count - 1;
  if (k < 0) return -1;

  const PlaneForceSummary& forces = plane_force_summaries[k];
  const double v = forces[kSumVerticalForce];
  const double resisting = forces[kSumResistingMoment];
  const double overturning = forces[kSumOverturningMoment];
  const double b = stability_results[k].base_width;
  const int option = switches.reverse_eccentricity_option;

  BaseReaction& r = base_reaction;
  r.base_width = b;
  // Without a vertical load there is no resultant to place, and no ratio is formed.
  r.d = v != 0.0 ? round_to_thousandth((resisting - overturning) / v) : 0.0;
  r.e = round_to_thousandth(b / 2.0 - r.d);
  r.reaction_distribution = distribution_of(r.e, b);

  // Only a base that carries a downward load can have a resultant behind it; one at the
  // heel (d and B one length) is not behind it.
  if (v > 0.0 && b > 0.0 && option == 1 && level_below(b, r.d)) {
    ask_about_resultant_behind_base(r.d, b);
  }
  if (option == 0 &&
      (r.reaction_distribution == kHeelTrapezoid || r.reaction_distribution == kHeelTriangle)) {
    r.reaction_distribution = kUniform;
  }
  // A base of no width carries nothing, and every shape but the toe triangle would
  // divide by it.
  const bool worked_out = b > 0.0 && compute_reaction_values(r, v);
  if (!worked_out) {
    r.q1 = 0.0;
    r.q2 = 0.0;
    r.reaction_width = 0.0;
  }
  // A wall lifted off its base (no downward load) has no reaction, whatever the
  // formulas give; nor has a base under a negative edge value.
  const bool reaction_found = worked_out && v > 0.0 && r.q1 >= 0.0 && r.q2 >= 0.0;

  ReportDocument doc = create_report_document(case_document_name(CaseDocument::kBearing));
  doc.case_title("地盤支持力検討");
  write_document_header(doc);
  doc.page_form_with_drawing(option != 0 ? "VXQ_HSJ5.PFM" : "VXQ_HSJ0.PFM", "VXQ_HSJ0.PZK");
  doc.field_printf(0, "%10.3f", resisting);
  doc.field_printf(1, "%10.3f", overturning);
  doc.field_printf(2, "%8.3f", v);
  doc.field_printf(3, "%6.3f", r.d);
  doc.field_printf(4, "%6.3f", b);
  doc.field_printf(5, "%6.3f", r.e);
  doc.chapter_section_mark(6);
  // Without a reaction the shape's form and the toe check are left out: the check
  // would print OK for a negative q1.
  if (reaction_found) {
    write_distribution_form(doc, r, v);
    write_toe_pressure_check(doc, r.q1, design.safety.allowable_toe_pressure[run.load_case]);
  }

  if (!reaction_found) {
    platform::message_box_ok("error",
                             "壁体底面における地盤反力値がマイナスになりました。    \n"
                             "支持力検討、地盤反力図の帳票作成をキャンセルします。  ");
    doc.end();
    doc.close();
    return -1;
  }
  if (design.conditions.bearing_section_count >= 1) write_foundation_bearing_sections(doc, k);
  doc.end();
  doc.close();
  return 0;
}

}  // namespace wallcalc
