// Fixtures of the weight and buoyancy tests.
#include "tests/weight_fixtures.h"

#include <algorithm>
#include <cstdio>

#include "datalib/design_data.h"
#include "tests/test_support.h"
#include "wallcalc/driver/run_records.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace weight_fixtures {

using datalib::design;

namespace {

// The block in the slot cleared and given its type, name, origin and unit weights.
datalib::WallBlock& start_block(int block, int block_type, const std::string& name, double x0,
                                double y0, double gamma, double gamma_submerged,
                                double gamma_saturated) {
  // The slot is reset to a value-initialized WallBlock before any field is set, so layers,
  // vertices or counts left by an earlier test in the same slot do not carry over, and
  // add_filling_layer starts again from the reset layer_count.
  datalib::WallBlock& b = design.blocks[block];
  b = datalib::WallBlock{};
  b.block_type = block_type;
  b.name = name;
  b.origin_x = x0;
  b.origin_y = y0;
  b.unit_weight = gamma;
  b.submerged_unit_weight = gamma_submerged;
  b.saturated_unit_weight = gamma_saturated;
  return b;
}

}  // namespace

// Earlier run records are cleared first. The data name and run date-time are fixed values rather
// than taken from the clock.
void reset_weight_state(double residual_water_level, int check_point_count) {
  wallcalc::reset_run_records();
  // Only the type is changed here, to -1, and the other fields keep their contents; the
  // set_*_block helpers clear a slot fully when they fill it.
  for (auto& b : design.blocks) b.block_type = -1;
  design.conditions.data_name = "WEIGHT";
  design.conditions.run_date_time = {8, 3, 5, 9, 7, 3};
  design.conditions.water_levels[datalib::kResidualWaterLevel] = residual_water_level;
  design.conditions.water_unit_weight = 10.1;
  design.conditions.check_point_count = check_point_count;
  wallcalc::run.case_titles = {"〈常  時〉", "〈地震時〉"};
  wallcalc::run.chapter_number = 2;
  wallcalc::run.section_number = 2;
  // One value-initialized summary per check point plus one more: with check_point_count 1 there
  // are two entries, and the base reaction stage reads index count - 1, here 0.
  wallcalc::plane_force_summaries.assign(static_cast<size_t>(check_point_count) + 1, {});
}

// related_count goes up on every call, even when the block is already flagged at that point, so
// flagging one block twice counts it twice.
void relate_block(int block, int point, int flag) {
  design.check_points[point].related[block] = flag;
  ++design.check_points[point].related_count;
}

void set_polygon_block(int block, const std::string& name, const Outline& outline, double gamma,
                       double gamma_submerged, double gamma_saturated, double x0, double y0) {
  datalib::WallBlock& b = start_block(block, datalib::kPolygonBlock, name, x0, y0, gamma,
                                      gamma_submerged, gamma_saturated);
  // The outline points are stored as given, as offsets from the origin (x0, y0), with no
  // conversion to absolute coordinates.
  b.vertex_count = static_cast<std::int16_t>(outline.size());
  for (size_t k = 0; k < outline.size(); ++k) {
    b.vertex_x[k] = outline[k].first;
    b.vertex_y[k] = outline[k].second;
  }
}

void set_rectangle_block(int block, const std::string& name, double x0, double y0, double width,
                         double height, double gamma, double gamma_submerged,
                         double gamma_saturated) {
  datalib::WallBlock& b = start_block(block, datalib::kRectangularBlock, name, x0, y0, gamma,
                                      gamma_submerged, gamma_saturated);
  // Slot 0 of the vertex arrays holds the width and height, and slots 10 to 13 hold the absolute
  // corners. For example, x0 20, y0 -3.4, width 3 and height 3 give x 20, 20, 23, 23 and y -3.4,
  // -0.4, -0.4, -3.4, the layout that example_rectangle_slot writes.
  b.vertex_x[0] = width;
  b.vertex_y[0] = height;
  // The corners, absolute, clockwise from the bottom left.
  const double xs[4] = {x0, x0, x0 + width, x0 + width};
  const double ys[4] = {y0, y0 + height, y0 + height, y0};
  for (int k = 0; k < 4; ++k) {
    b.vertex_x[10 + k] = xs[k];
    b.vertex_y[10 + k] = ys[k];
  }
}

void add_filling_layer(int block, const std::string& name, double thickness, double gamma_saturated,
                       double gamma_wet, double gamma_submerged) {
  datalib::WallBlock& b = design.blocks[block];
  // The post-increment makes k the index of the new layer, and layer_count grows by one per call.
  const int k = b.layer_count++;
  b.layer_name[k] = name;
  b.layer_thickness[k] = thickness;
  // The saturated weight is stored as the weight below and the wet weight as the weight above.
  b.layer_weight_below[k] = gamma_saturated;
  b.layer_weight_above[k] = gamma_wet;
  b.layer_weight_submerged[k] = gamma_submerged;
}

