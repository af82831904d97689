// Active earth pressure coefficients: Mononobe-Okabe coefficient and failure angle,
// the strips at the top of the wall back, the surcharge on each failure wedge, the
// seismic coefficient of each layer end and the seismic fixed-point iteration.
//
// Layer j of a check point lies between wall-back points j and j + 1; end e is 0
// for its upper and 1 for its lower end. Angles are given in degrees and converted
// for the formulas with degrees_to_radians (pi / 180).
#include "wallcalc/loads/earth_pressure_coefficients.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <string_view>

#include "datalib/angles.h"
#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/output_file.h"
#include "datalib/output_text.h"
#include "datalib/rounding.h"
#include "datalib/whole_numbers.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "wallcalc/loads/earth_pressure.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {

int strip_edge_count = 0;
double wall_top_surcharge = 0.0;

namespace {

using datalib::degrees_to_radians;
using datalib::design;
using datalib::kRoundNearest;
using datalib::round_to_unit;

constexpr double kToDegrees = 180.0 / std::numbers::pi;
constexpr int kStripsInUse = 3;
// A strip that reaches this far runs to the far end of the backfill.
constexpr double kFarStripEnd = 999.0;
// The seismic iteration stops when the surcharge fed in and the one found differ by
// less than this (kN/m2), and gives up after this many rounds.
constexpr double kSurchargeConvergence = 0.0001;
constexpr int kMaxSeismicRounds = 1000;
// Below this a sum of weights and surcharge counts as nothing (the values are kept
// to 0.001).
constexpr double kNoOverburden = 1e-9;

int check_point_count() { return design.conditions.check_point_count; }
using datalib::residual_water_level;
double seismic_kh() {
  return design.conditions.seismic_coefficients[datalib::kEarthPressureSeismicCoefficient];
}
int layer_count(const datalib::CheckPoint& p) { return p.wall_point_count - 1; }
bool thin_layer(const datalib::CheckPoint& p, int j) {
  return std::fabs(p.wall_point_y[j] - p.wall_point_y[j + 1]) < kThinLayer;
}

// No in a warning ends the process on the spot.
void ask_to_continue(std::string_view text) {
  if (!platform::message_box_yes_no("waring", text)) datalib::end_run_answered_no();
}

// The intensity of the first present strip that covers the top of the wall back.
double first_covering_strip(double x0) {
  for (int s = 0; s < kStripsInUse; ++s) {
    const datalib::SurchargeStrip& strip = design.strips[s];
    if (strip.present != 0 && strip.x_from <= x0 && x0 < strip.x_to) return strip.q[run.load_case];
  }
  return 0.0;
}

// A radicand that is no number (an angle that is none) ends the run: it would reach
// the dumps and the pages as "nan".
void require_radicand(double r, const char* text) {
  if (std::isnan(r)) datalib::fail_with_error(text);
}

[[noreturn]] void reject_surcharge(int i, int j, const char* what) {
  char text[200];
  std::snprintf(text, sizeof text, "検討点%cの第%d層で%s", datalib::check_point_letter(i), j + 1,
                what);
  datalib::fail_with_error(text);
}

// The case in a message: the normal or the seismic case, or the wave-trough case with
// the name of its tide.
std::string case_name() {
  if (run.trough_phase != 0) return "引波時 (" + trough_tide_name() + ")";
  return run.load_case == 1 ? "地震時" : "常時";
}

// An active coefficient below 0 (its denominator cos(delta + psi + theta) below 0, also
// after a negative radicand taken as 0: the wall back lies too flat for a failure wedge
// under that angle) would turn the earth pressure into a pull on the wall and let the
// wall pass; one that is no number would reach the pages as "nan". Either ends the run.
void require_active_coefficient(int i, int j, double ka) {
  if (ka >= 0.0 && std::isfinite(ka)) return;
  const bool number = std::isfinite(ka);
  char value[64] = " ";
  if (number) std::snprintf(value, sizeof value, " (%.4f) ", ka);
  char text[512];
  std::snprintf(text, sizeof text,
                "%sの検討点%cの第%d層で主働土圧係数 Ka%s%s\n"
                "壁面摩擦角δ、壁面の傾斜角ψ、地震合成角θの和が 90° 以上では"
                "主働崩壊くさびが成り立ちません。\n"
                "土圧作用点と土質定数を確認してください。",
                case_name().c_str(), datalib::check_point_letter(i), j + 1, value,
                number ? "が負の値になりました。" : "が数値になりません。");
  datalib::fail_with_error(text);
}

// Ka, failure angle and seismic angle of one end, from the check point's soil.
struct EndSoil {
  double beta;
  double phi;
  double delta;
  double psi;
};
EndSoil end_soil(int i, int j) {
  const datalib::CheckPoint& p = design.check_points[i];
  return {degrees_to_radians(p.soil.beta), degrees_to_radians(p.soil.phi[j]),
          degrees_to_radians(p.soil.delta[j][run.load_case]),
          degrees_to_radians(earth_pressure_tables[i].wall_back_angle[j])};
}

// The last layer of the check point that has a thickness: a step at the heel (a last
// layer of no thickness) is never computed, so its surcharge is nobody's. A wall back
// of steps only keeps its last layer.
int last_layer_with_thickness(const datalib::CheckPoint& p) {
  for (int j = layer_count(p) - 1; j >= 0; --j) {
    if (!thin_layer(p, j)) return j;
  }
  return layer_count(p) - 1;
}

// wedge_surcharge_option 1: every end of a check point takes the surcharge of the
// lower end of its last layer; 2: every end of every check point that of the last
// check point's last layer. The last layer is the last one with a thickness.
void apply_wedge_surcharge_option() {
  const int option = switches.wedge_surcharge_option;
  if (option != 1 && option != 2) return;
  const int n = check_point_count();
  double common = 0.0;
  if (option == 2) {
    if (n < 1) return;
    const datalib::CheckPoint& last = design.check_points[n - 1];
    if (layer_count(last) < 1) return;
    common = earth_pressure_tables[n - 1].wedge_surcharge[last_layer_with_thickness(last)][1];
  }
  for (int i = 0; i < n; ++i) {
    const datalib::CheckPoint& p = design.check_points[i];
    const int layers = layer_count(p);
    if (layers < 1) continue;
    EarthPressureTable& t = earth_pressure_tables[i];
    const double w = option == 1 ? t.wedge_surcharge[last_layer_with_thickness(p)][1] : common;
    for (int j = 0; j < layers; ++j) t.wedge_surcharge[j] = {w, w};
  }
}

// The dumps of the coefficients. KSA and KSB carry the wedge end; KSB adds the
// failure angles of the last round of each layer's iteration and an empty line after
// each check point, as does KSC.
enum class Dump { kNormal, kIteration, kFinal };

// The wedge end of a failure plane at 0 degrees (a negative radicand that the user
// chose to go on with) lies at infinity behind the wall: the wedge never meets the top
// level. That is a true value of the dump, written as its conversion writes it; any
// other value that is not a number ends the run as in every output.
void write_wedge_end(platform::TextWriter& out, double end_x) {
  if (std::isinf(end_x) && end_x > 0.0) {
    datalib::print_output(out, ",%9s", "inf");
  } else {
    datalib::print_output(out, ",%9.5f", end_x);
  }
}

void write_dump(const char* name, Dump dump) {
  platform::TextWriter out = datalib::create_output_file(name);
  const bool wedge_end = dump != Dump::kFinal;
  datalib::print_output(out, wedge_end ? "j,k,gy,hh,gh,kh,th,ww,gt,ka,gt1,gt2,wxx\n"
                                       : "j,k,gy,hh,gh,kh,th,ww,gt,ka,gt1,gt2\n");
  for (int i = 0; i < check_point_count(); ++i) {
    const datalib::CheckPoint& p = design.check_points[i];
    const EarthPressureTable& t = earth_pressure_tables[i];
    for (int j = 0; j < layer_count(p); ++j) {
      datalib::print_output(
          out, "%2d,0,%8.3f,%9.5f,%9.5f,%9.5f,%9.5f,%9.5f,%9.5f,%9.5f,%9.5f,%9.5f", j,
          p.wall_point_y[j], t.layer_thickness[j], t.layer_weight[j], t.seismic_coefficient[j][0],
          t.seismic_angle[j][0], t.wedge_surcharge[j][0], t.failure_angle[j][0],
          t.active_coefficient[j][0], t.saturated_weight[j], t.buoyant_weight[j]);
      if (wedge_end) write_wedge_end(out, t.wedge_end_x[j]);
      datalib::print_output(out, "\n,1,,,,%9.5f,%9.5f,%9.5f,%9.5f,%9.5f,,%s\n",
                            t.seismic_coefficient[j][1], t.seismic_angle[j][1],
                            t.wedge_surcharge[j][1], t.failure_angle[j][1],
                            t.active_coefficient[j][1], wedge_end ? "," : "");
      if (dump == Dump::kIteration) {
        for (int m = 0; m <= j; ++m) {
          const double radians = t.failure_angle_table[j][m];
          const double degrees = radians * kToDegrees;
          const int whole = datalib::truncate_to_int(degrees, "主働崩壊角");
          const double minutes = (degrees - whole) * 60.0;
          const int whole_minutes = datalib::truncate_to_int(minutes, "主働崩壊角");
          datalib::print_output(out, "%d,%1.8f,%1.8f,%2d-%2d-%5.2f\n", m, radians, degrees, whole,
                                whole_minutes, (minutes - whole_minutes) * 60.0);
        }
      }
      datalib::print_output(out, "\n");
    }
    if (dump != Dump::kNormal) datalib::print_output(out, "\n");
  }
  datalib::close_output_file(out);
}

// The fixed-point iteration of the wedge surcharge of layer j: the seismic
// coefficients, angles and failure angles of the layers down to j under the
// surcharge a, then the wedge surcharges of both ends of layer j, until the lower
// end's surcharge reproduces a.
void iterate_seismic_surcharge(int i, int j) {
  EarthPressureTable& t = earth_pressure_tables[i];
  double a = 0.0;
  for (int round = 1;; ++round) {
    for (int m = 0; m <= j; ++m) {
      const double k = select_seismic_coefficient(i, m, 1, a);
      t.seismic_coefficient[m] = {k, k};
      const double theta = std::atan(k);
      t.seismic_angle[m] = {theta, theta};
      const EndSoil s = end_soil(i, m);
      const double zeta = active_failure_angle(s.beta, s.phi, s.delta, s.psi, theta);
      t.failure_angle[m] = {zeta, zeta};
      t.failure_angle_table[j][m] = zeta;
    }
    const WedgeSurcharge upper = compute_wedge_surcharge_seismic(i, j, 0);
    t.wedge_surcharge[j][0] = upper.w;
    t.wedge_end_x[j] = upper.end_x;
    const WedgeSurcharge lower = compute_wedge_surcharge_seismic(i, j, 1);
    t.wedge_surcharge[j][1] = lower.w;
    t.wedge_end_x[j] = lower.end_x;
    if (!std::isfinite(upper.w) || !std::isfinite(lower.w)) {
      reject_surcharge(i, j, "地震時の破壊くさびの上載荷重が数値になりません。");
    }
    if (std::fabs(a - lower.w) < kSurchargeConvergence) break;
    if (round == kMaxSeismicRounds) {
      reject_surcharge(i, j, "地震時の破壊くさびの上載荷重の繰返し計算が1000回で収束しません。");
    }
    a = lower.w;
  }
  t.wedge_surcharge[j][1] = a;
}

// The last pass of the seismic form: k, theta, failure angle and Ka of every end,
// rounded as they are reported.
void finish_seismic_coefficients(int i) {
  const datalib::CheckPoint& p = design.check_points[i];
  EarthPressureTable& t = earth_pressure_tables[i];
  const int method = design.conditions.apparent_seismic_method;
  const bool keep_dry_coefficient =
      (method == 1 || method == 3) && switches.water_level_coefficient_option == 1;
  for (int j = 0; j < layer_count(p); ++j) {
    const EndSoil s = end_soil(i, j);
    for (int e = 0; e < 2; ++e) {
      double k = select_seismic_coefficient(i, j, e, t.wedge_surcharge[j][1]);
      if (e == 0 && j > 0 && keep_dry_coefficient &&
          std::fabs(p.wall_point_y[j] - residual_water_level()) < kThinLayer) {
        k = t.seismic_coefficient[j - 1][1];
      }
      k = round_to_unit(k, 0.01, kRoundNearest);
      const double theta = round_to_unit(std::atan(k) * kToDegrees, 0.01, kRoundNearest);
      t.seismic_coefficient[j][e] = k;
      t.seismic_angle[j][e] = theta;
      t.failure_angle[j][e] =
          active_failure_angle(s.beta, s.phi, s.delta, s.psi, degrees_to_radians(theta));
      const double ka = active_earth_pressure_coefficient(s.beta, s.phi, s.delta, s.psi,
                                                          degrees_to_radians(theta));
      require_active_coefficient(i, j, ka);
      t.active_coefficient[j][e] = round_to_unit(ka, 0.0001, kRoundNearest);
    }
  }
}

}  // namespace

