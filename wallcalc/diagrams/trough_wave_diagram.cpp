// Wave pressure diagram at wave trough 波圧強度図: one small-title landscape drawing per
// check point that carries a negative wave force, listed in the negative wave document
// VXQ?2HAT.PDT of the tide.
//
// Elevations run along x (x = xB - trunc((z - y_min) s)), horizontal positions and
// pressures across y (s_p = s / 20 units per kN/m2). From small to large y: the level
// marks ending at yL, the wall from yL + 50 to yW, the profile from its zero line yA
// towards larger y, the pressure values beyond it. The negative uplift stands under
// the base towards larger x, which is why xB gives way by the uplift's length. The
// extent is that of the wall blocks alone.
#include "wallcalc/diagrams/trough_wave_diagram.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "datalib/drawing_rotation.h"
#include "wallcalc/diagrams/diagram_layout.h"
#include "wallcalc/diagrams/pressure_figure_marks.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {

TroughWaveLayout trough_wave_layout;

namespace {

using datalib::design;

constexpr int kTextSize = 70;
// A pressure below this carries no part of the profile.
constexpr double kActingPressure = 0.00001;
// An uplift up to this is not drawn.
constexpr double kNoUplift = 0.0001;

int sheet_x(double elevation) {
  return elevation_to_sheet_x(elevation, trough_wave_layout.elevation_x);
}

int pressure_units(double p) { return drawing_units(trough_wave_layout.pressure_scale * p); }

// The sheet y of pressure p.
int pressure_y(double p) { return trough_wave_layout.zero_line_y + pressure_units(p); }

double tide_level() { return design.wave.tide_level[run.trough_case]; }

void write_pressure(datalib::DrawingFile& drawing, int x, int y, double p) {
  drawing.text(x, y, kTextSize, kTextSize, 90, datalib::format_text("%7.3f kN/m\\U2", p));
}

// A part number at (x, y), moved across by a quarter of its length.
void write_part_number(datalib::DrawingFile& drawing, int x, int y, int number) {
  const std::string text = datalib::format_text("%d", number);
  const int length = static_cast<int>(text.size());
  drawing.text(x, y + length * kTextSize / 4, kTextSize, kTextSize, 90, text);
}

// The sheet points of segment j.
struct SegmentEnds {
  int xu, xl, yu, yl;
};

SegmentEnds segment_ends(const TroughPressureProfile& p, int j) {
  return {sheet_x(p.segment_levels[j][0]), sheet_x(p.segment_levels[j][1]),
          pressure_y(p.segment_pressures[j][0]), pressure_y(p.segment_pressures[j][1])};
}

// The rows further out for a height label that has no clear place beside its
// dimension, as distances toward the wall from the zero line: the first clear of the
// extension lines' ends (yA - 175) by a tenth of the text, each next one 1.2 texts on.
constexpr std::array<int, 3> kFurtherHeightRows = {175 + 7 + kTextSize, 175 + 7 + kTextSize + 84,
                                                   175 + 7 + kTextSize + 168};

// The uplift's value at the front ordinate's end: it runs back along the ordinate
// toward the top and, under a plane near the top, starts further down, so as to end
// clear of the title strip.
struct UpliftValue {
  int x = 0, y = 0;
  std::string text;
};

UpliftValue uplift_value(int point) {
  const TroughWaveLayout& l = trough_wave_layout;
  const datalib::UpliftToePoint& toes = design.uplift_toes[point];
  const int f = sheet_x(toes.front_toe_y) + pressure_units(l.uplift);
  const int e = horizontal_to_sheet_y(toes.front_toe_x, l.wall_y);
  UpliftValue v;
  v.text = datalib::format_text("%7.3f kN/m\\U2", l.uplift);
  const int run = label_length(v.text) - label_length("\\U");
  v.x = std::max(f - 7, kFirstTextX + run);
  v.y = e + 14;
  return v;
}

// The box of the uplift's value where draw_negative_uplift writes one.
std::optional<SheetText> uplift_value_text(int point) {
  if (!(trough_wave_layout.uplift > kNoUplift)) return std::nullopt;
  const UpliftValue v = uplift_value(point);
  return sheet_text(v.x, v.y, kTextSize, 180, v.text);
}

}  // namespace

int draw_trough_wave_diagram(ReportDocument& document) {
  const int rotation = datalib::read_rotation_option();
  const int n = std::min(design.conditions.check_point_count, datalib::kMaxCheckPoints);
  for (int i = 0; i < n; ++i) {
    if (plane_force_summaries[i][kNegativeWaveForce] == 0.0) continue;
    const std::string name = point_page_name("M_ZHAT", i, ".PZK");
    document.diagram_page(name);
    datalib::DrawingFile drawing = datalib::create_drawing_file(name);
    drawing.sheet_frame(
        datalib::SheetFrame::kLandscapeSmallTitle,
        datalib::format_text("《波圧強度図》〈引き波時 %s %+7.3lfm〉 〈%s点%+7.3lfm〉",
                             trough_tide_name().c_str(), tide_level(),
                             full_width_small_letter(i).c_str(), design.check_points[i].y));
    compute_wall_extent(0);
    measure_trough_pressures(i);
    layout_trough_wave_diagram();
    const TroughWaveLayout& l = trough_wave_layout;
    draw_wall_outline(drawing, l.elevation_x, l.wall_y);
    draw_trough_level_marks(i, drawing);
    draw_trough_pressure_profile(i, drawing);
    draw_negative_uplift(i, drawing);
    drawing.close();
    turn_drawing_if_asked(rotation, drawing);
  }
  return 0;
}

