// Reading the option switch files into SwitchSettings.
//
// DOATSU, YOUATSU, JIBAN and KESON are required: a missing one ends the run through
// the error path. A required line missing from its file counts as 0, like an empty
// line; a line whose first four characters hold anything but a number ends the run
// as on any number line. HENSHIN may be missing. A switch file that is there but
// cannot be read, HENSHIN included, ends the run ("... が読み込めません。"): read as
// an empty file it would set its switches to 0.
#include "wallcalc/run/switch_files.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "datalib/exit_flag.h"
#include "datalib/text_lines.h"

namespace wallcalc {

SwitchSettings switches;

namespace {

// Only the first four characters of a line count.
constexpr size_t kSwitchValueBytes = 4;

// The value of the line last read.
int switch_value(datalib::LineReader& in) {
  return datalib::rescan_leading_integer(in, kSwitchValueBytes);
}

// A switch file, named in the messages as "土圧ＳＷファイル[DOATSU]".
datalib::LineReader open_required(std::string_view name, std::string_view file_in_message) {
  datalib::LineReader in = datalib::open_input_file(name, file_in_message);
  if (!in.is_open()) datalib::fail_with_error(std::string(file_in_message) + "が見つかりません");
  return in;
}

void read_lines(datalib::LineReader& in, std::initializer_list<int*> fields) {
  for (int* field : fields) {
    in.next_line();
    *field = switch_value(in);
  }
}

void read_doatsu() {
  datalib::LineReader in = open_required("DOATSU", "土圧ＳＷファイル[DOATSU]");
  SwitchSettings& s = switches;
  read_lines(
      in, {&s.negative_vertical_option, &s.horizontal_pressure_option,
           &s.water_level_coefficient_option, &s.trough_water_level_rule, &s.wedge_surcharge_option,
           &s.dynamic_water_level_index, &s.residual_water_decimals});
  // Line 8 counts only when a line feed ends it: a file of seven lines, or one whose
  // eighth line is its last without a line feed, gives 0.
  in.next_line();
  s.residual_water_bottom_option = in.at_end() ? 0 : switch_value(in);
}

}  // namespace

int read_switch_files() {
  read_doatsu();
  SwitchSettings& s = switches;
  {
    auto in = open_required("YOUATSU", "揚圧力ＳＷファイル[YOUATSU]");
    read_lines(in, {&s.uplift_intensity_option});
  }
  {
    auto in = open_required("JIBAN", "地盤反力ＳＷファイル[JIBAN]");
    read_lines(in, {&s.uniform_spread_without_inclination, &s.back_spread_without_inclination,
                    &s.reverse_eccentricity_option, &s.lower_layer_spread_variant});
  }
  {
    auto in = open_required("KESON", "ケーソンＳＷファイル[KESON]");
    read_lines(in, {&s.keson_switch});
  }
  datalib::LineReader henshin = datalib::open_input_file("HENSHIN", "偏心ＳＷファイル[HENSHIN]");
  s.henshin_option = 0;
  if (henshin.is_open()) {
    henshin.next_line();
    s.henshin_option = switch_value(henshin);
  }
  return 0;
}

}  // namespace wallcalc
