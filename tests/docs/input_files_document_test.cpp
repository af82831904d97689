// The input files document (docs/input-files.md) read against the bundled example.
//
// The document's tables of a file's lines name the lines of each row in their first
// column and the values the host writes on them in their second (the form its head
// describes). Read here, they must describe every line of every file of the example
// exactly once, each line with as many values as its row says: a row left out, a
// line counted twice, a group of the wrong length or a value count that does not match
// the example fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The document is UTF-8 while the tests are compiled to CP932: its own characters are
// written as their UTF-8 bytes.
constexpr std::string_view kEnDash = "\xE2\x80\x93";
constexpr std::string_view kTimes = "\xC3\x97";
constexpr std::string_view kMinusSign = "\xE2\x88\x92";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines without their line ends; a last line without one counts.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return std::string(text);
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(trim(part));
  if (!text.empty() && text.back() == separator) parts.push_back("");
  return parts;
}

// A table of the document under its nearest heading.
struct Table {
  std::string heading;
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

struct Heading {
  int level = 0;
  std::string text;
  size_t first_table = 0;  // the index of the first table after it
};

struct Document {
  std::vector<Heading> headings;
  std::vector<Table> tables;
};

std::vector<std::string> table_cells(const std::string& line) {
  std::vector<std::string> cells = split(line, '|');
  // The text before the first bar and after the last one is no cell.
  if (!cells.empty()) cells.erase(cells.begin());
  if (!cells.empty()) cells.pop_back();
  return cells;
}

Document read_document() {
  Document doc;
  const std::vector<std::string> lines =
      split_lines(read_file(fs::path(DOCS_DIR) / "input-files.md"));
  std::string heading;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.starts_with("#")) {
      const size_t level = line.find_first_not_of('#');
      heading = trim(line.substr(level));
      doc.headings.push_back({static_cast<int>(level), heading, doc.tables.size()});
      continue;
    }
    if (!line.starts_with("|")) continue;
    Table table{heading, table_cells(line), {}};
    i += 2;  // past the header and the separator row
    for (; i < lines.size() && lines[i].starts_with("|"); ++i) {
      table.rows.push_back(table_cells(lines[i]));
    }
    doc.tables.push_back(table);
  }
  return doc;
}

// The lines a row names: first to last of a section (the letter of an optional
// section, or none), or from first to the end of the file.
struct LineRange {
  std::string section;
  int first = 0;
  int last = 0;
  bool to_end = false;
};

std::optional<std::pair<std::string, int>> section_line(std::string text) {
  text = trim(text);
  std::string section;
  while (!text.empty() && std::isupper(static_cast<unsigned char>(text.front()))) {
    section += text.front();
    text.erase(0, 1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      }))
    return std::nullopt;
  return std::pair{section, std::atoi(text.c_str())};
}

std::optional<std::vector<LineRange>> line_ranges(const std::string& cell) {
  std::vector<LineRange> ranges;
  for (std::string part : split(replace_all(cell, "`", ""), ',')) {
    if (part.starts_with("from ")) {
      const auto start = section_line(part.substr(5));
      if (!start) return std::nullopt;
      ranges.push_back({start->first, start->second, 0, true});
      continue;
    }
    part = replace_all(part, kEnDash, "-");
    const size_t dash = part.find('-');
    const auto first = section_line(part.substr(0, dash));
    const auto last = dash == std::string::npos ? first : section_line(part.substr(dash + 1));
    if (!first || !last || first->first != last->first || last->second < first->second)
      return std::nullopt;
    ranges.push_back({first->first, first->second, last->second, false});
  }
  return ranges;
}

// What the host writes on a line: text, so many integers and reals in order, or a run
// of groups of another table.
struct LineValues {
  bool text = false;
  std::vector<bool> integer;  // per value: an integer (else a real)
  int repeats = 0;
  std::string group;
};

