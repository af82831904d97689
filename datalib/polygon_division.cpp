// Polygon division of blocks into vertical slices of right triangles and rectangles.
//
// The outline is cut one slice at a time at an end that points to the left or to the
// right: the run of points at that end, reaching to the nearer of its two neighbours
// at another x, where the edge toward the farther neighbour is cut. A slice whose
// corners would enclose another part of the outline is not taken, and the next end is
// tried. Before every slice the outline is compacted and freed of collinear and
// repeated points. All tests work in millimetres, so that the tolerances below are
// fractions of a millimetre whatever the size of the block.
#include "datalib/polygon_division.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

#include "datalib/exit_flag.h"
#include "datalib/plane_geometry.h"

namespace datalib {
namespace {

constexpr double kMillimetresPerMetre = 1000.0;
// Equality of coordinates: collinearity, levels, the sides of a slice.
constexpr double kEqualTolerance = 0.0001;
// Extent of a piece, and points stepped over as lying at the same x.
constexpr double kExtentTolerance = 0.001;

constexpr const char* kDivisionError = " ERROR:ブロック分割 ";

struct Point {
  double x = 0.0;
  double y = 0.0;
};

struct DivisionState {
  // The outline as it stands, and the copy that a slice under test changes; the two
  // agree again after every slice that is taken or given up.
  std::vector<Point> current;
  std::vector<Point> working;
  std::vector<bool> removed;
  int count = 0;
  std::vector<PolygonPiece>* pieces = nullptr;
  std::vector<double> sort_keys;  // left x of the piece's slice (m)
  std::vector<DivisionLine>* lines = nullptr;
};

// The corners of a slice: edge A from A1 to A2 and edge B from B1 to B2, 1 at the left
// and 2 at the right; for a clockwise outline A is the lower edge.
struct SliceCorners {
  Point a1, a2, b1, b2;
};

int previous_point(const DivisionState& s, int k) { return (k + s.count - 1) % s.count; }
int next_point(const DivisionState& s, int k) { return (k + 1) % s.count; }

void compact(DivisionState& s) {
  int kept = 0;
  for (int k = 0; k < s.count; ++k) {
    if (s.removed[k]) continue;
    s.current[kept] = s.current[k];
    s.working[kept] = s.working[k];
    ++kept;
  }
  s.count = kept;
  std::fill(s.removed.begin(), s.removed.end(), false);
}

// The first point that lies on the line through its two neighbours, or -1.
int find_collinear_point(const DivisionState& s) {
  for (int m = 0; m < s.count; ++m) {
    const Point& w = s.current[previous_point(s, m)];
    const Point& p = s.current[next_point(s, m)];
    const Point& c = s.current[m];
    double dx = p.x - w.x, dy = p.y - w.y;
    double tx = c.x - w.x, ty = c.y - w.y;
    if (std::fabs(dx) < kEqualTolerance && std::fabs(tx) < kEqualTolerance) return m;
    if (std::fabs(dy) < kEqualTolerance && std::fabs(ty) < kEqualTolerance) return m;
    // Horizontal deviation of the point from the line, measured along the longer of
    // the two rises. When neither rises by more than the extent tolerance, the three
    // points are level within it and count as one horizontal line.
    double e = 0.0;
    if (std::fabs(dy) > kExtentTolerance) e = dx * ty / dy - tx;
    if (std::fabs(ty) > kExtentTolerance) e = tx * dy / ty - dx;
    if (std::fabs(e) < kEqualTolerance) return m;
  }
  return -1;
}

// Whether the point h lies inside the slice: the direction angles from h to the
// corners, taken round A1, B1, B2, A2, turn by more than half a circle in all. A
// point on a side gives a half turn either way round, decided by the sign of an
// exact half-circle step, which is kept as it comes.
bool lies_in_slice(const Point& h, const SliceCorners& c) {
  const Point* corners[4] = {&c.a1, &c.b1, &c.b2, &c.a2};
  double angle[4];
  for (int i = 0; i < 4; ++i) angle[i] = std::atan2(corners[i]->y - h.y, corners[i]->x - h.x);
  double sum = 0.0;
  for (int i = 0; i < 4; ++i) {
    double d = angle[(i + 1) % 4] - angle[i];
    if (d < -std::numbers::pi) {
      d += 2.0 * std::numbers::pi;
    } else if (d > std::numbers::pi) {
      d -= 2.0 * std::numbers::pi;
    }
    sum += d;
  }
  return std::fabs(sum) > std::numbers::pi;
}

// Whether a point of the outline, other than the slice's own, lies in the slice in a
// way that the slice would cut through the rest of the outline. A point on the left
// side whose edges both stay at or left of it, and a point on the right side whose
// following edge runs along that side, only touch the slice.
bool slice_obstructed(const DivisionState& s, const SliceCorners& c, int w, int p, int r1, int r2) {
  for (int h = 0; h < s.count; ++h) {
    if (h == w || h == p || h == r1 || h == r2) continue;
    const Point& point = s.current[h];
    if (point.x < c.a1.x || point.x > c.a2.x) continue;
    if (!lies_in_slice(point, c)) continue;
    int before = classify_on_interval(c.a1.x, c.a2.x, s.current[previous_point(s, h)].x);
    int after = classify_on_interval(c.a1.x, c.a2.x, s.current[next_point(s, h)].x);
    if (std::fabs(point.x - c.a1.x) < kEqualTolerance && before <= 1 && after <= 1) continue;
    if (std::fabs(point.x - c.a2.x) < kEqualTolerance && after == 3 && before <= 3) continue;
    return true;
  }
  return false;
}

void add_piece(DivisionState& s, int kind, double centroid_x, double centroid_y, double base,
               double height, double sort_key) {
  s.pieces->push_back(PolygonPiece{centroid_x / kMillimetresPerMetre,
                                   centroid_y / kMillimetresPerMetre, base / kMillimetresPerMetre,
                                   height / kMillimetresPerMetre, kind});
  s.sort_keys.push_back(sort_key / kMillimetresPerMetre);
}

void add_line(DivisionState& s, double x1, double y1, double x2, double y2) {
  s.lines->push_back(DivisionLine{x1 / kMillimetresPerMetre, y1 / kMillimetresPerMetre,
                                  x2 / kMillimetresPerMetre, y2 / kMillimetresPerMetre});
}

void add_line(DivisionState& s, const Point& from, const Point& to) {
  add_line(s, from.x, from.y, to.x, to.y);
}

// A triangle with a vertical side: base the side, height the width, exchanged when
// the apex is level with an end of the side, so that a right triangle gives its
// horizontal leg as the base.
void add_triangle(DivisionState& s, const Point& p1, const Point& p2, const Point& p3, double side,
                  double width, bool exchange, double sort_key) {
  double base = exchange ? width : side;
  double height = exchange ? side : width;
  add_piece(s, kTrianglePiece, (p1.x + p2.x + p3.x) / 3.0, (p1.y + p2.y + p3.y) / 3.0, base, height,
            sort_key);
}

// A slice with both sides standing and neither edge crossing the other's level: an
// upper triangle, a rectangle and a lower triangle, each only when it has height. Two
// triangles without a rectangle between them (a parallelogram) meet on the level
// line that would have been the rectangle's top, which is drawn between them.
void emit_trapezoid(DivisionState& s, const SliceCorners& c, double sort_key) {
  const Point &a1 = c.a1, &a2 = c.a2, &b1 = c.b1, &b2 = c.b2;
  double b_high = std::max(b1.y, b2.y), b_low = std::min(b1.y, b2.y);
  double a_high = std::max(a1.y, a2.y), a_low = std::min(a1.y, a2.y);
  const bool upper = std::fabs(b2.y - b1.y) > kExtentTolerance;
  const bool rectangle = std::fabs(b_low - a_high) > kExtentTolerance;
  const bool lower = std::fabs(a2.y - a1.y) > kExtentTolerance;
  if (upper) {
    double cx = b1.y <= b2.y ? (2.0 * b2.x + b1.x) / 3.0 : (2.0 * b1.x + b2.x) / 3.0;
    add_piece(s, kTrianglePiece, cx, (b1.y + b2.y + b_low) / 3.0, b2.x - b1.x, b_high - b_low,
              sort_key);
    if (b1.y <= b2.y) add_line(s, b2.x, b2.y, b2.x, b1.y);
  }
  if (rectangle) {
    add_piece(s, kRectanglePiece, (b1.x + b2.x) / 2.0, (b_low + a_high) / 2.0, b2.x - b1.x,
              b_low - a_high, sort_key);
    add_line(s, b1.x, b_low, b2.x, b_low);
    add_line(s, b2.x, b_low, b2.x, a_high);
    add_line(s, b2.x, a_high, b1.x, a_high);
  } else if (upper && lower) {
    add_line(s, b1.x, b_low, b2.x, b_low);
  }
  if (lower) {
    double cx = a2.y <= a1.y ? (2.0 * a2.x + a1.x) / 3.0 : (2.0 * a1.x + a2.x) / 3.0;
    add_piece(s, kTrianglePiece, cx, (a1.y + a2.y + a_high) / 3.0, a2.x - a1.x, a_high - a_low,
              sort_key);
    if (a2.y <= a1.y) add_line(s, a2.x, a1.y, a2.x, a2.y);
  }
}

// The pieces and lines of one slice. A slice of no height (a sliver of at most
// 0.001 mm) gives nothing; its area is dropped.
void emit_slice(DivisionState& s, const SliceCorners& c) {
  const Point &a1 = c.a1, &a2 = c.a2, &b1 = c.b1, &b2 = c.b2;
  double left_height = std::fabs(b1.y - a1.y);
  double right_height = std::fabs(b2.y - a2.y);
  double width = b2.x - b1.x;
  double key = b1.x;
  if (right_height < kEqualTolerance) {
    // Triangle pointing right.
    if (left_height > kExtentTolerance) {
      bool exchange =
          std::fabs(b2.y - b1.y) < kEqualTolerance || std::fabs(b2.y - a1.y) < kEqualTolerance;
      add_triangle(s, b1, a1, b2, b1.y - a1.y, width, exchange, key);
    }
  } else if (left_height < kEqualTolerance) {
    // Triangle pointing left.
    if (right_height > kExtentTolerance) {
      bool exchange =
          std::fabs(b1.y - b2.y) < kEqualTolerance || std::fabs(b1.y - a2.y) < kEqualTolerance;
      add_triangle(s, b1, b2, a2, b2.y - a2.y, width, exchange, key);
      add_line(s, b2, a2);
    }
  } else if (a1.y > b2.y) {
    // The lower edge starts above the end of the upper one: two triangles on the
    // diagonal A1-B2.
    add_triangle(s, b1, a1, b2, b1.y - a1.y, width, false, key);
    add_triangle(s, a1, b2, a2, b2.y - a2.y, width, false, key);
    add_line(s, a1, b2);
    add_line(s, b2, a2);
  } else if (a2.y > b1.y) {
    // The lower edge ends above the start of the upper one: two triangles on B1-A2.
    add_triangle(s, b1, b2, a2, b2.y - a2.y, width, false, key);
    add_triangle(s, a1, b1, a2, b1.y - a1.y, width, false, key);
    add_line(s, b1, a2);
    add_line(s, b2, a2);
  } else {
    emit_trapezoid(s, c, key);
  }
}

// Tries the end of the outline at point m; on success the working copy holds the
// outline less the slice and the corners are set.
bool try_slice(DivisionState& s, int m, SliceCorners& corners) {
  const std::vector<Point>& pt = s.current;
  const double xm = pt[m].x;
  // The neighbours at another x on either side of the run of points at the x of m.
  int w = previous_point(s, m);
  int steps = 1;
  while (std::fabs(pt[w].x - xm) <= kExtentTolerance) {
    if (++steps >= s.count) return false;  // the whole outline stands at one x
    w = previous_point(s, w);
  }
  int p = next_point(s, m);
  steps = 1;
  while (std::fabs(pt[p].x - xm) <= kExtentTolerance) {
    if (++steps >= s.count) return false;
    p = next_point(s, p);
  }
  const int r1 = next_point(s, w);
  const int r2 = previous_point(s, p);

  const double sw = pt[w].x - xm;
  const double sp = pt[p].x - xm;
  const double z = (pt[w].y - pt[m].y) / sw - (pt[p].y - pt[m].y) / sp;
  const bool turns = !(z >= kEqualTolerance);
  const bool opens_right = sw > 0.0 && sp > 0.0 && turns;
  const bool opens_left = sw < 0.0 && sp < 0.0 && turns;
  if (!opens_right && !opens_left) return false;

  for (int k = r1;; k = next_point(s, k)) {
    s.removed[k] = true;
    if (k == r2) break;
  }
  // The slice reaches to the nearer neighbour; the edge toward the farther one is cut
  // there, and its cut point takes the place of the run's point at that edge. Both
  // edges are measured from the x of r1, which the whole run shares within 0.001.
  Point w_end = pt[w];
  Point p_end = pt[p];
  const double x_start = pt[r1].x;
  if (std::fabs(pt[w].x - pt[p].x) >= kEqualTolerance) {
    if (std::fabs(sw) < std::fabs(sp)) {
      const double xc = pt[w].x;
      p_end = Point{xc, pt[r2].y + (pt[p].y - pt[r2].y) * (xc - x_start) / (pt[p].x - x_start)};
      s.working[r2] = p_end;
      s.removed[r2] = false;
    } else {
      const double xc = pt[p].x;
      w_end = Point{xc, pt[r1].y + (pt[w].y - pt[r1].y) * (xc - x_start) / (pt[w].x - x_start)};
      s.working[r1] = w_end;
      s.removed[r1] = false;
    }
  }
  if (opens_right) {
    corners = SliceCorners{pt[r1], w_end, pt[r2], p_end};
  } else {
    corners = SliceCorners{p_end, pt[r2], w_end, pt[r1]};
  }
  if (slice_obstructed(s, corners, w, p, r1, r2)) {
    s.working = s.current;
    std::fill(s.removed.begin(), s.removed.end(), false);
    return false;
  }
  return true;
}

// Left x of the slice ascending; among equal keys the higher centroid first. An
// exchange sort over all pairs: it also swaps pieces of equal key and equal centroid
// height, and the order it leaves is the row order of the piece tables and drawings.
void sort_pieces(DivisionState& s) {
  std::vector<PolygonPiece>& pieces = *s.pieces;
  std::vector<double>& keys = s.sort_keys;
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      if (keys[i] > keys[j] ||
          (keys[i] == keys[j] && pieces[i].centroid_y <= pieces[j].centroid_y)) {
        std::swap(pieces[i], pieces[j]);
        std::swap(keys[i], keys[j]);
      }
    }
  }
}

}  // namespace

