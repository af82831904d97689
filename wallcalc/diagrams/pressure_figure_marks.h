// Marks that the dynamic water and the wave-trough pressure diagrams share: the level
// marks along the top of the sheet, pushed apart where they crowd, and the height
// dimension of a part of a pressure figure.
#pragma once

#include <string>
#include <vector>

#include "datalib/drawing_file.h"
#include "wallcalc/diagrams/diagram_layout.h"

namespace wallcalc {

// Sorts the marks (sort_level_marks) and draws each one at the
// sheet x of its level: a leader from y_anchor up by 850 units, bent to 112 units past
// the previous mark's text when it would come closer, the text "label%+8.3f" (70 by
// 70, at 90 degrees) and, for a water level, the water-level mark. The marks stay
// between kFirstMarkX and kLastMarkX (place_in_row).
int draw_pushed_level_marks(std::vector<LevelMark> marks, int x0, int y_anchor,
                            datalib::DrawingFile& drawing);

// The label of a height: "%1.3f" of the metres.
std::string height_label(double height);
// The height of a figure part from x_low (the lower end, larger x) to x_high on the
// line y: an arrow (head 50 by 30, pen 2) when longer than 100 units, else a plain line
// (kind 0, pen 1); and its label, 70 by 70 at 180 degrees, at label_y and centred on the
// dimension by its length of 35 units a character.
int draw_height_dimension(int x_low, int x_high, int y, int label_y, const std::string& label,
                          datalib::DrawingFile& drawing);
// The length of a label of 70-unit characters along the sheet.
int label_length(const std::string& label);

}  // namespace wallcalc
