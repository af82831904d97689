// The weight stage: its document per case, the blocks it weighs, and its error paths
// (death tests: message on standard error, mode.flg "-1", exit code 1); as processes,
// the refusal of a block value no block can have, for a wall of every block kind.
#include "wallcalc/weight/wall_weight_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/weight/block_weight_result.h"

namespace {

using datalib::design;
using wallcalc::block_weight_results;
using wallcalc::run;
using weight_fixtures::text_of;

// A wall of a rectangle in slot 1 (B 4, H 5, cut at R.W.L. 2) at check point A.
void set_rectangle_wall() {
  weight_fixtures::reset_weight_state(2.0);
  weight_fixtures::set_rectangle_block(1, "方塊", 0, 0, 4, 5, 22, 13, 23);
  weight_fixtures::relate_block(1);
  design.wave.tide_name = {"H.W.L", "L.W.L", "任意潮位", ""};
}

TEST(WallWeightStage, NormalCaseDocumentHoldsTheWeightChapter) {
  testing_support::ScratchDirectory dir;
  set_rectangle_wall();
  EXPECT_EQ(wallcalc::compute_wall_weight_stage(), 0);
  const std::string text = text_of("VXQ03BLK.PDT");
  EXPECT_EQ(text.substr(0, text.find("$0  VXQ_BLK.PFM\n")),
            "壁体重量及び浮力　　　〈常  時〉\n"
            "   8   3   5   9   7   3        WEIGHT\n"
            "$1  VXQ_BWT.PFM\n"
            "00  2-2\n");
  EXPECT_NE(text.find("$0  VXQ_BLK.PFM\n$0  BKNI_001.PFM\n$0  VXQ_BXY.PFM\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(block_weight_results[1].part[0].total_weight, 448.0);
}

TEST(WallWeightStage, SeismicCaseWeighsNothing) {
  testing_support::ScratchDirectory dir;
  set_rectangle_wall();
  run.load_case = 1;
  run.chapter_number = 3;
  block_weight_results[1].part[0].total_weight = 777.0;  // as the normal case left it
  wallcalc::compute_wall_weight_stage();
  const std::string text = text_of("VXQ13BLK.PDT");
  EXPECT_EQ(text.substr(0, text.find("00  3-2\n") + 8),
            "壁体重量及び浮力　　　〈地震時〉\n"
            "   8   3   5   9   7   3        WEIGHT\n"
            "$1  VXQ_BWT.PFM\n"
            "00  3-2\n");
  EXPECT_EQ(text.find("VXQ_BLK.PFM"), std::string::npos);
  EXPECT_FALSE(testing_support::file_exists("BKNI_101.PFM"));
  EXPECT_DOUBLE_EQ(block_weight_results[1].part[0].total_weight, 777.0);
}

TEST(WallWeightStage, WaveTroughCaseNamesItsFilesByTheTideAndTitlesTheTideName) {
  testing_support::ScratchDirectory dir;
  set_rectangle_wall();
  run.trough_phase = 1;
  run.trough_case = 1;
  run.chapter_number = 4;
  wallcalc::compute_wall_weight_stage();
  const std::string text = text_of("VXQ33BLK.PDT");
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), "壁体重量及び浮力　　[引波時 L.W.L]\n");
  EXPECT_NE(text.find("$0  BKNI_301.PFM\n"), std::string::npos);
  EXPECT_TRUE(testing_support::file_exists("BKNI_301.PFM"));
}

TEST(WallWeightStage, WeighsOnlyTheBlocksFlaggedOneAtACheckPointInUse) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(2.0, 2);
  for (int block : {0, 1, 2, 3}) {
    weight_fixtures::set_rectangle_block(block, "R", 0, 0, 4, 5, 22, 13, 23);
    block_weight_results[block].part[0].total_weight = 1.0;
  }
  weight_fixtures::relate_block(0, 1, 1);  // second check point
  weight_fixtures::relate_block(1, 0, 2);  // summed at the point, not weighed
  design.blocks[2].block_type = -1;        // slot not in use
  weight_fixtures::relate_block(2, 0, 1);
  design.check_points[2].related[3] = 1;  // a check point beyond the two in use
  wallcalc::compute_wall_weight_stage();
  const std::string text = text_of("VXQ03BLK.PDT");
  EXPECT_NE(text.find("$0  VXQ_BLK.PFM\n$0  BKNI_000.PFM\n$0  VXQ_BXY.PFM\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(block_weight_results[0].part[0].total_weight, 448.0);
  for (int block : {1, 2, 3}) EXPECT_EQ(block_weight_results[block].part[0].total_weight, 1.0);
}

// Death tests run the stage in a child process: its message goes to standard error in
// UTF-8, and it leaves mode.flg behind in the scratch directory.
std::string utf8(const std::string& cp932) { return platform::cp932_to_utf8(cp932); }

TEST(WallWeightStageDeathTest, AnticlockwisePolygonEndsWithTheDivisionError) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(-5.0);
  weight_fixtures::set_polygon_block(0, "P", {{0, 0}, {4, 0}, {4, 5}, {0, 5}}, 20, 11, 21);
  weight_fixtures::relate_block(0);
  EXPECT_EXIT(wallcalc::compute_wall_weight_stage(), ::testing::ExitedWithCode(1),
              "error: " + utf8(" ERROR:ブロック分割 "));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

TEST(WallWeightStageDeathTest, GivenWeightBlockWithoutVolumeOfItsBoxIsRefused) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(0.0);
  datalib::WallBlock& b = design.blocks[2];
  b.block_type = datalib::block_code(datalib::BlockKind::kGivenWeight);
  b.given_weight = 240;
  b.box_width = 2;
  b.box_height = 0;
  b.box_length = 2;
  weight_fixtures::relate_block(2);
  EXPECT_EXIT(wallcalc::compute_wall_weight_stage(), ::testing::ExitedWithCode(1),
              "error: " + utf8("ブロックデータファイル \\(VXQBLK.CAL\\) のブロックC の寸法 "
                               "B×H×L \\(2.000×0.000×2.000\\) が正ではありません。"));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
  // Before any file of the stage is written.
  EXPECT_FALSE(testing_support::file_exists("VXQ03BLK.PDT"));
}

TEST(WallWeightStage, GivenWeightBlockNotInTheWallIsNotChecked) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(0.0);
  design.blocks[2].block_type =
      datalib::block_code(datalib::BlockKind::kGivenWeight);  // all dimensions 0
  weight_fixtures::relate_block(2, 0, 2);
  EXPECT_EQ(wallcalc::compute_wall_weight_stage(), 0);
}

