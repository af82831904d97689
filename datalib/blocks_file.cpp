// The blocks file vxqblk.cal: two header lines, then the 20 block slots.
//
// Each slot starts with its type line; the type chooses the layout of the lines after
// it (polygon 37 lines with the type line, caisson and cellular block 63, L-shaped
// block 49, given weight 41). A slot of any other type is its type line alone and its
// record keeps its start state. The counts that later stages loop over are checked
// for the slots in use; a 16-bit field refuses a value it cannot hold.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "datalib/block_kinds.h"
#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/text_lines.h"
#include "datalib/value_checks.h"

namespace datalib {
namespace {

constexpr const char* kFileName = "ブロックデータファイル (VXQBLK.CAL)";

constexpr int kGivenWeightUnusedRows = 22;

// One slot being read: its lines and its letter for messages.
struct SlotReader {
  LineReader& in;
  int slot;

  std::string where(std::string_view what) const { return block_value_name(slot, what); }

  // Scans count 16-bit values of the next line; a value past the range is refused.
  void int16_line(std::string_view what, std::int16_t* fields, int count = 1) {
    LineScanner scanner(in.next_line());
    for (int i = 0; i < count; ++i) {
      if (!scanner.scan(fields[i])) break;
    }
    in.refuse_unreadable_values(scanner);
    if (scanner.out_of_range()) {
      reject_value(where(what), scanner.unfit_text(), kInt16Low, kInt16High);
    }
  }
  void int16_line(std::string_view what, std::int16_t& field) { int16_line(what, &field, 1); }

  // The first total values of an array from consecutive number lines of ten (the
  // last line shorter), each scanned as a Value: float for the single-precision
  // outlines, whose values are then stored widened.
  template <class Value, class Array>
  void rows_of_ten(Array& values, size_t total) {
    for (size_t first = 0; first < total; first += 10) {
      LineScanner scanner(in.next_line());
      for (size_t i = first; i < std::min(first + 10, total); ++i) {
        Value value{};
        if (!scanner.scan(value)) break;
        values[i] = value;
      }
      in.refuse_unfit_value(scanner);
    }
  }

