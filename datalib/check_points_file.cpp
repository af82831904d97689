// The check points file vxqknt.cal: 15 records of 23 lines, then per record the two
// lines of its saturated unit weights (lines 346 to 375).
//
// All 15 records are read whatever check_point_count says; the wall-back point count
// of the records in use is checked against its capacity, since the earth pressure
// stage and the drawings index the point arrays by it. That their points do not rise
// downward is a check of the calculation alone (check_points_for_calculation).
#include <algorithm>
#include <cstdio>
#include <string>

#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/levels.h"
#include "datalib/plane_geometry.h"
#include "datalib/text_lines.h"
#include "datalib/value_checks.h"

namespace datalib {
namespace {

std::string where(int point, std::string_view what) {
  std::string text = "検討点データファイル (VXQKNT.CAL) の検討点";
  text += check_point_letter(point);
  text += " の";
  text += what;
  return text;
}

// Scans up to count ints of the next line into consecutive fields; a value past the
// range of int is refused rather than left out.
template <class Get>
void int_line(LineReader& in, int point, std::string_view what, int count, Get&& field) {
  LineScanner scanner(in.next_line());
  for (int i = 0; i < count; ++i) {
    if (!scanner.scan(field(i))) break;
  }
  in.refuse_unreadable_values(scanner);
  if (scanner.out_of_range()) {
    reject_value(where(point, what), scanner.unfit_text(), kIntLow, kIntHigh);
  }
}

void read_record(LineReader& in, int point) {
  CheckPoint& p = design.check_points[point];
  // A refused real is named by its line within the record, from 1 to 23.
  const int first_line = in.line_number() + 1;
  in.name_lines([point, first_line](int line) {
    return where(point, "第" + std::to_string(line - first_line + 1) + "行の値");
  });
  int_line(in, point, "第1行の値", 1, [&](int) -> int& { return p.first_value; });
  scan_next_line(in, p.x);
  scan_next_line(in, p.y);
  scan_next_line(in, p.friction_coefficient);
  int_line(in, point, "関連ブロック数", 1, [&](int) -> int& { return p.related_count; });
  for (int half = 0; half < 2; ++half) {
    int_line(in, point, "関連ブロック", 10,
             [&](int i) -> int& { return p.related[half * 10 + i]; });
  }
  int_line(in, point, "土圧作用点数", 1, [&](int) -> int& { return p.wall_point_count; });
  scan_layer_lines(in, [&](int j) -> double& { return p.wall_point_x[j]; });
  scan_layer_lines(in, [&](int j) -> double& { return p.wall_point_y[j]; });
  SoilConstants& s = p.soil;
  scan_next_line(in, s.beta);
  scan_layer_lines(in, [&](int j) -> double& { return s.phi[j]; });
  scan_layer_lines(in, [&](int j) -> double& { return s.delta[j][0]; });
  scan_layer_lines(in, [&](int j) -> double& { return s.delta[j][1]; });
  scan_layer_lines(in, [&](int j) -> double& { return s.gamma[j][kMoistWeight]; });
  scan_layer_lines(in, [&](int j) -> double& { return s.gamma[j][kSubmergedWeight]; });
}

// The wall-back points run from the top downward: the layer between two points has the
// thickness of their difference, and a later point above an earlier one would give a
// negative layer (a negative height, coefficient and moment in every report). Two
// points at one level (a step of the wall back) are a layer of no thickness.
void check_wall_points_descend(int point) {
  const CheckPoint& p = design.check_points[point];
  for (int j = 1; j < p.wall_point_count; ++j) {
    if (p.wall_point_y[j] <= p.wall_point_y[j - 1]) continue;
    char text[512];
    std::snprintf(text, sizeof text,
                  "%s %d の Y (%.3f) が土圧作用点 %d の Y (%.3f) より上にあります。\n"
                  "土圧作用点は上から下へ順に (Y が同じか小さくなるように) 指定してください。",
                  where(point, "土圧作用点").c_str(), j + 1, p.wall_point_y[j], j,
                  p.wall_point_y[j - 1]);
    fail_with_error(text);
  }
}

int points_in_use() { return std::clamp(design.conditions.check_point_count, 0, kMaxCheckPoints); }

// The last check point in use is the wall base: the base reaction, the bearing
// capacity, the ground behind the wall and the hand-off files take it as such, so a
// list whose last point lies above another would check the bearing at a joint of the
// wall. Two points at one level (within kLevelNoise) may share the lowest place.
void check_last_point_lowest() {
  const int last = points_in_use() - 1;
  if (last < 1) return;
  int lowest = last;
  for (int point = 0; point < last; ++point) {
    if (level_below(design.check_points[point].y, design.check_points[lowest].y)) lowest = point;
  }
  if (lowest == last) return;
  char text[512];
  std::snprintf(text, sizeof text,
                "%s Y (%.3f) が検討点%c の Y (%.3f) より上にあります。\n"
                "最後の検討点は壁体底面です。最も低い検討点を最後に指定してください。",
                where(last, "").c_str(), design.check_points[last].y, check_point_letter(lowest),
                design.check_points[lowest].y);
  fail_with_error(text);
}

}  // namespace

int read_check_points() {
  LineReader in = open_condition_file("vxqknt.cal", "初期条件設定ファイル (VXQKNT.INR)");
  in.name_file_of_lines("検討点データファイル (VXQKNT.CAL)");
  for (int point = 0; point < kMaxCheckPoints; ++point) read_record(in, point);
  for (int point = 0; point < kMaxCheckPoints; ++point) {
    in.name_lines([point](int) { return where(point, "飽和単位体積重量"); });
    CheckPoint& p = design.check_points[point];
    scan_layer_lines(in, [&](int j) -> double& { return p.soil.gamma[j][kSaturatedWeight]; });
  }
  // All 375 lines and no more: a file cut short would leave check points without
  // soil, a line too many would have shifted the values after it.
  in.refuse_early_end();
  in.refuse_lines_after_layout();
  for (int point = 0; point < points_in_use(); ++point) {
    check_range(where(point, "土圧作用点数"), design.check_points[point].wall_point_count, 0,
                kMaxWallPoints);
  }
  return 0;
}

void check_points_for_calculation() {
  for (int point = 0; point < points_in_use(); ++point) check_wall_points_descend(point);
  check_last_point_lowest();
}

// The levels of the wall stay at their placeholders -999.999 and 999.999 when no
// block with an outline takes part.
void check_blocks_taking_part() {
  const WallLevels levels = participating_block_levels();
  if (levels.top < levels.bottom) {
    fail_with_error(
        "ブロック分割図に描くブロックがありません。\n検討点の関連ブロックを確認してください。");
  }
}

}  // namespace datalib
