// Allowable bearing capacity of ground improved by sand compaction piles, below the
// mound (ground type 5) or below a sand layer (type 4): the sand pile part over the
// replacement ratio alpha, the clay part over the rest (1 - alpha), and the overburden.
#include <cstdio>

#include "datalib/design_data.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/bearing/bearing_steps.h"
#include "wallcalc/run/run_state.h"

namespace wallcalc {
namespace {

using datalib::design;

// Where the water stands over the improved ground, for the weight G of the layers above
// it; each case is chosen with a water level at a layer's bottom counting as dry.
enum class PileWater {
  kSubmerged,  // above the base
  kInMound,    // inside the mound
  kInSand,     // inside the sand layer (type 4)
  kDry,        // at or below the improved ground's top
};

// The weight G over the improved ground per unit area, with the dry thicknesses the page prints;
// mound_dry and sand_dry stay 0 where no part of that layer lies above the water, and sand_dry is
// always 0 for type 5.
struct PileWeight {
  PileWater water = PileWater::kDry;
  double weight = 0.0;
  double mound_dry = 0.0;  // the parts of the mound and the sand layer above the water
  double sand_dry = 0.0;
};

// Type 5 takes the mound alone, split at the water; type 4 adds the sand layer DN1 and compares
// the residual water level with the base y0, the mound bottom y0 - DS1 and the sand bottom y0 -
// DS1 - DN1 in turn. Example: y0 = 0, DS1 = 2, DN1 = 3, RWL = -3 gives kInSand, sand_dry 1 and G =
// 2 ga + 1 gb + 2 gb'.
PileWeight weight_over_improved_ground(const datalib::BearingSection& s, double y0) {
  const double rwl = residual_water_level();
  const double ds1 = s.embedment_depth[0];
  const double dn1 = s.lower_embedment_depth[0];
  const double ga = s.mound_unit_weight[0];
  const double ga_sub = s.mound_unit_weight[1];
  PileWeight p;
  if (datalib::section_ground_type(s) == datalib::GroundType::kImproved) {
    const WaterSplit mound = split_layer_at_water(ds1, y0, true);
    // A split mound maps to kInMound; anything not submerged and not split maps to kDry.
    p.water = mound.state == WaterState::kSubmerged ? PileWater::kSubmerged
              : mound.state == WaterState::kSplit   ? PileWater::kInMound
                                                    : PileWater::kDry;
    p.mound_dry = mound.dry;
    p.weight = mound.weight(ga, ga_sub);
    return p;
  }
  const double gb = s.subsoil_unit_weight[0];
  const double gb_sub = s.subsoil_unit_weight[1];
  // With RWL exactly at y0 this branch is skipped, and kInMound follows with mound_dry 0, which
  // gives the same weight as the submerged case.
  if (rwl > y0) {
    p.water = PileWater::kSubmerged;
    p.weight = ga_sub * ds1 + gb_sub * dn1;
  } else if (rwl > y0 - ds1) {
    p.water = PileWater::kInMound;
    p.mound_dry = y0 - rwl;
    p.weight = ga * p.mound_dry + ga_sub * (ds1 - p.mound_dry) + gb_sub * dn1;
  } else if (rwl > y0 - ds1 - dn1) {
    p.water = PileWater::kInSand;
    p.mound_dry = ds1;
    p.sand_dry = y0 - ds1 - rwl;
    p.weight = ga * ds1 + gb * p.sand_dry + gb_sub * (dn1 - p.sand_dry);
  } else {
    p.mound_dry = ds1;
    p.sand_dry = dn1;
    p.weight = ga * ds1 + gb * dn1;
  }
  return p;
}

// Picks the form by how many unit-weight products G needs, fills fields 0 to 7, which every form
// shares, then writes G from field 8 on and cp after it.
void write_sand_pile_page(ReportDocument& doc, const datalib::BearingSection& s,
                          const PileWeight& p, double fs, double width, double cp) {
  const double ds1 = s.embedment_depth[0];
  const double dn1 = s.lower_embedment_depth[0];
  const double ga = s.mound_unit_weight[0];
  const double ga_sub = s.mound_unit_weight[1];
  const double gb = s.subsoil_unit_weight[0];
  const double gb_sub = s.subsoil_unit_weight[1];
  const double nqs = s.pile_factor_nq;
  const bool type5 = datalib::section_ground_type(s) == datalib::GroundType::kImproved;
  // SCP0 takes one layer in one state, SCP1 two products, SCP5 three.
  const char* form = "VXQ_SCP1.PFM";
  // Type 5 with the water outside the mound needs one product, and type 4 with the water in the
  // mound or the sand layer needs three; the rest need two: type 5 split, type 4 submerged or dry.
  if (type5 && p.water != PileWater::kInMound) form = "VXQ_SCP0.PFM";
  if (!type5 && (p.water == PileWater::kInMound || p.water == PileWater::kInSand)) {
    form = "VXQ_SCP5.PFM";
  }
  doc.form(form);
  doc.field_printf(0, "%5.1f", s.pile_friction_angle);
  doc.field_printf(1, "%6.2f", s.pile_factor_nr);
  doc.field_printf(2, "%6.2f", nqs);
  // The constant 0.5 of the pile width term, as it enters cp.
  doc.field(3, "0.5");
  doc.field_printf(4, "%4.1f", fs);
  doc.field_printf(5, "%4.2f", s.replacement_ratio);
  doc.field_printf(6, "%6.3f", s.pile_unit_weight);
  doc.field_printf(7, "%6.3f", width);

  const char* two_products = "%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)";
  if (type5) {
    switch (p.water) {
      case PileWater::kSubmerged:
      case PileWater::kDry:
        doc.field_printf(8, "%6.3f", p.water == PileWater::kSubmerged ? ga_sub : ga);
        doc.field_printf(9, "%6.3f", ds1);
        // The one-product form takes cp in field 10; every other form takes it in field 12.
        doc.field_printf(10, "%8.3f", cp);
        return;
      default:
        doc.field_printf(8, two_products, ga, p.mound_dry, ga_sub, ds1 - p.mound_dry, nqs);
        doc.field_printf(12, "%8.3f", cp);
        return;
    }
  }
  // The second and third products with Nq, written after the first product of the three-product
  // form in field 8.
  const char* last_two = "+%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)";
  switch (p.water) {
    case PileWater::kSubmerged:
      doc.field_printf(8, two_products, ga_sub, ds1, gb_sub, dn1, nqs);
      break;
    case PileWater::kInMound:
      doc.field_printf(8, "%6.3fx%6.3f", ga, p.mound_dry);
      doc.field_printf(9, last_two, ga_sub, ds1 - p.mound_dry, gb_sub, dn1, nqs);
      break;
    case PileWater::kInSand:
      doc.field_printf(8, "%6.3fx%6.3f", ga, ds1);
      doc.field_printf(9, last_two, gb, p.sand_dry, gb_sub, dn1 - p.sand_dry, nqs);
      break;
    case PileWater::kDry:
      doc.field_printf(8, two_products, ga, ds1, gb, dn1, nqs);
      break;
  }
  doc.field_printf(12, "%8.3f", cp);
}

}  // namespace

// Stores qa = cp + cc + overburden in allowable_capacity[j], writes the sand pile page, the clay
// page and the summary SCP4, and checks the acting stress against qa. It reads the spread widths
// and stresses of section j, so the load spread steps for that section must have run.
int check_improved_ground_bearing(ReportDocument& doc, int k, int j) {
  const datalib::BearingSection& s = design.sections[j];
  const double fs = design.safety.improved_bearing_safety_factor[run.load_case];
  const double y0 = base_elevation(k);
  const bool type5 = datalib::section_ground_type(s) == datalib::GroundType::kImproved;
  const double ds1 = s.embedment_depth[0];
  const double dn1 = s.lower_embedment_depth[0];
  const double alpha = s.replacement_ratio;
  const double increase = s.clay_cohesion_increase;
  BearingCheckResult& r = bearing_check_result;
  // Type 5 bears right under the mound and takes B'; type 4 takes B'' spread through the sand
  // layer, and its top lies DN1 lower.
  const double width = type5 ? r.spread_width[j] : r.lower_spread_width[j];
  const double top = type5 ? y0 - ds1 : y0 - ds1 - dn1;

  const PileWeight pile = weight_over_improved_ground(s, y0);
  // Example: alpha 0.5, Fs 2, pile unit weight 10, width 4, Nr 20, G 30, Nq 10 gives 0.5 x (400 +
  // 300) / 2 = 175.000.
  const double cp = round_to_thousandth(
      (1.0 / fs) * alpha *
      (0.5 * s.pile_unit_weight * width * s.pile_factor_nr + pile.weight * s.pile_factor_nq));

  // The cohesion at the improved ground's top; with top below zero it grows, e.g. cohesion 10,
  // increase 2, top -5 gives 20.
  const double c0 = round_to_thousandth(s.clay_cohesion - increase * top);
  const CohesiveFormula formula = choose_cohesive_formula(increase, c0, width);
  // Only the clay share (1 - alpha) of the cohesive capacity counts.
  const double cc =
      round_to_thousandth(cohesive_capacity(formula, increase, c0, width, fs) * (1.0 - alpha));

  // Type 5: the mound material beside the mound down to the improved ground; type 4:
  // the cover over the sand layer.
  const double cover_depth = type5 ? s.embedment_depth[1] : s.lower_embedment_depth[1];
  const double moist = type5 ? s.mound_unit_weight[0] : s.cover_unit_weight[0];
  const double submerged = type5 ? s.mound_unit_weight[1] : s.cover_unit_weight[1];
  // The cover layer reaches cover_depth above the improved ground's top, so it is split at the
  // water from that height down.
  const WaterSplit cover = split_layer_at_water(cover_depth, top + cover_depth);
  const double overburden = cover.weight(moist, submerged);
  // qa rounds down, while the acting stresses from the spread steps round up.
  r.allowable_capacity[j] = round_down_to_thousandth(cp + cc + overburden);
  const double qa = r.allowable_capacity[j];

  write_sand_pile_page(doc, s, pile, fs, width, cp);

  // The ratio formula needs its case line and its factors alpha1 and beta1 on SCP3; otherwise SCP2
  // shows only c0 and alpha.
  if (formula.ratio_formula) {
    doc.form("VXQ_SCP3.PFM");
    doc.field(0, formula.case_line);
    doc.field_printf(1, "%5.3f", formula.alpha1);
    doc.field_printf(2, "%4.2f", formula.beta1);
    doc.field_printf(3, "%4.1f", fs);
    doc.field_printf(4, "%6.3f", increase);
    doc.field_printf(5, "%6.3f", width);
    doc.field_printf(6, "%7.3f", c0);
    doc.field_printf(7, "%5.3f", alpha);
    doc.field_printf(8, "%8.3f", cc);
  } else {
    doc.form("VXQ_SCP2.PFM");
    doc.field_printf(0, "%4.1f", fs);
    doc.field_printf(1, "%6.3f", c0);
    doc.field_printf(2, "%4.2f", alpha);
    doc.field_printf(3, "%8.3f", cc);
  }

  // The stress that acts on the improved ground: q1 spread through the mound for type 5, and on
  // through the sand layer for type 4.
  const double acting = type5 ? r.q1_spread[j] : r.lower_q1[j];
  doc.form("VXQ_SCP4.PFM");
  doc.field_printf(0, "%8.3f", cp);
  doc.field_printf(1, "%8.3f", cc);
  doc.field(2, weight_terms(doc.name(), cover, moist, submerged, cover_depth, " + "));
  doc.field_printf(4, "%8.3f", qa);
  doc.field_printf(5, "%7.3f", acting);
  // The verdict goes from field 6 on, after qa and the acting stress.
  write_check_result(doc, 6, acting, qa);
  return 0;
}

}  // namespace wallcalc
