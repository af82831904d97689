// The pages of the negative wave pressure and the negative uplift: the field lines of
// the wave's forms, one table page per check point, and slots 12 to 15.
//
// A wave page lists the triangles and rectangles of the profile above the check
// plane; only ends of at least kActingPressure count. The uplift is a triangle under
// the base from the front toe (the point's intensity) to the back toe (zero).
#include <cstdio>

#include "datalib/design_data.h"
#include "datalib/rounding.h"
#include "wallcalc/loads/negative_wave.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {
namespace {

using datalib::design;
using datalib::round_to_thousandth;

// A pressure below this acts on nothing.
constexpr double kActingPressure = 0.00001;

// "$R" values before the first page of a family: the lines the viewer keeps on one page.
constexpr int kNoForceLines = 6;
constexpr int kWaveTableLines = 12;  // the table's frame; the rows come on top
// The uplift table holds a single row, so its line count is fixed rather than grown by rows.
constexpr int kUpliftTableLines = 11;

// Inclusive: a pressure of exactly kActingPressure acts.
bool acts(double pressure) { return pressure >= kActingPressure; }

// The rows of the page: the acting ends of the linear segments and the acting uniform
// segments above the plane.
int acting_rows(const TroughPressureProfile& p) {
  // Counts the rows exactly as write_negative_wave_page prints them. A uniform segment gives at
  // most one row, from its first pressure; a linear one gives up to two, one per acting end. For
  // example, a linear segment with ends 3.0 and 0.0 gives one row.
  int rows = 0;
  for (int j = 0; j < p.segments_above_plane; ++j) {
    if (p.segment_kind[j] == kUniformSegment) {
      rows += acts(p.segment_pressures[j][0]) ? 1 : 0;
    } else {
      rows += (acts(p.segment_pressures[j][0]) ? 1 : 0) + (acts(p.segment_pressures[j][1]) ? 1 : 0);
    }
  }
  return rows;
}

void print_point_line(GeneratedPage& page, const char* indent, int point, const char* tail = "") {
  page.print("%s%c点 < %7.3fm 面 >%s\n", indent, datalib::check_point_letter(point),
             design.check_points[point].y, tail);
}

}  // namespace

// Picks the wave length form by the trough case's wave_length_switch: with 0 the length is shown
// with the depth h and period it came from, otherwise alone. The height form follows, then the
// standing-wave form with its drawing or the uniform form, chosen by uniform_pressure_flag.
int write_negative_wave_fields(ReportDocument& document) {
  const TroughWave& v = trough_wave;
  const int k = run.trough_case;
  const double gw = design.conditions.water_unit_weight;
  if (design.wave.wave_length_switch[k] == 0) {
    document.form("VXQ_HT01.PFM");
    document.field_printf(0, "%7.3f", v.length);
    document.field_printf(1, "%6.3f", v.depth_h);
    document.field_printf(2, "%6.3f", v.period);
  } else {
    document.form("VXQ_HT02.PFM");
    document.field_printf(0, "%7.3f", v.length);
  }
  document.form("VXQ_HT03.PFM");
  document.field_printf(0, "%6.3f", v.wave_height);
  if (v.uniform_pressure_flag == 0) {
    document.form_with_drawing("VXQ_HT04.PFM", "VXQ_HT04.PZK", 25);
    document.field_printf(0, "%6.3f", gw);
    document.field_printf(1, "%6.3f", v.depth_h);
    document.field_printf(2, "%6.3f", v.wave_height);
    document.field_printf(3, "%7.3f", v.length);
    document.field_printf(4, "%6.3f", v.delta0);
    document.field_printf(5, "%7.3f", v.trough_level_pressure);
    document.field_printf(6, "%7.3f", v.seabed_pressure);
  } else {
    document.form("VXQ_HT05.PFM");
    document.field_printf(0, "%6.3f", gw);
    document.field_printf(1, "%6.3f", v.wave_height);
    document.field_printf(2, "%7.3f", v.uniform_pressure);
    // Field 3 stays empty unless wave_pressure_formula is nonzero.
    if (design.wave.wave_pressure_formula != 0) document.field(3, "砕波の場合（ｈ≦２Ｈ）");
  }
  return 0;
}

