// Fixtures of the block division drawing tests.
#include "tests/support/block_drawing_fixture.h"

#include <sstream>

#include "blockdraw/block_layout.h"
#include "datalib/design_data.h"
#include "tests/support/test_support.h"

namespace block_drawing_fixture {

using datalib::design;

void reset_block_design(double high_water, double low_water, double residual_water) {
  // The design is reset first, and then every block slot is marked unused with -1, so a test only
  // sees the blocks it sets itself.
  datalib::reset_design_data();
  for (auto& b : design.blocks) b.block_type = -1;
  design.conditions.check_point_count = 1;
  design.conditions.water_levels[datalib::kHighWaterLevel] = high_water;
  design.conditions.water_levels[datalib::kLowWaterLevel] = low_water;
  design.conditions.water_levels[datalib::kResidualWaterLevel] = residual_water;
}

void set_layout(double x_min, double y_min, double scale, int u0, int v0, double wall_top,
                double wall_bottom) {
  // The wall extent is always a 10 by 10 box from the given corner. The text sizes are set back to
  // their constants, so sizes changed by one test do not carry over to the next.
  blockdraw::wall_extent = {x_min, x_min + 10.0, y_min, y_min + 10.0};
  blockdraw::block_drawing_scale = scale;
  blockdraw::drawing_origin = {u0, v0};
  blockdraw::wall_top_level = wall_top;
  blockdraw::wall_bottom_level = wall_bottom;
  blockdraw::label_text_size = blockdraw::kLabelTextSize;
  blockdraw::number_text_size = blockdraw::kNumberTextSize;
}

std::vector<Command> read_commands(const std::string& name) {
  const std::vector<std::string> lines = testing_support::read_lines(name);
  std::vector<Command> commands;
  // Reading starts at index 2, skipping the two head lines.
  for (size_t i = 2; i < lines.size(); ++i) {
    std::istringstream in(lines[i]);
    Command c;
    in >> c.letter;
    // Integers are read until the first token that is not one.
    for (int value = 0; in >> value;) c.fields.push_back(value);
    // The text of a 'K' command is the next line. It is consumed here so that it is not parsed as
    // a command. A 'K' on the last line keeps an empty text.
    if (c.letter == 'K' && i + 1 < lines.size()) c.text = lines[++i];
    commands.push_back(c);
  }
  return commands;
}

std::vector<Command> commands_of(const std::function<void(datalib::DrawingFile&)>& step) {
  {
    datalib::DrawingFile drawing = datalib::create_drawing_file("STEP.PZK");
    step(drawing);
  }
  return read_commands("STEP.PZK");
}

std::vector<std::string> texts_of_size(const std::vector<Command>& commands, int size) {
  std::vector<std::string> texts;
  for (const Command& c : commands) {
    // Field 2 is the size, so commands with fewer than three fields are skipped.
    if (c.letter == 'K' && c.fields.size() >= 3 && c.fields[2] == size) texts.push_back(c.text);
  }
  return texts;
}

std::vector<Command> lines_of(const std::vector<Command>& commands, int kind, int pen) {
  std::vector<Command> lines;
  for (const Command& c : commands) {
    // Only 'L' commands with exactly six fields are kept. Field 4 is compared with the line kind
    // and field 5 with the pen.
    if (c.letter == 'L' && c.fields.size() == 6 && c.fields[4] == kind && c.fields[5] == pen) {
      lines.push_back(c);
    }
  }
  return lines;
}

}  // namespace block_drawing_fixture