std::optional<LineValues> line_values(std::string cell) {
  LineValues values;
  cell = trim(replace_all(cell, " each", ""));
  if (cell == "text") {
    values.text = true;
    return values;
  }
  const size_t times = cell.find(kTimes);
  if (times != std::string::npos) {
    values.repeats = std::atoi(cell.substr(0, times).c_str());
    std::string group = trim(cell.substr(times + kTimes.size()));
    if (values.repeats < 1 || group.size() < 3 || group.front() != '*' || group.back() != '*')
      return std::nullopt;
    values.group = group.substr(1, group.size() - 2);
    return values;
  }
  for (const std::string& part : split(cell, ',')) {
    std::istringstream words(part);
    std::string first;
    std::string kind;
    words >> first;
    int count = 1;
    if (!first.empty() && std::isdigit(static_cast<unsigned char>(first.front()))) {
      count = std::atoi(first.c_str());
      words >> kind;
    } else {
      kind = first;
    }
    const bool integer = kind.starts_with("integer");
    if (!integer && !kind.starts_with("real")) return std::nullopt;
    values.integer.insert(values.integer.end(), count, integer);
  }
  return values;
}

// The lines a heading says its table describes: "lines B1 to B38", "slot lines 11 to
// 37", or a group's "20 lines" (lines 1 to 20).
std::optional<std::pair<LineRange, bool>> heading_lines(const std::string& heading) {
  const size_t from = heading.find("lines ");
  if (from != std::string::npos) {
    const std::string rest = heading.substr(from + 6);
    const size_t to = rest.find(" to ");
    if (to == std::string::npos) return std::nullopt;
    const auto first = section_line(rest.substr(0, to));
    const auto last = section_line(rest.substr(to + 4));
    if (!first || !last) return std::nullopt;
    return std::pair{LineRange{first->first, first->second, last->second, false}, true};
  }
  const size_t count_end = heading.rfind(" lines");
  if (count_end == std::string::npos || count_end + 6 != heading.size()) return std::nullopt;
  const size_t count_start = heading.rfind(' ', count_end - 1) + 1;
  const auto count = section_line(heading.substr(count_start, count_end - count_start));
  if (!count) return std::nullopt;
  return std::pair{LineRange{"", 1, count->second, false}, true};
}

// The tables of a file's lines have a first column "line"; those of a group
// "group line", "slot line" or "record line".
bool is_file_table(const Table& t) { return !t.header.empty() && t.header[0] == "line"; }
bool is_group_table(const Table& t) {
  return !t.header.empty() && t.header[0] != "line" && t.header[0].ends_with(" line");
}

// The block types a group table's heading restricts it to, "(types -1, 0 and 1)";
// none when it serves every type.
std::vector<int> heading_types(const std::string& heading) {
  std::vector<int> types;
  const size_t open = heading.find("(type");
  if (open == std::string::npos) return types;
  const std::string list =
      replace_all(heading.substr(open, heading.find(')', open) - open), kMinusSign, "-");
  for (size_t i = 0; i < list.size(); ++i) {
    const bool negative = list[i] == '-' && i + 1 < list.size() &&
                          std::isdigit(static_cast<unsigned char>(list[i + 1]));
    if (!negative && !std::isdigit(static_cast<unsigned char>(list[i]))) continue;
    size_t end = i;
    types.push_back(std::stoi(list.substr(i), &end));
    i += end - 1;
  }
  return types;
}

int leading_integer(const std::string& line) { return std::atoi(line.c_str()); }

// Whether the heading names the group, whatever the case of its first letter.
bool names_group(const std::string& heading, const std::string& group) {
  std::string lower = heading;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find(group) != std::string::npos;
}

// Checks one line of the example against the values of its row.
void check_line(const std::string& file, int number, const std::string& line,
                const LineValues& values) {
  if (values.text) return;
  SCOPED_TRACE(file + " line " + std::to_string(number) + ": " + line);
  const std::vector<std::string> fields = split(line, ',');
  ASSERT_EQ(fields.size(), values.integer.size()) << "values on the line";
  for (size_t k = 0; k < fields.size(); ++k) {
    char* end = nullptr;
    std::strtod(fields[k].c_str(), &end);
    EXPECT_TRUE(!fields[k].empty() && *end == '\0') << "value " << k + 1 << " is no number";
    if (values.integer[k]) {
      EXPECT_EQ(fields[k].find_first_of(".eE"), std::string::npos)
          << "value " << k + 1 << " is no integer";
    }
  }
}

