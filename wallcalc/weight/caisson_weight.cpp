// Caisson weight: the eleven concrete members of the box (bottom slab, side walls and
// partitions in both plan directions, haunches, footings) and the filling of its cells
// layer by layer, over the whole length L of the caisson.
//
// The fillings are tabulated per cell kind (a pair of spans across and along); the
// haunches inside the cells are deducted from the fillings, the horizontal and corner
// haunches only from the lowest layer, which they stand in.
#include "wallcalc/weight/caisson_weight.h"

#include <cmath>
#include <string>

#include "datalib/block_dimensions.h"
#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "wallcalc/run/switch_files.h"

namespace wallcalc {
namespace {

using datalib::design;

// Weight page layout for a caisson: the title takes the block name, and the second row format adds
// a 1/n field after the dimensions, matching the divisor that the member rows carry.
const MemberWeightLayout kCaissonWeightLayout = {
    "    《%s》 重量の算定",
    {"   ┌────────┬───────────┬──┬─────┬────┬──────┐",
     "   │  名        称  │ 形状寸法 (m)         │ 数 │    Ｖ    │   γ   │     Ｗ     │",
     "   │                │                      │    │   (m$U3$Z)   │ (kN/m$U3$Z)│    (kN)    │",
     "   ├────────┼───────────┼──┼─────┼────┼──────┤"},
    "   │%-16s│%5.2fx%5.2fx%6.3f    │%4d│%10.3f│  %6.3f│%12.3f│",
    "   │%-16s│%5.2fx%5.2fx%6.3fx1/%1d│%4d│%10.3f│  %6.3f│%12.3f│",
    "   │    小  計      │                            │%10.3f│        │%12.3f│",
    "   ├────────┼───────────┬──┼─────┼────┼──────┤",
    "   ├────────┼───────────┴──┼─────┼────┼──────┤",
    "   ├────────┼──────────────┼─────┼────┼──────┤",
    "   │    合  計      │                            │%10.3f│        │%12.3f│",
    "   └────────┴──────────────┴─────┴────┴──────┘",
};

// Centroid page layout; on the subtotal and total rows the centroid columns carry a leading '*',
// which sets these derived values apart from the member rows.
const MemberCentroidLayout kCaissonCentroidLayout = {
    "    《%s》 重心の算定",
    {"   ┌────────┬──────┬────┬────┬──────┬──────┐",
     "   │  名        称  │   重  量   │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │",
     "   │                │   Ｗ (kN)  │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │",
     "   ├────────┼──────┼────┼────┼──────┼──────┤"},
    "   │%-16s│%12.3f│%8.3f│%8.3f│%12.3f│%12.3f│",
    "   │    小  計      │%12.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
    "   ├────────┼──────┼────┼────┼──────┼──────┤",
    "   ├────────┼──────┼────┼────┼──────┼──────┤",
    "   │    合  計      │%12.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
    "   └────────┴──────┴────┴────┴──────┴──────┘",
};

// The footing offset of the cells: bf below sub-type 5.
double footing_offset(const datalib::WallBlock& b) {
  // Zero when datalib reports the cells as not shifted by the footing, so cell positions then
  // start at the box edge.
  return datalib::cells_offset_by_footing(b) ? datalib::caisson_dimensions(b).Bf : 0.0;
}

// Layer names are cut to the 16 bytes of the name column.
constexpr size_t kMemberNameBytes = 16;

}  // namespace

// Puts each cell across the box at offset + span / 2 and then moves the offset past the span and
// one partition. Example: offset 0, ts 0.5, spans 3 and 3, tp 0.4 gives centres 2.0 and 5.4, so
// mean_centre and span_centre are both 3.7. haunch_centre weights each centre by span - 2 hv
// instead. The zero checks keep a block with no cells or zero spans at 0.
CellGeometry cell_geometry(const datalib::WallBlock& b) {
  CellGeometry g;
  const int nx = b.count_x;
  const datalib::CaissonDimensions d = datalib::caisson_dimensions(b);
  const double ts = d.Tw;
  const double tp = d.Tp;
  const double hv = d.C;
  double offset = footing_offset(b) + ts;
  double sum = 0.0, spans = 0.0, span_moment = 0.0, haunch_spans = 0.0, haunch_moment = 0.0;
  for (int i = 0; i < nx; ++i) {
    g.centres[i] = offset + b.spans_x[i] / 2;
    offset += b.spans_x[i] + tp;
    sum += g.centres[i];
    spans += b.spans_x[i];
    span_moment += b.spans_x[i] * g.centres[i];
    haunch_spans += b.spans_x[i] - 2 * hv;
    haunch_moment += (b.spans_x[i] - 2 * hv) * g.centres[i];
  }
  g.mean_centre = nx > 0 ? sum / nx : 0.0;
  g.span_centre = spans != 0.0 ? span_moment / spans : 0.0;
  g.haunch_centre = haunch_spans != 0.0 ? haunch_moment / haunch_spans : 0.0;
  // Partitions exist only from two cells on. With one cell, partition_centre keeps the
  // CellGeometry default, and the partition row built from it has count 0.
  if (nx >= 2) {
    // First partition axis: outer wall, first span and half a partition. Each later one is one
    // partition and the next span further. With the example above this gives 3.7.
    double partition = footing_offset(b) + ts + b.spans_x[0] + tp / 2;
    double partitions = 0.0;
    for (int i = 0; i < nx - 1; ++i) {
      if (i > 0) partition += tp + b.spans_x[i];
      partitions += partition;
    }
    g.partition_centre = partitions / (nx - 1);
  }
  return g;
}

// Averages the centres of the cells whose across span matches within 0.0001 and returns 0 when
// none does. The spans come from group_equal_spans over the same block, so each group matches at
// least its own cells.
double mean_centre_of_span(const datalib::WallBlock& b, const CellGeometry& cells, double span) {
  double sum = 0.0;
  int n = 0;
  for (int i = 0; i < b.count_x; ++i) {
    if (std::abs(b.spans_x[i] - span) < 0.0001) {
      sum += cells.centres[i];
      ++n;
    }
  }
  return n > 0 ? sum / n : 0.0;
}

// Groups values that compare exactly equal, in order of first appearance. Example: {3, 2.5, 3}
// gives (3, 2) and (2.5, 1). An empty span gives no groups.
std::vector<SpanGroup> group_equal_spans(std::span<const double> values) {
  std::vector<SpanGroup> groups;
  for (double value : values) {
    bool found = false;
    for (SpanGroup& g : groups) {
      if (g.span == value) {
        ++g.count;
        found = true;
        break;
      }
    }
    if (!found) groups.push_back({value, 1});
  }
  return groups;
}

// Every pairing of an along group with an across group, along outer. The count is the product of
// the two. Example: across (3, 2), (2.5, 1) with along (4, 3) gives (3, 4, 6) and (2.5, 4, 3).
std::vector<CellKind> combine_span_groups(const std::vector<SpanGroup>& across,
                                          const std::vector<SpanGroup>& along) {
  std::vector<CellKind> kinds;
  for (const SpanGroup& l : along) {
    for (const SpanGroup& a : across) kinds.push_back({a.span, l.span, a.count * l.count});
  }
  return kinds;
}

std::vector<CellKind> cell_kinds(const datalib::WallBlock& b) {
  return combine_span_groups(
      group_equal_spans(std::span<const double>(b.spans_x.data(), b.count_x)),
      group_equal_spans(std::span<const double>(b.spans_y.data(), b.count_y)));
}

// Builds the concrete member rows with volumes over the full length L, centroid x from the cell
// geometry and y above the block base.
CaissonMembers build_caisson_members(int block) {
  const datalib::WallBlock& b = design.blocks[block];
  const int nx = b.count_x, ny = b.count_y;
  const datalib::CaissonDimensions d = datalib::caisson_dimensions(b);
  const double ht = d.H, tb = d.Tb, tf = d.Tf;
  const double bc = d.B, bf = d.Bf, ts = d.Tw, tp = d.Tp;
  const double length = d.L, ls = d.Te, lp = d.Tq;
  const double hv = d.C, hh = d.Ch, hf = d.Cf;
  // Total clear width inside the cells across, and likewise along: the outer walls and the nx - 1
  // (ny - 1) partitions are taken off.
  const double clear_across = bc - 2 * ts - (nx - 1) * tp;
  const double clear_along = length - 2 * ls - (ny - 1) * lp;
  // Wall height above the bottom slab, so walls and slab do not overlap.
  const double wall = ht - tb;
  const double g = b.unit_weight;

  CaissonMembers m;
  m.cells = cell_geometry(b);
  const CellGeometry& c = m.cells;
  // Box centre, moved by bf when the cells sit behind a footing.
  const double xb = datalib::cells_offset_by_footing(b) ? bf + bc / 2 : bc / 2;
  const double wall_y = tb + wall / 2;
  const double haunch_y = tb + hh / 3;
  // The KESON switch moves the corner haunch centroid from hh / 3 to 3 hh / 8 above the slab. The
  // same choice is repeated for the filling deductions below.
  const double corner_y = switches.keson_switch != 0 ? tb + 3 * hh / 8 : tb + hh / 3;
  auto add = [&](const char* name, double bb, double ll, double hh_, int count, int divisor,
                 double x, double y) {
    m.rows.push_back(member_row(name, bb, ll, hh_, count, divisor, g, x, y));
  };
  add("底  版", bc, length, tb, 1, 1, xb, tb / 2);
  add("側  壁    縦断側", ts, length, wall, 2, 1, xb, wall_y);
  add("隔  壁    縦断側", tp, length, wall, nx - 1, 1, c.partition_centre, wall_y);
  add("側  壁    横断側", clear_across, ls, wall, 2, 1, c.span_centre, wall_y);
  add("隔  壁    横断側", clear_across, lp, wall, ny - 1, 1, c.span_centre, wall_y);
  // Haunches pass divisor 2 and the corner haunch 3. The counts give four per cell corner: 4 nx
  // ny.
  add("垂直ハンチ", hv, hv, wall, 4 * nx * ny, 2, c.mean_centre, wall_y);
  add("水平ハンチ横断側", clear_across - 2 * nx * hh, hh, hh, 2 * ny, 2, c.haunch_centre, haunch_y);
  add("水平ハンチ縦断側", hh, clear_along - 2 * ny * hh, hh, 2 * nx, 2, c.mean_centre, haunch_y);
  add("隅角部ハンチ", hv, hv, hv, 4 * nx * ny, 3, c.mean_centre, corner_y);
  const datalib::CaissonFooting footing = datalib::caisson_footing(b);
  double footing_x = xb;
  double haunch_x = xb;
  double haunch_width = hf;
  // Without a footing the member list ends here. Otherwise two footing rows follow, repeated
  // footing_count times. The one-sided kinds place their centroids from the block's own edge, at
  // bf / 2 and at bf - hf / 3 or 2 bf / 3. Trapezoidal haunches span the full bf.
  switch (footing) {
    case datalib::CaissonFooting::kNone:
      return m;  // nine members
    case datalib::CaissonFooting::kFlatBothSides:
      break;
    case datalib::CaissonFooting::kTrapezoidalBothSides:
      haunch_width = bf;
      break;
    case datalib::CaissonFooting::kFlatOneSide:
      footing_x = bf / 2;
      haunch_x = bf - hf / 3;
      break;
    case datalib::CaissonFooting::kTrapezoidalOneSide:
      footing_x = bf / 2;
      haunch_x = 2 * bf / 3;
      haunch_width = bf;
      break;
  }
  const int count = datalib::footing_count(footing);
  add("フーチング", bf, length, tf, count, 1, footing_x, tf / 2);
  add("フーチングハンチ", haunch_width, length, hf, count, 2, haunch_x, tf + hf / 3);
  return m;
}

// Writes both pages and stores the weight result of the block. Rows come in this order: members
// and their subtotal, then one group per filling layer, each closed by its own subtotal.
int write_caisson_weight_tables(int block, ReportDocument& document) {
  const datalib::WallBlock& b = design.blocks[block];
  const int nx = b.count_x, ny = b.count_y;
  const datalib::CaissonDimensions d = datalib::caisson_dimensions(b);
  const double hv = d.C, hh = d.Ch, tb = d.Tb;

  CaissonMembers members = build_caisson_members(block);
  std::vector<CaissonMemberRow> rows = std::move(members.rows);
  const CellGeometry& c = members.cells;
  // Marking the last row of a group before adding its subtotal row is what splits the page into
  // groups. Each filling layer below repeats this.
  rows.back().mark = kGroupEndRow;
  rows.push_back(subtotal_row());

  const std::vector<CellKind> kinds = cell_kinds(b);
  const std::vector<SpanGroup> across =
      group_equal_spans(std::span<const double>(b.spans_x.data(), nx));
  const std::vector<SpanGroup> along =
      group_equal_spans(std::span<const double>(b.spans_y.data(), ny));
  const double haunch_y = tb + hh / 3;
  const double corner_y = switches.keson_switch != 0 ? tb + 3 * hh / 8 : tb + hh / 3;
  // Layers are taken from the top down. Example: H 10 with thicknesses 2 and 3 puts the first
  // layer's centroid at 9 and the second at 6.5.
  double level = d.H;
  for (int k = 0; k < b.layer_count; ++k) {
    const double thickness = b.layer_thickness[k];
    const double g = b.layer_weight_below[k];
    const bool lowest = k == b.layer_count - 1;
    level -= thickness;
    const double layer_y = level + thickness / 2;
    for (size_t i = 0; i < kinds.size(); ++i) {
      // The cut layer name appears only on the first cell-kind row of a layer, so the rest of the
      // group shows as one entry.
      rows.push_back(member_row(i == 0 ? cut_name(b.layer_name[k], kMemberNameBytes) : "",
                                kinds[i].across, kinds[i].along, thickness, kinds[i].count, 1, g,
                                mean_centre_of_span(b, c, kinds[i].across), layer_y));
    }
    // Only the last, lowest layer stands in the horizontal and corner haunches, so only it gets
    // those deductions. The vertical haunch deduction follows every layer over its own thickness.
    // These deduction rows pass the divisor negated.
    if (lowest) {
      for (size_t i = 0; i < across.size(); ++i) {
        rows.push_back(member_row(i == 0 ? "    水平横ハンチ" : "", across[i].span - 2 * hv, hv, hh,
                                  across[i].count * ny * 2, -2, g,
                                  mean_centre_of_span(b, c, across[i].span), haunch_y));
      }
      for (size_t i = 0; i < along.size(); ++i) {
        rows.push_back(member_row(i == 0 ? "    水平縦ハンチ" : "", hv, along[i].span - 2 * hv, hh,
                                  along[i].count * nx * 2, -2, g, c.mean_centre, haunch_y));
      }
    }
    rows.push_back(member_row("      垂直ハンチ", hv, hv, thickness, 4 * nx * ny, -2, g,
                              c.mean_centre, layer_y));
    if (lowest) {
      rows.push_back(
          member_row("    隅角部ハンチ", hv, hv, hv, 4 * nx * ny, -3, g, c.mean_centre, corner_y));
    }
    rows.back().mark = kGroupEndRow;
    rows.push_back(subtotal_row());
  }

  // The sums are taken about the block origin and land in part 0. The buoyancy part of this block
  // is left as it was.
  WeightPart& part = result_part(block, PieceTableMode::kWeight);
  sum_member_rows(rows, b.origin_x, b.origin_y, part);
  write_member_weight_page(document, block_page_name("BKVV_", block), b.name, kCaissonWeightLayout,
                           "", rows, part);
  write_member_centroid_page(document, block_page_name("BKVM_", block), b.name,
                             kCaissonCentroidLayout, rows, part);
  return 0;
}

}  // namespace wallcalc
