// Check conditions diagram: the sheet layout, the check point table, the soil labels,
// the wall's back face, the surcharge marks and the document of the stage.
//
// The wall: one polygon block 5 m wide from -10 to +6. Nothing reaches beyond its
// back, so band 3 holds the soil labels (1225) and band 2 gets 2790: the scale is
// min(2790 / 5, 2800 / 16) = 175. Centred: band 2 = trunc(5 x 175) = 875, the bands
// use 815 + 100 + 875 + 1225 + 770 = 3785, o0 = 6100 - (5700 - 3785) / 2 = 5143, and
// o1 ... o4 = 4328, 4228, 3353, 2128. X(y) = 3800 - trunc(175 (y + 10)),
// Y(x) = 4228 - trunc(175 x).
#include "wallcalc/diagrams/check_conditions_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datalib/drawing_file.h"
#include "tests/support/drawing_layout.h"
#include "tests/support/test_support.h"
#include "tests/support/wall_fixture.h"
#include "wallcalc/diagrams/diagram_layout.h"
#include "wallcalc/loads/other_forces.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using testing_support::read_lines;
using testing_support::ScratchDirectory;
using Lines = std::vector<std::string>;

// Check points at (0, -10 + i); the last one's wall back at x = 5 through the levels.
void set_wall(int check_points, const std::vector<double>& wall_back_levels) {
  wall_fixture::reset_wall();
  auto& c = design.conditions;
  c.check_point_count = check_points;
  c.water_levels[datalib::kHighWaterLevel] = 1.8;
  c.water_levels[datalib::kLowWaterLevel] = 0.0;
  c.water_levels[datalib::kResidualWaterLevel] = 0.6;
  c.backfill_soil_type = 1;
  design.backfill.phi[0] = 30.0;
  design.backfill.gamma[0] = {18.0, 10.0, 20.0};
  wall_fixture::set_polygon_block(0, {{0, -10}, {0, 6}, {5, 6}, {5, -10}});
  for (int i = 0; i < check_points; ++i) {
    wall_fixture::set_check_point(i, 0.0, -10.0 + i, 5.0, 6.0, {0});
  }
  datalib::CheckPoint& last = design.check_points[check_points - 1];
  last.wall_point_count = static_cast<int>(wall_back_levels.size());
  for (size_t j = 0; j < wall_back_levels.size(); ++j) {
    last.wall_point_x[j] = 5.0;
    last.wall_point_y[j] = wall_back_levels[j];
  }
  wallcalc::allocate_work_arrays();
}

void lay_out() {
  wallcalc::compute_wall_extent(1);
  wallcalc::layout_check_conditions_sheet();
}

TEST(CheckConditionsDiagram, BandsCentredWhenNothingReachesBeyondTheWall) {
  set_wall(1, {6.0, 0.6, -10.0});
  lay_out();
  const wallcalc::DiagramLayout& l = wallcalc::diagram_layout;
  EXPECT_DOUBLE_EQ(l.scale, 175.0);
  EXPECT_EQ(l.band_width[2], 875);
  EXPECT_EQ(l.band_width[3], 1225);
  EXPECT_EQ((std::vector<int>(l.band_top.begin(), l.band_top.begin() + 5)),
            (std::vector<int>{5143, 4328, 4228, 3353, 2128}));
}

TEST(CheckConditionsDiagram, NoLabelBandWhenTheDrawingReachesBeyondTheWall) {
  set_wall(1, {6.0, 0.6, -10.0});
  wall_fixture::set_strip(0, 8.0, 12.0, 10.0, 5.0);
  lay_out();
  const wallcalc::DiagramLayout& l = wallcalc::diagram_layout;
  EXPECT_EQ(l.band_width[3], 0);
  EXPECT_EQ(l.band_width[2], 4015);
  EXPECT_EQ(l.band_top[0], 6100);
  EXPECT_EQ(l.band_top[4], 1170);
}

