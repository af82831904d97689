// The readers of the three design condition files of the working directory.
//
// Each reads its file once into the shared design data (design_data.h); a missing
// file, a file that ends before a line its layout holds or holds a line that is not
// empty after it, a line longer than the line buffer, a value that is not a number
// or a number line with more values than its layout, a number that does not fit its
// field (a real of a magnitude past kMaxRealMagnitude or past the range of its type,
// an integer past the range of int or of a 16-bit field), a text field or a file
// start that is not CP932 text, or a count that would take a later stage past its
// arrays, ends the process through the error path (text_lines.h). These make a file
// unreadable, in every program.
//
// A value that reads well but that the calculation cannot work with (no check point,
// a safety factor of 0, a wave the trough formulas cannot take, a reversed surcharge
// strip, wall-back points that rise downward, a last check point above another, a
// caisson without cells) is refused only by the programs that calculate with it,
// through the checks below; the check list shows such values as the files hold them.
#pragma once

namespace datalib {

int read_design_conditions();  // vxqjkn.cal
int read_wall_blocks();        // vxqblk.cal
int read_check_points();       // vxqknt.cal

// The checks of wallcalc, made after the three files are read: each ends the run
// through the error path, naming the file and the value.
// vxqjkn.cal: at least one check point (check_check_point_count), the bearing safety
// factors in use positive, the wave of each tide that runs one its branch of the
// trough stage can take, the strips on level ground not reversed.
void check_design_conditions_for_calculation();
// At least one check point: also made by blockdraw, which draws the blocks that take
// part at the check points in use.
void check_check_point_count();
// vxqknt.cal: the wall-back points of the check points in use do not rise downward, and
// the last check point in use, the wall base, is the lowest.
void check_points_for_calculation();
// vxqknt.cal with vxqblk.cal: at least one block with an outline takes part in the
// wall (its related flag 1 at a check point in use); without one the wall has no top
// or bottom to weigh or draw. Made by wallcalc and blockdraw.
void check_blocks_taking_part();
// vxqblk.cal: every caisson and cellular block has 1 to 8 cells each way; made by
// sectdraw and blockdraw as well, which draw the cells.
void check_member_cells();

}  // namespace datalib
