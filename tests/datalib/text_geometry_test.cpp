// The shared text-box geometry of the drawings: the box of a text at each angle, spans
// and boxes that meet, a segment against a box, the frame test.
#include "datalib/text_geometry.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using datalib::Edges;
using datalib::SheetBox;

// Compares with exact equality, since every expected edge in these tests is a whole number of
// units.
void expect_box(const SheetBox& box, double left, double right, double top, double bottom) {
  EXPECT_EQ(box.left, left);
  EXPECT_EQ(box.right, right);
  EXPECT_EQ(box.top, top);
  EXPECT_EQ(box.bottom, bottom);
}

// Each byte counts half the size, and the product is truncated: 3 bytes of size 35 give 52.5, kept
// as 52.
TEST(TextGeometry, TextLengthIsHalfTheSizeAByteTruncated) {
  EXPECT_EQ(datalib::text_length(6, 50), 150);
  EXPECT_EQ(datalib::text_length(3, 35), 52);
}

// From (1000, 2000), 40 high and 120 long: along the angle from the reference point, the
// height up from the baseline.
TEST(TextGeometry, TextBoxRunsAlongItsAngleAndStandsUpFromItsBaseline) {
  // Sheet y grows downward, so at 0 degrees the top is the baseline less the height (2000 - 40 =
  // 1960). At 90 the text runs up (2000 - 120 = 1880) and the height lies to the left (960). At
  // 180 it runs left and the height hangs below. 45 degrees gives the same box as 0.
  expect_box(datalib::text_box(1000, 2000, 40, 120, 0), 1000, 1120, 1960, 2000);
  expect_box(datalib::text_box(1000, 2000, 40, 120, 90), 960, 1000, 1880, 2000);
  expect_box(datalib::text_box(1000, 2000, 40, 120, 180), 880, 1000, 2000, 2040);
  expect_box(datalib::text_box(1000, 2000, 40, 120, 45), 1000, 1120, 1960, 2000);
  // text_bounds agrees with text_box on the left and bottom at 90 degrees.
  const datalib::TextBounds b = datalib::text_bounds(1000, 2000, 40, 120, 90);
  EXPECT_EQ(b.left, 960);
  EXPECT_EQ(b.bottom, 2000);
}

// Spans that only touch at 10 meet under closed edges but not open ones.
TEST(TextGeometry, SpansThatTouchMeetOnlyWithClosedEdges) {
  EXPECT_FALSE(datalib::spans_meet(0, 10, 10, 20, Edges::kOpen));
  EXPECT_TRUE(datalib::spans_meet(0, 10, 10, 20, Edges::kClosed));
  EXPECT_TRUE(datalib::spans_meet(0, 10, 9, 20, Edges::kOpen));
  EXPECT_FALSE(datalib::spans_meet(0, 10, 11, 20, Edges::kClosed));
  // A gap widens the first span at both ends.
  EXPECT_TRUE(datalib::spans_meet(0, 10, 12, 20, Edges::kOpen, 3));
  // The gap of 3 widens 22 ... 30 to 19 ... 33, which overlaps 12 ... 20. In the last case, 0 ...
  // 10 widens to -3 ... 13 and only touches 13 ... 20, which open edges refuse.
  EXPECT_TRUE(datalib::spans_meet(22, 30, 12, 20, Edges::kOpen, 3));
  EXPECT_FALSE(datalib::spans_meet(0, 10, 13, 20, Edges::kOpen, 3));
}

TEST(TextGeometry, BoxesMeetOnlyWhereBothSpansMeet) {
  // Fields run left, right, top, bottom. The second box overlaps across but only touches at y = 10
  // down, so only closed edges make it meet.
  const SheetBox a{0, 10, 0, 10};
  EXPECT_TRUE(datalib::boxes_meet(a, {5, 15, 5, 15}, Edges::kOpen));
  EXPECT_FALSE(datalib::boxes_meet(a, {5, 15, 10, 15}, Edges::kOpen));
  EXPECT_TRUE(datalib::boxes_meet(a, {5, 15, 10, 15}, Edges::kClosed));
  EXPECT_FALSE(datalib::boxes_meet(a, {20, 30, 5, 15}, Edges::kClosed));
}

struct SegmentCase {
  const char* what;
  double x1, y1, x2, y2;
  // The fraction of the way along the segment where it first enters the open box, or nothing when
  // it never does.
  std::optional<double> open_entry;  // kOpen
  bool closed_meets;                 // kClosed
};

// Against the box 100 ... 200 across and 50 ... 80 down.
TEST(TextGeometry, SegmentAgainstABox) {
  const SheetBox box{100, 200, 50, 80};
  // Entry fractions are traced along the segment: 50 to 250 reaches x = 100 at (100 - 50) / 200 =
  // 0.25. The slanting case reaches the corner (100, 80) at 0.5 and goes on inside, while the
  // touching case leaves at that corner. Running along a side, ending on an edge or grazing a
  // corner never enters the open box, yet each meets the closed one.
  const SegmentCase cases[] = {
      {"through it, entering at a quarter", 50, 60, 250, 60, 0.25, true},
      {"starting inside", 150, 60, 300, 60, 0.0, true},
      {"beside it", 50, 90, 250, 90, std::nullopt, false},
      {"short of it", 0, 60, 90, 60, std::nullopt, false},
      {"along its side", 50, 80, 250, 80, std::nullopt, true},
      {"ending on its edge", 0, 60, 100, 60, std::nullopt, true},
      {"touching its corner", 90, 70, 110, 90, std::nullopt, true},
      {"slanting in over its corner", 90, 90, 110, 70, 0.5, true},
      {"a point inside", 150, 60, 150, 60, 0.0, true},
  };
  for (const SegmentCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> entry =
        datalib::segment_entry(c.x1, c.y1, c.x2, c.y2, box, Edges::kOpen);
    // Stops the case here, so the optional is only dereferenced when both sides hold a value.
    ASSERT_EQ(entry.has_value(), c.open_entry.has_value());
    if (entry) {
      EXPECT_DOUBLE_EQ(*entry, *c.open_entry);
    }
    EXPECT_EQ(datalib::segment_meets_box(c.x1, c.y1, c.x2, c.y2, box, Edges::kClosed),
              c.closed_meets);
  }
}

TEST(TextGeometry, BoxInsideFrameAllowsItsEdgesOnTheFrame) {
  // Edges lying on the frame count as inside, while one unit past any of the four sides does not.
  const SheetBox frame{100, 4000, 500, 6200};
  EXPECT_TRUE(datalib::box_inside_frame({100, 400, 500, 550}, frame));
  EXPECT_TRUE(datalib::box_inside_frame({3600, 4000, 6000, 6200}, frame));
  EXPECT_FALSE(datalib::box_inside_frame({99, 400, 600, 650}, frame));
  EXPECT_FALSE(datalib::box_inside_frame({3600, 4001, 600, 650}, frame));
  EXPECT_FALSE(datalib::box_inside_frame({200, 400, 499, 550}, frame));
  EXPECT_FALSE(datalib::box_inside_frame({200, 400, 6000, 6201}, frame));
}

}  // namespace
