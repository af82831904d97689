// External force summary diagram 外力総括図: one landscape drawing per check point of
// the running case, listed in the document VXQ?6GZM.PDT.
//
// The bands of the sheet's y range, from the top: 0 the level leaders, 2 the wall and
// the force arrows, 4 the layer thicknesses, 5 the earth pressure figure (its base
// line at band_top[5]), 6 and 7 the intensity labels, 8 the residual water pressure
// and its notes, 9 its value. Reads the wall-back points as the earth pressure stage
// leaves them (with the point at the residual water level).
#include "wallcalc/diagrams/external_force_summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "datalib/drawing_rotation.h"
#include "datalib/rounding.h"
#include "wallcalc/diagrams/diagram_layout.h"
#include "wallcalc/loads/earth_pressure.h"
#include "wallcalc/loads/other_forces.h"
#include "wallcalc/loads/residual_water.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {

namespace {

using datalib::design;

constexpr int kElevationAnchor = 3800;
// The largest intensity spans the width of band 5.
constexpr double kPressureFigureWidth = 800.0;
// The largest other external force is drawn 200 units long.
constexpr double kLongestForceArrow = 200.0;

int wall_points(const datalib::CheckPoint& p) {
  return std::clamp(p.wall_point_count, 0, datalib::kWallPointSlots);
}

int text_characters(const std::string& text) { return static_cast<int>(text.size()); }

// The box of a text on the sheet.
struct TextBox {
  int left = 0, right = 0, top = 0, bottom = 0;
};

std::string drawing_title(int point) {
  const double y = design.check_points[point].y;
  const std::string letter = full_width_small_letter(point);
  if (run.trough_phase != 0) {
    return datalib::format_text("《 外 力 総 括 図 》 引き波時 %s 〈 %s点 %+7.3lf m 〉",
                                trough_tide_name().c_str(), letter.c_str(), y);
  }
  return datalib::format_text("《 外 力 総 括 図 》 %s 〈 %s点 %+7.3lf m 〉", case_title().c_str(),
                              letter.c_str(), y);
}

// The texts of the residual water notes stand at angle 90 in one column each.
void write_notes(datalib::DrawingFile& drawing, std::initializer_list<const char*> notes) {
  const int size = diagram_layout.text_size[5];
  int x = 2000;
  for (const char* note : notes) {
    drawing.text(x, 7 * 60 + 550, size, size, 90, note);
    x += 2 * 60;
  }
}

int force_count(int force_case) {
  return std::clamp(design.conditions.external_force_count[force_case], 0,
                    datalib::kMaxExternalForces);
}

// The drawing shows the points of action of the running set's forces, which may lie
// off the wall (a bollard's pull above the crown).
void widen_extent_by_forces() {
  std::array<double, 4>& e = diagram_layout.extent;
  const int force_case = external_force_case();
  for (int j = 0; j < force_count(force_case); ++j) {
    const datalib::ExternalForce& f = design.external_forces[force_case][j];
    e[kExtentXMin] = std::min(e[kExtentXMin], f.x);
    e[kExtentXMax] = std::max(e[kExtentXMax], f.x);
    e[kExtentYMin] = std::min(e[kExtentYMin], f.y);
    e[kExtentYMax] = std::max(e[kExtentYMax], f.y);
  }
}

// What the parts of one earth pressure figure share: the layers drawn (those not thin),
// where the wall-back levels and the intensities stand on the sheet, and the sizes.
struct PressureFigure {
  const datalib::CheckPoint& p;
  const EarthPressureTable& t;
  int point_count = 0;  // wall-back points
  int last_layer = 0;
  int first_layer = 0;  // the first layer drawn
  int base_line = 0;    // r, the figure's base line: band_top[5]
  int s2 = 0, s3 = 0, s4 = 0;
  int label_line = 0;  // lw, where the intensity leaders turn toward their labels
  int label_x_shift = 0;

