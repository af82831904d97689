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
#include "datalib/text_geometry.h"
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
  std::vector<datalib::TextBounds> boxes;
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
    const int length = datalib::text_length(text_characters(text), s2);
    const int tx = x + s2 / 2;
    int ty = y + (text_characters(text) * s2) / 4;
    const int side = s2 / 10;
    for (bool moved = true; moved;) {
      moved = false;
      for (const datalib::TextBounds& other : numbers.boxes) {
        if (datalib::spans_meet(tx - s2 + side, tx - side, other.left + side, other.right - side,
                                datalib::Edges::kOpen) &&
            datalib::spans_meet(ty - length, ty, other.top, other.bottom, datalib::Edges::kOpen)) {
          ty = other.top;
          moved = true;
        }
      }
    }
    numbers.boxes.push_back(datalib::text_bounds(tx, ty, s2, length, 90));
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
    draw_force_arrows(drawing, i);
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

namespace {

// The arrows of the other external forces: a head 50 long and 30 wide; the shortest
// arrow is its head and 25 units of shaft, so that it reads as an arrow and its value
// can stand beside it.
constexpr int kForceHeadLength = 50;
constexpr int kForceHeadWidth = 30;
constexpr int kShortestForceArrow = kForceHeadLength + 25;
constexpr int kForceTextSize = 50;
// A value and its name side by side: the name 60 beyond the value, and a further pair of
// them 120 beyond, clear of the first.
constexpr int kNameBeside = 60;
constexpr int kNextPair = 120;
// A force's texts step out this many times before they keep their first place.
constexpr int kFurtherPairs = 3;

// The length of a force's arrow in drawing units: the factor's, but never shorter than
// kShortestForceArrow.
int force_arrow_length(double factor, double force) {
  const int length = drawing_units(factor * force);
  if (std::abs(length) >= kShortestForceArrow) return length;
  return force < 0.0 ? -kShortestForceArrow : kShortestForceArrow;
}

// The places of a force's value and name, each the reference point of a text at 90
// degrees.
struct ForceTexts {
  int value_x = 0, value_y = 0, name_x = 0, name_y = 0;
};

// What the force texts keep clear of: the outline of the wall, the level leaders and
// their labels, the blocks' letters, every force arrow and the force texts written.
struct ForceSheet {
  std::vector<SheetSegment> lines;
  std::vector<SheetText> texts;
  std::vector<SheetSegment> arrows;
};

bool clear_of(const ForceSheet& sheet, const SheetText& t) {
  if (!datalib::box_inside_frame(datalib::sheet_box({t.left, t.right, t.top, t.bottom}),
                                 {kFirstTextX, kLastTextX, 300, 6200})) {
    return false;
  }
  for (const SheetSegment& l : sheet.lines) {
    if (line_through_text(t, l)) return false;
  }
  for (const SheetSegment& a : sheet.arrows) {
    if (arrow_on_text(t, a, kForceHeadLength, kForceHeadWidth)) return false;
  }
  for (const SheetText& other : sheet.texts) {
    if (texts_meet(t, other)) return false;
  }
  return true;
}

// The first of the places that leaves the value and the name clear, the first one
// (where the force's texts have always stood) when none does.
ForceTexts first_clear(const ForceSheet& sheet, const std::vector<ForceTexts>& places,
                       const std::string& value, const std::string& name) {
  for (const ForceTexts& p : places) {
    if (clear_of(sheet, sheet_text(p.value_x, p.value_y, kForceTextSize, 90, value)) &&
        clear_of(sheet, sheet_text(p.name_x, p.name_y, kForceTextSize, 90, name))) {
      return p;
    }
  }
  return places.front();
}

// Moves along the arrow's line (the texts' length) that a place may take, so as to pass
// a text that stands in the way: up to 150 either way, 50 at a time.
constexpr std::array<int, 7> kAlongShifts = {0, 50, -50, 100, -100, 150, -150};

// The places after the first, nearest the force's point of action (px, py) first: each
// of the columns (a value's place with its name beside it), moved along by each shift.
std::vector<ForceTexts> nearest_first(ForceTexts first, const std::vector<ForceTexts>& columns,
                                      int px, int py) {
  struct Ranked {
    int distance = 0;
    ForceTexts at;
  };
  std::vector<Ranked> ranked;
  for (const ForceTexts& c : columns) {
    for (const int shift : kAlongShifts) {
      const ForceTexts at{c.value_x, c.value_y + shift, c.name_x, c.name_y + shift};
      ranked.push_back({std::abs(at.value_x - px) + std::abs(at.value_y - py), at});
    }
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Ranked& a, const Ranked& b) { return a.distance < b.distance; });
  std::vector<ForceTexts> places{first};
  for (const Ranked& r : ranked) places.push_back(r.at);
  return places;
}

