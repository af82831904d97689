// Measuring the layout of a drawing as a person reads it: the box of every text from
// its size and angle, texts whose boxes overlap, lines and arrows that run through a
// text, and anything that leaves the sheet frame.
//
// A text's box starts at its reference point (the start of the baseline) and runs
// along its angle, counter-clockwise on the sheet whose y grows downward; it is h high
// and, for each byte of the text, w / 2 long (a two-byte character is w long). The
// sub- and superscript mark "\U" takes no room. Two boxes count as overlapping only
// when they do so by more than the slack of the glyphs (3 % of the length at either
// end, 10 % of the height at top and bottom); a line runs through a text when it
// crosses the middle of its box (5 % in from the ends, 15 % to 85 % of the height).
// An arrow, its head drawn as the triangle of its length and width at its tip, lies
// on a text when any of it comes into that middle or down to 10 % of the height
// below the baseline, on which the glyphs stand.
// Texts of one angle along one line also run together, read as one, when less than a
// fifth of a one-byte character parts them.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace drawing_layout {

struct Text {
  int line = 0;  // line number of its command in the file
  int x = 0, y = 0, h = 0, w = 0, angle = 0;
  std::string text;  // as written (CP932)
};

struct Segment {
  int line = 0;
  char command = 'L';  // 'L' a line, 'Y' an arrow
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int head_length = 0, head_width = 0;  // an arrow's head at (x2, y2)
};

struct Layout {
  std::vector<Text> texts;  // the title (the first text) among them
  std::vector<Segment> segments;
  std::vector<std::array<int, 3>> circles;  // x, y, r
};

// Reads the drawing under this name in the working directory.
inline Layout read_layout(const std::string& name) {
  Layout layout;
  const std::vector<std::string> lines = testing_support::read_lines(name);
  for (size_t k = 2; k < lines.size(); ++k) {
    std::istringstream in(lines[k]);
    std::string head;
    in >> head;
    std::vector<int> v;
    for (int value = 0; in >> value;) v.push_back(value);
    const int number = static_cast<int>(k) + 1;
    if (head == "K" && v.size() >= 5 && k + 1 < lines.size()) {
      layout.texts.push_back({number, v[0], v[1], v[2], v[3], v[4], lines[k + 1]});
      ++k;
    } else if (head == "Y" && v.size() >= 6) {
      layout.segments.push_back({number, 'Y', v[0], v[1], v[2], v[3], v[4], v[5]});
    } else if ((head == "L" || head == "Y") && v.size() >= 4) {
      layout.segments.push_back({number, head[0], v[0], v[1], v[2], v[3]});
    } else if (head == "A" && v.size() >= 3) {
      layout.circles.push_back({v[0], v[1], v[2]});
    }
  }
  return layout;
}

struct Point {
  double x = 0, y = 0;
};
using Quad = std::array<Point, 4>;

// The bytes of the text that take room: the "\U" marks left out.
inline size_t text_bytes(const std::string& text) {
  size_t bytes = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    if (text.compare(k, 2, "\\U") == 0) {
      ++k;
      continue;
    }
    ++bytes;
  }
  return bytes;
}

inline bool is_blank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

// The part of a text's box from f0 to f1 of its length and g0 to g1 of its height.
inline Quad text_quad(const Text& t, double f0, double f1, double g0, double g1) {
  const double length = static_cast<double>(text_bytes(t.text)) * t.w / 2.0;
  const double a = t.angle * std::numbers::pi / 180.0;
  const Point along{std::cos(a), -std::sin(a)};
  const Point up{-std::sin(a), -std::cos(a)};
  Quad q;
  const std::array<std::array<double, 2>, 4> at{{{f0, g0}, {f1, g0}, {f1, g1}, {f0, g1}}};
  for (size_t k = 0; k < 4; ++k) {
    q[k] = {t.x + along.x * length * at[k][0] + up.x * t.h * at[k][1],
            t.y + along.y * length * at[k][0] + up.y * t.h * at[k][1]};
  }
  return q;
}

