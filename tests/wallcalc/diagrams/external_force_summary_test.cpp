// External force summary diagram and the shared diagram steps: hand-worked commands of
// a small wall, the document and the drawings of the stage.
//
// The wall: one polygon block 5 m wide from -10 to +6, check point a at (0, -10), the
// wall back at x = 5 with points at +6, +0.6 (R.W.L.) and -10. Its extent is x 0 ... 5,
// y -10 ... 6: with band 2 of 1956 units and 3200 along the elevation the scale is
// min(1956 / 5, 3200 / 16) = 200, x_min moves to 0 - (1956 - 1000) / 2 / 200 = -2.39
// and y_min stays (no spare room along). An elevation Y lies at x = 3800 - 200 (Y + 10):
// +6 at 600, +1.8 at 1440, +0.6 at 1680, 0 at 1800, -10 at 3800.
#include "wallcalc/diagrams/external_force_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <string>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/drawing_file.h"
#include "tests/support/drawing_layout.h"
#include "tests/support/test_support.h"
#include "tests/support/wall_fixture.h"
#include "wallcalc/diagrams/diagram_layout.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using testing_support::read_lines;
using testing_support::ScratchDirectory;
using Lines = std::vector<std::string>;

void set_small_wall(int check_points = 1) {
  wall_fixture::reset_wall();
  auto& c = design.conditions;
  c.check_point_count = check_points;
  c.water_unit_weight = 10.1;
  c.water_levels[datalib::kHighWaterLevel] = 1.8;
  c.water_levels[datalib::kLowWaterLevel] = 0.0;
  c.water_levels[datalib::kResidualWaterLevel] = 0.6;
  wall_fixture::set_polygon_block(0, {{0, -10}, {0, 6}, {5, 6}, {5, -10}});
  design.blocks[0].label_x = 2.5;
  design.blocks[0].label_y = -2.0;
  for (int i = 0; i < check_points; ++i) {
    wall_fixture::set_check_point(i, 0.0, -10.0 + i, 5.0, 6.0, {0});
    datalib::CheckPoint& p = design.check_points[i];
    p.wall_point_count = 3;
    p.wall_point_x = {5.0, 5.0, 5.0};
    p.wall_point_y = {6.0, 0.6, -10.0 + i};
  }
  wallcalc::allocate_work_arrays();
  for (int i = 0; i < check_points; ++i) {
    wallcalc::EarthPressureTable& t = wallcalc::earth_pressure_tables[i];
    t.layer_thickness[0] = 5.4;
    t.layer_thickness[1] = 10.6 - i;
    t.intensity[0] = {0.0, 10.0};
    t.intensity[1] = {10.0, 50.0};
  }
  wallcalc::set_external_force_summary_layout();
}

void fit_small_wall() {
  wallcalc::compute_wall_extent(0);
  wallcalc::fit_drawing_scale(0);
}

// The body of a drawing: its lines after the name and the sheet line.
Lines body_of(const std::string& name) {
  Lines lines = read_lines(name);
  return Lines(lines.begin() + 2, lines.end());
}

// The small wall fitted, its extent from x -2, for the force arrows: the point (1, 3)
// lies at (3800 - 2600, 5255 - 600) = (1200, 4655).
void fit_small_wall_for_forces() {
  set_small_wall();
  fit_small_wall();
  wallcalc::diagram_layout.extent[wallcalc::kExtentXMin] = -2.0;
}

// The force arrows of the running set as drawn.
Lines force_arrows_drawn() {
  {
    datalib::DrawingFile d = datalib::create_drawing_file("F.PZK");
    wallcalc::draw_force_arrows(d, -1);
  }
  return body_of("F.PZK");
}

// The level leaders of check point 0 as drawn on the fitted small wall.
Lines level_leaders_drawn() {
  fit_small_wall();
  {
    datalib::DrawingFile d = datalib::create_drawing_file("L.PZK");
    wallcalc::draw_level_leaders(0, d);
  }
  return body_of("L.PZK");
}

TEST(DiagramLayout, BandsOfTheExternalForceSummary) {
  wallcalc::set_external_force_summary_layout();
  const wallcalc::DiagramLayout& l = wallcalc::diagram_layout;
  EXPECT_EQ(l.band_width, (std::array<int, 10>{815, 30, 1956, 200, 264, 800, 560, 200, 350, 525}));
  EXPECT_EQ(l.band_top,
            (std::array<int, 10>{6100, 5285, 5255, 3299, 3099, 2835, 2035, 1475, 1275, 925}));
}