// The places of a horizontal force's texts, the arrow from (px, py) by `length` along y.
// First where they have stood: along the arrow from 25 beyond its tail, or, where the
// arrow would lie on the value, beside it, the value as far from the head as the name
// stands from the value, on the side of the higher levels unless the name would reach
// into the title strip. Then beside the arrow on either side, further out, and along its
// line beyond its head and beyond its tail.
std::vector<ForceTexts> horizontal_force_places(int px, int py, int length, double h,
                                                const std::string& value, const std::string& name) {
  const int value_length = sheet_text_length(value, kForceTextSize);
  const int name_length = sheet_text_length(name, kForceTextSize);
  const int characters = static_cast<int>(name.size());
  const int value_y = h < 0.0 ? py - 25 : py + 300;
  const int name_y = h < 0.0 ? py - 25 : py + 25 * (characters + 1);
  const SheetSegment arrow{px, py, px, py + length};
  const int beside = kForceHeadWidth / 2 + 10;
  ForceTexts first;
  if (!arrow_on_text(sheet_text(px, value_y, kForceTextSize, 90, value), arrow, kForceHeadLength,
                     kForceHeadWidth)) {
    first = {px, value_y, px - kNameBeside, name_y};
  } else if (px - beside - kNameBeside - kForceTextSize < kFirstTextX) {
    first = {px + beside + kForceTextSize, value_y, px + beside + kForceTextSize + kNameBeside,
             name_y};
  } else {
    first = {px - beside, value_y, px - beside - kNameBeside, name_y};
  }
  std::vector<ForceTexts> columns;
  for (int k = 0; k < kFurtherPairs; ++k) {
    const int high = px - beside - k * kNextPair;
    const int low = px + beside + kForceTextSize + k * kNextPair;
    columns.push_back({high, value_y, high - kNameBeside, name_y});
    columns.push_back({low, value_y, low + kNameBeside, name_y});
  }
  // Along the arrow's line, from 25 beyond its head and beyond its tail, each text
  // starting there; the name beside the value.
  const int head = py + length;
  for (const auto& [end, outward] : {std::pair{head, length}, std::pair{py, -length}}) {
    const int value_start = outward > 0 ? end + 25 + value_length : end - 25;
    const int name_start = outward > 0 ? end + 25 + name_length : end - 25;
    columns.push_back({px, value_start, px - kNameBeside, name_start});
  }
  return nearest_first(first, columns, px, value_y);
}

// The smallest x of the lines over the y range top ... bottom: the wall's top there.
int top_of_lines(const std::vector<SheetSegment>& lines, int top, int bottom, int x) {
  for (const SheetSegment& l : lines) {
    const int low = std::min(l.y1, l.y2), high = std::max(l.y1, l.y2);
    if (high < top || low > bottom) continue;
    if (l.y1 == l.y2) {
      x = std::min({x, l.x1, l.x2});
      continue;
    }
    // The line's x over the part of it within the range.
    for (const int y : {std::max(low, top), std::min(high, bottom)}) {
      const double f = static_cast<double>(y - l.y1) / (l.y2 - l.y1);
      x = std::min(x, drawing_units(std::floor(l.x1 + f * (l.x2 - l.x1))));
    }
  }
  return x;
}