int measure_trough_pressures(int point) {
  const TroughPressureProfile& p = trough_pressure_profiles[point];
  double largest = 0.0;
  for (int j = 0; j < std::clamp(p.segment_count, 0, kTroughSegments); ++j) {
    largest = std::max({largest, p.segment_pressures[j][0], p.segment_pressures[j][1]});
  }
  trough_wave_layout.pressure_max = largest;
  trough_wave_layout.uplift = p.uplift_intensity;
  return 0;
}

int layout_trough_wave_diagram() {
  DiagramLayout& d = diagram_layout;
  TroughWaveLayout& l = trough_wave_layout;
  // The figure is drawn to the blocks alone.
  d.extent = d.wall_extent;
  // Every text but the title, the blocks' letters too, is 70 by 70.
  d.text_size.fill(kTextSize);
  const double width = d.extent[kExtentXMax] - d.extent[kExtentXMin];
  const double height = d.extent[kExtentYMax] - d.extent[kExtentYMin];
  const double across = 3795.0 / (l.pressure_max / 20.0 + width);
  const double along = 3150.0 / (l.uplift / 20.0 + height);
  d.scale = across < along ? across : along;
  l.pressure_scale = d.scale / 20.0;
  const int wall = drawing_units(width * d.scale);
  const int figure = pressure_units(l.pressure_max);
  const int spare = 3795 - wall - figure;
  l.zero_line_y = 6100 - spare / 2 - 560 - figure;
  l.wall_y = l.zero_line_y - 445;
  l.mark_y = l.wall_y - wall - 50;
  l.elevation_x = 3800 - pressure_units(l.uplift);
  return 0;
}

int draw_trough_level_marks(int point, datalib::DrawingFile& drawing) {
  return draw_pushed_level_marks(level_marks_of(point), trough_wave_layout.elevation_x,
                                 trough_wave_layout.mark_y, drawing);
}

