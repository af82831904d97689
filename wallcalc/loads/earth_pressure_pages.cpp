// Earth pressure pages of a check point: coefficients, intensities, resultants and
// their horizontal and vertical components, with the quantities they carry.
//
// A layer of the wall back counts when it is at least 0.0001 m thick; on the
// resultant and component pages an end counts when its intensity is (the
// intensities are stored rounded to 0.001). Each layer end's pressure is a
// triangle: the trapezoid of a layer is split into the triangle of its upper end's
// intensity and that of its lower end's, whose resultants act at a third and two
// thirds of the layer height.
#include "wallcalc/loads/earth_pressure_pages.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "datalib/angles.h"
#include "datalib/design_data.h"
#include "datalib/rounding.h"
#include "wallcalc/loads/earth_pressure.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {
namespace {

using datalib::degrees_to_radians;
using datalib::design;

// An intensity smaller than this shows no triangle.
constexpr double kCountingIntensity = 0.0001;

const datalib::CheckPoint& point(int i) { return design.check_points[i]; }
int layer_count(int i) { return point(i).wall_point_count - 1; }
bool counting_layer(int i, int j) {
  return std::fabs(point(i).wall_point_y[j] - point(i).wall_point_y[j + 1]) >= kThinLayer;
}
double wall_friction(int i, int j) { return point(i).soil.delta[j][run.load_case]; }
// With the horizontal pressure option the intensities use K cos(δ + ψ): the
// horizontal component is the resultant itself and the vertical one takes tan(ψ + δ).
bool horizontal_coefficients() { return switches.horizontal_pressure_option != 0; }

std::vector<int> counting_layers(int i) {
  std::vector<int> layers;
  for (int j = 0; j < layer_count(i); ++j) {
    if (counting_layer(i, j)) layers.push_back(j);
  }
  return layers;
}

// The counting layers that have at least one end with an intensity, with those ends.
struct LayerRows {
  int layer = 0;
  std::vector<int> ends;
};
std::vector<LayerRows> layers_with_intensity(int i) {
  std::vector<LayerRows> rows;
  const EarthPressureTable& t = earth_pressure_tables[i];
  for (int j : counting_layers(i)) {
    LayerRows layer{j, {}};
    for (int e = 0; e < 2; ++e) {
      if (std::fabs(t.intensity[j][e]) >= kCountingIntensity) layer.ends.push_back(e);
    }
    if (!layer.ends.empty()) rows.push_back(layer);
  }
  return rows;
}

// The document line of the page, then the head of its body: two empty lines and the
// title with the check point's letter and plane.
void begin_page(ReportDocument& document, GeneratedPage& page, int i, bool with_drawing = false) {
  if (with_drawing) {
    document.form_with_drawing(page.name(), "VXQ_DKK0.PZK");
  } else {
    document.form(page.name());
  }
  page.line();
  page.line();
  page.print("    %c点 < %7.3fm 面 >\n", datalib::check_point_letter(i), point(i).y);
}

// A component page sums its rows into the slots from 0; with no end to show nothing
// acts on the wall back, and the slots stay 0, not whatever an earlier case left.
void clear_earth_pressure_slots(int i, int force_slot, int moment_slot) {
  plane_force_summaries[i][force_slot] = 0.0;
  plane_force_summaries[i][moment_slot] = 0.0;
}

// A row of a component page with its factor column, and the total row with the
// frame's bottom: the vertical page and the horizontal one without horizontal
// coefficients share these columns.
void write_component_row(GeneratedPage& page, int number, double resultant, double factor,
                         double force, double arm, double moment) {
  page.print("   │%4d│%9.3f │%9.3f │%9.3f │  %9.3f │%11.3f │\n", number, resultant, factor, force,
             arm, moment);
}
void write_component_total(GeneratedPage& page, double force, double moment) {
  page.print("   │合計│          │          │%9.3f │            │%11.3f │\n", force, moment);
  page.line("   └──┴─────┴─────┴─────┴──────┴──────┘");
}

}  // namespace