double active_earth_pressure_coefficient(double beta, double phi, double delta, double psi,
                                         double theta) {
  double r = std::sin(phi + delta) * std::sin(phi - beta - theta) /
             (std::cos(psi - beta) * std::cos(delta + psi + theta));
  require_radicand(r, "砂質土主働土圧係数計算式の√内が数値になりません。");
  if (r < 0.0) {
    ask_to_continue(
        "砂質土主働土圧係数計算式の√内が負の値になりました．\n\n"
        "      0.0として計算を続行しますか？");
    r = 0.0;
  }
  const double c = std::cos(phi - psi - theta);
  const double root = 1.0 + std::sqrt(r);
  return c * c /
         (std::cos(theta) * std::cos(psi) * std::cos(psi) * std::cos(delta + psi + theta) * root *
          root);
}

// Frictionless soil (phi = delta = 0) on level ground with no seismic angle makes the
// radicand 0 / 0, both of its sines being 0. It takes its limit as phi goes to 0, 1 (the
// two cosines are then equal): the plane stands at 45 degrees behind a vertical wall
// back. Where the cotangent of the plane against the ground surface is 0 (frictionless
// soil under a seismic angle: a radicand of 0 and a = 0) the plane stands at right
// angles to the surface, whatever the sign of that zero.
//
// The cotangent (sqrt r - sin a) / cos a, a = phi + delta + psi - beta, is 0 / 0 at
// a = 90 degrees, where r = 1: there the plain form gives the noise of two huge
// terms. Multiplied out by sqrt r + sin a it becomes (r - sin^2 a) / cos a over
// sqrt r + sin a, and r - sin^2 a carries the factor cos a:
//   (r - sin^2 a) / cos a = sin(phi + delta) cos(phi - beta - theta)
//                           / (sin(phi - beta - theta) cos(psi - beta))
//                           - sin a tan(psi - beta),
// finite at a = 90 degrees and the formula's limit there. Taken while sin a > 0 (the
// new denominator then lies above sin a); elsewhere cos a stays clear of 0 and the
// plain form has no cancellation.
double active_failure_angle(double beta, double phi, double delta, double psi, double theta) {
  const double friction_sine = std::sin(phi + delta);
  const double slope_sine = std::sin(phi - beta - theta);
  const bool frictionless = friction_sine == 0.0 && slope_sine == 0.0;
  double r = frictionless ? 1.0
                          : friction_sine * std::cos(psi + delta + theta) /
                                (slope_sine * std::cos(psi - beta));
  require_radicand(r, "砂質土主働崩壊角計算式の√内が数値になりません。");
  if (r < 0.0) {
    ask_to_continue(
        "砂質土主働崩壊角計算式の√内が負の値になりました．\n\n"
        "        主働崩壊角を0.0として計算を続行しますか？");
    return 0.0;
  }
  const double a = phi + delta + psi - beta;
  double cotangent = 0.0;
  if (std::sin(a) > 0.0 && std::isfinite(r)) {
    const double sine_ratio = frictionless ? 1.0 : friction_sine / slope_sine;
    const double numerator = sine_ratio * std::cos(phi - beta - theta) / std::cos(psi - beta) -
                             std::sin(a) * std::tan(psi - beta);
    cotangent = numerator / (std::sqrt(r) + std::sin(a));
  } else {
    cotangent = std::sqrt(r) / std::cos(a) - std::tan(a);
  }
  if (cotangent == 0.0) return beta + std::numbers::pi / 2.0;
  return beta + std::atan(1.0 / cotangent);
}