// Separating axes of two convex quadrilaterals: true when their insides meet.
inline bool quads_overlap(const Quad& a, const Quad& b) {
  for (const Quad* q : {&a, &b}) {
    for (size_t k = 0; k < 4; ++k) {
      const Point p = (*q)[k], r = (*q)[(k + 1) % 4];
      const double nx = r.y - p.y, ny = p.x - r.x;
      double a_min = 1e300, a_max = -1e300, b_min = 1e300, b_max = -1e300;
      for (const Point& c : a) {
        a_min = std::min(a_min, nx * c.x + ny * c.y);
        a_max = std::max(a_max, nx * c.x + ny * c.y);
      }
      for (const Point& c : b) {
        b_min = std::min(b_min, nx * c.x + ny * c.y);
        b_max = std::max(b_max, nx * c.x + ny * c.y);
      }
      if (a_max <= b_min || b_max <= a_min) return false;
    }
  }
  return true;
}

inline double orientation(Point p, Point q, Point r) {
  return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
}

// Whether the segment has a point inside the quadrilateral or crosses one of its sides.
inline bool segment_meets_quad(Point p, Point q, const Quad& quad) {
  const auto inside = [&quad](Point c) {
    int sign = 0;
    for (size_t k = 0; k < 4; ++k) {
      const double o = orientation(quad[k], quad[(k + 1) % 4], c);
      if (o == 0) continue;
      const int s = o > 0 ? 1 : -1;
      if (sign == 0) sign = s;
      if (s != sign) return false;
    }
    return true;
  };
  if (inside(p) || inside(q)) return true;
  for (size_t k = 0; k < 4; ++k) {
    const Point c = quad[k], d = quad[(k + 1) % 4];
    const double d1 = orientation(c, d, p), d2 = orientation(c, d, q);
    const double d3 = orientation(p, q, c), d4 = orientation(p, q, d);
    if (d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0 && (d1 > 0) != (d2 > 0) && (d3 > 0) != (d4 > 0))
      return true;
  }
  return false;
}

inline std::string describe(const Text& t) {
  return "line " + std::to_string(t.line) + " \"" + t.text + "\" at " + std::to_string(t.x) + "," +
         std::to_string(t.y);
}

// "text / text" for every pair of texts (blank ones left out) that the test finds.
template <typename PairTest>
std::vector<std::string> text_pairs(const Layout& layout, PairTest test) {
  std::vector<std::string> found;
  for (size_t i = 0; i < layout.texts.size(); ++i) {
    for (size_t j = i + 1; j < layout.texts.size(); ++j) {
      const Text& a = layout.texts[i];
      const Text& b = layout.texts[j];
      if (is_blank(a.text) || is_blank(b.text)) continue;
      if (test(a, b)) found.push_back(describe(a) + " / " + describe(b));
    }
  }
  return found;
}

// "text / text" for every pair of texts (blank ones left out) whose boxes overlap.
inline std::vector<std::string> overlapping_texts(const Layout& layout) {
  return text_pairs(layout, [](const Text& a, const Text& b) {
    return quads_overlap(text_quad(a, 0.03, 0.97, 0.1, 0.9), text_quad(b, 0.03, 0.97, 0.1, 0.9));
  });
}

