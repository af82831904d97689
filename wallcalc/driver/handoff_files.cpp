// The hand-off files for other design programs: ".SIN" (deep mixing foundation),
// ".KSN" (caisson detail design) and ".KL2" (L-shaped block design).
//
// Each writer takes the base name from DT_PATH, builds the whole text of its file
// and only then creates the file, afresh. The base name is only ever used as a file
// name: no shell sees it, and the messages take it as text, never as a format. DT_PATH
// is CP932 text like every file of the host, while the file system names its files in
// UTF-8: the name is converted before it is used, and the messages show it as DT_PATH
// has it. Every number is checked to be finite before the file is touched, so that the
// programs that read these files never take "nan" for a value.
#include "wallcalc/driver/handoff_files.h"

#include <limits.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "datalib/angles.h"
#include "datalib/block_dimensions.h"
#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/plane_geometry.h"
#include "datalib/rounding.h"
#include "datalib/text_lines.h"
#include "datalib/whole_numbers.h"
#include "platform/encoding.h"
#include "platform/text_file.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/driver/design_calculation.h"
#include "wallcalc/loads/earth_pressure.h"
#include "wallcalc/loads/residual_water.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"
#include "wallcalc/weight/floating_stability.h"
#include "wallcalc/weight/member_tables.h"

namespace wallcalc {

std::array<DeepMixingHandoff, 2> deep_mixing_handoff{};
std::array<CaissonHandoff, 2> caisson_handoff{};
LBlockHandoff lblock_handoff;

namespace {

using datalib::design;

// Pressures that differ by no more than this make one point of the trough diagram.
constexpr double kSamePressure = 0.0001;
// Vertices this close to the back edge of the L-shaped blocks stand on it.
constexpr double kOnEdge = 0.0001;
constexpr double kNoBackEdge = -999.999;
constexpr double kNoHeelTop = -9999.999;

constexpr const char* kDataPathFile = "データパスファイル (DT_PATH)";
constexpr const char* kDataPathMessage = "データパスファイル (DT_PATH) がオープンできません。";
// The longest base name that leaves room in a path (PATH_MAX bytes with the string
// end) for the extension of every hand-off file, and the longest last part of it (a
// directory entry holds NAME_MAX bytes).
constexpr size_t kHandoffExtensionBytes = 4;  // ".SIN", ".KSN", ".KL2"
constexpr size_t kLongestBaseName = PATH_MAX - 1 - kHandoffExtensionBytes;
constexpr size_t kLongestEntryName = NAME_MAX;
// A base name refused as too long is shown by its start only.
constexpr size_t kShownBaseNameBytes = 40;

// The lines of a hand-off file, built before the file is created. Values on one line
// are separated by commas; doubles print with a fixed number of decimals.
class HandoffText {
 public:
  explicit HandoffText(std::string file_name) : file_name_(std::move(file_name)) {}

  HandoffText& integer(int value) {
    separate();
    text_ += std::to_string(value);
    return *this;
  }
  HandoffText& number(double value, int decimals = 3) {
    if (!std::isfinite(value)) {
      std::string message = "受け渡しファイル (";
      message += file_name_;
      message += ") に書く値が数値になりません。";
      datalib::fail_with_error(message);
    }
    // As in every output: a value past the range of int is no result of a sound wall.
    if (!datalib::truncate_if_int(value).has_value()) {
      char shown[64];
      std::snprintf(shown, sizeof shown, "%.15g", value);
      std::string message = "受け渡しファイル (";
      message += file_name_;
      message += ") に書く値 (";
      message += shown;
      message += ") が範囲外です。";
      datalib::fail_with_error(message);
    }
    char digits[64];
    std::snprintf(digits, sizeof digits, "%1.*f", decimals, value);
    separate();
    text_ += digits;
    return *this;
  }
  HandoffText& literal(std::string_view text) {
    separate();
    text_ += text;
    return *this;
  }
  void end_line() {
    text_ += '\n';
    line_started_ = false;
  }
  void line(std::string_view text) {
    literal(text);
    end_line();
  }
  const std::string& text() const { return text_; }

 private:
  void separate() {
    if (line_started_) text_ += ',';
    line_started_ = true;
  }