int write_coefficient_page(int i, ReportDocument& document) {
  const std::vector<int> layers = counting_layers(i);
  if (layers.empty()) return -1;
  const datalib::CheckPoint& p = point(i);
  const EarthPressureTable& t = earth_pressure_tables[i];
  GeneratedPage page(point_page_name("M_DKS", i));
  begin_page(document, page, i);
  page.line("   ┌────────┬───┬───┬───┬───┬───┐");
  page.line("   │ 土圧作用 Level │  β  │  φ  │  δ  │  ψ  │  Ｋ$Sa$Z │");
  page.line("   │      (m)       │ (度) │ (度) │ (度) │ (度) │      │");
  page.line("   ├────────┼───┼───┼───┼───┼───┤");
  for (int j : layers) {
    page.print("   │%7.3f～%7.3f│ %5.1f│ %5.1f│ %5.1f│ %5.1f│%6.4f│\n", p.wall_point_y[j],
               p.wall_point_y[j + 1], p.soil.beta, p.soil.phi[j], wall_friction(i, j),
               t.wall_back_angle[j], t.active_coefficient[j][0]);
    page.line(j == layers.back() ? "   └────────┴───┴───┴───┴───┴───┘"
                                 : "   ├────────┼───┼───┼───┼───┼───┤");
  }
  page.close();
  return 0;
}

// A layer whose ends have the same coefficient takes one row, otherwise a row for
// each end.
int write_seismic_coefficient_page(int i, ReportDocument& document) {
  const std::vector<int> layers = counting_layers(i);
  if (layers.empty()) return -1;
  const datalib::CheckPoint& p = point(i);
  const EarthPressureTable& t = earth_pressure_tables[i];
  GeneratedPage page(point_page_name("M_DKS", i));
  begin_page(document, page, i);
  page.line("   ┌────────┬───┬───┬───┬───┬───┬───┬───┐");
  page.line("   │ 土圧作用 Level │  β  │  φ  │  δ  │  ψ  │ｋ or │  θ  │  Ｋ$Sa$Z │");
  page.line("   │      (m)       │ (度) │ (度) │ (度) │ (度) │   ｋ'│ (度) │      │");
  page.line("   ├────────┼───┼───┼───┼───┼───┼───┼───┤");
  for (int j : layers) {
    const auto& k = t.seismic_coefficient[j];
    const auto& theta = t.seismic_angle[j];
    const auto& ka = t.active_coefficient[j];
    if (std::fabs(ka[0] - ka[1]) < 0.00001) {
      page.print("   │%7.3f～%7.3f│ %5.1f│ %5.1f│ %5.1f│ %5.1f│%6.2f│%6.2f│%6.4f│\n",
                 p.wall_point_y[j], p.wall_point_y[j + 1], p.soil.beta, p.soil.phi[j],
                 wall_friction(i, j), t.wall_back_angle[j], k[0], theta[0], ka[0]);
    } else {
      page.print("   │%7.3f～       │ %5.1f│ %5.1f│ %5.1f│ %5.1f│%6.2f│%6.2f│%6.4f│\n",
                 p.wall_point_y[j], p.soil.beta, p.soil.phi[j], wall_friction(i, j),
                 t.wall_back_angle[j], k[0], theta[0], ka[0]);
      page.print("   │         %7.3f│      │      │      │      │%6.2f│%6.2f│%6.4f│\n",
                 p.wall_point_y[j + 1], k[1], theta[1], ka[1]);
    }
    page.line(j == layers.back() ? "   └────────┴───┴───┴───┴───┴───┴───┴───┘"
                                 : "   ├────────┼───┼───┼───┼───┼───┼───┼───┤");
  }
  page.close();
  return 0;
}

