// Checks of the drawn blocks.
#include "datalib/drawn_block_checks.h"

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "datalib/value_checks.h"

namespace datalib {
namespace {

constexpr int kLBlockInnerPoints = 6;

}  // namespace

// Every slot is walked, including those not in the wall.
void check_drawn_block_outlines() {
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const WallBlock& b = design.blocks[slot];
    const BlockKind kind = block_kind(b);
    switch (kind) {
      case BlockKind::kCaisson:
      case BlockKind::kCellular:
        // The bound leaves points_per_cell(kind) stored points after the outline for each of the
        // count_x cell columns, so three columns of 6 points lower the largest outline count by
        // 18.
        check_range(block_value_name(slot, "外形点数"), b.outline_count, 0,
                    kMaxMemberOutline - points_per_cell(kind) * b.count_x);
        break;
      case BlockKind::kLBlock:
        // This sub-type draws no inner lines, so its outline count needs no room kept behind it.
        if (has_inclined_front_wall(b)) break;  // no inner points
        check_range(block_value_name(slot, "外形点数"), b.outline_count, 0,
                    kMaxLBlockOutline - kLBlockInnerPoints);
        break;
      case BlockKind::kUnused:
      case BlockKind::kPolygon:
      case BlockKind::kRectangle:
      case BlockKind::kGivenWeight:
        break;  // no lines past the outline
    }
  }
}

}  // namespace datalib
