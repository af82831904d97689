// Turning drawings by 180 degrees.
//
// The drawing is read whole, byte for byte: the lines are not cut at the 255 bytes of
// the line buffer, and the text line after a text command is copied exactly as it
// stands, line end included. Command lines are parsed at runs of blanks; a command
// whose values do not parse (or whose turned point has no whole number) is dropped,
// with the text line of a dropped text command, so that text is never read as a
// command. The turned drawing is built in memory, written to ZUMEN.TMP with every
// write checked, and renamed over the drawing only when it is whole.
#include "datalib/drawing_rotation.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "datalib/drawing_file.h"
#include "datalib/exit_flag.h"
#include "datalib/text_lines.h"
#include "datalib/whole_numbers.h"

namespace datalib {

namespace {

constexpr const char* kRotationOptionFile = "ZUMEN.DAT";
constexpr const char* kTemporaryFile = "ZUMEN.TMP";
// Only the first four characters of the option line count.
constexpr size_t kOptionBytes = 4;

// The option of this run, once ZUMEN.DAT has been read.
std::optional<int> rotation_option;

// The lines of the file, each with its line end ("\n" or "\r\n") when it has one.
std::vector<std::string_view> split_lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t lf = bytes.find('\n', start);
    const size_t end = lf == std::string_view::npos ? bytes.size() : lf + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::string_view without_line_end(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The fields after the command letter, split at runs of blanks.
std::vector<std::string_view> command_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t i = 1;
  while (i < line.size()) {
    while (i < line.size() && is_blank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !is_blank(line[i])) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

template <class Number>
bool parse_field(std::string_view field, Number& value) {
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

// The values of a command: its points as reals, the rest as integers.
struct Command {
  std::vector<double> points;
  std::vector<int> integers;
};

std::optional<Command> parse_command(std::string_view line, int points, int integers) {
  const std::vector<std::string_view> fields = command_fields(line);
  if (static_cast<int>(fields.size()) < points + integers) return std::nullopt;
  Command command;
  command.points.resize(points);
  command.integers.resize(integers);
  for (int i = 0; i < points; ++i) {
    if (!parse_field(fields[i], command.points[i])) return std::nullopt;
  }
  for (int i = 0; i < integers; ++i) {
    if (!parse_field(fields[points + i], command.integers[i])) return std::nullopt;
  }
  return command;
}

// The points of the command turned about the centre, as whole units.
std::optional<std::vector<int>> turned_points(const Command& command, double cx, double cy) {
  std::vector<int> whole;
  for (size_t i = 0; i + 1 < command.points.size(); i += 2) {
    double u = 0.0, v = 0.0;
    transform_point(command.points[i], command.points[i + 1], cx, cy, -1.0, 0.0, 1.0, cx, cy, u, v);
    const std::optional<int> wu = datalib::truncate_if_int(u);
    const std::optional<int> wv = datalib::truncate_if_int(v);
    if (!wu || !wv) return std::nullopt;
    whole.push_back(*wu);
    whole.push_back(*wv);
  }
  return whole;
}

// The turned command line (with CR LF), or nothing for a line that is no command or
// does not parse.
std::optional<std::string> turned_command(std::string_view line, double cx, double cy) {
  if (line.empty()) return std::nullopt;
  int points = 0, integers = 0;
  switch (line.front()) {
    case 'L':
      points = 4, integers = 2;
      break;
    case 'Y':
      points = 4, integers = 3;
      break;
    case 'K':
      points = 2, integers = 4;
      break;
    case 'A':
      points = 2, integers = 2;
      break;
    default:
      return std::nullopt;
  }
  const std::optional<Command> command = parse_command(line, points, integers);
  if (!command) return std::nullopt;
  const std::optional<std::vector<int>> p = turned_points(*command, cx, cy);
  if (!p) return std::nullopt;
  const std::vector<int>& n = command->integers;
  const std::vector<int>& q = *p;
  switch (line.front()) {
    case 'L':
      return format_text("L %4d %4d %4d %4d %1d %1d\r\n", q[0], q[1], q[2], q[3], n[0], n[1]);
    case 'Y':
      return format_text("Y %4d %4d %4d %4d %4d %4d %1d\r\n", q[0], q[1], q[2], q[3], n[0], n[1],
                         n[2]);
    case 'K': {
      // The angle turns with the drawing; n[2] is read from the file, so the sum is
      // taken in long long to stay clear of overflow.
      long long angle = static_cast<long long>(n[2]) + 180;
      if (angle >= 360) angle -= 360;
      if (angle > INT32_MAX) return std::nullopt;
      return format_text("K %4d %4d %4d %4d %4d %1d\r\n", q[0], q[1], n[0], n[1],
                         static_cast<int>(angle), n[3]);
    }
    default:
      return format_text("A %4d %4d %4d %1d\r\n", q[0], q[1], n[0], n[1]);
  }
}

// The bytes of the drawing. A drawing that cannot be opened (not even found: it was
// written a moment before) or read whole ends the run: the host asked for every
// drawing turned, and one left as it was would pass for a turned one.
std::string read_whole_file(const std::string& name) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) datalib::fail_on_unreadable_input("出力ファイル (" + name + ")");
  std::string bytes;
  char block[4096];
  size_t n = 0;
  while ((n = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, n);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) datalib::fail_on_unreadable_input("出力ファイル (" + name + ")");
  return bytes;
}

// ZUMEN.TMP was created but could not be written whole: nothing of it is left, and
// the run ends.
[[noreturn]] void fail_on_temporary_file_write() {
  std::remove(kTemporaryFile);
  datalib::fail_on_output_write(kTemporaryFile);
}

// Only the program's own work file is replaced: a ZUMEN.TMP that is no regular file
// (a directory, a FIFO, a link) is not the program's to remove, so it is left as it
// stands and the run ends as where ZUMEN.TMP cannot be created. The new one is created
// only where nothing stands, so nothing put there in between is written through.
void write_temporary_file(const std::string& bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_type type = fs::symlink_status(kTemporaryFile, ec).type();
  if (type != fs::file_type::not_found && type != fs::file_type::regular) {
    datalib::fail_on_output_file(kTemporaryFile);
  }
  std::remove(kTemporaryFile);
  std::FILE* file = std::fopen(kTemporaryFile, "wbx");
  if (file == nullptr) datalib::fail_on_output_file(kTemporaryFile);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;  // the buffer's rest is written here
  if (!written || !closed) fail_on_temporary_file_write();
}

}  // namespace

int read_rotation_option() {
  if (rotation_option) return *rotation_option;
  datalib::LineReader in =
      datalib::open_input_file(kRotationOptionFile, "図面オプションファイル (ZUMEN.DAT)");
  if (!in.is_open()) {
    rotation_option = 0;
  } else {
    in.next_line();
    rotation_option = datalib::rescan_leading_integer(in, kOptionBytes);
  }
  return *rotation_option;
}

void forget_rotation_option() { rotation_option.reset(); }

int transform_point(double x, double y, double cx, double cy, double c, double s, double scale,
                    double ox, double oy, double& u, double& v) {
  u = ((x - cx) * c + (y - cy) * s) * scale + ox;
  v = ((y - cy) * c - (x - cx) * s) * scale + oy;
  return 0;
}

int rotate_drawing_file(std::string_view name, int x, int width, int y, int height) {
  const double cx = x + width / 2;
  const double cy = y + height / 2;
  const std::string drawing(name);
  const std::string bytes = read_whole_file(drawing);

  const std::vector<std::string_view> lines = split_lines(bytes);
  std::string turned;
  turned.reserve(bytes.size());
  size_t i = 0;
  // The name and the sheet line stay as they are.
  for (; i < lines.size() && i < 2; ++i) turned += lines[i];
  for (; i < lines.size(); ++i) {
    const std::string_view line = without_line_end(lines[i]);
    const std::optional<std::string> command = turned_command(line, cx, cy);
    if (command) turned += *command;
    if (!line.empty() && line.front() == 'K') {
      // The text line after a text command, whatever it begins with.
      if (i + 1 < lines.size() && command) turned += lines[i + 1];
      ++i;
    }
  }

  write_temporary_file(turned);
  if (std::rename(kTemporaryFile, drawing.c_str()) != 0) {
    std::remove(kTemporaryFile);
    datalib::fail_on_output_file(drawing);
  }
  return 0;
}

}  // namespace datalib
