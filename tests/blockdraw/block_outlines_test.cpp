// Outlines and division of the block division drawings: the numbered pieces of
// rectangles and polygons by drawing kind, the division lines and the R.W.L. line,
// the cell and inner lines of member blocks, the letters, and the refusal of lines
// past the stored points.
#include "blockdraw/block_outlines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "blockdraw/block_drawings.h"
#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "datalib/drawn_block_checks.h"
#include "tests/support/block_drawing_fixture.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"

namespace {

using block_drawing_fixture::Command;
using block_drawing_fixture::commands_of;
using block_drawing_fixture::lines_of;
using block_drawing_fixture::reset_block_design;
using block_drawing_fixture::set_layout;
using datalib::design;
using testing_support::ScratchDirectory;

// A number as drawn: the corner of its text and the text.
using Number = std::tuple<int, int, std::string>;

std::vector<Number> numbers_of(const std::vector<Command>& commands) {
  std::vector<Number> numbers;
  for (const Command& c : commands) {
    if (c.letter == 'K' && c.fields[2] == 50)
      numbers.emplace_back(c.fields[0], c.fields[1], c.text);
  }
  return numbers;
}

// Every layout below maps (x, y) to u = 3000 - trunc(100 y), v = 5000 - trunc(100 x); a
// one-digit number at (x, y) stands at (u + 25, v + 50 / 4 = v + 12).
void set_test_layout() { set_layout(0.0, 0.0, 100.0, 3000, 5000); }

struct RectangleCase {
  const char* what;
  double water;
  double gamma;
  double gamma_saturated;
  int kind;
  std::vector<Number> numbers;
};

class RectangleDivision : public ::testing::TestWithParam<RectangleCase> {};

// The rectangle: x 0 to 2 (centre v = 4900, the number at 4912), y 0 to 4.
TEST_P(RectangleDivision, NumbersThePiecesOfTheKind) {
  const RectangleCase& c = GetParam();
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, c.water);
  weight_fixtures::set_rectangle_block(0, "R", 0.0, 0.0, 2.0, 4.0, c.gamma, 13.0,
                                       c.gamma_saturated);
  set_test_layout();
  const auto commands = commands_of(
      [&](datalib::DrawingFile& d) { blockdraw::draw_rectangle_division(d, 0, c.kind); });
  EXPECT_EQ(numbers_of(commands), c.numbers);
  EXPECT_TRUE(lines_of(commands, 1, 1).empty());  // no division line for rectangles
}

INSTANTIATE_TEST_SUITE_P(
    Positions, RectangleDivision,
    ::testing::Values(
        // Cut at 1: the upper piece centred at 1 + 3 / 2 = 2.5 (u 2750), the lower at
        // 0.5 (u 2950).
        RectangleCase{
            "CutBlockDivision", 1.0, 23.0, 24.0, 0, {{2775, 4912, "1"}, {2975, 4912, "2"}}},
        RectangleCase{"CutBuoyancy", 1.0, 23.0, 24.0, 1, {{2975, 4912, "1"}}},
        // Wholly above (R.W.L. at or below the bottom): the whole at 2 (u 2800).
        RectangleCase{"AboveBlockDivision", -1.0, 23.0, 24.0, 0, {{2825, 4912, "1"}}},
        RectangleCase{"BottomAtWaterBuoyancy", 0.0, 23.0, 24.0, 1, {}},
        RectangleCase{"AboveBuoyancy", -1.0, 23.0, 24.0, 1, {}},
        RectangleCase{"BelowBlockDivision", 5.0, 23.0, 24.0, 0, {{2825, 4912, "1"}}},
        RectangleCase{"BelowBuoyancy", 5.0, 23.0, 24.0, 1, {{2825, 4912, "1"}}},
        // γ and γsat equal, or within 0.0001: the cut still makes the weight table's
        // two rows, so two numbers as for any cut.
        RectangleCase{"EqualWeightsBlockDivision",
                      1.0,
                      23.0,
                      23.0,
                      0,
                      {{2775, 4912, "1"}, {2975, 4912, "2"}}},
        RectangleCase{"NearlyEqualWeightsBlockDivision",
                      1.0,
                      23.00005,
                      23.0,
                      0,
                      {{2775, 4912, "1"}, {2975, 4912, "2"}}},
        RectangleCase{"EqualWeightsBuoyancy", 1.0, 23.00005, 23.0, 1, {{2975, 4912, "1"}}},
        // A top exactly at R.W.L. still cuts: an upper piece of no height at 4 (u 2600).
        RectangleCase{"TopAtWater", 4.0, 23.0, 24.0, 0, {{2625, 4912, "1"}, {2825, 4912, "2"}}}),
    [](const auto& info) { return std::string(info.param.what); });

