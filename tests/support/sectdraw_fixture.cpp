// Blocks of the dimension drawing tests.
#include "tests/support/sectdraw_fixture.h"

#include <cmath>
#include <utility>

#include "datalib/block_kinds.h"
#include "sectdraw/drawing_state.h"

namespace sectdraw_testing {

void reset_state() {
  datalib::reset_design_data();
  sectdraw::reset_drawing_state();
  for (datalib::WallBlock& b : datalib::design.blocks) b.block_type = -1;
}

datalib::WallBlock member_block(int type, int sub_type, int nx, int ny) {
  return member_block(type, sub_type, nx, ny, 3.0, 3.5);
}

datalib::WallBlock member_block(int type, int sub_type, int nx, int ny, double sx, double sy) {
  return member_block(type, sub_type, nx, ny, sx, sy, 0.4);
}

datalib::WallBlock member_block(int type, int sub_type, int nx, int ny, double sx, double sy,
                                double partition) {
  datalib::WallBlock b;
  b.block_type = static_cast<std::int16_t>(type);
  b.sub_type = static_cast<std::int16_t>(sub_type);
  b.name = "函体";
  b.count_x = static_cast<std::int16_t>(nx);
  b.count_y = static_cast<std::int16_t>(ny);
  // The body closes over its cells: B = 2 Tw + nx Sx + (nx - 1) Tp, likewise L.
  const double B = 1.0 + sx * nx + partition * (nx - 1), L = 1.0 + sy * ny + partition * (ny - 1);
  const double H = 10.0, Tb = 1.0, Tf = 0.5, Bf = 1.0;
  b.wh = {H, Tb, Tf, 0.0};
  b.wb = {B, Bf, 0.5, partition};
  b.wl = {L, 0.5, partition, 0.0};
  b.ws = {0.3, 0.2, 0.3, 0.0};
  for (int i = 0; i < nx; ++i) b.spans_x[i] = sx;
  for (int j = 0; j < ny; ++j) b.spans_y[j] = sy;
  // The section: the body on its footing (8 points), then per column the cell lines
  // (6 or 4 points) down one cell wall, across the slab and up the other.
  std::vector<std::pair<double, double>> points = {{0, 0},       {B + 2 * Bf, 0}, {B + 2 * Bf, Tf},
                                                   {B + Bf, Tf}, {B + Bf, H},     {Bf, H},
                                                   {Bf, Tf},     {0, Tf}};
  for (int c = 0; c < nx; ++c) {
    const double x0 = Bf + 0.5 + c * (sx + partition), x1 = x0 + sx;
    if (type == datalib::block_code(datalib::BlockKind::kCaisson)) {
      points.insert(
          points.end(),
          {{x0, H}, {x0, Tb + 0.2}, {x0 + 0.3, Tb}, {x1 - 0.3, Tb}, {x1, Tb + 0.2}, {x1, H}});
    } else {
      points.insert(points.end(), {{x0, H}, {x0, 0}, {x1, 0}, {x1, H}});
    }
  }
  b.outline_count = 8;
  for (size_t k = 0; k < points.size(); ++k) {
    b.outline_x[k] = points[k].first;
    b.outline_y[k] = points[k].second;
  }
  b.outline_total = static_cast<std::int16_t>(points.size());
  return b;
}

datalib::WallBlock lblock(int sub_type, int n) {
  datalib::WallBlock b;
  b.block_type = datalib::block_code(datalib::BlockKind::kLBlock);
  b.sub_type = static_cast<std::int16_t>(sub_type);
  b.name = "Ｌ型";
  b.count_x = static_cast<std::int16_t>(n);
  b.wh = {6.0, 1.0, 2.0, 0.5};
  b.wb = {5.0, 0.5, 1.5, 1.0};
  b.wl = {10.0, 0.5, 0.0, 0.0};
  b.ws = {0.3, 0.2, 0.0, 0.0};
  for (int i = 0; i < n; ++i) b.spans_y[i] = 2.0;
  if (sub_type == 3) {
    // The inclined front wall: vertical up to Hv = Hr = 2, then back by Bc = 0.5 to
    // the top (0.5, H); the counterfort head against the wall at 5.5, its top back to
    // (B, 3.0); the haunch lines 3-9-10 inside. Stored absolute, origin (10, -5).
    b.wb[2] = 0.5;
    const double section[12][2] = {{0, 0},   {0, 2}, {0.5, 6}, {1.1, 5.5}, {1.4, 5.5}, {5, 3},
                                   {5, 1.3}, {5, 1}, {5, 0},   {1.0, 1.3}, {1.3, 1},   {0, 0}};
    b.origin_x = 10.0;
    b.origin_y = -5.0;
    for (int k = 0; k < 12; ++k) {
      b.outline_x[k] = section[k][0] + b.origin_x;
      b.outline_y[k] = section[k][1] + b.origin_y;
    }
    b.outline_count = 12;
  }
  return b;
}

datalib::WallBlock inclined_lblock(const InclinedWall& w) {
  datalib::WallBlock b;
  b.block_type = datalib::block_code(datalib::BlockKind::kLBlock);
  b.sub_type = 3;
  b.name = "Ｌ型";
  b.count_x = static_cast<std::int16_t>(w.n);
  b.wh = {w.H, w.Ts, w.Hv, 0.0};
  b.wb = {w.B, w.Tw, w.Bs, 0.0};
  b.wl = {w.L, w.Tc, 0.0, 0.0};
  b.ws = {w.C, 0.0, 0.0, 0.0};
  for (int i = 0; i < w.n; ++i) b.spans_y[i] = w.Sc;
  // The face leans by theta from the vertical; v = (c, -s) runs square to it toward
  // the back, and the back face and the haunch line are found at the slab levels along
  // the lean: P3 = P2 + Tw v, P4 = P2 + (Tw + C) v, P9, P10, P11 down the back face and
  // the haunch line to Ts + C and Ts.
  const double theta = std::atan2(w.Bs, w.H - w.Hv);
  const double c = std::cos(theta), s = std::sin(theta), t = std::tan(theta);
  const double x3 = w.Bs + w.Tw * c, y3 = w.H - w.Tw * s;
  const double x4 = w.Bs + (w.Tw + w.C) * c, y4 = w.H - (w.Tw + w.C) * s;
  const double section[12][2] = {{0, 0},
                                 {0, w.Hv},
                                 {w.Bs, w.H},
                                 {x3, y3},
                                 {x4, y4},
                                 {w.B, y4},
                                 {w.B, w.Ts + w.C},
                                 {w.B, w.Ts},
                                 {w.B, 0},
                                 {x3 - t * (y3 - w.Ts - w.C), w.Ts + w.C},
                                 {x4 - t * (y4 - w.Ts), w.Ts},
                                 {x3 - t * (y3 - w.Ts), w.Ts}};
  for (int k = 0; k < 12; ++k) {
    b.outline_x[k] = section[k][0];
    b.outline_y[k] = section[k][1];
  }
  b.outline_count = 12;
  return b;
}

std::vector<std::string> texts_of(const std::vector<std::string>& lines) {
  std::vector<std::string> texts;
  for (size_t k = 2; k + 1 < lines.size(); ++k) {
    if (lines[k].rfind("K ", 0) == 0) texts.push_back(lines[++k]);
  }
  return texts;
}

std::vector<std::string> texts_after(const std::vector<std::string>& lines,
                                     const std::string& title) {
  const std::vector<std::string> all = texts_of(lines);
  std::vector<std::string> found;
  bool inside = false;
  for (const std::string& t : all) {
    const bool is_title = t == "断  面  図" || t == "側  面  図" || t == "平  面  図";
    if (is_title) {
      inside = t == title;
      continue;
    }
    if (inside) found.push_back(t);
  }
  return found;
}

}  // namespace sectdraw_testing
