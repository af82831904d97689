// L-shaped blocks with counterforts and with an inclined front wall: the weight and
// buoyancy tables, their pages, the section dump, the dimension checks of the stage
// and the weight of such a block at a check point of a whole run.
//
// Expected values are worked by hand from the section (arithmetic in the comments);
// the property tests compare the tables with the area of the section below R.W.L.,
// worked from its outline.
#include "wallcalc/weight/lblock_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/weight/block_weight_result.h"
#include "wallcalc/weight/wall_weight_stage.h"

namespace {

using datalib::design;
using wallcalc::block_weight_results;
using wallcalc::PieceTableMode;
using weight_fixtures::crlf;
using weight_fixtures::text_of;

// The L-shaped block of the hand examples at the origin (0, 0), footing sub-type 4 (no
// footing), no haunches: H 8, Ts 1, Hr 2; B 6, Tw 1, Bc 1; L 10, Tc 0.5; n 2; γ 24,
// γ' 14; one filling layer "裏込石" 7 m (γsat 20, γt 18, γ' 10) from the top down to the
// slab. Bt = 6 - 1 - 1 = 4, Ht = 8 - 1 - 2 = 5, X0 = 1. As sub-type 3 the same values
// read Hv 2, Bs 0 (a vertical front face), Hk 0, Bk 0.
// An L-shaped block of the sub-type in the slot, cleared, with the name and origin of a
// fixture and what every fixture shares: γ 24, γ' 14, n 2, L 10, Tc 0.5.
datalib::WallBlock& start_lblock(int block, int sub_type, const std::string& name, double x0,
                                 double y0) {
  datalib::WallBlock& b = design.blocks[block];
  b = datalib::WallBlock{};
  b.block_type = datalib::block_code(datalib::BlockKind::kLBlock);
  b.sub_type = static_cast<std::int16_t>(sub_type);
  b.name = name;
  b.origin_x = x0;
  b.origin_y = y0;
  b.unit_weight = 24;
  b.submerged_unit_weight = 14;
  b.count_x = 2;
  b.wl = {10, 0.5, 0, 0};
  return b;
}

void set_lblock(int block, int sub_type = 4) {
  datalib::WallBlock& b = start_lblock(block, sub_type, "Ｌ型ブロック", 0, 0);
  b.wh = {8, 1, 2, 0};
  b.wb = {6, 1, sub_type == 3 ? 0.0 : 1.0, 0};
  weight_fixtures::add_filling_layer(block, "裏込石", 7, 20, 18, 10);
}

int lblock_tables(int block, PieceTableMode mode) {
  wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
  return wallcalc::write_lblock_tables(block, document, mode);
}

const wallcalc::WeightPart& part_of(int block, PieceTableMode mode) {
  return block_weight_results[block].part[static_cast<int>(mode)];
}

// The totals of a block's part: ΣV and ΣW as summed, x̄ and ȳ as rounded.
void expect_part(int block, PieceTableMode mode, double volume, double weight, double x, double y) {
  const wallcalc::WeightPart& p = part_of(block, mode);
  EXPECT_NEAR(p.total_volume, volume, 1e-9);
  EXPECT_NEAR(p.total_weight, weight, 1e-9);
  EXPECT_DOUBLE_EQ(p.centroid_x, x);
  EXPECT_DOUBLE_EQ(p.centroid_y, y);
}

// A page's line holding the text, or "" when it has none.
std::string page_line(const std::string& page, const std::string& text) {
  const size_t at = page.find(text);
  if (at == std::string::npos) return "";
  const size_t start = page.rfind('\n', at) + 1;
  return page.substr(start, page.find('\n', at) - start);
}

// Outlines for the property tests: area and centroid by the shoelace sums, and the
// part of an outline at or below a level (one pass of a half-plane clip).
using Outline = std::vector<std::pair<double, double>>;

struct AreaCentroid {
  double area = 0.0;
  double x = 0.0;
  double y = 0.0;
};

AreaCentroid area_of(const Outline& outline) {
  double a = 0.0, mx = 0.0, my = 0.0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto [x1, y1] = outline[i];
    const auto [x2, y2] = outline[(i + 1) % outline.size()];
    const double cross = x1 * y2 - x2 * y1;
    a += cross;
    mx += (x1 + x2) * cross;
    my += (y1 + y2) * cross;
  }
  if (a == 0.0) return {};
  return {std::abs(a) / 2, mx / (3 * a), my / (3 * a)};
}

Outline below_level(const Outline& outline, double level) {
  Outline kept;
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto [x1, y1] = outline[i];
    const auto [x2, y2] = outline[(i + 1) % outline.size()];
    if (y1 <= level) kept.push_back({x1, y1});
    if ((y1 < level && y2 > level) || (y1 > level && y2 < level)) {
      kept.push_back({x1 + (x2 - x1) * (level - y1) / (y2 - y1), level});
    }
  }
  return kept;
}

// The pages of the two hand examples below (their values are worked there), read line
// by line against the layout of the tables: the footless block and the same block with
// an inclined front wall of no set-back, R.W.L. 4.
const char* const kFootlessWeightPage =
    "BKVV_005.PFM\n"
    "38\n"
    "\n"
    "    《Ｌ型ブロック》 重量の算定\n"
    "   ┌────────┬────────────┬─┬────┬────┬─────┐\n"
    "   │  名        称  │ 形状寸法 (m)           │数│   Ｖ   │   γ   │    Ｗ    │\n"
    "   │                │                        │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │\n"
    "   ├────────┼────────────┼─┼────┼────┼─────┤\n"
    "   │底  版          │ 6.000x10.000x 1.000    │ 1│  60.000│  24.000│  1440.000│\n"
    "   │前  壁          │ 1.000x10.000x 7.000    │ 1│  70.000│  24.000│  1680.000│\n"
    "   │扶  壁    （縦）│ 1.000x 0.500x 7.000    │ 2│   7.000│  24.000│   168.000│\n"
    "   │扶  壁  （三角）│ 4.000x 0.500x 5.000x1/2│ 2│  10.000│  24.000│   240.000│\n"
    "   │扶  壁    （横）│ 4.000x 0.500x 2.000    │ 2│   8.000│  24.000│   192.000│\n"
    "   │垂直ハンチ      │ 0.000x 0.000x 7.000x1/2│ 4│   0.000│  24.000│     0.000│\n"
    "   │水平ハンチ横断側│ 5.000x 0.000x 0.000x1/2│ 4│   0.000│  24.000│     0.000│\n"
    "   │水平ハンチ縦断側│ 0.000x 9.000x 0.000x1/2│ 1│   0.000│  24.000│     0.000│\n"
    "   │隅角部ハンチ    │ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  24.000│     0.000│\n"
    "   ├────────┼────────────┴─┼────┼────┼─────┤\n"
    "   │    小  計      │                            │ 155.000│        │  3720.000│\n"
    "   ├────────┼────────────┬─┼────┼────┼─────┤\n"
    "   │裏込石          │ 5.000x10.000x 4.000    │ 1│ 200.000│  18.000│  3600.000│\n"
    "   │      扶壁   縦 │ 1.000x 0.500x 4.000    │ 2│  -4.000│  18.000│   -72.000│\n"
    "   │      扶壁  三角│ 3.200x 0.500x 4.000x1/2│ 2│  -6.400│  18.000│  -115.200│\n"
    "   │      垂直ハンチ│ 0.000x 0.000x 4.000x1/2│ 4│   0.000│  18.000│     0.000│\n"
    "   ├────────┼────────────┴─┼────┼────┼─────┤\n"
    "   │    小  計      │                            │ 189.600│        │  3412.800│\n"
    "   ├────────┼────────────┬─┼────┼────┼─────┤\n"
    "   │裏込石          │ 5.000x10.000x 3.000    │ 1│ 150.000│  20.000│  3000.000│\n"
    "   │      扶壁   縦 │ 4.200x 0.500x 3.000    │ 2│ -12.600│  20.000│  -252.000│\n"
    "   │      扶壁  三角│ 0.800x 0.500x 1.000x1/2│ 2│  -0.400│  20.000│    -8.000│\n"
    "   │      扶壁   横 │ 0.800x 0.500x 2.000    │ 2│  -1.600│  20.000│   -32.000│\n"
    "   │      垂直ハンチ│ 0.000x 0.000x 3.000x1/2│ 4│   0.000│  20.000│     0.000│\n"
    "   │    水平ハンチ横│ 5.000x 0.000x 0.000x1/2│ 4│   0.000│  20.000│     0.000│\n"
    "   │    水平ハンチ縦│ 0.000x 9.000x 0.000x1/2│ 1│   0.000│  20.000│     0.000│\n"
    "   │    隅角部ハンチ│ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  20.000│     0.000│\n"
    "   ├────────┼────────────┴─┼────┼────┼─────┤\n"
    "   │    小  計      │                            │ 135.400│        │  2708.000│\n"
    "   ├────────┼──────────────┼────┼────┼─────┤\n"
    "   │    合  計      │                            │ 480.000│        │  9840.800│\n"
    "   └────────┴──────────────┴────┴────┴─────┘\n";

const char* const kFootlessCentroidPage =
    "BKVM_005.PFM\n"
    "38\n"
    "\n"
    "    《Ｌ型ブロック》 重心の算定\n"
    "   ┌────────┬─────┬────┬────┬──────┬──────┐\n"
    "   │  名        称  │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │\n"
    "   │                │  Ｗ (kN) │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │底  版          │  1440.000│   3.000│   0.500│    4320.000│     720.000│\n"
    "   │前  壁          │  1680.000│   0.500│   4.500│     840.000│    7560.000│\n"
    "   │扶  壁    （縦）│   168.000│   1.500│   4.500│     252.000│     756.000│\n"
    "   │扶  壁  （三角）│   240.000│   3.333│   4.667│     799.920│    1120.080│\n"
    "   │扶  壁    （横）│   192.000│   4.000│   2.000│     768.000│     384.000│\n"
    "   │垂直ハンチ      │     0.000│   1.000│   4.500│       0.000│       0.000│\n"
    "   │水平ハンチ横断側│     0.000│   3.500│   1.000│       0.000│       0.000│\n"
    "   │水平ハンチ縦断側│     0.000│   1.000│   1.000│       0.000│       0.000│\n"
    "   │隅角部ハンチ    │     0.000│   1.000│   1.000│       0.000│       0.000│\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │    小  計      │  3720.000│*  1.876│*  2.833│    6979.920│   10540.080│\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │裏込石          │  3600.000│   3.500│   6.000│   12600.000│   21600.000│\n"
    "   │      扶壁   縦 │   -72.000│   1.500│   6.000│    -108.000│    -432.000│\n"
    "   │      扶壁  三角│  -115.200│   3.067│   5.333│    -353.318│    -614.362│\n"
    "   │      垂直ハンチ│     0.000│   1.000│   6.000│       0.000│       0.000│\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │    小  計      │  3412.800│*  3.557│*  6.023│   12138.682│   20553.638│\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │裏込石          │  3000.000│   3.500│   2.500│   10500.000│    7500.000│\n"
    "   │      扶壁   縦 │  -252.000│   3.100│   2.500│    -781.200│    -630.000│\n"
    "   │      扶壁  三角│    -8.000│   5.467│   3.333│     -43.736│     -26.664│\n"
    "   │      扶壁   横 │   -32.000│   5.600│   2.000│    -179.200│     -64.000│\n"
    "   │      垂直ハンチ│     0.000│   1.000│   2.500│       0.000│       0.000│\n"
    "   │    水平ハンチ横│     0.000│   3.500│   1.000│       0.000│       0.000│\n"
    "   │    水平ハンチ縦│     0.000│   1.000│   1.000│       0.000│       0.000│\n"
    "   │    隅角部ハンチ│     0.000│   1.000│   1.000│       0.000│       0.000│\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │    小  計      │  2708.000│*  3.507│*  2.503│    9495.864│    6779.336│\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │    合  計      │  9840.800│*  2.908│*  3.849│   28614.466│   37873.054│\n"
    "   └────────┴─────┴────┴────┴──────┴──────┘\n";