  bool drawn(int j) const {
    return std::fabs(p.wall_point_y[j] - p.wall_point_y[j + 1]) >= kThinLayer;
  }
  int x_of(int j) const { return elevation_to_sheet_x(p.wall_point_y[j], kElevationAnchor); }
  int w_of(int j, int e) const {
    return base_line - drawing_units(diagram_layout.pressure_scale * t.intensity[j][e]);
  }
};

// The figure of a check point, none when no layer is thick enough to draw.
std::optional<PressureFigure> pressure_figure(int point) {
  const DiagramLayout& l = diagram_layout;
  PressureFigure f{design.check_points[point], earth_pressure_tables[point]};
  f.point_count = wall_points(f.p);
  f.last_layer = f.point_count - 2;
  f.first_layer = -1;
  for (int j = 0; j <= f.last_layer && f.first_layer < 0; ++j) {
    if (f.drawn(j)) f.first_layer = j;
  }
  if (f.first_layer < 0) return std::nullopt;
  f.base_line = l.band_top[5];
  f.s2 = l.text_size[2];
  f.s3 = l.text_size[3];
  f.s4 = l.text_size[4];
  f.label_line =
      f.base_line - drawing_units(l.pressure_max * l.pressure_scale) - drawing_units(1.5 * f.s3);
  f.label_x_shift = drawing_units(0.2 * f.s3);
  return f;
}

// The intensity labels of the layers drawn, on their leaders from the top down: an
// upper one where a layer's intensity jumps from the one above (upper_written, per
// layer drawn).
FigureValueRow place_intensity_labels(const PressureFigure& f, std::vector<bool>& upper_written) {
  std::vector<int> tops, bottoms;
  for (int j = f.first_layer, previous = -1; j <= f.last_layer; ++j) {
    if (!f.drawn(j)) continue;
    tops.push_back(f.x_of(j));
    bottoms.push_back(f.x_of(j + 1));
    upper_written.push_back(previous >= 0 && f.t.intensity[j][0] != f.t.intensity[previous][1]);
    previous = j;
  }
  return place_figure_values(tops, bottoms, upper_written);
}

struct Extension {
  int x = 0, end = 0;
};

// The rows of the layer thicknesses and their extension lines: at the top of each layer
// drawn, the first one long, and long at the bottom of the last layer.
struct ThicknessRows {
  int extension_from = 0;
  int long_extension = 0;
  int first_row = 0;
  int second_row = 0;
  std::vector<Extension> extensions;
};

ThicknessRows thickness_rows(const PressureFigure& f) {
  const int r = f.base_line, s4 = f.s4;
  ThicknessRows rows;
  rows.extension_from = r + drawing_units(0.1 * s4);
  rows.long_extension = r + drawing_units(3.2 * s4) + 50;
  rows.first_row = r + s4 + 40;
  rows.second_row = rows.first_row + drawing_units(1.2 * s4);
  for (int j = f.first_layer; j <= f.last_layer; ++j) {
    if (!f.drawn(j)) continue;
    rows.extensions.push_back(
        {f.x_of(j), j == f.first_layer ? rows.long_extension : r + 2 * s4 + 15});
    if (j == f.last_layer) rows.extensions.push_back({f.x_of(j + 1), rows.long_extension});
  }
  return rows;
}

// The trapezoid of a layer's intensities and its diagonal.
void draw_layer_outline(const PressureFigure& f, int j, datalib::DrawingFile& drawing) {
  const int r = f.base_line;
  const int x0 = f.x_of(j), x1 = f.x_of(j + 1);
  const int w0 = f.w_of(j, 0), w1 = f.w_of(j, 1);
  drawing.line(x0, r, x0, w0, 0, 1);
  drawing.line(x0, w0, x1, w1, 0, 1);
  drawing.line(x1, w1, x1, r, 0, 1);
  drawing.line(x1, r, x0, w0, 1, 1);
}

// The triangle numbers written so far, counted over the whole figure.
struct TriangleNumbers {
  int count = 0;
  std::vector<TextBox> boxes;
};

// The triangle numbers of the earth pressure pages, at the middles of their triangles.
// In a layer too thin for them a number that would stand on one written before moves
// toward the pressure line, by the least that clears it; the digits keep a tenth of
// their height clear of either side of their box, so numbers side by side within that
// stay.
void draw_triangle_numbers(const PressureFigure& f, int j, TriangleNumbers& numbers,
                           datalib::DrawingFile& drawing) {
  const int r = f.base_line, s2 = f.s2;
  const int x0 = f.x_of(j), x1 = f.x_of(j + 1);
  const int w0 = f.w_of(j, 0), w1 = f.w_of(j, 1);
  auto number = [&](int x, int y) {
    const std::string text = datalib::format_text("%d", ++numbers.count);
    const int length = text_characters(text) * s2 / 2;
    const int tx = x + s2 / 2;
    int ty = y + (text_characters(text) * s2) / 4;
    const int side = s2 / 10;
    for (bool moved = true; moved;) {
      moved = false;
      for (const TextBox& other : numbers.boxes) {
        if (tx - s2 + side < other.right - side && other.left + side < tx - side &&
            ty - length < other.bottom && other.top < ty) {
          ty = other.top;
          moved = true;
        }
      }
    }
    numbers.boxes.push_back({tx - s2, tx, ty - length, ty});
    drawing.text(tx, ty, s2, s2, 90, text);
  };
  if (f.t.intensity[j][0] != 0.0) number((2 * x0 + x1) / 3, (w0 + 2 * r) / 3);
  if (f.t.intensity[j][1] != 0.0) number((x0 + 2 * x1) / 3, (w0 + w1 + r) / 3);
}

// The upper intensity, at upper_at: with a leader at the first layer; at a later one
// beside the last lower label, and only where the intensity jumps (written).
void draw_upper_intensity(const PressureFigure& f, int j, int upper_at, bool written,
                          datalib::DrawingFile& drawing) {
  const int s3 = f.s3, lw = f.label_line;
  if (j == f.first_layer) {
    const int x0 = f.x_of(j);
    drawing.line(x0, f.w_of(j, 0) - s3, x0, lw, 0, 1);
    drawing.line(x0, lw, upper_at, lw - s3 / 2, 0, 1);
    drawing.line(upper_at, lw - s3 / 2, upper_at, lw - s3 / 2 - 7 * s3, 0, 1);
  }
  if (written) {
    drawing.text(upper_at - f.label_x_shift, lw - s3, s3, s3, 90,
                 datalib::format_text("%7.3f kN/m\\U2", f.t.intensity[j][0]));
  }
}

// The lower intensity, at c; its leader starts above the next layer's upper end when
// that one is larger.
void draw_lower_intensity(const PressureFigure& f, int j, int c, datalib::DrawingFile& drawing) {
  const int s3 = f.s3, lw = f.label_line;
  const int x1 = f.x_of(j + 1);
  int v = f.w_of(j, 1) - s3;
  if (j < f.last_layer && f.t.intensity[j + 1][0] > f.t.intensity[j][1]) {
    v = f.w_of(j + 1, 0) - s3;
  }
  drawing.line(x1, v, x1, lw, 0, 1);
  drawing.line(x1, lw, c, lw - s3 / 2, 0, 1);
  drawing.line(c, lw - s3 / 2, c, lw - s3 / 2 - 7 * s3, 0, 1);
  drawing.text(c - f.label_x_shift, lw - s3, s3, s3, 90,
               datalib::format_text("%7.3f kN/m\\U2", f.t.intensity[j][1]));
}

// The layer thickness, in a second row where the first has no room (q_row: the position
// of the last thickness text of the first row), and the layer's extension lines.
void draw_layer_thickness(const PressureFigure& f, int j, const ThicknessRows& rows, int& q_row,
                          datalib::DrawingFile& drawing) {
  const int r = f.base_line, s4 = f.s4;
  const int x0 = f.x_of(j), x1 = f.x_of(j + 1);
  const int y_dim = r + s4;
  if (x1 - x0 > 100) {
    drawing.arrow(x0, y_dim, x1, y_dim, 50, 30, 2);
  } else {
    drawing.line(x0, y_dim, x1, y_dim, 0, 1);
  }
  const std::string thickness = datalib::format_text("%1.3lf", f.t.layer_thickness[j]);
  const int q = text_characters(thickness) * s4 / 2;
  int x_text = x1 - ((x1 - x0) - q) / 2;
  int y_text = rows.first_row;
  bool in_first_row = true;
  if (j != f.first_layer && x_text - q - s4 / 2 <= q_row) {
    y_text = rows.second_row;
    in_first_row = false;
  }
  // A text wider than its layer that an extension line runs through takes the second
  // row where no line runs through it there; otherwise, at the first or the last
  // layer, it stands beyond the figure's end, half a character off its extension
  // line. A line runs through the text when it passes a twentieth of the text's
  // length in from its ends and 15 per cent of its height in from its sides: nearer
  // the edges of its box it passes the glyphs' margins.
  const auto crossed = [&](int xt, int yt) {
    const int end_margin = q / 20, side_margin = drawing_units(0.15 * s4);
    for (const Extension& e : rows.extensions) {
      if (xt - q + end_margin < e.x && e.x < xt - end_margin &&
          rows.extension_from < yt + s4 - side_margin && yt + side_margin < e.end) {
        return true;
      }
    }
    return false;
  };
  if (crossed(x_text, y_text)) {
    if (in_first_row && !crossed(x_text, rows.second_row)) {
      y_text = rows.second_row;
      in_first_row = false;
    } else if (j == f.first_layer && x0 - s4 / 2 - q >= kFirstTextX) {
      x_text = x0 - s4 / 2;
    } else if (j == f.last_layer && x1 + s4 / 2 + q <= kLastTextX) {
      x_text = x1 + s4 / 2 + q;
    }
  }
  if (in_first_row) q_row = x_text;
  drawing.text(x_text, y_text, s4, s4, 180, thickness);
  if (j == f.first_layer) {
    drawing.line(x0, rows.extension_from, x0, rows.long_extension, 0, 1);
  } else {
    drawing.line(x0, rows.extension_from, x0, r + 2 * s4 + 15, 0, 1);
  }
  if (j == f.last_layer) drawing.line(x1, rows.extension_from, x1, rows.long_extension, 0, 1);
}

}  // namespace

