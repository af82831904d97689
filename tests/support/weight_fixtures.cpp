// Fixtures of the weight and buoyancy tests.
#include "tests/support/weight_fixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "datalib/block_dimensions.h"
#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "datalib/levels.h"
#include "tests/support/test_support.h"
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

void reset_weight_state(double residual_water_level, int check_point_count) {
  wallcalc::reset_run_records();
  for (auto& b : design.blocks) b.block_type = -1;
  design.conditions.data_name = "WEIGHT";
  design.conditions.run_date_time = {8, 3, 5, 9, 7, 3};
  design.conditions.water_levels[datalib::kResidualWaterLevel] = residual_water_level;
  design.conditions.water_unit_weight = 10.1;
  design.conditions.check_point_count = check_point_count;
  wallcalc::run.case_titles = {"〈常  時〉", "〈地震時〉"};
  wallcalc::run.chapter_number = 2;
  wallcalc::run.section_number = 2;
  wallcalc::plane_force_summaries.assign(static_cast<size_t>(check_point_count) + 1, {});
}

void relate_block(int block, int point, int flag) {
  design.check_points[point].related[block] = flag;
  ++design.check_points[point].related_count;
}

void set_polygon_block(int block, const std::string& name, const Outline& outline, double gamma,
                       double gamma_submerged, double gamma_saturated, double x0, double y0) {
  datalib::WallBlock& b = start_block(block, datalib::block_code(datalib::BlockKind::kPolygon),
                                      name, x0, y0, gamma, gamma_submerged, gamma_saturated);
  b.vertex_count = static_cast<std::int16_t>(outline.size());
  for (size_t k = 0; k < outline.size(); ++k) {
    b.vertex_x[k] = outline[k].first;
    b.vertex_y[k] = outline[k].second;
  }
}

void set_rectangle_block(int block, const std::string& name, double x0, double y0, double width,
                         double height, double gamma, double gamma_submerged,
                         double gamma_saturated) {
  datalib::WallBlock& b = start_block(block, datalib::block_code(datalib::BlockKind::kRectangle),
                                      name, x0, y0, gamma, gamma_submerged, gamma_saturated);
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
  const int k = b.layer_count++;
  b.layer_name[k] = name;
  b.layer_thickness[k] = thickness;
  b.layer_weight_below[k] = gamma_saturated;
  b.layer_weight_above[k] = gamma_wet;
  b.layer_weight_submerged[k] = gamma_submerged;
}