void set_two_by_two_caisson(int block) {
  // The layer is added only after start_block has cleared the slot, so it becomes the block's only
  // layer.
  datalib::WallBlock& b = start_block(block, datalib::kCaissonBlock, "ケーソン", 0, 0, 24, 14, 24);
  b.sub_type = 5;
  b.count_x = 2;
  b.count_y = 2;
  b.wh = {10, 0.5, 0, 0};
  b.wb = {10, 0, 0.4, 0.2};
  b.wl = {10, 0.4, 0.2, 0};
  b.spans_x[0] = b.spans_x[1] = 4.5;
  b.spans_y[0] = b.spans_y[1] = 4.5;
  add_filling_layer(block, "中詰砂", 9.5, 20, 18, 10);
}

void set_cellular_box(int block) {
  // No filling layer is added, and the saturated unit weight is 0.
  datalib::WallBlock& b = start_block(block, datalib::kCellularBlock, "セルラー", 0, 0, 24, 14, 0);
  b.sub_type = 5;
  b.count_x = 2;
  b.count_y = 1;
  b.wh = {6, 0, 0, 0};
  b.wb = {5, 0, 0.3, 0.2};
  b.wl = {4, 0.3, 0, 0};
  b.ws = {0.2, 0, 0, 0};
  b.spans_x[0] = b.spans_x[1] = 2.1;
  b.spans_y[0] = 3.4;
}

