// Reading a drawing file back as the host's viewer reads it: the name, the sheet line
// and only the four commands, each written exactly in its form, with CR LF endings.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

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

// The drawings (.PZK) of the working directory, by name.
inline std::vector<std::string> drawings_here() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (entry.path().extension() == ".PZK") names.push_back(entry.path().filename().string());
  }
  return names;
}

// The sheet frame that every drawing of the system lies inside.
inline constexpr int kFrameLeft = 100, kFrameRight = 4000, kFrameBottom = 300, kFrameTop = 6200;

// The commands of a drawing body (as drawing_body gives it) that reach outside the sheet
// frame, each with its text line where it has one. A line or arrow counts by its end
// points, a circle by its box. A text counts by the box it covers as the viewer draws it:
// from its reference point along its angle (0 degrees along +x, 90 along -y) for a
// run of w/2 per single-byte character and w per double-byte one, the superscript mark
// "\U" not drawn, and h across, to the left of the run. A part of the sheet may be
// named instead of the frame (the room beside a title strip).
inline std::vector<std::string> commands_outside_frame(const std::vector<std::string>& body,
                                                       int left = kFrameLeft,
                                                       int right = kFrameRight,
                                                       int bottom = kFrameBottom,
                                                       int top = kFrameTop) {
  std::vector<std::string> outside;
  auto inside = [&](double x, double y) {
    return x >= left && x <= right && y >= bottom && y <= top;
  };
  for (size_t k = 0; k < body.size(); ++k) {
    std::istringstream in(body[k]);
    std::string head;
    in >> head;
    std::vector<int> v;
    for (int value = 0; in >> value;) v.push_back(value);
    bool ok = true;
    std::string shown = body[k];
    if ((head == "L" || head == "Y") && v.size() >= 4) {
      ok = inside(v[0], v[1]) && inside(v[2], v[3]);
    } else if (head == "A" && v.size() >= 3) {
      ok = inside(v[0] - v[2], v[1] - v[2]) && inside(v[0] + v[2], v[1] + v[2]);
    } else if (head == "K" && v.size() >= 5 && k + 1 < body.size()) {
      const std::string& text = body[++k];
      shown += " | " + text;
      double run = 0.0;
      for (size_t c = 0; c < text.size(); ++c) {
        const unsigned char byte = static_cast<unsigned char>(text[c]);
        if (byte == '\\' && c + 1 < text.size() && text[c + 1] == 'U') {
          ++c;
        } else if ((byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc)) {
          run += v[3];
          ++c;
        } else {
          run += v[3] / 2.0;
        }
      }
      const double angle = v[4] * 3.141592653589793 / 180.0;
      const double dx = std::cos(angle), dy = -std::sin(angle);  // along the run
      const double ux = dy, uy = -dx;                            // across, towards the top
      const double x = v[0], y = v[1], h = v[2];
      // A hair of slack for the sine and cosine of whole right angles.
      auto in_frame = [&](double px, double py) {
        return inside(std::round(px * 1e6) / 1e6, std::round(py * 1e6) / 1e6);
      };
      ok = in_frame(x, y) && in_frame(x + run * dx, y + run * dy) &&
           in_frame(x + h * ux, y + h * uy) &&
           in_frame(x + run * dx + h * ux, y + run * dy + h * uy);
    }
    if (!ok) outside.push_back(shown);
  }
  return outside;
}

}  // namespace drawing_readback
