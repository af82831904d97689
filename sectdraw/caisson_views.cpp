// Caisson and cellular block views.
//
// A cellular block is a caisson without a bottom slab: the same views, its section
// cell lines drawn as separate wall lines (4 stored points per cell column, not 6),
// and no outer height chain on its side view.
#include "sectdraw/caisson_views.h"

#include "datalib/block_dimensions.h"
#include "datalib/design_data.h"
#include "sectdraw/dimension_chains.h"
#include "sectdraw/drawing_state.h"

namespace sectdraw {
namespace {

// The block's dimensions with the counts and kind the views take from its record.
struct CaissonDrawingDimensions : datalib::CaissonDimensions {
  // Cell counts across the section (nx, from count_x) and along the side (ny, from count_y), the
  // footing kind that picks the footing points and chains, and whether the block is a cellular
  // block.
  int nx, ny, sub_type;
  bool cellular;
};

// Copies the dimensions out of datalib::design.blocks[slot] on each call, so slot must index an
// existing block.
CaissonDrawingDimensions dimensions_of(int slot) {
  const datalib::WallBlock& b = datalib::design.blocks[slot];
  return {datalib::caisson_dimensions(b), b.count_x, b.count_y, b.sub_type,
          b.block_type == datalib::kCellularBlock};
}

// Footing points appended to the plan list after the cells, matching what
// build_caisson_view_points sets: 8 for kind 1, 4 for kinds 2 and 3, 2 for kind 4, none for kind 5
// or any other.
int footing_point_count(int sub_type) {
  switch (sub_type) {
    case 1:
      return 8;
    case 2:
    case 3:
      return 4;
    case 4:
      return 2;
    default:
      return 0;
  }
}

// Points of the stored section outline, and the section mapping.
SheetPoint section_point(int slot, int k) {
  const datalib::WallBlock& b = datalib::design.blocks[slot];
  const ViewExtent& v = drawing.section_view;
  // Outline coordinates are mapped against the section view's minimum corner, the same origin its
  // extent was taken from.
  return map_point(v, v.min_x, v.min_y, b.outline_x.at(k), b.outline_y.at(k));
}

// The footing pair of chain 1 at the start and at the end of the section's width.
struct FootingPairs {
  // Two spans of the bottom chain on each side; a zero span stands where that side has no footing
  // or no chamfer part.
  double start[2];
  double end[2];
};

// Example for kind 1 or 5 with Bf = 1.5 and Cf = 0.5: start {1.0, 0.5}, end {0.5, 1.0}, so each
// side's pair sums to Bf. Kind 4 has its footing only at the start, and the default case splits
// only the start footing.
FootingPairs footing_pairs(const CaissonDrawingDimensions& d) {
  switch (d.sub_type) {
    case 1:
    case 5:
      return {{d.Bf - d.Cf, d.Cf}, {d.Cf, d.Bf - d.Cf}};
    case 2:
      return {{d.Bf, 0.0}, {0.0, d.Bf}};
    case 4:
      return {{d.Bf, 0.0}, {0.0, 0.0}};
    default:
      return {{d.Bf - d.Cf, d.Cf}, {0.0, 0.0}};  // 3 and any other
  }
}

// Tick chains below, above, right of a view, at the offsets of this drawing kind.
void chain_below(datalib::DrawingFile& out, const ViewExtent& v, int row,
                 const std::vector<double>& spans, int side_factor, const LabelRows& rows) {
  // First row: marks 90 ... 110, line 100; second row: 200 ... 220, line 210.
  const int base = v.oy + (row == 0 ? 0 : 110);
  draw_chain_x(out, ChainMarks::kTicks, v.ox, base + 90, base + 110, base + 100, spans, side_factor,
               rows);
}

// Mirrors chain_below upward from the view's top: row 0 marks at top - 90 and top - 110 with the
// line at top - 100, row 1 110 further up; start is the x where the chain begins.
void chain_above(datalib::DrawingFile& out, const ViewExtent& v, int row, int start,
                 const std::vector<double>& spans, int side_factor) {
  const int base = view_top(v) - (row == 0 ? 0 : 110);
  draw_chain_x(out, ChainMarks::kTicks, start, base - 90, base - 110, base - 100, spans,
               side_factor, rows_above(v));
}

// Any nonzero row takes the second row's offsets.
void chain_right(datalib::DrawingFile& out, const ViewExtent& v, int row,
                 const std::vector<double>& spans, int side_factor, const LabelRows& rows) {
  const int right = view_right(v);
  if (row == 0) {
    draw_chain_y(out, ChainMarks::kTicks, v.oy, right + 110, right + 130, right + 120, spans,
                 side_factor, rows);
  } else {
    // 4.6T truncates to 229 for the line, between marks at 220 and 240.
    draw_chain_y(out, ChainMarks::kTicks, v.oy, right + 220, right + 240, right + 229, spans,
                 side_factor, rows);
  }
}

void draw_section_chains(int slot, const CaissonDrawingDimensions& d, datalib::DrawingFile& out) {
  const datalib::WallBlock& b = datalib::design.blocks[slot];
  const ViewExtent& v = drawing.section_view;
  const FootingPairs pairs = footing_pairs(d);

  // Bottom chain across the section: the start pair, Tw, C and the first clear span, then C, Tp, C
  // and a clear span per further cell, then C, Tw and the end pair, 2 + 3 + 4(nx - 1) + 2 + 2 =
  // 4nx + 5 spans; nx = 2 gives 13.
  std::vector<double> spans = allocate_span_array(4 * d.nx + 5);
  int k = 0;
  spans[k++] = pairs.start[0];
  spans[k++] = pairs.start[1];
  spans[k++] = d.Tw;
  spans[k++] = d.C;
  spans[k++] = b.spans_x[0] - 2 * d.C;
  for (int c = 1; c < d.nx; ++c) {
    spans[k++] = d.C;
    spans[k++] = d.Tp;
    spans[k++] = d.C;
    spans[k++] = b.spans_x[c] - 2 * d.C;
  }
  spans[k++] = d.C;
  spans[k++] = d.Tw;
  spans[k++] = pairs.end[0];
  spans[k++] = pairs.end[1];
  chain_below(out, v, 0, spans, -1, rows_below(v, false));

  // The upper chain counts only walls and whole cell spans: Tw, then a span, Tp before each
  // further span, and Tw, 2nx + 1 spans.
  spans = allocate_span_array(2 * d.nx + 1);
  k = 0;
  spans[k++] = d.Tw;
  spans[k++] = b.spans_x[0];
  for (int c = 1; c < d.nx; ++c) {
    spans[k++] = d.Tp;
    spans[k++] = b.spans_x[c];
  }
  spans[k++] = d.Tw;
  // Begins sheet_length(Bf) right of the view's left edge, past the start footing.
  chain_above(out, v, 0, v.ox + sheet_length(d.Bf), spans, -1);

  const bool footing_both_sides = d.sub_type == 1 || d.sub_type == 2;
  // Second row above: footing, body width and the end footing, which is zero except for kinds 1
  // and 2.
  chain_above(out, v, 1, v.ox, span_array({d.Bf, d.B, footing_both_sides ? d.Bf : 0.0}), 1);
  chain_right(out, v, 0, span_array({d.Tf, d.Cf, d.H - d.Tf - d.Cf}), -1,
              rows_right(v, false, side_view_left_limit()));
}

void draw_side_chains(int slot, const CaissonDrawingDimensions& d, datalib::DrawingFile& out) {
  const datalib::WallBlock& b = datalib::design.blocks[slot];
  const ViewExtent& v = drawing.side_view;

  // The same pattern as the section's bottom chain, with Te, Tq and spans_y and no footing pairs:
  // 3 + 4(ny - 1) + 2 = 4ny + 1 spans.
  std::vector<double> spans = allocate_span_array(4 * d.ny + 1);
  int k = 0;
  spans[k++] = d.Te;
  spans[k++] = d.C;
  spans[k++] = b.spans_y[0] - 2 * d.C;
  for (int r = 1; r < d.ny; ++r) {
    spans[k++] = d.C;
    spans[k++] = d.Tq;
    spans[k++] = d.C;
    spans[k++] = b.spans_y[r] - 2 * d.C;
  }
  spans[k++] = d.C;
  spans[k++] = d.Te;
  chain_below(out, v, 0, spans, -1, rows_below(v, false));

  spans = allocate_span_array(2 * d.ny + 1);
  k = 0;
  spans[k++] = d.Te;
  spans[k++] = b.spans_y[0];
  for (int r = 1; r < d.ny; ++r) {
    spans[k++] = d.Tq;
    spans[k++] = b.spans_y[r];
  }
  spans[k++] = d.Te;
  chain_above(out, v, 0, v.ox, spans, -1);

  chain_above(out, v, 1, v.ox, span_array({d.L}), 1);
  // A cellular block has no second row on the right.
  const LabelRows right_rows = rows_right(v, !d.cellular, frame_right_limit());
  chain_right(out, v, 0, span_array({d.Tb, d.Ch, d.H - d.Tb - d.Ch}), -1, right_rows);
  // Only a caisson gets the second right row, the overall height H.
  if (!d.cellular) chain_right(out, v, 1, span_array({d.H}), -1, right_rows);
}

void draw_plan_chains(const CaissonDrawingDimensions& d, datalib::DrawingFile& out) {
  const ViewExtent& v = drawing.plan_view;
  const bool footing_both_sides = d.sub_type == 1 || d.sub_type == 2;
  // Kind 5 gets no overall width row below the plan.
  const bool overall_width = d.sub_type != 5;
  const LabelRows below_rows = rows_below(v, overall_width);
  chain_below(out, v, 0, span_array({d.Bf, d.B, footing_both_sides ? d.Bf : 0.0}), 1, below_rows);
  // Overall width is B + 2Bf for kinds 1 and 2, B + Bf for kinds 3 and 4, else B; B = 10 and Bf =
  // 1.5 give 13 for kind 1.
  if (overall_width) {
    double overall = d.B;
    if (footing_both_sides) overall = d.B + 2 * d.Bf;
    if (d.sub_type == 3 || d.sub_type == 4) overall = d.B + d.Bf;
    chain_below(out, v, 1, span_array({overall}), -1, below_rows);
  }
  draw_chain_y(out, ChainMarks::kTicks, v.oy, view_right(v) + 110, view_right(v) + 130,
               view_right(v) + 120, span_array({d.L}), 1,
               rows_right(v, false, frame_right_limit()));
}

}  // namespace

// Fills drawing.side and drawing.plan for the block; compute_caisson_view_extents and
// draw_caisson_outlines read these lists, so this runs first. Always returns 0.
int build_caisson_view_points(int slot) {
  const datalib::WallBlock& b = datalib::design.blocks[slot];
  const CaissonDrawingDimensions d = dimensions_of(slot);

  PointList& s = drawing.side;
  // Side outline: 6 points at the far end, 6 per further row of cells and 4 closing at x = 0, so
  // 6ny + 4 points.
  allocate_point_list(s, 6 * d.ny + 4, "s_x", "s_y");
  s.set(0, 0.0, 0.0);
  s.set(1, d.L, 0.0);
  s.set(2, d.L, d.H);
  s.set(3, d.L - d.Te, d.H);
  s.set(4, d.L - d.Te, d.Tb + d.Ch);
  s.set(5, d.L - d.Te - d.C, d.Tb);
  // The rows are walked from the far end (row ny - 1) back toward x = 0.
  for (int k = 0; k <= d.ny - 2; ++k) {
    const int o = 6 * k + 6;
    // x is the previous point's x less this row's clear span (its span less two chamfers); the six
    // points then climb over a wall of thickness Tq between two chamfers of width C.
    const double x = s.x[o - 1] - (b.spans_y[d.ny - 1 - k] - 2 * d.C);
    s.set(o, x, d.Tb);
    s.set(o + 1, x - d.C, d.Tb + d.Ch);
    s.set(o + 2, x - d.C, d.H);
    s.set(o + 3, x - d.C - d.Tq, d.H);
    s.set(o + 4, x - d.C - d.Tq, d.Tb + d.Ch);
    s.set(o + 5, x - 2 * d.C - d.Tq, d.Tb);
  }
  // The last row's span ends at the near wall Te; the list ends at (0, H), index 6ny + 3.
  const int o = 6 * d.ny;
  s.set(o, s.x[o - 1] - (b.spans_y[0] - 2 * d.C), d.Tb);
  s.set(o + 1, d.Te, d.Tb + d.Ch);
  s.set(o + 2, d.Te, d.H);
  s.set(o + 3, 0.0, d.H);

  PointList& h = drawing.plan;
  // Plan: 4 body corners, 8 chamfered corners per cell, then the footing points from index
  // cells_end.
  const int cells_end = 8 * d.nx * d.ny + 4;
  allocate_point_list(h, cells_end + footing_point_count(d.sub_type), "h_x", "h_y");
  h.set(0, 0.0, 0.0);
  h.set(1, d.B, 0.0);
  h.set(2, d.B, d.L);
  h.set(3, 0.0, d.L);
  // Cells start inside the end wall Te and side wall Tw; each further cell adds Tq or Tp and the
  // previous span. With Tw = 0.5, Tp = 0.3 and spans_x {4, 4}, the second cell starts at x = 4.8.
  double y0 = d.Te;
  for (int j = 0; j < d.ny; ++j) {
    if (j > 0) y0 += d.Tq + b.spans_y[j - 1];
    double x0 = d.Tw;
    for (int i = 0; i < d.nx; ++i) {
      if (i > 0) x0 += d.Tp + b.spans_x[i - 1];
      const double sx = b.spans_x[i], sy = b.spans_y[j];
      // Cell (i, j) takes 8 points from 8(nx * j + i) + 4, the order draw_caisson_outlines walks
      // with its cell index.
      const int k = 8 * d.nx * j + 8 * i + 4;
      h.set(k, x0, y0 + d.C);
      h.set(k + 1, x0 + d.C, y0);
      h.set(k + 2, x0 + sx - d.C, y0);
      h.set(k + 3, x0 + sx, y0 + d.C);
      h.set(k + 4, x0 + sx, y0 + sy - d.C);
      h.set(k + 5, x0 + sx - d.C, y0 + sy);
      h.set(k + 6, x0 + d.C, y0 + sy);
      h.set(k + 7, x0, y0 + sy - d.C);
    }
  }
  const int f = cells_end;
  // Kinds 1 and 2 put footing edges at -Bf and B + Bf, kind 1 adding chamfer lines at -Cf and B +
  // Cf in f + 4 to f + 7; kinds 3 and 4 have the footing on the x < 0 side only, kind 3 with its
  // chamfer line at -Cf in f + 2 and f + 3.
  switch (d.sub_type) {
    case 1:
      h.set(f + 4, -d.Cf, 0.0);
      h.set(f + 5, -d.Cf, d.L);
      h.set(f + 6, d.B + d.Cf, 0.0);
      h.set(f + 7, d.B + d.Cf, d.L);
      [[fallthrough]];
    case 2:
      h.set(f + 2, d.B + d.Bf, 0.0);
      h.set(f + 3, d.B + d.Bf, d.L);
      h.set(f, -d.Bf, 0.0);
      h.set(f + 1, -d.Bf, d.L);
      break;
    case 3:
      h.set(f + 2, -d.Cf, 0.0);
      h.set(f + 3, -d.Cf, d.L);
      [[fallthrough]];
    case 4:
      h.set(f, -d.Bf, 0.0);
      h.set(f + 1, -d.Bf, d.L);
      break;
    default:
      break;
  }
  return 0;
}

// The section extent comes from the stored outline, the side and plan extents from the lists
// build_caisson_view_points filled.
int compute_caisson_view_extents(int slot) {
  const datalib::WallBlock& b = datalib::design.blocks[slot];
  drawing.section_view = extent_of_points(b.outline_x.data(), b.outline_y.data(), b.outline_count);
  drawing.side_view =
      extent_of_points(drawing.side.x.data(), drawing.side.y.data(), drawing.side.count);
  drawing.plan_view =
      extent_of_points(drawing.plan.x.data(), drawing.plan.y.data(), drawing.plan.count);
  return 0;
}

int layout_caisson_views(int slot) {
  // Room across for the section and the side view side by side: 3600 - 12T; down for
  // the section above the plan: 4700 - 18T.
  fit_drawing_scale(slot, 3000, 3800);
  place_views(200, 100);
  return 0;
}

int draw_caisson_outlines(int slot, datalib::DrawingFile& out) {
  const datalib::WallBlock& b = datalib::design.blocks[slot];
  const CaissonDrawingDimensions d = dimensions_of(slot);
  // n counts only the outer outline; the cell lines are stored after it from index n.
  const int n = b.outline_count;

  // The modulo joins the last point back to point 0, closing the outline.
  for (int k = 0; k < n; ++k) {
    draw_outline_line(out, section_point(slot, k), section_point(slot, (k + 1) % n));
  }
  // A cellular block's column has 4 points drawn as two separate wall lines; a caisson's has 6
  // joined by 5 segments.
  for (int c = 0; c < d.nx; ++c) {
    if (d.cellular) {
      const int p = n + 4 * c;
      draw_outline_line(out, section_point(slot, p), section_point(slot, p + 1));
      draw_outline_line(out, section_point(slot, p + 2), section_point(slot, p + 3));
    } else {
      const int p = n + 6 * c;
      for (int k = p; k < p + 5; ++k) {
        draw_outline_line(out, section_point(slot, k), section_point(slot, k + 1));
      }
    }
  }

  const PointList& s = drawing.side;
  const ListMapping side{s, drawing.side_view, drawing.side_view.min_x, drawing.side_view.min_y};
  // The whole side list forms one closed line; line then joins point 3 (L - Te, H) with the last
  // point (0, H) along the top.
  side.closed(out, 0, s.count - 1);
  side.line(out, 3, s.count - 1);

  const ListMapping plan{drawing.plan, drawing.plan_view, drawing.plan_view.min_x,
                         drawing.plan_view.min_y};
  plan.closed(out, 0, 3);
  // Each cell's 8 points from 4 + 8 * cell form one closed chamfered outline.
  for (int cell = 0; cell < d.nx * d.ny; ++cell) plan.closed(out, 4 + 8 * cell, 11 + 8 * cell);
  const int f = 8 * d.nx * d.ny + 4;
  auto line = [&](int a, int c) { plan.line(out, a, c); };
  // The footing edges: from the body's corners (0, 0), (0, L), (B, 0), (B, L), which
  // are plan points 0, 3, 1 and 2, out to the footing points.
  int footing_lines = 0;
  // footing_lines only picks which groups below run: 3 lines on the start side, 3 more on the end
  // side, 2 chamfer lines for kind 1.
  switch (d.sub_type) {
    case 1:
      footing_lines = 8;
      break;
    case 2:
      footing_lines = 6;
      break;
    case 3:
    case 4:
      footing_lines = 3;
      break;
    default:
      break;
  }
  if (footing_lines >= 3) {
    line(0, f);
    line(f + 1, f);
    line(f + 1, 3);
  }
  if (footing_lines >= 6) {
    line(1, f + 2);
    line(f + 3, f + 2);
    line(f + 3, 2);
  }
  if (footing_lines == 8) {
    line(f + 4, f + 5);
    line(f + 6, f + 7);
  }
  // Kind 3 alone draws its chamfer line between f + 2 and f + 3 at x = -Cf.
  if (d.sub_type == 3) line(f + 2, f + 3);
  return 0;
}

// Titles and chains of the three views; the section takes its own title drop, the side and plan
// views one from their extents. Needs the extents and lists built first. Always returns 0.
int draw_caisson_dimensions(int slot, datalib::DrawingFile& out) {
  const CaissonDrawingDimensions d = dimensions_of(slot);
  draw_view_dimensions(out, drawing.section_view, "断  面  図", section_deepest_title_drop(),
                       [&] { draw_section_chains(slot, d, out); });
  draw_view_dimensions(out, drawing.side_view, "側  面  図", deepest_title_drop(drawing.side_view),
                       [&] { draw_side_chains(slot, d, out); });
  draw_view_dimensions(out, drawing.plan_view, "平  面  図", deepest_title_drop(drawing.plan_view),
                       [&] { draw_plan_chains(d, out); });
  return 0;
}

}  // namespace sectdraw
