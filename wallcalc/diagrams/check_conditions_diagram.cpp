// Check conditions diagram 検討条件図: one landscape drawing M_GZM?0.PZK per normal and
// seismic case, listed in the document VXQ?1KZM.PDT.
//
// Five bands across the sheet's y range from the top: 0 the level leaders, 1 a gap,
// 2 the section, 3 the soil labels (only when nothing of the drawing reaches beyond
// the wall back), 4 the check point table. A section point (x, y) lies at
// X(y) = 3800 - trunc((y - y_min) scale), Y(x) = o2 - trunc((x - x_min) scale).
// The soil part is drawn for the last check point (the wall base); the surcharge from
// the loaded runs that the other external forces stage left.
#include "wallcalc/diagrams/check_conditions_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "datalib/angles.h"
#include "datalib/design_data.h"
#include "datalib/drawing_rotation.h"
#include "datalib/plane_geometry.h"
#include "datalib/rounding.h"
#include "datalib/text_geometry.h"
#include "wallcalc/diagrams/diagram_layout.h"
#include "wallcalc/loads/other_forces.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"

namespace wallcalc {

namespace {

using datalib::design;

constexpr int kElevationAnchor = 3800;
constexpr double kSameSoil = 0.0001;
// A run of the ground surface that goes on to its far end.
constexpr double kOpenRunEnd = 999.0;
// The hatching stands this far along the surface from its far end E, its strokes
// reaching from 240 units back toward E to 20 units on toward the wall.
constexpr int kHatchDistance = 300;
constexpr int kHatchReachTowardWall = 20;
// The sheet frame's far edge across the sheet, which labels moved out onto the backfill
// keep inside.
constexpr int kSheetFarY = 300;

using HatchStroke = std::array<int, 4>;

int sheet_x(double elevation) { return elevation_to_sheet_x(elevation, kElevationAnchor); }
int sheet_y(double horizontal) {
  return horizontal_to_sheet_y(horizontal, diagram_layout.band_top[2]);
}

int check_point_count() {
  return std::clamp(design.conditions.check_point_count, 0, datalib::kMaxCheckPoints);
}

void set_band_tops(int first) {
  DiagramLayout& l = diagram_layout;
  l.band_top[0] = first;
  for (int k = 1; k < 5; ++k) l.band_top[k] = l.band_top[k - 1] - l.band_width[k - 1];
}

// The line of a level across the backfill: from the wall's back face, or from the
// start of band 3 when no edge of the wall crosses the level, out to band 4, or to `to`
// where a label along it reaches further.
void draw_level_line(datalib::DrawingFile& drawing, double level, int kind,
                     int to = std::numeric_limits<int>::max()) {
  const DiagramLayout& l = diagram_layout;
  const int x = sheet_x(level);
  double wall_x = 0.0;
  const int from = find_wall_back_x(level, wall_x) == 0 ? sheet_y(wall_x) : l.band_top[3];
  drawing.line(x, from, x, std::min(l.band_top[4], to), kind, 2);
}

struct Soil {
  double phi = 0.0;
  double moist = 0.0;
  double submerged = 0.0;
};

bool same_soil(const Soil& a, const Soil& b) {
  return std::fabs(a.phi - b.phi) < kSameSoil && std::fabs(a.moist - b.moist) < kSameSoil &&
         std::fabs(a.submerged - b.submerged) < kSameSoil;
}

Soil layer_soil(const datalib::CheckPoint& p, int j) {
  return {p.soil.phi[j], p.soil.gamma[j][datalib::kMoistWeight],
          p.soil.gamma[j][datalib::kSubmergedWeight]};
}

// Whether a line of the wall's outline runs through the text.
bool wall_through(const std::vector<SheetSegment>& wall, const SheetText& text) {
  return std::any_of(wall.begin(), wall.end(),
                     [&text](const SheetSegment& l) { return line_through_text(text, l); });
}

// The nearest sheet y, toward the far end of the drawing, from which a label that
// reaches `beyond` units past it toward the wall keeps half a character clear of the
// wall's back: the smallest y of its outline.
int clear_of_wall_back(const std::vector<SheetSegment>& wall, int beyond) {
  int back = std::numeric_limits<int>::max();
  for (const SheetSegment& l : wall) back = std::min({back, l.y1, l.y2});
  return back - diagram_layout.text_size[1] / 2 - beyond;
}

// The soil label of a group from top to bottom, moved off the R.W.L. text onto the
// larger of its parts above and below the residual water level. It stands with its foot
// at the far side of band 3, or, where the drawing reaches beyond the wall back (an
// apron strip that ends behind the wall) and the wall's outline would run through it
// there, out on the backfill clear of the wall's back.
void draw_soil_label(datalib::DrawingFile& drawing, const std::vector<SheetSegment>& wall,
                     const Soil& soil, int lx, double top, double bottom) {
  const DiagramLayout& l = diagram_layout;
  const int b = l.text_size[1];
  const double rwl = datalib::residual_water_level();
  const int xr = sheet_x(rwl);
  const int lo = xr - drawing_units(1.6 * b);
  const int hi = xr + drawing_units(1.2 * b) + 30;
  if (lo <= lx && lx <= hi) {
    lx = rwl - bottom >= top - rwl ? sheet_x((rwl + bottom) / 2.0) + b / 2
                                   : sheet_x((top + rwl) / 2.0) + b / 2;
  }
  const std::string text =
      datalib::format_text("   γ=%6.3f,γ'=%6.3f,φ=%6.3fﾟ", soil.moist, soil.submerged, soil.phi);
  int y = l.band_top[4] + (b / 2) * 35;
  if (wall_through(wall, sheet_text(lx, y, b, 90, text))) {
    // Never past the sheet's far edge, where it stands as close to the wall as it
    // must.
    y = std::min(y, std::max(clear_of_wall_back(wall, 0), kSheetFarY + sheet_text_length(text, b)));
  }
  drawing.text(lx, y, b, b, 90, text);
}

// The strokes of the hatching at (x, y) turned by the angle, each x1, y1, x2, y2. Each
// is defined in a local frame at (x, y), turned by the angle and then by a quarter.
std::array<HatchStroke, 15> hatch_strokes(int x, int y, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  auto turned = [&](double px, double py, int& u, int& v) {
    double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
    datalib::transform_point(px, py, x, y, c, s, 1.0, x, y, u1, v1);
    datalib::transform_point(u1, v1, x, y, 0.0, 1.0, 1.0, x, y, u2, v2);
    u = drawing_units(u2);
    v = drawing_units(v2);
  };
  std::array<HatchStroke, 15> strokes{};
  size_t n = 0;
  auto stroke = [&](double x1, double y1, double x2, double y2) {
    HatchStroke& k = strokes[n++];
    turned(x1, y1, k[0], k[1]);
    turned(x2, y2, k[2], k[3]);
  };
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 3; ++k) {
      const double sx = x + 100 * i + 20 * k;
      stroke(sx, y, sx - 20, y + 50);
    }
  }
  const double phi = std::atan(0.4);
  const double s60 = 60.0 * std::sin(phi);
  for (int i = 0; i < 2; ++i) {
    for (int k = 0; k < 3; ++k) {
      stroke(drawing_units(x + 40 + 100 * i - std::sin(phi) * 10 * k),
             drawing_units(y + std::cos(phi) * 10 * k),
             drawing_units(x + 100 + 100 * i - std::sin(phi) * (10 * k + s60)),
             drawing_units(y + std::cos(phi) * (10 * k + s60)));
    }
  }
  return strokes;
}

