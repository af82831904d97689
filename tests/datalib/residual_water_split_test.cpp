// The cut of a polygon block at the residual water level: the points of each pass in
// their order, crossings before the end vertex of their edge.
//
// Expected points are worked out by hand from the outline and the level.
#include "datalib/residual_water_split.h"

#include <gtest/gtest.h>

#include <vector>

#include "datalib/design_data.h"
#include "datalib/polygon_division.h"
#include "tests/support/weight_fixtures.h"

namespace {

using datalib::OutlinePoints;
using datalib::WaterPass;
using weight_fixtures::Outline;

// The crossings are computed along the cut line, so they may differ from the hand
// values in the last bits.
void expect_points(const OutlinePoints& cut, const Outline& expected, const char* pass) {
  ASSERT_EQ(cut.x.size(), expected.size()) << pass;
  ASSERT_EQ(cut.y.size(), expected.size()) << pass;
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(cut.x[k], expected[k].first, 1e-9) << pass << " point " << k;
    EXPECT_NEAR(cut.y[k], expected[k].second, 1e-9) << pass << " point " << k;
  }
}

struct SplitCase {
  const char* name;
  Outline outline;  // offsets from the origin
  double x0;
  double level;
  Outline upper;  // absolute
  Outline lower;
  friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

const SplitCase kSplitCases[] = {
    // The trapezoid crossed on its two vertical sides: the crossing of the left side
    // comes before its top vertex, that of the right side before its bottom vertex.
    {"TrapezoidCutOnBothSides",
     {{0, 0}, {0, 10}, {10, 6}, {10, 0}},
     0,
     3,
     {{0, 3}, {0, 10}, {10, 6}, {10, 3}},
     {{0, 0}, {0, 3}, {10, 3}, {10, 0}}},
    // A vertex at the level between two crossing edges: the vertex and the crossings of
    // both its edges, all at the same place.
    {"VertexAtTheLevel",
     {{0, 5}, {5, 10}, {10, 5}, {5, 0}},
     0,
     5,
     {{0, 5}, {0, 5}, {5, 10}, {10, 5}, {10, 5}, {10, 5}, {0, 5}},
     {{0, 5}, {0, 5}, {10, 5}, {10, 5}, {10, 5}, {5, 0}, {0, 5}}},
    // The bottom edge on the level: parallel to the cut, no crossing; its vertices belong
    // to both passes, and the lower pass holds points on the level only.
    {"BottomEdgeOnTheLevel",
     {{0, 0}, {0, 5}, {4, 5}, {4, 0}},
     0,
     0,
     {{0, 0}, {0, 0}, {0, 5}, {4, 5}, {4, 0}, {4, 0}},
     {{0, 0}, {0, 0}, {4, 0}, {4, 0}}},
    {"WhollyAbove", {{0, 0}, {0, 5}, {4, 5}, {4, 0}}, 0, -1, {{0, 0}, {0, 5}, {4, 5}, {4, 0}}, {}},
    {"WhollyBelow", {{0, 0}, {0, 5}, {4, 5}, {4, 0}}, 0, 6, {}, {{0, 0}, {0, 5}, {4, 5}, {4, 0}}},
    // A block far beyond 100 m still has its crossings: the cut line spans the block.
    {"BlockBeyondHundredMetres",
     {{0, 0}, {0, 5}, {4, 5}, {4, 0}},
     250,
     2,
     {{250, 2}, {250, 5}, {254, 5}, {254, 2}},
     {{250, 0}, {250, 2}, {254, 2}, {254, 0}}},
    {"BlockBeyondMinusHundredMetres",
     {{0, 0}, {0, 5}, {4, 5}, {4, 0}},
     -300,
     2,
     {{-300, 2}, {-300, 5}, {-296, 5}, {-296, 2}},
     {{-300, 0}, {-300, 2}, {-296, 2}, {-296, 0}}},
    {"NoVertex", {}, 0, 2, {}, {}},
};

class ResidualWaterSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ResidualWaterSplit, GivesThePointsOfEachPassInOrder) {
  const SplitCase& c = GetParam();
  weight_fixtures::reset_weight_state(c.level);
  weight_fixtures::set_polygon_block(4, "P", c.outline, 20, 11, 21, c.x0, 0);
  expect_points(datalib::split_polygon_at_residual_water(4, WaterPass::kUpper), c.upper, "upper");
  expect_points(datalib::split_polygon_at_residual_water(4, WaterPass::kLower), c.lower, "lower");
}

INSTANTIATE_TEST_SUITE_P(Outlines, ResidualWaterSplit, ::testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResidualWaterSplit, RepeatedPointsAtTheLevelDivideLikeTheUncutOutline) {
  // The upper half of the diamond is the triangle (0,5), (5,10), (10,5): two right
  // triangles of base 5 and height 5, 12.5 m2 each.
  weight_fixtures::reset_weight_state(5);
  weight_fixtures::set_polygon_block(0, "P", {{0, 5}, {5, 10}, {10, 5}, {5, 0}}, 20, 11, 21);
  OutlinePoints upper = datalib::split_polygon_at_residual_water(0, WaterPass::kUpper);
  std::vector<datalib::PolygonPiece> pieces;
  std::vector<datalib::DivisionLine> lines;
  datalib::divide_block_polygon(upper.x, upper.y, pieces, lines);
  ASSERT_EQ(pieces.size(), 2u);
  double area = 0;
  for (const auto& p : pieces) {
    EXPECT_EQ(p.kind, datalib::kTrianglePiece);
    area += p.base * p.height / 2;
  }
  EXPECT_NEAR(area, 25.0, 1e-9);
}

TEST(ResidualWaterSplit, BottomEdgeOnTheLevelLeavesALowerPassWithoutPieces) {
  weight_fixtures::reset_weight_state(0);
  weight_fixtures::set_polygon_block(0, "P", {{0, 0}, {0, 5}, {4, 5}, {4, 0}}, 20, 11, 21);
  OutlinePoints lower = datalib::split_polygon_at_residual_water(0, WaterPass::kLower);
  std::vector<datalib::PolygonPiece> pieces;
  std::vector<datalib::DivisionLine> lines;
  datalib::divide_block_polygon(lower.x, lower.y, pieces, lines);
  EXPECT_TRUE(pieces.empty());
}

// A rectangle from 0 to 4 against the level: plain comparisons, a top at the level
// still cut, a bottom at the level wholly above it.
TEST(RectangleWaterPosition, TellsThePositionsApartAtTheEnds) {
  using datalib::RectangleWaterPosition;
  EXPECT_EQ(datalib::rectangle_water_position(0.0, 4.0, 4.0001),
            RectangleWaterPosition::kWhollyBelow);
  EXPECT_EQ(datalib::rectangle_water_position(0.0, 4.0, 4.0), RectangleWaterPosition::kCut);
  EXPECT_EQ(datalib::rectangle_water_position(0.0, 4.0, 0.0001), RectangleWaterPosition::kCut);
  EXPECT_EQ(datalib::rectangle_water_position(0.0, 4.0, 0.0), RectangleWaterPosition::kWhollyAbove);
  EXPECT_EQ(datalib::rectangle_water_position(0.0, 4.0, -1.0),
            RectangleWaterPosition::kWhollyAbove);
}

}  // namespace
