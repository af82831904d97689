// Caisson weight: the member list, the fillings per cell kind with their haunch
// deductions, the sums into the block's result and the two member table pages.
//
// Expected values are worked by hand (arithmetic in the comments): V = B·L·H /
// divisor · count, W = V·γ, centroids moved by the origin, every product rounded to
// 0.001, subtotals per group.
#include "wallcalc/weight/caisson_weight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/weight/block_weight_result.h"

namespace {

using datalib::design;
using wallcalc::block_weight_results;
using weight_fixtures::crlf;
using weight_fixtures::text_of;

void write_tables(int block) {
  wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
  wallcalc::write_caisson_weight_tables(block, document);
}

TEST(CaissonWeight, TwoByTwoCaissonGivesItsPagesByteExact) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(3.0);
  weight_fixtures::set_two_by_two_caisson(0);
  write_tables(0);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  BKVV_000.PFM\n$0  BKVM_000.PFM\n");
  // Clear width across and along 10 - 2 x 0.4 - 0.2 = 9.0, wall height 10 - 0.5 = 9.5.
  //   slab 10 x 10 x 0.5 = 50, side walls 0.4 x 10 x 9.5 x 2 = 76, partition
  //   0.2 x 10 x 9.5 = 19, cross walls 9 x 0.4 x 9.5 x 2 = 68.4 and 9 x 0.2 x 9.5 = 17.1:
  //   230.5 m3, x 24 = 5532 kN. Haunches of size 0 weigh 0 and are printed (count > 0).
  //   Filling 4.5 x 4.5 x 9.5 x 4 = 769.5 m3, x 20 = 15390 kN at y 0.5 + 9.5 / 2 = 5.25.
  // Cell centres 0.4 + 2.25 = 2.65 and 0.4 + 4.5 + 0.2 + 2.25 = 7.35: every x is 5.
  // Lines 8 + 16 printed rows + 4 rows of mark 1 or 2 = 28.
  EXPECT_EQ(
      testing_support::read_bytes("BKVV_000.PFM"),
      crlf("BKVV_000.PFM\n"
           "28\n"
           "\n"
           "    《ケーソン》 重量の算定\n"
           "   ┌────────┬───────────┬──┬─────┬────┬──────┐\n"
           "   │  名        称  │ 形状寸法 (m)         │ 数 │    Ｖ    │   γ   │     Ｗ     │\n"
           "   │                │                      │    │   (m$U3$Z)   │ (kN/m$U3$Z)│    (kN)  "
           "  │\n"
           "   ├────────┼───────────┼──┼─────┼────┼──────┤\n"
           "   │底  版          │10.00x10.00x 0.500    │   1│    50.000│  24.000│    1200.000│\n"
           "   │側  壁    縦断側│ 0.40x10.00x 9.500    │   2│    76.000│  24.000│    1824.000│\n"
           "   │隔  壁    縦断側│ 0.20x10.00x 9.500    │   1│    19.000│  24.000│     456.000│\n"
           "   │側  壁    横断側│ 9.00x 0.40x 9.500    │   2│    68.400│  24.000│    1641.600│\n"
           "   │隔  壁    横断側│ 9.00x 0.20x 9.500    │   1│    17.100│  24.000│     410.400│\n"
           "   │垂直ハンチ      │ 0.00x 0.00x 9.500x1/2│  16│     0.000│  24.000│       0.000│\n"
           "   │水平ハンチ横断側│ 9.00x 0.00x 0.000x1/2│   4│     0.000│  24.000│       0.000│\n"
           "   │水平ハンチ縦断側│ 0.00x 9.00x 0.000x1/2│   4│     0.000│  24.000│       0.000│\n"
           "   │隅角部ハンチ    │ 0.00x 0.00x 0.000x1/3│  16│     0.000│  24.000│       0.000│\n"
           "   ├────────┼───────────┴──┼─────┼────┼──────┤\n"
           "   │    小  計      │                            │   230.500│        │    5532.000│\n"
           "   ├────────┼───────────┬──┼─────┼────┼──────┤\n"
           "   │中詰砂          │ 4.50x 4.50x 9.500    │   4│   769.500│  20.000│   15390.000│\n"
           "   │    水平横ハンチ│ 4.50x 0.00x 0.000x1/2│   8│     0.000│  20.000│       0.000│\n"
           "   │    水平縦ハンチ│ 0.00x 4.50x 0.000x1/2│   8│     0.000│  20.000│       0.000│\n"
           "   │      垂直ハンチ│ 0.00x 0.00x 9.500x1/2│  16│     0.000│  20.000│       0.000│\n"
           "   │    隅角部ハンチ│ 0.00x 0.00x 0.000x1/3│  16│     0.000│  20.000│       0.000│\n"
           "   ├────────┼───────────┴──┼─────┼────┼──────┤\n"
           "   │    小  計      │                            │   769.500│        │   15390.000│\n"
           "   ├────────┼──────────────┼─────┼────┼──────┤\n"
           "   │    合  計      │                            │  1000.000│        │   20922.000│\n"
           "   └────────┴──────────────┴─────┴────┴──────┘\n"));
  // Concrete W y: 1200 x 0.25 + (1824 + 456 + 1641.6 + 410.4) x 5.25 = 300 + 22743 = 23043,
  // y 23043 / 5532 = 4.1654. Total W y 23043 + 80797.5 = 103840.5, y 103840.5 / 20922 =
  // 4.96322.
  EXPECT_EQ(testing_support::read_bytes("BKVM_000.PFM"),
            crlf("BKVM_000.PFM\n"
                 "28\n"
                 "\n"
                 "    《ケーソン》 重心の算定\n"
                 "   ┌────────┬──────┬────┬────┬──────┬──────┐\n"
                 "   │  名        称  │   重  量   │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │\n"
                 "   │                │   Ｗ (kN)  │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │\n"
                 "   ├────────┼──────┼────┼────┼──────┼──────┤\n"
                 "   │底  版          │    1200.000│   5.000│   0.250│    6000.000│     300.000│\n"
                 "   │側  壁    縦断側│    1824.000│   5.000│   5.250│    9120.000│    9576.000│\n"
                 "   │隔  壁    縦断側│     456.000│   5.000│   5.250│    2280.000│    2394.000│\n"
                 "   │側  壁    横断側│    1641.600│   5.000│   5.250│    8208.000│    8618.400│\n"
                 "   │隔  壁    横断側│     410.400│   5.000│   5.250│    2052.000│    2154.600│\n"
                 "   │垂直ハンチ      │       0.000│   5.000│   5.250│       0.000│       0.000│\n"
                 "   │水平ハンチ横断側│       0.000│   5.000│   0.500│       0.000│       0.000│\n"
                 "   │水平ハンチ縦断側│       0.000│   5.000│   0.500│       0.000│       0.000│\n"
                 "   │隅角部ハンチ    │       0.000│   5.000│   0.500│       0.000│       0.000│\n"
                 "   ├────────┼──────┼────┼────┼──────┼──────┤\n"
                 "   │    小  計      │    5532.000│*  5.000│*  4.165│   27660.000│   23043.000│\n"
                 "   ├────────┼──────┼────┼────┼──────┼──────┤\n"
                 "   │中詰砂          │   15390.000│   5.000│   5.250│   76950.000│   80797.500│\n"
                 "   │    水平横ハンチ│       0.000│   5.000│   0.500│       0.000│       0.000│\n"
                 "   │    水平縦ハンチ│       0.000│   5.000│   0.500│       0.000│       0.000│\n"
                 "   │      垂直ハンチ│       0.000│   5.000│   5.250│       0.000│       0.000│\n"
                 "   │    隅角部ハンチ│       0.000│   5.000│   0.500│       0.000│       0.000│\n"
                 "   ├────────┼──────┼────┼────┼──────┼──────┤\n"
                 "   │    小  計      │   15390.000│*  5.000│*  5.250│   76950.000│   80797.500│\n"
                 "   ├────────┼──────┼────┼────┼──────┼──────┤\n"
                 "   │    合  計      │   20922.000│*  5.000│*  4.963│  104610.000│  103840.500│\n"
                 "   └────────┴──────┴────┴────┴──────┴──────┘\n"));
  const wallcalc::WeightPart& part = block_weight_results[0].part[wallcalc::kWeightPart];
  EXPECT_DOUBLE_EQ(part.total_volume, 1000.0);
  EXPECT_DOUBLE_EQ(part.total_weight, 20922.0);
  EXPECT_DOUBLE_EQ(part.centroid_x, 5.0);
  EXPECT_DOUBLE_EQ(part.centroid_y, 4.963);
}

