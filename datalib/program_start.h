// The start of the two drawing programs, sectdraw and blockdraw: one routine that
// writes their files, with no window to show and nothing to ask.
#pragma once

namespace datalib {

// Sets the exit flag "-1" (mark_run_unfinished), creates the program's window of class
// "Vxq" (caption "重力式", 800 by 600 pixels) and never shows it, runs the program's
// routine and ends with the exit flag "0", whatever the routine returns; the
// routine's own fatal conditions end the run through the error path before that.
[[noreturn]] void start_program(int (*run)());

}  // namespace datalib
