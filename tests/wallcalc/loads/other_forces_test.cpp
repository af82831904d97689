// The other external forces stage: totals of the check plane, the stability
// quantities, the surcharge on the wall, the forces of the input and their pages.
//
// The one-block wall: a block 5 m wide from -10 to +3 (gamma 22.6, so W = 5 x 13 x
// 22.6 = 1469.000 at x = 2.5, M = 3672.500), check point at (0, -10) with mu 0.6, the
// earth pressure of the dry backfill on its vertical back (sum P_H 480.695, M 2164.872,
// sum P_V 128.882, M 644.410) and a strip behind the wall from x = 5. By hand:
//   sum V  = 1469.000 + 128.882          = 1597.882
//   sum M_R = 3672.500 + 644.410         = 4316.910
//   F_s = 0.6 x 1597.882 / 480.695      = 1.99446 -> 1.994 (rounded down)
//   F_o = 4316.910 / 2164.872           = 1.99407 -> 1.994
//   d = (4316.910 - 2164.872) / 1597.882 = 1.34680 -> 1.347
//   e = 5 / 2 - 1.347 = 1.153 (rounded up), B / 6 = 0.8333 -> 0.833 (rounded down)
#include "wallcalc/loads/other_forces.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/test_support.h"
#include "tests/support/wall_files.h"
#include "tests/support/wall_fixture.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using testing_support::read_bytes;
using wall_fixture::set_force;
using wall_fixture::set_one_block_wall;
using wallcalc::plane_force_summaries;
using wallcalc::run;
using wallcalc::stability_results;

TEST(OtherForcesStage, TotalsAndStabilityOfTheOneBlockWall) {
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  EXPECT_EQ(wallcalc::compute_other_forces_stage(), 0);
  const wallcalc::PlaneForceSummary& g = plane_force_summaries[0];
  EXPECT_NEAR(g[wallcalc::kSumVerticalForce], 1597.882, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumHorizontalForce], 480.695, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumResistingMoment], 4316.910, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumOverturningMoment], 2164.872, 1e-9);
  const wallcalc::StabilityResult& r = stability_results[0];
  EXPECT_DOUBLE_EQ(r.base_width, 5.0);
  EXPECT_DOUBLE_EQ(r.sliding_factor, 1.994);
  EXPECT_DOUBLE_EQ(r.overturning_factor, 1.994);
  // The strip starts at the wall back: nothing lies on the wall.
  EXPECT_EQ(wallcalc::surcharge_items[0].item_count, 0);
}

TEST(OtherForcesStage, EccentricityByTheThirdDesignStandard) {
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  design.conditions.design_standard = 3;
  stability_results[0].overturning_factor = 7.0;  // not computed: stays
  wallcalc::compute_other_forces_stage();
  const wallcalc::StabilityResult& r = stability_results[0];
  EXPECT_DOUBLE_EQ(r.sliding_factor, 1.994);
  EXPECT_DOUBLE_EQ(r.resultant_distance, 1.347);
  EXPECT_DOUBLE_EQ(r.eccentricity, 1.153);
  EXPECT_DOUBLE_EQ(r.allowed_eccentricity, 0.833);
  EXPECT_EQ(r.overturning_factor, 7.0);
  // Seismic case: B / 3 = 1.6667 -> 1.666 (rounded down).
  run.load_case = 1;
  wallcalc::compute_stability_quantities(0);
  EXPECT_DOUBLE_EQ(r.allowed_eccentricity, 1.666);
}

// The slots of the earlier stages that enter the totals, case by case.
struct SlotCase {
  const char* name;
  int load_case, trough_phase, dynamic_water_check;
  double v, h, m_r, m_d;  // expected totals beyond those of the one-block wall
  double buoyancy_after;  // slot 10 after the stage
  friend void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }
};

// Buoyancy 100 (M 250), wave force 30 (M 60), uplift 20 (M 40), dynamic water 15
// (M 45), set before the stage.
const SlotCase kSlotCases[] = {
    // Buoyancy turned upward; the wave-trough slots cleared.
    {"Normal", 0, 0, 1, -100.0, 0.0, -250.0, 0.0, -100.0},
    // The seismic case keeps the sign it finds; dynamic water is added.
    {"SeismicWithDynamicWater", 1, 0, 1, 100.0, 15.0, 250.0, 45.0, 100.0},
    {"SeismicWithoutDynamicWater", 1, 0, 0, 100.0, 0.0, 250.0, 0.0, 100.0},
    // Wave trough: the negative wave force and uplift count, dynamic water never.
    {"WaveTrough", 0, 1, 1, -100.0 + 20.0, 30.0, -250.0 + 40.0, 60.0, -100.0},
};

