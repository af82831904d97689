// Reading the blocks file: the layout each block type takes, its line count (told by
// the slot after it), the 16-bit fields, text cuts and the refusal of counts past
// the capacity of the arrays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "tests/support/test_support.h"

namespace {

using datalib::design;
using Lines = std::vector<std::string>;

// The lines of one slot of the given type, every value zero, in its formats; the
// number of lines is the layout's own (polygon 37, caisson 63, given weight 41,
// L-shaped block 49), any other type its type line alone.
Lines slot_lines(int type) {
  // Ten head lines in file order: type, sub-type, the third head value, the name, origin x and y,
  // volume, a six-value line whose first three are the unit weights, label x,y and given centroid
  // x,y.
  Lines head = {std::to_string(type), "0", "0", "", "0", "0", "0", "0,0,0,0,0,0", "0,0", "0,0"};
  // Builds count lines of ten zeros whose last line holds only `last` values, so a block of rows
  // carries (count - 1) * 10 + last values. For example, rows(12, 8) gives 118, rows(15, 8) gives
  // 148 and rows(8, 4) gives 74, the capacities that the refused counts 119, 149 and 75 exceed.
  auto rows = [](int count, int last) {
    Lines r(count, "0,0,0,0,0,0,0,0,0,0");
    std::string tail = "0";
    for (int i = 1; i < last; ++i) tail += ",0";
    r.back() = tail;
    return r;
  };
  // Appends to head in place, so the slot is built in the order its lines appear in the file.
  auto add = [&](const Lines& more) { head.insert(head.end(), more.begin(), more.end()); };
  const std::string eight = "0,0,0,0,0,0,0,0";
  switch (type) {
    case -1:
    case 0:
    case 1:
      add({"0", "0"});
      add(rows(12, 8));
      add(rows(12, 8));
      add({"0,0,0"});
      return head;
    case 2:
    case 3:
    case 5: {
      // One cell each way: a caisson or cellular block has at least one.
      add({"1", "1", "0,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0", eight, eight, "0"});
      add(Lines(8, ""));
      add({eight, eight, eight, eight, "0"});
      // Types 2 and 3 take 15 lines of up to 148 outline values each way, which is 10 + 9 + 8 + 5
      // + 15 + 15 + 1 = 63 lines; type 5 takes 8 lines of up to 74, which is 49 lines.
      int row_count = type == 5 ? 8 : 15;
      int last = type == 5 ? 4 : 8;
      add(rows(row_count, last));
      add(rows(row_count, last));
      add({"0"});
      return head;
    }
    case 4:
      add({"0", "0", "0", "0", "0,0,0,0", "0,0,0,0", "0"});
      add(Lines(22, "0,0,0,0,0,0,0,0,0,0"));
      add({"0,0,0", "0,0,0,0,0"});
      return head;
    default:
      // Any other type is one line, so the next slot starts right after it; the type 6 case relies
      // on this to keep the marker in place.
      return {std::to_string(type)};
  }
}

// A slot with some of its lines (1-based slot line numbers) changed.
Lines slot(int type, std::vector<std::pair<int, std::string>> changes = {}) {
  Lines lines = slot_lines(type);
  // at() throws on a line number the type's layout lacks, so a mistyped case fails at once instead
  // of changing a line in another slot.
  for (auto& [number, text] : changes) lines.at(number - 1) = text;
  return lines;
}

// The whole file: the two header lines, the slots given, then empty slots to 20.
Lines blocks_file(const std::vector<Lines>& slots) {
  // Two header lines come first, so empty slot k starts at index 2 + 37 * k.
  Lines file = {"2", "0"};
  for (const Lines& s : slots) file.insert(file.end(), s.begin(), s.end());
  // Pads with empty 37-line slots up to kBlockSlots, so the reader finds every slot; with no slots
  // given that is 2 + 20 * 37 = 742 lines.
  for (size_t k = slots.size(); k < datalib::kBlockSlots; ++k) {
    Lines empty = slot_lines(-1);
    file.insert(file.end(), empty.begin(), empty.end());
  }
  return file;
}

// A polygon slot whose name and vertex count show that it was read from its own lines.
Lines marker_slot() {
  // Placed after the slot under test. If that slot was read in more or fewer lines than it has,
  // these values land in other fields and expect_marker_slot fails.
  return slot(0, {{4, "上部工"}, {11, "4"}, {13, "0,0,10,10"}, {25, "0,1,1,0"}});
}

void expect_marker_slot(int k) {
  const datalib::WallBlock& b = design.blocks[k];
  EXPECT_EQ(b.block_type, 0);
  EXPECT_EQ(b.name, "上部工");
  EXPECT_EQ(b.vertex_count, 4);
  EXPECT_DOUBLE_EQ(b.vertex_x[2], 10.0);
  EXPECT_DOUBLE_EQ(b.vertex_y[1], 1.0);
}

struct BlocksCase {
  const char* name;
  std::function<Lines()> lines;
  std::function<void()> check;
  friend void PrintTo(const BlocksCase& c, std::ostream* os) { *os << c.name; }
};

// Each file must read with result 0; most put the marker second to prove the slot before it
// consumed exactly its own line count.
const BlocksCase kBlocksCases[] = {
    {"EmptySlotStillTakes37Lines",
     [] {
       return blocks_file(
           {slot(-1, {{4, "空き"}, {11, "5"}, {24, "1,2,3,4,5,6,7,9"}}), marker_slot()});
     },
     [] {
       const auto& b = design.blocks[0];
       EXPECT_EQ(b.block_type, -1);
       EXPECT_EQ(b.name, "空き");
       EXPECT_EQ(b.vertex_count, 5);
       EXPECT_DOUBLE_EQ(b.vertex_x[117], 9.0);  // the last value of the last x line
       expect_marker_slot(1);
     }},
    {"SlotOfType6IsItsTypeLineAlone",
     [] {
       // Slot 0 takes only its type line, so the marker must come out in block 1 while block 0
       // keeps its reset values.
       return blocks_file({slot(6), marker_slot()});
     },
     [] {
       const auto& b = design.blocks[0];
       EXPECT_EQ(b.block_type, 0);  // untouched: still the start state
       EXPECT_EQ(b.name, "");
       EXPECT_EQ(b.vertex_count, 0);
       expect_marker_slot(1);
     }},
    {"HeadFields",
     [] {
       return blocks_file({slot(0, {{2, "4"},
                                    {3, "-7"},
                                    {4, std::string(30, 'N')},
                                    {5, "1.5"},
                                    {6, "-10"},
                                    {7, "12.5"},
                                    {8, "24.5,14.4,24.6,1,2,3"},
                                    {9, "6,-4"},
                                    {10, "1.25,2.5"}})});
     },
     [] {
       const auto& b = design.blocks[0];
       EXPECT_EQ(b.sub_type, 4);
       EXPECT_EQ(b.third_head_value, -7);
       EXPECT_EQ(b.name, std::string(25, 'N'));
       EXPECT_DOUBLE_EQ(b.origin_x, 1.5);
       EXPECT_DOUBLE_EQ(b.origin_y, -10);
       EXPECT_DOUBLE_EQ(b.volume, 12.5);
       EXPECT_DOUBLE_EQ(b.unit_weight, 24.5);
       EXPECT_DOUBLE_EQ(b.submerged_unit_weight, 14.4);
       EXPECT_DOUBLE_EQ(b.saturated_unit_weight, 24.6);
       EXPECT_DOUBLE_EQ(b.label_x, 6);
       EXPECT_DOUBLE_EQ(b.label_y, -4);
       EXPECT_DOUBLE_EQ(b.given_centroid_x, 1.25);
       EXPECT_DOUBLE_EQ(b.given_centroid_y, 2.5);
     }},
    {"RectangleSizeAndCorners",
     [] {
       return blocks_file(
           {slot(1, {{13, "8.5"}, {14, "1,9.5,9.5,1"}, {25, "1.5"}, {26, "2,2,3.5,3.5"}}),
            marker_slot()});
     },
     [] {
       const auto& b = design.blocks[0];
       EXPECT_EQ(b.block_type, 1);
       EXPECT_DOUBLE_EQ(b.vertex_x[0], 8.5);
       EXPECT_DOUBLE_EQ(b.vertex_y[0], 1.5);
       EXPECT_DOUBLE_EQ(b.vertex_x[11], 9.5);
       EXPECT_DOUBLE_EQ(b.vertex_y[13], 3.5);
       expect_marker_slot(1);
     }},
    {"CaissonMemberLayoutIn63Lines",
     [] {
       return blocks_file({slot(2, {{11, "3"},
                                    {12, "2"},
                                    {13, "12,0.6,0.6,0"},
                                    {14, "10,1,0.4,0.2"},
                                    {15, "15,0.4,0.2,0"},
                                    {16, "0.2,0.2,0.1,0"},
                                    {17, "2.9,2.9,2.9"},
                                    {18, "7.1,7.1"},
                                    {19, "2"},
                                    {20, std::string(30, 'L')},
                                    {21, "中詰砂"},
                                    {28, "0.5,10.9"},
                                    {29, "23,20"},
                                    {30, "23,18"},
                                    {31, "12.9,9.9"},
                                    {32, "8"},
                                    {33, "0.1,1.4"},
                                    {47, "1,2,3,4,5,6,7,8"},
                                    {48, "-10,-9.4"},
                                    {62, "0,0,0,0,0,0,0,-2.5"},
                                    {63, "24"}}),
                           marker_slot()});
     },
     [] {
       const auto& b = design.blocks[0];
       EXPECT_EQ(b.block_type, 2);
       EXPECT_EQ(b.count_x, 3);
       EXPECT_EQ(b.count_y, 2);  // its own line, not disturbed by count_x
       EXPECT_EQ(b.wh, (std::array<double, 4>{12, 0.6, 0.6, 0}));
       EXPECT_EQ(b.wb, (std::array<double, 4>{10, 1, 0.4, 0.2}));
       EXPECT_EQ(b.wl, (std::array<double, 4>{15, 0.4, 0.2, 0}));
       EXPECT_EQ(b.ws, (std::array<double, 4>{0.2, 0.2, 0.1, 0}));
       EXPECT_DOUBLE_EQ(b.spans_x[2], 2.9);
       EXPECT_DOUBLE_EQ(b.spans_x[3], 0);
       EXPECT_DOUBLE_EQ(b.spans_y[1], 7.1);
       EXPECT_EQ(b.layer_count, 2);
       EXPECT_EQ(b.layer_name[0], std::string(23, 'L'));
       EXPECT_EQ(b.layer_name[1], "中詰砂");
       EXPECT_DOUBLE_EQ(b.layer_thickness[1], 10.9);
       EXPECT_DOUBLE_EQ(b.layer_weight_below[1], 20);
       EXPECT_DOUBLE_EQ(b.layer_weight_above[1], 18);
       EXPECT_DOUBLE_EQ(b.layer_weight_submerged[0], 12.9);
       EXPECT_EQ(b.outline_count, 8);
       // Single precision in the file: 0.1 arrives as the float nearest to it.
       EXPECT_EQ(b.outline_x[0], static_cast<double>(0.1f));
       EXPECT_NE(b.outline_x[0], 0.1);
       EXPECT_EQ(b.outline_x[1], static_cast<double>(1.4f));
       // 8 and -2.5 are exact in single precision, so they compare equal to their doubles, unlike
       // 0.1 and 1.4.
       EXPECT_EQ(b.outline_x[147], 8.0);
       EXPECT_EQ(b.outline_y[1], static_cast<double>(-9.4f));
       EXPECT_EQ(b.outline_y[147], -2.5);
       EXPECT_EQ(b.outline_total, 24);
       expect_marker_slot(1);
     }},
    {"LBlockDoubleOutlineIn49Lines",
     [] {
       return blocks_file({slot(5, {{11, "4"},
                                    {18, "0,3.5,3.5,3.5"},
                                    {32, "6"},
                                    {33, "0.1,2"},
                                    {40, "1,2,3,4.25"},
                                    {41, "-8.1"},
                                    {48, "0,0,0,9"},
                                    {49, "77"}}),
                           marker_slot()});
     },
     [] {
       const auto& b = design.blocks[0];
       EXPECT_EQ(b.block_type, 5);
       EXPECT_EQ(b.count_x, 4);
       EXPECT_DOUBLE_EQ(b.spans_y[3], 3.5);
       EXPECT_EQ(b.outline_count, 6);
       EXPECT_EQ(b.outline_x[0], 0.1);  // double precision
       EXPECT_EQ(b.outline_x[73], 4.25);
       EXPECT_EQ(b.outline_x[74], 0.0);
       EXPECT_EQ(b.outline_y[0], -8.1);
       EXPECT_EQ(b.outline_y[73], 9.0);
       EXPECT_EQ(b.outline_total, 0);  // line 49 is read and not used
       expect_marker_slot(1);
     }},
    {"GivenWeightLayoutIn41Lines",
     [] {
       return blocks_file({slot(4, {{7, "3.2"},
                                    {11, "500.5"},
                                    {12, "2"},
                                    {13, "3"},
                                    {14, "15"},
                                    {15, "1,3,3,1"},
                                    {16, "0,0,3,3"},
                                    {17, "7.5"},
                                    {40, "1,2,3"},
                                    {41, "1,2,3,4,5"}}),
                           marker_slot()});
     },
     [] {
       const auto& b = design.blocks[0];
       EXPECT_EQ(b.block_type, 4);
       EXPECT_DOUBLE_EQ(b.volume, 3.2);
       EXPECT_DOUBLE_EQ(b.given_weight, 500.5);
       EXPECT_DOUBLE_EQ(b.box_width, 2);
       EXPECT_DOUBLE_EQ(b.box_height, 3);
       EXPECT_DOUBLE_EQ(b.box_length, 15);
       EXPECT_EQ(b.corner_x, (std::array<double, 4>{1, 3, 3, 1}));
       EXPECT_EQ(b.corner_y, (std::array<double, 4>{0, 0, 3, 3}));
       EXPECT_DOUBLE_EQ(b.listed_value, 7.5);
       expect_marker_slot(1);
     }},
    {"TwentyEmptySlotsIn742Lines",
     [] {
       // The size check runs in the generator, before the file is written, so a layout error shows
       // up as a wrong line count.
       Lines file = blocks_file({});
       EXPECT_EQ(file.size(), 742u);
       file[2 + 19 * 37 + 10] = "3";  // vertex count of the last slot
       return file;
     },
     [] {
       // Every padded slot reads back as type -1.
       for (const auto& b : design.blocks) EXPECT_EQ(b.block_type, -1);
       EXPECT_EQ(design.blocks[19].vertex_count, 3);
     }},
    {"ValuesNotPresentLeaveTheirFields",
     [] {
       return blocks_file({slot(0, {{8, "24.5"}, {13, "1,2"}})});
     },
     [] {
       const auto& b = design.blocks[0];
       EXPECT_DOUBLE_EQ(b.unit_weight, 24.5);
       EXPECT_DOUBLE_EQ(b.submerged_unit_weight, 0);
       EXPECT_DOUBLE_EQ(b.vertex_x[1], 2);
       EXPECT_DOUBLE_EQ(b.vertex_x[2], 0);
       EXPECT_DOUBLE_EQ(b.vertex_x[3], 0);  // the line ends after two values
     }},
};

class ReadWallBlocks : public ::testing::TestWithParam<BlocksCase> {};

TEST_P(ReadWallBlocks, FillsTheRecords) {
  // A fresh directory and a reset design for each case, since read_wall_blocks fills the shared
  // design.blocks.
  testing_support::ScratchDirectory dir;
  datalib::reset_design_data();
  testing_support::write_host_file("vxqblk.cal", GetParam().lines());
  // A zero result means the file was read; refused values end the process instead, as the next
  // suite shows.
  EXPECT_EQ(datalib::read_wall_blocks(), 0);
  GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(Files, ReadWallBlocks, ::testing::ValuesIn(kBlocksCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  std::function<Lines()> lines;
  const char* message_part;  // the ASCII part of the message (standard error is UTF-8)
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

const RefusedCase kRefusedCases[] = {
    {"VertexCount119",
     [] {
       // The bad count is in the second slot, so the message names it B; cases whose bad slot
       // comes first match A.
       return blocks_file({marker_slot(), slot(0, {{11, "119"}})});
     },
     "VXQBLK\\.CAL.*B.*\\(119\\).*0.*118"},
    {"NegativeVertexCount",
     [] {
       return blocks_file({slot(1, {{11, "-1"}})});
     },
     "\\(-1\\)"},
    {"CellsAcross9",
     [] {
       return blocks_file({slot(3, {{11, "9"}})});
     },
     "A.*\\(9\\).*1.*8"},
    {"CellsAlong9",
     [] {
       return blocks_file({slot(2, {{12, "9"}})});
     },
     "\\(9\\)"},
    {"CaissonWithoutCellsAcross",
     [] {
       // The reader takes zero cells; check_member_cells refuses them with the range 1 to 8.
       return blocks_file({slot(2, {{11, "0"}, {12, "2"}})});
     },
     "A.*\\(0\\).*1.*8"},
    {"CellularBlockWithoutCellsAlong",
     [] {
       return blocks_file({slot(3, {{11, "2"}, {12, "0"}})});
     },
     "\\(0\\).*1.*8"},
    {"Layers9",
     [] {
       return blocks_file({slot(5, {{19, "9"}})});
     },
     "\\(9\\)"},
    {"CaissonOutline149",
     [] {
       // 149 outline points against the 148 of the type 2 and 3 layout; type 5 is refused at 75
       // against 74.
       return blocks_file({slot(2, {{32, "149"}})});
     },
     "\\(149\\).*148"},
    {"CaissonOutlineTotal149",
     [] {
       return blocks_file({slot(3, {{63, "149"}})});
     },
     "\\(149\\)"},
    {"LBlockOutline75",
     [] {
       return blocks_file({slot(5, {{32, "75"}})});
     },
     "\\(75\\).*74"},
    {"Int16TooLarge",
     [] {
       return blocks_file({slot(0, {{2, "40000"}})});
     },
     "\\(40000\\).*-32768.*32767"},
    {"Int16TooSmallInAnUnusedValue",
     [] {
       return blocks_file({slot(0, {{37, "0,-32769,0"}})});
     },
     "\\(-32769\\)"},
    {"TypeLineOutOfRange", [] { return blocks_file({slot(70000)}); }, "\\(70000\\)"},
};

class RefusedBlockValue : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedBlockValue, EndsTheRunThroughTheErrorPath) {
  testing_support::ScratchDirectory dir;
  datalib::reset_design_data();
  testing_support::write_host_file("vxqblk.cal", GetParam().lines());
  // The reader refuses what the records cannot hold; a caisson or cellular block
  // without cells is refused by the check that the programs weighing or drawing the
  // blocks make after reading.
  EXPECT_EXIT(
      {
        datalib::read_wall_blocks();
        datalib::check_member_cells();
      },
      ::testing::ExitedWithCode(1), GetParam().message_part);
  // The death-test child wrote mode.flg before exiting with code 1; reading it from disk shows the
  // error path ran.
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Values, RefusedBlockValue, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadWallBlocks, ACountPastCapacityInAnEmptySlotIsCarried) {
  // Every stage skips a slot of negative type, so its counts are not refused.
  testing_support::ScratchDirectory dir;
  datalib::reset_design_data();
  // A vertex count of 500, far past 118, in a type -1 slot is stored as given.
  testing_support::write_host_file("vxqblk.cal", blocks_file({slot(-1, {{11, "500"}})}));
  EXPECT_EQ(datalib::read_wall_blocks(), 0);
  // The count is kept exactly as written, so any use of an empty slot's counts must not index the
  // arrays with them.
  EXPECT_EQ(design.blocks[0].vertex_count, 500);
}

}  // namespace