void set_two_by_two_caisson(int block) {
  datalib::WallBlock& b = start_block(block, datalib::block_code(datalib::BlockKind::kCaisson),
                                      "ケーソン", 0, 0, 24, 14, 24);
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
  datalib::WallBlock& b = start_block(block, datalib::block_code(datalib::BlockKind::kCellular),
                                      "セルラー", 0, 0, 24, 14, 0);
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

SlicedInclinedBlock slice_inclined_lblock(int block, double residual_water_level) {
  const datalib::WallBlock& b = design.blocks[block];
  const datalib::InclinedLBlockDimensions d = datalib::inclined_lblock_dimensions(b);
  const int n = b.count_x;
  const double water = residual_water_level - b.origin_y;
  const double theta = std::atan2(d.Bs, d.H - d.Hv);
  const double sn = std::sin(theta), cs = std::cos(theta), tn = std::tan(theta);
  // The front face, vertical up to Hv and then leaning back by Bs up to the top; the back
  // face of the front wall Tw behind its inclined part, square to it, down to the slab.
  auto front = [&](double y) { return y <= d.Hv ? 0.0 : d.Bs * (y - d.Hv) / (d.H - d.Hv); };
  auto back = [&](double y) { return d.Tw / cs + tn * (y - d.Hv); };
  // The top of the wall and of the counterforts: the line square to the faces from the top
  // of the front face, which meets the back face at P3.y and the counterforts' back part,
  // C further back, at their top level P4.y.
  const double p3y = d.H - d.Tw * sn;
  const double p4y = d.H - (d.Tw + d.C) * sn;
  auto top_line = [&](double y) { return d.Bs + (d.H - y) * cs / sn; };
  // The back edge, cut by the chamfer Bk x Hk at the counterforts' top back corner.
  const double chamfer_foot = p4y - d.Hk;
  const bool chamfered = d.Bk > 0.0 && d.Hk > 0.0;
  auto edge = [&](double y) {
    return chamfered && y > chamfer_foot ? d.B - d.Bk * (y - chamfer_foot) / d.Hk : d.B;
  };
  // The haunches of leg C: along the back face on both sides of every counterfort (a
  // triangle in plan, C / cos θ across and C along the wall), and on the slab: against
  // the counterforts from the outer edge of the back-face haunches to the back edge,
  // against the back face between the counterforts, and a corner pyramid of base
  // C / cos θ x C where they meet. Each narrows to nothing at the haunch top Ts + C.
  const double across = d.C / cs;
  const double between = d.L - n * (2 * d.C + d.Tc);
  // The concrete behind the back face at a level above the slab: counterforts and haunches.
  auto behind = [&](double y) {
    double a = 0.0;
    if (y < p3y) {
      const double end = y <= p4y ? edge(y) : top_line(y);
      const double width = end - back(y);
      a += n * d.Tc * width;
      // Above P4.y only the part of the haunch within the counterfort top stands.
      const double reach = std::min(width, across);
      a += 2 * n * d.C * (reach - reach * reach / (2 * across));
    }
    if (y < d.Ts + d.C) {
      const double s = 1.0 - (y - d.Ts) / d.C;
      a += 2 * n * d.C * s * (d.B - back(y) - across);
      a += between * across * s;
      a += 2 * n * across * d.C * s * s;
    }
    return a;
  };
  auto concrete = [&](double y) {
    if (y < d.Ts) return d.B * d.L;
    const double wall = (y <= p3y ? back(y) : top_line(y)) - front(y);
    return d.L * wall + behind(y);
  };
  auto fill = [&](double y) { return d.L * (d.B - back(y)) - behind(y); };

  // The layers from P4.y down; each part of a layer split at the water.
  SlicedInclinedBlock result;
  double top = p4y;
  for (int k = 0; k < b.layer_count && !datalib::level_at_or_below(top, d.Ts); ++k) {
    double bottom = top - b.layer_thickness[k];
    if (k + 1 == b.layer_count || datalib::level_at_or_below(bottom, d.Ts)) bottom = d.Ts;
    if (datalib::level_below(water, top) && datalib::level_below(bottom, water)) {
      result.fill.push_back({k, top, water, false, 0.0});
      result.fill.push_back({k, water, bottom, true, 0.0});
    } else {
      result.fill.push_back({k, top, bottom, datalib::level_at_or_below(top, water), 0.0});
    }
    top = bottom;
  }

  std::vector<double> levels = {0.0, d.Ts, d.Ts + d.C, d.Hv, p4y, p3y, d.H, water};
  if (chamfered) levels.push_back(chamfer_foot);
  for (const SlicedFillPart& part : result.fill) levels.push_back(part.bottom);
  std::sort(levels.begin(), levels.end());
  constexpr int kSlicesPerInterval = 4000;
  // The moments of the volumes about the block bottom, of the concrete below and above
  // the water and of each fill part.
  double concrete_moment_below = 0.0, concrete_moment_above = 0.0;
  std::vector<double> fill_moment(result.fill.size(), 0.0);
  for (size_t i = 0; i + 1 < levels.size(); ++i) {
    const double lo = std::max(levels[i], 0.0), hi = std::min(levels[i + 1], d.H);
    if (hi - lo <= 1e-12) continue;
    const double middle = (lo + hi) / 2;
    const bool below = middle < water;
    size_t part = result.fill.size();
    for (size_t k = 0; k < result.fill.size(); ++k) {
      if (result.fill[k].bottom < middle && middle < result.fill[k].top) part = k;
    }
    const double dy = (hi - lo) / kSlicesPerInterval;
    for (int j = 0; j < kSlicesPerInterval; ++j) {
      const double y = lo + (j + 0.5) * dy;
      const double v = concrete(y) * dy;
      (below ? result.concrete_below : result.concrete_above) += v;
      (below ? concrete_moment_below : concrete_moment_above) += v * y;
      if (part < result.fill.size()) {
        const double f = fill(y) * dy;
        result.fill[part].volume += f;
        fill_moment[part] += f * y;
      }
    }
  }

  const double concrete_volume = result.concrete_below + result.concrete_above;
  const double concrete_buoyancy = b.unit_weight - b.submerged_unit_weight;
  result.weight = b.unit_weight * concrete_volume;
  double weight_moment = b.unit_weight * (concrete_moment_below + concrete_moment_above);
  result.buoyancy = concrete_buoyancy * result.concrete_below;
  double buoyancy_moment = concrete_buoyancy * concrete_moment_below;
  result.volume_below = result.concrete_below;
  for (size_t i = 0; i < result.fill.size(); ++i) {
    const SlicedFillPart& part = result.fill[i];
    const int k = part.layer;
    if (part.below_water) {
      const double g = b.layer_weight_below[k] - b.layer_weight_submerged[k];
      result.weight += b.layer_weight_below[k] * part.volume;
      weight_moment += b.layer_weight_below[k] * fill_moment[i];
      result.buoyancy += g * part.volume;
      buoyancy_moment += g * fill_moment[i];
      result.volume_below += part.volume;
    } else {
      result.weight += b.layer_weight_above[k] * part.volume;
      weight_moment += b.layer_weight_above[k] * fill_moment[i];
    }
  }
  result.weight_y = b.origin_y + weight_moment / result.weight;
  result.buoyancy_y = result.buoyancy > 0.0 ? b.origin_y + buoyancy_moment / result.buoyancy : 0.0;
  return result;
}

std::string text_of(const std::string& name) {
  std::string bytes = testing_support::read_bytes(name);
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

std::string crlf(const std::string& text) {
  std::string bytes;
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

namespace {

const std::string kEightZeros = "0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000";

// Lines of count values, ten to a line, from the given first values and zeros after.
std::vector<std::string> value_lines(int count, const std::vector<double>& first = {}) {
  std::vector<std::string> lines;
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
  std::vector<std::string> slot = {type,    sub_type,     "0",   name,  "20.000", "-3.400",
                                   "0.000", unit_weights, "0,0", "0,0", counts_x};
  append(slot, groups_and_spans);
  slot.push_back("1");
  slot.push_back("中詰材");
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
  slot[19] = "裏込石";
  for (int axis = 0; axis < 2; ++axis) {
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
  slot[27] = "6.000" + slot[27].substr(5);  // the layer fills the cells up to the top
  for (int axis = 0; axis < 2; ++axis) append(slot, value_lines(148));
  slot.push_back("0");
  return slot;
}

std::vector<std::string> example_rectangle_slot() {
  std::vector<std::string> slot = {"1",      "0",      "0",     "方塊",
                                   "20.000", "-3.400", "0.000", "23.000,13.000,23.500,0,0,0",
                                   "0,0",    "0,0",    "0",     "0"};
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
  for (const auto& [line, text] : changes) slot.at(static_cast<size_t>(line)) = text;
  blocks.erase(blocks.begin() + 102, blocks.begin() + 139);
  blocks.insert(blocks.begin() + 102, slot.begin(), slot.end());
  testing_support::write_host_file("vxqblk.cal", blocks);
  // Check point B (at -10 m) relates the caisson and the superstructure; C joins them.
  std::vector<std::string> points = testing_support::read_lines("vxqknt.cal");
  bool flagged = false;
  for (size_t i = 0; i + 5 < points.size(); ++i) {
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