// pa = (sum of the layer weights above the point + w cos psi / cos(psi - beta)) K,
// stored for the resultant page. The thickness and weight shown at a point are those
// of the layer above it that has a thickness.
int write_pressure_intensity_page(int i, ReportDocument& document) {
  const std::vector<int> layers = counting_layers(i);
  if (layers.empty()) return -1;
  const datalib::CheckPoint& p = point(i);
  EarthPressureTable& t = earth_pressure_tables[i];
  const bool horizontal = horizontal_coefficients();
  GeneratedPage page(point_page_name("M_DKK", i));
  begin_page(document, page, i, true);
  page.line("   ┌────┬───┬────┬────┬───┬─────┬───┬────┐");
  if (!horizontal) {
    page.line("   │土圧作用│  ｈ  │  γｈ  │ Σγｈ │  ψ  │ ω･cosψ │ Ｋ$Sa$Z  │   Ｐ$Sa$Z  │");
    page.line("   │Level(m)│  (m) │ (kN/m$U2$Z)│ (kN/m$U2$Z)│ (度) │cos(ψ-β)│      │ (kN/m$U2$Z)│");
  } else {
    page.line("   │土圧作用│  ｈ  │  γｈ  │ Σγｈ │  ψ  │ ω･cosψ │Kacos(│   Ｐ$Sa$Z  │");
    page.line("   │Level(m)│  (m) │ (kN/m$U2$Z)│ (kN/m$U2$Z)│ (度) │cos(ψ-β)│δ+ψ)│ (kN/m$U2$Z)│");
  }
  page.line("   ├────┼───┼────┼────┼───┼─────┼───┼────┤");
  for (int j : layers) {
    const double psi = degrees_to_radians(t.wall_back_angle[j]);
    const double beta = degrees_to_radians(p.soil.beta);
    for (int e = 0; e < 2; ++e) {
      const int n = j + e;
      double shown_thickness = 0.0;
      double shown_weight = 0.0;
      if (n > 0) {
        int above = n - 1;
        while (above > 0 && !counting_layer(i, above)) --above;
        shown_thickness = t.layer_thickness[above];
        shown_weight = t.layer_weight[above];
      }
      double overburden = 0.0;
      for (int m = 0; m < n; ++m) overburden += t.layer_weight[m];
      const double surcharge = datalib::round_to_thousandth(t.wedge_surcharge[j][e] *
                                                            std::cos(psi) / std::cos(psi - beta));
      double coefficient = t.active_coefficient[j][e];
      if (horizontal) {
        coefficient = datalib::round_to_unit(
            coefficient * std::cos(psi + degrees_to_radians(wall_friction(i, j))), 0.0001,
            datalib::kRoundNearest);
      }
      const double intensity = datalib::round_to_thousandth((overburden + surcharge) * coefficient);
      t.intensity[j][e] = intensity;
      page.print("   │%8.3f│%6.3f│%8.3f│%8.3f│%6.1f│%9.3f │%6.4f│%8.3f│\n", p.wall_point_y[n],
                 shown_thickness, shown_weight, overburden, t.wall_back_angle[j], surcharge,
                 coefficient, intensity);
    }
    page.line(j == layers.back() ? "   └────┴───┴────┴────┴───┴─────┴───┴────┘"
                                 : "   ├────┼───┼────┼────┼───┼─────┼───┼────┤");
  }
  page.close();
  return 0;
}

