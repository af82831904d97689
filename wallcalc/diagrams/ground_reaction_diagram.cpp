// Ground reaction diagram 地盤反力図: a portrait drawing per bearing section (or one of
// the base reaction alone without sections), listed in the document VXQ?9JZM.PDT.
//
// Depth reads downward: the wall base lies at y = 1500, a layer at depth z at
// 1500 + trunc(z scale), and a reaction q is drawn as an ordinate of
// trunc(q reaction_scale) toward larger y. The left end of the lowest spread lies at
// x = 405. The drawings are never turned.
#include "wallcalc/diagrams/ground_reaction_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "datalib/angles.h"
#include "datalib/design_data.h"
#include "datalib/text_geometry.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/bearing/bearing_steps.h"
#include "wallcalc/diagrams/diagram_layout.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"

namespace wallcalc {

namespace {

using datalib::design;

constexpr int kBaseY = 1500;
constexpr int kLeftX = 405;
constexpr int kTextSize = 70;
constexpr int kArrowStep = 100;
// The room of the figures: across, down to the lowest level, and from the base down
// to the lowest figure's foot. The lowest figure takes at most 80 per cent of the room
// below its level and its width dimension reaches 2.5 t below it, so the level lies at
// most 4700 - 2.5 t / 0.2 below the base.
constexpr double kRoomAcross = 3400 - 8 * kTextSize;
constexpr double kRoomBelow = 4700.0;
constexpr double kRoomDown = kRoomBelow - 2.5 * kTextSize / 0.2;
// Texts keep 30 units clear of the frame's left edge at x 100.
constexpr int kFirstPortraitTextX = 100 + 30;

int characters(const std::string& text) { return static_cast<int>(text.size()); }

bool is_reversed() {
  const int d = base_reaction.reaction_distribution;
  return d == kHeelTrapezoid || d == kHeelTriangle;
}

// The left and right values of a reaction given by its q1 and q2: q2 on the left in
// the reversed (heel) cases.
std::pair<double, double> left_right(double q1, double q2) {
  return is_reversed() ? std::pair{q2, q1} : std::pair{q1, q2};
}

int depth_units(double depth) { return drawing_units(depth * diagram_layout.scale); }
int ordinate(double q) { return drawing_units(q * diagram_layout.reaction_scale); }

double elevation_of_base() { return base_elevation(design.conditions.check_point_count - 1); }

// The outline of a reaction figure on its level y from x_left to x_right, with the
// ordinates' ends y_left and y_right.
void draw_reaction_outline(datalib::DrawingFile& drawing, int x_left, int x_right, int y,
                           int y_left, int y_right) {
  drawing.line(x_left, y, x_left, y_left, 0, 2);
  drawing.line(x_left, y_left, x_right, y_right, 0, 2);
  drawing.line(x_right, y_right, x_right, y, 0, 2);
  drawing.line(x_right, y, x_left, y, 0, 2);
}

void draw_level(datalib::DrawingFile& drawing, int y, double elevation) {
  const int t = diagram_layout.reaction_text_size;
  const int x = 3800 - drawing_units(5.0 * t);
  drawing.line(x, y, 3800, y, 0, 2);
  drawing.text(x + t / 2, y - 3 * t / 10, t, t, 0, datalib::format_text("%+8.3lf", elevation));
}

// The smallest of the terms whose divisor is above 0; 0 when none is.
double smallest_scale(std::initializer_list<std::pair<double, double>> terms) {
  std::optional<double> smallest;
  for (const auto& [room, q] : terms) {
    if (q <= 0.0) continue;
    const double term = room / q;
    smallest = smallest ? std::min(*smallest, term) : term;
  }
  return smallest.value_or(0.0);
}

// The room of 80 per cent of a length in drawing units.
double room(double units) { return drawing_units(0.8 * units); }

// A value's length on the sheet: half its size for each byte, the mark "\U" taking no
// room.
int value_length(const std::string& text) {
  return (characters(text) - 2) * diagram_layout.reaction_text_size / 2;
}

ValueBox value_box(int x, int y, int length) {
  const datalib::TextBounds b =
      datalib::text_bounds(x, y, diagram_layout.reaction_text_size, length, 90);
  return {b.left, b.right, b.top, b.bottom};
}

// The box less the glyphs' margins: `across` at its sides, `along` at its ends.
ValueBox inner_box(const ValueBox& b, int across, int along) {
  return {b.left + across, b.right - across, b.top + along, b.bottom - along};
}

// Whether two values stand on one another: their boxes meet beyond the glyphs' margins,
// a tenth of the height at the sides and 3 per cent of the length at the ends, or, side
// by side along one line, less than a fifth of a character parts them, so that they
// read as one ("306.504 kN/m2319.561 kN/m2").
bool values_meet(const ValueBox& a, const ValueBox& b) {
  const int t = diagram_layout.reaction_text_size;
  const auto text = [t](const ValueBox& v) {
    const int length = v.angle == 90 ? v.bottom - v.top : v.right - v.left;
    return SheetText{v.left, v.right, v.top, v.bottom, v.angle, t, length};
  };
  return texts_meet(text(a), text(b));
}

// The x range of the line from (x1, y1) to (x2, y2) over the part of it between the
// levels top and bottom; none where it has no such part.
std::optional<std::pair<double, double>> line_x_range(int x1, int y1, int x2, int y2, int top,
                                                      int bottom) {
  const double from = std::max<double>(top, std::min(y1, y2));
  const double to = std::min<double>(bottom, std::max(y1, y2));
  if (from > to) return std::nullopt;
  if (y1 == y2) return std::pair<double, double>(std::min(x1, x2), std::max(x1, x2));
  auto x_at = [&](double y) { return x1 + (y - y1) * (x2 - x1) / static_cast<double>(y2 - y1); };
  return std::pair<double, double>(std::min(x_at(from), x_at(to)), std::max(x_at(from), x_at(to)));
}

// Whether the spread line from the end (end_x, end_y) down to the figure below runs
// through the value: through its box less 15 per cent of its height at the sides and a
// twentieth of its length at the ends, the glyphs' margins. Gives the line's x range
// beside the whole box.
std::optional<std::pair<double, double>> line_beside(const FigureValueRoom& room, bool left,
                                                     int end_x, int end_y, const ValueBox& box) {
  if (!room.figure_below) return std::nullopt;
  const int bx = left ? room.below_left_x : room.below_right_x;
  const int by = left ? room.below_left_y : room.below_right_y;
  const ValueBox inner = inner_box(box, drawing_units(0.15 * diagram_layout.reaction_text_size),
                                   (box.bottom - box.top) / 20);
  const auto through = line_x_range(end_x, end_y, bx, by, inner.top, inner.bottom);
  if (!through || through->first > inner.right || through->second < inner.left) {
    return std::nullopt;
  }
  return line_x_range(end_x, end_y, bx, by, box.top, box.bottom);
}

// The x of a value half its height outward of the line's x range beside it.
int outward_of(bool left, const std::pair<double, double>& range) {
  const int t = diagram_layout.reaction_text_size;
  return left ? drawing_units(std::floor(range.first)) - t / 2
              : drawing_units(std::ceil(range.second)) + t / 2 + t;
}

// The largest x of a value's box on the right: half a character short of the level
// marks' lines, which start 5 characters before x 3800.
constexpr int kLastBesideLevelsX = 3800 - 5 * kTextSize - kTextSize / 2;

// A few rounds settle the values written before: each move takes the value clear of
// one of them, outward or down, never back.
constexpr int kPlacingRounds = 8;

// Where a value of a figure stands, from the foot (x, y) that the figure gives it beside
// its ordinate at the end (end_x, end_y), left or right of the figure. A value that the
// spread line from that end down to the figure below crosses moves outward until it
// stands half its height clear of the line, or up along its ordinate until the line
// passes that far below it, whichever is the shorter move. One that meets a value
// written before moves outward beyond it on the left, where the sheet leaves room, and
// otherwise down along its side, half its height below it: on the right the level
// marks leave no room outward, but beyond a label across the figure, which is short.
// A value that meets nothing stays where it is. Gives whether the value moved outward
// past a label across the figure (a narrow reaction's width), off its ordinate, so that
// it needs a leader.
bool place_value(const FigureValueRoom& room, bool left, int end_x, int end_y, int length, int& x,
                 int& y) {
  const int t = diagram_layout.reaction_text_size;
  if (const auto range = line_beside(room, left, end_x, end_y, value_box(x, y, length))) {
    const int out_x = outward_of(left, *range);
    const int bx = left ? room.below_left_x : room.below_right_x;
    const int by = left ? room.below_left_y : room.below_right_y;
    // The line keeps half the height clear of the box's inner side above the level at
    // which it reaches that side.
    const double side = left ? x + t / 2 : x - t - t / 2;
    if (bx != end_x) {
      const int up_y = drawing_units(
          std::floor(end_y + (side - end_x) * (by - end_y) / static_cast<double>(bx - end_x)));
      if (y - up_y < std::abs(x - out_x)) {
        y = up_y;
      } else {
        x = out_x;
      }
    } else {
      x = out_x;
    }
  }
  bool outward = false;
  for (int round = 0; round < kPlacingRounds; ++round) {
    bool moved = false;
    for (const ValueBox& written : room.written) {
      if (!values_meet(value_box(x, y, length), written)) continue;
      if (left && written.left - t / 2 - t >= kFirstPortraitTextX) {
        x = written.left - t / 2;
        outward = outward || written.angle == 0;
      } else if (!left && written.angle == 0 && written.right + t / 2 + t <= kLastBesideLevelsX) {
        // A label across the figure (a narrow reaction's width) leaves room outward
        // short of the level marks.
        x = written.right + t / 2 + t;
        outward = true;
      } else {
        y = written.bottom + t / 2 + length;
      }
      moved = true;
    }
    if (const auto range = line_beside(room, left, end_x, end_y, value_box(x, y, length))) {
      x = outward_of(left, *range);
      moved = true;
    }
    if (!moved) break;
  }
  return outward;
}

// A value at angle 90 from its foot (x, y), placed clear of what the room holds.
void write_value(datalib::DrawingFile& drawing, FigureValueRoom* room, bool left, int end_x,
                 int end_y, int x, int y, const std::string& text) {
  const int t = diagram_layout.reaction_text_size;
  const int length = value_length(text);
  const int home_y = y;
  if (room != nullptr && place_value(*room, left, end_x, end_y, length, x, y)) {
    // A leader from the end of the ordinate to the value's foot.
    drawing.line(end_x, home_y + t / 10, x, y + t / 10, 0, 2);
  }
  drawing.text(x, y, t, t, 90, text);
  if (room != nullptr) room->written.push_back(value_box(x, y, length));
}

// The figure of a section across, in metres from the left end of its lowest spread:
// where the base reaction and the spread to a bearing layer over a lower layer begin,
// and the span of all its figures. The base stands off by tan(30 degrees + theta) of
// the depth, which grows without bound towards theta = 60 degrees and turns negative
// beyond, while the spread's back edge runs in where theta passes 30 degrees: so any
// figure, of either sign of width, may reach past the lowest spread.
struct SectionFigure {
  double base_offset = 0.0;
  double middle_offset = 0.0;
  double left = 0.0;
  double right = 0.0;
  double depth = 0.0;
};

SectionFigure section_figure(int s) {
  SectionFigure f;
  const double b = base_reaction.reaction_width;
  auto take = [&](double offset, double width) {
    f.left = std::min({f.left, offset, offset + width});
    f.right = std::max({f.right, offset, offset + width});
  };
  if (s < 0) {
    take(0.0, b);
    f.depth = b;
    return f;
  }
  const datalib::BearingSection& section = design.sections[s];
  const BearingCheckResult& r = bearing_check_result;
  const double ds1 = section.embedment_depth[0];
  const double dn1 = section.lower_embedment_depth[0];
  const SpreadAngles angles = spread_angles();
  const double incline = is_reversed() ? angles.back_degrees : angles.front_degrees;
  const double ka = std::tan(kThirtyDegrees + datalib::degrees_to_radians(incline));
  const std::optional<datalib::GroundType> type = datalib::section_ground_type(section);
  if (!type) return f;
  switch (*type) {
    case datalib::GroundType::kSandy:
    case datalib::GroundType::kImproved:
      f.base_offset = ka * ds1;
      take(0.0, r.spread_width[s]);
      f.depth = ds1;
      break;
    case datalib::GroundType::kSandyOverClay:
    case datalib::GroundType::kSandyOverImproved:
      f.base_offset = ka * (ds1 + dn1);
      // The spread between has its ends on the lines that join the base's to the
      // lowest spread's, so it lies inside their span.
      f.middle_offset = ka * dn1;
      take(0.0, r.lower_spread_width[s]);
      f.depth = ds1 + dn1;
      break;
    case datalib::GroundType::kClay:
      f.base_offset = ka * dn1;
      take(0.0, r.lower_spread_width[s]);
      f.depth = dn1;
      break;
  }
  take(f.base_offset, b);
  return f;
}

void draw_section(datalib::DrawingFile& drawing, int s) {
  const datalib::BearingSection& section = design.sections[s];
  const BearingCheckResult& r = bearing_check_result;
  const double ds1 = section.embedment_depth[0];
  const double dn1 = section.lower_embedment_depth[0];
  const SectionFigure figure = section_figure(s);
  const double scale = diagram_layout.scale;
  // The lowest spread begins at kLeftX unless a figure above reaches further left.
  const int x_low = kLeftX - drawing_units(figure.left * scale);
  const int x0 = x_low + drawing_units(figure.base_offset * scale);
  const auto [spread_left, spread_right] = left_right(r.q1_spread[s], r.q2_spread[s]);
  const auto [lower_left, lower_right] = left_right(r.lower_q1[s], r.lower_q2[s]);
  int xr = 0, yr = 0, xr2 = 0, yr2 = 0, xr3 = 0, yr3 = 0;
  FigureValueRoom room;
  // The figure drawn next has its ends at x and x + the width's units on level y.
  auto figure_below = [&room, scale](int x, int y, double width) {
    room.figure_below = true;
    room.below_left_x = x;
    room.below_right_x = x + drawing_units(width * scale);
    room.below_left_y = room.below_right_y = y;
  };
  const std::optional<datalib::GroundType> type = datalib::section_ground_type(section);
  if (!type) return;
  switch (*type) {
    case datalib::GroundType::kSandy:
    case datalib::GroundType::kImproved: {
      const int y1 = kBaseY + depth_units(ds1);
      figure_below(x_low, y1, r.spread_width[s]);
      draw_reaction_trapezoid(drawing, x0, kBaseY, xr, yr, &room);
      room.figure_below = false;
      draw_load_spread(x_low, y1, spread_left, spread_right, r.spread_width[s], ds1, x0, kBaseY, xr,
                       yr, xr2, yr2, -1.0, drawing, &room);
      break;
    }
    case datalib::GroundType::kSandyOverClay:
    case datalib::GroundType::kSandyOverImproved: {
      const int x1 = x_low + drawing_units(figure.middle_offset * scale);
      const int y1 = kBaseY + depth_units(ds1);
      const int y2 = kBaseY + depth_units(ds1 + dn1);
      figure_below(x1, y1, r.spread_width[s]);
      draw_reaction_trapezoid(drawing, x0, kBaseY, xr, yr, &room);
      figure_below(x_low, y2, r.lower_spread_width[s]);
      draw_load_spread(x1, y1, spread_left, spread_right, r.spread_width[s], ds1, x0, kBaseY, xr,
                       yr, xr2, yr2, dn1, drawing, &room);
      room.figure_below = false;
      draw_load_spread(x_low, y2, lower_left, lower_right, r.lower_spread_width[s], ds1 + dn1, x1,
                       y1, xr2, yr2, xr3, yr3, -1.0, drawing, &room);
      break;
    }
    case datalib::GroundType::kClay: {
      const int y1 = kBaseY + depth_units(dn1);
      figure_below(x_low, y1, r.lower_spread_width[s]);
      draw_reaction_trapezoid(drawing, x0, kBaseY, xr, yr, &room);
      room.figure_below = false;
      draw_load_spread(x_low, y1, lower_left, lower_right, r.lower_spread_width[s], dn1, x0, kBaseY,
                       xr, yr, xr2, yr2, -1.0, drawing, &room);
      break;
    }
  }
}

bool has_reaction_drawing(int s) { return datalib::has_bearing_check(design.sections[s]); }

}  // namespace

int draw_ground_reaction_diagram() {
  if (design.conditions.check_point_count < 1) return -1;
  ReportDocument document =
      create_report_document(case_document_name(CaseDocument::kGroundReaction));
  document.case_title("地盤反力図");
  write_document_header(document);
  diagram_layout.reaction_text_size = kTextSize;
  const int digit = case_digit();
  if (design.conditions.bearing_section_count < 1) {
    const std::string name = datalib::format_text("M_JZM%1d0.PZK", digit);
    document.diagram_page(name);
    datalib::DrawingFile drawing = datalib::create_drawing_file(name);
    write_reaction_sheet(-1, drawing);
    layout_ground_reaction_diagram(-1);
    int x = 0, y = 0;
    draw_reaction_trapezoid(drawing, kLeftX, kBaseY, x, y);
    drawing.close();
  }
  const int sections =
      std::min(design.conditions.bearing_section_count, datalib::kMaxBearingSections);
  for (int s = 0; s < sections; ++s) {
    if (!has_reaction_drawing(s)) continue;
    const std::string name = point_page_name("M_JZM", s, ".PZK");
    document.diagram_page(name);
    datalib::DrawingFile drawing = datalib::create_drawing_file(name);
    write_reaction_sheet(s, drawing);
    layout_ground_reaction_diagram(s);
    draw_section(drawing, s);
    drawing.close();
  }
  document.end();
  document.close();
  return 0;
}

int write_reaction_sheet(int section, datalib::DrawingFile& drawing) {
  const std::string title = section < 0 ? std::string("《 地 盤 反 力 図 》")
                                        : datalib::format_text("《 地 盤 反 力 図 》  〈 %s断面 〉",
                                                               datalib::section_letter(section));
  drawing.sheet_frame(datalib::SheetFrame::kPortrait, title);
  return 0;
}

int layout_ground_reaction_diagram(int section) {
  DiagramLayout& l = diagram_layout;
  const BearingCheckResult& r = bearing_check_result;
  // Each figure takes its room by its larger value: q1, but for a spread that a load
  // inclined past 60 degrees turns inside out.
  const double q1 = std::max(base_reaction.q1, base_reaction.q2);
  std::optional<datalib::GroundType> type;
  double ds1 = 0.0, dn1 = 0.0, spread_q = 0.0, lower_q = 0.0;
  if (section >= 0) {
    type = datalib::section_ground_type(design.sections[section]);
    ds1 = design.sections[section].embedment_depth[0];
    dn1 = design.sections[section].lower_embedment_depth[0];
    spread_q = std::max(r.q1_spread[section], r.q2_spread[section]);
    lower_q = std::max(r.lower_q1[section], r.lower_q2[section]);
  }
  // The width is that of every figure drawn: the lowest spread's unless the load is
  // steeply inclined.
  const SectionFigure figure = section_figure(section);
  l.scale = std::min(kRoomAcross / (figure.right - figure.left), kRoomDown / figure.depth);
  const double scale = l.scale;
  if (section < 0) {
    l.reaction_scale = smallest_scale({{500.0, q1}});
  } else if (type) {
    switch (*type) {
      case datalib::GroundType::kSandy:
      case datalib::GroundType::kImproved:
        l.reaction_scale =
            smallest_scale({{room(scale * ds1), q1}, {room(kRoomBelow - scale * ds1), spread_q}});
        break;
      case datalib::GroundType::kSandyOverClay:
      case datalib::GroundType::kSandyOverImproved:
        l.reaction_scale = smallest_scale({{room(scale * ds1), q1},
                                           {room(scale * dn1), spread_q},
                                           {room(kRoomBelow - scale * (ds1 + dn1)), lower_q}});
        break;
      case datalib::GroundType::kClay:
        l.reaction_scale =
            smallest_scale({{room(scale * dn1), q1}, {room(kRoomBelow - scale * dn1), lower_q}});
        break;
    }
  }
  return 0;
}

int draw_reaction_trapezoid(datalib::DrawingFile& drawing, int x, int y, int& x_right, int& y_out,
                            FigureValueRoom* room) {
  const int t = diagram_layout.reaction_text_size;
  auto [left, right] = left_right(base_reaction.q1, base_reaction.q2);
  left = std::max(left, 0.0);
  right = std::max(right, 0.0);
  const double b = base_reaction.reaction_width;
  const int a = x;
  const int c = y + ordinate(left);
  const int d = a + drawing_units(b * diagram_layout.scale);
  const int e = y + ordinate(right);
  draw_reaction_outline(drawing, a, d, y, c, e);
  // The width above the base, which the values of a narrow reaction would reach.
  const std::string width = datalib::format_text("%6.3lf m", b);
  const int width_x = (a + d) / 2 - characters(width) * t / 4;
  const int width_y = y - t - 3 * t / 10;
  if (room != nullptr) {
    room->written.push_back(
        {width_x, width_x + characters(width) * t / 2, width_y - t, width_y, 0});
  }
  if (left > 0.0001) {
    write_value(drawing, room, true, a, y, a - t / 2, c - t / 10,
                datalib::format_text("%1.3f kN/m\\U2", left));
  }
  if (right > 0.0001) {
    write_value(drawing, room, false, d, y, d + 3 * t / 2, e - t / 10,
                datalib::format_text("%1.3f kN/m\\U2", right));
  }
  drawing.arrow(a, y - t, d, y - t, t / 2, t / 4, 2);
  drawing.text(width_x, width_y, t, t, 0, width);
  drawing.line(a, y, a, y - drawing_units(2.5 * t), 0, 2);
  drawing.line(d, y, d, y - drawing_units(2.5 * t), 0, 2);
  ground_reaction::draw_load_arrows(a, d, y, c, e, kArrowStep, drawing);
  draw_level(drawing, y, elevation_of_base());
  x_right = d;
  y_out = y;
  return 0;
}

int draw_load_spread(int x, int y, double qa, double qb, double width, double depth, int xl, int yl,
                     int xr, int yr, int& x_right, int& y_out, double next_depth,
                     datalib::DrawingFile& drawing, FigureValueRoom* room) {
  const int t = diagram_layout.reaction_text_size;
  const int a = x;
  // A negative value (a spread turned inside out by a load inclined past 60 degrees)
  // is drawn as 0, as the base reaction draws one, but still written.
  const int s = y + ordinate(std::max(qa, 0.0));
  const int u = a + drawing_units(width * diagram_layout.scale);
  const int p = y + ordinate(std::max(qb, 0.0));
  draw_reaction_outline(drawing, a, u, y, s, p);
  drawing.line(a, y, xl, yl, 0, 2);
  drawing.line(u, y, xr, yr, 0, 2);
  const int margin = drawing_units(1.5 * t);
  write_value(drawing, room, true, a, y, std::min(a, xl - margin) - t / 2, s - t / 10,
              datalib::format_text("%1.3f kN/m\\U2", qa));
  write_value(drawing, room, false, u, y, std::max(u, xr + margin) + t / 2 + t, p - t / 10,
              datalib::format_text("%1.3f kN/m\\U2", qb));

  // The width, below the larger end of the figure; squeezed in above the next level
  // when that one is close.
  const int y_large = is_reversed() ? p : s;
  const int below = y_large + drawing_units(2.5 * t);
  const int y_next = next_depth >= 0.0 ? y + depth_units(next_depth) : below + 10;
  if (y_next > below) {
    const int ym = y_large + 2 * t;
    drawing.arrow(a, ym, u, ym, t / 2, t / 4, 2);
    const std::string text = datalib::format_text("%6.3f m", width);
    drawing.text((a + u) / 2 - characters(text) * t / 4, ym - 3 * t / 10, t, t, 0, text);
    drawing.line(a, s + t / 2, a, ym + t / 2, 0, 2);
    drawing.line(u, p + t / 2, u, ym + t / 2, 0, 2);
  } else if (y_next - y_large < drawing_units(1.6 * t)) {
    const int ym = (y_large + y_next) / 2;
    drawing.arrow(a, ym, u, ym, t / 2, t / 4, 2);
    const std::string text = datalib::format_text("%6.3lf m", width);
    // Inside the dimension at its end, which is u but for a width turned negative; a
    // dimension too narrow for it at the sheet's left edge has it beyond its right end.
    int text_x = is_reversed() ? std::min(a, u) + t : std::max(a, u) - characters(text) * t / 2 - t;
    if (text_x < kFirstPortraitTextX) text_x = std::max(a, u) + t / 2;
    drawing.text(text_x, ym - 2 * t / 10, t, t, 0, text);
    drawing.line(a, s + 2 * t / 10, a, y_next - 2 * t / 10, 0, 2);
    drawing.line(u, p + 2 * t / 10, u, y_next - 2 * t / 10, 0, 2);
  } else {
    const int ym = y_large + drawing_units(1.2 * t);
    drawing.arrow(a, ym, u, ym, t / 2, t / 4, 2);
    const std::string text = datalib::format_text("%6.3f m", width);
    drawing.text((a + u) / 2 - characters(text) * t / 4, ym - t / 10, t, t, 0, text);
    drawing.line(a, s + 2 * t / 10, a, ym + drawing_units(0.2 * t), 0, 2);
    drawing.line(u, p + 2 * t / 10, u, ym + drawing_units(0.2 * t), 0, 2);
  }
  ground_reaction::draw_load_arrows(a, u, y, s, p, kArrowStep, drawing);
  draw_level(drawing, y, elevation_of_base() - depth);
  x_right = u;
  y_out = y;
  return 0;
}

namespace ground_reaction {

int draw_load_arrows(int x_left, int x_right, int y_base, int y_left, int y_right, int step,
                     datalib::DrawingFile& drawing) {
  const int t = diagram_layout.reaction_text_size;
  if (step <= 0) return 0;
  for (long long x = static_cast<long long>(x_left) + step; x < x_right; x += step) {
    // x < x_right and x > x_left, so the divisor is above 0.
    const long long h = y_left - (x - x_left) * (static_cast<long long>(y_left) - y_right) /
                                     (static_cast<long long>(x_right) - x_left);
    const int xi = static_cast<int>(x);
    const int hi = static_cast<int>(h);
    if (h - y_base > t / 2) {
      drawing.arrow(xi, y_base, xi, hi, t / 2, t / 4, 1);
    } else {
      drawing.line(xi, y_base, xi, hi, 0, 2);
    }
  }
  return 0;
}

}  // namespace ground_reaction

}  // namespace wallcalc
