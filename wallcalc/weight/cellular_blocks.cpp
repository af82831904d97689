// Cellular blocks: a bottomless box of side walls and partitions in both plan
// directions, vertical haunches and footings, its cells filled in layers, over the
// whole block length L.
//
// The weight takes the members with γ and each filling layer with γt above and γsat
// below the residual water level (a layer cut by it gives two sub-layers); the
// buoyancy takes the members with γ − γ' and the submerged part of each layer with
// γsat − γ' of the layer. The member heights follow the position of the water level
// in buoyancy mode and are the full heights in weight mode.
#include "wallcalc/weight/cellular_blocks.h"

#include <string>
#include <vector>

#include "datalib/block_dimensions.h"
#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "wallcalc/weight/caisson_weight.h"
#include "wallcalc/weight/member_buoyancy.h"
#include "wallcalc/weight/member_tables.h"
#include "wallcalc/weight/piece_tables.h"

namespace wallcalc {
namespace {

using datalib::design;

const MemberWeightLayout kCellularWeightLayout = {
    "    《%s》",
    {"   ┌────────┬───────────┬─┬────┬────┬─────┐",
     "   │  名        称  │ 形状寸法 (m)         │数│   Ｖ   │%8s│    Ｗ    │",
     "   │                │                      │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │",
     "   ├────────┼───────────┼─┼────┼────┼─────┤"},
    "   │%-16s│%5.2fx%5.2fx%6.3f    │%2d│%8.3f│  %6.3f│%10.3f│",
    "   │%-16s│%5.2fx%5.2fx%6.3fx1/%1d│%2d│%8.3f│  %6.3f│%10.3f│",
    "   │    小  計      │                          │%8.3f│        │%10.3f│",
    "   ├────────┼───────────┬─┼────┼────┼─────┤",
    "   ├────────┼───────────┴─┼────┼────┼─────┤",
    "   ├────────┼─────────────┼────┼────┼─────┤",
    "   │    合  計      │                          │%8.3f│        │%10.3f│",
    "   └────────┴─────────────┴────┴────┴─────┘",
};

const MemberCentroidLayout kCellularCentroidLayout = {
    "    《%s》",
    {"   ┌────────┬─────┬────┬────┬──────┬──────┐",
     "   │  名        称  │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │",
     "   │                │  Ｗ (kN) │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │",
     "   ├────────┼─────┼────┼────┼──────┼──────┤"},
    "   │%-16s│%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│",
    "   │    小  計      │%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│",
    "   ├────────┼─────┼────┼────┼──────┼──────┤",
    "   ├────────┼─────┼────┼────┼──────┼──────┤",
    "   │    合  計      │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
    "   └────────┴─────┴────┴────┴──────┴──────┘",
};

constexpr size_t kMemberNameBytes = 16;

// A part of a filling layer between two heights above the base, with its unit weight.
struct SubLayer {
  double upper;
  double lower;
  double unit_weight;
};

// The sub-layers of filling layer k, spanning top ... bottom above the base, with the
// water at r above the base.
std::vector<SubLayer> filling_sub_layers(const datalib::WallBlock& b, int k, double top,
                                         double bottom, double r, PieceTableMode mode) {
  const double saturated = b.layer_weight_below[k];
  const double moist = b.layer_weight_above[k];
  const double submerged = b.layer_weight_submerged[k];
  const bool under_water = r >= top;
  const bool cut = bottom < r && r < top;
  if (mode == PieceTableMode::kBuoyancy) {
    if (under_water) return {{top, bottom, saturated - submerged}};
    if (cut) return {{r, bottom, saturated - submerged}};
    return {};
  }
  if (under_water) return {{top, bottom, saturated}};
  if (cut) return {{top, r, moist}, {r, bottom, saturated}};
  return {{top, bottom, moist}};
}

}  // namespace

int write_cellular_block_tables(int block, ReportDocument& document, PieceTableMode mode) {
  const datalib::WallBlock& b = design.blocks[block];
  const bool weight_mode = mode == PieceTableMode::kWeight;
  WeightPart& part = result_part(block, mode);
  Submergence s = submergence_zone(b);
  if (!weight_mode && s.zone == 4) {
    write_no_buoyancy_page(document, block_page_name("FKVV_", block), b.name);
    part.total_weight = 0.0;
    return -1;
  }
  if (weight_mode) s = full_heights(b);

  const int nx = b.count_x, ny = b.count_y;
  const datalib::CaissonDimensions dims = datalib::caisson_dimensions(b);
  const double bc = dims.B, bf = dims.Bf, ts = dims.Tw, tp = dims.Tp;
  const double length = dims.L, ls = dims.Te, lp = dims.Tq;
  const double hv = dims.C, hf = dims.Cf;
  const double h = s.wall_height;
  const double concrete = weight_mode ? b.unit_weight : b.unit_weight - b.submerged_unit_weight;
  const double offset = datalib::cells_offset_by_footing(b) ? bf : 0.0;
  const double inner_width = bc - 2 * ts - (nx - 1) * tp;
  const CellGeometry cells = cell_geometry(b);
  const HaunchWidths widths = footing_haunch_widths(b, s.dry_haunch);
  const FootingCentroids fx = footing_centroids(b, s.dry_haunch, widths);
  const int footings = datalib::footing_count(datalib::caisson_footing(b));
  const double haunch_height = hf - s.dry_haunch;

  std::vector<CaissonMemberRow> rows;
  auto add = [&](const char* name, double a, double bb, double c, int divisor, int count, double x,
                 double y) {
    rows.push_back(member_row(name, a, bb, c, count, divisor, concrete, x, y));
  };
  add("側 壁   縦断側  ", ts, length, h, 1, 2, bc / 2 + offset, h / 2);
  add("隔 壁   縦断側  ", tp, length, h, 1, nx - 1, cells.partition_centre, h / 2);
  add("側 壁   横断側  ", inner_width, ls, h, 1, 2, cells.span_centre, h / 2);
  add("隔 壁   横断側  ", inner_width, lp, h, 1, ny - 1, cells.span_centre, h / 2);
  add("垂直ﾊﾝﾁ         ", hv, hv, h, 2, nx * ny * 4, cells.mean_centre, h / 2);
  add("ﾌｰﾁﾝｸﾞ          ", bf, length, s.footing_height, 1, footings, fx.footing,
      s.footing_height / 2);
  if (s.zone != 3) {
    add(s.zone == 2 ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     " : "ﾌｰﾁﾝｸﾞﾊﾝﾁ       ", widths.triangle, length,
        haunch_height, 2, footings, fx.triangle, haunch_height / 3 + s.footing_height);
  }
  if (s.zone == 2) {
    add("ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     ", widths.rectangle, length, haunch_height, 1, footings, fx.rectangle,
        haunch_height / 2 + s.footing_height);
  }
  rows.back().mark = kGroupEndRow;
  // Without footings their rows are not printed: the vertical haunch closes the group.
  if (footings == 0) rows[4].mark = kGroupEndRow;
  rows.push_back(subtotal_row());

  const std::vector<CellKind> kinds = cell_kinds(b);
  const double r = datalib::residual_water_level() - b.origin_y;
  double top = dims.H;
  for (int k = 0; k < b.layer_count; ++k) {
    const double bottom = top - b.layer_thickness[k];
    for (const SubLayer& layer : filling_sub_layers(b, k, top, bottom, r, mode)) {
      const double d = layer.upper - layer.lower;
      const double y = d / 2 + layer.lower;
      for (size_t i = 0; i < kinds.size(); ++i) {
        rows.push_back(member_row(i == 0 ? cut_name(b.layer_name[k], kMemberNameBytes) : "",
                                  kinds[i].across, kinds[i].along, d, kinds[i].count, 1,
                                  layer.unit_weight, mean_centre_of_span(b, cells, kinds[i].across),
                                  y));
      }
      rows.push_back(member_row("      垂直ハンチ", hv, hv, d, nx * ny * 4, -2, layer.unit_weight,
                                cells.mean_centre, y));
      rows.back().mark = kGroupEndRow;
      rows.push_back(subtotal_row());
    }
    top = bottom;
  }

  sum_member_rows(rows, b.origin_x, b.origin_y, part);
  const char* label = weight_mode ? "   γ   " : " γ－γ'";
  write_member_weight_page(document, block_page_name(weight_mode ? "BKVV_" : "FKVV_", block),
                           b.name, kCellularWeightLayout, label, rows, part);
  write_member_centroid_page(document, block_page_name(weight_mode ? "BKVM_" : "FKVM_", block),
                             b.name, kCellularCentroidLayout, rows, part);
  return 0;
}

}  // namespace wallcalc