TEST(DiagramLayout, FitsTheWallIntoBandTwo) {
  set_small_wall();
  fit_small_wall();
  const wallcalc::DiagramLayout& l = wallcalc::diagram_layout;
  EXPECT_DOUBLE_EQ(l.scale, 200.0);
  EXPECT_DOUBLE_EQ(l.extent[wallcalc::kExtentXMin], -2.39);
  EXPECT_DOUBLE_EQ(l.extent[wallcalc::kExtentYMin], -10.0);
  EXPECT_EQ(l.wall_extent, (std::array<double, 4>{0.0, 5.0, -10.0, 6.0}));
  // Keeping the horizontal range (room 2800 along): scale min(391.2, 175) and a third
  // of the spare room across stays unused; y_min is lowered by nothing.
  wallcalc::compute_wall_extent(0);
  wallcalc::fit_drawing_scale(1);
  EXPECT_DOUBLE_EQ(l.scale, 175.0);
  EXPECT_DOUBLE_EQ(l.extent[wallcalc::kExtentXMin], 0.0);
}

TEST(DiagramLayout, ExtentTakesWaterLevelsPolylineAndLoadedStrips) {
  set_small_wall();
  design.conditions.water_levels[datalib::kHighWaterLevel] = 7.5;
  design.extent.point_count = 1;
  design.extent.x[0] = -3.0;
  design.extent.y[0] = -11.0;
  wall_fixture::set_strip(0, 8.0, 12.0, 10.0, 5.0);      // loaded, ends before 999
  wall_fixture::set_strip(1, 20.0, 999.0, 10.0, 5.0);    // open to the far end: not taken
  wall_fixture::set_strip(2, 30.0, 40.0, 0.00005, 5.0);  // no normal intensity: not taken
  wallcalc::compute_wall_extent(0);
  EXPECT_EQ(wallcalc::diagram_layout.extent, (std::array<double, 4>{-3.0, 5.0, -11.0, 7.5}));
  wallcalc::compute_wall_extent(1);
  EXPECT_EQ(wallcalc::diagram_layout.extent, (std::array<double, 4>{-3.0, 12.0, -11.0, 7.5}));
}

TEST(DiagramLayout, OutlineAndLetterOfAPolygonBlock) {
  ScratchDirectory dir;
  set_small_wall();
  fit_small_wall();
  {
    datalib::DrawingFile d = datalib::create_drawing_file("W.PZK");
    wallcalc::draw_wall_outline(d, 3800, 5255);
  }
  // x of 0 m lies at y 5255 - 200 * 2.39 = 4777, of 5 m at 3777; the label point
  // (2.5, -2) at (2200, 4277), the letter at (2200 + 70 / 2, 4277 + 70 / 4).
  EXPECT_EQ(body_of("W.PZK"), (Lines{"L 3800 4777  600 4777 0 3", "L  600 4777  600 3777 0 3",
                                     "L  600 3777 3800 3777 0 3", "L 3800 3777 3800 4777 0 3",
                                     "K 2235 4294   70   70   90 2", "A"}));
}