// Pa = pa h / 2 for each end with an intensity; an end without one keeps its
// earlier resultant.
int write_resultant_page(int i, ReportDocument& document) {
  const std::vector<LayerRows> rows = layers_with_intensity(i);
  if (rows.empty()) return -1;
  EarthPressureTable& t = earth_pressure_tables[i];
  GeneratedPage page(point_page_name("M_DAT", i));
  begin_page(document, page, i);
  page.line("   ┌──┬─────────────────┬─────┐");
  page.line("   │    │  算    式                        │    Ｐ$SG$Z   │");
  page.line("   │番号│           Ｐ$Sa$Z(kN/m$U2$Z)      ｈ(m)  │   (kN/m) │");
  page.line("   ├──┼─────────────────┼─────┤");
  int number = 0;
  for (const LayerRows& layer : rows) {
    const int j = layer.layer;
    for (int e : layer.ends) {
      const double resultant =
          datalib::round_to_thousandth(0.5 * t.intensity[j][e] * t.layer_thickness[j]);
      t.resultant[j][e] = resultant;
      page.print("   │%4d│   1/2   x%9.3f   x%9.3f  │%9.3f │\n", ++number, t.intensity[j][e],
                 t.layer_thickness[j], resultant);
    }
    page.line(&layer == &rows.back() ? "   └──┴─────────────────┴─────┘"
                                     : "   ├──┼─────────────────┼─────┤");
  }
  page.close();
  return 0;
}

// P_H = cos(psi + delta) Pa (Pa itself when the coefficients are horizontal), at the
// height of the triangle's resultant above the check plane.
int write_horizontal_component_page(int i, ReportDocument& document) {
  clear_earth_pressure_slots(i, kSumHorizontalEarthPressure, kSumHorizontalEarthPressureMoment);
  const std::vector<LayerRows> rows = layers_with_intensity(i);
  if (rows.empty()) return -1;
  const datalib::CheckPoint& p = point(i);
  const EarthPressureTable& t = earth_pressure_tables[i];
  PlaneForceSummary& slots = plane_force_summaries[i];
  const bool horizontal = horizontal_coefficients();
  GeneratedPage page(point_page_name("M_DAH", i));
  begin_page(document, page, i);
  const char* separator = nullptr;
  if (!horizontal) {
    page.line("   ┌──┬─────┬─────┬─────┬──────┬──────┐");
    page.line("   │番号│ 土圧強度 │          │ 水平分力 │土圧作用長さ│水平力ﾓｰﾒﾝﾄ │");
    page.line("   │    │Ｐ$SG$Z (kN/m)│cos(ψ+δ)│Ｐ$SH$Z (kN/m)│    (m)     │Ｍ$SPH$Z(kN･m/m)│");
    separator = "   ├──┼─────┼─────┼─────┼──────┼──────┤";
  } else {
    page.line("   ┌──┬─────┬──────┬──────┐");
    page.line("   │番号│ 土  圧   │土圧作用長さ│水平力ﾓｰﾒﾝﾄ │");
    page.line("   │    │ＰH (kN/m)│    (m)     │ＭPH(kN･m/m)│");
    separator = "   ├──┼─────┼──────┼──────┤";
  }
  page.line(separator);
  int number = 0;
  for (const LayerRows& layer : rows) {
    const int j = layer.layer;
    const double top = p.wall_point_y[j];
    const double height = top - p.wall_point_y[j + 1];
    for (int e : layer.ends) {
      const double resultant = t.resultant[j][e];
      const double arm = datalib::round_to_thousandth(top - height * (e + 1) / 3.0 - p.y);
      const double c = horizontal ? 1.0
                                  : datalib::round_to_thousandth(std::cos(degrees_to_radians(
                                        t.wall_back_angle[j] + wall_friction(i, j))));
      const double force = datalib::round_to_thousandth(c * resultant);
      const double moment = datalib::round_to_thousandth(force * arm);
      slots[kSumHorizontalEarthPressure] += force;
      slots[kSumHorizontalEarthPressureMoment] += moment;
      if (!horizontal) {
        write_component_row(page, ++number, resultant, c, force, arm, moment);
      } else {
        page.print("   │%4d│%9.3f │  %9.3f │%11.3f │\n", ++number, force, arm, moment);
      }
    }
    page.line(separator);
  }
  if (!horizontal) {
    write_component_total(page, slots[kSumHorizontalEarthPressure],
                          slots[kSumHorizontalEarthPressureMoment]);
  } else {
    page.print("   │合計│%9.3f │            │%11.3f │\n", slots[kSumHorizontalEarthPressure],
               slots[kSumHorizontalEarthPressureMoment]);
    page.line("   └──┴─────┴──────┴──────┘");
  }
  page.close();
  return 0;
}

