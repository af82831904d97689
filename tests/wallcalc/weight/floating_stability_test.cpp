// Floating stability of caissons: the empty caisson's draught, centre of buoyancy and
// metacentric height against 5 % of the draught, the ballast search of an unstable
// one, the pages FUYU0_ and FUYU1_, the form fields and the record kept for the
// caisson hand-off file.
//
// Expected values are worked by hand in the comments: member volumes V = a·b·c /
// divisor · count, heights and V·y, W = ΣV·γ, G = ΣVy / ΣV, d = W / (B·L·γw), KB = d / 2
// (with footings ΣM / ΣV of the three displaced volumes), I = short³·long / 12,
// GM = I / V - (G - KB), c = 0.05·d; every value rounded to 0.001, a tie to the even
// digit.
#include "wallcalc/weight/floating_stability.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/weight/wall_weight_stage.h"

namespace {

using datalib::design;
using wallcalc::floating_stability_result;
using weight_fixtures::crlf;
using weight_fixtures::text_of;

// A clean state with γw 10 and the caisson of the weight tests in the slot, flagged
// at check point A.
void set_two_by_two(int block) {
  weight_fixtures::reset_weight_state(0.0);
  design.conditions.water_unit_weight = 10.0;
  weight_fixtures::set_two_by_two_caisson(block);
  weight_fixtures::relate_block(block);
}

// The chapter into a document of its own; its text.
std::string write_chapter() {
  {
    wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
    EXPECT_EQ(wallcalc::write_floating_stability_chapter(document), 0);
  }
  return text_of("CHAPTER.PDT");
}

// The lines of the form named in the document, up to the next directive.
std::string form_fields(const std::string& document, const std::string& form, int occurrence = 0) {
  size_t at = 0;
  for (int i = 0; i <= occurrence; ++i) {
    at = document.find("$0  " + form + "\n", at);
    if (at == std::string::npos) return "(no " + form + ")";
    at += form.size() + 5;
  }
  const size_t end = document.find('$', at);
  return document.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void expect_result(double draught, double ballast_height, double ballast_unit_weight) {
  EXPECT_DOUBLE_EQ(floating_stability_result.draught, draught);
  EXPECT_DOUBLE_EQ(floating_stability_result.ballast_height, ballast_height);
  EXPECT_DOUBLE_EQ(floating_stability_result.ballast_unit_weight, ballast_unit_weight);
}

// The 2 x 2 caisson (sub-type 5, no haunches; Bc = L = Ht = 10, tb 0.5, walls 0.4 and
// 0.2, γ 24; filling "中詰砂" γt 18). Members: slab 10 x 10 x 0.5 = 50 at 0.25 (12.5);
// side walls 0.4 x 10 x 9.5 x 2 = 76, partition 19, cross walls 9 x 0.4 x 9.5 x 2 =
// 68.4 and 17.1, all at 0.5 + 9.5 / 2 = 5.25 (399, 99.75, 359.1, 89.775): ΣV 230.5,
// ΣVy 960.125, W 5532, G 4.1654 -> 4.165. d = 5532 / 1000 = 5.532, KB 2.766,
// I = 10^4 / 12 = 833.333, V 553.2; GM = 1.50638 - 1.399 = 0.107 < c 0.277: ＯＵＴ.
// Ballast h 0.15: cells 4.5 x 4.5 x 0.15 x 4 = 12.15 at 0.15 / 2 + 0.5 = 0.575
// (6.98625 -> 6.986), haunch rows of size 0; Wb = 12.15 x 18 = 218.7, Mb = 218.7 x
// 6.986 / 12.15 = 125.748, Wt 5750.7; KG = (5532 x 960.125 / 230.5 + 125.748) /
// 5750.7 = 23168.748 / 5750.7 = 4.029; d = 5.7507 -> 5.751, KB 2.8755 -> 2.876 (a tie),
// V 575.1; GM = 1.44903 - 1.153 = 0.296 >= c 0.28755 -> 0.288: ＯＫ. At h 0.14 GM
// 0.284 < c 0.287, so 0.15 is the least height.
TEST(FloatingStability, TwoByTwoCaissonNeedsFifteenCentimetresOfFillingByteExact) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(0);
  EXPECT_EQ(write_chapter(),
            "$1  VXQ_KFU0.PFM\n"
            "$0  FUYU0_00.PFM\n"
            "$0  VXQ_KFU1.PFM\n"
            "00   230.500\n"
            "01  24.000\n"
            "02   5532.000\n"
            "03   960.125\n"
            "04   4.165\n"
            "05  10.000\n"
            "06  10.000\n"
            "07  10.000\n"
            "08   5.532\n"
            "09   2.766\n"
            "10  Ｂ･Ｌ\n"
            "11  10.000\n"
            "12  10.000\n"
            "13   833.333\n"
            "14   553.200\n"
            "$0  VXQ_KFU3.PFM\n"
            "00   833.333\n"
            "01   553.200\n"
            "02   4.165\n"
            "03   2.766\n"
            "04   0.107\n"
            "05  ＞\n"
            "06   0.277\n"
            "07  ＜\n"
            "08  ＯＵＴ\n"
            "$0  FUYU1_00.PFM\n"
            "$0  VXQ_KFU5.PFM\n"
            "00   5532.000\n"
            "01    218.700\n"
            "02   5750.700\n"
            "03   960.125\n"
            "04   230.500\n"
            "05    125.748\n"
            "06   4.029\n"
            "07  10.000\n"
            "08  10.000\n"
            "09  10.000\n"
            "10   5.751\n"
            "11   2.876\n"
            "12  10.000\n"
            "13  10.000\n"
            "14   833.333\n"
            "15   575.100\n"
            "$0  VXQ_KFU3.PFM\n"
            "00   833.333\n"
            "01   575.100\n"
            "02   4.029\n"
            "03   2.876\n"
            "04   0.296\n"
            "05  ＞\n"
            "06   0.288\n"
            "07  ≧\n"
            "08  ＯＫ\n");
  // Nine members printed: 9 + 9 lines.
  EXPECT_EQ(
      testing_support::read_bytes("FUYU0_00.PFM"),
      crlf(
          "FUYU0_00.PFM\n"
          "18\n"
          "\n"
          "\n"
          "    《ケーソン》\n"
          "   ┌────────┬───────────┬──┬────┬────┬─────┐\n"
          "   │  名        称  │ 形状寸法        (m)  │ 数 │ Ｖ (m$U3$Z)│ ｙ (m) │Ｖ･ｙ (m$U4$Z)│\n"
          "   ├────────┼───────────┼──┼────┼────┼─────┤\n"
          "   │底  版          │10.00x10.00x 0.50     │   1│  50.000│   0.250│    12.500│\n"
          "   │側  壁    縦断側│ 0.40x10.00x 9.50     │   2│  76.000│   5.250│   399.000│\n"
          "   │隔  壁    縦断側│ 0.20x10.00x 9.50     │   1│  19.000│   5.250│    99.750│\n"
          "   │側  壁    横断側│ 9.00x 0.40x 9.50     │   2│  68.400│   5.250│   359.100│\n"
          "   │隔  壁    横断側│ 9.00x 0.20x 9.50     │   1│  17.100│   5.250│    89.775│\n"
          "   │垂直ハンチ      │ 0.00x 0.00x 9.50x1/2 │  16│   0.000│   5.250│     0.000│\n"
          "   │水平ハンチ横断側│ 9.00x 0.00x 0.00x1/2 │   4│   0.000│   0.500│     0.000│\n"
          "   │水平ハンチ縦断側│ 0.00x 9.00x 0.00x1/2 │   4│   0.000│   0.500│     0.000│\n"
          "   │隅角部ハンチ    │ 0.00x 0.00x 0.00x1/3 │  16│   0.000│   0.500│     0.000│\n"
          "   ├────────┼───────────┴──┼────┼────┼─────┤\n"
          "   │       計       │                            │ 230.500│        │   960.125│\n"
          "   └────────┴──────────────┴────┴────┴─────┘\n"));
  // Five ballast rows: 5 + 15 lines. Deductions print their divisor without the sign.
  EXPECT_EQ(
      testing_support::read_bytes("FUYU1_00.PFM"),
      crlf(
          "FUYU1_00.PFM\n"
          "20\n"
          "\n"
          "\n"
          "    〈中詰砂の体積及びモーメント〉\n"
          "\n"
          "     不安定であるため  0.15m 中詰砂を投入する\n"
          "   ┌────────┬───────────┬──┬────┬────┬─────┐\n"
          "   │  名        称  │ 形状寸法        (m)  │ 数 │ Ｖ (m$U3$Z)│ ｙ (m) │Ｖ･ｙ (m$U4$Z)│\n"
          "   ├────────┼───────────┼──┼────┼────┼─────┤\n"
          "   │中詰砂          │ 4.50x 4.50x 0.15     │   4│  12.150│   0.575│     6.986│\n"
          "   │    水平横ハンチ│ 4.50x 0.00x 0.00x1/2 │   8│   0.000│   0.500│     0.000│\n"
          "   │    水平縦ハンチ│ 0.00x 4.50x 0.00x1/2 │   8│   0.000│   0.500│     0.000│\n"
          "   │      垂直ハンチ│ 0.00x 0.00x 0.15x1/2 │  16│   0.000│   0.575│     0.000│\n"
          "   │    隅角部ハンチ│ 0.00x 0.00x 0.00x1/3 │  16│   0.000│   0.500│     0.000│\n"
          "   ├────────┼───────────┴──┼────┼────┼─────┤\n"
          "   │       計       │                            │  12.150│        │     6.986│\n"
          "   └────────┴──────────────┴────┴────┴─────┘\n"
          "\n"
          "     中詰め材重量  Ｗ$SN$Z ＝   12.150 x 18.000                   ＝   218.700 (kN/函)\n"
          "\n"
          "     中詰め材ﾓｰﾒﾝﾄ Ｍ$SN$Z ＝   218.700x   6.986/  12.150         ＝   125.748 "
          "(kN･m)\n"));
  expect_result(5.751, 0.15, 18.0);
}

// A caisson with flat footings and their haunches (sub-type 1, or 3 for one side):
// Ht 12, tb 0.5, tf 0.5; Bc 8, bf 1, ts 0.4, tp 0.2; L 12, ls 0.4, lp 0.2; hv 0.2,
// hh 0.2, hf 0.4; spans 3.5 and 3.5 across, 3.6 three times along; γ 24; one filling
// layer "中詰砂" 11.5 m, γt 18.
void set_footing_caisson(int block, int sub_type) {
  weight_fixtures::reset_weight_state(0.0);
  design.conditions.water_unit_weight = 10.0;
  datalib::WallBlock& b = design.blocks[block];
  b = datalib::WallBlock{};
  b.block_type = datalib::block_code(datalib::BlockKind::kCaisson);
  b.sub_type = static_cast<std::int16_t>(sub_type);
  b.name = "ケーソンＦ";
  b.unit_weight = 24;
  b.count_x = 2;
  b.count_y = 3;
  b.wh = {12, 0.5, 0.5, 0};
  b.wb = {8, 1, 0.4, 0.2};
  b.wl = {12, 0.4, 0.2, 0};
  b.ws = {0.2, 0.2, 0.4, 0};
  b.spans_x[0] = b.spans_x[1] = 3.5;
  b.spans_y[0] = b.spans_y[1] = b.spans_y[2] = 3.6;
  weight_fixtures::add_filling_layer(block, "中詰砂", 11.5, 20, 18, 10);
  weight_fixtures::relate_block(block);
}

// Both sides. Clear widths 8 - 0.8 - 0.2 = 7.0 and 12 - 0.8 - 0.4 = 10.8, walls 11.5
// high at 6.25. Members V (y, V·y): slab 48 (0.25, 12); side walls 110.4 (690);
// partition 27.6 (172.5); cross walls 7 x 0.4 x 11.5 x 2 = 64.4 (402.5) and
// 7 x 0.2 x 11.5 x 2 = 32.2 (201.25); vertical haunches 0.04 x 11.5 / 2 x 24 = 5.52
// (34.5); horizontal haunches (7 - 0.8) x 0.04 / 2 x 6 = 0.744 and 0.2 x 9.6 x 0.2 / 2
// x 4 = 0.768 at 0.5 + 0.2 / 3 = 0.567 (0.422, 0.435); corners 0.008 / 3 x 24 = 0.064
// (0.036); footings 1 x 12 x 0.5 x 2 = 12 at 0.25 (3); footing haunches 0.4 x 12 x 0.4
// / 2 x 2 = 1.92 at 0.5 + 0.4 / 3 = 0.633 (1.215): ΣV 303.616, ΣVy 1517.858,
// W 7286.784, G 4.99926 -> 4.999.
// Empty: d = (7286.784 - 2 x 12 x 10 x (1 x 0.5 + 0.5 x 0.4 x 0.4)) / 960 = 7147.584 /
// 960 = 7.445; displaced 8 x 12 x 7.445 = 714.72 at 3.7225 -> 3.722 (2660.188), 12 at
// 0.25 (3), 1.92 at 0.633 (1.215): ΣV 728.64, ΣM 2664.403, KB 3.65668 -> 3.657;
// I = 8^3 x 12 / 12 = 512 (B < L: "Ｌ･Ｂ", L first); GM = 0.70268 - 1.342 = -0.639
// ("＜") < c 0.372.
// Ballast at h 0.89 (above hv, so full cells and full haunches): cells 3.5 x 3.6 x
// 0.89 x 6 = 67.284 at 0.945 (63.583); across haunches 3.1 x 0.2 x 0.2 / 2 x 12 =
// -0.744 and along 0.2 x 3.2 x 0.2 / 2 x 12 = -0.768 at 0.567 (-0.422, -0.435);
// vertical 0.04 x 0.89 / 2 x 24 = -0.427 at 0.945 (-0.404); corners -0.064 (-0.036):
// ΣVb 65.281, ΣMb 62.286; Wb 1175.058, Mb = 1175.058 x 62.286 / 65.281 = 1121.148,
// Wt 8461.842; KG = (7286.784 x 4.99927 + 1121.148) / 8461.842 = 4.438; d =
// (8461.842 - 139.2) / 960 = 8.669, displaced 832.224 at 4.334 (3606.859), ΣV 846.144,
// ΣM 3611.074, KB 4.268; GM = 0.60510 - 0.17 = 0.435 >= c 0.433. At h 0.88 GM 0.426.
TEST(FloatingStability, FootingsOnBothSidesDisplaceWaterWithTheirHaunches) {
  testing_support::ScratchDirectory dir;
  set_footing_caisson(2, 1);
  const std::string document = write_chapter();
  EXPECT_EQ(form_fields(document, "VXQ_KFU2.PFM"),
            "00   303.616\n"
            "01  24.000\n"
            "02   7286.784\n"
            "03  1517.858\n"
            "04   4.999\n"
            "05   1.00\n"
            "06   0.50\n"
            "07   0.40\n"
            "08   0.40\n"
            "09  12.000\n"
            "10  10.000\n"
            "11   8.000\n"
            "12   7.445\n"
            "13  12.000\n"
            "14  12.000\n"
            "15   714.720\n"
            "16     3.722\n"
            "17    2660.188\n"
            "18    12.000\n"
            "19     0.250\n"
            "20       3.000\n"
            "21     1.920\n"
            "22     0.633\n"
            "23       1.215\n"
            "24   728.640\n"
            "25    2664.403\n"
            "26   3.657\n"
            "27  Ｌ･Ｂ\n"
            "28  12.000\n"
            "29   8.000\n"
            "30   512.000\n");
  EXPECT_EQ(form_fields(document, "VXQ_KFU3.PFM"),
            "00   512.000\n"
            "01   728.640\n"
            "02   4.999\n"
            "03   3.657\n"
            "04  -0.639\n"
            "05  ＜\n"
            "06   0.372\n"
            "07  ＜\n"
            "08  ＯＵＴ\n");
  EXPECT_NE(text_of("FUYU1_02.PFM").find("     不安定であるため  0.89m 中詰砂を投入する\n"),
            std::string::npos);
  EXPECT_NE(
      text_of("FUYU1_02.PFM")
          .find(
              "   │       計       │                            │  65.281│        │    62.286│\n"),
      std::string::npos);
  EXPECT_EQ(form_fields(document, "VXQ_KFU6.PFM"),
            "00   7286.784\n"
            "01   1175.058\n"
            "02   8461.842\n"
            "03  1517.858\n"
            "04   303.616\n"
            "05   1121.148\n"
            "06   4.438\n"
            "07   1.00\n"
            "08   0.50\n"
            "09   0.40\n"
            "10   0.40\n"
            "11  12.000\n"
            "12  10.000\n"
            "13   8.000\n"
            "14   8.669\n"
            "15  12.000\n"
            "16  12.000\n"
            "17   832.224\n"
            "18     4.334\n"
            "19    3606.859\n"
            "20    12.000\n"
            "21     0.250\n"
            "22       3.000\n"
            "23     1.920\n"
            "24     0.633\n"
            "25       1.215\n"
            "26   846.144\n"
            "27    3611.074\n"
            "28   4.268\n"
            "29  12.000\n"
            "30   8.000\n"
            "31   512.000\n");
  EXPECT_EQ(form_fields(document, "VXQ_KFU3.PFM", 1),
            "00   512.000\n"
            "01   846.144\n"
            "02   4.438\n"
            "03   4.268\n"
            "04   0.435\n"
            "05  ＞\n"
            "06   0.433\n"
            "07  ≧\n"
            "08  ＯＫ\n");
  expect_result(8.669, 0.89, 18.0);
}

// One side (sub-type 3): one footing 6 at 0.25 (1.5) and one haunch 0.96 at 0.633
// (0.608): ΣV 296.656, ΣVy 1515.751, W 7119.744, G 5.109. The draught counts the one
// footing: d = (7119.744 - 12 x 10 x 0.58) / 960 = 7.344 (taking two footings would
// give 7.271, a caisson lighter than it is); displaced 705.024 at 3.672 (2588.848),
// 6 (1.5), 0.96 (0.608): ΣV 711.984, ΣM 2590.956, KB 3.639; GM = 0.71912 - 1.47 =
// -0.751 < 0.367. Ballast h 0.97: cells 73.332 at 0.985 (72.232), vertical haunches
// -0.466 (-0.459), the rest as on both sides: ΣVb 71.29, ΣMb 70.88, Wb 1283.22,
// Mb 1275.84, Wt 8402.964, KG 4.481, d 8.681, displaced 833.376, 6, 0.96: ΣV 840.336,
// KB 4.307, GM = 0.60928 - 0.174 = 0.435 >= 0.434. At 0.96 GM 0.425 < 0.433.
TEST(FloatingStability, FootingOnOneSideDisplacesOneFootingOnly) {
  testing_support::ScratchDirectory dir;
  set_footing_caisson(2, 3);
  const std::string document = write_chapter();
  const std::string empty = form_fields(document, "VXQ_KFU2.PFM");
  for (const char* line :
       {"00   296.656\n", "02   7119.744\n", "03  1515.751\n", "04   5.109\n", "12   7.344\n",
        "15   705.024\n", "18     6.000\n", "20       1.500\n", "21     0.960\n",
        "23       0.608\n", "24   711.984\n", "25    2590.956\n", "26   3.639\n"}) {
    EXPECT_NE(empty.find(line), std::string::npos) << line;
  }
  EXPECT_NE(form_fields(document, "VXQ_KFU3.PFM").find("04  -0.751\n"), std::string::npos);
  const std::string ballasted = form_fields(document, "VXQ_KFU6.PFM");
  for (const char* line :
       {"01   1283.220\n", "05   1275.840\n", "06   4.481\n", "14   8.681\n", "17   833.376\n",
        "20     6.000\n", "23     0.960\n", "26   840.336\n", "28   4.307\n"}) {
    EXPECT_NE(ballasted.find(line), std::string::npos) << line;
  }
  EXPECT_NE(form_fields(document, "VXQ_KFU3.PFM", 1).find("04   0.435\n05  ＞\n06   0.434\n"),
            std::string::npos);
  expect_result(8.681, 0.97, 18.0);
}

// The 2 x 2 caisson with haunches of 0.3 (hv = hh): the members add vertical haunches
// 0.09 x 9.5 / 2 x 16 = 6.84 (35.91), horizontal 7.8 x 0.09 / 2 x 4 = 1.404 twice and
// corners 0.027 / 3 x 16 = 0.144 at 0.6: ΣV 240.292, ΣVy 997.805, W 5767.008, G 4.152;
// d 5.767, KB 2.884 (a tie), V 576.7, GM = 1.44500 - 1.268 = 0.177 < 0.288. The ballast
// passes at h 0.12, below hv: e = 0.18, the cells shrink to 4.5 - 0.36 = 4.14
// (4.14^2 x 0.12 x 4 = 8.227 at 0.56) and every haunch has legs 0.12: across
// 3.9 x 0.12 x 0.12 / 2 x 8 = -0.225 at 0.54, along the same, vertical 0.12^3 / 2 x 16
// = -0.014 at 0.56, corners 0.12^3 / 3 x 16 = -0.009 at 0.54: ΣVb 7.754, ΣMb 4.35,
// Wb 139.572, Mb 78.3, KG 4.068, d 5.907, KB 2.954, GM 0.297 >= 0.295.
TEST(FloatingStability, BallastBelowTheHaunchesMeetsThemWithItsOwnHeight) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(0);
  design.blocks[0].ws = {0.3, 0.3, 0, 0};
  write_chapter();
  const std::string page = text_of("FUYU1_00.PFM");
  for (const char* line :
       {"   │中詰砂          │ 4.14x 4.14x 0.12     │   4│   8.227│   0.560│     4.607│\n",
        "   │    水平横ハンチ│ 3.90x 0.12x 0.12x1/2 │   8│  -0.225│   0.540│    -0.122│\n",
        "   │    水平縦ハンチ│ 0.12x 3.90x 0.12x1/2 │   8│  -0.225│   0.540│    -0.122│\n",
        "   │      垂直ハンチ│ 0.12x 0.12x 0.12x1/2 │  16│  -0.014│   0.560│    -0.008│\n",
        "   │    隅角部ハンチ│ 0.12x 0.12x 0.12x1/3 │  16│  -0.009│   0.540│    -0.005│\n",
        "   │       計       │                            │   7.754│        │     4.350│\n"}) {
    EXPECT_NE(page.find(line), std::string::npos) << line;
  }
  expect_result(5.907, 0.12, 18.0);
}