const char* const kFootlessBuoyancyPage =
    "FKVV_005.PFM\n"
    "31\n"
    "\n"
    "    《Ｌ型ブロック》 重量の算定\n"
    "   ┌────────┬────────────┬─┬────┬────┬─────┐\n"
    "   │  名        称  │ 形状寸法 (m)           │数│   Ｖ   │ γ－γ'│    Ｗ    │\n"
    "   │                │                        │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │\n"
    "   ├────────┼────────────┼─┼────┼────┼─────┤\n"
    "   │底  版          │ 6.000x10.000x 1.000    │ 1│  60.000│  10.000│   600.000│\n"
    "   │前  壁          │ 1.000x10.000x 3.000    │ 1│  30.000│  10.000│   300.000│\n"
    "   │扶  壁    （縦）│ 4.200x 0.500x 3.000    │ 2│  12.600│  10.000│   126.000│\n"
    "   │扶  壁  （三角）│ 0.800x 0.500x 1.000x1/2│ 2│   0.400│  10.000│     4.000│\n"
    "   │扶  壁    （横）│ 0.800x 0.500x 2.000    │ 2│   1.600│  10.000│    16.000│\n"
    "   │垂直ハンチ      │ 0.000x 0.000x 3.000x1/2│ 4│   0.000│  10.000│     0.000│\n"
    "   │水平ハンチ横断側│ 5.000x 0.000x 0.000x1/2│ 4│   0.000│  10.000│     0.000│\n"
    "   │水平ハンチ縦断側│ 0.000x 9.000x 0.000x1/2│ 1│   0.000│  10.000│     0.000│\n"
    "   │隅角部ハンチ    │ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  10.000│     0.000│\n"
    "   ├────────┼────────────┴─┼────┼────┼─────┤\n"
    "   │    小  計      │                            │ 104.600│        │  1046.000│\n"
    "   ├────────┼────────────┬─┼────┼────┼─────┤\n"
    "   │裏込石          │ 5.000x10.000x 3.000    │ 1│ 150.000│  10.000│  1500.000│\n"
    "   │      扶壁   縦 │ 4.200x 0.500x 3.000    │ 2│ -12.600│  10.000│  -126.000│\n"
    "   │      扶壁  三角│ 0.800x 0.500x 1.000x1/2│ 2│  -0.400│  10.000│    -4.000│\n"
    "   │      扶壁   横 │ 0.800x 0.500x 2.000    │ 2│  -1.600│  10.000│   -16.000│\n"
    "   │      垂直ハンチ│ 0.000x 0.000x 3.000x1/2│ 4│   0.000│  10.000│     0.000│\n"
    "   │    水平ハンチ横│ 5.000x 0.000x 0.000x1/2│ 4│   0.000│  10.000│     0.000│\n"
    "   │    水平ハンチ縦│ 0.000x 9.000x 0.000x1/2│ 1│   0.000│  10.000│     0.000│\n"
    "   │    隅角部ハンチ│ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  10.000│     0.000│\n"
    "   ├────────┼────────────┴─┼────┼────┼─────┤\n"
    "   │    小  計      │                            │ 135.400│        │  1354.000│\n"
    "   ├────────┼──────────────┼────┼────┼─────┤\n"
    "   │    合  計      │                            │ 240.000│        │  2400.000│\n"
    "   └────────┴──────────────┴────┴────┴─────┘\n";

const char* const kInclinedWeightPage =
    "BKVV_005.PFM\n"
    "45\n"
    "\n"
    "    《Ｌ型ブロック》 重量の算定\n"
    "   ┌────────┬────────────┬─┬────┬────┬─────┐\n"
    "   │  名        称  │ 形状寸法 (m)           │数│   Ｖ   │   γ   │    Ｗ    │\n"
    "   │                │                        │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │\n"
    "   ├────────┼────────────┼─┼────┼────┼─────┤\n"
    "   │前  壁  １      │ 1.000x10.000x 6.000    │ 1│  60.000│  24.000│  1440.000│\n"
    "   │前  壁  ２      │ 1.000x10.000x 0.000x1/2│ 1│   0.000│  24.000│     0.000│\n"
    "   │前  壁  ３      │ 1.000x10.000x 1.000x1/2│ 1│   5.000│  24.000│   120.000│\n"
    "   │前  壁  ４      │ 1.000x10.000x 1.000x1/2│ 1│   5.000│  24.000│   120.000│\n"
    "   │底  版          │ 6.000x10.000x 1.000    │ 1│  60.000│  24.000│  1440.000│\n"
    "   │扶  壁  四角    │ 5.000x 0.500x 7.000    │ 2│  35.000│  24.000│   840.000│\n"
    "   │扶  壁  三角１  │ 0.000x 0.500x 7.000x1/2│ 2│   0.000│  24.000│     0.000│\n"
    "   │扶  壁  三角２  │ 0.000x 0.500x 0.000x1/2│ 2│   0.000│  24.000│     0.000│\n"
    "   │ﾊﾝﾁ 前壁/扶壁１ │ 0.000x 0.000x 7.000x1/2│ 4│   0.000│  24.000│     0.000│\n"
    "   │ﾊﾝﾁ 前壁/扶壁２ │ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  24.000│     0.000│\n"
    "   │ﾊﾝﾁ 扶壁/底版１ │ 5.000x 0.000x 0.000x1/2│ 4│   0.000│  24.000│     0.000│\n"
    "   │ﾊﾝﾁ 扶壁/底版２ │ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  24.000│     0.000│\n"
    "   │ﾊﾝﾁ 前壁/底版   │ 0.000x 9.000x 0.000x1/2│ 1│   0.000│  24.000│     0.000│\n"
    "   │ﾊﾝﾁ 隅角部      │ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  24.000│     0.000│\n"
    "   ├────────┼────────────┴─┼────┼────┼─────┤\n"
    "   │    小  計      │                            │ 165.000│        │  3960.000│\n"
    "   ├────────┼────────────┬─┼────┼────┼─────┤\n"
    "   │裏込石          │ 0.000x10.000x 4.000x1/2│ 1│   0.000│  18.000│     0.000│\n"
    "   │裏込石          │ 5.000x10.000x 4.000    │ 1│ 200.000│  18.000│  3600.000│\n"
    "   │      扶壁  三角│ 0.000x 0.500x 4.000x1/2│ 2│   0.000│  18.000│     0.000│\n"
    "   │      扶壁  四角│ 5.000x 0.500x 4.000    │ 2│ -20.000│  18.000│  -360.000│\n"
    "   │    ﾊﾝﾁ前壁/扶壁│ 0.000x 0.000x 4.000x1/2│ 4│   0.000│  18.000│     0.000│\n"
    "   ├────────┼────────────┴─┼────┼────┼─────┤\n"
    "   │    小  計      │                            │ 180.000│        │  3240.000│\n"
    "   ├────────┼────────────┬─┼────┼────┼─────┤\n"
    "   │裏込石          │ 0.000x10.000x 3.000x1/2│ 1│   0.000│  20.000│     0.000│\n"
    "   │裏込石          │ 5.000x10.000x 3.000    │ 1│ 150.000│  20.000│  3000.000│\n"
    "   │      扶壁  三角│ 0.000x 0.500x 3.000x1/2│ 2│   0.000│  20.000│     0.000│\n"
    "   │      扶壁  四角│ 5.000x 0.500x 3.000    │ 2│ -15.000│  20.000│  -300.000│\n"
    "   │    ﾊﾝﾁ前壁/扶壁│ 0.000x 0.000x 3.000x1/2│ 4│   0.000│  20.000│     0.000│\n"
    "   │   ﾊﾝﾁ扶壁/底版1│ 5.000x 0.000x 0.000x1/2│ 4│   0.000│  20.000│     0.000│\n"
    "   │   ﾊﾝﾁ扶壁/底版2│ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  20.000│     0.000│\n"
    "   │    ﾊﾝﾁ前壁/底版│ 0.000x 9.000x 0.000x1/2│ 1│   0.000│  20.000│     0.000│\n"
    "   │       ﾊﾝﾁ隅角部│ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  20.000│     0.000│\n"
    "   ├────────┼────────────┴─┼────┼────┼─────┤\n"
    "   │    小  計      │                            │ 135.000│        │  2700.000│\n"
    "   ├────────┼──────────────┼────┼────┼─────┤\n"
    "   │    合  計      │                            │ 480.000│        │  9900.000│\n"
    "   └────────┴──────────────┴────┴────┴─────┘\n";

const char* const kInclinedCentroidPage =
    "BKVM_005.PFM\n"
    "45\n"
    "\n"
    "    《Ｌ型ブロック》 重心の算定\n"
    "   ┌────────┬─────┬────┬────┬──────┬──────┐\n"
    "   │  名        称  │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │\n"
    "   │                │  Ｗ (kN) │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │前  壁  １      │  1440.000│   0.500│   5.000│     720.000│    7200.000│\n"
    "   │前  壁  ２      │     0.000│   0.333│   8.000│       0.000│       0.000│\n"
    "   │前  壁  ３      │   120.000│   0.333│   1.333│      39.960│     159.960│\n"
    "   │前  壁  ４      │   120.000│   0.667│   1.667│      80.040│     200.040│\n"
    "   │底  版          │  1440.000│   3.000│   0.500│    4320.000│     720.000│\n"
    "   │扶  壁  四角    │   840.000│   3.500│   4.500│    2940.000│    3780.000│\n"
    "   │扶  壁  三角１  │     0.000│   1.000│   3.333│       0.000│       0.000│\n"
    "   │扶  壁  三角２  │     0.000│   1.000│   8.000│       0.000│       0.000│\n"
    "   │ﾊﾝﾁ 前壁/扶壁１ │     0.000│   1.000│   4.500│       0.000│       0.000│\n"
    "   │ﾊﾝﾁ 前壁/扶壁２ │     0.000│   1.000│   8.000│       0.000│       0.000│\n"
    "   │ﾊﾝﾁ 扶壁/底版１ │     0.000│   3.500│   1.000│       0.000│       0.000│\n"
    "   │ﾊﾝﾁ 扶壁/底版２ │     0.000│   1.000│   1.000│       0.000│       0.000│\n"
    "   │ﾊﾝﾁ 前壁/底版   │     0.000│   1.000│   1.000│       0.000│       0.000│\n"
    "   │ﾊﾝﾁ 隅角部      │     0.000│   1.000│   1.000│       0.000│       0.000│\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │    小  計      │  3960.000│*  2.045│*  3.045│    8100.000│   12060.000│\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │裏込石          │     0.000│   1.000│   5.333│       0.000│       0.000│\n"
    "   │裏込石          │  3600.000│   3.500│   6.000│   12600.000│   21600.000│\n"
    "   │      扶壁  三角│     0.000│   1.000│   5.333│       0.000│       0.000│\n"
    "   │      扶壁  四角│  -360.000│   3.500│   6.000│   -1260.000│   -2160.000│\n"
    "   │    ﾊﾝﾁ前壁/扶壁│     0.000│   1.000│   6.000│       0.000│       0.000│\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │    小  計      │  3240.000│*  3.500│*  6.000│   11340.000│   19440.000│\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │裏込石          │     0.000│   1.000│   2.000│       0.000│       0.000│\n"
    "   │裏込石          │  3000.000│   3.500│   2.500│   10500.000│    7500.000│\n"
    "   │      扶壁  三角│     0.000│   1.000│   2.000│       0.000│       0.000│\n"
    "   │      扶壁  四角│  -300.000│   3.500│   2.500│   -1050.000│    -750.000│\n"
    "   │    ﾊﾝﾁ前壁/扶壁│     0.000│   1.000│   2.500│       0.000│       0.000│\n"
    "   │   ﾊﾝﾁ扶壁/底版1│     0.000│   3.500│   1.000│       0.000│       0.000│\n"
    "   │   ﾊﾝﾁ扶壁/底版2│     0.000│   1.000│   1.000│       0.000│       0.000│\n"
    "   │    ﾊﾝﾁ前壁/底版│     0.000│   1.000│   1.000│       0.000│       0.000│\n"
    "   │       ﾊﾝﾁ隅角部│     0.000│   1.000│   1.000│       0.000│       0.000│\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │    小  計      │  2700.000│*  3.500│*  2.500│    9450.000│    6750.000│\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n"
    "   │    合  計      │  9900.000│*  2.918│*  3.864│   28890.000│   38250.000│\n"
    "   └────────┴─────┴────┴────┴──────┴──────┘\n";

