// The spread of the base reaction: through the mound to the bearing layer (B', q1',
// q2'), and on through the sand layer to the lower layer of clay or improved ground
// (B''), either from the bearing layer (one-term form) or from the base in one go
// through both layers (layered form, JIBAN line 4).
//
// The reaction spreads at 30 degrees plus the load inclination in front and 30 degrees
// minus it at the back; the spread values take the weight of the layers above on top.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/bearing/bearing_steps.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {
namespace {

using datalib::design;

// Two unit weights closer than this count as one in the layered form.
constexpr double kSameUnitWeight = 0.0001;

void write_forces_and_angles(ReportDocument& doc, const SpreadAngles& angles, int k) {
  if (angles.uniform_case) return;
  const PlaneForceSummary& forces = plane_force_summaries[k];
  doc.field_printf(2, "%8.3f", forces[kSumHorizontalForce]);
  doc.field_printf(3, "%8.3f", forces[kSumVerticalForce]);
  doc.field_printf(4, "%5.1f", angles.front_degrees);
  doc.field_printf(13, "%5.1f", angles.back_degrees);
}

// The lower layer of a section with two: clay or improved ground.
const char* lower_layer_label(const datalib::BearingSection& s) {
  return datalib::has_clay_layer(s) ? "[粘性土地盤]" : "[ＳＣＰ改良地盤]";
}

struct WeightTerm {
  double unit_weight;
  double thickness;
};

}  // namespace

int write_load_spread_fields(ReportDocument& doc, int k, int j) {
  const datalib::BearingSection& s = design.sections[j];
  const SpreadAngles angles = spread_angles();
  // Every section starts here, so no later step (nor the ground reaction diagram) meets
  // an angle past the horizontal.
  refuse_spread_past_horizontal(angles, j);
  const double b = base_reaction.reaction_width;
  const double y0 = base_elevation(k);
  // Clay lies right below the mound: the reaction spreads through DN1 to it. The
  // section keeps its DS1 as read; the clay bearing and the ground reaction diagram
  // take DN1 themselves.
  const double ds1 = datalib::section_ground_type(s) == datalib::GroundType::kClay
                         ? s.lower_embedment_depth[0]
                         : s.embedment_depth[0];
  BearingCheckResult& r = bearing_check_result;

  const double spread = round_to_thousandth(angles.factor * ds1 + b);
  const WaterSplit mound = split_layer_at_water(ds1, y0);
  const double weight = mound.weight(s.mound_unit_weight[0], s.mound_unit_weight[1]);
  r.spread_width[j] = spread;
  r.q1_spread[j] = round_up_to_thousandth((b / spread) * base_reaction.q1 + weight);
  r.q2_spread[j] = round_up_to_thousandth((b / spread) * base_reaction.q2 + weight);

  write_spread_form(doc, angles);
  doc.field_printf(0, "%7.3f", y0 - ds1);
  // The layer right below the mound.
  const std::optional<datalib::GroundType> type = datalib::section_ground_type(s);
  doc.field(1, type == datalib::GroundType::kClay       ? "[粘性土地盤]"
               : type == datalib::GroundType::kImproved ? "[ＳＣＰ改良地盤]"
                                                        : "[砂質土地盤]");
  write_forces_and_angles(doc, angles, k);
  doc.field_printf(5, "%6.3f", b);
  doc.field_printf(6, "%6.3f", ds1);
  doc.field_printf(7, "%6.3f", spread);
  doc.field_printf(8, "%7.3f", base_reaction.q1);
  doc.field(9,
            weight_terms(doc.name(), mound, s.mound_unit_weight[0], s.mound_unit_weight[1], ds1));
  doc.field_printf(10, "%7.3f", r.q1_spread[j]);
  doc.field_printf(11, "%7.3f", base_reaction.q2);
  doc.field_printf(12, "%7.3f", r.q2_spread[j]);

  if (datalib::section_ground_type(s) == datalib::GroundType::kClay) {
    r.lower_q1[j] = r.q1_spread[j];
    r.lower_q2[j] = r.q2_spread[j];
    r.lower_spread_width[j] = spread;
  }
  return 0;
}

