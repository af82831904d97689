// The layout measure of the drawing tests, on small drawings whose faults are known.
#include "tests/support/drawing_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace {

struct LayoutCase {
  const char* what;
  std::vector<std::string> body;  // the command lines after the head
  size_t overlapping;
  size_t crossed;
  size_t outside;
  size_t values_crossed;    // lines through the texts that hold a value
  size_t arrows_on_texts;   // arrows along a text or with their head in it
  size_t run_together = 0;  // labels of one line that read as one
};

class DrawingLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(DrawingLayout, FindsWhatAPersonSees) {
  testing_support::ScratchDirectory scratch;
  std::vector<std::string> lines{"T.PZK", "46  65"};
  lines.insert(lines.end(), GetParam().body.begin(), GetParam().body.end());
  testing_support::write_host_file("T.PZK", lines);
  const drawing_layout::Layout layout = drawing_layout::read_layout("T.PZK");
  EXPECT_EQ(drawing_layout::overlapping_texts(layout).size(), GetParam().overlapping);
  EXPECT_EQ(drawing_layout::lines_through_texts(layout).size(), GetParam().crossed);
  EXPECT_EQ(drawing_layout::outside_frame(layout).size(), GetParam().outside);
  EXPECT_EQ(drawing_layout::lines_through_values(layout).size(), GetParam().values_crossed);
  EXPECT_EQ(drawing_layout::arrows_along_texts(layout).size(), GetParam().arrows_on_texts);
  EXPECT_EQ(drawing_layout::texts_run_together(layout).size(), GetParam().run_together);
}

// Texts 100 high and 100 wide: a one-byte character is 50 long, so "1.234" is 250.
INSTANTIATE_TEST_SUITE_P(
    Drawings, DrawingLayout,
    testing::Values(
        LayoutCase{
            "side by side",
            {"K 1000 1000  100  100    0 2", "1.234", "K 1260 1000  100  100    0 2", "5.678"},
            0,
            0,
            0,
            0,
            0},
        LayoutCase{
            "one over the other",
            {"K 1000 1000  100  100    0 2", "1.234", "K 1100 1000  100  100    0 2", "5.678"},
            1,
            0,
            0,
            0,
            0,
            1},
        // Within the glyphs' slack the boxes do not overlap, but the labels read as one;
        // a fifth of a character (10) apart they do not.
        LayoutCase{
            "run together",
            {"K 1000 1000  100  100    0 2", "1.234", "K 1245 1005  100  100    0 2", "5.678"},
            0,
            0,
            0,
            0,
            0,
            1},
        LayoutCase{
            "just apart",
            {"K 1000 1000  100  100    0 2", "1.234", "K 1260 1000  100  100    0 2", "5.678"},
            0,
            0,
            0,
            0,
            0,
            0},
        LayoutCase{
            "run together upward",
            {"K 1000 1000  100  100   90 2", "1.234", "K 1000  752  100  100   90 2", "5.678"},
            0,
            0,
            0,
            0,
            0,
            1},
        LayoutCase{
            "on other lines",
            {"K 1000 1000  100  100    0 2", "1.234", "K 1250 1095  100  100    0 2", "5.678"},
            0,
            0,
            0,
            0,
            0,
            0},
        // A two-byte character is as long as two one-byte ones.
        LayoutCase{"two-byte text",
                   {"K 1000 1000  100  100    0 2", "ＡＢ", "K 1180 1000  100  100    0 2", "1"},
                   1,
                   0,
                   0,
                   0,
                   0,
                   1},
        LayoutCase{"the mark takes no room",
                   {"K 1000 1000  100  100    0 2", "m\\U2", "K 1110 1000  100  100    0 2", "1"},
                   0,
                   0,
                   0,
                   0,
                   0},
        // Turned by 90 degrees a text runs upward from its reference point.
        LayoutCase{
            "turned texts",
            {"K 1000 1000  100  100   90 2", "1.234", "K 1000  800  100  100   90 2", "5.678"},
            1,
            0,
            0,
            0,
            0,
            1},
        LayoutCase{"blank texts",
                   {"K 1000 1000  100  100    0 2", "   ", "K 1000 1000  100  100    0 2", "1"},
                   0,
                   0,
                   0,
                   0,
                   0},
        LayoutCase{"line through",
                   {"K 1000 1000  100  100    0 2", "1.234", "L  900  950 1400  950 0 1"},
                   0,
                   1,
                   0,
                   1,
                   0},
        LayoutCase{"line below",
                   {"K 1000 1000  100  100    0 2", "1.234", "L  900 1005 1400 1005 0 1"},
                   0,
                   0,
                   0,
                   0,
                   0},
        LayoutCase{"arrow through",
                   {"K 1000 1000  100  100    0 2", "1.234", "Y 1100  800 1100 1200   30   10 1"},
                   0,
                   1,
                   0,
                   1,
                   1},
        LayoutCase{"off the sheet",
                   {"K 3900 1000  100  100    0 2", "1.234", "L   50  950  400  950 0 1",
                    "A 3990 2000   20 1"},
                   0,
                   0,
                   3,
                   0,
                   0},
        // A line through a letter crosses no value.
        LayoutCase{"line through a letter",
                   {"K 1000 1000  100  100    0 2", "A", "L 1020  800 1020 1200 0 1"},
                   0,
                   1,
                   0,
                   0,
                   0},
        // Texts 50 high at 90 degrees, their box toward smaller x: the value " 50.000 kN/m"
        // at 1321, 5311 spans x 1271 ... 1321 and y 5036 ... 5311. An arrow along its
        // baseline crosses no part of the middle of its box, but lies on its glyphs' feet.
        LayoutCase{
            "arrow on the baseline",
            {"K 1321 5311   50   50   90 2", " 50.000 kN/m", "Y 1321 5011 1321 5211   50   30 1"},
            0,
            0,
            0,
            0,
            1},
        // The head reaches 15 across the shaft: with the baseline 25 off, the head stays
        // 5 clear of the band's 5 below the baseline.
        LayoutCase{
            "head just below",
            {"K 1296 5311   50   50   90 2", " 50.000 kN/m", "Y 1321 5011 1321 5211   50   30 1"},
            0,
            0,
            0,
            0,
            0},
        LayoutCase{
            "head within the band",
            {"K 1308 5311   50   50   90 2", " 50.000 kN/m", "Y 1321 5011 1321 5211   50   30 1"},
            0,
            0,
            0,
            0,
            1},
        LayoutCase{
            "arrow past the end",
            {"K 1321 5311   50   50   90 2", " 50.000 kN/m", "Y 1321 4990 1321 4800   50   30 1"},
            0,
            0,
            0,
            0,
            0}),
    [](const testing::TestParamInfo<LayoutCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) c = (c == ' ' || c == '-') ? '_' : c;
      return name;
    });

