// Rectangular and given-weight blocks: rows by the position of the residual water
// level, the unit weights derived from a given weight, and their pages.
//
// The expected pages are written from the piece table page layout (frame lines as the
// layout gives them, numbers by hand); their values are worked out in the comments.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/weight/block_weight_result.h"
#include "wallcalc/weight/given_weight_blocks.h"
#include "wallcalc/weight/rectangular_blocks.h"

namespace {

using datalib::design;
using wallcalc::block_weight_results;
using wallcalc::PieceTableMode;
using weight_fixtures::crlf;
using weight_fixtures::text_of;

TEST(RectangularBlock, CutByTheWaterLevelGivesTheTwoRowPageByteExact) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(2.0);
  weight_fixtures::set_rectangle_block(0, "方塊", 0, 0, 4, 5, 22, 13, 23);
  {
    wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
    EXPECT_EQ(wallcalc::write_rect_block_table(0, document), 0);
  }
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  BKNI_000.PFM\n");
  // Above the level 4 x 3 x 22 = 264 at y 2 + 3/2 = 3.5; below 4 x 2 x 23 = 184 at
  // y 0 + 2/2 = 1; x = 0 + 4/2 = 2. W x 528 + 368 = 896, W y 924 + 184 = 1108;
  // y = 1108 / 448 = 2.4732. Count line 2 * 2 + 9 = 13.
  EXPECT_EQ(testing_support::read_bytes("BKNI_000.PFM"),
            crlf("BKNI_000.PFM\n"
                 "13\n"
                 "\n"
                 "    《方塊》 \n"
                 "   ┌─┬─────────────┬────┬────┬─────┬─────┐\n"
                 "   │No│     底辺 x 高さ x  γ    │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │\n"
                 "   │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │\n"
                 "   ├─┼─────────────┼────┼────┼─────┼─────┤\n"
                 "   │ 1│     4.000x 3.000x22.000  │        │        │          │          │\n"
                 "   │  │                =  264.000│   2.000│   3.500│   528.000│   924.000│\n"
                 "   │ 2│     4.000x 2.000x23.000  │        │        │          │          │\n"
                 "   │  │                =  184.000│   2.000│   1.000│   368.000│   184.000│\n"
                 "   ├─┼─────────────┼────┼────┼─────┼─────┤\n"
                 "   │計│                   448.000│*  2.000│*  2.473│   896.000│  1108.000│\n"
                 "   └─┴─────────────┴────┴────┴─────┴─────┘\n"));
  const wallcalc::WeightPart& part = block_weight_results[0].part[wallcalc::kWeightPart];
  EXPECT_DOUBLE_EQ(part.total_weight, 448.0);
  EXPECT_DOUBLE_EQ(part.centroid_x, 2.0);
  EXPECT_DOUBLE_EQ(part.centroid_y, 2.473);
  EXPECT_DOUBLE_EQ(part.moment_x, 896.0);
  EXPECT_DOUBLE_EQ(part.moment_y, 1108.0);
}

struct RectCase {
  const char* name;
  double gamma, gamma_saturated, level;
  // The rows as "height x unit weight = W at y".
  std::string rows;
  double weight, y;
  friend void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }
};

// B 4, H 5 at x0 1, y0 -2 (top 3): x = 1 + 2 = 3 for every row.
const RectCase kRectCases[] = {
    // Top exactly at the level: two rows, the upper one of height 0 at y 3.
    {"TopAtTheLevel", 22, 23, 3.0, "0.000x22.000=0.000@3.000 5.000x23.000=460.000@0.500", 460, 0.5},
    // Bottom exactly at the level: one row with γ.
    {"BottomAtTheLevel", 22, 23, -2.0, "5.000x22.000=440.000@0.500", 440, 0.5},
    // Cut with γ = γsat: still two rows; 4 x 2 x 20 = 160 at 2, 4 x 3 x 20 = 240 at -0.5;
    // y = (320 - 120) / 400 = 0.5.
    {"CutWithEqualUnitWeights", 20, 20, 1.0,
     "2.000x20.000=160.000@2.000 3.000x20.000=240.000@-0.500", 400, 0.5},
    // Wholly below the level: one row with γsat.
    {"WhollyBelow", 22, 23, 3.5, "5.000x23.000=460.000@0.500", 460, 0.5},
    // Both unit weights 0: the sum is 0 and so is the centroid.
    {"NoUnitWeight", 0, 0, 1.0, "2.000x0.000=0.000@2.000 3.000x0.000=0.000@-0.500", 0, 0},
};