// A CR is dropped only when an LF follows it, so a lone CR stays: "a\r\nb\r" becomes "a\nb\r".
std::string text_of(const std::string& name) {
  std::string bytes = testing_support::read_bytes(name);
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

// A CR goes before every LF, including one that already follows a CR: "a\r\n" becomes "a\r\r\n".
std::string crlf(const std::string& text) {
  std::string bytes;
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

namespace {

// This is the same line that value_lines(8) writes: eight fields of 0.000.
const std::string kEightZeros = "0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000";

// Lines of count values, ten to a line, from the given first values and zeros after.
std::vector<std::string> value_lines(int count, const std::vector<double>& first = {}) {
  std::vector<std::string> lines;
  // Each pass writes one line of up to ten values. A count of 25 gives lines of 10, 10 and 5
  // values, and a count of 0 gives no lines.
  for (int start = 0; start < count; start += 10) {
    std::string line;
    for (int i = start; i < std::min(start + 10, count); ++i) {
      if (i > start) line += ",";
      char value[32];
      std::snprintf(value, sizeof value, "%.3f",
                    static_cast<size_t>(i) < first.size() ? first[static_cast<size_t>(i)] : 0.0);
      line += value;
    }
    lines.push_back(line);
  }
  return lines;
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// The lines of a member-layout slot from its head to its layers (lines 1 to 31): the
// one filling layer "中詰材" 7 m of γsat 20, γt 18, γ' 10.
std::vector<std::string> member_slot_head(const std::string& type, const std::string& sub_type,
                                          const std::string& name, const std::string& unit_weights,
                                          const std::string& counts_x,
                                          const std::vector<std::string>& groups_and_spans) {
  // These are indices 0 to 10 of the slot. The groups and spans take the next seven indices, so
  // the layer count falls at index 18.
  std::vector<std::string> slot = {type,    sub_type,     "0",   name,  "20.000", "-3.400",
                                   "0.000", unit_weights, "0,0", "0,0", counts_x};
  append(slot, groups_and_spans);
  slot.push_back("1");
  slot.push_back("中詰材");
  // The remaining seven of the eight layer names are empty, at indices 20 to 26. The four value
  // lines at indices 27 to 30 carry the thickness and the three unit weights.
  for (int k = 1; k < 8; ++k) slot.push_back("");
  for (double first : {7.0, 20.0, 18.0, 10.0}) append(slot, value_lines(8, {first}));
  slot.push_back("0");  // no outline points
  return slot;
}

}  // namespace

std::vector<std::string> example_lblock_slot() {
  std::vector<std::string> slot = member_slot_head(
      "5", "4", "Ｌ型ブロック", "24.000,14.000,0.000,0.000,0.000,0.000", "2",
      {"0", "8.000,1.000,2.000,0.000", "6.000,1.000,1.000,0.000", "10.000,0.500,0.000,0.000",
       "0.000,0.000,0.000,0.000", kEightZeros, kEightZeros});
  // Index 19 is the name of the single layer.
  slot[19] = "裏込石";
  for (int axis = 0; axis < 2; ++axis) {
    // For each of the two axes this writes seven lines of ten zeros and one line of four zeros.
    for (int row = 0; row < 7; ++row) slot.push_back("0,0,0,0,0,0,0,0,0,0");
    slot.push_back("0,0,0,0");
  }
  slot.push_back("0");
  return slot;
}

std::vector<std::string> example_cellular_slot() {
  std::vector<std::string> slot = member_slot_head(
      "3", "5", "セルラー", "24.000,14.000,0.000,0.000,0.000,0.000", "2",
      {"1", "6.000,0.000,0.000,0.000", "5.000,0.000,0.300,0.200", "4.000,0.300,0.000,0.000",
       "0.200,0.000,0.000,0.000", "2.100,2.100,0.000,0.000,0.000,0.000,0.000,0.000",
       "3.400,0.000,0.000,0.000,0.000,0.000,0.000,0.000"});
  // Index 27 is the thickness line "7.000,0.000,…". Dropping its first five characters and
  // prepending "6.000" changes only the first value.
  slot[27] = "6.000" + slot[27].substr(5);  // the layer fills the cells up to the top
  // Each axis gets 148 zeros, which makes fifteen lines: fourteen of ten values and one of eight.
  for (int axis = 0; axis < 2; ++axis) append(slot, value_lines(148));
  slot.push_back("0");
  return slot;
}

std::vector<std::string> example_rectangle_slot() {
  std::vector<std::string> slot = {"1",      "0",      "0",     "方塊",
                                   "20.000", "-3.400", "0.000", "23.000,13.000,23.500,0,0,0",
                                   "0,0",    "0,0",    "0",     "0"};
  // Of the 118 values, the first is the width 3 and indices 10 to 13 are the absolute corner x
  // values, matching set_rectangle_block's layout; the next line does the same with the height and
  // corner y values.
  append(slot, value_lines(118, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 20, 23, 23}));
  append(slot, value_lines(118, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, -3.4, -0.4, -0.4, -3.4}));
  slot.push_back("0,0,0");
  return slot;
}

std::vector<std::string> example_given_weight_slot() {
  std::vector<std::string> slot = {"4",
                                   "0",
                                   "0",
                                   "重量ブロック",
                                   "20.000",
                                   "-3.400",
                                   "10.000",
                                   "0.000,0.000,0.000,0,0,0",
                                   "0,0",
                                   "21.000,-1.900",
                                   "240.000",
                                   "2.000",
                                   "3.000",
                                   "2.000",
                                   "20.000,20.000,22.000,22.000",
                                   "-3.400,-0.400,-0.400,-3.400",
                                   "0.00"};
  // 220 zeros make twenty-two lines of ten.
  append(slot, value_lines(220));
  slot.push_back("0.000,0.000,0.000");
  slot.push_back("0,0,0,0,0");
  return slot;
}

bool add_example_block(std::vector<std::string> slot,
                       const std::vector<std::pair<int, std::string>>& changes) {
  std::vector<std::string> blocks = testing_support::read_lines("vxqblk.cal");
  // Slot C (an empty slot of 37 lines from line 103) becomes the block.
  if (blocks.size() < 139 || blocks[102] != "-1") return false;
  // Line numbers in changes index the slot with at(), so an index past the slot's end throws
  // std::out_of_range.
  for (const auto& [line, text] : changes) slot.at(static_cast<size_t>(line)) = text;
  // The 37 lines at indices 102 to 138 are replaced by the slot, whatever its length, and every
  // later line shifts with it.
  blocks.erase(blocks.begin() + 102, blocks.begin() + 139);
  blocks.insert(blocks.begin() + 102, slot.begin(), slot.end());
  // The block file is written before the check point file is searched, so a false return from the
  // search leaves the rewritten vxqblk.cal in place.
  testing_support::write_host_file("vxqblk.cal", blocks);
  // Check point B (at -10 m) relates the caisson and the superstructure; C joins them.
  std::vector<std::string> points = testing_support::read_lines("vxqknt.cal");
  bool flagged = false;
  // Only the first match is changed. A candidate needs five more lines after it, although only the
  // three that follow are read.
  for (size_t i = 0; i + 5 < points.size(); ++i) {
    // The count line "2" and the flag line with two ones become "3" and three ones.
    if (points[i] == "-10.000" && points[i + 2] == "2" && points[i + 3] == "1,1,0,0,0,0,0,0,0,0") {
      points[i + 2] = "3";
      points[i + 3] = "1,1,1,0,0,0,0,0,0,0";
      flagged = true;
      break;
    }
  }
  if (!flagged) return false;
  testing_support::write_host_file("vxqknt.cal", points);
  return true;
}

bool add_example_lblock(const std::vector<std::pair<int, std::string>>& changes) {
  return add_example_block(example_lblock_slot(), changes);
}

}  // namespace weight_fixtures
