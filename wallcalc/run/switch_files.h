// The option switch files of wallcalc: DOATSU, YOUATSU, JIBAN, KESON and HENSHIN.
//
// Each line a file contributes counts by its first four characters only, read as a
// decimal integer (0 when they do not begin with one). The settings are read once,
// right after the condition files, by read_switch_files, and are read-only
// afterwards.
#pragma once

namespace wallcalc {

struct SwitchSettings {
  // DOATSU (earth pressure), lines 1 to 8.
  int negative_vertical_option = 0;
  int horizontal_pressure_option = 0;
  int water_level_coefficient_option = 0;
  int trough_water_level_rule = 0;
  int wedge_surcharge_option = 0;
  int dynamic_water_level_index = 0;
  int residual_water_decimals = 0;
  int residual_water_bottom_option = 0;  // 0 when line 8 meets the end of the file
  // YOUATSU (uplift).
  int uplift_intensity_option = 0;
  // JIBAN (ground reaction), lines 1 to 4.
  int uniform_spread_without_inclination = 0;
  int back_spread_without_inclination = 0;
  int reverse_eccentricity_option = 0;
  int lower_layer_spread_variant = 0;
  // KESON (caisson).
  int keson_switch = 0;
  // HENSHIN, optional: 0 when the file is missing.
  int henshin_option = 0;
};

extern SwitchSettings switches;

// Reads the five files into switches; a required file that is missing ends the run
// through the error path.
int read_switch_files();

}  // namespace wallcalc