TEST(CheckConditionsDiagram, TableOfThreeCheckPoints) {
  ScratchDirectory dir;
  set_wall(3, {6.0, 0.6, -8.0});
  lay_out();
  {
    datalib::DrawingFile d = datalib::create_drawing_file("T.PZK");
    wallcalc::draw_check_point_table(d);
  }
  const Lines d = read_lines("T.PZK");
  EXPECT_TRUE(testing_support::contains_run(
      d, {"L  480  300  480 1070 0 2", "K  475 1035   70   70   90 2", "検 討 点",
          "L  560  300  560 1070 0 2", "K  555 1035   70   70   90 2", "a点(  0.000,-10.000)",
          "A 3800 4228   17 2", "K 3817 4319   70   70   90 2", "a", "L  640  300  640 1070 0 2"}));
  // Point c at (0, -8): X = 3800 - 350.
  EXPECT_TRUE(
      testing_support::contains_run(d, {"L  720  300  720 1070 0 2", "K  715 1035   70   70   90 2",
                                        "c点(  0.000, -8.000)", "A 3450 4228   17 2"}));
  EXPECT_EQ(d.back(), "L  400 1070  720 1070 0 2");
}

std::string soil_label(double moist, double submerged, double phi) {
  char text[96];
  std::snprintf(text, sizeof text, "   γ=%6.3f,γ'=%6.3f,φ=%6.3fﾟ", moist, submerged, phi);
  return text;
}

// One soil: the label at the middle of the wall back, X(-2) = 2400, at y = o4 + 1225.
// With R.W.L. at -2 the label lies on the R.W.L. text (2288 ... 2514) and moves to
// the middle of the part below, X(-6) + 35 = 3135 (the parts are equal).
TEST(CheckConditionsDiagram, AOneSoilLabelMovesOffTheResidualWaterText) {
  ScratchDirectory dir;
  for (double rwl : {0.6, -2.0}) {
    set_wall(1, {6.0, 0.6, -10.0});
    design.conditions.water_levels[datalib::kResidualWaterLevel] = rwl;
    lay_out();
    {
      datalib::DrawingFile d = datalib::create_drawing_file("S.PZK");
      wallcalc::draw_soil_layers(0, d);
    }
    const Lines d = read_lines("S.PZK");
    const std::string at =
        rwl == 0.6 ? "K 2400 3353   70   70   90 2" : "K 3135 3353   70   70   90 2";
    EXPECT_TRUE(testing_support::contains_run(d, {at, soil_label(18.0, 10.0, 30.0)})) << rwl;
    // The bottom line from the wall's back face Y(5) = 3353 out to o4, dashed.
    EXPECT_EQ(d.back(), "L 3800 3353 3800 2128 1 2");
  }
}