// An L-shaped block over the small wall's extent (x 0 ... 5, y -10 ... 6, so the same
// mapping): the outline P0 ... P5, then the six points stored after it, joined P6-P7,
// P7-P8, P8-P9 and P10-P11 as the block division drawing joins them. Their sheet
// points: P6 (1, 4) at (1000, 4577), P7 (3, -7) at (3200, 4177), P8 (3, -8) at (3400,
// 4177), P9 (2, -8) at (3400, 4377), P10 (1, -8.5) at (3500, 4577), P11 (1.5, -9) at
// (3600, 4477).
TEST(DiagramLayout, InnerLinesOfAnLShapedBlock) {
  ScratchDirectory dir;
  set_small_wall();
  datalib::WallBlock& b = design.blocks[0];
  b = datalib::WallBlock{};
  b.block_type = datalib::block_code(datalib::BlockKind::kLBlock);
  b.sub_type = 1;
  b.label_x = 2.5;
  b.label_y = -2.0;
  const double points[12][2] = {{0, -10}, {0, 6},  {1, 6},  {1, -9}, {5, -9},   {5, -10},
                                {1, 4},   {3, -7}, {3, -8}, {2, -8}, {1, -8.5}, {1.5, -9}};
  b.outline_count = 6;
  for (int k = 0; k < 12; ++k) {
    b.outline_x[k] = points[k][0];
    b.outline_y[k] = points[k][1];
  }
  fit_small_wall();
  {
    datalib::DrawingFile d = datalib::create_drawing_file("W.PZK");
    wallcalc::draw_wall_outline(d, 3800, 5255);
  }
  EXPECT_EQ(
      body_of("W.PZK"),
      (Lines{"L 3800 4777  600 4777 0 3", "L  600 4777  600 4577 0 3", "L  600 4577 3600 4577 0 3",
             "L 3600 4577 3600 3777 0 3", "L 3600 3777 3800 3777 0 3", "L 3800 3777 3800 4777 0 3",
             // No diagonal P6-P9 from (1000, 4577) to (3400, 4377).
             "L 1000 4577 3200 4177 0 3", "L 3200 4177 3400 4177 0 3", "L 3400 4177 3400 4377 0 3",
             "L 3500 4577 3600 4477 0 3", "K 2235 4294   70   70   90 2", "A"}));
}

TEST(DiagramLayout, LevelLeadersWithADogLeg) {
  ScratchDirectory dir;
  set_small_wall();
  design.conditions.water_levels[datalib::kLowWaterLevel] = 0.3;  // x 1740, 60 after R.W.L.
  const Lines body = level_leaders_drawn();
  // H.W.L. at 1440: a straight leader to 6100, the label 14 above at y 5880, the mark
  // at (1440, 5990) turned a quarter: its first stroke from (x, y) to (x - 50, y + 25).
  ASSERT_GE(body.size(), 9u);
  EXPECT_EQ(body[0], "L 1440 5285 1440 6100 0 2");
  EXPECT_EQ(body[1], "K 1426 5880   70   70   90 2");
  EXPECT_EQ(body[2], "H.W.L   +1.800");
  EXPECT_EQ(body[3], "L 1440 5990 1390 6015 0 2");
  // R.W.L. at 1680 (240 on), then L.W.L. at 1740, 60 on: raised to 1680 + 112 = 1792.
  const std::vector<std::string> dog_leg = {
      "L 1740 5285 1740 5320 0 2", "L 1740 5320 1792 5355 0 2", "L 1792 5355 1792 6100 0 2",
      "K 1778 5880   70   70   90 2", "L.W.L   +0.300"};
  EXPECT_TRUE(testing_support::contains_run(body, dog_leg));
  // The check point's own leader ends at 5950, without a mark.
  const std::vector<std::string> point = {"L 3800 5285 3800 5950 0 2",
                                          "K 3786 5880   70   70   90 2", " a点   -10.000"};
  EXPECT_TRUE(testing_support::contains_run(body, point));
  EXPECT_EQ(body.back(), " a点   -10.000");
}

// Four levels at the wall bottom (x 3800): pushed on 112 apart they would reach 4136.
// The row is pushed back from the last place, 3940, that keeps a water-level mark 30
// units clear of the frame: 3604, 3716, 3828, 3940, each leader bent from 3800. The
// equal levels change places in the sort: a, L.W.L., R.W.L., H.W.L.; so they do when
// H.W.L. lies a last bit above the others (a sum of decimals), the same level.
TEST(DiagramLayout, LevelLeadersTogetherAtTheBottomStayInsideTheFrame) {
  for (const double high_water : {-10.0, std::nextafter(-10.0, 0.0)}) {
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << high_water);
    ScratchDirectory dir;
    set_small_wall();
    auto& w = design.conditions.water_levels;
    w[datalib::kLowWaterLevel] = w[datalib::kResidualWaterLevel] = -10.0;
    w[datalib::kHighWaterLevel] = high_water;
    const Lines body = level_leaders_drawn();
    EXPECT_TRUE(testing_support::contains_run(
        body, {"L 3800 5285 3800 5320 0 2", "L 3800 5320 3604 5355 0 2",
               "L 3604 5355 3604 5950 0 2", "K 3590 5880   70   70   90 2", " a点   -10.000",
               "L 3800 5285 3800 5320 0 2", "L 3800 5320 3716 5355 0 2",
               "L 3716 5355 3716 6100 0 2", "K 3702 5880   70   70   90 2", "L.W.L  -10.000"}));
    EXPECT_TRUE(testing_support::contains_run(
        body, {"L 3800 5320 3828 5355 0 2", "L 3828 5355 3828 6100 0 2",
               "K 3814 5880   70   70   90 2", "R.W.L  -10.000"}));
    // The last mark ends with its shortest stroke at 3940 + 30, 30 units clear of the edge.
    EXPECT_TRUE(testing_support::contains_run(
        body, {"L 3800 5320 3940 5355 0 2", "L 3940 5355 3940 6100 0 2",
               "K 3926 5880   70   70   90 2", "H.W.L  -10.000", "L 3940 5990 3890 6015 0 2"}));
    EXPECT_EQ(body.back(), "L 3970 6015 3970 5965 0 2");
  }
}

