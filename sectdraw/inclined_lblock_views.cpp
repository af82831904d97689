// Views of the L-shaped block with an inclined front wall.
//
// The section is the first twelve stored outline points, moved to the block origin;
// the side view and the plan take their levels and widths from those points (xk, yk
// below are section point k). The front face leans back from the vertical by
// theta = atan2(Bs, H - Hv): the set-back of its top over the height of its inclined
// part, above its vertical foot; the wall's thickness is dimensioned square to it.
#include "sectdraw/inclined_lblock_views.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The aligned dimension of the wall thickness and its haunch, square to the wall: the
// arrow across the wall from M on its front face to E on its back face, the leader on
// to F on the haunch line, and the two labels, written along the arrow (angle
// 360 - theta). The haunch label C stands outside past F over an arrow that points
// back at F; the thickness label Tw stands centred over its arrow, or, where the wall
// is drawn thinner than the label, outside in front of the wall over an arrow that
// points at M, as C's does at F. Both labels keep clear of the texts placed before and
// of the lines drawn: where they would not, the whole dimension moves along the wall
// (its thickness is the same all along its inclined part) by the least that clears
// them.

// Sheet geometry of the rotated labels.
struct Vec {
  double x = 0.0, y = 0.0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
using Quad = std::array<Vec, 4>;

// The part of a text's box from f0 to f1 of its length and g0 to g1 of its height.
Quad text_part(Vec ref, Vec along, Vec up, double length, double height, double f0, double f1,
               double g0, double g1) {
  const auto at = [&](double f, double g) {
    return ref + (f * length) * along + (g * height) * up;
  };
  return {at(f0, g0), at(f1, g0), at(f1, g1), at(f0, g1)};
}

// Separating axes: whether the insides of two convex quadrilaterals meet.
bool quads_overlap(const Quad& a, const Quad& b) {
  for (const Quad* q : {&a, &b}) {
    for (size_t k = 0; k < 4; ++k) {
      const Vec p = (*q)[k], r = (*q)[(k + 1) % 4];
      const Vec normal{r.y - p.y, p.x - r.x};
      if (normal.x == 0.0 && normal.y == 0.0) continue;  // a side of no length
      double a_min = 1e300, a_max = -1e300, b_min = 1e300, b_max = -1e300;
      for (const Vec& c : a) {
        a_min = std::min(a_min, dot(normal, c));
        a_max = std::max(a_max, dot(normal, c));
      }
      for (const Vec& c : b) {
        b_min = std::min(b_min, dot(normal, c));
        b_max = std::max(b_max, dot(normal, c));
      }
      if (a_max <= b_min || b_max <= a_min) return false;
    }
  }
  return true;
}

// Whether the segment comes into the quadrilateral: as a quadrilateral of no width.
bool segment_meets(const SheetSegment& s, const Quad& q) {
  if (s.x1 == s.x2 && s.y1 == s.y2) return false;  // no line
  const Vec a{double(s.x1), double(s.y1)}, b{double(s.x2), double(s.y2)};
  return quads_overlap({a, b, b, a}, q);
}

// The point of the quadrilateral's sides nearest to p.
Vec closest_on(const Quad& q, Vec p) {
  Vec best = q[0];
  double best_distance = 1e300;
  for (size_t k = 0; k < 4; ++k) {
    const Vec a = q[k], b = q[(k + 1) % 4];
    const Vec ab{b.x - a.x, b.y - a.y};
    const double length2 = dot(ab, ab);
    const double t =
        length2 > 0 ? std::clamp(dot({p.x - a.x, p.y - a.y}, ab) / length2, 0.0, 1.0) : 0.0;
    const Vec on = a + t * ab;
    const double distance = std::hypot(on.x - p.x, on.y - p.y);
    if (distance < best_distance) {
      best_distance = distance;
      best = on;
    }
  }
  return best;
}

// A placed text's box, less the glyphs' margins (3 % along, 10 % across).
Quad glyphs_of(const TextBox& t) {
  const double w = t.x1 - t.x0, h = t.y1 - t.y0;
  const double mx = (t.vertical ? 0.1 : 0.03) * w, my = (t.vertical ? 0.03 : 0.1) * h;
  return {Vec{t.x0 + mx, t.y0 + my}, Vec{t.x1 - mx, t.y0 + my}, Vec{t.x1 - mx, t.y1 - my},
          Vec{t.x0 + mx, t.y1 - my}};
}

// One aligned label: its reference point and its text, 50 high, along the arrow.
struct AlignedLabel {
  int x = 0, y = 0;
  std::string text;
};

// Where a label of the aligned dimension stands. The thickness label: centred over
// its arrow, or outside in front of the wall over an arrow that points at M. The
// haunch label: outside past F over an arrow that points back at F. Either, where
// none of that is clear: at the nearest clear place, on a leader from the middle of
// its span.
enum class AlignedPlace { kCentred, kOutside, kOnLeader };

struct AlignedDimension {
  SheetPoint M, E, F;
  AlignedLabel wall, haunch;
  AlignedPlace wall_place = AlignedPlace::kCentred;
  AlignedPlace haunch_place = AlignedPlace::kOutside;
  int haunch_gap = 0;  // from F to an outside haunch label
  // The arrow or leader of each label (none for a centred thickness label).
  SheetSegment wall_line, haunch_line;
};

class AlignedLayout {
 public:
  // The labels as the viewer draws them, at the angle written (whole degrees).
  explicit AlignedLayout(int angle)
      : along_{std::cos(angle * std::numbers::pi / 180.0),
               -std::sin(angle * std::numbers::pi / 180.0)},
        up_{-std::sin(angle * std::numbers::pi / 180.0),
            -std::cos(angle * std::numbers::pi / 180.0)} {}

