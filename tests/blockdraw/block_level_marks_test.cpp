// Level marks and dimension chains of the block division drawings: the column of
// marks with its spacing and bent leaders, the water level symbol, and the segments,
// labels and overall dimension of the chains.
#include "blockdraw/block_level_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "blockdraw/block_layout.h"
#include "datalib/design_data.h"
#include "tests/support/block_drawing_fixture.h"
#include "tests/support/drawing_layout.h"
#include "tests/support/test_support.h"

namespace {

using block_drawing_fixture::Command;
using block_drawing_fixture::commands_of;
using block_drawing_fixture::lines_of;
using block_drawing_fixture::reset_block_design;
using block_drawing_fixture::set_layout;
using block_drawing_fixture::texts_of_size;
using datalib::design;
using testing_support::ScratchDirectory;

using Text = std::tuple<int, int, std::string>;

std::vector<Text> texts_of(const std::vector<Command>& commands, int size) {
  std::vector<Text> texts;
  for (const Command& c : commands) {
    if (c.letter == 'K' && c.fields[2] == size)
      texts.emplace_back(c.fields[0], c.fields[1], c.text);
  }
  return texts;
}

void set_chain(const std::vector<double>& points, int chain = blockdraw::kUpperChain) {
  datalib::DimensionPoints& d = design.dimension_points;
  int& count = chain == blockdraw::kUpperChain ? d.upper_count : d.lower_count;
  auto& x = chain == blockdraw::kUpperChain ? d.upper_x : d.lower_x;
  count = static_cast<int>(points.size());
  for (size_t i = 0; i < points.size(); ++i) x[i] = points[i];
}

// Layout: x_min 0 at v 5000, 100 units per metre (v = 5000 - 100 x); the top of the
// blocks at y 2 and y_min 0 at u 3000, so the upper chain line lies at
// u = 3000 - 200 - 150 = 2650, the lower (bottom at 0) at 3000 + 150 = 3150.
void set_chain_layout() { set_layout(0.0, 0.0, 100.0, 3000, 5000, 2.0, 0.0); }

struct ChainCase {
  const char* what;
  std::vector<double> points;
  std::vector<std::string> labels;  // segments in order, then the overall dimension
};

class BlockDivisionChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(BlockDivisionChain, LabelsTheSegmentsBeyondTheLastDrawnPoint) {
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, 0.0);
  set_chain(GetParam().points);
  set_chain_layout();
  int result = 0;
  const auto commands =
      commands_of([&](datalib::DrawingFile& d) { result = blockdraw::draw_dimension_chain(d, 0); });
  EXPECT_EQ(result, GetParam().points.size() < 2 ? -1 : 0);
  EXPECT_EQ(texts_of_size(commands, 60), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(
    Points, BlockDivisionChain,
    ::testing::Values(ChainCase{"None", {}, {}}, ChainCase{"OnePoint", {3.0}, {}},
                      // The repeated 2.5 is passed over.
                      ChainCase{"RepeatedPoint", {0.0, 2.5, 2.5, 6.0}, {"2.500", "3.500", "6.000"}},
                      // 3 lies behind the last drawn point 5 and is passed over.
                      ChainCase{"PointBehind", {0.0, 5.0, 3.0, 8.0}, {"5.000", "3.000", "8.000"}},
                      // One segment: no overall dimension.
                      ChainCase{"OneSegment", {1.0, 4.0}, {"3.000"}},
                      // Leading repeated points: the chain starts at the last of them.
                      ChainCase{"LeadingRepeats", {1.0, 1.0, 2.0}, {"1.000"}}),
    [](const auto& info) { return std::string(info.param.what); });

// 1.2 m is 120 units on the sheet: a plain line; 1.21 m (121 units) gets arrows
// "Y u v1 u v2 40 20 2".
TEST(BlockDivisionChain, SegmentOf120UnitsOrLessIsAPlainLine) {
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, 0.0);
  set_chain_layout();
  set_chain({0.0, 1.2});
  auto commands =
      commands_of([](datalib::DrawingFile& d) { blockdraw::draw_dimension_chain(d, 0); });
  EXPECT_EQ(lines_of(commands, 0, 2).size(), 3u);  // two ticks and the segment
  EXPECT_EQ(lines_of(commands, 0, 2)[2].fields, (std::vector<int>{2650, 5000, 2650, 4880, 0, 2}));
  set_chain({0.0, 1.21});
  commands = commands_of([](datalib::DrawingFile& d) { blockdraw::draw_dimension_chain(d, 0); });
  EXPECT_EQ(lines_of(commands, 0, 2).size(), 2u);
  ASSERT_EQ(commands.back().letter, 'K');
  const Command& arrow = commands[commands.size() - 2];
  EXPECT_EQ(arrow.letter, 'Y');
  EXPECT_EQ(arrow.fields, (std::vector<int>{2650, 5000, 2650, 4879, 40, 20, 2}));
}

// Points 0, 1, 2, 2.5 (v 5000, 4900, 4800, 4750) on the lower chain (u 3150: row 1 at
// 3126, row 2 at 3234); a label of 5 characters has k = 5 x 60 / 4 = 75, both limits
// start at 5000 + 150.
// - 0 to 1: a = 4950 + 75 = 5025 < 5150 - 30: row 1, its limit 5025 - 150 = 4875.
// - 1 to 2: a = 4850 + 75 = 4925, not below 4845; below 5120: row 2, limit 4775.
// - 2 to 2.5: a = 4775 + 75 = 4850, below neither 4845 nor 4745: row 1 at 4845.
// Overall at u 3300, its label at (5000 + 4750) / 2 + 75 = 4950. On the near side of
// its line (u 3276, across 3216 to 3276) it would stand on row 2's "1.000" (3174 to
// 3234, along 4925 to 4775 against 4950 to 4800), so it stands on the far side, at
// 3300 + 84, as the upper chain's overall label does.
TEST(BlockDivisionChain, OverlappingLabelsTakeTheSecondRowThenArePushedAlongTheFirst) {
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, 0.0);
  set_chain_layout();
  set_chain({0.0, 1.0, 2.0, 2.5}, blockdraw::kLowerChain);
  const auto commands =
      commands_of([](datalib::DrawingFile& d) { blockdraw::draw_dimension_chain(d, 1); });
  EXPECT_EQ(texts_of(commands, 60), (std::vector<Text>{{3126, 5025, "1.000"},
                                                       {3234, 4925, "1.000"},
                                                       {3126, 4845, "0.500"},
                                                       {3384, 4950, "2.500"}}));
  EXPECT_EQ(drawing_layout::overlapping_texts(drawing_layout::read_layout("STEP.PZK")),
            std::vector<std::string>{});
  // The overall dimension between its two ticks at u 3300.
  const auto ticks = lines_of(commands, 0, 2);
  ASSERT_GE(ticks.size(), 2u);
  EXPECT_EQ(ticks[ticks.size() - 2].fields, (std::vector<int>{3288, 5000, 3312, 5000, 0, 2}));
  EXPECT_EQ(ticks.back().fields, (std::vector<int>{3288, 4750, 3312, 4750, 0, 2}));
}