const char* const kInclinedBuoyancyPage =
    "FKVV_005.PFM\n"
    "34\n"
    "\n"
    "    《Ｌ型ブロック》 重量の算定\n"
    "   ┌────────┬────────────┬─┬────┬────┬─────┐\n"
    "   │  名        称  │ 形状寸法 (m)           │数│   Ｖ   │ γ－γ'│    Ｗ    │\n"
    "   │                │                        │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │\n"
    "   ├────────┼────────────┼─┼────┼────┼─────┤\n"
    "   │前  壁  １      │ 1.000x10.000x 2.000    │ 1│  20.000│  10.000│   200.000│\n"
    "   │前  壁  ３      │ 1.000x10.000x 1.000x1/2│ 1│   5.000│  10.000│    50.000│\n"
    "   │前  壁  ４      │ 1.000x10.000x 1.000x1/2│ 1│   5.000│  10.000│    50.000│\n"
    "   │底  版          │ 6.000x10.000x 1.000    │ 1│  60.000│  10.000│   600.000│\n"
    "   │扶  壁  四角    │ 5.000x 0.500x 3.000    │ 2│  15.000│  10.000│   150.000│\n"
    "   │扶  壁  三角１  │ 0.000x 0.500x 3.000x1/2│ 2│   0.000│  10.000│     0.000│\n"
    "   │ﾊﾝﾁ 前壁/扶壁１ │ 0.000x 0.000x 3.000x1/2│ 4│   0.000│  10.000│     0.000│\n"
    "   │ﾊﾝﾁ 扶壁/底版１ │ 5.000x 0.000x 0.000x1/2│ 4│   0.000│  10.000│     0.000│\n"
    "   │ﾊﾝﾁ 扶壁/底版２ │ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  10.000│     0.000│\n"
    "   │ﾊﾝﾁ 前壁/底版   │ 0.000x 9.000x 0.000x1/2│ 1│   0.000│  10.000│     0.000│\n"
    "   │ﾊﾝﾁ 隅角部      │ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  10.000│     0.000│\n"
    "   ├────────┼────────────┴─┼────┼────┼─────┤\n"
    "   │    小  計      │                            │ 105.000│        │  1050.000│\n"
    "   ├────────┼────────────┬─┼────┼────┼─────┤\n"
    "   │裏込石          │ 0.000x10.000x 3.000x1/2│ 1│   0.000│  10.000│     0.000│\n"
    "   │裏込石          │ 5.000x10.000x 3.000    │ 1│ 150.000│  10.000│  1500.000│\n"
    "   │      扶壁  三角│ 0.000x 0.500x 3.000x1/2│ 2│   0.000│  10.000│     0.000│\n"
    "   │      扶壁  四角│ 5.000x 0.500x 3.000    │ 2│ -15.000│  10.000│  -150.000│\n"
    "   │    ﾊﾝﾁ前壁/扶壁│ 0.000x 0.000x 3.000x1/2│ 4│   0.000│  10.000│     0.000│\n"
    "   │   ﾊﾝﾁ扶壁/底版1│ 5.000x 0.000x 0.000x1/2│ 4│   0.000│  10.000│     0.000│\n"
    "   │   ﾊﾝﾁ扶壁/底版2│ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  10.000│     0.000│\n"
    "   │    ﾊﾝﾁ前壁/底版│ 0.000x 9.000x 0.000x1/2│ 1│   0.000│  10.000│     0.000│\n"
    "   │       ﾊﾝﾁ隅角部│ 0.000x 0.000x 0.000x1/3│ 4│   0.000│  10.000│     0.000│\n"
    "   ├────────┼────────────┴─┼────┼────┼─────┤\n"
    "   │    小  計      │                            │ 135.000│        │  1350.000│\n"
    "   ├────────┼──────────────┼────┼────┼─────┤\n"
    "   │    合  計      │                            │ 240.000│        │  2400.000│\n"
    "   └────────┴──────────────┴────┴────┴─────┘\n";

// The hand examples: the block with each table's pages and totals at R.W.L. 4.
struct HandExample {
  const char* name;
  int sub_type;
  const char* weight_page;
  const char* centroid_page;
  const char* buoyancy_page;
  double weight[4];    // ΣV, ΣW, x̄, ȳ
  double buoyancy[4];  // the same of the buoyancy
  friend void PrintTo(const HandExample& c, std::ostream* os) { *os << c.name; }
};

const HandExample kHandExamples[] = {
    // The footless block in weight mode with R.W.L. 4, worked by hand (local = absolute):
    //   slab 6 x 10 x 1 = 60 at (3, 0.5); front wall 1 x 10 x 7 = 70 at (0.5, 4.5); vertical
    //   part 1 x 0.5 x 7 x 2 = 7 at (1.5, 4.5); sloping part 4 x 0.5 x 5 / 2 x 2 = 10 at
    //   (1 + 1 + 4/3, 1 + 2 + 5/3); heel part 4 x 0.5 x 2 x 2 = 8 at (4, 2): 155 m3 with γ 24,
    //   3720 kN.
    //   The layer, cut at 4: 8 ... 4 with γt 18, counterfort widths 1 and 0.8 x 4 + 1 = 4.2:
    //   fill 5 x 10 x 4 = 200, vertical part -1 x 0.5 x 4 x 2 = -4, sloping part -3.2 x 0.5 x
    //   4 / 2 x 2 = -6.4: 189.6 m3, 3412.8 kN; 4 ... 1 with γsat 20, widths 4.2 and 5 (capped),
    //   1 m above and 2 m below the heel top 3: fill 150, vertical part -12.6, sloping part
    //   -0.8 x 0.5 x 1 / 2 x 2 = -0.4, heel part -0.8 x 0.5 x 2 x 2 = -1.6: 135.4 m3, 2708 kN.
    //   ΣV 480 (= B x L x H), ΣW 9840.8, ΣW·x 28614.466 / 9840.8 = 2.908, ΣW·y 37873.054 /
    //   9840.8 = 3.849. The haunch rows (C = 0) are printed with volume 0.
    // In buoyancy mode (γ - γ' = γsat - γ' = 10) the counterfort is cut at 4: w = 0.8 x 4 + 1
    //   = 4.2, r = 0.8, c = 1, h = 2; members 60 + 30 + 12.6 + 0.4 + 1.6 = 104.6 m3 and the
    //   lower layer part 135.4 m3: 2400 kN (B x L x 4 x 10) at (3, 2).
    {"Footless",
     4,
     kFootlessWeightPage,
     kFootlessCentroidPage,
     kFootlessBuoyancyPage,
     {480.0, 9840.8, 2.908, 3.849},
     {240.0, 2400.0, 3.0, 2.0}},
    // The same block with an inclined front wall of no set-back (θ = 0, Hv 2), by hand:
    //   front wall 1 from Hv 2 to 8: 1 x 10 x 6 = 60 at the middle of P1 (0, 2) and P3 (1, 8),
    //   (0.5, 5); the two triangles of the wall between the slab and Hv, 1 x 10 x 1 / 2 = 5
    //   each at (1/3, 1 + 1/3) and (2/3, 1 + 2/3); slab 60; the counterfort from the back face
    //   1 to the back edge 6 over 7 m: 5 x 0.5 x 7 x 2 = 35 at (3.5, 4.5): 165 m3, 3960 kN.
    //   The layer from the counterfort top 8 to the slab top 1, cut at 4: fill 5 x 10 x 4 =
    //   200 less the counterfort 5 x 0.5 x 4 x 2 = 20 (γt 18, 3240 kN), then 150 - 15 (γsat
    //   20, 2700 kN). ΣW 9900, ΣV 480; ΣW·x 28890 / 9900 = 2.918, ΣW·y 38250 / 9900 = 3.864.
    //   The wedge rows along the vertical back face have no width; rows with count 0 (the
    //   chamfer, m = 0) are left off.
    // Buoyancy at 4, in the inclined part of the front face: the wall piece 1 reaches from 2
    //   to 4 (20 m3), the pieces above the counterfort top are left off (row 2); with the
    //   slab, the lower wall 10 and the counterfort 5 x 0.5 x 3 x 2 = 15: 105 m3, the fill
    //   135 m3: 2400 kN at (3, 2).
    {"InclinedFrontWall",
     3,
     kInclinedWeightPage,
     kInclinedCentroidPage,
     kInclinedBuoyancyPage,
     {480.0, 9900.0, 2.918, 3.864},
     {240.0, 2400.0, 3.0, 2.0}},
};

class LBlockHandExamples : public ::testing::TestWithParam<HandExample> {};

// The parts hold the whole length L: the vertical load takes ΣW / 10 per metre.
TEST_P(LBlockHandExamples, GiveTheirPagesByteExact) {
  const HandExample& c = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(4.0);
  set_lblock(5, c.sub_type);
  EXPECT_EQ(lblock_tables(5, PieceTableMode::kWeight), 0);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  BKVV_005.PFM\n$0  BKVM_005.PFM\n");
  EXPECT_EQ(testing_support::read_bytes("BKVV_005.PFM"), crlf(c.weight_page));
  EXPECT_EQ(testing_support::read_bytes("BKVM_005.PFM"), crlf(c.centroid_page));
  const double* w = c.weight;
  expect_part(5, PieceTableMode::kWeight, w[0], w[1], w[2], w[3]);
  EXPECT_EQ(lblock_tables(5, PieceTableMode::kBuoyancy), 0);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  FKVV_005.PFM\n$0  FKVM_005.PFM\n");
  EXPECT_EQ(testing_support::read_bytes("FKVV_005.PFM"), crlf(c.buoyancy_page));
  const double* f = c.buoyancy;
  expect_part(5, PieceTableMode::kBuoyancy, f[0], f[1], f[2], f[3]);
}
INSTANTIATE_TEST_SUITE_P(RwlFour, LBlockHandExamples, ::testing::ValuesIn(kHandExamples),
                         [](const auto& info) { return std::string(info.param.name); });

// The dump of a buoyancy call on a block with a vertical front face (θ = 0), haunches
// C 0.5 and a chamfer Bk 1, Hk 2, R.W.L. 6.5 above the chamfer foot 8 - 2 = 6. Points by
// hand: P3 (1, 8), P4 (1.5, 8), P9 (1, 1.5), P10 (1.5, 1), P11 (1, 1), P12 (1.5, 1.5),
// P15 (5, 8), P16 (6, 6); the water crosses the front face at (0, 6.5), the back face at
// (1, 6.5), the haunch line at (1.5, 6.5), the back edge at (6, 6.5) and the chamfer at
// (5 + 1.5 / 2, 6.5). Cut: s1 = 6.5 - 2 = 4.5, hc = 5.5, bt1 = 0, bc = 5, Bk = 6 - 5.75
// = 0.25, Hk = 0.5; bh1 = 6 - 1.5, bh3 = 0.5, Lh = 10 - 2 x (1 + 0.5) = 7.
TEST(LBlockTables, InclinedBlockDumpsItsSectionAndMemberRows) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(6.5);
  set_lblock(5, 3);
  datalib::WallBlock& b = design.blocks[5];
  b.wh[3] = 2;
  b.wb[3] = 1;
  b.ws[0] = 0.5;
  lblock_tables(5, PieceTableMode::kWeight);  // the dump is written anew by every call
  EXPECT_EQ(lblock_tables(5, PieceTableMode::kBuoyancy), 0);
  std::string points;
  const double xy[25][2] = {{0, 0},      {0, 2}, {0, 8},   {1, 8},   {1.5, 8}, {6, 8},     {6, 1.5},
                            {6, 1},      {6, 0}, {1, 1.5}, {1.5, 1}, {1, 1},   {1.5, 1.5}, {0, 8},
                            {1, 8},      {5, 8}, {6, 6},   {0, 6.5}, {1, 6.5}, {1.5, 6.5}, {6, 6.5},
                            {5.75, 6.5}, {0, 0}, {0, 0},   {0, 0}};
  char line[128];
  for (int k = 0; k < 25; ++k) {
    std::snprintf(line, sizeof line, "%d,%1.10f,%1.10f\n", k, xy[k][0], xy[k][1]);
    points += line;
  }
  const std::string expected =
      ",xdmy,ydmy\n" + points +
      "\n"
      ",wh[i],wb[i],wl[i],ws[i]\n"
      "0,8.0000000000,6.0000000000,10.0000000000,0.5000000000\n"
      "1,1.0000000000,1.0000000000,0.5000000000,0.0000000000\n"
      "2,2.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "3,6.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "4,0.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "5,0.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "6,0.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "7,0.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "8,0.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "9,0.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "10,0.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "11,0.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "12,0.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "13,0.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "14,0.0000000000,0.0000000000,0.0000000000,0.0000000000\n"
      "\n"
      "名称,B,L,H,係数,個数,V,X,Y\n"
      // Front wall 1 from P1 to P18, centroid their middle (0.5, 4.25); the pieces above
      // the counterfort top (rows 2, 8, 12) count 0.
      "前  壁  １      ,1.0000000000,10.0000000000,4.5000000000,1,1,,0.5000000000,4.2500000000\n"
      "前  壁  ２      ,1.0000000000,10.0000000000,0.0000000000,2,0,,0.3333333333,8.0000000000\n"
      "前  壁  ３      ,1.0000000000,10.0000000000,1.0000000000,2,1,,0.3333333333,1.3333333333\n"
      "前  壁  ４      ,1.0000000000,10.0000000000,1.0000000000,2,1,,0.6666666667,1.6666666667\n"
      "底  版          ,6.0000000000,10.0000000000,1.0000000000,1,1,,3.0000000000,0.5000000000\n"
      // The counterfort rectangle from the back face 1 to the chamfer 6 - 0.25: 4.75 wide
      // at 1 + 4.75 / 2; the chamfer triangle 0.25 x 0.5 over the rectangle 0.25 x 5 below
      // the chamfer foot.
      "扶  壁  四角    ,4.7500000000,0.5000000000,5.5000000000,1,2,,3.3750000000,3.7500000000\n"
      "扶  壁  三角１  ,0.0000000000,0.5000000000,5.5000000000,2,2,,1.0000000000,2.8333333333\n"
      "扶  壁  三角２  ,0.5000000000,0.5000000000,0.0000000000,2,0,,1.1666666667,8.0000000000\n"
      "扶  壁  三角３  ,0.2500000000,0.5000000000,0.5000000000,2,2,,5.8333333333,6.1666666667\n"
      "扶  壁  四角２  ,0.2500000000,0.5000000000,5.0000000000,1,2,,5.8750000000,3.5000000000\n"
      "ﾊﾝﾁ 前壁/扶壁１ ,0.5000000000,0.5000000000,5.5000000000,2,4,,1.1666666667,3.7500000000\n"
      "ﾊﾝﾁ 前壁/扶壁２ ,0.5000000000,0.5000000000,0.0000000000,3,0,,1.1250000000,8.0000000000\n"
      "ﾊﾝﾁ 扶壁/底版１ ,4.5000000000,0.5000000000,0.5000000000,2,4,,3.7500000000,1.1666666667\n"
      "ﾊﾝﾁ 扶壁/底版２ ,0.0000000000,0.5000000000,0.5000000000,3,4,,1.5000000000,1.1250000000\n"
      "ﾊﾝﾁ 前壁/底版   ,0.5000000000,7.0000000000,0.5000000000,2,1,,1.1666666667,1.1666666667\n"
      "ﾊﾝﾁ 隅角部      ,0.5000000000,0.5000000000,0.5000000000,3,4,,1.3125000000,1.1875000000\n"
      "    小  計,0.0000000000,0.0000000000,0.0000000000,0,1,,0.0000000000,0.0000000000\n";
  EXPECT_EQ(testing_support::read_bytes("CHECK_L.CSV"), crlf(expected));
}

