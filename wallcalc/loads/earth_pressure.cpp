// Earth pressure and residual water pressure of every check point: backfill
// preparation, the split of the wall back at the residual water level, the
// coefficients, and the earth pressure document with its pages.
//
// The stage rewrites the check points in use (the one backfill soil copied into
// every layer, a wall-back point inserted at R.W.L.); they stay rewritten for the
// following cases, and the wave-trough cases start from the snapshot taken after
// loading (case_preparation.cpp).
#include "wallcalc/loads/earth_pressure.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "datalib/exit_flag.h"
#include "datalib/rounding.h"
#include "wallcalc/loads/earth_pressure_coefficients.h"
#include "wallcalc/loads/earth_pressure_pages.h"
#include "wallcalc/loads/residual_water.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {

BottomLayerTable bottom_layer_table;

namespace {

using datalib::design;
using datalib::kRoundNearest;
using datalib::round_to_unit;

int check_point_count() { return design.conditions.check_point_count; }
using datalib::residual_water_level;

// Inserts point a + 1 at the residual water level on the segment from point a to
// point a + 1; both halves of the split layer keep its soil.
void insert_wall_point(int point, datalib::CheckPoint& p, int a, double level) {
  const int count = p.wall_point_count;
  if (count >= datalib::kWallPointSlots) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "検討点%cの土圧作用点 (%d 点) に残留水位の点を加える余地がありません。",
                  datalib::check_point_letter(point), count);
    datalib::fail_with_error(text);
  }
  auto& x = p.wall_point_x;
  auto& y = p.wall_point_y;
  const double new_x = x[a] + (x[a + 1] - x[a]) / (y[a + 1] - y[a]) * (level - y[a]);
  for (int k = count; k >= a + 2; --k) {
    x[k] = x[k - 1];
    y[k] = y[k - 1];
  }
  x[a + 1] = new_x;
  y[a + 1] = level;
  // The layers after the split one move down; the last layer index is count - 1,
  // which the 16 layer entries hold also when the point count was 16.
  datalib::SoilConstants& s = p.soil;
  for (int k = count - 1; k >= a + 1; --k) {
    s.phi[k] = s.phi[k - 1];
    s.delta[k] = s.delta[k - 1];
    s.gamma[k] = s.gamma[k - 1];
  }
  p.wall_point_count = count + 1;
}

// Wall-back angle, thickness and overburden weights of each layer; the weights are
// taken with the rounded thickness.
void derive_layers(const datalib::CheckPoint& p, EarthPressureTable& t, double level) {
  const auto& x = p.wall_point_x;
  const auto& y = p.wall_point_y;
  for (int j = 0; j < p.wall_point_count - 1; ++j) {
    if (std::fabs(y[j] - y[j + 1]) < kThinLayer) {
      t.wall_back_angle[j] = 0.0;
      t.layer_thickness[j] = 0.0;
      t.layer_weight[j] = 0.0;
      continue;
    }
    const double angle = std::atan2(y[j + 1] - y[j], x[j + 1] - x[j]) + std::numbers::pi / 2.0;
    t.wall_back_angle[j] = round_to_unit(angle * 180.0 / std::numbers::pi, 0.1, kRoundNearest);
    const double h = round_to_unit(y[j] - y[j + 1], 0.001, kRoundNearest);
    t.layer_thickness[j] = h;
    const auto& g = p.soil.gamma[j];
    double weight = 0.0;
    double saturated = 0.0;
    double buoyant = 0.0;
    if (y[j + 1] >= level) {
      weight = h * g[datalib::kMoistWeight];
      saturated = weight;
      buoyant = weight;
    } else {
      weight = h * g[datalib::kSubmergedWeight];
      saturated = h * g[datalib::kSaturatedWeight];
      buoyant = (g[datalib::kSaturatedWeight] - kWaterUnitWeightForOverburden) * h;
    }
    t.layer_weight[j] = round_to_unit(weight, 0.001, kRoundNearest);
    t.saturated_weight[j] = round_to_unit(saturated, 0.001, kRoundNearest);
    t.buoyant_weight[j] = round_to_unit(buoyant, 0.001, kRoundNearest);
  }
}

void take_bottom_entry(BottomLayerTable& b, int entry, const datalib::CheckPoint& p, int layer) {
  const auto& g = p.soil.gamma[layer];
  b.unit_weights[entry] = {g[datalib::kSaturatedWeight], g[datalib::kMoistWeight],
                           g[datalib::kSubmergedWeight]};
  b.top_level[entry] = p.wall_point_y[layer];
  b.bottom_level[entry] = p.wall_point_y[layer + 1];
  b.friction_angle[entry] = p.soil.phi[layer];
  b.wall_friction[entry] = p.soil.delta[layer][0];
  b.wall_friction_seismic[entry] = p.soil.delta[layer][1];
}

