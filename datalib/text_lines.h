// Reading the condition files line by line: the line buffer, trim_line, the number
// scanner and the text field cut. Every reader of the system uses these.
//
// A line is read into a 256-byte buffer (at most 255 bytes with its line feed). An
// input file (the host's, which a person may have edited) is refused where a line is
// longer (read in pieces it would shift every line after it), where it starts with a
// UTF-8 byte order mark, and where a text field is not CP932; a work file of the
// program's own is read as it stands, a longer line in pieces.
//
// Number lines follow the host's formats: "%d" an optional sign and digits (a
// fraction after them is dropped), "%lf" a decimal number. Values are separated by a
// comma, by blanks or tabs, or by a comma with blanks or tabs beside it. A line that
// ends before all its values leaves the fields of the rest as they are (the host may
// write it so); any other text where a value is expected (a letter, an empty field
// between two commas, a full-width digit, a second decimal point), and a value after
// the last one of the line's layout (a decimal comma), ends the run naming the file,
// the line and its text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace datalib {

// Turns every line feed of the first length bytes into a string end, and ends the
// buffer at byte length - 1.
int trim_line(char* buffer, int length);

class LineScanner;

// Who wrote the file a reader reads. An input file is the host's, and a person may
// have edited it: a line its buffer cannot hold, or a byte order mark at its start,
// is refused. A work file the program has just written itself is read as it stands.
enum class FileSource { kInput, kWorkFile };

class LineReader {
 public:
  // Reads the file that the messages name file (as "条件設定ファイル (VXQJKN.CAL)"). A
  // file that is there but could not be opened ends the run through the error path
  // with "<file> が読み込めません。" (fail_on_unreadable_input), and so does every read
  // that fails: a file read only in part is never taken for the whole.
  LineReader(platform::TextReader reader, std::string file, FileSource source);
  bool is_open() const { return reader_.is_open(); }

  // How the messages about single lines name the file, where that is not the name
  // of its missing or unreadable file (the blocks file: "ブロックデータファイル
  // (VXQBLK.CAL)", while a missing one is "初期条件設定ファイル (VXQBLK.INR)").
  void name_file_of_lines(std::string file) { lines_file_ = std::move(file); }

  // The next line, trimmed; empty once the file has ended. Of an input file, a line
  // longer than the buffer ends the run ("<file> の第N行「...」が長すぎます。"), and
  // so does a first line that starts with a UTF-8 byte order mark.
  std::string_view next_line();
  // The next line as the text of a text field: one that is not CP932 text ends the
  // run ("<file> の第N行「...」は CP932 (シフトJIS) の文字として読めません。").
  std::string_view next_text_line();
  // The line last read, and its number from 1 (the pieces of a long line of a work
  // file count as lines).
  std::string_view current_line() const;
  int line_number() const { return line_number_; }
  // True once a read has met the end of the file (no line left, or a last line
  // without its line feed).
  bool at_end() const { return reader_.at_end(); }
  // True once a read found no line left. A last line without its line feed is still a
  // line: only the reads after it count.
  bool ended() const { return lines_present_ < line_number_; }
  // Ends the run through the error path when a read found no line left, that is when
  // the file ended before a line its layout holds: "<file> が第N行で終わっています。",
  // N the number of lines the file holds ("<file> が空です。" for none).
  void refuse_early_end() const;
  // Reads the rest of the file, after the last line its layout holds: a line there
  // that is not empty (blanks and tabs alone count as empty) ends the run, since a
  // line too many before it has moved every value after it one line on.
  void refuse_lines_after_layout();
  // Reads and drops count lines.
  void skip_lines(int count);

  // How a refused value names the place it was read from: called with the number of
  // its line, it gives the file, the record and the field ("... の第20行の値").
  void name_lines(std::function<std::string(int line_number)> namer) { namer_ = std::move(namer); }
  // Ends the run through the error path when the line last read cannot be the
  // number line scanner took its values from: a value that is not a number ("<file>
  // の第N行「...」に数値として読めない値があります。", the line as it stands), more
  // values than the fields scanned ("... の値が多すぎます。"), or, for either, a line
  // that is not CP932 text (said as for a text field).
  void refuse_unreadable_values(const LineScanner& scanner) const;
  // The same, and then a value that did not fit its field (named through the namer)
  // ends the run as well; the first fault on the line is the one named.
  void refuse_unfit_value(const LineScanner& scanner) const;

 private:
  [[noreturn]] void fail_on_line(std::string_view what, std::string_view hint) const;

  platform::TextReader reader_;
  std::string file_;
  std::string lines_file_;
  FileSource source_;
  platform::LineBuffer buffer_{};
  int line_number_ = 0;
  int lines_present_ = 0;
  std::function<std::string(int)> namer_;
};

// Opens an input file of the working directory, found without regard to case, under
// the name its messages give it. Only a file that is not there (or no regular file)
// leaves the reader not open; one that is there but cannot be read ends the run.
LineReader open_input_file(std::string_view name, std::string_view file_in_message);
// The same for a condition file the run cannot do without: when there is none, the
// run ends through the error path with "<file> が見つかりません。" and the hint that
// the installation may be incomplete.
LineReader open_condition_file(std::string_view name, std::string_view file_in_message);

