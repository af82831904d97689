// The per-case result files that the host reads to decide whether a wall passes:
// VXQCHK.DAT (stability, toe pressure and bearing capacity against what is required)
// and VXQHSK.DAT (the loads and the reaction at the wall base, for the host's check of
// the bearing capacity under eccentric and inclined load).
//
// The first case of the run (always the normal case) creates both files with their
// heads; every later case appends its block. Each block holds the values of the case
// that has just run, as its stages left them, also when the bearing stage found no
// reaction.
#include <string>
#include <string_view>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/rounding.h"
#include "platform/text_file.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/driver/run_state.h"
#include "wallcalc/driver/stages.h"
#include "wallcalc/driver/switch_files.h"
#include "wallcalc/driver/work_arrays.h"

namespace wallcalc {
namespace {

using datalib::design;

// A result file the host cannot find would let a wall pass unchecked, so a file that
// cannot be written ends the run like a document that cannot be.
platform::TextWriter open_result_file(std::string_view name, int appending) {
  platform::TextWriter out =
      appending != 0 ? platform::append_text_file(name) : platform::create_text_file(name);
  if (!out.is_open()) datalib::fail_on_output_file(name);
  return out;
}

// The tide of a wave-trough case, for the case heads; outside that phase none.
double case_tide_level() {
  return run.trough_phase != 0 ? design.wave.tide_level[run.trough_case] : 0.0;
}
const std::string& case_tide_name() {
  static const std::string kNoTide;
  return run.trough_phase != 0 ? design.wave.tide_name[run.trough_case] : kNoTide;
}

void write_bearing_line(platform::TextWriter& out, int j) {
  const BearingCheckResult& r = bearing_check_result;
  switch (design.sections[j].ground_type) {
    case kSandyGround:
      out.print("0,%8.3f,%8.3f,   0.000,   0.000,   0.000,   0.000\n", r.sandy_capacity[j],
                r.q1_spread[j]);
      break;
    case kSandyOverClay:
      out.print("1,%8.3f,%8.3f,%8.3f,%8.3f,   0.000,   0.000\n", r.sandy_capacity[j],
                r.q1_spread[j], r.allowable_capacity[j], r.lower_q1[j]);
      break;
    case kClayGround:
      out.print("2,   0.000,   0.000,%8.3f,%8.3f,   0.000,   0.000\n", r.allowable_capacity[j],
                r.lower_q1[j]);
      break;
    case kSandyOverImproved:
      out.print("3,%8.3f,%8.3f,   0.000,   0.000,%8.3f,%8.3f\n", r.sandy_capacity[j],
                r.q1_spread[j], r.allowable_capacity[j], r.lower_q1[j]);
      break;
    case kImprovedGround:
      out.print("4,   0.000,   0.000,   0.000,   0.000,%8.3f,%8.3f\n", r.allowable_capacity[j],
                r.q1_spread[j]);
      break;
    default:  // no bearing check for this section
      break;
  }
}

// The cases of the run: the normal one, the seismic one when checked, and each of the
// first three tides checked for the wave trough.
int run_case_count() {
  int count = 1;
  if (design.conditions.seismic_check == 1) ++count;
  if (design.wave.trough_check == 1) {
    for (int tide = 0; tide < 3; ++tide) {
      if (design.wave.tide_checked[tide] == 1) ++count;
    }
  }
  return count;
}

// x of the resultant at the wall base: the centre of the base with HENSHIN, else its
// distance from the edge the reaction is largest at (the heel when reversed).
double resultant_position(double base_width) {
  if (switches.henshin_option != 0) {
    return datalib::round_to_unit(base_width / 2.0, 0.001, datalib::kRoundNearest);
  }
  if (base_reaction.e < 0.0 && switches.reverse_eccentricity_option == 1) {
    return base_reaction.heel_distance;
  }
  return base_reaction.d;
}

}  // namespace

int write_stability_check_file(int appending) {
  platform::TextWriter out = open_result_file("VXQCHK.DAT", appending);
  const datalib::DesignConditions& c = design.conditions;
  const datalib::SafetyFactors& f = design.safety;
  const int n = c.check_point_count;
  const int lc = run.load_case;
  if (appending == 0) {
    out.print("%4d,%4d,%4d,%s\n", n, c.bearing_section_count, c.design_standard - 1,
              c.data_name.c_str());
  }
  out.print("%d\n", case_digit());
  if (run.trough_phase != 0) {
    out.print("%8.3f\n", case_tide_level());
    out.print("%s\n", case_tide_name().c_str());
  } else {
    out.print("0.000\n\n");
  }
  for (int i = 0; i < n; ++i) {
    out.print("%8.3f,%8.3f\n", design.check_points[i].x, design.check_points[i].y);
  }
  // The first value must reach the second and the third the fourth for the wall to pass.
  for (int i = 0; i < n; ++i) {
    const StabilityResult& s = stability_results[i];
    if (c.design_standard < 3) {
      out.print("%8.3f,%8.3f,%8.3f,%8.3f\n", s.sliding_factor, f.sliding_safety_factor[lc],
                s.overturning_factor, f.overturning_safety_factor[lc]);
    } else {
      out.print("%8.3f,%8.3f,%8.3f,%8.3f\n", s.sliding_factor, f.sliding_safety_factor[lc],
                s.allowed_eccentricity, s.eccentricity < 0.0 ? -s.eccentricity : s.eccentricity);
    }
  }
  out.print("%8.3f,%8.3f\n", base_reaction.q1, f.allowable_toe_pressure[lc]);
  for (int j = 0; j < c.bearing_section_count; ++j) write_bearing_line(out, j);
  out.close();
  return 0;
}

int write_bearing_check_file(int appending) {
  platform::TextWriter out = open_result_file("VXQHSK.DAT", appending);
  const datalib::DesignConditions& c = design.conditions;
  const int sections = c.bearing_section_count > 0 ? c.bearing_section_count : 1;
  if (appending == 0) {
    out.print("Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ\n");
    const auto& t = c.run_date_time;
    out.print("%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,%s\n", c.design_standard - 1, run_case_count(),
              sections, t[0], t[1], t[2], t[3], t[4], t[5], c.data_name.c_str());
  }
  const int k = c.check_point_count - 1;
  const PlaneForceSummary& forces = plane_force_summaries[k];
  const double base_width = stability_results[k].base_width;
  const BaseReaction& r = base_reaction;
  for (int s = 0; s < sections; ++s) {
    out.print("%d,%d,%1.3f,%s\n", case_digit(), s, case_tide_level(), case_tide_name().c_str());
    out.print("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,0,0,0,45\n",
              forces[kSumVerticalForce], forces[kSumHorizontalForce], base_width, r.reaction_width,
              resultant_position(base_width), r.e, r.q1, r.q2,
              design.safety.eccentric_inclined_safety_factor[run.load_case]);
  }
  out.close();
  return 0;
}

}  // namespace wallcalc