int draw_trough_pressure_profile(int point, datalib::DrawingFile& drawing) {
  const TroughPressureProfile& p = trough_pressure_profiles[point];
  const int count = std::clamp(p.segment_count, 0, kTroughSegments);
  if (count == 0) return 0;
  const int above = std::clamp(p.segments_above_plane, 0, count);
  const int y_a = trough_wave_layout.zero_line_y;
  const double tide = tide_level();

  const SegmentEnds first = segment_ends(p, 0);
  drawing.line(sheet_x(p.segment_levels[count - 1][1]), y_a, first.xu, y_a, 0, 1);
  drawing.line(first.xu, y_a, first.xu, first.yu, 0, 1);
  for (int j = 0; j < count; ++j) {
    const SegmentEnds s = segment_ends(p, j);
    drawing.line(s.xu, y_a, s.xu, s.yu, 0, 1);
    drawing.line(s.xu, s.yu, s.xl, s.yl, 0, 1);
    drawing.line(s.xl, s.yl, s.xl, y_a, 0, 1);
  }

  // A linear segment is two triangles, under its upper and under its lower pressure;
  // the diagonal between them is drawn when the upper one acts.
  for (int j = 0; j < above; ++j) {
    if (p.segment_kind[j] != kLinearSegment || p.segment_pressures[j][0] < kActingPressure) {
      continue;
    }
    const SegmentEnds s = segment_ends(p, j);
    if (p.segment_levels[j][0] > tide) {
      drawing.line(s.xl, y_a, s.xu, s.yu, 1, 1);
    } else {
      drawing.line(s.xu, y_a, s.xl, s.yl, 1, 1);
    }
  }

  // The parts numbered as the rows of the wave page, each at its figure's centroid.
  int number = 0;
  for (int j = 0; j < above; ++j) {
    const SegmentEnds s = segment_ends(p, j);
    if (p.segment_kind[j] == kUniformSegment) {
      write_part_number(drawing, (s.xu + s.xl) / 2 + 35, (s.yu + y_a) / 2, ++number);
      continue;
    }
    const bool above_tide = p.segment_levels[j][0] > tide;
    if (p.segment_pressures[j][0] >= kActingPressure) {
      const int w = above_tide ? y_a : s.yl;
      write_part_number(drawing, (2 * s.xu + s.xl) / 3 + 35, (y_a + s.yu + w) / 3, ++number);
    }
    const int v = above_tide ? s.yu : y_a;
    write_part_number(drawing, (s.xu + 2 * s.xl) / 3 + 35, (v + s.yl + y_a) / 3, ++number);
  }

  // The values on leaders out to beyond the largest pressure; a value is not repeated
  // where a segment starts with the pressure the one above ended with.
  const int y_label = y_a + pressure_units(trough_wave_layout.pressure_max) + 35;
  std::vector<int> tops, bottoms;
  std::vector<bool> upper_written;
  for (int j = 0; j < count; ++j) {
    const SegmentEnds s = segment_ends(p, j);
    tops.push_back(s.xu);
    bottoms.push_back(s.xl);
    upper_written.push_back(j > 0 && p.segment_pressures[j][0] != p.segment_pressures[j - 1][1]);
  }
  const FigureValueRow row = place_figure_values(tops, bottoms, upper_written);
  for (int j = 0; j < count; ++j) {
    const SegmentEnds s = segment_ends(p, j);
    const double upper = p.segment_pressures[j][0];
    const double lower = p.segment_pressures[j][1];
    if (j == 0) {
      drawing.line(s.xu, s.yu + 35, s.xu, y_label, 0, 1);
      drawing.line(s.xu, y_label, row.upper[j], y_label + 35, 0, 1);
      drawing.line(row.upper[j], y_label + 35, row.upper[j], y_label + 525, 0, 1);
    }
    if (j == 0 || upper_written[j])
      write_pressure(drawing, row.upper[j] - 14, y_label + 490, upper);
    int m = s.yl + 70;
    if (j + 1 < count && lower < p.segment_pressures[j + 1][0]) {
      m = pressure_y(p.segment_pressures[j + 1][0]) + 70;
    }
    const int e = row.lower[j];
    drawing.line(s.xl, m, s.xl, y_label, 0, 1);
    drawing.line(s.xl, y_label, e, y_label + 35, 0, 1);
    drawing.line(e, y_label + 35, e, y_label + 525, 0, 1);
    write_pressure(drawing, e - 14, y_label + 490, lower);
  }

  // The heights on their dimension line, each centred on its segment: inside the
  // dimension where it fits, else in the row beyond the dimension line. A label there
  // that an extension line runs through or that meets one written before takes the
  // first of the rows further out, beyond the extension lines, where it is clear.
  const int y_dimension = y_a - 126;
  std::vector<SheetSegment> extensions;
  for (int j = 0; j < count; ++j) {
    const SegmentEnds s = segment_ends(p, j);
    if (j == 0) extensions.push_back({s.xu, y_a - 14, s.xu, y_a - 175});
    extensions.push_back({s.xl, y_a - 14, s.xl, y_a - 175});
  }
  std::vector<SheetText> obstacles;
  if (const auto uplift = uplift_value_text(point)) obstacles.push_back(*uplift);
  const auto clear = [&](const SheetText& text) {
    for (const SheetSegment& e : extensions) {
      if (line_through_text(text, e)) return false;
    }
    for (const SheetText& other : obstacles) {
      if (texts_meet(text, other)) return false;
    }
    return true;
  };
  for (int j = 0; j < count; ++j) {
    const SegmentEnds s = segment_ends(p, j);
    const std::string label = height_label(p.segment_levels[j][0] - p.segment_levels[j][1]);
    const int x = s.xl - ((s.xl - s.xu) - label_length(label)) / 2;
    int label_y = y_dimension + 21;
    if (s.xl - s.xu < label_length(label)) {
      label_y = y_dimension - 91;
      if (!clear(sheet_text(x, label_y, kTextSize, 180, label))) {
        for (const int row : kFurtherHeightRows) {
          if (clear(sheet_text(x, y_a - row, kTextSize, 180, label))) {
            label_y = y_a - row;
            break;
          }
        }
      }
    }
    obstacles.push_back(sheet_text(x, label_y, kTextSize, 180, label));
    draw_height_dimension(s.xl, s.xu, y_dimension, label_y, label, drawing);
    if (j == 0) drawing.line(s.xu, y_a - 14, s.xu, y_a - 175, 0, 1);
    drawing.line(s.xl, y_a - 14, s.xl, y_a - 175, 0, 1);
  }
  return 0;
}

int draw_negative_uplift(int point, datalib::DrawingFile& drawing) {
  const TroughWaveLayout& l = trough_wave_layout;
  if (!(l.uplift > kNoUplift)) return 0;
  const datalib::UpliftToePoint& toes = design.uplift_toes[point];
  const int d = sheet_x(toes.front_toe_y);
  const int e = horizontal_to_sheet_y(toes.front_toe_x, l.wall_y);
  const int f = d + pressure_units(l.uplift);
  drawing.line(d, e, f, e, 0, 1);
  drawing.line(f, e, sheet_x(toes.back_toe_y), horizontal_to_sheet_y(toes.back_toe_x, l.wall_y), 0,
               1);
  const UpliftValue value = uplift_value(point);
  drawing.text(value.x, value.y, kTextSize, kTextSize, 180, value.text);
  return 0;
}

}  // namespace wallcalc
