// The ground surface profile behind the wall: the trace of the wall top over one or
// more blocks, the backfill to x = 9999, the splits at the strip ends and the
// intensity of every segment.
//
// The expected points are worked out by hand from the walls: where the strip start
// meets the top, which vertices the walk passes, where it turns onto a touching
// block, and which strip covers each point (q of the segment that starts there).
#include "wallcalc/bearing/ground_surface_profile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/test_support.h"
#include "tests/support/wall_fixture.h"

namespace {

using datalib::design;
using wall_fixture::Outline;

struct StripInput {
  double x_from, x_to, q;
};

struct ProfilePoint {
  double x, y, q;
};

struct ProfileCase {
  const char* name;
  std::vector<Outline> blocks;
  double top_x, top_y;  // top wall-back point of the check point
  std::vector<StripInput> strips;
  double beta;
  int build_result;
  std::vector<ProfilePoint> expected;
  friend void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }
};

const Outline kRectangle = {{0, -10}, {0, 2}, {10, 2}, {10, -10}};

const ProfileCase kProfileCases[] = {
    // The strip start meets the top at (2, 2); the walk reaches the wall back at once.
    {"Rectangle",
     {kRectangle},
     10,
     2,
     {{2, 20, 10}},
     0.0,
     0,
     {{2, 2, 10}, {10, 2, 10}, {20, 2, -1}, {9999, 2, -1}}},
    // The upper block's corner (4, 0) lies on the lower block's top edge: the walk turns
    // up there and follows the upper top; the split walk at 999 passes the vertical step
    // at x = 4 and leaves it without load.
    {"StackedBlocksStepUpAtCorner",
     {{{0, -10}, {0, 0}, {10, 0}, {10, -10}}, {{4, 0}, {4, 3}, {10, 3}, {10, 0}}},
     10,
     3,
     {{1, 999, 10}},
     0.0,
     0,
     {{1, 0, 10}, {4, 0, -1}, {4, 3, 10}, {10, 3, 10}, {999, 3, -1}, {9999, 3, -1}}},
    // The strip starts at the vertex (4, 2): of the two edges crossed there, the one
    // leaving it towards larger x (its end vertex (10, 3) is the higher) is taken.
    {"StripStartOnVertex",
     {{{0, -10}, {0, 2}, {4, 2}, {10, 3}, {10, -10}}},
     10,
     3,
     {{4, 999, 10}},
     0.0,
     0,
     {{4, 2, 10}, {10, 3, 10}, {999, 3, -1}, {9999, 3, -1}}},
    // tan 45 = 1: the backfill rises 9989 m to x = 9999 and 989 m to the strip end.
    {"SlopingBackfill",
     {kRectangle},
     10,
     2,
     {{2, 999, 10}},
     45.0,
     0,
     {{2, 2, 10}, {10, 2, 10}, {999, 991, -1}, {9999, 9991, -1}}},
    // The first strip ends where the second starts: the shared point carries the second.
    {"TwoTouchingStrips",
     {kRectangle},
     10,
     2,
     {{2, 6, 10}, {6, 30, 20}},
     0.0,
     0,
     {{2, 2, 10}, {6, 2, 20}, {10, 2, 20}, {30, 2, -1}, {9999, 2, -1}}},
    // Collinear edges of a level top leave one segment.
    {"CollinearTopEdges",
     {{{0, -10}, {0, 2}, {3, 2}, {6, 2}, {10, 2}, {10, -10}}},
     10,
     2,
     {{1, 999, 10}},
     0.0,
     0,
     {{1, 2, 10}, {10, 2, 10}, {999, 2, -1}, {9999, 2, -1}}},
    // A strip that begins in front of the face (x -1) reaches the wall at its face: the
    // line starts at the top of the face, and the strip loads the whole top, as one from
    // x 0 does.
    {"StripFromBeforeTheFace",
     {{{0, -10}, {0, 2}, {5, 2}, {5, -10}}},
     5,
     2,
     {{-1, 999, 10}},
     0.0,
     0,
     {{0, 2, 10}, {5, 2, 10}, {999, 2, -1}, {9999, 2, -1}}},
    // One that ends before the face does not reach the wall.
    {"StripEndingBeforeTheFace",
     {{{0, -10}, {0, 2}, {5, 2}, {5, -10}}},
     5,
     2,
     {{-3, -1, 10}},
     0.0,
     -1,
     {{5, 2, -1}, {9999, 2, -1}}},
    // The top steps up at x 5.7 from the block whose top is 1 to the one whose top is 3
    // (both on a base block): the crossing of the taller block's face with the lower top
    // comes out at x 5.7000000000000011, a bit past the face's own x 5.7. That step is
    // no turn back towards the sea: the trace goes on up the face and over the top.
    {"StepUpAtACrossingOfNoise",
     {{{0, -10}, {0, 0}, {10, 0}, {10, -10}},
      {{0, 0}, {0, 1}, {5.7, 1}, {5.7, 0}},
      {{5.7, 0}, {5.7, 3}, {10, 3}, {10, 0}}},
     10,
     3,
     {{1, 999, 10}},
     0.0,
     0,
     {{1, 1, 10}, {5.7, 1, -1}, {5.7, 3, 10}, {10, 3, 10}, {999, 3, -1}, {9999, 3, -1}}},
    // A caisson whose front is a millimetre-rounded single-precision value (1400 x 0.001
    // = 1.4000000000000001) under a superstructure at 1.4, with a strip from the front
    // footing: the trace climbs the caisson's face, turns onto the superstructure at
    // the face's top and goes on over its top instead of ending on the caisson's corner.
    {"SuperstructureOnACaissonCornerOfNoise",
     {{{0, -10}, {0, -9.4}, {1400 * 0.001, -9.4}, {1400 * 0.001, 2}, {11, 2}, {11, -10}},
      {{1.4, 2}, {1.4, 3}, {11, 3}, {11, 2}}},
     11,
     3,
     {{0.5, 999, 10}},
     0.0,
     0,
     {{0.5, -9.4, 10},
      {1.4, -9.4, -1},
      {1.4, 2, -1},
      {1.4, 3, 10},
      {11, 3, 10},
      {999, 3, -1},
      {9999, 3, -1}}},
    // No strip starts over the wall: the profile is the wall-back point and the backfill.
    {"StripBehindTheWall",
     {kRectangle},
     10,
     2,
     {{15, 25, 5}},
     0.0,
     -1,
     {{10, 2, -1}, {15, 2, 5}, {25, 2, -1}, {9999, 2, -1}}},
};

