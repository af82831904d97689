// Floating stability of caissons: the empty caisson, towed afloat, must float upright.
//
// Its weight and centre of gravity G come from the concrete members alone; the draught
// d, the centre of buoyancy KB and the waterplane's moment of inertia I give the
// metacentric height GM = I / V - (G - KB), which must reach 5 % of the draught. An
// unstable caisson gets a layer of its lowest filling material in every cell, raised
// in steps of 0.01 m until it passes or reaches the inner height of the cells (above
// the bottom slab), or a bound on the steps. A caisson whose draught reaches its height
// does not float: it fails whatever its GM, and ballast would only sink it further, so
// the search ends there. Nothing here depends on the residual water level.
#include "wallcalc/weight/floating_stability.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datalib/block_dimensions.h"
#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "datalib/rounding.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/weight/block_weight_result.h"
#include "wallcalc/weight/caisson_weight.h"

namespace wallcalc {

FloatingStabilityResult floating_stability_result{};

namespace {

using datalib::design;
using datalib::round_to_thousandth;

// The metacentric height must reach this share of the draught.
constexpr double kStabilityShareOfDraught = 0.05;
// The ballast grows by whole centimetres, up to 1000 m of it: a caisson of any height
// the condition files hold ends its search in a fraction of a second.
constexpr double kBallastStepsPerMetre = 100.0;
constexpr long long kMaxBallastSteps = 100000;
// The name column of the pages holds 16 bytes; a longer layer name is cut to it.
constexpr size_t kNameBytes = 16;

// A quotient whose divisor is 0 is taken as 0: a table of no volume has no centroid,
// and a caisson that displaces nothing gets no I / V to stand on.
double quotient(double numerator, double denominator) {
  return denominator != 0.0 ? numerator / denominator : 0.0;
}

// The waterplane of the body: the shorter side cubed times the longer, over 12.
double waterplane_inertia(double width, double length) {
  return round_to_thousandth(width >= length ? length * length * length * width / 12
                                             : width * width * width * length / 12);
}

// Computes every row's V = a·b·c / divisor · count, its height and V·y (each rounded);
// returns the sums ΣV and ΣV·y.
struct VolumeMoment {
  double volume = 0.0;
  double moment = 0.0;
};
VolumeMoment sum_volume_moments(std::vector<CaissonMemberRow>& rows) {
  VolumeMoment sum;
  for (CaissonMemberRow& row : rows) {
    row.volume = round_to_thousandth(row.b * row.l * row.h / row.divisor * row.count);
    row.y = round_to_thousandth(row.y);
    row.moment_y = round_to_thousandth(row.volume * row.y);
    sum.volume += row.volume;
    sum.moment += row.moment_y;
  }
  return sum;
}

// The table of volumes and moments of the two pages; the rows of a count of at least 1.
void write_volume_moment_table(GeneratedPage& page, const std::vector<CaissonMemberRow>& rows,
                               const VolumeMoment& sum) {
  page.line("   ┌────────┬───────────┬──┬────┬────┬─────┐");
  page.line(
      "   │  名        称  │ 形状寸法        (m)  │ 数 │ Ｖ (m$U3$Z)│ ｙ (m) │Ｖ･ｙ (m$U4$Z)│");
  page.line("   ├────────┼───────────┼──┼────┼────┼─────┤");
  for (const CaissonMemberRow& row : rows) {
    if (row.count < 1) continue;
    char divisor[16] = "     ";
    if (row.divisor != 1) std::snprintf(divisor, sizeof divisor, "x1/%1d ", std::abs(row.divisor));
    page.print("   │%-16s│%5.2fx%5.2fx%5.2f%s│%4d│%8.3f│  %6.3f│%10.3f│\n", row.name.c_str(), row.b,
               row.l, row.h, divisor, row.count, row.volume, row.y, row.moment_y);
  }
  page.line("   ├────────┼───────────┴──┼────┼────┼─────┤");
  page.print("   │       計       │                            │%8.3f│        │%10.3f│\n",
             sum.volume, sum.moment);
  page.line("   └────────┴──────────────┴────┴────┴─────┘");
}

// "FUYU0_" or "FUYU1_" and the slot: the same name in every case.
std::string floating_page_name(const char* prefix, int block) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%02d.PFM", prefix, block);
  return name;
}

// A floating state of the caisson: its draught and what the stability needs of it.
// A draught at or past the caisson's height means it does not float at all.
struct FloatingState {
  Draught draught;
  FootingDisplacement displacement;  // with footing only
  double metacentric = 0.0;          // GM
  double criterion = 0.0;            // c
  bool sinks = false;
  bool stable() const { return !sinks && metacentric >= criterion; }
};

// The caisson with its members, as the check sees it.
struct FloatingCaisson {
  std::vector<CaissonMemberRow> members;
  bool with_footing = false;
  double width = 0.0;   // B
  double length = 0.0;  // L
  double height = 0.0;  // H, from the base to the top of the walls

