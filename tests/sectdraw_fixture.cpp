// Blocks of the dimension drawing tests.
#include "tests/sectdraw_fixture.h"

#include "sectdraw/drawing_state.h"

namespace sectdraw_testing {

// Clears the design and drawing state, then sets every slot's block type to -1, so only slots a
// test fills afterwards carry a block type.
void reset_state() {
  datalib::reset_design_data();
  sectdraw::reset_drawing_state();
  for (datalib::WallBlock& b : datalib::design.blocks) b.block_type = -1;
}

datalib::WallBlock member_block(int type, int sub_type, int nx, int ny) {
  datalib::WallBlock b;
  b.block_type = static_cast<std::int16_t>(type);
  b.sub_type = static_cast<std::int16_t>(sub_type);
  b.name = "函体";
  b.count_x = static_cast<std::int16_t>(nx);
  b.count_y = static_cast<std::int16_t>(ny);
  b.wh = {10.0, 1.0, 0.5, 0.0};
  b.wb = {8.0, 1.0, 0.5, 0.4};
  b.wl = {12.0, 0.5, 0.4, 0.0};
  b.ws = {0.3, 0.2, 0.3, 0.0};
  for (int i = 0; i < nx; ++i) b.spans_x[i] = 3.0;
  for (int j = 0; j < ny; ++j) b.spans_y[j] = 3.5;
  // The section: a rectangle, then per column the cell lines (6 or 4 points) up one
  // cell wall, across and down the other.
  const double outline[4][2] = {{0, 0}, {8, 0}, {8, 10}, {0, 10}};
  // The first four stored points are the section rectangle, and outline_count covers only those.
  b.outline_count = 4;
  int k = 0;
  for (const auto& p : outline) {
    b.outline_x[k] = p[0];
    b.outline_y[k++] = p[1];
  }
  // Column c starts at x0 = 0.5 + 3.4c, so column 1 spans 3.9 to 6.9. Caissons add the 6 cell
  // points per column; other types add the 4 wall points.
  for (int c = 0; c < nx; ++c) {
    const double x0 = 0.5 + c * 3.4, x1 = x0 + 3.0;
    const double cell[6][2] = {{x0, 10},      {x0, 1.2}, {x0 + 0.3, 1},
                               {x1 - 0.3, 1}, {x1, 1.2}, {x1, 10}};
    const double wall[4][2] = {{x0, 10}, {x0, 1}, {x1, 1}, {x1, 10}};
    if (type == datalib::kCaissonBlock) {
      for (const auto& p : cell) {
        b.outline_x[k] = p[0];
        b.outline_y[k++] = p[1];
      }
    } else {
      for (const auto& p : wall) {
        b.outline_x[k] = p[0];
        b.outline_y[k++] = p[1];
      }
    }
  }
  // The total is 4 + 6 nx for caissons and 4 + 4 nx otherwise; a two-column caisson stores 16
  // points.
  b.outline_total = static_cast<std::int16_t>(k);
  return b;
}

datalib::WallBlock lblock(int sub_type, int n) {
  datalib::WallBlock b;
  b.block_type = datalib::kLBlock;
  b.sub_type = static_cast<std::int16_t>(sub_type);
  b.name = "Ｌ型";
  b.count_x = static_cast<std::int16_t>(n);
  b.wh = {6.0, 1.0, 2.0, 0.5};
  b.wb = {5.0, 0.5, 1.5, 1.0};
  b.wl = {10.0, 0.5, 0.0, 0.0};
  b.ws = {0.3, 0.2, 0.0, 0.0};
  // Slot 0 gets 2.0 as well, and a test may overwrite slots 1 to n - 1 with its own clear
  // distances.
  for (int i = 0; i < n; ++i) b.spans_y[i] = 2.0;
  return b;
}

std::vector<std::string> texts_of(const std::vector<std::string>& lines) {
  std::vector<std::string> texts;
  // This skips the two head lines. Each "K " line is a text command whose text is on the next
  // line. The bound keeps that next line in range, and ++k stops the text being read as a command.
  for (size_t k = 2; k + 1 < lines.size(); ++k) {
    if (lines[k].rfind("K ", 0) == 0) texts.push_back(lines[++k]);
  }
  return texts;
}

std::vector<std::string> texts_after(const std::vector<std::string>& lines,
                                     const std::string& title) {
  const std::vector<std::string> all = texts_of(lines);
  std::vector<std::string> found;
  // Texts before the first view title, such as the sheet title, are never collected. A new title
  // ends the previous run.
  bool inside = false;
  for (const std::string& t : all) {
    const bool is_title = t == "断  面  図" || t == "側  面  図" || t == "平  面  図";
    if (is_title) {
      inside = t == title;
      continue;
    }
    if (inside) found.push_back(t);
  }
  return found;
}

}  // namespace sectdraw_testing
