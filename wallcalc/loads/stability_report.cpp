// The wall stability report VXQ?5ANT.PDT: per check point the table of all forces and
// moments, then the check of sliding and overturning, as safety factors (the table
// form, design standards below 3) or as sliding factor and eccentricity of the
// resultant (the formula form, design standard 3).
//
// With the wall surcharge for the bearing capacity only, the stage adds the surcharge
// items of the wall base to its totals, after its ordinary page and before the bearing
// stage reads them, and shows these totals on one more page.
#include "wallcalc/loads/stability_report.h"

#include <cmath>
#include <string>

#include "datalib/design_data.h"
#include "wallcalc/loads/other_forces.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {
namespace {

using datalib::design;

// The divisor of the allowed eccentricity by load case: B/6 normal, B/3 seismic.
constexpr const char* kDivisorLabel[2] = {"６", "３"};

// Compares the unrounded values, so the mark can disagree with the printed digits when both round
// to the same figure.
const char* factor_mark(double factor, double required) { return factor >= required ? "≧" : "＜"; }

// The dynamic water row appears only in the seismic case with the dynamic water check set to 1 and
// outside the wave-trough phase.
bool dynamic_water_row_shown() {
  return run.load_case == 1 && design.conditions.dynamic_water_check == 1 && run.trough_phase == 0;
}

// The wall base's surcharge page (base_page 1) adds the note that the bearing check uses the
// values of the table that follows.
void write_plane_line(GeneratedPage& page, int point, int base_page) {
  const char letter = datalib::check_point_letter(point);
  const double plane = design.check_points[point].y;
  if (base_page == 0) {
    page.print("    %c点 < %7.3fm 面 >\n", letter, plane);
  } else {
    page.print("    %c点 < %7.3fm 面 > 支持力検討では次表の上載荷重を考慮した値を使用する\n",
               letter, plane);
  }
}

// Each row fills V, H, M_R and M_D; dashes stand in the columns a force has none of. In the
// seismic case the wall weight row also carries the seismic inertia as H and its moment as M_D.
void write_force_table(GeneratedPage& page, int point, int base_page) {
  const PlaneForceSummary& g = plane_force_summaries[point];
  const bool seismic = run.load_case == 1;
  page.line("   ┌──────────┬─────┬─────┬──────┬──────┐");
  page.line("   │                    │ Ｖ (kN/m)│ Ｈ (kN/m)│Ｍ$SR$Z (kN･m/m)│Ｍ$SD$Z (kN･m/m)│");
  page.line("   ├──────────┼─────┼─────┼──────┼──────┤");
  page.print("   │土       圧         │%10.3f│%10.3f│%12.3f│%12.3f│\n",
             g[kSumVerticalEarthPressure], g[kSumHorizontalEarthPressure],
             g[kSumVerticalEarthPressureMoment], g[kSumHorizontalEarthPressureMoment]);
  // Residual water pressure acts only horizontally, so its row has H and M_D alone.
  page.print("   │残 留 水 圧         │─────│%10.3f│──────│%12.3f│\n", g[kResidualWaterPressure],
             g[kResidualWaterPressureMoment]);
  if (seismic) {
    page.print("   │壁 体 重 量         │%10.3f│%10.3f│%12.3f│%12.3f│\n", g[kSumWallWeight],
               g[kSumSeismicInertia], g[kSumWallWeightMoment], g[kSumSeismicInertiaMoment]);
  } else {
    page.print("   │壁 体 重 量         │%10.3f│─────│%12.3f│──────│\n", g[kSumWallWeight],
               g[kSumWallWeightMoment]);
  }
  page.print("   │浮       力         │%10.3f│─────│%12.3f│──────│\n", g[kBuoyancy],
             g[kBuoyancyMoment]);
  if (dynamic_water_row_shown()) {
    page.print("   │動 水 圧            │─────│%10.3f│──────│%12.3f│\n", g[kDynamicWaterForce],
               g[kDynamicWaterMoment]);
  }
  // Negative wave force and negative uplift rows belong to the wave-trough phase only.
  if (run.trough_phase != 0) {
    page.print("   │引 き 波 波 力      │─────│%10.3f│──────│%12.3f│\n", g[kNegativeWaveForce],
               g[kNegativeWaveForceMoment]);
    page.print("   │負 の 揚 圧 力      │%10.3f│─────│%12.3f│──────│\n", g[kNegativeUplift],
               g[kNegativeUpliftMoment]);
  }

  // Surcharge item rows appear when the surcharge counts in every check, or on the wall base's
  // surcharge page whatever the setting.
  if (wall_surcharge_in_stability() || base_page == 1) {
    const SurchargeItems& items = surcharge_items[point];
    for (int k = 0; k < items.item_count; ++k) {
      // Items of no load are left out; the numbers keep their gap.
      if (items.vertical_load[k] == 0.0 && items.horizontal_load[k] == 0.0) continue;
      // Outside the seismic case only the vertical load and its moment are printed, even if the
      // item's horizontal load is nonzero.
      if (seismic) {
        page.print("   │上 載 荷 重 %2d      │%10.3f│%10.3f│%12.3f│%12.3f│\n", k + 1,
                   items.vertical_load[k], items.horizontal_load[k], items.vertical_moment[k],
                   items.horizontal_moment[k]);
      } else {
        page.print("   │上 載 荷 重 %2d      │%10.3f│─────│%12.3f│──────│\n", k + 1,
                   items.vertical_load[k], items.vertical_moment[k]);
      }
    }
  }

  // Other external force rows, by the same nonzero rule as their own document; which columns are
  // filled depends on which directions carry a load.
  const OtherForceTable& t = other_force_tables[point];
  const int force_case = external_force_case();
  for (int j = 0; j < external_force_count_of_case(); ++j) {
    const char* name = design.external_forces[force_case][j].name.c_str();
    const bool has_v = t.vertical_load[j] != 0.0;
    const bool has_h = t.horizontal_load[j] != 0.0;
    if (has_v && has_h) {
      page.print("   │%-20s│%10.3f│%10.3f│%12.3f│%12.3f│\n", name, t.vertical_load[j],
                 t.horizontal_load[j], t.vertical_moment[j], t.horizontal_moment[j]);
    } else if (has_v) {
      page.print("   │%-20s│%10.3f│─────│%12.3f│──────│\n", name, t.vertical_load[j],
                 t.vertical_moment[j]);
    } else if (has_h) {
      page.print("   │%-20s│─────│%10.3f│──────│%12.3f│\n", name, t.horizontal_load[j],
                 t.horizontal_moment[j]);
    }
  }

  // The total row reads the plane's stored sums, not a sum of the printed rows, so on the
  // surcharge page it includes the items added by add_wall_surcharge_to_totals.
  page.line("   ├──────────┼─────┼─────┼──────┼──────┤");
  page.print("   │合       計         │%10.3f│%10.3f│%12.3f│%12.3f│\n", g[kSumVerticalForce],
             g[kSumHorizontalForce], g[kSumResistingMoment], g[kSumOverturningMoment]);
  page.line("   └──────────┴─────┴─────┴──────┴──────┘");
}

// Table form: sliding as μ·V over H and overturning as M_R over M_D, each with its factor from
// stability_results and the required value of the load case.
void write_safety_factor_table(GeneratedPage& page, int point) {
  const PlaneForceSummary& g = plane_force_summaries[point];
  const StabilityResult& r = stability_results[point];
  const double mu = design.check_points[point].friction_coefficient;
  const double required_sliding = design.safety.sliding_safety_factor[run.load_case];
  const double required_overturning = design.safety.overturning_safety_factor[run.load_case];
  page.line("   ┌───────────────────┬┬───────────────┐");
  page.line("   │             滑        動             ││          転      倒          │");
  page.line("   ├───────────────┬───┼┼───────────┬───┤");
  page.line("   │         安全率   Ｆ          │許容値││      安全率  Ｆ      │許容値│");
  page.line("   ├──────────┬────┼───┼┼──────┬────┼───┤");
  page.print("   │ %5.3f x %10.3f │        │      ││%12.3f│        │      │\n", mu,
             g[kSumVerticalForce], g[kSumResistingMoment]);
  page.print("   │──────────│%8.3f│%s%4.2f│", r.sliding_factor,
             factor_mark(r.sliding_factor, required_sliding), required_sliding);
  page.print("│──────│%8.3f│%s%4.2f│\n", r.overturning_factor,
             factor_mark(r.overturning_factor, required_overturning), required_overturning);
  page.print("   │     %10.3f     │        │      ││%12.3f│        │      │\n",
             g[kSumHorizontalForce], g[kSumOverturningMoment]);
  page.line("   └──────────┴────┴───┴┴──────┴────┴───┘");
}

void write_sliding_and_eccentricity(GeneratedPage& page, int point) {
  const PlaneForceSummary& g = plane_force_summaries[point];
  const StabilityResult& r = stability_results[point];
  const double mu = design.check_points[point].friction_coefficient;
  const double required = design.safety.sliding_safety_factor[run.load_case];
  // Indexes the two-entry label array by load case, so this form covers load cases 0 and 1.
  const char* divisor = kDivisorLabel[run.load_case];

  page.print("\n\n   [1] 滑  動\n");
  page.print("            μ･Ｖ       %5.3f x %10.3f\n", mu, g[kSumVerticalForce]);
  page.print("     Ｆ ＝ ──── ＝ ────────── ＝ %5.3lf\n", r.sliding_factor);
  page.print("              Ｈ            %10.3f\n\n\n", g[kSumHorizontalForce]);
  // Example: μ 0.6, V 100, H 40 shows F 1.500; against a required 1.2 it reads OK.
  if (r.sliding_factor >= required) {
    page.print("     Ｆ ＝ %5.3f  ≧  安全率 ＝ %5.3f   ..... OK\n", r.sliding_factor, required);
  } else {
    page.print("     Ｆ ＝ %5.3f  ＜  安全率 ＝ %5.3f   ..... OUT\n", r.sliding_factor, required);
  }
  page.line();
  page.line("     ここに");
  page.line("       Ｖ：荷重の鉛直合力                          (kN/m)");
  page.line("       Ｈ：荷重の水平合力                          (kN/m)");
  page.print("       μ：摩擦係数\n\n\n\n");

  page.line("   [2] 転  倒");
  page.print("            Ｍ$SR$Z － Ｍ$SD$Z     %12.3f -%12.3f\n", g[kSumResistingMoment],
             g[kSumOverturningMoment]);
  // The printed d is (M_R - M_D) / V and e is B/2 - d. Example: M_R 250, M_D 100, V 100, B 4.0
  // gives d 1.500, e 0.500; the allowed value B/6 in the normal case is 0.667, so the check reads
  // OK.
  page.print("     ｄ ＝ ────── ＝ ─────────────  ＝ %6.3f\n", r.resultant_distance);
  page.print("                Ｖ                 %10.3f\n", g[kSumVerticalForce]);
  page.print("            Ｂ            %6.3f\n", r.base_width);
  page.print("     ｅ ＝ ── － ｄ ＝ ──── - %6.3f             ＝ %6.3f\n", r.resultant_distance,
             r.eccentricity);
  page.line("            ２               2");
  page.print("      Ｂ      %6.3f\n", r.base_width);
  page.print("     ── ＝ ────                                  ＝ %6.3f\n", r.allowed_eccentricity);
  page.print("      %s        %s\n", divisor, divisor);
  page.line();
  // A negative eccentricity is judged by its magnitude.
  const double e = std::fabs(r.eccentricity);
  page.line("                           Ｂ");
  if (e <= r.allowed_eccentricity) {
    page.print("     │ｅ│＝ %6.3f  ≦  ── ＝ %6.3f  ..... OK\n", e, r.allowed_eccentricity);
  } else {
    page.print("     │ｅ│＝ %6.3f  ＞  ── ＝ %6.3f  ..... OUT\n", e, r.allowed_eccentricity);
  }
  page.print("                           %s\n", divisor);
  page.line();
  page.line("     ここに");
  page.line("       Ｍ$SR$Z：鉛直合力によるモーメント                (kN･m/m)");
  page.line("       Ｍ$SD$Z：水平合力によるモーメント                (kN･m/m)");
  page.line("        ｅ：合力の偏心量                            (m)");
  page.line("        Ｂ：壁体底面幅                              (m)");
  page.line("        ｄ：検討点から合力の作用点までの距離        (m)");
}

// The page of the check point with its plane line and force table; an ordinary page
// (base_page 0) goes on with the checks, the wall base's surcharge page ends there.
int write_stability_page_with(int point, ReportDocument& document, int base_page,
                              void (*write_checks)(GeneratedPage& page, int point)) {
  // The surcharge page of the wall base takes the prefix M_ANZ, so its name differs from the
  // ordinary M_ANT page of the same point.
  GeneratedPage page(point_page_name(base_page == 0 ? "M_ANT" : "M_ANZ", point));
  document.form(page.name());
  page.line();
  page.line();
  write_plane_line(page, point, base_page);
  write_force_table(page, point, base_page);
  // Only an ordinary page goes on to the sliding and overturning checks; the surcharge page ends
  // after its force table.
  if (base_page == 0) write_checks(page, point);
  return 0;
}

int write_stability_table_page(int point, ReportDocument& document, int base_page) {
  return write_stability_page_with(point, document, base_page, write_safety_factor_table);
}

int write_stability_formula_page(int point, ReportDocument& document, int base_page) {
  return write_stability_page_with(point, document, base_page, write_sliding_and_eccentricity);
}

// Design standards below 3 take the table form, 3 and above the formula form; the page form chosen
// in write_stability_report follows the same split.
int write_stability_page(int point, ReportDocument& document, int base_page) {
  if (design.conditions.design_standard < 3) {
    return write_stability_table_page(point, document, base_page);
  }
  return write_stability_formula_page(point, document, base_page);
}

}  // namespace

int write_stability_report() {
  ReportDocument document = create_report_document(case_document_name(CaseDocument::kStability));
  document.case_title("壁体の安定検討");
  write_document_header(document);
  document.page_form(design.conditions.design_standard < 3 ? "VXQ_ANT0.PFM" : "VXQ_ANT1.PFM");
  document.chapter_section_mark();
  const int count = design.conditions.check_point_count;
  // Every check point gets its ordinary page first, from the totals without the bearing-only
  // surcharge.
  for (int i = 0; i < count; ++i) write_stability_page(i, document, 0);
  // The count test keeps count - 1 from being -1 when there are no check points; only the last
  // check point gets the surcharge page.
  if (wall_surcharge_for_bearing_only() && count > 0) {
    // The surcharge on the wall counts for the bearing capacity of the wall base: its
    // items join the totals that the bearing stage and the result files read, while
    // the stability quantities stay those without the surcharge.
    add_wall_surcharge_to_totals(count - 1);
    // The totals are added before this page is written, so its table and total row show them.
    write_stability_page(count - 1, document, 1);
  }
  // The document ends without "$E".
  document.close();
  return 0;
}

}  // namespace wallcalc
