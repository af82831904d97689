// Polygon division of blocks: the pieces and division lines of outlines worked by
// hand, areas and centroids kept over many random outlines, and the outlines that end
// the run with the division error.
#include "datalib/polygon_division.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "tests/support/test_support.h"

namespace {

using datalib::DivisionLine;
using datalib::PolygonPiece;

struct Pt {
  double x, y;
};

struct DivisionCase {
  const char* name;
  std::vector<Pt> outline;           // m, clockwise
  std::vector<PolygonPiece> pieces;  // centroid x, centroid y, base, height, kind
  std::vector<DivisionLine> lines;
};

void PrintTo(const DivisionCase& c, std::ostream* os) { *os << c.name; }

void divide(const std::vector<Pt>& outline, std::vector<PolygonPiece>& pieces,
            std::vector<DivisionLine>& lines) {
  std::vector<double> x, y;
  for (const Pt& p : outline) {
    x.push_back(p.x);
    y.push_back(p.y);
  }
  datalib::divide_block_polygon(x, y, pieces, lines);
}

class DividePolygon : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(DividePolygon, GivesThePiecesAndLinesWorkedByHand) {
  const DivisionCase& c = GetParam();
  std::vector<PolygonPiece> pieces(3);  // stale entries must be dropped
  std::vector<DivisionLine> lines(2);
  divide(c.outline, pieces, lines);
  ASSERT_EQ(pieces.size(), c.pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    EXPECT_NEAR(pieces[i].centroid_x, c.pieces[i].centroid_x, 1e-9);
    EXPECT_NEAR(pieces[i].centroid_y, c.pieces[i].centroid_y, 1e-9);
    EXPECT_NEAR(pieces[i].base, c.pieces[i].base, 1e-9);
    EXPECT_NEAR(pieces[i].height, c.pieces[i].height, 1e-9);
    EXPECT_EQ(pieces[i].kind, c.pieces[i].kind);
  }
  ASSERT_EQ(lines.size(), c.lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_NEAR(lines[i].x1, c.lines[i].x1, 1e-9);
    EXPECT_NEAR(lines[i].y1, c.lines[i].y1, 1e-9);
    EXPECT_NEAR(lines[i].x2, c.lines[i].x2, 1e-9);
    EXPECT_NEAR(lines[i].y2, c.lines[i].y2, 1e-9);
  }
}

constexpr int kTri = datalib::kTrianglePiece;
constexpr int kRect = datalib::kRectanglePiece;

// Worked by hand: the slice taken at each step (the first end of the outline, in point
// order, whose slice no other point obstructs), its corners A1, A2 (lower edge), B1, B2
// (upper edge), the case of the emission and the final sort.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DividePolygon,
    ::testing::Values(
        // One slice from the left side to x 10: a rectangle, and its top, right side and
        // bottom as lines.
        DivisionCase{"Rectangle",
                     {{0, 0}, {0, 10}, {10, 10}, {10, 0}},
                     {{5, 5, 10, 10, kRect}},
                     {{0, 10, 10, 10}, {10, 10, 10, 0}, {10, 0, 0, 0}}},
        // Right height 0: triangle pointing right, centroid (10/3, 2); its apex (10, 0)
        // is level with the lower end of the vertical side, so base and height are
        // exchanged to base 10, height 6.
        DivisionCase{
            "RightTriangleExchanged", {{0, 0}, {0, 6}, {10, 0}}, {{10.0 / 3, 2, 10, 6, kTri}}, {}},
        // Apex (10, 3) level with neither end: base 6 (the side), height 10.
        DivisionCase{
            "TrianglePointingRight", {{0, 0}, {0, 6}, {10, 3}}, {{10.0 / 3, 3, 6, 10, kTri}}, {}},
        // Left height 0: triangle pointing left with its right side as line; the apex
        // (0, 0) is level with A2, so base 6 and height 10 are exchanged.
        DivisionCase{"TrianglePointingLeftExchanged",
                     {{0, 0}, {10, 6}, {10, 0}},
                     {{20.0 / 3, 2, 10, 6, kTri}},
                     {{10, 6, 10, 0}}},
        DivisionCase{"TrianglePointingLeft",
                     {{0, 3}, {10, 6}, {10, 0}},
                     {{20.0 / 3, 3, 6, 10, kTri}},
                     {{10, 6, 10, 0}}},
        // The left end's slice is obstructed by (5, 5) on its right side, whose next
        // edge runs on to the right; the right end (10, 5)-(10, 0) is sliced first, to
        // x 5, cutting the bottom at (5, 0): rectangle 5 x 5, key 5. (5, 5) then lies
        // on a vertical line and goes; the rest is the 5 x 10 rectangle, key 0, which
        // the sort puts first. Lines in the order made.
        DivisionCase{"LShape",
                     {{0, 0}, {0, 10}, {5, 10}, {5, 5}, {10, 5}, {10, 0}},
                     {{2.5, 5, 5, 10, kRect}, {7.5, 2.5, 5, 5, kRect}},
                     {{5, 5, 10, 5},
                      {10, 5, 10, 0},
                      {10, 0, 5, 0},
                      {0, 10, 5, 10},
                      {5, 10, 5, 0},
                      {5, 0, 0, 0}}},
        // One slice: upper triangle (B1 above B2: centroid x (2*0 + 10)/3, y
        // (10 + 6 + 6)/3, no line), then the rectangle below B2. Equal keys: the
        // higher centroid stays first.
        DivisionCase{"TrapezoidHigherCentroidFirst",
                     {{0, 0}, {0, 10}, {10, 6}, {10, 0}},
                     {{10.0 / 3, 22.0 / 3, 10, 4, kTri}, {5, 3, 10, 6, kRect}},
                     {{0, 6, 10, 6}, {10, 6, 10, 0}, {10, 0, 0, 0}}},
        // B1 below B2: the upper triangle's vertical side (10, 10)-(10, 6) is a line.
        DivisionCase{"TrapezoidRisingTop",
                     {{0, 0}, {0, 6}, {10, 10}, {10, 0}},
                     {{20.0 / 3, 22.0 / 3, 10, 4, kTri}, {5, 3, 10, 6, kRect}},
                     {{10, 10, 10, 6}, {0, 6, 10, 6}, {10, 6, 10, 0}, {10, 0, 0, 0}}},
        // yA1 = yB2 = 5: no rectangle between the triangles, which meet on the level
        // line (0, 5)-(10, 5); the lower triangle (A2 below A1) gives its vertical side
        // (10, 5)-(10, 0) as line.
        DivisionCase{"ParallelogramLevelCorners",
                     {{0, 5}, {0, 10}, {10, 5}, {10, 0}},
                     {{10.0 / 3, 20.0 / 3, 10, 5, kTri}, {20.0 / 3, 10.0 / 3, 10, 5, kTri}},
                     {{0, 5, 10, 5}, {10, 5, 10, 0}}},
        // yA1 = 6 above yB2 = 4: triangles B1 A1 B2 and A1 B2 A2 on the diagonal A1-B2.
        DivisionCase{"ParallelogramFalling",
                     {{0, 6}, {0, 10}, {10, 4}, {10, 0}},
                     {{10.0 / 3, 20.0 / 3, 4, 10, kTri}, {20.0 / 3, 10.0 / 3, 4, 10, kTri}},
                     {{0, 6, 10, 4}, {10, 4, 10, 0}}},
        // yA2 = 6 above yB1 = 4: triangles B1 B2 A2 and A1 B1 A2 on the diagonal B1-A2.
        DivisionCase{"ParallelogramRising",
                     {{0, 0}, {0, 4}, {10, 10}, {10, 6}},
                     {{20.0 / 3, 20.0 / 3, 4, 10, kTri}, {10.0 / 3, 10.0 / 3, 4, 10, kTri}},
                     {{0, 4, 10, 6}, {10, 10, 10, 6}}},
        // Two arms to the right of a spine. The left end is obstructed by (5, 10)
        // inside its slice; the upper arm is sliced from its right end (key 5, centroid
        // y 12.5), then the lower arm (key 5, centroid y 2.5), then the spine (key 0).
        // The sort: spine first, then the two arms of key 5 upper first.
        DivisionCase{"ArmsOfEqualKeyUpperFirst",
                     {{0, 0}, {0, 15}, {10, 15}, {10, 10}, {5, 10}, {5, 5}, {10, 5}, {10, 0}},
                     {{2.5, 7.5, 5, 15, kRect}, {7.5, 12.5, 5, 5, kRect}, {7.5, 2.5, 5, 5, kRect}},
                     {{5, 15, 10, 15},
                      {10, 15, 10, 10},
                      {10, 10, 5, 10},
                      {5, 5, 10, 5},
                      {10, 5, 10, 0},
                      {10, 0, 5, 0},
                      {0, 15, 5, 15},
                      {5, 15, 5, 0},
                      {5, 0, 0, 0}}},
        // A tooth hanging from the upper part whose tip (3, 3.75001) lies 0.01 mm above
        // the top (0, 4)-(6, 3.5) of the lower arm. The left end's slice (x 0 to 6, the
        // bottom cut at (6, 0)) leaves the tip outside: seen from it, the step from B1
        // (0, 4) to B2 (6, 3.5) turns by just past -pi (by 7e-6 rad), which wraps to just
        // under +pi, and the turns add up to 0. The slice gives its upper triangle
        // (B1 above B2: (2 x 0 + 6) / 3, (4 + 3.5 + 3.5) / 3) and its rectangle. Then (6, 3.5)
        // goes as collinear; the run (2, 7)-(2, 10) slices to x 3 (the top cut at
        // (3, 10)): rectangle and lower triangle (A2 = the tip below A1 = (2, 7), so its
        // side (3, 7)-(3, 3.75001) is a line); the run at x 3 from (3, 10) slices to x 6
        // (the top cut at (6, 10)): rectangle and lower triangle (A2 = (6, 7) above A1 =
        // the tip: no line); (6, 7) goes as collinear and the 4 x 10 rest remains.
        DivisionCase{
            "ToothJustAboveASlopingTop",
            {{0, 0}, {0, 4}, {6, 3.5}, {6, 7}, {3, 3.75001}, {2, 7}, {2, 10}, {10, 10}, {10, 0}},
            {{2, 11.0 / 3, 6, 0.5, kTri},
             {3, 1.75, 6, 3.5, kRect},
             {2.5, 8.5, 1, 3, kRect},
             {8.0 / 3, 17.75001 / 3, 1, 3.24999, kTri},
             {4.5, 8.5, 3, 3, kRect},
             {4, 17.75001 / 3, 3, 3.24999, kTri},
             {8, 5, 4, 10, kRect}},
            {{0, 3.5, 6, 3.5},
             {6, 3.5, 6, 0},
             {6, 0, 0, 0},
             {2, 10, 3, 10},
             {3, 10, 3, 7},
             {3, 7, 2, 7},
             {3, 7, 3, 3.75001},
             {3, 10, 6, 10},
             {6, 10, 6, 7},
             {6, 7, 3, 7},
             {6, 10, 10, 10},
             {10, 10, 10, 0},
             {10, 0, 6, 0}}},
        // (10, 6) twice, as the cut at a water level gives it: the repeat is removed as
        // collinear, and the result is that of the trapezoid.
        DivisionCase{"PointRepeatedAtALevel",
                     {{0, 0}, {0, 10}, {10, 6}, {10, 6}, {10, 0}},
                     {{10.0 / 3, 22.0 / 3, 10, 4, kTri}, {5, 3, 10, 6, kRect}},
                     {{0, 6, 10, 6}, {10, 6, 10, 0}, {10, 0, 0, 0}}},
        DivisionCase{"TwoPoints", {{0, 0}, {0, 10}}, {}, {}}, DivisionCase{"NoPoint", {}, {}, {}},
        // Three points on one vertical line reduce to two.
        DivisionCase{"CollinearToFewerThanThree", {{0, 0}, {0, 5}, {0, 10}}, {}, {}}),
    [](const ::testing::TestParamInfo<DivisionCase>& info) { return info.param.name; });

