// The layout state that the diagrams of wallcalc share, and the drawing steps they
// share: the extent of the wall, the fitted scale, the outline of the wall blocks,
// the level leaders and the water-level mark.
//
// The diagrams of the section stand on a landscape sheet read turned by a quarter:
// an elevation Y maps to x = x0 - trunc((Y - y_min) scale) and a horizontal X to
// y = y0 - trunc((X - x_min) scale), for the figure's anchor (x0, y0). Every
// conversion of metres to drawing units truncates toward zero.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "datalib/drawing_file.h"

namespace wallcalc {

// Elements of DiagramLayout::extent and ::wall_extent.
inline constexpr int kExtentXMin = 0;
inline constexpr int kExtentXMax = 1;
inline constexpr int kExtentYMin = 2;
inline constexpr int kExtentYMax = 3;

// Every diagram sets the values it uses before it draws.
struct DiagramLayout {
  std::array<int, 7> text_size{};       // height = width, drawing units
  std::array<int, 10> band_width{};     // bands across the sheet's y range
  std::array<int, 10> band_top{};       // band k runs from band_top[k] down by band_width[k]
  std::array<double, 4> extent{};       // x_min, x_max, y_min, y_max of the drawing (m)
  std::array<double, 4> wall_extent{};  // the same for the wall blocks alone
  double scale = 0.0;                   // drawing units per metre
  double pressure_max = 0.0;            // largest earth pressure intensity (kN/m2)
  double pressure_scale = 0.0;          // drawing units per kN/m2 of earth pressure
  int reaction_text_size = 0;           // ground reaction diagram
  double reaction_scale = 0.0;          // drawing units per kN/m2 of ground reaction
  // Check conditions diagram: the far end of the drawn backfill surface (m, 0.001)
  // and the drawing units per kN/m2 of surcharge.
  double ground_line_end_x = 0.0;
  double ground_line_end_y = 0.0;
  double surcharge_scale = 0.0;
};

extern DiagramLayout diagram_layout;

// A length in metres or a real coordinate as whole drawing units, truncated toward
// zero; a value without one ends the run through the error path.
int drawing_units(double value);
// The sheet x of an elevation and the sheet y of a horizontal position, for the
// anchor x0 (elevation) or y0 (horizontal) and the layout's extent and scale.
int elevation_to_sheet_x(double elevation, int x0);
int horizontal_to_sheet_y(double horizontal, int y0);

// The blocks drawn in the diagrams: a slot in use (type not negative) that belongs to
// the wall of at least one check point.
bool block_in_diagrams(int slot);

// Sets extent and wall_extent: the blocks' outlines, then the water levels and the
// extent polyline; with include_surcharge 1 also the ends of the loaded strips.
int compute_wall_extent(int include_surcharge);
// Sets scale to fit the extent into band 2 across and 3200 (keep_horizontal 0) or
// 2800 along the elevation, and moves x_min (centring across, keep_horizontal 0
// only) and y_min (a third of the spare room below).
int fit_drawing_scale(int keep_horizontal);
// The outline of every block drawn, with its letter, anchored at (x0, y0).
int draw_wall_outline(datalib::DrawingFile& drawing, int x0, int y0);
// A level drawn with a leader: water levels carry the water-level mark.
enum class LevelKind { kWater, kWall, kCheckPoint };

struct LevelMark {
  double level = 0.0;  // elevation (m)
  std::string label;   // printed before the elevation
  LevelKind kind = LevelKind::kWater;
};

// The levels of check point `point`: high, residual and low water, the check plane and,
// in a wave-trough case, the tide unless it lies on one of the three water levels; for
// -1 high and low water, the wall top and bottom.
std::vector<LevelMark> level_marks_of(int point);
// Highest first; a pair changes places unless the earlier mark lies strictly higher,
// so that equal levels change places too.
void sort_level_marks(std::vector<LevelMark>& marks);

// The x range of a landscape sheet for texts and marks: 30 units clear of the title
// strip, which ends at x 400, and of the frame's edge at 4000.
inline constexpr int kFirstTextX = 400 + 30;
inline constexpr int kLastTextX = 4000 - 30;
// The x range in which a level mark or a value stands on its leader: its text, 70
// high, reaches 84 units towards the title strip and a water-level mark 30 units
// towards the edge.
inline constexpr int kFirstMarkX = kFirstTextX + 84;
inline constexpr int kLastMarkX = kLastTextX - 30;

// The x of a row of marks along the sheet, in order: mark k at wanted[k] and at least
// room[k] beyond the mark before it (room[0] is not used), none before `first`; where
// the row would pass `last` it is pushed back from there, each mark keeping its room.
std::vector<int> place_in_row(const std::vector<int>& wanted, const std::vector<int>& room,
                              int first, int last);

// The x of the values of a pressure figure drawn in parts from the top down, each value
// at the end of a leader from its end of the figure: the upper value of the first part
// at its top, the lower value of every part at its bottom, and the upper value of a
// later part, where it is written, beside the value before it, without a leader. A
// value keeps 112 units beyond the leader before it and 98 beyond a value without one
// (whose text stands 14 units nearer the top than a leader's), and the row stays between
// kFirstMarkX and kLastMarkX (place_in_row). upper[j] is 0 where none is written.
struct FigureValueRow {
  std::vector<int> upper;
  std::vector<int> lower;
};
FigureValueRow place_figure_values(const std::vector<int>& tops, const std::vector<int>& bottoms,
                                   const std::vector<bool>& upper_written);

// The leaders of sorted level marks: each starts at the sheet x of its level for the
// elevation anchor x0, a level off the sheet's range at its edge, and ends where
// place_in_row puts it, `room` beyond the one before.
struct LeaderRow {
  std::vector<int> feet;
  std::vector<int> ends;
};
LeaderRow place_level_leaders(const std::vector<LevelMark>& marks, int x0, int room);

// The level leaders of check point `point`, or for -1 those of the check conditions
// diagram (high and low water, wall top and bottom). A level off the sheet's range
// stands at its edge.
int draw_level_leaders(int point, datalib::DrawingFile& drawing);
// The water-level mark at (x, y), turned by the angle (radians).
int draw_water_level_symbol(datalib::DrawingFile& drawing, int x, int y, double angle);

// What a reader sees of a drawing's texts and lines, for placing a text where nothing
// runs through it and it meets no other text.
//
// A text's box starts at its reference point, the start of its baseline, and runs along
// its angle by its length: toward larger x at 0 degrees, toward smaller y at 90 and
// toward smaller x at 180; it stands its height up from the baseline: toward smaller y,
// smaller x and larger y. Each byte takes half the size; the mark "\U" takes none.
struct SheetText {
  int left = 0, right = 0, top = 0, bottom = 0;  // x left ... right, y top ... bottom
  int angle = 0;                                 // 0, 90 or 180
  int height = 0;
  int length = 0;
  bool along_x() const { return angle != 90; }
};

struct SheetSegment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The length of a text of this size on the sheet: half the size a byte, "\U" none.
int sheet_text_length(std::string_view text, int size);
SheetText sheet_text(int x, int y, int size, int angle, std::string_view text);
// Whether two texts meet: their boxes overlap, less the glyphs' margins (a tenth of the
// height at the sides, 3 per cent of the length at the ends), or, written the same way,
// they run along one line with less than a fifth of a one-byte character between them,
// so that they read as one.
bool texts_meet(const SheetText& a, const SheetText& b);
// Whether the line runs through the text: through its box less 15 per cent of its height
// at the sides and a twentieth of its length at the ends, inside the glyphs' margins.
bool line_through_text(const SheetText& t, const SheetSegment& line);
// Whether an arrow from the tail (x1, y1) to its head at (x2, y2), of the head length and
// width, lies on the text: its shaft or its head comes into the middle of the text's box
// or onto the tenth of its height below the baseline, on which the glyphs stand.
bool arrow_on_text(const SheetText& t, const SheetSegment& arrow, int head_length, int head_width);

// The lines of the outline of every block drawn (draw_wall_outline) and the boxes of
// their letters, anchored at (x0, y0).
struct WallOutlineMarks {
  std::vector<SheetSegment> lines;
  std::vector<SheetText> letters;
};
WallOutlineMarks wall_outline_marks(int x0, int y0);
// The lines and labels that draw_level_leaders draws for check point `point` (-1 for
// the check conditions diagram), the water-level marks with them.
struct LevelLeaderMarks {
  std::vector<SheetSegment> lines;
  std::vector<SheetText> labels;
};
LevelLeaderMarks level_leader_marks(int point);

// The full-width small letter of check point i (ａ for 0), as CP932 bytes.
std::string full_width_small_letter(int i);

// Turns the drawing just closed when the rotation option asks for it.
void turn_drawing_if_asked(int rotation_option, const datalib::DrawingFile& drawing);

}  // namespace wallcalc
