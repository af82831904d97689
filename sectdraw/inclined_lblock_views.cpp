// Views of the L-shaped block with an inclined front wall.
//
// The section is the first twelve stored outline points, moved to the block origin;
// the side view and the plan take their levels and widths from those points (xk, yk
// below are section point k). The front face leans back from the vertical by
// theta = atan2(Bs, H - Hv): the set-back of its top over the height of its inclined
// part, above its vertical foot; the wall's thickness is dimensioned square to it.
#include "sectdraw/inclined_lblock_views.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "datalib/block_dimensions.h"
#include "datalib/design_data.h"
#include "datalib/whole_numbers.h"
#include "sectdraw/dimension_chains.h"
#include "sectdraw/drawing_state.h"
#include "sectdraw/lblock_dimensions.h"

namespace sectdraw {
namespace {

constexpr int kSectionPoints = 12;

double px(int k) { return drawing.section.x.at(k); }
double py(int k) { return drawing.section.y.at(k); }

int whole(double value) { return datalib::truncate_to_int(value, "寸法図の座標"); }

// The aligned dimension of the wall thickness and its haunch, square to the wall.
void draw_wall_thickness(const datalib::InclinedLBlockDimensions& d, datalib::DrawingFile& out) {
  const double theta = std::atan2(d.Bs, d.H - d.Hv);
  const double c = std::cos(theta), s = std::sin(theta);
  const int angle = 360 - whole(theta * 180.0 / std::numbers::pi);
  const ViewExtent& v = drawing.section_view;
  const double mx = (px(1) + px(2)) / 2, my = (py(1) + py(2)) / 2;
  const double ex = mx + d.Tw * c, ey = my - d.Tw * s;
  const double fx = ex + d.C * c, fy = ey - d.C * s;
  const SheetPoint M = map_point(v, v.min_x, v.min_y, mx, my);
  const SheetPoint E = map_point(v, v.min_x, v.min_y, ex, ey);
  const SheetPoint F = map_point(v, v.min_x, v.min_y, fx, fy);
  constexpr int kLabelSize = 50;

  out.arrow_unpadded_head(M.x, M.y, E.x, E.y, 35, 20, 2);
  const std::string wall = format_span_label("%1.2f", d.Tw);
  const double lw = whole(static_cast<double>(wall.size()) * kTextUnit * 0.5);
  out.text(whole((M.x + E.x) / 2.0 + 10 * s - lw / 2 * c),
           whole((M.y + E.y) / 2.0 - 10 * c - lw / 2 * s), kLabelSize, kLabelSize, angle, wall);

  out.line(E.x, E.y, F.x, F.y, 0, 1);
  const std::string haunch = format_span_label("%1.2f", d.C);
  const int lw2 = whole(static_cast<double>(haunch.size()) * kTextUnit * 0.5);
  out.arrow_unpadded_head(F.x + whole(c * (lw2 + 45)), F.y + whole(s * (lw2 + 45)), F.x, F.y, 35,
                          20, 1);
  out.text(whole(F.x + 10 * s + 40 * c), whole(F.y - 10 * c + 40 * s), kLabelSize, kLabelSize,
           angle, haunch);
}

}  // namespace

int build_inclined_lblock_view_points(int slot) {
  const datalib::WallBlock& b = datalib::design.blocks[slot];
  const LBlockDrawingDimensions d = lblock_dimensions_of(slot);
  const int n = d.n;

  PointList& p = drawing.section;
  allocate_point_list(p, kSectionPoints, "d_x", "d_y");
  for (int k = 0; k < kSectionPoints; ++k) {
    p.set(k, b.outline_x[k] - b.origin_x, b.outline_y[k] - b.origin_y);
  }

  PointList& s = start_lblock_side_view(d, 8 * n + 10);
  for (int i = 0; i < n; ++i) {
    const double x = d.x[i];
    const int k = 5 + 8 * i;
    s.set(k, x, d.Ts);
    s.set(k + 1, x + d.C, d.Ts + d.C);
    s.set(k + 2, x + d.C, py(4));
    s.set(k + 3, x, py(3));
    s.set(k + 4, x + 2 * d.C + d.Tc, py(3));
    s.set(k + 5, x + d.C + d.Tc, py(4));
    s.set(k + 6, x + d.C + d.Tc, d.Ts + d.C);
    s.set(k + 7, x + 2 * d.C + d.Tc, d.Ts);
  }
  s.set(8 * n + 5, d.L, d.Ts);
  s.set(8 * n + 6, 0.0, py(3));
  s.set(8 * n + 7, d.L, py(3));
  s.set(8 * n + 8, 0.0, d.Ts + d.C);
  s.set(8 * n + 9, d.L, d.Ts + d.C);

  // Here y runs along the length in the same sense as the side view's x.
  PointList& h = drawing.plan;
  allocate_point_list(h, 8 * n + 8, "h_x", "h_y");
  h.set(0, 0.0, 0.0);
  h.set(1, 0.0, d.L);
  h.set(2, d.B, d.L);
  h.set(3, d.B, 0.0);
  h.set(4, px(2), 0.0);
  h.set(5, px(2), d.L);
  h.set(6, px(3), 0.0);
  for (int i = 0; i < n; ++i) {
    const double x = d.x[i];
    const int k = 7 + 6 * i;
    h.set(k, px(3), x);
    h.set(k + 1, px(4), x + d.C);
    h.set(k + 2, d.B, x + d.C);
    h.set(k + 3, d.B, x + d.C + d.Tc);
    h.set(k + 4, px(4), x + d.C + d.Tc);
    h.set(k + 5, px(3), x + 2 * d.C + d.Tc);
    h.set(6 * n + 8 + 2 * i, d.B, x);
    h.set(6 * n + 9 + 2 * i, d.B, x + 2 * d.C + d.Tc);
  }
  h.set(6 * n + 7, px(3), d.L);
  return 0;
}

int draw_inclined_lblock_outlines(int slot, datalib::DrawingFile& out) {
  const int n = lblock_dimensions_of(slot).n;
  const ViewExtent& sv = drawing.section_view;
  const ListMapping section{drawing.section, sv, sv.min_x, sv.min_y};
  section.closed(out, 0, 8);
  for (auto [a, b] : {std::pair{3, 9}, {9, 6}, {4, 10}, {10, 7}, {9, 10}}) section.line(out, a, b);

  const ListMapping side = side_view_mapping();
  side.closed(out, 0, 3);
  if (n == 0) {
    // Without counterforts the slab top, the head line and the haunch top run whole.
    side.line(out, 4, 8 * n + 5);
    side.line(out, 8 * n + 6, 8 * n + 7);
    side.line(out, 8 * n + 8, 8 * n + 9);
  } else {
    for (int i = 0; i < n; ++i) {
      const int p = 5 + 8 * i;
      if (i == 0) side.line(out, 4, p);
      side.polyline(out, p, p + 3);
      side.polyline(out, p + 4, p + 7);
      side.line(out, p + 7, i + 1 < n ? p + 8 : 8 * n + 5);
    }
    const int last = 5 + 8 * (n - 1);
    side.line(out, 8 * n + 6, 8);
    side.line(out, 8 * n + 7, last + 4);
    for (int i = 0; i + 1 < n; ++i) side.line(out, 5 + 8 * i + 4, 5 + 8 * (i + 1) + 3);
    for (int i = 0; i < n; ++i) {
      const int p = 5 + 8 * i;
      side.line(out, p + 3, p);
      side.line(out, p + 4, p + 7);
    }
    side.line(out, 8 * n + 8, 6);
    side.line(out, 8 * n + 9, last + 6);
    for (int i = 0; i + 1 < n; ++i) side.line(out, 5 + 8 * i + 6, 5 + 8 * (i + 1) + 1);
  }

  const ListMapping plan = plan_view_mapping();
  plan.closed(out, 0, 3);
  plan.line(out, 4, 5);
  plan.polyline(out, 6, 6 * n + 7);
  for (int i = 0; i < n; ++i) {
    plan.line(out, 6 * n + 8 + 2 * i, 7 + 6 * i);
    plan.line(out, 6 * n + 9 + 2 * i, 12 + 6 * i);
  }
  return 0;
}

int draw_inclined_lblock_dimensions(int slot, datalib::DrawingFile& out) {
  const LBlockDrawingDimensions d = lblock_dimensions_of(slot);
  const datalib::InclinedLBlockDimensions inclined =
      datalib::inclined_lblock_dimensions(datalib::design.blocks[slot]);

  const ViewExtent& section = drawing.section_view;
  draw_view_title(out, section, kTitleDrop, "断  面  図");
  lblock_chain_below(out, section, 0, span_array({d.B}), -1, lblock_section_rows_below());
  lblock_chain_above(out, section, 0, section.ox,
                     span_array({inclined.Bs, px(3) - px(2), px(4) - px(3), px(5) - px(4)}), -1);
  lblock_chain_right(out, section, 0, span_array({d.Ts, d.C, py(5) - py(6)}), -1,
                     lblock_section_rows_right());
  lblock_chain_left(out, section, span_array({inclined.Hv, d.H - inclined.Hv}), -1);
  draw_wall_thickness(inclined, out);

  const ViewExtent& side = drawing.side_view;
  draw_view_title(out, side, kTitleDrop, "側  面  図");
  draw_counterfort_length_chains(d, out);
  lblock_chain_above(out, side, 1, side.ox, span_array({d.L}), 1);
  lblock_chain_right(out, side, 0,
                     span_array({d.Ts, d.C, py(5) - py(6), py(3) - py(5), py(2) - py(3)}), -1,
                     lblock_side_rows_right());
  lblock_chain_right(out, side, 1, span_array({d.H}), -1, lblock_side_rows_right());

  const ViewExtent& plan = drawing.plan_view;
  draw_view_title(out, plan, kPlanTitleDrop, "平  面  図");
  lblock_chain_below(out, plan, 0, span_array({inclined.Bs, d.B - inclined.Bs}), 1,
                     lblock_plan_rows_below(true));
  lblock_chain_below(out, plan, 1, span_array({d.B}), -1, lblock_plan_rows_below(true));
  lblock_chain_right(out, plan, 0, span_array({d.L}), 1, lblock_plan_rows_right());
  return 0;
}

}  // namespace sectdraw