  // Refuses a count below 0 or past the capacity high, naming the range of a valid
  // block, from low; a count from 0 to low - 1 is read (see check_member_cells).
  void count_in_range(std::string_view what, int value, int high, int low = 0) {
    if (value < 0 || value > high) reject_value(where(what), std::to_string(value), low, high);
  }
};

void read_head(SlotReader& r, WallBlock& b) {
  r.int16_line("形状区分", b.sub_type);
  r.int16_line("第3行の値", b.third_head_value);
  b.name = cut_text(r.in.next_text_line(), kBlockNameSize);
  scan_next_line(r.in, b.origin_x);
  scan_next_line(r.in, b.origin_y);
  scan_next_line(r.in, b.volume);
  double unused[3] = {};
  scan_next_line(r.in, b.unit_weight, b.submerged_unit_weight, b.saturated_unit_weight, unused[0],
                 unused[1], unused[2]);
  scan_next_line(r.in, b.label_x, b.label_y);
  scan_next_line(r.in, b.given_centroid_x, b.given_centroid_y);
}

void read_polygon_layout(SlotReader& r, WallBlock& b) {
  r.int16_line("頂点数", b.vertex_count);
  std::int16_t unused_count = 0;
  r.int16_line("第12行の値", unused_count);
  r.rows_of_ten<double>(b.vertex_x, kMaxVertices);
  r.rows_of_ten<double>(b.vertex_y, kMaxVertices);
  std::int16_t unused[3] = {};
  r.int16_line("第37行の値", unused, 3);
  if (block_kind(b) != BlockKind::kUnused) r.count_in_range("頂点数", b.vertex_count, kMaxVertices);
}

// Lines 11 to 32, the same for caissons, cellular blocks and L-shaped blocks. A caisson
// or cellular block has at least one cell each way: with none, its partitions would be
// counted -1 times in the weight. A count of 0 is still read, for the check list to
// show; the programs that weigh or draw the blocks refuse it (check_member_cells).
void read_member_head(SlotReader& r, WallBlock& b, int fewest_cells) {
  r.int16_line("セル数(横断方向)", b.count_x);
  r.int16_line("セル数(法線方向)", b.count_y);
  for (auto* group : {&b.wh, &b.wb, &b.wl, &b.ws}) scan_next_into(r.in, *group, 0, 4);
  scan_next_into(r.in, b.spans_x, 0, kMaxCells);
  scan_next_into(r.in, b.spans_y, 0, kMaxCells);
  r.int16_line("中詰め層数", b.layer_count);
  for (std::string& name : b.layer_name) name = cut_text(r.in.next_text_line(), kLayerNameSize);
  for (auto* values : {&b.layer_thickness, &b.layer_weight_below, &b.layer_weight_above,
                       &b.layer_weight_submerged}) {
    scan_next_into(r.in, *values, 0, kMaxFillLayers);
  }
  r.int16_line("外形点数", b.outline_count);
  r.count_in_range("セル数(横断方向)", b.count_x, kMaxCells, fewest_cells);
  r.count_in_range("セル数(法線方向)", b.count_y, kMaxCells, fewest_cells);
  r.count_in_range("中詰め層数", b.layer_count, kMaxFillLayers);
}

// Caissons and cellular blocks: the outline is single precision in the file.
void read_member_layout(SlotReader& r, WallBlock& b) {
  read_member_head(r, b, 1);
  r.rows_of_ten<float>(b.outline_x, kMaxMemberOutline);
  r.rows_of_ten<float>(b.outline_y, kMaxMemberOutline);
  r.int16_line("外形総点数", b.outline_total);
  r.count_in_range("外形点数", b.outline_count, kMaxMemberOutline);
  r.count_in_range("外形総点数", b.outline_total, kMaxMemberOutline);
}

// L-shaped blocks: 74 outline points in double precision.
void read_lblock_layout(SlotReader& r, WallBlock& b) {
  read_member_head(r, b, 0);
  r.rows_of_ten<double>(b.outline_x, kMaxLBlockOutline);
  r.rows_of_ten<double>(b.outline_y, kMaxLBlockOutline);
  std::int16_t unused = 0;
  r.int16_line("第49行の値", unused);
  r.count_in_range("外形点数", b.outline_count, kMaxLBlockOutline);
}

void read_given_weight_layout(SlotReader& r, WallBlock& b) {
  scan_next_line(r.in, b.given_weight);
  scan_next_line(r.in, b.box_width);
  scan_next_line(r.in, b.box_height);
  scan_next_line(r.in, b.box_length);
  scan_next_into(r.in, b.corner_x, 0, 4);
  scan_next_into(r.in, b.corner_y, 0, 4);
  scan_next_line(r.in, b.listed_value);
  r.in.skip_lines(kGivenWeightUnusedRows + 1);  // lines 18 to 40: doubles not used
  std::int16_t unused[5] = {};
  r.int16_line("第41行の値", unused, 5);
}

void read_slot(LineReader& in, int slot) {
  SlotReader r{in, slot};
  // A refused real is named by its line within the slot, the type line being line 1.
  const int type_line = in.line_number() + 1;
  in.name_lines([r, type_line](int line) {
    return r.where("第" + std::to_string(line - type_line + 1) + "行の値");
  });
  std::int16_t type = 0;
  r.int16_line("種別", type);
  const std::optional<BlockKind> kind = block_kind_of_code(type);
  if (!kind) return;  // a code of no kind: the type line alone; the record stays as it is
  WallBlock& b = design.blocks[slot];
  b.block_type = type;
  read_head(r, b);
  switch (*kind) {
    case BlockKind::kUnused:  // an unused slot keeps the polygon layout
    case BlockKind::kPolygon:
    case BlockKind::kRectangle:
      read_polygon_layout(r, b);
      break;
    case BlockKind::kCaisson:
    case BlockKind::kCellular:
      read_member_layout(r, b);
      break;
    case BlockKind::kGivenWeight:
      read_given_weight_layout(r, b);
      break;
    case BlockKind::kLBlock:
      read_lblock_layout(r, b);
      break;
  }
}

}  // namespace

int read_wall_blocks() {
  LineReader in = open_condition_file("vxqblk.cal", "初期条件設定ファイル (VXQBLK.INR)");
  in.name_file_of_lines(kFileName);
  in.skip_lines(2);  // two integers, not used
  // The file holds all 20 slots, each in the layout of its type: one cut short would
  // leave the blocks after the cut without weight, and a line too many would shift
  // the slots after it.
  in.refuse_early_end();
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    read_slot(in, slot);
    in.refuse_early_end();
  }
  in.refuse_lines_after_layout();
  return 0;
}

void check_member_cells() {
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const WallBlock& b = design.blocks[slot];
    switch (block_kind(b)) {
      case BlockKind::kCaisson:
      case BlockKind::kCellular:
        check_range(block_value_name(slot, "セル数(横断方向)"), b.count_x, 1, kMaxCells);
        check_range(block_value_name(slot, "セル数(法線方向)"), b.count_y, 1, kMaxCells);
        break;
      case BlockKind::kLBlock:  // its counterforts may be none
      case BlockKind::kUnused:
      case BlockKind::kPolygon:
      case BlockKind::kRectangle:
      case BlockKind::kGivenWeight:
        break;  // no cells
    }
  }
}

}  // namespace datalib