  const CaissonMemberRow& footing() const { return members[9]; }
  const CaissonMemberRow& footing_haunch() const { return members[10]; }

  FloatingState float_with(double weight, double gravity) const {
    FloatingState s;
    s.draught = with_footing ? compute_draught_with_footing(weight, width, length, footing(),
                                                            footing_haunch(), s.displacement)
                             : compute_draught(weight, width, length);
    s.metacentric = round_to_thousandth(quotient(s.draught.inertia, s.draught.volume) -
                                        (gravity - s.draught.buoyancy_centre));
    s.criterion = round_to_thousandth(kStabilityShareOfDraught * s.draught.draught);
    s.sinks = level_at_or_below(height, s.draught.draught);
    return s;
  }
};

// The metacentric form: I, V, G (or KG), KB, GM against the criterion c, and the
// judgement, which a caisson that does not float fails with its GM compared as it is.
void write_metacentric_form(ReportDocument& document, const FloatingState& state, double gravity) {
  const Draught& draught = state.draught;
  const double metacentric = state.metacentric;
  document.form("VXQ_KFU3.PFM");
  document.field_printf(0, "%8.3f", draught.inertia);
  document.field_printf(1, "%8.3f", draught.volume);
  document.field_printf(2, "%6.3f", gravity);
  document.field_printf(3, "%6.3f", draught.buoyancy_centre);
  document.field_printf(4, "%6.3f", metacentric);
  document.field(5, metacentric >= 0.0 ? "＞" : "＜");
  document.field_printf(6, "%6.3f", state.criterion);
  document.field(7, metacentric >= state.criterion ? "≧" : "＜");
  document.field(8, state.stable() ? "ＯＫ" : "ＯＵＴ");
}

// The page FUYU2_ of a caisson whose draught reaches its height, before its
// metacentric form: the one line that it does not float.
void write_sinking_page(ReportDocument& document, int block, const FloatingState& state,
                        double height) {
  const std::string name = floating_page_name("FUYU2_", block);
  document.form(name);
  GeneratedPage page(name);
  page.line();
  page.print("     喫水 %.3fm が函高 %.3fm に達するため浮遊しない\n", state.draught.draught,
             height);
  page.close();
}

// The draught fields that the forms of the empty and of the ballasted caisson share,
// from the given field on. Without footing: B, L, γw, d, KB, the two sides, I, V. With
// footing: the widths and heights of the footing and its haunch (a10, c10, a11, c11),
// L, γw, B, d, their lengths (b10, b11), the three displaced volumes with their
// centroids and moments, their sums, KB, the two sides, I. The sides come B first when
// B >= L; the forms of the empty caisson name that order in a field before them.
void write_draught_fields(ReportDocument& document, int field, const FloatingCaisson& caisson,
                          const FloatingState& state, bool names_side_order) {
  const double water = design.conditions.water_unit_weight;
  const Draught& d = state.draught;
  const bool width_first = caisson.width >= caisson.length;
  auto sides = [&] {
    if (names_side_order) document.field(field++, width_first ? "Ｂ･Ｌ" : "Ｌ･Ｂ");
    document.field_printf(field++, "%6.3f", width_first ? caisson.width : caisson.length);
    document.field_printf(field++, "%6.3f", width_first ? caisson.length : caisson.width);
  };
  if (!caisson.with_footing) {
    document.field_printf(field++, "%6.3f", caisson.width);
    document.field_printf(field++, "%6.3f", caisson.length);
    document.field_printf(field++, "%6.3f", water);
    document.field_printf(field++, "%6.3f", d.draught);
    document.field_printf(field++, "%6.3f", d.buoyancy_centre);
    sides();
    document.field_printf(field++, "%8.3f", d.inertia);
    document.field_printf(field++, "%8.3f", d.volume);
    return;
  }
  const CaissonMemberRow& footing = caisson.footing();
  const CaissonMemberRow& haunch = caisson.footing_haunch();
  const FootingDisplacement& v = state.displacement;
  document.field_printf(field++, "%5.2f", footing.b);
  document.field_printf(field++, "%5.2f", footing.h);
  document.field_printf(field++, "%5.2f", haunch.b);
  document.field_printf(field++, "%5.2f", haunch.h);
  document.field_printf(field++, "%6.3f", caisson.length);
  document.field_printf(field++, "%6.3f", water);
  document.field_printf(field++, "%6.3f", caisson.width);
  document.field_printf(field++, "%6.3f", d.draught);
  document.field_printf(field++, "%6.3f", footing.l);
  document.field_printf(field++, "%6.3f", haunch.l);
  for (int k = 0; k < 3; ++k) {
    document.field_printf(field++, "%8.3f", v.volume[k]);
    document.field_printf(field++, "%8.3f", v.centroid[k]);
    document.field_printf(field++, "%10.3f", v.moment[k]);
  }
  document.field_printf(field++, "%8.3f", v.total_volume);
  document.field_printf(field++, "%10.3f", v.total_moment);
  document.field_printf(field++, "%6.3f", d.buoyancy_centre);
  sides();
  document.field_printf(field++, "%8.3f", d.inertia);
}

// The rows of a ballast of height h in every cell: the cells less the haunches inside
// them. Below the haunch size hv the ballast meets the haunches only with legs h, and
// the cells shrink by 2 (hv - h); every haunch row takes hv, the horizontal ones too.
std::vector<CaissonMemberRow> ballast_rows(const datalib::WallBlock& b, int layer, double h) {
  const int nx = b.count_x, ny = b.count_y;
  const datalib::CaissonDimensions dims = datalib::caisson_dimensions(b);
  const double hv = dims.C;
  const double tb = dims.Tb;
  const double e = hv > h ? hv - h : 0.0;
  const double leg = hv - e;
  const auto across = group_equal_spans(std::span<const double>(b.spans_x.data(), nx));
  const auto along = group_equal_spans(std::span<const double>(b.spans_y.data(), ny));
  const std::vector<CellKind> kinds = combine_span_groups(across, along);
  const std::string name = cut_name(b.layer_name[layer], kNameBytes);
  std::vector<CaissonMemberRow> rows;
  auto add = [&](std::string_view row_name, double a, double bb, double c, int count, int divisor,
                 double height) {
    rows.push_back(member_row(row_name, a, bb, c, count, divisor, 0.0, 0.0, height));
  };
  for (size_t i = 0; i < kinds.size(); ++i) {
    add(i == 0 ? std::string_view(name) : "", kinds[i].across - 2 * e, kinds[i].along - 2 * e, h,
        kinds[i].count, 1, h / 2 + tb);
  }
  for (size_t i = 0; i < across.size(); ++i) {
    add(i == 0 ? "    水平横ハンチ" : "", across[i].span - 2 * hv, leg, leg,
        ny * across[i].count * 2, -2, leg / 3 + tb);
  }
  for (size_t i = 0; i < along.size(); ++i) {
    add(i == 0 ? "    水平縦ハンチ" : "", leg, along[i].span - 2 * hv, leg, nx * along[i].count * 2,
        -2, leg / 3 + tb);
  }
  add("      垂直ハンチ", leg, leg, h, nx * ny * 4, -2, h / 2 + tb);
  add("    隅角部ハンチ", leg, leg, leg, nx * ny * 4, -3,
      switches.keson_switch != 0 ? leg * 3 / 8 + tb : leg / 3 + tb);
  return rows;
}

}  // namespace