// A caisson with footings and haunches on both sides (sub-type 2, trapezoidal): Ht 7,
// tb 0.5, tf 0.6; Bc 8, bf 1, ts 0.4, tp 0.2; L 6, ls 0.4, lp 0.2; hv 0.2, hh 0.3,
// hf 0.5; spans across 3.0 and 4.0, along 2.5 and 2.5; γ 24.5; origin (2, -10);
// layers "蓋コンクリート" 0.5 m (γsat 23) over "中詰砂" 6.0 m (γsat 20).
void set_footing_caisson(int block) {
  datalib::WallBlock& b = design.blocks[block];
  b = datalib::WallBlock{};
  b.block_type = datalib::block_code(datalib::BlockKind::kCaisson);
  b.sub_type = 2;
  b.name = "ケーソン２";
  b.origin_x = 2;
  b.origin_y = -10;
  b.unit_weight = 24.5;
  b.count_x = 2;
  b.count_y = 2;
  b.wh = {7, 0.5, 0.6, 0};
  b.wb = {8, 1.0, 0.4, 0.2};
  b.wl = {6, 0.4, 0.2, 0};
  b.ws = {0.2, 0.3, 0.5, 0};
  b.spans_x[0] = 3.0;
  b.spans_x[1] = 4.0;
  b.spans_y[0] = b.spans_y[1] = 2.5;
  weight_fixtures::add_filling_layer(block, "蓋コンクリート", 0.5, 23, 0, 0);
  weight_fixtures::add_filling_layer(block, "中詰砂", 6.0, 20, 0, 0);
}

