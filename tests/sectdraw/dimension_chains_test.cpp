// Dimension chains: where the writers put inner marks, arrowheads and labels, and the
// frame drawn around a chain. Scale 100 units per metre, T = 50, chains from
// (1000, 2000); the expected lines are worked by hand from the placement rules.
#include "sectdraw/dimension_chains.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/drawing_file.h"
#include "sectdraw/drawing_state.h"
#include "tests/support/sectdraw_fixture.h"
#include "tests/support/test_support.h"

namespace {

using Lines = std::vector<std::string>;
using Writer = int (*)(int, int, std::span<const double>, int, datalib::DrawingFile&);

struct ChainCase {
  const char* name;
  Writer writer;
  std::vector<double> spans;
  int side_factor;
  Lines expected;  // the lines after the two head lines
  friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }
};

Lines chain_lines(Writer writer, const std::vector<double>& spans, int side_factor) {
  sectdraw_testing::reset_state();
  sectdraw::drawing.drawing_scale = 100.0;
  {
    datalib::DrawingFile out = datalib::create_drawing_file("C.PZK");
    writer(1000, 2000, spans, side_factor, out);
  }
  Lines lines = testing_support::read_lines("C.PZK");
  return Lines(lines.begin() + 2, lines.end());
}

class DimensionChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(DimensionChain, PlacesMarksArrowheadsAndLabels) {
  testing_support::ScratchDirectory dir;
  const ChainCase& c = GetParam();
  EXPECT_EQ(chain_lines(c.writer, c.spans, c.side_factor), c.expected);
}

const ChainCase kChainCases[] = {
    // w 300 > lw 100 (four characters of half T): centred at 1000 + 150 - 50; no
    // inner mark on the last span; the first label stands at y - 20.
    {"OneSpanCentred",
     sectdraw::draw_tick_dimension_chain_x,
     {3.0},
     -1,
     {"K 1100 1980   50   50    0 2", "3.00"}},
    {"OneSpanCentredSideFactorPlus",
     sectdraw::draw_tick_dimension_chain_x,
     {3.0},
     1,
     {"K 1100 1980   50   50    0 2", "3.00"}},
    // Span 0 (w 15): after = 15 + 400 = 415 > 125, so the label starts at the span's
    // start; span 1 is centred in 1015 ... 1415 at (1015 + 1415) / 2 - 50 on the other
    // side, y + 70.
    {"ShortSpanRunsIntoTheNext",
     sectdraw::draw_tick_dimension_chain_x,
     {0.15, 4.0},
     -1,
     {"L 1015 1990 1015 2010 0 2", "K 1000 1980   50   50    0 2", "0.15",
      "K 1165 2070   50   50    0 2", "4.00"}},
    // Span 1: after = 15 + 15 = 30, before = 15 + 200 = 215 > 125 (span 0 is not
    // counted for i = 1): the label ends at the span's end 1215 - 100. Span 2: after
    // = 15 + 200 > 125, from its start 1215, back on the first side.
    {"ShortSpanReachesBack",
     sectdraw::draw_tick_dimension_chain_x,
     {2.0, 0.15, 0.15},
     -1,
     {"L 1200 1990 1200 2010 0 2", "K 1050 1980   50   50    0 2", "2.00",
      "L 1215 1990 1215 2010 0 2", "K 1115 2070   50   50    0 2", "0.15",
      "K 1215 1980   50   50    0 2", "0.15"}},
    // A placeholder draws nothing and keeps the side: span 1 centred in 1000 ... 1200.
    {"PlaceholderKeepsTheSide",
     sectdraw::draw_tick_dimension_chain_x,
     {0.0, 2.0},
     -1,
     {"K 1050 1980   50   50    0 2", "2.00"}},
    // A five-character label (lw 125) on a span of exactly 125 units is not centred
    // (w must exceed lw): it starts at the span's start, 2000; centring would give
    // (2000 + 1875) / 2 + 62 = 1999.
    {"LabelAsWideAsItsSpanIsNotCentred",
     sectdraw::draw_arrow_dimension_chain_y,
     {1.25},
     -1,
     {"L 1000 2000  990 1965 0 2", "L 1000 2000 1010 1965 0 2", "L 1000 1875  990 1910 0 2",
      "L 1000 1875 1010 1910 0 2", "K  980 2000   50   50   90 2", "1.250"}},
    // Arrow chain: 99 units get no arrowheads, 100 units four lines 35 long, 10 to
    // each side; "%1.3f" labels are five characters (lw 125), from the span's start.
    {"ArrowSpanOf99Units",
     sectdraw::draw_arrow_dimension_chain_x,
     {0.99},
     -1,
     {"K 1000 1980   50   50    0 2", "0.990"}},
    {"ArrowSpanOf100Units",
     sectdraw::draw_arrow_dimension_chain_x,
     {1.0},
     -1,
     {"L 1000 2000 1035 1990 0 2", "L 1000 2000 1035 2010 0 2", "L 1100 2000 1065 1990 0 2",
      "L 1100 2000 1065 2010 0 2", "K 1000 1980   50   50    0 2", "1.000"}},
    // Inner marks of the horizontal arrow chain reach 15 units. Span 0: after = 50 +
    // 50 = 100, not past 150; before = 50 + 200: the label ends at 1050 - 125. Span 1
    // starts at its start; side factor +1 keeps both at y - 20.
    {"ArrowInnerMark",
     sectdraw::draw_arrow_dimension_chain_x,
     {0.5, 0.5},
     1,
     {"L 1050 1985 1050 2015 0 2", "K  925 1980   50   50    0 2", "0.500",
      "K 1050 1980   50   50    0 2", "0.500"}},
    // Vertical chains run up from 2000: centred at (2000 + 1700) / 2 + 50, the label
    // 20 left of the line at 90 degrees.
    {"VerticalTickCentred",
     sectdraw::draw_tick_dimension_chain_y,
     {3.0},
     -1,
     {"K  980 1900   50   50   90 2", "3.00"}},
    {"VerticalArrowHeadsAndInnerMark",
     sectdraw::draw_arrow_dimension_chain_y,
     {1.0, 3.0},
     -1,
     {"L  990 1900 1010 1900 0 2", "L 1000 2000  990 1965 0 2", "L 1000 2000 1010 1965 0 2",
      "L 1000 1900  990 1935 0 2", "L 1000 1900 1010 1935 0 2", "K  980 2000   50   50   90 2",
      "1.000", "L 1000 1900  990 1865 0 2", "L 1000 1900 1010 1865 0 2",
      "L 1000 1600  990 1635 0 2", "L 1000 1600 1010 1635 0 2", "K 1070 1812   50   50   90 2",
      "3.000"}},
};