// Exactly at the criterion (the 2 x 2 caisson 9.58 high): walls 9.08 at 5.04, members
// 50, 72.64, 18.16, 65.376, 16.344: ΣV 222.52, ΣVy 12.5 + 366.106 + 91.526 + 329.495 +
// 82.374 = 882.001, W 5340.48, G 3.964; d 5.34, KB 2.67, V 534; GM = 1.56055 - 1.294 =
// 0.267 = c 0.267: it passes, no ballast.
TEST(FloatingStability, MetacentricHeightEqualToTheCriterionPasses) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(0);
  design.blocks[0].wh[0] = 9.58;
  const std::string document = write_chapter();
  EXPECT_EQ(form_fields(document, "VXQ_KFU3.PFM"),
            "00   833.333\n"
            "01   534.000\n"
            "02   3.964\n"
            "03   2.670\n"
            "04   0.267\n"
            "05  ＞\n"
            "06   0.267\n"
            "07  ≧\n"
            "08  ＯＫ\n");
  EXPECT_EQ(document.find("FUYU1"), std::string::npos);
  EXPECT_FALSE(testing_support::file_exists("FUYU1_00.PFM"));
  expect_result(5.34, 0.0, 18.0);
}

// A metacentric height of 0 (Bc 10.2, spans 4.6 across, 10.28 high): ΣV 238.776,
// ΣVy 1024.863, W 5730.624, G 4.292; d 5.618, KB 2.809, I = 10^3 x 10.2 / 12 = 850
// (B > L), V 573.036; GM = 1.48332 - 1.483 = 0.000: printed "＞", and below c 0.281.
TEST(FloatingStability, MetacentricHeightOfZeroPrintsGreaterThan) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(0);
  datalib::WallBlock& b = design.blocks[0];
  b.wh[0] = 10.28;
  b.wb[0] = 10.2;
  b.spans_x[0] = b.spans_x[1] = 4.6;
  const std::string document = write_chapter();
  EXPECT_EQ(form_fields(document, "VXQ_KFU3.PFM"),
            "00   850.000\n"
            "01   573.036\n"
            "02   4.292\n"
            "03   2.809\n"
            "04   0.000\n"
            "05  ＞\n"
            "06   0.281\n"
            "07  ＜\n"
            "08  ＯＵＴ\n");
  const std::string empty = form_fields(document, "VXQ_KFU1.PFM");
  EXPECT_NE(empty.find("10  Ｂ･Ｌ\n11  10.200\n12  10.000\n"), std::string::npos);
}