class GroundSurfaceProfile : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(GroundSurfaceProfile, TracesTheWallTopAndLoadsItsSegments) {
  const ProfileCase& c = GetParam();
  wall_fixture::reset_wall();
  design.conditions.check_point_count = 1;
  std::vector<int> related;
  for (size_t b = 0; b < c.blocks.size(); ++b) {
    wall_fixture::set_polygon_block(static_cast<int>(b), c.blocks[b]);
    related.push_back(static_cast<int>(b));
  }
  wall_fixture::set_check_point(0, 0.0, -10.0, c.top_x, c.top_y, related);
  for (size_t k = 0; k < c.strips.size(); ++k) {
    wall_fixture::set_strip(static_cast<int>(k), c.strips[k].x_from, c.strips[k].x_to,
                            c.strips[k].q, 0.0);
  }
  design.backfill.beta = c.beta;

  EXPECT_EQ(wallcalc::build_ground_surface_profile(0), c.build_result);
  EXPECT_EQ(wallcalc::extend_ground_surface_profile(0), 0);
  const wallcalc::GroundSurfaceProfile& g = wallcalc::ground_surface_profile;
  ASSERT_EQ(g.point_count, static_cast<int>(c.expected.size()));
  for (int i = 0; i < g.point_count; ++i) {
    SCOPED_TRACE("point " + std::to_string(i));
    EXPECT_NEAR(g.x[i], c.expected[i].x, 1e-9);
    EXPECT_NEAR(g.y[i], c.expected[i].y, 1e-9);
    EXPECT_EQ(g.intensity[i], c.expected[i].q);
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, GroundSurfaceProfile, ::testing::ValuesIn(kProfileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileStartPoint, NoneWhenTheWallEndsBeforeTheFirstStrip) {
  wall_fixture::reset_wall();
  design.conditions.check_point_count = 1;
  wall_fixture::set_polygon_block(0, kRectangle);
  wall_fixture::set_check_point(0, 0.0, -10.0, 10.0, 2.0, {0});
  wall_fixture::set_strip(0, 10.0, 999.0, 10.0, 5.0);
  int block = 7, vertex = 7;
  double x = 7.0, y = 7.0;
  EXPECT_EQ(wallcalc::profile_start_point(block, vertex, x, y), -1);
  EXPECT_EQ(block, 0);
  EXPECT_EQ(vertex, 0);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
}

// Two blocks side by side with saw-tooth tops of 71 points each: the trace takes
// all of their top points, more than a fixed table of 128 would hold.
TEST(GroundSurfaceProfile, AWallTopOfManyPointsIsTracedWhole) {
  wall_fixture::reset_wall();
  design.conditions.check_point_count = 1;
  for (int b = 0; b < 2; ++b) {
    const double left = 5.0 * b;
    Outline outline = {{left, -10}};
    for (int i = 0; i <= 70; ++i) outline.push_back({left + 5.0 * i / 70.0, i % 2 ? 2.5 : 2.0});
    outline.push_back({left + 5.0, -10});
    wall_fixture::set_polygon_block(b, outline);
  }
  wall_fixture::set_check_point(0, 0.0, -10.0, 10.0, 2.0, {0, 1});
  wall_fixture::set_strip(0, 0.0, 999.0, 10.0, 5.0);
  ASSERT_EQ(wallcalc::build_ground_surface_profile(0), 0);
  const wallcalc::GroundSurfaceProfile& g = wallcalc::ground_surface_profile;
  EXPECT_GT(g.point_count, 128);
  // The trace runs from the wall front to the top of the wall back at x 10.
  EXPECT_DOUBLE_EQ(g.x[0], 0.0);
  EXPECT_DOUBLE_EQ(g.x[g.point_count - 1], 10.0);
  for (int i = 1; i < g.point_count; ++i) EXPECT_LE(g.x[i - 1], g.x[i]) << i;
}

}  // namespace
