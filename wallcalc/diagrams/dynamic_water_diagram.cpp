// Dynamic water pressure diagram 動水圧図: one small-title landscape drawing per check
// point, listed in the dynamic water document VXQ12DSA.PDT.
//
// Elevations run along x (x = 3800 - trunc((z - y_min) s)), horizontal positions and
// pressures across y. From small to large y: the level marks ending at mark_y, the wall
// from mark_y + 50 to wall_y, the pressure figure from its zero line base_line_y
// towards larger y, its value leaders beyond. The extent is that of the wall blocks
// alone, not widened by the water levels.
#include "wallcalc/diagrams/dynamic_water_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "datalib/drawing_rotation.h"
#include "wallcalc/diagrams/diagram_layout.h"
#include "wallcalc/diagrams/pressure_figure_marks.h"
#include "wallcalc/loads/dynamic_water.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {

DynamicWaterLayout dynamic_water_layout;

namespace {

using datalib::design;

constexpr int kElevationAnchor = 3800;
constexpr int kTextSize = 70;
// The curve is drawn through a point every centimetre of depth.
constexpr double kCurveStep = 0.01;

int point_count() {
  return std::min(design.conditions.check_point_count, datalib::kMaxCheckPoints);
}

int sheet_x(double elevation) { return elevation_to_sheet_x(elevation, kElevationAnchor); }

// The pressure p (kN/m2) as its distance from the zero line.
int pressure_units(double p) { return drawing_units(p * dynamic_water_layout.pressure_scale); }

// A value of the figure: the leader from just beyond the figure's edge at y_edge out
// by 560 units, and "p kN/m2" at its end.
void draw_value(datalib::DrawingFile& drawing, int x, int y_edge, double p) {
  const int t = kTextSize;
  const int y = y_edge + t / 2;
  drawing.line(x, y, x, y + 8 * t, 0, 1);
  // trunc(0.2 * 70) = 14.
  drawing.text(x - drawing_units(0.2 * t), y + 8 * t - t / 2, t, t, 90,
               datalib::format_text("%7.3f kN/m\\U2", p));
}

}  // namespace

int draw_dynamic_water_diagram(ReportDocument& document) {
  const int rotation = datalib::read_rotation_option();
  const int n = point_count();
  for (int i = 0; i < n; ++i) {
    const std::string name = point_page_name("M_DSU", i, ".PZK");
    document.diagram_page(name);
    datalib::DrawingFile drawing = datalib::create_drawing_file(name);
    drawing.sheet_frame(
        datalib::SheetFrame::kLandscapeSmallTitle,
        datalib::format_text("《動水圧図》〈%s点 %+7.3fm〉", full_width_small_letter(i).c_str(),
                             design.check_points[i].y));
    compute_wall_extent(0);
    layout_dynamic_water_diagram(0);
    draw_wall_outline(drawing, kElevationAnchor, dynamic_water_layout.wall_y);
    draw_level_marks(i, drawing);
    draw_dynamic_water_pressure(i, drawing);
    drawing.close();
    turn_drawing_if_asked(rotation, drawing);
  }
  return 0;
}

int layout_dynamic_water_diagram(int /*mode*/) {
  DiagramLayout& l = diagram_layout;
  DynamicWaterLayout& d = dynamic_water_layout;
  // The figure is drawn to the blocks alone.
  l.extent = l.wall_extent;
  // Every text but the title, the blocks' letters too, is 70 by 70.
  l.text_size.fill(kTextSize);
  const double width = l.extent[kExtentXMax] - l.extent[kExtentXMin];
  const double height = l.extent[kExtentYMax] - l.extent[kExtentYMin];
  const double base_pressure = dynamic_water_results[point_count() - 1].full_intensity;
  const double across = 3795.0 / (base_pressure / 2.0 + width);
  const double along = 3150.0 / height;
  l.scale = across < along ? across : along;
  d.pressure_scale = l.scale / 6.0;
  const int t = kTextSize;
  const int wall = drawing_units(width * l.scale);
  const int figure = pressure_units(base_pressure);
  // trunc(3.5 * 70) = 245: the room between the wall and the figure.
  const int gap = drawing_units(3.5 * t);
  const int spare = 5450 - 8 * t - 10 * t - gap - wall - figure - 150;
  d.base_line_y = 6100 - spare / 2 - 8 * t - figure;
  d.wall_y = d.base_line_y - gap - 200;
  d.mark_y = d.wall_y - wall - 50;
  return 0;
}