struct PolygonCase {
  const char* what;
  double water;
  double gamma_saturated;  // γ is 22
  int kind;
  std::vector<Number> numbers;
};

class PolygonDivision : public ::testing::TestWithParam<PolygonCase> {};

// The square x 0 to 4, y 0 to 4 (clockwise): one rectangle piece per part, centred at
// x 2 (v 4800, the number at 4812).
TEST_P(PolygonDivision, NumbersThePiecesOverBothSetsOfTheKind) {
  const PolygonCase& c = GetParam();
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, c.water);
  weight_fixtures::set_polygon_block(0, "P", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 22.0, 12.0,
                                     c.gamma_saturated);
  weight_fixtures::relate_block(0);
  set_test_layout();
  const auto commands =
      commands_of([&](datalib::DrawingFile& d) { blockdraw::draw_block_division(d, c.kind); });
  EXPECT_EQ(numbers_of(commands), c.numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, PolygonDivision,
    ::testing::Values(
        // γ = γsat: whole in the block division drawing (centre y 2, u 2800), only the
        // part below R.W.L. 1 in the buoyancy drawing (centre 0.5, u 2950).
        PolygonCase{"EqualWeightsWhole", 1.0, 22.0, 0, {{2825, 4812, "1"}}},
        PolygonCase{"EqualWeightsLowerPart", 1.0, 22.0, 1, {{2975, 4812, "1"}}},
        // γ ≠ γsat: the upper part (centre 2.5, u 2750) first, then the lower.
        PolygonCase{"CutUpperFirst", 1.0, 22.5, 0, {{2775, 4812, "1"}, {2975, 4812, "2"}}},
        // Wholly above R.W.L.: no number in the buoyancy drawing.
        PolygonCase{"AboveBuoyancy", -1.0, 22.5, 1, {}},
        PolygonCase{"AboveBlockDivision", -1.0, 22.5, 0, {{2825, 4812, "1"}}}),
    [](const auto& info) { return std::string(info.param.what); });

// The parallelogram (0, 5), (0, 10), (10, 5), (10, 0) is one slice of two triangles with
// no rectangle between them: (0, 10), (10, 5), (0, 5) with its centroid at (10/3, 20/3),
// u 3000 - 666 + 25, v 5000 - 333 + 12; and (0, 5), (10, 5), (10, 0) at (20/3, 10/3),
// u 3000 - 333 + 25, v 5000 - 666 + 12. They meet on y = 5 (u 2500) from x 0 to 10 (v
// 5000 to 4000), drawn before the lower triangle's right side x = 10 from y 5 to 0.
TEST(PolygonDivision, ParallelogramGetsTheLineBetweenItsTwoTriangles) {
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, -1.0);
  weight_fixtures::set_polygon_block(0, "P", {{0, 5}, {0, 10}, {10, 5}, {10, 0}}, 22.0, 12.0, 22.0);
  weight_fixtures::relate_block(0);
  set_test_layout();
  const auto commands =
      commands_of([](datalib::DrawingFile& d) { blockdraw::draw_block_division(d, 0); });
  EXPECT_EQ(numbers_of(commands), (std::vector<Number>{{2359, 4679, "1"}, {2692, 4346, "2"}}));
  const auto division = lines_of(commands, 1, 1);
  ASSERT_EQ(division.size(), 2u);
  EXPECT_EQ(division[0].fields, (std::vector<int>{2500, 5000, 2500, 4000, 1, 1}));
  EXPECT_EQ(division[1].fields, (std::vector<int>{2500, 4000, 3000, 4000, 1, 1}));
}