TEST(DividePolygon, LeavesTheCallersOutlineAsItWas) {
  std::vector<double> x{0, 0, 5, 5, 10, 10}, y{0, 10, 10, 5, 5, 0};
  const std::vector<double> x0 = x, y0 = y;
  std::vector<PolygonPiece> pieces;
  std::vector<DivisionLine> lines;
  datalib::divide_block_polygon(x, y, pieces, lines);
  EXPECT_EQ(x, x0);
  EXPECT_EQ(y, y0);
}

// Random clockwise outlines that are single-valued in x: a lower and an upper chain
// over 0 .. X with their own break points, horizontal and sloped runs, vertical steps
// where the outline widens to the right (upper steps up, lower steps down), and
// vertical or pointed ends. Coordinates on a 0.05 m grid make level runs and equal x
// common.
struct Chain {
  std::vector<double> x, y_left, y_right;  // y_right differs at a step
};

double chain_at(const Chain& c, double x) {  // left value at a break point
  for (size_t i = 0; i + 1 < c.x.size(); ++i) {
    if (x == c.x[i]) return c.y_left[i];
    if (x > c.x[i] && x < c.x[i + 1]) {
      return c.y_right[i] + (c.y_left[i + 1] - c.y_right[i]) * (x - c.x[i]) / (c.x[i + 1] - c.x[i]);
    }
  }
  return c.y_left.back();
}

