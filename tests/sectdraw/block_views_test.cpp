// The views of the dimension drawings: the points of the side views and plans, the
// outline lines each view draws, and the chains by their labels. The expected values
// are worked by hand from the block fixtures (sectdraw_fixture.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "sectdraw/caisson_views.h"
#include "sectdraw/dimension_document.h"
#include "sectdraw/drawing_state.h"
#include "sectdraw/inclined_lblock_views.h"
#include "sectdraw/lblock_views.h"
#include "tests/support/drawing_readback.h"
#include "tests/support/sectdraw_fixture.h"
#include "tests/support/test_support.h"

namespace {

using datalib::design;
using sectdraw::drawing;
using sectdraw_testing::texts_after;
using Lines = std::vector<std::string>;

// The drawing of the block in slot 0, written by the document writer.
Lines drawing_of(const datalib::WallBlock& block) {
  sectdraw_testing::reset_state();
  design.blocks[0] = block;
  EXPECT_EQ(sectdraw::write_dimension_document(), 0);
  return testing_support::read_lines("M_KZM00.PZK");
}

// The lines one drawing step writes, after the points, extents and layout are made.
using Step = int (*)(int, datalib::DrawingFile&);
Lines step_lines(const datalib::WallBlock& block, int (*build)(int), int (*extents)(int),
                 int (*layout)(int), Step step) {
  sectdraw_testing::reset_state();
  design.blocks[0] = block;
  build(0);
  extents(0);
  layout(0);
  {
    datalib::DrawingFile out = datalib::create_drawing_file("S.PZK");
    step(0, out);
  }
  const Lines lines = testing_support::read_lines("S.PZK");
  return Lines(lines.begin() + 2, lines.end());
}

Lines caisson_outlines(const datalib::WallBlock& block) {
  return step_lines(block, sectdraw::build_caisson_view_points,
                    sectdraw::compute_caisson_view_extents, sectdraw::layout_caisson_views,
                    sectdraw::draw_caisson_outlines);
}

Lines lblock_outlines(const datalib::WallBlock& block) {
  const bool inclined = block.sub_type == 3;
  return step_lines(
      block,
      inclined ? sectdraw::build_inclined_lblock_view_points : sectdraw::build_lblock_view_points,
      sectdraw::compute_lblock_view_extents, sectdraw::layout_lblock_views,
      inclined ? sectdraw::draw_inclined_lblock_outlines : sectdraw::draw_lblock_outlines);
}

// The outline line between two sheet points as the drawing writes it.
std::string outline_line(sectdraw::SheetPoint a, sectdraw::SheetPoint b) {
  char text[40];
  std::snprintf(text, sizeof text, "L %4d %4d %4d %4d 0 2", a.x, a.y, b.x, b.y);
  return text;
}

// ---- Caissons and cellular blocks -------------------------------------------------

// nx 2, ny 3, sub-type 1: B = 1 + 6 + 0.4 = 7.4, L = 1 + 10.5 + 0.8 = 12.3.
TEST(CaissonViews, TwoColumnsThreeRowsPointsAndChains) {
  testing_support::ScratchDirectory dir;
  const datalib::WallBlock block =
      sectdraw_testing::member_block(datalib::block_code(datalib::BlockKind::kCaisson), 1, 2, 3);
  const Lines lines = drawing_of(block);

  sectdraw_testing::reset_state();
  design.blocks[0] = block;
  sectdraw::build_caisson_view_points(0);
  // Side: 6 ny + 4 = 22; plan: 8 nx ny + 4 = 52 and 8 footing points.
  ASSERT_EQ(drawing.side.count, 22);
  ASSERT_EQ(drawing.plan.count, 60);
  // Side point 6: from point 5 at L - Te - C = 11.5 back by Sy - 2C = 2.9; the walk
  // ends at point 18 = Te + C after two more rows of Sy + Tq = 3.9 each.
  EXPECT_NEAR(drawing.side.x[6], 8.6, 1e-12);
  EXPECT_NEAR(drawing.side.x[18], 0.8, 1e-12);
  EXPECT_DOUBLE_EQ(drawing.side.y[19], 1.2);  // Tb + Ch
  EXPECT_DOUBLE_EQ(drawing.side.x[21], 0.0);
  EXPECT_DOUBLE_EQ(drawing.side.y[21], 10.0);
  // Plan point 44 (row 2, column 1): x0 = Tw + Sx + Tp = 3.9, y0 = Te + 2 (Sy + Tq)
  // = 8.3, the point (x0, y0 + C).
  EXPECT_NEAR(drawing.plan.x[44], 3.9, 1e-12);
  EXPECT_NEAR(drawing.plan.y[44], 8.6, 1e-12);
  // Footing points of sub-type 1: -Bf, B + Bf, then -Cf and B + Cf.
  EXPECT_DOUBLE_EQ(drawing.plan.x[52], -1.0);
  EXPECT_DOUBLE_EQ(drawing.plan.x[54], 8.4);
  EXPECT_DOUBLE_EQ(drawing.plan.x[56], -0.3);
  EXPECT_DOUBLE_EQ(drawing.plan.y[59], 12.3);

  // Chain 1 (13 spans): footing pair Bf - Cf, Cf; Tw, C, Sx - 2C; C, Tp, C, Sx - 2C;
  // C, Tw; Cf, Bf - Cf. Chain 2 (5): Tw, Sx, Tp, Sx, Tw. Chain 3: Bf, B, Bf. Chain 4:
  // Tf, Cf, H - Tf - Cf.
  EXPECT_EQ(texts_after(lines, "断  面  図"),
            (Lines{"0.70", "0.30", "0.50", "0.30", "2.40", "0.30", "0.40", "0.30",
                   "2.40", "0.30", "0.50", "0.30", "0.70", "0.50", "3.00", "0.40",
                   "3.00", "0.50", "1.00", "7.40", "1.00", "0.50", "0.30", "9.20"}));
  // Chain 5 (13): Te, C, Sy - 2C, then twice C, Tq, C, Sy - 2C; C, Te. Chain 6 (7),
  // chain 7 L, chain 8 Tb, Ch, H - Tb - Ch, chain 9 H.
  EXPECT_EQ(texts_after(lines, "側  面  図"),
            (Lines{"0.50", "0.30", "2.90",  "0.30", "0.40", "0.30", "2.90", "0.30", "0.40",
                   "0.30", "2.90", "0.30",  "0.50", "0.50", "3.50", "0.40", "3.50", "0.40",
                   "3.50", "0.50", "12.30", "1.00", "0.20", "8.80", "10.00"}));
  // Chain 10 Bf, B, Bf; chain 11 B + 2 Bf; chain 12 L.
  EXPECT_EQ(texts_after(lines, "平  面  図"), (Lines{"1.00", "7.40", "1.00", "9.40", "12.30"}));
}

// A caisson of three cell columns 2, 3 and 4 m wide across and one row 3 m long,
// without footing: Tw = Tp = 0.5, so B = 1 + 9 + 1 = 11; Te 0.5, L = 4; H 10, Tb 1,
// C = Ch = 0.5. Its section the body (4 points) and the cell lines of each column
// between x0 = 0.5, 3.0, 6.5 and x1 = x0 + Sx.
datalib::WallBlock caisson_of_unequal_columns() {
  datalib::WallBlock b;
  b.block_type = datalib::block_code(datalib::BlockKind::kCaisson);
  b.sub_type = 0;
  b.name = "函体";
  b.count_x = 3;
  b.count_y = 1;
  b.wh = {10.0, 1.0, 0.0, 0.0};
  b.wb = {11.0, 0.0, 0.5, 0.5};
  b.wl = {4.0, 0.5, 0.0, 0.0};
  b.ws = {0.5, 0.5, 0.0, 0.0};
  b.spans_x[0] = 2.0;
  b.spans_x[1] = 3.0;
  b.spans_x[2] = 4.0;
  b.spans_y[0] = 3.0;
  std::vector<std::pair<double, double>> points = {{0, 0}, {11, 0}, {11, 10}, {0, 10}};
  for (const auto& [x0, x1] : {std::pair{0.5, 2.5}, std::pair{3.0, 6.0}, std::pair{6.5, 10.5}}) {
    points.insert(points.end(),
                  {{x0, 10}, {x0, 1.5}, {x0 + 0.5, 1}, {x1 - 0.5, 1}, {x1, 1.5}, {x1, 10}});
  }
  b.outline_count = 4;
  for (size_t k = 0; k < points.size(); ++k) {
    b.outline_x[k] = points[k].first;
    b.outline_y[k] = points[k].second;
  }
  b.outline_total = static_cast<std::int16_t>(points.size());
  return b;
}

// Scale: widths 11 + 4 give 3000 / 15 = 200, heights 10 + 4 give 3800 / 14: 200 units
// per metre. The section's origin y is 2000 + 1300 = 3300, the plan's (200, 3300 + 300
// + 800 + 300 = 4700), its minima 0. Each cell is drawn between its own x0 and x0 +
// Sx: X = 200 + 200 x at x0, x0 + C, x0 + Sx - C, x0 + Sx; Y = 4700 - 200 y at y0 + C
// = 1.0, y0 = Te = 0.5, y0 + Sy - C = 3.0, y0 + Sy = 3.5.
TEST(CaissonViews, UnequalCellColumnsStandAtTheirOwnSpans) {
  testing_support::ScratchDirectory dir;
  const datalib::WallBlock block = caisson_of_unequal_columns();
  const Lines outlines = caisson_outlines(block);
  // Section 4 + 3 x 5 lines, side 10 + 1, plan rectangle 4, then 8 per cell.
  ASSERT_EQ(outlines.size(), 19u + 11u + 4u + 24u);
  const int columns[3][4] = {{300, 400, 600, 700},       // x0 0.5, Sx 2
                             {800, 900, 1300, 1400},     // x0 0.5 + 2 + 0.5 = 3.0, Sx 3
                             {1500, 1600, 2200, 2300}};  // x0 3 + 3 + 0.5 = 6.5, Sx 4
  Lines expected;
  for (const auto& x : columns) {
    const sectdraw::SheetPoint p[8] = {{x[0], 4500}, {x[1], 4600}, {x[2], 4600}, {x[3], 4500},
                                       {x[3], 4100}, {x[2], 4000}, {x[1], 4000}, {x[0], 4100}};
    for (int k = 0; k < 8; ++k) expected.push_back(outline_line(p[k], p[(k + 1) % 8]));
  }
  EXPECT_EQ(Lines(outlines.begin() + 34, outlines.end()), expected);

  // Chain 1: Tw, C, Sx[0] - 2C, then C, Tp, C, Sx[c] - 2C for the columns after it, C,
  // Tw (the footing pairs 0); chain 2: Tw, Sx[0], Tp, Sx[1], Tp, Sx[2], Tw; chain 3 B;
  // chain 4 H.
  EXPECT_EQ(texts_after(drawing_of(block), "断  面  図"),
            (Lines{"0.50", "0.50", "1.00", "0.50", "0.50",  "0.50", "2.00", "0.50",
                   "0.50", "0.50", "3.00", "0.50", "0.50",  "0.50", "2.00", "0.50",
                   "3.00", "0.50", "4.00", "0.50", "11.00", "10.00"}));
}

struct FootingCase {
  int sub_type;
  int plan_lines;  // rectangle 4, one cell 8, then the footing lines
  Lines plan_labels;
};

class CaissonFooting : public ::testing::TestWithParam<FootingCase> {};

// One cell: B = 4, L = 4.5. The outlines are section 8 + 5 cell lines, side 10 + 1,
// then the plan.
TEST_P(CaissonFooting, PlanFootingLinesAndWidthChains) {
  testing_support::ScratchDirectory dir;
  const FootingCase& c = GetParam();
  const datalib::WallBlock block = sectdraw_testing::member_block(
      datalib::block_code(datalib::BlockKind::kCaisson), c.sub_type, 1, 1);
  const Lines outlines = caisson_outlines(block);
  EXPECT_EQ(static_cast<int>(outlines.size()), 13 + 11 + c.plan_lines);
  EXPECT_EQ(texts_after(drawing_of(block), "平  面  図"), c.plan_labels);
}

INSTANTIATE_TEST_SUITE_P(
    SubTypes, CaissonFooting,
    ::testing::Values(FootingCase{1, 12 + 8, {"1.00", "4.00", "1.00", "6.00", "4.50"}},
                      FootingCase{2, 12 + 6, {"1.00", "4.00", "1.00", "6.00", "4.50"}},
                      FootingCase{3, 12 + 4, {"1.00", "4.00", "5.00", "4.50"}},
                      // Sub-type 4: the footing edge on the x < 0 side only.
                      FootingCase{4, 12 + 3, {"1.00", "4.00", "5.00", "4.50"}},
                      // Sub-type 5 has no overall width chain.
                      FootingCase{5, 12, {"1.00", "4.00", "4.50"}},
                      FootingCase{0, 12, {"1.00", "4.00", "4.00", "4.50"}}),
    [](const auto& info) { return "SubType" + std::to_string(info.param.sub_type); });

// One cell, sub-type 4: the section 6 by 10 (B + 2 Bf by H), the side view 4.5 wide
// (L), the plan from x -Bf = -1 to B = 4 and 4.5 high. Scale: 3800 / (10 + 4.5) =
// 262.07 (below 3000 / (6 + 4.5) = 285.71). The section's origin y is trunc(2620.69)
// + 1300 = 3920, the plan's (200, 3920 + 300 + trunc(1179.31) + 300 = 5699), its top
// 5699 - 1179 = 4520; plan x 0 lies trunc(Bf * 262.07) = 262 right of its ox.
TEST(CaissonViews, SubTypeFourFootingEdgeOnTheFrontSide) {
  testing_support::ScratchDirectory dir;
  const Lines outlines = caisson_outlines(
      sectdraw_testing::member_block(datalib::block_code(datalib::BlockKind::kCaisson), 4, 1, 1));
  // The last three lines: (0, 0)-(-Bf, 0), (-Bf, L)-(-Bf, 0), (-Bf, L)-(0, L).
  ASSERT_GE(outlines.size(), 3u);
  EXPECT_EQ(Lines(outlines.end() - 3, outlines.end()),
            (Lines{"L  462 5699  200 5699 0 2", "L  200 4520  200 5699 0 2",
                   "L  200 4520  462 4520 0 2"}));
}

// Two columns, one row: the section 9.4 by 10 (B + 2 Bf = 7.4 + 2 by H), the side
// view 4.5 wide, the plan 4.5 high. Scale 3000 / (9.4 + 4.5) = 215.83 (below 3800 /
// 14.5); the section's origin (200, trunc(2158.27) + 1300 = 3458).
TEST(CaissonViews, CellularBlockHasSeparateCellWallsAndNoOuterHeightChain) {
  testing_support::ScratchDirectory dir;
  const datalib::WallBlock block =
      sectdraw_testing::member_block(datalib::block_code(datalib::BlockKind::kCellular), 1, 2, 1);
  const Lines outlines = caisson_outlines(block);
  // Section: the 8 outline lines, then per column two lines: 8-9 and 10-11, 12-13
  // and 14-15 of the stored points (not 9-10): the cell walls at x 1.5, 4.5, 4.9 and
  // 7.9 (X 200 + trunc(323.7, 971.2, 1057.6, 1705.0)) from the top (Y 3458 - 2158) down
  // to the bottom and back up.
  ASSERT_GE(outlines.size(), 12u);
  EXPECT_EQ(Lines(outlines.begin() + 8, outlines.begin() + 12),
            (Lines{"L  523 1300  523 3458 0 2", "L 1171 3458 1171 1300 0 2",
                   "L 1257 1300 1257 3458 0 2", "L 1905 3458 1905 1300 0 2"}));
  // Side view chains 5 to 8 only: Te, C, Sy - 2C, C, Te; Te, Sy, Te; L; Tb, Ch, rest.
  EXPECT_EQ(texts_after(drawing_of(block), "側  面  図"),
            (Lines{"0.50", "0.30", "2.90", "0.30", "0.50", "0.50", "3.50", "0.50", "4.50", "1.00",
                   "0.20", "8.80"}));
}

// ---- L-shaped blocks -------------------------------------------------------------

// L 10, Tc 0.5, C 0.3: x_0 = (L - Tc) / 2 - C = 4.45.
TEST(LBlockViews, OneCounterfortStandsInTheMiddle) {
  testing_support::ScratchDirectory dir;
  sectdraw_testing::reset_state();
  design.blocks[0] = sectdraw_testing::lblock(2, 1);
  sectdraw::build_lblock_view_points(0);
  EXPECT_EQ(drawing.section.count, 14);
  EXPECT_EQ(drawing.side.count, 16);
  EXPECT_EQ(drawing.plan.count, 18);
  EXPECT_DOUBLE_EQ(drawing.side.x[5], 4.45);
  EXPECT_DOUBLE_EQ(drawing.side.x[10], 4.45 + 0.6 + 0.5);
  // Plan y = L - x along the length: the counterfort's first point at 5.55.
  EXPECT_DOUBLE_EQ(drawing.plan.y[7], 10.0 - 4.45);
  // Sub-type 2: section point 2 on point 1.
  EXPECT_DOUBLE_EQ(drawing.section.x[2], drawing.section.x[1]);

  design.blocks[0] = sectdraw_testing::lblock(1, 1);
  sectdraw::build_lblock_view_points(0);
  EXPECT_EQ(drawing.plan.count, 20);
  EXPECT_DOUBLE_EQ(drawing.plan.x[18], 0.8);  // Bf - Cf

  // Chain 6: x_0, C, Tc, C, (L - Tc) / 2 - C; chain 7: (L - Tc) / 2, Tc, (L - Tc) / 2;
  // both add up to L. Then chain 8 L, chain 9 Ts, C, H - Ts - C, chain 10 H.
  EXPECT_EQ(texts_after(drawing_of(sectdraw_testing::lblock(2, 1)), "側  面  図"),
            (Lines{"4.450", "0.300", "0.500", "0.300", "4.450", "4.750", "0.500", "4.750", "10.000",
                   "1.000", "0.300", "4.700", "6.000"}));
}

TEST(LBlockViews, TwoCounterfortsInterruptTheHaunchTopTwice) {
  testing_support::ScratchDirectory dir;
  sectdraw_testing::reset_state();
  design.blocks[0] = sectdraw_testing::lblock(2, 2);
  sectdraw::build_lblock_view_points(0);
  EXPECT_EQ(drawing.side.count, 24);
  // The group of width W = 2 Tc + Sc[1] = 3 is centred: x_0 = (10 - 3) / 2 - C = 3.2,
  // and the second counterfort's left haunch leaves the slab at x_0 + Tc + 2.0.
  EXPECT_DOUBLE_EQ(drawing.side.x[5], 3.2);
  EXPECT_DOUBLE_EQ(drawing.side.x[11], 3.2 + 0.5 + 2.0);

  // Section 10 + 5 lines, then the side: rectangle 4, polyline 4 ... 17 (13), two
  // haunch edges per counterfort (4), the haunch top in three pieces; then the plan.
  // The section 6 by 6 and the side view 10 wide give the scale 2700 / 16 = 168.75
  // (below 3800 / 16); the side view's origin (400 + trunc(1012.5) + 500 = 1912,
  // trunc(1012.5) + 1300 = 2312). The haunch top at Ts + C = 1.3 (Y 2312 - 219).
  const Lines outlines = lblock_outlines(sectdraw_testing::lblock(2, 2));
  ASSERT_GE(outlines.size(), 15u + 24u);
  // Before the first (22 to 6: from x 0 to x_0 + C = 3.5), between the two (9 to 12:
  // from x_0 + C + Tc = 4 to x_1 + C = 6), after the second (23 to 15: from L back to
  // x_1 + C + Tc = 6.5); X = 1912 + trunc(168.75 x).
  EXPECT_EQ(Lines(outlines.begin() + 15 + 21, outlines.begin() + 15 + 24),
            (Lines{"L 1912 2093 2502 2093 0 2", "L 2587 2093 2924 2093 0 2",
                   "L 3599 2093 3008 2093 0 2"}));

  // Chain 6 has 9 spans: x_0, C, Tc, C, Sc - 2C, C, Tc, C, L - (x_1 + 2C + Tc) = x_0.
  const Lines side_labels = texts_after(drawing_of(sectdraw_testing::lblock(2, 2)), "側  面  図");
  EXPECT_EQ(
      Lines(side_labels.begin(), side_labels.begin() + 9),
      (Lines{"3.200", "0.300", "0.500", "0.300", "1.400", "0.300", "0.500", "0.300", "3.200"}));
}

TEST(LBlockViews, SubTypeFourHasNoFootingChains) {
  testing_support::ScratchDirectory dir;
  const Lines lines = drawing_of(sectdraw_testing::lblock(4, 1));
  // Chain 1 without its footing pair: Tw, C, B - Tw - C; chain 2: Tw, C, Bc - C,
  // B - Tw - Bc; chain 3: Bf, Tw, B - Tw; chain 4: Ts, C, Hr - C, H - Ts - Hr; no
  // chain 5 (Tf, Cf).
  EXPECT_EQ(texts_after(lines, "断  面  図"),
            (Lines{"0.500", "0.300", "4.200", "0.500", "0.300", "1.200", "3.000", "1.000", "0.500",
                   "4.500", "1.000", "0.300", "1.700", "3.000"}));
  // Chain 11 one span B + Bf, no chain 12, chain 13 L.
  EXPECT_EQ(texts_after(lines, "平  面  図"), (Lines{"6.000", "10.000"}));
}

struct CounterfortGroupCase {
  const char* what;
  int sub_type;
  std::vector<double> clear;  // Sc[1] ... Sc[n - 1]
  Lines below;                // the side view's chain below
  Lines above;                // and its first chain above
};

class CounterfortGroup : public ::testing::TestWithParam<CounterfortGroupCase> {};

// The counterforts stand as one group centred on L = 10 (Tc 0.5, C 0.3): its width W =
// n Tc + the clear distances, x_0 = (L - W) / 2 - C. The chain below closes with
// L - (x_(n-1) + 2C + Tc), the chain above starts with x_0 + C and closes with
// L - (x_(n-1) + C + Tc); both add up to L. Every line of the side view lies between
// the block's ends, every line of the plan between its ends along the length, and the
// whole drawing inside the sheet frame.
TEST_P(CounterfortGroup, StandsCentredOnTheBlockAndItsChainsCloseAtTheLength) {
  testing_support::ScratchDirectory dir;
  const CounterfortGroupCase& c = GetParam();
  const int n = static_cast<int>(c.clear.size()) + 1;
  datalib::WallBlock block = sectdraw_testing::lblock(c.sub_type, n);
  for (int i = 1; i < n; ++i) block.spans_y[i] = c.clear[i - 1];

  const Lines lines = drawing_of(block);
  const Lines side = texts_after(lines, "側  面  図");
  ASSERT_GE(side.size(), c.below.size() + c.above.size());
  EXPECT_EQ(Lines(side.begin(), side.begin() + c.below.size()), c.below);
  EXPECT_EQ(Lines(side.begin() + c.below.size(), side.begin() + c.below.size() + c.above.size()),
            c.above);
  for (const Lines& chain : {c.below, c.above}) {
    double sum = 0.0;
    for (const std::string& label : chain) sum += std::stod(label);
    EXPECT_NEAR(sum, 10.0, 1e-9);
  }
  // The body after the two head lines (the arrows' heads are written unpadded here).
  for (const std::string& command :
       drawing_readback::commands_outside_frame(Lines(lines.begin() + 2, lines.end()))) {
    ADD_FAILURE() << command;
  }

  // The outline lines after the section's (15, or 14 for the inclined front wall):
  // the side view's lie above its origin, the plan's below it. Sub-types 1 and 2: the
  // section 6 by 6, scale 2700 / (6 + 10) = 168.75, L = 1687 units; the side view from
  // (400 + 1012 + 500 = 1912, 1012 + 1300 = 2312), the plan's origin y 2312 + 300 +
  // 1687 + 300 = 4599. Sub-type 3: the section 5 by 6, scale 180, L = 1800; the side
  // view from (400 + 900 + 500 = 1800, 1080 + 1300 = 2380), the plan's origin y 2380
  // + 300 + 1800 + 300 = 4780.
  const bool inclined = c.sub_type == 3;
  const int side_x = inclined ? 1800 : 1912, side_y = inclined ? 2380 : 2312;
  const int plan_y = inclined ? 4780 : 4599, length = inclined ? 1800 : 1687;
  const Lines outlines = lblock_outlines(block);
  const size_t section_lines = inclined ? 14 : 15;
  ASSERT_GT(outlines.size(), section_lines);
  for (size_t k = section_lines; k < outlines.size(); ++k) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(outlines[k].c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2), 4);
    if (y1 <= side_y && y2 <= side_y) {
      for (int x : {x1, x2}) EXPECT_TRUE(x >= side_x && x <= side_x + length) << outlines[k];
    } else {
      for (int y : {y1, y2}) EXPECT_TRUE(y >= plan_y - length && y <= plan_y) << outlines[k];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CounterfortGroup,
    ::testing::Values(
        // W = 1 + 2 = 3, x_0 = 3.2: 3.2, C, Tc, C, Sc - 2C = 1.4, C, Tc, C, 3.2; above
        // 3.5, Tc, 2, Tc, 3.5.
        CounterfortGroupCase{
            "Two",
            2,
            {2.0},
            {"3.200", "0.300", "0.500", "0.300", "1.400", "0.300", "0.500", "0.300", "3.200"},
            {"3.500", "0.500", "2.000", "0.500", "3.500"}},
        // W = 1.5 + 4 = 5.5, x_0 = 1.95.
        CounterfortGroupCase{"ThreeEqual",
                             2,
                             {2.0, 2.0},
                             {"1.950", "0.300", "0.500", "0.300", "1.400", "0.300", "0.500",
                              "0.300", "1.400", "0.300", "0.500", "0.300", "1.950"},
                             {"2.250", "0.500", "2.000", "0.500", "2.000", "0.500", "2.250"}},
        // W = 1.5 + 3.5 = 5, x_0 = 2.2; Sc - 2C = 0.4 and 1.9.
        CounterfortGroupCase{"ThreeUnequal",
                             1,
                             {1.0, 2.5},
                             {"2.200", "0.300", "0.500", "0.300", "0.400", "0.300", "0.500",
                              "0.300", "1.900", "0.300", "0.500", "0.300", "2.200"},
                             {"2.500", "0.500", "1.000", "0.500", "2.500", "0.500", "2.500"}},
        // The inclined front wall's side view and plan, the same rule: W = 1 + 3 = 4,
        // x_0 = 2.7.
        CounterfortGroupCase{
            "InclinedTwo",
            3,
            {3.0},
            {"2.700", "0.300", "0.500", "0.300", "2.400", "0.300", "0.500", "0.300", "2.700"},
            {"3.000", "0.500", "3.000", "0.500", "3.000"}},
        CounterfortGroupCase{"InclinedThreeUnequal",
                             3,
                             {1.0, 2.5},
                             {"2.200", "0.300", "0.500", "0.300", "0.400", "0.300", "0.500",
                              "0.300", "1.900", "0.300", "0.500", "0.300", "2.200"},
                             {"2.500", "0.500", "1.000", "0.500", "2.500", "0.500", "2.500"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(LBlockViews, NoCounterfortDrawsTheHaunchLinesWhole) {
  testing_support::ScratchDirectory dir;
  const Lines outlines = lblock_outlines(sectdraw_testing::lblock(2, 0));
  EXPECT_EQ(drawing.side.count, 8);
  EXPECT_EQ(drawing.plan.count, 10);
  // Section 15 lines; side: rectangle 4, the slab top 4-5, the haunch top 6-7; plan:
  // rectangle 4, 4-5, 6-7, the haunch edge 8-9. Scale 2700 / (6 + 10) = 168.75; the
  // side view from (1912, 2312) (x 0 to L: X 1912 to 1912 + 1687; y H, Ts, Ts + C: Y
  // 2312 - 1012, - 168, - 219), the plan from (400, 2312 + 300 + 1687 + 300 = 4599)
  // (x B + Bf, Bf, Bf + Tw, Bf + Tw + C: X 400 + 1012, 168, 253, 303; y L: Y 4599 -
  // 1687).
  EXPECT_EQ(
      Lines(outlines.begin() + 15, outlines.end()),
      (Lines{"L 1912 2312 1912 1300 0 2", "L 1912 1300 3599 1300 0 2", "L 3599 1300 3599 2312 0 2",
             "L 3599 2312 1912 2312 0 2", "L 1912 2144 3599 2144 0 2", "L 1912 2093 3599 2093 0 2",
             "L  400 4599  400 2912 0 2", "L  400 2912 1412 2912 0 2", "L 1412 2912 1412 4599 0 2",
             "L 1412 4599  400 4599 0 2", "L  568 2912  568 4599 0 2", "L  653 2912  653 4599 0 2",
             "L  703 2912  703 4599 0 2"}));
  // The side chain below is one span L; the first chain above is left out.
  EXPECT_EQ(texts_after(drawing_of(sectdraw_testing::lblock(2, 0)), "側  面  図"),
            (Lines{"10.000", "10.000", "1.000", "0.300", "4.700", "6.000"}));
}

// ---- L-shaped blocks with an inclined front wall -----------------------------------

// The texts right after the section chains: the wall thickness and its haunch.
Lines thickness_commands(const Lines& lines) {
  Lines found;
  for (size_t k = 0; k + 1 < lines.size(); ++k) {
    if (lines[k].rfind("Y ", 0) == 0) found.push_back(lines[k]);
    if (lines[k].rfind("K ", 0) == 0 && lines[k].size() > 25 && lines[k].substr(22, 4) != "   0" &&
        lines[k].substr(22, 4) != "  90") {
      found.push_back(lines[k].substr(22, 4) + " " + lines[k + 1]);
    }
  }
  return found;
}

// The wall of the fixture's inclined block (H 6, Ts 1, Hv 2, B 5, Tw 0.5, Bs 0.5, C 0.3),
// its outline worked square to the face, L long with one counterfort.
sectdraw_testing::InclinedWall inclined_wall(double L, double Bs) {
  return {.H = 6.0,
          .Ts = 1.0,
          .Hv = 2.0,
          .B = 5.0,
          .Tw = 0.5,
          .Bs = Bs,
          .C = 0.3,
          .L = L,
          .Tc = 0.5,
          .n = 1,
          .Sc = 2.0};
}

// The commands of the aligned dimension: from its first arrow on.
Lines aligned_dimension(const Lines& lines, size_t count) {
  const auto arrow = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("Y ", 0) == 0; });
  if (static_cast<size_t>(lines.end() - arrow) < count) return {};
  return Lines(arrow, arrow + static_cast<std::ptrdiff_t>(count));
}

// The face leans Bs 0.5 over H - Hv = 6 - 2 = 4 (not over H - Ts = 5): theta = 7.125
// degrees, cos 0.992278, sin 0.124035; the labels stand at 360 - 7 = 353. 5 m long:
// scale 270 (2700 / (5 + 5) below 3800 / (6 + 5)); the section's origin (400, 1620 +
// 1300). M = ((0 + 0.5) / 2, (2 + 6) / 2) = (0.25, 4) at (467, 1840); E = M + 0.5 (c,
// -s) = (0.746139, 3.937983) at (400 + 201, 2920 - 1063); F = E + 0.3 (c, -s) =
// (1.043822, 3.900772) at (681, 1867). The wall, 135 units thick, holds its label
// "0.50" (lw 100) centred at (534 + 1.24 - 49.61, 1848.5 - 9.92 - 6.20); the haunch
// arrow from F + trunc((c, s) 145) = (681 + 143, 1867 + 17); its label at (681 + 1.24 +
// 39.69, 1867 - 9.92 + 4.96).
TEST(InclinedLBlockViews, ThicknessStandsSquareToTheInclinedPartOfTheFace) {
  testing_support::ScratchDirectory dir;
  const Lines lines = drawing_of(sectdraw_testing::inclined_lblock(inclined_wall(5.0, 0.5)));
  EXPECT_EQ(aligned_dimension(lines, 7),
            (Lines{"Y  467 1840  601 1857 35 20 2", "K  485 1832   50   50  353 2", "0.50",
                   "L  601 1857  681 1867 0 1", "Y  824 1884  681 1867 35 20 1",
                   "K  721 1862   50   50  353 2", "0.30"}));
}

// 10 m long: scale 180, the section's origin (400, 1080 + 1300); M at (445, 1660), E at
// (534, 1672), F at (587, 1678). The wall is 90 units thick, its label 100 long: the
// label stands outside in front of the wall, its end 40 before M, over an arrow that
// points at M from 5 past its start (145 = 100 + 45 back from M), as the haunch label's
// points at F. Right in front of M stands the chain's "4.000" (x 320 ... 370, centred on
// the inclined part at 1660: y 1597 ... 1722), so the dimension moves up the wall by the
// least that keeps the label off it and its arrow 10 from it, 70 (at 40 the label clears
// it, but its arrow, 10 lower, still runs through it; at 60 the arrow passes 6 above it):
// by (trunc(70 s), -trunc(70 c)) = (8, -69), M to (453, 1591). The label at (453 + 1.24
// - 140 c, 1591 - 9.92 - 140 s) = (315, 1563), its arrow from (453 - 143, 1591 - 17); the
// haunch label as before, 40 past F = (595, 1609).
TEST(InclinedLBlockViews, WallThinnerThanItsLabelHasItInFrontOverAnArrowToTheFace) {
  testing_support::ScratchDirectory dir;
  const Lines lines = drawing_of(sectdraw_testing::inclined_lblock(inclined_wall(10.0, 0.5)));
  EXPECT_EQ(aligned_dimension(lines, 8),
            (Lines{"Y  453 1591  542 1603 35 20 2", "Y  310 1574  453 1591 35 20 1",
                   "K  315 1563   50   50  353 2", "0.50", "L  542 1603  595 1609 0 1",
                   "Y  738 1626  595 1609 35 20 1", "K  635 1604   50   50  353 2", "0.30"}));
}

TEST(InclinedLBlockViews, UprightWallWritesAngle360AndAHorizontalArrow) {
  testing_support::ScratchDirectory dir;
  const Lines found =
      thickness_commands(drawing_of(sectdraw_testing::inclined_lblock(inclined_wall(5.0, 0.0))));
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[1], " 360 0.50");
  EXPECT_EQ(found[3], " 360 0.30");
  // From M = (0, 4) to E = M + Tw (1, 0) = (0.5, 4): at the scale 270 and the section's
  // origin (400, 2920) of the first test, (400, 1840) to (400 + 135, 1840).
  EXPECT_EQ(found[0], "Y  400 1840  535 1840 35 20 2");
}

TEST(InclinedLBlockViews, PointCountsByCounterforts) {
  testing_support::ScratchDirectory dir;
  sectdraw_testing::reset_state();
  design.blocks[0] = sectdraw_testing::lblock(3, 1);
  sectdraw::build_inclined_lblock_view_points(0);
  EXPECT_EQ(drawing.section.count, 12);
  EXPECT_DOUBLE_EQ(drawing.section.x[2], 0.5);  // moved to the block origin
  EXPECT_DOUBLE_EQ(drawing.section.y[2], 6.0);
  EXPECT_EQ(drawing.side.count, 18);
  EXPECT_EQ(drawing.plan.count, 16);

  design.blocks[0] = sectdraw_testing::lblock(3, 3);
  sectdraw::build_inclined_lblock_view_points(0);
  ASSERT_EQ(drawing.plan.count, 32);
  // The last six: (B, x_i) and (B, x_i + 2C + Tc); the group W = 3 Tc + 2 Sc = 5.5
  // centred: x_0 = (10 - 5.5) / 2 - C = 1.95, then 4.45 and 6.95.
  const double x[3] = {1.95, 1.95 + 2.5, 1.95 + 5.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(drawing.plan.x[26 + 2 * i], 5.0);
    EXPECT_NEAR(drawing.plan.y[26 + 2 * i], x[i], 1e-12);
    EXPECT_NEAR(drawing.plan.y[27 + 2 * i], x[i] + 1.1, 1e-12);
  }
}

TEST(InclinedLBlockViews, NoCounterfortDrawsTheSideLinesWhole) {
  testing_support::ScratchDirectory dir;
  const Lines outlines = lblock_outlines(sectdraw_testing::lblock(3, 0));
  EXPECT_EQ(drawing.side.count, 10);
  // Section 9 + 5 lines, then the side: rectangle, 4-5, 6-7, 8-9. The section 5 by 6
  // and the side view 10 wide give the scale 2700 / 15 = 180; the side view from (400
  // + 900 + 500 = 1800, 1080 + 1300 = 2380): x 0 to L at X 1800 to 3600, y H, Ts,
  // y3 = 5.5, Ts + C at Y 2380 - 1080, - 180, - 990, - 234.
  ASSERT_GE(outlines.size(), 14u + 7u);
  EXPECT_EQ(
      Lines(outlines.begin() + 14, outlines.begin() + 21),
      (Lines{"L 1800 2380 1800 1300 0 2", "L 1800 1300 3600 1300 0 2", "L 3600 1300 3600 2380 0 2",
             "L 3600 2380 1800 2380 0 2", "L 1800 2200 3600 2200 0 2", "L 1800 1390 3600 1390 0 2",
             "L 1800 2146 3600 2146 0 2"}));
  // Side chains: one span L, no first chain above, L, Ts, C, y5 - y6, y3 - y5, y2 - y3,
  // H.
  EXPECT_EQ(texts_after(drawing_of(sectdraw_testing::lblock(3, 0)), "側  面  図"),
            (Lines{"10.000", "10.000", "1.000", "0.300", "1.700", "2.500", "0.500", "6.000"}));
}

}  // namespace