// Clears the force and moment slots first, so they hold only this page's sums, and stores each
// row's force in segment_forces. Returns -1 when no row acts, leaving both slots at zero.
int write_negative_wave_page(int point, ReportDocument& document) {
  TroughPressureProfile& p = trough_pressure_profiles[point];
  PlaneForceSummary& g = plane_force_summaries[point];
  g[kNegativeWaveForce] = 0.0;
  g[kNegativeWaveForceMoment] = 0.0;
  const int rows = acting_rows(p);
  // Only point 0 reserves lines and writes the heading form, sized from its own rows: 6 lines with
  // none, else rows + 12.
  if (point == 0) {
    document.keep_together(rows == 0 ? kNoForceLines : rows + kWaveTableLines);
    document.form("VXQ_HT06.PFM");
  }
  GeneratedPage page(trough_page_name("M_HAT", point));
  document.form(page.name());
  page.line();
  if (rows == 0) {
    print_point_line(page, "    ", point);
    page.line("     この検討面で負の波圧は作用しない");
    return -1;
  }
  print_point_line(page, "    ", point);
  page.line("   ┌─┬───────────┬─────┬────┬─────┐");
  page.line("   │  │    計   算   式      │ 水平波力 │作用長さ│ ﾓｰﾒﾝﾄ Ｍ$Sp$Z│");
  page.line("   │NO│     波圧強度   高 さ │ Ｐ(kN/m) │  ｙ(m) │ (kN･m/m) │");
  page.line("   ├─┼───────────┼─────┼────┼─────┤");
  const double plane = design.check_points[point].y;
  // Rows are numbered over acting entries only, matching acting_rows.
  int row = 0;
  for (int j = 0; j < p.segments_above_plane; ++j) {
    const double upper = p.segment_levels[j][0];
    const double height = upper - p.segment_levels[j][1];
    if (p.segment_kind[j] == kUniformSegment) {
      const double q = p.segment_pressures[j][0];
      if (!acts(q)) continue;
      // A rectangle: force height × q, acting at the segment's mid level. For example, levels 2.0
      // and 1.0 over plane 0.0 with q 5.0 give force 5.000, arm 1.500 and moment 7.500.
      const double force = round_to_thousandth(height * q);
      const double arm = round_to_thousandth((upper + p.segment_levels[j][1]) / 2.0 - plane);
      // The moment is taken from the already rounded arm and force, and the totals sum these
      // rounded values.
      const double moment = round_to_thousandth(arm * force);
      p.segment_forces[j][0] = force;
      g[kNegativeWaveForce] += force;
      g[kNegativeWaveForceMoment] += moment;
      page.print("   │%2d│     %7.3f x%7.3f │  %8.3f│ %7.3f│%10.3f│\n", ++row, q, height, force,
                 arm, moment);
      continue;
    }
    for (int end = 0; end < 2; ++end) {
      const double q = p.segment_pressures[j][end];
      if (!acts(q)) continue;
      // The triangle under the upper end has its centroid a third down, the one under
      // the lower end two thirds down.
      const double force = round_to_thousandth(0.5 * q * height);
      // For upper 3.0, lower 0.0 and plane 0.0, the upper end's arm is 2.000 and the lower end's
      // is 1.000.
      const double arm = round_to_thousandth(upper - (end + 1) * height / 3.0 - plane);
      const double moment = round_to_thousandth(arm * force);
      p.segment_forces[j][end] = force;
      g[kNegativeWaveForce] += force;
      g[kNegativeWaveForceMoment] += moment;
      page.print("   │%2d│1/2 x%7.3f x%7.3f │  %8.3f│ %7.3f│%10.3f│\n", ++row, q, height, force,
                 arm, moment);
    }
  }
  page.line("   ├─┴───────────┼─────┼────┼─────┤");
  page.print("   │ 合 計                    │  %8.3f│        │%10.3f│\n", g[kNegativeWaveForce],
             g[kNegativeWaveForceMoment]);
  page.line("   └─────────────┴─────┴────┴─────┘");
  return 0;
}