Chain random_chain(std::mt19937& rng, double width, double low, double high, bool upper) {
  std::uniform_int_distribution<int> breaks(0, 4);
  std::uniform_int_distribution<int> grid_x(1, static_cast<int>(width / 0.05) - 1);
  std::uniform_int_distribution<int> level(static_cast<int>(low / 0.05),
                                           static_cast<int>(high / 0.05));
  std::uniform_int_distribution<int> coin(0, 3);
  std::vector<double> xs{0.0, width};
  for (int i = breaks(rng); i > 0; --i) xs.push_back(grid_x(rng) * 0.05);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  Chain c;
  double previous = level(rng) * 0.05;
  for (size_t i = 0; i < xs.size(); ++i) {
    // Level runs are frequent: keep the previous level with some chance.
    double y = coin(rng) == 0 ? previous : level(rng) * 0.05;
    double y_right = y;
    if (i > 0 && i + 1 < xs.size() && coin(rng) == 0) {
      double step = (1 + coin(rng)) * 0.5;
      y_right = upper ? y + step : y - step;
    }
    c.x.push_back(xs[i]);
    c.y_left.push_back(y);
    c.y_right.push_back(y_right);
    previous = y_right;
  }
  return c;
}

// The outline clockwise: up the left end, along the upper chain, down the right end,
// back along the lower chain. Empty when the chains come closer than 0.5 m inside.
std::vector<Pt> random_outline(std::mt19937& rng) {
  std::uniform_int_distribution<int> grid_width(40, 400);
  std::uniform_int_distribution<int> coin(0, 4);
  double width = grid_width(rng) * 0.05;
  Chain lower = random_chain(rng, width, 0.0, 6.0, false);
  Chain upper = random_chain(rng, width, 4.0, 12.0, true);
  const bool left_point = coin(rng) == 0, right_point = coin(rng) == 0;
  if (left_point) upper.y_left.front() = upper.y_right.front() = lower.y_left.front();
  if (right_point) upper.y_left.back() = upper.y_right.back() = lower.y_left.back();
  std::vector<double> xs = lower.x;
  xs.insert(xs.end(), upper.x.begin(), upper.x.end());
  for (double x : xs) {
    bool end = x == 0.0 || x == width;
    if (!end && chain_at(upper, x) - chain_at(lower, x) < 0.5) return {};
    if (end && !(left_point && x == 0.0) && !(right_point && x == width) &&
        chain_at(upper, x) - chain_at(lower, x) < 0.5) {
      return {};
    }
  }
  std::vector<Pt> outline;
  outline.push_back({0.0, lower.y_left.front()});
  if (!left_point) outline.push_back({0.0, upper.y_left.front()});
  for (size_t i = 1; i + 1 < upper.x.size(); ++i) {
    outline.push_back({upper.x[i], upper.y_left[i]});
    if (upper.y_right[i] != upper.y_left[i]) outline.push_back({upper.x[i], upper.y_right[i]});
  }
  if (!right_point) outline.push_back({width, upper.y_left.back()});
  outline.push_back({width, lower.y_left.back()});
  for (size_t i = lower.x.size() - 2; i >= 1; --i) {
    if (lower.y_right[i] != lower.y_left[i]) outline.push_back({lower.x[i], lower.y_right[i]});
    outline.push_back({lower.x[i], lower.y_left[i]});
  }
  return outline;
}