TEST(WallWeightStageDeathTest, PageThatCannotBeCreatedEndsTheRunNamingIt) {
  testing_support::ScratchDirectory dir;
  set_rectangle_wall();
  std::filesystem::create_directory("BKNI_001.PFM");
  EXPECT_EXIT(wallcalc::compute_wall_weight_stage(), ::testing::ExitedWithCode(1),
              "error: " + utf8("出力ファイル \\(BKNI_001.PFM\\) が作成できません。"));
}

}  // namespace

namespace {

// The bundled example (a caisson under a polygon superstructure) as a process: every
// case gets its weight and buoyancy document, and every generated page that a document
// names exists and begins with its own name.
TEST(WallWeightProcess, ExampleGivesAWeightAndBuoyancyDocumentForEveryCase) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = testing_support::run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  struct Expected {
    const char* document;
    std::vector<std::string> forms;
  };
  const Expected documents[] = {
      {"VXQ03BLK.PDT", {"VXQ_BWT.PFM", "VXQ_BLK.PFM", "VXQ_BLV.PFM", "VXQ_FRK.PFM", "VXQ_FRV.PFM"}},
      {"VXQ13BLK.PDT", {"VXQ_BWT.PFM", "VXQ_BLH.PFM"}},
      {"VXQ23BLK.PDT", {"VXQ_BWT.PFM", "VXQ_BLK.PFM", "VXQ_BLV.PFM", "VXQ_FRK.PFM", "VXQ_FRV.PFM"}},
  };
  for (const Expected& e : documents) {
    ASSERT_TRUE(testing_support::file_exists(e.document)) << e.document;
    const std::string text = text_of(e.document);
    std::vector<std::string> forms;
    int pages = 0;
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
      const std::string line = text.substr(at, text.find('\n', at) - at);
      if (line.size() < 5 || (line.compare(0, 4, "$0  ") != 0 && line.compare(0, 4, "$1  ") != 0)) {
        continue;
      }
      const std::string name = line.substr(4);
      if (name.compare(0, 4, "VXQ_") == 0) {
        if (std::find(forms.begin(), forms.end(), name) == forms.end()) forms.push_back(name);
        continue;
      }
      ++pages;
      ASSERT_TRUE(testing_support::file_exists(name)) << e.document << " names " << name;
      EXPECT_EQ(text_of(name).substr(0, name.size() + 1), name + "\n");
    }
    for (const std::string& form : e.forms) {
      EXPECT_NE(std::find(forms.begin(), forms.end(), form), forms.end())
          << e.document << " " << form;
    }
    EXPECT_GT(pages, 0) << e.document;
  }
}

}  // namespace

