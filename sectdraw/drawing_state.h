// The drawing state of sectdraw: scale, the point lists of the three views and their
// extents and origins on the sheet, shared by the view builders of one drawing.
//
// Every drawing sets all of it anew. Points are in metres, local to the block; a
// point (x, y) of a view is drawn at X = ox + trunc((x - xmin) * scale),
// Y = oy - trunc((y - ymin) * scale): larger model y gives smaller sheet y, so a
// view's lowest point lies on its oy and its leftmost point on its ox.
#pragma once

#include <string_view>
#include <vector>

#include "datalib/drawing_file.h"
#include "datalib/text_geometry.h"

namespace sectdraw {

// The character size and spacing unit of the dimension texts; the offsets that are
// multiples of it are written as the whole numbers they truncate to.
inline constexpr int kTextUnit = 50;

struct PointList {
  std::vector<double> x;
  std::vector<double> y;
  int count = 0;
  void set(int k, double px, double py) {
    x.at(k) = px;
    y.at(k) = py;
  }
};

struct ViewExtent {
  double min_x = 9999.9;
  double min_y = 9999.9;
  double max_x = -9999.9;
  double max_y = -9999.9;
  double width = 0.0;
  double height = 0.0;
  int ox = 0;
  int oy = 0;
  // How far below the origin the view's title stands (its baseline).
  int title_drop = 0;
};

// The box a text claims on the sheet: from its reference point along its direction
// (0 or 90 degrees) by its length and up by its height; x0 <= x1, y0 <= y1.
struct TextBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool vertical = false;
};

// A text of `bytes` one-byte characters of the given size (each half as wide as it is
// high) at (x, y) and 0 or 90 degrees.
TextBox text_box(int x, int y, int size, int angle, int bytes);
// The same box for the shared sheet geometry.
datalib::SheetBox sheet_box(const TextBox& box);

// Two texts collide when their boxes overlap past the empty margins of the glyphs (3 %
// of the length at either end, 10 % of the height at top and bottom), or when, written
// along one line, less than 0.2 T parts them: closer than that two labels read as one
// number.
bool texts_collide(const TextBox& a, const TextBox& b);
// Whether the box collides with a text placed before it in this drawing.
bool collides_with_placed(const TextBox& box);

// A line on the sheet, between two sheet points.
struct SheetSegment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A line runs through a text when it comes into the middle of its box: 5 % in from
// either end, 15 % to 85 % of its height (nearer the edges it only grazes the glyphs).
bool line_through_text(const SheetSegment& line, const TextBox& box);
// Whether a line drawn before in this drawing runs through the box.
bool crossed_by_placed_line(const TextBox& box);
// Whether the line comes within `clearance` of the box of a text placed before (a
// leader keeps clear of every other text).
bool meets_placed_text(const SheetSegment& line, int clearance);
// Whether two lines cross (meeting at an end point does not count).
bool lines_cross(const SheetSegment& a, const SheetSegment& b);

// The least space between two texts along one line: 0.2 T.
inline constexpr int kLabelClearance = kTextUnit / 5;

// The sheet frame of the dimension drawings and the bottom of its title strip.
inline constexpr int kFrameLeft = 100;
inline constexpr int kFrameRight = 4000;
inline constexpr int kFrameBottom = 6200;
inline constexpr int kTitleStripBottom = 500;

struct DrawingState {
  int text_unit = kTextUnit;
  double drawing_scale = 0.0;
  PointList section;  // d_x, d_y: L-shaped blocks only
  PointList side;     // s_x, s_y
  PointList plan;     // h_x, h_y
  ViewExtent section_view;
  ViewExtent side_view;
  ViewExtent plan_view;
  // The view titles and chain labels written so far in this drawing, which a label
  // placed later must keep clear of, and the lines drawn so far (outlines, chains and
  // leaders), which must not run through it.
  std::vector<TextBox> placed_texts;
  std::vector<SheetSegment> placed_lines;
  // The leaders among them, which no other leader crosses.
  std::vector<SheetSegment> placed_leaders;
  // While set, the drawing steps place their texts and lines without writing them: a
  // view is laid out first to find where its title must stand.
  bool layout_only = false;
  // The chain labels placed away from their spans (on a leader, or left where they
  // collide) since this was last cleared.
  int labels_away = 0;
};

extern DrawingState drawing;

// Back to the start state: for tests.
void reset_drawing_state();
// A new drawing: nothing placed or drawn on its sheet yet.
void start_drawing_layout();

// Gives the list room for count + 1 points (all zero) and sets its count; a failed
// allocation ends the run naming the array ("メモリー(s_x)が確保できません").
void allocate_point_list(PointList& list, int count, std::string_view x_name,
                         std::string_view y_name);
// Releases the point lists after a drawing is closed.
void release_point_lists();

// The extent of the first count points: minima from 9999.9, maxima from -9999.9,
// strict comparisons; width and height from them.
ViewExtent extent_of_points(const double* x, const double* y, int count);

// A length in metres on the sheet: trunc(length * scale).
int sheet_length(double metres);

// The sheet point of (x, y) in a view, measured from the given minima.
struct SheetPoint {
  int x = 0;
  int y = 0;
};
SheetPoint map_point(const ViewExtent& view, double min_x, double min_y, double x, double y);

// The view's highest sheet point oy - trunc(height * scale) and its rightmost point
// ox + trunc(width * scale).
int view_top(const ViewExtent& view);
int view_right(const ViewExtent& view);

// The scale of a drawing: the smaller of room_across / (section width + side width)
// and room_down / (section height + plan height). Sums that are not positive finite
// numbers (an empty outline leaves the extents at their start values) end the run:
// "ブロック<letter> の寸法図の縮尺が求まりません。".
void fit_drawing_scale(int slot, int room_across, int room_down);

inline constexpr int kTitleDrop = 350;      // section and side view: 5T + 100
inline constexpr int kPlanTitleDrop = 400;  // plan: 6T + 100
inline constexpr int kTitleSize = 80;

// The three origins: the section at x = left, its lowest point 1300 units below its
// height on the sheet; the side view right of it after a gap of 300 + side_gap; the
// plan under the section. The titles at their drops, kTitleDrop and kPlanTitleDrop.
void place_views(int left, int side_gap);

// A view's title, 80 by 80 at 0 degrees, at the view's middle less 200 units (20
// units inside the frame's left edge when that would pass it), its title drop below
// the view's origin; it joins the placed texts.
void draw_view_title(datalib::DrawingFile& out, const ViewExtent& view, std::string_view title);

// A line of the drawing, written (unless only laid out) and kept among the lines drawn.
void draw_line(datalib::DrawingFile& out, const SheetSegment& line, int kind, int pen);
// An outline line of kind 0 and pen 2 between two sheet points.
void draw_outline_line(datalib::DrawingFile& out, SheetPoint a, SheetPoint b);

// The points of a list drawn in a view, measured from the given minima.
struct ListMapping {
  const PointList& list;
  const ViewExtent& view;
  double min_x;
  double min_y;
  SheetPoint point(int k) const;
  // The outline line between points a and b of the list.
  void line(datalib::DrawingFile& out, int a, int b) const;
  // The open polyline through points first ... last.
  void polyline(datalib::DrawingFile& out, int first, int last) const;
  // The polyline through points first ... last, closed back to first.
  void closed(datalib::DrawingFile& out, int first, int last) const;
};

}  // namespace sectdraw