// Divides the outline and checks that its pieces keep the outline's area and
// centroid (shoelace; the outline runs clockwise, so the signed area is negative).
void expect_division_keeps_area_and_centroid(const std::vector<Pt>& outline) {
  double twice_area = 0, cx = 0, cy = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Pt& a = outline[i];
    const Pt& b = outline[(i + 1) % outline.size()];
    double cross = a.x * b.y - b.x * a.y;
    twice_area += cross;
    cx += (a.x + b.x) * cross;
    cy += (a.y + b.y) * cross;
  }
  cx /= 3 * twice_area;
  cy /= 3 * twice_area;

  std::vector<PolygonPiece> pieces;
  std::vector<DivisionLine> lines;
  divide(outline, pieces, lines);
  double sum = 0, mx = 0, my = 0;
  for (const PolygonPiece& p : pieces) {
    double a = p.kind == datalib::kTrianglePiece ? p.base * p.height / 2 : p.base * p.height;
    sum += a;
    mx += a * p.centroid_x;
    my += a * p.centroid_y;
  }
  std::string shape;
  for (const Pt& p : outline) shape += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  ASSERT_NEAR(sum, -twice_area / 2, 1e-6) << shape;
  ASSERT_NEAR(mx / sum, cx, 1e-6) << shape;
  ASSERT_NEAR(my / sum, cy, 1e-6) << shape;
}

