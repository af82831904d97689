// L-shaped blocks with an inclined front wall: the front face rises vertically to Hv
// and leans back by Bs up to the block top; the back face of the front wall runs
// parallel to the inclined part down to the base slab, the counterforts stand behind it
// up to the level P4.y (C behind the top of the back face) with a chamfer at their top
// back corner. The front wall is counted in four pieces, each counterfort in five and
// the haunches in six kinds; the filling lies from P4.y down to the slab top.
//
// The volumes come from B, L and H each rounded to 0.001, as these follow from the
// section points. In buoyancy mode the section is cut at R.W.L. by the zone the water
// stands in (inside the slab, below the inclined face, in it up to the counterfort top,
// between that and the top of the back face, between that and the block top, above the
// wall). A piece the water cuts that narrows to a point above it (the haunches on the
// slab, the tops of the counterforts, of their haunches and of the front wall) counts
// whole less its part above the water, a row of its own counted against it.
//
// The filling ends at the slab top layer by layer, and every layer part takes off the
// fill the haunches on the slab as far as they stand in it: those above its bottom
// less their parts above its top, so that each part of a haunch displaces the fill it
// lies in (moist fill above the water, saturated fill below it, each layer its own).
#include "wallcalc/weight/inclined_lblock_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "datalib/block_dimensions.h"
#include "datalib/output_file.h"
#include "datalib/output_text.h"
#include "datalib/plane_geometry.h"
#include "platform/text_file.h"
#include "wallcalc/weight/lblock_tables.h"
#include "wallcalc/weight/member_tables.h"