// Two caissons: both checks in slot order; the record holds the second, the unstable
// 2 x 2 caisson in slot 4, not the stable one of 9.58 m in slot 1 (5.34, 0, 18).
TEST(FloatingStability, TwoCaissonsAreCheckedInSlotOrderAndTheLastIsKept) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(4);
  weight_fixtures::set_two_by_two_caisson(1);
  design.blocks[1].wh[0] = 9.58;
  weight_fixtures::relate_block(1);
  const std::string document = write_chapter();
  const size_t first = document.find("$0  FUYU0_01.PFM\n");
  const size_t second = document.find("$0  FUYU0_04.PFM\n");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_EQ(document.find("VXQ_KFU0.PFM"), document.rfind("VXQ_KFU0.PFM"));  // one title
  EXPECT_NE(document.find("$0  FUYU1_04.PFM\n"), std::string::npos);
  expect_result(5.751, 0.15, 18.0);
}

TEST(FloatingStability, WallWithoutCaissonWritesNothing) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(0);
  design.check_points[0].related[0] = 2;  // counted at the point, not part of the wall
  {
    wallcalc::ReportDocument document = wallcalc::create_report_document("CHAPTER.PDT");
    EXPECT_EQ(wallcalc::write_floating_stability_chapter(document), -1);
  }
  EXPECT_EQ(text_of("CHAPTER.PDT"), "");
  expect_result(0.0, 0.0, 0.0);
}