// The lines of a group by their number in the group: the rows of the tables whose
// heading names the group and, where tables are restricted to block types, of those
// that serve the type (the value of the group's first line). Each line is described
// once, and lines 1 to the last one each.
std::map<int, LineValues> group_layout(const Document& doc, const std::string& group, int type) {
  std::map<int, LineValues> rows;
  bool typed = false;
  bool typed_table_found = false;
  for (const Table& t : doc.tables) {
    if (!is_group_table(t) || !names_group(t.heading, group)) continue;
    const std::vector<int> types = heading_types(t.heading);
    if (!types.empty()) typed = true;
    if (!types.empty() && std::find(types.begin(), types.end(), type) == types.end()) continue;
    if (!types.empty()) typed_table_found = true;
    for (const std::vector<std::string>& row : t.rows) {
      const auto ranges = line_ranges(row[0]);
      const auto values = line_values(row[1]);
      if (!ranges || !values) {
        ADD_FAILURE() << t.heading << ": " << row[0] << " | " << row[1];
        continue;
      }
      for (const LineRange& r : *ranges) {
        for (int line = r.first; line <= r.last; ++line) {
          EXPECT_FALSE(rows.contains(line)) << group << " line " << line << " twice";
          rows[line] = *values;
        }
      }
    }
  }
  EXPECT_FALSE(rows.empty()) << "no table of " << group;
  EXPECT_TRUE(!typed || typed_table_found) << group << " of type " << type;
  const int length = rows.empty() ? 0 : rows.rbegin()->first;
  for (int line = 1; line <= length; ++line) {
    EXPECT_TRUE(rows.contains(line))
        << group << " of type " << type << ": line " << line << " not described";
  }
  return rows;
}

class LayoutReader {
 public:
  LayoutReader(const Document& doc, std::string file, const std::vector<std::string>& lines)
      : doc_(doc), file_(std::move(file)), lines_(lines), described_(lines.size(), 0) {}

  // The rows of the file's own tables, section by section in the order the document
  // gives them; the sections follow each other in the file.
  void read_file_tables(const std::vector<const Table*>& tables) {
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::pair<LineRange, LineValues>>> rows;
    for (const Table* t : tables) {
      for (const std::vector<std::string>& row : t->rows) {
        ASSERT_GE(row.size(), 2u) << t->heading;
        const auto ranges = line_ranges(row[0]);
        const auto values = line_values(row[1]);
        ASSERT_TRUE(ranges && values) << t->heading << ": " << row[0] << " | " << row[1];
        for (const LineRange& r : *ranges) {
          if (!rows.contains(r.section)) order.push_back(r.section);
          rows[r.section].push_back({r, *values});
        }
      }
    }
    int offset = 0;
    for (const std::string& section : order) {
      int length = 0;
      for (const auto& [range, values] : rows[section]) {
        length = std::max(length, range.to_end ? 0 : range.last);
      }
      for (const auto& [range, values] : rows[section]) {
        const int first = offset + range.first - 1;
        if (range.to_end) {
          const int used = read_lines(first, static_cast<int>(lines_.size()) - first, values);
          EXPECT_EQ(first + used, static_cast<int>(lines_.size())) << "from " << range.first;
          length = std::max(length, range.first - 1 + used);
        } else {
          read_lines(first, range.last - range.first + 1, values);
        }
      }
      offset += length;
    }
    EXPECT_EQ(offset, static_cast<int>(lines_.size())) << file_ << ": lines the document holds";
    for (size_t i = 0; i < described_.size(); ++i) {
      EXPECT_EQ(described_[i], 1) << file_ << " line " << i + 1 << " described so often";
    }
  }

 private:
  // Lines first (from 0) on, count of them, or as many as the groups take; returns the
  // number of lines read.
  int read_lines(int first, int count, const LineValues& values) {
    if (values.repeats == 0) {
      for (int i = first; i < first + count && i < static_cast<int>(lines_.size()); ++i) {
        ++described_[i];
        check_line(file_, i + 1, lines_[i], values);
      }
      return count;
    }
    int at = first;
    for (int k = 0; k < values.repeats && at < static_cast<int>(lines_.size()); ++k) {
      at += read_group(at, values.group);
    }
    EXPECT_EQ(at - first, count) << values.repeats << " x " << values.group;
    return at - first;
  }

  // One group from line first on (its layout: group_layout); returns its length.
  int read_group(int first, const std::string& group) {
    const int type = leading_integer(lines_[first]);
    std::map<int, LineValues> rows = group_layout(doc_, group, type);
    const int length = rows.empty() ? 1 : rows.rbegin()->first;
    for (int line = 1; line <= length; ++line) {
      const int i = first + line - 1;
      if (i >= static_cast<int>(lines_.size())) break;
      ++described_[i];
      if (rows.contains(line)) {
        check_line(file_ + " (" + group + " line " + std::to_string(line) + ")", i + 1, lines_[i],
                   rows[line]);
      }
    }
    return length;
  }

