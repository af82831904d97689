// The block data forms of the check list document, for blocks set here.
//
// The expected lines are written out by hand from the form layouts: the field number,
// two blanks and the value in its printf width; "$R  %2d" with the group's count
// before every group but the first (rectangles and given-weight blocks never).
#include "inputlist/block_data_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "datalib/report_document.h"
#include "tests/support/test_support.h"

namespace {

using datalib::design;
using datalib::WallBlock;
using testing_support::read_lines;
using Lines = std::vector<std::string>;

// All slots empty; one check point, to which the blocks set below belong.
void reset_blocks() {
  // Check point 0 is the only point that counts, so the flags that listed_block sets at point 0
  // are the ones that list a block, and a flag at point 1 falls past the count.
  datalib::reset_design_data();
  design.conditions.check_point_count = 1;
  // A type of -1 marks a slot as not in use; NoListedBlockEndsTheDocument shows that such a slot
  // stays out of the forms even when it is flagged.
  for (WallBlock& b : design.blocks) b.block_type = -1;
}

// Lists the block by setting its flag to 1 at check point 0 (a flag of 2 does not list it), sets
// its kind, and returns the slot so the caller can fill in the rest.
WallBlock& listed_block(int slot, int type) {
  design.check_points[0].related[slot] = 1;
  WallBlock& b = design.blocks[slot];
  b.block_type = static_cast<std::int16_t>(type);
  return b;
}

Lines block_forms() {
  {
    // The inner block ends the document before FORMS.PDT is read back, so everything
    // write_block_data_forms wrote is in the file when read_lines opens it.
    datalib::ReportDocument document = datalib::create_report_document("FORMS.PDT");
    inputlist::write_block_data_forms(document);
  }
  return read_lines("FORMS.PDT");
}

// Width 10.5, height 1.25.
void set_rectangle(int slot) {
  // A rectangle keeps its width and height in the first vertex: vertex_x[0] prints as field 02 and
  // vertex_y[0] as field 03.
  WallBlock& r = listed_block(slot, datalib::block_code(datalib::BlockKind::kRectangle));
  r.name = "上部工";
  r.vertex_x[0] = 10.5;
  r.vertex_y[0] = 1.25;
  r.saturated_unit_weight = 23.0;
  r.unit_weight = 22.5;
  r.submerged_unit_weight = 12.9;
  r.origin_x = 0.5;
  r.origin_y = 2.0;
}

// The expected lines of set_rectangle in slot 0. Field 00 names the slot by letter (slot 0 is A,
// slot 4 is E), field 01 puts the name in 《》, and fields 02 to 08 give the values in the order
// they are set above.
const Lines kRectangleFields = {"00  Aブロック", "01  《上部工》", "02    10.500",
                                "03     1.250",  "04   23.000",    "05   22.500",
                                "06   12.900",   "07     0.500",   "08     2.000"};

// Concatenates the parts in the order given.
Lines join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(BlockDataForms, NoListedBlockEndsTheDocument) {
  testing_support::ScratchDirectory dir;
  reset_blocks();
  // Not listed: a slot not in use although flagged, a block flagged 2, a block flagged
  // only at a check point past the count.
  listed_block(0, -1);
  // Slot 1 is in use, but its flag is 2, not 1.
  design.blocks[1].block_type = datalib::block_code(datalib::BlockKind::kRectangle);
  design.check_points[0].related[1] = 2;
  // Slot 2 is flagged only at check point 1, and with a count of 1 only point 0 is read.
  design.blocks[2].block_type = datalib::block_code(datalib::BlockKind::kRectangle);
  design.check_points[1].related[2] = 1;
  // With nothing listed, no line opens a page; only the end mark is written.
  EXPECT_EQ(block_forms(), (Lines{"$E"}));
}

TEST(BlockDataForms, ARectangleFirstThenAPolygonOfFourVertices) {
  testing_support::ScratchDirectory dir;
  reset_blocks();
  // The rectangle comes first, so it opens the page with "$1  VXQ_BKK.PFM" and has no reserve
  // line.
  set_rectangle(0);
  WallBlock& p = listed_block(1, datalib::block_code(datalib::BlockKind::kPolygon));
  p.name = "台形";
  // Four vertices take two rows of three, and each row has its own VXQ_BKN1 form.
  p.vertex_count = 4;
  p.vertex_x = {0.0, 0.0, 4.25, 4.25};
  p.vertex_y = {0.0, 1.0, 1.0, -0.5};
  p.saturated_unit_weight = 24.0;
  p.unit_weight = 23.0;
  p.submerged_unit_weight = 13.0;
  p.origin_x = -1.5;
  p.origin_y = 3.0;
  // Two rows of three vertices: reserve 2 + 9; the second row shows vertex 4 and
  // dashes for vertices 5 and 6.
  Lines expected = join({{"$1  VXQ_BKK.PFM"},
                         kRectangleFields,
                         {"$R  11",
                          "$0  VXQ_BKN0.PFM",
                          "00  Bブロック",
                          "01  《台形》",
                          "02   24.000",
                          "03   23.000",
                          "04   13.000",
                          "05    -1.500",
                          "06     3.000",
                          "$0  VXQ_BKN1.PFM",
                          "00   1│",
                          "01     0.000",
                          "02     0.000",
                          "03   2│",
                          "04     0.000",
                          "05     1.000",
                          "06   3│",
                          "07     4.250",
                          "08     1.000",
                          "$0  VXQ_BKN1.PFM",
                          "00   4│",
                          "01     4.250",
                          "02    -0.500",
                          "03  --│",
                          "04  --------",
                          "05  --------",
                          "06  --│",
                          "07  --------",
                          "08  --------",
                          "$0  VXQ_BKN2.PFM",
                          "$E"}});
  EXPECT_EQ(block_forms(), expected);
}

// In the expected lines the second block's reserve is written "%2d", so 9 shows as "$R   9".
TEST(BlockDataForms, APolygonFirstOpensThePageWithoutAReserveLine) {
  testing_support::ScratchDirectory dir;
  reset_blocks();
  // Slot 3 prints as D. Its three vertices fill one row, so only the tail of the output is checked
  // below.
  listed_block(3, datalib::block_code(datalib::BlockKind::kPolygon)).vertex_count = 3;
  // With zero vertices the polygon has no VXQ_BKN1 form, but the closing VXQ_BKN2 form is still
  // written.
  listed_block(4, datalib::block_code(datalib::BlockKind::kPolygon)).vertex_count = 0;
  Lines lines = block_forms();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "$1  VXQ_BKN0.PFM");
  EXPECT_EQ(lines[1], "00  Dブロック");
  // The second: no vertex row, reserve 0 + 9 in two columns.
  const Lines tail = {
      "$R   9",      "$0  VXQ_BKN0.PFM", "00  Eブロック", "01  《》",     "02    0.000",
      "03    0.000", "04    0.000",      "05     0.000",  "06     0.000", "$0  VXQ_BKN2.PFM",
      "$E"};
  ASSERT_GE(lines.size(), tail.size());
  // Compares the last tail.size() lines; the size guard above keeps the start iterator inside
  // lines.
  EXPECT_EQ(Lines(lines.end() - static_cast<long>(tail.size()), lines.end()), tail);
}

