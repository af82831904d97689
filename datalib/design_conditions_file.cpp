// The design conditions file vxqjkn.cal: base part (201 lines), the optional sections
// B (wave trough) and C (overburden unit weights), and section D.
//
// The layout is fixed by line position. Optional sections are told by the end of the
// file: a section counts as absent when the read of its first line meets the end,
// also when that line is there without its line feed. A number of a line the program
// stores that does not fit its field is refused, named by the line's number; the lines
// that are not used are not looked at. Only empty lines may follow section D.
#include <cmath>
#include <cstdio>
#include <string>

#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/rounding.h"
#include "datalib/text_lines.h"
#include "datalib/value_checks.h"

namespace datalib {
namespace {

constexpr const char* kFileName = "条件設定ファイル (VXQJKN.CAL)";

void read_bearing_section(LineReader& in, BearingSection& s) {
  scan_next_line(in, s.ground_type);
  scan_next_line(in, s.mound_unit_weight[0], s.mound_unit_weight[1]);
  scan_next_line(in, s.subsoil_unit_weight[0], s.subsoil_unit_weight[1]);
  scan_next_line(in, s.embedment_depth[0], s.embedment_depth[1]);
  scan_next_line(in, s.lower_embedment_depth[0], s.lower_embedment_depth[1]);
  scan_next_line(in, s.shape_factor);
  scan_next_line(in, s.factor_nr);
  scan_next_line(in, s.factor_nq);
  scan_next_line(in, s.friction_angle);
  scan_next_line(in, s.mean_n_value);
  scan_next_line(in, s.friction_angle_formula);
  scan_next_line(in, s.cohesion_increase);
  scan_next_line(in, s.cohesion);
  scan_next_line(in, s.replacement_ratio);
  scan_next_line(in, s.pile_friction_angle);
  scan_next_line(in, s.pile_unit_weight);
  scan_next_line(in, s.pile_factor_nr);
  scan_next_line(in, s.pile_factor_nq);
  scan_next_line(in, s.clay_cohesion_increase);
  scan_next_line(in, s.clay_cohesion);
}

void read_external_force(LineReader& in, ExternalForce& f) {
  f.name = cut_text(in.next_text_line(), kForceNameSize);
  scan_next_line(in, f.vertical_force);
  scan_next_line(in, f.horizontal_force);
  scan_next_line(in, f.x);
  scan_next_line(in, f.y);
}

void read_base_part(LineReader& in) {
  DesignConditions& c = design.conditions;
  in.next_line();  // line 1: not used
  c.data_name = cut_text(in.next_text_line(), kDataNameSize);
  auto& t = c.run_date_time;
  scan_next_line(in, t[0], t[1], t[2]);
  scan_next_line(in, t[3], t[4], t[5]);
  c.job_name = cut_text(in.next_text_line(), kJobNameSize);
  scan_next_line(in, c.design_standard);
  scan_next_line(in, c.seismic_check);
  scan_next_into(in, c.water_levels, 0, 8);
  in.next_line();  // line 9: not used
  scan_next_line(in, c.apparent_seismic_method);
  scan_next_into(in, c.seismic_coefficients, 0, 8);
  scan_next_line(in, c.backfill_soil_type);
  in.next_line();  // line 13: not used
  scan_next_line(in, c.wall_surcharge_mode);
  scan_next_line(in, c.water_unit_weight);
  in.skip_lines(2);  // lines 16, 17: not used
  scan_next_line(in, c.bearing_section_count);
  in.next_line();  // line 19: not used
  scan_next_line(in, c.check_point_count);
  // Line 21 may carry a third count, not stored: the wave-trough count comes from
  // section D.
  int unused_count = 0;
  scan_next_line(in, c.external_force_count[0], c.external_force_count[1], unused_count);

  SafetyFactors& f = design.safety;
  for (CasePair* pair :
       {&f.sliding_safety_factor, &f.overturning_safety_factor, &f.sandy_bearing_safety_factor,
        &f.allowable_toe_pressure, &f.eccentric_inclined_safety_factor}) {
    scan_next_line(in, (*pair)[0], (*pair)[1]);
  }

  auto& s = design.strips;
  // Lines 27 to 30: the starts, the ends and the two intensities of the four strips.
  for (int row = 0; row < 4; ++row) {
    LineScanner line(in.next_line());
    for (SurchargeStrip& strip : s) {
      double& field = row == 0 ? strip.x_from : row == 1 ? strip.x_to : strip.q[row - 2];
      if (!line.scan(field)) break;
    }
    in.refuse_unfit_value(line);
  }

  BackfillSoilTable& b = design.backfill;
  scan_next_line(in, b.beta);
  scan_layer_lines(in, [&](int j) -> double& { return b.phi[j]; });
  scan_layer_lines(in, [&](int j) -> double& { return b.delta[j][0]; });
  scan_layer_lines(in, [&](int j) -> double& { return b.delta[j][1]; });
  scan_layer_lines(in, [&](int j) -> double& { return b.gamma[j][kMoistWeight]; });
  scan_layer_lines(in, [&](int j) -> double& { return b.gamma[j][kSubmergedWeight]; });

  for (BearingSection& section : design.sections) read_bearing_section(in, section);
  for (int k = 0; k < 2; ++k) {
    for (ExternalForce& force : design.external_forces[k]) read_external_force(in, force);
  }

  ExtentPolyline& e = design.extent;
  scan_next_line(in, e.point_count);
  scan_next_into(in, e.x, 0, 8);
  scan_next_into(in, e.x, 8, 8);
  scan_next_into(in, e.y, 0, 8);
  scan_next_into(in, e.y, 8, 8);
  for (int k = 0; k < 2; ++k) {
    scan_layer_lines(in, [&](int j) -> double& { return e.unused_pairs[j][k]; });
  }

  DimensionPoints& d = design.dimension_points;
  scan_next_line(in, d.upper_count, d.lower_count);
  for (auto* values : {&d.upper_x, &d.lower_x, &d.upper_y, &d.lower_y}) {
    for (int row = 0; row < 5; ++row) scan_next_into(in, *values, row * 10, 10);
  }
}

void set_wave_defaults() {
  WaveConditions& w = design.wave;
  w = WaveConditions{};
  w.trough_check = 2;
  w.wave_pressure_formula = 0;
  w.tide_checked = {2, 2, 2, 2};
  w.tide_name = {"H.W.L", "L.W.L", "任意潮位", ""};
  design.uplift_toes = UpliftToePoints{};
}

// Section B; line B1 has been read already.
void read_wave_section(LineReader& in) {
  WaveConditions& w = design.wave;
  rescan_line(in, w.trough_check);
  scan_next_line(in, w.wave_pressure_formula);
  scan_next_into(in, w.tide_checked, 0, 4);
  scan_next_into(in, w.tide_level, 0, 4);
  for (std::string& name : w.tide_name) name = cut_text(in.next_text_line(), kTideNameSize);
  // B9 (four values), B10 (a number), B11 (an integer), B12 to B15 (four names): not
  // used, and like the unused lines of the base part not looked at.
  in.skip_lines(7);
  scan_next_into(in, w.wave_length_switch, 0, 4);
  scan_next_into(in, w.uplift_switch, 0, 4);
  scan_next_into(in, w.residual_water_switch, 0, 4);
  scan_next_into(in, w.design_wave_height, 0, 4);
  scan_next_into(in, w.wave_period, 0, 4);
  scan_next_into(in, w.wave_length, 0, 4);
  scan_next_into(in, w.seabed_level_h, 0, 4);
  scan_next_into(in, w.seabed_level_d, 0, 4);
  for (UpliftToePoint& p : design.uplift_toes) {
    scan_next_line(in, p.front_toe_x, p.front_toe_y, p.back_toe_x, p.back_toe_y);
  }
}

// Section D; line D1 has been read already.
void read_section_d(LineReader& in) {
  DesignConditions& c = design.conditions;
  rescan_line(in, c.dynamic_water_check);
  SafetyFactors& f = design.safety;
  scan_next_line(in, f.clay_bearing_safety_factor[0], f.clay_bearing_safety_factor[1]);
  scan_next_line(in, f.improved_bearing_safety_factor[0], f.improved_bearing_safety_factor[1]);
  BackfillSoilTable& b = design.backfill;
  scan_layer_lines(in, [&](int j) -> double& { return b.gamma[j][kSaturatedWeight]; });
  scan_next_line(in, c.external_force_count[2]);
  for (ExternalForce& force : design.external_forces[2]) read_external_force(in, force);
  scan_next_line(in, c.dynamic_water_ground_mode, c.dynamic_water_ground_level);
}

void check_count(const char* what, int value, int low, int high) {
  check_range(std::string("条件設定ファイル (VXQJKN.CAL) の") + what, value, low, high);
}

// Later stages index their fixed arrays by these counts; a count past its capacity
// would read or write past them, so the file is refused before any stage runs.
void check_counts() {
  const DesignConditions& c = design.conditions;
  // No check point at all is read, for the check list to show; a count past the
  // records is refused with the range the calculation takes (check_check_point_count).
  if (c.check_point_count < 0 || c.check_point_count > kMaxCheckPoints) check_check_point_count();
  check_count("検討断面数", c.bearing_section_count, 0, kMaxBearingSections);
  check_count("その他の外力数(常時)", c.external_force_count[0], 0, kMaxExternalForces);
  check_count("その他の外力数(地震時)", c.external_force_count[1], 0, kMaxExternalForces);
  check_count("その他の外力数(引き波時)", c.external_force_count[2], 0, kMaxExternalForces);
  check_count("寸法線用構成点数(上部用)", design.dimension_points.upper_count, 0,
              kMaxDimensionPoints);
  check_count("寸法線用構成点数(下部用)", design.dimension_points.lower_count, 0,
              kMaxDimensionPoints);
  check_count("外形点数", design.extent.point_count, 0, kMaxExtentPoints);
}

// The bearing capacities are divided by their safety factors: a factor that is not
// positive is a fault of the input, refused for the ground types of the sections in
// use and for the cases that run (the seismic one only with the seismic check).
void check_bearing_safety_factors() {
  struct Factor {
    const char* name;
    const CasePair* values;
    bool (*used_by)(const BearingSection& section);
  };
  const SafetyFactors& f = design.safety;
  const Factor factors[] = {
      {"支持力(砂質土)", &f.sandy_bearing_safety_factor, has_sandy_layer},
      {"支持力(粘性土)", &f.clay_bearing_safety_factor, has_clay_layer},
      {"支持力(SCP地盤)", &f.improved_bearing_safety_factor, has_improved_layer},
  };
  const char* const case_names[2] = {"常時", "地震時"};
  const int cases = design.conditions.seismic_check == 1 ? 2 : 1;
  for (int j = 0; j < design.conditions.bearing_section_count; ++j) {
    for (const Factor& factor : factors) {
      if (!factor.used_by(design.sections[j])) continue;
      for (int c = 0; c < cases; ++c) {
        const double value = (*factor.values)[c];
        if (value > 0.0) continue;
        char text[512];
        std::snprintf(text, sizeof text,
                      "条件設定ファイル (VXQJKN.CAL) の安全率 %s %s (%g) が 0 以下です。\n"
                      "%s断面の支持力の計算に使うため、0 より大きい値を指定してください。",
                      factor.name, case_names[c], value, section_letter(j));
        fail_with_error(text);
      }
    }
  }
}

// The wave of a tide that runs must be one the branch of the trough stage that works
// it can take. The design wave height is always used (at least 0). The water depth
// at the wall (tide level less the sea bed level h) is used where the wave length is
// worked out from the period and by the standing-wave formulas, which also divide by
// the length: there the depth must be positive, the period (length from the period)
// or the given length positive. The uniform pressure (the formula p'=0.5wH, or a
// breaking wave) with the length given uses neither the depth nor the length. Tides
// that do not run are not looked at.
void check_wave_conditions() {
  const WaveConditions& w = design.wave;
  if (w.trough_check != 1) return;
  for (int k = 0; k < 3; ++k) {
    if (w.tide_checked[k] != 1) continue;
    const bool length_from_period = w.wave_length_switch[k] == 0;
    // The branch the stage takes: 2H at or past the depth at d is a breaking wave.
    const bool uniform = w.wave_pressure_formula == 0 ||
                         2.0 * w.design_wave_height[k] >= w.tide_level[k] - w.seabed_level_d[k];
    const char* field = nullptr;
    double value = 0.0;
    const char* wanted = nullptr;
    const double depth = w.tide_level[k] - w.seabed_level_h[k];
    if ((length_from_period || !uniform) && !(std::isfinite(depth) && depth > 0.0)) {
      field = "海底面の高さ(h)";
      value = w.seabed_level_h[k];
      wanted = "潮位より低い値を指定してください。";
    } else if (!(std::isfinite(w.design_wave_height[k]) && w.design_wave_height[k] >= 0.0)) {
      field = "設計波高";
      value = w.design_wave_height[k];
      wanted = "0 以上の値を指定してください。";
    } else if (length_from_period && !(std::isfinite(w.wave_period[k]) && w.wave_period[k] > 0.0)) {
      field = "周期";
      value = w.wave_period[k];
      wanted = "波長を周期から求めるため、0 より大きい値を指定してください。";
    } else if (!length_from_period && !uniform &&
               !(std::isfinite(w.wave_length[k]) && w.wave_length[k] > 0.0)) {
      field = "波長";
      value = w.wave_length[k];
      wanted = "0 より大きい値を指定してください。";
    } else {
      continue;
    }
    char text[512];
    std::snprintf(text, sizeof text,
                  "条件設定ファイル (VXQJKN.CAL) の潮位%d (%s) の%s (%g) では"
                  "引き波時の波圧が求められません。\n%s",
                  k + 1, w.tide_name[k].c_str(), field, value, wanted);
    fail_with_error(text);
  }
}

// A strip runs from its start to its end: an end before the start would give a
// negative wedge surcharge. A strip of no width (equal ends) stays. With a sloping
// backfill the stages replace the ends (strip 1 runs to the far end, strips 2 and 3
// are cleared), so the file's ends are only checked when the ground surface is level.
void check_strips() {
  if (round_to_thousandth(design.backfill.beta) != 0.0) return;
  for (int k = 0; k < kStripsInUse; ++k) {
    const SurchargeStrip& strip = design.strips[k];
    if (strip.x_to >= strip.x_from) continue;
    char text[512];
    std::snprintf(text, sizeof text,
                  "条件設定ファイル (VXQJKN.CAL) の上載荷重 %d の作用位置の終点 (%.3f) が"
                  "始点 (%.3f) より前にあります。\n"
                  "終点には始点と同じか大きい値を指定してください。",
                  k + 1, strip.x_to, strip.x_from);
    fail_with_error(text);
  }
}

}  // namespace

int read_design_conditions() {
  LineReader in = open_condition_file("vxqjkn.cal", kFileName);
  // The file has no records of its own: a refused value is named by its line.
  in.name_lines([](int line) {
    return "条件設定ファイル (VXQJKN.CAL) の第" + std::to_string(line) + "行の値";
  });
  // The file may end only where a section ends: after the base part, after section
  // B, after section C or after section D. One that ends inside a section would
  // leave the rest of it at zero (forces, pressures and whole cases vanish).
  read_base_part(in);
  in.refuse_early_end();

  in.next_line();  // B1
  if (in.at_end()) {
    set_wave_defaults();
  } else {
    read_wave_section(in);
    in.refuse_early_end();
  }

  in.next_line();  // C1
  if (in.at_end()) {
    for (BearingSection& s : design.sections) s.cover_unit_weight = s.subsoil_unit_weight;
  } else {
    rescan_line(in, design.sections[0].cover_unit_weight[0],
                design.sections[0].cover_unit_weight[1]);
    for (int k = 1; k < kMaxBearingSections; ++k) {
      auto& cover = design.sections[k].cover_unit_weight;
      scan_next_line(in, cover[0], cover[1]);
    }
    in.refuse_early_end();
  }

  // Section D has no test of its own: a file that ends before line D1 leaves its
  // fields at zero. After it, the file holds nothing but empty lines.
  in.next_line();  // D1
  if (!in.ended()) {
    read_section_d(in);
    in.refuse_early_end();
    in.refuse_lines_after_layout();
  }
  check_counts();
  return 0;
}

void check_check_point_count() {
  check_count("検討点数", design.conditions.check_point_count, 1, kMaxCheckPoints);
}

void check_design_conditions_for_calculation() {
  check_check_point_count();
  check_bearing_safety_factors();
  check_wave_conditions();
  check_strips();
}

}  // namespace datalib
