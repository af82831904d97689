// Cellular blocks: the member and filling tables in weight and in buoyancy mode, the
// sub-layers of a filling layer cut by the residual water level, and the member rows by
// the block's zone against the water.
//
// Expected values by hand (arithmetic in the comments), over the whole block length.
#include "wallcalc/weight/cellular_blocks.h"

#include <gtest/gtest.h>

#include <string>

#include "datalib/design_data.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/weight/block_weight_result.h"

namespace {

using datalib::design;
using wallcalc::block_weight_results;
using wallcalc::PieceTableMode;
using weight_fixtures::crlf;
using weight_fixtures::text_of;

// The cellular box of the fixtures with the layers "上層" 2 m (γsat 20, γt 18, γ' 10) over
// "下層" 4 m (γsat 21, γt 19, γ' 11).
void set_cellular_block(int block) {
  weight_fixtures::set_cellular_box(block);
  weight_fixtures::add_filling_layer(block, "上層", 2, 20, 18, 10);
  weight_fixtures::add_filling_layer(block, "下層", 4, 21, 19, 11);
}

int cellular_tables(int block, PieceTableMode mode) {
  wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
  return wallcalc::write_cellular_block_tables(block, document, mode);
}

TEST(CellularBlock, WeightModeCutsTheUpperLayerAtTheWaterLevel) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(4.5);
  set_cellular_block(3);
  EXPECT_EQ(cellular_tables(3, PieceTableMode::kWeight), 0);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  BKVV_003.PFM\n$0  BKVM_003.PFM\n");
  const std::string page = text_of("BKVV_003.PFM");
  // Members with γ 24 over the full height 6, at y 3:
  //   side walls 0.3 x 4 x 6 x 2 = 14.4 (345.6), partition 0.2 x 4 x 6 = 4.8 (115.2),
  //   cross walls 4.2 x 0.3 x 6 x 2 = 15.12 (362.88), vertical haunches
  //   0.2 x 0.2 x 6 / 2 x 8 = 0.96 (23.04): 35.28 m3, 846.72 kN. The cross partition
  //   (ny - 1 = 0) and the footing rows are not printed.
  // "上層" 6 ... 4 cut at 4.5: 6 ... 4.5 with γt 18 (2.1 x 3.4 x 1.5 x 2 = 21.42, 385.56;
  //   haunch -0.24, -4.32) and 4.5 ... 4 with γsat 20 (7.14, 142.8; -0.08, -1.6);
  // "下層" 4 ... 0 under water with γsat 21 (57.12, 1199.52; -0.64, -13.44).
  for (const char* line :
       {"   │側 壁   縦断側  │ 0.30x 4.00x 6.000    │ 2│  14.400│  24.000│   345.600│\n",
        "   │隔 壁   縦断側  │ 0.20x 4.00x 6.000    │ 1│   4.800│  24.000│   115.200│\n",
        "   │側 壁   横断側  │ 4.20x 0.30x 6.000    │ 2│  15.120│  24.000│   362.880│\n",
        "   │垂直ﾊﾝﾁ         │ 0.20x 0.20x 6.000x1/2│ 8│   0.960│  24.000│    23.040│\n"
        "   ├────────┼───────────┴─┼────┼────┼─────┤\n"
        "   │    小  計      │                          │  35.280│        │   846.720│\n",
        "   │上層            │ 2.10x 3.40x 1.500    │ 2│  21.420│  18.000│   385.560│\n"
        "   │      垂直ハンチ│ 0.20x 0.20x 1.500x1/2│ 8│  -0.240│  18.000│    -4.320│\n",
        "   │上層            │ 2.10x 3.40x 0.500    │ 2│   7.140│  20.000│   142.800│\n"
        "   │      垂直ハンチ│ 0.20x 0.20x 0.500x1/2│ 8│  -0.080│  20.000│    -1.600│\n",
        "   │下層            │ 2.10x 3.40x 4.000    │ 2│  57.120│  21.000│  1199.520│\n"
        "   │      垂直ハンチ│ 0.20x 0.20x 4.000x1/2│ 8│  -0.640│  21.000│   -13.440│\n",
        // Totals: V 35.28 + 21.18 + 7.06 + 56.48 = 120 (the box 5 x 4 x 6), W 846.72 +
        // 381.24 + 141.2 + 1186.08 = 2555.24.
        "   │    合  計      │                          │ 120.000│        │  2555.240│\n"}) {
    EXPECT_NE(page.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(page.find("隔 壁   横断側"), std::string::npos);
  EXPECT_EQ(page.find("ﾌｰﾁﾝｸﾞ"), std::string::npos);
  // 14 rows printed, 8 of them of mark 1 or 2.
  EXPECT_EQ(page.substr(0, 16), "BKVV_003.PFM\n30\n");
  EXPECT_NE(page.find("│数│   Ｖ   │   γ   │    Ｗ    │"), std::string::npos);
  // W y: members 846.72 x 3 = 2540.16; 385.56 x 5.25 - 4.32 x 5.25 = 2001.51; 142.8 x 4.25
  // - 1.6 x 4.25 = 600.1; 1199.52 x 2 - 13.44 x 2 = 2372.16; sum 7513.93 / 2555.24 =
  // 2.94060.
  EXPECT_NE(
      text_of("BKVM_003.PFM")
          .find("   │    合  計      │  2555.240│*  2.500│*  2.941│    6388.100│    7513.930│\n"),
      std::string::npos);
  const wallcalc::WeightPart& part = block_weight_results[3].part[wallcalc::kWeightPart];
  EXPECT_NEAR(part.total_volume, 120.0, 1e-9);
  EXPECT_NEAR(part.total_weight, 2555.24, 1e-9);
  EXPECT_DOUBLE_EQ(part.centroid_x, 2.5);
  EXPECT_DOUBLE_EQ(part.centroid_y, 2.941);
}

TEST(CellularBlock, BuoyancyModeGivesItsPageByteExact) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(4.5);
  set_cellular_block(3);
  EXPECT_EQ(cellular_tables(3, PieceTableMode::kBuoyancy), 0);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  FKVV_003.PFM\n$0  FKVM_003.PFM\n");
  // Members with γ - γ' = 10 below R.W.L. 4.5 (zone 1, h 4.5): 10.8, 3.6, 11.34, 0.72;
  // "上層" from 4.5 down to 4 and "下層" 4 ... 0, both with γsat - γ' = 10. V sums to the
  // submerged box 5 x 4 x 4.5 = 90. Lines 8 + 11 printed rows + 6 marked = 25.
  EXPECT_EQ(
      testing_support::read_bytes("FKVV_003.PFM"),
      crlf("FKVV_003.PFM\n"
           "25\n"
           "\n"
           "    《セルラー》\n"
           "   ┌────────┬───────────┬─┬────┬────┬─────┐\n"
           "   │  名        称  │ 形状寸法 (m)         │数│   Ｖ   │ γ－γ'│    Ｗ    │\n"
           "   │                │                      │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │\n"
           "   ├────────┼───────────┼─┼────┼────┼─────┤\n"
           "   │側 壁   縦断側  │ 0.30x 4.00x 4.500    │ 2│  10.800│  10.000│   108.000│\n"
           "   │隔 壁   縦断側  │ 0.20x 4.00x 4.500    │ 1│   3.600│  10.000│    36.000│\n"
           "   │側 壁   横断側  │ 4.20x 0.30x 4.500    │ 2│  11.340│  10.000│   113.400│\n"
           "   │垂直ﾊﾝﾁ         │ 0.20x 0.20x 4.500x1/2│ 8│   0.720│  10.000│     7.200│\n"
           "   ├────────┼───────────┴─┼────┼────┼─────┤\n"
           "   │    小  計      │                          │  26.460│        │   264.600│\n"
           "   ├────────┼───────────┬─┼────┼────┼─────┤\n"
           "   │上層            │ 2.10x 3.40x 0.500    │ 2│   7.140│  10.000│    71.400│\n"
           "   │      垂直ハンチ│ 0.20x 0.20x 0.500x1/2│ 8│  -0.080│  10.000│    -0.800│\n"
           "   ├────────┼───────────┴─┼────┼────┼─────┤\n"
           "   │    小  計      │                          │   7.060│        │    70.600│\n"
           "   ├────────┼───────────┬─┼────┼────┼─────┤\n"
           "   │下層            │ 2.10x 3.40x 4.000    │ 2│  57.120│  10.000│   571.200│\n"
           "   │      垂直ハンチ│ 0.20x 0.20x 4.000x1/2│ 8│  -0.640│  10.000│    -6.400│\n"
           "   ├────────┼───────────┴─┼────┼────┼─────┤\n"
           "   │    小  計      │                          │  56.480│        │   564.800│\n"
           "   ├────────┼─────────────┼────┼────┼─────┤\n"
           "   │    合  計      │                          │  90.000│        │   900.000│\n"
           "   └────────┴─────────────┴────┴────┴─────┘\n"));
  // W y 264.6 x 2.25 + 70.6 x 4.25 + 564.8 x 2 = 595.35 + 300.05 + 1129.6 = 2025, y 2.25.
  const std::string centroids = text_of("FKVM_003.PFM");
  EXPECT_NE(centroids.find(
                "   │    小  計      │   264.600│   2.500│   2.250│     661.500│     595.350│\n"),
            std::string::npos);
  EXPECT_NE(centroids.find(
                "   │    合  計      │   900.000│*  2.500│*  2.250│    2250.000│    2025.000│\n"),
            std::string::npos);
  const wallcalc::WeightPart& part = block_weight_results[3].part[wallcalc::kBuoyancyPart];
  EXPECT_NEAR(part.total_volume, 90.0, 1e-9);
  EXPECT_NEAR(part.total_weight, 900.0, 1e-9);
  EXPECT_DOUBLE_EQ(part.centroid_y, 2.25);
  EXPECT_EQ(block_weight_results[3].part[wallcalc::kWeightPart].total_weight, 0.0);
}

TEST(CellularBlock, BuoyancyModeSkipsADryLayerAndHasNoneAtTheBase) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(3.0);  // "上層" (6 ... 4) dry, "下層" cut at 3
  set_cellular_block(3);
  cellular_tables(3, PieceTableMode::kBuoyancy);
  const std::string page = text_of("FKVV_003.PFM");
  EXPECT_EQ(page.find("上層"), std::string::npos);
  // "下層" from 3 down: 2.1 x 3.4 x 3 x 2 = 42.84 m3, x 10 = 428.4.
  EXPECT_NE(
      page.find("   │下層            │ 2.10x 3.40x 3.000    │ 2│  42.840│  10.000│   428.400│\n"),
      std::string::npos);