// R.W.L. at 2 (u 2800): the cut edge of both parts lies on it. The buoyancy drawing
// leaves it out (the R.W.L. line, kind 3, runs there); the block division drawing draws
// it. The R.W.L. line runs from x_min 0 (v 5000) to x_max 10 (v 4000).
TEST(PolygonDivision, DivisionLineOnTheWaterLevelIsLeftOutOfTheBuoyancyDrawing) {
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, 2.0);
  weight_fixtures::set_polygon_block(0, "P", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 22.0, 12.0, 22.5);
  weight_fixtures::relate_block(0);
  set_test_layout();
  auto on_water = [](const std::vector<Command>& lines) {
    int count = 0;
    for (const Command& l : lines) count += l.fields[0] == 2800 && l.fields[2] == 2800;
    return count;
  };
  for (int kind : {0, 1}) {
    const auto commands =
        commands_of([&](datalib::DrawingFile& d) { blockdraw::draw_block_division(d, kind); });
    const auto division = lines_of(commands, 1, 1);
    EXPECT_FALSE(division.empty()) << kind;
    if (kind == 1) {
      EXPECT_EQ(on_water(division), 0);
    } else {
      EXPECT_GE(on_water(division), 1);
    }
    const auto water_line = lines_of(commands, 3, 1);
    ASSERT_EQ(water_line.size(), 1u) << kind;
    EXPECT_EQ(water_line[0].fields, (std::vector<int>{2800, 5000, 2800, 4000, 3, 1}));
  }
}

// Given-weight boxes in slots 0 and 19, label point (1, 1): u 2900, v 4900; the letter
// at (u + 35, v + 70 / 4 = v + 17), size 70; each box a closed outline of four lines.
// The box of "T" would stand on that of "A" (4882 to 4917 along): it moves after it by
// the least that keeps a fifth of a character (7) between them, to 4882 - 7.
TEST(BlockOutlines, LettersTheSlotsFromAToT) {
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, 0.0);
  for (int block : {0, 19}) {
    datalib::WallBlock& b = design.blocks[block];
    b.block_type = datalib::block_code(datalib::BlockKind::kGivenWeight);
    b.corner_x = {0.0, 0.0, 2.0, 2.0};
    b.corner_y = {0.0, 2.0, 2.0, 0.0};
    b.label_x = 1.0;
    b.label_y = 1.0;
    weight_fixtures::relate_block(block);
  }
  set_test_layout();
  const auto commands = commands_of([](datalib::DrawingFile& d) {
    blockdraw::draw_block_outlines(d, blockdraw::kBlockDivision);
  });
  std::vector<std::tuple<int, int, std::string>> letters;
  for (const Command& c : commands) {
    if (c.letter == 'K') letters.emplace_back(c.fields[0], c.fields[1], c.text);
  }
  EXPECT_EQ(letters,
            (std::vector<std::tuple<int, int, std::string>>{{2935, 4917, "A"}, {2935, 4875, "T"}}));
  const auto outline = lines_of(commands, 0, 3);
  ASSERT_EQ(outline.size(), 8u);
  EXPECT_EQ(outline[0].fields, (std::vector<int>{3000, 5000, 2800, 5000, 0, 3}));
  EXPECT_EQ(outline[3].fields, (std::vector<int>{3000, 4800, 3000, 5000, 0, 3}));
}

struct LetterCase {
  const char* what;
  double width;  // of the rectangle x 0 to width, y 0 to height
  double water;
  int kind;
  double label_x;
  double label_y;
  Number letter;
  double height = 4.0;
};

class BlockLetter : public ::testing::TestWithParam<LetterCase> {};