class RectangleRows : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectangleRows, FollowThePositionOfTheWaterLevel) {
  const RectCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(c.level);
  weight_fixtures::set_rectangle_block(5, "R", 1, -2, 4, 5, c.gamma, 10, c.gamma_saturated);
  {
    wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
    wallcalc::write_rect_block_table(5, document);
  }
  // Read the rows back from the page: dimension and unit weight from the first line
  // of a row, W and y from the second.
  std::vector<std::string> lines;
  std::string page = text_of("BKNI_005.PFM");
  for (size_t at = 0; at < page.size(); at = page.find('\n', at) + 1) {
    lines.push_back(page.substr(at, page.find('\n', at) - at));
  }
  std::string rows;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    double b = 0, h = 0, u = 0, w = 0, x = 0, y = 0;
    int n = 0;
    if (std::sscanf(lines[i].c_str(), "   │%d│    %lfx%lfx%lf", &n, &b, &h, &u) != 4) continue;
    ASSERT_EQ(std::sscanf(lines[i + 1].c_str(), "   │  │                =%lf│%lf│%lf", &w, &x, &y),
              3)
        << lines[i + 1];
    EXPECT_DOUBLE_EQ(b, 4.0);
    EXPECT_DOUBLE_EQ(x, 3.0);
    char text[96];
    std::snprintf(text, sizeof text, "%s%.3fx%.3f=%.3f@%.3f", rows.empty() ? "" : " ", h, u, w, y);
    rows += text;
  }
  EXPECT_EQ(rows, c.rows);
  const wallcalc::WeightPart& part = block_weight_results[5].part[wallcalc::kWeightPart];
  EXPECT_NEAR(part.total_weight, c.weight, 1e-9);
  EXPECT_DOUBLE_EQ(part.centroid_x, c.weight == 0 ? 0.0 : 3.0);
  EXPECT_DOUBLE_EQ(part.centroid_y, c.y);
}