void set_external_force_summary_layout() {
  DiagramLayout& l = diagram_layout;
  l.text_size = {70, 70, 60, 70, 70, 60, 70};
  const int s = l.text_size[0];
  l.band_width = {s * 19 / 2 + 150, 30,  0,   200,       static_cast<int>(s * 3.2) + 40, 800,
                  s * 16 / 2,       200, 350, s * 15 / 2};
  int others = 0;
  for (int k = 0; k < 10; ++k) others += l.band_width[k];
  l.band_width[2] = 5700 - others;
  l.band_top[0] = 6100;
  for (int k = 1; k < 10; ++k) l.band_top[k] = l.band_top[k - 1] - l.band_width[k - 1];
}

int draw_external_force_summary() {
  const int rotation = datalib::read_rotation_option();
  set_external_force_summary_layout();
  ReportDocument document = create_report_document(case_document_name(CaseDocument::kForceSummary));
  document.case_title("外力総括図");
  write_document_header(document);
  const int n = std::min(design.conditions.check_point_count, datalib::kMaxCheckPoints);
  for (int i = 0; i < n; ++i) {
    const std::string name = point_page_name("M_GZM", i, ".PZK");
    document.diagram_page(name);
    datalib::DrawingFile drawing = datalib::create_drawing_file(name);
    drawing.sheet_frame(datalib::SheetFrame::kLandscapeLargeTitle, drawing_title(i));
    compute_wall_extent(0);
    widen_extent_by_forces();
    fit_drawing_scale(0);
    draw_wall_outline(drawing, kElevationAnchor, diagram_layout.band_top[2]);
    draw_level_leaders(i, drawing);
    scale_earth_pressure_figure(i);
    draw_earth_pressure_figure(i, drawing);
    draw_residual_water_pressure(i, drawing);
    draw_force_arrows(drawing);
    drawing.close();
    turn_drawing_if_asked(rotation, drawing);
  }
  document.close();
  return 0;
}