// A caisson 20 m wide and an apron strip that ends 1 m behind its back: the drawing
// reaches beyond the wall, so there is no label band (o4 = 1170), and the scale is
// min(4015 / 21, 2800 / 16) = 175: the wall's back Y(20) = 5185 - 3500 = 1685. The
// R.W.L. text (o4 + 70 ... o4 + 560), its mark (to o4 + 745) and the soil label (its
// foot at o4 + 1225) would lie across the back and inside the wall: they move out onto
// the backfill, the mark's far stroke and the soil label's foot half a character (35)
// clear of the wall's back, and the R.W.L. line runs on along its text. Measured as a
// reader sees the drawing: no line of the wall or of the backfill through a value, no
// value over a text.
TEST(CheckConditionsDiagram, LabelsStandOnTheBackfillBeyondAShortApronStrip) {
  ScratchDirectory dir;
  set_wall(1, {6.0, 0.6, -10.0});
  wall_fixture::set_polygon_block(0, {{0, -10}, {0, 6}, {20, 6}, {20, -10}});
  design.check_points[0].wall_point_x = {20.0, 20.0, 20.0};
  wall_fixture::set_strip(0, 20.0, 21.0, 10.0, 5.0);
  lay_out();
  ASSERT_EQ(wallcalc::diagram_layout.band_width[3], 0);
  {
    datalib::DrawingFile d = datalib::create_drawing_file("S.PZK");
    d.sheet_frame(datalib::SheetFrame::kLandscapeLargeTitle, "T");
    wallcalc::draw_wall_outline(d, 3800, wallcalc::diagram_layout.band_top[2]);
    wallcalc::draw_soil_layers(0, d);
  }
  const drawing_layout::Layout layout = drawing_layout::read_layout("S.PZK");
  EXPECT_EQ(drawing_layout::lines_through_values(layout), std::vector<std::string>{});
  EXPECT_EQ(drawing_layout::overlapping_texts(layout), std::vector<std::string>{});
  // The mark at 1685 - 35 - 75 = 1575, its text 110 nearer the far end, the line out
  // to the text's end 1465 - 490; the soil label's foot at 1650.
  const Lines d = read_lines("S.PZK");
  EXPECT_TRUE(
      testing_support::contains_run(d, {"L 1945 1685 1945  975 0 2", "K 1931 1465   70   70   90 2",
                                        "R.W.L   +0.600", "L 1945 1575 1895 1600 0 2"}));
  EXPECT_TRUE(testing_support::contains_run(
      d, {"K 2400 1650   70   70   90 2", soil_label(18.0, 10.0, 30.0)}));
}

// Layers 0 and 1 share their soil: one label over +6 ... -4 at X(1) + 35 = 1910, no
// line at X(1) = 1875; layer 2 gets its own label at X(-7) + 35 = 3310.
TEST(CheckConditionsDiagram, LayersOfOneSoilShareALabel) {
  ScratchDirectory dir;
  set_wall(1, {6.0, 1.0, -4.0, -10.0});
  design.conditions.backfill_soil_type = 2;
  design.conditions.water_levels[datalib::kResidualWaterLevel] = -9.0;
  datalib::SoilConstants& soil = design.check_points[0].soil;
  soil.phi = {30.0, 30.0, 35.0, 99.0};
  soil.gamma[0] = {18.0, 10.0, 20.0};
  soil.gamma[1] = {18.0, 10.0, 20.0};
  soil.gamma[2] = {19.0, 11.0, 21.0};
  soil.gamma[3] = {99.0, 99.0, 99.0};  // past the last layer: never read
  lay_out();
  {
    datalib::DrawingFile d = datalib::create_drawing_file("S.PZK");
    wallcalc::draw_soil_layers(0, d);
  }
  const Lines d = read_lines("S.PZK");
  EXPECT_TRUE(testing_support::contains_run(
      d,
      {"L 2750 3353 2750 2128 1 2", "K 1910 3353   70   70   90 2", soil_label(18.0, 10.0, 30.0),
       "L 3800 3353 3800 2128 1 2", "K 3310 3353   70   70   90 2", soil_label(19.0, 11.0, 35.0)}));
  EXPECT_EQ(testing_support::count_lines_starting(d, "L 1875"), 0);
  EXPECT_EQ(d.back(), soil_label(19.0, 11.0, 35.0));
}

TEST(CheckConditionsDiagram, TheWallBackIsFoundOnTheClosingEdgeToo) {
  set_wall(1, {6.0, -10.0});
  // The back face x = 5 is the closing edge of this outline.
  wall_fixture::set_polygon_block(0, {{5, -10}, {0, -10}, {0, 6}, {5, 6}});
  double x = -1.0;
  EXPECT_EQ(wallcalc::find_wall_back_x(0.0, x), 0);
  EXPECT_DOUBLE_EQ(x, 5.0);
  EXPECT_EQ(wallcalc::find_wall_back_x(7.0, x), 1);
  EXPECT_DOUBLE_EQ(x, 0.0);
}

