// Ground surface profile behind the wall: the trace of the wall top and the backfill.
//
// The wall top is the upper outline of the union of the wall blocks. The trace starts
// where the first present strip that reaches the wall meets its top (a strip that
// begins in front of the wall reaches it at its front face), walks along the outline of
// one block and, where another block's outline touches the walked edge, turns onto
// that block along the leftmost branch, which is the uppermost one when walking
// towards larger x. It ends at the top wall-back point of the check point, or where it
// would turn back towards the sea.
//
// Every step of the walk appends one point, so the capacity check of the profile also
// bounds the walk on an outline that never leads back (all vertices on one vertical).
#include "wallcalc/bearing/ground_surface_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "datalib/angles.h"
#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/plane_geometry.h"
#include "datalib/rounding.h"
#include "wallcalc/run/run_state.h"

namespace wallcalc {

GroundSurfaceProfile ground_surface_profile;

namespace {

using datalib::design;

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Two points closer than this in x and in y are one point.
constexpr double kCoincidence = 0.0001;
// The vertical through a strip start, long enough to cross every block.
constexpr double kStartLineTop = 100.0;
constexpr double kStartLineBottom = -100.0;
// The far end of the backfill surface.
constexpr double kProfileEndX = 9999.0;
// No candidate lies this far from the walked point.
constexpr double kNoDistance = 999.9;
constexpr int kStripsInUse = 3;

struct Point {
  double x;
  double y;
};

struct Crossing {
  Point at;
  int block;
  int end_vertex;  // the end vertex of the crossed edge
};

// A point where another block's outline meets the walked segment; the walk would go
// on along that block's edge to its vertex `next_vertex`.
struct Candidate {
  Point at;
  int block;
  int next_vertex;
};

bool coincide(Point a, Point b) {
  return std::fabs(a.x - b.x) < kCoincidence && std::fabs(a.y - b.y) < kCoincidence;
}

Point vertex(int block, int k) {
  Point p{0.0, 0.0};
  datalib::block_vertex(block, k, p.x, p.y);
  return p;
}

// The vertex after k on the closed outline [first, end).
int next_vertex_index(int k, int first, int end) { return k + 1 == end ? first : k + 1; }

Point top_wall_back_point(int point) {
  const datalib::CheckPoint& c = design.check_points[point];
  return {c.wall_point_x[0], c.wall_point_y[0]};
}

// A trace appends at most one point per vertex and one per crossing of the blocks,
// and the backfill adds a few: a profile longer than this comes from a walk that does
// not end on a degenerate outline.
int profile_point_limit() {
  int vertices = 0;
  for (int k = 0; k < datalib::kBlockSlots; ++k) {
    if (design.blocks[k].block_type < 0) continue;
    int first = 0;
    int end = 0;
    datalib::block_vertex_range(k, first, end);
    vertices += std::max(0, end - first);
  }
  return 2 * vertices + 32;
}

[[noreturn]] void reject_profile_overflow(int point, int limit) {
  char text[256];
  std::snprintf(text, sizeof text,
                "検討点 %c の背面地表面（壁体天端の形状）の点が %d 点を超えます。\n"
                "壁体ブロックの形状（頂点の並び）を確認してください。",
                datalib::check_point_letter(point), limit);
  datalib::fail_with_error(text);
}

// Makes room for one more point, within the limit of a walk that ends.
void make_room_for_point(int point, GroundSurfaceProfile& g) {
  const int limit = profile_point_limit();
  if (g.point_count >= limit) reject_profile_overflow(point, limit);
  const size_t needed = static_cast<size_t>(g.point_count) + 1;
  if (g.x.size() < needed) {
    g.x.resize(needed);
    g.y.resize(needed);
    g.intensity.resize(needed);
  }
}

void append_point(int point, Point p) {
  GroundSurfaceProfile& g = ground_surface_profile;
  make_room_for_point(point, g);
  g.x[g.point_count] = p.x;
  g.y[g.point_count] = p.y;
  g.intensity[g.point_count] = 0.0;
  ++g.point_count;
}

// Appends q and tells whether the trace is complete.
bool append_and_test_end(int point, Point q, Point wall_back) {
  GroundSurfaceProfile& g = ground_surface_profile;
  append_point(point, q);
  const int last = g.point_count - 1;
  if (coincide(q, wall_back)) return true;
  if (std::fabs(q.x - wall_back.x) < kCoincidence && q.y <= wall_back.y) {
    // Reached the wall back below its top: the profile ends at the top.
    g.x[last] = wall_back.x;
    g.y[last] = wall_back.y;
    return true;
  }
  if (last >= 1 && q.x < g.x[last - 1] - kCoincidence) {
    // The outline turns back towards the sea: the wall top ends before it. A point
    // that coincides in x with the one before it is a step up or down (the crossing
    // before it may carry the noise of its last bit), not a turn.
    --g.point_count;
    return true;
  }
  return false;
}

std::vector<Candidate> candidates_on(Point c, Point v, int current_block) {
  std::vector<Candidate> candidates;
  for (int b = 0; b < datalib::kBlockSlots; ++b) {
    if (b == current_block || !datalib::block_participates(b)) continue;
    int first = 0;
    int end = 0;
    datalib::block_vertex_range(b, first, end);
    for (int k = first; k < end; ++k) {
      const int qk = next_vertex_index(k, first, end);
      const Point p = vertex(b, k);
      const Point q = vertex(b, qk);
      if (coincide(p, c) || coincide(q, c) || coincide(q, v)) continue;
      if (coincide(p, v)) {
        candidates.push_back({v, b, qk});
        continue;
      }
      Point i{0.0, 0.0};
      const int r = datalib::intersect_segments(c.x, c.y, v.x, v.y, p.x, p.y, q.x, q.y, i.x, i.y);
      const bool taken = (r == 0 && (coincide(i, p) || coincide(i, v))) ||
                         (r == 1 && coincide(i, v)) || (r == 2 && coincide(i, p));
      if (taken) candidates.push_back({i, b, qk});
    }
  }
  return candidates;
}

// The nearest candidate; among equally near ones the leftmost turn, the later one on
// equal angles.
const Candidate& choose_candidate(Point c, const std::vector<Candidate>& candidates) {
  double nearest = kNoDistance;
  for (const Candidate& k : candidates) {
    const double d = std::hypot(k.at.x - c.x, k.at.y - c.y);
    if (d <= nearest) nearest = d;
  }
  const Candidate* best = nullptr;
  double best_angle = 0.0;
  for (const Candidate& k : candidates) {
    const double d = std::hypot(k.at.x - c.x, k.at.y - c.y);
    if (std::fabs(d - nearest) > kCoincidence) continue;
    const Point e = vertex(k.block, k.next_vertex);
    const double back = std::atan2(c.y - k.at.y, c.x - k.at.x);
    const double along = std::atan2(e.y - k.at.y, e.x - k.at.x);
    double angle = kTwoPi - (back - along);
    if (angle < 0.0) angle += kTwoPi;
    if (angle > kTwoPi) angle -= kTwoPi;
    if (best == nullptr || angle >= best_angle) {
      best = &k;
      best_angle = angle;
    }
  }
  return best != nullptr ? *best : candidates.front();
}

// The block walk from the start point c on `block`, heading for vertex `start`.
void trace_wall_top(int point, Point wall_back, Point c, int block, int start) {
  for (;;) {
    int first = 0;
    int end = 0;
    datalib::block_vertex_range(block, first, end);
    const int n = end - first;
    if (n <= 0) return;
    bool switched = false;
    for (int pos = 0; pos <= n && !switched; ++pos) {
      int target = start + pos;
      if (target >= end) target -= n;
      const Point v = vertex(block, target);
      // Standing on the target: look along the edge that leads to it.
      if (coincide(v, c)) c = vertex(block, start == first ? end - 1 : start - 1);
      const std::vector<Candidate> candidates = candidates_on(c, v, block);
      if (candidates.empty()) {
        if (append_and_test_end(point, v, wall_back)) return;
        c = v;
        continue;
      }
      const Candidate& chosen = choose_candidate(c, candidates);
      if (append_and_test_end(point, chosen.at, wall_back)) return;
      c = chosen.at;
      block = chosen.block;
      start = chosen.next_vertex;
      switched = true;
    }
  }
}

// Drops the inner points of level runs; the first and the last point stay.
void simplify_profile() {
  GroundSurfaceProfile& g = ground_surface_profile;
  if (g.point_count < 3) return;
  GroundSurfaceProfile kept;
  kept.x.resize(g.point_count);
  kept.y.resize(g.point_count);
  kept.intensity.resize(g.point_count);
  auto keep = [&](int i) {
    kept.x[kept.point_count] = g.x[i];
    kept.y[kept.point_count] = g.y[i];
    kept.intensity[kept.point_count] = g.intensity[i];
    ++kept.point_count;
  };
  keep(0);
  for (int i = 1; i < g.point_count - 1; ++i) {
    if (std::fabs(g.y[i - 1] - g.y[i]) > kCoincidence ||
        std::fabs(g.y[i] - g.y[i + 1]) > kCoincidence) {
      keep(i);
    }
  }
  keep(g.point_count - 1);
  g = kept;
}

// Splits the first segment that s lies strictly inside; the points after it move up
// whole, with the intensities of their segments, and the new point starts a segment
// of intensity q. Vertical steps passed on the way carry no surcharge.
void split_at(int point, double s, double q) {
  GroundSurfaceProfile& g = ground_surface_profile;
  for (int l = 0; l + 1 < g.point_count; ++l) {
    if (std::fabs(g.x[l + 1] - g.x[l]) < kCoincidence) {
      g.intensity[l] = kNoSurcharge;
      continue;
    }
    if (!(g.x[l] < s && s < g.x[l + 1])) continue;
    make_room_for_point(point, g);
    for (int i = g.point_count; i > l + 1; --i) {
      g.x[i] = g.x[i - 1];
      g.y[i] = g.y[i - 1];
      g.intensity[i] = g.intensity[i - 1];
    }
    g.x[l + 1] = s;
    g.y[l + 1] = g.y[l] + (g.y[l + 2] - g.y[l]) / (g.x[l + 2] - g.x[l]) * (s - g.x[l]);
    g.intensity[l + 1] = q;
    ++g.point_count;
    return;
  }
}

// The smallest x of the blocks of the wall.
double wall_front_x() {
  double front = std::numeric_limits<double>::infinity();
  for (int b = 0; b < datalib::kBlockSlots; ++b) {
    if (!datalib::block_participates(b)) continue;
    int first = 0;
    int end = 0;
    datalib::block_vertex_range(b, first, end);
    for (int k = first; k < end; ++k) front = std::min(front, vertex(b, k).x);
  }
  return front;
}

}  // namespace

int profile_start_point(int& block, int& vertex_index, double& x, double& y) {
  block = 0;
  vertex_index = 0;
  x = 0.0;
  y = 0.0;
  bool wall_reaches_strip = false;
  for (int b = 0; b < datalib::kBlockSlots && !wall_reaches_strip; ++b) {
    if (!datalib::block_participates(b)) continue;
    int first = 0;
    int end = 0;
    datalib::block_vertex_range(b, first, end);
    for (int k = first; k < end; ++k) {
      if (vertex(b, k).x > design.strips[0].x_from) wall_reaches_strip = true;
    }
  }
  if (!wall_reaches_strip) return -1;

  // A strip that begins in front of the wall reaches it at its front face: the line
  // starts there, so that the strip loads the top it covers. One that ends before the
  // front face does not reach the wall.
  const double wall_front = wall_front_x();
  std::vector<Crossing> crossings;
  for (int s = 0; s < kStripsInUse && crossings.empty(); ++s) {
    const datalib::SurchargeStrip& strip = design.strips[s];
    if (strip.present == 0) continue;
    double xs = strip.x_from;
    if (xs < wall_front) {
      if (!(strip.x_to > wall_front)) continue;
      xs = wall_front;
    }
    for (int b = 0; b < datalib::kBlockSlots; ++b) {
      if (!datalib::block_participates(b)) continue;
      int first = 0;
      int end = 0;
      datalib::block_vertex_range(b, first, end);
      for (int k = first; k < end; ++k) {
        const int qk = next_vertex_index(k, first, end);
        const Point p = vertex(b, k);
        const Point q = vertex(b, qk);
        Point i{0.0, 0.0};
        if (datalib::intersect_segments(xs, kStartLineTop, xs, kStartLineBottom, p.x, p.y, q.x, q.y,
                                        i.x, i.y) == 0) {
          crossings.push_back(
              {{datalib::round_to_thousandth(i.x), datalib::round_to_thousandth(i.y)}, b, qk});
        }
      }
    }
  }
  if (crossings.empty()) return -1;

  size_t top = 0;
  for (size_t i = 1; i < crossings.size(); ++i) {
    if (crossings[i].at.y > crossings[top].at.y) top = i;
  }
  const double top_y = crossings[top].at.y;
  double highest_end = 0.0;
  bool any_end = false;
  for (const Crossing& c : crossings) {
    if (c.at.y != top_y) continue;
    const double ey = vertex(c.block, c.end_vertex).y;
    if (!any_end || ey > highest_end) highest_end = ey;
    any_end = true;
  }
  // Of the crossings on the top edge, the one whose edge leads on towards larger x.
  size_t chosen = top;
  bool found = false;
  double nearest_x = 0.0;
  for (size_t i = 0; i < crossings.size(); ++i) {
    const Crossing& c = crossings[i];
    if (c.at.y != top_y) continue;
    const Point e = vertex(c.block, c.end_vertex);
    if (e.y != highest_end || !(e.x > c.at.x)) continue;
    if (!found || e.x < nearest_x) {
      chosen = i;
      nearest_x = e.x;
      found = true;
    }
  }
  block = crossings[chosen].block;
  vertex_index = crossings[chosen].end_vertex;
  x = crossings[chosen].at.x;
  y = crossings[chosen].at.y;
  return 0;
}

int build_ground_surface_profile(int point) {
  ground_surface_profile = GroundSurfaceProfile{};
  int block = 0;
  int start = 0;
  Point c{0.0, 0.0};
  if (profile_start_point(block, start, c.x, c.y) == -1) return -1;
  const Point wall_back = top_wall_back_point(point);
  append_point(point, c);
  if (!coincide(c, wall_back)) trace_wall_top(point, wall_back, c, block, start);
  simplify_profile();
  return 0;
}

int extend_ground_surface_profile(int point) {
  GroundSurfaceProfile& g = ground_surface_profile;
  const Point wall_back = top_wall_back_point(point);
  const double slope = std::tan(datalib::degrees_to_radians(design.backfill.beta));
  if (g.point_count == 0 || g.x[0] > wall_back.x) {
    g = GroundSurfaceProfile{};
    append_point(point, wall_back);
    append_point(point, {kProfileEndX, wall_back.y + slope * (kProfileEndX - wall_back.x)});
  } else {
    const double x_last = g.x[g.point_count - 1];
    const double y_last = g.y[g.point_count - 1];
    append_point(point, {kProfileEndX, y_last + slope * (kProfileEndX - x_last)});
  }

  const int load_case = run.load_case;
  for (int i = 0; i < g.point_count; ++i) {
    g.intensity[i] = kNoSurcharge;
    for (int s = 0; s < kStripsInUse; ++s) {
      const datalib::SurchargeStrip& strip = design.strips[s];
      if (strip.x_from - kCoincidence <= g.x[i] && g.x[i] < strip.x_to) {
        g.intensity[i] = strip.q[load_case];
        break;
      }
    }
  }
  // Starts before ends, so that a strip ending where the next begins leaves the next
  // one's intensity on the shared point.
  for (int s = 0; s < kStripsInUse; ++s) {
    if (design.strips[s].present != 0)
      split_at(point, design.strips[s].x_from, design.strips[s].q[load_case]);
  }
  for (int s = 0; s < kStripsInUse; ++s) {
    if (design.strips[s].present != 0) split_at(point, design.strips[s].x_to, kNoSurcharge);
  }
  return 0;
}

}  // namespace wallcalc