  std::string file_name_;
  std::string text_;
  bool line_started_ = false;
};

// The message of a hand-off file that cannot be created, with the file name in it.
std::string open_failure(std::string_view before_name, const std::string& file_name) {
  std::string text(before_name);
  text += " (";
  text += file_name;
  text += ") がオープンできません。";
  return text;
}

// The file of the extension under the base name: its text for the messages, its
// path for the file system.
struct HandoffFileName {
  std::string text;
  std::string path;
};

HandoffFileName handoff_file_name(std::string_view extension) {
  const HandoffBaseName base = read_handoff_base_name();
  return {base.text + std::string(extension), base.path + std::string(extension)};
}

void write_handoff_file(const HandoffFileName& file_name, const HandoffText& lines,
                        std::string_view kind) {
  platform::TextWriter out = platform::create_text_file(file_name.path);
  if (!out.is_open()) datalib::fail_with_error(open_failure(kind, file_name.text));
  out.write(lines.text());
  if (!out.close()) datalib::fail_on_output_write(file_name.text);
}

bool related_anywhere(int block) {
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    if (design.check_points[i].related[block] == 1) return true;
  }
  return false;
}

// The first slot of the type that a check point in use flags as related, or -1.
int first_related_block(int type) {
  for (int k = 0; k < datalib::kBlockSlots; ++k) {
    if (design.blocks[k].block_type == type && related_anywhere(k)) return k;
  }
  return -1;
}

template <class Visit>
void for_each_vertex(int block, Visit&& visit) {
  int first = 0;
  int end = 0;
  datalib::block_vertex_range(block, first, end);
  for (int v = first; v < end; ++v) {
    double x = 0.0;
    double y = 0.0;
    datalib::block_vertex(block, v, x, y);
    visit(x, y);
  }
}

int last_check_point() { return design.conditions.check_point_count - 1; }

// The entry of a list, 0 past its end: the seismic column of the ".KL2" list stands
// on the levels of the normal case.
double entry_or_zero(const std::vector<double>& values, int k) {
  return k < static_cast<int>(values.size()) ? values[k] : 0.0;
}

void collect_pressure_list(int c, const datalib::CheckPoint& p, const EarthPressureTable& t) {
  std::vector<double>& levels = lblock_handoff.pressure_level[c];
  std::vector<double>& values = lblock_handoff.pressure_value[c];
  levels.clear();
  values.clear();
  const int layers = std::min(p.wall_point_count - 1, kEarthPressureLayers);
  for (int j = 0; j < layers; ++j) {
    if (std::fabs(p.wall_point_y[j] - p.wall_point_y[j + 1]) < kThinLayer) continue;
    const double c_h = switches.horizontal_pressure_option != 0
                           ? 1.0
                           : datalib::round_to_thousandth(std::cos(datalib::degrees_to_radians(
                                 t.wall_back_angle[j] + p.soil.delta[j][run.load_case])));
    for (int e = 0; e < 2; ++e) {
      values.push_back(datalib::round_to_thousandth(c_h * t.intensity[j][e]));
      levels.push_back(p.wall_point_y[j + e]);
    }
  }
  lblock_handoff.pressure_count[c] = static_cast<int>(levels.size());
}

// The residual water pressure as the L-shaped block program draws it: zero at R.W.L.,
// full at the front water level or at the plane, whichever is higher.
void collect_residual_water(int c, const datalib::CheckPoint& p) {
  const double gamma_w = design.conditions.water_unit_weight;
  const double r = datalib::residual_water_level();
  const double f = front_water_level();
  lblock_handoff.residual_count[c] = 0;
  lblock_handoff.residual_level[c] = {0.0, 0.0};
  lblock_handoff.residual_value[c] = {0.0, 0.0};
  if (datalib::round_to_thousandth(r - f) <= 0.0 || r <= p.y) return;
  const double bottom = f <= p.y ? p.y : f;
  lblock_handoff.residual_count[c] = 2;
  lblock_handoff.residual_level[c] = {r, bottom};
  lblock_handoff.residual_value[c] = {0.0, datalib::round_to_thousandth(gamma_w * (r - bottom))};
}

void collect_trough_values(int last) {
  const TroughPressureProfile& profile = trough_pressure_profiles[last];
  LBlockHandoff& h = lblock_handoff;
  h.trough_level.clear();
  h.trough_value.clear();
  const int segments = std::min(profile.segments_above_plane, kTroughSegments);
  for (int j = 0; j < segments; ++j) {
    const LayerEnds& levels = profile.segment_levels[j];
    const LayerEnds& pressures = profile.segment_pressures[j];
    if (j == 0 || std::fabs(pressures[0] - profile.segment_pressures[j - 1][1]) > kSamePressure) {
      h.trough_level.push_back(levels[0]);
      h.trough_value.push_back(pressures[0]);
    }
    h.trough_level.push_back(levels[1]);
    h.trough_value.push_back(pressures[1]);
  }
  h.trough_count = static_cast<int>(h.trough_level.size());
  h.uplift_count = 1;
  h.uplift_value = datalib::round_to_thousandth(profile.uplift_intensity);
  // The block of the wall base; when the base flags none, the block of the file.
  int block = -1;
  for (int k = 0; k < datalib::kBlockSlots && block < 0; ++k) {
    if (design.blocks[k].block_type == datalib::kLBlock &&
        design.check_points[last].related[k] == 1) {
      block = k;
    }
  }
  if (block < 0) block = first_related_block(datalib::kLBlock);
  h.uplift_toe_offset =
      block < 0
          ? 0.0
          : std::fabs(design.blocks[block].outline_x[0] - design.uplift_toes[last].front_toe_x);
  const int t = run.trough_case;
  h.uplift_code = design.wave.uplift_switch[t] + 1;
  h.residual_code = design.wave.residual_water_switch[t] + 1;
  h.trough_tide_name = design.wave.tide_name[t];
  h.trough_tide_level = design.wave.tide_level[t];
}

void write_lblock_dimensions(HandoffText& out, const datalib::WallBlock& b) {
  out.integer(b.sub_type).end_line();
  if (b.sub_type == 3) {
    const datalib::InclinedLBlockDimensions d = datalib::inclined_lblock_dimensions(b);
    out.number(d.B).number(d.H).number(d.L).end_line();
    out.number(d.Tw).number(d.Ts).number(d.Tc).end_line();
    out.literal("0.000,0.000").number(d.C).end_line();
    out.line("0.000,0.000,0.000");
    out.number(d.Bs).number(d.Hv).end_line();
  } else {
    const datalib::LBlockDimensions d = datalib::lblock_dimensions(b);
    out.number(d.B).number(d.H).number(d.L).end_line();
    out.number(d.Tw).number(d.Ts).number(d.Tc).end_line();
    out.number(d.Bc).number(d.Hr).number(d.C).end_line();
    out.number(d.Bf).number(d.Tf).number(d.Cf).end_line();
    out.line("0.000,0.000");
  }
}

void write_level_value_list(HandoffText& out, int count, const double* levels,
                            const double* values) {
  out.integer(count).end_line();
  for (int k = 0; k < count; ++k) out.number(levels[k]).number(values[k]).end_line();
}

void write_water_levels(HandoffText& out) {
  const auto& levels = design.conditions.water_levels;
  out.number(levels[datalib::kHighWaterLevel])
      .number(levels[datalib::kLowWaterLevel])
      .number(levels[datalib::kResidualWaterLevel])
      .end_line();
}

// A line that is no CP932 text as a message shows it: its bytes that are no part of a
// character as "?", and only its start when it is long.
std::string shown_start(const std::string& line) {
  const std::string shown = platform::valid_cp932_text(line);
  if (shown.size() <= kShownBaseNameBytes) return shown;
  return cut_name(shown, kShownBaseNameBytes) + "…";
}

// The bytes of the longest part of the path between slashes, the last part with the
// extension it is given.
size_t longest_entry_name(std::string_view path) {
  size_t longest = 0;
  size_t start = 0;
  for (;;) {
    const size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) break;
    longest = std::max(longest, slash - start);
    start = slash + 1;
  }
  return std::max(longest, path.size() - start + kHandoffExtensionBytes);
}

}  // namespace

