// Negative wave pressure at wave trough: the wave of the tide, one pressure profile
// along the front of the wall, and its copy cut at every check plane.
//
// The profile runs from the tide level T (or the wall top W below it) down to the wall
// bottom B. A standing wave has its pressure grow from 0 at T to p_s at the trough
// level z = T - (H - delta0) and then follow the line towards p_b at the sea bed; a
// breaking wave (or the uniform formula) grows from 0 at T to p = 0.5 gw H at
// z = T - 0.5 H and stays at p below.
//
// The levels that choose the profile (T, W, B, z, the sea bed and the check plane) and
// the depth that decides whether the wave breaks are differences of levels: they are
// compared as levels (within datalib::kLevelNoise), so that the same wall at another
// level takes the same profile. The cut at a check plane keeps its 0.0001.
#include "wallcalc/loads/negative_wave.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/levels.h"
#include "datalib/rounding.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {

TroughWave trough_wave;

namespace {

using datalib::design;
using datalib::level_at_or_below;
using datalib::level_below;
using datalib::round_to_thousandth;

bool same_level(double a, double b) { return datalib::without_noise(a - b) == 0.0; }

constexpr double kGravity = 9.8;
// Newton's method settles valid data in under 20 rounds.
constexpr int kWaveLengthRounds = 100;
constexpr double kWaveLengthChange = 1e-6;
// Levels closer than this are the same level: the plane read from the file and the
// wall bottom from block vertices differ by float noise.
constexpr double kLevelTolerance = 0.0001;

int tide() { return run.trough_case; }

// Pressure at the given depth below T on the line from 0 at T to `pressure` at
// `reach` below T, rounded. A line of no reach (H = 0) has the full pressure below T.
double pressure_on_line(double pressure, double reach, double depth) {
  if (reach <= 0.0) return depth > 0.0 ? pressure : 0.0;
  return round_to_thousandth(pressure / reach * depth);
}

void add_segment(TroughPressureProfile& p, int kind, double upper, double lower,
                 double upper_pressure, double lower_pressure) {
  const int j = p.segment_count++;
  p.segment_kind[j] = kind;
  p.segment_levels[j] = {upper, lower};
  p.segment_pressures[j] = {upper_pressure, lower_pressure};
  p.segment_forces[j] = {0.0, 0.0};
}

// The profile of a standing wave; fills delta0, p_s, p_b and the wall bottom pressure.
TroughPressureProfile standing_wave_profile(double t, double w, double b) {
  TroughWave& v = trough_wave;
  const double gw = design.conditions.water_unit_weight;
  const double h = v.wave_height;
  const double k = 2.0 * std::numbers::pi / v.length;
  v.delta0 = round_to_thousandth(std::numbers::pi * h * h / v.length / std::tanh(k * v.depth_h));
  v.seabed_pressure = round_to_thousandth(gw * h / std::cosh(k * v.depth_h));
  v.trough_level_pressure = round_to_thousandth((h - v.delta0) * gw);
  v.wall_bottom_pressure = gw * h / std::cosh(k * (t - b));
  const double reach = h - v.delta0;
  const double z = t - reach;
  const double ps = v.trough_level_pressure;

  TroughPressureProfile p;
  const bool wall_above_tide = level_below(t, w);
  const double top = wall_above_tide ? t : w;
  const double top_pressure = wall_above_tide ? 0.0 : pressure_on_line(ps, reach, t - w);
  if (level_below(z, b)) {
    // The wall ends above the trough level: one segment on the line from T to z.
    add_segment(p, kLinearSegment, top, b, top_pressure, pressure_on_line(ps, reach, t - b));
    return p;
  }
  const double seabed = design.wave.seabed_level_h[tide()];
  // The line below z through (z, p_s) and (sea bed, p_b); a sea bed at z itself leaves
  // it no slope to take, and the pressure stays p_s.
  const double pb_at_bottom =
      same_level(seabed, z)
          ? ps
          : round_to_thousandth((v.seabed_pressure - ps) / (seabed - z) * (b - z) + ps);
  if (wall_above_tide || level_below(z, w)) {
    add_segment(p, kLinearSegment, top, z, top_pressure, ps);
    add_segment(p, kLinearSegment, z, b, ps, pb_at_bottom);
  } else {
    add_segment(p, kLinearSegment, w, b, ps, pb_at_bottom);
  }
  return p;
}

// The profile of the uniform pressure; fills p and the wall bottom pressure.
TroughPressureProfile uniform_pressure_profile(double t, double w, double b) {
  TroughWave& v = trough_wave;
  const double p_value =
      round_to_thousandth(0.5 * design.conditions.water_unit_weight * v.wave_height);
  v.uniform_pressure = p_value;
  v.wall_bottom_pressure = p_value;
  const double a = round_to_thousandth(0.5 * v.wave_height);
  const double z = t - a;
  const double d = t - b;

  TroughPressureProfile p;
  const bool wall_above_tide = level_below(t, w);
  const double top = wall_above_tide ? t : w;
  const double top_pressure = wall_above_tide ? 0.0 : pressure_on_line(p_value, a, t - w);
  if (level_below(d, a)) {
    add_segment(p, kLinearSegment, top, b, top_pressure, pressure_on_line(p_value, a, d));
  } else if (wall_above_tide || level_below(z, w)) {
    add_segment(p, kLinearSegment, top, z, top_pressure, p_value);
    add_segment(p, kUniformSegment, z, b, p_value, p_value);
  } else {
    add_segment(p, kUniformSegment, w, b, p_value, p_value);
  }
  return p;
}

// The pressure at the plane after the cut: the lower end of the last segment above
// it, or the upper end of the first when none lies above.
double pressure_at_plane(const TroughPressureProfile& p) {
  if (p.segments_above_plane <= 0) return p.segment_pressures[0][0];
  return p.segment_pressures[p.segments_above_plane - 1][1];
}

[[noreturn]] void reject_wave_length() {
  char text[512];
  std::snprintf(text, sizeof text,
                "潮位%d (%s) の波長が周期 (%g) と水深 (%g) から求められません。\n"
                "周期と海底面の高さを確認してください。",
                tide() + 1, trough_tide_name().c_str(), trough_wave.period, trough_wave.depth_h);
  datalib::fail_with_error(text);
}

}  // namespace