// Two runs of 10 kN/m2 along +6 from x 5 to 8 and 8 to 12; the strip's 10 gives
// surcharge_scale 20, so the band is 200 high: its top at X(6) - 200 = 800.
TEST(CheckConditionsDiagram, EqualRunsGetOneLabel) {
  ScratchDirectory dir;
  for (int load_case : {0, 1}) {
    set_wall(1, {6.0, 0.6, -10.0});
    lay_out();
    wallcalc::run.load_case = load_case;
    wall_fixture::set_strip(0, 5.0, 999.0, 10.0, 10.0);
    wallcalc::SurchargeSegments& s = wallcalc::surcharge_segments;
    s.segment_count = 2;
    s.x_start = {5.0, 8.0};
    s.y_start = {6.0, 6.0};
    s.x_end = {8.0, 12.0};
    s.y_end = {6.0, 6.0};
    s.intensity = {10.0, 10.0};
    wallcalc::compute_surcharge_scale();
    EXPECT_DOUBLE_EQ(wallcalc::diagram_layout.surcharge_scale, 20.0);
    {
      datalib::DrawingFile d = datalib::create_drawing_file("W.PZK");
      wallcalc::draw_surcharge_marks(0, d);
    }
    const Lines d = read_lines("W.PZK");
    EXPECT_TRUE(testing_support::contains_run(
        d, {"L 1000 3353  800 3353 0 2", "L  800 3353  800 2828 0 2", "L  800 2828 1000 2828 0 2",
            "Y  800 3273 1000 3273   35   17 1"}));
    // Arrows every 80 from 3273 while at least 2868, then from 2748 to 2168.
    EXPECT_EQ(testing_support::count_lines_starting(d, "Y "), 6 + 8);
    // One label over both runs: (800 - 14, (3353 + 2128) / 2 + 280).
    EXPECT_EQ(testing_support::count_lines_starting(d, "K "), 1);
    EXPECT_TRUE(testing_support::contains_run(
        d, {"K  786 3020   70   70   90 2",
            load_case == 0 ? "ω = 10.000kN/m\\U2" : "ω'= 10.000kN/m\\U2"}));
  }
}

TEST(CheckConditionsDiagram, ShortBandsGetLinesInsteadOfArrows) {
  ScratchDirectory dir;
  set_wall(1, {6.0, -10.0});
  wallcalc::diagram_layout.text_size[1] = 70;
  {
    datalib::DrawingFile d = datalib::create_drawing_file("A.PZK");
    wallcalc::check_conditions::draw_load_arrows(800, 900, 3000, 2800, 20, 80, d);
  }
  // Along the edge from (800, 3000) to (900, 2800): h 2920 at 800 + trunc(-80 x -0.5),
  // h 2840 at 880; both 20 long, at most 35: lines.
  EXPECT_EQ(read_lines("A.PZK"),
            (Lines{"A.PZK", "46  65", "L  840 2920  860 2920 0 2", "L  880 2840  900 2840 0 2"}));
}

TEST(CheckConditionsDiagram, SeismicCaseDrawingAndDocument) {
  ScratchDirectory dir;
  set_wall(3, {6.0, 0.6, -8.0});
  wallcalc::run.load_case = 1;
  wallcalc::draw_check_conditions_diagram();
  const Lines document = read_lines("VXQ11KZM.PDT");
  ASSERT_EQ(document.size(), 3u);
  EXPECT_EQ(document[0], "検討条件図　　　　　　〈地震時〉");
  EXPECT_EQ(document[2], "$1                  M_GZM10.PZK");
  const Lines d = read_lines("M_GZM10.PZK");
  ASSERT_GE(d.size(), 9u);
  EXPECT_EQ(d[0], "M_GZM10.PZK");
  EXPECT_EQ(d[7], "K  325 6000  150  150   90 2");
  EXPECT_EQ(d[8], "《 検 討 条 件 図 》  地 震 時");
}

}  // namespace