// The rectangle's letter "A", size 70, at (u + 35, v + 17) of its label point, its box
// 70 across and 35 along (u - 70 ... u, v - 35 ... v); the number "1" at (u + 25, v + 12)
// of its piece's centre, its box 50 by 25. A letter on a number, or with a line through
// it, moves by the least, in any direction, that sets the boxes 25 (a character of the
// number) apart inside the outline and clear of its lines: 55 along the text before or
// after it, 85 across it above or below it, or a move both ways.
TEST_P(BlockLetter, StandsAtItsLabelPointOrBesideThePieceNumberThere) {
  const LetterCase& c = GetParam();
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, c.water);
  weight_fixtures::set_rectangle_block(0, "R", 0.0, 0.0, c.width, c.height, 23.0, 13.0, 24.0);
  design.blocks[0].label_x = c.label_x;
  design.blocks[0].label_y = c.label_y;
  weight_fixtures::relate_block(0);
  set_test_layout();
  const auto commands =
      commands_of([&](datalib::DrawingFile& d) { blockdraw::draw_block_outlines(d, c.kind); });
  std::vector<Number> letters;
  for (const Command& c : commands) {
    if (c.letter == 'K') letters.emplace_back(c.fields[0], c.fields[1], c.text);
  }
  EXPECT_EQ(letters, std::vector<Number>{c.letter});
}

INSTANTIATE_TEST_SUITE_P(
    Labels, BlockLetter,
    ::testing::Values(
        // Wholly below R.W.L.: the number at the centre (1, 2), (2825, 4912), its box v
        // 4887 to 4912. The letter at the centre, box v 4882 to 4917, moves before it:
        // its box from 4912 + 25, the text at 4972.
        LetterCase{"AtTheCentreMovesBeforeTheNumber", 2.0, 5.0, 0, 1.0, 2.0, {2835, 4972, "A"}},
        // The buoyancy-part drawing numbers the piece as well.
        LetterCase{"AtTheCentreInTheBuoyancyDrawing", 2.0, 5.0, 1, 1.0, 2.0, {2835, 4972, "A"}},
        // Wholly above R.W.L.: the buoyancy-part drawing has no number, the letter stays.
        LetterCase{"NoNumberInTheBuoyancyDrawing", 2.0, -1.0, 1, 1.0, 2.0, {2835, 4917, "A"}},
        // A label point clear of the number: the letter stays.
        LetterCase{"ClearOfTheNumber", 2.0, 5.0, 0, 1.0, 3.0, {2735, 4917, "A"}},
        // A rectangle 0.5 wide (v 4950 to 5000): beside the number the letter would
        // cross the outline, so it goes above it, its box ending 25 before the number's
        // at 2775: at 2750.
        LetterCase{"InANarrowBlockMovesAboveTheNumber", 0.5, 5.0, 0, 0.25, 2.0, {2750, 4992, "A"}},
        // A label point on the right side (x 2, v 4800): the letter's box, v 4782 to
        // 4817, has the outline through it. Its box clear of the outline from v 4800, the
        // letter keeps 12 more off the line, half the outline's stroke and a little white:
        // its box from 4812, the text at 4847, 30 off (12 further than the least).
        LetterCase{
            "AcrossItsOutlineMovesInsideOffTheLine", 2.0, 5.0, 0, 2.0, 3.0, {2735, 4847, "A"}},
        // Cut at 1: the upper piece centred at (1, 2.5), the lower at (1, 0.5); a label
        // at the upper centre moves before the number 1 there.
        LetterCase{"AtTheUpperPieceOfACut", 2.0, 1.0, 0, 1.0, 2.5, {2785, 4972, "A"}},
        // A rectangle 1.5 high (u 2850 to 3000) cut at 0.75 (u 2925): "1" at (2913,
        // 4912), "2" at (2988, 4912), their boxes v 4887 to 4912. The letter at (1.05,
        // 0.7), (2965, 4912), stands on both and on R.W.L. Along its line R.W.L. stays
        // through it; above or below the numbers it leaves the block. Clear of R.W.L.
        // it stands with its point at u 2920 to 2925 or 2995 to 3000, where it comes
        // within 25 of both numbers across them, so it also moves along: to v 4862,
        // its box ending 25 before theirs. Nearest: below, at (2995, 4862), 58 off.
        LetterCase{"CutByWaterMovesDiagonallyBesideItsNumbers",
                   2.0,
                   0.75,
                   0,
                   1.05,
                   0.7,
                   {2995, 4862, "A"},
                   1.5}),
    [](const auto& info) { return std::string(info.param.what); });

