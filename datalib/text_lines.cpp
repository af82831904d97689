// Line reading, number scanning and text cuts of the condition files.
#include "datalib/text_lines.h"

#include <algorithm>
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

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// The longest line the buffer holds, without its line feed and the string end.
constexpr size_t kLongestLine = platform::kLineBufferSize - 2;
// Of a line too long to read, its start is enough to find it by.
constexpr size_t kLongLineShownBytes = 40;
constexpr const char* kCp932Hint =
    "入力ファイルは CP932 (シフトJIS) のテキストです。"
    "UTF-8 などで保存したときは CP932 で保存し直してください。";

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_blank_line(std::string_view line) {
  return std::all_of(line.begin(), line.end(), is_blank);
}

// The file's name as a message puts it before a particle: a name in brackets, as
// the switch files are named ("土圧ＳＷファイル[DOATSU]"), takes the text without a
// blank, as in their other messages; the others with one.
std::string file_before_particle(std::string_view file) {
  std::string text(file);
  if (!file.ends_with("]")) text += ' ';
  return text;
}

// The line as the person who wrote it sees it, for a message (which is CP932, shown
// converted to UTF-8). A line that is not CP932 is most often UTF-8, from an editor
// that writes it: it is shown as that editor shows it. Else every byte that is no
// CP932 character, nor the start of one, is shown as "?": a lead byte left as it
// stands would take the bracket after it as its second byte.
std::string line_as_typed(std::string_view line) {
  if (platform::is_cp932_text(line)) return std::string(line);
  if (platform::is_utf8_text(line)) return platform::utf8_to_cp932(line);
  return platform::valid_cp932_text(line);
}

}  // namespace

LineReader::LineReader(platform::TextReader reader, std::string file, FileSource source)
    : reader_(std::move(reader)), file_(std::move(file)), lines_file_(file_), source_(source) {
  if (reader_.open_refused()) fail_on_unreadable_input(file_);
}

std::string_view LineReader::next_line() {
  if (reader_.read_line(buffer_)) ++lines_present_;
  if (reader_.read_failed()) fail_on_unreadable_input(file_);
  ++line_number_;
  if (source_ == FileSource::kInput && reader_.line_cut()) {
    // The rest of the line would be read as the next line, and every line after it
    // would move one on. One byte more tells a longer line from a last line that
    // fills the buffer to the end of the file.
    char rest[2];
    const bool longer = reader_.read_line(rest, sizeof rest);
    if (reader_.read_failed()) fail_on_unreadable_input(file_);
    if (longer) {
      const std::string start = platform::cut_whole_characters(
          line_as_typed(std::string_view(buffer_.data())), kLongLineShownBytes);
      fail_with_error(file_before_particle(lines_file_) + "の第" + std::to_string(line_number_) +
                      "行「" + start + "…」が長すぎます。\n1 行は改行を除いて " +
                      std::to_string(kLongestLine) + " バイト (半角 " +
                      std::to_string(kLongestLine) + " 文字、全角 " +
                      std::to_string(kLongestLine / 2) +
                      " 文字) までです。改行が抜けていないか確認してください。");
    }
  }
  trim_line(buffer_.data(), static_cast<int>(buffer_.size()));
  if (source_ == FileSource::kInput && line_number_ == 1 &&
      current_line().starts_with(kUtf8ByteOrderMark)) {
    fail_with_error(file_before_particle(lines_file_) +
                    "の第1行が UTF-8 の BOM (EF BB BF) で始まっています。\n" + kCp932Hint);
  }
  return current_line();
}

std::string_view LineReader::next_text_line() {
  const std::string_view line = next_line();
  if (!platform::is_cp932_text(line)) {
    fail_on_line("は CP932 (シフトJIS) の文字として読めません。", kCp932Hint);
  }
  return line;
}

void LineReader::fail_on_line(std::string_view what, std::string_view hint) const {
  std::string text = file_before_particle(lines_file_);
  text += "の第" + std::to_string(line_number_) + "行「" + line_as_typed(current_line()) + "」";
  text += what;
  text += "\n";
  text += hint;
  fail_with_error(text);
}

void LineReader::refuse_early_end() const {
  if (!ended()) return;
  std::string text(lines_file_);
  if (lines_present_ == 0) fail_with_error(text + " が空です。");
  text += " が第" + std::to_string(lines_present_) + "行で終わっています。\n第" +
          std::to_string(lines_present_ + 1) +
          "行から後が足りません。ファイルが途中で切れていないか確認してください。";
  fail_with_error(text);
}

void LineReader::refuse_lines_after_layout() {
  const int last_line = line_number_;
  for (;;) {
    const std::string_view line = next_line();
    if (ended()) return;
    if (is_blank_line(line)) continue;
    fail_on_line(
        "はファイルの最後の項目 (第" + std::to_string(last_line) + "行) より後にあります。",
        "途中に余分な行が入って、後の値が 1 行ずつずれていないか確認してください。");
  }
}

std::string_view LineReader::current_line() const {
  return std::string_view(buffer_.data(), std::strlen(buffer_.data()));
}

