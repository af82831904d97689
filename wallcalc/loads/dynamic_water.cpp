// Dynamic water pressure of every check point in the seismic case, by Westergaard's
// formulas, written to the dynamic water document and to slots 16 and 17.
//
// The pressure at depth z below the water level L is 7/8 kh gamma_w sqrt(H z), H the
// depth of water from L down to the ground in front of the wall. When L lies above
// the wall top, the part of the figure above the top does not act on the wall: its
// resultant and moment are taken off the full ones.
#include "wallcalc/loads/dynamic_water.h"

#include <cmath>
#include <cstdio>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/rounding.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {

namespace {

using datalib::design;
using datalib::round_to_thousandth;

// A plane less deep than this below the water level has no water in front of it.
constexpr double kNoWaterDepth = 0.00001;

double seismic_coefficient() {
  return design.conditions.seismic_coefficients[datalib::kEarthPressureSeismicCoefficient];
}

// The ground in front of the wall: the lowest wall vertex, or the level given.
double ground_level() {
  if (design.conditions.dynamic_water_ground_mode == 0) return wall_bottom_level;
  return design.conditions.dynamic_water_ground_level;
}

struct Pressure {
  double intensity;  // at depth y
  double resultant;  // from the water level down to depth y
};

// Both rounded; H > 0 and y >= 0.
Pressure westergaard_pressure(double h, double y) {
  const double k = seismic_coefficient() * design.conditions.water_unit_weight;
  return {round_to_thousandth(0.875 * k * std::sqrt(h * y)),
          round_to_thousandth(7.0 / 12.0 * k * std::sqrt(h) * std::pow(y, 1.5))};
}

}  // namespace

double dynamic_water_level() {
  const int index = switches.dynamic_water_level_index;
  const int levels = static_cast<int>(design.conditions.water_levels.size());
  if (index < 0 || index >= levels) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "土圧ＳＷファイル[DOATSU]第6行の動水圧の水位 (%d) が範囲外です。\n"
                  "0 から %d の値を指定してください。",
                  index, levels - 1);
    datalib::fail_with_error(text);
  }
  return design.conditions.water_levels[index];
}

// H <= 0 leaves no water in front of the wall (and no real square root): every point
// is then taken as one without pressure.
int compute_dynamic_water_pressure() {
  const double level = dynamic_water_level();
  const double h = level - ground_level();
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    DynamicWaterResult& d = dynamic_water_results[i];
    PlaneForceSummary& g = plane_force_summaries[i];
    const double y = level - design.check_points[i].y;
    d.water_depth = y;
    d.reference_depth = h;
    if (y < kNoWaterDepth || h <= 0.0) {
      d.dynamic_water_type = 0;
      g[kDynamicWaterForce] = 0.0;
      g[kDynamicWaterMoment] = 0.0;
      continue;
    }
    const Pressure full = westergaard_pressure(h, y);
    d.full_intensity = full.intensity;
    d.full_resultant = full.resultant;
    d.full_arm = round_to_thousandth(0.4 * y);
    d.full_moment = round_to_thousandth(d.full_resultant * d.full_arm);
    if (level <= wall_top_level) {
      d.dynamic_water_type = 1;
      g[kDynamicWaterForce] = d.full_resultant;
      g[kDynamicWaterMoment] = d.full_moment;
      continue;
    }
    d.dynamic_water_type = 2;
    d.upper_depth = level - wall_top_level;
    d.wall_depth = wall_top_level - design.check_points[i].y;
    const Pressure upper = westergaard_pressure(h, d.upper_depth);
    d.upper_intensity = upper.intensity;
    d.upper_resultant = upper.resultant;
    d.upper_arm = round_to_thousandth(0.4 * d.upper_depth + d.wall_depth);
    d.upper_moment = round_to_thousandth(d.upper_resultant * d.upper_arm);
    g[kDynamicWaterForce] = d.full_resultant - d.upper_resultant;
    g[kDynamicWaterMoment] = d.full_moment - d.upper_moment;
  }
  return 0;
}

int write_dynamic_water_fields(ReportDocument& document) {
  const double kh = seismic_coefficient();
  const double water = design.conditions.water_unit_weight;
  document.page_form_with_drawing("VXQ_DS0.PFM", "VXQ_DS0.PZK");
  document.chapter_section_mark();
  document.field_printf(3, "%6.3f", kh);
  document.field_printf(4, "%6.3f", water);
  document.field_printf(5, "%6.3f", dynamic_water_results[0].reference_depth);
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    const DynamicWaterResult& d = dynamic_water_results[i];
    const PlaneForceSummary& g = plane_force_summaries[i];
    const char letter = datalib::check_point_letter(i);
    const double plane = design.check_points[i].y;
    if (d.dynamic_water_type == 0) {
      if (i == 0) document.form("VXQ_DS4.PFM");
      document.form("VXQ_DS2.PFM");
      document.field_printf(0, "%c点", letter);
      document.field_printf(1, "%7.3f", plane);
      continue;
    }
    if (d.dynamic_water_type == 1) {
      if (i == 0) document.form("VXQ_DS4.PFM");
      document.form_with_drawing("VXQ_DS1.PFM", "VXQ_DS1.PZK");
    } else {
      // The two-part figure starts its table on a new page.
      if (i == 0) document.page_form("VXQ_DS4.PFM");
      document.form_with_drawing("VXQ_DS3.PFM", "VXQ_DS3.PZK");
    }
    document.field_printf(0, "%c点", letter);
    document.field_printf(1, "%7.3f", plane);
    document.field_printf(2, "%6.3f", kh);
    document.field_printf(3, "%6.3f", water);
    document.field_printf(4, "%6.3f", d.reference_depth);
    document.field_printf(5, "%6.3f", d.water_depth);
    document.field_printf(6, "%7.3f", d.full_intensity);
    document.field_printf(7, "%7.3f", d.full_resultant);
    document.field_printf(8, "%7.3f", d.full_arm);
    document.field_printf(9, "%8.3f", d.full_moment);
    if (d.dynamic_water_type != 2) continue;
    document.field_printf(10, "%6.3f", d.upper_depth);
    document.field_printf(11, "%7.3f", d.upper_intensity);
    document.field_printf(12, "%7.3f", d.upper_resultant);
    document.field_printf(13, "%7.3f", d.upper_arm);
    document.field_printf(14, "%8.3f", d.upper_moment);
    document.field_printf(15, "%7.3f", g[kDynamicWaterForce]);
    document.field_printf(16, "%8.3f", g[kDynamicWaterMoment]);
    document.field_printf(17, "%6.3f", d.wall_depth);
  }
  return 0;
}

ReportDocument compute_dynamic_water_stage() {
  ReportDocument document = create_report_document(case_document_name(CaseDocument::kDynamicWater));
  document.case_title("動水圧");
  write_document_header(document);
  compute_dynamic_water_pressure();
  write_dynamic_water_fields(document);
  return document;
}

}  // namespace wallcalc
