// Fixtures of the block division drawing tests: a clean design with the blocks set
// directly, one layout fixed by hand, and the commands a drawing step writes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "datalib/drawing_file.h"

namespace block_drawing_fixture {

// Design data back to the start, every slot unused, one check point in use, the
// three water levels given.
void reset_block_design(double high_water, double low_water, double residual_water);

// The layout of a drawing set by hand: the section point (x_min, y_min) at the sheet
// point (u0, v0), scale units per metre, the wall levels given.
void set_layout(double x_min, double y_min, double scale, int u0, int v0, double wall_top = 0.0,
                double wall_bottom = 0.0);

// One drawing command as read back; a text command carries the text line after it.
struct Command {
  char letter = ' ';
  std::vector<int> fields;
  std::string text;
};

// The commands the step writes into a drawing of its own (the head and the sheet frame
// are not written, so every command is the step's).
std::vector<Command> commands_of(const std::function<void(datalib::DrawingFile&)>& step);
// The commands of a drawing file after its two head lines.
std::vector<Command> read_commands(const std::string& name);

// The texts of the text commands of the given size, in order.
std::vector<std::string> texts_of_size(const std::vector<Command>& commands, int size);
// The line commands of the given line kind and pen.
std::vector<Command> lines_of(const std::vector<Command>& commands, int kind, int pen);

}  // namespace block_drawing_fixture