  Quad glyphs(const AlignedLabel& l) const { return part(l, 0.03, 0.97, 0.1, 0.9); }
  Quad middle(const AlignedLabel& l) const { return part(l, 0.05, 0.95, 0.15, 0.85); }
  Quad whole(const AlignedLabel& l) const { return part(l, 0.0, 1.0, 0.0, 1.0); }

  // The label's box on the sheet as placed texts keep it: the box round its corners.
  TextBox bounding_box(const AlignedLabel& l) const {
    const Quad q = whole(l);
    TextBox box{int(std::floor(q[0].x)), int(std::floor(q[0].y)), int(std::ceil(q[0].x)),
                int(std::ceil(q[0].y)), false};
    for (const Vec& c : q) {
      box.x0 = std::min(box.x0, int(std::floor(c.x)));
      box.y0 = std::min(box.y0, int(std::floor(c.y)));
      box.x1 = std::max(box.x1, int(std::ceil(c.x)));
      box.y1 = std::max(box.y1, int(std::ceil(c.y)));
    }
    return box;
  }

  // Whether the label stands clear: inside the frame, off every placed text, and no
  // line drawn through its middle (through any of its box, for a label moved from its
  // usual place, so that it does not stand pressed against a line).
  bool clear(const AlignedLabel& l, bool moved) const {
    for (const Vec& c : whole(l)) {
      if (c.x < kFrameLeft || c.x > kFrameRight || c.y < kTitleStripBottom || c.y > kFrameBottom)
        return false;
    }
    const Quad g = glyphs(l), m = moved ? whole(l) : middle(l);
    for (const TextBox& t : drawing.placed_texts) {
      if (quads_overlap(g, glyphs_of(t))) return false;
    }
    for (const SheetSegment& line : drawing.placed_lines) {
      if (segment_meets(line, m)) return false;
    }
    return true;
  }