// A later strip that covers the top overwrites the intensity of an earlier one.
void find_wall_top_strips(int i) {
  const double x0 = design.check_points[i].wall_point_x[0];
  strip_edge_count = 0;
  wall_top_surcharge = 0.0;
  for (int s = 0; s < kStripsInUse; ++s) {
    const datalib::SurchargeStrip& strip = design.strips[s];
    if (strip.present == 0 || !(strip.x_to > x0)) continue;
    if (strip.x_from <= x0) {
      wall_top_surcharge = strip.q[run.load_case];
      if (strip.x_to < kFarStripEnd) ++strip_edge_count;
    } else {
      ++strip_edge_count;
    }
  }
}

// Every strip counts, present or not (an absent strip is all zeros). Where the
// wedge width X - x0 vanishes or is unbounded the mean is its limit: at zero width
// the intensity of the strips that cover x0; for an unbounded wedge (a failure angle
// of 0) the strips that reach 999.0 count with their full intensity and finite ones
// with none.
double wedge_overlap_sum(double x0, double wedge_x) {
  const int load = run.load_case;
  double sum = 0.0;
  if (std::isnan(wedge_x)) return wedge_x;
  if (wedge_x == x0 || std::isinf(wedge_x)) {
    for (int s = 0; s < kStripsInUse; ++s) {
      const datalib::SurchargeStrip& strip = design.strips[s];
      bool counts = false;
      if (wedge_x == x0) {
        counts = strip.x_from <= x0 && x0 < strip.x_to;
      } else if (wedge_x > 0.0) {
        counts = strip.x_to >= kFarStripEnd && strip.x_to > x0;
      } else {
        counts = strip.x_from < x0 && x0 <= strip.x_to;
      }
      if (counts) sum += strip.q[load];
    }
    return sum;
  }
  auto place = [&](double x) { return x < x0 ? 1 : x <= wedge_x ? 2 : 3; };
  for (int s = 0; s < kStripsInUse; ++s) {
    const datalib::SurchargeStrip& strip = design.strips[s];
    const int from = place(strip.x_from);
    const int to = place(strip.x_to);
    const double q = strip.q[load];
    if (from == 1 && to == 2) sum += q * (strip.x_to - x0);
    if (from == 1 && to == 3) sum += q * (wedge_x - x0);
    if (from == 2 && to == 2) sum += q * (strip.x_to - strip.x_from);
    if (from == 2 && to == 3) sum += q * (wedge_x - strip.x_from);
  }
  return sum / (wedge_x - x0);
}