// Without a filling layer there is nothing to add: the first metacentric form is the
// last, and the record keeps the empty draught.
TEST(FloatingStability, CaissonWithoutFillingLayerIsReportedUnstableWithoutBallast) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(0);
  design.blocks[0].layer_count = 0;
  const std::string document = write_chapter();
  EXPECT_EQ(document.substr(document.find("$0  VXQ_KFU3.PFM\n")),
            "$0  VXQ_KFU3.PFM\n00   833.333\n01   553.200\n02   4.165\n03   2.766\n"
            "04   0.107\n05  ＞\n06   0.277\n07  ＜\n08  ＯＵＴ\n");
  expect_result(5.532, 0.0, 0.0);
}

// The ballast search that cannot pass ends where the ballast fills the cells or sinks
// the caisson, and reports that state: its ballast page, its forms (with the weight of
// the ballast Wb and the total Wt) and ＯＵＴ.
struct SearchEnd {
  const char* name;
  double filling;           // γt of the filling, kN/m3
  const char* height_line;  // of the FUYU1 page
  const char* weights;      // fields 01 (Wb) and 02 (Wt) of VXQ_KFU5
  const char* sinking;      // the FUYU2 page, "" when the caisson floats
  const char* final_form;   // the last VXQ_KFU3
  double draught, height;   // the record
  friend void PrintTo(const SearchEnd& c, std::ostream* os) { *os << c.name; }
};