struct Row {
  const char* name;
  double b, l, h;
  int count, divisor;
  double volume, weight, x, y, moment_x, moment_y;
};

// Cell centres (local) c0 = 1 + 0.4 + 1.5 = 2.9, c1 = 1 + 0.4 + 3.0 + 0.2 + 2.0 = 6.6;
// c̄ 4.75; cs = (3 x 2.9 + 4 x 6.6) / 7 = 5.0143; ch = (2.6 x 2.9 + 3.6 x 6.6) / 6.2 =
// 5.0484; partition 1 + 0.4 + 3.0 + 0.1 = 4.5; xb = 1 + 8 / 2 = 5. Clear widths
// 8 - 0.8 - 0.2 = 7.0 across, 6 - 0.8 - 0.2 = 5.0 along; wall height 6.5. Absolute x is
// local + 2, y local - 10.
const Row kFootingCaissonRows[] = {
    {"底  版", 8, 6, 0.5, 1, 1, 24.0, 588.0, 7.0, -9.75, 4116.0, -5733.0},
    {"側  壁    縦断側", 0.4, 6, 6.5, 2, 1, 31.2, 764.4, 7.0, -6.25, 5350.8, -4777.5},
    {"隔  壁    縦断側", 0.2, 6, 6.5, 1, 1, 7.8, 191.1, 6.5, -6.25, 1242.15, -1194.375},
    // 222.95 x 7.014 = 1563.7713; 222.95 x -6.25 = -1393.4375, a tie to the even 8.
    {"側  壁    横断側", 7.0, 0.4, 6.5, 2, 1, 36.4, 891.8, 7.014, -6.25, 6255.085, -5573.75},
    {"隔  壁    横断側", 7.0, 0.2, 6.5, 1, 1, 9.1, 222.95, 7.014, -6.25, 1563.771, -1393.438},
    // 0.2 x 0.2 x 6.5 / 2 x 16 = 2.08.
    {"垂直ハンチ", 0.2, 0.2, 6.5, 16, 2, 2.08, 50.96, 6.75, -6.25, 343.98, -318.5},
    // (7.0 - 2 x 2 x 0.3) x 0.3 x 0.3 / 2 x 4 = 1.044 at tb + hh / 3 = 0.6.
    {"水平ハンチ横断側", 5.8, 0.3, 0.3, 4, 2, 1.044, 25.578, 7.048, -9.4, 180.274, -240.433},
    // 16.758 x 6.75 = 113.1165, a tie kept at the even 6.
    {"水平ハンチ縦断側", 0.3, 3.8, 0.3, 4, 2, 0.684, 16.758, 6.75, -9.4, 113.116, -157.525},
    // 0.2^3 / 3 x 16 = 0.04267; 0.043 x 24.5 = 1.0535, a tie to the even 4;
    // 1.054 x 6.75 = 7.1145, a tie kept at the even 4.
    {"隅角部ハンチ", 0.2, 0.2, 0.2, 16, 3, 0.043, 1.054, 6.75, -9.4, 7.114, -9.908},
    {"フーチング", 1.0, 6, 0.6, 2, 1, 7.2, 176.4, 7.0, -9.7, 1234.8, -1711.08},
    // Trapezoidal: the haunch spans bf; 1 x 6 x 0.5 / 2 x 2 = 3 at tf + hf / 3 = 0.7667;
    // 73.5 x -9.233 = -678.6255, a tie to the even 6.
    {"フーチングハンチ", 1.0, 6, 0.5, 2, 2, 3.0, 73.5, 7.0, -9.233, 514.5, -678.626},
    {"    小  計", 0, 0, 0, 1, 1, 122.551, 3002.5, 6.968, -7.257, 20921.59, -21788.135},
    // Top layer, z 7 - 0.5 = 6.5, y 6.75: kinds 3.0 x 2.5 (2) and 4.0 x 2.5 (2).
    {"蓋コンクリート", 3.0, 2.5, 0.5, 2, 1, 7.5, 172.5, 4.9, -3.25, 845.25, -560.625},
    {"", 4.0, 2.5, 0.5, 2, 1, 10.0, 230.0, 8.6, -3.25, 1978.0, -747.5},
    {"      垂直ハンチ", 0.2, 0.2, 0.5, 16, -2, -0.16, -3.68, 6.75, -3.25, -24.84, 11.96},
    {"    小  計", 0, 0, 0, 1, 1, 17.34, 398.82, 7.017, -3.25, 2798.41, -1296.165},
    // Lowest layer, z 0.5, y 3.5, with the horizontal and corner haunch deductions.
    {"中詰砂", 3.0, 2.5, 6.0, 2, 1, 90.0, 1800.0, 4.9, -6.5, 8820.0, -11700.0},
    {"", 4.0, 2.5, 6.0, 2, 1, 120.0, 2400.0, 8.6, -6.5, 20640.0, -15600.0},
    // (3.0 - 0.4) x 0.2 x 0.3 / 2 x (1 x 2 x 2) = 0.312, deducted.
    {"    水平横ハンチ", 2.6, 0.2, 0.3, 4, -2, -0.312, -6.24, 4.9, -9.4, -30.576, 58.656},
    {"", 3.6, 0.2, 0.3, 4, -2, -0.432, -8.64, 8.6, -9.4, -74.304, 81.216},
    // 0.2 x (2.5 - 0.4) x 0.3 / 2 x (2 x 2 x 2) = 0.504, deducted.
    {"    水平縦ハンチ", 0.2, 2.1, 0.3, 8, -2, -0.504, -10.08, 6.75, -9.4, -68.04, 94.752},
    {"      垂直ハンチ", 0.2, 0.2, 6.0, 16, -2, -1.92, -38.4, 6.75, -6.5, -259.2, 249.6},
    {"    隅角部ハンチ", 0.2, 0.2, 0.2, 16, -3, -0.043, -0.86, 6.75, -9.4, -5.805, 8.084},
    {"    小  計", 0, 0, 0, 1, 1, 206.789, 4135.78, 7.017, -6.482, 29022.075, -26807.692},
};