// The error path of an input that is there but cannot be read (it cannot be opened, or
// a read of it failed): "<file> が読み込めません。", file as the messages name it
// ("土圧ＳＷファイル[DOATSU]が読み込めません。" without the blank).
[[noreturn]] void fail_on_unreadable_input(std::string_view file);

// The type of a field, for the range a value that does not fit it is refused with.
enum class FieldType { kInt16, kInt, kFloat, kDouble };

// Parses the values of one number line in order, one field per value.
class LineScanner {
 public:
  explicit LineScanner(std::string_view line) : rest_(line) {}
  // Each returns false, leaving the field alone, when the line has ended before the
  // value, when the value cannot be read as a number of its field (unreadable()), or
  // when a value before it failed.
  bool scan(int& field);
  bool scan(double& field);
  bool scan(float& field);
  bool scan(std::int16_t& field);
  // True once a value could not be read as a number of its field: text that is no
  // number, an empty field between two commas (or a comma first on the line), a
  // real in an integer field with an exponent. The scan ends there.
  bool unreadable() const { return unreadable_index_ >= 0; }
  int unreadable_index() const { return unreadable_index_; }
  // True when every value asked for was read and more than separators follow them.
  bool holds_more() const;
  // True once a value did not fit its field: an integer outside the range of its type
  // (-32768 ... 32767 for a 16-bit field) counts as not parsed and ends the scan; a
  // real of a magnitude past kMaxRealMagnitude (or past the range of its type, taken
  // as the infinity the C library gives it) is stored, and the scan goes on. (A real
  // below the range is taken as 0 or a subnormal and fits.)
  bool out_of_range() const { return unfit_index_ >= 0; }
  // The first such value: its index on the line (from 0), the type of its field and
  // its text as the line holds it.
  int unfit_index() const { return unfit_index_; }
  FieldType unfit_type() const { return unfit_type_; }
  std::string_view unfit_text() const { return unfit_text_; }
  int parsed() const { return parsed_; }

 private:
  bool begin_value();
  std::string_view take_token();
  bool take_integer(long long& value, long long low, long long high, FieldType type);
  template <class Real>
  bool take_real(Real& field);
  void mark_unfit(FieldType type, std::string_view token);
  void mark_unreadable();

  std::string_view rest_;
  int parsed_ = 0;
  bool stopped_ = false;
  int unreadable_index_ = -1;
  int unfit_index_ = -1;
  FieldType unfit_type_ = FieldType::kInt;
  std::string_view unfit_text_;
};

// Scans up to count values of a line into consecutive elements, from first on.
template <class Array>
LineScanner scan_values(std::string_view line, Array& values, size_t first, size_t count) {
  LineScanner scanner(line);
  for (size_t i = 0; i < count; ++i) {
    if (!scanner.scan(values[first + i])) break;
  }
  return scanner;
}

// The readers of the condition files scan every number line through these: the next
// line of the file (or, rescan_line, the line last read), and a line that cannot be
// what the fields scanned take, or a value that does not fit its field, ends the run
// (LineReader::refuse_unfit_value).
template <class... Fields>
int rescan_line(LineReader& in, Fields&... fields) {
  LineScanner scanner(in.current_line());
  (scanner.scan(fields), ...);
  in.refuse_unfit_value(scanner);
  return scanner.parsed();
}

template <class... Fields>
int scan_next_line(LineReader& in, Fields&... fields) {
  in.next_line();
  return rescan_line(in, fields...);
}

template <class Array>
int scan_next_into(LineReader& in, Array& values, size_t first, size_t count) {
  const LineScanner scanner = scan_values(in.next_line(), values, first, count);
  in.refuse_unfit_value(scanner);
  return scanner.parsed();
}

// Sixteen values on two lines of eight, as the condition files give the values of the
// layers (wall-back points, soil constants); element(j) is the field of value j. Each
// line is scanned on its own, so a short first line does not shift the second.
template <class Get>
void scan_layer_lines(LineReader& in, Get&& element) {
  for (int half = 0; half < 2; ++half) {
    LineScanner scanner(in.next_line());
    for (int j = 0; j < 8; ++j) {
      if (!scanner.scan(element(half * 8 + j))) break;
    }
    in.refuse_unfit_value(scanner);
  }
}

// The integer of the line last read when only its first bytes count (a switch file,
// the rotation option): 0 for a line that holds none (an empty line); other text in
// those bytes ends the run as on any number line.
int rescan_leading_integer(LineReader& in, size_t bytes);

// The largest magnitude a real of a condition file may have. No length, level, unit
// weight, force, intensity, angle or period of a quay wall comes near it, while a
// larger value would carry numbers of hundreds of digits (or an overflow to infinity)
// into every report; the sentinels of the files (the far strip end 999.0, the heel
// value -9999.999) lie well inside.
inline constexpr double kMaxRealMagnitude = 1.0e6;

// A text field of the given size keeps at most size - 1 bytes of the text, cut before
// a two-byte character that would not fit whole: a lone lead byte would take the
// character printed after it as its second byte.
std::string cut_text(std::string_view text, size_t field_size);

}  // namespace datalib