TEST(DividePolygonProperty, PiecesAddUpToTheOutlineAreaAndCentroid) {
  std::mt19937 rng(20240611);
  int divided = 0;
  for (int trial = 0; trial < 3000 && divided < 1000; ++trial) {
    std::vector<Pt> outline = random_outline(rng);
    if (outline.size() < 3) continue;
    ++divided;
    expect_division_keeps_area_and_centroid(outline);
    if (HasFatalFailure()) return;
  }
  EXPECT_GE(divided, 500);
}

// Random unions of unit cells on a 6 x 6 grid whose boundary is one simple loop:
// notches, pockets and arms on every side, so that slices are obstructed and points
// on a slice's side are passed as harmless. The boundary of each cell runs clockwise
// (up the left side, along the top, down the right side), and so does the loop of the
// union; moving its vertices up or down by up to 0.2 m slopes the level edges and
// keeps the loop simple, since level edges of different rows stay 0.6 m apart.
std::vector<Pt> random_cell_union(std::mt19937& rng) {
  std::set<std::pair<int, int>> cells{{2, 2}};
  const size_t target = 2 + rng() % 12;
  const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
  while (cells.size() < target) {
    auto it = cells.begin();
    std::advance(it, rng() % cells.size());
    const int d = static_cast<int>(rng() % 4);
    const int nx = it->first + dx[d], ny = it->second + dy[d];
    if (nx >= 0 && ny >= 0 && nx < 6 && ny < 6) cells.insert({nx, ny});
  }
  auto in = [&](int x, int y) { return cells.count({x, y}) > 0; };
  std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> next;
  size_t edges = 0;
  auto edge = [&](int x1, int y1, int x2, int y2) {
    next[{x1, y1}].push_back({x2, y2});
    ++edges;
  };
  for (auto [x, y] : cells) {
    if (!in(x - 1, y)) edge(x, y, x, y + 1);
    if (!in(x, y + 1)) edge(x, y + 1, x + 1, y + 1);
    if (!in(x + 1, y)) edge(x + 1, y + 1, x + 1, y);
    if (!in(x, y - 1)) edge(x + 1, y, x, y);
  }
  for (const auto& [from, to] : next) {
    if (to.size() != 1) return {};  // cells touching at a corner only
  }
  std::vector<Pt> outline;
  const auto start = next.begin()->first;
  auto at = start;
  do {
    outline.push_back({at.first * 1.0, at.second + 0.1 * (static_cast<int>(rng() % 5) - 2)});
    at = next[at][0];
  } while (at != start);
  if (outline.size() != edges) return {};  // a hole: a second loop
  return outline;
}