namespace {

// The walls of the process tests: the bundled example (caisson A, polygon superstructure
// B), or the example with a block of another kind in its slot C (weight_fixtures).
enum class Wall { kExample, kLBlock, kInclinedLBlock, kCellular, kRectangle, kGivenWeight };

// The first line of each slot of the example's vxqblk.cal: A the caisson, B the
// superstructure, C the slot of the added block.
int slot_start(char block) { return block == 'A' ? 3 : block == 'B' ? 66 : 103; }

// The L-shaped block of the fixture with an inclined front wall: H 8, Ts 1, Hv 3; B 6,
// Tw 1, Bs 1 (the back face meets the slab top at 1/cos θ - 1 x 2 / 5 = 0.620).
const std::vector<std::pair<int, std::string>> kInclinedFrontWall = {
    {1, "3"}, {12, "8.000,1.000,3.000,0.000"}, {13, "6.000,1.000,1.000,0.000"}};

bool set_up_wall(Wall wall) {
  testing_support::copy_example_directory();
  switch (wall) {
    case Wall::kExample:
      return true;
    case Wall::kLBlock:
      return weight_fixtures::add_example_lblock();
    case Wall::kInclinedLBlock:
      return weight_fixtures::add_example_lblock(kInclinedFrontWall);
    case Wall::kCellular:
      return weight_fixtures::add_example_block(weight_fixtures::example_cellular_slot());
    case Wall::kRectangle:
      return weight_fixtures::add_example_block(weight_fixtures::example_rectangle_slot());
    case Wall::kGivenWeight:
      return weight_fixtures::add_example_block(weight_fixtures::example_given_weight_slot());
  }
  return false;
}

// Replaces a line of a block's slot (numbered from 0, its type line) in vxqblk.cal.
void change_slot_line(char block, int line, const std::string& text) {
  testing_support::replace_line("vxqblk.cal", slot_start(block) + line, text);
}

std::string not_positive(char block, const std::string& what, const std::string& value) {
  return std::string("error: ブロックデータファイル (VXQBLK.CAL) のブロック") + block + " の" +
         what + " (" + value + ") が正ではありません。\n正の値を指定してください。\n";
}

std::string negative(char block, const std::string& what, const std::string& value) {
  return std::string("error: ブロックデータファイル (VXQBLK.CAL) のブロック") + block + " の" +
         what + " (" + value + ") が負です。\n0 以上の値を指定してください。\n";
}

// Files of the weight chapter: its document and the pages of its tables.
std::vector<std::string> weight_chapter_files() {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("VXQ03BLK", 0) == 0 || name.rfind("BK", 0) == 0 || name.rfind("FK", 0) == 0) {
      found.push_back(name);
    }
  }
  return found;
}