namespace wallcalc {
namespace {

using datalib::design;

struct SectionPoint {
  double x = 0.0;
  double y = 0.0;
};

// The section of the block in local coordinates (from the toe, up from the bottom):
// the inclination θ of the front face from the vertical and the points P0 to P24 of
// the dump; P17 to P21 are the crossings of the water line at the local level water
// with the front face, the back face, the haunch line, the back edge and the chamfer,
// (0, 0) where there is none. The water is R.W.L. taken to a level of the section that
// it lies within kLevelNoise of, so that it meets an end of the faces it stands at.
struct InclinedSection {
  double theta = 0.0;
  std::array<SectionPoint, 25> p{};
  double water = 0.0;
};

// The horizontal lines of the crossings run from x = -100 to 100 m.
constexpr double kLevelLineReach = 100.0;

// The level, or the first of the levels that it lies within kLevelNoise of.
double snapped_level(double level, std::initializer_list<double> levels) {
  for (double at : levels) {
    if (without_noise(level - at) == 0.0) return at;
  }
  return level;
}

// The crossing of the horizontal line at the level with the segment a-b, when it lies
// on both segments.
bool level_crossing(double level, SectionPoint a, SectionPoint b, SectionPoint& at) {
  double x = 0.0, y = 0.0;
  if (datalib::intersect_segments(-kLevelLineReach, level, kLevelLineReach, level, a.x, a.y, b.x,
                                  b.y, x, y) != 0) {
    return false;
  }
  at = {x, y};
  return true;
}

double distance(SectionPoint a, SectionPoint b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

SectionPoint offset(SectionPoint p, double k, SectionPoint direction) {
  return {p.x + k * direction.x, p.y + k * direction.y};
}

InclinedSection inclined_section(const datalib::WallBlock& b, double water) {
  const datalib::InclinedLBlockDimensions d = datalib::inclined_lblock_dimensions(b);
  const double h = d.H, ts = d.Ts, hv = d.Hv, hk = d.Hk;
  const double width = d.B, tw = d.Tw, bs = d.Bs, bk = d.Bk;
  const double c = d.C;
  InclinedSection s;
  s.theta = std::atan2(bs, h - hv);
  const double sn = std::sin(s.theta), cs = std::cos(s.theta), tn = std::tan(s.theta);
  const SectionPoint u{sn, cs};   // up along the faces
  const SectionPoint v{cs, -sn};  // across the wall towards the back
  auto& p = s.p;
  p[0] = {0.0, 0.0};
  p[1] = {0.0, hv};
  p[2] = {bs, h};
  p[3] = offset(p[2], tw, v);
  p[4] = offset(p[2], tw + c, v);
  p[5] = {width, p[4].y};
  p[6] = {width, ts + c};
  p[7] = {width, ts};
  p[8] = {width, 0.0};
  p[9] = {p[3].x - tn * (p[3].y - ts - c), ts + c};
  p[10] = {p[4].x - tn * (p[4].y - ts), ts};
  p[11] = {p[3].x - tn * (p[3].y - ts), ts};
  p[12] = {p[4].x - tn * (p[4].y - ts - c), ts + c};
  p[13] = offset(p[2], -tw * tn, u);
  p[14] = offset(p[3], -c * tn, u);
  p[15] = {width - bk, p[4].y};
  p[16] = {width, p[4].y - hk};
  s.water = snapped_level(water, {0.0, ts, ts + c, hv, p[16].y, p[4].y, p[3].y, h});
  level_crossing(s.water, p[1], p[2], p[17]);
  level_crossing(s.water, p[3], p[11], p[18]);
  level_crossing(s.water, p[4], p[10], p[19]);
  level_crossing(s.water, p[5], p[8], p[20]);
  level_crossing(s.water, p[15], p[16], p[21]);
  return s;
}

// Where R.W.L. stands in the section; the weight and the water at or above the block
// top take the whole section. kCounterfortTop: above P4.y up to the top of the back
// face P3.y; kFrontWallTop: above that, below the block top, within the front wall's
// top triangle.
enum class WaterZone { kWhole, kSlab, kBelowIncline, kIncline, kCounterfortTop, kFrontWallTop };

// The water at the counterfort top P4.y is still in the inclined face: everything
// above P4.y (the wall above the water, the tops of the counterforts and of their
// haunches) stands above it.
WaterZone water_zone(const datalib::WallBlock& b, const InclinedSection& s, double water,
                     PieceTableMode mode) {
  if (mode == PieceTableMode::kWeight) return WaterZone::kWhole;
  const datalib::InclinedLBlockDimensions d = datalib::inclined_lblock_dimensions(b);
  if (level_at_or_below(water, d.Ts)) return WaterZone::kSlab;
  if (level_below(water, d.Hv)) return WaterZone::kBelowIncline;
  if (level_at_or_below(water, s.p[4].y)) return WaterZone::kIncline;
  if (level_at_or_below(water, s.p[3].y)) return WaterZone::kCounterfortTop;
  if (level_below(water, d.H)) return WaterZone::kFrontWallTop;
  return WaterZone::kWhole;
}

// The lengths of the member rows, as the water cuts them.
struct InclinedLengths {
  double s1, s2, s3;      // front wall to P3 (or the water), top triangles of wall and counterfort
  double hc, hv, hb;      // counterfort height, vertical front face, back edge below the chamfer
  double bt1, bc;         // back face run, counterfort width at its top
  double bh1, bh2, bh3;   // haunch widths
  double bw, lh;          // front wall at the slab top, longitudinal slab haunch
  double slab;            // slab thickness
  double bk, hk;          // chamfer legs
  double xq;              // x where the counterfort rectangle starts
  double row4_width;      // top width of the lower front wall triangle
  SectionPoint row1_top;  // the top back corner of the inclined front wall piece
};

InclinedLengths inclined_lengths(const datalib::WallBlock& b, const InclinedSection& s,
                                 WaterZone zone, double water) {
  const auto& p = s.p;
  const datalib::InclinedLBlockDimensions d = datalib::inclined_lblock_dimensions(b);
  const double ts = d.Ts;
  const double width = d.B;
  const double tw = d.Tw;
  InclinedLengths k{};
  k.s1 = distance(p[1], p[13]);
  k.s2 = distance(p[2], p[13]);
  k.s3 = distance(p[3], p[14]);
  k.hc = std::abs(ts - p[4].y);
  k.hv = d.Hv - ts;
  k.hb = p[16].y - ts;
  k.bt1 = std::abs(p[14].x - p[11].x);
  k.bc = std::abs(width - p[11].x) - k.bt1;
  k.bh1 = std::abs(p[6].x - p[12].x);
  k.bh2 = std::abs(p[10].x - p[12].x);
  k.bh3 = std::abs(p[10].x - p[11].x);
  k.bw = std::abs(p[11].x);
  k.lh = d.L - b.count_x * (2 * d.C + d.Tc);
  k.slab = ts;
  k.bk = d.Bk;
  k.hk = d.Hk;
  k.xq = p[14].x;
  k.row4_width = tw / std::cos(s.theta);
  k.row1_top = p[3];
  if (zone == WaterZone::kIncline || zone == WaterZone::kBelowIncline) {
    k.hc = std::abs(p[20].y - ts);
    k.bt1 = std::abs(p[11].x - p[18].x);
    k.bc = std::abs(p[18].x - p[20].x);
    k.xq = p[18].x;
  }
  if (zone == WaterZone::kIncline || zone == WaterZone::kCounterfortTop) {
    k.s1 = distance(p[1], p[17]);
    k.row1_top = p[18];
  }
  if (zone == WaterZone::kBelowIncline) {
    k.hv = water - ts;
    k.row4_width = p[18].x;
  }
  if (zone == WaterZone::kSlab) k.slab = water;
  if (zone != WaterZone::kWhole) {
    // The chamfer cut at the water, or gone below it. The water at the chamfer foot
    // leaves no chamfer, as the water below it does.
    if (level_below(p[16].y, water) && level_below(water, p[4].y)) {
      k.bk = p[20].x - p[21].x;
      k.hk = p[20].y - p[16].y;
    } else if (level_at_or_below(water, p[16].y)) {
      k.bk = 0.0;
      k.hk = 0.0;
      k.hb = 0.0;
    }
  }
  return k;
}

// The names of the four haunches on the slab (member rows 13 to 16), or of their parts
// above a level.
using SlabHaunchNames = std::array<const char*, 4>;

// The member table's parts above the water.
constexpr SlabHaunchNames kSlabHaunchPartsAboveWater = {"水上部扶壁/底版1", "水上部扶壁/底版2",
                                                        "水上部前壁/底版 ", "水上部隅角部    "};

// The parts above a level of the haunches on the slab (member rows 13 to 16), each
// counted against its row, when the level stands within C of the slab top; none
// otherwise. Each part is its haunch shrunk about its apex on the haunch top.
std::vector<CaissonMemberRow> slab_haunch_parts_above(const InclinedSection& s, double ts, double c,
                                                      const std::vector<CaissonMemberRow>& rows,
                                                      double level, const SlabHaunchNames& names) {
  const auto& p = s.p;
  const double share = haunch_share_above_water(level - ts, c);
  std::vector<CaissonMemberRow> parts;
  if (share <= 0.0 || share >= 1.0) return parts;
  const double top = ts + c;
  const struct {
    double apex_x;
    HaunchLegs legs;
  } parts_above[] = {{0.0, HaunchLegs::kLengthAndHeight},
                     {p[12].x, HaunchLegs::kAll},
                     {p[9].x, HaunchLegs::kWidthAndHeight},
                     {p[9].x, HaunchLegs::kAll}};
  for (size_t i = 0; i < 4; ++i) {
    const auto& part = parts_above[i];
    parts.push_back(
        haunch_part_above_water(rows[12 + i], names[i], share, part.apex_x, top, part.legs));
  }
  return parts;
}

// The parts above the water of the pieces over the counterfort top level P4.y that
// the water cuts, each counted against its row: with the water in the front wall's top
// triangle (member row 2, apex P2) its part above; with the water between P4.y and P3.y
// (member rows 8 and 12, apex P3) the part above of the counterfort top and of its
// haunches. The haunch top narrows across the wall towards the haunch line, so its part
// above the water is its copy shrunk about P3 with, beside it along the wall, the
// counterfort top's shrunk triangle as a prism over the rest of the leg C.
std::vector<CaissonMemberRow> top_parts_above_water(const InclinedSection& s, double h, double c,
                                                    WaterZone zone,
                                                    const std::vector<CaissonMemberRow>& rows) {
  const auto& p = s.p;
  std::vector<CaissonMemberRow> parts;
  if (zone == WaterZone::kFrontWallTop) {
    const double share = haunch_share_above_water(s.water - p[3].y, h - p[3].y);
    if (share > 0.0 && share < 1.0) {
      parts.push_back(haunch_part_above_water(rows[1], "水上部前壁２    ", share, p[2].x, p[2].y,
                                              HaunchLegs::kWidthAndHeight));
    }
  } else if (zone == WaterZone::kCounterfortTop) {
    const double share = haunch_share_above_water(s.water - p[4].y, p[3].y - p[4].y);
    if (share > 0.0 && share < 1.0) {
      const CaissonMemberRow counterfort = haunch_part_above_water(
          rows[7], "水上部扶壁三角２", share, p[3].x, p[3].y, HaunchLegs::kWidthAndHeight);
      parts.push_back(counterfort);
      const CaissonMemberRow& haunch = rows[11];
      parts.push_back(haunch_part_above_water(haunch, "水上部前壁/扶壁2", share, p[3].x, p[3].y,
                                              HaunchLegs::kAll));
      parts.push_back(member_row("水上部前壁/扶壁2", counterfort.b, c * (1.0 - share),
                                 counterfort.h, haunch.count, -2, haunch.unit_weight, counterfort.x,
                                 counterfort.y));
    }
  }
  return parts;
}

// Member rows 1 to 16, the last marked, and their subtotal.
std::vector<CaissonMemberRow> inclined_member_rows(const datalib::WallBlock& b,
                                                   const InclinedSection& s,
                                                   const InclinedLengths& k, WaterZone zone,
                                                   PieceTableMode mode) {
  const auto& p = s.p;
  const double sn = std::sin(s.theta), cs = std::cos(s.theta), tn = std::tan(s.theta);
  const datalib::InclinedLBlockDimensions d = datalib::inclined_lblock_dimensions(b);
  const double ts = d.Ts;
  const double width = d.B, tw = d.Tw;
  const double length = d.L, tc = d.Tc, c = d.C;
  const int n = b.count_x;
  const int f = std::abs(d.Hv - ts) >= 0.0001 ? 1 : 0;
  const int m = k.bk > 0.0 && k.hk > 0.0 ? n : 0;
  const double g = lblock_concrete_weight(b, mode);
  std::vector<CaissonMemberRow> rows;
  auto add = [&](const char* name, double bb, double l, double h, int count, int divisor, double x,
                 double y) { rows.push_back(member_row(name, bb, l, h, count, divisor, g, x, y)); };
  // The inclined piece has horizontal ends: its centroid is the middle of its diagonal.
  add("前  壁  １      ", tw, length, k.s1, 1, 1, (p[1].x + k.row1_top.x) / 2,
      (p[1].y + k.row1_top.y) / 2);
  add("前  壁  ２      ", tw, length, k.s2, 1, 2, p[3].x - 2.0 / 3 * tw * cs - k.s2 * sn / 3,
      p[3].y + 2.0 / 3 * tw * sn - k.s2 * cs / 3);
  add("前  壁  ３      ", k.bw, length, k.hv, f, 2, k.bw / 3, ts + k.hv / 3);
  add("前  壁  ４      ", k.row4_width, length, k.hv, f, 2, (k.row4_width + k.bw) / 3,
      ts + 2.0 / 3 * k.hv);
  add("底  版          ", width, length, k.slab, 1, 1, width / 2, k.slab / 2);
  add("扶  壁  四角    ", k.bc - k.bk, tc, k.hc, n, 1, k.xq + (k.bc - k.bk) / 2, ts + k.hc / 2);
  add("扶  壁  三角１  ", k.bt1, tc, k.hc, n, 2, p[11].x + 2.0 / 3 * k.bt1, ts + k.hc / 3);
  add("扶  壁  三角２  ", c, tc, k.s3, n, 2, p[4].x - 2.0 / 3 * c * cs - k.s3 * sn / 3,
      p[4].y + 2.0 / 3 * c * sn - k.s3 * cs / 3);
  add("扶  壁  三角３  ", k.bk, tc, k.hk, m, 2, width - 2.0 / 3 * k.bk, ts + k.hb + k.hk / 3);
  add("扶  壁  四角２  ", k.bk, tc, k.hb, m, 1, width - k.bk / 2, ts + k.hb / 2);
  add("ﾊﾝﾁ 前壁/扶壁１ ", k.bh3, c, k.hc, 2 * n, 2, p[11].x + k.bh3 / 3 + k.hc / 2 * tn,
      ts + k.hc / 2);
  add("ﾊﾝﾁ 前壁/扶壁２ ", c, c, k.s3, 2 * n, 3, p[4].x - 0.75 * c * cs - 0.375 * k.s3 * sn,
      p[4].y + 0.75 * c * sn - 0.375 * k.s3 * cs);
  add("ﾊﾝﾁ 扶壁/底版１ ", k.bh1, c, c, 2 * n, 2, p[12].x + k.bh1 / 2, ts + c / 3);
  add("ﾊﾝﾁ 扶壁/底版２ ", k.bh2, c, c, 2 * n, 3, p[10].x + 0.625 * k.s3, ts + c / 4);
  add("ﾊﾝﾁ 前壁/底版   ", k.bh3, k.lh, c, 1, 2, p[11].x + (k.s3 + k.bh3) / 3, ts + c / 3);
  add("ﾊﾝﾁ 隅角部      ", k.bh3, c, c, 2 * n, 3, p[11].x + 0.625 * k.bh3 + 0.375 * c * tn,
      ts + 0.375 * c);
  // Rows 1 to 16 are numbered from 0 here.
  switch (zone) {
    case WaterZone::kSlab:
      for (size_t i = 0; i < rows.size(); ++i) {
        if (i != 4) rows[i].count = 0;
      }
      rows[4].mark = kGroupEndRow;
      break;
    case WaterZone::kBelowIncline:
      rows[0].count = 0;
      [[fallthrough]];
    case WaterZone::kIncline:
      rows[1].count = rows[7].count = rows[11].count = 0;
      break;
    case WaterZone::kCounterfortTop:
      rows[1].count = 0;
      break;
    case WaterZone::kFrontWallTop:
    case WaterZone::kWhole:
      break;
  }
  // In buoyancy mode the water that cuts a piece narrowing to a point above it leaves
  // that piece partly dry: the front wall's top triangle, the counterfort tops and their
  // haunch tops above P4.y, or within C of the slab top the haunches on the slab (rows
  // 13 to 16); each less its part above the water, in the rows after row 16.
  if (mode == PieceTableMode::kBuoyancy) {
    const std::vector<CaissonMemberRow> tops = top_parts_above_water(s, d.H, c, zone, rows);
    rows.insert(rows.end(), tops.begin(), tops.end());
    const std::vector<CaissonMemberRow> parts =
        slab_haunch_parts_above(s, ts, c, rows, s.water, kSlabHaunchPartsAboveWater);
    rows.insert(rows.end(), parts.begin(), parts.end());
  }
  rows.back().mark = kGroupEndRow;
  rows.push_back(subtotal_row());
  return rows;
}

// The boundary points of a layer part on the back face of the front wall and on the
// back edge (or the chamfer).
struct LayerBoundary {
  SectionPoint face;
  SectionPoint edge;
};

// The names of the haunches on the slab as the fill takes them off: whole, and their
// parts above the water or above the end of a layer (in the layer above it).
constexpr SlabHaunchNames kSlabHaunchesInTheFill = {"   ﾊﾝﾁ扶壁/底版1", "   ﾊﾝﾁ扶壁/底版2",
                                                    "    ﾊﾝﾁ前壁/底版", "       ﾊﾝﾁ隅角部"};
constexpr SlabHaunchNames kSlabHaunchesAboveTheWater = {"水上部扶壁/底版1", "水上部扶壁/底版2",
                                                        " 水上部前壁/底版", "    水上部隅角部"};
constexpr SlabHaunchNames kSlabHaunchesInTheLayerAbove = {"上層部扶壁/底版1", "上層部扶壁/底版2",
                                                          " 上層部前壁/底版", "    上層部隅角部"};

// The layer groups of the counted parts, walking down from P4.y; the last part ends at
// the slab top. A part whose levels reach into the haunches on the slab (member rows 13
// to 16, Ts ... Ts + C) takes off the fill their share between its bottom and its top:
// the haunches whole from the slab top, or their parts above its bottom, less their
// parts above its top, each at the part's own unit weight. In buoyancy mode only the
// parts below the water count, so the haunches come off as far as the member rows
// count them. A part's bottom within kLevelNoise of a level of the section is that
// level.
void add_inclined_layer_groups(const datalib::WallBlock& b, const InclinedSection& s,
                               const InclinedLengths& k, const std::vector<LBlockLayerPart>& parts,
                               std::vector<CaissonMemberRow>& rows) {
  const auto& p = s.p;
  const double tn = std::tan(s.theta);
  const datalib::InclinedLBlockDimensions d = datalib::inclined_lblock_dimensions(b);
  const double ts = d.Ts;
  const double width = d.B;
  const double length = d.L, tc = d.Tc, c = d.C;
  const int n = b.count_x;
  const std::vector<CaissonMemberRow> members(rows.begin(), rows.begin() + 16);
  // The haunches' parts above a level, named after what ends there.
  auto parts_above = [&](double level) {
    const bool water = without_noise(level - s.water) == 0.0;
    return slab_haunch_parts_above(
        s, ts, c, members, level,
        water ? kSlabHaunchesAboveTheWater : kSlabHaunchesInTheLayerAbove);
  };
  LayerBoundary top{p[14], p[15]};
  double level = p[4].y;
  for (size_t i = 0; i < parts.size(); ++i) {
    const LBlockLayerPart& part = parts[i];
    const bool last = i + 1 == parts.size();
    const double t = part.thickness;
    const double t2 = last ? ts : snapped_level(level - t, {ts, ts + c, p[16].y});
    LayerBoundary bottom{top.face, {width, t2}};
    if (last) {
      bottom.face = p[11];
    } else {
      level_crossing(t2, p[3], p[11], bottom.face);
    }
    if (level_below(p[16].y, t2) && level_below(t2, p[4].y)) {
      level_crossing(t2, p[15], p[16], bottom.edge);
    }
    if (part.counted) {
      const double g = part.unit_weight;
      auto add = [&](std::string_view name, double bb, double l, double h, int count, int divisor,
                     double x, double y) {
        rows.push_back(member_row(name, bb, l, h, count, divisor, g, x, y));
      };
      const SectionPoint bt = top.face, bb = bottom.face, et = top.edge, eb = bottom.edge;
      const double wedge = bt.x - bb.x;
      const double wk = std::abs(et.x - eb.x);
      const bool spanning = level_below(p[16].y, et.y) && level_below(eb.y, p[16].y);
      const double hk1 = spanning ? et.y - p[16].y : et.y - eb.y;
      const double hk2 = spanning ? p[16].y - eb.y : 0.0;
      const bool chamfered = wk >= 0.0001;
      add(part.name, wedge, length, t, 1, 2, bb.x + 2.0 / 3 * wedge, bb.y + t / 3);
      add(part.name, width - bt.x, length, t, 1, 1, bt.x + (width - bt.x) / 2, bb.y + t / 2);
      add("      扶壁  三角", wedge, tc, t, n, -2, bb.x + 2.0 / 3 * wedge, bb.y + t / 3);
      add("      扶壁  四角", et.x - bt.x, tc, t, n, -1, bt.x + (et.x - bt.x) / 2, bb.y + t / 2);
      add("     扶壁  三角1", wk, tc, hk1, chamfered ? n : 0, -2, et.x + wk / 3,
          spanning ? p[16].y + hk1 / 3 : eb.y + hk1 / 3);
      add("     扶壁  四角1", wk, tc, hk2, chamfered && hk2 >= 0.0001 ? n : 0, -1, et.x + wk / 2,
          spanning ? eb.y + hk2 / 2 : 0.0);
      add("    ﾊﾝﾁ前壁/扶壁", k.bh3, c, t, 2 * n, -2, bb.x + k.bh3 / 3 + t / 2 * tn,
          (bt.y + bb.y) / 2);
      // The parts above a level are counted against their haunches: taken off the fill
      // with their own sign, given back with the sign turned. The last part lists the
      // haunches whole, also where they have no size.
      if (last) {
        for (size_t j = 0; j < 4; ++j) {
          const CaissonMemberRow& h = members[12 + j];
          add(kSlabHaunchesInTheFill[j], h.b, h.l, h.h, h.count, -h.divisor, h.x, h.y);
        }
      } else {
        for (const CaissonMemberRow& h : parts_above(t2)) {
          add(h.name, h.b, h.l, h.h, h.count, h.divisor, h.x, h.y);
        }
      }
      if (last || level_below(t2, ts + c)) {
        for (const CaissonMemberRow& h : parts_above(level)) {
          add(h.name, h.b, h.l, h.h, h.count, -h.divisor, h.x, h.y);
        }
      }
      rows.back().mark = kGroupEndRow;
      rows.push_back(subtotal_row());
    }
    top = bottom;
    level = t2;
  }
}

// CHECK_L.CSV: the section points, the working dimensions and the member rows as
// they stand before the sums (local centroids). Read by nobody; a dump that cannot be
// created is left out, but one that was created is written whole or the run ends.
void write_section_dump(const datalib::WallBlock& b, const InclinedSection& s,
                        const InclinedLengths& k, const std::vector<CaissonMemberRow>& rows) {
  platform::TextWriter out = platform::create_text_file("CHECK_L.CSV");
  if (!out.is_open()) return;
  datalib::print_output(out, ",xdmy,ydmy\n");
  for (size_t i = 0; i < s.p.size(); ++i) {
    datalib::print_output(out, "%d,%1.10f,%1.10f\n", static_cast<int>(i), s.p[i].x, s.p[i].y);
  }
  datalib::print_output(out, "\n");
  datalib::print_output(out, ",wh[i],wb[i],wl[i],ws[i]\n");
  const datalib::InclinedLBlockDimensions d = datalib::inclined_lblock_dimensions(b);
  const std::array<double, 4> wh = {d.H, k.slab, d.Hv, d.H - d.Hv};
  const std::array<double, 4> wb = {d.B, d.Tw, d.Bs, k.bt1};
  // Beside the working heights and widths the dump lists the stored groups wl and ws
  // whole, in their order, the places the block does not use included.
  for (int i = 0; i < 15; ++i) {
    const bool held = i < 4;
    datalib::print_output(out, "%d,%1.10f,%1.10f,%1.10f,%1.10f\n", i, held ? wh[i] : 0.0,
                          held ? wb[i] : 0.0, held ? b.wl[i] : 0.0, held ? b.ws[i] : 0.0);
  }
  datalib::print_output(out, "\n");
  datalib::print_output(out, "名称,B,L,H,係数,個数,V,X,Y\n");
  for (const CaissonMemberRow& row : rows) {
    // The subtotal shows zeros and its count 1.
    const int divisor = row.mark == kSubtotalRow ? 0 : row.divisor;
    datalib::print_output(out, "%s,%1.10f,%1.10f,%1.10f,%d,%d,,%1.10f,%1.10f\n", row.name.c_str(),
                          row.b, row.l, row.h, divisor, row.count, row.x, row.y);
  }
  datalib::close_output_file(out);
}

}  // namespace

int write_inclined_lblock_tables(int block, ReportDocument& document, PieceTableMode mode) {
  const datalib::WallBlock& b = design.blocks[block];
  const double water = datalib::residual_water_level() - b.origin_y;
  const InclinedSection s = inclined_section(b, water);
  const WaterZone zone = water_zone(b, s, s.water, mode);
  const InclinedLengths k = inclined_lengths(b, s, zone, s.water);
  std::vector<CaissonMemberRow> rows = inclined_member_rows(b, s, k, zone, mode);
  write_section_dump(b, s, k, rows);
  // The filling lies on the slab top, whatever the water leaves of the slab.
  const double slab_top = datalib::inclined_lblock_dimensions(b).Ts;
  const std::vector<LBlockLayerPart> parts =
      lblock_layer_parts(b, s.p[4].y, s.water, mode, &slab_top);
  add_inclined_layer_groups(b, s, k, parts, rows);
  write_lblock_pages(block, document, mode, rows, MemberVolume::kFromRoundedDimensions);
  return 0;
}

double inclined_back_face_at_slab(const datalib::WallBlock& block) {
  return inclined_section(block, 0.0).p[11].x;
}

}  // namespace wallcalc