// From the last check point: layers of equal friction angle merge into one entry,
// except that a layer beginning at R.W.L. always starts a new one. A last check
// point without a layer leaves the table empty.
void build_bottom_layer_table(double level) {
  BottomLayerTable b;
  if (check_point_count() >= 1) {
    const datalib::CheckPoint& p = design.check_points[check_point_count() - 1];
    const int layers = p.wall_point_count - 1;
    if (layers >= 1) {
      take_bottom_entry(b, 0, p, 0);
      b.layer_count = 1;
      for (int i = 1; i < layers; ++i) {
        if (p.soil.phi[i] == p.soil.phi[i - 1] && p.wall_point_y[i] != level) {
          b.bottom_level[b.layer_count - 1] = p.wall_point_y[i + 1];
        } else {
          take_bottom_entry(b, b.layer_count, p, i);
          ++b.layer_count;
        }
      }
    }
  }
  for (int n = 0; n < b.layer_count; ++n) {
    const double h = b.top_level[n] - b.bottom_level[n];
    b.thickness[n] = h;
    const auto& g = b.unit_weights[n];
    double effective = 0.0;
    double saturated = 0.0;
    double buoyant = 0.0;
    if (b.bottom_level[n] >= level) {
      effective = g[kBottomMoist] * h;
      saturated = effective;
      buoyant = effective;
    } else {
      effective = g[kBottomSubmerged] * h;
      saturated = g[kBottomSaturated] * h;
      buoyant = (g[kBottomSaturated] - kWaterUnitWeightForOverburden) * h;
    }
    b.effective_weight[n] = round_to_unit(effective, 0.001, kRoundNearest);
    b.saturated_weight[n] = round_to_unit(saturated, 0.001, kRoundNearest);
    b.buoyant_weight[n] = round_to_unit(buoyant, 0.001, kRoundNearest);
  }
  bottom_layer_table = b;
}

// The chapter form of the case and its fields.
void write_chapter_form(ReportDocument& document) {
  if (run.trough_phase == 0 && run.load_case == 0) {
    document.page_form_with_drawing("VXQ_DKS0.PFM", "VXQ_DKS0.PZK");
    return;
  }
  if (run.trough_phase == 0) {
    document.page_form_with_drawing("VXQ_DKS1.PFM", "VXQ_DKS1.PZK");
    document.field_printf(0, "%1d.地震時安定計算", run.chapter_number);
    document.chapter_section_mark(1);
    const int method = design.conditions.apparent_seismic_method;
    document.form(method == 1 ? "VXQ_SHI1.PFM" : method == 3 ? "VXQ_SHI2.PFM" : "VXQ_SHI0.PFM");
    return;
  }
  document.page_form_with_drawing("VXQ_DKS2.PFM", "VXQ_DKS2.PZK");
  document.field_printf(0, "%1d.引き波時(%s %+6.3fm)安定計算", run.chapter_number,
                        trough_tide_name().c_str(), design.wave.tide_level[run.trough_case]);
  document.chapter_section_mark(1);
}

void write_earth_pressure_document() {
  ReportDocument document =
      create_report_document(case_document_name(CaseDocument::kEarthPressure));
  document.case_title("土圧及び残留水圧");
  write_document_header(document);
  write_chapter_form(document);
  const int n = check_point_count();
  for (int i = 0; i < n; ++i) {
    if (run.load_case == 0) {
      write_coefficient_page(i, document);
    } else {
      write_seismic_coefficient_page(i, document);
    }
  }
  document.page_form_with_drawing("VXQ_DKK.PFM", "VXQ_DKK.PZK");
  for (int i = 0; i < n; ++i) write_pressure_intensity_page(i, document);
  document.page_form("VXQ_DAT.PFM");
  for (int i = 0; i < n; ++i) write_resultant_page(i, document);
  document.page_form("VXQ_DAH.PFM");
  for (int i = 0; i < n; ++i) write_horizontal_component_page(i, document);
  document.page_form("VXQ_DAV.PFM");
  for (int i = 0; i < n; ++i) write_vertical_component_page(i, document);
  document.page_form("VXQ_ZSU.PFM");
  for (int i = 0; i < n; ++i) write_residual_water_page(i, document);
  document.end();
  document.close();
}

}  // namespace

int prepare_backfill_soil() {
  const datalib::BackfillSoilTable& backfill = design.backfill;
  for (int i = 0; i < check_point_count(); ++i) {
    datalib::CheckPoint& p = design.check_points[i];
    for (int j = 0; j < p.wall_point_count - 1; ++j) {
      if (std::fabs(p.wall_point_y[j] - p.wall_point_y[j + 1]) < kThinLayer) continue;
      p.soil.beta = run.several_strips != 0 ? 0.0 : backfill.beta;
      if (design.conditions.backfill_soil_type == 1) {
        p.soil.phi[j] = backfill.phi[0];
        p.soil.delta[j] = backfill.delta[0];
        p.soil.gamma[j] = backfill.gamma[0];
      }
    }
  }
  return 0;
}

// Levels are compared with R.W.L. as they are given, without the level noise of
// datalib/levels.h, here and in the layers and the bottom layer table derived below.
int split_layers_at_residual_water() {
  const double level = residual_water_level();
  for (int i = 0; i < check_point_count(); ++i) {
    datalib::CheckPoint& p = design.check_points[i];
    const auto& y = p.wall_point_y;
    for (int a = 0; a < p.wall_point_count - 1; ++a) {
      if (y[a] > level && level > y[a + 1]) {
        insert_wall_point(i, p, a, level);
        break;
      }
    }
    derive_layers(p, earth_pressure_tables[i], level);
  }
  build_bottom_layer_table(level);
  return 0;
}

// The coefficients must be in place before the pages: the intensity page stores the
// intensities that the resultant page uses, the resultant page the resultants that
// the component pages use.
int compute_earth_pressure_stage() {
  prepare_backfill_soil();
  split_layers_at_residual_water();
  if (run.load_case == 0) {
    compute_active_coefficients_normal();
  } else {
    compute_active_coefficients_seismic();
  }
  write_earth_pressure_document();
  return 0;
}

}  // namespace wallcalc