// Writes fields 1 to 5 of the standing form, or fields 1 to 3 of the uniform form, chosen by
// uniform_pressure_flag.
int write_negative_uplift_fields(ReportDocument& document) {
  const TroughWave& v = trough_wave;
  const double gw = design.conditions.water_unit_weight;
  if (v.uniform_pressure_flag == 0) {
    document.form("VXQ_YT01.PFM");
    document.field_printf(1, "%6.3f", gw);
    document.field_printf(2, "%6.3f", v.wave_height);
    // The water depth over the wall bottom at the trough case's tide level.
    document.field_printf(3, "%6.3f", design.wave.tide_level[run.trough_case] - wall_bottom_level);
    document.field_printf(4, "%7.3f", v.length);
    document.field_printf(5, "%7.3f", v.wall_bottom_pressure);
  } else {
    document.form("VXQ_YT02.PFM");
    document.field_printf(1, "%6.3f", gw);
    document.field_printf(2, "%6.3f", v.wave_height);
    document.field_printf(3, "%7.3f", v.wall_bottom_pressure);
  }
  return 0;
}

// Clears the uplift slots. When uplift_switch of the trough case is nonzero it also zeroes the
// profile's uplift_intensity, so the zero stays in trough_pressure_profiles after this call.
int write_negative_uplift_page(int point, ReportDocument& document) {
  TroughPressureProfile& p = trough_pressure_profiles[point];
  PlaneForceSummary& g = plane_force_summaries[point];
  g[kNegativeUplift] = 0.0;
  g[kNegativeUpliftMoment] = 0.0;
  const bool considered = design.wave.uplift_switch[run.trough_case] == 0;
  if (!considered) p.uplift_intensity = 0.0;
  const bool acting = considered && acts(p.uplift_intensity);
  if (point == 0) {
    // As on the wave pages, only point 0 reserves lines and writes the heading form.
    document.keep_together(acting ? kUpliftTableLines : kNoForceLines);
    document.form("VXQ_YT03.PFM");
  }
  GeneratedPage page(trough_page_name("M_YAT", point));
  document.form(page.name());
  page.line();
  // Both early returns give -1 with zero slots; only the text differs, telling "not considered"
  // from "does not act".
  if (!considered) {
    print_point_line(page, "    ", point, "    負の揚圧力は考慮しない");
    return -1;
  }
  if (!acting) {
    print_point_line(page, "    ", point);
    page.line("    この検討面で負の揚圧力は作用しない");
    return -1;
  }
  const datalib::UpliftToePoint& toes = design.uplift_toes[point];
  const double width = toes.back_toe_x - toes.front_toe_x;
  // A triangle from the front toe's intensity to zero at the back toe: its centroid lies a third
  // of the width behind the front toe, measured from the check point's x. For example, toes at 0.0
  // and 6.0, point x 0.0 and intensity 2.0 give force 6.000, arm 2.000 and moment 12.000.
  g[kNegativeUplift] = round_to_thousandth(0.5 * width * p.uplift_intensity);
  const double arm =
      round_to_thousandth(width / 3.0 + toes.front_toe_x - design.check_points[point].x);
  g[kNegativeUpliftMoment] = round_to_thousandth(arm * g[kNegativeUplift]);
  print_point_line(page, "     ", point);
  page.line("    ┌───────────┬─────┬────┬─────┐");
  page.line("    │    計   算   式      │  揚圧力  │作用長さ│ ﾓｰﾒﾝﾄ Ｍ$SU$Z│");
  page.line("    │            揚圧力強度│ Ｐ$SU$Z(kN/m)│  ｘ(m) │ (kN･m/m) │");
  page.line("    ├───────────┼─────┼────┼─────┤");
  // The formula shows the width first, then the intensity.
  page.print("    │1/2 x%7.3f x%7.3f │  %8.3f│ %7.3f│%10.3f│\n", width, p.uplift_intensity,
             g[kNegativeUplift], arm, g[kNegativeUpliftMoment]);
  page.line("    └───────────┴─────┴────┴─────┘");
  return 0;
}

}  // namespace wallcalc