// A caisson of 3 cells across and 1 along: two span forms, the spans along dashed; a
// partition of 0 and a footing haunch below 0.0001 print dashes.
TEST(BlockDataForms, ACaissonWithSpanFormsDashesAndFillingLayer) {
  testing_support::ScratchDirectory dir;
  reset_blocks();
  set_rectangle(0);
  WallBlock& c = listed_block(2, datalib::block_code(datalib::BlockKind::kCaisson));
  // Sub-type 3 prints as field 02, "水平形状、片側".
  c.sub_type = 3;
  c.name = "ケーソン";
  c.unit_weight = 24.5;
  c.submerged_unit_weight = 14.4;
  // In the expected lines a zero in these arrays shows as "------", as in fields 07 and 15.
  c.wb = {10.0, 1.0, 0.4, 0.0};
  c.wl = {15.0, 0.4, 0.2, 0.0};
  c.wh = {12.0, 0.6, 0.5, 0.0};
  // 0.00005 is below the 0.0001 limit given above, so it prints as dashes and not as 0.000.
  c.ws = {0.2, 0.3, 0.00005, 0.0};
  // The first span of each direction goes in the main form (fields 18 and 19). Each further span
  // across (2.9, then 2.8) gets a VXQ_BKS1 form, and there the along value is dashed because
  // count_y is 1.
  c.count_x = 3;
  c.count_y = 1;
  c.spans_x = {3.0, 2.9, 2.8};
  c.spans_y = {14.2};
  // One filling layer gives one VXQ_BKS4 form: thickness, then the name padded to 16 bytes (three
  // double-byte characters and 10 blanks), then the weights below, above and submerged.
  c.layer_count = 1;
  c.layer_name[0] = "中詰砂";
  c.layer_thickness[0] = 11.4;
  c.layer_weight_below[0] = 20.0;
  c.layer_weight_above[0] = 18.0;
  c.layer_weight_submerged[0] = 10.0;
  // origin_x is left at 0, so field 20 prints 0.000 and field 21 prints this -10.000.
  c.origin_y = -10.0;
  // Reserve: 3 cells + 1 layer + 23.
  Lines expected = join({{"$1  VXQ_BKK.PFM"},
                         kRectangleFields,
                         {"$R  27",
                          "$0  VXQ_BKS0.PFM",
                          "00  Cブロック",
                          "01  《ケーソン》",
                          "02  水平形状、片側",
                          "03   24.500",
                          "04   14.400",
                          "05  10.000",
                          "06   0.400",
                          "07  ------",
                          "08  15.000",
                          "09   0.400",
                          "10   0.200",
                          "11  12.000",
                          "12   0.600",
                          "13   1.000",
                          "14   0.500",
                          "15  ------",
                          "16    3",
                          "17    1",
                          "18   3.000",
                          "19  14.200",
                          "20     0.000",
                          "21   -10.000",
                          "$0  VXQ_BKS1.PFM",
                          "00   2.900",
                          "01  ------",
                          "$0  VXQ_BKS1.PFM",
                          "00   2.800",
                          "01  ------",
                          "$0  VXQ_BKS2.PFM",
                          "00   0.200",
                          "$0  VXQ_BKS3.PFM",
                          "$0  VXQ_BKS4.PFM",
                          "00  11.400",
                          "01  中詰砂          ",
                          "02  20.000",
                          "03  18.000",
                          "04  10.000",
                          "$0  VXQ_BKS5.PFM",
                          "$E"}});
  EXPECT_EQ(block_forms(), expected);
}