struct BlockValueCase {
  const char* name;
  Wall wall;
  char block;
  int line;  // of the block's slot, from 0
  const char* text;
  std::string message;
  // A line of the check list document that shows the value, "" for none checked.
  const char* listed;
  friend void PrintTo(const BlockValueCase& c, std::ostream* os) { *os << c.name; }
};

class BlockValueRefusal : public ::testing::TestWithParam<BlockValueCase> {};

// wallcalc refuses the value before the weight chapter, naming the block and the
// field; the check list still lists it.
TEST_P(BlockValueRefusal, EndsTheRunBeforeTheWeightChapterAndIsListed) {
  const BlockValueCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  ASSERT_TRUE(set_up_wall(c.wall));
  change_slot_line(c.block, c.line, c.text);
  const auto result = testing_support::run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, c.message);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
  EXPECT_EQ(weight_chapter_files(), std::vector<std::string>{});

  const auto listing = testing_support::run_program(INPUTLIST_EXE);
  EXPECT_EQ(listing.exit_code, 0) << platform::cp932_to_utf8(listing.err);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "0\r\n");
  const std::vector<std::string> document = testing_support::read_lines("VXQ00CHK.PDT");
  ASSERT_FALSE(document.empty());
  EXPECT_EQ(document.back(), "$E");
  if (*c.listed != '\0') {
    EXPECT_NE(std::find(document.begin(), document.end(), c.listed), document.end()) << c.listed;
  }
}

