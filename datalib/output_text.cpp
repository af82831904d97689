// Checked formatting of the numbers of output files.
#include "datalib/output_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "datalib/exit_flag.h"

namespace datalib {
namespace {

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

// The walk of the conversions, taking the arguments from args.
bool walk_arguments(const char* format, std::va_list* args) {
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') continue;
    ++p;
    while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr) ++p;
    if (*p == '*') {
      (void)va_arg(*args, int);
      ++p;
    }
    while (is_digit(*p)) ++p;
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
          if (!std::isfinite(va_arg(*args, long double))) return false;
        } else if (!std::isfinite(va_arg(*args, double))) {
          return false;
        }
        break;
      case '\0':
        return true;  // a format that ends in a lone '%'
      default:
        break;  // "%%" and conversions without an argument
    }
  }
  return true;
}

}  // namespace

bool format_arguments_finite(const char* format, std::va_list args) {
  std::va_list copy;
  va_copy(copy, args);
  const bool finite = walk_arguments(format, &copy);
  va_end(copy);
  return finite;
}

std::string format_output_v(std::string_view output, const char* format, std::va_list args) {
  if (!format_arguments_finite(format, args)) {
    std::string text = "出力ファイル (";
    text += output;
    text += ") に書く値が数値になりません。";
    fail_with_error(text);
  }
  std::va_list count;
  va_copy(count, args);
  const int size = std::vsnprintf(nullptr, 0, format, count);
  va_end(count);
  if (size <= 0) return {};
  std::string text(static_cast<size_t>(size), '\0');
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

void print_output(platform::TextWriter& out, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = format_output_v(out.name(), format, args);
  va_end(args);
  out.write(text);
}

}  // namespace datalib
