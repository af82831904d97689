// The bearing capacity of the foundation ground under the mound, per bearing section:
// the spread of the base reaction and the capacity by ground type, appended to the
// bearing capacity document of the base reaction stage.
#pragma once

#include <array>

#include "datalib/design_data.h"
#include "wallcalc/run/report_document.h"

namespace wallcalc {

using SectionValues = std::array<double, datalib::kMaxBearingSections>;

// By bearing section; widths in m, the rest in kN/m2. Cleared at the start of every
// case's base reaction stage: a section not computed in the case holds zeros.
struct BearingCheckResult {
  SectionValues spread_width{};        // B' at the bottom of the mound
  SectionValues q1_spread{};           // reaction there under q1, with the mound weight
  SectionValues q2_spread{};           // the same under q2
  SectionValues lower_spread_width{};  // B'' at the lower layer (clay, improved ground)
  SectionValues lower_q1{};
  SectionValues lower_q2{};
  SectionValues sandy_capacity{};      // sandy ground (types 1, 2, 4)
  SectionValues allowable_capacity{};  // qa of clay (types 2, 3) or improved ground (4, 5)
};

extern BearingCheckResult bearing_check_result;

// Clears what the foundation bearing check leaves, the results of every section and
// the load inclination: the base reaction stage does so before it works on a case.
void clear_foundation_bearing_results();

// Appends the inclination, the summary forms and the pages of every section; k is the
// last check point (the wall base).
int write_foundation_bearing_sections(ReportDocument& document, int k);

using datalib::section_letter;

// The steps of one section j.
int write_load_spread_fields(ReportDocument& document, int k, int j);
int write_lower_layer_spread_fields(ReportDocument& document, int k, int j);
int write_lower_layer_spread_fields_layered(ReportDocument& document, int k, int j);
int check_sandy_ground_bearing(ReportDocument& document, int k, int j);
int check_clay_ground_bearing(ReportDocument& document, int k, int j);
int check_improved_ground_bearing(ReportDocument& document, int k, int j);

// The angle of N-value formula code 1 to 5 (0.1 degree): sqrt(a N) + d. Other codes
// have no formula; the section's own angle is taken for them.
bool has_friction_angle_formula(int code);
double friction_angle_from_n_value(int code, double n_value);

// A layer of thickness T, top at elevation Z, split by the residual water level.
enum class WaterState { kSubmerged, kSplit, kDry };
struct WaterSplit {
  WaterState state = WaterState::kDry;
  double dry = 0.0;        // thickness above the water
  double submerged = 0.0;  // thickness below it
  // Weight of the layer: dry thickness by the moist weight, the rest by the submerged.
  double weight(double moist, double submerged_weight) const {
    return moist * dry + submerged_weight * submerged;
  }
};
// lower_end_dry: a water level exactly at the bottom counts as dry rather than split.
// "Exactly": the level is compared as it is given, without the level noise of
// datalib/levels.h.
WaterSplit split_layer_at_water(double thickness, double top, bool lower_end_dry = false);

}  // namespace wallcalc