Draught compute_draught(double weight, double width, double length) {
  const double water = design.conditions.water_unit_weight;
  Draught d;
  d.draught = round_to_thousandth(weight / (width * length * water));
  d.buoyancy_centre = round_to_thousandth(d.draught / 2);
  d.inertia = waterplane_inertia(width, length);
  d.volume = round_to_thousandth(width * length * d.draught);
  return d;
}

// The footings displace water as they stand, one or two of them as the members count.
Draught compute_draught_with_footing(double weight, double width, double length,
                                     const CaissonMemberRow& footing,
                                     const CaissonMemberRow& footing_haunch,
                                     FootingDisplacement& displacement) {
  const double water = design.conditions.water_unit_weight;
  const int footings = footing.count;
  const CaissonMemberRow& f = footing;
  const CaissonMemberRow& fh = footing_haunch;
  Draught d;
  d.draught =
      round_to_thousandth((weight - footings * length * water * (f.b * f.h + 0.5 * fh.b * fh.h)) /
                          (width * length * water));
  FootingDisplacement& v = displacement;
  v.volume = {width * length * d.draught, f.b * f.l * f.h * footings,
              fh.b * fh.l * fh.h * 0.5 * footings};
  v.centroid = {round_to_thousandth(d.draught / 2), f.y, fh.y};
  v.total_volume = v.volume[0] + v.volume[1] + v.volume[2];
  v.total_moment = 0.0;
  for (int k = 0; k < 3; ++k) {
    v.moment[k] = round_to_thousandth(v.volume[k] * v.centroid[k]);
    v.total_moment += v.moment[k];
  }
  d.buoyancy_centre = round_to_thousandth(quotient(v.total_moment, v.total_volume));
  d.inertia = waterplane_inertia(width, length);
  d.volume = v.total_volume;
  return d;
}