// P_V = sin(psi + delta) Pa (tan when the coefficients are horizontal) at the x of
// the triangle's resultant from the check point. With negative_vertical_option a
// negative factor drops the end, and its row says so across the last three columns;
// the separators close or open those columns around such rows.
int write_vertical_component_page(int i, ReportDocument& document) {
  clear_earth_pressure_slots(i, kSumVerticalEarthPressure, kSumVerticalEarthPressureMoment);
  const std::vector<LayerRows> rows = layers_with_intensity(i);
  if (rows.empty()) return -1;
  const datalib::CheckPoint& p = point(i);
  const EarthPressureTable& t = earth_pressure_tables[i];
  PlaneForceSummary& slots = plane_force_summaries[i];
  const bool horizontal = horizontal_coefficients();

  std::vector<double> factors;
  std::vector<bool> ignored;
  for (const LayerRows& layer : rows) {
    const double angle =
        degrees_to_radians(t.wall_back_angle[layer.layer] + wall_friction(i, layer.layer));
    const double s = datalib::round_to_thousandth(horizontal ? std::tan(angle) : std::sin(angle));
    factors.push_back(s);
    ignored.push_back(s < 0.0 && switches.negative_vertical_option != 0);
  }

  GeneratedPage page(point_page_name("M_DAV", i));
  begin_page(document, page, i);
  page.line("   ┌──┬─────┬─────┬─────┬──────┬──────┐");
  page.line("   │番号│ 土圧強度 │          │ 鉛直分力 │土圧作用位置│鉛直力ﾓｰﾒﾝﾄ │");
  page.print("   │    │Ｐ$SG$Z (kN/m)│%s(ψ+δ)│Ｐ$SV$Z (kN/m)│    (m)     │Ｍ$SPV$Z(kN･m/m)│\n",
             horizontal ? "tan" : "sin");
  page.line("   ├──┼─────┼─────┼─────┼──────┼──────┤");
  int number = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    const int j = rows[r].layer;
    const double s = factors[r];
    for (int e : rows[r].ends) {
      const double resultant = t.resultant[j][e];
      if (ignored[r]) {
        page.print("   │%4d│%9.3f │%9.3f │ sin(ψ+δ) < 0 のため土圧を無視する  │\n", ++number,
                   resultant, s);
        continue;
      }
      const double force = datalib::round_to_thousandth(s * resultant);
      const double arm = datalib::round_to_thousandth(
          p.wall_point_x[j] + (p.wall_point_x[j + 1] - p.wall_point_x[j]) * (e + 1) / 3.0 - p.x);
      const double moment = datalib::round_to_thousandth(force * arm);
      slots[kSumVerticalEarthPressure] += force;
      slots[kSumVerticalEarthPressureMoment] += moment;
      write_component_row(page, ++number, resultant, s, force, arm, moment);
    }
    const bool last_ignored = ignored[r];
    const bool next_ignored = r + 1 < rows.size() && ignored[r + 1];
    if (last_ignored && next_ignored) {
      page.line("   ├──┼─────┼─────┼───────────────────┤");
    } else if (last_ignored) {
      page.line("   ├──┼─────┼─────┼─────┬──────┬──────┤");
    } else if (next_ignored) {
      page.line("   ├──┼─────┼─────┼─────┴──────┴──────┤");
    } else {
      page.line("   ├──┼─────┼─────┼─────┼──────┼──────┤");
    }
  }
  write_component_total(page, slots[kSumVerticalEarthPressure],
                        slots[kSumVerticalEarthPressureMoment]);
  page.close();
  return 0;
}

}  // namespace wallcalc