class PlaneTotals : public ::testing::TestWithParam<SlotCase> {};

TEST_P(PlaneTotals, TakeTheSlotsOfTheCase) {
  const SlotCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  design.conditions.dynamic_water_check = c.dynamic_water_check;
  run.load_case = c.load_case;
  run.trough_phase = c.trough_phase;
  wallcalc::PlaneForceSummary& g = plane_force_summaries[0];
  g[wallcalc::kBuoyancy] = 100.0;
  g[wallcalc::kBuoyancyMoment] = 250.0;
  g[wallcalc::kNegativeWaveForce] = 30.0;
  g[wallcalc::kNegativeWaveForceMoment] = 60.0;
  g[wallcalc::kNegativeUplift] = 20.0;
  g[wallcalc::kNegativeUpliftMoment] = 40.0;
  g[wallcalc::kDynamicWaterForce] = 15.0;
  g[wallcalc::kDynamicWaterMoment] = 45.0;
  wallcalc::compute_other_forces_stage();
  EXPECT_NEAR(g[wallcalc::kSumVerticalForce], 1597.882 + c.v, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumHorizontalForce], 480.695 + c.h, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumResistingMoment], 4316.910 + c.m_r, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumOverturningMoment], 2164.872 + c.m_d, 1e-9);
  EXPECT_EQ(g[wallcalc::kBuoyancy], c.buoyancy_after);
  const double wave = c.trough_phase != 0 ? 30.0 : 0.0;
  EXPECT_EQ(g[wallcalc::kNegativeWaveForce], wave);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaneTotals, ::testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A strip from x = 1 over the wall top (q 10 normal, 5 seismic): its part in front of
// the wall back (x = 5) is one item of 4 m at mid x 3, mid-height 3 + 10 = 13 above
// the plane. Normal: V 40, M 120. Seismic: V 20, M 60, H = 0.15 x 20 = 3, M_H 39.
struct SurchargeCase {
  const char* name;
  int mode, load_case;
  int result, item_count;
  double v, x_arm, m_v, h, y_arm, m_h;
  bool in_totals;
  friend void PrintTo(const SurchargeCase& c, std::ostream* os) { *os << c.name; }
};

const SurchargeCase kSurchargeCases[] = {
    {"ConsideredNormal", 1, 0, 0, 1, 40.0, 3.0, 120.0, 0.0, 0.0, 0.0, true},
    {"ConsideredSeismic", 1, 1, 0, 1, 20.0, 3.0, 60.0, 3.0, 13.0, 39.0, true},
    {"NotConsidered", 2, 0, -1, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, false},
    {"BearingOnly", 3, 1, 0, 1, 20.0, 3.0, 60.0, 3.0, 13.0, 39.0, false},
    // Any other value is read as "for the bearing capacity only".
    {"OtherValueBearingOnly", 0, 0, 0, 1, 40.0, 3.0, 120.0, 0.0, 0.0, 0.0, false},
};

class WallSurcharge : public ::testing::TestWithParam<SurchargeCase> {};