int scale_earth_pressure_figure(int point) {
  const EarthPressureTable& t = earth_pressure_tables[point];
  double largest = -9999.9;
  for (int j = 0; j + 1 < wall_points(design.check_points[point]); ++j) {
    largest = std::max({largest, t.intensity[j][0], t.intensity[j][1]});
  }
  diagram_layout.pressure_max = largest;
  // Without a positive intensity the figure lies flat on its base line.
  diagram_layout.pressure_scale = largest > 0.0 ? kPressureFigureWidth / largest : 0.0;
  return 0;
}

int draw_earth_pressure_figure(int point, datalib::DrawingFile& drawing) {
  const std::optional<PressureFigure> found = pressure_figure(point);
  if (!found) return 0;
  const PressureFigure& f = *found;
  const int j0 = f.first_layer;
  const int r = f.base_line;

  drawing.line(f.x_of(f.point_count - 1), r, f.x_of(j0), r, 0, 1);
  drawing.line(f.x_of(j0), r, f.x_of(j0), f.w_of(j0, 0), 0, 1);

  std::vector<bool> upper_written;
  const FigureValueRow labels = place_intensity_labels(f, upper_written);
  const ThicknessRows rows = thickness_rows(f);
  TriangleNumbers numbers;
  int q_row = 0;    // position of the last thickness text of the first row
  size_t part = 0;  // the layer's place among those drawn
  for (int j = j0; j <= f.last_layer; ++j) {
    if (!f.drawn(j)) continue;
    draw_layer_outline(f, j, drawing);
    draw_triangle_numbers(f, j, numbers, drawing);
    draw_upper_intensity(f, j, labels.upper[part], j == j0 || upper_written[part], drawing);
    draw_lower_intensity(f, j, labels.lower[part], drawing);
    draw_layer_thickness(f, j, rows, q_row, drawing);
    ++part;
  }
  return 0;
}