int write_lower_layer_spread_fields(ReportDocument& doc, int k, int j) {
  const datalib::BearingSection& s = design.sections[j];
  const SpreadAngles angles = spread_angles();
  const double y0 = base_elevation(k);
  const double ds1 = s.embedment_depth[0];
  const double dn1 = s.lower_embedment_depth[0];
  BearingCheckResult& r = bearing_check_result;
  const double upper = r.spread_width[j];

  const double lower = round_to_thousandth(angles.factor * dn1 + upper);
  const WaterSplit sand = split_layer_at_water(dn1, y0 - ds1);
  const double weight = sand.weight(s.subsoil_unit_weight[0], s.subsoil_unit_weight[1]);
  r.lower_spread_width[j] = lower;
  r.lower_q1[j] = round_up_to_thousandth((upper / lower) * r.q1_spread[j] + weight);
  r.lower_q2[j] = round_up_to_thousandth((upper / lower) * r.q2_spread[j] + weight);

  write_spread_form(doc, angles);
  doc.field_printf(0, "%7.3lf", y0 - ds1 - dn1);
  doc.field(1, lower_layer_label(s));
  write_forces_and_angles(doc, angles, k);
  doc.field_printf(5, "%6.3f", upper);
  doc.field_printf(6, "%6.3f", dn1);
  doc.field_printf(7, "%6.3f", lower);
  doc.field_printf(8, "%7.3f", r.q1_spread[j]);
  doc.field(
      9, weight_terms(doc.name(), sand, s.subsoil_unit_weight[0], s.subsoil_unit_weight[1], dn1));
  doc.field_printf(10, "%7.3f", r.lower_q1[j]);
  doc.field_printf(11, "%7.3f", r.q2_spread[j]);
  doc.field_printf(12, "%7.3f", r.lower_q2[j]);
  return 0;
}

// The weight over the lower layer as one to three products, by where the water
// stands: above the base, in the mound, in the sand layer or below both. Layers of one
// unit weight on the same side of the water are printed as one product.
int write_lower_layer_spread_fields_layered(ReportDocument& doc, int k, int j) {
  const datalib::BearingSection& s = design.sections[j];
  const SpreadAngles angles = spread_angles();
  const double b = base_reaction.reaction_width;
  const double y0 = base_elevation(k);
  const double ds1 = s.embedment_depth[0];
  const double dn1 = s.lower_embedment_depth[0];
  const double z2 = y0 - ds1 - dn1;
  const double rwl = residual_water_level();
  const double ga = s.mound_unit_weight[0];
  const double ga_sub = s.mound_unit_weight[1];
  const double gb = s.subsoil_unit_weight[0];
  const double gb_sub = s.subsoil_unit_weight[1];
  BearingCheckResult& r = bearing_check_result;

  std::vector<WeightTerm> terms;
  if (rwl > y0) {
    if (std::fabs(ga_sub - gb_sub) >= kSameUnitWeight) {
      terms = {{ga_sub, ds1}, {gb_sub, dn1}};
    } else {
      terms = {{ga_sub, ds1 + dn1}};
    }
  } else if (rwl > y0 - ds1) {
    if (std::fabs(ga_sub - gb_sub) >= kSameUnitWeight) {
      terms = {{ga, y0 - rwl}, {ga_sub, rwl - (y0 - ds1)}, {gb_sub, dn1}};
    } else {
      terms = {{ga, y0 - rwl}, {ga_sub, rwl - z2}};
    }
  } else if (rwl > z2) {
    if (std::fabs(ga - gb) >= kSameUnitWeight) {
      terms = {{ga, ds1}, {gb, y0 - ds1 - rwl}, {gb_sub, rwl - z2}};
    } else {
      terms = {{ga, y0 - rwl}, {gb_sub, rwl - z2}};
    }
  } else {
    if (std::fabs(ga - gb) >= kSameUnitWeight) {
      terms = {{ga, ds1}, {gb, dn1}};
    } else {
      terms = {{ga, ds1 + dn1}};
    }
  }
  double weight = 0.0;
  for (const WeightTerm& t : terms) weight += t.unit_weight * t.thickness;

  const double lower = round_to_thousandth(angles.factor * (ds1 + dn1) + b);
  r.lower_spread_width[j] = lower;
  r.lower_q1[j] = round_up_to_thousandth((b / lower) * base_reaction.q1 + weight);
  r.lower_q2[j] = round_up_to_thousandth((b / lower) * base_reaction.q2 + weight);

  write_spread_form(doc, angles);
  doc.field_printf(0, "%7.3lf", z2);
  doc.field(1, lower_layer_label(s));
  write_forces_and_angles(doc, angles, k);
  doc.field_printf(5, "%6.3f", b);
  doc.field_printf(6, "%6.3f", ds1 + dn1);
  doc.field_printf(7, "%6.3f", lower);
  doc.field_printf(8, "%7.3f", base_reaction.q1);
  if (terms.size() == 1) {
    doc.field_printf(9, "%6.3fx%6.3f", terms[0].unit_weight, terms[0].thickness);
  } else {
    doc.field_printf(9, "%6.3fx%6.3f+%6.3fx%6.3f", terms[0].unit_weight, terms[0].thickness,
                     terms[1].unit_weight, terms[1].thickness);
  }
  if (terms.size() == 3) {
    doc.field_printf(14, "+%6.3fx%6.3f", terms[2].unit_weight, terms[2].thickness);
  }
  doc.field_printf(10, "%7.3f", r.lower_q1[j]);
  doc.field_printf(11, "%7.3f", base_reaction.q2);
  doc.field_printf(12, "%7.3f", r.lower_q2[j]);
  return 0;
}

}  // namespace wallcalc