void LineReader::refuse_unreadable_values(const LineScanner& scanner) const {
  if (!scanner.unreadable() && !scanner.holds_more()) return;
  // Bytes that are no CP932 were no number either: the file is text of another code.
  if (!platform::is_cp932_text(current_line())) {
    fail_on_line("は CP932 (シフトJIS) の文字として読めません。", kCp932Hint);
  }
  if (scanner.unreadable()) {
    fail_on_line("に数値として読めない値があります。",
                 "数値は半角で書き、コンマ、空白またはタブで区切ってください"
                 " (値のない欄にも 0 を書いてください)。");
  }
  fail_on_line("の値が多すぎます。", "この行の値は " + std::to_string(scanner.parsed()) +
                                         " 個までです。小数点にコンマを使っていないか、"
                                         "行がずれていないか確認してください。");
}

// A value past the range comes before any fault after it: an integer stops the scan
// there, and the scan stops at any value it cannot read.
void LineReader::refuse_unfit_value(const LineScanner& scanner) const {
  if (!scanner.out_of_range()) {
    refuse_unreadable_values(scanner);
    return;
  }
  const std::string what =
      namer_ ? namer_(line_number_) : "第" + std::to_string(line_number_) + "行の値";
  const std::string value(scanner.unfit_text());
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
  return LineReader(platform::open_text_for_reading(name), std::string(file_in_message),
                    FileSource::kInput);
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
  fail_with_error(file_before_particle(file) + "が読み込めません。");
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_separator(char c) { return c == ',' || is_blank(c); }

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

// The length of the integer part of an integer field's value: sign and digits, 0
// when there are none. A fraction after it ("1.5", "2.") is read and dropped, as the
// host's "%d" takes such a value.
size_t integer_length(std::string_view text, size_t& with_fraction) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t digits_from = i;
  while (i < text.size() && is_digit(text[i])) ++i;
  if (i == digits_from) return 0;
  size_t end = i;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && is_digit(text[end])) ++end;
  }
  with_fraction = end;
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
bool parse_decimal(std::string_view text, T& value) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (*begin == '+') ++begin;
  auto result = std::from_chars(begin, end, value);
  if (result.ec == std::errc::result_out_of_range && result.ptr == end) {
    value = convert_out_of_range<T>(std::string(begin, end));
    return true;
  }
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

// Before every value: the blanks, and after the first value one comma with blanks
// beside it. The line may end here (the values after it keep their fields); a comma
// where a value should start is an empty field.
bool LineScanner::begin_value() {
  if (stopped_) return false;
  while (!rest_.empty() && is_blank(rest_.front())) rest_.remove_prefix(1);
  if (parsed_ > 0 && !rest_.empty() && rest_.front() == ',') {
    rest_.remove_prefix(1);
    while (!rest_.empty() && is_blank(rest_.front())) rest_.remove_prefix(1);
  }
  if (rest_.empty()) {
    stopped_ = true;
    return false;
  }
  if (rest_.front() == ',') {
    mark_unreadable();
    return false;
  }
  return true;
}

// The value at the start of the rest: everything up to the next blank or comma.
std::string_view LineScanner::take_token() {
  size_t length = 0;
  while (length < rest_.size() && !is_separator(rest_[length])) ++length;
  const std::string_view token = rest_.substr(0, length);
  rest_.remove_prefix(length);
  return token;
}

bool LineScanner::holds_more() const {
  if (stopped_) return false;
  return !std::all_of(rest_.begin(), rest_.end(), is_separator);
}

void LineScanner::mark_unfit(FieldType type, std::string_view token) {
  if (unfit_index_ >= 0) return;
  unfit_index_ = parsed_;
  unfit_type_ = type;
  unfit_text_ = token;
}

void LineScanner::mark_unreadable() {
  unreadable_index_ = parsed_;
  stopped_ = true;
}

// The integer of the value at the start of the rest; one past the range of low ...
// high (or of a long long) is marked as not fitting a field of the type and ends the
// scan.
bool LineScanner::take_integer(long long& value, long long low, long long high, FieldType type) {
  if (!begin_value()) return false;
  const std::string_view token = take_token();
  size_t whole = 0;
  const size_t length = integer_length(token, whole);
  if (length == 0 || whole != token.size()) {
    mark_unreadable();
    return false;
  }
  const char* begin = token.data() + (token[0] == '+' ? 1 : 0);
  auto result = std::from_chars(begin, token.data() + length, value);
  if (result.ec != std::errc() || value < low || value > high) {
    mark_unfit(type, token);
    stopped_ = true;
    return false;
  }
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
  const std::string_view token = take_token();
  Real value{};
  if (decimal_length(token) != token.size() || !parse_decimal(token, value)) {
    mark_unreadable();
    return false;
  }
  if (!(std::fabs(value) <= static_cast<Real>(kMaxRealMagnitude)))
    mark_unfit(std::is_same_v<Real, float> ? FieldType::kFloat : FieldType::kDouble, token);
  field = value;
  ++parsed_;
  return true;
}

bool LineScanner::scan(double& field) { return take_real(field); }

bool LineScanner::scan(float& field) { return take_real(field); }

int rescan_leading_integer(LineReader& in, size_t bytes) {
  int value = 0;
  LineScanner scanner(in.current_line().substr(0, bytes));
  scanner.scan(value);
  in.refuse_unfit_value(scanner);
  return value;
}

std::string cut_text(std::string_view text, size_t field_size) {
  return platform::cut_whole_characters(text, field_size - 1);
}

}  // namespace datalib