// A block of 0.5 by 0.5 (u 2950 to 3000, v 4950 to 5000), smaller than its letter of 70
// by 35, labelled at its centre on its number: its letter stands outside it, its box
// clear of the outline, with one leader, solid in pen 2, from the side of the letter's
// box into the block, ending inside it short of the number.
TEST(BlockLetter, InABlockSmallerThanTheLetterStandsOutsideOnALeader) {
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, 5.0);
  weight_fixtures::set_rectangle_block(0, "R", 0.0, 0.0, 0.5, 0.5, 23.0, 13.0, 24.0);
  design.blocks[0].label_x = 0.25;
  design.blocks[0].label_y = 0.25;
  weight_fixtures::relate_block(0);
  set_test_layout();
  const auto commands = commands_of([](datalib::DrawingFile& d) {
    blockdraw::draw_block_outlines(d, blockdraw::kBlockDivision);
  });
  std::vector<Command> letters;
  for (const Command& c : commands) {
    if (c.letter == 'K') letters.push_back(c);
  }
  ASSERT_EQ(letters.size(), 1u);
  const int u = letters[0].fields[0];
  const int v = letters[0].fields[1];
  // The letter's box u - 70 ... u, v - 35 ... v wholly outside the block.
  EXPECT_TRUE(u <= 2950 || u - 70 >= 3000 || v <= 4950 || v - 35 >= 5000) << u << " " << v;
  const auto leaders = lines_of(commands, 0, 2);
  ASSERT_EQ(leaders.size(), 1u);
  const std::vector<int>& l = leaders[0].fields;
  const auto on_box_side = [&](int lu, int lv) {
    const bool within_u = lu >= u - 71 && lu <= u + 1;
    const bool within_v = lv >= v - 36 && lv <= v + 1;
    return within_u && within_v &&
           (std::abs(lu - u) <= 1 || std::abs(lu - (u - 70)) <= 1 || std::abs(lv - v) <= 1 ||
            std::abs(lv - (v - 35)) <= 1);
  };
  EXPECT_TRUE(on_box_side(l[0], l[1])) << l[0] << " " << l[1];
  // The end inside the block, outside the number's box (u 2950 ... 3000 at the centre
  // 2975 + 25, v 4975 + 12 - 25 ... 4987).
  EXPECT_TRUE(l[2] > 2950 && l[2] < 3000 && l[3] > 4950 && l[3] < 5000) << l[2] << " " << l[3];
  EXPECT_FALSE(l[3] > 4962 && l[3] < 4987 && l[2] > 2950) << l[2] << " " << l[3];
}

struct MemberCase {
  const char* what;
  int type;
  int sub_type;
  int cells;
  int outline_total;
  size_t solid_lines;      // kind 0: the outline of 4 points and the inner lines
  size_t auxiliary_lines;  // kind 1
};

class MemberLines : public ::testing::TestWithParam<MemberCase> {};

TEST_P(MemberLines, DrawsCellAndInnerLinesAndWholePairs) {
  const MemberCase& c = GetParam();
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, 0.0);
  datalib::WallBlock& b = design.blocks[0];
  b.block_type = static_cast<std::int16_t>(c.type);
  b.sub_type = static_cast<std::int16_t>(c.sub_type);
  b.count_x = static_cast<std::int16_t>(c.cells);
  b.outline_count = 4;
  b.outline_total = static_cast<std::int16_t>(c.outline_total);
  for (int k = 0; k < 40; ++k) {
    b.outline_x[k] = 0.1 * k;
    b.outline_y[k] = 0.05 * k;
  }
  weight_fixtures::relate_block(0);
  set_test_layout();
  const auto commands = commands_of([](datalib::DrawingFile& d) {
    blockdraw::draw_block_outlines(d, blockdraw::kBlockDivision);
  });
  EXPECT_EQ(lines_of(commands, 0, 3).size(), c.solid_lines);
  EXPECT_EQ(lines_of(commands, 1, 3).size(), c.auxiliary_lines);
}