struct PushedLabelCase {
  const char* what;
  int chain;
  int u0;  // the sheet u of y 0, the level of the blocks' top and bottom
  std::vector<Text> labels;
  bool labels_clear = true;  // no two of them overlap
};

class PushedChainLabel : public ::testing::TestWithParam<PushedLabelCase> {};

// Points 0, 1, 2, 2.5, 3, 3.5 with x_min 0 at v 800, 100 units per metre: v 800, 700,
// 600, 550, 500, 450, the chain ending 150 units inside the frame's edge at v 300. Both
// limits start at 950; a label of 5 characters has k = 75 (150 long), 30 apart.
// - 0 to 1: a = 750 + 75 = 825 < 920: row 1, its limit 675.
// - 1 to 2: a = 725, not below 645; below 920: row 2, limit 575.
// - 2 to 2.5: a = 650, below neither 645 nor 545: pushed along row 1 to 645, limit 495.
// - 2.5 to 3: a = 600: pushed along row 1 to 465 (ending at 315), limit 315.
// - 3 to 3.5: a = 550: the push to 285 would end at 135, past the frame; the label goes
//   to the row beyond the overall dimension, free there: at 550.
// The overall dimension 3.500 at (800 + 450) / 2 + 75 = 700, 24 inside its line; on
// the lower chain that would put it on row 2's "1.000", so there it stands beyond its
// line and the rows beyond the overall dimension begin one row further out.
TEST_P(PushedChainLabel, PastTheFrameTakesTheRowBeyondTheOverallDimension) {
  const PushedLabelCase& c = GetParam();
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, 0.0);
  set_layout(0.0, 0.0, 100.0, c.u0, 800, 0.0, 0.0);
  set_chain({0.0, 1.0, 2.0, 2.5, 3.0, 3.5}, c.chain);
  const auto commands =
      commands_of([&](datalib::DrawingFile& d) { blockdraw::draw_dimension_chain(d, c.chain); });
  EXPECT_EQ(texts_of(commands, 60), c.labels);
  if (c.labels_clear) {
    EXPECT_EQ(drawing_layout::overlapping_texts(drawing_layout::read_layout("STEP.PZK")),
              std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, PushedChainLabel,
    ::testing::Values(
        // The upper chain at u 3000 - 150 = 2850: rows at 2826 and 2934, the overall
        // line at 2700 with its label at 2676, the next row up at 2676 - 108 = 2568.
        PushedLabelCase{"Upper",
                        blockdraw::kUpperChain,
                        3000,
                        {{2826, 825, "1.000"},
                         {2934, 725, "1.000"},
                         {2826, 645, "0.500"},
                         {2826, 465, "0.500"},
                         {2568, 550, "0.500"},
                         {2676, 700, "3.500"}}},
        // The lower chain at 3000 + 150 = 3150: rows at 3126 and 3234, the overall line
        // at 3300, its label beyond it at 3300 + 84 (its text from 3324 to 3384); the
        // row beyond the overall dimension a row further, at 3384 + 108.
        PushedLabelCase{"Lower",
                        blockdraw::kLowerChain,
                        3000,
                        {{3126, 825, "1.000"},
                         {3234, 725, "1.000"},
                         {3126, 645, "0.500"},
                         {3126, 465, "0.500"},
                         {3492, 550, "0.500"},
                         {3384, 700, "3.500"}}},
        // A bottom at u 3700 (further down than any layout puts it): the overall line
        // at 4000 leaves no row beyond it inside the frame, so its label stays inside it
        // and the label stands at the frame's end of row 1, from 5 + 150 past the edge:
        // at 455, on the one before it. The layout step gives such a chain a smaller
        // scale instead.
        PushedLabelCase{"LowerWithoutRoomBeyond",
                        blockdraw::kLowerChain,
                        3700,
                        {{3826, 825, "1.000"},
                         {3934, 725, "1.000"},
                         {3826, 645, "0.500"},
                         {3826, 465, "0.500"},
                         {3826, 455, "0.500"},
                         {3976, 700, "3.500"}},
                        false}),
    [](const auto& info) { return std::string(info.param.what); });

// A section as wide as its area has vo = 5390 (6100 - 0 - 710): the column's leaders
// start at va 5490, its labels at vc + 525 = 6085. A water leader would end at vc + 745
// = 6305, past the frame at 6200; it ends at 6195 instead, its symbol's apex at 6195 -
// 75 = 6120 (the long stroke reaching 6195), not at 6305 - 110. The block level leader
// keeps vc + 385 = 5945. Levels H.W.L. 1.5, L.W.L. 0, R.W.L. -1.5, top 3, bottom -4 at
// u 3000 - 100 y, each at least 112 units from the next, so each keeps its place.
TEST(BlockLevelMarks, WaterLeadersEndInsideTheFrameOnAFullWidthSection) {
  ScratchDirectory dir;
  reset_block_design(1.5, 0.0, -1.5);
  set_layout(0.0, 0.0, 100.0, 3000, 5390, 3.0, -4.0);
  const auto commands =
      commands_of([](datalib::DrawingFile& d) { blockdraw::draw_block_level_marks(d); });
  const auto leaders = lines_of(commands, 0, 2);
  auto has = [&](std::vector<int> fields) {
    for (const Command& l : leaders) {
      if (l.fields == fields) return true;
    }
    return false;
  };
  EXPECT_TRUE(has({2850, 5490, 2850, 6195, 0, 2}));  // H.W.L.
  EXPECT_TRUE(has({3000, 5490, 3000, 6195, 0, 2}));  // L.W.L.
  EXPECT_TRUE(has({3150, 5490, 3150, 6195, 0, 2}));  // R.W.L.
  EXPECT_TRUE(has({2700, 5490, 2700, 5945, 0, 2}));  // the top
  // The H.W.L. symbol: its triangle from the apex (2850, 6120), its long stroke at u
  // 2860 from 6195 to 6045.
  EXPECT_TRUE(has({2850, 6120, 2800, 6145, 0, 2}));
  EXPECT_TRUE(has({2860, 6195, 2860, 6045, 0, 2}));
  for (const Text& t : texts_of(commands, 70)) EXPECT_EQ(std::get<1>(t), 6085);
}

// The marks sorted highest first: levels H.W.L. 1.0, L.W.L. 1.0, R.W.L. -1.0, top 3.0,
// bottom -4.0, mapped u = 3000 - 100 y (y_min 0): 2700, 2900, 2900, 3100, 3400. Of the
// two equal levels, L.W.L. comes first (the sort swaps equal values), and H.W.L. is
// moved 112 units down the column to 3012; R.W.L. at 3100 is then only 88 past it and
// goes to 3124. The labels ("%s%+8.3f", five blanks for the block levels) stand at
// (u' - 14, vc + 525), vc = vo + 170 = 5170.
TEST(BlockLevelMarks, EqualWaterLevelsAreTwoMarks112UnitsApart) {
  ScratchDirectory dir;
  reset_block_design(1.0, 1.0, -1.0);
  set_layout(0.0, 0.0, 100.0, 3000, 5000, 3.0, -4.0);
  const auto commands =
      commands_of([](datalib::DrawingFile& d) { blockdraw::draw_block_level_marks(d); });
  EXPECT_EQ(texts_of(commands, 70), (std::vector<Text>{{2686, 5695, "       +3.000"},
                                                       {2886, 5695, "L.W.L  +1.000"},
                                                       {2998, 5695, "H.W.L  +1.000"},
                                                       {3110, 5695, "R.W.L  -1.000"},
                                                       {3386, 5695, "       -4.000"}}));
  // The moved mark's leader bends: (2900, 5100) -> (2900, 5135) -> (3012, 5170) ->
  // (3012, 5170 + 745); a straight one runs from va 5100 to vd.
  const auto leaders = lines_of(commands, 0, 2);
  auto has = [&](std::vector<int> fields) {
    for (const Command& l : leaders) {
      if (l.fields == fields) return true;
    }
    return false;
  };
  EXPECT_TRUE(has({2900, 5100, 2900, 5135, 0, 2}));
  EXPECT_TRUE(has({2900, 5135, 3012, 5170, 0, 2}));
  EXPECT_TRUE(has({3012, 5170, 3012, 5915, 0, 2}));
  EXPECT_TRUE(has({2900, 5100, 2900, 5915, 0, 2}));  // L.W.L., straight
  EXPECT_TRUE(has({2700, 5100, 2700, 5555, 0, 2}));  // the top: vc + 385
  // The symbol of the moved H.W.L. with its apex at (3012, 5915 - 110).
  EXPECT_TRUE(has({3012, 5805, 2962, 5830, 0, 2}));
}

// H.W.L. at the top of the blocks: levels H.W.L. 3.0, L.W.L. 1.0, R.W.L. -1.0, top
// 3.0, bottom -4.0 at u = 3000 - 100 y: 2700, 2900, 3100, 2700, 3400. The sort swaps
// equal values, so the top (later in the list of marks) comes before H.W.L.; H.W.L.
// then goes 112 units down the column to 2812, L.W.L. at 2900 (88 past it) to 2924,
// R.W.L. keeps 3100. The labels stand at (u' - 14, vc + 525 = 5695).
// A top a last bit above or below 3.0 (a sum of decimals) is the same level and keeps
// the order; below, its distance 299.99999999999994 truncates to 299, so the top
// stands at 2701 and the marks pushed after it one unit further.
TEST(BlockLevelMarks, WaterLevelAtTheTopOfTheBlocksComesAfterTheTopMark) {
  const std::vector<Text> at_3 = {{2686, 5695, "       +3.000"},
                                  {2798, 5695, "H.W.L  +3.000"},
                                  {2910, 5695, "L.W.L  +1.000"},
                                  {3086, 5695, "R.W.L  -1.000"},
                                  {3386, 5695, "       -4.000"}};
  const std::vector<Text> a_bit_below = {{2687, 5695, "       +3.000"},
                                         {2799, 5695, "H.W.L  +3.000"},
                                         {2911, 5695, "L.W.L  +1.000"},
                                         {3086, 5695, "R.W.L  -1.000"},
                                         {3386, 5695, "       -4.000"}};
  const std::vector<std::pair<double, std::vector<Text>>> cases = {
      {3.0, at_3}, {std::nextafter(3.0, 4.0), at_3}, {std::nextafter(3.0, 2.0), a_bit_below}};
  for (const auto& [top, labels] : cases) {
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << top);
    ScratchDirectory dir;
    reset_block_design(3.0, 1.0, -1.0);
    set_layout(0.0, 0.0, 100.0, 3000, 5000, top, -4.0);
    const auto commands =
        commands_of([](datalib::DrawingFile& d) { blockdraw::draw_block_level_marks(d); });
    EXPECT_EQ(texts_of(commands, 70), labels);
  }
}

// The symbol: the triangle from the apex and three strokes of falling length.
TEST(BlockLevelMarks, WaterSymbolHasTheTriangleAndThreeStrokes) {
  ScratchDirectory dir;
  const auto commands = commands_of(
      [](datalib::DrawingFile& d) { blockdraw::draw_level_water_symbol(d, 1000, 2000); });
  std::vector<std::vector<int>> fields;
  for (const Command& c : commands) fields.push_back(c.fields);
  EXPECT_EQ(fields, (std::vector<std::vector<int>>{{1000, 2000, 950, 2025, 0, 2},
                                                   {950, 2025, 950, 1975, 0, 2},
                                                   {950, 1975, 1000, 2000, 0, 2},
                                                   {1010, 2075, 1010, 1925, 0, 2},
                                                   {1020, 2050, 1020, 1950, 0, 2},
                                                   {1030, 2025, 1030, 1975, 0, 2}}));
}

}  // namespace