// Lines of the slots: 7 the unit weights γ, γ', γsat; member layouts 12 to 15 the
// groups wh, wb, wl, ws, 16 and 17 the spans, 27 to 30 the layers' thicknesses, γsat,
// γt and γ'; a rectangle's B and H begin lines 12 and 24; a given-weight block's V is
// line 6, its W line 10. The example's caisson: wh 12, 0.6, 0.6; wb 10, 1, 0.4, 0.2;
// wl 15, 0.4, 0.2; ws 0.2, 0.2, 0; spans 4.5, 4.5 across and 4.6 x 3 along; layers 0.5
// and 10.9 m.
INSTANTIATE_TEST_SUITE_P(
    Fields, BlockValueRefusal,
    ::testing::Values(
        BlockValueCase{"CaissonHeightNegative", Wall::kExample, 'A', 12,
                       "-12.000,0.600,0.600,0.000", not_positive('A', "ブロック高さ H", "-12.000"),
                       "11  ------"},
        BlockValueCase{"CaissonBaseSlabZero", Wall::kExample, 'A', 12, "12.000,0.000,0.600,0.000",
                       not_positive('A', "底版厚 tb", "0.000"), ""},
        BlockValueCase{"CaissonFootingNegative", Wall::kExample, 'A', 12,
                       "12.000,0.600,-0.600,0.000", negative('A', "フーチング厚 tf", "-0.600"), ""},
        BlockValueCase{"CaissonSideWallNegative", Wall::kExample, 'A', 13,
                       "10.000,1.000,-0.400,0.200",
                       not_positive('A', "側壁厚(縦断側) ts", "-0.400"), ""},
        BlockValueCase{"CaissonPartitionNegative", Wall::kExample, 'A', 13,
                       "10.000,1.000,0.400,-0.200", negative('A', "隔壁厚(縦断側) tp", "-0.200"),
                       ""},
        BlockValueCase{"CaissonCrossWallZero", Wall::kExample, 'A', 14, "15.000,0.000,0.200,0.000",
                       not_positive('A', "側壁厚(横断側) ls", "0.000"), ""},
        BlockValueCase{"CaissonLengthNegative", Wall::kExample, 'A', 14,
                       "-15.000,0.400,0.200,0.000", not_positive('A', "ブロック長 L", "-15.000"),
                       ""},
        BlockValueCase{"CaissonHaunchNegative", Wall::kExample, 'A', 15, "0.200,-0.200,0.000,0.000",
                       negative('A', "水平ハンチ hh", "-0.200"), ""},
        BlockValueCase{"CaissonSpanNegative", Wall::kExample, 'A', 17,
                       "4.600,-4.600,4.600,0.000,0.000,0.000,0.000,0.000",
                       negative('A', "第2セル(法線方向)の内空幅 sy", "-4.600"), "01  -4.600"},
        BlockValueCase{"CaissonUnitWeightNegative", Wall::kExample, 'A', 7,
                       "-24.500,14.400,24.500,0.000,0.000,0.000",
                       negative('A', "単位体積重量 γ", "-24.500"), "03  -24.500"},
        BlockValueCase{"CaissonLayerThicknessNegative", Wall::kExample, 'A', 27,
                       "0.500,-10.900,0.000,0.000,0.000,0.000,0.000,0.000",
                       negative('A', "中詰第2層の層厚 t", "-10.900"), "00  -10.900"},
        BlockValueCase{"CaissonLayerWeightNegative", Wall::kExample, 'A', 29,
                       "23.000,-18.000,0.000,0.000,0.000,0.000,0.000,0.000",
                       negative('A', "中詰第2層の湿潤単位体積重量 γt", "-18.000"), "03  -18.000"},
        BlockValueCase{"PolygonSubmergedWeightNegative", Wall::kExample, 'B', 7,
                       "23.000,-12.900,23.000,0.000,0.000,0.000",
                       negative('B', "水中単位体積重量 γ'", "-12.900"), "04  -12.900"},
        BlockValueCase{"RectangleWidthNegative", Wall::kRectangle, 'C', 12,
                       "-3.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000",
                       not_positive('C', "ブロック幅 B", "-3.000"), "02    -3.000"},
        BlockValueCase{"RectangleHeightZero", Wall::kRectangle, 'C', 24,
                       "0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000",
                       not_positive('C', "ブロック高さ H", "0.000"), "03     0.000"},
        BlockValueCase{"RectangleSaturatedWeightNegative", Wall::kRectangle, 'C', 7,
                       "23.000,13.000,-23.500,0,0,0",
                       negative('C', "飽和単位体積重量 γsat", "-23.500"), "04  -23.500"},
        BlockValueCase{"GivenWeightNegative", Wall::kGivenWeight, 'C', 10, "-240.000",
                       negative('C', "重量 W", "-240.000"), "02   -240.000"},
        BlockValueCase{"GivenVolumeNegative", Wall::kGivenWeight, 'C', 6, "-10.000",
                       negative('C', "体積 V", "-10.000"), "03   -10.000"},
        BlockValueCase{"CellularHeightZero", Wall::kCellular, 'C', 12, "0.000,0.000,0.000,0.000",
                       not_positive('C', "ブロック高さ H", "0.000"), ""},
        BlockValueCase{"CellularSpanNegative", Wall::kCellular, 'C', 16,
                       "-2.100,2.100,0.000,0.000,0.000,0.000,0.000,0.000",
                       negative('C', "第1セル(横断方向)の内空幅 sx", "-2.100"), ""},
        BlockValueCase{"CellularSubmergedWeightNegative", Wall::kCellular, 'C', 7,
                       "24.000,-14.000,0.000,0.000,0.000,0.000",
                       negative('C', "水中単位体積重量 γ'", "-14.000"), ""},
        BlockValueCase{"CellularLayerSaturatedWeightNegative", Wall::kCellular, 'C', 28,
                       "-20.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000",
                       negative('C', "中詰第1層の飽和単位体積重量 γsat", "-20.000"), ""},
        BlockValueCase{"LBlockSlabNegative", Wall::kLBlock, 'C', 12, "8.000,-1.000,2.000,0.000",
                       not_positive('C', "底版厚 Ts", "-1.000"), "11  -1.000"},
        BlockValueCase{"LBlockFrontWallZero", Wall::kLBlock, 'C', 13, "6.000,0.000,1.000,0.000",
                       not_positive('C', "前壁厚 Tw", "0.000"), "10   0.000"},
        BlockValueCase{"LBlockCounterfortNegative", Wall::kLBlock, 'C', 14,
                       "10.000,-0.500,0.000,0.000", negative('C', "扶壁厚 Tc", "-0.500"),
                       "12  -0.500"},
        BlockValueCase{"LBlockHaunchNegative", Wall::kLBlock, 'C', 15, "-0.300,0.000,0.000,0.000",
                       negative('C', "ハンチ C", "-0.300"), "15  -0.300"},
        BlockValueCase{"LBlockUnitWeightNegative", Wall::kLBlock, 'C', 7,
                       "-24.000,14.000,0.000,0.000,0.000,0.000",
                       negative('C', "単位体積重量 γ", "-24.000"), "05  -24.000"},
        BlockValueCase{"LBlockLayerSubmergedWeightNegative", Wall::kLBlock, 'C', 30,
                       "-10.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000",
                       negative('C', "中詰第1層の水中単位体積重量 γ'", "-10.000"), "04  -10.000"},
        BlockValueCase{"InclinedLBlockHeightNegative", Wall::kInclinedLBlock, 'C', 12,
                       "-8.000,1.000,3.000,0.000", not_positive('C', "ブロック高さ H", "-8.000"),
                       "08  -8.000"},
        BlockValueCase{"InclinedLBlockSetBackNegative", Wall::kInclinedLBlock, 'C', 13,
                       "6.000,1.000,-1.000,0.000", negative('C', "前面傾斜部の水平長 Bs", "-1.000"),
                       "13  -1.000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TakenWallCase {
  const char* name;
  Wall wall;
  std::vector<std::pair<int, std::string>> changes;  // of slot A (the caisson), from 0
};

class BlockValueTaken : public ::testing::TestWithParam<TakenWallCase> {};

// Walls of every kind as the host writes them, with the members they do not have at 0
// (the cellular block has no bottom slab and no partition along the wall, the L-shaped
// block no footing and no haunch), run to their end.
TEST_P(BlockValueTaken, RunEndsNormally) {
  const TakenWallCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  ASSERT_TRUE(set_up_wall(c.wall));
  for (const auto& [line, text] : c.changes) change_slot_line('A', line, text);
  const auto result = testing_support::run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "0\r\n");
  EXPECT_TRUE(testing_support::file_exists("VXQ03BLK.PDT"));
}

INSTANTIATE_TEST_SUITE_P(
    Walls, BlockValueTaken,
    ::testing::Values(TakenWallCase{"Example", Wall::kExample, {}},
                      // No footings and no haunches, and unit weights of 0 for what the caisson
                      // does not weigh with.
                      TakenWallCase{"CaissonWithoutOptionalMembers",
                                    Wall::kExample,
                                    {{1, "0"},
                                     {7, "24.500,0.000,0.000,0.000,0.000,0.000"},
                                     {12, "12.000,0.600,0.000,0.000"},
                                     {13, "10.000,0.000,0.400,0.200"},
                                     {15, "0.000,0.000,0.000,0.000"}}},
                      TakenWallCase{"LBlock", Wall::kLBlock, {}},
                      TakenWallCase{"InclinedLBlock", Wall::kInclinedLBlock, {}},
                      TakenWallCase{"Cellular", Wall::kCellular, {}},
                      TakenWallCase{"Rectangle", Wall::kRectangle, {}},
                      TakenWallCase{"GivenWeight", Wall::kGivenWeight, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