// The distance of the hatching along the backfill surface from its far end E, from
// 300: where a stroke would run through the R.W.L. text (through its box less a
// twentieth of its length at the ends and 15 per cent of its height at the sides, the
// glyphs' margins), the hatching moves on toward the wall by the least that takes every
// stroke off the whole label, the text and its water-level mark, as long as it stays on
// the surface, `along` long.
int hatch_distance(int ex, int o4, double beta, const datalib::TextBounds& text,
                   const datalib::TextBounds& label, double along) {
  auto meets = [&](int d, const datalib::TextBounds& box) {
    for (const HatchStroke& k : hatch_strokes(ex + drawing_units(std::sin(beta) * d),
                                              o4 + drawing_units(std::cos(beta) * d), beta)) {
      if (datalib::segment_meets_box(k[0], k[1], k[2], k[3], datalib::sheet_box(box),
                                     datalib::Edges::kClosed)) {
        return true;
      }
    }
    return false;
  };
  if (!meets(kHatchDistance, text)) return kHatchDistance;
  for (int d = kHatchDistance + 1; d + kHatchReachTowardWall <= along; ++d) {
    if (!meets(d, label)) return d;
  }
  return kHatchDistance;
}

}  // namespace

int draw_check_conditions_diagram() {
  const int rotation = datalib::read_rotation_option();
  ReportDocument document =
      create_report_document(case_document_name(CaseDocument::kCheckConditions));
  document.case_title("検討条件図");
  write_document_header(document);
  const std::string name = datalib::format_text("M_GZM%1d0.PZK", run.load_case);
  document.diagram_page(name);

  datalib::DrawingFile drawing = datalib::create_drawing_file(name);
  drawing.sheet_frame(
      datalib::SheetFrame::kLandscapeLargeTitle,
      run.load_case == 0 ? "《 検 討 条 件 図 》  常    時" : "《 検 討 条 件 図 》  地 震 時");
  compute_wall_extent(1);
  layout_check_conditions_sheet();
  draw_check_point_table(drawing);
  draw_wall_outline(drawing, kElevationAnchor, diagram_layout.band_top[2]);
  draw_level_leaders(-1, drawing);
  const int last = check_point_count() - 1;
  draw_soil_layers(last, drawing);
  compute_surcharge_scale();
  if (diagram_layout.surcharge_scale != 0.0) draw_surcharge_marks(last, drawing);
  drawing.close();
  document.close();
  turn_drawing_if_asked(rotation, drawing);
  return 0;
}