// A block with haunches and footings for the property tests, at the origin (2, -3):
// H 8, Ts 1, Hr (given), Tf 0.5; B 6, Tw 1, Bc (given), Bf 1.5 (0 without a footing);
// L 10, Tc 0.5, n 2; C 0.3, Cf 0.4; γ 24, γ' 14; the layers given from the top, each
// with γsat 20, γt 17, γ' 10. Every buoyancy unit weight is 10.
void set_haunched_lblock(int block, int sub_type, double bc, double hr,
                         const std::vector<double>& layers) {
  datalib::WallBlock& b = start_lblock(block, sub_type, "扶壁式", 2, -3);
  b.wh = {8, 1, hr, 0.5};
  b.wb = {6, 1, bc, sub_type == 4 ? 0.0 : 1.5};
  b.ws = {0.3, 0.4, 0, 0};
  for (size_t k = 0; k < layers.size(); ++k) {
    weight_fixtures::add_filling_layer(block, "中詰" + std::to_string(k + 1), layers[k], 20, 17,
                                       10);
  }
}

// The section of that block (local): footing with its haunch, base slab, front wall and
// the box behind it up to the top, which the members and the filling fill together.
Outline haunched_section(int sub_type) {
  switch (sub_type) {
    case 1:  // the haunch Cf x Cf against the slab's front face
      return {{0, 0}, {0, 0.5}, {1.1, 0.5}, {1.5, 0.9}, {1.5, 8}, {7.5, 8}, {7.5, 0}};
    case 2:  // the haunch over the whole footing width
      return {{0, 0}, {0, 0.5}, {1.5, 0.9}, {1.5, 8}, {7.5, 8}, {7.5, 0}};
    default:
      return {{0, 0}, {0, 8}, {6, 8}, {6, 0}};
  }
}

struct CounterfortCase {
  const char* name;
  int sub_type;
  double bc;
  double hr;
  std::vector<double> layers;
  double depth;  // R.W.L. above the block bottom
  friend void PrintTo(const CounterfortCase& c, std::ostream* os) { *os << c.name; }
};

class CounterfortBlockSections : public ::testing::TestWithParam<CounterfortCase> {};

// With every buoyancy unit weight 10 the buoyancy is 10 times the section below R.W.L.
// over L, and the weight table's volume is the whole section over L: the members and
// the fill less the concrete inside it make up the section exactly once (a haunch
// deducted twice, a front wall counted above the top, or a footing haunch counted
// whole or not at all where the water cuts it, shows as a difference).
TEST_P(CounterfortBlockSections, BuoyancyIsTheSectionBelowTheWaterAndVolumeTheWholeSection) {
  const CounterfortCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-3 + c.depth);
  set_haunched_lblock(4, c.sub_type, c.bc, c.hr, c.layers);
  EXPECT_EQ(lblock_tables(4, PieceTableMode::kWeight), 0);
  EXPECT_NEAR(part_of(4, PieceTableMode::kWeight).total_volume,
              10 * area_of(haunched_section(c.sub_type)).area, 0.002);
  EXPECT_EQ(lblock_tables(4, PieceTableMode::kBuoyancy), 0);
  const double below = 10 * area_of(below_level(haunched_section(c.sub_type), c.depth)).area;
  EXPECT_NEAR(part_of(4, PieceTableMode::kBuoyancy).total_volume, below, 0.002);
  EXPECT_NEAR(part_of(4, PieceTableMode::kBuoyancy).total_weight, 10 * below, 0.02);
}

const CounterfortCase kCounterfortCases[] = {
    {"AboveTheTop", 1, 1, 2, {7}, 9},
    {"InTheSlopingPart", 1, 1, 2, {7}, 5.5},
    {"InTheHeelPart", 2, 1, 2, {7}, 2.2},
    {"WithinCOfTheSlab", 2, 1, 2, {7}, 1.2},
    {"InsideTheSlab", 4, 1, 2, {7}, 0.6},
    {"InsideTheSlabBelowTheFootingHaunch", 1, 1, 2, {7}, 0.7},
    {"InsideTheSlabAboveTheFootingHaunch", 2, 1, 2, {7}, 0.95},
    {"ThinBottomLayerWithinC", 1, 1, 2, {4, 2.85, 0.15}, 5.5},
    {"LayersSplitAtTheWater", 2, 1, 2, {3, 2.5, 1.5}, 2.5},
    {"NoSlopingPart", 1, 1, 7, {3, 4}, 4},
    {"NoSlopingPartAboveTheTop", 4, 1, 7, {7}, 8.5},
    {"CounterfortWithoutSlopingWidthAboveTheTop", 1, 5, 2, {7}, 9},
    {"CounterfortWithoutSlopingWidthInTheHeel", 2, 5, 2, {7}, 2.5},
};
INSTANTIATE_TEST_SUITE_P(WaterLevels, CounterfortBlockSections,
                         ::testing::ValuesIn(kCounterfortCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The block of a horizontal footing at (0, -8): H 8, Ts 1, Hr 2, Tf (given); B 6, Tw
// 0.8, Bc 1.2, Bf 1.5; L 10, Tc 0.5, n 2 (spacing 5); C 0.5, Cf 0.5; γ 24, γ' 14; one
// layer "裏込石" 7 m from the top to the slab (γsat 20, γt 18, γ' 10). Every buoyancy
// unit weight is 10. Local x0 = 2.3, Bt = 4, Ht = 5; the footing haunch stands on the
// footing from Tf to Tf + 0.5 against the front wall (x 1.0 ... 1.5).
void set_footed_lblock(int block, double tf) {
  datalib::WallBlock& b = start_lblock(block, 1, "扶壁式", 0, -8);
  b.wh = {8, 1, 2, tf};
  b.wb = {6, 0.8, 1.2, 1.5};
  b.wl = {10, 0.5, 5, 0};
  b.ws = {0.5, 0.5, 0, 0};
  weight_fixtures::add_filling_layer(block, "裏込石", 7, 20, 18, 10);
}

struct FootingBuoyancyCase {
  const char* name;
  double tf;
  double water;
  double volume;  // of the section below the water, by hand; the weight is 10 times it
  friend void PrintTo(const FootingBuoyancyCase& c, std::ostream* os) { *os << c.name; }
};

class FootingBelowTheWater : public ::testing::TestWithParam<FootingBuoyancyCase> {};

// The footing and its haunch float as far as they lie below R.W.L., as the rest of the
// block does; the fill and the members above the slab top lie above the water.
TEST_P(FootingBelowTheWater, FloatsAsFarAsItLiesBelowTheWater) {
  const FootingBuoyancyCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(c.water);
  set_footed_lblock(4, c.tf);
  EXPECT_EQ(lblock_tables(4, PieceTableMode::kBuoyancy), 0);
  const wallcalc::WeightPart& f = part_of(4, PieceTableMode::kBuoyancy);
  EXPECT_NEAR(f.total_volume, c.volume, 1e-9);
  EXPECT_NEAR(f.total_weight, 10 * c.volume, 1e-9);
}

const FootingBuoyancyCase kFootingBuoyancyCases[] = {
    // R.W.L. -7.0 at the slab top (1.0 up): slab 6 x 10 x 1 = 60, footing 1.5 x 10 x 0.8
    // = 12 and the footing haunch from 0.8 to 1.0, its width falling from 0.5 to 0.3:
    // (0.5 + 0.3) / 2 x 0.2 x 10 = 0.8 (its whole 1.25 less the part above, 0.5 x 0.3 /
    // 2 x 10 = 0.45). 72.8 m3, 728 kN.
    {"WaterAtTheSlabTop", 0.8, -7.0, 72.8},
    // R.W.L. -7.1, inside the slab (0.9 up) above the footing: slab 6 x 10 x 0.9 = 54,
    // footing 12 and the haunch from 0.8 to 0.9, 0.5 to 0.4 wide: 0.45 x 0.1 x 10 =
    // 0.45. 66.45 m3, 664.5 kN.
    {"WaterInTheSlabAboveTheFooting", 0.8, -7.1, 66.45},
    // A footing 1.4 thick over the slab 1.0, R.W.L. at the slab top: the footing counts
    // up to the water, 1.5 x 10 x 1.0 = 15, and its haunch (from 1.4 up) not at all.
    // 60 + 15 = 75 m3, 750 kN.
    {"FootingThickerThanTheSlab", 1.4, -7.0, 75.0},
};
INSTANTIATE_TEST_SUITE_P(WaterLevels, FootingBelowTheWater,
                         ::testing::ValuesIn(kFootingBuoyancyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The V and W of the subtotal rows of a volume and weight page, in order: the third
// and the fifth column of "│    小  計      │ ... │V│ ... │W│".
struct Subtotal {
  double volume = 0.0;
  double weight = 0.0;
};
std::vector<Subtotal> subtotals_of(const std::string& page) {
  std::vector<Subtotal> subtotals;
  const std::string bar = "│";
  for (size_t at = page.find("│    小  計      │"); at != std::string::npos;
       at = page.find("│    小  計      │", at + 1)) {
    std::vector<std::string> columns;
    const std::string line = page.substr(at, page.find('\n', at) - at);
    for (size_t from = bar.size(), to; (to = line.find(bar, from)) != std::string::npos;
         from = to + bar.size()) {
      columns.push_back(line.substr(from, to - from));
    }
    subtotals.push_back({std::stod(columns.at(2)), std::stod(columns.at(4))});
  }
  return subtotals;
}

// R.W.L. -6.8 cuts the layer 0.2 above the slab top, within the haunch leg C: the
// haunches on the slab displace moist fill above the water and saturated fill below
// it. The fill by hand, per level over L = 10: the gross box 5.2 x 10 = 52 m2 less the
// counterforts (vertical part 1.2, heel 4 up to the heel top 3.0, the sloping part
// above it) and the vertical haunches 4 x 0.5 x 0.5 / 2 = 0.5:
//   above the water (1.2 ... 8, γt 18): 52 x 6.8 = 353.6 less the vertical parts 1.2 x
//   0.5 x 6.8 x 2 = 8.16, the sloping parts 4 x 5 / 2 x 0.5 x 2 = 10, the heels 4 x 1.8
//   x 0.5 x 2 = 7.2, the vertical haunches 3.4 and the haunches on the slab above the
//   water, whose legs 0.3 are 0.6 of C: 0.36 of 4.7 x 0.5 x 0.5 / 2 x 4 = 2.35 (0.846),
//   0.36 of 0.5 x 7 x 0.5 / 2 = 0.875 (0.315), 0.216 of 4 x 0.5^3 / 3 = 1/6 (0.036),
//   1.197 m3: 323.643 m3, 5825.574 kN;
//   below it (1.0 ... 1.2, γsat 20): 52 x 0.2 = 10.4 less 0.24, 0.8, 0.1 and the rest of
//   the haunches, 3.391667 - 1.197 = 2.194667: 7.065333 m3, 141.306667 kN.
// 5966.881 kN, with the concrete (162.541667 m3 x 24 = 3901.000 kN) 9867.881 kN. The
// table rounds every row's volume to 0.001 m3: the corner haunches' 1/6 m3 counts 0.167
// (in the members 3901.008 kN) and the fill comes to 5966.874, the table to 9867.882;
// deducted at γsat alone the haunches would give 5964.480.
TEST(LBlockTables, HaunchesOnTheSlabDisplaceMoistFillAboveTheWater) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-6.8);
  set_footed_lblock(4, 0.8);
  EXPECT_EQ(lblock_tables(4, PieceTableMode::kWeight), 0);
  const std::vector<Subtotal> subtotals = subtotals_of(text_of("BKVV_004.PFM"));
  ASSERT_EQ(subtotals.size(), 3u);
  EXPECT_NEAR(subtotals[1].weight, 5825.574, 0.01);
  EXPECT_NEAR(subtotals[2].weight, 141.307, 0.01);
  EXPECT_NEAR(subtotals[1].weight + subtotals[2].weight, 5966.881, 0.01);
  EXPECT_NEAR(part_of(4, PieceTableMode::kWeight).total_weight, 9867.881, 0.01);
}

// The same with an inclined front wall of no set-back (H 8, Ts 1, Hv 2; B 6, Tw 1; C
// 0.5; one layer 7 m from the counterfort top 8 to the slab, 20 / 18 / 10) and R.W.L.
// 1.2. By hand, per level: the box behind the back face 5 x 10 = 50 m2 less the
// counterforts 5 x 0.5 x 2 = 5 and the haunches along the back face 0.5 x 0.5 / 2 x 4 =
// 0.5, 44.5 m2; the haunches on the slab 4.5 x 0.5 x 0.5 / 2 x 4 = 2.25, 0.5 x 7 x 0.5 /
// 2 = 0.875 and 0.5^3 / 3 x 4 = 1/6, of which 0.36, 0.36 and 0.216 stand above the
// water (0.81 + 0.315 + 0.036 = 1.161 m3): above it 44.5 x 6.8 - 1.161 = 301.439 m3 x 18
// = 5425.902 kN, below it 44.5 x 0.2 - 2.130667 = 6.769333 m3 x 20 = 135.387 kN.
TEST(LBlockTables, InclinedWallHaunchesOnTheSlabDisplaceMoistFillAboveTheWater) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(1.2);
  set_lblock(5, 3);
  design.blocks[5].ws[0] = 0.5;
  EXPECT_EQ(lblock_tables(5, PieceTableMode::kWeight), 0);
  const std::vector<Subtotal> subtotals = subtotals_of(text_of("BKVV_005.PFM"));
  ASSERT_EQ(subtotals.size(), 3u);
  EXPECT_NEAR(subtotals[1].weight, 5425.902, 0.01);
  EXPECT_NEAR(subtotals[2].weight, 135.387, 0.01);
}

// With one unit weight for concrete and fill, above and below the water, the block's
// centroid is the centroid of its section.
TEST(LBlockTables, EqualUnitWeightsPutTheCentroidAtTheSectionCentroid) {
  for (int sub_type : {1, 2, 4}) {
    testing_support::ScratchDirectory dir;
    weight_fixtures::reset_weight_state(2.5);
    set_haunched_lblock(4, sub_type, 1, 2, {4, 2.85, 0.15});
    datalib::WallBlock& b = design.blocks[4];
    b.unit_weight = 20;
    for (int k = 0; k < b.layer_count; ++k) b.layer_weight_above[k] = 20;
    lblock_tables(4, PieceTableMode::kWeight);
    const AreaCentroid section = area_of(haunched_section(sub_type));
    const wallcalc::WeightPart& w = part_of(4, PieceTableMode::kWeight);
    EXPECT_NEAR(w.total_weight, 200 * section.area, 0.02) << sub_type;
    EXPECT_NEAR(w.centroid_x, 2 + section.x, 0.0015) << sub_type;
    EXPECT_NEAR(w.centroid_y, -3 + section.y, 0.0015) << sub_type;
  }
}

// The block with an inclined front wall for the property tests, at the origin (2, -3):
// H 8, Ts 1, Hv 2.5, Hk 1.5; B 6, Tw 1, Bs (given), Bk 0.8; L 10, Tc 0.5, n 2; C (given);
// γ 24, γ' 14; layers 3, 2 and 2 m (the last ends at the slab top), each γsat 20, γt 17,
// γ' 10.
void set_inclined_lblock(int block, double bs, double c) {
  datalib::WallBlock& b = start_lblock(block, 3, "前壁傾斜", 2, -3);
  b.wh = {8, 1, 2.5, 1.5};
  b.wb = {6, 1, bs, 0.8};
  b.ws = {c, 0, 0, 0};
  for (double t : {3.0, 2.0, 2.0}) weight_fixtures::add_filling_layer(block, "裏込", t, 20, 17, 10);
}

// Its section up to the counterfort top (local): toe, foot of the inclined face, top of
// the front face, top of the back face P3, the back face at the counterfort top P14,
// the back edge at that level and the heel. The faces lean by θ = atan(Bs / 5.5); the
// back face lies Tw square to the front face, the counterfort top C further back.
Outline inclined_section_outline(double bs, double c) {
  const double theta = std::atan2(bs, 5.5);
  const double s = std::sin(theta), k = std::cos(theta);
  const std::pair<double, double> p3{bs + k, 8 - s};
  const double top = 8 - (1 + c) * s;
  const std::pair<double, double> p14{p3.first - (p3.second - top) * std::tan(theta), top};
  return {{0, 0}, {0, 2.5}, {bs, 8}, p3, p14, {6, top}, {6, 0}};
}

// The inclined block's volumes come from B, L and H each rounded to 0.001 first: up to
// 0.0005 x L x H off per row, some 0.03 m3 over the block (exact dimensions meet the
// section within 0.005).
TEST(LBlockTables, InclinedWeightTableIsTheWholeSection) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(0.5);
  // A leaning face without haunches: every piece lies below the counterfort top, so
  // with one unit weight the table is the section and its centroid.
  set_inclined_lblock(6, 1.2, 0);
  datalib::WallBlock& b = design.blocks[6];
  b.unit_weight = 20;
  for (int k = 0; k < b.layer_count; ++k) b.layer_weight_above[k] = 20;
  lblock_tables(6, PieceTableMode::kWeight);
  const AreaCentroid section = area_of(inclined_section_outline(1.2, 0));
  const wallcalc::WeightPart& w = part_of(6, PieceTableMode::kWeight);
  EXPECT_NEAR(w.total_volume, 10 * section.area, 0.05);
  EXPECT_NEAR(w.centroid_x, 2 + section.x, 0.003);
  EXPECT_NEAR(w.centroid_y, -3 + section.y, 0.003);
  // A vertical face with haunches: the haunches on the slab and along the back face are
  // taken off the filling again.
  set_inclined_lblock(6, 0, 0.4);
  lblock_tables(6, PieceTableMode::kWeight);
  EXPECT_NEAR(part_of(6, PieceTableMode::kWeight).total_volume,
              10 * area_of(inclined_section_outline(0, 0.4)).area, 0.01);
}

