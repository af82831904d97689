// Allowable bearing capacity of clay ground, below the mound (ground type 3) or below a
// sand layer (type 2): (1/Fs) (alpha1 k B'' + beta1 c0) + overburden, where c0 is the
// cohesion at the top of the clay and k its increase with depth; the factors by the
// ratio H/B = c0 / k / B'' or, under design standard 1, the practical formula.
#include <cstdio>

#include "datalib/design_data.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/bearing/bearing_steps.h"
#include "wallcalc/run/run_state.h"

namespace wallcalc {

using datalib::design;

int check_clay_ground_bearing(ReportDocument& doc, int k, int j) {
  const datalib::BearingSection& s = design.sections[j];
  const double fs = design.safety.clay_bearing_safety_factor[run.load_case];
  const double y0 = base_elevation(k);
  const double dn1 = s.lower_embedment_depth[0];
  const double dn2 = s.lower_embedment_depth[1];
  const double gc = s.cover_unit_weight[0];
  const double gc_sub = s.cover_unit_weight[1];
  const double increase = s.cohesion_increase;
  BearingCheckResult& r = bearing_check_result;
  const double width = r.lower_spread_width[j];

  // Clay right below the mound has its top at DN1 below the base, as the load spread
  // takes it; below a sand layer, at DS1 + DN1.
  const double top = datalib::section_ground_type(s) == datalib::GroundType::kClay
                         ? y0 - dn1
                         : y0 - s.embedment_depth[0] - dn1;
  // The cohesion is given at elevation 0 and grows by k per metre of depth.
  const double c0 = round_to_thousandth(s.cohesion - increase * top);
  const WaterSplit cover = split_layer_at_water(dn2, top + dn2);
  const double overburden = cover.weight(gc, gc_sub);

  const CohesiveFormula formula = choose_cohesive_formula(increase, c0, width);
  r.allowable_capacity[j] =
      round_down_to_thousandth(cohesive_capacity(formula, increase, c0, width, fs) + overburden);
  const double qa = r.allowable_capacity[j];

  if (formula.ratio_formula) {
    doc.form("VXQ_JBS5.PFM");
    doc.field(0, formula.case_line);
    doc.field_printf(1, "%5.3f", formula.alpha1);
    doc.field_printf(2, "%4.2f", formula.beta1);
    doc.field_printf(3, "%4.2f", fs);
    doc.field_printf(4, "%6.3f", increase);
    doc.field_printf(5, "%6.3f", width);
    doc.field_printf(6, "%7.3f", c0);
    doc.field(7, weight_terms(doc.name(), cover, gc, gc_sub, dn2));
    doc.field_printf(9, "%8.3f", qa);
  } else {
    doc.form("VXQ_JBS4.PFM");
    doc.field_printf(0, "%4.2f", fs);
    doc.field_printf(1, "%6.3f", c0);
    doc.field(2, weight_terms(doc.name(), cover, gc, gc_sub, dn2));
    doc.field_printf(4, "%8.3f", qa);
  }

  doc.form("VXQ_JBS6.PFM");
  doc.field_printf(0, "%7.3f", r.lower_q1[j]);
  doc.field_printf(1, "%8.3f", qa);
  write_check_result(doc, 2, r.lower_q1[j], qa);
  return 0;
}

}  // namespace wallcalc
