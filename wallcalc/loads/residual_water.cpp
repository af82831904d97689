// Residual water pressure of a check point: the water of the residual water level
// R.W.L. behind the wall in excess of the front water level F, down to the water
// bottom B, with its moment about the check plane.
//
// Above F the excess grows as a triangle; below F it stays at its full value down to
// B (a rectangle). Lever arms are measured from the plane even when B lies above it.
#include "wallcalc/loads/residual_water.h"

#include <cstdio>
#include <string>

#include "datalib/design_data.h"
#include "datalib/rounding.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {
namespace {

using datalib::design;

// The plane line shared by every branch of the page: the point letter and the plane level to three
// decimals.
std::string title(int i) {
  char text[64];
  std::snprintf(text, sizeof text, "    %c点 < %7.3fm 面 >", datalib::check_point_letter(i),
                design.check_points[i].y);
  return text;
}

void write_table_head(GeneratedPage& page) {
  page.line("   ┌──┬──────────┬─────┬───┬──────┐");
  page.line("   │番号│       p$Sw$Z       ｈ  │Ｐ$Sw$Z (kN/m)│  ｙ  │Ｍ$SPW$Z(kN･m/m)│");
  page.line("   ├──┼──────────┼─────┼───┼──────┤");
}

void write_table_foot(GeneratedPage& page, double force, double moment) {
  page.line("   ├──┼──────────┼─────┼───┼──────┤");
  page.print("   │合計│                    │  %8.3f│      │   %8.3f │\n", force, moment);
  page.line("   └──┴──────────┴─────┴───┴──────┘");
}

}  // namespace

// The low water level applies outside the wave-trough phase, and also inside it when
// trough_water_level_rule is nonzero; otherwise F is the tide level of the running trough case.
double front_water_level() {
  const double low = design.conditions.water_levels[datalib::kLowWaterLevel];
  if (run.trough_phase == 0 || switches.trough_water_level_rule != 0) return low;
  return design.wave.tide_level[run.trough_case];
}

// Switch 0, or a point without wall-back points, gives the plane level p.y; otherwise the last
// entry of wall_point_y.
double water_bottom(const datalib::CheckPoint& p) {
  if (switches.residual_water_bottom_option == 0 || p.wall_point_count < 1) return p.y;
  return p.wall_point_y[p.wall_point_count - 1];
}

// Slots 4 and 5 are cleared first, so that every branch that writes no pressure leaves zero there
// rather than a value from an earlier case.
int write_residual_water_page(int i, ReportDocument& document) {
  const datalib::CheckPoint& p = design.check_points[i];
  PlaneForceSummary& slots = plane_force_summaries[i];
  slots[kResidualWaterPressure] = 0.0;
  slots[kResidualWaterPressureMoment] = 0.0;
  GeneratedPage page(point_page_name("M_ZAN", i));
  document.form(page.name());
  page.line();
  page.line();

  const double level = datalib::residual_water_level();
  const double front = front_water_level();
  const double bottom = water_bottom(p);
  const double water = design.conditions.water_unit_weight;
  if (run.trough_phase != 0 && design.wave.residual_water_switch[run.trough_case] != 0) {
    page.line(title(i) + "    残留水圧は考慮しない");
  } else if (datalib::round_to_thousandth(level - front) <= 0.0) {
    page.line(title(i));
    page.line("   水位差が0.0のため、この検討面で残留水圧は作用しない");
    page.print("     R.W.L = %+7.3f    前面水位 = %+7.3f\n", level, front);
  } else if (level <= bottom) {
    page.line(title(i));
    page.line("   この検討面で残留水圧は作用しない");
  } else if (front <= bottom) {
    // Triangle only. Example: R.W.L 2.0, bottom -1.0, plane -1.0, unit weight 10.0 gives h 3.0,
    // pressure 30.0, force 0.5 x 3.0 x 30.0 = 45.0, arm 1.0 and moment 45.0. With bottom 0.0 the
    // arm grows by the 1.0 between bottom and plane.
    const double h = level - bottom;
    const double pressure = datalib::round_to_thousandth(water * h);
    const double force = datalib::round_to_thousandth(0.5 * h * pressure);
    const double arm = datalib::round_to_thousandth(h / 3.0 + (bottom - p.y));
    const double moment = datalib::round_to_thousandth(force * arm);
    slots[kResidualWaterPressure] = force;
    slots[kResidualWaterPressureMoment] = moment;
    page.line(title(i));
    write_table_head(page);
    page.print("   │  1 │1/2 x%7.3fx%7.3f│  %8.3f│%6.3f│   %8.3f │\n", pressure, h, force, arm,
               moment);
    write_table_foot(page, force, moment);
  } else {
    // Triangle above F plus rectangle from F to the bottom. Example: R.W.L 2.0, F 1.0, bottom and
    // plane 0.0, unit weight 10.0 gives h1 1.0, h2 1.0, pressure 10.0, triangle 5.0 at arm 1.333
    // (moment 6.665), rectangle 10.0 at arm 0.5 (moment 5.0); totals 15.0 and 11.665.
    const double h1 = level - front;
    const double h2 = front - bottom;
    const double pressure = datalib::round_to_thousandth(water * h1);
    const double triangle = datalib::round_to_thousandth(0.5 * h1 * pressure);
    const double rectangle = datalib::round_to_thousandth(h2 * pressure);
    const double triangle_arm = datalib::round_to_thousandth(h1 / 3.0 + h2 + (bottom - p.y));
    const double rectangle_arm = datalib::round_to_thousandth(0.5 * h2 + (bottom - p.y));
    const double triangle_moment = datalib::round_to_thousandth(triangle * triangle_arm);
    const double rectangle_moment = datalib::round_to_thousandth(rectangle * rectangle_arm);
    // The totals are sums of the already rounded parts and are not rounded again.
    slots[kResidualWaterPressure] = triangle + rectangle;
    slots[kResidualWaterPressureMoment] = triangle_moment + rectangle_moment;
    page.line(title(i));
    write_table_head(page);
    page.print("   │  1 │1/2 x%7.3fx%7.3f│  %8.3f│%6.3f│   %8.3f │\n", pressure, h1, triangle,
               triangle_arm, triangle_moment);
    page.print("   │  2 │     %7.3fx%7.3f│  %8.3f│%6.3f│   %8.3f │\n", pressure, h2, rectangle,
               rectangle_arm, rectangle_moment);
    write_table_foot(page, slots[kResidualWaterPressure], slots[kResidualWaterPressureMoment]);
  }
  page.close();
  return 0;
}

}  // namespace wallcalc