class FloatingStabilitySearch : public ::testing::TestWithParam<SearchEnd> {};

TEST_P(FloatingStabilitySearch, EndsWithTheStateItReached) {
  const SearchEnd& c = GetParam();
  testing_support::ScratchDirectory dir;
  set_two_by_two(0);
  design.blocks[0].layer_weight_above[0] = c.filling;
  const std::string document = write_chapter();
  EXPECT_NE(text_of("FUYU1_00.PFM").find(c.height_line), std::string::npos);
  EXPECT_NE(form_fields(document, "VXQ_KFU5.PFM").find(c.weights), std::string::npos);
  if (*c.sinking == '\0') {
    EXPECT_EQ(document.find("FUYU2"), std::string::npos);
  } else {
    EXPECT_NE(document.find("$0  FUYU2_00.PFM\n$0  VXQ_KFU3.PFM\n"), std::string::npos);
    EXPECT_EQ(testing_support::read_bytes("FUYU2_00.PFM"), crlf(c.sinking));
  }
  EXPECT_EQ(form_fields(document, "VXQ_KFU3.PFM", 1), c.final_form);
  expect_result(c.draught, c.height, c.filling);
}

const SearchEnd kSearchEnds[] = {
    // A filling of no weight never stabilises: the search stops when the ballast reaches
    // the inner height Ht - tb = 9.5, the caisson as it was empty (KG = W x G / W 4.165).
    {"FillingWithoutWeightReachesTheInnerHeight", 0.0,
     "     不安定であるため  9.50m 中詰砂を投入する\n", "01      0.000\n02   5532.000\n", "",
     "00   833.333\n01   553.200\n02   4.165\n03   2.766\n04   0.107\n05  ＞\n06   0.277\n"
     "07  ＜\n08  ＯＵＴ\n",
     5.532, 9.5},
    // A filling so heavy (6000 kN/m3) that its first centimetre sinks the caisson: at h
    // 0.01 the cells hold 4.5 x 4.5 x 0.01 x 4 = 0.81 m3 at 0.505 (0.409), Wb = 4860,
    // Mb = 4860 x 0.409 / 0.81 = 2454, Wt 10392, KG = (23043 + 2454) / 10392 = 2.454 and
    // d = 10.392 >= 10: KB 5.196, V 1039.2, GM = 0.80190 + 2.742 = 3.544 >= c 0.520
    // would pass, but it does not float.
    {"FillingThatSinksTheCaisson", 6000.0, "     不安定であるため  0.01m 中詰砂を投入する\n",
     "01   4860.000\n02  10392.000\n",
     "FUYU2_00.PFM\n2\n\n     喫水 10.392m が函高 10.000m に達するため浮遊しない\n",
     "00   833.333\n01  1039.200\n02   2.454\n03   5.196\n04   3.544\n05  ＞\n06   0.520\n"
     "07  ≧\n08  ＯＵＴ\n",
     10.392, 0.01},
};
INSTANTIATE_TEST_SUITE_P(Fillings, FloatingStabilitySearch, ::testing::ValuesIn(kSearchEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// A caisson whose draught reaches its height does not float: the 2 x 2 caisson of
// concrete of 50 kN/m3 weighs 230.5 x 50 = 11525 kN, so d = 11525 / (10 x 10 x 10) =
// 11.525 m, past its height of 10 m. Its GM is worked as for any caisson (KB 5.7625 ->
// 5.762, a tie to even; V 1152.5; GM = 0.72307 + 1.597 = 2.320 against c 0.57625 ->
// 0.576) and still compared, but the judgement is ＯＵＴ, the chapter says why in one
// line, and no ballast is searched: more would only sink it further. The record keeps
// the draught of the empty caisson.
TEST(FloatingStability, CaissonWhoseDraughtReachesItsHeightDoesNotFloat) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(0);
  design.blocks[0].unit_weight = 50;
  const std::string document = write_chapter();
  EXPECT_EQ(document.substr(document.find("$0  VXQ_KFU1.PFM\n")),
            "$0  VXQ_KFU1.PFM\n"
            "00   230.500\n"
            "01  50.000\n"
            "02  11525.000\n"
            "03   960.125\n"
            "04   4.165\n"
            "05  10.000\n"
            "06  10.000\n"
            "07  10.000\n"
            "08  11.525\n"
            "09   5.762\n"
            "10  Ｂ･Ｌ\n"
            "11  10.000\n"
            "12  10.000\n"
            "13   833.333\n"
            "14  1152.500\n"
            "$0  FUYU2_00.PFM\n"
            "$0  VXQ_KFU3.PFM\n"
            "00   833.333\n"
            "01  1152.500\n"
            "02   4.165\n"
            "03   5.762\n"
            "04   2.320\n"
            "05  ＞\n"
            "06   0.576\n"
            "07  ≧\n"
            "08  ＯＵＴ\n");
  EXPECT_EQ(testing_support::read_bytes("FUYU2_00.PFM"),
            crlf("FUYU2_00.PFM\n2\n\n     喫水 11.525m が函高 10.000m に達するため浮遊しない\n"));
  EXPECT_FALSE(testing_support::file_exists("FUYU1_00.PFM"));
  expect_result(11.525, 0.0, 18.0);
}

// Sub-type 0 has no footing members: the draught without footing.
TEST(FloatingStability, SubTypeWithoutFootingTakesTheBoxDraught) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(0);
  design.blocks[0].sub_type = 0;
  const std::string document = write_chapter();
  EXPECT_NE(document.find("$0  VXQ_KFU1.PFM\n"), std::string::npos);
  EXPECT_EQ(document.find("VXQ_KFU2.PFM"), std::string::npos);
  expect_result(5.751, 0.15, 18.0);
}