// A tide of the wave-trough case far above the wall (the extent does not take it): its
// leader stands at the first place clear of the title strip, 514, its text from 430.
TEST(DiagramLayout, ATideFarAboveTheWallStandsClearOfTheTitleStrip) {
  ScratchDirectory dir;
  set_small_wall();
  wallcalc::run.trough_phase = 1;
  wallcalc::run.trough_case = 1;
  design.wave.tide_name[1] = "TIDE";
  design.wave.tide_level[1] = 40.0;
  const Lines body = level_leaders_drawn();
  ASSERT_GE(body.size(), 3u);
  EXPECT_EQ(body[0], "L  514 5285  514 6100 0 2");
  EXPECT_EQ(body[1], "K  500 5880   70   70   90 2");
  EXPECT_EQ(body[2], "TIDE  +40.000");
}

int count_lines_with(const Lines& lines, const std::string& part) {
  int n = 0;
  for (const std::string& line : lines) n += line.find(part) != std::string::npos;
  return n;
}

TEST(DiagramLayout, ATideOnAWaterLevelAddsNoLevel) {
  ScratchDirectory dir;
  set_small_wall();
  fit_small_wall();
  wallcalc::run.trough_phase = 1;
  wallcalc::run.trough_case = 1;
  design.wave.tide_name[1] = "TIDE";
  for (double tide : {1.80005, 0.55}) {
    design.wave.tide_level[1] = tide;
    {
      datalib::DrawingFile d = datalib::create_drawing_file("T.PZK");
      wallcalc::draw_level_leaders(0, d);
    }
    EXPECT_EQ(count_lines_with(body_of("T.PZK"), "TIDE"), tide == 0.55 ? 1 : 0) << tide;
  }
}

TEST(ExternalForceSummary, EarthPressureFigureOfTwoLayers) {
  ScratchDirectory dir;
  set_small_wall();
  fit_small_wall();
  wallcalc::scale_earth_pressure_figure(0);
  EXPECT_DOUBLE_EQ(wallcalc::diagram_layout.pressure_max, 50.0);
  EXPECT_DOUBLE_EQ(wallcalc::diagram_layout.pressure_scale, 16.0);
  {
    datalib::DrawingFile d = datalib::create_drawing_file("E.PZK");
    wallcalc::draw_earth_pressure_figure(0, d);
  }
  // Base line r = 2835; wall-back points at x 600, 1680, 3800; the intensities 0, 10
  // and 50 at 2835, 2675 and 2035; the label line lw = 2835 - 800 - 105 = 1930.
  // Layer 1 begins with the intensity that layer 0 ends with: no upper label.
  EXPECT_EQ(
      body_of("E.PZK"),
      (Lines{"L 3800 2835  600 2835 0 1", "L  600 2835  600 2835 0 1",
             // Layer 0: trapezoid, diagonal, one triangle number.
             "L  600 2835  600 2835 0 1", "L  600 2835 1680 2675 0 1", "L 1680 2675 1680 2835 0 1",
             "L 1680 2835  600 2835 1 1", "K 1350 2796   60   60   90 2", "1",
             // Upper label with its leader, then the lower label.
             "L  600 2765  600 1930 0 1", "L  600 1930  600 1895 0 1", "L  600 1895  600 1405 0 1",
             "K  586 1860   70   70   90 2", "  0.000 kN/m\\U2", "L 1680 2605 1680 1930 0 1",
             "L 1680 1930 1680 1895 0 1", "L 1680 1895 1680 1405 0 1",
             "K 1666 1860   70   70   90 2", " 10.000 kN/m\\U2",
             // Thickness: arrow, text at 1680 - (1080 - 175) / 2, extension line.
             "Y  600 2905 1680 2905   50   30 2", "K 1228 2945   70   70  180 2", "5.400",
             "L  600 2842  600 3109 0 1",
             // Layer 1.
             "L 1680 2835 1680 2675 0 1", "L 1680 2675 3800 2035 0 1", "L 3800 2035 3800 2835 0 1",
             "L 3800 2835 1680 2675 1 1", "K 2416 2796   60   60   90 2", "2",
             "K 3123 2530   60   60   90 2", "3", "L 3800 1965 3800 1930 0 1",
             "L 3800 1930 3800 1895 0 1", "L 3800 1895 3800 1405 0 1",
             "K 3786 1860   70   70   90 2", " 50.000 kN/m\\U2",
             "Y 1680 2905 3800 2905   50   30 2", "K 2845 2945   70   70  180 2", "10.600",
             "L 1680 2842 1680 2990 0 1", "L 3800 2842 3800 3109 0 1"}));
}