INSTANTIATE_TEST_SUITE_P(Placements, DimensionChain, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The frame: start mark, end mark at start + trunc(sum * scale) (placeholders
// counted), the dimension line, then the writer.
TEST(DimensionChainFrame, MarksBothEndsAndDrawsTheLineBeforeTheWriter) {
  testing_support::ScratchDirectory dir;
  sectdraw_testing::reset_state();
  sectdraw::drawing.drawing_scale = 100.0;
  {
    datalib::DrawingFile out = datalib::create_drawing_file("C.PZK");
    sectdraw::draw_chain_x(out, sectdraw::ChainMarks::kTicks, 1000, 2090, 2110, 2100,
                           sectdraw::span_array({0.0, 2.0}), -1, sectdraw::LabelRows{});
    sectdraw::draw_chain_y(out, sectdraw::ChainMarks::kArrows, 2000, 3105, 3135, 3120,
                           sectdraw::span_array({0.5}), 1, sectdraw::LabelRows{});
  }
  const Lines lines = testing_support::read_lines("C.PZK");
  EXPECT_EQ(Lines(lines.begin() + 2, lines.end()),
            (Lines{"L 1000 2090 1000 2110 0 2", "L 1200 2090 1200 2110 0 2",
                   "L 1000 2100 1200 2100 0 2", "K 1050 2080   50   50    0 2", "2.00",
                   "L 3105 2000 3135 2000 0 2", "L 3105 1950 3135 1950 0 2",
                   "L 3120 2000 3120 1950 0 2", "K 3100 2000   50   50   90 2", "0.500"}));
}

// ---- Labels settled against the texts placed before them ----------------------------

struct SettleCase {
  const char* name;
  std::vector<double> spans;
  int side_factor;
  sectdraw::LabelRows rows;
  std::vector<sectdraw::TextBox> placed;  // the texts placed before the chain
  Lines expected;                         // the chain's leaders, text commands and labels
  friend void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }
};

class SettledLabel : public ::testing::TestWithParam<SettleCase> {};

// A tick chain from (1000, 2000) at 100 units per metre; its further rows from y 2130
// (a label 50 high 10 past the far side's 2070) 60 apart.
TEST_P(SettledLabel, MovesOnlyWhatCollidesByTheLeast) {
  testing_support::ScratchDirectory dir;
  const SettleCase& c = GetParam();
  sectdraw_testing::reset_state();
  sectdraw::drawing.drawing_scale = 100.0;
  sectdraw::drawing.placed_texts = c.placed;
  {
    datalib::DrawingFile out = datalib::create_drawing_file("C.PZK");
    sectdraw::draw_chain_x(out, sectdraw::ChainMarks::kTicks, 1000, 1990, 2010, 2000, c.spans,
                           c.side_factor, c.rows);
  }
  const Lines lines = testing_support::read_lines("C.PZK");
  Lines texts;
  for (size_t k = 2; k + 1 < lines.size(); ++k) {
    if (lines[k].rfind("K ", 0) == 0) {
      texts.push_back(lines[k]);
      texts.push_back(lines[++k]);
    } else if (lines[k].rfind("L ", 0) == 0 && lines[k].ends_with(" 0 1")) {
      texts.push_back(lines[k]);  // a leader: a thin line
    }
  }
  EXPECT_EQ(texts, c.expected);
}

constexpr sectdraw::LabelRows kRows{2130, 60, 2300};
// The box of 3.00 centred on the span of 3 m, on either side of the line: x 1100 ...
// 1200, y 1930 ... 1980 above, 2020 ... 2070 below.
constexpr sectdraw::TextBox kAbove{1100, 1930, 1200, 1980, false};
constexpr sectdraw::TextBox kBelow{1100, 2020, 1200, 2070, false};

const SettleCase kSettleCases[] = {
    {"FreePlaceIsKept",
     {3.0},
     -1,
     kRows,
     {{1300, 1930, 1400, 1980, false}},
     {"K 1100 1980   50   50    0 2", "3.00"}},
    {"TakenPlaceTakesTheOtherSide",
     {3.0},
     -1,
     kRows,
     {kAbove},
     {"K 1100 2070   50   50    0 2", "3.00"}},
    // Both sides and the first further row taken: the second further row, 2130 + 60.
    {"BothSidesTakenTakeAFurtherRow",
     {3.0},
     -1,
     kRows,
     {kAbove, kBelow, {1100, 2080, 1200, 2130, false}},
     {"K 1100 2190   50   50    0 2", "3.00"}},
    // No further row within the limit: pushed along its own row just past the text
    // there (1250 + 0.2T), the least of the shifts, 160 either way, the first found.
    {"NoRowFreeIsPushedAlongByTheLeast",
     {3.0},
     -1,
     {2130, 60, 2100},
     {{1050, 1930, 1250, 1980, false}, {1050, 2020, 1250, 2070, false}},
     {"K 1260 1980   50   50    0 2", "3.00"}},
    // Nothing free over its span or at either end of it in either row (the texts there
    // reach 50 past both ends), and no further row: the push would take it 60 beyond
    // its span, to 1360. It stands there on a leader from the span's middle on the line
    // (1150, 2000) to its box's nearest corner (1360, 1980); the other side's place is
    // as near, but the leader of the label's own side comes first. (A leader that keeps
    // 10 off the other texts, as leaders do where they can, has no place here.)
    {"NoPlaceByItsSpanTakesALeader",
     {3.0},
     -1,
     {2130, 60, 2100},
     {{950, 1930, 1350, 1980, false}, {950, 2020, 1350, 2070, false}},
     {"L 1150 2000 1360 1980 0 1", "K 1360 1980   50   50    0 2", "3.00"}},
    // With side factor +1 both labels stand above the line: 0.50 runs from its span's
    // start 1000 to 1100, where 2.00 starts, centred on 1050 ... 1250: they would read
    // as one. The label that fits its span keeps its place; the one reaching into it
    // takes the other side.
    {"LabelReachingIntoItsNeighbourGivesWay",
     {0.5, 2.0},
     1,
     kRows,
     {},
     {"K 1000 2070   50   50    0 2", "0.50", "K 1100 1980   50   50    0 2", "2.00"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, SettledLabel, ::testing::ValuesIn(kSettleCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CollisionCase {
  const char* name;
  sectdraw::TextBox a, b;
  bool collide;
  friend void PrintTo(const CollisionCase& c, std::ostream* os) { *os << c.name; }
};

class TextCollision : public ::testing::TestWithParam<CollisionCase> {};

TEST_P(TextCollision, CountsOverlapsAndLabelsThatRunTogether) {
  EXPECT_EQ(sectdraw::texts_collide(GetParam().a, GetParam().b), GetParam().collide);
  EXPECT_EQ(sectdraw::texts_collide(GetParam().b, GetParam().a), GetParam().collide);
}

// Labels 100 long and 50 high: the glyphs leave 3 at either end and 5 at top and
// bottom of their boxes.
const CollisionCase kCollisionCases[] = {
    {"Overlapping", {1000, 1950, 1100, 2000, false}, {1050, 1950, 1150, 2000, false}, true},
    // Along one line, less than 0.2T apart: they read as one number.
    {"RunTogether", {1000, 1950, 1100, 2000, false}, {1109, 1950, 1209, 2000, false}, true},
    {"ApartByAFifthOfT", {1000, 1950, 1100, 2000, false}, {1110, 1950, 1210, 2000, false}, false},
    {"RunTogetherUpward", {950, 1900, 1000, 2000, true}, {950, 1795, 1000, 1895, true}, true},
    // Rows 50 apart across: they share no line.
    {"AdjacentRows", {1000, 1950, 1100, 2000, false}, {1000, 1996, 1100, 2046, false}, false},
    // A label across another whose corners meet within the glyphs' margins: the corner
    // of a chain's last label and a vertical label beside it.
    {"CornersWithinTheMargins",
     {3555, 2663, 3655, 2713, false},
     {3649, 2567, 3699, 2667, true},
     false},
    {"Crossing", {1000, 1950, 1100, 2000, false}, {1030, 1900, 1080, 2000, true}, true},
};

INSTANTIATE_TEST_SUITE_P(Boxes, TextCollision, ::testing::ValuesIn(kCollisionCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