class InclinedBlockBuoyancy : public ::testing::TestWithParam<double> {};

// The leaning block with haunches and chamfer: with every buoyancy unit weight 10 the
// buoyancy is 10 times the section below R.W.L. over L, with the water inside the slab,
// below the inclined face, in it below and above the chamfer foot (6.20), and above the
// block.
TEST_P(InclinedBlockBuoyancy, IsTheSectionBelowTheWater) {
  const double depth = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-3 + depth);
  set_inclined_lblock(6, 1.2, depth > 8 ? 0.0 : 0.4);
  EXPECT_EQ(lblock_tables(6, PieceTableMode::kBuoyancy), 0);
  const Outline outline = inclined_section_outline(1.2, depth > 8 ? 0.0 : 0.4);
  const double below = 10 * area_of(below_level(outline, depth)).area;
  EXPECT_NEAR(part_of(6, PieceTableMode::kBuoyancy).total_volume, below, 0.05);
  EXPECT_NEAR(part_of(6, PieceTableMode::kBuoyancy).total_weight, 10 * below, 0.5);
}
// 7.701568 is the counterfort top P4.y = 8 - (Tw + C) sin θ = 8 - 1.4 x 1.2 / 5.629387:
// the water there leaves the wall above it and the tops of the counterforts and of
// their haunches dry.
INSTANTIATE_TEST_SUITE_P(WaterLevels, InclinedBlockBuoyancy,
                         ::testing::Values(0.6, 1.8, 4.5, 6.8,
                                           8 - 1.4 * std::sin(std::atan2(1.2, 5.5)), 9.0));

// The block of an inclined front wall with a chamfer at (0, 0): H 8, Ts 1, Hv 2, Hk 1; B
// 6, Tw 1, Bs 0.6, Bk 1; L 10, Tc 0.5, n 2; C 0.5; layers 3.0 (20 / 18 / 10) and 3.8 (19
// / 17 / 9). R.W.L. at the counterfort top P4.y = 8 - 1.5 sin θ = 7.850744 (θ =
// atan(0.6 / 6), sin θ 0.0995037, cos θ 0.9950372), worked by hand from the section below
// it, per metre of length and then over L:
//   slab 6 x 1 = 6; the front wall between the slab and Hv, from x 0 to the back face
//   (0.904950 at the slab top, Tw / cos θ = 1.004988 at Hv): 0.954969; above Hv to the
//   water, Tw / cos θ wide: 1.004988 x 5.850744 = 5.879926; together 12.834895 m2, x 10
//   = 128.348950 m3;
//   the counterforts from the back face (0.904950 ... 1.590025) to the back edge 6 over
//   6.850744 m, less the chamfer 1 x 1 / 2: 32.558252 - 0.5 = 32.058252 m2 x 0.5 x 2 =
//   32.058252 m3; the haunches along the back face, 0.502494 (C / cos θ) x 0.5 / 2 x
//   6.850744 x 4 = 3.442461 m3;
//   the haunches on the slab whole: 4.542519 x 0.5 x 0.5 / 2 x 4 = 2.271259, 0.05 x 0.5
//   x 0.5 / 3 x 4 = 0.016667, 0.502494 x 7 x 0.5 / 2 = 0.879365, 0.502494 x 0.5 x 0.5 /
//   3 x 4 = 0.167498: 3.334788 m3.
// 167.184 m3 of members below the water (a slice-by-slice sum of the section gives the
// same); the table, from B, L and H rounded to 0.001 (the haunch's 0.502494 counts
// 0.502), 167.182. Counted up to P3.y with the tops above P4.y it would be 167.711.
TEST(LBlockTables, InclinedWallWaterAtTheCounterfortTopLeavesTheTopsDry) {
  testing_support::ScratchDirectory dir;
  const double p4y = 8 - 1.5 * std::sin(std::atan2(0.6, 6.0));
  weight_fixtures::reset_weight_state(p4y);
  datalib::WallBlock& b = start_lblock(5, 3, "前壁傾斜", 0, 0);
  b.wh = {8, 1, 2, 1};
  b.wb = {6, 1, 0.6, 1};
  b.ws = {0.5, 0, 0, 0};
  weight_fixtures::add_filling_layer(5, "裏込", 3.0, 20, 18, 10);
  weight_fixtures::add_filling_layer(5, "裏込", 3.8, 19, 17, 9);
  EXPECT_EQ(lblock_tables(5, PieceTableMode::kBuoyancy), 0);
  const std::string page = text_of("FKVV_005.PFM");
  const std::vector<Subtotal> subtotals = subtotals_of(page);
  ASSERT_EQ(subtotals.size(), 3u);
  EXPECT_NEAR(subtotals[0].volume, 167.184, 0.005);
  for (const char* above : {"│前  壁  ２      │", "│扶  壁  三角２  │", "│ﾊﾝﾁ 前壁/扶壁２ │"}) {
    EXPECT_EQ(page.find(above), std::string::npos) << above;
  }
}

// Walls with an inclined front wall for the slice tests, at the origin (3, -8): γ 24,
// γ' 14, n 2, L 10, Tc 0.5; the layers from the counterfort top P4.y down, each its
// stored thickness, γsat, γt and γ'.
struct InclinedWall {
  std::array<double, 4> wh;  // H, Ts, Hv, Hk
  std::array<double, 4> wb;  // B, Tw, Bs, Bk
  double c;
  std::vector<std::array<double, 4>> layers;
};

// The chamfered wall of the earlier hand example (θ = atan(0.6 / 6), P4.y = 7.850744)
// whose first two layers already reach 0.65 below the slab top: 3.0 + 4.5 from P4.y
// ends at 0.350744. The second layer ends at the slab top, and the third has nothing
// left.
const InclinedWall kLayersPastTheSlab = {
    {8, 1, 2, 1}, {6, 1, 0.6, 1}, 0.5, {{3.0, 20, 18, 10}, {4.5, 19, 17, 9}, {1.0, 18, 16, 8}}};

// A wall leaning by θ = atan(1.2 / 6) with Tw 1.2 and C 0.6: the front wall's top
// triangle stands from the top of its back face P3.y = 8 - 1.2 sin θ = 7.764661 up to
// the block top, the tops of the counterforts and of their haunches from P4.y = 8 - 1.8
// sin θ = 7.646991 up to P3.y.
const InclinedWall kSteepTop = {
    {8, 1, 2, 0}, {6, 1.2, 1.2, 0}, 0.6, {{3.0, 20, 18, 10}, {4.0, 19, 17, 9}}};

