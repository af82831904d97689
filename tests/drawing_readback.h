// Reading a drawing file back as the host's viewer reads it: the name, the sheet line
// and only the four commands, each written exactly in its form, with CR LF endings.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace drawing_readback {

// The command rewritten from its fields in its form; empty when the line is none.
inline std::string reformatted(const std::string& line) {
  std::istringstream in(line);
  std::string head;
  in >> head;
  std::vector<int> v;
  for (int value = 0; in >> value;) v.push_back(value);
  if (!in.eof()) return {};
  char text[128] = "";
  if (head == "L" && v.size() == 6) {
    std::snprintf(text, sizeof text, "L %4d %4d %4d %4d %1d %1d", v[0], v[1], v[2], v[3], v[4],
                  v[5]);
  } else if (head == "K" && v.size() == 6) {
    std::snprintf(text, sizeof text, "K %4d %4d %4d %4d %4d %1d", v[0], v[1], v[2], v[3], v[4],
                  v[5]);
  } else if (head == "Y" && v.size() == 7) {
    std::snprintf(text, sizeof text, "Y %4d %4d %4d %4d %4d %4d %1d", v[0], v[1], v[2], v[3], v[4],
                  v[5], v[6]);
  } else if (head == "A" && v.size() == 4) {
    std::snprintf(text, sizeof text, "A %4d %4d %4d %1d", v[0], v[1], v[2], v[3]);
  }
  return text;
}

// Checks the drawing under this name; returns its lines without their endings.
inline std::vector<std::string> expect_reads_back(const std::string& name) {
  const std::string bytes = testing_support::read_bytes(name);
  EXPECT_TRUE(bytes.ends_with("\r\n")) << name;
  size_t line_feeds = 0, crlf = 0;
  for (size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] != '\n') continue;
    ++line_feeds;
    if (k > 0 && bytes[k - 1] == '\r') ++crlf;
  }
  EXPECT_EQ(line_feeds, crlf) << name;
  const std::vector<std::string> lines = testing_support::read_lines(name);
  EXPECT_GE(lines.size(), 2u) << name;
  if (lines.size() < 2) return lines;
  EXPECT_EQ(lines[0], name);
  EXPECT_EQ(lines[1], "46  65") << name;
  for (size_t k = 2; k < lines.size(); ++k) {
    EXPECT_EQ(reformatted(lines[k]), lines[k]) << name << " line " << k + 1;
    if (lines[k].starts_with("K")) ++k;  // its text
  }
  return lines;
}

// The command lines of a drawing after its head, checked as above.
inline std::vector<std::string> drawing_body(const std::string& name) {
  const std::vector<std::string> lines = expect_reads_back(name);
  if (lines.size() < 2) return {};
  return std::vector<std::string>(lines.begin() + 2, lines.end());
}

}  // namespace drawing_readback
