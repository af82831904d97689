// The state of the bearing stage for the tests.
#include "tests/support/bearing_fixture.h"

#include "wallcalc/driver/run_records.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace testing_support {

using datalib::design;

// Run records are cleared first, and only then are the fixed conditions written, so a test always
// starts from the same run state. Each two-value pair below holds one value per load case, in the
// order of case_titles.
void reset_bearing_state() {
  wallcalc::reset_run_records();
  design.conditions.data_name = "TEST01";
  design.conditions.run_date_time = {8, 3, 5, 9, 7, 3};
  design.conditions.design_standard = 2;
  design.conditions.check_point_count = 1;
  design.conditions.water_levels[datalib::kResidualWaterLevel] = 0.5;
  // Only check point 0 is given an elevation, which matches check_point_count of 1.
  design.check_points[0].y = -10.0;
  design.safety.allowable_toe_pressure = {500.0, 600.0};
  design.safety.sandy_bearing_safety_factor = {2.5, 1.5};
  design.safety.clay_bearing_safety_factor = {2.5, 1.5};
  design.safety.improved_bearing_safety_factor = {2.5, 1.5};
  wallcalc::run.case_titles = {"〈常  時〉", "〈地震時〉"};
  wallcalc::run.chapter_number = 2;
  wallcalc::run.section_number = 6;
  wallcalc::switches.reverse_eccentricity_option = 1;
  // One force summary and one stability result for each of the two cases, value-initialised.
  // set_wall_base writes index 0 of both, so it must be called after this reset.
  wallcalc::plane_force_summaries.assign(2, wallcalc::PlaneForceSummary{});
  wallcalc::stability_results.assign(2, wallcalc::StabilityResult{});
}

void set_wall_base(const WallBase& base) {
  // Only the first case is filled. The four sums go into the summary by their slot constants, for
  // example v = 500 into kSumVerticalForce.
  wallcalc::PlaneForceSummary& g = wallcalc::plane_force_summaries[0];
  g[wallcalc::kSumVerticalForce] = base.v;
  g[wallcalc::kSumHorizontalForce] = base.h;
  g[wallcalc::kSumResistingMoment] = base.resisting;
  g[wallcalc::kSumOverturningMoment] = base.overturning;
  wallcalc::stability_results[0].base_width = base.base_width;
}

datalib::BearingSection sandy_section() {
  // Fields not set below keep the defaults of BearingSection.
  datalib::BearingSection s;
  s.ground_type = 1;
  s.mound_unit_weight = {18.0, 10.0};
  s.subsoil_unit_weight = {19.0, 10.0};
  s.cover_unit_weight = {17.0, 10.0};
  s.embedment_depth = {2.0, 1.0};
  s.lower_embedment_depth = {3.0, 1.0};
  s.shape_factor = 0.5;
  s.factor_nr = 20.0;
  s.factor_nq = 25.0;
  s.friction_angle = 35.0;
  s.mean_n_value = 20.0;
  s.friction_angle_formula = 0;
  s.cohesion_increase = 2.0;
  s.cohesion = 20.0;
  s.replacement_ratio = 0.3;
  s.pile_friction_angle = 30.0;
  s.pile_unit_weight = 10.0;
  s.pile_factor_nr = 20.0;
  s.pile_factor_nq = 25.0;
  s.clay_cohesion_increase = 2.0;
  s.clay_cohesion = 20.0;
  return s;
}

void set_sections(std::initializer_list<datalib::BearingSection> sections) {
  int j = 0;
  // Sections are copied from index 0 in the order given. Slots past the last one are left as they
  // were, but the count set below leaves them out. An empty list sets the count to 0.
  for (const datalib::BearingSection& s : sections) design.sections[j++] = s;
  design.conditions.bearing_section_count = j;
}

}  // namespace testing_support