// ---- Chain labels by their spans ----------------------------------------------------

struct ChainCase {
  const char* what;
  std::vector<std::string> last_label;  // the commands of the second span's label
  size_t away;
};

class ChainLabelMeasure : public testing::TestWithParam<ChainCase> {};

// A view title, then a chain from 1000 to 1300 on the line y 2000 with an inner mark
// at 1100: a label over the first span, and the second span's (1100 ... 1300) as the
// case gives it; a label 50 high, 25 long per byte.
TEST_P(ChainLabelMeasure, FindsTheLabelsAwayFromTheirSpans) {
  testing_support::ScratchDirectory scratch;
  std::vector<std::string> lines{"T.PZK",
                                 "46  65",
                                 "K  300  450   80   80    0 2",
                                 "断  面  図",
                                 "L 1000 1990 1000 2010 0 2",
                                 "L 1300 1990 1300 2010 0 2",
                                 "L 1000 2000 1300 2000 0 2",
                                 "L 1100 1990 1100 2010 0 2",
                                 "K 1000 1980   50   50    0 2",
                                 "1.00"};
  lines.insert(lines.end(), GetParam().last_label.begin(), GetParam().last_label.end());
  testing_support::write_host_file("T.PZK", lines);
  EXPECT_EQ(drawing_layout::chain_labels(drawing_layout::read_chain_commands("T.PZK")).size(), 2u);
  EXPECT_EQ(drawing_layout::labels_away_from_their_spans("T.PZK").size(), GetParam().away);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainLabelMeasure,
    testing::Values(
        ChainCase{"over its span", {"K 1150 2070   50   50    0 2", "2.00"}, 0},
        ChainCase{"touching its end", {"K 1300 1980   50   50    0 2", "2.00"}, 0},
        ChainCase{"beyond its span", {"K 1320 1980   50   50    0 2", "2.00"}, 1},
        ChainCase{"before its span, over the first", {"K 1010 2070   50   50    0 2", "2.00"}, 0},
        ChainCase{"beyond on a leader from it",
                  {"L 1200 2000 1320 1980 0 1", "K 1320 1980   50   50    0 2", "2.00"},
                  0},
        ChainCase{"beyond on a leader from another span",
                  {"L 1050 2000 1320 1980 0 1", "K 1320 1980   50   50    0 2", "2.00"},
                  1}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) c = (c == ' ' || c == ',') ? '_' : c;
      return name;
    });

}  // namespace
