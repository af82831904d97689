// The picker dialog on a full-screen terminal: draws Form1's components and turns
// the terminal's keys into the dialog's keys.
#pragma once

#include <string_view>

#include "reppick/dialog.h"

namespace reppick {

// Text goes out as UTF-8 whatever the locale: only the character type is set, so
// numbers keep the "C" form.
void use_utf8_text();

// Takes over the terminal (raw keys, the alternate screen); false when standard input
// and output are no terminal or the terminal cannot be driven. The terminal is given
// back by end_screen, at the latest when the process ends.
bool start_screen();

// Gives the terminal back as it was, then writes the messages shown in the dialog to
// standard error. Does nothing when the screen is not running.
void end_screen();

// The application's message box over the dialog (caption and text in CP932); Enter
// closes it.
void show_message_box(DialogState& state, std::string_view caption, std::string_view text);

// Runs the dialog until it is closed (Esc); the handlers may end the process first.
void run_dialog(DialogState& state);

}  // namespace reppick