TEST_P(WallSurcharge, ItemsAndTheirPlaceInTheTotals) {
  const SurchargeCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  design.conditions.wall_surcharge_mode = c.mode;
  wall_fixture::set_strip(0, 1.0, 999.0, 10.0, 5.0);
  run.load_case = c.load_case;
  wallcalc::build_surcharge_segments();
  ASSERT_EQ(wallcalc::surcharge_segments.segment_count, 1);
  EXPECT_EQ(wallcalc::surcharge_segments.x_start[0], 1.0);
  EXPECT_EQ(wallcalc::surcharge_segments.x_end[0], 999.0);
  EXPECT_EQ(wallcalc::compute_wall_surcharge(0), c.result);
  const wallcalc::SurchargeItems& items = wallcalc::surcharge_items[0];
  ASSERT_EQ(items.item_count, c.item_count);
  if (c.item_count == 1) {
    EXPECT_DOUBLE_EQ(items.vertical_load[0], c.v);
    EXPECT_DOUBLE_EQ(items.x_arm[0], c.x_arm);
    EXPECT_DOUBLE_EQ(items.vertical_moment[0], c.m_v);
    EXPECT_DOUBLE_EQ(items.horizontal_load[0], c.h);
    EXPECT_DOUBLE_EQ(items.y_arm[0], c.y_arm);
    EXPECT_DOUBLE_EQ(items.horizontal_moment[0], c.m_h);
  }
  wallcalc::total_plane_forces(0);
  const wallcalc::PlaneForceSummary& g = plane_force_summaries[0];
  const double added = c.in_totals ? 1.0 : 0.0;
  EXPECT_NEAR(g[wallcalc::kSumVerticalForce], 1597.882 + added * c.v, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumHorizontalForce], 480.695 + added * c.h, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumResistingMoment], 4316.910 + added * c.m_v, 1e-9);
  EXPECT_NEAR(g[wallcalc::kSumOverturningMoment], 2164.872 + added * c.m_h, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Modes, WallSurcharge, ::testing::ValuesIn(kSurchargeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A sloping top from (0, 1) to (5, 3) and a check point whose wall back meets it at
// x = 2.5: the item is cut there at the level 1 + 0.4 x 2.5 = 2.0. Seismic q 5:
// V = 2.5 x 5 = 12.5, x_arm = 1.25, M = 15.625; H = 0.15 x 12.5 = 1.875,
// y_arm = (2 + 1) / 2 + 10 = 11.5, M_H = 21.5625 -> 21.562 (ties to even).
TEST(WallSurcharge, ARunStraddlingTheWallBackIsCutThere) {
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  design.conditions.check_point_count = 2;
  wall_fixture::set_polygon_block(0, {{0, -10}, {0, 1}, {5, 3}, {5, -10}});
  wall_fixture::set_check_point(0, 0.0, -10.0, 2.5, 2.0, {0});
  wall_fixture::set_check_point(1, 0.0, -10.0, 5.0, 3.0, {0});
  wall_fixture::set_strip(0, 0.0, 999.0, 10.0, 5.0);
  wallcalc::allocate_work_arrays();
  run.load_case = 1;
  wallcalc::build_surcharge_segments();
  // The sloping run and the level backfill up to the strip end.
  ASSERT_EQ(wallcalc::surcharge_segments.segment_count, 2);
  EXPECT_EQ(wallcalc::surcharge_segments.y_start[0], 1.0);
  EXPECT_EQ(wallcalc::surcharge_segments.y_end[0], 3.0);
  wallcalc::compute_wall_surcharge(0);
  const wallcalc::SurchargeItems& items = wallcalc::surcharge_items[0];
  ASSERT_EQ(items.item_count, 1);
  EXPECT_DOUBLE_EQ(items.vertical_load[0], 12.5);
  EXPECT_DOUBLE_EQ(items.x_arm[0], 1.25);
  EXPECT_DOUBLE_EQ(items.vertical_moment[0], 15.625);
  EXPECT_DOUBLE_EQ(items.horizontal_load[0], 1.875);
  EXPECT_DOUBLE_EQ(items.y_arm[0], 11.5);
  EXPECT_DOUBLE_EQ(items.horizontal_moment[0], 21.562);
  // The wall base takes the whole sloping run: V = 5 x 5 = 25 at x 2.5, mid-height
  // 2 + 10 = 12; the level run starts at its wall back and gives no item.
  wallcalc::compute_wall_surcharge(1);
  const wallcalc::SurchargeItems& base = wallcalc::surcharge_items[1];
  ASSERT_EQ(base.item_count, 1);
  EXPECT_DOUBLE_EQ(base.vertical_load[0], 25.0);
  EXPECT_DOUBLE_EQ(base.x_arm[0], 2.5);
  EXPECT_DOUBLE_EQ(base.y_arm[0], 12.0);
}

// The other forces document: a crane load (V only) and a mooring pull (H only); the
// vertical one is listed only in the vertical table, the horizontal one only in the
// horizontal table. Arms: x 3 - 0 = 3, M 300; y 3 - (-10) = 13, M 650.
// The page is written out by hand from the layout: two tables of six frame lines and
// one row each, after an empty line and the plane line (count 2 + 7 + 7 = 16).
TEST(OtherForcesReport, ListsEachForceInTheTablesOfItsComponents) {
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  design.conditions.external_force_count = {2, 0, 0};
  set_force(0, 0, "クレーン荷重", 100.0, 0.0, 3.0, 0.0);
  set_force(0, 1, "牽引力", 0.0, 50.0, 0.0, 3.0);
  wallcalc::compute_other_forces_stage();
  EXPECT_NEAR(plane_force_summaries[0][wallcalc::kSumVerticalForce], 1697.882, 1e-9);
  EXPECT_NEAR(plane_force_summaries[0][wallcalc::kSumOverturningMoment], 2814.872, 1e-9);
  EXPECT_EQ(read_bytes("VXQ04GAI.PDT"),
            "その他の外力　　　　　〈常  時〉\r\n"
            "   8   3   5   9   7   3        TEST01\r\n"
            "$1  VXQ_GAI.PFM\r\n"
            "00  2-4\r\n"
            "$0  M_GAI0A.PFM\r\n");
  EXPECT_EQ(read_bytes("M_GAI0A.PFM"),
            "M_GAI0A.PFM\r\n"
            "16\r\n"
            "\r\n"
            "      A点 < -10.000m 面 >\r\n"
            "\r\n"
            "     鉛直力及びモーメント\r\n"
            "   ┌──────────┬─────┬────┬──────┐\r\n"
            "   │  名            称  │Ｖ$SG$Z (kN/m)│ ｘ  (m)│Ｍ$SVG$Z(kN･m/m)│\r\n"
            "   ├──────────┼─────┼────┼──────┤\r\n"
            "   │クレーン荷重        │   100.000│   3.000│     300.000│\r\n"
            "   └──────────┴─────┴────┴──────┘\r\n"
            "\r\n"
            "     水平力及びモーメント\r\n"
            "   ┌──────────┬─────┬────┬──────┐\r\n"
            "   │  名            称  │Ｈ$SG$Z (kN/m)│ ｙ  (m)│Ｍ$SHG$Z(kN･m/m)│\r\n"
            "   ├──────────┼─────┼────┼──────┤\r\n"
            "   │牽引力              │    50.000│  13.000│     650.000│\r\n"
            "   └──────────┴─────┴────┴──────┘\r\n");
}

TEST(OtherForcesReport, ACaseWithoutForcesPlacesTheEmptyForm) {
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  run.load_case = 1;
  design.conditions.external_force_count = {2, 0, 0};
  wallcalc::compute_other_forces_stage();
  EXPECT_EQ(read_bytes("VXQ14GAI.PDT"),
            "その他の外力　　　　　〈地震時〉\r\n"
            "   8   3   5   9   7   3        TEST01\r\n"
            "$1  VXQ_GAI.PFM\r\n"
            "00  2-4\r\n"
            "$0  VXQ_GAI2.PFM\r\n");
  EXPECT_FALSE(testing_support::file_exists("M_GAI1A.PFM"));
}

// Wave-trough forces come from case 2; forces of V = H = 0 leave the page its note.
TEST(OtherForcesReport, ForcesOfNoValueLeaveTheNote) {
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  run.trough_phase = 1;
  run.trough_case = 1;
  design.wave.tide_name = {"H.W.L", "L.W.L", "任意潮位", ""};
  design.conditions.external_force_count = {0, 0, 1};
  set_force(2, 0, "なし", 0.0, 0.0, 1.0, 1.0);
  wallcalc::compute_other_forces_stage();
  EXPECT_EQ(read_bytes("VXQ34GAI.PDT"),
            "その他の外力　　　　[引波時 L.W.L]\r\n"
            "   8   3   5   9   7   3        TEST01\r\n"
            "$1  VXQ_GAI.PFM\r\n"
            "00  2-4\r\n"
            "$0  M_GAI3A.PFM\r\n");
  EXPECT_EQ(read_bytes("M_GAI3A.PFM"),
            "M_GAI3A.PFM\r\n"
            "4\r\n"
            "\r\n"
            "\r\n"
            "    A点 < -10.000m 面 >\r\n"
            "   この検討面でその他の外力は作用しない\r\n");
}

// A check plane that no vertex of its blocks lies on: the base width cannot be had.
// Check point A of the example is moved from the superstructure bottom (+2.0) to +2.5.
TEST(OtherForcesStage, APlaneWithoutWallEndsTheRun) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::string points = read_bytes("vxqknt.cal");
  const std::string plane_line = "\r\n2.000\r\n";
  size_t at = points.find(plane_line);
  ASSERT_NE(at, std::string::npos);
  points.replace(at, plane_line.size(), "\r\n2.500\r\n");
  testing_support::write_bytes("vxqknt.cal", points);
  auto result = testing_support::run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_THAT(result.err,
              ::testing::HasSubstr("error: 検討点 A の検討面 (2.500m) に関連ブロックの頂点が"
                                   "ありません。\n壁体底面幅が求められません。"
                                   "検討点の高さと関連ブロックを確認してください。\n"));
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

// Check point A at the bottom of the upper block (0 ... 5, -2 ... +2) has no wall-back
// points: its wall-top surcharge is measured over the top of its own block, to x 5:
// the strip from x 1 (q 10) gives V = 4 x 10 = 40 at x_arm (1 + 5) / 2 = 3, wherever the
// wall is drawn (before, nothing with the face at x 0 and 1490 kN/m with every x 150 m
// to the left, measured to the zero-filled point (0, 0)). The wall base B, whose wall
// back is at x 5, takes the same.
TEST(WallSurcharge, ACheckPointWithoutWallBackPointsTakesItsOwnWallTop) {
  testing_support::ScratchDirectory dir;
  for (double dx : {0.0, -150.0, 4.0, 3.7}) {
    SCOPED_TRACE(dx);
    set_one_block_wall();
    design.conditions.check_point_count = 2;
    wall_fixture::set_polygon_block(0, {{dx, -10}, {dx, -2}, {dx + 5, -2}, {dx + 5, -10}});
    wall_fixture::set_polygon_block(1, {{dx, -2}, {dx, 2}, {dx + 5, 2}, {dx + 5, -2}});
    wall_fixture::set_check_point(0, dx, -2.0, 0.0, 0.0, {1});
    design.check_points[0].wall_point_count = 0;
    wall_fixture::set_check_point(1, dx, -10.0, dx + 5.0, 2.0, {0, 1});
    wall_fixture::set_strip(0, dx + 1.0, 999.0, 10.0, 5.0);
    wallcalc::allocate_work_arrays();
    wallcalc::build_surcharge_segments();
    for (int point : {0, 1}) {
      wallcalc::compute_wall_surcharge(point);
      const wallcalc::SurchargeItems& items = wallcalc::surcharge_items[point];
      ASSERT_EQ(items.item_count, 1) << point;
      EXPECT_DOUBLE_EQ(items.vertical_load[0], 40.0) << point;
      EXPECT_DOUBLE_EQ(items.x_arm[0], 3.0) << point;
    }
  }
}

// The caisson whose front is the rounded single-precision 1.4000000000000001 under the
// superstructure at 1.4, the strip from its front footing (x 0.5, q 10): the loaded
// runs are the footing top and the superstructure top with the backfill at its level
// (+3) behind it, not the caisson top (+2) that the trace once ended on, which put the
// check conditions diagram's band through the superstructure and into the air.
TEST(SurchargeSegments, FollowTheSuperstructureOnACaissonCornerOfNoise) {
  testing_support::ScratchDirectory dir;
  set_one_block_wall();
  const double front = 1400 * 0.001;
  wall_fixture::set_polygon_block(
      0, {{0, -10}, {0, -9.4}, {front, -9.4}, {front, 2}, {11, 2}, {11, -10}});
  wall_fixture::set_polygon_block(1, {{1.4, 2}, {1.4, 3}, {11, 3}, {11, 2}});
  wall_fixture::set_check_point(0, 0.0, -10.0, 11.0, 3.0, {0, 1});
  wall_fixture::set_strip(0, 0.5, 999.0, 10.0, 5.0);
  wallcalc::allocate_work_arrays();
  wallcalc::build_surcharge_segments();
  const wallcalc::SurchargeSegments& s = wallcalc::surcharge_segments;
  ASSERT_EQ(s.segment_count, 2);
  EXPECT_EQ(s.x_start[0], 0.5);
  EXPECT_EQ(s.y_start[0], -9.4);
  EXPECT_NEAR(s.x_end[0], 1.4, 1e-9);
  EXPECT_NEAR(s.x_start[1], 1.4, 1e-9);
  EXPECT_EQ(s.y_start[1], 3.0);
  EXPECT_EQ(s.x_end[1], 999.0);
  EXPECT_EQ(s.y_end[1], 3.0);
}

// The stage on whole runs of the walls of the ground surface profile, at the face at 0
// and moved: the same factors, toe pressures and bearing values at every placement.
struct PlacementCase {
  const char* name;
  wall_files::PolygonWall wall;
  std::vector<double> moves;
  int line;           // of the placement-free VXQCHK.DAT lines
  const char* value;  // as it reads there
  friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

// The conditions of the three walls: the example's, with one check point or two, no
// other force, no wave trough, the strip's intensity 10 (seismic 10).
std::vector<std::pair<int, std::string>> strip_conditions(int points, const char* from) {
  return {{20, std::to_string(points)},
          {21, "0,0,0"},
          {27, std::string(from) + ",0.00,0.00,0.00"},
          {29, "10.0,0,0,0"},
          {202, "0"}};
}

const PlacementCase kPlacementCases[] = {
    // A block 5 m wide (-10 ... +2) under a strip from x -1, in front of its face: the
    // strip loads the whole top, 5 x 10 = 50 (V 970.151, as from x 0; before, 920.151
    // and sliding 1.472, overturning 1.418, toe 619.631).
    {"StripFromBeforeTheFace",
     {{{{0, -10}, {0, 2}, {5, 2}, {5, -10}}},
      {{0.0, -10.0, {0}, {{5, 2}, {5, -10}}}},
      strip_conditions(1, "-1.00")},
     {4.0, 3.7},
     3,
     "   1.692,   1.200,   1.656,   1.200"},
    // Check point A without wall-back points at the bottom of the upper block, the strip
    // from x 1: A takes 40 kN/m, sliding 0.6 x 368.700 / 13.938 = 15.871 (before 14.149
    // with the face at 0 and 78.291 with every x 150 m to the left).
    {"CheckPointWithoutWallBack",
     {{{{0, -10}, {0, -2}, {5, -2}, {5, -10}}, {{0, -2}, {0, 2}, {5, 2}, {5, -2}}},
      {{0.0, -2.0, {1}, {}}, {0.0, -10.0, {0, 1}, {{5, 2}, {5, -10}}}},
      strip_conditions(2, "1.00")},
     {-150.0, 4.0, 3.7},
     3,
     "  15.871,   1.200,  58.421,   1.200"},
    // The top steps up at x 5.7 from the block whose top is +1 to the one whose top is +3
    // (both on a base block), the strip from x 1: the backfill lies at +3, and the
    // seismic toe pressure is 505.316 (503.905 with the backfill at +1 before; the same
    // wall 3.7 m to the left had 505.316 already).
    {"StepUpAtACrossingOfNoise",
     {{{{0, -10}, {0, 0}, {10, 0}, {10, -10}},
       {{0, 0}, {0, 1}, {5.7, 1}, {5.7, 0}},
       {{5.7, 0}, {5.7, 3}, {10, 3}, {10, 0}}},
      {{0.0, -10.0, {0, 1, 2}, {{10, 3}, {10, -10}}}},
      strip_conditions(1, "1.00")},
     {-3.7, 4.0, 3.7},
     9,
     " 505.316, 600.000"},
};

class WallTopPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WallTopPlacement, GivesTheSameResultsWhereverTheWallIsDrawn) {
  const PlacementCase& c = GetParam();
  const wall_files::PlacedRun run = wall_files::run_wall(c.wall, 0.0, 0.0, "", {"M_GZM10.PZK"});
  ASSERT_EQ(run.exit_code, 0) << platform::cp932_to_utf8(run.err);
  ASSERT_GT(static_cast<int>(run.stability_lines.size()), c.line);
  EXPECT_EQ(run.stability_lines[c.line], c.value);
  // The seismic diagram without its check point table, which prints the coordinates.
  auto drawn = [](const std::string& drawing) {
    std::string kept;
    size_t from = 0;
    while (from < drawing.size()) {
      const size_t end = drawing.find('\n', from);
      const std::string line = drawing.substr(from, end - from);
      if (line.find("点(") == std::string::npos) kept += line + '\n';
      if (end == std::string::npos) break;
      from = end + 1;
    }
    return kept;
  };
  for (double dx : c.moves) {
    const wall_files::PlacedRun moved = wall_files::run_wall(c.wall, dx, 0.0, "", {"M_GZM10.PZK"});
    EXPECT_EQ(moved.stability_lines, run.stability_lines) << dx;
    EXPECT_EQ(moved.bearing_lines, run.bearing_lines) << dx;
    EXPECT_EQ(drawn(moved.kept[0]), drawn(run.kept[0])) << dx;
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, WallTopPlacement, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