// Layers of 5 cm at the bottom, their ends at x 3761, 3770, 3781, 3790 and 3800, each
// with intensities of its own (0 ... 40, 45 ... 50, ... 75 ... 80), so that every upper
// value is written beside the lower one before it (98 on) and every lower one 98 beyond
// that: from 3761 they would run on to 4545. The row is pushed back from 3940, 98 apart
// down to the first lower value, 3156; the first upper value stays at the top, 600.
TEST(ExternalForceSummary, IntensityLabelsAtTheBottomStayInsideTheFrame) {
  ScratchDirectory dir;
  set_small_wall();
  datalib::CheckPoint& p = design.check_points[0];
  p.wall_point_count = 6;
  p.wall_point_y = {6.0, -9.8, -9.85, -9.9, -9.95, -10.0};
  p.wall_point_x = {5.0, 5.0, 5.0, 5.0, 5.0, 5.0};
  wallcalc::EarthPressureTable& t = wallcalc::earth_pressure_tables[0];
  t.intensity[0] = {0.0, 40.0};
  t.intensity[1] = {45.0, 50.0};
  t.intensity[2] = {55.0, 60.0};
  t.intensity[3] = {65.0, 70.0};
  t.intensity[4] = {75.0, 80.0};
  fit_small_wall();
  wallcalc::scale_earth_pressure_figure(0);
  {
    datalib::DrawingFile d = datalib::create_drawing_file("E.PZK");
    wallcalc::draw_earth_pressure_figure(0, d);
  }
  // The label line lw = 2835 - 800 - 105 = 1930, the texts 14 nearer the top than
  // their places, at y 1860.
  const Lines body = body_of("E.PZK");
  EXPECT_TRUE(
      testing_support::contains_run(body, {"L 3761 1930 3156 1895 0 1", "L 3156 1895 3156 1405 0 1",
                                           "K 3142 1860   70   70   90 2", " 40.000 kN/m\\U2"}));
  EXPECT_TRUE(
      testing_support::contains_run(body, {"K 3240 1860   70   70   90 2", " 45.000 kN/m\\U2"}));
  EXPECT_TRUE(
      testing_support::contains_run(body, {"K 3828 1860   70   70   90 2", " 75.000 kN/m\\U2"}));
  EXPECT_TRUE(
      testing_support::contains_run(body, {"L 3800 1930 3940 1895 0 1", "L 3940 1895 3940 1405 0 1",
                                           "K 3926 1860   70   70   90 2", " 80.000 kN/m\\U2"}));
}

TEST(ExternalForceSummary, NoPositiveIntensityGivesAFlatFigure) {
  set_small_wall();
  wallcalc::earth_pressure_tables[0].intensity[0] = {0.0, 0.0};
  wallcalc::earth_pressure_tables[0].intensity[1] = {0.0, 0.0};
  wallcalc::scale_earth_pressure_figure(0);
  EXPECT_DOUBLE_EQ(wallcalc::diagram_layout.pressure_scale, 0.0);
}

struct ResidualCase {
  const char* name;
  double low_water;
  double residual_water;
  int trough_switch;  // -1: outside the wave-trough phase
  Lines body;
};