// The stage: the chapter closes the normal case document only.
TEST(FloatingStability, StageWritesTheChapterInTheNormalCaseOnly) {
  struct Case {
    int load_case, trough_phase, trough_case;
    const char* document;
    bool chapter;
  };
  for (const Case& c :
       {Case{0, 0, 0, "VXQ03BLK.PDT", true}, Case{1, 0, 0, "VXQ13BLK.PDT", false},
        Case{0, 1, 0, "VXQ23BLK.PDT", false}, Case{0, 1, 2, "VXQ43BLK.PDT", false}}) {
    testing_support::ScratchDirectory dir;
    set_two_by_two(0);
    design.wave.tide_name = {"H.W.L", "L.W.L", "任意潮位", ""};
    wallcalc::run.load_case = c.load_case;
    wallcalc::run.trough_phase = c.trough_phase;
    wallcalc::run.trough_case = c.trough_case;
    ASSERT_EQ(wallcalc::compute_wall_weight_stage(), 0);
    const std::string text = text_of(c.document);
    EXPECT_EQ(text.find("VXQ_KFU") != std::string::npos, c.chapter) << c.document;
    EXPECT_EQ(testing_support::file_exists("FUYU0_00.PFM"), c.chapter) << c.document;
    // After the buoyancy per check point, at the end of the document.
    if (c.chapter) {
      EXPECT_NE(text.find("$0  M_FKV0A.PFM\n$1  VXQ_KFU0.PFM\n"), std::string::npos);
    }
  }
}

