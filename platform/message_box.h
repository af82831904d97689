// Modal message boxes: the error, warning and end notices of the programs.
//
// Caption and text (CP932) go to standard error as UTF-8 (as they stand where not
// even the converter can be had, in a run out of memory); a standard error that
// cannot take them drops them. An OK box returns at once; a Yes/No box reads one
// answer line from standard input.
#pragma once

#include <string_view>

namespace platform {

void message_box_ok(std::string_view caption, std::string_view text);

// Returns true for Yes: an answer line "y" or "yes" in any case, blanks around it
// allowed. Anything else, and the end of input, is No; so is a line longer than a
// short answer can be, of which no more is read than that (the callers end the run
// on No).
bool message_box_yes_no(std::string_view caption, std::string_view text);

}  // namespace platform