 private:
  Quad part(const AlignedLabel& l, double f0, double f1, double g0, double g1) const {
    const double length = static_cast<double>(l.text.size()) * kTextUnit / 2.0;
    return text_part({double(l.x), double(l.y)}, along_, up_, length, kTextUnit, f0, f1, g0, g1);
  }
  Vec along_, up_;
};

constexpr int kArrowHead = 35;  // head length and width of the aligned arrows
constexpr int kArrowWidth = 20;
constexpr int kLabelLift = 10;        // 0.2T: a label's baseline above its arrow
constexpr int kOutsideGap = 40;       // from the arrow's tip to an outside label
constexpr int kTailPastLabel = 45;    // an outside arrow's tail lies 5 past its label
constexpr int kMoveStep = 10;         // the dimension moves along the wall in steps of 0.2T
constexpr int kLeaderReach = 300;     // 6T: how far a label on a leader may stand
constexpr int kLeaderClearance = 20;  // 0.4T: a label on a leader from other texts
constexpr int kCrossingCost = 150;    // 3T: a drawn line crossed by a leader
constexpr double kAlongFace = 0.866;  // cos 30 degrees
constexpr int kMovedClearance = 10;   // 0.2T: a moved label's lines from other texts

void draw_wall_thickness(const datalib::InclinedLBlockDimensions& d, datalib::DrawingFile& out) {
  const double theta = std::atan2(d.Bs, d.H - d.Hv);
  const double c = std::cos(theta), s = std::sin(theta);
  const int angle = 360 - whole(theta * 180.0 / std::numbers::pi);
  const ViewExtent& v = drawing.section_view;
  const auto sheet = [&v](double x, double y) { return map_point(v, v.min_x, v.min_y, x, y); };
  const double mx = (px(1) + px(2)) / 2, my = (py(1) + py(2)) / 2;
  const double ex = mx + d.Tw * c, ey = my - d.Tw * s;
  const double fx = ex + d.C * c, fy = ey - d.C * s;
  const SheetPoint M0 = sheet(mx, my), E0 = sheet(ex, ey), F0 = sheet(fx, fy);
  constexpr int kLabelSize = 50;
  const std::string wall = format_span_label("%1.2f", d.Tw);
  const std::string haunch = format_span_label("%1.2f", d.C);
  const double lw = whole(static_cast<double>(wall.size()) * kTextUnit * 0.5);
  const int lw2 = whole(static_cast<double>(haunch.size()) * kTextUnit * 0.5);
  const AlignedLayout layout(angle);
  const Vec across{c, s}, up{s, -c};  // on the sheet: square to the wall, up along it

  // The dimension moved by `shift` along the wall (up its face).
  const auto moved = [&](int shift) {
    const SheetPoint by{whole(shift * s), -whole(shift * c)};
    AlignedDimension a;
    a.M = {M0.x + by.x, M0.y + by.y};
    a.E = {E0.x + by.x, E0.y + by.y};
    a.F = {F0.x + by.x, F0.y + by.y};
    return a;
  };
  // A label on a leader: at `at` (across the wall and up it) from the middle of its
  // span, the leader from that middle to the nearest point of the label's box.
  const auto on_leader = [&](AlignedLabel& label, SheetSegment& leader, SheetPoint p, SheetPoint q,
                             Vec at, const std::string& text) {
    const Vec middle{(p.x + q.x) / 2.0, (p.y + q.y) / 2.0};
    const Vec ref = middle + at.x * across + at.y * up;
    label = {whole(ref.x), whole(ref.y), text};
    const Vec end = closest_on(layout.whole(label), middle);
    leader = {whole(middle.x), whole(middle.y), whole(end.x), whole(end.y)};
  };
  const auto place_wall = [&](AlignedDimension& a, AlignedPlace where, int gap, Vec at = {}) {
    a.wall_place = where;
    switch (where) {
      case AlignedPlace::kCentred:
        a.wall = {whole((a.M.x + a.E.x) / 2.0 + kLabelLift * s - lw / 2 * c),
                  whole((a.M.y + a.E.y) / 2.0 - kLabelLift * c - lw / 2 * s), wall};
        break;
      case AlignedPlace::kOutside: {
        a.wall = {whole(a.M.x + kLabelLift * s - (gap + lw) * c),
                  whole(a.M.y - kLabelLift * c - (gap + lw) * s), wall};
        const int tail = gap - kOutsideGap + lw + kTailPastLabel;
        a.wall_line = {a.M.x - whole(c * tail), a.M.y - whole(s * tail), a.M.x, a.M.y};
        break;
      }
      case AlignedPlace::kOnLeader:
        on_leader(a.wall, a.wall_line, a.M, a.E, at, wall);
        break;
    }
  };
  const auto place_haunch = [&](AlignedDimension& a, AlignedPlace where, int gap, Vec at = {}) {
    a.haunch_place = where;
    a.haunch_gap = gap;
    if (where == AlignedPlace::kOnLeader)
      return on_leader(a.haunch, a.haunch_line, a.E, a.F, at, haunch);
    const int tail = gap - kOutsideGap + lw2 + kTailPastLabel;
    a.haunch_line = {a.F.x + whole(c * tail), a.F.y + whole(s * tail), a.F.x, a.F.y};
    a.haunch = {whole(a.F.x + kLabelLift * s + gap * c), whole(a.F.y - kLabelLift * c + gap * s),
                haunch};
  };

  // Clear: each label clear of the texts placed before and of the lines drawn, its
  // arrows and leader through no placed text (a moved label's arrow or leader passing
  // no nearer than 0.2T), and the two labels and their lines clear of each other.
  const auto lines_clear = [](std::initializer_list<SheetSegment> lines, bool moved) {
    for (const SheetSegment& line : lines) {
      if (meets_placed_text(line, moved ? kMovedClearance : 0)) return false;
    }
    return true;
  };
  const auto wall_clear = [&](const AlignedDimension& a) {
    const bool moved = a.wall_place != AlignedPlace::kCentred;
    return layout.clear(a.wall, moved) &&
           lines_clear({{a.M.x, a.M.y, a.E.x, a.E.y}, a.wall_line}, moved);
  };
  const auto haunch_clear = [&](const AlignedDimension& a) {
    const bool moved = a.haunch_place == AlignedPlace::kOnLeader || a.haunch_gap > kOutsideGap;
    return layout.clear(a.haunch, moved) &&
           lines_clear({{a.E.x, a.E.y, a.F.x, a.F.y}, a.haunch_line}, moved);
  };
  const auto apart = [&](const AlignedDimension& a) {
    const SheetSegment wall_lines[] = {{a.M.x, a.M.y, a.E.x, a.E.y}, a.wall_line};
    const SheetSegment haunch_lines[] = {{a.E.x, a.E.y, a.F.x, a.F.y}, a.haunch_line};
    if (quads_overlap(layout.glyphs(a.wall), layout.glyphs(a.haunch))) return false;
    for (const SheetSegment& line : wall_lines) {
      if (segment_meets(line, layout.middle(a.haunch))) return false;
    }
    for (const SheetSegment& line : haunch_lines) {
      if (segment_meets(line, layout.middle(a.wall))) return false;
    }
    return true;
  };

  // How far the dimension may move either way: M stays on the inclined part of the
  // front face, E on the back face above the haunch, F on the haunch line.
  const auto reach = [&](SheetPoint from, double lo_x, double lo_y, double hi_x, double hi_y) {
    const SheetPoint lo = sheet(lo_x, lo_y), hi = sheet(hi_x, hi_y);
    return std::pair{dot(up, {double(lo.x - from.x), double(lo.y - from.y)}),
                     dot(up, {double(hi.x - from.x), double(hi.y - from.y)})};
  };
  double lowest = -1e300, highest = 1e300;
  for (auto [lo, hi] :
       {reach(M0, px(1), py(1), px(2), py(2)), reach(E0, px(9), py(9), px(3), py(3)),
        reach(F0, px(10), py(10), px(4), py(4))}) {
    lowest = std::max(lowest, lo);
    highest = std::min(highest, hi);
  }
  std::vector<int> shifts{0};
  for (int k = kMoveStep; k <= highest || -k >= lowest; k += kMoveStep) {
    if (k <= highest) shifts.push_back(k);
    if (-k >= lowest) shifts.push_back(-k);
  }

  // The place that moves the labels least: the least shift along the wall plus the
  // lengthening of the outside arrows, a label further out than the usual 40 where
  // the room next to the wall is taken (in front by the chain left of the section,
  // behind by the back of a narrow block). The thickness label stands centred
  // wherever that is clear (unless the wall is drawn thinner than the label), else
  // outside.
  const bool thin = std::hypot(E0.x - M0.x, E0.y - M0.y) < lw;
  const int front_room = M0.x - kFrameLeft, back_room = kFrameRight - F0.x;
  // The nearest clear outside place of the haunch label (clear of the thickness label
  // too, when that is placed), or -1.
  const auto haunch_gap_of = [&](AlignedDimension a, bool with_wall) {
    for (int gap = kOutsideGap; gap <= back_room; gap += kMoveStep) {
      place_haunch(a, AlignedPlace::kOutside, gap);
      if (haunch_clear(a) && (!with_wall || apart(a))) return gap;
    }
    return -1;
  };
  // The clear place on a leader, within 6T of the middle of the label's span, whose
  // leader crosses the fewest drawn lines (each counting as 3T of length) and is the
  // shortest: first among the places that keep 0.4T from every other text, then
  // among any.
  const auto nearest_on_leader = [&](const AlignedDimension& a, auto place, auto leader_of,
                                     auto label_of, auto is_clear,
                                     std::initializer_list<SheetSegment> also_crossed,
                                     bool other_placed) {
    const auto crossings = [&](const SheetSegment& l) {
      int n = 0;
      for (const SheetSegment& line : drawing.placed_lines) n += lines_cross(l, line) ? 1 : 0;
      for (const SheetSegment& line : also_crossed) n += lines_cross(l, line) ? 1 : 0;
      return n;
    };
    const auto keeps_off_texts = [&](const AlignedDimension& b) {
      const Quad q = layout.whole(label_of(b));
      const auto near = [&](const TextBox& t) {
        const TextBox r{t.x0 - kLeaderClearance, t.y0 - kLeaderClearance, t.x1 + kLeaderClearance,
                        t.y1 + kLeaderClearance, t.vertical};
        return quads_overlap(q, {Vec{double(r.x0), double(r.y0)}, Vec{double(r.x1), double(r.y0)},
                                 Vec{double(r.x1), double(r.y1)}, Vec{double(r.x0), double(r.y1)}});
      };
      for (const TextBox& t : drawing.placed_texts) {
        if (near(t)) return false;
      }
      // And off the other label of the dimension, when that is placed before it.
      const AlignedLabel& other = &label_of(b) == &b.wall ? b.haunch : b.wall;
      return !other_placed || !near(layout.bounding_box(other));
    };
    std::optional<AlignedDimension> best;
    for (const bool tidy : {true, false}) {
      double least = 0.0;
      for (int p = -kLeaderReach; p <= kLeaderReach; p += kMoveStep) {
        for (int q = -kLeaderReach; q <= kLeaderReach; q += kMoveStep) {
          AlignedDimension b = a;
          place(b, Vec{double(p), double(q)});
          const SheetSegment& l = leader_of(b);
          // A leader leaves the wall at 30 degrees or more to its faces, not along
          // them between the faces.
          const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
          if (std::abs(dot(up, {double(l.x2 - l.x1), double(l.y2 - l.y1)})) > kAlongFace * length)
            continue;
          const double cost = std::hypot(l.x2 - l.x1, l.y2 - l.y1) + kCrossingCost * crossings(l);
          if ((best && cost >= least) || !is_clear(b) || (tidy && !keeps_off_texts(b))) continue;
          best = b;
          least = cost;
        }
      }
      if (best) break;
    }
    return best;
  };
  AlignedDimension chosen = moved(0);
  place_wall(chosen, thin ? AlignedPlace::kOutside : AlignedPlace::kCentred, kOutsideGap);
  place_haunch(chosen, AlignedPlace::kOutside, kOutsideGap);
  bool found = false;
  for (const AlignedPlace where : {AlignedPlace::kCentred, AlignedPlace::kOutside}) {
    if (where == AlignedPlace::kCentred && thin) continue;
    int best = -1;
    for (int shift : shifts) {
      if (best >= 0 && std::abs(shift) >= best) break;
      AlignedDimension a = moved(shift);
      int wall_gap = kOutsideGap;
      place_wall(a, where, wall_gap);
      while (!wall_clear(a) && where == AlignedPlace::kOutside && wall_gap < front_room) {
        place_wall(a, where, wall_gap += kMoveStep);
      }
      if (!wall_clear(a)) continue;
      const int haunch_gap = haunch_gap_of(a, true);
      if (haunch_gap < 0) continue;
      const int cost = std::abs(shift) + (wall_gap - kOutsideGap) + (haunch_gap - kOutsideGap);
      if (best < 0 || cost < best) {
        best = cost;
        place_haunch(a, AlignedPlace::kOutside, haunch_gap);
        chosen = a;
      }
    }
    found = best >= 0;
    if (found) break;
  }
  // Where no place along the wall leaves the labels room (a short inclined part
  // beside the chain's label, or a small section), the haunch label stands at its
  // nearest clear place past F, else on a leader, and then the thickness label on a
  // leader; where the haunch label takes the only place the thickness label could
  // have, the thickness label goes first. The dimension stays where it is unless
  // neither order finds both labels a place there; then it moves along the wall by
  // the least that does.
  for (size_t k = 0; !found && k < shifts.size(); ++k) {
    AlignedDimension a = moved(shifts[k]);
    const int haunch_gap = haunch_gap_of(a, false);
    std::optional<AlignedDimension> haunch_placed = a;
    if (haunch_gap >= 0) {
      place_haunch(*haunch_placed, AlignedPlace::kOutside, haunch_gap);
    } else {
      haunch_placed = nearest_on_leader(
          a, [&](AlignedDimension& b, Vec at) { place_haunch(b, AlignedPlace::kOnLeader, 0, at); },
          [](const AlignedDimension& b) { return b.haunch_line; },
          [](const AlignedDimension& b) -> const AlignedLabel& { return b.haunch; }, haunch_clear,
          {}, false);
    }
    std::optional<AlignedDimension> both;
    if (haunch_placed) {
      both = nearest_on_leader(
          *haunch_placed,
          [&](AlignedDimension& b, Vec at) { place_wall(b, AlignedPlace::kOnLeader, 0, at); },
          [](const AlignedDimension& b) { return b.wall_line; },
          [](const AlignedDimension& b) -> const AlignedLabel& { return b.wall; },
          [&](const AlignedDimension& b) { return wall_clear(b) && apart(b); },
          {{haunch_placed->E.x, haunch_placed->E.y, haunch_placed->F.x, haunch_placed->F.y},
           haunch_placed->haunch_line},
          true);
    }
    if (!both) {
      const std::optional<AlignedDimension> wall_placed = nearest_on_leader(
          a, [&](AlignedDimension& b, Vec at) { place_wall(b, AlignedPlace::kOnLeader, 0, at); },
          [](const AlignedDimension& b) { return b.wall_line; },
          [](const AlignedDimension& b) -> const AlignedLabel& { return b.wall; }, wall_clear, {},
          false);
      if (wall_placed) {
        AlignedDimension b = *wall_placed;
        for (int gap = kOutsideGap; gap <= back_room && !both; gap += kMoveStep) {
          place_haunch(b, AlignedPlace::kOutside, gap);
          if (haunch_clear(b) && apart(b)) both = b;
        }
        if (!both) {
          both = nearest_on_leader(
              *wall_placed,
              [&](AlignedDimension& c, Vec at) { place_haunch(c, AlignedPlace::kOnLeader, 0, at); },
              [](const AlignedDimension& c) { return c.haunch_line; },
              [](const AlignedDimension& c) -> const AlignedLabel& { return c.haunch; },
              [&](const AlignedDimension& c) { return haunch_clear(c) && apart(c); },
              {{a.M.x, a.M.y, a.E.x, a.E.y}, wall_placed->wall_line}, true);
        }
      }
    }
    if (both) {
      chosen = *both;
      found = true;
    }
  }
  const AlignedDimension& a = chosen;

  out.arrow_unpadded_head(a.M.x, a.M.y, a.E.x, a.E.y, kArrowHead, kArrowWidth, 2);
  const SheetSegment& w = a.wall_line;
  switch (a.wall_place) {
    case AlignedPlace::kCentred:
      break;
    case AlignedPlace::kOutside:
      out.arrow_unpadded_head(w.x1, w.y1, w.x2, w.y2, kArrowHead, kArrowWidth, 1);
      break;
    case AlignedPlace::kOnLeader:
      out.line(w.x1, w.y1, w.x2, w.y2, 0, 1);
      break;
  }
  out.text(a.wall.x, a.wall.y, kLabelSize, kLabelSize, angle, a.wall.text);
  out.line(a.E.x, a.E.y, a.F.x, a.F.y, 0, 1);
  const SheetSegment& h = a.haunch_line;
  if (a.haunch_place == AlignedPlace::kOutside) {
    out.arrow_unpadded_head(h.x1, h.y1, h.x2, h.y2, kArrowHead, kArrowWidth, 1);
  } else {
    out.line(h.x1, h.y1, h.x2, h.y2, 0, 1);
  }
  out.text(a.haunch.x, a.haunch.y, kLabelSize, kLabelSize, angle, a.haunch.text);
  drawing.placed_lines.insert(drawing.placed_lines.end(),
                              {{a.M.x, a.M.y, a.E.x, a.E.y}, {a.E.x, a.E.y, a.F.x, a.F.y}, h});
  if (a.wall_place != AlignedPlace::kCentred) drawing.placed_lines.push_back(w);
  drawing.placed_texts.push_back(layout.bounding_box(a.wall));
  drawing.placed_texts.push_back(layout.bounding_box(a.haunch));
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

  ViewExtent& section = drawing.section_view;
  draw_view_dimensions(out, section, "断  面  図", section_deepest_title_drop(), [&] {
    lblock_chain_below(out, section, 0, span_array({d.B}), -1, lblock_section_rows_below());
    lblock_chain_above(out, section, 0, section.ox,
                       span_array({inclined.Bs, px(3) - px(2), px(4) - px(3), px(5) - px(4)}), -1);
    lblock_chain_right(out, section, 0, span_array({d.Ts, d.C, py(5) - py(6)}), -1,
                       lblock_section_rows_right());
    lblock_chain_left(out, section, span_array({inclined.Hv, d.H - inclined.Hv}), -1);
  });
  draw_wall_thickness(inclined, out);

  ViewExtent& side = drawing.side_view;
  draw_view_dimensions(out, side, "側  面  図", deepest_title_drop(side), [&] {
    draw_counterfort_length_chains(d, out);
    lblock_chain_above(out, side, 1, side.ox, span_array({d.L}), 1);
    lblock_chain_right(out, side, 0,
                       span_array({d.Ts, d.C, py(5) - py(6), py(3) - py(5), py(2) - py(3)}), -1,
                       lblock_side_rows_right());
    lblock_chain_right(out, side, 1, span_array({d.H}), -1, lblock_side_rows_right());
  });

  ViewExtent& plan = drawing.plan_view;
  draw_view_dimensions(out, plan, "平  面  図", deepest_title_drop(plan), [&] {
    lblock_chain_below(out, plan, 0, span_array({inclined.Bs, d.B - inclined.Bs}), 1,
                       lblock_plan_rows_below(true));
    lblock_chain_below(out, plan, 1, span_array({d.B}), -1, lblock_plan_rows_below(true));
    lblock_chain_right(out, plan, 0, span_array({d.L}), 1, lblock_plan_rows_right());
  });
  return 0;
}

}  // namespace sectdraw
