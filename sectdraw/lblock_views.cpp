// L-shaped block views.
//
// The side view and the plan are both mapped with the side view's minima, so that
// the plan's length (y) lines up with the side view's; both lists hold (0, 0), so
// for the usual block the minima are 0. A block without counterforts (n = 0) draws
// its wall haunch lines whole and measures its side view's length as one span.
#include "sectdraw/lblock_views.h"

#include "datalib/design_data.h"
#include "sectdraw/dimension_chains.h"
#include "sectdraw/drawing_state.h"
#include "sectdraw/lblock_dimensions.h"

namespace sectdraw {
namespace {

// The side view and the plan draw their counterforts alike from the list's first
// counterfort point f: the polyline from f - 1 through the six points of every
// counterfort to 6n + f; each counterfort's haunch edges from the pairs after it
// (6n + f + 1 on); the wall haunch line (its ends at 8n + f + 1 and 8n + f + 2)
// interrupted by the counterforts, or whole when there is none.
void draw_counterfort_lines(datalib::DrawingFile& out, const ListMapping& view, int n, int f) {
  view.polyline(out, f - 1, 6 * n + f);
  const int edges = 6 * n + f + 1;
  for (int i = 0; i < n; ++i) {
    view.line(out, edges + 2 * i, f + 6 * i);
    view.line(out, edges + 1 + 2 * i, f + 5 + 6 * i);
  }
  const int haunch = 8 * n + f + 1;
  if (n == 0) {
    view.line(out, haunch, haunch + 1);
    return;
  }
  view.line(out, haunch, f + 1);
  for (int i = 0; i <= n - 2; ++i) view.line(out, f + 4 + 6 * i, f + 7 + 6 * i);
  view.line(out, haunch + 1, f + 4 + 6 * (n - 1));
}

ListMapping section_mapping() {
  const ViewExtent& v = drawing.section_view;
  return {drawing.section, v, v.min_x, v.min_y};
}

}  // namespace

LBlockDrawingDimensions lblock_dimensions_of(int slot) {
  const datalib::WallBlock& b = datalib::design.blocks[slot];
  LBlockDrawingDimensions d{datalib::lblock_dimensions(b), b.count_x, b.sub_type, {}, {}, 0.0};
  d.x.assign(static_cast<size_t>(d.n > 0 ? d.n : 0), 0.0);
  d.Sc.assign(b.spans_y.begin(), b.spans_y.begin() + (d.n > 0 ? d.n : 0));
  // The counterforts stand as one group of width W = n Tc + Sc[1] + ... + Sc[n - 1]
  // centred on the length; one counterfort stands in the middle.
  d.W = d.n * d.Tc;
  for (int i = 1; i < d.n; ++i) d.W += d.Sc[i];
  for (int i = 0; i < d.n; ++i) {
    d.x[i] = i == 0 ? (d.L - d.W) / 2 - d.C : d.x[i - 1] + d.Tc + d.Sc[i];
  }
  return d;
}

PointList& start_lblock_side_view(const LBlockDrawingDimensions& d, int count) {
  PointList& s = drawing.side;
  allocate_point_list(s, count, "s_x", "s_y");
  s.set(0, 0.0, 0.0);
  s.set(1, 0.0, d.H);
  s.set(2, d.L, d.H);
  s.set(3, d.L, 0.0);
  s.set(4, 0.0, d.Ts);
  return s;
}

ListMapping side_view_mapping() {
  const ViewExtent& v = drawing.side_view;
  return {drawing.side, v, v.min_x, v.min_y};
}

ListMapping plan_view_mapping() {
  return {drawing.plan, drawing.plan_view, drawing.side_view.min_x, drawing.side_view.min_y};
}

void lblock_chain_below(datalib::DrawingFile& out, const ViewExtent& v, int row,
                        const std::vector<double>& spans, int side_factor, const LabelRows& rows) {
  if (row == 0) {
    // 2.3T truncates to 114.
    draw_chain_x(out, ChainMarks::kArrows, v.ox, v.oy + 85, v.oy + 114, v.oy + 100, spans,
                 side_factor, rows);
  } else {
    draw_chain_x(out, ChainMarks::kArrows, v.ox, v.oy + 195, v.oy + 225, v.oy + 210, spans,
                 side_factor, rows);
  }
}

void lblock_chain_above(datalib::DrawingFile& out, const ViewExtent& v, int row, int start,
                        const std::vector<double>& spans, int side_factor) {
  const int top = view_top(v);
  if (row == 0) {
    draw_chain_x(out, ChainMarks::kArrows, start, top - 85, top - 115, top - 100, spans,
                 side_factor, rows_above(v));
  } else {
    draw_chain_x(out, ChainMarks::kArrows, start, top - 195, top - 225, top - 210, spans,
                 side_factor, rows_above(v));
  }
}

void lblock_chain_right(datalib::DrawingFile& out, const ViewExtent& v, int row,
                        const std::vector<double>& spans, int side_factor, const LabelRows& rows) {
  const int right = view_right(v);
  if (row == 0) {
    draw_chain_y(out, ChainMarks::kArrows, v.oy, right + 105, right + 135, right + 120, spans,
                 side_factor, rows);
  } else {
    // 4.6T truncates to 229.
    draw_chain_y(out, ChainMarks::kArrows, v.oy, right + 215, right + 245, right + 229, spans,
                 side_factor, rows);
  }
}

void lblock_chain_left(datalib::DrawingFile& out, const ViewExtent& v,
                       const std::vector<double>& spans, int side_factor) {
  draw_chain_y(out, ChainMarks::kArrows, v.oy, v.ox - 114, v.ox - 84, v.ox - 100, spans,
               side_factor, rows_left(v));
}

LabelRows lblock_section_rows_below() { return rows_below(drawing.section_view, false); }

LabelRows lblock_section_rows_right() {
  return rows_right(drawing.section_view, false, side_view_left_limit());
}

LabelRows lblock_side_rows_right() {
  return rows_right(drawing.side_view, true, frame_right_limit());
}

LabelRows lblock_plan_rows_below(bool second_row) {
  return rows_below(drawing.plan_view, second_row);
}

LabelRows lblock_plan_rows_right() {
  return rows_right(drawing.plan_view, false, frame_right_limit());
}

void draw_counterfort_length_chains(const LBlockDrawingDimensions& d, datalib::DrawingFile& out) {
  const ViewExtent& v = drawing.side_view;
  if (d.n == 0) {
    // Without counterforts the counterfort spans would not close; the slab is one span.
    lblock_chain_below(out, v, 0, span_array({d.L}), -1, rows_below(v, false));
    return;
  }
  std::vector<double> spans = allocate_span_array(4 * d.n + 1);
  int k = 0;
  spans[k++] = d.x[0];
  spans[k++] = d.C;
  spans[k++] = d.Tc;
  spans[k++] = d.C;
  for (int i = 1; i < d.n; ++i) {
    spans[k++] = d.Sc[i] - 2 * d.C;
    spans[k++] = d.C;
    spans[k++] = d.Tc;
    spans[k++] = d.C;
  }
  // The group is centred, so the far end mirrors the near one: L - (x_(n-1) + 2C + Tc)
  // is x_0, and L - (x_(n-1) + C + Tc) is x_0 + C = (L - W) / 2.
  spans[k++] = d.x[0];
  lblock_chain_below(out, v, 0, spans, -1, rows_below(v, false));

  spans = allocate_span_array(2 * d.n + 1);
  k = 0;
  spans[k++] = (d.L - d.W) / 2;
  spans[k++] = d.Tc;
  for (int i = 1; i < d.n; ++i) {
    spans[k++] = d.Sc[i];
    spans[k++] = d.Tc;
  }
  spans[k++] = (d.L - d.W) / 2;
  lblock_chain_above(out, v, 0, v.ox, spans, -1);
}

int build_lblock_view_points(int slot) {
  const LBlockDrawingDimensions d = lblock_dimensions_of(slot);
  const int n = d.n;

  PointList& p = drawing.section;
  allocate_point_list(p, 14, "d_x", "d_y");
  p.set(0, 0.0, 0.0);
  p.set(1, 0.0, d.Tf);
  p.set(2, d.sub_type == 1 ? d.Bf - d.Cf : 0.0, d.Tf);
  p.set(3, d.Bf, d.Tf + d.Cf);
  p.set(4, d.Bf, d.H);
  p.set(5, d.Bf + d.Tw, d.H);
  p.set(6, d.Bf + d.Tw + d.Bc, d.H);
  p.set(7, d.Bf + d.B, d.Ts + d.Hr);
  p.set(8, d.Bf + d.B, d.Ts);
  p.set(9, d.Bf + d.B, 0.0);
  p.set(10, d.Bf + d.Tw, d.Ts + d.C);
  p.set(11, d.Bf + d.Tw + d.C, d.Ts);
  p.set(12, d.Bf + d.Tw + d.C, d.H);
  p.set(13, d.Bf + d.B, d.Ts + d.C);

  PointList& s = start_lblock_side_view(d, 8 * n + 8);
  for (int i = 0; i < n; ++i) {
    const double x = d.x[i];
    const int k = 5 + 6 * i;
    s.set(k, x, d.Ts);
    s.set(k + 1, x + d.C, d.Ts + d.C);
    s.set(k + 2, x + d.C, d.H);
    s.set(k + 3, x + d.C + d.Tc, d.H);
    s.set(k + 4, x + d.C + d.Tc, d.Ts + d.C);
    s.set(k + 5, x + 2 * d.C + d.Tc, d.Ts);
    s.set(6 * n + 6 + 2 * i, x, d.H);
    s.set(6 * n + 7 + 2 * i, x + 2 * d.C + d.Tc, d.H);
  }
  s.set(6 * n + 5, d.L, d.Ts);
  s.set(8 * n + 6, 0.0, d.Ts + d.C);
  s.set(8 * n + 7, d.L, d.Ts + d.C);

  PointList& h = drawing.plan;
  allocate_point_list(h, 8 * n + (d.sub_type == 1 ? 12 : 10), "h_x", "h_y");
  const double back = d.Bf + d.B, wall = d.Bf + d.Tw;
  h.set(0, 0.0, 0.0);
  h.set(1, 0.0, d.L);
  h.set(2, back, d.L);
  h.set(3, back, 0.0);
  h.set(4, d.Bf, d.L);
  h.set(5, d.Bf, 0.0);
  h.set(6, wall, d.L);
  for (int i = 0; i < n; ++i) {
    // y = L at the block end where the side view has x = 0.
    const double y = d.L - d.x[i];
    const int k = 7 + 6 * i;
    h.set(k, wall, y);
    h.set(k + 1, wall + d.C, y - d.C);
    h.set(k + 2, back, y - d.C);
    h.set(k + 3, back, y - d.C - d.Tc);
    h.set(k + 4, wall + d.C, y - d.C - d.Tc);
    h.set(k + 5, wall, y - 2 * d.C - d.Tc);
    h.set(6 * n + 8 + 2 * i, back, y);
    h.set(6 * n + 9 + 2 * i, back, y - 2 * d.C - d.Tc);
  }
  h.set(6 * n + 7, wall, 0.0);
  h.set(8 * n + 8, wall + d.C, d.L);
  h.set(8 * n + 9, wall + d.C, 0.0);
  if (d.sub_type == 1) {
    h.set(8 * n + 10, d.Bf - d.Cf, d.L);
    h.set(8 * n + 11, d.Bf - d.Cf, 0.0);
  }
  return 0;
}

int compute_lblock_view_extents(int) {
  for (auto [list, view] : {std::pair{&drawing.section, &drawing.section_view},
                            std::pair{&drawing.side, &drawing.side_view},
                            std::pair{&drawing.plan, &drawing.plan_view}}) {
    *view = extent_of_points(list->x.data(), list->y.data(), list->count);
  }
  return 0;
}

int layout_lblock_views(int slot) {
  // Room across: 3600 - 18T; down: 4700 - 18T.
  fit_drawing_scale(slot, 2700, 3800);
  place_views(400, 200);  // 6T + 100
  return 0;
}

int draw_lblock_outlines(int slot, datalib::DrawingFile& out) {
  const LBlockDrawingDimensions d = lblock_dimensions_of(slot);
  const int n = d.n;

  const ListMapping section = section_mapping();
  section.closed(out, 0, 9);
  section.line(out, 5, 10);
  section.line(out, 10, 11);
  section.line(out, 11, 8);
  section.line(out, 12, 11);
  section.line(out, 10, 13);

  const ListMapping side = side_view_mapping();
  side.closed(out, 0, 3);
  draw_counterfort_lines(out, side, n, 5);

  const ListMapping plan = plan_view_mapping();
  plan.closed(out, 0, 3);
  plan.line(out, 4, 5);
  draw_counterfort_lines(out, plan, n, 7);
  if (d.sub_type == 1) plan.line(out, 8 * n + 10, 8 * n + 11);
  return 0;
}

int draw_lblock_dimensions(int slot, datalib::DrawingFile& out) {
  const LBlockDrawingDimensions d = lblock_dimensions_of(slot);
  constexpr int kNoFooting = 4;

  ViewExtent& section = drawing.section_view;
  draw_view_dimensions(out, section, "断  面  図", section_deepest_title_drop(), [&] {
    double pair[2] = {0.0, 0.0};
    if (d.sub_type == 1) {
      pair[0] = d.Bf - d.Cf;
      pair[1] = d.Cf;
    } else if (d.sub_type == 2) {
      pair[0] = d.Bf;
    }
    lblock_chain_below(out, section, 0, span_array({pair[0], pair[1], d.Tw, d.C, d.B - d.Tw - d.C}),
                       -1, lblock_section_rows_below());
    lblock_chain_above(out, section, 0, section.ox + sheet_length(d.Bf),
                       span_array({d.Tw, d.C, d.Bc - d.C, d.B - d.Tw - d.Bc}), -1);
    lblock_chain_above(out, section, 1, section.ox, span_array({d.Bf, d.Tw, d.B - d.Tw}), 1);
    lblock_chain_right(out, section, 0, span_array({d.Ts, d.C, d.Hr - d.C, d.H - d.Ts - d.Hr}), -1,
                       lblock_section_rows_right());
    if (d.sub_type != kNoFooting) lblock_chain_left(out, section, span_array({d.Tf, d.Cf}), -1);
  });

  ViewExtent& side = drawing.side_view;
  draw_view_dimensions(out, side, "側  面  図", deepest_title_drop(side), [&] {
    draw_counterfort_length_chains(d, out);
    lblock_chain_above(out, side, 1, side.ox, span_array({d.L}), 1);
    lblock_chain_right(out, side, 0, span_array({d.Ts, d.C, d.H - d.Ts - d.C}), -1,
                       lblock_side_rows_right());
    lblock_chain_right(out, side, 1, span_array({d.H}), -1, lblock_side_rows_right());
  });

  ViewExtent& plan = drawing.plan_view;
  draw_view_dimensions(out, plan, "平  面  図", deepest_title_drop(plan), [&] {
    if (d.sub_type == kNoFooting) {
      lblock_chain_below(out, plan, 0, span_array({d.B + d.Bf}), 1, lblock_plan_rows_below(false));
    } else {
      lblock_chain_below(out, plan, 0, span_array({d.Bf, d.B}), 1, lblock_plan_rows_below(true));
      lblock_chain_below(out, plan, 1, span_array({d.B + d.Bf}), -1, lblock_plan_rows_below(true));
    }
    lblock_chain_right(out, plan, 0, span_array({d.L}), 1, lblock_plan_rows_right());
  });
  return 0;
}

}  // namespace sectdraw