int draw_residual_water_pressure(int point, datalib::DrawingFile& drawing) {
  const datalib::CheckPoint& p = design.check_points[point];
  const double rwl = datalib::residual_water_level();
  const double front = front_water_level();
  const double bottom = water_bottom(p);
  if (run.trough_phase != 0 && design.wave.residual_water_switch[run.trough_case] != 0) {
    write_notes(drawing, {"残留水圧は", "  考慮しない"});
    return 0;
  }
  if (datalib::round_to_thousandth(rwl - front) <= 0.0) {
    write_notes(drawing, {"水位差0.0のため", "残留水圧は", "作用しない"});
    return 0;
  }
  if (rwl <= bottom) {
    write_notes(drawing, {"残留水圧は", "  作用しない"});
    return 0;
  }
  const int size = diagram_layout.text_size[5];
  const int y8 = diagram_layout.band_top[8];
  const int xr = elevation_to_sheet_x(rwl, kElevationAnchor);
  const int xf = elevation_to_sheet_x(front, kElevationAnchor);
  const int xb = elevation_to_sheet_x(bottom, kElevationAnchor);
  const double water = design.conditions.water_unit_weight;
  double pressure = 0.0;
  int xv = 0;
  if (front <= bottom) {
    // A triangle down to the bottom.
    pressure = datalib::round_to_thousandth((rwl - bottom) * water);
    drawing.line(xr, y8, xb, y8 - 350, 0, 2);
    drawing.line(xb, y8 - 350, xb, y8, 0, 2);
    drawing.line(xb, y8, xr, y8, 0, 2);
    drawing.text((xr + 2 * xb) / 3 + 30, (3 * y8 - 350) / 3 + 15, size, size, 90, "1");
    xv = xb;
  } else {
    // A triangle down to the front water level over a rectangle down to the bottom.
    pressure = datalib::round_to_thousandth((rwl - front) * water);
    drawing.line(xr, y8, xf, y8 - 350, 0, 2);
    drawing.line(xf, y8 - 350, xb, y8 - 350, 0, 2);
    drawing.line(xb, y8 - 350, xb, y8, 0, 2);
    drawing.line(xb, y8, xr, y8, 0, 2);
    drawing.line(xf, y8 - 350, xf, y8, 0, 2);
    drawing.text((xr + 2 * xf) / 3 + 30, (3 * y8 - 350) / 3 + 15, size, size, 90, "1");
    drawing.text((xf + xb) / 2 + 30, (2 * y8 - 350) / 2 + 15, size, size, 90, "2");
    xv = xf;
  }
  const int value_size = diagram_layout.text_size[6];
  drawing.line(xv, y8 - 350 - 70, xv, y8 - 350 - 70 - 7 * 70, 0, 2);
  drawing.text(xv - 14, y8 - 350 - 70 - 35, value_size, value_size, 90,
               datalib::format_text("%7.3f kN/m\\U2", pressure));
  return 0;
}

