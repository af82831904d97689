// Buoyancy of the wall members: caissons by their zone against the residual water
// level, rectangles and polygons, and the chapter that writes them.
//
// Expected values by hand (arithmetic in the comments): caissons a · b · γw / divisor ·
// count per metre of wall, rectangles and polygons B · h · (γsat − γ').
#include "wallcalc/weight/member_buoyancy.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "datalib/design_data.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/weight/block_weight_result.h"

namespace {

using datalib::design;
using wallcalc::block_weight_results;
using weight_fixtures::crlf;
using weight_fixtures::text_of;

int caisson_buoyancy(int block) {
  wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
  return wallcalc::write_caisson_buoyancy_tables(block, document);
}

TEST(CaissonBuoyancy, TwoByTwoCaissonUnderEightMetresOfWaterGivesItsPageByteExact) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(8.0);
  design.conditions.water_unit_weight = 10.0;
  weight_fixtures::set_two_by_two_caisson(0);
  block_weight_results[0].part[1].total_volume = 77;  // not a field of this table
  EXPECT_EQ(caisson_buoyancy(0), 0);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  FKVV_000.PFM\n");
  // R.W.L. 8 inside the body: h 8; body 10 x 8 x 10 = 800 at (10 / 2, 8 / 2) = (5, 4),
  // W x 4000, W y 3200. Sub-type 5 has no footing: its row has count 0 and is not
  // printed. Lines 2 x 1 + 16 = 18.
  EXPECT_EQ(testing_support::read_bytes("FKVV_000.PFM"),
            crlf("FKVV_000.PFM\n"
                 "18\n"
                 "\n"
                 "    《ケーソン》 \n"
                 "   ┌─────┬─────────────┬─┬─────┐\n"
                 "   │ 名    称 │  形状寸法 (m)            │数│  重  量  │\n"
                 "   │          │                          │  │ Ｗ (kN/m)│\n"
                 "   ├─────┼─────────────┼─┼─────┤\n"
                 "   │ケーソン  │10.000x 8.000x10.000      │ 1│   800.000│\n"
                 "   ├─────┼─────────────┴─┼─────┤\n"
                 "   │     計   │                              │   800.000│\n"
                 "   └─────┴───────────────┴─────┘\n"
                 "   ┌─────┬─────┬────┬────┬──────┬──────┐\n"
                 "   │ 名    称 │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │\n"
                 "   │          │ Ｗ (kN/m)│ ｘ (m) │ ｙ (m) │  (kN･m/m)  │  (kN･m/m)  │\n"
                 "   ├─────┼─────┼────┼────┼──────┼──────┤\n"
                 "   │ケーソン  │   800.000│   5.000│   4.000│    4000.000│    3200.000│\n"
                 "   ├─────┼─────┼────┼────┼──────┼──────┤\n"
                 "   │     計   │   800.000│*  5.000│*  4.000│    4000.000│    3200.000│\n"
                 "   └─────┴─────┴────┴────┴──────┴──────┘\n"));
  const wallcalc::WeightPart& part = block_weight_results[0].part[wallcalc::kBuoyancyPart];
  EXPECT_DOUBLE_EQ(part.total_weight, 800.0);
  EXPECT_DOUBLE_EQ(part.centroid_x, 5.0);
  EXPECT_DOUBLE_EQ(part.centroid_y, 4.0);
  EXPECT_EQ(part.total_volume, 77.0);
}

// A caisson with flat footings on both sides (sub-type 1): Bc 8, bf 1, tf 0.6, hf 0.5,
// Ht 7 at (2, -10); γw 10. Levels: top -3, footing haunch top -8.9, footing top -9.4,
// base -10. Every x is 2 + 1 + 8 / 2 = 7 (the footings are a symmetric pair).
void set_footing_caisson(int block, int sub_type) {
  weight_fixtures::set_two_by_two_caisson(block);
  datalib::WallBlock& b = design.blocks[block];
  b.sub_type = static_cast<std::int16_t>(sub_type);
  b.origin_x = 2;
  b.origin_y = -10;
  b.wh = {7, 0.5, 0.6, 0};
  b.wb = {8, 1.0, 0.4, 0.2};
  b.ws = {0, 0, 0.5, 0};
}

