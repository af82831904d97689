// The dimension drawings as a person reads them: on walls whose chains crowd (a
// caisson without a bottom haunch, caissons and cellular blocks so large that their
// short spans shrink on the sheet, long L-shaped blocks with many counterforts,
// inclined front walls drawn thinner than their labels) and on the bundled example,
// no two texts of a drawing overlap or run together, no line runs through a label,
// every chain label stands by its span (over it, touching an end, or on a leader from
// it), and every command stays inside the sheet frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/block_kinds.h"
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

TEST_P(SectdrawLayout, LabelsStandByTheirSpansClearOfEachOtherAndOfTheLinesInsideTheFrame) {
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
    EXPECT_FALSE(drawing_layout::chain_labels(drawing_layout::read_chain_commands(name)).empty());
    for (const std::string& found : drawing_layout::labels_away_from_their_spans(name))
      ADD_FAILURE() << "label away from its span: " << platform::cp932_to_utf8(found);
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
       datalib::WallBlock b = sectdraw_testing::member_block(
           datalib::block_code(datalib::BlockKind::kCaisson), 1, 2, 3);
       b.ws[1] = 0.0;
       draw_block(b);
     }},
    // B 18 (+ 2 Bf) across, L 30 along: 3000 / (20 + 30) = 60 units per metre, the
    // haunch legs and partitions 18 and 24 units on the sheet, their labels 100 long.
    {"Caisson18By30",
     [] {
       draw_block(sectdraw_testing::member_block(datalib::block_code(datalib::BlockKind::kCaisson),
                                                 1, 5, 8, 3.08, 3.275));
     }},
    // B 15 (+ 2 Bf), L 24.6: 3000 / 41.6 = 72 units per metre.
    {"LargeCellularBlock",
     [] {
       draw_block(sectdraw_testing::member_block(datalib::block_code(datalib::BlockKind::kCellular),
                                                 1, 4, 6, 3.2, 3.6));
     }},
    // Three counterforts on a block 30 m long: 2700 / (6 + 30) = 75 units per metre,
    // the haunch legs 22 units beside counterforts 37 units thick.
    {"LongLBlock",
     [] {
       datalib::WallBlock b = sectdraw_testing::lblock(1, 3);
       b.wl[0] = 30.0;
       draw_block(b);
     }},
    // B 22.0 (+ 2 Bf) by L 36.75 with 8 by 8 cells and partitions of 0.20: 3000 /
    // (24 + 36.75) = 49 units per metre, the partitions 9 units and their haunches 14 on
    // the sheet. Their labels stood up to 87 units beyond their spans; now they stagger
    // in rows by their spans, the section's title a row lower.
    {"Caisson22By36_75With8By8Cells",
     [] {
       draw_block(sectdraw_testing::member_block(datalib::block_code(datalib::BlockKind::kCaisson),
                                                 1, 8, 8, 2.45, 4.29375, 0.2));
     }},
    // 57.5 m long with eight counterforts 2.05 apart: the group W = 8 x 0.5 + 7 x 2.05 =
    // 18.35 centred, (L - W) / 2 = 19.575; 2700 / (6 + 57.5) = 42 units per metre, the
    // haunch legs 12 and the counterforts 21 on the sheet. The 33 spans of the chain
    // below the side view were pushed up to 494 units along their rows, and "0.500"
    // stood next to "19.575" far from its counterfort.
    {"LBlock57_5MLongWithEightCounterforts",
     [] {
       datalib::WallBlock b = sectdraw_testing::lblock(1, 8);
       b.wl[0] = 57.5;
       for (int i = 0; i < 8; ++i) b.spans_y[i] = 2.05;
       draw_block(b);
     }},
    // Tw 0.30 and C 0.20 on a face leaning 0.2 over H - Hv = 7.4, 60 m long: 2700 / 65
    // = 41 units per metre, the wall 12 units thick on the sheet. The thickness label,
    // centred across the wall, lay on the chain's "7.400" beside the face and ran into
    // the haunch's "0.20" ("0.300.20").
    {"InclinedWallWhoseThicknessMetTheChainAndTheHaunch",
     [] {
       draw_block(sectdraw_testing::inclined_lblock({.H = 9.4,
                                                     .Ts = 1.0,
                                                     .Hv = 2.0,
                                                     .B = 5.0,
                                                     .Tw = 0.3,
                                                     .Bs = 0.2,
                                                     .C = 0.2,
                                                     .L = 60.0,
                                                     .Tc = 0.5,
                                                     .n = 2,
                                                     .Sc = 3.0}));
     }},
    // Tw 0.5 at 180 units per metre: the wall 90 units thick, its label "0.50" 100 long,
    // was centred across both faces of the wall.
    {"InclinedWallThinnerThanItsLabel",
     [] {
       draw_block(sectdraw_testing::inclined_lblock({.H = 6.0,
                                                     .Ts = 1.0,
                                                     .Hv = 2.0,
                                                     .B = 5.0,
                                                     .Tw = 0.5,
                                                     .Bs = 0.5,
                                                     .C = 0.3,
                                                     .L = 10.0,
                                                     .Tc = 0.5,
                                                     .n = 1,
                                                     .Sc = 2.0}));
     }},
    // A small section beside a long side view: 54 m long, 2700 / 59.3 = 45 units per
    // metre, the face leaning 1.35 over 2.7 (27 degrees), the wall 22 units thick. No
    // place along the wall keeps both labels clear of the chains round the section: the
    // haunch label stands further out past F, the thickness label on a leader from the
    // middle of the thickness.
    {"InclinedWallOnASmallSectionTakesLeaders",
     [] {
       draw_block(sectdraw_testing::inclined_lblock({.H = 5.15,
                                                     .Ts = 1.1,
                                                     .Hv = 2.45,
                                                     .B = 5.3,
                                                     .Tw = 0.5,
                                                     .Bs = 1.35,
                                                     .C = 0.35,
                                                     .L = 54.0,
                                                     .Tc = 0.3,
                                                     .n = 1,
                                                     .Sc = 2.0}));
     }},
    // Smaller still: 3.5 m high and 4.25 wide beside a side view 52.5 m long (47 units
    // per metre), the face leaning 1.25 over 2.1 (31 degrees). The chains' labels close
    // round the section leave one way out at the dimension's place, below it between
    // "4.250" and "1.100": the haunch label took it, the thickness label found none,
    // and both were left where they ran into "0.430", "2.100" and the outline. Now the
    // dimension moves down the wall to where both labels reach a place on a leader.
    {"InclinedWallLeaningThirtyDegreesOnASmallSection",
     [] {
       draw_block(sectdraw_testing::inclined_lblock({.H = 3.5,
                                                     .Ts = 1.1,
                                                     .Hv = 1.4,
                                                     .B = 4.25,
                                                     .Tw = 0.5,
                                                     .Bs = 1.25,
                                                     .C = 0.25,
                                                     .L = 52.5,
                                                     .Tc = 0.45,
                                                     .n = 3,
                                                     .Sc = 5.5}));
     }},
};

INSTANTIATE_TEST_SUITE_P(Walls, SectdrawLayout, ::testing::ValuesIn(kWalls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
