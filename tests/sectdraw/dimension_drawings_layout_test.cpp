// The dimension drawings as a person reads them: on walls whose chains crowd (a
// caisson without a bottom haunch, caissons and cellular blocks so large that their
// short spans shrink on the sheet, a long L-shaped block) and on the bundled example,
// no two texts of a drawing overlap or run together, no line runs through a label,
// and every command stays inside the sheet frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "sectdraw/dimension_document.h"
#include "tests/support/drawing_layout.h"
#include "tests/support/drawing_readback.h"
#include "tests/support/sectdraw_fixture.h"
#include "tests/support/test_support.h"

namespace {

using datalib::design;

struct LayoutWall {
  const char* name;
  // Leaves the wall's dimension drawings in the working directory.
  void (*draw)();
  friend void PrintTo(const LayoutWall& w, std::ostream* os) { *os << w.name; }
};

void draw_block(const datalib::WallBlock& block) {
  sectdraw_testing::reset_state();
  design.blocks[0] = block;
  ASSERT_EQ(sectdraw::write_dimension_document(), 0);
}

class SectdrawLayout : public ::testing::TestWithParam<LayoutWall> {};

TEST_P(SectdrawLayout, LabelsStandClearOfEachOtherAndOfTheLinesInsideTheFrame) {
  testing_support::ScratchDirectory dir;
  GetParam().draw();
  // sectdraw writes only its dimension drawings here.
  const std::vector<std::string> names = drawing_readback::drawings_here();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const drawing_layout::Layout layout = drawing_layout::read_layout(name);
    for (const std::string& found : drawing_layout::overlapping_texts(layout))
      ADD_FAILURE() << "texts overlap: " << platform::cp932_to_utf8(found);
    for (const std::string& found : drawing_layout::texts_run_together(layout))
      ADD_FAILURE() << "texts run together: " << platform::cp932_to_utf8(found);
    for (const std::string& found : drawing_layout::lines_through_texts(layout))
      ADD_FAILURE() << "line through a text: " << platform::cp932_to_utf8(found);
    for (const std::string& found : drawing_layout::outside_frame(layout))
      ADD_FAILURE() << "outside the frame: " << platform::cp932_to_utf8(found);
  }
}

const LayoutWall kWalls[] = {
    {"BundledExample",
     [] {
       testing_support::copy_example_directory();
       const auto result = testing_support::run_program(SECTDRAW_EXE);
       ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
     }},
    // Without a bottom haunch the side view's H - Tb label stood over the H label
    // beside it.
    {"CaissonWithoutBottomHaunch",
     [] {
       datalib::WallBlock b = sectdraw_testing::member_block(datalib::kCaissonBlock, 1, 2, 3);
       b.ws[1] = 0.0;
       draw_block(b);
     }},
    // B 18 (+ 2 Bf) across, L 30 along: 3000 / (20 + 30) = 60 units per metre, the
    // haunch legs and partitions 18 and 24 units on the sheet, their labels 100 long.
    {"Caisson18By30",
     [] {
       draw_block(sectdraw_testing::member_block(datalib::kCaissonBlock, 1, 5, 8, 3.08, 3.275));
     }},
    // B 15 (+ 2 Bf), L 24.6: 3000 / 41.6 = 72 units per metre.
    {"LargeCellularBlock",
     [] {
       draw_block(sectdraw_testing::member_block(datalib::kCellularBlock, 1, 4, 6, 3.2, 3.6));
     }},
    // Three counterforts on a block 30 m long: 2700 / (6 + 30) = 75 units per metre,
    // the haunch legs 22 units beside counterforts 37 units thick.
    {"LongLBlock",
     [] {
       datalib::WallBlock b = sectdraw_testing::lblock(1, 3);
       b.wl[0] = 30.0;
       draw_block(b);
     }},
};

INSTANTIATE_TEST_SUITE_P(Walls, SectdrawLayout, ::testing::ValuesIn(kWalls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