int divide_block_polygon(std::span<const double> x, std::span<const double> y,
                         std::vector<PolygonPiece>& pieces, std::vector<DivisionLine>& lines) {
  pieces.clear();
  lines.clear();
  const size_t n = std::min(x.size(), y.size());

  DivisionState s;
  s.count = static_cast<int>(n);
  s.current.resize(n);
  for (size_t k = 0; k < n; ++k) {
    s.current[k] = Point{x[k] * kMillimetresPerMetre, y[k] * kMillimetresPerMetre};
  }
  s.working = s.current;
  s.removed.assign(n, false);
  s.pieces = &pieces;
  s.lines = &lines;

  // Every round removes a point or the x of a slice from the outline, so a division
  // ends within a few rounds per point; the bound only guards against an outline on
  // which that reasoning fails through the tolerances.
  const size_t round_limit = 100 * n + 100;
  for (size_t round = 0;; ++round) {
    if (round > round_limit) fail_with_error(kDivisionError);
    compact(s);
    if (s.count < 3) break;
    if (int m = find_collinear_point(s); m >= 0) {
      s.removed[m] = true;
      continue;
    }
    SliceCorners corners;
    bool found = false;
    for (int m = 0; m < s.count && !found; ++m) found = try_slice(s, m, corners);
    if (!found) fail_with_error(kDivisionError);
    emit_slice(s, corners);
    s.current = s.working;
  }
  sort_pieces(s);
  return 0;
}

}  // namespace datalib
