// The level marks and height dimensions of the pressure figures.
#include "wallcalc/diagrams/pressure_figure_marks.h"

#include <numbers>
#include <utility>

#include "datalib/text_geometry.h"
#include "wallcalc/diagrams/diagram_layout.h"

namespace wallcalc {

namespace {

constexpr int kTextSize = 70;
// A mark's text keeps this far from the previous one: trunc(1.6 * 70).
constexpr int kMarkRoom = 112;

}  // namespace

int draw_pushed_level_marks(std::vector<LevelMark> marks, int x0, int y_anchor,
                            datalib::DrawingFile& drawing) {
  sort_level_marks(marks);
  const int t = kTextSize;
  const int top = y_anchor - t - 9 * t - 150;
  // The figure is drawn to the blocks alone, so a level beyond them may lie off the
  // sheet: it stands at the sheet's edge.
  const LeaderRow row = place_level_leaders(marks, x0, kMarkRoom);
  for (size_t k = 0; k < marks.size(); ++k) {
    const LevelMark& mark = marks[k];
    const int x = row.feet[k];
    const int pushed = row.ends[k];
    if (pushed == x) {
      drawing.line(x, y_anchor, x, top, 0, 2);
    } else {
      drawing.line(x, y_anchor, x, y_anchor - t / 2, 0, 2);
      drawing.line(x, y_anchor - t / 2, pushed, y_anchor - t, 0, 2);
      drawing.line(pushed, y_anchor - t, pushed, top, 0, 2);
    }
    // trunc(0.2 * 70) = 14.
    drawing.text(pushed - (2 * t) / 10, y_anchor - t - t / 2 - 150, t, t, 90,
                 datalib::format_text("%s%+8.3f", mark.label.c_str(), mark.level));
    if (mark.kind == LevelKind::kWater) {
      draw_water_level_symbol(drawing, pushed, y_anchor - t - 75, std::numbers::pi / 2.0);
    }
  }
  return 0;
}

std::string height_label(double height) { return datalib::format_text("%1.3f", height); }

int label_length(const std::string& label) {
  return datalib::text_length(static_cast<int>(label.size()), kTextSize);
}

int draw_height_dimension(int x_low, int x_high, int y, int label_y, const std::string& label,
                          datalib::DrawingFile& drawing) {
  if (x_low - x_high > 100) {
    drawing.arrow(x_low, y, x_high, y, 50, 30, 2);
  } else {
    drawing.line(x_low, y, x_high, y, 0, 1);
  }
  const int x = x_low - ((x_low - x_high) - label_length(label)) / 2;
  drawing.text(x, label_y, kTextSize, kTextSize, 180, label);
  return 0;
}

}  // namespace wallcalc