int compute_floating_stability(int block, ReportDocument& document) {
  const datalib::WallBlock& b = design.blocks[block];
  const datalib::CaissonDimensions dims = datalib::caisson_dimensions(b);
  FloatingCaisson caisson{build_caisson_members(block).rows,
                          datalib::footing_count(datalib::caisson_footing(b)) > 0, dims.B, dims.L,
                          dims.H};
  const double concrete = b.unit_weight;
  // The lowest filling layer is the ballast; without layers there is none to add.
  const int layer = b.layer_count - 1;
  const double ballast_weight = layer >= 0 ? b.layer_weight_above[layer] : 0.0;

  const VolumeMoment members = sum_volume_moments(caisson.members);
  {
    const std::string name = floating_page_name("FUYU0_", block);
    document.form(name);
    GeneratedPage page(name);
    page.line();
    page.line();
    page.print("    《%s》\n", b.name.c_str());
    write_volume_moment_table(page, caisson.members, members);
    page.close();
  }
  const double weight = round_to_thousandth(members.volume * concrete);
  const double gravity = round_to_thousandth(quotient(members.moment, members.volume));

  const FloatingState empty = caisson.float_with(weight, gravity);
  document.form(caisson.with_footing ? "VXQ_KFU2.PFM" : "VXQ_KFU1.PFM");
  document.field_printf(0, "%8.3f", members.volume);
  document.field_printf(1, "%6.3f", concrete);
  document.field_printf(2, "%9.3f", weight);
  document.field_printf(3, "%8.3f", members.moment);
  document.field_printf(4, "%6.3f", gravity);
  write_draught_fields(document, 5, caisson, empty, true);
  if (empty.sinks) write_sinking_page(document, block, empty, caisson.height);
  write_metacentric_form(document, empty, gravity);

  floating_stability_result = {empty.draught.draught, 0.0, ballast_weight};
  if (empty.stable() || empty.sinks || layer < 0) return 0;

  // The search ends at the first height that passes, that sinks the caisson, that fills
  // the cells or that reaches the bound of its steps: a filling too light to stabilise
  // the caisson would otherwise not stop it in any time.
  const double inner_height = dims.H - dims.Tb;
  double h = 0.0;
  std::vector<CaissonMemberRow> rows;
  VolumeMoment ballast;
  double ballast_total = 0.0, ballast_moment = 0.0, gravity_ballasted = 0.0;
  FloatingState state;
  for (long long step = 1;; ++step) {
    h = step / kBallastStepsPerMetre;
    rows = ballast_rows(b, layer, h);
    ballast = sum_volume_moments(rows);
    ballast_total = round_to_thousandth(ballast.volume * ballast_weight);
    ballast_moment = round_to_thousandth(quotient(ballast_total * ballast.moment, ballast.volume));
    const double total = weight + ballast_total;
    gravity_ballasted = round_to_thousandth(
        quotient(weight * quotient(members.moment, members.volume) + ballast_moment, total));
    state = caisson.float_with(total, gravity_ballasted);
    if (state.stable() || state.sinks || level_at_or_below(inner_height, h) ||
        step >= kMaxBallastSteps) {
      break;
    }
  }

  const std::string& layer_name = b.layer_name[layer];
  {
    const std::string name = floating_page_name("FUYU1_", block);
    document.form(name);
    GeneratedPage page(name);
    page.line();
    page.line();
    page.print("    〈%sの体積及びモーメント〉\n", layer_name.c_str());
    page.line();
    page.print("     不安定であるため %5.2fm %sを投入する\n", h, layer_name.c_str());
    write_volume_moment_table(page, rows, ballast);
    page.line();
    page.print("     中詰め材重量  Ｗ$SN$Z ＝ %8.3f x %6.3f                   ＝ %9.3f (kN/函)\n",
               ballast.volume, ballast_weight, ballast_total);
    page.line();
    page.print("     中詰め材ﾓｰﾒﾝﾄ Ｍ$SN$Z ＝ %9.3fx%8.3f/%8.3f         ＝ %9.3f (kN･m)\n",
               ballast_total, ballast.moment, ballast.volume, ballast_moment);
    page.close();
  }
  const double total = weight + ballast_total;
  document.form(caisson.with_footing ? "VXQ_KFU6.PFM" : "VXQ_KFU5.PFM");
  document.field_printf(0, "%9.3f", weight);
  document.field_printf(1, "%9.3f", ballast_total);
  document.field_printf(2, "%9.3f", total);
  document.field_printf(3, "%8.3f", members.moment);
  document.field_printf(4, "%8.3f", members.volume);
  document.field_printf(5, "%9.3f", ballast_moment);
  document.field_printf(6, "%6.3f", gravity_ballasted);
  write_draught_fields(document, 7, caisson, state, false);
  if (state.sinks) write_sinking_page(document, block, state, caisson.height);
  write_metacentric_form(document, state, gravity_ballasted);
  floating_stability_result = {state.draught.draught, h, ballast_weight};
  return 0;
}

int write_floating_stability_chapter(ReportDocument& document) {
  bool any = false;
  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    if (datalib::block_kind(design.blocks[block]) != datalib::BlockKind::kCaisson ||
        !block_participates(block)) {
      continue;
    }
    if (!any) document.page_form("VXQ_KFU0.PFM");
    any = true;
    compute_floating_stability(block, document);
  }
  return any ? 0 : -1;
}

}  // namespace wallcalc
