// Where the block letters stand.
//
// The search for a letter's place runs over the places around its home, ring after
// ring, nearest first, and takes the first that is free: the points of a grid, every
// unit near the home, and the places at which the letter's box just touches a line's
// end or stands its gap beside a text, where the nearest free place often lies. All
// of it in whole drawing units and in a fixed order, so the same wall is always
// lettered alike.
#include "blockdraw/block_letters.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "blockdraw/block_layout.h"

namespace blockdraw {
namespace {

// A leader ends this far inside the block, and the letter stands at least this far off
// the block's outline, so that the leader shows on both sides of the outline.
constexpr int kLeaderReach = 25;
constexpr int kLeaderClearance = 25;
constexpr int kLeaderLeastInside = 5;
// A leader ends this far short of a text on its way, so that it does not read as a
// stroke of the text.
constexpr int kLeaderTextGap = 5;
// A letter set outside its block stands no further than this beyond the block's extent,
// and its leader runs no longer than this outside the block: two letters' heights.
constexpr int kLeaderSearch = 300;
constexpr int kLongestLeaderOutside = 140;
// The search for a letter's place: points of a grid this fine, taken ring after ring
// of this width, nearest first.
constexpr int kSearchStep = 5;
constexpr int kRingWidth = 50;
// Near the letter's home every unit is tried: a sloped line may leave room only
// between the points of the grid.
constexpr int kFineReach = 100;
// A letter inside its block keeps this far off its lines, half the stroke of an
// outline and a little white, where a place that does lies no more than kLineGapSlack further than
// the nearest place that only clears them: a letter flush against a thick line reads as struck by
// it.
constexpr int kLineGap = 12;
constexpr double kLineGapSlack = 25.0;
// A place level with one of the block's numbers or straight across from it is taken
// over another up to this much nearer: the letter then stands in line with the
// numbers, where it reads as their block's.
constexpr double kPreferredSlack = 10.0;

// The part of the sheet a letter's point may take: u_min ... u_max, v_min ... v_max.
struct PlaceRange {
  int u_min = 0, u_max = 0, v_min = 0, v_max = 0;
};

// The coordinates a letter's point may take across and along the sheet: those of a
// grid kSearchStep apart through the letter's home, and those at which its box just
// touches the end of a line or the side of a text, or stands a given gap from it. The
// nearest free place is often one of the latter, between the points of the grid, as
// in a slab hardly higher than the letter.
struct PlaceCoordinates {
  std::vector<int> u;
  std::vector<int> v;
};

// The grid through the point within the range, before the touching coordinates are
// added: every unit within kFineReach of the point, kSearchStep apart beyond.
PlaceCoordinates grid_coordinates(SheetPoint from, const PlaceRange& range) {
  PlaceCoordinates c;
  const auto axis = [](std::vector<int>& values, int at, int low, int high) {
    // The first point of the grid at or above low (the point itself may lie outside).
    const int below = at - low;
    int x = below >= 0 ? at - below / kSearchStep * kSearchStep
                       : at + (-below + kSearchStep - 1) / kSearchStep * kSearchStep;
    for (; x <= high; x += kSearchStep) values.push_back(x);
    for (x = std::max(low, at - kFineReach); x <= std::min(high, at + kFineReach); ++x)
      values.push_back(x);
  };
  axis(c.u, from.u, range.u_min, range.u_max);
  axis(c.v, from.v, range.v_min, range.v_max);
  return c;
}

// The places where a letter's box of the size and length, widened by the gap, touches
// the lines' ends.
void add_line_ends(PlaceCoordinates& c, const std::vector<SheetLine>& lines, int size, int length,
                   int gap = 0) {
  for (const SheetLine& l : lines) {
    for (const SheetPoint e : {SheetPoint{l.u1, l.v1}, SheetPoint{l.u2, l.v2}}) {
      c.u.insert(c.u.end(), {e.u - gap, e.u + size + gap});
      c.v.insert(c.v.end(), {e.v - gap, e.v + length + gap});
    }
  }
}

// The places where a letter's box stands the gap beside the text's box, on each side.
void add_text_sides(PlaceCoordinates& c, const TextBox& t, int size, int length, int gap) {
  const int u0 = static_cast<int>(std::floor(t.u0));
  const int u1 = static_cast<int>(std::ceil(t.u1));
  const int v0 = static_cast<int>(std::floor(t.v0));
  const int v1 = static_cast<int>(std::ceil(t.v1));
  c.u.insert(c.u.end(), {u0 - gap, u1 + gap + size});
  c.v.insert(c.v.end(), {v0 - gap, v1 + gap + length});
}

// The places ring after ring around the point, nearest first, that the probe takes:
// the preferred places and those of the coordinates, within the range. A preferred
// place counts as kPreferredSlack nearer than it is; of places equally near the
// preferred come first, in their order, then the others by u and v. The first place
// the probe takes is returned; none when it takes none within the reach.
template <class Probe>
std::optional<SheetPoint> nearest_place(SheetPoint from, const PlaceRange& range,
                                        const std::vector<SheetPoint>& preferred,
                                        PlaceCoordinates coordinates, const Probe& takes,
                                        double reach = HUGE_VAL) {
  struct Candidate {
    double distance;
    size_t order;  // the preferred places first
    SheetPoint at;
  };
  const auto squared = [&from](int u, int v) {
    const long long du = u - from.u;
    const long long dv = v - from.v;
    return du * du + dv * dv;
  };
  const auto in_range = [&range](int u, int v) {
    return u >= range.u_min && u <= range.u_max && v >= range.v_min && v <= range.v_max;
  };
  const auto sorted_within = [](std::vector<int>& values, int low, int high) {
    std::erase_if(values, [&](int x) { return x < low || x > high; });
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
  };
  sorted_within(coordinates.u, range.u_min, range.u_max);
  sorted_within(coordinates.v, range.v_min, range.v_max);
  long long farthest = 0;
  for (const int u : {range.u_min, range.u_max}) {
    for (const int v : {range.v_min, range.v_max}) farthest = std::max(farthest, squared(u, v));
  }
  const std::vector<int>& vs = coordinates.v;
  for (long long inner = 0;; inner += kRingWidth) {
    const long long lo = inner * inner;
    const long long hi = (inner + kRingWidth) * (inner + kRingWidth);
    if (lo > farthest || static_cast<double>(inner) > reach) return std::nullopt;
    std::vector<Candidate> ring;
    for (size_t k = 0; k < preferred.size(); ++k) {
      const double d =
          std::sqrt(static_cast<double>(squared(preferred[k].u, preferred[k].v))) - kPreferredSlack;
      const bool in_ring = (inner == 0 || d >= inner) && d < inner + kRingWidth;
      if (in_ring && in_range(preferred[k].u, preferred[k].v)) ring.push_back({d, k, preferred[k]});
    }
    for (const int u : coordinates.u) {
      const long long du = u - from.u;
      if (du * du >= hi) continue;
      // The v within the ring at this u lie at |v - from.v| from hole to reach (both
      // taken wide, the distance then tested).
      const int reach = static_cast<int>(std::sqrt(static_cast<double>(hi - du * du))) + 1;
      const int hole =
          lo > du * du ? static_cast<int>(std::sqrt(static_cast<double>(lo - du * du))) - 1 : 0;
      const auto add = [&](int low, int high) {
        const auto last = std::upper_bound(vs.begin(), vs.end(), high);
        for (auto v = std::lower_bound(vs.begin(), vs.end(), low); v != last; ++v) {
          const long long d = squared(u, *v);
          if (d >= lo && d < hi)
            ring.push_back({std::sqrt(static_cast<double>(d)), preferred.size(), {u, *v}});
        }
      };
      if (hole <= 0) {
        add(from.v - reach, from.v + reach);
      } else {
        add(from.v - reach, from.v - hole);
        add(from.v + hole, from.v + reach);
      }
    }
    std::sort(ring.begin(), ring.end(), [](const Candidate& a, const Candidate& b) {
      if (a.distance != b.distance) return a.distance < b.distance;
      if (a.order != b.order) return a.order < b.order;
      return a.at.u != b.at.u ? a.at.u < b.at.u : a.at.v < b.at.v;
    });
    for (const Candidate& c : ring) {
      if (c.distance <= reach && takes(c.at)) return c.at;
    }
  }
}

// Whether the letter's box at the place meets a text or a line: a text whose box it
// meets or that it reads as one with, a line through its middle.
bool letter_collides(const TextBox& box, const SheetContent& sheet) {
  const TextBox middle = text_middle(box);
  return std::any_of(sheet.texts.begin(), sheet.texts.end(),
                     [&](const TextBox& t) { return texts_meet(box, t); }) ||
         std::any_of(sheet.lines.begin(), sheet.lines.end(),
                     [&](const SheetLine& l) { return segment_enters_box(l, middle); });
}

bool clear_of_lines(const TextBox& box, const std::vector<SheetLine>& lines) {
  return std::none_of(lines.begin(), lines.end(),
                      [&](const SheetLine& l) { return segment_enters_box(l, box); });
}

PlaceRange outline_range(const std::vector<SheetPoint>& outline, int size, int length) {
  PlaceRange r{outline[0].u, outline[0].u, outline[0].v, outline[0].v};
  for (const SheetPoint& p : outline) {
    r.u_min = std::min(r.u_min, p.u);
    r.u_max = std::max(r.u_max, p.u);
    r.v_min = std::min(r.v_min, p.v);
    r.v_max = std::max(r.v_max, p.v);
  }
  // A box from u - size to u and from v - length to v within the outline's extent.
  r.u_min += size;
  r.v_min += length;
  return r;
}

// The places beside each of the block's numbers that set the letter a number's
// character apart from it: before it or after it along the text, above or below it,
// the rest of the letter's point kept. Of equally near places these come first.
std::vector<SheetPoint> places_beside_numbers(const LetteredBlock& block, int size, int length,
                                              int gap) {
  std::vector<SheetPoint> places;
  const SheetPoint& home = block.home;
  for (const TextBox& n : block.numbers) {
    const int u0 = static_cast<int>(n.u0);
    const int u1 = static_cast<int>(n.u1);
    const int v0 = static_cast<int>(n.v0);
    const int v1 = static_cast<int>(n.v1);
    places.push_back({home.u, v1 + gap + length});  // before the number
    places.push_back({home.u, v0 - gap});           // after it
    places.push_back({u0 - gap, home.v});           // above it
    places.push_back({u1 + gap + size, home.v});    // below it
  }
  return places;
}

// The lines and texts of the sheet that a letter's box with its point in the range, and
// widened by the margin, can meet.
SheetContent content_near(const SheetContent& sheet, const PlaceRange& range, int size, int length,
                          int margin) {
  const TextBox reach{static_cast<double>(range.u_min - size - margin),
                      static_cast<double>(range.u_max + margin),
                      static_cast<double>(range.v_min - length - margin),
                      static_cast<double>(range.v_max + margin), size};
  SheetContent near;
  for (const SheetLine& l : sheet.lines) {
    if (std::max(l.u1, l.u2) >= reach.u0 && std::min(l.u1, l.u2) <= reach.u1 &&
        std::max(l.v1, l.v2) >= reach.v0 && std::min(l.v1, l.v2) <= reach.v1) {
      near.lines.push_back(l);
    }
  }
  for (const TextBox& t : sheet.texts) {
    if (boxes_meet(t, reach, 1)) near.texts.push_back(t);
  }
  return near;
}

// A fifth of a one-byte character of the smaller of the letter and the text: closer
// than this along one line the two read as one.
int run_together_gap(int size, const TextBox& t) { return std::min(size, t.size) / 10; }

// The nearest place inside the block for its letter within the reach: its box within
// the outline, the line gap off every line, a number's character apart from the
// block's numbers and clear of every other text.
std::optional<SheetPoint> place_inside(const LetteredBlock& block, const SheetContent& sheet,
                                       int line_gap, double reach = HUGE_VAL) {
  const int size = label_text_size;
  const int length = size / 2;
  const int gap = number_text_size / 2;
  const PlaceRange range = outline_range(block.outline, size, length);
  const SheetContent near = content_near(sheet, range, size, length, gap);
  PlaceCoordinates coordinates = grid_coordinates(block.home, range);
  add_line_ends(coordinates, near.lines, size, length, line_gap);
  for (const TextBox& t : near.texts) {
    add_text_sides(coordinates, t, size, length, 0);
    add_text_sides(coordinates, t, size, length, run_together_gap(size, t));
  }
  for (const TextBox& n : block.numbers) add_text_sides(coordinates, n, size, length, gap);
  const auto takes = [&](const SheetPoint& place) {
    const TextBox box = text_box(place, size, 1);
    const TextBox widened{box.u0 - line_gap, box.u1 + line_gap, box.v0 - line_gap,
                          box.v1 + line_gap, size};
    return inside_outline(box.u0 + size / 2.0, box.v0 + length / 2.0, block.outline) &&
           clear_of_lines(widened, near.lines) &&
           std::none_of(block.numbers.begin(), block.numbers.end(),
                        [&](const TextBox& n) { return boxes_meet(box, n, gap); }) &&
           std::none_of(near.texts.begin(), near.texts.end(),
                        [&](const TextBox& t) { return texts_meet(box, t); });
  };
  return nearest_place(block.home, range, places_beside_numbers(block, size, length, gap),
                       std::move(coordinates), takes, reach);
}

// Where the ray from p through q crosses the outline, as multiples of the length from p
// to q, in order.
std::vector<double> outline_crossings(double pu, double pv, double qu, double qv,
                                      const std::vector<SheetPoint>& outline) {
  std::vector<double> crossings;
  const size_t n = outline.size();
  const double du = qu - pu;
  const double dv = qv - pv;
  for (size_t k = 0; k < n; ++k) {
    const SheetPoint& a = outline[k];
    const SheetPoint& b = outline[(k + 1) % n];
    const double eu = b.u - a.u;
    const double ev = b.v - a.v;
    const double denominator = du * ev - dv * eu;
    if (denominator == 0.0) continue;
    const double t = ((a.u - pu) * ev - (a.v - pv) * eu) / denominator;
    const double s = ((a.u - pu) * dv - (a.v - pv) * du) / denominator;
    if (t >= 0.0 && s >= 0.0 && s <= 1.0) crossings.push_back(t);
  }
  std::sort(crossings.begin(), crossings.end());
  return crossings;
}

// The leader of a letter whose box stands outside the block: from the side of the box
// toward the point (to_u, to_v), into the block by kLeaderReach, but no further than
// halfway across the block along its way (a slab thinner than that), and ending
// kLeaderTextGap short of the first text on its way, kLeaderLeastInside inside the
// block at the least. None when its way does not enter the block within
// kLongestLeaderOutside, or meets a text before that.
std::optional<SheetLine> leader_toward(const TextBox& box, const LetteredBlock& block,
                                       const std::vector<TextBox>& texts, double to_u,
                                       double to_v) {
  const double from_u = (box.u0 + box.u1) / 2;
  const double from_v = (box.v0 + box.v1) / 2;
  const double length = std::hypot(to_u - from_u, to_v - from_v);
  const std::vector<double> crossings =
      outline_crossings(from_u, from_v, to_u, to_v, block.outline);
  if (crossings.empty() || length == 0.0) return std::nullopt;
  const double entry = crossings.front();
  const auto exit = std::upper_bound(crossings.begin(), crossings.end(), entry);
  double end = entry + kLeaderReach / length;
  if (exit != crossings.end()) end = std::min(end, (entry + *exit) / 2);
  // Where the way leaves the box: the nearer of its crossings of the box's sides.
  const double du = std::fabs(to_u - from_u);
  const double dv = std::fabs(to_v - from_v);
  const double start = std::min(du > 0 ? (box.u1 - box.u0) / 2 / du : 1.0,
                                dv > 0 ? (box.v1 - box.v0) / 2 / dv : 1.0);
  if (start >= entry || (entry - start) * length > kLongestLeaderOutside) return std::nullopt;
  // The leader from the box to the part t of the way.
  const auto leader = [&](double t) {
    return SheetLine{to_sheet_units(from_u + (to_u - from_u) * start),
                     to_sheet_units(from_v + (to_v - from_v) * start),
                     to_sheet_units(from_u + (to_u - from_u) * t),
                     to_sheet_units(from_v + (to_v - from_v) * t)};
  };
  // The first text the way comes within kLeaderTextGap of, as a part of the way from
  // its start.
  double first_text = 1.0;
  const SheetLine way = leader(end);
  for (const TextBox& t : texts) {
    const TextBox near{t.u0 - kLeaderTextGap, t.u1 + kLeaderTextGap, t.v0 - kLeaderTextGap,
                       t.v1 + kLeaderTextGap, t.size};
    if (const std::optional<double> at = segment_entry(way, near))
      first_text = std::min(first_text, *at);
  }
  if (first_text < 1.0) {
    end = start + (end - start) * first_text - 1.0 / length;
    if (end < entry + kLeaderLeastInside / length) return std::nullopt;
  }
  const SheetLine drawn = leader(end);
  if (std::any_of(texts.begin(), texts.end(),
                  [&](const TextBox& t) { return segment_enters_box(drawn, text_middle(t)); })) {
    return std::nullopt;
  }
  return drawn;
}

// The leader of a letter whose box stands outside the block: toward the middle of the
// letter's home; where numbers bar that way, the shortest toward a point of the
// outline, a quarter, half or three quarters along one of its sides.
std::optional<SheetLine> leader_to_block(const TextBox& box, const LetteredBlock& block,
                                         const std::vector<TextBox>& texts) {
  if (std::optional<SheetLine> home =
          leader_toward(box, block, texts, block.home.u - label_text_size / 2.0,
                        block.home.v - label_text_size / 4.0)) {
    return home;
  }
  std::optional<SheetLine> shortest;
  double shortest_length = 0.0;
  const size_t n = block.outline.size();
  for (size_t k = 0; k < n; ++k) {
    const SheetPoint& a = block.outline[k];
    const SheetPoint& b = block.outline[(k + 1) % n];
    for (const double f : {0.5, 0.25, 0.75}) {
      const std::optional<SheetLine> way =
          leader_toward(box, block, texts, a.u + (b.u - a.u) * f, a.v + (b.v - a.v) * f);
      if (!way) continue;
      const double way_length = std::hypot(way->u2 - way->u1, way->v2 - way->v1);
      if (!shortest || way_length < shortest_length) {
        shortest = way;
        shortest_length = way_length;
      }
    }
  }
  return shortest;
}

// The nearest place outside the block for a letter that has no room inside: its box
// clear of the block's outline by kLeaderClearance, of every line, and a number's
// character apart from every text; its leader to the block through no text; the box
// within the frame.
std::optional<LetterPlace> place_outside(const LetteredBlock& block, const SheetContent& sheet) {
  const int size = label_text_size;
  const int length = size / 2;
  const int gap = number_text_size / 2;
  std::vector<SheetLine> outline_lines;
  for (size_t k = 0; k < block.outline.size(); ++k) {
    const SheetPoint& p = block.outline[k];
    const SheetPoint& q = block.outline[(k + 1) % block.outline.size()];
    outline_lines.push_back({p.u, p.v, q.u, q.v});
  }
  // Around the block as far as kLeaderSearch, within the frame.
  const PlaceRange extent = outline_range(block.outline, size, length);
  const PlaceRange range{
      std::max(extent.u_min - kLeaderSearch, kTitleStripEndU + kFrameClearance + size),
      std::min(extent.u_max + kLeaderSearch, kFrameEndU - kFrameClearance),
      std::max(extent.v_min - kLeaderSearch, kFrameStartV + kFrameClearance + length),
      std::min(extent.v_max + kLeaderSearch, kFrameEndV - kFrameClearance)};
  const SheetContent near = content_near(sheet, range, size, length, gap);
  PlaceCoordinates coordinates = grid_coordinates(block.home, range);
  add_line_ends(coordinates, near.lines, size, length);
  for (const SheetLine& l : outline_lines) {
    for (const SheetPoint e : {SheetPoint{l.u1, l.v1}, SheetPoint{l.u2, l.v2}}) {
      coordinates.u.insert(coordinates.u.end(),
                           {e.u - kLeaderClearance, e.u + size + kLeaderClearance});
      coordinates.v.insert(coordinates.v.end(),
                           {e.v - kLeaderClearance, e.v + length + kLeaderClearance});
    }
  }
  for (const TextBox& t : near.texts) add_text_sides(coordinates, t, size, length, gap);
  SheetLine leader;
  const auto takes = [&](const SheetPoint& place) {
    const TextBox box = text_box(place, size, 1);
    const TextBox widened{box.u0 - kLeaderClearance, box.u1 + kLeaderClearance,
                          box.v0 - kLeaderClearance, box.v1 + kLeaderClearance, size};
    if (inside_outline(box.u0 + size / 2.0, box.v0 + length / 2.0, block.outline) ||
        !clear_of_lines(widened, outline_lines) || !clear_of_lines(box, near.lines) ||
        std::any_of(near.texts.begin(), near.texts.end(),
                    [&](const TextBox& t) { return boxes_meet(box, t, gap); })) {
      return false;
    }
    const std::optional<SheetLine> way = leader_to_block(box, block, near.texts);
    if (!way) return false;
    leader = *way;
    return true;
  };
  const std::optional<SheetPoint> place =
      nearest_place(block.home, range, {}, std::move(coordinates), takes);
  if (!place) return std::nullopt;
  return LetterPlace{*place, leader};
}

}  // namespace

LetterPlace letter_place(const LetteredBlock& block, const SheetContent& sheet) {
  const TextBox at_home = text_box(block.home, label_text_size, 1);
  if (!letter_collides(at_home, sheet)) return {block.home, std::nullopt};
  if (const std::optional<SheetPoint> inside = place_inside(block, sheet, 0)) {
    const double moved = std::hypot(inside->u - block.home.u, inside->v - block.home.v);
    const std::optional<SheetPoint> off_lines =
        place_inside(block, sheet, kLineGap, moved + kLineGapSlack);
    return {off_lines.value_or(*inside), {}};
  }
  if (const std::optional<LetterPlace> outside = place_outside(block, sheet)) return *outside;
  return {block.home, std::nullopt};
}

}  // namespace blockdraw
