// L-shaped blocks with counterforts: a base slab, a front wall on its front edge, n
// counterforts bracing the wall from behind, haunches at the inner corners and an
// optional footing in front, over the whole block length L; the filling between the
// counterforts is counted with the block, layer by layer.
//
// Each layer part adds the gross box of fill between the front wall and the back edge
// less the concrete inside it (counterforts, vertical haunches), so the members and
// the fill together make up the section. The horizontal and corner haunches are
// deducted from the lowest layer part, once; when R.W.L. stands within C of the slab
// top their part above the water is deducted from the part just above the water
// instead, so that it displaces moist fill and the rest saturated fill. In buoyancy
// mode only what lies below R.W.L. counts: every member is cut there (a haunch less
// its part above the water). Every test of a level against a level of the block takes
// levels within kLevelNoise as one.
#include "wallcalc/weight/lblock_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "datalib/block_dimensions.h"
#include "datalib/block_kinds.h"
#include "datalib/rounding.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/weight/inclined_lblock_tables.h"
#include "wallcalc/weight/piece_tables.h"

namespace wallcalc {
namespace {

using datalib::design;

const MemberWeightLayout kLBlockWeightLayout = {
    "    《%s》 重量の算定",
    {"   ┌────────┬────────────┬─┬────┬────┬─────┐",
     "   │  名        称  │ 形状寸法 (m)           │数│   Ｖ   │%8s│    Ｗ    │",
     "   │                │                        │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │",
     "   ├────────┼────────────┼─┼────┼────┼─────┤"},
    "   │%-16s│%6.3fx%6.3fx%6.3f    │%2d│%8.3f│  %6.3f│%10.3f│",
    "   │%-16s│%6.3fx%6.3fx%6.3fx1/%1d│%2d│%8.3f│  %6.3f│%10.3f│",
    "   │    小  計      │                            │%8.3f│        │%10.3f│",
    "   ├────────┼────────────┬─┼────┼────┼─────┤",
    "   ├────────┼────────────┴─┼────┼────┼─────┤",
    "   ├────────┼──────────────┼────┼────┼─────┤",
    "   │    合  計      │                            │%8.3f│        │%10.3f│",
    "   └────────┴──────────────┴────┴────┴─────┘",
};

const MemberCentroidLayout kLBlockCentroidLayout = {
    "    《%s》 重心の算定",
    {"   ┌────────┬─────┬────┬────┬──────┬──────┐",
     "   │  名        称  │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │",
     "   │                │  Ｗ (kN) │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │",
     "   ├────────┼─────┼────┼────┼──────┼──────┤"},
    "   │%-16s│%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│",
    "   │    小  計      │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
    "   ├────────┼─────┼────┼────┼──────┼──────┤",
    "   ├────────┼─────┼────┼────┼──────┼──────┤",
    "   │    合  計      │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
    "   └────────┴─────┴────┴────┴──────┴──────┘",
};

constexpr size_t kMemberNameBytes = 16;

using datalib::residual_water_level;

// The dimensions of a block of sub-type 1, 2 or 4 (or any other value but 3), with the
// counterfort count and the sloping part of a counterfort the tables derive from them.
struct LBlockTableDimensions : datalib::LBlockDimensions {
  int n;                                 // counterforts
  double bt = 0.0;                       // width of the sloping part of a counterfort
  double ht = 0.0;                       // its height
  double x0() const { return Bf + Tw; }  // back face of the front wall
};

LBlockTableDimensions dimensions_of(const datalib::WallBlock& b) {
  LBlockTableDimensions d{datalib::lblock_dimensions(b), b.count_x};
  d.bt = counterfort_sloping_width(b);
  d.ht = counterfort_sloping_height(b);
  return d;
}

// The counted part of a counterfort: its width w at the top of the counted height, the
// width r of its sloping part, the counted heights c of the sloping part and h of the
// heel part.
struct CounterfortCut {
  double w, r, c, h;
};

// The whole counterfort in mode 0 and with the water at or above the block top; with
// the water in the sloping part its width at the water; below the sloping part the
// full width up to the water. The level decides (not the width at the water, which a
// counterfort without a sloping part, or the rounding, leaves at Bc above the top).
CounterfortCut counterfort_cut(const LBlockTableDimensions& d, double y0, PieceTableMode mode) {
  const CounterfortCut whole{d.Bc, d.bt, d.ht, d.Hr};
  if (mode == PieceTableMode::kWeight) return whole;
  const double water = residual_water_level();
  const double top = y0 + d.H;
  if (level_at_or_below(top, water)) return whole;
  if (level_at_or_below(water, y0 + d.Ts + d.Hr)) {
    return {d.Bc + d.bt, 0.0, 0.0, without_noise(water - (y0 + d.Ts))};
  }
  const double w = datalib::round_to_thousandth(d.bt / d.ht * (top - water) + d.Bc);
  return {w, d.Bc + d.bt - w, water - (y0 + d.Ts + d.Hr), d.Hr};
}

// The counterfort width at the local level t, at most Bc + Bt; a counterfort without a
// sloping part is Bc + Bt wide throughout.
double counterfort_width_at(const LBlockTableDimensions& d, double t) {
  if (d.ht == 0.0) return d.Bc + d.bt;
  const double w = datalib::round_to_thousandth(d.bt / d.ht * (d.H - t) + d.Bc);
  return std::min(w, d.Bc + d.bt);
}

// The corner haunch centroid: at a third of the leg, or 5/8 across and 3/8 up when
// the KESON switch asks for it.
double corner_haunch_x(const LBlockTableDimensions& d) {
  return switches.keson_switch != 0 ? d.x0() + 5 * d.C / 8 : d.x0() + d.C / 3;
}
double corner_haunch_y(const LBlockTableDimensions& d) {
  return switches.keson_switch != 0 ? d.Ts + 3 * d.C / 8 : d.Ts + d.C / 3;
}

// The horizontal and corner haunch rows of a member list or of the lowest layer part:
// the three rows with the given sign of their divisors, none of them when the haunches
// stand wholly above the water (share 1), and each followed by its part above the
// water, counted against it, when R.W.L. cuts them (0 < share < 1). Their apex lies on
// the back face of the front wall at the haunch top.
void add_slab_haunch_rows(const LBlockTableDimensions& d, double unit_weight, int sign,
                          double share, const std::array<const char*, 6>& names,
                          std::vector<CaissonMemberRow>& rows) {
  const double x0 = d.x0();
  const double top = d.Ts + d.C;
  const int n = share == 1.0 ? 0 : d.n;
  const int along = share == 1.0 ? 0 : 1;
  auto add = [&](const char* name, double b, double l, double h, int count, int divisor, double x,
                 double y) {
    rows.push_back(member_row(name, b, l, h, count, sign * divisor, unit_weight, x, y));
  };
  auto add_part_above = [&](const char* name, HaunchLegs legs) {
    if (share > 0.0 && share < 1.0) {
      rows.push_back(haunch_part_above_water(rows.back(), name, share, x0, top, legs));
    }
  };
  const double across = d.B - d.Tw - d.C;
  add(names[0], across, d.C, d.C, 2 * n, 2, x0 + d.C + across / 2, d.Ts + d.C / 3);
  add_part_above(names[1], HaunchLegs::kLengthAndHeight);
  add(names[2], d.C, d.L - (2 * d.C + d.Tc) * d.n, d.C, along, 2, x0 + d.C / 3, d.Ts + d.C / 3);
  add_part_above(names[3], HaunchLegs::kWidthAndHeight);
  add(names[4], d.C, d.C, d.C, 2 * n, 3, corner_haunch_x(d), corner_haunch_y(d));
  add_part_above(names[5], HaunchLegs::kAll);
}

// The parts above the water of the horizontal and corner haunches (0 < share < 1) as
// deductions of the layer part whose bottom is the water: the fill that they displace
// there is moist fill.
void add_slab_haunch_parts_above(const LBlockTableDimensions& d, double unit_weight, double share,
                                 std::vector<CaissonMemberRow>& rows) {
  std::vector<CaissonMemberRow> whole;
  add_slab_haunch_rows(d, unit_weight, 1, 0.0,
                       {"    水平ハンチ横", "", "    水平ハンチ縦", "", "    隅角部ハンチ", ""},
                       whole);
  const HaunchLegs legs[] = {HaunchLegs::kLengthAndHeight, HaunchLegs::kWidthAndHeight,
                             HaunchLegs::kAll};
  for (size_t i = 0; i < whole.size(); ++i) {
    rows.push_back(
        haunch_part_above_water(whole[i], whole[i].name, share, d.x0(), d.Ts + d.C, legs[i]));
  }
}

// Rows 1 to 11 (9 without a footing), the last marked, and their subtotal. In
// buoyancy mode the footing counts up to the water and its haunch, standing on the
// footing against the front wall, less its part above the water; with the water
// inside the base slab only the slab, the footing and its haunch count.
void add_member_rows(const datalib::WallBlock& blk, const LBlockTableDimensions& d,
                     PieceTableMode mode, bool in_slab, double haunch_share,
                     std::vector<CaissonMemberRow>& rows) {
  const double g = lblock_concrete_weight(blk, mode);
  const double depth = residual_water_level() - blk.origin_y;
  const CounterfortCut cut =
      in_slab ? CounterfortCut{0, 0, 0, 0} : counterfort_cut(d, blk.origin_y, mode);
  const double x0 = d.x0();
  const double wall = cut.h + cut.c;
  const double slab = in_slab ? depth : d.Ts;
  const int n = d.n;
  auto add = [&](const char* name, double b, double l, double h, int count, int divisor, double x,
                 double y) {
    rows.push_back(member_row(name, b, l, h, in_slab ? 0 : count, divisor, g, x, y));
  };
  rows.push_back(member_row("底  版          ", d.B, d.L, slab, 1, 1, g, d.Bf + d.B / 2, slab / 2));
  add("前  壁          ", d.Tw, d.L, wall, 1, 1, d.Bf + d.Tw / 2, d.Ts + wall / 2);
  add("扶  壁    （縦）", cut.w, d.Tc, wall, n, 1, x0 + cut.w / 2, d.Ts + wall / 2);
  const int sloping = cut.r == 0.0 ? 0 : n;
  add("扶  壁  （三角）", cut.r, d.Tc, cut.c, sloping, 2, x0 + cut.w + cut.r / 3,
      d.Ts + cut.h + cut.c / 3);
  add("扶  壁    （横）", cut.r, d.Tc, cut.h, sloping, 1, x0 + cut.w + cut.r / 2, d.Ts + cut.h / 2);
  add("垂直ハンチ      ", d.C, d.C, wall, 2 * n, 2, x0 + d.C / 3, d.Ts + wall / 2);
  const size_t haunches = rows.size();
  add_slab_haunch_rows(d, g, 1, haunch_share,
                       {"水平ハンチ横断側", "  水上部（横断）", "水平ハンチ縦断側",
                        "  水上部（縦断）", "隅角部ハンチ    ", "  水上部（隅角）"},
                       rows);
  if (in_slab) {
    for (size_t i = haunches; i < rows.size(); ++i) rows[i].count = 0;
  }
  if (blk.sub_type != datalib::kLBlockNoFooting) {
    const bool buoyancy = mode == PieceTableMode::kBuoyancy;
    const double footing = buoyancy && level_below(depth, d.Tf) ? depth : d.Tf;
    rows.push_back(
        member_row("フーチング      ", d.Bf, d.L, footing, 1, 1, g, d.Bf / 2, footing / 2));
    double haunch_width = 0.0;
    double haunch_x = 0.0;
    if (blk.sub_type == datalib::kLBlockFlatFooting) {
      haunch_width = d.Cf;
      haunch_x = d.Bf - d.Cf / 3;
    } else if (blk.sub_type == datalib::kLBlockTrapezoidalFooting) {
      haunch_width = d.Bf;
      haunch_x = 2 * d.Bf / 3;
    }
    // Its apex lies on the front face of the front wall at the haunch top.
    const double share = buoyancy ? haunch_share_above_water(depth - d.Tf, d.Cf) : 0.0;
    rows.push_back(member_row("フーチングハンチ", haunch_width, d.L, d.Cf, share == 1.0 ? 0 : 1, 2,
                              g, haunch_x, d.Tf + d.Cf / 3));
    if (share > 0.0 && share < 1.0 && haunch_width > 0.0) {
      rows.push_back(haunch_part_above_water(rows.back(), "水上部ﾌｰﾁﾝｸﾞﾊﾝﾁ", share, d.Bf,
                                             d.Tf + d.Cf, HaunchLegs::kWidthAndHeight));
    }
  }
  rows.back().mark = kGroupEndRow;
  rows.push_back(subtotal_row());
}

// The rows of one counted layer part between the local levels t1 and t2: the gross
// fill less the counterforts and the vertical haunches inside it, and in the lowest
// part the horizontal and corner haunches, which stand on the slab within C of it,
// each less the share of its legs above the water (haunch_share). The part whose
// bottom is the water takes off those parts above the water (above_water_share).
void add_layer_group(const LBlockTableDimensions& d, const LBlockLayerPart& part, double t1,
                     bool lowest, double haunch_share, double above_water_share,
                     std::vector<CaissonMemberRow>& rows) {
  const double t = part.thickness;
  const double t2 = t1 - t;
  const double heel_top = d.Ts + d.Hr;
  auto in_sloping_part = [&](double level) {
    return level_at_or_below(level, d.H) && level_below(heel_top, level);
  };
  const int top_class = in_sloping_part(t1) ? 1 : 2;
  int bottom_class = in_sloping_part(t2)                                              ? 1
                     : level_at_or_below(t2, heel_top) && level_below(d.Ts + d.C, t2) ? 2
                                                                                      : 3;
  if (bottom_class == 3 && !lowest) bottom_class = 2;
  if (top_class == 2 && bottom_class == 1) return;
  const double w1 = counterfort_width_at(d, t1);
  const double w2 = counterfort_width_at(d, t2);
  const double a = std::max(without_noise(t1 - heel_top), 0.0);
  const double b = std::max(without_noise(heel_top - t2), 0.0);
  const double x0 = d.x0();
  const double fill = d.B - d.Tw;
  const double g = part.unit_weight;
  const int n = d.n;
  auto add = [&](std::string_view name, double bb, double l, double h, int count, int divisor,
                 double x,
                 double y) { rows.push_back(member_row(name, bb, l, h, count, divisor, g, x, y)); };
  add(part.name, fill, d.L, t, 1, 1, x0 + fill / 2, t2 + t / 2);
  add("      扶壁   縦 ", w1, d.Tc, t, n, -1, top_class == 1 ? x0 + w1 / 2 : x0 + fill / 2,
      t2 + t / 2);
  if (top_class == 1 && bottom_class == 1) {
    add("      扶壁  三角", w2 - w1, d.Tc, t, n, -2, x0 + w1 + (w2 - w1) / 3, t2 + t / 3);
  } else if (top_class == 1) {
    add("      扶壁  三角", w2 - w1, d.Tc, a, n, -2, x0 + w1 + (w2 - w1) / 3, t2 + b + a / 3);
    add("      扶壁   横 ", w2 - w1, d.Tc, b, n, -1, x0 + w1 + (w2 - w1) / 2, t2 + b / 2);
  }
  add("      垂直ハンチ", d.C, d.C, t, 2 * n, -2, x0 + d.C / 3, t2 + t / 2);
  if (bottom_class == 3) {
    add_slab_haunch_rows(d, g, -1, haunch_share,
                         {"    水平ハンチ横", "    水上部（横）", "    水平ハンチ縦",
                          "    水上部（縦）", "    隅角部ハンチ", "  水上部（隅角）"},
                         rows);
  }
  if (above_water_share > 0.0 && above_water_share < 1.0) {
    add_slab_haunch_parts_above(d, g, above_water_share, rows);
  }
  rows.back().mark = kGroupEndRow;
  rows.push_back(subtotal_row());
}

}  // namespace

double haunch_share_above_water(double water_above_base, double height) {
  if (level_at_or_below(height, water_above_base)) return 0.0;
  if (level_at_or_below(water_above_base, 0.0)) return 1.0;
  return (height - water_above_base) / height;
}

CaissonMemberRow haunch_part_above_water(const CaissonMemberRow& haunch, std::string_view name,
                                         double share, double apex_x, double top, HaunchLegs legs) {
  const bool width = legs != HaunchLegs::kLengthAndHeight;
  const bool length = legs != HaunchLegs::kWidthAndHeight;
  return member_row(name, width ? haunch.b * share : haunch.b, length ? haunch.l * share : haunch.l,
                    haunch.h * share, haunch.count, -haunch.divisor, haunch.unit_weight,
                    width ? apex_x + (haunch.x - apex_x) * share : haunch.x,
                    top + (haunch.y - top) * share);
}

double counterfort_sloping_width(const datalib::WallBlock& b) {
  const datalib::LBlockDimensions d = datalib::lblock_dimensions(b);
  return without_noise(d.B - d.Tw - d.Bc);
}

double counterfort_sloping_height(const datalib::WallBlock& b) {
  const datalib::LBlockDimensions d = datalib::lblock_dimensions(b);
  return without_noise(d.H - d.Ts - d.Hr);
}

std::vector<LBlockLayerPart> lblock_layer_parts(const datalib::WallBlock& b, double top,
                                                double water, PieceTableMode mode,
                                                const double* floor) {
  const bool buoyancy = mode == PieceTableMode::kBuoyancy;
  std::vector<LBlockLayerPart> parts;
  for (int k = 0; k < b.layer_count; ++k) {
    if (floor && level_at_or_below(top, *floor)) break;
    const bool last = k + 1 == b.layer_count;
    const bool at_floor = floor && (last || level_at_or_below(top - b.layer_thickness[k], *floor));
    const double bottom = at_floor ? *floor : top - b.layer_thickness[k];
    const double thickness = at_floor ? top - bottom : b.layer_thickness[k];
    const std::string name = cut_name(b.layer_name[k], kMemberNameBytes);
    const double below =
        buoyancy ? b.layer_weight_below[k] - b.layer_weight_submerged[k] : b.layer_weight_below[k];
    const double above = b.layer_weight_above[k];
    if (level_at_or_below(top, water)) {
      parts.push_back({name, thickness, below, true});
    } else if (level_at_or_below(water, bottom)) {
      parts.push_back({name, thickness, above, !buoyancy});
    } else {
      parts.push_back({name, top - water, above, !buoyancy});
      parts.push_back({name, water - bottom, below, true});
    }
    top = bottom;
  }
  return parts;
}

double lblock_concrete_weight(const datalib::WallBlock& b, PieceTableMode mode) {
  return mode == PieceTableMode::kWeight ? b.unit_weight : b.unit_weight - b.submerged_unit_weight;
}

void write_lblock_pages(int block, ReportDocument& document, PieceTableMode mode,
                        std::vector<CaissonMemberRow>& rows, MemberVolume volume) {
  const datalib::WallBlock& b = design.blocks[block];
  const bool weight = mode == PieceTableMode::kWeight;
  WeightPart& part = result_part(block, mode);
  sum_member_rows(rows, b.origin_x, b.origin_y, part, volume);
  const char* label = weight ? "   γ   " : " γ－γ'";
  write_member_weight_page(document, block_page_name(weight ? "BKVV_" : "FKVV_", block), b.name,
                           kLBlockWeightLayout, label, rows, part);
  write_member_centroid_page(document, block_page_name(weight ? "BKVM_" : "FKVM_", block), b.name,
                             kLBlockCentroidLayout, rows, part);
}

int write_lblock_tables(int block, ReportDocument& document, PieceTableMode mode) {
  const datalib::WallBlock& b = design.blocks[block];
  const double water = residual_water_level();
  if (mode == PieceTableMode::kBuoyancy && level_at_or_below(water, b.origin_y)) {
    write_no_buoyancy_page(document, block_page_name("FKLB_", block), b.name);
    result_part(block, mode).total_weight = 0.0;
    return -1;
  }
  if (datalib::has_inclined_front_wall(b)) {
    write_inclined_lblock_tables(block, document, mode);
    return 0;
  }
  const LBlockTableDimensions d = dimensions_of(b);
  // R.W.L. above the block bottom; inside the base slab no fill lies below it.
  const double depth = water - b.origin_y;
  const bool buoyancy = mode == PieceTableMode::kBuoyancy;
  const bool in_slab = buoyancy && level_below(depth, d.Ts);
  // The share of the legs of the haunches on the slab above the water. The weight
  // table splits them only where the water stands within C of the slab top.
  const double share = in_slab ? 0.0 : haunch_share_above_water(depth - d.Ts, d.C);
  const bool split = buoyancy || (share > 0.0 && share < 1.0);
  std::vector<CaissonMemberRow> rows;
  add_member_rows(b, d, mode, in_slab, buoyancy ? share : 0.0, rows);
  if (!in_slab) {
    const std::vector<LBlockLayerPart> parts = lblock_layer_parts(b, b.origin_y + d.H, water, mode);
    double level = d.H;
    for (size_t k = 0; k < parts.size(); ++k) {
      const bool lowest = k + 1 == parts.size();
      const double bottom = level - parts[k].thickness;
      // The lowest part, below the water, deducts the haunches below the water; in the
      // weight table the part whose bottom is the water deducts their parts above it.
      const bool below_water = split && level_at_or_below(level, depth);
      const bool at_water = split && !buoyancy && !lowest && without_noise(bottom - depth) == 0.0;
      if (parts[k].counted) {
        add_layer_group(d, parts[k], level, lowest, below_water ? share : 0.0,
                        at_water ? share : 0.0, rows);
      }
      level = bottom;
    }
  }
  write_lblock_pages(block, document, mode, rows, MemberVolume::kAsGiven);
  return 0;
}

}  // namespace wallcalc