// "text / text" for every pair of texts of one angle written along one line (the
// middle of their heights, 10 % to 90 %, side by side) with less than a fifth of a
// one-byte character between them: labels that read as one number ("0.300.30"), also
// where their boxes overlap by no more than the slack of the glyphs.
inline std::vector<std::string> texts_run_together(const Layout& layout) {
  return text_pairs(layout, [](const Text& a, const Text& b) {
    if (a.angle != b.angle) return false;
    // Along and up the texts' common direction, from a's reference point.
    const double r = a.angle * std::numbers::pi / 180.0;
    const Point along{std::cos(r), -std::sin(r)};
    const Point up{-std::sin(r), -std::cos(r)};
    const auto project = [&a](const Text& t, Point axis) {
      return (t.x - a.x) * axis.x + (t.y - a.y) * axis.y;
    };
    const double a_up = project(a, up), b_up = project(b, up);
    if (a_up + 0.9 * a.h <= b_up + 0.1 * b.h || b_up + 0.9 * b.h <= a_up + 0.1 * a.h) return false;
    const double a_from = project(a, along), b_from = project(b, along);
    const double a_to = a_from + static_cast<double>(text_bytes(a.text)) * a.w / 2.0;
    const double b_to = b_from + static_cast<double>(text_bytes(b.text)) * b.w / 2.0;
    const double least = std::min(a.w, b.w) / 10.0;
    return a_from < b_to + least && b_from < a_to + least;
  });
}

// "text / line" for every line or arrow that runs through a text (blank ones left out).
inline std::vector<std::string> lines_through_texts(const Layout& layout) {
  std::vector<std::string> found;
  for (const Text& t : layout.texts) {
    if (is_blank(t.text)) continue;
    const Quad inner = text_quad(t, 0.05, 0.95, 0.15, 0.85);
    for (const Segment& s : layout.segments) {
      if (segment_meets_quad({double(s.x1), double(s.y1)}, {double(s.x2), double(s.y2)}, inner))
        found.push_back(describe(t) + " / " + s.command + " line " + std::to_string(s.line));
    }
  }
  return found;
}

// Whether the text holds a value: a number with decimals, as every value, level and
// water-level label of the drawings has; block letters, piece and triangle numbers
// and notes without one do not.
inline bool holds_value(const std::string& text) {
  for (size_t k = 1; k + 1 < text.size(); ++k) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text[k] == '.' && digit(text[k - 1]) && digit(text[k + 1])) return true;
  }
  return false;
}

// "text / line" for every line or arrow that runs through a value or a water-level
// label (lines_through_texts over the texts that hold_value).
inline std::vector<std::string> lines_through_values(const Layout& layout) {
  Layout values = layout;
  std::erase_if(values.texts, [](const Text& t) { return !holds_value(t.text); });
  return lines_through_texts(values);
}

// "text / Y line" for every arrow that lies on a text (blank ones left out): its shaft
// or its head within the middle of the text's box or on its baseline.
inline std::vector<std::string> arrows_along_texts(const Layout& layout) {
  std::vector<std::string> found;
  for (const Text& t : layout.texts) {
    if (is_blank(t.text)) continue;
    const Quad band = text_quad(t, 0.05, 0.95, -0.1, 0.85);
    for (const Segment& s : layout.segments) {
      if (s.command != 'Y') continue;
      const Point tail{double(s.x1), double(s.y1)}, tip{double(s.x2), double(s.y2)};
      bool meets = segment_meets_quad(tail, tip, band);
      const double length = std::hypot(tip.x - tail.x, tip.y - tail.y);
      if (!meets && length > 0) {
        const Point along{(tip.x - tail.x) / length, (tip.y - tail.y) / length};
        const Point base{tip.x - along.x * s.head_length, tip.y - along.y * s.head_length};
        const Point side{-along.y * s.head_width / 2.0, along.x * s.head_width / 2.0};
        const Point left{base.x + side.x, base.y + side.y};
        const Point right{base.x - side.x, base.y - side.y};
        meets = segment_meets_quad(tip, left, band) || segment_meets_quad(left, right, band) ||
                segment_meets_quad(right, tip, band);
      }
      if (meets) found.push_back(describe(t) + " / Y line " + std::to_string(s.line));
    }
  }
  return found;
}