HandoffBaseName read_handoff_base_name() {
  platform::TextReader in = platform::open_text_for_reading("DT_PATH");
  if (in.open_refused()) datalib::fail_on_unreadable_input(kDataPathFile);
  if (!in.is_open()) datalib::fail_with_error(kDataPathMessage);
  // The line comes in pieces of the line buffer; the name is all of them up to the
  // line feed (the reader has already turned the host's CR LF into it), and ends at a
  // NUL byte, which no path holds. Nothing is read past what could still be a path: a
  // line longer than a path can be, or one with a NUL, is not read to its end (a file
  // of NUL bytes may be as large as the disk). The name in UTF-8 is never shorter
  // than in CP932, so a line too long here is too long there.
  std::string line;
  platform::LineBuffer buffer{};
  while (line.size() <= kLongestBaseName && in.read_line(buffer)) {
    const std::string_view piece(buffer.data());
    line += piece;
    // A piece shorter than the buffer holds ended at the line feed, the end of the
    // file or a NUL byte.
    if (piece.size() + 1 < buffer.size() || piece.back() == '\n') break;
  }
  if (in.read_failed()) datalib::fail_on_unreadable_input(kDataPathFile);
  // A CR ends the line as well: a line feed may be missing after the host's CR (the
  // last line of a file cut short, or an editor's CR line ends), and no file name
  // holds one.
  line = line.substr(0, line.find_first_of("\r\n"));
  if (line.empty()) datalib::fail_with_error(kDataPathMessage);
  const std::optional<std::string> path = platform::cp932_to_utf8_exact(line);
  if (!path) {
    datalib::fail_with_error("データパスファイル (DT_PATH) の第1行「" + shown_start(line) +
                             "」は CP932 のテキストではありません。");
  }
  if (path->size() > kLongestBaseName || longest_entry_name(*path) > kLongestEntryName) {
    datalib::fail_with_error("データパスファイル (DT_PATH) のパス名 (" +
                             cut_name(line, kShownBaseNameBytes) + "…) が長すぎます。");
  }
  return {line, *path};
}