// Given-weight blocks are written without a reserve line; the second one starts with "$0" and not
// "$1".
TEST(BlockDataForms, AGivenWeightBlockPrintsItsValuesAsStored) {
  testing_support::ScratchDirectory dir;
  reset_blocks();
  WallBlock& g = listed_block(0, datalib::block_code(datalib::BlockKind::kGivenWeight));
  g.name = "係船柱";
  // Fields 02 to 09 follow the order of these assignments. Only listed_value, field 07, is printed
  // with two decimals ("0.50").
  g.given_weight = 123.456;
  g.volume = 5.25;
  g.box_width = 1.5;
  g.box_height = 2.0;
  g.box_length = 1.75;
  g.listed_value = 0.5;
  g.given_centroid_x = 0.75;
  g.given_centroid_y = 1.0;
  g.unit_weight = 23.5;
  g.submerged_unit_weight = 13.5;
  g.origin_x = 2.0;
  g.origin_y = 3.0;
  // Nothing is set on the second block, so it shows an empty 《》 and zeros.
  listed_block(1, datalib::block_code(datalib::BlockKind::kGivenWeight));
  Lines expected = {"$1  VXQ_BKH.PFM", "00  Aブロック", "01  《係船柱》", "02    123.456",
                    "03     5.250", "04     1.500", "05     2.000", "06     1.750", "07  0.50",
                    "08     0.750", "09     1.000", "10    23.500", "11    13.500", "12     2.000",
                    "13     3.000",
                    // The second: no reserve line, "$0".
                    "$0  VXQ_BKH.PFM", "00  Bブロック", "01  《》", "02      0.000"};
  Lines lines = block_forms();
  ASSERT_GE(lines.size(), expected.size());
  // Only the first expected.size() lines are compared; the lines after the second block's field 02
  // are not checked.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
}

// Only the names of the layers are set, so each layer form prints zeros for thickness and weights.
void set_lblock(WallBlock& l, int sub_type, int layers) {
  l.sub_type = static_cast<std::int16_t>(sub_type);
  l.name = "Ｌ型";
  l.origin_x = 1.0;
  l.origin_y = -5.0;
  l.unit_weight = 24.0;
  l.submerged_unit_weight = 14.0;
  // Every value in these arrays is distinct, which is how each field of the L block is tied to its
  // element: wb[1] 0.5 is field 10, wh[2] 1.2 is field 14, ws[1] 0.15 is field 18.
  l.wb = {6.0, 0.5, 0.4, 1.0};
  l.wh = {5.0, 0.6, 1.2, 0.7};
  l.wl = {10.0, 0.3, 0.0, 0.0};
  l.ws = {0.25, 0.15, 0.0, 0.0};
  l.layer_count = static_cast<std::int16_t>(layers);
  for (int j = 0; j < layers; ++j) l.layer_name[j] = "裏込石";
}

