// Dimension chains: where the writers put inner marks, arrowheads and labels, and the
// frame drawn around a chain. Scale 100 units per metre, T = 50, chains from
// (1000, 2000); the expected lines are worked by hand from the placement rules.
#include "sectdraw/dimension_chains.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/drawing_file.h"
#include "sectdraw/drawing_state.h"
#include "tests/sectdraw_fixture.h"
#include "tests/test_support.h"

namespace {

using Lines = std::vector<std::string>;
using Writer = int (*)(int, int, std::span<const double>, int, diagrams::DrawingFile&);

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
    diagrams::DrawingFile out = diagrams::create_drawing_file("C.PZK");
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
    diagrams::DrawingFile out = diagrams::create_drawing_file("C.PZK");
    sectdraw::draw_chain_x(out, sectdraw::ChainMarks::kTicks, 1000, 2090, 2110, 2100,
                           sectdraw::span_array({0.0, 2.0}), -1);
    sectdraw::draw_chain_y(out, sectdraw::ChainMarks::kArrows, 2000, 3105, 3135, 3120,
                           sectdraw::span_array({0.5}), 1);
  }
  const Lines lines = testing_support::read_lines("C.PZK");
  EXPECT_EQ(Lines(lines.begin() + 2, lines.end()),
            (Lines{"L 1000 2090 1000 2110 0 2", "L 1200 2090 1200 2110 0 2",
                   "L 1000 2100 1200 2100 0 2", "K 1050 2080   50   50    0 2", "2.00",
                   "L 3105 2000 3135 2000 0 2", "L 3105 1950 3135 1950 0 2",
                   "L 3120 2000 3120 1950 0 2", "K 3100 2000   50   50   90 2", "0.500"}));
}

}  // namespace
