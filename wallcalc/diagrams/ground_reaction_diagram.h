// The ground reaction diagram: the base reaction under the wall and, per bearing
// section, its spread through the mound (and a sand layer) to the layers below.
#pragma once

#include <vector>

#include "datalib/drawing_file.h"

namespace wallcalc {

// The box of a value written at angle 90 from its foot: t across toward smaller x and
// its length toward smaller y; or of a label at angle 0, its length along x.
struct ValueBox {
  int left = 0, right = 0, top = 0, bottom = 0;
  int angle = 90;
};

// What the values of a figure keep clear of: the spread lines from the figure's ends
// (its left end x and its right end) down to the ends of the figure below, none under
// the lowest figure, and the values written before on the sheet, to which the figure
// adds its own, and the labels that its values must not meet.
struct FigureValueRoom {
  bool figure_below = false;
  int below_left_x = 0, below_left_y = 0;
  int below_right_x = 0, below_right_y = 0;
  std::vector<ValueBox> written;
};

// Frame and title; section -1 for the drawing of the base reaction alone.
int write_reaction_sheet(int section, datalib::DrawingFile& drawing);
// Sets scale and reaction_scale for the section (-1: the base reaction alone).
int layout_ground_reaction_diagram(int section);
// The base reaction with its left end at (x, y); gives back its right end. With a room
// its values keep clear of what the room holds, moving only where they would meet it.
int draw_reaction_trapezoid(datalib::DrawingFile& drawing, int x, int y, int& x_right, int& y_out,
                            FigureValueRoom* room = nullptr);
// The reaction qa ... qb over the width at the layer whose left end is (x, y), at the
// depth below the base, joined to the figure above at (xl, yl) and (xr, yr);
// next_depth is the thickness of the layer below, or -1. Gives back its right end.
// With a room its values keep clear of it as the base reaction's do.
int draw_load_spread(int x, int y, double qa, double qb, double width, double depth, int xl, int yl,
                     int xr, int yr, int& x_right, int& y_out, double next_depth,
                     datalib::DrawingFile& drawing, FigureValueRoom* room = nullptr);

// The diagram of the running case, listed in its document VXQ?9JZM.PDT; -1, and no
// document, without a check point.
int draw_ground_reaction_diagram();

namespace ground_reaction {

// Arrows every step units from the base line y_base to the pressure line from
// (x_left, y_left) to (x_right, y_right); short ones are plain lines.
int draw_load_arrows(int x_left, int x_right, int y_base, int y_left, int y_right, int step,
                     datalib::DrawingFile& drawing);

}  // namespace ground_reaction

}  // namespace wallcalc