  weight_fixtures::reset_weight_state(0.0);
  set_cellular_block(3);
  block_weight_results[3].part[1] = {5, 6, 7, 8, 9, 10};
  EXPECT_EQ(cellular_tables(3, PieceTableMode::kBuoyancy), -1);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  FKVV_003.PFM\n");
  EXPECT_EQ(text_of("FKVV_003.PFM"), "FKVV_003.PFM\n2\n\n    《セルラー》 浮力は作用しない\n");
  EXPECT_EQ(block_weight_results[3].part[1].total_weight, 0.0);
  EXPECT_EQ(block_weight_results[3].part[1].total_volume, 10.0);
}

struct CellularZoneCase {
  const char* name;
  double level;
  const char* rows;  // the printed member rows: name, dimensions, count
  friend void PrintTo(const CellularZoneCase& c, std::ostream* os) { *os << c.name; }
};

// With flat footings on both sides (sub-type 1): bf 1, tf 0.5, hf 0.25 (the cells shift
// by bf); levels: base 0, footing top 0.5, haunch top 0.75, top 6.
const CellularZoneCase kCellularZoneCases[] = {
    {"InsideTheBody", 3.0,
     "側 壁   縦断側  | 0.30x 4.00x 3.000| 2;隔 壁   縦断側  | 0.20x 4.00x 3.000| 1;"
     "側 壁   横断側  | 4.20x 0.30x 3.000| 2;垂直ﾊﾝﾁ         | 0.20x 0.20x 3.000| 8;"
     "ﾌｰﾁﾝｸﾞ          | 1.00x 4.00x 0.500| 2;ﾌｰﾁﾝｸﾞﾊﾝﾁ       | 0.25x 4.00x 0.250| 2;"},
    // At the haunch top: zone 2 with no dry part, the rectangle of width 0 printed.
    {"AtTheFootingHaunchTop", 0.75,
     "側 壁   縦断側  | 0.30x 4.00x 0.750| 2;隔 壁   縦断側  | 0.20x 4.00x 0.750| 1;"
     "側 壁   横断側  | 4.20x 0.30x 0.750| 2;垂直ﾊﾝﾁ         | 0.20x 0.20x 0.750| 8;"
     "ﾌｰﾁﾝｸﾞ          | 1.00x 4.00x 0.500| 2;ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     | 0.25x 4.00x 0.250| 2;"
     "ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     | 0.00x 4.00x 0.250| 2;"},
    // At the footing top: zone 3, the footing 0.5 high, no haunch rows.
    {"AtTheFootingTop", 0.5,
     "側 壁   縦断側  | 0.30x 4.00x 0.500| 2;隔 壁   縦断側  | 0.20x 4.00x 0.500| 1;"
     "側 壁   横断側  | 4.20x 0.30x 0.500| 2;垂直ﾊﾝﾁ         | 0.20x 0.20x 0.500| 8;"
     "ﾌｰﾁﾝｸﾞ          | 1.00x 4.00x 0.500| 2;"},
};