TEST(DividePolygonProperty, NotchedOutlinesKeepTheirAreaAndCentroid) {
  std::mt19937 rng(4136);
  int divided = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    std::vector<Pt> outline = random_cell_union(rng);
    if (outline.size() < 3) continue;
    ++divided;
    expect_division_keeps_area_and_centroid(outline);
    if (HasFatalFailure()) return;
  }
  EXPECT_GE(divided, 1000);
}

struct FailingCase {
  const char* name;
  std::vector<Pt> outline;
};

void PrintTo(const FailingCase& c, std::ostream* os) { *os << c.name; }

class DivisionError : public ::testing::TestWithParam<FailingCase> {};

TEST_P(DivisionError, EndsTheRunWithTheDivisionMessage) {
  testing_support::ScratchDirectory dir;
  std::vector<PolygonPiece> pieces;
  std::vector<DivisionLine> lines;
  // The message box writes caption and text to standard error in UTF-8.
  EXPECT_EXIT(divide(GetParam().outline, pieces, lines), ::testing::ExitedWithCode(1),
              "error: " + platform::cp932_to_utf8(" ERROR:ブロック分割 "));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

// Steps down to the right, 1 m each: every step is a rectangle slice with three lines.
std::vector<Pt> staircase(int steps) {
  std::vector<Pt> outline{{0, 0}, {0, static_cast<double>(steps)}};
  for (int i = 1; i <= steps; ++i) {
    outline.push_back({static_cast<double>(i), static_cast<double>(steps - i + 1)});
    outline.push_back({static_cast<double>(i), static_cast<double>(steps - i)});
  }
  return outline;
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, DivisionError,
    ::testing::Values(
        // Anticlockwise, no end opens a slice.
        FailingCase{"AnticlockwiseRectangle", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}}),
    [](const ::testing::TestParamInfo<FailingCase>& info) { return info.param.name; });

// A block of 118 vertices, the most the blocks file gives, needs more pieces and
// lines than a division of 100 each would hold: the lists grow.
TEST(DividePolygon, StaircaseOfTheLargestOutlineIsDivided) {
  std::vector<PolygonPiece> pieces;
  std::vector<DivisionLine> lines;
  divide(staircase(58), pieces, lines);  // 2 + 2 * 58 = 118 vertices
  // 58 columns of 1 m: areas 58 + 57 + ... + 1 = 1711 m2.
  double sum = 0;
  for (const PolygonPiece& p : pieces) sum += p.base * p.height;
  EXPECT_NEAR(sum, 1711.0, 1e-9);
  EXPECT_EQ(pieces.size(), 58u);
  EXPECT_GT(lines.size(), 100u);
}

}  // namespace