INSTANTIATE_TEST_SUITE_P(
    Members, MemberLines,
    ::testing::Values(
        // One caisson cell: points 4 to 9, five lines; pairs from 10 below the total:
        // 13 points give (10, 11) and leave 12 alone, 14 give (12, 13) too.
        MemberCase{"CaissonOddRest", 2, 5, 1, 13, 4 + 5, 1},
        MemberCase{"CaissonEvenRest", 2, 5, 1, 14, 4 + 5, 2},
        // Two cellular cells: points 4 to 11, two lines each; pairs from 12 to 15.
        MemberCase{"Cellular", 3, 5, 2, 16, 4 + 4, 2},
        // L-shaped: n -> n+1 -> n+2 -> n+3 and n+4 -> n+5; with the inclined front wall
        // five lines between outline points.
        MemberCase{"LBlock", 5, 2, 0, 0, 4 + 4, 0},
        MemberCase{"LBlockInclinedFrontWall", 5, 3, 0, 0, 4 + 5, 0}),
    [](const auto& info) { return std::string(info.param.what); });

struct OutlineCheckCase {
  const char* what;
  int type;
  int sub_type;
  int cells;
  int outline_count;
  const char* refusal;  // nullptr when the block passes
};

class DrawnBlockChecks : public ::testing::TestWithParam<OutlineCheckCase> {};

TEST_P(DrawnBlockChecks, RefuseLinesPastTheStoredPoints) {
  const OutlineCheckCase& c = GetParam();
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, 0.0);
  datalib::WallBlock& b = design.blocks[1];
  b.block_type = static_cast<std::int16_t>(c.type);
  b.sub_type = static_cast<std::int16_t>(c.sub_type);
  b.count_x = static_cast<std::int16_t>(c.cells);
  b.outline_count = static_cast<std::int16_t>(c.outline_count);
  if (c.refusal == nullptr) {
    datalib::check_drawn_block_outlines();  // returns
  } else {
    EXPECT_EXIT(datalib::check_drawn_block_outlines(), ::testing::ExitedWithCode(1),
                testing_support::console_pattern(c.refusal));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, DrawnBlockChecks,
    ::testing::Values(
        // Two caisson cells take 12 points: the outline may hold 148 - 12 = 136.
        OutlineCheckCase{"CaissonFits", 2, 5, 2, 136, nullptr},
        OutlineCheckCase{"CaissonPast", 2, 5, 2, 137,
                         "error: ブロックデータファイル (VXQBLK.CAL) のブロックB の外形点数 "
                         "(137) が範囲外です。\n0～136 の値を指定してください。"},
        // Three cellular cells take 12 as well.
        OutlineCheckCase{"CellularPast", 3, 5, 3, 137, "のブロックB の外形点数 (137) が範囲外です"},
        // L-shaped lines n ... n + 5 end within the 74 for n up to 68.
        OutlineCheckCase{"LBlockFits", 5, 2, 0, 68, nullptr},
        OutlineCheckCase{"LBlockPast", 5, 2, 0, 69,
                         "のブロックB の外形点数 (69) が範囲外です。\n0～68 の値"},
        OutlineCheckCase{"LBlockInclinedFrontWall", 5, 3, 0, 74, nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

// The dimension drawings draw every caisson, in the wall or not: a slot flagged at no
// check point is checked too.
TEST(DrawnBlockChecks, BlockOutsideTheWallIsCheckedToo) {
  ScratchDirectory dir;
  reset_block_design(0.0, 0.0, 0.0);
  design.blocks[0].block_type = datalib::block_code(datalib::BlockKind::kCaisson);
  design.blocks[0].count_x = 8;
  design.blocks[0].outline_count = 101;
  EXPECT_EXIT(
      datalib::check_drawn_block_outlines(), ::testing::ExitedWithCode(1),
      testing_support::console_pattern("のブロックA の外形点数 (101) が範囲外です。\n0～100 "));
}

}  // namespace