// Every command or text box that leaves the sheet frame, x 100 ... 4000, y 300 ... 6200
// (a text's corners by one unit of slack).
inline std::vector<std::string> outside_frame(const Layout& layout) {
  std::vector<std::string> found;
  const auto out = [](double x, double y, double slack) {
    return x < 100 - slack || x > 4000 + slack || y < 300 - slack || y > 6200 + slack;
  };
  for (const Segment& s : layout.segments) {
    if (out(s.x1, s.y1, 0) || out(s.x2, s.y2, 0))
      found.push_back(std::string(1, s.command) + " line " + std::to_string(s.line));
  }
  for (const auto& [x, y, r] : layout.circles) {
    if (out(x - r, y - r, 0) || out(x + r, y + r, 0))
      found.push_back("circle at " + std::to_string(x) + "," + std::to_string(y));
  }
  for (const Text& t : layout.texts) {
    for (const Point& c : text_quad(t, 0, 1, 0, 1)) {
      if (out(c.x, c.y, 1)) {
        found.push_back(describe(t));
        break;
      }
    }
  }
  return found;
}

// ------------------------------------------------------------------------------------
// Block letters of the block division drawings: a letter is one capital A to T of
// size 70. Where its block has room it stands clear of every line and text; where it
// has none it stands outside on a leader, a line from the side of its box into the
// block.
// ------------------------------------------------------------------------------------

inline bool is_block_letter(const Text& t) {
  return t.h == 70 && t.text.size() == 1 && t.text[0] >= 'A' && t.text[0] <= 'T';
}

// The text of the letter, if the drawing has it.
inline std::optional<Text> block_letter_text(const Layout& layout, char letter) {
  for (const Text& t : layout.texts) {
    if (is_block_letter(t) && t.text[0] == letter) return t;
  }
  return std::nullopt;
}

// "letter / what" for every line through the letter and every text it meets: their
// boxes overlapping, or running together along one line (a letter closer to a number
// than a fifth of a character, "3D"). The measures are those above, taken on the
// letter alone with each other text.
inline std::vector<std::string> letter_collisions(const Layout& layout, const Text& letter) {
  std::vector<std::string> found = lines_through_texts(Layout{{letter}, layout.segments, {}});
  for (const Text& other : layout.texts) {
    if (other.line == letter.line || is_blank(other.text)) continue;
    const Layout pair{{letter, other}, {}, {}};
    if (!overlapping_texts(pair).empty() || !texts_run_together(pair).empty())
      found.push_back(describe(letter) + " / " + describe(other));
  }
  return found;
}

// Whether the point lies inside the polygon (crossings of a ray toward larger x).
inline bool inside_polygon(Point p, const std::vector<Point>& polygon) {
  bool inside = false;
  for (size_t k = 0; k < polygon.size(); ++k) {
    const Point a = polygon[k], b = polygon[(k + 1) % polygon.size()];
    if ((a.y > p.y) == (b.y > p.y)) continue;
    if (a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y) > p.x) inside = !inside;
  }
  return inside;
}

// Whether the text's whole box lies inside the polygon: its corners inside, and no
// side of the polygon through its box.
inline bool text_inside_polygon(const Text& t, const std::vector<Point>& polygon) {
  const Quad box = text_quad(t, 0, 1, 0, 1);
  for (const Point& c : box) {
    if (!inside_polygon(c, polygon)) return false;
  }
  const Quad inner = text_quad(t, 0.001, 0.999, 0.001, 0.999);
  for (size_t k = 0; k < polygon.size(); ++k) {
    if (segment_meets_quad(polygon[k], polygon[(k + 1) % polygon.size()], inner)) return false;
  }
  return true;
}

// The leaders of the letter into the polygon of its block: lines with one end on the
// side of the letter's box (within a unit) and the other inside the polygon.
inline std::vector<Segment> leaders_into(const Layout& layout, const Text& letter,
                                         const std::vector<Point>& polygon) {
  const Quad box = text_quad(letter, 0, 1, 0, 1);
  const auto on_side = [&box](Point p) {
    for (size_t k = 0; k < 4; ++k) {
      const Point a = box[k], b = box[(k + 1) % 4];
      const double length = std::hypot(b.x - a.x, b.y - a.y);
      const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (length * length);
      if (t < 0 || t > 1) continue;
      if (std::fabs(orientation(a, b, p)) / length <= 1.0) return true;
    }
    return false;
  };
  std::vector<Segment> found;
  for (const Segment& s : layout.segments) {
    const Point p{double(s.x1), double(s.y1)}, q{double(s.x2), double(s.y2)};
    if ((on_side(p) && inside_polygon(q, polygon)) || (on_side(q) && inside_polygon(p, polygon)))
      found.push_back(s);
  }
  return found;
}

}  // namespace drawing_layout