// The places of a vertical force's texts, the arrow from (px, py) to (qx, py). First
// where they have stood: beyond the arrow's head, or beyond its tail where that would
// take them off the sheet. Then beyond its tail, further beyond its head, and above the
// wall's top over the value's length, each stepping out.
std::vector<ForceTexts> vertical_force_places(const WallOutlineMarks& outline, int px, int py,
                                              int qx, double v, const std::string& value) {
  const int y = py + 137;
  const bool up = v < 0.0;  // an upward force points toward the higher levels, smaller x
  // Beyond an end toward smaller x the value stands 10 off it, toward larger x 10 beyond
  // it, its box 50 high toward smaller x; the name 60 further.
  const auto toward_smaller = [y](int end, int k) {
    const int x = end - 10 - k * kNextPair;
    return ForceTexts{x, y, x - kNameBeside, y};
  };
  const auto toward_larger = [y](int end, int k) {
    const int x = end + 60 + k * kNextPair;
    return ForceTexts{x, y, x + kNameBeside, y};
  };
  ForceTexts first = up ? toward_smaller(qx, 0) : toward_larger(qx, 0);
  if (up && first.name_x - kForceTextSize < kFirstTextX) {
    first = toward_larger(px, 0);
  } else if (!up && first.name_x > kLastTextX) {
    first = toward_smaller(px, 0);
  }
  std::vector<ForceTexts> columns;
  const int length = sheet_text_length(value, kForceTextSize);
  const int top = top_of_lines(outline.lines, y - length, y, std::min(px, qx));
  for (int k = 0; k < kFurtherPairs; ++k) {
    columns.push_back(up ? toward_larger(px, k) : toward_smaller(px, k));
    columns.push_back(up ? toward_smaller(qx, k) : toward_larger(qx, k));
    columns.push_back(toward_smaller(top, k));
  }
  return nearest_first(first, columns, px, y);
}

}  // namespace

int draw_force_arrows(datalib::DrawingFile& drawing, int point) {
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
  // Every arrow first, so that no force's texts stand on the arrow of a later one.
  struct Force {
    int px = 0, py = 0;
    bool horizontal = false, vertical = false;
    int h_length = 0, qx = 0;
  };
  std::vector<Force> drawn;
  ForceSheet sheet;
  const WallOutlineMarks outline = wall_outline_marks(kElevationAnchor, y0);
  sheet.lines = outline.lines;
  sheet.texts = outline.letters;
  if (point >= 0) {
    const LevelLeaderMarks leaders = level_leader_marks(point);
    sheet.lines.insert(sheet.lines.end(), leaders.lines.begin(), leaders.lines.end());
    sheet.texts.insert(sheet.texts.end(), leaders.labels.begin(), leaders.labels.end());
  }
  for (int j = 0; j < force_count(force_case); ++j) {
    const datalib::ExternalForce& f = forces[force_case][j];
    Force d;
    d.px = elevation_to_sheet_x(f.y, kElevationAnchor);
    d.py = horizontal_to_sheet_y(f.x, y0);
    d.horizontal = std::fabs(f.horizontal_force) >= 0.001;
    d.vertical = std::fabs(f.vertical_force) >= 0.001;
    if (d.horizontal) {
      d.h_length = force_arrow_length(factor, f.horizontal_force);
      sheet.arrows.push_back({d.px, d.py, d.px, d.py + d.h_length});
    }
    if (d.vertical) {
      d.qx = d.px + force_arrow_length(factor, f.vertical_force);
      sheet.arrows.push_back({d.px, d.py, d.qx, d.py});
    }
    drawn.push_back(d);
  }

  const auto write = [&](const ForceTexts& at, const std::string& value, const std::string& name) {
    drawing.text(at.value_x, at.value_y, kForceTextSize, kForceTextSize, 90, value);
    drawing.text(at.name_x, at.name_y, kForceTextSize, kForceTextSize, 90, name);
    sheet.texts.push_back(sheet_text(at.value_x, at.value_y, kForceTextSize, 90, value));
    sheet.texts.push_back(sheet_text(at.name_x, at.name_y, kForceTextSize, 90, name));
  };
  for (int j = 0; j < force_count(force_case); ++j) {
    const datalib::ExternalForce& f = forces[force_case][j];
    const Force& d = drawn[static_cast<size_t>(j)];
    if (d.horizontal) {
      drawing.arrow(d.px, d.py, d.px, d.py + d.h_length, kForceHeadLength, kForceHeadWidth, 1);
      const std::string value = datalib::format_text("%7.3f kN/m", std::fabs(f.horizontal_force));
      write(first_clear(
                sheet,
                horizontal_force_places(d.px, d.py, d.h_length, f.horizontal_force, value, f.name),
                value, f.name),
            value, f.name);
    }
    if (d.vertical) {
      drawing.arrow(d.px, d.py, d.qx, d.py, kForceHeadLength, kForceHeadWidth, 1);
      const std::string value = datalib::format_text("%7.3f kN/m", std::fabs(f.vertical_force));
      write(first_clear(sheet,
                        vertical_force_places(outline, d.px, d.py, d.qx, f.vertical_force, value),
                        value, f.name),
            value, f.name);
    }
  }
  return 0;
}

}  // namespace wallcalc