int draw_force_arrows(datalib::DrawingFile& drawing) {
  const auto& forces = design.external_forces;
  // The arrows share one factor over the normal and the seismic forces, so that the
  // two cases compare, and over the running set too (the wave-trough set in a trough
  // case), so that no force drawn is longer than 200 units.
  double largest = 0.0;
  auto widen = [&](int force_case) {
    for (int j = 0; j < force_count(force_case); ++j) {
      largest = std::max({largest, std::fabs(forces[force_case][j].vertical_force),
                          std::fabs(forces[force_case][j].horizontal_force)});
    }
  };
  widen(0);
  widen(1);
  const int force_case = external_force_case();
  widen(force_case);
  const double factor = largest > 0.0 ? kLongestForceArrow / largest : 0.0;

  const int y0 = diagram_layout.band_top[2];
  for (int j = 0; j < force_count(force_case); ++j) {
    const datalib::ExternalForce& f = forces[force_case][j];
    const int px = elevation_to_sheet_x(f.y, kElevationAnchor);
    const int py = horizontal_to_sheet_y(f.x, y0);
    const int name_characters = text_characters(f.name);
    const double h = f.horizontal_force, v = f.vertical_force;
    if (std::fabs(h) >= 0.001) {
      const int length = drawing_units(factor * h);
      drawing.arrow(px, py, px, py + length, 50, 30, 1);
      const std::string value = datalib::format_text("%7.3f kN/m", std::fabs(h));
      // The value and the name run along the arrow from 25 beyond its tail. An arrow
      // that reaches into the value past its last glyph's margin, a twentieth of its
      // length, would lie on its baseline with its head across the digits: then both
      // stand beside it, the value as far from the head as the name stands from the
      // value, or, where that would take the name into the title strip, on the arrow's
      // other side.
      int value_x = px;
      int name_x = px - 60;
      if (std::abs(length) > 25 + text_characters(value) * 50 / 2 / 20) {
        const int beside = 30 / 2 + 10;
        value_x = px - beside;
        name_x = value_x - 60;
        if (name_x - 50 < kFirstTextX) {
          value_x = px + beside + 50;
          name_x = value_x + 60;
        }
      }
      if (h < 0.0) {
        drawing.text(value_x, py - 25, 50, 50, 90, value);
        drawing.text(name_x, py - 25, 50, 50, 90, f.name);
      } else {
        drawing.text(value_x, py + 300, 50, 50, 90, value);
        drawing.text(name_x, py + 25 * (name_characters + 1), 50, 50, 90, f.name);
      }
    }
    if (std::fabs(v) >= 0.001) {
      const int qx = px + drawing_units(factor * v);
      drawing.arrow(px, py, qx, py, 50, 30, 1);
      // The value and the name stand beyond the arrow's head, or, where that would take
      // them off the sheet, beyond its tail.
      int value_x = v < 0.0 ? qx - 10 : qx + 60;
      int name_x = v < 0.0 ? value_x - 60 : value_x + 60;
      if (v < 0.0 && name_x - 50 < kFirstTextX) {
        value_x = px + 60;
        name_x = value_x + 60;
      } else if (v >= 0.0 && name_x > kLastTextX) {
        value_x = px - 10;
        name_x = value_x - 60;
      }
      drawing.text(value_x, py + 137, 50, 50, 90, datalib::format_text("%7.3f kN/m", std::fabs(v)));
      drawing.text(name_x, py + 137, 50, 50, 90, f.name);
    }
  }
  return 0;
}

}  // namespace wallcalc
