// Plane geometry: a value against an interval, the crossing of two segments, and the
// vertices of every block type.
#include "datalib/plane_geometry.h"

#include <gtest/gtest.h>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"

namespace {

using datalib::design;

struct IntervalCase {
  double a, b, c;
  int expected;
  friend void PrintTo(const IntervalCase& k, std::ostream* os) {
    *os << k.c << " against " << k.a << " .. " << k.b;
  }
};

class ClassifyOnInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(ClassifyOnInterval, TellsTheEndsFromInsideAndOutside) {
  const IntervalCase& k = GetParam();
  EXPECT_EQ(datalib::classify_on_interval(k.a, k.b, k.c), k.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassifyOnInterval,
                         ::testing::Values(IntervalCase{0, 10, 10.00005, 3},
                                           IntervalCase{0, 10, -0.00005, 1},
                                           IntervalCase{0, 10, 10.5, 4},
                                           IntervalCase{0, 10, -0.5, 0}, IntervalCase{0, 10, 5, 2},
                                           IntervalCase{0, 10, 0.0001, 2},
                                           IntervalCase{0, 10, 9.99985, 2},
                                           // Within the tolerance of both ends: the first end wins.
                                           IntervalCase{0, 0.00005, 0.00002, 1}));

struct CrossingCase {
  const char* name;
  double x1, y1, x2, y2, x3, y3, x4, y4;
  int expected;
  double x, y;  // expected point; unused for -1
};

void PrintTo(const CrossingCase& c, std::ostream* os) { *os << c.name; }

class IntersectSegments : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(IntersectSegments, GivesTheCrossingAndWhereItLies) {
  const CrossingCase& c = GetParam();
  // Sentinels: a parallel pair must leave the outputs alone.
  double x = 12345.0, y = -6789.0;
  int result = datalib::intersect_segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y);
  EXPECT_EQ(result, c.expected);
  if (c.expected == -1) {
    EXPECT_EQ(x, 12345.0);
    EXPECT_EQ(y, -6789.0);
  } else {
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

// Parameters by hand: P1 + t (P2 - P1) = P3 + s (P4 - P3).
INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectSegments,
    ::testing::Values(
        // t = 0.5, s = 0.4: both inside.
        CrossingCase{"HorizontalThroughVertical", -100, 2, 100, 2, 0, 0, 0, 5, 0, 0, 2},
        // t = 0.5, s = -0.5: the crossing lies below segment 2.
        CrossingCase{"VerticalSegmentAbove", -100, 2, 100, 2, 0, 3, 0, 5, 2, 0, 2},
        // t = 2, s = 0.5: beyond the end of segment 1.
        CrossingCase{"BeyondSegmentOne", 0, 0, 1, 1, 2, 0, 2, 4, 1, 2, 2},
        // t = 1.5, s = 2: outside both.
        CrossingCase{"OutsideBoth", 0, 0, 2, 0, 3, -4, 3, -2, 3, 3, 0},
        // t = 1 and s = 0: end points count as on their segments.
        CrossingCase{"MeetAtEndPoints", 0, 0, 4, 2, 4, 2, 7, -1, 0, 4, 2},
        CrossingCase{"Parallel", 0, 0, 10, 1, 0, 1, 10, 2, -1, 0, 0},
        CrossingCase{"CollinearOverlapping", 0, 0, 10, 0, 5, 0, 15, 0, -1, 0, 0},
        CrossingCase{"CollinearApart", 0, 0, 1, 0, 5, 0, 6, 0, -1, 0, 0},
        CrossingCase{"SegmentOfNoLength", 3, 3, 3, 3, 0, 0, 5, 5, -1, 0, 0}),
    [](const ::testing::TestParamInfo<CrossingCase>& info) { return info.param.name; });

TEST(CrossProduct2d, IsTheCrossOfTheTwoVectors) {
  // a->b = (3, 1), c->d = (-2, 4): 3 * 4 - 1 * (-2) = 14.
  EXPECT_DOUBLE_EQ(datalib::cross_product_2d(1, 1, 4, 2, 5, 0, 3, 4), 14.0);
}

struct VertexCase {
  const char* name;
  int block_type;
  int first, end;  // expected range
  int k;           // vertex asked for
  double x, y;     // expected vertex
};

void PrintTo(const VertexCase& c, std::ostream* os) { *os << c.name; }

// One block of every layout, filled so that the fields a wrong type would read hold
// different values.
void fill_block(int type) {
  datalib::reset_design_data();
  datalib::WallBlock& b = design.blocks[7];
  b.block_type = static_cast<std::int16_t>(type);
  b.origin_x = 100.0;
  b.origin_y = -20.0;
  b.vertex_count = 5;
  b.outline_count = 6;
  for (int k = 0; k < datalib::kMaxVertices; ++k) {
    b.vertex_x[k] = 1.0 + k;
    b.vertex_y[k] = 0.5 * k;
  }
  for (int k = 0; k < datalib::kMaxMemberOutline; ++k) {
    // Stored as the file's single-precision values widened to double.
    b.outline_x[k] = static_cast<double>(static_cast<float>(3.0004 + k));
    b.outline_y[k] = static_cast<double>(static_cast<float>(-2.0006 - k));
  }
  for (int k = 0; k < 4; ++k) {
    b.corner_x[k] = 40.0 + k;
    b.corner_y[k] = 50.0 + k;
  }
}

class BlockVertex : public ::testing::TestWithParam<VertexCase> {};

TEST_P(BlockVertex, ReadsTheOutlineOfItsType) {
  const VertexCase& c = GetParam();
  fill_block(c.block_type);
  int first = -7, end = -7;
  EXPECT_EQ(datalib::block_vertex_range(7, first, end), 0);
  EXPECT_EQ(first, c.first);
  EXPECT_EQ(end, c.end);
  double x = 0, y = 0;
  EXPECT_EQ(datalib::block_vertex(7, c.k, x, y), 0);
  EXPECT_DOUBLE_EQ(x, c.x);
  EXPECT_DOUBLE_EQ(y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Types, BlockVertex,
    ::testing::Values(
        // Offsets plus the origin: (100 + 1 + 3, -20 + 1.5).
        VertexCase{"Polygon", 0, 0, 5, 3, 104.0, -18.5},
        // Corners 10 to 13, absolute.
        VertexCase{"Rectangle", 1, 10, 14, 12, 13.0, 6.0},
        // (float) 3.0004 + 2 = 5.0004 -> 5.0; (float) -2.0006 - 2 = -4.0006 -> -4.001.
        VertexCase{"Caisson", 2, 0, 6, 2, 5.0, -4.001},
        VertexCase{"CellularBlock", 3, 0, 6, 0, 3.0, -2.001},
        VertexCase{"GivenWeight", 4, 0, 4, 3, 43.0, 53.0},
        // Doubles as stored, not rounded.
        VertexCase{"LBlock", 5, 0, 6, 1, static_cast<double>(static_cast<float>(4.0004)),
                   static_cast<double>(static_cast<float>(-3.0006))},
        // A slot not in use, and a code of no kind (which the reader never stores),
        // have no outline: an empty range, and x and y left as they are.
        VertexCase{"UnknownType", 6, 0, 0, 1, 0.0, 0.0},
        VertexCase{"EmptySlot", -1, 0, 0, 0, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<VertexCase>& info) { return info.param.name; });

TEST(BlockVertex, RoundsCaissonPointsToTheMillimetre) {
  datalib::reset_design_data();
  datalib::WallBlock& b = design.blocks[0];
  b.block_type = datalib::block_code(datalib::BlockKind::kCaisson);
  b.outline_count = 2;
  b.outline_x[0] = static_cast<double>(3.0004f);
  b.outline_y[0] = static_cast<double>(3.0006f);
  double x = 0, y = 0;
  datalib::block_vertex(0, 0, x, y);
  EXPECT_DOUBLE_EQ(x, 3.0);
  EXPECT_DOUBLE_EQ(y, 3.001);
}

}  // namespace