struct ZoneCase {
  const char* name;
  double level;
  int sub_type;
  std::vector<std::pair<std::string, double>> rows;  // printed rows: name, W
  double weight, x, y;
  friend void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }
};

const ZoneCase kZoneCases[] = {
    // Above the top: body 8 x 7 x 10 = 560 at y -6.5, footings 1 x 0.6 x 10 x 2 = 12 at
    // -9.7, haunches 0.5 x 0.5 x 10 / 2 x 2 = 2.5 at 0.5 / 3 + 0.6 - 10 = -9.233.
    // W y -3640 - 116.4 - 23.082 = -3779.482; y -3779.482 / 574.5 = -6.57873.
    {"AboveTheTop",
     -2.0,
     1,
     {{"ケーソン  ", 560}, {"ﾌｰﾁﾝｸﾞ    ", 12}, {"ﾌｰﾁﾝｸﾞﾊﾝﾁ ", 2.5}},
     574.5,
     7,
     -6.579},
    // Inside the body: h = -5 + 10 = 5, body 400 at -7.5;
    // W y -3000 - 116.4 - 23.082 = -3139.482, y -7.57414.
    {"InsideTheBody",
     -5.0,
     1,
     {{"ケーソン  ", 400}, {"ﾌｰﾁﾝｸﾞ    ", 12}, {"ﾌｰﾁﾝｸﾞﾊﾝﾁ ", 2.5}},
     414.5,
     7,
     -7.574},
    // Inside the footing haunch: h 1, dry part e = -8.9 + 9.0 = 0.1. Body 80 at -9.5;
    // triangle 0.4 x 0.4 x 10 / 2 x 2 = 1.6 at 0.4 / 3 + 0.6 - 10 = -9.267; rectangle
    // 0.1 x 0.4 x 10 x 2 = 0.8 at 0.2 + 0.6 - 10 = -9.2.
    // W y -760 - 116.4 - 14.827 - 7.36 = -898.587, y -898.587 / 94.4 = -9.51893.
    {"InsideTheFootingHaunch",
     -9.0,
     1,
     {{"ケーソン  ", 80}, {"ﾌｰﾁﾝｸﾞ    ", 12}, {"ﾌｰﾁﾝｸﾞﾊﾝﾁ1", 1.6}, {"ﾌｰﾁﾝｸﾞﾊﾝﾁ2", 0.8}},
     94.4,
     7,
     -9.519},
    // At the haunch top: zone 2 with e = 0; the rectangle has no width and is printed.
    // Body 8 x 1.1 x 10 = 88 at -9.45; W y -831.6 - 116.4 - 23.082 = -971.082, y -9.47397.
    {"AtTheFootingHaunchTop",
     -8.9,
     1,
     {{"ケーソン  ", 88}, {"ﾌｰﾁﾝｸﾞ    ", 12}, {"ﾌｰﾁﾝｸﾞﾊﾝﾁ1", 2.5}, {"ﾌｰﾁﾝｸﾞﾊﾝﾁ2", 0}},
     102.5,
     7,
     -9.474},
    // Inside the footing: h = footing height = 0.3; body 24 and footings 6, both at -9.85.
    {"InsideTheFooting", -9.7, 1, {{"ケーソン  ", 24}, {"ﾌｰﾁﾝｸﾞ    ", 6}}, 30, 7, -9.85},
    // At the footing top: still zone 3, 0.6 high, no haunch rows: 48 + 12 at -9.7.
    {"AtTheFootingTop", -9.4, 1, {{"ケーソン  ", 48}, {"ﾌｰﾁﾝｸﾞ    ", 12}}, 60, 7, -9.7},
    // One trapezoidal footing (sub-type 4) with the water in its haunch, e 0.1: the dry
    // width bf e / hf = 0.2, so the triangle is 0.8 wide at x 2 + 0.8 x 2/3 = 2.533 and
    // the rectangle 0.2 wide at 2 + 1 - 0.1 = 2.9; footing at 2 + 0.5. Body 80 at 7.
    // W x 560 + 15 + 4.053 + 2.32 = 581.373 over 88.4: 6.57662.
    // W y -760 - 58.2 - 14.827 - 7.36 = -840.387 over 88.4: -9.50664.
    {"TrapezoidalFootingOnOneSide",
     -9.0,
     4,
     {{"ケーソン  ", 80}, {"ﾌｰﾁﾝｸﾞ    ", 6}, {"ﾌｰﾁﾝｸﾞﾊﾝﾁ1", 1.6}, {"ﾌｰﾁﾝｸﾞﾊﾝﾁ2", 0.8}},
     88.4,
     6.577,
     -9.507},
};

class CaissonBuoyancyZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(CaissonBuoyancyZones, TakeTheRowsBelowTheWater) {
  const ZoneCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(c.level);
  design.conditions.water_unit_weight = 10.0;
  set_footing_caisson(6, c.sub_type);
  EXPECT_EQ(caisson_buoyancy(6), 0);
  // The weight rows of the page's first table, in order.
  const std::string page = text_of("FKVV_006.PFM");
  std::vector<std::pair<std::string, double>> rows;
  const std::string head = "   │";
  size_t at = page.find("├─────┼─────────────┼─┼─────┤\n");
  ASSERT_NE(at, std::string::npos);
  at = page.find('\n', at) + 1;
  while (page.compare(at, head.size(), head) == 0) {
    const std::string line = page.substr(at, page.find('\n', at) - at);
    rows.push_back({line.substr(head.size(), 10), std::stod(line.substr(line.size() - 12, 10))});
    at += line.size() + 1;
  }
  EXPECT_EQ(rows, c.rows);
  const wallcalc::WeightPart& part = block_weight_results[6].part[wallcalc::kBuoyancyPart];
  EXPECT_NEAR(part.total_weight, c.weight, 1e-9);
  EXPECT_DOUBLE_EQ(part.centroid_x, c.x);
  EXPECT_DOUBLE_EQ(part.centroid_y, c.y);
  EXPECT_EQ(page.substr(13, page.find('\n', 13) - 13), std::to_string(2 * c.rows.size() + 16));
}

INSTANTIATE_TEST_SUITE_P(Zones, CaissonBuoyancyZones, ::testing::ValuesIn(kZoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CaissonBuoyancy, AtOrBelowTheBaseHasNoBuoyancy) {
  for (double level : {-10.0, -11.0}) {
    testing_support::ScratchDirectory dir;
    weight_fixtures::reset_weight_state(level);
    set_footing_caisson(6, 1);
    block_weight_results[6].part[1] = {5, 6, 7, 8, 9, 10};
    EXPECT_EQ(caisson_buoyancy(6), -1);
    EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  FKVV_006.PFM\n");
    EXPECT_EQ(text_of("FKVV_006.PFM"), "FKVV_006.PFM\n2\n\n    《ケーソン》 浮力は作用しない\n");
    EXPECT_EQ(block_weight_results[6].part[1].total_weight, 0.0);
    EXPECT_EQ(block_weight_results[6].part[1].centroid_y, 7.0);
  }
}

struct RectCase {
  const char* name;
  double level;
  int result;
  const char* row;  // the first row line, or the no-buoyancy text
  double weight, y;
  friend void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }
};

// B 4, H 5 at (1, -2), γsat 23, γ' 13: γsat - γ' = 10; x = 1 + 2 = 3.
const RectCase kRectCases[] = {
    {"AboveTheTop", 4, 0, "   │ 1│     4.000x 5.000x10.000  │", 200, 0.5},
    // Exactly at the top: R.W.L. - y0 = 5, the whole height.
    {"AtTheTop", 3, 0, "   │ 1│     4.000x 5.000x10.000  │", 200, 0.5},
    // Cut: h = 1 + 2 = 3, 4 x 3 x 10 = 120 at -2 + 1.5.
    {"Cut", 1, 0, "   │ 1│     4.000x 3.000x10.000  │", 120, -0.5},
    {"AtTheBase", -2, -1, "    《R》 浮力は作用しない", 0, 0},
};

