// Ground reaction diagram: hand-worked commands of the base reaction and of a spread,
// the layout's scales and the drawings of the stage.
#include "wallcalc/diagrams/ground_reaction_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "datalib/drawing_file.h"
#include "tests/support/drawing_layout.h"
#include "tests/support/test_support.h"
#include "tests/support/wall_fixture.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/diagrams/diagram_layout.h"

namespace {

using datalib::design;
using testing_support::read_lines;
using testing_support::ScratchDirectory;
using Lines = std::vector<std::string>;

// One check point with its base at -10; the base reaction q1 ... q2 over b.
void set_reaction(double q1, double q2, double b, int distribution = wallcalc::kToeTrapezoid) {
  wall_fixture::reset_wall();
  design.conditions.check_point_count = 1;
  design.check_points[0].y = -10.0;
  wallcalc::base_reaction.q1 = q1;
  wallcalc::base_reaction.q2 = q2;
  wallcalc::base_reaction.reaction_width = b;
  wallcalc::base_reaction.reaction_distribution = distribution;
}

// Section s of sandy ground under a mound DS1 deep, spread to q1 ... q2 over the width.
void set_sandy_section(int s, double ds1, double width, double q1, double q2) {
  design.sections[s].ground_type = datalib::ground_code(datalib::GroundType::kSandy);
  design.sections[s].embedment_depth[0] = ds1;
  wallcalc::BearingCheckResult& r = wallcalc::bearing_check_result;
  r.spread_width[s] = width;
  r.q1_spread[s] = q1;
  r.q2_spread[s] = q2;
}

// q1 62.5, q2 20.834 over 12 m: scale min(2840 / 12, 5100 / 12) = 236.667 and
// reaction_scale 500 / 62.5 = 8; the ordinates 500 and trunc(166.672) = 166, the right
// end 405 + 2840.
TEST(GroundReactionDiagram, BaseReactionAloneWithoutSections) {
  ScratchDirectory dir;
  set_reaction(62.5, 20.834, 12.0);
  EXPECT_EQ(wallcalc::draw_ground_reaction_diagram(), 0);
  EXPECT_NEAR(wallcalc::diagram_layout.scale, 236.667, 0.0005);
  EXPECT_DOUBLE_EQ(wallcalc::diagram_layout.reaction_scale, 8.0);
  const Lines document = read_lines("VXQ09JZM.PDT");
  ASSERT_EQ(document.size(), 4u);
  EXPECT_EQ(document[0], "地盤反力図　　　　　　〈常  時〉");
  EXPECT_EQ(document[2], "$1                  M_JZM00.PZK");
  EXPECT_EQ(document[3], "$E");

  const Lines d = read_lines("M_JZM00.PZK");
  ASSERT_GE(d.size(), 9u);
  EXPECT_EQ(d[6], "L  100  600 4000  600 0 3");
  EXPECT_EQ(d[8], "《 地 盤 反 力 図 》");
  EXPECT_TRUE(testing_support::contains_run(
      d, {"L  405 1500  405 2000 0 2", "L  405 2000 3245 1666 0 2", "L 3245 1666 3245 1500 0 2",
          "L 3245 1500  405 1500 0 2", "K  370 1993   70   70   90 2", "62.500 kN/m\\U2",
          "K 3350 1659   70   70   90 2", "20.834 kN/m\\U2", "Y  405 1430 3245 1430   35   17 2",
          "K 1685 1409   70   70    0 2", "12.000 m", "L  405 1500  405 1325 0 2",
          "L 3245 1500 3245 1325 0 2",
          // The first load arrow: h = 2000 - trunc(100 x 334 / 2840) = 1989.
          "Y  505 1500  505 1989   35   17 1"}));
  // Arrows at 505, 605, ... 3205: 28 of them, and the width arrow.
  EXPECT_EQ(testing_support::count_lines_starting(d, "Y "), 29);
  EXPECT_TRUE(testing_support::contains_run(
      d, {"L 3450 1500 3800 1500 0 2", "K 3485 1479   70   70    0 2", " -10.000"}));
}

TEST(GroundReactionDiagram, HeelCasesDrawQ2OnTheLeft) {
  ScratchDirectory dir;
  set_reaction(62.5, 0.0, 12.0, wallcalc::kHeelTriangle);
  wallcalc::draw_ground_reaction_diagram();
  const Lines d = read_lines("M_JZM00.PZK");
  // The left ordinate 0, the right one 500: only the right value is written.
  EXPECT_TRUE(testing_support::contains_run(
      d, {"L  405 1500  405 1500 0 2", "L  405 1500 3245 2000 0 2", "L 3245 2000 3245 1500 0 2",
          "L 3245 1500  405 1500 0 2", "K 3350 1993   70   70   90 2", "62.500 kN/m\\U2",
          "Y  405 1430 3245 1430   35   17 2"}));
  EXPECT_EQ(testing_support::count_lines_starting(d, "62.500"), 1);
}

TEST(GroundReactionDiagram, NoCheckPointWritesNothing) {
  ScratchDirectory dir;
  set_reaction(62.5, 20.834, 12.0);
  design.conditions.check_point_count = 0;
  EXPECT_EQ(wallcalc::draw_ground_reaction_diagram(), -1);
  EXPECT_FALSE(testing_support::file_exists("VXQ09JZM.PDT"));
}

// Section B of sandy ground: q1 71, q2 35.5 over b 6, DS1 2, the spread 57 ... 28.5 over
// 8 m. scale = min(2840 / 8, 5100 / 2) = 355; reaction_scale the smaller of
// trunc(0.8 x 710) / 71 = 8 and trunc(0.8 x (4700 - 710)) / 57 = 56. The base's left
// end 405 + trunc(tan 30 x 2 x 355) = 814; the spread's level 1500 + 710 = 2210.
TEST(GroundReactionDiagram, SpreadOfASandySection) {
  ScratchDirectory dir;
  set_reaction(71.0, 35.5, 6.0);
  design.conditions.bearing_section_count = 2;
  design.sections[0].ground_type = 0;  // no drawing
  set_sandy_section(1, 2.0, 8.0, 57.0, 28.5);
  wallcalc::run.load_case = 1;
  wallcalc::draw_ground_reaction_diagram();
  EXPECT_DOUBLE_EQ(wallcalc::diagram_layout.scale, 355.0);
  EXPECT_DOUBLE_EQ(wallcalc::diagram_layout.reaction_scale, 8.0);
  const Lines document = read_lines("VXQ19JZM.PDT");
  ASSERT_EQ(document.size(), 4u);
  EXPECT_EQ(document[2], "$1                  M_JZM1B.PZK");
  EXPECT_EQ(document[3], "$E");
  const Lines d = read_lines("M_JZM1B.PZK");
  EXPECT_EQ(d[8], "《 地 盤 反 力 図 》  〈 Ｂ断面 〉");
  EXPECT_TRUE(
      testing_support::contains_run(d, {"L  814 1500  814 2068 0 2", "L  814 2068 2944 1784 0 2"}));
  EXPECT_TRUE(testing_support::contains_run(
      d, {"L  405 2210  405 2666 0 2", "L  405 2666 3245 2438 0 2", "L 3245 2438 3245 2210 0 2",
          "L 3245 2210  405 2210 0 2", "L  405 2210  814 1500 0 2", "L 3245 2210 2944 1500 0 2",
          "K  370 2659   70   70   90 2", "57.000 kN/m\\U2", "K 3350 2431   70   70   90 2",
          "28.500 kN/m\\U2",
          // Room below: the width 140 under the larger end 2666.
          "Y  405 2806 3245 2806   35   17 2", "K 1685 2785   70   70    0 2", " 8.000 m",
          "L  405 2701  405 2841 0 2", "L 3245 2473 3245 2841 0 2",
          "Y  505 2210  505 2658   35   17 1"}));
  EXPECT_TRUE(testing_support::contains_run(
      d, {"L 3450 2210 3800 2210 0 2", "K 3485 2189   70   70    0 2", " -12.000"}));
}

// A seismic reaction narrow under a deep mound, b' 0.4 m under 8 m of rubble, inclined
// back by 25 degrees, whose spread carries a large value: scale 2840 / (0.4 + 2 tan 30 x
// 8) = 294.6, so the base
// is 117 units wide, narrower than its width " 0.400 m" (280 units) above it, and its
// ordinates are short (reaction_scale by the spread's room, 1874 / 2000). Its values
// beside the ordinates would stand on the width: the left one moves outward beyond the
// width, on a leader from the end of its ordinate; the right one, which the level marks
// leave no room outward, down along its ordinate. Measured as a reader sees the
// drawing: no value over a text or run into one.
TEST(GroundReactionDiagram, ValuesOfANarrowReactionStandClearOfItsWidth) {
  ScratchDirectory dir;
  set_reaction(306.504, 150.0, 0.4);
  wallcalc::base_reaction.load_inclination = -25.0;
  design.conditions.bearing_section_count = 1;
  set_sandy_section(0, 8.0, 0.4 + 2.0 * std::tan(std::numbers::pi / 6.0) * 8.0, 2000.0, 1500.0);
  wallcalc::run.load_case = 1;
  wallcalc::draw_ground_reaction_diagram();
  const drawing_layout::Layout layout = drawing_layout::read_layout("M_JZM1A.PZK");
  EXPECT_EQ(drawing_layout::overlapping_texts(layout), std::vector<std::string>{});
  EXPECT_EQ(drawing_layout::texts_run_together(layout), std::vector<std::string>{});
  // The base from 405 + trunc(tan 5 x 8 x 294.6) = 611 to 728, the width from 529 to
  // 809. The left value from 611 - 35 to 529 - 35, its leader from the ordinate's end
  // (611, 1787) along its foot; the right one, which the spread line first sends up its
  // ordinate to the base, to 809 + 35 + 70, its leader from (728, 1640).
  EXPECT_TRUE(testing_support::contains_run(
      read_lines("M_JZM1A.PZK"),
      {"L  611 1787  494 1787 0 2", "K  494 1780   70   70   90 2", "306.504 kN/m\\U2",
       "L  728 1640  914 1507 0 2", "K  914 1500   70   70   90 2", "150.000 kN/m\\U2"}));
  EXPECT_TRUE(testing_support::contains_run(read_lines("M_JZM1A.PZK"),
                                            {"K  529 1409   70   70    0 2", " 0.400 m"}));
}

// A load inclined by 45 degrees over sandy ground, b 10 under a mound 3 m deep: the base
// stands off by tan 75 x 3 = 11.196 m and ends at 21.196 m, past the spread, whose back
// edge runs in by tan 15 x 3: B' = (tan 75 - tan 15) x 3 + 10 = 20.392. So the scale is
// 2840 / 21.196 = 133.987 (by the spread alone, 139.270, the base ended at 3356, past the
// room's 3245); reaction_scale trunc(0.8 x 401.96) / 300 = 1.07. The base from
// 405 + trunc(11.196 x 133.987) = 1905 to 1905 + 1339 = 3244 with the ordinates 321 and
// 107; the spread from 405 to 405 + trunc(20.392 x 133.987) = 3137 at 1500 + 401, with
// 207.117 and 109.039 at 221 and 116.
TEST(GroundReactionDiagram, SteeplyInclinedLoadKeepsTheBaseInTheRoom) {
  ScratchDirectory dir;
  set_reaction(300.0, 100.0, 10.0);
  wallcalc::base_reaction.load_inclination = 45.0;
  design.conditions.bearing_section_count = 1;
  set_sandy_section(0, 3.0, 20.392, 207.117, 109.039);
  wallcalc::draw_ground_reaction_diagram();
  EXPECT_NEAR(wallcalc::diagram_layout.scale, 133.987, 0.0005);
  EXPECT_DOUBLE_EQ(wallcalc::diagram_layout.reaction_scale, 1.07);
  const Lines d = read_lines("M_JZM0A.PZK");
  EXPECT_TRUE(
      testing_support::contains_run(d, {"L 1905 1500 1905 1821 0 2", "L 1905 1821 3244 1607 0 2",
                                        "L 3244 1607 3244 1500 0 2", "L 3244 1500 1905 1500 0 2"}));
  EXPECT_TRUE(testing_support::contains_run(
      d, {"L  405 1901  405 2122 0 2", "L  405 2122 3137 2017 0 2", "L 3137 2017 3137 1901 0 2",
          "L 3137 1901  405 1901 0 2", "L  405 1901 1905 1500 0 2", "L 3137 1901 3244 1500 0 2"}));
}

// A spread with the next level 150 below it: no room, so the width sits between. Scale
// 100 and reaction scale 1: the ends at 2100 and 2050 over x 405 ... 1405.
TEST(GroundReactionDiagram, TightSpreadPutsTheWidthBetweenTheLevels) {
  ScratchDirectory dir;
  for (int distribution : {wallcalc::kToeTrapezoid, wallcalc::kHeelTrapezoid}) {
    set_reaction(100.0, 50.0, 10.0, distribution);
    wallcalc::diagram_layout.reaction_text_size = 70;
    wallcalc::diagram_layout.scale = 100.0;
    wallcalc::diagram_layout.reaction_scale = 1.0;
    {
      datalib::DrawingFile d = datalib::create_drawing_file("S.PZK");
      int x = 0, y = 0;
      wallcalc::draw_load_spread(405, 2000, 100.0, 50.0, 10.0, 1.0, 405, 1500, 1405, 1500, x, y,
                                 1.5, d);
      EXPECT_EQ(x, 1405);
      EXPECT_EQ(y, 2000);
    }
    const Lines d = read_lines("S.PZK");
    if (distribution == wallcalc::kToeTrapezoid) {
      // The larger end 2100, the next level 2150: the arrow at 2125, the text right.
      EXPECT_TRUE(testing_support::contains_run(
          d, {"Y  405 2125 1405 2125   35   17 2", "K 1055 2111   70   70    0 2", "10.000 m",
              "L  405 2114  405 2136 0 2", "L 1405 2064 1405 2136 0 2"}));
    } else {
      // Reversed: the larger end is the right one, 2050; the arrow at 2100, text left.
      EXPECT_TRUE(testing_support::contains_run(
          d, {"Y  405 2100 1405 2100   35   17 2", "K  475 2086   70   70    0 2", "10.000 m"}));
    }
  }
}

TEST(GroundReactionDiagram, LoadArrowsOfANarrowSpread) {
  ScratchDirectory dir;
  set_reaction(100.0, 50.0, 10.0);
  wallcalc::diagram_layout.reaction_text_size = 70;
  {
    datalib::DrawingFile d = datalib::create_drawing_file("A.PZK");
    // Narrower than a step: none. Then 250 wide from 100 down to 10: at x 100 the
    // ordinate 100 - trunc(100 x 90 / 250) = 64 (an arrow), at 200 28 (a line: 35 or
    // less above the base).
    wallcalc::ground_reaction::draw_load_arrows(0, 90, 0, 100, 100, 100, d);
    wallcalc::ground_reaction::draw_load_arrows(0, 250, 0, 100, 10, 100, d);
  }
  EXPECT_EQ(read_lines("A.PZK"), (Lines{"A.PZK", "46  65", "Y  100    0  100   64   35   17 1",
                                        "L  200    0  200   28 0 2"}));
}

TEST(GroundReactionDiagram, AScaleTermWithoutADivisorIsLeftOut) {
  set_reaction(0.0, 0.0, 12.0);
  wallcalc::layout_ground_reaction_diagram(-1);
  EXPECT_DOUBLE_EQ(wallcalc::diagram_layout.reaction_scale, 0.0);
  // The base 6 m wide under a spread of 8 m, so that the spread gives the scale.
  wallcalc::base_reaction.reaction_width = 6.0;
  design.sections[0].ground_type = datalib::ground_code(datalib::GroundType::kSandy);
  design.sections[0].embedment_depth[0] = 2.0;
  wallcalc::bearing_check_result.spread_width[0] = 8.0;
  wallcalc::bearing_check_result.q1_spread[0] = 57.0;
  wallcalc::layout_ground_reaction_diagram(0);
  // Only the spread's term: trunc(0.8 x (4700 - 710)) / 57 = 56.
  EXPECT_DOUBLE_EQ(wallcalc::diagram_layout.reaction_scale, 56.0);
}

}  // namespace
