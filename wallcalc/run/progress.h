// The progress window of wallcalc: the head of the running case and one title per stage.
#pragma once

#include "platform/window.h"

namespace wallcalc {

// The window of the run, created and shown by the program start.
extern platform::Window progress_window;

// Row 0 draws the head of the current case and blanks the stage rows; rows 1 to 7
// draw one stage title.
int show_progress(int row);

}  // namespace wallcalc