// A wall of C 0.6 whose second layer ends 0.240794 above the slab top (3.0 + 3.6 from
// P4.y = 8 - 1.6 sin θ = 7.840794, θ = atan(0.6 / 6)), within the haunches on the slab:
// they stand in the last layer (16 / 15 / 8) and in the second (21 / 20 / 11).
const InclinedWall kHaunchesInTwoLayers = {
    {8, 1, 2, 0}, {6, 1, 0.6, 0}, 0.6, {{3.0, 20, 18, 10}, {3.6, 21, 20, 11}, {1.0, 16, 15, 8}}};

void set_inclined_wall(int block, const InclinedWall& wall) {
  datalib::WallBlock& b = start_lblock(block, 3, "前壁傾斜", 3, -8);
  b.wh = wall.wh;
  b.wb = wall.wb;
  b.ws = {wall.c, 0, 0, 0};
  for (const auto& [t, saturated, wet, submerged] : wall.layers) {
    weight_fixtures::add_filling_layer(block, "裏込", t, saturated, wet, submerged);
  }
}

// The levels of a wall the water is set against: its bottom, the counterfort top P4.y
// and the top of the back face P3.y.
enum class WallLevel { kBottom, kCounterfortTop, kBackFaceTop };

double wall_level(const InclinedWall& wall, WallLevel from) {
  const double sn = std::sin(std::atan2(wall.wb[2], wall.wh[0] - wall.wh[2]));
  switch (from) {
    case WallLevel::kBottom:
      return 0.0;
    case WallLevel::kCounterfortTop:
      return wall.wh[0] - (wall.wb[1] + wall.c) * sn;
    case WallLevel::kBackFaceTop:
      return wall.wh[0] - wall.wb[1] * sn;
  }
  return 0.0;
}

struct InclinedSliceCase {
  const char* name;
  const InclinedWall* wall;
  WallLevel from;
  double above;         // R.W.L. above that level
  const char* rows[4];  // rows the buoyancy page must hold, up to the first ""
  friend void PrintTo(const InclinedSliceCase& c, std::ostream* os) { *os << c.name; }
};

class InclinedBlockSlices : public ::testing::TestWithParam<InclinedSliceCase> {};

// The tables against the block's section sliced slice by slice (the test support's
// integration of the members' plan areas, each slice below or above R.W.L. and in its
// layer): in the weight table the concrete and every layer part, above and below the
// water, and the weight; in the buoyancy table the concrete and the layer parts below
// the water, the volume and the buoyancy; in both the level of the centroid. The tables
// take B, L and H of each row rounded to 0.001 and round each volume, weight and
// centroid to 0.001: some 0.01 m3 off a group of rows, 0.3 kN off the weights, 0.001 m
// off the centroid.
TEST_P(InclinedBlockSlices, TablesAreTheSectionSlicedAtTheWaterAndTheLayers) {
  const InclinedSliceCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  const double water = -8 + wall_level(*c.wall, c.from) + c.above;
  weight_fixtures::reset_weight_state(water);
  set_inclined_wall(6, *c.wall);
  const weight_fixtures::SlicedInclinedBlock sliced =
      weight_fixtures::slice_inclined_lblock(6, water);
  constexpr double kVolume = 0.02, kWeight = 0.5, kLevel = 0.002;

  EXPECT_EQ(lblock_tables(6, PieceTableMode::kWeight), 0);
  const std::vector<Subtotal> weight = subtotals_of(text_of("BKVV_006.PFM"));
  ASSERT_EQ(weight.size(), 1 + sliced.fill.size());
  EXPECT_NEAR(weight[0].volume, sliced.concrete_below + sliced.concrete_above, kVolume);
  for (size_t i = 0; i < sliced.fill.size(); ++i) {
    EXPECT_NEAR(weight[1 + i].volume, sliced.fill[i].volume, kVolume) << "layer part " << i;
  }
  EXPECT_NEAR(part_of(6, PieceTableMode::kWeight).total_weight, sliced.weight, kWeight);
  EXPECT_NEAR(part_of(6, PieceTableMode::kWeight).centroid_y, sliced.weight_y, kLevel);

  EXPECT_EQ(lblock_tables(6, PieceTableMode::kBuoyancy), 0);
  const std::string page = text_of("FKVV_006.PFM");
  const std::vector<Subtotal> buoyancy = subtotals_of(page);
  std::vector<double> below;
  for (const weight_fixtures::SlicedFillPart& part : sliced.fill) {
    if (part.below_water) below.push_back(part.volume);
  }
  ASSERT_EQ(buoyancy.size(), 1 + below.size());
  EXPECT_NEAR(buoyancy[0].volume, sliced.concrete_below, kVolume);
  for (size_t i = 0; i < below.size(); ++i) {
    EXPECT_NEAR(buoyancy[1 + i].volume, below[i], kVolume) << "layer part " << i;
  }
  const wallcalc::WeightPart& f = part_of(6, PieceTableMode::kBuoyancy);
  EXPECT_NEAR(f.total_volume, sliced.volume_below, kVolume);
  EXPECT_NEAR(f.total_weight, sliced.buoyancy, kWeight);
  EXPECT_NEAR(f.centroid_y, sliced.buoyancy_y, kLevel);
  for (const char* row : c.rows) {
    if (row == nullptr || *row == '\0') break;
    EXPECT_NE(page.find(row), std::string::npos) << row;
  }
}

const InclinedSliceCase kInclinedSliceCases[] = {
    // R.W.L. 4 m up cuts the second layer, which ends at the slab top.
    {"LayersPastTheSlabTopEndThere", &kLayersPastTheSlab, WallLevel::kBottom, 4.0, {""}},
    // R.W.L. in the layer that reaches past the slab top, 0.3 above it.
    {"LayersPastTheSlabTopWaterNearTheSlab", &kLayersPastTheSlab, WallLevel::kBottom, 1.3, {""}},
    // R.W.L. 0.11 mm above P3.y: nearly all of the front wall's top triangle is dry.
    {"WaterJustAboveTheBackFaceTop",
     &kSteepTop,
     WallLevel::kBackFaceTop,
     0.00011,
     {"│水上部前壁２    │"}},
    // Half way up the top triangle.
    {"WaterInTheFrontWallTop",
     &kSteepTop,
     WallLevel::kBackFaceTop,
     (8 - wall_level(kSteepTop, WallLevel::kBackFaceTop)) / 2,
     {"│水上部前壁２    │"}},
    // R.W.L. 0.066 m above P4.y: the front wall from there up, and the parts above it of
    // the counterfort tops and of their haunch tops, stand dry.
    {"WaterInTheCounterfortTop",
     &kSteepTop,
     WallLevel::kCounterfortTop,
     0.066,
     {"│水上部扶壁三角２│", "│水上部前壁/扶壁2│"}},
    // R.W.L. above the haunches on the slab, which stand in two layers.
    {"HaunchesInTwoLayers", &kHaunchesInTwoLayers, WallLevel::kBottom, 5.0, {"│上層部扶壁/底版1│"}},
    // R.W.L. within them, above the layer end: three parts of the haunches, the lowest
    // in the last layer, the middle in the second below the water, the top above it.
    {"HaunchesInTwoLayersAndAboveTheWater",
     &kHaunchesInTwoLayers,
     WallLevel::kBottom,
     1.5,
     {"│上層部扶壁/底版1│", "│水上部扶壁/底版1│"}},
};
INSTANTIATE_TEST_SUITE_P(Walls, InclinedBlockSlices, ::testing::ValuesIn(kInclinedSliceCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FootingCase {
  const char* name;
  int sub_type;
  const char* footing;  // the footing row of the weight page, "" when left off
  const char* haunch;   // the footing haunch row
  const char* haunch_centroid;
  friend void PrintTo(const FootingCase& c, std::ostream* os) { *os << c.name; }
};

class LBlockFootings : public ::testing::TestWithParam<FootingCase> {};

// The footing rows of the haunched block (Bf 1.5, Tf 0.5, Cf 0.4, γ 24, origin (2, -3)):
// the footing 1.5 x 10 x 0.5 = 7.5 m3 (180 kN); its haunch Cf wide at Bf - Cf/3 for a
// horizontal footing (0.4 x 10 x 0.4 / 2 = 0.8, at 2 + 1.5 - 0.133 = 3.367), Bf wide at
// 2Bf/3 for a trapezoidal one (1.5 x 10 x 0.4 / 2 = 3, at 2 + 1 = 3), of no width at
// x 0 for another value; no footing rows for sub-type 4, whose list ends with the corner
// haunch. The haunch centroid is at -3 + 0.5 + 0.4/3 = -2.367.
TEST_P(LBlockFootings, FollowTheSubType) {
  const FootingCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(10.0);
  set_haunched_lblock(4, c.sub_type, 1, 2, {7});
  if (c.sub_type == 7) design.blocks[4].wb[3] = 1.5;
  lblock_tables(4, PieceTableMode::kWeight);
  const std::string page = text_of("BKVV_004.PFM");
  const std::string centroids = text_of("BKVM_004.PFM");
  if (*c.footing == '\0') {
    EXPECT_EQ(page.find("フーチング"), std::string::npos);
    EXPECT_NE(
        page.find("   │隅角部ハンチ    │ 0.300x 0.300x 0.300x1/3│ 4│   0.036│  24.000│     0.864│\n"
                  "   ├────────┼────────────┴─┼────┼────┼─────┤\n"
                  "   │    小  計      │"),
        std::string::npos);
    return;
  }
  EXPECT_EQ(page_line(page, "│フーチング      │"), c.footing);
  EXPECT_EQ(page_line(page, "│フーチングハンチ│"), c.haunch);
  const std::string centroid(c.haunch_centroid);
  EXPECT_EQ(page_line(centroids, "│フーチングハンチ│").substr(0, centroid.size()), centroid);
  // The footing haunch closes the member group.
  EXPECT_NE(page.find(std::string(c.haunch) + "\n   ├────────┼────────────┴─┼"), std::string::npos);
}

const FootingCase kFootingCases[] = {
    {"Horizontal", 1,
     "   │フーチング      │ 1.500x10.000x 0.500    │ 1│   7.500│  24.000│   180.000│",
     "   │フーチングハンチ│ 0.400x10.000x 0.400x1/2│ 1│   0.800│  24.000│    19.200│",
     "   │フーチングハンチ│    19.200│   3.367│  -2.367│"},
    {"Trapezoidal", 2,
     "   │フーチング      │ 1.500x10.000x 0.500    │ 1│   7.500│  24.000│   180.000│",
     "   │フーチングハンチ│ 1.500x10.000x 0.400x1/2│ 1│   3.000│  24.000│    72.000│",
     "   │フーチングハンチ│    72.000│   3.000│  -2.367│"},
    {"OtherValue", 7,
     "   │フーチング      │ 1.500x10.000x 0.500    │ 1│   7.500│  24.000│   180.000│",
     "   │フーチングハンチ│ 0.000x10.000x 0.400x1/2│ 1│   0.000│  24.000│     0.000│",
     "   │フーチングハンチ│     0.000│   2.000│  -2.367│"},
    {"None", 4, "", "", ""},
};
INSTANTIATE_TEST_SUITE_P(SubTypes, LBlockFootings, ::testing::ValuesIn(kFootingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LBlockTables, WithoutCounterfortsTheirRowsAreLeftOffAndTheHaunchRunsTheLength) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(10.0);
  set_haunched_lblock(4, 1, 1, 2, {7});
  design.blocks[4].count_x = 0;
  lblock_tables(4, PieceTableMode::kWeight);
  const std::string page = text_of("BKVV_004.PFM");
  for (const char* name :
       {"│扶  壁", "│垂直ハンチ", "│水平ハンチ横断側", "│隅角部ハンチ", "│      扶壁",
        "│      垂直ハンチ", "│    水平ハンチ横", "│    隅角部ハンチ"}) {
    EXPECT_EQ(page.find(name), std::string::npos) << name;
  }
  // 0.3 x 10 x 0.3 / 2 = 0.45 over the whole length L; the layer deducts it again.
  EXPECT_NE(page.find("   │水平ハンチ縦断側│ 0.300x10.000x 0.300x1/2│ 1│   0.450│"),
            std::string::npos);
  EXPECT_NE(page.find("   │    水平ハンチ縦│ 0.300x10.000x 0.300x1/2│ 1│  -0.450│"),
            std::string::npos);
  // Without counterforts the section is still filled once: 10 x 48.65 m3.
  EXPECT_NEAR(part_of(4, PieceTableMode::kWeight).total_volume,
              10 * area_of(haunched_section(1)).area, 0.002);
}

TEST(LBlockTables, WithoutLayersThePagesHoldTheMembersAndOneSubtotal) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(10.0);
  set_haunched_lblock(4, 1, 1, 2, {});
  lblock_tables(4, PieceTableMode::kWeight);
  // 11 member rows and the subtotal, two of them closing a group: 8 + 12 + 2 lines.
  for (const char* name : {"BKVV_004.PFM", "BKVM_004.PFM"}) {
    const std::string page = text_of(name);
    EXPECT_EQ(page.substr(0, 16), std::string(name) + "\n22\n") << name;
    EXPECT_EQ(page.find("小  計"), page.rfind("小  計")) << name;
  }
}

TEST(LBlockTables, LayerNameIsCutWithoutSplittingACharacter) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(10.0);
  set_haunched_lblock(4, 4, 1, 2, {});
  // 1 + 2 x 10 bytes: 16 bytes would end inside "く", so 15 are shown and padded.
  weight_fixtures::add_filling_layer(4, "Aあいうえおかきくけこ", 7, 20, 17, 10);
  lblock_tables(4, PieceTableMode::kWeight);
  EXPECT_NE(text_of("BKVV_004.PFM").find("   │Aあいうえおかき │ 5.000x10.000x 7.000    │"),
            std::string::npos);
}

