// The per-case result files that the host reads to decide whether a wall passes:
// VXQCHK.DAT (stability, toe pressure and bearing capacity against what is required)
// and VXQHSK.DAT (the loads and the reaction at the wall base, for the host's check of
// the bearing capacity under eccentric and inclined load).
//
// The first case of the run (always the normal case) creates both files with their
// heads; every later case appends its block. Each block holds the values of the case
// that has just run, as its stages left them, also when the bearing stage found no
// reaction.
#include "wallcalc/driver/result_files.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/output_file.h"
#include "datalib/output_text.h"
#include "datalib/rounding.h"
#include "datalib/whole_numbers.h"
#include "platform/text_file.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {
namespace {

using datalib::design;

// A result file the host cannot find would let a wall pass unchecked, so a file that
// cannot be written ends the run like a document that cannot be.
platform::TextWriter open_result_file(std::string_view name, int appending) {
  return appending != 0 ? datalib::append_output_file(name) : datalib::create_output_file(name);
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
      datalib::print_output(out, "0,%8.3f,%8.3f,   0.000,   0.000,   0.000,   0.000\n",
                            r.sandy_capacity[j], r.q1_spread[j]);
      break;
    case kSandyOverClay:
      datalib::print_output(out, "1,%8.3f,%8.3f,%8.3f,%8.3f,   0.000,   0.000\n",
                            r.sandy_capacity[j], r.q1_spread[j], r.allowable_capacity[j],
                            r.lower_q1[j]);
      break;
    case kClayGround:
      datalib::print_output(out, "2,   0.000,   0.000,%8.3f,%8.3f,   0.000,   0.000\n",
                            r.allowable_capacity[j], r.lower_q1[j]);
      break;
    case kSandyOverImproved:
      datalib::print_output(out, "3,%8.3f,%8.3f,   0.000,   0.000,%8.3f,%8.3f\n",
                            r.sandy_capacity[j], r.q1_spread[j], r.allowable_capacity[j],
                            r.lower_q1[j]);
      break;
    case kImprovedGround:
      datalib::print_output(out, "4,   0.000,   0.000,   0.000,   0.000,%8.3f,%8.3f\n",
                            r.allowable_capacity[j], r.q1_spread[j]);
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

// The host counts the design standards from 0. Worked in long long: any int of the
// file, its lowest included, has a predecessor there.
long long host_design_standard() {
  return static_cast<long long>(design.conditions.design_standard) - 1;
}

// A value that is not finite (a stage that overflowed on extreme input), or whose
// whole part lies past the range of int (a division by the last bit of a difference),
// would read to the host as a result: the run ends through the error path instead,
// naming the check point and the quantity.
void require_finite(double value, int point, std::string_view what) {
  const bool finite = std::isfinite(value);
  if (finite && datalib::truncate_if_int(value).has_value()) return;
  std::string text = "検討点";
  text += datalib::check_point_letter(point);
  text += "の";
  text += what;
  if (finite) {
    char shown[64];
    std::snprintf(shown, sizeof shown, " (%.15g) ", value);
    text += shown;
    text += "が範囲外です。\n結果ファイル (VXQCHK.DAT, VXQHSK.DAT) に書けません。";
  } else {
    text += "が数値になりません。";
  }
  datalib::fail_with_error(text);
}

void require_finite_section(double value, int point, int section, std::string_view what) {
  if (std::isfinite(value)) return;
  std::string name = "断面";
  name += section_letter(section);
  name += "の";
  name += what;
  require_finite(value, point, name);
}

// Every value of both files that a stage worked out, before either file is touched,
// so that neither holds a block of a case that has no result.
void require_finite_case_results() {
  const datalib::DesignConditions& c = design.conditions;
  const int k = c.check_point_count - 1;
  for (int i = 0; i < c.check_point_count; ++i) {
    const StabilityResult& s = stability_results[i];
    require_finite(s.sliding_factor, i, "滑動に対する安全率");
    if (c.design_standard < 3) {
      require_finite(s.overturning_factor, i, "転倒に対する安全率");
    } else {
      require_finite(s.allowed_eccentricity, i, "許容偏心量");
      require_finite(s.eccentricity, i, "偏心量");
    }
  }
  if (k < 0) return;
  const BaseReaction& r = base_reaction;
  require_finite(r.q1, k, "地盤反力ｑ1");
  const BearingCheckResult& b = bearing_check_result;
  // The values of each section's line, as write_bearing_line prints them.
  for (int j = 0; j < c.bearing_section_count; ++j) {
    auto sandy = [&] {
      require_finite_section(b.sandy_capacity[j], k, j, "砂質土地盤の支持力");
      require_finite_section(b.q1_spread[j], k, j, "支持層の地盤反力");
    };
    auto lower = [&] {
      require_finite_section(b.allowable_capacity[j], k, j, "許容支持力");
      require_finite_section(b.lower_q1[j], k, j, "下層の地盤反力");
    };
    switch (design.sections[j].ground_type) {
      case kSandyGround:
        sandy();
        break;
      case kSandyOverClay:
      case kSandyOverImproved:
        sandy();
        lower();
        break;
      case kClayGround:
        lower();
        break;
      case kImprovedGround:
        require_finite_section(b.allowable_capacity[j], k, j, "許容支持力");
        require_finite_section(b.q1_spread[j], k, j, "支持層の地盤反力");
        break;
      default:
        break;
    }
  }
  const PlaneForceSummary& forces = plane_force_summaries[k];
  require_finite(forces[kSumVerticalForce], k, "鉛直力ΣＶ");
  require_finite(forces[kSumHorizontalForce], k, "水平力ΣＨ");
  const double base_width = stability_results[k].base_width;
  require_finite(base_width, k, "底面幅Ｂ");
  require_finite(r.reaction_width, k, "地盤反力の分布幅ｂ'");
  require_finite(resultant_position(base_width), k, "合力の作用位置ｘ");
  require_finite(r.e, k, "偏心量ｅ");
  require_finite(r.q2, k, "地盤反力ｑ2");
}

}  // namespace

int write_stability_check_file(int appending) {
  require_finite_case_results();
  platform::TextWriter out = open_result_file("VXQCHK.DAT", appending);
  const datalib::DesignConditions& c = design.conditions;
  const datalib::SafetyFactors& f = design.safety;
  const int n = c.check_point_count;
  const int lc = run.load_case;
  if (appending == 0) {
    datalib::print_output(out, "%4d,%4d,%4lld,%s\n", n, c.bearing_section_count,
                          host_design_standard(), c.data_name.c_str());
  }
  datalib::print_output(out, "%d\n", case_digit());
  if (run.trough_phase != 0) {
    datalib::print_output(out, "%8.3f\n", case_tide_level());
    datalib::print_output(out, "%s\n", case_tide_name().c_str());
  } else {
    datalib::print_output(out, "0.000\n\n");
  }
  for (int i = 0; i < n; ++i) {
    datalib::print_output(out, "%8.3f,%8.3f\n", design.check_points[i].x, design.check_points[i].y);
  }
  // The first value must reach the second and the third the fourth for the wall to pass.
  for (int i = 0; i < n; ++i) {
    const StabilityResult& s = stability_results[i];
    if (c.design_standard < 3) {
      datalib::print_output(out, "%8.3f,%8.3f,%8.3f,%8.3f\n", s.sliding_factor,
                            f.sliding_safety_factor[lc], s.overturning_factor,
                            f.overturning_safety_factor[lc]);
    } else {
      datalib::print_output(out, "%8.3f,%8.3f,%8.3f,%8.3f\n", s.sliding_factor,
                            f.sliding_safety_factor[lc], s.allowed_eccentricity,
                            s.eccentricity < 0.0 ? -s.eccentricity : s.eccentricity);
    }
  }
  datalib::print_output(out, "%8.3f,%8.3f\n", base_reaction.q1, f.allowable_toe_pressure[lc]);
  for (int j = 0; j < c.bearing_section_count; ++j) write_bearing_line(out, j);
  datalib::close_output_file(out);
  return 0;
}

int write_bearing_check_file(int appending) {
  require_finite_case_results();
  platform::TextWriter out = open_result_file("VXQHSK.DAT", appending);
  const datalib::DesignConditions& c = design.conditions;
  const int sections = c.bearing_section_count > 0 ? c.bearing_section_count : 1;
  if (appending == 0) {
    datalib::print_output(out, "Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ\n");
    const auto& t = c.run_date_time;
    datalib::print_output(out, "%4lld,%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,%s\n", host_design_standard(),
                          run_case_count(), sections, t[0], t[1], t[2], t[3], t[4], t[5],
                          c.data_name.c_str());
  }
  const int k = c.check_point_count - 1;
  const PlaneForceSummary& forces = plane_force_summaries[k];
  const double base_width = stability_results[k].base_width;
  const BaseReaction& r = base_reaction;
  for (int s = 0; s < sections; ++s) {
    datalib::print_output(out, "%d,%d,%1.3f,%s\n", case_digit(), s, case_tide_level(),
                          case_tide_name().c_str());
    datalib::print_output(out, "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,0,0,0,45\n",
                          forces[kSumVerticalForce], forces[kSumHorizontalForce], base_width,
                          r.reaction_width, resultant_position(base_width), r.e, r.q1, r.q2,
                          design.safety.eccentric_inclined_safety_factor[run.load_case]);
  }
  datalib::close_output_file(out);
  return 0;
}

}  // namespace wallcalc