namespace {

// The wedge through wall-back point k: from the point up through the layers above it,
// each crossed at the failure angle of its lower end (stored in degrees in the normal
// form, in radians in the seismic one: to_radians converts). A wedge that ends before
// the top of the wall back carries nothing.
WedgeSurcharge wedge_through_point(int i, int k, double to_radians) {
  const datalib::CheckPoint& p = design.check_points[i];
  const EarthPressureTable& t = earth_pressure_tables[i];
  const double x0 = p.wall_point_x[0];
  const auto& y = p.wall_point_y;
  double wedge_x = p.wall_point_x[k];
  for (int m = k; m >= 1; --m) {
    if (std::fabs(y[m] - y[m - 1]) < kThinLayer) continue;
    wedge_x += (y[m - 1] - y[m]) / std::tan(t.failure_angle[m - 1][1] * to_radians);
  }
  if (wedge_x < x0) return {0.0, 0.0};
  return {wedge_overlap_sum(x0, wedge_x), wedge_x};
}

}  // namespace

WedgeSurcharge compute_wedge_surcharge(int i, int j, int e) {
  const double x0 = design.check_points[i].wall_point_x[0];
  if (strip_edge_count == 0) return {wall_top_surcharge, 0.0};
  if (j + e == 0) return {first_covering_strip(x0), 0.0};
  return wedge_through_point(i, j + e, datalib::kRadiansPerDegree);
}