TEST(BlockDataForms, AnLShapedBlockWithAFlatFooting) {
  testing_support::ScratchDirectory dir;
  reset_blocks();
  set_rectangle(0);
  // Sub-type 1 with no layers gives reserve 21, fields 00 to 18, and no layer forms: the form ends
  // at field 18, with no VXQ_BKL2 or VXQ_BKS5 lines before "$E".
  set_lblock(listed_block(1, datalib::block_code(datalib::BlockKind::kLBlock)), 1, 0);
  Lines expected = join({{"$1  VXQ_BKK.PFM"},
                         kRectangleFields,
                         {"$R  21",
                          "$0  VXQ_BKL0.PFM",
                          "00  Bブロック",
                          "01  《Ｌ型》",
                          "02  フーチング水平",
                          "03    1.000",
                          "04   -5.000",
                          "05   24.000",
                          "06   14.000",
                          "07   6.000",
                          "08   5.000",
                          "09  10.000",
                          "10   0.500",
                          "11   0.600",
                          "12   0.300",
                          "13   0.400",
                          "14   1.200",
                          "15   0.250",
                          "16   1.000",
                          "17   0.700",
                          "18   0.150",
                          "$E"}});
  EXPECT_EQ(block_forms(), expected);
}

struct LBlockCase {
  int sub_type;
  const char* form;
  // With two layers the expected reserve is 23 for sub-types 0 and 2 and 22 for 3 and 4, against
  // 21 for sub-type 1 with no layers.
  const char* reserve;  // with two filling layers
  const char* sub_type_field;
  bool footing_fields;  // fields 16 to 18
};

class LBlockForms : public ::testing::TestWithParam<LBlockCase> {};

TEST_P(LBlockForms, TheFormAndFieldsFollowTheSubType) {
  testing_support::ScratchDirectory dir;
  reset_blocks();
  set_rectangle(0);
  set_lblock(listed_block(1, datalib::block_code(datalib::BlockKind::kLBlock)), GetParam().sub_type,
             2);
  Lines lines = block_forms();
  // The index of the reserve line: one "$1  VXQ_BKK.PFM" line plus the nine rectangle fields, so
  // 10.
  const size_t head = 1 + kRectangleFields.size();
  ASSERT_GT(lines.size(), head + 5);
  EXPECT_EQ(lines[head], GetParam().reserve);
  EXPECT_EQ(lines[head + 1], std::string("$0  ") + GetParam().form);
  // Field 02 comes four lines after the reserve: the form line, 00, 01, then 02.
  EXPECT_EQ(lines[head + 4], GetParam().sub_type_field);
  // Fields 00 to 15, then 16 to 18 only below sub-type 3, then the layers.
  const size_t after_fields = head + 2 + 16 + (GetParam().footing_fields ? 3 : 0);
  EXPECT_EQ(lines[after_fields - 1], GetParam().footing_fields ? "18   0.150" : "15   0.250");
  // Two layers give a VXQ_BKL2 line, two VXQ_BKS4 forms with the name padded to 16 bytes and zero
  // values, and a closing VXQ_BKS5 line.
  const Lines layers = {"$0  VXQ_BKL2.PFM",     "$0  VXQ_BKS4.PFM", "00   0.000",
                        "01  裏込石          ", "02   0.000",       "03   0.000",
                        "04   0.000",           "$0  VXQ_BKS4.PFM", "00   0.000",
                        "01  裏込石          ", "02   0.000",       "03   0.000",
                        "04   0.000",           "$0  VXQ_BKS5.PFM", "$E"};
  EXPECT_EQ(Lines(lines.begin() + static_cast<long>(after_fields), lines.end()), layers);
}

INSTANTIATE_TEST_SUITE_P(
    SubTypes, LBlockForms,
    ::testing::Values(LBlockCase{0, "VXQ_BKL0.PFM", "$R  23", "02  フーチングなし", true},
                      LBlockCase{2, "VXQ_BKL0.PFM", "$R  23", "02  フーチング台形", true},
                      LBlockCase{3, "VXQ_BKL1.PFM", "$R  22", "02  前 壁 傾 斜   ", false},
                      LBlockCase{4, "VXQ_BKL3.PFM", "$R  22", "02  フーチングなし", false}),
    [](const auto& info) { return "SubType" + std::to_string(info.param.sub_type); });

}  // namespace
