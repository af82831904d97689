// Bearing capacity of sandy ground at the bottom of the mound:
// (1/Fs) (beta gamma_b' B' Nr + mound weight Nq) + the overburden beside the mound.
//
// The friction angle only appears on the page: the factors Nr and Nq are given with the
// section. Where the section asks for it, the angle is worked out from the mean N value.
#include <cmath>
#include <string>

#include "datalib/design_data.h"
#include "datalib/output_text.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/bearing/bearing_steps.h"
#include "wallcalc/run/run_state.h"

namespace wallcalc {
namespace {

using datalib::design;

// The mound term of field 11 of the document named output: the mound weight and Nq,
// closing the bracket of the form.
std::string mound_term(std::string_view output, const WaterSplit& mound, double moist,
                       double submerged, double ds1, double nq) {
  switch (mound.state) {
    case WaterState::kSubmerged:
      return datalib::format_output(output, "%6.3fx%6.3fx%6.2f)", submerged, ds1, nq);
    case WaterState::kSplit:
      return datalib::format_output(output, "(%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)", moist, mound.dry,
                                    submerged, mound.submerged, nq);
    case WaterState::kDry:
      break;
  }
  return datalib::format_output(output, "%6.3fx%6.3fx%6.2f)", moist, ds1, nq);
}

}  // namespace

int check_sandy_ground_bearing(ReportDocument& doc, int k, int j) {
  const datalib::BearingSection& s = design.sections[j];
  const double fs = design.safety.sandy_bearing_safety_factor[run.load_case];
  const double y0 = base_elevation(k);
  const double ds1 = s.embedment_depth[0];
  const double ds2 = s.embedment_depth[1];
  const double ga = s.mound_unit_weight[0];
  const double ga_sub = s.mound_unit_weight[1];
  const double gb_sub = s.subsoil_unit_weight[1];
  const double gc = s.cover_unit_weight[0];
  const double gc_sub = s.cover_unit_weight[1];
  BearingCheckResult& r = bearing_check_result;
  const double spread = r.spread_width[j];

  const WaterSplit mound = split_layer_at_water(ds1, y0);
  // The cover beside the mound reaches DS2 above the bearing layer.
  const WaterSplit cover = split_layer_at_water(ds2, y0 - ds1 + ds2);
  r.sandy_capacity[j] =
      round_down_to_thousandth((1.0 / fs) * (s.shape_factor * gb_sub * spread * s.factor_nr +
                                             mound.weight(ga, ga_sub) * s.factor_nq) +
                               cover.weight(gc, gc_sub));

  const int code = s.friction_angle_formula;
  if (has_friction_angle_formula(code)) {
    doc.form_with_drawing("VXQ_JBS3.PFM", "VXQ_JBS3.PZK");
    doc.field_printf(0, "%5.1f", s.mean_n_value);
    doc.field_printf(1, "%3d", friction_formula_a(code));
    doc.field_printf(2, "%3d", friction_formula_d(code));
    doc.field_printf(3, "%4.1f", friction_angle_from_n_value(code, s.mean_n_value));
  } else {
    doc.form("VXQ_JBS1.PFM");
  }
  doc.field_printf(4, "%3.0f", s.friction_angle);
  doc.field_printf(5, "%6.2f", s.factor_nr);
  doc.field_printf(6, "%6.2f", s.factor_nq);
  doc.field_printf(7, "%3.1f", s.shape_factor);
  doc.field_printf(8, "%4.1f", fs);
  doc.field_printf(9, "%6.3f", gb_sub);
  doc.field_printf(10, "%6.3f", spread);
  doc.field(11, mound_term(doc.name(), mound, ga, ga_sub, ds1, s.factor_nq));
  doc.field(12, weight_terms(doc.name(), cover, gc, gc_sub, ds2));
  doc.field_printf(14, "%8.3f", r.sandy_capacity[j]);
  doc.field_printf(15, "%7.3f", r.q1_spread[j]);
  write_check_result(doc, 16, r.q1_spread[j], r.sandy_capacity[j]);
  return 0;
}

}  // namespace wallcalc
