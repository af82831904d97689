// Line reading, number scanning and text cuts of the condition files.
#include "datalib/text_lines.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "datalib/exit_flag.h"
#include "datalib/value_checks.h"
#include "platform/encoding.h"

namespace datalib {

int trim_line(char* buffer, int length) {
  for (int i = 0; i < length; ++i) {
    if (buffer[i] == '\n') buffer[i] = '\0';
  }
  buffer[length - 1] = '\0';
  return 0;
}

LineReader::LineReader(platform::TextReader reader, std::string file)
    : reader_(std::move(reader)), file_(std::move(file)) {
  if (reader_.open_refused()) fail_on_unreadable_input(file_);
}

std::string_view LineReader::next_line() {
  if (reader_.read_line(buffer_)) ++lines_present_;
  if (reader_.read_failed()) fail_on_unreadable_input(file_);
  trim_line(buffer_.data(), static_cast<int>(buffer_.size()));
  ++line_number_;
  return current_line();
}

void LineReader::refuse_early_end(std::string_view file) const {
  if (!ended()) return;
  std::string text(file);
  if (lines_present_ == 0) fail_with_error(text + " が空です。");
  text += " が第" + std::to_string(lines_present_) + "行で終わっています。\n第" +
          std::to_string(lines_present_ + 1) +
          "行から後が足りません。ファイルが途中で切れていないか確認してください。";
  fail_with_error(text);
}

std::string_view LineReader::current_line() const {
  return std::string_view(buffer_.data(), std::strlen(buffer_.data()));
}

void LineReader::refuse_unfit_value(const LineScanner& scanner) const {
  if (!scanner.out_of_range()) return;
  const std::string what =
      namer_ ? namer_(line_number_) : "第" + std::to_string(line_number_) + "行の値";
  const std::string value = value_text(current_line(), scanner.unfit_index());
  switch (scanner.unfit_type()) {
    case FieldType::kInt16:
      reject_value(what, value, kInt16Low, kInt16High);
    case FieldType::kInt:
      reject_value(what, value, kIntLow, kIntHigh);
    case FieldType::kFloat:
    case FieldType::kDouble:
      reject_real(what, value, kMaxRealMagnitude);
  }
}

void LineReader::skip_lines(int count) {
  for (int i = 0; i < count; ++i) next_line();
}

LineReader open_input_file(std::string_view name, std::string_view file_in_message) {
  return LineReader(platform::open_text_for_reading(name), std::string(file_in_message));
}

LineReader open_condition_file(std::string_view name, std::string_view file_in_message) {
  LineReader in = open_input_file(name, file_in_message);
  if (!in.is_open()) {
    fail_with_error(std::string(file_in_message) +
                    " が見つかりません。\nインストールが正常に行われていない可能性があります。");
  }
  return in;
}

void fail_on_unreadable_input(std::string_view file) {
  // A name in brackets, as the switch files are named ("土圧ＳＷファイル[DOATSU]"),
  // takes the text without a blank, as in their other messages.
  const char* gap = file.ends_with("]") ? "" : " ";
  fail_with_error(std::string(file) + gap + "が読み込めません。");
}

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The length of the decimal number at the start of text (sign, digits, fraction,
// exponent), 0 when there is none.
size_t decimal_length(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && is_digit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && is_digit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && is_digit(text[j])) {
      while (j < text.size() && is_digit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// A decimal number past the range of its type is still a number: it takes the value
// that the C library's conversion gives it (0 or the nearest subnormal below the
// range, infinity above), and the line goes on after it.
template <class T>
T convert_out_of_range(const std::string& token) {
  if constexpr (std::is_same_v<T, float>) {
    return std::strtof(token.c_str(), nullptr);
  } else {
    return std::strtod(token.c_str(), nullptr);
  }
}

template <class T>
bool parse_decimal(std::string_view text, size_t length, T& value) {
  const char* begin = text.data();
  const char* end = text.data() + length;
  if (*begin == '+') ++begin;
  auto result = std::from_chars(begin, end, value);
  if (result.ec == std::errc::result_out_of_range && result.ptr == end) {
    value = convert_out_of_range<T>(std::string(begin, end));
    return true;
  }
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

bool LineScanner::begin_value() {
  if (failed_) return false;
  if (parsed_ > 0) {
    if (rest_.empty() || rest_.front() != ',') {
      failed_ = true;
      return false;
    }
    rest_.remove_prefix(1);
  }
  while (!rest_.empty() && is_blank(rest_.front())) rest_.remove_prefix(1);
  return true;
}

void LineScanner::mark_unfit(FieldType type) {
  if (unfit_index_ >= 0) return;
  unfit_index_ = parsed_;
  unfit_type_ = type;
}

// The integer at the start of the rest; one past the range of low ... high (or of a
// long long) is marked as not fitting a field of the type and ends the scan.
bool LineScanner::take_integer(long long& value, long long low, long long high, FieldType type) {
  if (!begin_value()) return false;
  size_t i = 0;
  if (i < rest_.size() && (rest_[i] == '+' || rest_[i] == '-')) ++i;
  size_t digits_from = i;
  while (i < rest_.size() && is_digit(rest_[i])) ++i;
  if (i == digits_from) {
    failed_ = true;
    return false;
  }
  const char* begin = rest_.data() + (rest_[0] == '+' ? 1 : 0);
  auto result = std::from_chars(begin, rest_.data() + i, value);
  if (result.ec != std::errc() || value < low || value > high) {
    mark_unfit(type);
    failed_ = true;
    return false;
  }
  rest_.remove_prefix(i);
  return true;
}

bool LineScanner::scan(int& field) {
  long long value = 0;
  if (!take_integer(value, kIntLow, kIntHigh, FieldType::kInt)) return false;
  field = static_cast<int>(value);
  ++parsed_;
  return true;
}

bool LineScanner::scan(std::int16_t& field) {
  long long value = 0;
  if (!take_integer(value, kInt16Low, kInt16High, FieldType::kInt16)) return false;
  field = static_cast<std::int16_t>(value);
  ++parsed_;
  return true;
}

template <class Real>
bool LineScanner::take_real(Real& field) {
  if (!begin_value()) return false;
  size_t length = decimal_length(rest_);
  Real value{};
  if (length == 0 || !parse_decimal(rest_, length, value)) {
    failed_ = true;
    return false;
  }
  if (!(std::fabs(value) <= static_cast<Real>(kMaxRealMagnitude)))
    mark_unfit(std::is_same_v<Real, float> ? FieldType::kFloat : FieldType::kDouble);
  field = value;
  rest_.remove_prefix(length);
  ++parsed_;
  return true;
}

bool LineScanner::scan(double& field) { return take_real(field); }

bool LineScanner::scan(float& field) { return take_real(field); }

int leading_integer(std::string_view line) {
  int value = 0;
  LineScanner(line).scan(value);
  return value;
}

std::string cut_text(std::string_view text, size_t field_size) {
  return platform::cut_whole_characters(text, field_size - 1);
}

}  // namespace datalib