int layout_check_conditions_sheet() {
  DiagramLayout& l = diagram_layout;
  const int a = 70, b = 70;
  l.text_size[0] = a;
  l.text_size[1] = b;
  l.band_width.fill(0);
  l.band_top.fill(0);
  l.band_width[0] = (a / 2) * 19 + 150;
  l.band_width[1] = 100;
  l.band_width[4] = (a / 2) * 22;
  // Nothing beyond the wall back: room for the soil labels behind it.
  const bool labels_behind = l.wall_extent[kExtentXMax] >= l.extent[kExtentXMax];
  l.band_width[3] = labels_behind ? (b / 2) * 35 : 0;
  l.band_width[2] = 5700 - l.band_width[0] - l.band_width[1] - l.band_width[3] - l.band_width[4];
  set_band_tops(6100);
  fit_drawing_scale(1);
  if (labels_behind) center_check_conditions_bands();
  return 0;
}

int center_check_conditions_bands() {
  DiagramLayout& l = diagram_layout;
  l.band_width[2] = drawing_units((l.extent[kExtentXMax] - l.extent[kExtentXMin]) * l.scale);
  int used = 0;
  for (int k = 0; k < 5; ++k) used += l.band_width[k];
  set_band_tops(6100 - (5700 - used) / 2);
  return 0;
}

int draw_check_point_table(datalib::DrawingFile& drawing) {
  const int a = diagram_layout.text_size[0];
  const int d = (a / 2) * 22 + 300;
  int c = a + 410;
  drawing.line(c, 300, c, d, 0, 2);
  drawing.text(a + 405, d - a / 2, a, a, 90, "検 討 点");
  for (int i = 0; i < check_point_count(); ++i) {
    const datalib::CheckPoint& p = design.check_points[i];
    const char letter = datalib::check_point_small_letter(i);
    c += a + 10;
    drawing.line(c, 300, c, d, 0, 2);
    drawing.text(c - 5, d - a / 2, a, a, 90,
                 datalib::format_text("%c点(%7.3f,%7.3f)", letter, p.x, p.y));
    const int x = sheet_x(p.y), y = sheet_y(p.x);
    drawing.circle(x, y, a / 4, 2);
    drawing.text(x + a / 4, y + drawing_units(a * 1.3), a, a, 90, std::string(1, letter));
  }
  drawing.line(400, d, c, d, 0, 2);
  return 0;
}