class RectangleBuoyancy : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectangleBuoyancy, TakesTheSubmergedHeight) {
  const RectCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(c.level);
  weight_fixtures::set_rectangle_block(1, "R", 1, -2, 4, 5, 22, 13, 23);
  int result = 9;
  {
    wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
    result = wallcalc::write_rect_buoyancy_table(1, document);
  }
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  FKNI_001.PFM\n");
  const std::string page = text_of("FKNI_001.PFM");
  EXPECT_NE(page.find(c.row), std::string::npos) << page;
  const wallcalc::WeightPart& part = block_weight_results[1].part[wallcalc::kBuoyancyPart];
  EXPECT_DOUBLE_EQ(part.total_weight, c.weight);
  if (c.result == 0) {
    EXPECT_NE(page.find("   │No│     底辺 x 高さ x γ-γ' │"), std::string::npos);
    EXPECT_EQ(page.substr(13, 3), "11\n");
    EXPECT_DOUBLE_EQ(part.centroid_x, 3.0);
    EXPECT_DOUBLE_EQ(part.centroid_y, c.y);
  }
}

INSTANTIATE_TEST_SUITE_P(WaterLevels, RectangleBuoyancy, ::testing::ValuesIn(kRectCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::string buoyancy_chapter_text() {
  {
    wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
    wallcalc::write_member_buoyancy_chapter(document);
  }
  return text_of("CHAPTER.PDT");
}

TEST(MemberBuoyancyChapter, PolygonBuoyancyIsItsLowerPassAlsoWithEqualUnitWeights) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(3.0);
  // The trapezoid (0,0), (0,10), (10,6), (10,0) with γ = γsat = 21, γ' 11: below R.W.L. 3
  // the rectangle 10 x 3 at (5, 1.5) with 21 - 11 = 10: 300.
  weight_fixtures::set_polygon_block(0, "P", {{0, 0}, {0, 10}, {10, 6}, {10, 0}}, 21, 11, 21);
  weight_fixtures::relate_block(0);
  const std::string text = buoyancy_chapter_text();
  EXPECT_EQ(text.substr(0, 43), "$1  VXQ_FRK.PFM\n$R  11\n$T\n$0  VXQ_BK00.PFM\n");
  EXPECT_NE(text.find("01  γ-γ'\n"), std::string::npos);
  EXPECT_NE(
      text.find("02  10.000\n03   3.000\n04  10.000\n05    300.000\n06     5.000\n07     1.500\n"),
      std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 19), "$L\n$0  VXQ_BXY.PFM\n");
  const wallcalc::WeightPart& part = block_weight_results[0].part[wallcalc::kBuoyancyPart];
  EXPECT_DOUBLE_EQ(part.total_weight, 300.0);
  EXPECT_DOUBLE_EQ(part.centroid_y, 1.5);
}

TEST(MemberBuoyancyChapter, WritesEveryBlockThatTakesPartInSlotOrder) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(3.0);
  // A polygon wholly above R.W.L. (no-buoyancy page), a rectangle, a caisson, and a
  // rectangle flagged 2 only (not in the chapter).
  weight_fixtures::set_polygon_block(0, "P", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 20, 11, 21, 0, 5);
  weight_fixtures::set_rectangle_block(1, "R", 0, 0, 4, 5, 22, 13, 23);
  weight_fixtures::set_two_by_two_caisson(2);
  weight_fixtures::set_rectangle_block(3, "R", 0, 0, 4, 5, 22, 13, 23);
  for (int block : {0, 1, 2}) weight_fixtures::relate_block(block);
  weight_fixtures::relate_block(3, 0, 2);
  EXPECT_EQ(buoyancy_chapter_text(),
            "$1  VXQ_FRK.PFM\n$0  FKNI_000.PFM\n$0  FKNI_001.PFM\n$0  FKVV_002.PFM\n"
            "$0  VXQ_BXY.PFM\n");
  EXPECT_EQ(text_of("FKNI_000.PFM"), "FKNI_000.PFM\n2\n\n    《P》 浮力は作用しない\n");
}

}  // namespace
