// The views of the dimension drawings: the points of the side views and plans, the
// outline lines each view draws, and the chains by their labels. The expected values
// are worked by hand from the block fixtures (sectdraw_fixture.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "sectdraw/caisson_views.h"
#include "sectdraw/dimension_document.h"
#include "sectdraw/drawing_state.h"
#include "sectdraw/inclined_lblock_views.h"
#include "sectdraw/lblock_views.h"
#include "tests/drawing_readback.h"
#include "tests/sectdraw_fixture.h"
#include "tests/test_support.h"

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
using Step = int (*)(int, diagrams::DrawingFile&);
Lines step_lines(const datalib::WallBlock& block, int (*build)(int), int (*extents)(int),
                 int (*layout)(int), Step step) {
  sectdraw_testing::reset_state();
  design.blocks[0] = block;
  build(0);
  extents(0);
  layout(0);
  {
    diagrams::DrawingFile out = diagrams::create_drawing_file("S.PZK");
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
  const datalib::WallBlock block = sectdraw_testing::member_block(datalib::kCaissonBlock, 1, 2, 3);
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
  const datalib::WallBlock block =
      sectdraw_testing::member_block(datalib::kCaissonBlock, c.sub_type, 1, 1);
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

TEST(CaissonViews, SubTypeFourFootingEdgeOnTheFrontSide) {
  testing_support::ScratchDirectory dir;
  const Lines outlines =
      caisson_outlines(sectdraw_testing::member_block(datalib::kCaissonBlock, 4, 1, 1));
  // The last three lines: (0, 0)-(-Bf, 0), (-Bf, L)-(-Bf, 0), (-Bf, L)-(0, L) on the
  // plan, whose minimum x is -Bf: plan x 0 lies trunc(Bf * scale) right of its ox.
  const int scale_bf = sectdraw::sheet_length(1.0);
  const int ox = drawing.plan_view.ox, oy = drawing.plan_view.oy;
  const int top = oy - sectdraw::sheet_length(4.5);
  char expected[3][40];
  std::snprintf(expected[0], 40, "L %4d %4d %4d %4d 0 2", ox + scale_bf, oy, ox, oy);
  std::snprintf(expected[1], 40, "L %4d %4d %4d %4d 0 2", ox, top, ox, oy);
  std::snprintf(expected[2], 40, "L %4d %4d %4d %4d 0 2", ox, top, ox + scale_bf, top);
  ASSERT_GE(outlines.size(), 3u);
  EXPECT_EQ(Lines(outlines.end() - 3, outlines.end()),
            (Lines{expected[0], expected[1], expected[2]}));
}

TEST(CaissonViews, CellularBlockHasSeparateCellWallsAndNoOuterHeightChain) {
  testing_support::ScratchDirectory dir;
  const datalib::WallBlock block = sectdraw_testing::member_block(datalib::kCellularBlock, 1, 2, 1);
  const Lines outlines = caisson_outlines(block);
  // Section: the 8 outline lines, then per column two lines: 8-9 and 10-11, 12-13
  // and 14-15 of the stored points (not 9-10).
  ASSERT_GE(outlines.size(), 12u);
  auto point = [](int k) {
    const datalib::WallBlock& b = design.blocks[0];
    const sectdraw::ViewExtent& v = drawing.section_view;
    return sectdraw::map_point(v, v.min_x, v.min_y, b.outline_x[k], b.outline_y[k]);
  };
  for (int pair = 0; pair < 4; ++pair) {
    EXPECT_EQ(outlines[8 + pair], outline_line(point(8 + 2 * pair), point(9 + 2 * pair))) << pair;
  }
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
  const Lines outlines = lblock_outlines(sectdraw_testing::lblock(2, 2));
  const sectdraw::ListMapping side = sectdraw::ListMapping{
      drawing.side, drawing.side_view, drawing.side_view.min_x, drawing.side_view.min_y};
  auto line = [&](int a, int b) { return outline_line(side.point(a), side.point(b)); };
  ASSERT_GE(outlines.size(), 15u + 24u);
  // Before the first (22 to 6), between the two (9 to 12), after the second (23 to 15).
  EXPECT_EQ(Lines(outlines.begin() + 15 + 21, outlines.begin() + 15 + 24),
            (Lines{line(22, 6), line(9, 12), line(23, 15)}));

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
  // the side view's lie above its origin, the plan's below it.
  const Lines outlines = lblock_outlines(block);
  const sectdraw::ViewExtent& sv = drawing.side_view;
  const sectdraw::ViewExtent& pv = drawing.plan_view;
  const int length = sectdraw::sheet_length(10.0);
  const size_t section_lines = c.sub_type == 3 ? 14 : 15;
  ASSERT_GT(outlines.size(), section_lines);
  for (size_t k = section_lines; k < outlines.size(); ++k) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(outlines[k].c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2), 4);
    if (y1 <= sv.oy && y2 <= sv.oy) {
      for (int x : {x1, x2}) EXPECT_TRUE(x >= sv.ox && x <= sv.ox + length) << outlines[k];
    } else {
      for (int y : {y1, y2}) EXPECT_TRUE(y >= pv.oy - length && y <= pv.oy) << outlines[k];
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
  const sectdraw::ListMapping side{drawing.side, drawing.side_view, drawing.side_view.min_x,
                                   drawing.side_view.min_y};
  const sectdraw::ListMapping plan{drawing.plan, drawing.plan_view, drawing.side_view.min_x,
                                   drawing.side_view.min_y};
  auto line = [](const sectdraw::ListMapping& m, int a, int b) {
    return outline_line(m.point(a), m.point(b));
  };
  // Section 15 lines; side: rectangle 4, the slab top 4-5, the haunch top 6-7; plan:
  // rectangle 4, 4-5, 6-7, the haunch edge 8-9.
  EXPECT_EQ(Lines(outlines.begin() + 15, outlines.end()),
            (Lines{line(side, 0, 1), line(side, 1, 2), line(side, 2, 3), line(side, 3, 0),
                   line(side, 4, 5), line(side, 6, 7), line(plan, 0, 1), line(plan, 1, 2),
                   line(plan, 2, 3), line(plan, 3, 0), line(plan, 4, 5), line(plan, 6, 7),
                   line(plan, 8, 9)}));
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

// The face leans Bc 0.5 over H - Hr = 6 - 2 = 4 (not over H - Ts = 5): theta = 7.125
// degrees, cos 0.992278, sin 0.124035; the labels stand at 360 - 7 = 353. Scale 180
// (2700 / (5 + 10) below 3800 / (6 + 10)); the section's origin (400, 1080 + 1300).
// M = ((0 + 0.5) / 2, (2 + 6) / 2) = (0.25, 4) at (445, 1660); E = M + 0.5 (c, -s) =
// (0.746139, 3.937983) at (400 + 134, 2380 - 708); F = E + 0.3 (c, -s) = (1.043822,
// 3.900772) at (587, 1678). The wall label "0.50" (lw 100) at (489.5 + 1.24 - 49.61,
// 1666 - 9.92 - 6.20); the haunch arrow from F + trunc((c, s) 145) = (587 + 143,
// 1678 + 17); its label at (587 + 1.24 + 39.69, 1678 - 9.92 + 4.96).
TEST(InclinedLBlockViews, ThicknessStandsSquareToTheInclinedPartOfTheFace) {
  testing_support::ScratchDirectory dir;
  const Lines lines = drawing_of(sectdraw_testing::lblock(3, 1));
  const auto arrow = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("Y ", 0) == 0; });
  ASSERT_GE(lines.end() - arrow, 7);
  EXPECT_EQ(Lines(arrow, arrow + 7),
            (Lines{"Y  445 1660  534 1672 35 20 2", "K  441 1649   50   50  353 2", "0.50",
                   "L  534 1672  587 1678 0 1", "Y  730 1695  587 1678 35 20 1",
                   "K  627 1673   50   50  353 2", "0.30"}));
}

TEST(InclinedLBlockViews, UprightWallWritesAngle360AndAHorizontalArrow) {
  testing_support::ScratchDirectory dir;
  datalib::WallBlock block = sectdraw_testing::lblock(3, 1);
  block.wb[2] = 0.0;  // Bc
  const Lines found = thickness_commands(drawing_of(block));
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[1], " 360 0.50");
  EXPECT_EQ(found[3], " 360 0.30");
  // From M to E = M + Tw (1, 0): the same sheet y at both ends.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(std::sscanf(found[0].c_str(), "Y %d %d %d %d", &x1, &y1, &x2, &y2), 4);
  EXPECT_EQ(y1, y2);
  EXPECT_EQ(x2 - x1, sectdraw::sheet_length(0.5));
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
  const sectdraw::ListMapping side{drawing.side, drawing.side_view, drawing.side_view.min_x,
                                   drawing.side_view.min_y};
  auto line = [&](int a, int b) { return outline_line(side.point(a), side.point(b)); };
  // Section 9 + 5 lines, then the side: rectangle, 4-5, 6-7, 8-9.
  ASSERT_GE(outlines.size(), 14u + 7u);
  EXPECT_EQ(
      Lines(outlines.begin() + 14, outlines.begin() + 21),
      (Lines{line(0, 1), line(1, 2), line(2, 3), line(3, 0), line(4, 5), line(6, 7), line(8, 9)}));
  // Side chains: one span L, no first chain above, L, Ts, C, y5 - y6, y3 - y5, y2 - y3,
  // H.
  EXPECT_EQ(texts_after(drawing_of(sectdraw_testing::lblock(3, 0)), "側  面  図"),
            (Lines{"10.000", "10.000", "1.000", "0.300", "1.700", "2.500", "0.500", "6.000"}));
}

}  // namespace
