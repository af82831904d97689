// The input conditions report VXQ00SKJ.PDT and its page VXQ_SKJ.PFM: wall levels,
// water levels, surcharge, seismic coefficients and the required safety factors, as
// the normal case is prepared, before the first case runs.
#include "wallcalc/driver/input_conditions_report.h"

#include <string>

#include "datalib/design_data.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {
namespace {

using datalib::design;
using datalib::kStripsInUse;

// A strip of smaller intensities is not listed among several strips.
constexpr double kListedIntensity = 0.00001;

// Appends count blank lines to the page; a count of zero or less appends none.
void empty_lines(GeneratedPage& page, int count) {
  for (int i = 0; i < count; ++i) page.line();
}

// Only a switch value of exactly 1 turns the seismic columns and subsection on; any other value
// counts as off.
bool seismic_check_on() { return design.conditions.seismic_check == 1; }

// Writes the heading of section 1 and subsections 1-1 to 1-3: the wall top and bottom levels from
// the run state, then the high, low and residual water levels picked from the water level array by
// the datalib indices. The closing three blank lines separate it from the surcharge subsection.
void write_levels(GeneratedPage& page) {
  const auto& levels = design.conditions.water_levels;
  empty_lines(page, 2);
  page.line("1.設計条件");
  empty_lines(page, 2);
  page.line(" 1-1.形状寸法");
  page.line();
  page.print("   壁体天端高                                                %7.3f (m)\n",
             wall_top_level);
  page.line();
  page.print("   壁体底面高                                                %7.3f (m)\n",
             wall_bottom_level);
  empty_lines(page, 3);
  page.line(" 1-2.潮　位");
  page.line();
  page.print("   H.W.L                                                     %7.3f (m)\n",
             levels[datalib::kHighWaterLevel]);
  page.line();
  page.print("   L.W.L                                                     %7.3f (m)\n",
             levels[datalib::kLowWaterLevel]);
  empty_lines(page, 3);
  page.line(" 1-3.残留水位");
  page.line();
  page.print("   R.W.L                                                     %7.3f (m)\n",
             levels[datalib::kResidualWaterLevel]);
  empty_lines(page, 3);
}

// Subsection 1-4 has two layouts, chosen by run.several_strips. With 0, only strips[0] is printed,
// as bare intensities; otherwise each listed strip gets its x range and its intensities. In both,
// q[0] is the normal case and q[1] the seismic case, shown only when the seismic check is on.
void write_surcharge(GeneratedPage& page) {
  const bool seismic = seismic_check_on();
  page.line(" 1-4.上載荷重");
  if (run.several_strips == 0) {
    const datalib::SurchargeStrip& s = design.strips[0];
    if (seismic) {
      page.line("                                                     常  時   地震時");
      page.line("                                                    (kN/m$U2$Z)  (kN/m$U2$Z)");
      page.print("                                                    %7.3f  %7.3f\n", s.q[0],
                 s.q[1]);
    } else {
      page.line("                                                              常  時");
      page.line("                                                             (kN/m$U2$Z)");
      page.print("                                                             %7.3f\n", s.q[0]);
    }
  } else {
    if (seismic) {
      page.line("                                      作用位置       常  時   地震時");
      page.line("                                         (m)        (kN/m$U2$Z)  (kN/m$U2$Z)");
    } else {
      page.line("                                            作用位置         常  時");
      page.line("                                               (m)          (kN/m2)");
    }
    // Only the first kStripsInUse strips are looked at. A strip is skipped when neither intensity
    // reaches 0.00001, so q = {0, 0.000005} is dropped while q = {0, 0.00002} is listed with both
    // of its columns.
    for (int k = 0; k < kStripsInUse; ++k) {
      const datalib::SurchargeStrip& s = design.strips[k];
      if (!(s.q[0] >= kListedIntensity || s.q[1] >= kListedIntensity)) continue;
      if (seismic) {
        page.print("                                  %7.3f～%7.3f  %7.3f  %7.3f\n", s.x_from,
                   s.x_to, s.q[0], s.q[1]);
      } else {
        page.print("                                        %7.3f～%7.3f    %7.3f\n", s.x_from,
                   s.x_to, s.q[0]);
      }
    }
  }
  empty_lines(page, 3);
}

// Subsection 1-5 appears only with the seismic check on, but the three blank lines are written
// either way, so the safety factor heading keeps its gap.
void write_seismic_coefficients(GeneratedPage& page) {
  if (seismic_check_on()) {
    const auto& k = design.conditions.seismic_coefficients;
    page.line(" 1-5.設計震度");
    page.print("   地震時土圧用                                               %6.3f\n",
               k[datalib::kEarthPressureSeismicCoefficient]);
    page.line();
    page.print("   地震時慣性力用                                             %6.3f\n",
               k[datalib::kInertiaSeismicCoefficient]);
  }
  empty_lines(page, 3);
}

// Which ground kinds occur in at least one bearing section; each flag decides whether the matching
// bearing capacity row is printed.
struct GroundsInUse {
  bool sandy = false;
  bool clay = false;
  bool improved = false;
};

// Scans the first bearing_section_count sections; a count of zero leaves all flags false, and then
// no bearing capacity row appears at all.
GroundsInUse grounds_in_use() {
  GroundsInUse g;
  for (int i = 0; i < design.conditions.bearing_section_count; ++i) {
    const datalib::BearingSection& s = design.sections[i];
    if (datalib::has_sandy_layer(s)) g.sandy = true;
    if (datalib::has_clay_layer(s)) g.clay = true;
    if (datalib::has_improved_layer(s)) g.improved = true;
  }
  return g;
}

// Subsection 1-5 or 1-6 covers sliding, overturning and bearing capacity factors. With
// design_standard 3 the overturning row shows the eccentricity limits B/6 and B/3 instead of a
// factor. Each bearing row, with its following blank line, appears only for a ground kind found by
// grounds_in_use.
void write_safety_factors(GeneratedPage& page) {
  const datalib::SafetyFactors& f = design.safety;
  const bool seismic = seismic_check_on();
  const bool eccentricity = design.conditions.design_standard == 3;
  const GroundsInUse grounds = grounds_in_use();
  // Numbered after the seismic coefficients when they are shown.
  page.print(" 1-%d.安全率\n", seismic ? 6 : 5);
  // The seismic layout prints index 0 and 1 of every factor side by side and then returns, so the
  // normal-only layout below runs only when the seismic check is off.
  if (seismic) {
    page.line("                                                常  時        地震時");
    page.print("   滑    動                                     %6.3f        %6.3f\n",
               f.sliding_safety_factor[0], f.sliding_safety_factor[1]);
    page.line();
    if (eccentricity) {
      page.line("   転    倒                                    |e|≦B/6      |e|≦B/3");
    } else {
      page.print("   転    倒                                     %6.3f        %6.3f\n",
                 f.overturning_safety_factor[0], f.overturning_safety_factor[1]);
    }
    page.line();
    if (grounds.sandy) {
      page.print("   支 持 力(砂質土地盤)                         %6.3f        %6.3f\n",
                 f.sandy_bearing_safety_factor[0], f.sandy_bearing_safety_factor[1]);
      page.line();
    }
    if (grounds.clay) {
      page.print("   支 持 力(粘性土地盤)                         %6.3f        %6.3f\n",
                 f.clay_bearing_safety_factor[0], f.clay_bearing_safety_factor[1]);
      page.line();
    }
    if (grounds.improved) {
      page.print("   支 持 力(ＳＣＰ地盤)                         %6.3f        %6.3f\n",
                 f.improved_bearing_safety_factor[0], f.improved_bearing_safety_factor[1]);
      page.line();
    }
    return;
  }
  page.line("                                                              常  時");
  page.print("   滑    動                                                   %6.3f\n",
             f.sliding_safety_factor[0]);
  page.line();
  if (eccentricity) {
    page.line("   転    倒                                                  |e|≦B/6");
  } else {
    page.print("   転    倒                                                   %6.3f\n",
               f.overturning_safety_factor[0]);
  }
  page.line();
  if (grounds.sandy) {
    page.print("   支 持 力(砂質土地盤)                                       %6.3f\n",
               f.sandy_bearing_safety_factor[0]);
    page.line();
  }
  if (grounds.clay) {
    page.print("   支 持 力(粘性土地盤)                                       %6.3f\n",
               f.clay_bearing_safety_factor[0]);
    page.line();
  }
  if (grounds.improved) {
    page.print("   支 持 力(ＳＣＰ地盤)                                       %6.3f\n",
               f.improved_bearing_safety_factor[0]);
    page.line();
  }
}

}  // namespace

// First writes the document, which holds only the title, the header line, the page form directive
// and the end mark. It then builds the page, whose subsections must be written in this order to
// read 1-1 to 1-6. Returns 0.
int write_input_conditions_report() {
  ReportDocument document = create_report_document("VXQ00SKJ.PDT");
  document.title("入力条件");
  write_document_header(document);
  document.page_form("VXQ_SKJ.PFM");
  document.end();
  document.close();

  // The count line is that of the lines written, like every generated page.
  GeneratedPage page("VXQ_SKJ.PFM", "vxq_skj.pfm");
  write_levels(page);
  write_surcharge(page);
  write_seismic_coefficients(page);
  write_safety_factors(page);
  // Closing here writes the page file now, rather than when the page goes out of scope.
  page.close();
  return 0;
}

}  // namespace wallcalc