TEST(CaissonWeight, FootingsAndHaunchesOnBothSidesGiveTheHandComputedMemberList) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(0.0);
  set_footing_caisson(4);
  write_tables(4);
  // Read the rows back from the centroid page and the volumes from the weight page.
  const std::string weights = text_of("BKVV_004.PFM");
  const std::string centroids = text_of("BKVM_004.PFM");
  for (const Row& r : kFootingCaissonRows) {
    char line[256];
    if (std::string(r.name) == "    小  計") {
      std::snprintf(line, sizeof line, "│%10.3f│        │%12.3f│", r.volume, r.weight);
      EXPECT_NE(weights.find(line), std::string::npos) << line;
      std::snprintf(line, sizeof line, "   │    小  計      │%12.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
                    r.weight, r.x, r.y, r.moment_x, r.moment_y);
      EXPECT_NE(centroids.find(line), std::string::npos) << line;
      continue;
    }
    if (r.divisor == 1) {
      std::snprintf(line, sizeof line, "   │%-16s│%5.2fx%5.2fx%6.3f    │%4d│%10.3f│", r.name, r.b,
                    r.l, r.h, r.count, r.volume);
    } else {
      std::snprintf(line, sizeof line, "   │%-16s│%5.2fx%5.2fx%6.3fx1/%1d│%4d│%10.3f│", r.name, r.b,
                    r.l, r.h, r.divisor < 0 ? -r.divisor : r.divisor, r.count, r.volume);
    }
    EXPECT_NE(weights.find(line), std::string::npos) << line;
    std::snprintf(line, sizeof line, "   │%-16s│%12.3f│%8.3f│%8.3f│%12.3f│%12.3f│", r.name,
                  r.weight, r.x, r.y, r.moment_x, r.moment_y);
    EXPECT_NE(centroids.find(line), std::string::npos) << line;
  }
  // Totals: V 122.551 + 17.34 + 206.789 = 346.68; W 3002.5 + 398.82 + 4135.78 = 7537.1;
  // W x 20921.59 + 2798.41 + 29022.075 = 52742.075 -> x 6.99766; W y -21788.135
  // - 1296.165 - 26807.692 = -49891.992 -> y -6.61952.
  const wallcalc::WeightPart& part = block_weight_results[4].part[wallcalc::kWeightPart];
  EXPECT_NEAR(part.total_volume, 346.68, 1e-9);
  EXPECT_NEAR(part.total_weight, 7537.1, 1e-9);
  EXPECT_NEAR(part.moment_x, 52742.075, 1e-9);
  EXPECT_NEAR(part.moment_y, -49891.992, 1e-9);
  EXPECT_DOUBLE_EQ(part.centroid_x, 6.998);
  EXPECT_DOUBLE_EQ(part.centroid_y, -6.62);
  // 24 rows printed, 6 of them of mark 1 or 2: 8 + 24 + 6 = 38.
  EXPECT_EQ(weights.substr(0, weights.find('\n', 13) + 1), "BKVV_004.PFM\n38\n");
}

