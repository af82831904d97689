// The layout of a block division drawing: the extent of the drawn section, its scale,
// its origin on the sheet and the mapping of section points (m) to drawing units.
//
// The section lies along the sheet: the elevation y runs along the first drawing
// coordinate u (up the section is down the sheet's first axis), x along the second
// coordinate v, both falling from the origin. All values are process-wide for the
// drawing being written and are set by the three layout steps, in their order; the
// fit of the scale to the dimension chains (block_level_marks.h) may then lay the
// section out again at a smaller scale.
#pragma once

namespace blockdraw {

// Extent of the drawn blocks (m): y widened by the three water levels, x by the points
// of the dimension chains that are drawn, y_min then lowered by compute_drawing_scale
// so that the section sits a third of the free height above the bottom of its area.
struct WallExtent {
  double x_min = 0.0;
  double x_max = 0.0;
  double y_min = 0.0;
  double y_max = 0.0;
};

struct DrawingOrigin {
  int u = 0;  // the drawing position of (x_min, y_min)
  int v = 0;
};

// The sheet frame: u (the sheet's x) from the title strip to 4000, v (its y) from 300
// to 6200. What is drawn keeps this clear of it.
inline constexpr int kTitleStripEndU = 400;
inline constexpr int kFrameEndU = 4000;
inline constexpr int kFrameStartV = 300;
inline constexpr int kFrameEndV = 6200;
inline constexpr int kFrameClearance = 5;

// Text sizes: block letters and level labels, piece numbers.
inline constexpr int kLabelTextSize = 70;
inline constexpr int kNumberTextSize = 50;

extern WallExtent wall_extent;
// Highest and lowest vertex elevation of the drawn blocks (m).
extern double wall_top_level;
extern double wall_bottom_level;
extern double block_drawing_scale;  // drawing units per metre
extern DrawingOrigin drawing_origin;
extern int label_text_size;
extern int number_text_size;

// The layout steps.
int compute_drawing_extent();
// A scale that is not finite (a section of no width and no height) ends the run
// through the error path.
int compute_drawing_scale();
// Lays the section of the extent that compute_drawing_scale found out at the scale s
// instead: y_min lowered by a third of the free height, the origin centring it.
void lay_out_at_scale(double s);
int compute_top_bottom_levels();

// A computed position on the sheet in whole drawing units, truncated toward zero; one
// that is no number ends the run through the error path.
int to_sheet_units(double value);

// The mapping: u = uo - trunc((y - y_min) s), v = vo - trunc((x - x_min) s).
int map_u(double y);
int map_v(double x);

}  // namespace blockdraw
