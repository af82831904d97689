// Checked formatting of the numbers of output files.
#include "datalib/output_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "datalib/exit_flag.h"
#include "datalib/whole_numbers.h"

namespace datalib {
namespace {

// Checks the floating-point arguments of a printf-style format before any text is made.
// walk_arguments reads a copy of the va_list as printf would, taking each argument with the type
// its conversion and length modifier name. take_real records a value that is not finite, or the
// first whose whole part does not fit an int. format_output_v turns either fault into the error
// path and otherwise formats the text with vsnprintf.
enum class ArgumentSize { kInt, kLong, kLongLong, kIntMax, kSize, kPtrDiff, kLongDouble };

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The length modifier at p (none, hh, h, l, ll, q, j, z, t, L), p moved past it.
ArgumentSize length_modifier(const char*& p) {
  switch (*p) {
    case 'h':
      ++p;
      if (*p == 'h') ++p;
      return ArgumentSize::kInt;  // promoted to int
    case 'l':
      ++p;
      if (*p == 'l') {
        ++p;
        return ArgumentSize::kLongLong;
      }
      return ArgumentSize::kLong;
    case 'q':
      ++p;
      return ArgumentSize::kLongLong;
    case 'j':
      ++p;
      return ArgumentSize::kIntMax;
    case 'z':
      ++p;
      return ArgumentSize::kSize;
    case 't':
      ++p;
      return ArgumentSize::kPtrDiff;
    case 'L':
      ++p;
      return ArgumentSize::kLongDouble;
    default:
      return ArgumentSize::kInt;
  }
}

// Takes one integer argument of the size the modifier names, so that the arguments after it are
// read from the right place.
void skip_integer(ArgumentSize size, std::va_list* args) {
  switch (size) {
    case ArgumentSize::kLong:
      (void)va_arg(*args, long);
      break;
    case ArgumentSize::kLongLong:
      (void)va_arg(*args, long long);
      break;
    case ArgumentSize::kIntMax:
      (void)va_arg(*args, std::intmax_t);
      break;
    case ArgumentSize::kSize:
      (void)va_arg(*args, std::size_t);
      break;
    case ArgumentSize::kPtrDiff:
      (void)va_arg(*args, std::ptrdiff_t);
      break;
    default:
      (void)va_arg(*args, int);
      break;
  }
}

// Whether a floating-point argument is no number, and the first one whose whole part
// lies past the range of int.
struct ArgumentFaults {
  bool not_a_number = false;
  bool past_int_range = false;
  double past_value = 0.0;
};

// A long double beyond the range of double becomes infinite here and counts as not a number. Only
// the first value past int is kept, for the message.
void take_real(long double value, ArgumentFaults& faults) {
  const double real = static_cast<double>(value);
  if (!std::isfinite(real)) {
    faults.not_a_number = true;
  } else if (!faults.past_int_range && !truncate_if_int(real).has_value()) {
    faults.past_int_range = true;
    faults.past_value = real;
  }
}

// The walk of the conversions, taking the arguments from args.
ArgumentFaults walk_arguments(const char* format, std::va_list* args) {
  ArgumentFaults faults;
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') continue;
    ++p;
    while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr) ++p;
    if (*p == '*') {
      (void)va_arg(*args, int);
      ++p;
    }
    while (is_digit(*p)) ++p;
    // For "%-8.*f" with 3 and 1.5: the flag and the width 8 are stepped over, the '*' precision
    // takes 3, and f takes 1.5 as a double.
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        (void)va_arg(*args, int);
        ++p;
      }
      while (is_digit(*p)) ++p;
    }
    const ArgumentSize size = length_modifier(p);
    switch (*p) {
      case 'd':
      case 'i':
      case 'o':
      case 'u':
      case 'x':
      case 'X':
        skip_integer(size, args);
        break;
      case 'c':
        (void)va_arg(*args, int);
        break;
      case 's':
      case 'p':
      case 'n':
        (void)va_arg(*args, void*);
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (size == ArgumentSize::kLongDouble) {
          take_real(va_arg(*args, long double), faults);
        } else {
          take_real(va_arg(*args, double), faults);
        }
        break;
      case '\0':
        return faults;  // a format that ends in a lone '%'
      default:
        break;  // "%%" and conversions without an argument
    }
  }
  return faults;
}

// The walk works on a copy, so args still stands at the first argument for the formatting that
// follows.
ArgumentFaults check_arguments(const char* format, std::va_list args) {
  std::va_list copy;
  va_copy(copy, args);
  const ArgumentFaults faults = walk_arguments(format, &copy);
  va_end(copy);
  return faults;
}

}  // namespace

bool format_arguments_finite(const char* format, std::va_list args) {
  return !check_arguments(format, args).not_a_number;
}

std::string format_output_v(std::string_view output, const char* format, std::va_list args) {
  const ArgumentFaults faults = check_arguments(format, args);
  // Not a number is tested first: a format with both faults reports this one.
  if (faults.not_a_number) {
    std::string text = "出力ファイル (";
    text += output;
    text += ") に書く値が数値になりません。";
    fail_with_error(text);
  }
  if (faults.past_int_range) {
    char value[64];
    std::snprintf(value, sizeof value, "%.15g", faults.past_value);
    std::string text = "出力ファイル (";
    text += output;
    text += ") に書く値 (";
    text += value;
    text += ") が範囲外です。";
    fail_with_error(text);
  }
  // vsnprintf uses up the list it is given, so the measuring call gets its own copy and args is
  // left for the writing call.
  std::va_list count;
  va_copy(count, args);
  const int size = std::vsnprintf(nullptr, 0, format, count);
  va_end(count);
  if (size <= 0) return {};
  std::string text(static_cast<size_t>(size), '\0');
  // For "%d" and 42 the size is 2; the buffer of 3 puts the terminating NUL into the slot that
  // std::string keeps past its last character.
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  return text;
}

std::string format_output(std::string_view output, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string text = format_output_v(output, format, args);
  va_end(args);
  return text;
}

// The whole line is checked and formatted before anything is written, so a faulty value ends the
// run with none of this line in out.
void print_output(platform::TextWriter& out, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = format_output_v(out.name(), format, args);
  va_end(args);
  out.write(text);
}

}  // namespace datalib