TEST(CaissonWeight, KesonSwitchPutsTheCornerHaunchAtThreeEighths) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(0.0);
  set_footing_caisson(4);
  wallcalc::switches.keson_switch = 1;
  wallcalc::CaissonMembers m = wallcalc::build_caisson_members(4);
  ASSERT_EQ(m.rows.size(), 11u);
  EXPECT_DOUBLE_EQ(m.rows[8].y, 0.5 + 3 * 0.3 / 8);  // tb + 3 hh / 8
  EXPECT_DOUBLE_EQ(m.rows[6].y, 0.5 + 0.3 / 3);      // the horizontal haunch stays at 1/3
  write_tables(4);
  // The corner haunch deduction of the lowest layer moves with it: y 0.6125 - 10.
  EXPECT_NE(text_of("BKVM_004.PFM").find("│    隅角部ハンチ│      -0.860│   6.750│  -9.388│"),
            std::string::npos);
}

struct FootingCase {
  int sub_type;
  size_t members;
  int footing_count;
  double haunch_width, footing_x, haunch_x;  // local
};

// Bc 8, bf 1, hf 0.5: xb = 1 + 4 = 5 below sub-type 5.
const FootingCase kFootingCases[] = {
    {1, 11, 2, 0.5, 5.0, 5.0},            // flat, both sides: haunch hf wide, both at xb
    {2, 11, 2, 1.0, 5.0, 5.0},            // trapezoidal, both sides: haunch bf wide
    {3, 11, 1, 0.5, 0.5, 1.0 - 0.5 / 3},  // flat, one side: bf / 2 and bf - hf / 3
    {4, 11, 1, 1.0, 0.5, 2.0 / 3},        // trapezoidal, one side: bf / 2 and 2 bf / 3
    {0, 9, 0, 0, 0, 0},                   // none
    {5, 9, 0, 0, 0, 0},
};

class CaissonFootings : public ::testing::TestWithParam<FootingCase> {};

TEST_P(CaissonFootings, FollowTheSubType) {
  const FootingCase& c = GetParam();
  weight_fixtures::reset_weight_state(0.0);
  set_footing_caisson(4);
  design.blocks[4].sub_type = static_cast<std::int16_t>(c.sub_type);
  wallcalc::CaissonMembers m = wallcalc::build_caisson_members(4);
  ASSERT_EQ(m.rows.size(), c.members);
  // The slab centre: bf + Bc / 2 below sub-type 5 (sub-type 0 too), Bc / 2 from 5 on.
  EXPECT_DOUBLE_EQ(m.rows[0].x, c.sub_type < 5 ? 5.0 : 4.0);
  if (c.members == 9) return;
  EXPECT_EQ(m.rows[9].name, "フーチング");
  EXPECT_EQ(m.rows[9].count, c.footing_count);
  EXPECT_DOUBLE_EQ(m.rows[9].x, c.footing_x);
  EXPECT_DOUBLE_EQ(m.rows[9].y, 0.3);
  EXPECT_EQ(m.rows[10].count, c.footing_count);
  EXPECT_DOUBLE_EQ(m.rows[10].b, c.haunch_width);
  EXPECT_DOUBLE_EQ(m.rows[10].x, c.haunch_x);
  EXPECT_DOUBLE_EQ(m.rows[10].y, 0.6 + 0.5 / 3);
}