class ResidualWaterFigure : public ::testing::TestWithParam<ResidualCase> {};

TEST_P(ResidualWaterFigure, DrawsTheFigureOrItsNotes) {
  ScratchDirectory dir;
  set_small_wall();
  fit_small_wall();
  const ResidualCase& c = GetParam();
  design.conditions.water_levels[datalib::kLowWaterLevel] = c.low_water;
  design.conditions.water_levels[datalib::kResidualWaterLevel] = c.residual_water;
  if (c.trough_switch >= 0) {
    wallcalc::run.trough_phase = 1;
    wallcalc::switches.trough_water_level_rule = 1;  // the front stays at L.W.L.
    design.wave.residual_water_switch[0] = c.trough_switch;
  }
  {
    datalib::DrawingFile d = datalib::create_drawing_file("R.PZK");
    wallcalc::draw_residual_water_pressure(0, d);
  }
  EXPECT_EQ(body_of("R.PZK"), c.body);
}

// The figure's base line y8 = 1275, its height 350; notes at y 970, x 2000, 2120, 2240.
// R.W.L. +0.6 at x 1680, the bottom -10 at 3800, L.W.L. 0 at 1800.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResidualWaterFigure,
    ::testing::Values(
        // Triangle over a rectangle: pw = 0.6 x 10.1 = 6.060, the value at xF.
        ResidualCase{
            "TriangleOverRectangle",
            0.0,
            0.6,
            -1,
            {"L 1680 1275 1800  925 0 2", "L 1800  925 3800  925 0 2", "L 3800  925 3800 1275 0 2",
             "L 3800 1275 1680 1275 0 2", "L 1800  925 1800 1275 0 2",
             "K 1790 1173   60   60   90 2", "1", "K 2830 1115   60   60   90 2", "2",
             "L 1800  855 1800  365 0 2", "K 1786  820   70   70   90 2", "  6.060 kN/m\\U2"}},
        // Front water below the bottom: a triangle, pw = 10.6 x 10.1 = 107.060 at xB.
        ResidualCase{
            "Triangle",
            -12.0,
            0.6,
            -1,
            {"L 1680 1275 3800  925 0 2", "L 3800  925 3800 1275 0 2", "L 3800 1275 1680 1275 0 2",
             "K 3123 1173   60   60   90 2", "1", "L 3800  855 3800  365 0 2",
             "K 3786  820   70   70   90 2", "107.060 kN/m\\U2"}},
        ResidualCase{
            "NoDifference",
            0.6,
            0.6,
            -1,
            {"K 2000  970   60   60   90 2", "水位差0.0のため", "K 2120  970   60   60   90 2",
             "残留水圧は", "K 2240  970   60   60   90 2", "作用しない"}},
        ResidualCase{"BelowTheBottom",
                     -12.0,
                     -10.5,
                     -1,
                     {"K 2000  970   60   60   90 2", "残留水圧は", "K 2120  970   60   60   90 2",
                      "  作用しない"}},
        // In the wave-trough phase with the switch set, the two notes whatever the levels.
        ResidualCase{"TroughNotConsidered",
                     0.0,
                     0.6,
                     1,
                     {"K 2000  970   60   60   90 2", "残留水圧は", "K 2120  970   60   60   90 2",
                      "  考慮しない"}},
        ResidualCase{
            "TroughConsidered",
            0.6,
            0.6,
            0,
            {"K 2000  970   60   60   90 2", "水位差0.0のため", "K 2120  970   60   60   90 2",
             "残留水圧は", "K 2240  970   60   60   90 2", "作用しない"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExternalForceSummary, ForceArrowsShareTheFactorOfBothCases) {
  ScratchDirectory dir;
  fit_small_wall_for_forces();
  design.conditions.external_force_count = {2, 1, 0};
  wall_fixture::set_force(0, 0, "F1", -20.0, 40.0, 1.0, 3.0);
  wall_fixture::set_force(0, 1, "F2", 0.0, 0.0005, 1.0, 3.0);  // below 0.001: no arrow
  wall_fixture::set_force(1, 0, "S1", 0.0, -100.0, 1.0, 3.0);  // the largest: factor 2
  // (1, 3) at (1200, 4655), inside the wall, whose front face runs along y 4855. H 40
  // pushes 80 units toward larger y; beside the arrow at x 1175 from y 4955 its value
  // would cross the front face, and so would the name on the arrow's other side 50 on,
  // so both stand there 100 back: the value at 1200 + 25 + 50, the name 60 beyond it.
  // V -20 would point 40 toward smaller x, less than the shortest arrow, 75.
  EXPECT_EQ(force_arrows_drawn(),
            (Lines{"Y 1200 4655 1200 4735   50   30 1", "K 1275 4855   50   50   90 2",
                   " 40.000 kN/m", "K 1335 4630   50   50   90 2", "F1",
                   "Y 1200 4655 1125 4655   50   30 1", "K 1115 4792   50   50   90 2",
                   " 20.000 kN/m", "K 1055 4792   50   50   90 2", "F1"}));
}

// In a wave-trough case the arrows take the wave-trough forces into the factor too: a
// normal force of 40 kN against a trough force of 400 kN gives 200 / 400 = 0.5, so that
// the trough force's arrow is the longest, 200 units (with the normal and seismic forces
// alone it was 200 / 40 x 400 = 2000).
TEST(ExternalForceSummary, ForceArrowsOfATroughCaseTakeItsForces) {
  ScratchDirectory dir;
  fit_small_wall_for_forces();
  wallcalc::run.trough_phase = 1;
  design.conditions.external_force_count = {1, 0, 1};
  wall_fixture::set_force(0, 0, "F1", 0.0, 40.0, 1.0, 3.0);
  wall_fixture::set_force(2, 0, "W", 0.0, -400.0, 1.0, 3.0);
  // (1, 3) at (1200, 4655); H -400 points 200 toward smaller y, its value and name at
  // y - 25, beside the arrow.
  EXPECT_EQ(force_arrows_drawn(),
            (Lines{"Y 1200 4655 1200 4455   50   30 1", "K 1175 4630   50   50   90 2",
                   "400.000 kN/m", "K 1115 4630   50   50   90 2", "W"}));
}

// A horizontal force's value and name run along its arrow from 25 units beyond its tail
// where the arrow does not reach them; an arrow is at least its head and 25 units long,
// so it always would, and they stand beside it: the value 15 (half the head) + 10 off
// it, on the side of the higher levels unless the name would reach past x 430 into the
// title strip. A place that the wall's outline runs through gives way to the nearest
// clear one: 50 at a time along the arrow, or a column (value and name) 120 further out.
TEST(ExternalForceSummary, HorizontalForceTextsStandBesideTheirArrowClearOfTheWall) {
  ScratchDirectory dir;
  fit_small_wall_for_forces();
  design.conditions.external_force_count = {3, 0, 0};
  wall_fixture::set_force(0, 0, "A", 0.0, 10.0, 1.0, 0.0);    // 20 units: drawn 75 long
  wall_fixture::set_force(0, 1, "B", 0.0, 100.0, 1.0, 3.0);   // 200 units
  wall_fixture::set_force(0, 2, "C", 0.0, -100.0, 1.0, 6.5);  // 200 units, near the strip
  // Elevations 0, 3 and 6.5 at x 1800, 1200 and 500. A's and B's values beside their
  // arrows from y 4955 would cross the wall's front face at y 4855: they stand 100 back,
  // their names with them. C's name beside it at 500 - 85 would reach 365, so both
  // stand on the other side, where the name at 635 would cross the wall's top at x 600:
  // the next column, at 695 and 755.
  EXPECT_EQ(
      force_arrows_drawn(),
      (Lines{"Y 1800 4655 1800 4730   50   30 1", "K 1775 4855   50   50   90 2", " 10.000 kN/m",
             "K 1715 4605   50   50   90 2", "A", "Y 1200 4655 1200 4855   50   30 1",
             "K 1175 4855   50   50   90 2", "100.000 kN/m", "K 1115 4605   50   50   90 2", "B",
             "Y  500 4655  500 4455   50   30 1", "K  695 4630   50   50   90 2", "100.000 kN/m",
             "K  755 4630   50   50   90 2", "C"}));
}

// A caisson under a coping, a crane load of 300 kN/m on the crown and a bollard's pull of
// 50 kN/m beside it, as quay walls carry them; the arrow factor 200 / 300 gives the pull
// 33 units, less than its head. Measured as a reader sees the drawing: every arrow at
// least its head and 25 units long, none on a value, no line of the wall through a
// value, no value over a text.
TEST(ExternalForceSummary, ForcesOnACaissonStandClearOfTheirArrowsAndTheWall) {
  ScratchDirectory dir;
  set_small_wall();
  wall_fixture::set_polygon_block(0, {{0, -10}, {0, 4.8}, {5, 4.8}, {5, -10}});
  wall_fixture::set_polygon_block(1, {{0, 4.8}, {0, 6}, {5, 6}, {5, 4.8}});
  design.blocks[1].label_x = 2.5;
  design.blocks[1].label_y = 5.4;
  design.check_points[0].related[1] = 1;
  fit_small_wall();
  design.conditions.external_force_count = {3, 0, 0};
  wall_fixture::set_force(0, 0, "クレーン荷重", 300.0, 0.0, 1.5, 6.0);
  wall_fixture::set_force(0, 1, "牽引力", 0.0, -50.0, 0.5, 6.0);
  wall_fixture::set_force(0, 2, "上揚力", -20.0, 0.0, 2.5, -10.0);
  {
    datalib::DrawingFile d = datalib::create_drawing_file("F.PZK");
    d.sheet_frame(datalib::SheetFrame::kLandscapeLargeTitle, "T");
    wallcalc::draw_wall_outline(d, 3800, wallcalc::diagram_layout.band_top[2]);
    wallcalc::draw_level_leaders(0, d);
    wallcalc::draw_force_arrows(d, 0);
  }
  const drawing_layout::Layout layout = drawing_layout::read_layout("F.PZK");
  int arrows = 0;
  for (const drawing_layout::Segment& s : layout.segments) {
    if (s.command != 'Y') continue;
    ++arrows;
    EXPECT_GE(std::hypot(s.x2 - s.x1, s.y2 - s.y1), 75.0) << "line " << s.line;
  }
  EXPECT_EQ(arrows, 3);
  drawing_layout::Layout values = layout;
  std::erase_if(values.texts,
                [](const drawing_layout::Text& t) { return !drawing_layout::holds_value(t.text); });
  EXPECT_EQ(values.texts.size(), 3u + 4u);  // the forces' values, the levels' labels
  EXPECT_EQ(drawing_layout::arrows_along_texts(values), std::vector<std::string>{});
  EXPECT_EQ(drawing_layout::lines_through_values(layout), std::vector<std::string>{});
  EXPECT_EQ(drawing_layout::overlapping_texts(layout), std::vector<std::string>{});
  EXPECT_EQ(drawing_layout::texts_run_together(layout), std::vector<std::string>{});
}

TEST(ExternalForceSummary, TheStageWritesADrawingPerCheckPoint) {
  ScratchDirectory dir;
  set_small_wall(3);
  wallcalc::run.load_case = 1;
  wallcalc::draw_external_force_summary();
  const Lines document = read_lines("VXQ16GZM.PDT");
  ASSERT_EQ(document.size(), 5u);
  EXPECT_EQ(document[0], "外力総括図　　　　　　〈地震時〉");
  EXPECT_EQ(document[2], "$1                  M_GZM1A.PZK");
  EXPECT_EQ(document[3], "$1                  M_GZM1B.PZK");
  EXPECT_EQ(document[4], "$1                  M_GZM1C.PZK");
  const Lines drawing = read_lines("M_GZM1C.PZK");
  ASSERT_GE(drawing.size(), 9u);
  EXPECT_EQ(drawing[0], "M_GZM1C.PZK");
  EXPECT_EQ(drawing[1], "46  65");
  EXPECT_EQ(drawing[8], "《 外 力 総 括 図 》 〈地震時〉 〈 ｃ点  -8.000 m 〉");
}

TEST(ExternalForceSummary, TroughTitles) {
  ScratchDirectory dir;
  set_small_wall();
  wallcalc::run.trough_phase = 1;
  wallcalc::run.trough_case = 0;
  design.wave.tide_name[0] = "H.W.L";
  design.wave.tide_level[0] = 1.8;
  wallcalc::draw_external_force_summary();
  EXPECT_EQ(read_lines("VXQ26GZM.PDT")[0], "外力総括図　　　　　[引波時 H.W.L]");
  EXPECT_EQ(read_lines("M_GZM2A.PZK")[8],
            "《 外 力 総 括 図 》 引き波時 H.W.L 〈 ａ点 -10.000 m 〉");
}

}  // namespace