TEST(LBlockTables, BlockWhollyAboveTheWaterHasTheNoBuoyancyPage) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-3.0);  // at the block bottom
  set_haunched_lblock(4, 1, 1, 2, {7});
  block_weight_results[4].part[1] = {777, 5, 6, 7, 8, 9};
  EXPECT_EQ(lblock_tables(4, PieceTableMode::kBuoyancy), -1);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  FKLB_004.PFM\n");
  EXPECT_EQ(testing_support::read_bytes("FKLB_004.PFM"),
            crlf("FKLB_004.PFM\n2\n\n    《扶壁式》 浮力は作用しない\n"));
  const wallcalc::WeightPart& f = part_of(4, PieceTableMode::kBuoyancy);
  EXPECT_EQ(f.total_weight, 0.0);
  EXPECT_EQ(f.centroid_x, 5.0);  // the rest as it was
  EXPECT_EQ(f.total_volume, 9.0);
  EXPECT_FALSE(testing_support::file_exists("FKVV_004.PFM"));
  // Also with an inclined front wall, before its section is built.
  set_inclined_lblock(6, 1.2, 0.4);
  EXPECT_EQ(lblock_tables(6, PieceTableMode::kBuoyancy), -1);
  EXPECT_TRUE(testing_support::file_exists("FKLB_006.PFM"));
  EXPECT_FALSE(testing_support::file_exists("CHECK_L.CSV"));
}

TEST(LBlockTables, WaveTroughCasesNameThePagesByTheTide) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(1.0);
  wallcalc::run.trough_phase = 1;
  wallcalc::run.trough_case = 1;
  set_haunched_lblock(4, 1, 1, 2, {7});
  lblock_tables(4, PieceTableMode::kWeight);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  BKVV_304.PFM\n$0  BKVM_304.PFM\n");
  lblock_tables(4, PieceTableMode::kBuoyancy);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  FKVV_304.PFM\n$0  FKVM_304.PFM\n");
  EXPECT_EQ(text_of("FKVV_304.PFM").substr(0, 13), "FKVV_304.PFM\n");
  design.conditions.water_levels[datalib::kResidualWaterLevel] = -5.0;
  lblock_tables(4, PieceTableMode::kBuoyancy);
  EXPECT_EQ(text_of("CHAPTER.PDT"), "$0  FKLB_304.PFM\n");
}

// Seven layers of 0.5 m in the sloping part (8 ... 4.5), one of them cut by R.W.L. at
// 6.25 above the bottom, and a last layer down to the slab: 12 member and subtotal rows,
// eight sloping parts of 4 rows and a subtotal, and the lowest part with its 8 rows and
// subtotal: 61 rows, every one on the pages and in the sums.
TEST(LBlockTables, SixtyOneRowsAreAllKept) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-3 + 6.25);
  set_haunched_lblock(4, 1, 1, 2, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 3.5});
  lblock_tables(4, PieceTableMode::kWeight);
  EXPECT_NEAR(part_of(4, PieceTableMode::kWeight).total_volume,
              10 * area_of(haunched_section(1)).area, 0.002);
  // 8 + 61 rows + 20 of them closing a group (2 of the members, 2 of each of 9 parts).
  const std::string page = text_of("BKVV_004.PFM");
  EXPECT_EQ(page.substr(0, 16), "BKVV_004.PFM\n89\n");
  EXPECT_NE(
      page.find("   │    隅角部ハンチ│ 0.300x 0.300x 0.300x1/3│ 4│  -0.036│  20.000│    -0.720│\n"),
      std::string::npos);
}

TEST(LBlockTables, KesonSwitchPutsTheCornerHaunchAtFiveAndThreeEighths) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(10.0);
  wallcalc::switches.keson_switch = 1;
  set_haunched_lblock(4, 1, 1, 2, {7});
  lblock_tables(4, PieceTableMode::kWeight);
  // x = 2 + 2.5 + 5 x 0.3 / 8 = 4.6875 and y = -3 + 1 + 3 x 0.3 / 8 = -1.8875, ties
  // rounded to even; the member row (0.036 m3 x 24) and its deduction (x 20) alike. A
  // third of the leg would give 4.600 and -1.900.
  const std::string page = text_of("BKVM_004.PFM");
  EXPECT_NE(page.find("   │隅角部ハンチ    │     0.864│   4.688│  -1.888│"), std::string::npos);
  EXPECT_NE(page.find("   │    隅角部ハンチ│    -0.720│   4.688│  -1.888│"), std::string::npos);
}

// The stage's dimension checks, before any file of the stage is written.
struct GeometryCase {
  const char* name;
  int sub_type;
  std::pair<int, double> wh;  // a changed height
  std::pair<int, double> wb;  // a changed width
  const char* message;
  friend void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }
};

class LBlockGeometryDeathTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(LBlockGeometryDeathTest, EndsTheRunNamingTheBlock) {
  const GeometryCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(4.0);
  set_lblock(5, c.sub_type);
  design.blocks[5].wh[c.wh.first] = c.wh.second;
  design.blocks[5].wb[c.wb.first] = c.wb.second;
  weight_fixtures::relate_block(5);
  EXPECT_EXIT(wallcalc::compute_wall_weight_stage(), ::testing::ExitedWithCode(1),
              "error: " + platform::cp932_to_utf8(c.message));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
  EXPECT_FALSE(testing_support::file_exists("VXQ03BLK.PDT"));
}