WedgeSurcharge compute_wedge_surcharge_seismic(int i, int j, int e) {
  const datalib::CheckPoint& p = design.check_points[i];
  const EarthPressureTable& t = earth_pressure_tables[i];
  const double x0 = p.wall_point_x[0];
  if (j == 0 && e == 0) return {first_covering_strip(x0), x0};
  if (e == 0) {
    // The upper end shares its point with the lower end of the layer above, whose
    // surcharge the iteration of that layer found. A layer above of no thickness (a
    // step or a repeated point) has no iteration: the wedge through the point itself
    // is taken, as the normal form finds it.
    if (!thin_layer(p, j - 1)) return {t.wedge_surcharge[j - 1][1], 0.0};
    return {wedge_through_point(i, j, 1.0).w, 0.0};
  }
  double wedge_x = p.wall_point_x[j + 1];
  for (int m = 0; m <= j; ++m) {
    // A layer of no thickness adds nothing, whatever its failure angle.
    if (std::fabs(t.layer_thickness[m]) < kThinLayer) continue;
    wedge_x += t.layer_thickness[m] / std::tan(t.failure_angle[m][1]);
  }
  return {wedge_overlap_sum(x0, wedge_x), wedge_x};
}

// Above the residual water level the design seismic coefficient; below it the
// apparent one of the chosen method. Nothing is rounded here.
double select_seismic_coefficient(int i, int j, int e, double w) {
  if (design.check_points[i].wall_point_y[j + 1] >= residual_water_level()) return seismic_kh();
  switch (design.conditions.apparent_seismic_method) {
    case 1:
      return design.conditions.seismic_coefficients[datalib::kApparentSeismicCoefficient];
    case 3:
      return apparent_seismic_coefficient_arai_yokoi(i, j, e, w);
    default:
      return apparent_seismic_coefficient_overburden(i, j, e, w);
  }
}