INSTANTIATE_TEST_SUITE_P(WaterLevels, RectangleRows, ::testing::ValuesIn(kRectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The given-weight block: W 240 kN, B 2, H 3, L 2, V 10 m3, centroid (1.5, 2.5), bottom
// at y0 1 (top 4); γw 10.1 (the fixtures' water).
void set_given_weight_block(int block) {
  datalib::WallBlock& b = design.blocks[block];
  b = datalib::WallBlock{};
  b.block_type = datalib::block_code(datalib::BlockKind::kGivenWeight);
  b.name = "重量ブロック";
  b.origin_y = 1.0;
  b.given_weight = 240;
  b.volume = 10;
  b.box_width = 2;
  b.box_height = 3;
  b.box_length = 2;
  b.given_centroid_x = 1.5;
  b.given_centroid_y = 2.5;
}

int given_weight(int block, PieceTableMode mode) {
  wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
  return wallcalc::write_given_weight_block(block, document, mode);
}

TEST(GivenWeightBlock, DerivesItsUnitWeightsAndWritesTheWeightPage) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(0.0);
  set_given_weight_block(7);
  // γ and γ' as the blocks file holds them: neither weighs the block nor is replaced.
  design.blocks[7].unit_weight = 24.5;
  design.blocks[7].submerged_unit_weight = 14.5;
  EXPECT_EQ(given_weight(7, PieceTableMode::kWeight), 0);
  // γ = 240 / (2 x 3 x 2) = 20; γ' = (240 - 10.1 x 10) / 12 = 139 / 12 = 11.5833.
  const wallcalc::GivenUnitWeights g = wallcalc::given_unit_weights(design.blocks[7]);
  EXPECT_DOUBLE_EQ(g.unit_weight, 20.0);
  EXPECT_DOUBLE_EQ(g.submerged_unit_weight, 11.583);
  EXPECT_EQ(design.blocks[7].unit_weight, 24.5);
  EXPECT_EQ(design.blocks[7].submerged_unit_weight, 14.5);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  BKSH_007.PFM\n");
  // 2 x 3 x 20 = 120 at the given centroid (1.5, 2.5): W x 180, W y 300.
  EXPECT_EQ(text_of("BKSH_007.PFM"),
            "BKSH_007.PFM\n"
            "11\n"
            "\n"
            "    《重量ブロック》 \n"
            "   ┌─┬─────────────┬────┬────┬─────┬─────┐\n"
            "   │No│     底辺 x 高さ x  γ    │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │\n"
            "   │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │\n"
            "   ├─┼─────────────┼────┼────┼─────┼─────┤\n"
            "   │ 1│     2.000x 3.000x20.000  │        │        │          │          │\n"
            "   │  │                =  120.000│   1.500│   2.500│   180.000│   300.000│\n"
            "   ├─┼─────────────┼────┼────┼─────┼─────┤\n"
            "   │計│                   120.000│*  1.500│*  2.500│   180.000│   300.000│\n"
            "   └─┴─────────────┴────┴────┴─────┴─────┘\n");
  const wallcalc::WeightPart& part = block_weight_results[7].part[wallcalc::kWeightPart];
  EXPECT_DOUBLE_EQ(part.total_weight, 120.0);
  EXPECT_DOUBLE_EQ(part.centroid_x, 1.5);
  EXPECT_DOUBLE_EQ(part.centroid_y, 2.5);
}

struct GivenBuoyancyCase {
  const char* name;
  double level;
  const char* row;  // the first row line of the page
  double buoyancy;
  friend void PrintTo(const GivenBuoyancyCase& c, std::ostream* os) { *os << c.name; }
};

const GivenBuoyancyCase kGivenBuoyancyCases[] = {
    // Wholly below: 2 x 3 x (20 - 11.583) = 6 x 8.417 = 50.502.
    {"WhollyBelow", 4.5, "   │ 1│     2.000x 3.000x 8.417  │", 50.502},
    // Top at the level counts as cut: 2 x (4 - 1) x 8.417, the same.
    {"TopAtTheLevel", 4.0, "   │ 1│     2.000x 3.000x 8.417  │", 50.502},
    // Cut at 2.5: 2 x 1.5 x 8.417 = 25.251, at the given centroid.
    {"Cut", 2.5, "   │ 1│     2.000x 1.500x 8.417  │", 25.251},
};

class GivenWeightBuoyancy : public ::testing::TestWithParam<GivenBuoyancyCase> {};

TEST_P(GivenWeightBuoyancy, WeighsTheSubmergedHeightWithTheDifferenceOfUnitWeights) {
  const GivenBuoyancyCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(c.level);
  set_given_weight_block(7);
  EXPECT_EQ(given_weight(7, PieceTableMode::kBuoyancy), 0);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  FKSH_007.PFM\n");
  std::string page = text_of("FKSH_007.PFM");
  EXPECT_NE(page.find("   │No│     底辺 x 高さ x γ-γ' │"), std::string::npos);
  EXPECT_NE(page.find(c.row), std::string::npos) << page;
  const wallcalc::WeightPart& part = block_weight_results[7].part[wallcalc::kBuoyancyPart];
  EXPECT_DOUBLE_EQ(part.total_weight, c.buoyancy);
  EXPECT_DOUBLE_EQ(part.centroid_x, 1.5);
  EXPECT_DOUBLE_EQ(part.centroid_y, 2.5);
}

INSTANTIATE_TEST_SUITE_P(WaterLevels, GivenWeightBuoyancy, ::testing::ValuesIn(kGivenBuoyancyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GivenWeightBlock, WhollyAboveTheWaterLevelHasNoBuoyancy) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(1.0);  // exactly at the bottom
  set_given_weight_block(7);
  block_weight_results[7].part[1] = {5, 6, 7, 8, 9, 10};
  EXPECT_EQ(given_weight(7, PieceTableMode::kBuoyancy), -1);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  FKSH_007.PFM\n");
  EXPECT_EQ(text_of("FKSH_007.PFM"), "FKSH_007.PFM\n2\n\n    《重量ブロック》 浮力は作用しない\n");
  EXPECT_EQ(block_weight_results[7].part[1].total_weight, 0.0);
  EXPECT_EQ(block_weight_results[7].part[1].centroid_x, 6.0);
}

}  // namespace