  const Document& doc_;
  std::string file_;
  const std::vector<std::string>& lines_;
  std::vector<int> described_;
};

// The file tables of the part of the document whose heading names the file.
std::vector<const Table*> file_tables(const Document& doc, const std::string& file) {
  std::vector<const Table*> tables;
  const std::string name = "`" + file + "`";
  for (size_t h = 0; h < doc.headings.size(); ++h) {
    if (doc.headings[h].text.find(name) == std::string::npos) continue;
    size_t end = doc.tables.size();
    for (size_t next = h + 1; next < doc.headings.size(); ++next) {
      if (doc.headings[next].level <= doc.headings[h].level) {
        end = doc.headings[next].first_table;
        break;
      }
    }
    for (size_t t = doc.headings[h].first_table; t < end; ++t) {
      if (is_file_table(doc.tables[t])) tables.push_back(&doc.tables[t]);
    }
    break;
  }
  return tables;
}

TEST(InputFilesDocument, DescribesEveryLineOfEveryFileOfTheExample) {
  const Document doc = read_document();
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    const std::string file = entry.path().filename().string();
    SCOPED_TRACE(file);
    const std::vector<const Table*> tables = file_tables(doc, file);
    ASSERT_FALSE(tables.empty()) << "no table of the lines of " << file;
    const std::vector<std::string> lines = split_lines(read_file(entry.path()));
    LayoutReader(doc, file, lines).read_file_tables(tables);
    ++files;
  }
  EXPECT_EQ(files, 8);  // the three condition files, four switch files and DT_PATH
}

// Also the tables of the files the example does not hold (HENSHIN, ZUMEN.DAT,
// dirpath.inf) name their lines and values in the form the test reads.
TEST(InputFilesDocument, EveryLineTableNamesItsLinesAndValues) {
  const Document doc = read_document();
  int tables = 0;
  for (const Table& t : doc.tables) {
    if (!is_file_table(t) && !is_group_table(t)) continue;
    ++tables;
    // A heading that says which lines its table describes says them right.
    if (const auto said = heading_lines(t.heading)) {
      SCOPED_TRACE(t.heading);
      int first = 0;
      int last = 0;
      for (const std::vector<std::string>& row : t.rows) {
        for (const LineRange& r : line_ranges(row[0]).value_or(std::vector<LineRange>{})) {
          EXPECT_EQ(r.section, said->first.section);
          first = first == 0 ? r.first : std::min(first, r.first);
          last = std::max(last, r.last);
        }
      }
      EXPECT_EQ(first, said->first.first);
      EXPECT_EQ(last, said->first.last);
    }
    for (const std::vector<std::string>& row : t.rows) {
      SCOPED_TRACE(t.heading + ": " + (row.empty() ? std::string() : row[0]));
      ASSERT_EQ(row.size(), t.header.size());
      EXPECT_TRUE(line_ranges(row[0]).has_value());
      EXPECT_TRUE(line_values(row[1]).has_value()) << row[1];
      EXPECT_FALSE(row.back().empty()) << "no meaning";
    }
  }
  EXPECT_GE(tables, 20);
}

// The example holds a caisson, a polygon and empty slots only: the layouts of the other
// block types are whole as well, each line of a slot described once.
TEST(InputFilesDocument, DescribesTheSlotOfEveryBlockType) {
  const Document doc = read_document();
  std::vector<int> types;
  for (const Table& t : doc.tables) {
    if (!is_group_table(t) || !names_group(t.heading, "block slot")) continue;
    for (int type : heading_types(t.heading)) types.push_back(type);
  }
  std::sort(types.begin(), types.end());
  types.erase(std::unique(types.begin(), types.end()), types.end());
  EXPECT_EQ(types, (std::vector<int>{-1, 0, 1, 2, 3, 4, 5}));
  for (int type : types) {
    SCOPED_TRACE("block type " + std::to_string(type));
    const std::map<int, LineValues> slot = group_layout(doc, "block slot", type);
    ASSERT_FALSE(slot.empty());
    EXPECT_TRUE(slot.at(1).integer == std::vector<bool>{true}) << "the type line";
  }
}

}  // namespace