const GeometryCase kGeometryCases[] = {
    {"CounterfortWiderThanTheSlab",
     1,
     {0, 8},
     {2, 5.5},
     "ブロックデータファイル \\(VXQBLK.CAL\\) のブロックF の扶壁傾斜部の幅 B－Tw－Bc "
     "\\(-0.500\\) が負です。"},
    {"HeelAboveTheTop",
     4,
     {2, 7.5},
     {2, 1},
     "ブロックデータファイル \\(VXQBLK.CAL\\) のブロックF の扶壁傾斜部の高さ H－Ts－Hr "
     "\\(-0.500\\) が負です。"},
    {"SetBackWithoutHeight",
     3,
     {2, 8},
     {2, 1},
     "ブロックデータファイル \\(VXQBLK.CAL\\) のブロックF の前壁傾斜部の高さ H－Hv "
     "\\(0.000\\) が正ではありません。"},
    {"VerticalFaceTallerThanTheBlock",
     3,
     {2, 8.5},
     {2, 0},
     "ブロックデータファイル \\(VXQBLK.CAL\\) のブロックF の前壁傾斜部の高さ H－Hv "
     "\\(-0.500\\) が正ではありません。"},
    // Hv 5 and Bs 3 lean the face by 45 degrees over H - Hv = 3: the back face, Tw = 1
    // behind the front face, meets the slab top at Tw / cos θ - Bs (Hv - Ts) / (H - Hv) =
    // 1.414 - 3 x 4 / 3 = -2.586, in front of the toe: it crosses the front face.
    {"BackFaceCrossingTheFrontFace",
     3,
     {2, 5},
     {2, 3},
     "ブロックデータファイル \\(VXQBLK.CAL\\) のブロックF の底版上面での前壁背面の位置 "
     "Tw/cosθ－Bs･\\(Hv－Ts\\)/\\(H－Hv\\) \\(-2.586\\) が負です。\n"
     "前壁の背面が前面と交わっています。"},
};
INSTANTIATE_TEST_SUITE_P(Dimensions, LBlockGeometryDeathTest, ::testing::ValuesIn(kGeometryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 6.3 - 1.1 - 5.2 and 7.3 - 1.1 - 6.2 come out as -8.9e-16 in binary fractions: a
// counterfort without a sloping part, taken, and its section filled once (B x L x H over
// the slab: 6.3 x 10 x 7.3 = 459.9).
TEST(LBlockTables, SlopingPartOfNoSizeInBinaryFractionsIsTaken) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(4.0);
  set_lblock(5);
  datalib::WallBlock& b = design.blocks[5];
  b.wh = {7.3, 1.1, 6.2, 0};
  b.wb = {6.3, 1.1, 5.2, 0};
  b.layer_thickness[0] = 6.2;
  weight_fixtures::relate_block(5);
  EXPECT_EQ(wallcalc::compute_wall_weight_stage(), 0);
  EXPECT_NEAR(part_of(5, PieceTableMode::kWeight).total_volume, 459.9, 1e-9);
  EXPECT_EQ(text_of("BKVV_005.PFM").find("-0.000"), std::string::npos);
}

// Levels that the decimals of the inputs meet only up to the last bit: each block at
// x0 0 with γ 24, γ' 14, n 2, L 10, Tc 0.5, C 0.5 and Cf 0.5 (a footing haunch Cf wide,
// sub-type 1), its layers "裏込石" with γt 24, γ' 10 and γsat 10 + the buoyancy unit
// weight of the fill; every buoyancy unit weight of concrete is 24 - 14 = 10. The
// expected volumes are the solid section (below R.W.L. for the buoyancy) times L, worked
// by hand in each comment; the weights follow from them.
struct LevelCase {
  const char* name;
  int sub_type;
  double y0;
  std::array<double, 4> wh;
  std::array<double, 4> wb;
  std::vector<double> layers;
  double water;         // R.W.L. as the host writes it
  PieceTableMode mode;  // the table checked
  double fill_buoyancy;
  double volume;
  double weight;
  const char* left_off;  // a row name the volume page must not hold, "" for none
  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class LBlockLevels : public ::testing::TestWithParam<LevelCase> {};

// Also: no value that is not a number and no "-0.000" on the pages of either mode.
TEST_P(LBlockLevels, ReachWithinTheNoiseOfTheDecimals) {
  const LevelCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(c.water);
  datalib::WallBlock& b = start_lblock(5, c.sub_type, "扶壁式", 0, c.y0);
  b.wh = {c.wh[0], c.wh[1], c.wh[2], c.wh[3]};
  b.wb = {c.wb[0], c.wb[1], c.wb[2], c.wb[3]};
  b.ws = {0.5, 0.5, 0, 0};
  for (double t : c.layers) {
    weight_fixtures::add_filling_layer(5, "裏込石", t, 10 + c.fill_buoyancy, 24, 10);
  }
  // The other mode's pages too (a dry block has only its no-buoyancy page).
  lblock_tables(
      5, c.mode == PieceTableMode::kWeight ? PieceTableMode::kBuoyancy : PieceTableMode::kWeight);
  EXPECT_EQ(lblock_tables(5, c.mode), 0);
  const wallcalc::WeightPart& p = part_of(5, c.mode);
  EXPECT_NEAR(p.total_volume, c.volume, 1e-9);
  EXPECT_NEAR(p.total_weight, c.weight, 1e-9);
  for (const char* page : {"BKVV_005.PFM", "BKVM_005.PFM", "FKVV_005.PFM", "FKVM_005.PFM"}) {
    const std::string text = text_of(page);
    for (const char* fault : {"-0.000", "nan", "inf"}) {
      EXPECT_EQ(text.find(fault), std::string::npos) << page << " " << fault;
    }
  }
  if (*c.left_off != '\0') {
    const std::string page =
        text_of(c.mode == PieceTableMode::kWeight ? "BKVV_005.PFM" : "FKVV_005.PFM");
    EXPECT_EQ(page.find(c.left_off), std::string::npos) << platform::cp932_to_utf8(page);
  }
}

const LevelCase kLevelCases[] = {
    // A counterfort without a sloping part (7.9 - 1.1 - 6.8 is 8.9e-16) and R.W.L. -0.1
    // at the block top -8 + 7.9, which lies 3.6e-16 above it: all below the water. The
    // section: footing 1.5 x 0.8 = 1.2 and its haunch 0.5 x 0.5 / 2 = 0.125, slab 6 x
    // 1.1 = 6.6, front wall 0.8 x 6.8 = 5.44 and behind it 5.2 x 6.8 = 35.36: 48.725 m2,
    // 487.25 m3. The layers as stored reach 0.2 below the slab top: that fill, 5.2 x 10
    // x 0.2 = 10.4 less the counterforts 5.2 x 0.5 x 0.2 x 2 = 1.04 and the vertical
    // haunches 0.5 x 0.5 / 2 x 0.2 x 4 = 0.1, adds 9.26: 496.51 m3, 4965.1 kN.
    {"CounterfortWithoutSlopingPartWaterAtTheTop",
     1,
     -8,
     {7.9, 1.1, 6.8, 0.8},
     {6.0, 0.8, 1.2, 1.5},
     {6.8, 0.2},
     -0.1,
     PieceTableMode::kBuoyancy,
     10,
     496.51,
     4965.1,
     ""},
    // Hr 0 and layers 6.8 and 0.2 down from H 8, whose last bottom 8 - 6.8 - 0.2 lies
    // 2.2e-16 above the slab top: it is the lowest part and takes the horizontal and
    // corner haunches off the fill. The block dry (R.W.L. below it), every unit weight
    // 24: footing 1.2 and its haunch 0.125, slab 6 x 1 = 6, front wall 0.8 x 7 = 5.6,
    // behind it 5.2 x 7 = 36.4: 49.325 m2, 493.25 m3, 11838 kN (with the haunches left
    // in the fill 496.642 m3).
    {"LayersEndingAResidueAboveTheSlabTop",
     1,
     -8,
     {8.0, 1.0, 0.0, 0.8},
     {6.0, 0.8, 1.2, 1.5},
     {6.8, 0.2},
     -9.0,
     PieceTableMode::kWeight,
     10,
     493.25,
     11838.0,
     ""},
    // R.W.L. -4.6 at the heel top -8 + 1.1 + 2.3 (3.4 m up), 8.9e-16 above it: no sloping
    // part below the water (rows 4 and 5 left off, not printed 0 or "-0.000" wide). The
    // section below: footing 1.5 x 0.6 = 0.9 and its haunch 0.125 (up to 1.1), slab 6.2 x
    // 1.1 = 6.82, wall and fill 6.2 x 2.3 = 14.26: 22.105 m2, 221.05 m3, 2210.5 kN.
    {"WaterAtTheHeelTop",
     1,
     -8,
     {7.9, 1.1, 2.3, 0.6},
     {6.2, 0.6, 1.1, 1.5},
     {6.8},
     -4.6,
     PieceTableMode::kBuoyancy,
     10,
     221.05,
     2210.5,
     "扶  壁  （三角）"},
    // R.W.L. -6.9 at the slab top -8 + 1.1 (1.0999999999999996 m up by the last bit): not
    // inside the slab, so the footing haunch, whose top 0.6 + 0.5 is the slab top, counts
    // under water; the haunches on the slab stand above it. Slab 6 x 10 x 1.1 = 66,
    // footing 1.5 x 10 x 0.6 = 9, its haunch 0.5 x 10 x 0.5 / 2 = 1.25: 76.25 m3,
    // 762.5 kN; the front wall and the counterforts have no height below the water.
    {"WaterAtTheSlabTopByTheLastBit",
     1,
     -8,
     {7.9, 1.1, 6.8, 0.6},
     {6.0, 0.8, 1.2, 1.5},
     {6.8},
     -6.9,
     PieceTableMode::kBuoyancy,
     10,
     76.25,
     762.5,
     "水平ハンチ横断側"},
    // The same block at y0 0 with R.W.L. exactly at the slab top 1.1: the horizontal and
    // corner haunches (3.392 m3) lie wholly above the water. 76.25 m3, 762.5 kN.
    {"WaterExactlyAtTheSlabTop",
     1,
     0,
     {7.9, 1.1, 6.8, 0.6},
     {6.0, 0.8, 1.2, 1.5},
     {6.8},
     1.1,
     PieceTableMode::kBuoyancy,
     10,
     76.25,
     762.5,
     "隅角部ハンチ"},
    // R.W.L. 0.2 above the slab top, within C = 0.5: the haunches on the slab count below
    // the water only, their dry part above it (legs 0.3) taken off, in the members and in
    // the fill alike. With a fill of buoyancy unit weight 0 the buoyancy is the concrete
    // below the water: slab 66, footing 9 and haunch 1.25, front wall 0.8 x 10 x 0.2 =
    // 1.6, counterforts 5.2 x 0.5 x 0.2 x 2 = 1.04, vertical haunches 0.125 x 0.2 x 4 =
    // 0.1, horizontal across 4.7 x (0.125 - 0.045) x 4 = 1.504, along (10 - 2 x 1.5) x
    // 0.08 = 0.56, corners (0.125 - 0.027) / 3 x 4 = 0.167 - 0.036 = 0.131: 81.185 m3,
    // 811.85 kN (3.392 m3 of haunch whole would give 823.82). The volume is the section
    // below the water: 66 + 9 + 1.25 + 6 x 10 x 0.2 = 88.25 m3.
    {"WaterWithinTheHaunchesOfTheSlab",
     1,
     0,
     {7.9, 1.1, 6.8, 0.6},
     {6.0, 0.8, 1.2, 1.5},
     {6.8},
     1.3,
     PieceTableMode::kBuoyancy,
     0,
     88.25,
     811.85,
     ""},
    // The inclined front wall without set-back (θ = 0): H 8, Hv 2, Hk 0; B 6, Tw 1, Bs 0,
    // Bk 0; the haunch line 0.5 behind the back face x = 1. R.W.L. 0.2 above the slab top
    // Ts 1, a fill of buoyancy unit weight 0: slab 60, front wall 1 x 10 x 0.2 = 2,
    // counterforts (6 - 1) x 0.5 x 0.2 x 2 = 1, the haunch along the back face 0.5 x 0.5
    // x 0.2 / 2 x 4 = 0.1, on the slab across 4.5 x (0.125 - 0.045) x 4 = 1.44, along
    // 0.5 x 7 x 0.5 / 2 - 0.3 x 7 x 0.3 / 2 = 0.56, corners 0.167 - 0.036 = 0.131:
    // 65.231 m3, 652.31 kN. The volume 6 x 10 x 1.2 = 72 m3.
    {"InclinedWallWaterWithinTheHaunchesOfTheSlab",
     3,
     0,
     {8, 1, 2, 0},
     {6, 1, 0, 0},
     {7},
     1.2,
     PieceTableMode::kBuoyancy,
     0,
     72.0,
     652.31,
     ""},
    // The same with Ts 1.2 at y0 -8 and R.W.L. -6.8, 2.2e-16 above the slab top in local
    // coordinates: only the slab 6 x 10 x 1.2 = 72 m3 lies below the water, 720 kN (the
    // haunches on the slab would add 3.292 m3 of concrete, 32.92 kN).
    {"InclinedWallWaterAtTheSlabTopByTheLastBit",
     3,
     -8,
     {8, 1.2, 2, 0},
     {6, 1, 0, 0},
     {6.8},
     -6.8,
     PieceTableMode::kBuoyancy,
     0,
     72.0,
     720.0,
     "ﾊﾝﾁ 扶壁/底版１ "},
    // H 9.2 and a chamfer Bk 1, Hk 2.9 with its foot at 9.2 - 2.9 = 6.3, R.W.L. -1.7 at
    // -8 + 6.3, 8.9e-16 above the foot in local coordinates: no chamfer below the water
    // (not its rows of no size). Every buoyancy unit weight 10: the section below is
    // 6 x 6.3 = 37.8 m2, 378 m3, 3780 kN.
    {"InclinedWallWaterAtTheChamferFoot",
     3,
     -8,
     {9.2, 1, 2, 2.9},
     {6, 1, 0, 1},
     {8.2},
     -1.7,
     PieceTableMode::kBuoyancy,
     10,
     378.0,
     3780.0,
     "扶  壁  三角３  "},
};
INSTANTIATE_TEST_SUITE_P(Blocks, LBlockLevels, ::testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A sum of rounded rows can end a hair below 0 (0.3 - 0.1 - 0.2 is -2.8e-17) and a
// width can be -0.0: the pages show them as 0.000, never "-0.000".
TEST(LBlockTables, PagesShowNoSignOnAZero) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(4.0);
  set_lblock(5);
  std::vector<wallcalc::CaissonMemberRow> rows = {
      wallcalc::member_row("A", 0.3, 1, 1, 1, 1, 10, 1, 1),
      wallcalc::member_row("B", 0.1, 1, 1, 1, -1, 10, 1, 1),
      wallcalc::member_row("C", 0.2, 1, 1, 1, -1, 10, 1, 1),
      wallcalc::member_row("D", -0.0, 1, 1, 1, 1, 10, 1, 1)};
  rows.back().mark = wallcalc::kGroupEndRow;
  rows.push_back(wallcalc::subtotal_row());
  {
    wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
    wallcalc::write_lblock_pages(5, document, PieceTableMode::kWeight, rows,
                                 wallcalc::MemberVolume::kAsGiven);
  }
  const std::string page = text_of("BKVV_005.PFM");
  EXPECT_EQ(page.find("-0.000"), std::string::npos) << platform::cp932_to_utf8(page);
  EXPECT_NE(page.find("   │D               │ 0.000x 1.000x 1.000    │ 1│   0.000│"),
            std::string::npos);
  EXPECT_NE(page.find("   │    小  計      │                            │   0.000│"),
            std::string::npos);
  EXPECT_NE(page.find("   │    合  計      │                            │   0.000│"),
            std::string::npos);
  EXPECT_EQ(text_of("BKVM_005.PFM").find("-0.000"), std::string::npos);
}

// The first block of that table in a whole run: the bundled example with R.W.L. at
// -0.1 and the block in slot C at (20, -8), flagged at check point B. The run ends
// normally, with the buoyancy of the block whole (496.510 m3, 4965.100 kN) and no value
// that is not a number in any page or document.
TEST(LBlockProcess, CounterfortWithoutSlopingPartAtTheWaterEndsNormally) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  ASSERT_TRUE(weight_fixtures::add_example_lblock({{1, "1"},
                                                   {5, "-8.000"},
                                                   {12, "7.900,1.100,6.800,0.800"},
                                                   {13, "6.000,0.800,1.200,1.500"},
                                                   {14, "10.000,0.500,5.000,0.000"},
                                                   {15, "0.500,0.500,0.000,0.000"},
                                                   {18, "2"},
                                                   {20, "裏込石"},
                                                   {27, "6.800,0.200,0,0,0,0,0,0"},
                                                   {28, "20.000,20.000,0,0,0,0,0,0"},
                                                   {29, "18.000,18.000,0,0,0,0,0,0"},
                                                   {30, "10.000,10.000,0,0,0,0,0,0"}}));
  std::vector<std::string> conditions = testing_support::read_lines("vxqjkn.cal");
  ASSERT_EQ(conditions[7], "1.80,0.00,0.60,0,0,0,0,0");
  conditions[7] = "1.80,0.00,-0.10,0,0,0,0,0";
  testing_support::write_host_file("vxqjkn.cal", conditions);

  auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "0\r\n");
  EXPECT_NE(text_of("FKVV_002.PFM").find("│ 496.510│        │  4965.100│"), std::string::npos)
      << platform::cp932_to_utf8(text_of("FKVV_002.PFM"));
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    const std::string text = text_of(name);
    for (const char* fault : {"nan", "inf"}) {
      EXPECT_EQ(text.find(fault), std::string::npos) << name << " " << fault;
    }
  }
}

TEST(LBlockTables, VerticalFaceOfTheBlockHeightIsTaken) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(4.0);
  set_lblock(5, 3);
  design.blocks[5].wh[2] = 8;  // Hv = H, no set-back: θ = 0
  weight_fixtures::relate_block(5);
  EXPECT_EQ(wallcalc::compute_wall_weight_stage(), 0);
  EXPECT_NEAR(part_of(5, PieceTableMode::kWeight).total_volume, 480.0, 1e-9);
}

// The bundled example with the footless block of the hand examples added in slot C and
// flagged at check point B (the caisson bottom): a whole run weighs it in the normal
// case and adds its weight per metre to the vertical load of that point. The block's
// bottom lies 4 m below the example's R.W.L. 0.6, so its ΣW is the hand value 9840.800
// over L 10 (984.080 kN/m) and its buoyancy 2400.000.
TEST(LBlockProcess, WholeRunAddsTheBlockWeightAtItsCheckPoint) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  ASSERT_TRUE(weight_fixtures::add_example_lblock());

  auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  const std::string document = text_of("VXQ03BLK.PDT");
  EXPECT_NE(document.find("$0  BKVV_002.PFM\n$0  BKVM_002.PFM\n"), std::string::npos);
  EXPECT_NE(document.find("$0  FKVV_002.PFM\n$0  FKVM_002.PFM\n"), std::string::npos);
  EXPECT_NE(text_of("BKVV_002.PFM").find("│ 480.000│        │  9840.800│"), std::string::npos);
  EXPECT_NE(text_of("FKVV_002.PFM").find("│ 240.000│        │  2400.000│"), std::string::npos);
  // Its row on the vertical load page of B: ΣW / L = W, then the arm 20 + 2.908 - 0.
  const std::string load = text_of("M_BKV0B.PFM");
  EXPECT_NE(load.find("   │ C│Ｌ型ブロック    │    9840.800 / 10.000    984.080│  22.908│"),
            std::string::npos)
      << platform::cp932_to_utf8(load);
  // Point A does not relate it.
  EXPECT_EQ(text_of("M_BKV0A.PFM").find("Ｌ型ブロック"), std::string::npos);
}

}  // namespace