// k' = kh (2 (A + w) + saturated[n]) / (2 (B + w) + buoyant[n]): A and B the
// saturated and buoyant weights of the bottom table entries above the layer top, n
// the entry the layer top lies in. Below the last entry its terms are 0; a zero
// denominator gives kh.
double apparent_seismic_coefficient_arai_yokoi(int i, int j, int, double w) {
  const BottomLayerTable& b = bottom_layer_table;
  const double top = design.check_points[i].wall_point_y[j];
  int n = 0;
  while (n < b.layer_count && !(b.bottom_level[n] < top)) ++n;
  double above_saturated = 0.0;
  double above_buoyant = 0.0;
  for (int m = 0; m < n; ++m) {
    above_saturated += b.saturated_weight[m];
    above_buoyant += b.buoyant_weight[m];
  }
  const double own_saturated = n < b.layer_count ? b.saturated_weight[n] : 0.0;
  const double own_buoyant = n < b.layer_count ? b.buoyant_weight[n] : 0.0;
  const double denominator = 2.0 * (above_buoyant + w) + own_buoyant;
  if (std::fabs(denominator) < kNoOverburden) return seismic_kh();
  return seismic_kh() * (2.0 * (above_saturated + w) + own_saturated) / denominator;
}

// k' = kh (S + w + gw (t - y)) / (S + w), S the weight of the layers above the end,
// t the residual water level or the top of the wall back if lower. With no
// overburden at all the ratio is its limit at zero depth, (g' + gw) / g' of the
// layer (kh when g' is not positive).
double apparent_seismic_coefficient_overburden(int i, int j, int e, double w) {
  const datalib::CheckPoint& p = design.check_points[i];
  const EarthPressureTable& t = earth_pressure_tables[i];
  const double kh = seismic_kh();
  const double water = design.conditions.water_unit_weight;
  double above = 0.0;
  for (int m = 0; m < j + e; ++m) above += t.layer_weight[m];
  const double level = residual_water_level();
  const double top = level <= p.wall_point_y[0] ? level : p.wall_point_y[0];
  if (std::fabs(above + w) < kNoOverburden) {
    const double submerged = p.soil.gamma[j][datalib::kSubmergedWeight];
    return submerged > 0.0 ? kh * (submerged + water) / submerged : kh;
  }
  return kh * (above + w + water * (top - p.wall_point_y[j + e])) / (above + w);
}