// ---- Dimension chains: every label by its span ----------------------------------------
//
// A dimension chain as the dimension drawings write it: its frame of three lines (the
// extension marks across the dimension line at its start and at its end, then the
// dimension line from one to the other), then for each span drawn its inner mark across
// the line at the span's end (not for the last span, which ends at the frame's end
// mark), its arrowheads, a leader (a pen-1 line) where its label stands away from the
// span, and its label, a text at 0 or 90 degrees. The chains follow the first view
// title; texts at other angles (the aligned labels) belong to no chain.
// A label stands by its span when its box, along the chain, stands over the span or
// touches one of its ends, or when a leader runs from a point of the span on the
// dimension line to the label's box.
namespace drawing_layout {

struct ChainCommand {
  int line = 0;  // line number in the file
  char command = 'L';
  std::vector<int> v;
  std::string text;  // a text command's text
};

inline std::vector<ChainCommand> read_chain_commands(const std::string& name) {
  std::vector<ChainCommand> commands;
  const std::vector<std::string> lines = testing_support::read_lines(name);
  for (size_t k = 2; k < lines.size(); ++k) {
    std::istringstream in(lines[k]);
    std::string head;
    in >> head;
    ChainCommand c{static_cast<int>(k) + 1, head.empty() ? ' ' : head[0], {}, {}};
    for (int value = 0; in >> value;) c.v.push_back(value);
    if (head == "K" && k + 1 < lines.size()) c.text = lines[++k];
    commands.push_back(c);
  }
  return commands;
}

struct ChainLabel {
  int line = 0;
  std::string text;
  bool vertical = false;
  int from = 0, to = 0;            // the label's box along the chain
  int span_from = 0, span_to = 0;  // its span along the chain
  int across = 0;                  // the dimension line's place across the chain
  bool has_leader = false;
  std::array<int, 4> leader{};
  std::array<int, 4> box{};  // x0, y0, x1, y1
};

// The labels of every chain of the drawing with their spans.
inline std::vector<ChainLabel> chain_labels(const std::vector<ChainCommand>& commands) {
  std::vector<ChainLabel> labels;
  const auto is_title = [](const std::string& t) {
    return t == "断  面  図" || t == "側  面  図" || t == "平  面  図";
  };
  const auto is_line = [](const ChainCommand& c) { return c.command == 'L' && c.v.size() >= 6; };
  bool started = false, in_chain = false, vertical = false;
  int across = 0, start = 0, end = 0, bound = 0, mark = 0;
  bool marked = false, leader = false;
  std::array<int, 4> leader_line{};
  for (size_t k = 0; k < commands.size(); ++k) {
    const ChainCommand& c = commands[k];
    if (c.command == 'K' && is_title(c.text)) {
      started = true;
      in_chain = false;
      continue;
    }
    if (!started) continue;
    if (is_line(c) && k + 2 < commands.size() && is_line(commands[k + 1]) &&
        is_line(commands[k + 2])) {
      const std::vector<int>&a = c.v, &b = commands[k + 1].v, &d = commands[k + 2].v;
      const auto between = [](int x, int p, int q) {
        return std::min(p, q) < x && x < std::max(p, q);
      };
      const bool horizontal_frame = a[0] == a[2] && b[0] == b[2] && d[1] == d[3] && d[0] == a[0] &&
                                    d[2] == b[0] && between(d[1], a[1], a[3]);
      const bool vertical_frame = a[1] == a[3] && b[1] == b[3] && d[0] == d[2] && d[1] == a[1] &&
                                  d[3] == b[1] && between(d[0], a[0], a[2]);
      if (horizontal_frame || vertical_frame) {
        in_chain = true;
        vertical = vertical_frame;
        across = vertical ? d[0] : d[1];
        start = vertical ? d[1] : d[0];
        end = vertical ? d[3] : d[2];
        bound = start;
        marked = leader = false;
        k += 2;
        continue;
      }
    }
    if (!in_chain) continue;
    if (is_line(c) && c.v[5] == 1) {
      leader = true;
      leader_line = {c.v[0], c.v[1], c.v[2], c.v[3]};
    } else if (is_line(c)) {
      // An inner mark crosses the dimension line square to it.
      const std::vector<int>& v = c.v;
      if (!vertical && v[0] == v[2] && std::min(v[1], v[3]) < across &&
          across < std::max(v[1], v[3])) {
        marked = true;
        mark = v[0];
      } else if (vertical && v[1] == v[3] && std::min(v[0], v[2]) < across &&
                 across < std::max(v[0], v[2])) {
        marked = true;
        mark = v[1];
      }
    } else if (c.command == 'K' && c.v.size() >= 5 && (c.v[4] == 0 || c.v[4] == 90)) {
      const int span_end = marked ? mark : end;
      const int length = static_cast<int>(text_bytes(c.text)) * c.v[3] / 2;
      ChainLabel l;
      l.line = c.line;
      l.text = c.text;
      l.vertical = c.v[4] == 90;
      l.from = l.vertical ? c.v[1] - length : c.v[0];
      l.to = l.vertical ? c.v[1] : c.v[0] + length;
      l.span_from = std::min(bound, span_end);
      l.span_to = std::max(bound, span_end);
      l.across = across;
      l.has_leader = leader;
      l.leader = leader_line;
      l.box = l.vertical ? std::array<int, 4>{c.v[0] - c.v[2], c.v[1] - length, c.v[0], c.v[1]}
                         : std::array<int, 4>{c.v[0], c.v[1] - c.v[2], c.v[0] + length, c.v[1]};
      labels.push_back(l);
      bound = span_end;
      marked = leader = false;
    } else if (c.command == 'K') {
      leader = false;  // an aligned label's leader belongs to no chain label
    }
  }
  return labels;
}

// Whether the label stands over its span or touches one of its ends, or a leader links
// it to the span: one end on the dimension line within the span, the other at its box
// (within a unit).
inline bool stands_by_its_span(const ChainLabel& l) {
  if (l.from <= l.span_to && l.to >= l.span_from) return true;
  if (!l.has_leader) return false;
  const auto on_span = [&l](int x, int y) {
    const int along = l.vertical ? y : x, across = l.vertical ? x : y;
    return across == l.across && l.span_from <= along && along <= l.span_to;
  };
  const auto at_box = [&l](int x, int y) {
    return l.box[0] - 1 <= x && x <= l.box[2] + 1 && l.box[1] - 1 <= y && y <= l.box[3] + 1;
  };
  const auto& d = l.leader;
  return (on_span(d[0], d[1]) && at_box(d[2], d[3])) || (on_span(d[2], d[3]) && at_box(d[0], d[1]));
}

// "line N "text"" for every chain label of the drawing that does not stand by its span,
// with how far its box stands beyond the span.
inline std::vector<std::string> labels_away_from_their_spans(const std::string& name) {
  std::vector<std::string> found;
  for (const ChainLabel& l : chain_labels(read_chain_commands(name))) {
    if (stands_by_its_span(l)) continue;
    const int beyond = std::max(l.span_from - l.to, l.from - l.span_to);
    found.push_back("line " + std::to_string(l.line) + " \"" + l.text + "\" " +
                    std::to_string(beyond) + " beyond its span " + std::to_string(l.span_from) +
                    " ... " + std::to_string(l.span_to) +
                    (l.has_leader ? " (leader not from it)" : ""));
  }
  return found;
}

}  // namespace drawing_layout
