// Polygon walls as condition files, moved; the placement-free results of their runs.
#include "tests/support/wall_files.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/test_support.h"

namespace wall_files {
namespace {

using Lines = std::vector<std::string>;

constexpr int kBlockSlots = 20;
constexpr int kCheckPointRecords = 15;
constexpr int kPolygonVertexSlots = 118;
constexpr int kLayerSlots = 16;
// An end this far out is the far end of the backfill, wherever the wall is drawn.
constexpr double kFarStripEnd = 999.0;

// Lines (1-based) of the example's design conditions file, which holds sections B, C
// and D: its positions of the moved values.
constexpr int kWaterLevelsLine = 8;
constexpr int kStripFromLine = 27;
constexpr int kStripToLine = 28;
constexpr int kStripNormalLine = 29;
constexpr int kStripSeismicLine = 30;
constexpr int kNormalForcesLine = 142;  // five lines a force: name, V, H, x, y
constexpr int kSeismicForcesLine = 157;
constexpr int kTroughForcesLine = 251;  // D7
constexpr int kTideLevelsLine = 205;    // B4
constexpr int kSeabedHLine = 223;       // B22
constexpr int kSeabedDLine = 224;       // B23
constexpr int kUpliftToesLine = 225;    // B24, one line a check point

// As a person types the value: to the ninth decimal, without trailing zeros.
std::string typed(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.9f", value);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string joined(const std::vector<double>& values) {
  std::string line;
  for (size_t k = 0; k < values.size(); ++k) {
    if (k > 0) line += ',';
    line += typed(values[k]);
  }
  return line;
}

// count values of the list from first, zero beyond its end.
std::vector<double> slice(const std::vector<double>& values, size_t first, size_t count) {
  std::vector<double> part(count, 0.0);
  for (size_t k = 0; k < count && first + k < values.size(); ++k) part[k] = values[first + k];
  return part;
}

std::vector<double> numbers_of(const std::string& line) {
  std::vector<double> values;
  size_t start = 0;
  while (start <= line.size()) {
    const size_t comma = line.find(',', start);
    const std::string field = line.substr(start, comma - start);
    values.push_back(std::strtod(field.c_str(), nullptr));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return values;
}

// Moves the values at the given places of a number line by d.
void move_values(Lines& lines, int number, const std::vector<int>& places, double d) {
  if (d == 0.0) return;
  std::vector<double> values = numbers_of(lines.at(number - 1));
  for (int k : places) {
    if (k < static_cast<int>(values.size()) && std::fabs(values[k]) < kFarStripEnd) {
      values[k] += d;
    }
  }
  lines.at(number - 1) = joined(values);
}

Lines blocks_file(const PolygonWall& wall, double dx, double dy) {
  Lines lines = {"2", "0"};
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const bool used = slot < static_cast<int>(wall.blocks.size());
    std::vector<double> xs;
    std::vector<double> ys;
    if (used) {
      for (const auto& [x, y] : wall.blocks[slot]) {
        xs.push_back(x + dx);
        ys.push_back(y + dy);
      }
    }
    lines.push_back(used ? "0" : "-1");
    lines.push_back("0");
    lines.push_back("0");
    lines.push_back(used ? "BLOCK" + std::to_string(slot + 1) : "");
    lines.insert(lines.end(), {"0.000", "0.000", "0.000"});
    lines.push_back(used ? "23.0,12.9,23.0,0,0,0" : "0,0,0,0,0,0");
    lines.push_back(used ? typed(xs[0]) + "," + typed(ys[0]) : "0,0");
    lines.push_back("0,0");
    lines.push_back(std::to_string(xs.size()));
    lines.push_back("0");
    for (const std::vector<double>* values : {&xs, &ys}) {
      for (int row = 0; row < 11; ++row) lines.push_back(joined(slice(*values, 10 * row, 10)));
      lines.push_back(joined(slice(*values, 110, kPolygonVertexSlots - 110)));
    }
    lines.push_back("0,0,0");
  }
  return lines;
}

Lines check_points_file(const PolygonWall& wall, double dx, double dy) {
  Lines lines;
  auto soil_rows = [&](const std::vector<double>& values) {
    lines.push_back(joined(slice(values, 0, 8)));
    lines.push_back(joined(slice(values, 8, 8)));
  };
  for (int i = 0; i < kCheckPointRecords; ++i) {
    const WallPoint* p = i < static_cast<int>(wall.points.size()) ? &wall.points[i] : nullptr;
    std::vector<int> related(kBlockSlots, 0);
    std::vector<double> xs;
    std::vector<double> ys;
    if (p != nullptr) {
      for (int b : p->related) related[b] = 1;
      for (const auto& [x, y] : p->wall_back) {
        xs.push_back(x + dx);
        ys.push_back(y + dy);
      }
    }
    auto flags = [&](int first) {
      std::string line;
      for (int b = first; b < first + 10; ++b) {
        if (b > first) line += ',';
        line += static_cast<char>('0' + related[b]);
      }
      return line;
    };
    lines.push_back("0");
    lines.push_back(p != nullptr ? typed(p->x + dx) : "0");
    lines.push_back(p != nullptr ? typed(p->y + dy) : "0");
    lines.push_back(p != nullptr ? typed(p->mu) : "0");
    lines.push_back(std::to_string(p != nullptr ? p->related.size() : 0));
    lines.push_back(flags(0));
    lines.push_back(flags(10));
    lines.push_back(std::to_string(xs.size()));
    soil_rows(xs);
    soil_rows(ys);
    lines.push_back("0");  // beta: the one backfill soil of the design conditions is taken
    for (int row = 0; row < 5; ++row) soil_rows(std::vector<double>(kLayerSlots, 0.0));
  }
  for (int i = 0; i < kCheckPointRecords; ++i) soil_rows(std::vector<double>(kLayerSlots, 0.0));
  return lines;
}

void move_conditions(Lines& lines, double dx, double dy) {
  // Only the strips in use: an absent strip is all zeros.
  std::vector<int> used;
  for (int k = 0; k < 4; ++k) {
    bool any = false;
    for (int number : {kStripFromLine, kStripToLine, kStripNormalLine, kStripSeismicLine}) {
      const std::vector<double> values = numbers_of(lines.at(number - 1));
      any = any || (k < static_cast<int>(values.size()) && values[k] != 0.0);
    }
    if (any) used.push_back(k);
  }
  move_values(lines, kStripFromLine, used, dx);
  move_values(lines, kStripToLine, used, dx);
  for (int first : {kNormalForcesLine, kSeismicForcesLine, kTroughForcesLine}) {
    for (int j = 0; j < 3; ++j) {
      move_values(lines, first + 5 * j + 3, {0}, dx);
      move_values(lines, first + 5 * j + 4, {0}, dy);
    }
  }
  move_values(lines, kWaterLevelsLine, {0, 1, 2}, dy);
  for (int number : {kTideLevelsLine, kSeabedHLine, kSeabedDLine}) {
    move_values(lines, number, {0, 1, 2, 3}, dy);
  }
  for (int i = 0; i < kCheckPointRecords; ++i) {
    move_values(lines, kUpliftToesLine + i, {0, 2}, dx);
    move_values(lines, kUpliftToesLine + i, {1, 3}, dy);
  }
}

// The check points and sections of the file's head line "n, sections, standard, name".
std::pair<int, int> head_counts(const std::string& head) {
  const std::vector<double> values = numbers_of(head);
  return {static_cast<int>(values.at(0)), static_cast<int>(values.at(1))};
}

// Each case: its digit, tide level, tide name, n coordinates, n factors, the toe
// pressure and a line per section. The tide level and the coordinates go.
Lines placement_free_stability(const Lines& file) {
  if (file.empty()) return {};
  const auto [points, sections] = head_counts(file[0]);
  Lines kept = {file[0]};
  size_t at = 1;
  while (at < file.size()) {
    kept.push_back(file[at]);                                // case digit
    if (at + 2 < file.size()) kept.push_back(file[at + 2]);  // tide name
    at += 3 + points;
    for (int k = 0; k < points + 1 + sections && at < file.size(); ++k) kept.push_back(file[at++]);
  }
  return kept;
}

// The head, then per case and section "digit,section,tide level,name" and its values.
Lines placement_free_bearing(const Lines& file) {
  Lines kept;
  for (size_t k = 0; k < file.size(); ++k) {
    if (k == 1) continue;  // the run's date and time
    if (k >= 2 && k % 2 == 0) {
      std::vector<std::string> fields;
      size_t start = 0;
      for (;;) {
        const size_t comma = file[k].find(',', start);
        fields.push_back(file[k].substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      if (fields.size() >= 3) fields[2] = "";
      std::string line;
      for (size_t f = 0; f < fields.size(); ++f) {
        if (f > 0) line += ',';
        line += fields[f];
      }
      kept.push_back(line);
    } else {
      kept.push_back(file[k]);
    }
  }
  return kept;
}

Lines lines_if_there(const std::string& name) {
  return testing_support::file_exists(name) ? testing_support::read_lines(name) : Lines{};
}

}  // namespace

void write_wall(const PolygonWall& wall, double dx, double dy) {
  testing_support::copy_example_directory();
  testing_support::write_host_file("vxqblk.cal", blocks_file(wall, dx, dy));
  testing_support::write_host_file("vxqknt.cal", check_points_file(wall, dx, dy));
  Lines conditions = testing_support::read_lines("vxqjkn.cal");
  for (const auto& [number, text] : wall.condition_lines) conditions.at(number - 1) = text;
  move_conditions(conditions, dx, dy);
  testing_support::write_host_file("vxqjkn.cal", conditions);
}

PlacedRun run_wall(const PolygonWall& wall, double dx, double dy, const std::string& input,
                   const std::vector<std::string>& keep) {
  testing_support::ScratchDirectory dir;
  write_wall(wall, dx, dy);
  const testing_support::ProcessResult result = testing_support::run_program(WALLCALC_EXE, input);
  PlacedRun run;
  run.exit_code = result.exit_code;
  run.err = result.err;
  run.stability_lines = placement_free_stability(lines_if_there("VXQCHK.DAT"));
  run.bearing_lines = placement_free_bearing(lines_if_there("VXQHSK.DAT"));
  for (const std::string& name : keep) {
    run.kept.push_back(testing_support::file_exists(name) ? testing_support::read_bytes(name) : "");
  }
  return run;
}

}  // namespace wall_files