int draw_soil_layers(int point, datalib::DrawingFile& drawing) {
  if (point < 0) return 0;
  DiagramLayout& l = diagram_layout;
  const datalib::CheckPoint& p = design.check_points[point];
  const int m = std::clamp(p.wall_point_count, 0, datalib::kWallPointSlots);
  if (m < 1) return 0;
  const int b = l.text_size[1];
  const int o2 = l.band_top[2], o4 = l.band_top[4];

  // The backfill surface from the top wall-back point to the far edge of band 3.
  const double beta = datalib::degrees_to_radians(design.backfill.beta);
  const int px = sheet_x(p.wall_point_y[0]), py = sheet_y(p.wall_point_x[0]);
  const int ex = px - drawing_units(std::tan(beta) * (py - o4));
  drawing.line(px, py, ex, o4, 0, 2);
  l.ground_line_end_x = datalib::round_to_thousandth((o2 - o4) / l.scale + l.extent[kExtentXMin]);
  l.ground_line_end_y =
      datalib::round_to_thousandth((kElevationAnchor - ex) / l.scale + l.extent[kExtentYMin]);
  // The residual water level's label, which the hatching keeps off: its text, b high
  // toward smaller x and running toward smaller y, and the water-level mark beyond it,
  // which reaches 50 units above the level, 30 below and 75 either way along it.
  const double rwl = datalib::residual_water_level();
  const int xr = sheet_x(rwl);
  const std::string rwl_text = datalib::format_text("R.W.L %+8.3f", rwl);
  const int rwl_x = xr - drawing_units(0.2 * b);
  int rwl_y = o4 + (b / 2) * 16;
  int mark_y = o4 + (b / 2) * 17 + 75;
  const int length = datalib::text_length(static_cast<int>(rwl_text.size()), b);
  // Where the drawing reaches beyond the wall back and the wall's outline runs through
  // the text or its mark, both move out onto the backfill, the mark's far stroke half a
  // character clear of the wall's back.
  const std::vector<SheetSegment> wall = wall_outline_marks(kElevationAnchor, o2).lines;
  const bool mark_on_wall = std::any_of(wall.begin(), wall.end(), [&](const SheetSegment& w) {
    return datalib::segment_meets_box(
        w.x1, w.y1, w.x2, w.y2, datalib::sheet_box({xr - 50, xr + 30, mark_y - 75, mark_y + 75}),
        datalib::Edges::kClosed);
  });
  if (mark_on_wall || wall_through(wall, sheet_text(rwl_x, rwl_y, b, 90, rwl_text))) {
    // The text's far end never past the sheet's far edge.
    const int text_room = rwl_y - length - kSheetFarY;
    const int moved_mark_y = std::max(clear_of_wall_back(wall, 75), mark_y - text_room);
    if (moved_mark_y < mark_y) {
      rwl_y -= mark_y - moved_mark_y;
      mark_y = moved_mark_y;
    }
  }
  const int side_margin = drawing_units(0.15 * b);
  const datalib::TextBounds text{rwl_x - b + side_margin, rwl_x - side_margin,
                                 rwl_y - length + length / 20, rwl_y - length / 20};
  const datalib::TextBounds label{rwl_x - b, xr + 30, rwl_y - length, mark_y + 75};
  const int hatch = hatch_distance(ex, o4, beta, text, label, std::hypot(px - ex, py - o4));
  draw_hatch_lines(drawing, ex + drawing_units(std::sin(beta) * hatch),
                   o4 + drawing_units(std::cos(beta) * hatch), beta);

  // The residual water level with its text and mark.
  draw_level_line(drawing, rwl, 0, rwl_y - length);
  drawing.text(rwl_x, rwl_y, b, b, 90, rwl_text);
  draw_water_level_symbol(drawing, xr, mark_y, std::numbers::pi / 2.0);

  const auto& y = p.wall_point_y;
  if (design.conditions.backfill_soil_type == 1) {
    const datalib::BackfillSoilTable& t = design.backfill;
    const Soil soil{t.phi[0], t.gamma[0][datalib::kMoistWeight],
                    t.gamma[0][datalib::kSubmergedWeight]};
    draw_soil_label(drawing, wall, soil, sheet_x((y[0] + y[m - 1]) / 2.0), y[0], y[m - 1]);
    draw_level_line(drawing, y[m - 1], 1);
    return 0;
  }
  // Layered backfill: runs of layers of one soil share a label; a boundary line ends
  // each run, and the last wall-back point always ends the last one (its own soil,
  // past the last layer, is never read).
  bool open = false;
  double top = 0.0;
  Soil soil;
  for (int j = 0; j < m; ++j) {
    const bool last = j == m - 1;
    if (!last && std::fabs(y[j + 1] - y[j]) < kSameSoil) continue;
    if (!open) {
      open = true;
      top = y[j];
      soil = layer_soil(p, j);
      continue;
    }
    if (!last && same_soil(layer_soil(p, j), soil)) continue;
    draw_level_line(drawing, y[j], 1);
    draw_soil_label(drawing, wall, soil, sheet_x((top + y[j]) / 2.0) + b / 2, top, y[j]);
    if (!last) {
      top = y[j];
      soil = layer_soil(p, j);
    }
  }
  return 0;
}