int draw_level_marks(int point, datalib::DrawingFile& drawing) {
  const auto& w = design.conditions.water_levels;
  // Index 0 is the high water level; any other the low water level.
  const bool high = switches.dynamic_water_level_index == 0;
  std::vector<LevelMark> marks = {
      {high ? w[datalib::kHighWaterLevel] : w[datalib::kLowWaterLevel],
       high ? "H.W.L.  " : "L.W.L.  ", LevelKind::kWater},
      {design.check_points[point].y,
       datalib::format_text(" %c点    ", datalib::check_point_small_letter(point)),
       LevelKind::kCheckPoint},
      {wall_top_level, "天端高  ", LevelKind::kWall},
  };
  return draw_pushed_level_marks(std::move(marks), kElevationAnchor, dynamic_water_layout.mark_y,
                                 drawing);
}

int draw_dynamic_water_pressure(int point, datalib::DrawingFile& drawing) {
  const DynamicWaterResult& r = dynamic_water_results[point];
  const DynamicWaterLayout& d = dynamic_water_layout;
  const int t = kTextSize;
  const double plane = design.check_points[point].y;
  const int x_p = sheet_x(plane);
  const int y_b = d.base_line_y;
  if (r.dynamic_water_type == 0) {
    drawing.text(x_p, y_b + 5 * t, t, t, 90, "動水圧は作用しない");
    return 0;
  }
  const double level = dynamic_water_level();
  const double top = wall_top_level < level ? wall_top_level : level;
  const int x_t = sheet_x(top);
  drawing.line(x_p, y_b, x_t, y_b, 0, 1);
  int x_prev = x_p, y_prev = y_b;
  if (r.dynamic_water_type == 2) {
    const int y1 = y_b + pressure_units(r.upper_intensity);
    drawing.line(x_t, y_b, x_t, y1, 0, 1);
    draw_value(drawing, x_t, y1, r.upper_intensity);
    x_prev = x_t;
    y_prev = y1;
  }
  const double k =
      0.875 * design.conditions.seismic_coefficients[datalib::kEarthPressureSeismicCoefficient] *
      design.conditions.water_unit_weight;
  // The depths are counted in whole steps, so the points do not drift with the sum.
  for (int step = 0;; ++step) {
    const double z = top - step * kCurveStep;
    if (!(z > plane)) break;
    const double p = k * std::sqrt((level - z) * r.reference_depth);
    const int x = sheet_x(z), y = y_b + pressure_units(p);
    drawing.line(x_prev, y_prev, x, y, 0, 1);
    x_prev = x;
    y_prev = y;
  }
  const int y2 = y_b + pressure_units(r.full_intensity);
  drawing.line(x_p, y2, x_p, y_b, 0, 1);
  draw_value(drawing, x_p, y2, r.full_intensity);
  // trunc(0.7 * 70) = 49, trunc(1.3 * 70) = 91.
  const int y_d = y_b - drawing_units(0.7 * t);
  const double depth = r.dynamic_water_type == 1 ? level - plane : wall_top_level - plane;
  draw_height_dimension(x_p, x_t, y_d, y_d - drawing_units(1.3 * t), height_label(depth), drawing);
  // trunc(0.2 * 70) = 14, trunc(1.2 * 70) = 84.
  for (int x : {x_p, x_t}) {
    drawing.line(x, y_b - drawing_units(0.2 * t), x, y_b - drawing_units(1.2 * t), 0, 1);
  }
  return 0;
}

}  // namespace wallcalc