double wave_length_from_period(double period, double depth) {
  const double deep_water_length = kGravity * period * period / (2.0 * std::numbers::pi);
  double length = deep_water_length;
  double change = 1.0;
  for (int round = 0; change > kWaveLengthChange; ++round) {
    if (round == kWaveLengthRounds) return std::numeric_limits<double>::quiet_NaN();
    const double e = 2.0 * std::numbers::pi * depth / length;
    const double f = length / deep_water_length - std::tanh(e);
    const double slope = e / (length * std::cosh(e) * std::cosh(e)) + 1.0 / deep_water_length;
    const double next = length - f / slope;
    change = std::fabs((f / slope) / next);
    length = next;
  }
  return length;
}

int prepare_trough_wave() {
  const datalib::WaveConditions& c = design.wave;
  const int k = tide();
  TroughWave& v = trough_wave;
  v.depth_d = c.tide_level[k] - c.seabed_level_d[k];
  v.depth_h = c.tide_level[k] - c.seabed_level_h[k];
  v.period = c.wave_period[k];
  double length = c.wave_length[k];
  if (c.wave_length_switch[k] == 0) {
    length = wave_length_from_period(v.period, v.depth_h);
    if (!(std::isfinite(length) && length > 0.0)) reject_wave_length();
  }
  v.length = round_to_thousandth(length);
  v.wave_height = c.design_wave_height[k];
  if (c.wave_pressure_formula == 0) {
    v.uniform_pressure_flag = 1;
  } else {
    // 2H >= d: the wave breaks, also where the depth, a difference of two levels, lies
    // within the noise of its last bit above 2H.
    v.uniform_pressure_flag = level_at_or_below(v.depth_d, 2.0 * v.wave_height) ? 1 : 0;
  }
  return 0;
}

