// Text of numbers for the output files: the one printf-style formatting path of every
// page, document, drawing, dump and result file that a program writes.
//
// A floating-point argument that is not a number, or is infinite, would print "nan"
// or "inf" where a value belongs (a stage that divided 0 by 0 on extreme input); one
// whose whole part lies past the range of int is no value of a sound wall (a division
// by the last bit of a difference) and would read as a result. The arguments
// themselves are checked, not the text: a text may hold such letters, and a second
// byte of a two-byte CP932 character may be an ASCII letter. Such a value ends the run
// through the error path, naming the output it was meant for.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace datalib {

// True when every floating-point argument of the printf-style format is finite. The
// arguments are taken from a copy of args as the conversions of the format ask for
// them (flags, '*' widths and precisions, length modifiers); the formats of the
// system use no positional arguments.
bool format_arguments_finite(const char* format, std::va_list args);

// The formatted text; an argument that is not a finite number ends the run with
// "出力ファイル (<output>) に書く値が数値になりません。", one past the range of int
// with "出力ファイル (<output>) に書く値 (<value>) が範囲外です。".
std::string format_output_v(std::string_view output, const char* format, std::va_list args);
std::string format_output(std::string_view output, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The same text written to out, named in the message by the file's own name.
void print_output(platform::TextWriter& out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

}  // namespace datalib
