// The weight stage: its document per case, the blocks it weighs, and its error paths
// (death tests: message on standard error, mode.flg "-1", exit code 1).
#include "wallcalc/weight/wall_weight_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/test_support.h"
#include "tests/weight_fixtures.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/weight/block_weight_result.h"

namespace {

using datalib::design;
using wallcalc::block_weight_results;
using wallcalc::run;
using weight_fixtures::text_of;

// A wall of a rectangle in slot 1 (B 4, H 5, cut at R.W.L. 2) at check point A.
void set_rectangle_wall() {
  // R.W.L. 2 on a block from y 0 to 5 leaves 3 m of its height above water and 2 m below.
  weight_fixtures::reset_weight_state(2.0);
  weight_fixtures::set_rectangle_block(1, "方塊", 0, 0, 4, 5, 22, 13, 23);
  weight_fixtures::relate_block(1);
  // The trough test titles its document from tide_name[trough_case], so index 1 must hold "L.W.L".
  design.wave.tide_name = {"H.W.L", "L.W.L", "任意潮位", ""};
}

TEST(WallWeightStage, NormalCaseDocumentHoldsTheWeightChapter) {
  testing_support::ScratchDirectory dir;
  set_rectangle_wall();
  EXPECT_EQ(wallcalc::compute_wall_weight_stage(), 0);
  const std::string text = text_of("VXQ03BLK.PDT");
  // Only the head of the document is compared: the title, the header line, the weight form and its
  // one field, up to where the block forms begin.
  EXPECT_EQ(text.substr(0, text.find("$0  VXQ_BLK.PFM\n")),
            "壁体重量及び浮力　　　〈常  時〉\n"
            "   8   3   5   9   7   3        WEIGHT\n"
            "$1  VXQ_BWT.PFM\n"
            "00  2-2\n");
  // A page name is BKNI_ followed by the case digit and the block in two digits: 0 and 01 here, 3
  // and 01 in the trough case below.
  EXPECT_NE(text.find("$0  VXQ_BLK.PFM\n$0  BKNI_001.PFM\n$0  VXQ_BXY.PFM\n"), std::string::npos);
  // 448 is 4 x 3 = 12 m3 above R.W.L. at γ 22 plus 4 x 2 = 8 m3 below at γsat 23, that is 264 +
  // 184.
  EXPECT_DOUBLE_EQ(block_weight_results[1].part[0].total_weight, 448.0);
}

TEST(WallWeightStage, SeismicCaseWeighsNothing) {
  testing_support::ScratchDirectory dir;
  set_rectangle_wall();
  // load_case 1 with chapter 3 gives the document digit 1 and the item "3-2".
  run.load_case = 1;
  run.chapter_number = 3;
  // A value already in the results shows whether the seismic case overwrites them; it must still
  // read 777 at the end.
  block_weight_results[1].part[0].total_weight = 777.0;  // as the normal case left it
  wallcalc::compute_wall_weight_stage();
  const std::string text = text_of("VXQ13BLK.PDT");
  EXPECT_EQ(text.substr(0, text.find("00  3-2\n") + 8),
            "壁体重量及び浮力　　　〈地震時〉\n"
            "   8   3   5   9   7   3        WEIGHT\n"
            "$1  VXQ_BWT.PFM\n"
            "00  3-2\n");
  // The seismic document holds no block form, and no block page is written.
  EXPECT_EQ(text.find("VXQ_BLK.PFM"), std::string::npos);
  EXPECT_FALSE(testing_support::file_exists("BKNI_101.PFM"));
  EXPECT_DOUBLE_EQ(block_weight_results[1].part[0].total_weight, 777.0);
}

TEST(WallWeightStage, WaveTroughCaseNamesItsFilesByTheTideAndTitlesTheTideName) {
  testing_support::ScratchDirectory dir;
  set_rectangle_wall();
  // trough_case 1 gives the digit 1 + 2 = 3 in both the document name VXQ33BLK and the page
  // BKNI_301.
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
  // Two check points are in use, so index 2 of check_points lies outside them.
  weight_fixtures::reset_weight_state(2.0, 2);
  for (int block : {0, 1, 2, 3}) {
    weight_fixtures::set_rectangle_block(block, "R", 0, 0, 4, 5, 22, 13, 23);
    // Each block starts at 1.0, so a block the stage skips keeps it and a block it weighs gets
    // 448.
    block_weight_results[block].part[0].total_weight = 1.0;
  }
  weight_fixtures::relate_block(0, 1, 1);  // second check point
  weight_fixtures::relate_block(1, 0, 2);  // summed at the point, not weighed
  design.blocks[2].block_type = -1;        // slot not in use
  weight_fixtures::relate_block(2, 0, 1);
  design.check_points[2].related[3] = 1;  // a check point beyond the two in use
  wallcalc::compute_wall_weight_stage();
  const std::string text = text_of("VXQ03BLK.PDT");
  // Only block 0's page is listed, so block 0 alone was weighed.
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
  // The outline runs (0,0), (4,0), (4,5), (0,5), anticlockwise with y up; the stage answers this
  // order with the division error.
  weight_fixtures::set_polygon_block(0, "P", {{0, 0}, {4, 0}, {4, 5}, {0, 5}}, 20, 11, 21);
  weight_fixtures::relate_block(0);
  // EXPECT_EXIT runs the stage in a child process and matches its standard error against the
  // pattern as a regular expression.
  EXPECT_EXIT(wallcalc::compute_wall_weight_stage(), ::testing::ExitedWithCode(1),
              "error: " + utf8(" ERROR:ブロック分割 "));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

TEST(WallWeightStageDeathTest, GivenWeightBlockWithoutVolumeOfItsBoxIsRefused) {
  testing_support::ScratchDirectory dir;
  weight_fixtures::reset_weight_state(0.0);
  datalib::WallBlock& b = design.blocks[2];
  b.block_type = datalib::kGivenWeightBlock;
  b.given_weight = 240;
  b.box_width = 2;
  // A zero height makes the box B×H×L not positive, although the given weight is 240.
  b.box_height = 0;
  b.box_length = 2;
  weight_fixtures::relate_block(2);
  // Parentheses are escaped because the message is a regular expression; slot 2 is reported as
  // block C.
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
  design.blocks[2].block_type = datalib::kGivenWeightBlock;  // all dimensions 0
  // Flag 2 takes the block only into the sums, so its zero box is never checked and the stage
  // returns 0.
  weight_fixtures::relate_block(2, 0, 2);
  EXPECT_EQ(wallcalc::compute_wall_weight_stage(), 0);
}

TEST(WallWeightStageDeathTest, PageThatCannotBeCreatedEndsTheRunNamingIt) {
  testing_support::ScratchDirectory dir;
  set_rectangle_wall();
  // A directory already holding the page's name makes the page's creation fail, which the stage
  // reports by name before it ends.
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
  // The run must end with 0 before any document is read; otherwise its standard error is shown in
  // UTF-8.
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  struct Expected {
    const char* document;
    std::vector<std::string> forms;
  };
  // The seismic document, VXQ13BLK, names the BLH form in place of the block forms that the other
  // two documents carry.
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
      // Only lines that begin "$0  " or "$1  " and carry a name after those four characters are
      // looked at.
      if (line.size() < 5 || (line.compare(0, 4, "$0  ") != 0 && line.compare(0, 4, "$1  ") != 0)) {
        continue;
      }
      const std::string name = line.substr(4);
      // Names starting VXQ_ are forms, gathered once each; any other name is a page the run
      // generated.
      if (name.compare(0, 4, "VXQ_") == 0) {
        if (std::find(forms.begin(), forms.end(), name) == forms.end()) forms.push_back(name);
        continue;
      }
      ++pages;
      ASSERT_TRUE(testing_support::file_exists(name)) << e.document << " names " << name;
      // A page's first line is its own name, so its text begins with the name and an LF.
      EXPECT_EQ(text_of(name).substr(0, name.size() + 1), name + "\n");
    }
    for (const std::string& form : e.forms) {
      EXPECT_NE(std::find(forms.begin(), forms.end(), form), forms.end())
          << e.document << " " << form;
    }
    // Each document must name at least one generated page besides its forms.
    EXPECT_GT(pages, 0) << e.document;
  }
}

}  // namespace