INSTANTIATE_TEST_SUITE_P(SubTypes, CaissonFootings, ::testing::ValuesIn(kFootingCases),
                         [](const auto& info) {
                           return "SubType" + std::to_string(info.param.sub_type);
                         });

TEST(CaissonWeight, OneCellAcrossLeavesThePartitionOffBothPages) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(0.0);
  weight_fixtures::set_two_by_two_caisson(0);
  datalib::WallBlock& b = design.blocks[0];
  b.count_x = 1;
  b.spans_x[0] = 9.2;  // 10 - 2 x 0.4
  write_tables(0);
  const std::string weights = text_of("BKVV_000.PFM");
  EXPECT_EQ(weights.find("隔  壁    縦断側"), std::string::npos);
  EXPECT_EQ(text_of("BKVM_000.PFM").find("隔  壁    縦断側"), std::string::npos);
  // 15 printed rows (the partition row fewer), 4 marked: 8 + 15 + 4 = 27.
  EXPECT_EQ(weights.substr(0, 16), "BKVV_000.PFM\n27\n");
}

TEST(CellKinds, PairSpansAlongOutsideSpansAcross) {
  const double across[] = {4.0, 4.0};
  const double along[] = {3.5, 3.5, 4.0};
  auto kinds = wallcalc::combine_span_groups(wallcalc::group_equal_spans(across),
                                             wallcalc::group_equal_spans(along));
  ASSERT_EQ(kinds.size(), 2u);
  EXPECT_EQ(kinds[0].across, 4.0);
  EXPECT_EQ(kinds[0].along, 3.5);
  EXPECT_EQ(kinds[0].count, 4);
  EXPECT_EQ(kinds[1].along, 4.0);
  EXPECT_EQ(kinds[1].count, 2);
  // Eight by eight distinct spans: 64 kinds, more than a fixed table of 20 would hold.
  double many[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  auto all = wallcalc::combine_span_groups(wallcalc::group_equal_spans(many),
                                           wallcalc::group_equal_spans(many));
  ASSERT_EQ(all.size(), 64u);
  EXPECT_EQ(all[9].across, 2.0);  // along 2, across 2
  EXPECT_EQ(all[9].along, 2.0);
}

TEST(CellKinds, GroupsKeepTheOrderOfFirstOccurrence) {
  const double spans[] = {4.5, 3.0, 4.5, 3.0, 3.5};
  auto groups = wallcalc::group_equal_spans(spans);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].span, 4.5);
  EXPECT_EQ(groups[0].count, 2);
  EXPECT_EQ(groups[1].span, 3.0);
  EXPECT_EQ(groups[1].count, 2);
  EXPECT_EQ(groups[2].span, 3.5);
  EXPECT_EQ(groups[2].count, 1);
}

TEST(CaissonWeight, EightByEightCellsWithManyLayersGrowTheTable) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(0.0);
  weight_fixtures::set_two_by_two_caisson(0);
  datalib::WallBlock& b = design.blocks[0];
  b.count_x = b.count_y = 8;
  for (int i = 0; i < 8; ++i) {
    b.spans_x[i] = 1.0 + 0.01 * i;
    b.spans_y[i] = 1.0 + 0.02 * i;
  }
  b.layer_count = 8;
  for (int k = 0; k < 8; ++k) {
    b.layer_thickness[k] = 1.0;
    b.layer_weight_below[k] = 20;
  }
  write_tables(0);
  // 9 members + 1 subtotal, then per layer 64 kinds + vertical haunch + subtotal, and the
  // lowest layer 8 + 8 horizontal haunches and a corner haunch: 10 + 8 x 66 + 17 = 555.
  // All counts are above 0; marked rows 2 + 2 x 8 = 18: 8 + 555 + 18 = 581 lines.
  EXPECT_EQ(text_of("BKVV_000.PFM").substr(0, 17), "BKVV_000.PFM\n581\n");
}

}  // namespace