int compute_lblock_case_values(int c) {
  if (c < 0 || c >= kLBlockHandoffCases) return 0;
  const int last = last_check_point();
  if (last < 0) return 0;
  const datalib::CheckPoint& p = design.check_points[last];
  collect_pressure_list(c, p, earth_pressure_tables[last]);
  collect_residual_water(c, p);
  lblock_handoff.case_reaction[c] = {base_reaction.q1, base_reaction.q2,
                                     base_reaction.reaction_width};
  if (c == kLBlockTroughCase) collect_trough_values(last);
  return 0;
}

int lblock_levels() {
  double back_edge = kNoBackEdge;
  for (int k = 0; k < datalib::kBlockSlots; ++k) {
    if (design.blocks[k].block_type != datalib::kLBlock || !related_anywhere(k)) continue;
    for_each_vertex(k, [&](double x, double) {
      if (x > back_edge) back_edge = x;
    });
  }
  double top = kNoHeelTop;
  for (int k = 0; k < datalib::kBlockSlots; ++k) {
    const int type = design.blocks[k].block_type;
    if (type < 0 || type == datalib::kLBlock || !related_anywhere(k)) continue;
    for_each_vertex(k, [&](double x, double y) {
      if (std::fabs(x - back_edge) < kOnEdge && y > top) top = y;
    });
  }
  lblock_handoff.heel_top_level = top;
  return 0;
}

int write_deep_mixing_handoff_file() {
  const HandoffFileName name = handoff_file_name(".SIN");
  HandoffText out(name.text);
  for (const DeepMixingHandoff& h : deep_mixing_handoff) {
    for (double value : {h.base_x, h.base_y, h.reaction_width, h.load_inclination, h.q1,
                         h.mound_submerged_weight, h.dynamic_water_force, h.dynamic_water_arm}) {
      out.number(value, 4);
    }
    out.end_line();
  }
  write_handoff_file(name, out, "深層混合システム用ファイル");
  return 0;
}