std::string utf8(const std::string& cp932) { return platform::cp932_to_utf8(cp932); }

TEST(FloatingStabilityDeathTest, CaissonWithoutWidthIsRefusedBeforeTheDocument) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(1);
  design.blocks[1].wb[0] = 0.0;
  EXPECT_EXIT(wallcalc::compute_wall_weight_stage(), ::testing::ExitedWithCode(1),
              "error: " + utf8("ブロックデータファイル \\(VXQBLK.CAL\\) のブロックB の"
                               "ブロック幅 B \\(0.000\\) が正ではありません。"));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
  EXPECT_FALSE(testing_support::file_exists("VXQ03BLK.PDT"));
}

TEST(FloatingStabilityDeathTest, WaterWithoutWeightIsRefusedWhenACaissonTakesPart) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(0);
  design.conditions.water_unit_weight = 0.0;
  EXPECT_EXIT(wallcalc::compute_wall_weight_stage(), ::testing::ExitedWithCode(1),
              "error: " + utf8("条件設定ファイル \\(VXQJKN.CAL\\) の水の単位体積重量 γw "
                               "\\(0.000\\) が正ではありません。"));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

// The bundled example's caisson (sub-type 1 without footing haunches: Ht 12, tb = tf =
// 0.6, Bc 10, bf 1, L 15, hv = hh = 0.2, γ 24.5, γw 10.1; lowest layer "中詰砂" γt 18)
// as a process. Members: slab 90, side walls 0.4 x 15 x 11.4 x 2 = 136.8, partition
// 34.2, cross walls 82.08 and 41.04, haunches 5.472, 0.984, 1.008 and 0.064, footings
// 1 x 15 x 0.6 x 2 = 18: ΣV 409.648, ΣVy 1921.201, W 10036.376, G 4.69. d = (10036.376
// - 2 x 15 x 10.1 x 0.6) / 1515 = 6.505; displaced 975.75 at 3.252 and 18 at 0.3:
// ΣV 993.75, ΣM 3178.539, KB 3.199; I = 10^3 x 15 / 12 = 1250; GM = 1.25786 - 1.491 =
// -0.233 < 0.325. With 0.50 m of filling: ΣVb 59.804, Wb 1076.472, KG 4.319, d 7.215,
// KB 3.554, V 1100.25, GM = 1.13611 - 0.765 = 0.371 >= 0.361.
struct ExampleVariant {
  const char* what;
  int line;  // of vxqblk.cal, 1-based; 0 for the example as it stands
  const char* text;
  std::vector<std::string> present;  // in VXQ03BLK.PDT or the FUYU1 and FUYU2 pages
  std::vector<std::string> absent;
};

class FloatingStabilityProcess : public ::testing::TestWithParam<ExampleVariant> {};