int compute_active_coefficients_normal() {
  for (int i = 0; i < check_point_count(); ++i) {
    const datalib::CheckPoint& p = design.check_points[i];
    EarthPressureTable& t = earth_pressure_tables[i];
    find_wall_top_strips(i);
    for (int j = 0; j < layer_count(p); ++j) {
      if (thin_layer(p, j)) continue;
      const EndSoil s = end_soil(i, j);
      for (int e = 0; e < 2; ++e) {
        const double ka = active_earth_pressure_coefficient(s.beta, s.phi, s.delta, s.psi, 0.0);
        require_active_coefficient(i, j, ka);
        t.active_coefficient[j][e] = round_to_unit(ka, 0.0001, kRoundNearest);
        t.failure_angle[j][e] =
            active_failure_angle(s.beta, s.phi, s.delta, s.psi, 0.0) * kToDegrees;
        const WedgeSurcharge wedge = compute_wedge_surcharge(i, j, e);
        if (!std::isfinite(wedge.w))
          reject_surcharge(i, j, "破壊くさびの上載荷重が数値になりません。");
        t.wedge_surcharge[j][e] = wedge.w;
        t.wedge_end_x[j] = wedge.end_x;
      }
    }
  }
  apply_wedge_surcharge_option();
  write_dump("DAT_KSA.CSV", Dump::kNormal);
  return 0;
}

int compute_active_coefficients_seismic() {
  for (int i = 0; i < check_point_count(); ++i) {
    const datalib::CheckPoint& p = design.check_points[i];
    EarthPressureTable& t = earth_pressure_tables[i];
    find_wall_top_strips(i);
    for (int j = 0; j < layer_count(p); ++j) {
      if (thin_layer(p, j)) continue;
      if (strip_edge_count == 0) {
        t.wedge_surcharge[j] = {wall_top_surcharge, wall_top_surcharge};
        continue;
      }
      iterate_seismic_surcharge(i, j);
    }
  }
  write_dump("DAT_KSB.CSV", Dump::kIteration);
  apply_wedge_surcharge_option();
  for (int i = 0; i < check_point_count(); ++i) finish_seismic_coefficients(i);
  write_dump("DAT_KSC.CSV", Dump::kFinal);
  return 0;
}

}  // namespace wallcalc