int write_caisson_detail_handoff_file() {
  if (driver.has_caisson_block == 0) return -1;
  const int block = first_related_block(datalib::kCaissonBlock);
  if (block < 0) return -1;
  const HandoffFileName name = handoff_file_name(".KSN");
  const datalib::WallBlock& b = design.blocks[block];
  const datalib::DesignConditions& c = design.conditions;
  HandoffText out(name.text);
  out.line("#1");
  out.line("0");
  out.line(c.job_name);
  out.integer(c.design_standard).end_line();
  write_water_levels(out);
  out.integer(b.sub_type).number(b.unit_weight).number(b.submerged_unit_weight).end_line();
  const datalib::CaissonDimensions d = datalib::caisson_dimensions(b);
  out.number(d.B).number(d.Tw).number(d.Tp).end_line();
  out.number(d.L).number(d.Te).number(d.Tq).end_line();
  out.number(wall_top_level).number(d.H).number(b.origin_y).number(d.Tb).number(d.C);
  out.end_line();
  out.number(d.Bf).number(d.Tf).number(d.Cf).end_line();
  out.integer(b.count_x);
  for (int k = 0; k < b.count_x; ++k) out.number(b.spans_x[k]);
  out.end_line();
  out.integer(b.count_y);
  for (int k = 0; k < b.count_y; ++k) out.number(b.spans_y[k]);
  out.end_line();
  out.integer(b.layer_count).end_line();
  for (int k = 0; k < b.layer_count; ++k) {
    out.line(b.layer_name[k]);
    out.number(b.layer_thickness[k])
        .number(b.layer_weight_below[k])
        .number(b.layer_weight_above[k])
        .number(b.layer_weight_submerged[k])
        .end_line();
  }
  out.number(floating_stability_result.draught).end_line();
  out.number(floating_stability_result.ballast_height)
      .number(floating_stability_result.ballast_unit_weight)
      .end_line();
  for (const CaissonHandoff& h : caisson_handoff) {
    out.number(h.q1).number(h.q2).number(h.reaction_width).integer(h.reaction_distribution);
    out.end_line();
  }
  write_handoff_file(name, out, "ケーソン細部設計用ファイル");
  return 0;
}

int write_lblock_handoff_file() {
  const int block = first_related_block(datalib::kLBlock);
  if (block < 0) return 0;
  const HandoffFileName name = handoff_file_name(".KL2");
  lblock_levels();
  const LBlockHandoff& h = lblock_handoff;
  const datalib::DesignConditions& c = design.conditions;
  HandoffText out(name.text);
  out.line(c.job_name);
  out.integer(c.design_standard).end_line();
  out.number(wall_top_level).number(wall_bottom_level).number(h.heel_top_level).end_line();
  write_water_levels(out);
  if (c.wall_surcharge_mode == 1) {
    const datalib::CasePair& q = design.strips[0].q;
    out.number(q[0]).number(q[1]).number(q[0]).end_line();
  } else {
    out.line("0.000,0.000,0.000");
  }
  const auto& soil = design.backfill.gamma[0];
  out.number(c.water_unit_weight)
      .number(soil[datalib::kMoistWeight])
      .number(soil[datalib::kSubmergedWeight])
      .end_line();
  write_lblock_dimensions(out, design.blocks[block]);
  out.integer(h.pressure_count[0]).end_line();
  for (int k = 0; k < h.pressure_count[0]; ++k) {
    out.number(h.pressure_level[0][k])
        .number(h.pressure_value[0][k])
        .number(entry_or_zero(h.pressure_value[1], k))
        .end_line();
  }
  write_level_value_list(out, h.pressure_count[2], h.pressure_level[2].data(),
                         h.pressure_value[2].data());
  write_level_value_list(out, h.residual_count[0], h.residual_level[0].data(),
                         h.residual_value[0].data());
  write_level_value_list(out, h.residual_count[2], h.residual_level[2].data(),
                         h.residual_value[2].data());
  for (const LBlockCaseReaction& r : h.case_reaction) {
    out.number(r.q1).number(r.q2).number(r.reaction_width).end_line();
  }
  write_level_value_list(out, h.trough_count, h.trough_level.data(), h.trough_value.data());
  out.integer(h.uplift_count).end_line();
  for (int k = 0; k < h.uplift_count; ++k) {
    out.number(h.uplift_value).number(h.uplift_toe_offset).end_line();
  }
  out.integer(h.residual_code).integer(h.uplift_code).end_line();
  out.line(h.trough_tide_name);
  out.number(h.trough_tide_level).end_line();
  write_handoff_file(name, out, "Ｌ型用ファイル");
  return 0;
}

}  // namespace wallcalc