TEST_P(FloatingStabilityProcess, RunEndsNormallyWithTheCheckInTheNormalCaseOnly) {
  const ExampleVariant& v = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  if (v.line > 0) {
    std::vector<std::string> lines = testing_support::read_lines("vxqblk.cal");
    lines[v.line - 1] = v.text;
    testing_support::write_host_file("vxqblk.cal", lines);
  }
  const auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "0\r\n");
  std::string text = text_of("VXQ03BLK.PDT");
  for (const char* page : {"FUYU1_00.PFM", "FUYU2_00.PFM"}) {
    if (testing_support::file_exists(page)) text += text_of(page);
  }
  for (const std::string& s : v.present) EXPECT_NE(text.find(s), std::string::npos) << s;
  for (const std::string& s : v.absent) EXPECT_EQ(text.find(s), std::string::npos) << s;
  for (const char* other : {"VXQ13BLK.PDT", "VXQ23BLK.PDT"}) {
    ASSERT_TRUE(testing_support::file_exists(other)) << other;
    EXPECT_EQ(text_of(other).find("KFU"), std::string::npos) << other;
    EXPECT_EQ(text_of(other).find("FUYU"), std::string::npos) << other;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Example, FloatingStabilityProcess,
    ::testing::Values(
        ExampleVariant{
            "AsItStands",
            0,
            "",
            {"$1  VXQ_KFU0.PFM\n$0  FUYU0_00.PFM\n$0  VXQ_KFU2.PFM\n00   409.648\n",
             "02  10036.376\n03  1921.201\n04   4.690\n", "12   6.505\n",
             "26   3.199\n27  Ｌ･Ｂ\n28  15.000\n29  10.000\n",
             "04  -0.233\n05  ＜\n06   0.325\n07  ＜\n08  ＯＵＴ\n",
             "不安定であるため  0.50m 中詰砂を投入する", "01   1076.472\n", "06   4.319\n",
             "14   7.215\n", "28   3.554\n", "04   0.371\n05  ＞\n06   0.361\n07  ≧\n08  ＯＫ\n"},
            {}},
        // The lowest filling weighs nothing: the search runs up to Ht - tb = 11.4.
        ExampleVariant{"FillingWithoutWeight",
                       32,
                       "23.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000",
                       {"不安定であるため 11.40m 中詰砂を投入する", "$0  VXQ_KFU6.PFM\n"},
                       {"ＯＫ"}},
        ExampleVariant{
            "SubTypeZero", 4, "0", {"$0  VXQ_KFU1.PFM\n", "$0  FUYU0_00.PFM\n"}, {"VXQ_KFU2.PFM"}},
        ExampleVariant{"NoFillingLayer",
                       21,
                       "0",
                       {"$0  VXQ_KFU3.PFM\n", "08  ＯＵＴ\n"},
                       {"FUYU1", "VXQ_KFU5", "VXQ_KFU6"}},
        // Concrete of 50 kN/m3: W = 409.648 x 50 = 20482.4, d = (20482.4 - 181.8) / 1515 =
        // 13.400 past the height of 12 m: it does not float, whatever its GM.
        ExampleVariant{
            "CaissonThatSinks",
            10,
            "50.000,14.400,24.500,0.000,0.000,0.000",
            {"02  20482.400\n", "12  13.400\n", "$0  FUYU2_00.PFM\n$0  VXQ_KFU3.PFM\n",
             "07  ≧\n08  ＯＵＴ\n", "喫水 13.400m が函高 12.000m に達するため浮遊しない"},
            {"ＯＫ", "FUYU1", "VXQ_KFU6"}}),
    [](const ::testing::TestParamInfo<ExampleVariant>& info) { return info.param.what; });

// The hand-off file of a caisson that does not float carries its draught as the report
// gives it (13.400, beyond its height 12) and no ballast (0.000 of the filling of
// 18 kN/m3): the numbers the check worked, not a stable state.
TEST(FloatingStabilityRun, HandOffOfACaissonThatSinksHoldsItsDraughtAndNoBallast) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::vector<std::string> lines = testing_support::read_lines("vxqblk.cal");
  lines[9] = "50.000,14.400,24.500,0.000,0.000,0.000";
  testing_support::write_host_file("vxqblk.cal", lines);
  const auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_TRUE(testing_support::contains_run(testing_support::read_lines("HANDOFF.KSN"),
                                            {"13.400", "0.000,18.000"}));
}

// The 2 x 2 caisson 10,000 m high (its filling as deep) floats but is far from stable:
// the ballast search ends after its 100,000 steps of 1 cm, at 1000 m of filling, with
// ＯＵＴ; searching 1 cm at a time up to the inner height would take 10^6 steps. (Ten
// kilometres keep its pages within the range of int; a whole run of a caisson 1,000 km
// high ends at its first page, see the output tests.)
TEST(FloatingStability, BallastSearchOfAVeryTallCaissonEndsAtItsBound) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(0);
  design.blocks[0].wh[0] = 10000.0;
  design.blocks[0].layer_thickness[0] = 9999.5;
  const std::string document = write_chapter();
  EXPECT_NE(text_of("FUYU1_00.PFM").find("     不安定であるため 1000.00m 中詰砂を投入する\n"),
            std::string::npos);
  EXPECT_NE(form_fields(document, "VXQ_KFU3.PFM", 1).find("08  ＯＵＴ\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(floating_stability_result.ballast_height, 1000.0);
  EXPECT_LT(floating_stability_result.draught, 10000.0);
}

// 8 x 8 cells of distinct spans give 64 cell kinds, 8 + 8 horizontal haunch rows and
// the vertical and corner rows: 82 ballast rows, 82 + 15 lines.
TEST(FloatingStability, BallastTableGrowsWithTheCellKinds) {
  testing_support::ScratchDirectory dir;
  set_two_by_two(0);
  datalib::WallBlock& b = design.blocks[0];
  b.count_x = b.count_y = 8;
  b.wh[0] = 16;  // tall enough to be unstable when empty
  for (int i = 0; i < 8; ++i) {
    b.spans_x[i] = 1.0 + 0.01 * i;
    b.spans_y[i] = 1.0 + 0.02 * i;
  }
  write_chapter();
  ASSERT_TRUE(testing_support::file_exists("FUYU1_00.PFM"));
  const std::vector<std::string> lines = testing_support::read_lines("FUYU1_00.PFM");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "97");
  EXPECT_EQ(lines.size(), 99u);
}

}  // namespace