class CellularBlockZones : public ::testing::TestWithParam<CellularZoneCase> {};

TEST_P(CellularBlockZones, TakeTheMemberRowsOfTheZone) {
  const CellularZoneCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(c.level);
  set_cellular_block(3);
  datalib::WallBlock& b = design.blocks[3];
  b.sub_type = 1;
  b.wh[2] = 0.5;
  b.wb[1] = 1.0;
  b.ws[2] = 0.25;
  cellular_tables(3, PieceTableMode::kBuoyancy);
  // The member rows up to the first subtotal. A row is "   │" (5 bytes), the name (16),
  // "│", the dimensions (18), the divisor text (4), "│", the count (2).
  const std::string page = text_of("FKVV_003.PFM");
  std::string rows;
  size_t at = page.find("   ├────────┼───────────┼─┼────┼────┼─────┤\n");
  ASSERT_NE(at, std::string::npos);
  for (at = page.find('\n', at) + 1; at < page.size(); at = page.find('\n', at) + 1) {
    const std::string line = page.substr(at, page.find('\n', at) - at);
    if (line.compare(0, 15, "   │    小  計") == 0) break;
    if (line.compare(0, 5, "   │") != 0) continue;  // a rule
    rows += line.substr(5, 16) + "|" + line.substr(23, 18) + "|" + line.substr(47, 2) + ";";
  }
  EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(Zones, CellularBlockZones, ::testing::ValuesIn(kCellularZoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