int compute_negative_wave_pressure() {
  const double t = design.wave.tide_level[tide()];
  const TroughPressureProfile profile =
      trough_wave.uniform_pressure_flag == 0
          ? standing_wave_profile(t, wall_top_level, wall_bottom_level)
          : uniform_pressure_profile(t, wall_top_level, wall_bottom_level);
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    TroughPressureProfile& p = trough_pressure_profiles[i];
    const double y = design.check_points[i].y;
    if (!level_below(y, t)) {
      p = TroughPressureProfile{};
      continue;
    }
    p = profile;
    p.uplift_intensity = trough_wave.wall_bottom_pressure;
    cut_pressure_profile_at_plane(i);
    double intensity = pressure_at_plane(p);
    if (switches.uplift_intensity_option == 1 ||
        (switches.uplift_intensity_option == 0 &&
         std::fabs(y - wall_bottom_level) < kLevelTolerance)) {
      intensity = trough_wave.wall_bottom_pressure;
    }
    p.uplift_intensity = round_to_thousandth(intensity);
  }
  return 0;
}

// Levels are compared within kLevelTolerance. A plane below the lowest segment has
// every segment above it; one above the first segment has none.
int cut_pressure_profile_at_plane(int point) {
  TroughPressureProfile& p = trough_pressure_profiles[point];
  const double y = design.check_points[point].y;
  p.segments_above_plane = 0;
  for (int j = 0; j < p.segment_count; ++j) {
    const double upper = p.segment_levels[j][0];
    const double lower = p.segment_levels[j][1];
    if (std::fabs(y - upper) < kLevelTolerance) {
      p.segments_above_plane = j;
      return 0;
    }
    if (std::fabs(y - lower) < kLevelTolerance) {
      p.segments_above_plane = j + 1;
      return 0;
    }
    if (lower < y && y < upper) {
      if (p.segment_count == kTroughSegments) {
        datalib::fail_with_error("引き波時の波圧分布の区間数が上限を超えました。");
      }
      for (int m = p.segment_count; m > j + 1; --m) {
        p.segment_kind[m] = p.segment_kind[m - 1];
        p.segment_levels[m] = p.segment_levels[m - 1];
        p.segment_pressures[m] = p.segment_pressures[m - 1];
        p.segment_forces[m] = p.segment_forces[m - 1];
      }
      const double upper_pressure = p.segment_pressures[j][0];
      const double lower_pressure = p.segment_pressures[j][1];
      const double at_plane = round_to_thousandth(
          upper_pressure + (lower_pressure - upper_pressure) * (upper - y) / (upper - lower));
      p.segment_kind[j + 1] = p.segment_kind[j];
      p.segment_levels[j + 1] = {y, lower};
      p.segment_pressures[j + 1] = {at_plane, lower_pressure};
      p.segment_forces[j + 1] = {0.0, 0.0};
      p.segment_levels[j][1] = y;
      p.segment_pressures[j][1] = at_plane;
      ++p.segment_count;
      p.segments_above_plane = j + 1;
      return 0;
    }
  }
  if (p.segment_count > 0 && y < p.segment_levels[p.segment_count - 1][1]) {
    p.segments_above_plane = p.segment_count;
  }
  return 0;
}

std::string trough_page_name(const char* prefix, int point) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%1d%c.PFM", prefix, run.trough_case,
                datalib::check_point_letter(point));
  return name;
}

ReportDocument compute_negative_wave_stage() {
  ReportDocument document = create_report_document(case_document_name(CaseDocument::kNegativeWave));
  document.case_title("負圧及び負の揚圧力");
  write_document_header(document);
  document.form("VXQ_HT00.PFM");
  document.chapter_section_mark();
  prepare_trough_wave();
  compute_negative_wave_pressure();
  write_negative_wave_fields(document);
  for (int i = 0; i < design.conditions.check_point_count; ++i)
    write_negative_wave_page(i, document);
  write_negative_uplift_fields(document);
  for (int i = 0; i < design.conditions.check_point_count; ++i)
    write_negative_uplift_page(i, document);
  return document;
}

}  // namespace wallcalc