int find_wall_back_x(double y, double& x) {
  bool crossed = false;
  double largest = -999.9;
  for (int slot = 0; slot < datalib::kBlockSlots; ++slot) {
    if (!block_in_diagrams(slot)) continue;
    int first = 0, end = 0;
    datalib::block_vertex_range(slot, first, end);
    if (end - first < 2) continue;
    // Every edge of the outline, the closing one too, so that a back face drawn as
    // the closing edge is found.
    for (int k = first + 1; k <= end; ++k) {
      double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
      datalib::block_vertex(slot, k - 1, x1, y1);
      datalib::block_vertex(slot, k == end ? first : k, x2, y2);
      double cx = 0.0, cy = 0.0;
      if (datalib::intersect_segments(x1, y1, x2, y2, -100.0, y, 100.0, y, cx, cy) == 0) {
        crossed = true;
        largest = std::max(largest, cx);
      }
    }
  }
  x = crossed ? largest : 0.0;
  return crossed ? 0 : 1;
}

int draw_hatch_lines(datalib::DrawingFile& drawing, int x, int y, double angle) {
  for (const HatchStroke& k : hatch_strokes(x, y, angle))
    drawing.line(k[0], k[1], k[2], k[3], 0, 2);
  return 0;
}

int compute_surcharge_scale() {
  double largest = -9999.0;
  for (int s = 0; s < 3; ++s) {
    const datalib::SurchargeStrip& strip = design.strips[s];
    if (strip.present == 1) largest = std::max(largest, strip.q[run.load_case]);
  }
  diagram_layout.surcharge_scale = largest > 0.0 ? 200.0 / largest : 0.0;
  return 0;
}

int draw_surcharge_marks(int, datalib::DrawingFile& drawing) {
  const DiagramLayout& l = diagram_layout;
  const SurchargeSegments& runs = surcharge_segments;
  const int b = l.text_size[1];
  const int count = std::clamp(runs.segment_count, 0, static_cast<int>(runs.intensity.size()));
  int smallest = 9999;
  bool group_open = false;
  int group_start = 0;
  for (int i = 0; i < count; ++i) {
    const double q = runs.intensity[i];
    const int r = drawing_units(l.surcharge_scale * q);
    const int t = sheet_x(runs.y_start[i]);
    const int xl = t - r;
    const int ys = sheet_y(runs.x_start[i]);
    const bool open = runs.x_end[i] >= kOpenRunEnd;
    const int ye = open ? sheet_y(l.ground_line_end_x) : sheet_y(runs.x_end[i]);
    const int v = open ? sheet_x(l.ground_line_end_y) : sheet_x(runs.y_end[i]);
    drawing.line(t, ys, xl, ys, 0, 2);
    drawing.line(xl, ys, v - r, ye, 0, 2);
    if (!open) drawing.line(v - r, ye, v, ye, 0, 2);
    check_conditions::draw_load_arrows(xl, v - r, ys, ye, r, 80, drawing);

    if (!group_open) {
      group_open = true;
      group_start = ys;
    }
    smallest = std::min({smallest, xl, v - r});
    const double next = i + 1 < count ? runs.intensity[i + 1] : 0.0;
    if (q != next && q != 0.0) {
      drawing.text(
          smallest - drawing_units(0.2 * b), (group_start + ye) / 2 + ((b / 2) * 16) / 2, b, b, 90,
          datalib::format_text(run.load_case == 0 ? "ω =%7.3fkN/m\\U2" : "ω'=%7.3fkN/m\\U2", q));
      group_open = false;
      smallest = 9999;
    }
  }
  return 0;
}

namespace check_conditions {

int draw_load_arrows(int x1, int x2, int y1, int y2, int length, int step,
                     datalib::DrawingFile& drawing) {
  if (step <= 0) return 0;
  const int b = diagram_layout.text_size[1];
  // A band without length along y draws nothing (the loop does not start).
  const double slope = y2 != y1 ? static_cast<double>(x2 - x1) / (y2 - y1) : 0.0;
  for (int h = y1 - step; h >= y2 + step / 2; h -= step) {
    const int m = x1 + drawing_units((h - y1) * slope);
    if (length > b / 2) {
      drawing.arrow(m, h, m + length, h, 35, 17, 1);
    } else {
      drawing.line(m, h, m + length, h, 0, 2);
    }
  }
  return 0;
}

}  // namespace check_conditions

}  // namespace wallcalc
