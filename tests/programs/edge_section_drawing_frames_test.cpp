// The block division drawings and the dimension drawings lie inside their sheet's frame
// also for the sections at the edges of their layout: every command, texts by the box
// they cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blockdraw/block_drawings.h"
#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "datalib/report_document.h"
#include "platform/encoding.h"
#include "sectdraw/dimension_document.h"
#include "tests/support/block_drawing_fixture.h"
#include "tests/support/drawing_readback.h"
#include "tests/support/sectdraw_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/weight_fixtures.h"

namespace {

using datalib::design;
using Lines = std::vector<std::string>;

void expect_inside_the_frame(const std::string& name) {
  for (const std::string& command :
       drawing_readback::commands_outside_frame(drawing_readback::drawing_body(name))) {
    ADD_FAILURE() << name << ": " << platform::cp932_to_utf8(command);
  }
}

void set_chain(int chain, double first, double step, int count) {
  datalib::DimensionPoints& d = design.dimension_points;
  (chain == 0 ? d.upper_count : d.lower_count) = count;
  auto& x = chain == 0 ? d.upper_x : d.lower_x;
  for (int i = 0; i < count; ++i) x[i] = first + step * i;
}

// A rectangle x 0 to 20, y -4 to 0 (γ 20, γsat 21) with the water levels inside it:
// the scale comes from the width (4990 / 20 = 249.5, below 2600 / 4), so the section
// fills its area (vo = 5390) and the water level leaders would end at 6305.
void wide_section() {
  block_drawing_fixture::reset_block_design(-0.5, -2.5, -1.5);
  weight_fixtures::set_rectangle_block(0, "R", 0.0, -4.0, 20.0, 4.0, 20.0, 10.0, 21.0);
  weight_fixtures::relate_block(0);
}

// Both chains measure 0 to 18 in two spans and then every 0.05 m up to 20 at the far
// end: the labels of the short spans are pushed along their row towards v 300.
void wide_section_with_crowded_chains() {
  wide_section();
  for (int chain : {0, 1}) {
    set_chain(chain, 18.0, 0.05, 41);
    auto& x = chain == 0 ? design.dimension_points.upper_x : design.dimension_points.lower_x;
    std::copy_backward(x.begin(), x.begin() + 41, x.begin() + 43);
    x[0] = 0.0;
    x[1] = 9.0;
    (chain == 0 ? design.dimension_points.upper_count : design.dimension_points.lower_count) = 43;
  }
}

// The upper chain runs from 10 m in front of the wall to 10 m behind it (a mound's
// toe, the end of the backfill): past the blocks' extent.
void chain_beyond_the_blocks() {
  wide_section();
  set_chain(0, -10.0, 10.0, 5);
}

// A block x 0 to 4, y 0 to 10 with all three water levels at its bottom: the scale
// comes from the height and four marks crowd at u 3600.
void levels_at_the_bottom() {
  block_drawing_fixture::reset_block_design(0.0, 0.0, 0.0);
  weight_fixtures::set_rectangle_block(0, "R", 0.0, 0.0, 4.0, 10.0, 20.0, 10.0, 21.0);
  weight_fixtures::relate_block(0);
}

struct BlockFrameCase {
  const char* what;
  void (*set_up)();
};

class BlockDrawingFrame : public ::testing::TestWithParam<BlockFrameCase> {};

TEST_P(BlockDrawingFrame, EveryCommandOfBothDrawingsLiesInsideTheFrame) {
  testing_support::ScratchDirectory dir;
  GetParam().set_up();
  datalib::ReportDocument document = datalib::create_report_document("VXQBLKDV.PDT");
  blockdraw::write_block_drawing(document, blockdraw::kBlockDivision);
  blockdraw::write_block_drawing(document, blockdraw::kBuoyancyDivision);
  document.close();
  expect_inside_the_frame("M_BLKDV.PZK");
  expect_inside_the_frame("M_FRKDV.PZK");
}

INSTANTIATE_TEST_SUITE_P(
    Sections, BlockDrawingFrame,
    ::testing::Values(BlockFrameCase{"ScaleFromTheWidth", wide_section},
                      BlockFrameCase{"LabelsPushedTowardsTheEdge",
                                     wide_section_with_crowded_chains},
                      BlockFrameCase{"ChainBeyondTheBlocks", chain_beyond_the_blocks},
                      BlockFrameCase{"LevelsAtTheBottom", levels_at_the_bottom}),
    [](const auto& info) { return std::string(info.param.what); });

// The caisson of one cell across and eight along, no footing (sub-type 5), its cells
// 7.5 m long: B 4, L = 1 + 8 x 7.5 + 7 x 0.4 = 63.8, H 10; the section with its stored
// footing 6 wide. Scale 3000 / (6 + 63.8) = 42.98 (below 3800 / (10 + 63.8)): the plan
// is trunc(4 x 42.98) = 171 units wide, and its title, centred at 200 + 85 - 200 = 85,
// would start past the frame; it starts at 120. The section's title (6 m, 257 units:
// at 128) keeps its place.
datalib::WallBlock long_narrow_caisson() {
  datalib::WallBlock b =
      sectdraw_testing::member_block(datalib::block_code(datalib::BlockKind::kCaisson), 5, 1, 8);
  for (int j = 0; j < 8; ++j) b.spans_y[j] = 7.5;
  b.wl[0] = 1.0 + 8 * 7.5 + 7 * 0.4;
  return b;
}

// Eight counterforts 0.7 m apart on L 10: W = 8 x 0.5 + 7 x 0.7 = 8.9, x_0 = 0.25.
datalib::WallBlock eight_counterforts() {
  datalib::WallBlock b = sectdraw_testing::lblock(1, 8);
  for (int i = 1; i < 8; ++i) b.spans_y[i] = 0.7;
  return b;
}

struct DimensionFrameCase {
  const char* what;
  datalib::WallBlock (*block)();
  std::vector<std::string> titles;  // the title commands of the three views
};

class DimensionDrawingFrame : public ::testing::TestWithParam<DimensionFrameCase> {};

TEST_P(DimensionDrawingFrame, EveryCommandLiesInsideTheFrame) {
  testing_support::ScratchDirectory dir;
  sectdraw_testing::reset_state();
  design.blocks[0] = GetParam().block();
  ASSERT_EQ(sectdraw::write_dimension_document(), 0);
  expect_inside_the_frame("M_KZM00.PZK");
  const Lines lines = testing_support::read_lines("M_KZM00.PZK");
  Lines titles;
  for (size_t k = 0; k + 1 < lines.size(); ++k) {
    const std::string& text = lines[k + 1];
    if (text == "断  面  図" || text == "側  面  図" || text == "平  面  図") {
      titles.push_back(lines[k].substr(0, 11));
    }
  }
  EXPECT_EQ(titles, GetParam().titles);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, DimensionDrawingFrame,
    ::testing::Values(
        // The section's origin y = trunc(10 x 42.98) + 1300 = 1729, its title 350 below;
        // the side view at x 200 + 257 + 400 = 857, trunc(63.8 x 42.98) = 2742 wide, its
        // title at 857 + 1371 - 200; the plan's origin y = 1729 + 300 + 2742 + 300, its
        // title 400 below.
        DimensionFrameCase{
            "NarrowPlan", long_narrow_caisson, {"K  128 2079", "K 2028 2079", "K  120 5471"}},
        // Scale 2700 / (6 + 10) = 168.75: the section 1012 units wide and high, its
        // origin (400, 1012 + 1300), its title at 400 + 506 - 200; the side view at
        // 400 + 1012 + 500, 1687 wide; the plan's origin y = 2312 + 300 + 1687 + 300.
        DimensionFrameCase{"EightCounterforts",
                           eight_counterforts,
                           {"K  706 2662", "K 2555 2662", "K  706 4999"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
